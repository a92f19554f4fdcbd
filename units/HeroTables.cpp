// Literal balance tables of the twelve battle heroes and the blessing curves.
#include "units/HeroTables.h"

#include <algorithm>

namespace units {
namespace {

using T = HeroTree;
using E = AutoSkillEffect;

// Holds the heroes' balance numbers as constant tables and turns hero ids, ranks and blessing
// levels into values. The finders share one search and hand out pointers into the tables, while
// the tier functions turn a rank into the column to read from a row's per-tier arrays. A tier of
// -1 means the rank has not unlocked that part, so it must be checked before it is used as an
// index. Nothing here changes at run time, so the functions can be called in any order.
constexpr std::array<int, 12> kHeroIds = {1, 2, 3, 4, 51, 52, 53, 54, 101, 102, 103, 104};

// id, tree, attribute, attack, attack speed, range, multi-shot chance at star 1, per star, shots, follow-ups,
// shot blast
constexpr std::array<HeroCoreRow, 12> kCore = {{
    {1, T::Human, 0, 350, 100, 300, 5, 3.5f, 10, 0, 0},
    {2, T::Human, 1, 280, 110, 600, 4, 3, 1, 1, 0},
    {3, T::Human, 2, 320, 110, 400, 3.5f, 2.5f, 3, 0, 0},
    {4, T::Human, 2, 310, 90, 460, 4, 3, 1, 0, 400},
    {51, T::Elf, 0, 350, 140, 300, 6, 4, 1, 1, 0},
    {52, T::Elf, 1, 290, 120, 500, 4, 3, 1, 1, 0},
    {53, T::Elf, 2, 310, 70, 460, 3, 2, 5, 0, 0},
    {54, T::Elf, 2, 320, 80, 400, 4, 3, 1, 0, 400},
    {101, T::Werebeast, 0, 400, 110, 320, 5, 3.5f, 10, 0, 0},
    {102, T::Werebeast, 1, 310, 90, 400, 4, 3, 1, 0, 400},
    {103, T::Werebeast, 2, 330, 100, 460, 3.5f, 2.5f, 3, 0, 0},
    {104, T::Werebeast, 2, 300, 80, 400, 3.5f, 2.5f, 3, 0, 0},
}};

// Fields left out of a row keep the struct's default of 0, so hero 3 has no damage multiplier at
// any tier. The named fields must stay in the order in which the struct declares them, or the
// table does not compile. Example: hero 1 at rank 5 is in tier 1 and reads multiplier 3.6.
constexpr std::array<HeroActiveSkillRow, 12> kActive = {{
    {.id = 1,
     .kind = 13,
     .baseCoolTime = 20,
     .damageMultiplier = {3, 3.6f, 4.5f, 6},
     .rng = 1100,
     .heartGuardian = {5, 10, 15, 20}},
    {.id = 2,
     .kind = 0,
     .baseCoolTime = 22,
     .damageMultiplier = {7, 8.4f, 10.5f, 14},
     .rng = 1300,
     .bombRng = 400},
    {.id = 3, .kind = 14, .baseCoolTime = 25, .rng = 500, .teleportNum = {3, 5, 7, 9}},
    {.id = 4,
     .kind = 3,
     .baseCoolTime = 22,
     .damageMultiplier = {3, 3.6f, 4.5f, 6},
     .rng = 800,
     .saDuration = 3},
    {.id = 51,
     .kind = 2,
     .baseCoolTime = 18,
     .damageMultiplier = {3.5f, 4.2f, 5.25f, 7},
     .rng = 500,
     .saDuration = 4},
    {.id = 52,
     .kind = 0,
     .baseCoolTime = 20,
     .damageMultiplier = {4, 4.8f, 6, 8},
     .rng = 600,
     .duration = 4,
     .saDuration = 5,
     .defDown = 20},
    {.id = 53,
     .kind = 4,
     .baseCoolTime = 23,
     .damageMultiplier = {3.5f, 4.2f, 5.25f, 7},
     .rng = 1100,
     .saDuration = 5},
    {.id = 54,
     .kind = 0,
     .baseCoolTime = 22,
     .damageMultiplier = {4, 4.8f, 6, 8},
     .rng = 1100,
     .duration = 7,
     .saDuration = 2,
     .mvDown = 20},
    {.id = 101,
     .kind = 3,
     .baseCoolTime = 18,
     .damageMultiplier = {6, 7.2f, 9, 12},
     .rng = 600,
     .saDuration = 3},
    {.id = 102,
     .kind = 18,
     .baseCoolTime = 22,
     .damageMultiplier = {3, 3.6f, 4.5f, 6},
     .rng = 500,
     .bombRng = 400},
    {.id = 103,
     .kind = 1,
     .baseCoolTime = 20,
     .damageMultiplier = {3.5f, 4.2f, 5.25f, 7},
     .rng = 1100,
     .saDuration = 7},
    {.id = 104, .kind = 15, .baseCoolTime = 20, .manaRecovery = {100, 140, 200, 300}},
}};

// id, kind, cooldown, durations, reach, reach X and Y, effect field, effect values
constexpr std::array<HeroAutoSkillRow, 12> kAuto = {{
    {1, 10, 12, {5, 5, 5, 8, 8}, 500, {5, 5, 5}, E::MonDefMinus, {20, 40, 40, 60}},
    {2, 0, 12, {5, 5, 5, 6, 6}, 400, {4, 4, 6}, E::TeamPierceP, {5, 10, 15, 15}},
    {3, 17, 15, {0, 0, 0, 0, 0}, 400, {4, 4, 4}, E::TeamCoolTimeMinus, {2, 3, 4, 5}},
    {4, 0, 13, {5, 5, 5, 8, 8}, 400, {4, 4, 4}, E::TeamDamageP, {10, 20, 20, 30}},
    {51, 0, 11, {5, 5, 5, 6, 6}, 400, {4, 4, 6}, E::TeamDamageP, {10, 20, 30, 30}},
    {52, 0, 10, {5, 5, 5, 7, 7}, 400, {4, 4, 4}, E::TeamAtkRngP, {10, 20, 30, 40}},
    {53, 9, 15, {5, 5, 5, 5, 6}, 500, {5, 7.5f, 7.5f}, E::MonMvSpdMinus, {20, 40, 40, 60}},
    {54, 5, 15, {2, 2, 3, 4, 5}, 500, {5, 5, 5}, E::None, {0, 0, 0, 0}},
    {101, 0, 10, {5, 5, 5, 7, 7}, 400, {4, 4, 4}, E::TeamAtkCriP, {15, 30, 45, 60}},
    {102, 0, 12, {5, 5, 5, 7, 7}, 400, {4, 4, 4}, E::TeamPierceP, {5, 10, 15, 20}},
    {103, 9, 10, {5, 5, 5, 5, 5}, 700, {7, 7, 7}, E::MonMvSpdMinus, {20, 40, 60, 80}},
    {104, 1, 15, {3.5f, 3.5f, 4, 4.5f, 5}, 500, {5, 5, 5}, E::None, {0, 0, 0, 0}},
}};

// Leading zeros mark bonuses that start at a later tier: hero 1 gains no atkCriP at ranks 3 to 5
// and 15 from rank 6.
constexpr std::array<HeroPassiveRow, 12> kPassive = {{
    {.id = 1, .damageP = {10, 20, 30, 40}, .atkCriP = {0, 15, 30, 45}},
    {.id = 2, .criP = {5, 10, 15, 20}, .pierceP = {0, 0, 5, 10}},
    {.id = 3, .procKind = 2, .saDuration = 2, .saChance = {8, 10, 12, 15}},
    {.id = 4, .manaRecoveryTime = {25, 50, 75, 100}},
    {.id = 51, .atkSpdP = {0, 0, 10, 20}, .criP = {5, 10, 15, 20}},
    {.id = 52, .atkSpdP = {0, 0, 10, 20}, .aSkillCoolTimeMinus = {1, 2, 3, 4}},
    {.id = 53, .procKind = 4, .saDuration = 5, .saChance = {8, 10, 12, 15}},
    {.id = 54, .procKind = 6, .saChance = {20, 30, 40, 50}, .manaDrainNum = {5, 5, 5, 8}},
    {.id = 101, .damageP = {10, 20, 30, 40}, .criP = {0, 0, 5, 10}},
    {.id = 102, .criP = {0, 5, 10, 15}, .atkCriP = {15, 30, 45, 60}},
    {.id = 103, .manaRecoveryTime = {25, 50, 75, 100}},
    {.id = 104, .procKind = 16, .saRng = {400, 490, 580, 700}, .saRngXY = {4, 4.9f, 5.8f, 7}},
}};

// Works for any row type with an id member; the array size is deduced, so one search serves all
// four tables.
template <class Row, std::size_t N>
const Row* FindRow(const std::array<Row, N>& rows, int heroId) {
    // Rows are scanned from the front, so if an id were entered twice the first row would win.
    auto it = std::find_if(rows.begin(), rows.end(), [heroId](const Row& r) { return r.id == heroId; });
    // The pointer leads into a table with static lifetime: it stays valid for the whole run and
    // the caller must not free it.
    return it == rows.end() ? nullptr : &*it;
}

}  // namespace

// Ids below 1 match neither test and so come out as Elf, just like 51 to 99.
HeroTree HeroTreeOf(int heroId) {
    if (heroId >= 1 && heroId <= 49) return HeroTree::Human;
    // Id 50 is singled out because it lies between the Human range and the Elf ids that start at
    // 51.
    if (heroId == 50 || heroId >= 100) return HeroTree::Werebeast;
    return HeroTree::Elf;
}

const char* BlessingKeyPrefix(HeroTree tree) {
    switch (tree) {
        case HeroTree::Human:
            return "HbLv";
        case HeroTree::Elf:
            return "EbLv";
        case HeroTree::Werebeast:
            return "FbLv";
    }
    // Reached only when the value is none of the enumerators, for example after a cast from an
    // integer; the Human prefix is then used.
    return "HbLv";
}

// The span is a view of the static array, so nothing is copied and it does not expire.
std::span<const int> HeroIds() { return kHeroIds; }

const HeroCoreRow* FindHeroCore(int heroId) { return FindRow(kCore, heroId); }
const HeroActiveSkillRow* FindHeroActiveSkill(int heroId) { return FindRow(kActive, heroId); }
const HeroAutoSkillRow* FindHeroAutoSkill(int heroId) { return FindRow(kAuto, heroId); }
const HeroPassiveRow* FindHeroPassive(int heroId) { return FindRow(kPassive, heroId); }

float BaseCri(int attribute) {
    switch (attribute) {
        case kAttrStrength:
            return 3;
        case kAttrDexterity:
            return 5;
        case kAttrIntelligence:
            return 4;
    }
    return 0;
}

// Runs opposite to BaseCri: strength pairs the lowest chance, 3, with the highest critical damage,
// 40, and dexterity pairs 5 with 20. An attribute outside 0 to 2 gives 0 in both.
float BaseAtkCri(int attribute) {
    switch (attribute) {
        case kAttrStrength:
            return 40;
        case kAttrDexterity:
            return 20;
        case kAttrIntelligence:
            return 30;
    }
    return 0;
}

float WeaponAtkPerLevel(int attribute) {
    switch (attribute) {
        case kAttrStrength:
            return 250;
        case kAttrDexterity:
            return 210;
        case kAttrIntelligence:
            return 230;
    }
    return 0;
}

// The curves below give 0 for a level outside this range, so this check is what tells an invalid
// level apart. Its limits must move together with the first and last bands of the curves.
bool BlessingLevelValid(int level) { return level >= 1 && level <= 80; }

// The subtracted constants make each band continue from the one before: level 20 gives 4000 and
// level 21 gives 10500 - 6000 = 4500, one step of the new slope. Changing a slope means
// recomputing the constants of that band and the later ones. The top, level 80, gives 74000.
float BlessingAttack(int b) {
    if (b >= 1 && b <= 20) return 200.0f * b;
    if (b >= 21 && b <= 40) return 500.0f * b - 6000.0f;
    if (b >= 41 && b <= 60) return 1000.0f * b - 26000.0f;
    if (b >= 61 && b <= 80) return 2000.0f * b - 86000.0f;
    return 0;
}

// Each band starts from the total of the one before: 20 levels of 0.4 make 8, 20 of 0.8 bring it
// to 24, 20 of 1.2 to 48, and level 80 reaches 80.
float BlessingHumanAtkCri(int b) {
    if (b >= 1 && b <= 20) return 0.4f * b;
    if (b >= 21 && b <= 40) return 8.0f + 0.8f * (b - 20);
    if (b >= 41 && b <= 60) return 24.0f + 1.2f * (b - 40);
    if (b >= 61 && b <= 80) return 48.0f + 1.6f * (b - 60);
    return 0;
}

// The band starts 2, 6 and 12 are the totals at levels 20, 40 and 60; level 80 reaches 20.
float BlessingElfCri(int b) {
    if (b >= 1 && b <= 20) return 0.1f * b;
    if (b >= 21 && b <= 40) return 2.0f + 0.2f * (b - 20);
    if (b >= 41 && b <= 60) return 6.0f + 0.3f * (b - 40);
    if (b >= 61 && b <= 80) return 12.0f + 0.4f * (b - 60);
    return 0;
}

// Twice the Elf critical curve at every level, ending at 40 for level 80.
float BlessingWerebeastAtkSpd(int b) {
    if (b >= 1 && b <= 20) return 0.2f * b;
    if (b >= 21 && b <= 40) return 4.0f + 0.4f * (b - 20);
    if (b >= 41 && b <= 60) return 12.0f + 0.6f * (b - 40);
    if (b >= 61 && b <= 80) return 24.0f + 0.8f * (b - 60);
    return 0;
}

// Has the same numbers as BlessingElfCri but is written out separately, so a change to one does
// not reach the other.
float BlessingPierce(int b) {
    if (b >= 1 && b <= 20) return 0.1f * b;
    if (b >= 21 && b <= 40) return 2.0f + 0.2f * (b - 20);
    if (b >= 41 && b <= 60) return 6.0f + 0.3f * (b - 40);
    if (b >= 61 && b <= 80) return 12.0f + 0.4f * (b - 60);
    return 0;
}

int ActiveSkillTier(int rank) {
    if (rank < 1) return -1;
    if (rank <= 3) return 0;
    if (rank <= 6) return 1;
    if (rank <= 9) return 2;
    return 3;
}

// Opens at rank 3, and its last tier needs rank 12 exactly or more: rank 11 is still tier 2.
int PassiveTier(int rank) {
    if (rank < 3) return -1;
    if (rank <= 5) return 0;
    if (rank <= 8) return 1;
    if (rank <= 11) return 2;
    return 3;
}

// Yields five tiers to match the five durations of an auto skill row. Hero 1 at rank 8 is in tier
// 3 and gets 8 where rank 7 gets 5.
int AutoDurationTier(int rank) {
    if (rank < 1) return -1;
    if (rank == 1) return 0;
    if (rank <= 4) return 1;
    if (rank <= 7) return 2;
    if (rank <= 10) return 3;
    return 4;
}

// Indexes the three rngXY values: hero 2 has 4 up to rank 10 and 6 from rank 11.
int AutoReachTier(int rank) {
    if (rank < 1) return -1;
    if (rank <= 7) return 0;
    if (rank <= 10) return 1;
    return 2;
}

// Rank 1 gives -1 here although AutoDurationTier already gives 0, so at rank 1 a skill has a
// duration but no effect value yet.
int AutoEffectTier(int rank) {
    if (rank < 2) return -1;
    if (rank <= 4) return 0;
    if (rank <= 7) return 1;
    if (rank <= 10) return 2;
    return 3;
}

// Repeats the manaRecoveryTime values of heroes 4 and 103 in the passive table; the two places
// must be kept in step.
float HeroManaRecoveryBonus(int rank) {
    constexpr std::array<float, 4> kBonus = {25, 50, 75, 100};
    const int tier = PassiveTier(rank);
    // Without the test, a rank below 3 would index the array with -1.
    return tier < 0 ? 0.0f : kBonus[tier];
}

// Goes up one level every two ranks and stops at 6; zero or negative ranks give 1.
int HeroCardStartLevel(int rank) {
    if (rank <= 2) return 1;
    if (rank <= 4) return 2;
    if (rank <= 6) return 3;
    if (rank <= 8) return 4;
    if (rank <= 10) return 5;
    return 6;
}

}  // namespace units
