// The daily and weekly quests, their boxes and the two passes' reward rows.
#pragma once
#include <array>
#include <string>

namespace quests {

struct Quest {
    int target;
    int points;
};
extern const std::array<Quest, 10> kDaily;
extern const std::array<Quest, 10> kWeekly;

// One box row: gems, the two sands (count each), fame; the key is one bronze (daily) or silver (weekly).
struct Box {
    int gems, sands, fame;
};
extern const std::array<Box, 5> kDailyBoxes;
extern const std::array<Box, 5> kWeeklyBoxes;

inline constexpr int kFamePerLevel = 700;
inline constexpr int kPassLevels = 25;

// One pass column: a reward box tier with its picture, or gems (tier 0).
struct PassColumn {
    int tier;
    int gems;
    const char* picture;
};
// Column j (0 to 2) of quest-pass row i and of rank-pass row i.
PassColumn QuestPassColumn(int row, int column);
PassColumn RankPassColumn(int row, int column);

// A pass row's claim value with column j's digit set (hundreds column 0, tens 1, units 2).
int ClaimSet(int value, int column);
bool Claimed(int value, int column);

}  // namespace quests
