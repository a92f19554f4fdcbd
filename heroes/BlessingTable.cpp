// The blessing trees' tables: nodes with their unlocks, prices by band, catalogue ids, icons and values.
#include "heroes/BlessingTable.h"

#include <algorithm>

#include "platform/engine/Format.h"
#include "units/HeroTables.h"

namespace blessing {

namespace {

// Answers questions about the blessing trees from constant tables: which nodes are open, what a
// level costs and what it gives. A node code packs stat and band, and the functions taking a code
// split it with StatOf and BandOf after ValidCode has accepted it. Total stat levels go through
// InBandLevel first, because NextPrice and ValueText expect a level counted within the band.
// Nothing here keeps state; the caller passes in ranks and levels.
constexpr std::array<Node, kNodes> kNodeTable = {{
    {1, 15, {}, 1.0f, -1, -1},
    {2, 20, {{{1, 20}}}, 0.96f, 0, -1},
    {3, 20, {{{1, 20}}}, 0.96f, 0, -1},
    {11, 25, {{{2, 20}, {3, 20}}}, 0.87f, 1, -1},
    {12, 30, {{{1, 40}}}, 0.77f, 2, -1},
    {13, 30, {{{1, 40}}}, 0.77f, 2, -1},
    {4, 35, {{{2, 40}}}, 0.68f, 3, 0},
    {5, 35, {{{3, 40}}}, 0.68f, 3, 1},
    {21, 40, {{{4, 10}, {5, 10}}}, 0.59f, 4, -1},
    {14, 45, {{{1, 60}}}, 0.48f, 5, -1},
    {15, 45, {{{1, 60}}}, 0.48f, 5, -1},
    {22, 50, {{{4, 20}}}, 0.39f, 6, 0},
    {23, 50, {{{5, 20}}}, 0.39f, 6, 1},
    {24, 55, {{{2, 60}}}, 0.3f, 7, 0},
    {25, 55, {{{3, 60}}}, 0.3f, 7, 1},
    {31, 60, {{{4, 30}, {5, 30}}}, 0.21f, 8, -1},
    {32, 65, {{{1, 80}}}, 0.1f, 9, -1},
    {33, 65, {{{1, 80}}}, 0.1f, 9, -1},
    {34, 70, {{{2, 80}}}, 0.02f, 10, 0},
    {35, 70, {{{3, 80}}}, 0.02f, 10, 1},
    {44, 75, {{{4, 40}}}, 0.0f, 11, 0},
    {45, 75, {{{5, 40}}}, 0.0f, 11, 1},
}};

// Price of in-band level n: seeds a n + b, experience c n + d; stats 1 to 3 by band 1 to 4, stats 4 and 5
// by band 1 to 5.
struct Coefficients {
    int a, b, c, d;
};
// Band 1 costs 1 seed and 10000 experience at n = 1, and 20 seeds and 29000 experience at n = 20;
// band 2 then opens at 22 seeds and 30000.
constexpr Coefficients kAttackBands[4] = {
    {1, 0, 1000, 9000}, {2, 20, 3000, 27000}, {3, 60, 9000, 81000}, {4, 120, 27000, 243000}};
// The dearest step, band 5 at n = 10, is 30 x 10 + 400 = 700 seeds and 7047000 experience.
constexpr Coefficients kAwakeningBands[5] = {{4, 20, 6000, 27000},
                                             {6, 60, 18000, 81000},
                                             {8, 120, 54000, 243000},
                                             {20, 200, 162000, 729000},
                                             {30, 400, 486000, 2187000}};

// What one level of a band adds, bands 1 to 4: stat 1, stat 2 of each tree, stat 3.
constexpr int kAttackStep[4] = {200, 500, 1000, 2000};
constexpr double kSecondStep[kTrees][4] = {{0.4, 0.8, 1.2, 1.6}, {0.1, 0.2, 0.3, 0.4}, {0.2, 0.4, 0.6, 0.8}};
constexpr double kPierceStep[4] = {0.1, 0.2, 0.3, 0.4};

// Entry 0 is padding, so a stat number indexes its band count directly.
constexpr int kBands[kStats + 1] = {0, 4, 4, 4, 5, 5};

// The stat range is tested before kBands is indexed. Code 44 (stat 4, band 5) passes, 41 fails
// because stat 1 has four bands, and 10 fails because its stat is 0.
bool ValidCode(int code) {
    const int stat = StatOf(code), band = BandOf(code);
    return code > 0 && stat >= 1 && stat <= kStats && band <= kBands[stat];
}
int TreeIndex(int tree) { return std::clamp(tree, 0, kTrees - 1); }

}  // namespace

const std::array<Node, kNodes>& Nodes() { return kNodeTable; }

// These are the lines whose nodes carry branch 0 or 1 in kNodeTable, so the two must change
// together.
bool LineForks(int line) { return line == 3 || line == 6 || line == 7 || line == 10 || line == 11; }

int InBandLevel(int code, int level) {
    if (!ValidCode(code)) return 0;
    const int stat = StatOf(code);
    // Code 21 starts at level 40: level 47 gives 7, level 75 gives 20 and level 30 gives 0.
    return std::clamp(level - BandStart(stat, BandOf(code)), 0, BandSize(stat));
}

bool Levelable(int code, int level) {
    if (!ValidCode(code)) return false;
    const int stat = StatOf(code);
    const int start = BandStart(stat, BandOf(code));
    // The upper end is exclusive: code 11 can be levelled from 20 to 39, and at 40 the stat passes
    // to code 21.
    return level >= start && level < start + BandSize(stat);
}

bool Unlocked(const Node& node, int userRank, const std::array<int, kStats>& levels) {
    if (userRank < node.userRank) return false;
    // Both requirements must hold; an unused one has stat 0 and is skipped, which also keeps the
    // index into levels in range.
    for (const Requirement& need : node.needs)
        if (need.stat >= 1 && need.stat <= kStats && levels[static_cast<size_t>(need.stat - 1)] < need.level)
            return false;
    return true;
}

Price NextPrice(int code, int n) {
    if (!ValidCode(code) || n < 1) return {};
    const int stat = StatOf(code), band = BandOf(code);
    // ValidCode has already limited the band to the length of the table chosen here.
    const Coefficients& k = stat <= 3 ? kAttackBands[band - 1] : kAwakeningBands[band - 1];
    return {k.a * n + k.b, k.c * n + k.d};
}

int NameId(int code, int tree) {
    if (!ValidCode(code)) return 0;
    const int stat = StatOf(code), band = BandOf(code);
    // The ids fall in separate tens: stat 1 gives 1 to 4, stat 2 gives 11 to 14, 21 to 24 or 31 to
    // 34 by tree, stat 3 gives 41 to 44, and stats 4 and 5 give 51 to 55 and 61 to 65.
    switch (stat) {
        case 1:
            return band;
        case 2:
            return 10 * (TreeIndex(tree) + 1) + band;
        case 3:
            return 40 + band;
        default:
            return 10 * (stat + 1) + band;
    }
}

int IconIndex(int stat, int tree) {
    static constexpr int kSecond[kTrees] = {1, 6, 5};
    switch (stat) {
        case 1:
            return 0;
        case 2:
            return kSecond[TreeIndex(tree)];
        case 3:
            return 2;
        case 4:
            return 3;
        default:
            return 4;
    }
}

std::string ValueText(int code, int tree, int x) {
    if (!ValidCode(code)) return "";
    const int stat = StatOf(code), band = BandOf(code);
    const size_t b = static_cast<size_t>(band - 1);
    switch (stat) {
        case 1:
            // The amount covers this band alone: level 5 in band 2 shows 2500, without what band 1
            // gave.
            return std::to_string(x * kAttackStep[b]);
        case 2:
            return engine::format::Double(x * kSecondStep[TreeIndex(tree)][b]) + "%";
        case 3:
            return engine::format::Double(x * kPierceStep[b]) + "%";
        default:
            // Unlike the other stats this is a running total, so bands join up: band 1 at x = 10
            // and band 2 at x = 0 both show 60, and band 5 ends at 100.
            return std::to_string(50 + 10 * (band - 1) + x);
    }
}

const char* SeedKey(int tree) {
    static constexpr const char* kKeys[kTrees] = {"Seed01", "Seed02", "Seed03"};
    return kKeys[TreeIndex(tree)];
}

// The clamped index makes the enum cast valid for any tree number.
std::string LevelKey(int tree, int stat) {
    return units::BlessingKeyPrefix(static_cast<units::HeroTree>(TreeIndex(tree))) + std::to_string(stat);
}

std::array<int, 3> TreeColour(int tree) {
    static constexpr std::array<int, 3> kColours[kTrees] = {{15, 166, 220}, {134, 199, 28}, {136, 51, 209}};
    return kColours[TreeIndex(tree)];
}

}  // namespace blessing
