// Tests of the result tables: reward codes of the stages, first three-star rewards, box amounts, rank lines.
#include <gtest/gtest.h>

#include "battle/GameManagerResultRules.h"

namespace {

namespace rr = resultrules;

// Pins the lookup rules behind the result panels as plain functions, with no battle or engine
// running: which box or book a stage gives, what a box holds, what a tower try costs and how a
// rank change reads. Stage codes above 50000 are elite stages. The results chain together, as the
// reward code selects the icon, the sub-tier marker and the box amounts. Rows hold literal results
// rather than formulas, so a change in rounding shows up.
TEST(ResultRulesTest, RewardCodeOfCampaignAndEliteStages) {
    // The second argument is the fallback, returned for codes the table does not cover, such as 0,
    // 601 or 50301. In these rows 0 stands at book stages like 5 and 200, and 1000 at artifact
    // book stages like 220 and 400.
    const struct {
        int code, expected;
    } cases[] = {
        {1, 1},      {5, 0},       {10, 2},       {15, 2},     {20, 0},       {21, 2},     {25, 3},
        {40, 0},     {199, 10},    {200, 0},      {205, 12},   {207, 11},     {220, 1000}, {295, 12},
        {315, 13},   {316, 12},    {335, 13},     {400, 1000}, {401, 13},     {405, 0},    {519, 14},
        {600, 1000}, {50001, 4},   {50005, 5},    {50020, 0},  {50021, 5},    {50030, 6},  {50040, 0},
        {50041, 6},  {50045, 7},   {50060, 1000}, {50285, 19}, {50300, 1000}, {50301, -1}, {50320, -1},
        {601, -1},   {100001, -1}, {0, -1},
    };
    for (const auto& c : cases) EXPECT_EQ(rr::RewardBoxCode(c.code, -1), c.expected) << c.code;
}

TEST(ResultRulesTest, FirstThreeStarRewardByStage) {
    using K = rr::RewardKind;
    // The kind cannot be derived from the reward code alone: 50020 gives an artifact book although
    // its code above is 0.
    const struct {
        int code;
        K kind;
    } cases[] = {{5, K::HeroBook},
                 {10, K::Box},
                 {20, K::HeroBook},
                 {200, K::HeroBook},
                 {220, K::ArtifactBook},
                 {400, K::ArtifactBook},
                 {405, K::HeroBook},
                 {395, K::Box},
                 {7, K::Box},
                 {50005, K::Box},
                 {50020, K::ArtifactBook},
                 {50600, K::ArtifactBook}};
    for (const auto& c : cases) EXPECT_EQ(rr::FirstThreeStarReward(c.code), c.kind) << c.code;
}

TEST(ResultRulesTest, PreviewIconsAnimationsAndMarkers) {
    // Tiers share an icon in groups of three, so 3 is the last of the first group and 4 opens the
    // next. 19 falls back to the first icon, while 0 and 1000 have icons of their own.
    EXPECT_EQ(rr::PreviewIcon(3), "Icon/TreasureChest01");
    EXPECT_EQ(rr::PreviewIcon(4), "Icon/TreasureChest11");
    EXPECT_EQ(rr::PreviewIcon(12), "Icon/TreasureChest31");
    EXPECT_EQ(rr::PreviewIcon(18), "Icon/TreasureChest51");
    EXPECT_EQ(rr::PreviewIcon(19), "Icon/TreasureChest01");
    EXPECT_EQ(rr::PreviewIcon(0), "Icon/TreasureChest92");
    EXPECT_EQ(rr::PreviewIcon(1000), "Icon/TreasureChest91");
    // Animations follow the same groups of three: (13 - 1) / 3 + 1 = 5 and (18 - 1) / 3 + 1 = 6.
    // Tier 19 has none.
    EXPECT_EQ(rr::BoxShowAnimation(13), "box05_show");
    EXPECT_EQ(rr::BoxOpenAnimation(18), "box06_open");
    EXPECT_EQ(rr::BoxShowAnimation(19), "");
    // The marker is the place within the group, counted from 0. The rows fit (code + 2) % 3, which
    // also gives 2 for code 0 and 0 for code 1000.
    EXPECT_EQ(rr::SubTierMarker(1), 0);
    EXPECT_EQ(rr::SubTierMarker(2), 1);
    EXPECT_EQ(rr::SubTierMarker(3), 2);
    EXPECT_EQ(rr::SubTierMarker(4), 0);
    EXPECT_EQ(rr::SubTierMarker(0), 2);
    EXPECT_EQ(rr::SubTierMarker(1000), 0);
}

TEST(ResultRulesTest, BoxBasesAndLargestExtras) {
    // tier, then base and largest extra of gold, experience, stones, evolution stones, mithril; gems.
    const struct {
        int tier;
        int gold, goldX, exp, expX, stones, stonesX, evolve, evolveX;
        bool mithril;
        int mith, mithX, gems;
    } cases[] = {
        {1, 100, 31, 50, 16, 7, 3, 2, 1, false, 0, 0, 5},
        {4, 1370, 411, 685, 206, 32, 10, 16, 5, false, 0, 0, 30},
        {5, 2590, 777, 1295, 389, 46, 14, 23, 7, true, 0, 1, 50},
        {10, 20090, 6028, 10045, 3014, 226, 68, 116, 35, true, 13, 4, 150},
        {15, 67590, 20278, 33795, 10139, 706, 212, 358, 108, true, 30, 10, 250},
        {18, 116730, 35020, 58365, 17510, 1200, 361, 607, 183, true, 43, 13, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        const rr::BoxBases b = rr::RewardBoxBases(c.tier);
        EXPECT_EQ(b.gold, c.gold);
        // The largest extra is about 30 % of the base, but not by one simple rounding: 100 gives
        // 31 and 1370 gives 411. Hence the written-out values.
        EXPECT_EQ(rr::RandomExtraMax(b.gold), c.goldX);
        EXPECT_EQ(b.exp, c.exp);
        EXPECT_EQ(rr::RandomExtraMax(b.exp), c.expX);
        EXPECT_EQ(b.stones, c.stones);
        EXPECT_EQ(rr::RandomExtraMax(b.stones), c.stonesX);
        EXPECT_EQ(b.evolve, c.evolve);
        EXPECT_EQ(rr::RandomExtraMax(b.evolve), c.evolveX);
        EXPECT_EQ(b.hasMithril, c.mithril);
        if (c.mithril) {
            EXPECT_EQ(b.mithril, c.mith);
            // A base of 0 still allows an extra of 1, so a tier 5 box may hold one mithril or
            // none.
            EXPECT_EQ(rr::RandomExtraMax(b.mithril), c.mithX);
        }
        EXPECT_EQ(b.gems, c.gems);
    }
    // Gems stop above tier 15, which gives 250; 16 and 19 give none, as 18 does in the table.
    EXPECT_EQ(rr::RewardBoxBases(16).gems, 0);
    EXPECT_EQ(rr::RewardBoxBases(19).gems, 0);
}

TEST(ResultRulesTest, StoneSplitAndKeys) {
    // The first two shares are a third rounded down and the last takes the rest, so no stone is
    // lost: 10 gives 3, 3 and 4.
    EXPECT_EQ(rr::StoneSplit(10), (std::array<int, 3>{3, 3, 4}));
    EXPECT_EQ(rr::StoneSplit(7), (std::array<int, 3>{2, 2, 3}));
    // The key number is the attribute plus 3 for armour: kind 1 is the weapon stone and kind 2 the
    // armour stone, so (1, 2) gives 1 + 3 = 4.
    EXPECT_EQ(rr::BoxStoneKey(0, 1), "smeltStorn00");
    EXPECT_EQ(rr::BoxStoneKey(0, 2), "smeltStorn03");
    EXPECT_EQ(rr::BoxStoneKey(2, 1), "smeltStorn02");
    EXPECT_EQ(rr::BoxStoneKey(1, 2), "smeltStorn04");
}

TEST(ResultRulesTest, TrialTowerFees) {
    EXPECT_EQ(rr::TrialTowerFee(1), 0);
    EXPECT_EQ(rr::TrialTowerFee(2), 5);
    // Up to here the rows fit 5 for each level above the first, (19 - 1) * 5 = 90. Level 20 costs
    // 100, not the 95 that step would give.
    EXPECT_EQ(rr::TrialTowerFee(19), 90);
    EXPECT_EQ(rr::TrialTowerFee(20), 100);
    EXPECT_EQ(rr::TrialTowerFee(40), 300);
}

TEST(ResultRulesTest, RankLines) {
    // The arguments are the new rank, the old rank and whether the text is Korean; an old rank of
    // 0 means there was none.
    EXPECT_EQ(rr::RankText(12, 0, false), "Rank 12\n(New!)");
    EXPECT_EQ(rr::RankText(12, 0, true), "12위\n(New!)");
    // A smaller number is the better rank, so 15 to 12 is three up. Korean puts the change on a
    // second line, English keeps it on the first.
    EXPECT_EQ(rr::RankText(12, 15, false), "Rank 12(▲3up!)");
    EXPECT_EQ(rr::RankText(12, 15, true), "12위\n(▲3단계 상승)");
    EXPECT_EQ(rr::RankText(12, 12, false), "Rank 12");
    EXPECT_EQ(rr::RankText(12, 12, true), "12위");
    EXPECT_EQ(rr::RankText(20, 12, false), "Rank 20(▼8drop!)");
    EXPECT_EQ(rr::RankText(20, 12, true), "20위\n(▼8단계 하락)");
}

}  // namespace
