// Idle-hunting and user-rank arithmetic; the rates are single-precision reals cut to whole numbers.
#include "play/IdleHuntRules.h"

namespace idlehunt {

// Computes the rank requirement and what hunting time pays. Collect and SandsYield share the three
// rates, so changing a rate moves both. Fractions are dropped only at the end.
int RankNeed(int rank) { return (rank - 1) * (rank - 1) * 20 + 60; }

float GoldRate(int userRank) { return static_cast<float>(userRank - 1) * 0.5f + 5.0f; }
float ExpRate(int userRank) { return static_cast<float>(userRank - 1) * 0.4f + 4.0f; }
float StoneRate(int userRank) { return static_cast<float>(userRank - 1) * 0.02f + 0.62f; }

Yield Collect(int userRank, int minutes) {
    const float m = static_cast<float>(minutes);
    Yield y;
    // At rank 11, 60 minutes pay 10 x 60 = 600 gold, 480 experience and 49.2 / 6, so 8 stones.
    y.gold = static_cast<int>(GoldRate(userRank) * m);
    y.exp = static_cast<int>(ExpRate(userRank) * m);
    const float s = StoneRate(userRank) * m;
    if (s >= 6.0f) y.stones = static_cast<int>(s / 6.0f);
    return y;
}

int LootBoxPicture(int seconds) {
    if (seconds < 60) return -1;
    if (seconds < 1800) return 0;
    if (seconds < 10800) return 1;
    if (seconds < 18000) return 2;
    return 3;
}

int SandsYield(int slot, int userRank, int n) {
    const float count = static_cast<float>(n);
    switch (slot) {
        case 0: return static_cast<int>(GoldRate(userRank) * 120.0f * count);
        case 1: return static_cast<int>(ExpRate(userRank) * 120.0f * count);
        case 2:
        // Multiplying by the count before the cut keeps fractions: at rank 1, three sands give
        // 37.2, so 37, not 3 x 12.
        case 3: return static_cast<int>(StoneRate(userRank) * 120.0f / 6.0f * count);
        default: return 0;
    }
}

}  // namespace idlehunt
