// The artifact rank-up prices and the pop-up's figures, columns, labels and descriptions.
#include "heroes/ArtifactRules.h"

#include <gtest/gtest.h>

namespace {

using artifactrules::Price;

// Checks the artifact rules as plain functions of id, rank and language, with no lobby behind
// them. RankUpPrice gives the cost of leaving a rank, ActiveFigure and PassiveFigure give the
// single values, and ValueColumn stacks a class name over those two to form one pop-up column
// beside LabelColumn. Ids run from 1 to 15 and ranks from 1 to 6, and inputs outside them yield
// zero prices, empty text or dashes.
TEST(ArtifactRulesTest, RankUpPricesOverTheRanks) {
    struct Case {
        int rank;
        Price price;
    };
    // Ranks 1 to 5 have a price. Rank 6 has nowhere to go and rank 0 is not owned, so both cost
    // zero, as does a negative rank.
    const Case cases[] = {
        {0, {0, 0, 0}},          {1, {5, 100, 80000}},     {2, {10, 200, 160000}}, {3, {30, 600, 480000}},
        {4, {60, 1200, 960000}}, {5, {100, 2000, 1600000}}, {6, {0, 0, 0}},         {-1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rank);
        const Price p = artifactrules::RankUpPrice(c.rank);
        EXPECT_EQ(p.pieces, c.price.pieces);
        EXPECT_EQ(p.mithril, c.price.mithril);
        EXPECT_EQ(p.gold, c.price.gold);
    }
}

// Every unit the pop-up writes, at both ends of each artifact's steps.
TEST(ArtifactRulesTest, ActiveFiguresAsWritten) {
    struct Case {
        int id, rank;
        const char* figure;
    };
    // The figures grow evenly with rank: artifact 15 starts at 200 and gains 60 a rank, so rank 3
    // gives 200 + 2 * 60 = 320 and rank 6 gives 500. Halves are written only when present, hence
    // "2.5s" and then "3s" for artifact 7.
    const Case cases[] = {
        {1, 1, "50%"},  {1, 6, "200%"}, {2, 1, "5s"},   {2, 6, "10s"},  {3, 2, "40%"},   {4, 1, "+1"},
        {6, 6, "+6"},   {7, 1, "2.5s"}, {7, 2, "3s"},   {8, 1, "2.5%"}, {8, 6, "5%"},    {9, 4, "4s"},
        {10, 3, "+3"},  {12, 5, "+5"},  {13, 6, "10s"}, {14, 1, "5s"},  {15, 1, "200"}, {15, 6, "500"},
        {15, 3, "320"}, {1, 0, ""},     {1, 7, ""},     {0, 1, ""},     {16, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " at " + std::to_string(c.rank));
        EXPECT_EQ(artifactrules::ActiveFigure(c.id, c.rank), c.figure);
    }
    EXPECT_EQ(artifactrules::PassiveFigure(1), "5%");
    EXPECT_EQ(artifactrules::PassiveFigure(6), "30%");
    EXPECT_EQ(artifactrules::PassiveFigure(0), "");
}

TEST(ArtifactRulesTest, ValueColumns) {
    EXPECT_EQ(artifactrules::ValueColumn(1, 1, "Normal+"), "Normal+\n50%\n5%");
    EXPECT_EQ(artifactrules::ValueColumn(4, 6, "Ancient+"), "Ancient+\n+6\n30%");
    // Ranks 0 and 7 are the neighbours the pop-up asks for beside an unowned or a top-rank
    // artifact, so they give dashes and the class name passed for rank 7 is ignored. Rank 8 lies
    // beyond that and gives an empty string, as an unknown id does.
    EXPECT_EQ(artifactrules::ValueColumn(4, 7, "whatever"), "-\n-\n-");  // past the last rank
    EXPECT_EQ(artifactrules::ValueColumn(2, 0, "-"), "-\n-\n-");
    EXPECT_EQ(artifactrules::ValueColumn(0, 1, "Normal+"), "");
    EXPECT_EQ(artifactrules::ValueColumn(16, 1, "Normal+"), "");
    EXPECT_EQ(artifactrules::ValueColumn(3, 8, "x"), "");
}

TEST(ArtifactRulesTest, LabelColumnsAndDescriptions) {
    EXPECT_EQ(artifactrules::LabelColumn(1, false), "Rank\nPlus Damage\nDamage");
    EXPECT_EQ(artifactrules::LabelColumn(9, false), "Rank\nDuration\nDamage");
    EXPECT_EQ(artifactrules::LabelColumn(11, true), "등급\n스피릿 레벨\n피해량");
    // In English the active and passive lines of artifact 8 read the same word; the Korean labels
    // tell them apart.
    EXPECT_EQ(artifactrules::LabelColumn(8, false), "Rank\nDamage\nDamage");
    EXPECT_EQ(artifactrules::LabelColumn(8, true), "등급\n비례 데미지\n피해량");
    EXPECT_EQ(artifactrules::LabelColumn(14, true), "등급\n쿨타임 감소\n피해량");
    EXPECT_EQ(artifactrules::LabelColumn(15, false), "Rank\nMana Recovery\nDamage");
    EXPECT_EQ(artifactrules::LabelColumn(16, false), "");
    // The active part comes first, then a blank line, then the passive part, each with its own
    // colour tag around the heading; an id of 0 gives no text at all.
    EXPECT_EQ(artifactrules::Description(15, false),
              "<color=#ffae00>(Active Skill) </color>Recover Mana\n\n<color=#ffaef8>(Passive Skill) </color>"
              "Increases all INT Hero's damage.");
    EXPECT_EQ(artifactrules::Description(6, false),
              "<color=#ffae00>(Active Skill) </color>Increase an INT Hero's spirit level.\n\n"
              "<color=#ffaef8>(Passive Skill) </color>Increases all INT Hero's damage.");
    EXPECT_EQ(artifactrules::Description(7, true),
              "<color=#ffae00>(액티브 스킬) </color>모든 몬스터에게 충격파를 발생시켜 일시적으로 기절시킨다.\n\n"
              "<color=#ffaef8>(패시브 스킬) </color>모든 힘 영웅의 피해량 증가");
    EXPECT_EQ(artifactrules::Description(0, true), "");
}

}  // namespace
