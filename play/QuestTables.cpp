// Quest targets and points, box contents and pass rewards as the game pays them.
#include "play/QuestTables.h"

namespace quests {

// Holds quest and pass rewards and keeps a pass row's three claims in one number. Each column owns
// a decimal digit that is 0 or 1, so 101 means columns 0 and 2 are claimed.
const std::array<Quest, 10> kDaily = {{{3, 20}, {100, 20}, {1, 10}, {1, 10}, {1, 10},
                                       {1, 20}, {1, 20}, {2, 10}, {2, 10}, {2, 10}}};
const std::array<Quest, 10> kWeekly = {{{100, 20}, {5000, 20}, {5, 10}, {5, 10}, {5, 10},
                                        {500, 10}, {1, 20}, {1, 10}, {12, 10}, {40, 20}}};

const std::array<Box, 5> kDailyBoxes = {{{20, 1, 20}, {40, 1, 40}, {60, 1, 60}, {80, 2, 80}, {100, 2, 100}}};
const std::array<Box, 5> kWeeklyBoxes = {{{100, 1, 100}, {200, 1, 200}, {300, 2, 300}, {400, 2, 400}, {500, 3, 500}}};

namespace {
constexpr const char* kChest11 = "Icon/TreasureChest11";
constexpr const char* kChest21 = "Icon/TreasureChest21";
constexpr const char* kChest31 = "Icon/TreasureChest31";
constexpr const char* kGem = "Icon/Common_Cash_Gem";
}  // namespace

PassColumn QuestPassColumn(int row, int column) {
    // Rows count from 0, so 4, 9, 14, 19 and 24 are the milestones.
    const bool milestone = row % 5 == 4;
    if (column == 0) return milestone ? PassColumn{7, 0, kChest21} : PassColumn{4, 0, kChest11};
    if (column == 1) return milestone ? PassColumn{12, 0, kChest31} : PassColumn{7, 0, kChest21};
    return {0, (row == 0 || milestone) ? 500 : 100, kGem};
}

// The row is ignored: each rank-pass row pays the same.
PassColumn RankPassColumn(int, int column) {
    if (column == 0) return {7, 0, kChest21};
    if (column == 1) return {10, 0, kChest31};
    return {0, 500, kGem};
}

namespace {
int Digit(int column) { return column == 0 ? 100 : column == 1 ? 10 : 1; }
}  // namespace

bool Claimed(int value, int column) {
    if (column == 0) return value >= 100;
    // Dropping the hundreds first keeps column 0's claim out of the test: 101 % 100 = 1, so column
    // 1 is still open.
    if (column == 1) return value % 100 >= 10;
    return value % 10 >= 1;
}

int ClaimSet(int value, int column) {
    // Adding a digit twice would make it 2, so a claimed column returns unchanged; 101 with column
    // 1 becomes 111.
    if (column < 0 || column > 2 || Claimed(value, column)) return value;
    return value + Digit(column);
}

}  // namespace quests
