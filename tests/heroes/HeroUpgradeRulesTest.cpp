// Tests of the hero screen's prices and refunds, skill levels and rank texts.
#include <gtest/gtest.h>

#include "heroes/HeroUpgradeRules.h"

using namespace heroupgrade;

// Pins the price and refund rules and the rank texts at their edges: the first step, the last one
// and the values just outside. Prices are asked with the level or rank before the step, refunds
// with the one reached.
TEST(HeroUpgradeRules, LevelAndRankPrices) {
    EXPECT_EQ(LevelUpPieces(1), 1);
    EXPECT_EQ(LevelUpExp(1, 1), 50);
    EXPECT_EQ(LevelUpExp(49, 1), 1250);
    EXPECT_EQ(LevelUpPieces(12), 6);
    EXPECT_EQ(LevelUpExp(599, 12), 153369);
    const Price first = RankUpPrice(1);
    EXPECT_EQ(first.pieces, 50);
    EXPECT_EQ(first.evolve, 100);
    EXPECT_EQ(first.exp, 10000);
    EXPECT_EQ(RankUpPrice(11).exp, 2100000);
    // Rank 12 is the top, so there is no further step to pay for.
    EXPECT_EQ(RankUpPrice(12).pieces, 0);
    EXPECT_EQ(RankRefund(1).pieces, 0);
    // Rank 2 gives back the 10000 that the step from rank 1 cost.
    EXPECT_EQ(RankRefund(2).exp, 10000);
    EXPECT_EQ(RankRefund(12).evolve, 62220);
}

TEST(HeroUpgradeRules, GearPricesAndTheirRefund) {
    EXPECT_EQ(GearStones(0), 10);
    EXPECT_EQ(GearGold(0), 400);
    EXPECT_EQ(GearGold(100), 0);
    struct Case {
        int level;
        long long stones, gold;
    };
    // Level 1 returns 10 stones and 400 gold, the price of the step from level 0.
    for (const Case c : {Case{0, 0, 0}, {1, 10, 400}, {50, 21950, 1092500}, {100, 355006, 34734290}}) {
        const GearRefund r = GearRefundOf(c.level);
        EXPECT_EQ(r.stones, c.stones) << c.level;
        EXPECT_EQ(r.gold, c.gold) << c.level;
    }
    EXPECT_EQ(GearStoneSlot(2, 1), 5);
}

TEST(HeroUpgradeRules, SkillLevelsAndRankLooks) {
    EXPECT_EQ(SkillLevel(1, 1), 1);
    EXPECT_EQ(SkillLevel(1, 2), 0);
    EXPECT_EQ(SkillLevel(3, 3), 1);
    // Ranks 1 to 3 open the three skills in turn and rank 4 starts over with the first, so twelve
    // ranks bring each skill to level 4.
    EXPECT_EQ(SkillLevel(4, 1), 2);
    for (int k = 1; k <= 3; ++k) EXPECT_EQ(SkillLevel(12, k), 4);
    EXPECT_EQ(SkillRaisedByRankUp(3), 1);
    EXPECT_EQ(RankFrame(0), "Sprite/Hero_Slot00");
    EXPECT_EQ(RankFrame(12), "Sprite/Hero_Slot06");
    EXPECT_TRUE(RankPlusMark(4));
    EXPECT_FALSE(RankPlusMark(5));
    EXPECT_EQ(RankInfoText(1), "\n1\n50\n0%\n\n\n\n");
    EXPECT_EQ(RankInfoText(12), "\n6\n600\n220%\n\n\n\n");
    EXPECT_EQ(RankInfoText(0), "\n-\n-\n-\n\n\n\n");
    EXPECT_EQ(ArtifactSlotRank(4), 50);
    EXPECT_EQ(AwakeningKey(52, 0), "EbLv4");
    EXPECT_EQ(AwakeningKey(101, 1), "FbLv5");
}
