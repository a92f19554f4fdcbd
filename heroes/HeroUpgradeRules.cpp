// The hero screen's prices, refunds and rank tables.
#include "heroes/HeroUpgradeRules.h"

#include "core/GameData.h"
#include "units/HeroTables.h"

namespace heroupgrade {
namespace {

// Row i is the price of leaving rank i + 1, so row 0 takes a hero from rank 1 to 2 and row 10 from
// 11 to 12.
constexpr std::array<Price, 11> kRankUp = {{
    {50, 100, 10000},
    {100, 500, 50000},
    {200, 1000, 100000},
    {300, 2000, 200000},
    {450, 3000, 300000},
    {600, 5000, 500000},
    {800, 7000, 700000},
    {1000, 10000, 1000000},
    {1250, 13000, 1300000},
    {1500, 17000, 1700000},
    {1800, 21000, 2100000},
}};

// Row i belongs to rank i + 2. These are separate figures, not sums of kRankUp: rank 3 returns 100
// pieces where the two rank-ups took 50 + 100, so a changed price leaves the refund as it is.
constexpr std::array<Price, 11> kRankRefund = {{
    {30, 100, 10000},
    {100, 500, 29000},
    {230, 1400, 71000},
    {440, 3000, 156000},
    {750, 5500, 310000},
    {1180, 9100, 565000},
    {1750, 14000, 959000},
    {2624, 21660, 1649400},
    {3714, 31360, 2619400},
    {5264, 45320, 4154000},
    {7122, 62220, 6180000},
}};

}  // namespace

// An all-zero price means there is no next rank, not a free one.
Price RankUpPrice(int rank) { return rank >= 1 && rank <= 11 ? kRankUp[static_cast<size_t>(rank - 1)] : Price{}; }

Price RankRefund(int rank) {
    return rank >= 2 && rank <= 12 ? kRankRefund[static_cast<size_t>(rank - 2)] : Price{};
}

int GearStones(int level) { return GameData::Instance().HeroGearUpStone(level); }

long long GearGold(int level) {
    const long long stones = GearStones(level);
    if (level < 0 || level >= 100) return 0;
    if (level < 50) return stones * 50 - 100;
    // The factor rises by 5 every five levels: level 57 gives 70 + 5 * 1 = 75 gold a stone, level
    // 99 gives 115.
    return stones * (70 + 5 * ((level - 50) / 5));
}

GearRefund GearRefundOf(int level) {
    GearRefund r;
    // Level 3 sums the steps from 0, 1 and 2. Level 0 or below returns zeros, and levels past 100
    // add nothing more.
    for (int k = 0; k < level && k < 100; ++k) {
        r.stones += GearStones(k);
        r.gold += GearGold(k);
    }
    return r;
}

std::string RankFrame(int rank) {
    if (rank < 1 || rank > 12) return "Sprite/Hero_Slot00";
    // Two ranks share a frame: 5 and 6 both give 3. The highest band is 6, so the fixed "0" before
    // it keeps two digits.
    return "Sprite/Hero_Slot0" + std::to_string((rank + 1) / 2);
}

std::array<int, 3> RankColour(int rank) {
    switch (rank) {
        case 1:
        case 2:
            return {0, 255, 190};
        case 3:
        case 4:
            return {116, 226, 225};
        case 5:
        case 6:
            return {243, 117, 250};
        case 9:
        case 10:
            return {255, 99, 99};
        // Ranks 7, 8, 11 and 12 land here, as does any rank outside the table.
        default:
            return {242, 197, 16};
    }
}

std::string RankInfoText(int rank) {
    // The dashes keep the same seven line breaks as a real rank, so both columns stay level.
    if (rank < 1 || rank > 12) return "\n-\n-\n-\n\n\n\n";
    const int spirit = (rank + 1) / 2;
    // Rank 5 gives spirit 3, cap 250 and bonus 4 * 13 = 52%; rank 1 gives 0%.
    return "\n" + std::to_string(spirit) + "\n" + std::to_string(LevelCap(rank)) + "\n" +
           std::to_string((rank - 1) * (rank + 8)) + "%\n\n\n\n";
}

int BlessingTree(int heroId) {
    switch (units::HeroTreeOf(heroId)) {
        case units::HeroTree::Human:
            return 0;
        case units::HeroTree::Elf:
            return 1;
        case units::HeroTree::Werebeast:
            return 2;
    }
    return 0;
}

std::string AwakeningKey(int heroId, int gear) {
    // Gear 0 takes suffix 4; any other value takes 5.
    return units::BlessingKeyPrefix(units::HeroTreeOf(heroId)) + std::to_string(gear == 0 ? 4 : 5);
}

}  // namespace heroupgrade
