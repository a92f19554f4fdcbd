// The contents of the lobby's reward boxes by tier 1 to 18: base amounts, gems, badge and animation.
#include "lobby/RewardBoxTable.h"

namespace rewardbox {

namespace {
// Computes a reward box's base amounts from its tier, plus the roll spread and the opening
// animation.
constexpr int kGems[15] = {5, 10, 15, 30, 50, 70, 90, 110, 130, 150, 170, 190, 210, 230, 250};
}

Bases BasesOf(int n) {
    const int cube = n * n * n;
    const bool low = n < 4;
    Bases b{};
    b.gold = low ? cube * 10 + 90 : cube * 20 + 90;
    b.exp = low ? cube * 5 + 45 : cube * 10 + 45;
    b.stones = low ? n + (cube + 100) / 10 - 4 : n + (cube + 100) / 5 - 4;
    b.evolve = low ? n + (cube + 100) / 20 - 4 : n + (cube + 100) / 10 - 4;
    b.hasMithril = n >= 5;
    // At tier 5 this is 5 + 12 - 17 = 0, so hasMithril, not the amount, marks the boxes with
    // mithril.
    b.mithril = b.hasMithril ? n + (n * n + 100) / 10 - 17 : 0;
    b.gems = n >= 1 && n <= 15 ? kGems[n - 1] : 0;
    return b;
}

// The cast drops the fraction: 1.3f lies just under 1.3, so base 1370 gives 411, not 412.
int Spread(int base) {
    const float b = static_cast<float>(base);
    return static_cast<int>(b * 1.3f - b + 1.0f);
}

std::string OpenAnimation(int tier) {
    if (tier < 1 || tier > 18) return {};
    return "box0" + std::to_string((tier - 1) / 3 + 1) + "_open";
}

}  // namespace rewardbox
