// Tests of the campaign map's rules: energy, skip cost, header, drop row, star keys, rankings line, culling.
#include <gtest/gtest.h>

#include "play/CampaignMapRules.h"

using namespace campaignmap;

// Compares the campaign map's rule functions with fixed expected values, calling them directly
// with no scene or store behind them. Many inputs sit on either side of a limit, so a band moved
// by one stage fails here. Stage numbers run on across chapters at twenty stages each, which makes
// 21 the first stage of chapter 2. The tests share no state and can run in any order.
TEST(CampaignMapRules, EnergyThresholdsAndSkipCostsByBand) {
    EXPECT_EQ(LaunchEnergy(false, 100), 3);
    EXPECT_EQ(LaunchEnergy(false, 101), 5);
    EXPECT_EQ(LaunchEnergy(true, 100), 7);
    EXPECT_EQ(LaunchEnergy(true, 600), 10);
    struct Case {
        int index, skip, charge;
    };
    // 20 and 21 straddle one band edge (8 to 9, 5 to 6), 400 and 401 another (36 to 38, 24 to 25);
    // 600 still has the values of 401.
    for (const Case c : {Case{1, 8, 5}, {20, 8, 5}, {21, 9, 6}, {41, 11, 7}, {381, 36, 24}, {400, 36, 24},
                         {401, 38, 25}, {600, 38, 25}}) {
        EXPECT_EQ(SkipCost(c.index), c.skip) << c.index;
        EXPECT_EQ(ClearCharge(c.index), c.charge) << c.index;
    }
    EXPECT_EQ(StageGold(1), 100);
    EXPECT_EQ(StageExp(1), 80);
}

TEST(CampaignMapRules, HeaderAndScrollFollowLastStage) {
    struct Case {
        int last, chapter, stage;
        float scroll;
    };
    // A last stage of 0 reads as 1-1, and 601 is held at 30-20. Its scroll is 29 full chapters
    // plus the offset of stage 20: 29 x 0.0334 + 0.025 = 0.9936.
    for (const Case c : {Case{0, 1, 1, 0}, {1, 1, 1, 0}, {5, 1, 5, 0.008f}, {20, 1, 20, 0.025f},
                         {21, 2, 1, 0.0334f}, {601, 30, 20, 29 * 0.0334f + 0.025f}}) {
        const HeaderStage h = HeaderOf(c.last);
        EXPECT_EQ(h.chapter, c.chapter) << c.last;
        EXPECT_EQ(h.stage, c.stage) << c.last;
        EXPECT_FLOAT_EQ(ScrollValueOf(h), c.scroll) << c.last;
    }
    EXPECT_EQ(DifficultyName(1, false), "Normal  ");
    EXPECT_EQ(DifficultyName(30, false), "Nightmare  ");
    EXPECT_EQ(DifficultyName(11, true), "하드 모드  ");
}

TEST(CampaignMapRules, DropRowAndRewardMarkers) {
    EXPECT_EQ(DropRowOf(11, 20).kind, DropRow::Artifact);
    EXPECT_EQ(DropRowOf(10, 20).kind, DropRow::Hero);
    EXPECT_EQ(DropRowOf(1, 5).kind, DropRow::Hero);
    EXPECT_EQ(DropRowOf(21, 10).kind, DropRow::Hero);
    const DropRow d = DropRowOf(12, 7);
    EXPECT_EQ(d.kind, DropRow::Box);
    EXPECT_EQ(d.chest, "Icon/TreasureChest31");
    EXPECT_EQ(d.badge, "Icon/Result_BlueStar02");
    EXPECT_EQ(DropRowOf(2, 5).box, 3);   // chapter + 1 on stages 5, 10, 15
    EXPECT_EQ(DropRowOf(26, 1).box, 14);
    EXPECT_TRUE(HasHeroOrArtifactReward(1, 5));
    EXPECT_FALSE(HasHeroOrArtifactReward(2, 5));
    EXPECT_TRUE(HasHeroOrArtifactReward(25, 15));
    EXPECT_TRUE(HasHeroOrArtifactReward(17, 20));
}

TEST(CampaignMapRules, StarKeyLabelAndRankingsLine) {
    // The count turns from red to green once it equals the milestone: 50 of 50 is already green.
    EXPECT_EQ(StarKeyLabel(150, StarKeyMilestone(3)), "<color=#FF1300>150</color> / 200");
    EXPECT_EQ(StarKeyLabel(50, StarKeyMilestone(0)), "<color=#00FF37>50</color> / 50");
    EXPECT_EQ(RankingsProgress(0), "--");
    // The line names the stage before the given one: 21 gives 1-20, 22 gives 2-1.
    EXPECT_EQ(RankingsProgress(21), "1 - 20");
    EXPECT_EQ(RankingsProgress(22), "2 - 1");
    EXPECT_EQ(RankingsProgress(601), "30 - 20");
}

TEST(CampaignMapRules, CullingKeepsAFewPagesNearTheScroll) {
    // Each set lists a layer's child indexes; vectors compare in order, so the descending order is
    // checked too.
    struct Case {
        float v;
        std::array<bool, 3> layers;
        std::array<std::vector<int>, 3> sets;
    };
    const Case cases[] = {
        {0.0f, {true, false, false}, {{{9, 8}, {}, {}}}},
        {0.1f, {true, false, false}, {{{8, 7, 6}, {}, {}}}},
        {0.28f, {true, true, false}, {{{2, 1, 0}, {2, 1, 0}, {}}}},  // layer 1 keeps layer 0's set
        {0.5f, {false, true, false}, {{{}, {6, 5, 4}, {}}}},
        {0.63f, {false, true, true}, {{{}, {2, 1, 0}, {2, 1, 0}}}},  // layer 2 keeps layer 1's set
        {0.7f, {false, true, true}, {{{}, {0}, {9, 8}}}},           // layer 1 past its bands: (0)
        {1.0f, {false, false, true}, {{{}, {}, {2, 1, 0}}}},
    };
    for (const Case& c : cases) {
        const Culling k = CullingAt(c.v);
        EXPECT_EQ(k.layerActive, c.layers) << c.v;
        EXPECT_EQ(k.children, c.sets) << c.v;
    }
}
