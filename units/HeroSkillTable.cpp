// The table of the heroes' active-skill casts.
#include "units/HeroSkillTable.h"

namespace heroskills {

namespace {

// A marker, not a time: a 5 s skill in such a row hides its circle after 6 s.
constexpr float kDuration = -1;  // the skill's duration + 1

// Ids must be unique, since FindCast returns the first match. A null step goes with a delay of 0.
constexpr CastRow kCasts[] = {
    {1, "hero001_Skill", 1.2f, "Eff/Skill001_1", 5},
    {2, "hero002_Skill", 0.5f, "Eff/Skill002_1", 3},
    {3, "hero003_Skill", 1.5f, "Eff/Skill003_1", 5},
    {4, "hero004_Skill", 1.2f, "Eff/Skiil_FirstEffect_Yellow", 5},
    {51, "hero051_Skill", 0.8f, "Eff/Skiil_FirstEffect_PinkPillar", 3},
    {52, "hero052_Skill", 0.2f, "Eff/Skill052", kDuration},
    {53, "hero053_Skill", 1.2f, "Eff/Skiil_FirstEffect_Green", 5},
    {54, "hero054_Skill", 0.5f, nullptr, kDuration},
    {101, "hero101_Skill", 1.2f, "Eff/Skiil_FirstEffect_RedPillar", 5},
    {102, "hero102_Skill", 1.2f, "Eff/Skiil_FirstEffect_Yellow", 5},
    {103, nullptr, 0, "Eff/Skiil_FirstEffect_Blue", 6},
    {104, nullptr, 0, "Eff/Skiil_FirstEffect_Blue", 6},
};

}  // namespace

// The pointer refers to the constant table and stays valid for the whole run; check it for null
// before use.
const CastRow* FindCast(int hero) {
    for (const CastRow& row : kCasts)
        if (row.hero == hero) return &row;
    return nullptr;
}

}  // namespace heroskills
