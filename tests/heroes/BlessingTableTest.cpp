// The blessing trees' rules: prices over every band, the unlock of every node, the in-band level and what
// may be levelled (never at a price of nothing or less), the shown values and the catalogue ids.
#include <gtest/gtest.h>

#include "heroes/BlessingTable.h"

using namespace blessing;

namespace {

const Node& NodeOf(int code) {
    for (const Node& n : Nodes())
        if (n.code == code) return n;
    ADD_FAILURE() << "no node " << code;
    return Nodes()[0];
}

}  // namespace

TEST(BlessingTable, PriceOfTheNextLevelOverTheBands) {
    struct Case {
        int code, n, seeds, exp;
    };
    const Case cases[] = {
        // Stats 1 to 3, bands 1 to 4; the first and last level of stat 1, and the 21st and 80th.
        {1, 1, 1, 10000},    {1, 20, 20, 29000},   {11, 1, 22, 30000},   {11, 20, 60, 87000},
        {21, 1, 63, 90000},  {21, 20, 120, 261000}, {31, 1, 124, 270000}, {31, 20, 200, 783000},
        {2, 7, 7, 16000},    {13, 5, 30, 42000},   {22, 10, 90, 171000}, {33, 20, 200, 783000},
        // Stats 4 and 5, bands 1 to 5: the first of stat 4 and its 50th, the 41st of stat 5.
        {4, 1, 24, 33000},   {4, 10, 60, 87000},   {14, 1, 66, 99000},   {15, 10, 120, 261000},
        {24, 1, 128, 297000}, {35, 1, 220, 891000}, {34, 10, 400, 2349000}, {45, 1, 430, 2673000},
        {44, 10, 700, 7047000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " n " << c.n);
        const Price p = NextPrice(c.code, c.n);
        EXPECT_EQ(p.seeds, c.seeds);
        EXPECT_EQ(p.exp, c.exp);
    }
    // No node, no price: a band past the stat's last, a stat outside 1 to 5, a level before the first.
    for (const auto& [code, n] : {std::pair{41, 1}, {42, 1}, {0, 1}, {6, 1}, {1, 0}, {11, -19}}) {
        EXPECT_EQ(NextPrice(code, n).seeds, 0) << code;
        EXPECT_EQ(NextPrice(code, n).exp, 0) << code;
    }
}

TEST(BlessingTable, EveryNodeUnlocksAtItsRankAndPrerequisitesAndNotOneShort) {
    struct Case {
        int code, rank;
        std::array<int, kStats> levels;  // the least levels that meet its prerequisites
    };
    const Case cases[] = {
        {1, 15, {0, 0, 0, 0, 0}},    {2, 20, {20, 0, 0, 0, 0}},   {3, 20, {20, 0, 0, 0, 0}},
        {11, 25, {0, 20, 20, 0, 0}}, {12, 30, {40, 0, 0, 0, 0}},  {13, 30, {40, 0, 0, 0, 0}},
        {4, 35, {0, 40, 0, 0, 0}},   {5, 35, {0, 0, 40, 0, 0}},   {21, 40, {0, 0, 0, 10, 10}},
        {14, 45, {60, 0, 0, 0, 0}},  {15, 45, {60, 0, 0, 0, 0}},  {22, 50, {0, 0, 0, 20, 0}},
        {23, 50, {0, 0, 0, 0, 20}},  {24, 55, {0, 60, 0, 0, 0}},  {25, 55, {0, 0, 60, 0, 0}},
        {31, 60, {0, 0, 0, 30, 30}}, {32, 65, {80, 0, 0, 0, 0}},  {33, 65, {80, 0, 0, 0, 0}},
        {34, 70, {0, 80, 0, 0, 0}},  {35, 70, {0, 0, 80, 0, 0}},  {44, 75, {0, 0, 0, 40, 0}},
        {45, 75, {0, 0, 0, 0, 40}},
    };
    ASSERT_EQ(Nodes().size(), std::size(cases));
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(testing::Message() << "node " << k << " code " << c.code);
        EXPECT_EQ(Nodes()[k].code, c.code);
        const Node& node = NodeOf(c.code);
        EXPECT_TRUE(Unlocked(node, c.rank, c.levels));
        EXPECT_FALSE(Unlocked(node, c.rank - 1, c.levels));
        for (size_t s = 0; s < kStats; ++s) {
            if (c.levels[s] == 0) continue;
            std::array<int, kStats> short1 = c.levels;
            --short1[s];
            EXPECT_FALSE(Unlocked(node, 99, short1)) << "stat " << s + 1 << " one short";
        }
    }
}

