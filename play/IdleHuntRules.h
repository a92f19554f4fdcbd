// The user rank's requirement and the idle-hunting and sands-of-time yields, in single precision.
#pragma once

namespace idlehunt {

inline constexpr int kCap = 28800;  // eight hours of pending hunting time, seconds

// Experience needed to leave user rank `rank`: (rank - 1)^2 x 20 + 60.
int RankNeed(int rank);

// Per-minute rates at user rank `userRank` (r = rank - 1).
float GoldRate(int userRank);   // r x 0.5 + 5
float ExpRate(int userRank);    // r x 0.4 + 4
float StoneRate(int userRank);  // r x 0.02 + 0.62 stone units

// What a collection of `minutes` whole minutes pays.
struct Yield {
    int gold = 0;
    int exp = 0;     // hero experience, also given as user-rank experience
    int stones = 0;  // of each of the six smelting stones; 0 below six stone units
};
Yield Collect(int userRank, int minutes);

// The loot-box picture for a pending time in seconds: -1 none, else 0 to 3.
int LootBoxPicture(int seconds);

// What n sands of time of kind `slot` (0 gold, 1 hero experience, 2 weapon stones, 3 armour stones) grant:
// two hours of hunting each; for the stones, the amount of each of the three kinds.
int SandsYield(int slot, int userRank, int n);

}  // namespace idlehunt
