// The user rank's requirement, idle-hunting yields, sands of time, loot-box pictures and pass claim digits.
#include <gtest/gtest.h>

#include "play/IdleHuntRules.h"
#include "play/QuestTables.h"

TEST(IdleHuntRules, RankNeedRows) {
    const std::pair<int, int> rows[] = {{1, 60}, {2, 80}, {3, 140}, {4, 240}, {5, 380}, {10, 1680}, {20, 7280}, {50, 48080}};
    for (auto [rank, need] : rows) EXPECT_EQ(idlehunt::RankNeed(rank), need) << "rank " << rank;
}

TEST(IdleHuntRules, CollectionOverElapsedTimesAndRanks) {
    struct Case {
        int rank, seconds, gold, exp, stones;
    };
    const Case cases[] = {
        {1, 61, 5, 4, 0},            // 0.62 stone units: no stones
        {1, 1800, 150, 120, 3},      // 18.6 units
        {1, 28800, 2400, 1920, 49},  // the eight-hour cap: 297.6 units
        {1, 9 * 60, 45, 36, 0},      // 5.58 units stay below six
        {1, 10 * 60, 50, 40, 1},     // 6.2 units
        {11, 3600, 600, 480, 8},     // (10 x 0.02 + 0.62) x 60 = 49.2 units
        {3, 125, 12, 9, 0},          // m = 2: 6 x 2, 4.8 x 2 = 9.6 cut to 9
    };
    for (const Case& c : cases) {
        const idlehunt::Yield y = idlehunt::Collect(c.rank, c.seconds / 60);
        EXPECT_EQ(y.gold, c.gold) << c.rank << " " << c.seconds;
        EXPECT_EQ(y.exp, c.exp) << c.rank << " " << c.seconds;
        EXPECT_EQ(y.stones, c.stones) << c.rank << " " << c.seconds;
    }
}

TEST(IdleHuntRules, SinglePrecisionCutsLikeTheGame) {
    // Rates are cut after the product, not per minute: 4.4 x 5 = 22 at rank 2, 6.0 x 7 = 42 at rank 6.
    EXPECT_EQ(idlehunt::Collect(2, 5).exp, 22);
    EXPECT_EQ(idlehunt::Collect(6, 7).exp, 42);
    // 0.62f x 120 / 6 = 12.4 (12); 0.82f x 120 / 6 x 2 = 32.8 (32).
    EXPECT_EQ(idlehunt::SandsYield(2, 1, 1), 12);
    EXPECT_EQ(idlehunt::SandsYield(3, 11, 2), 32);
    EXPECT_EQ(idlehunt::SandsYield(0, 1, 3), 1800);
    EXPECT_EQ(idlehunt::SandsYield(1, 1, 1), 480);
}

TEST(IdleHuntRules, LootBoxPictureBands) {
    const std::pair<int, int> rows[] = {{0, -1}, {59, -1}, {60, 0}, {1799, 0}, {1800, 1}, {10799, 1},
                                        {10800, 2}, {17999, 2}, {18000, 3}, {28800, 3}};
    for (auto [t, picture] : rows) EXPECT_EQ(idlehunt::LootBoxPicture(t), picture) << t;
}

TEST(QuestTables, PassColumnsAndClaimDigits) {
    EXPECT_EQ(quests::QuestPassColumn(0, 2).gems, 500);
    EXPECT_EQ(quests::QuestPassColumn(1, 2).gems, 100);
    EXPECT_EQ(quests::QuestPassColumn(4, 1).tier, 12);
    EXPECT_EQ(quests::QuestPassColumn(3, 0).tier, 4);
    EXPECT_EQ(quests::QuestPassColumn(24, 0).tier, 7);
    EXPECT_EQ(quests::RankPassColumn(7, 1).tier, 10);
    EXPECT_EQ(quests::ClaimSet(0, 1), 10);
    EXPECT_EQ(quests::ClaimSet(10, 0), 110);
    EXPECT_EQ(quests::ClaimSet(110, 0), 110);  // claimed twice keeps the digit
    EXPECT_EQ(quests::ClaimSet(110, 2), 111);
    EXPECT_TRUE(quests::Claimed(101, 2));
    EXPECT_FALSE(quests::Claimed(101, 1));
}
