// The eighteen steps of the newcomer quest chain: goal, reward and the guidance of an unmet goal.
#pragma once
#include <array>

namespace newbie {

inline constexpr int kSteps = 18;

struct Step {
    int goal;          // the goal value g shown after the progress
    int rewardType;    // reward-type code, 0 for the artifact selection book
    int amount;
    int icon;          // 0 hero experience, 1 gold, 2 gems, 3 artifact book
    const char* label; // the reward label
    int page;          // pager page of the guidance, -1 none
    float handDelay;   // the hand after this long, 0 none
    float handsEnd;    // both hands hidden after this long, 0 never scheduled
};
extern const std::array<Step, kSteps> kChain;

// Progress value p of step a from the stores (the goal is met when p reaches the step's goal).
int Progress(int a);

}  // namespace newbie
