// The hero screen's prices and rules: level, rank and gear prices, the reset refund, skill levels, rank
// looks, the rank-up comparison texts and the artifact-row slot locks.
#pragma once
#include <array>
#include <string>

namespace heroupgrade {

inline constexpr int kMaxRank = 12;
inline constexpr int kUnlockPieces = 50;

constexpr int LevelCap(int rank) { return rank * 50; }
// Pieces a level-up takes at a rank: 1 for ranks 1-2, 2 for 3-4, ... 6 for 11-12.
constexpr int LevelUpPieces(int rank) { return (rank + 1) / 2; }
// Hero experience a level-up from level L at rank r takes: L x (r + 4)^2 + 25.
constexpr long long LevelUpExp(int level, int rank) {
    return static_cast<long long>(level) * (rank + 4) * (rank + 4) + 25;
}

struct Price {
    int pieces = 0;
    int evolve = 0;
    int exp = 0;
};
// Rank-up from rank 1 to 11; all 0 for any other rank.
Price RankUpPrice(int rank);
// What the reset returns for the rank (2 to 12; all 0 otherwise).
Price RankRefund(int rank);

// Gold a gear level-up from level L takes, from its stone price: stones x 50 - 100 below 50, stones x
// (70 + 5 floor((L - 50) / 5)) up to 99, nothing from 100 on.
long long GearGold(int level);
// Stones of the gear level-up (GameData.HeroGearUpStone).
int GearStones(int level);
// The store slot ("smeltStorn" + two digits) of a gear's stones: the attribute for the weapon (gear 0), the
// attribute + 3 for the armour (gear 1).
constexpr int GearStoneSlot(int attribute, int gear) { return attribute + 3 * gear; }

// Everything a gear at level g cost: the stones and gold of levels 0 to g - 1.
struct GearRefund {
    long long stones = 0;
    long long gold = 0;
};
GearRefund GearRefundOf(int level);

// Skill k (1 to 3) opens at rank k; its level at rank r is ceil((r - k + 1) / 3), 0 while closed.
constexpr int SkillLevel(int rank, int skill) { return rank < skill ? 0 : (rank - skill + 3) / 3; }
// The skill the next rank raises: (rank mod 3) + 1.
constexpr int SkillRaisedByRankUp(int rank) { return rank % 3 + 1; }

// The rank's frame "Sprite/Hero_Slot0" + band (band ceil(r / 2), 0 when not owned) and its name colour.
std::string RankFrame(int rank);
constexpr bool RankPlusMark(int rank) { return rank >= 1 && rank <= 12 && rank % 2 == 0; }
std::array<int, 3> RankColour(int rank);
// The rank-up pop-up's column text of a rank: "\n" spirit level "\n" level cap "\n" bonus "%" and four breaks.
std::string RankInfoText(int rank);

// The user rank that opens artifact-row slot 0 to 4.
constexpr int ArtifactSlotRank(int slot) { return slot <= 0 ? 0 : (slot + 1) * 10; }

// The blessing tree of a hero: 0 Human (ids below 50), 1 Elf (51 to 99), 2 Werebeast (101 up).
int BlessingTree(int heroId);
// The awakening key of the hero's tree for a gear: "HbLv4" weapon, "HbLv5" armour, and the Elf and
// Werebeast twins.
std::string AwakeningKey(int heroId, int gear);

}  // namespace heroupgrade
