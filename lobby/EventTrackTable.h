// The four event tracks of the events page: their store counters, step counts, button arguments and rewards.
#pragma once
#include <array>

namespace eventtracks {

enum Track { kDay = 0, kSum = 1, kNewbie = 2, kHunt = 3 };
inline constexpr int kTrackCount = 4;
// Most steps one tap claims.
inline constexpr int kClaimLimit = 5;

struct TrackInfo {
    const char* reachedKey;  // steps reached
    const char* claimedKey;  // steps claimed
    int steps;
    int firstArg, lastArg;  // the claim buttons' argument range
};

struct StepReward {
    int code;  // reward-type code of the reward service
    int amount;
};

const TrackInfo& Info(int track);
// The track a claim button's argument names, or -1.
int TrackOfArg(int arg);
// The reward of step `step` (from 1) of a track; {0, 0} outside it.
StepReward Reward(int track, int step);
// The stage-progress steps reached with that stored "LastStage": the multiples of ten below it, at most 60.
int HuntSteps(int lastStage);

}  // namespace eventtracks
