// The event tracks' literal data: counters, steps and the reward of every step.
#include "lobby/EventTrackTable.h"

namespace eventtracks {

namespace {

constexpr std::array<TrackInfo, kTrackCount> kTracks = {{
    {"DayEventNum", "DayEvent", 7, 0, 9},
    {"SumEventNum", "SumEvent", 7, 11, 19},
    {"NewbieEventNum", "NewbieEvent", 7, 21, 29},
    {"HuntEventNum", "HuntEvent", 60, 101, 199},
}};

// Reward-type codes: 1 gold, 2 evolution stones, 5 gems, 6 to 8 bronze, silver and golden keys, 24 book of heroes.
constexpr std::array<StepReward, 7> kDayRewards = {{{5, 300}, {5, 300}, {5, 300}, {5, 300}, {5, 300}, {5, 300}, {5, 600}}};
constexpr std::array<StepReward, 7> kSumRewards = {
    {{1, 10000}, {2, 100}, {1, 20000}, {2, 200}, {1, 30000}, {2, 300}, {24, 1}}};
constexpr std::array<StepReward, 7> kNewbieRewards = {
    {{5, 600}, {5, 600}, {5, 600}, {5, 600}, {5, 600}, {5, 600}, {5, 1200}}};

// Stage progress in bands: the last step of the band and its reward.
struct HuntBand {
    int lastStep;
    StepReward reward;
};
constexpr std::array<HuntBand, 12> kHuntBands = {{
    {2, {6, 1}},
    {4, {6, 2}},
    {6, {6, 3}},
    {8, {7, 1}},
    {10, {7, 2}},
    {12, {7, 3}},
    {20, {8, 1}},
    {28, {8, 2}},
    {36, {8, 3}},
    {44, {8, 4}},
    {52, {8, 5}},
    {60, {8, 6}},
}};

}  // namespace

const TrackInfo& Info(int track) { return kTracks[track]; }

int TrackOfArg(int arg) {
    for (int t = 0; t < kTrackCount; ++t)
        if (arg >= kTracks[t].firstArg && arg <= kTracks[t].lastArg) return t;
    return -1;
}

StepReward Reward(int track, int step) {
    if (track < 0 || track >= kTrackCount || step < 1 || step > kTracks[track].steps) return {0, 0};
    switch (track) {
        case kDay:
            return kDayRewards[step - 1];
        case kSum:
            return kSumRewards[step - 1];
        case kNewbie:
            return kNewbieRewards[step - 1];
        default:
            for (const HuntBand& band : kHuntBands)
                if (step <= band.lastStep) return band.reward;
            return {0, 0};
    }
}

int HuntSteps(int lastStage) {
    if (lastStage <= 10) return 0;
    const int steps = (lastStage - 1) / 10;
    return steps > 60 ? 60 : steps;
}

}  // namespace eventtracks
