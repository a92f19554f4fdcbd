// Per-hero balance tables of the battle heroes: core stats, skills, rank passives, blessing curves, rank
// tiers.
#pragma once
#include <array>
#include <span>

namespace units {

// The hero's race, which picks its blessing tree: Human ids 1 to 49, Werebeast 50 and 100 up, Elf the rest.
enum class HeroTree { Human, Elf, Werebeast };

HeroTree HeroTreeOf(int heroId);

// Key prefix of the hero's blessing levels: "HbLv", "EbLv" or "FbLv" (followed by the stat 1 to 5).
const char* BlessingKeyPrefix(HeroTree tree);

// Attribute of a hero: 0 strength, 1 dexterity, 2 intelligence.
inline constexpr int kAttrStrength = 0;
inline constexpr int kAttrDexterity = 1;
inline constexpr int kAttrIntelligence = 2;

// Core stats and the multi-shot of one hero. A blast of 0 means the multi-shot has none.
struct HeroCoreRow {
    int id;
    HeroTree tree;
    int attribute;
    float baseAtk;
    float baseAtkSpd;
    float baseRng;
    float multiShotAtStar1;  // chance at star 1
    float multiShotPerStar;  // added per star above 1
    float shots;             // hero_specialAtk_bulletMax
    float followUps;         // hero_specialAtk_count
    float shotBlast;         // hero_specialAtk_bombRng
};

// Active skill of one hero. Per-tier values are for ranks 1-3 / 4-6 / 7-9 / 10-12; the others hold at every
// rank.
struct HeroActiveSkillRow {
    int id = 0;
    float kind = 0;          // hero_aSkill_specialAbility
    float baseCoolTime = 0;  // seconds, before gear and passive
    std::array<float, 4> damageMultiplier{};
    float rng = 0;                         // hero_aSkill_rng
    float bombRng = 0;                     // hero_aSkill_bombRng
    float duration = 0;                    // hero_aSkill_durationTime
    float saDuration = 0;                  // hero_aSkill_SA_durationTime
    float defDown = 0;                     // hero_aSkill_SA_defDown
    float mvDown = 0;                      // hero_aSkill_SA_mvDown
    std::array<float, 4> heartGuardian{};  // hero_aSkill_SA_heartGuardian
    std::array<float, 4> teleportNum{};    // hero_aSkill_SA_teleportNum
    std::array<float, 4> manaRecovery{};   // hero_aSkill_SA_manaRecovery
};

// The hero field that an auto skill's effect values go to.
enum class AutoSkillEffect {
    None,
    MonDefMinus,        // hero_bSkill_mon_defMinus
    MonMvSpdMinus,      // hero_bSkill_mon_mvSpdMinus
    TeamDamageP,        // hero_bSkill_team_damageP
    TeamAtkRngP,        // hero_bSkill_team_atkRngP
    TeamAtkCriP,        // hero_bSkill_team_atkCriP
    TeamPierceP,        // hero_bSkill_team_pierceP
    TeamCoolTimeMinus,  // hero_bSkill_team_coolTimeMinus
};

// Auto skill of one hero. Durations by rank 1 / 2-4 / 5-7 / 8-10 / 11-12, reach X and Y by rank 1-7 / 8-10 /
// 11-12, effect values by rank 2-4 / 5-7 / 8-10 / 11-12.
struct HeroAutoSkillRow {
    int id;
    float kind;      // hero_bSkill_specialAbility
    float coolTime;  // hero_bSkill_coolTimeMax
    std::array<float, 5> duration;
    float rng;  // hero_bSkill_rng
    std::array<float, 3> rngXY;
    AutoSkillEffect effect;
    std::array<float, 4> effectValues;
};

// Rank passive of one hero, per tier for ranks 3-5 / 6-8 / 9-11 / 12; 0 where the tier sets nothing.
// procKind and saDuration hold at every rank.
struct HeroPassiveRow {
    int id = 0;
    float procKind = 0;                          // hero_specialAbility
    float saDuration = 0;                        // hero_cSkill_SA_durationTime
    std::array<float, 4> damageP{};              // hero_cSkill_damageP
    std::array<float, 4> atkSpdP{};              // hero_cSkill_atkSpdP
    std::array<float, 4> criP{};                 // hero_cSkill_criP
    std::array<float, 4> atkCriP{};              // hero_cSkill_atkCriP
    std::array<float, 4> pierceP{};              // hero_cSkill_pierceP
    std::array<float, 4> aSkillCoolTimeMinus{};  // hero_cSkill_aSkillCoolTimeMinus, seconds
    std::array<float, 4> saChance{};             // hero_cSkill_SA_chance
    std::array<float, 4> manaDrainNum{};         // hero_cSkill_SA_manaDrainNum
    std::array<float, 4> manaRecoveryTime{};     // hero_cSkill_SA_manaRecoveryTime
    std::array<float, 4> saRng{};                // hero_cSkill_SA_rng
    std::array<float, 4> saRngXY{};              // hero_cSkill_SA_rngX and hero_cSkill_SA_rngY
};

// The twelve heroes in id order.
std::span<const int> HeroIds();

// Rows by hero id; nullptr for an id that names no hero.
const HeroCoreRow* FindHeroCore(int heroId);
const HeroActiveSkillRow* FindHeroActiveSkill(int heroId);
const HeroAutoSkillRow* FindHeroAutoSkill(int heroId);
const HeroPassiveRow* FindHeroPassive(int heroId);

// Base critical chance, critical damage and weapon attack per gear level of an attribute 0 to 2.
float BaseCri(int attribute);
float BaseAtkCri(int attribute);
float WeaponAtkPerLevel(int attribute);

// Blessing curves of the stats 1 to 3 by blessing level; valid only for levels 1 to 80.
bool BlessingLevelValid(int level);
float BlessingAttack(int level);           // stat 1 of every tree
float BlessingHumanAtkCri(int level);      // Human stat 2, critical damage %
float BlessingElfCri(int level);           // Elf stat 2, critical chance %
float BlessingWerebeastAtkSpd(int level);  // Werebeast stat 2, attack speed %
float BlessingPierce(int level);           // stat 3 of every tree, pierce %

// Rank tiers, -1 below the first tier; ranks above 12 count as 12.
int ActiveSkillTier(int rank);   // 1-3, 4-6, 7-9, 10-12
int PassiveTier(int rank);       // 3-5, 6-8, 9-11, 12
int AutoDurationTier(int rank);  // 1, 2-4, 5-7, 8-10, 11-12
int AutoReachTier(int rank);     // 1-7, 8-10, 11-12
int AutoEffectTier(int rank);    // 2-4, 5-7, 8-10, 11-12

// Mana-regeneration bonus % that heroes 4 and 103 give the battle: 25 / 50 / 75 / 100 for rank 3-5 / 6-8 /
// 9-11 / 12, 0 below rank 3.
float HeroManaRecoveryBonus(int rank);

// Level a hero card is dealt at, from the hero's stored rank: 1 for ranks up to 2, 2 for 3-4, 3 for 5-6,
// 4 for 7-8, 5 for 9-10, 6 from 11. For ranks 0 to 12 this is also the spirit level of the lobby stat sheet.
int HeroCardStartLevel(int rank);

}  // namespace units
