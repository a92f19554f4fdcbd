// The contents of the lobby's reward boxes by tier 1 to 18: base amounts, gems, badge and animation.
#pragma once
#include <string>

namespace rewardbox {

struct Bases {
    int gold, exp, stones, evolve, mithril;  // mithril only from tier 5 on (else 0, not rolled)
    bool hasMithril;
    int gems;  // fixed, no roll; 0 for tiers 16 to 18
};

Bases BasesOf(int tier);
// The spread of a base: a roll adds 0 to this much (whole part of B x 1.3 - B + 1 in single precision).
int Spread(int base);
// The box animation of the tier's group of three, "box01_open" to "box06_open"; empty above tier 18.
std::string OpenAnimation(int tier);
// The badge shown: 0 one star, 1 two, 2 three.
inline int BadgeIndex(int tier) { return ((tier - 1) % 3 + 3) % 3; }

}  // namespace rewardbox