TEST(BlessingTable, TreeRowsScrollPositionsAndLines) {
    // The scroll bar goes down the tree; nodes of one row share a line; lines 3, 6, 7, 10 and 11 fork and
    // give each of their two nodes a branch.
    for (size_t k = 1; k < Nodes().size(); ++k) EXPECT_LE(Nodes()[k].scroll, Nodes()[k - 1].scroll) << k;
    EXPECT_FLOAT_EQ(NodeOf(1).scroll, 1);
    EXPECT_FLOAT_EQ(NodeOf(31).scroll, 0.21f);
    EXPECT_EQ(NodeOf(1).line, -1);
    for (const Node& n : Nodes()) {
        if (n.line < 0) continue;
        EXPECT_EQ(n.branch >= 0, LineForks(n.line)) << n.code;
    }
    EXPECT_EQ(NodeOf(4).line, 3);
    EXPECT_EQ(NodeOf(4).branch, 0);
    EXPECT_EQ(NodeOf(5).branch, 1);
    EXPECT_EQ(NodeOf(45).line, 11);
}

// A level below the node's band reads 0 and cannot be levelled; a full band cannot either; the price at the
// shown level is never nothing or less.
TEST(BlessingTable, InBandLevelClampsAndWhatMayBeLevelled) {
    struct Case {
        int code, level, inBand;
        bool levelable;
    };
    const Case cases[] = {
        {1, 0, 0, true},    {1, 19, 19, true},  {1, 20, 20, false}, {1, 25, 20, false}, {11, 0, 0, false},
        {11, 19, 0, false}, {11, 20, 0, true},  {11, 40, 20, false}, {31, 79, 19, true}, {4, 10, 10, false},
        {14, 9, 0, false},  {14, 10, 0, true},  {45, 40, 0, true},  {45, 49, 9, true},  {45, 50, 10, false},
        {41, 80, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " level " << c.level);
        EXPECT_EQ(InBandLevel(c.code, c.level), c.inBand);
        EXPECT_EQ(Levelable(c.code, c.level), c.levelable);
    }
    for (const Node& node : Nodes())
        for (int level = -5; level <= 90; ++level) {
            const Price p = NextPrice(node.code, InBandLevel(node.code, level) + 1);
            EXPECT_GT(p.seeds, 0) << node.code << " at " << level;
            EXPECT_GT(p.exp, 0) << node.code << " at " << level;
        }
}

TEST(BlessingTable, ShownValuesIdsAndIcons) {
    struct Case {
        int code, tree, x;
        const char* value;
        int nameId, infoId, icon;
    };
    const Case cases[] = {
        {1, 0, 3, "600", 1, 1, 0},        {11, 1, 3, "1500", 2, 2, 0},     {31, 2, 20, "40000", 4, 3, 0},
        {2, 1, 20, "2%", 21, 5, 6},       {12, 1, 0, "0%", 22, 5, 6},      {12, 1, 1, "0.2%", 22, 5, 6},
        {22, 0, 7, "8.4%", 13, 4, 1},     {32, 2, 3, "2.4%", 34, 6, 5},    {3, 2, 19, "1.9%", 41, 9, 2},
        {33, 0, 20, "8%", 44, 7, 2},      {4, 0, 0, "50", 51, 10, 3},      {45, 2, 1, "91", 65, 15, 4},
        {44, 1, 10, "100", 55, 11, 3},    {15, 0, 10, "70", 62, 13, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code << " tree " << c.tree);
        EXPECT_EQ(ValueText(c.code, c.tree, c.x), c.value);
        EXPECT_EQ(NameId(c.code, c.tree), c.nameId);
        EXPECT_EQ(InfoId(StatOf(c.code), c.tree), c.infoId);
        EXPECT_EQ(IconIndex(StatOf(c.code), c.tree), c.icon);
    }
    EXPECT_STREQ(SeedKey(0), "Seed01");
    EXPECT_STREQ(SeedKey(2), "Seed03");
    EXPECT_EQ(LevelKey(1, 2), "EbLv2");
    EXPECT_EQ(LevelKey(2, 5), "FbLv5");
    EXPECT_EQ(TreeColour(1), (std::array<int, 3>{134, 199, 28}));
}
