// The hero screen's text tables: skill names with their figures, skill descriptions, gear names, the
// special-attack names of the stat sheet and the story pages. Every lookup is empty outside its table.
#pragma once
#include <string>

namespace herotexts {

// Skill kind 1 active (with cooldown and range), 2 auto (cooldown, duration, range), 3 passive (name only).
std::string SkillName(int heroId, int kind, bool korean);
std::string SkillInfo(int heroId, int kind, bool korean);
// Gear 0 weapon, 1 armour.
std::string GearName(int heroId, int gear, bool korean);
// The multi-shot's name on the stat sheet ("\nSlash  ").
std::string SpecialAttackName(int heroId, bool korean);
// Story page 0 to 2.
std::string StoryPage(int heroId, int page, bool korean);

}  // namespace herotexts
