// Checks of monster set-up: levels by stage code and wave, stats, size, score, bars, model and placement.
#include <gtest/gtest.h>

#include "units/MonsterSetup.h"
#include "units/MonsterTable.h"

namespace {

// Pins what MonsterSetup::Compute makes of a monster code, a stage code and a wave. Stage and wave
// decide the level, which then feeds hit points and score; the monster code is split into a kind
// and a boss grade, which choose stats, size, bars, model and immunities. Static helpers such as
// Level and Score are also tested alone. Float values are mostly compared exactly, so the tests
// also fix the order of the single-precision steps.
struct LevelCase {
    int stage, wave, level;
};

// Level returns 5 when no rule covers the stage code or wave, such as stage 601 or wave 4 of a
// campaign stage. The 5 of 210001 fits a rule, though: the three dungeon bases give 9, 5 and 12 on
// floor 1 and 28921, 28917 and 28924 on floor 40, the same spacing of 4 and 7 above the middle
// base.
TEST(MonsterSetupLevel, ByStageAndWave) {
    // In chapter 1 the level is stage + wave - 1. Later chapters add chapter - 1 per wave: stage
    // 41 in chapter 3 goes 96, 98, 100, and stage 600 in chapter 30 goes 28674, 28703, 28732. The
    // sanctuary gives the same level for waves 1 and 9, while the phantasm towers go by wave, up
    // to 20, and give 400 for wave 1 on the first and the last floor alike.
    const LevelCase cases[] = {
        // Campaign chapter 1 and the chapter rule.
        {1, 1, 1},
        {1, 2, 2},
        {1, 3, 3},
        {1, 4, 5},
        {1, 0, 5},
        {20, 1, 20},
        {20, 2, 21},
        {20, 3, 22},
        {21, 1, 26},
        {21, 2, 27},
        {21, 3, 28},
        {22, 1, 29},
        {23, 1, 32},
        {24, 1, 35},
        {25, 1, 38},
        {26, 1, 42},
        {26, 2, 43},
        {26, 3, 44},
        {40, 1, 86},
        {40, 2, 87},
        {40, 3, 88},
        {41, 1, 96},
        {41, 2, 98},
        {41, 3, 100},
        {600, 1, 28674},
        {600, 2, 28703},
        {600, 3, 28732},
        {600, 4, 5},
        // Elite campaign has no rule of its own.
        {50001, 1, 5},
        {50001, 3, 5},
        {50600, 2, 5},
        {601, 1, 5},
        {0, 1, 5},
        {-5, 1, 5},
        // Sanctuary.
        {100001, 1, 220},
        {100001, 9, 220},
        {100050, 1, 35701},
        {100051, 1, 5},
        {100000, 1, 5},
        // Dungeons.
        {200001, 1, 9},
        {200040, 5, 28921},
        {200041, 1, 5},
        {210001, 1, 5},
        {210040, 1, 28917},
        {220001, 1, 12},
        {220040, 2, 28924},
        {220041, 1, 5},
        // Battle field.
        {400001, 1, 50},
        {400001, 27, 33820},
        {400001, 28, 5},
        {400001, 0, 5},
        {499999, 2, 130},
        // Phantasm towers.
        {500001, 1, 400},
        {500001, 20, 32830},
        {500001, 21, 5},
        {509999, 3, 550},
        {510000, 1, 5},
        {510001, 2, 440},
        {520001, 20, 32830},
        {529999, 1, 400},
        {530000, 1, 5},
        {500000, 1, 5},
        // Trial tower on all four season bases.
        {600001, 1, 18},
        {600002, 1, 20},
        {610002, 3, 20},
        {620002, 1, 20},
        {630002, 2, 20},
        {600040, 1, 31878},
        {600041, 1, 5},
        {630041, 1, 5},
        {640002, 1, 5},
    };
    for (const LevelCase& c : cases)
        EXPECT_EQ(MonsterSetup::Level(c.stage, c.wave), c.level) << c.stage << " wave " << c.wave;
}

TEST(MonsterSetupLevel, ChapterStartLevels) {
    // The gap between chapters grows by 66 each time: 70 from 26 to 96, 136 to 232, 202 to 434.
    // Index 0 is chapter 2, as chapter 1 has its own rule.
    const int starts[] = {26,    96,    232,   434,   702,   1036,  1436,  1902,  2434,  3032,
                          3696,  4426,  5222,  6084,  7012,  8006,  9066,  10192, 11384, 12642,
                          13966, 15356, 16812, 18334, 19922, 21576, 23296, 25082, 26934};
    for (int c = 2; c <= 30; ++c) {
        EXPECT_EQ(MonsterSetup::ChapterStartLevel(c), starts[c - 2]) << c;
        // Chapter c opens at stage (c - 1) x 20 + 1, so chapter 2 opens at stage 21, and its first
        // wave has exactly the start level.
        EXPECT_EQ(MonsterSetup::Level((c - 1) * 20 + 1, 1), starts[c - 2]) << c;
    }
    // A chapter without a start level gives 0 here, not the fallback level 5.
    EXPECT_EQ(MonsterSetup::ChapterStartLevel(1), 0);
    EXPECT_EQ(MonsterSetup::ChapterStartLevel(31), 0);
}

TEST(MonsterSetup, Stage1Kind3HitPoints) {
    // Hit points fit step x (level + 7). With a step of 225 for kind 3, levels 1 to 3 give 225 x
    // 8, 9 and 10.
    const float expected[] = {1800, 2025, 2250};
    for (int w = 1; w <= 3; ++w) {
        const MonsterSetup s = MonsterSetup::Compute(3, 1, w);
        EXPECT_EQ(s.level, w);
        EXPECT_EQ(s.mon_hp, expected[w - 1]);
        EXPECT_EQ(s.currentHP, s.mon_hp);
        EXPECT_EQ(s.maxHP, s.mon_hp);
        EXPECT_EQ(s.MonScore, w);
    }
    // Wave 4 falls back to level 5, hence 225 x (5 + 7) = 2700.
    EXPECT_EQ(MonsterSetup::Compute(3, 1, 4).mon_hp, 225.0f * 12);
}

TEST(MonsterSetup, NormalKind3) {
    const MonsterSetup s = MonsterSetup::Compute(3, 5, 1);
    EXPECT_TRUE(s.known);
    EXPECT_EQ(s.monNum, 3);
    EXPECT_EQ(s.monBoss, MonsterSetup::kNormal);
    EXPECT_EQ(s.StageNum, 5);
    EXPECT_EQ(s.mon_def, 375.0f);
    EXPECT_EQ(s.mon_block, 1.0f);
    EXPECT_EQ(s.mon_dodge, 8.0f);
    EXPECT_EQ(s.mon_mvSpd, 0.9f);
    EXPECT_EQ(s.df_mon_def, s.mon_def);
    EXPECT_EQ(s.df_mon_block, s.mon_block);
    EXPECT_EQ(s.df_mon_dodge, s.mon_dodge);
    EXPECT_EQ(s.df_mon_mvSpd, s.mon_mvSpd);
    EXPECT_EQ(s.mon_damage, 1.0f);
    EXPECT_EQ(s.mon_damageTower, 1.0f);
    EXPECT_EQ(s.mon_sizeNum, 2.0f);
    EXPECT_EQ(s.mon_sizePosY, 1.15f);
    EXPECT_EQ(s._ccEfPosY, 1.15f);
    EXPECT_EQ(s.mon_sizeScale, 115.0f);
    EXPECT_FALSE(s.showHpBar);
    EXPECT_FALSE(s.showSkillBar);
    EXPECT_EQ(s.badge, 0);
    EXPECT_EQ(s.modelPath, "Monster/MO_003");
    EXPECT_EQ(s.modelLocalY, -5.0f);
    // The model scale does not follow mon_sizeScale for this monster: 115 there, still 1 here.
    EXPECT_EQ(s.modelScale, 1.0f);
    EXPECT_FALSE(s.standsOnPath);
    EXPECT_FALSE(s.bSilence || s.bBondage || s.bFaint || s.bSleep || s.bFear || s.bCCProtection ||
                 s.bDebuffProtection);
}

TEST(MonsterSetup, EliteAndBossAreReducedToTheirKind) {
    // The thousands digit gives the grade, 2 for elite and 3 for boss, and the rest is the kind.
    // The stats still differ by grade: at level 1 kind 3 has 1800 hit points as a normal monster,
    // 4200 as an elite and 6100 as a boss.
    const MonsterSetup e = MonsterSetup::Compute(2003, 1, 1);
    EXPECT_EQ(e.monNum, 3);
    EXPECT_EQ(e.monBoss, MonsterSetup::kElite);
    EXPECT_EQ(e.MonScore, 10);
    EXPECT_EQ(e.mon_hp, 4200.0f);
    EXPECT_EQ(e.mon_def, 570.0f);
    EXPECT_EQ(e.mon_mvSpd, 0.8f);
    EXPECT_EQ(e.badge, 1);
    EXPECT_TRUE(e.showHpBar);
    EXPECT_FALSE(e.showSkillBar);  // kind 3 has no skill
    EXPECT_EQ(e.modelPath, "Monster/MO_003");
    EXPECT_EQ(e.mon_sizePosY, 1.5f);
    // The bar height is 7 times mon_sizePosY, here 10.5.
    EXPECT_EQ(e.barPosY, 7.0f * 1.5f);

    const MonsterSetup b = MonsterSetup::Compute(3003, 1, 1);
    EXPECT_EQ(b.monNum, 3);
    EXPECT_EQ(b.monBoss, MonsterSetup::kBoss);
    EXPECT_EQ(b.mon_hp, 6100.0f);
    EXPECT_EQ(b.MonScore, 20);
    EXPECT_EQ(b.mon_damage, 3.0f);
    EXPECT_EQ(b.mon_damageTower, 5.0f);
    EXPECT_EQ(b.badge, 2);
    EXPECT_EQ(b.mon_sizeScale, 139.0f);
    EXPECT_EQ(b.modelScale, 1.39f);

    const MonsterSetup withSkill = MonsterSetup::Compute(2004, 1, 1);
    EXPECT_TRUE(withSkill.showHpBar);
    EXPECT_TRUE(withSkill.showSkillBar);
    EXPECT_EQ(withSkill.mon_aSkill_coolTime, 5.0f);
}

TEST(MonsterSetup, FieldBoss503) {
    const MonsterSetup s = MonsterSetup::Compute(503, 1, 1);
    EXPECT_TRUE(s.known);
    // A field boss code is not reduced: monNum stays 503, and so does the number in the model
    // path.
    EXPECT_EQ(s.monNum, 503);
    EXPECT_EQ(s.monBoss, MonsterSetup::kFieldBoss);
    EXPECT_EQ(s.mon_hp, 8500.0f);
    EXPECT_EQ(s.MonScore, 50);
    EXPECT_EQ(s.badge, 3);
    EXPECT_TRUE(s.showHpBar);
    EXPECT_TRUE(s.showSkillBar);
    EXPECT_EQ(s.mon_damage, 5.0f);
    EXPECT_EQ(s.mon_debuffAtk_bulletMax, 10.0f);
    EXPECT_EQ(s.mon_sizePosY, 2.0f);
    EXPECT_EQ(s._ccEfPosY, 2.0f);
    EXPECT_EQ(s.mon_sizeScale, 200.0f);
    EXPECT_EQ(s.barPosY, 14.0f);
    EXPECT_EQ(s.modelPath, "Monster/MO_503");
    EXPECT_EQ(s.modelLocalY, -5.0f);
    EXPECT_EQ(s.modelScale, 8.0f);
    EXPECT_TRUE(s.bFaint);
    EXPECT_EQ(s.mon_atk_rngX, 7.0f);
    EXPECT_EQ(s.mon_aSkill_rngY, 7.0f);
}

TEST(MonsterSetup, SizeClassesAndModelScale) {
    const MonsterSetup k88 = MonsterSetup::Compute(88, 1, 1);
    EXPECT_EQ(k88.mon_sizeNum, 2.0f);
    // Compared with the same float product first, since 7 x 1.15f need not match 8.05f to the last
    // bit. The height is computed even though a normal monster shows no bar.
    EXPECT_EQ(k88.barPosY, 7.0f * 1.15f);
    EXPECT_FLOAT_EQ(k88.barPosY, 8.05f);
    // Size depends on grade as well as kind: kind 88 goes from 2 to 4 as elite or boss, and those
    // two share the size but not the height.
    EXPECT_EQ(MonsterSetup::Compute(2088, 1, 1).mon_sizeNum, 4.0f);
    EXPECT_EQ(MonsterSetup::Compute(2088, 1, 1).mon_sizePosY, 2.25f);
    EXPECT_EQ(MonsterSetup::Compute(3088, 1, 1).mon_sizeNum, 4.0f);
    EXPECT_EQ(MonsterSetup::Compute(3088, 1, 1).mon_sizePosY, 2.6f);

    const MonsterSetup e6 = MonsterSetup::Compute(2006, 1, 1);
    EXPECT_EQ(e6.sizeMultiplier, 1.185f);
    // The model scale is the size multiplier times the kind's model factor, 9 for kind 6: 1.185 x
    // 9 = 10.665.
    EXPECT_EQ(e6.modelScale, 1.185f * 9.0f);
    EXPECT_FLOAT_EQ(e6.modelScale, 10.665f);

    EXPECT_EQ(MonsterSetup::Compute(53, 1, 1).modelLocalY, -3.0f);
    // The elite takes the offset of its kind, 53, so the reduction must come before this choice.
    EXPECT_EQ(MonsterSetup::Compute(2053, 1, 1).modelLocalY, -3.0f);
    EXPECT_EQ(MonsterSetup::Compute(47, 1, 1).modelLocalY, -5.0f);
    EXPECT_EQ(MonsterSetup::Compute(102, 1, 1).modelLocalY, -5.0f);
}

TEST(MonsterSetup, RangesAndImmunities) {
    const MonsterSetup k43 = MonsterSetup::Compute(43, 1, 1);
    EXPECT_EQ(k43.mon_aSkill_rng, 460.0f);
    // The X and Y reach is the range divided by 100; a range of 0, as for this kind's attack,
    // gives a reach of 0.
    EXPECT_EQ(k43.mon_aSkill_rngX, 4.6f);
    EXPECT_EQ(k43.mon_aSkill_rngY, 4.6f);
    EXPECT_EQ(k43.mon_atk_rng, 0.0f);
    EXPECT_EQ(k43.mon_atk_rngX, 0.0f);
    EXPECT_TRUE(k43.bBondage);

    const MonsterSetup k19 = MonsterSetup::Compute(3019, 1, 1);
    EXPECT_EQ(k19.mon_atk_rng, 800.0f);
    EXPECT_EQ(k19.mon_atk_rngX, 8.0f);
    EXPECT_EQ(k19.mon_atk_rngY, 8.0f);

    const MonsterSetup k70 = MonsterSetup::Compute(2070, 1, 1);
    EXPECT_TRUE(k70.bSleep);
    EXPECT_TRUE(k70.bCCProtection);
    EXPECT_FALSE(k70.bDebuffProtection || k70.bSilence || k70.bFear);

    const MonsterSetup k6 = MonsterSetup::Compute(6, 1, 1);
    EXPECT_TRUE(k6.bFear);
    EXPECT_TRUE(k6.bDebuffProtection);
    EXPECT_FALSE(k6.bCCProtection);

    const MonsterSetup b548 = MonsterSetup::Compute(548, 1, 1);
    EXPECT_TRUE(b548.bFaint && b548.bFear && b548.bDebuffProtection);
    EXPECT_FALSE(b548.bSilence || b548.bBondage || b548.bSleep || b548.bCCProtection);
}

TEST(MonsterSetup, HitPointsStayInSinglePrecision) {
    // Boss step 1012.5 on sanctuary floor 50 (level 35701): the rounded product, not step x (L + 7).
    const MonsterSetup s = MonsterSetup::Compute(3008, 100050, 1);
    EXPECT_EQ(s.level, 35701);
    // Floats of this size are 4 apart. Rounding 1012.5 x 35700 = 36146250 to 36146248 and then
    // adding 8 steps, 8100, gives this value. The product in one go, 36154350, rounds to 36154352,
    // so rewriting the sum as step x (level + 7) would change the result.
    EXPECT_EQ(s.mon_hp, 36154348.0f);
    EXPECT_NE(s.mon_hp, static_cast<float>(1012.5 * (35701 + 7)));
    // Here the same steps end higher: 38151752 + 10500 = 38162252, where the single product rounds
    // to 38162248.
    EXPECT_EQ(MonsterSetup::HitPoints(1312.5f, 29069), 38162252.0f);
}

TEST(MonsterSetup, SmeltingDungeonMonstersStand) {
    const MonsterSetup s = MonsterSetup::Compute(2010, 220005, 1);
    EXPECT_TRUE(s.standsOnPath);
    EXPECT_EQ(s.mon_mvSpd, 0.0f);
    // The base speed is zero too, so copying it back to the live speed would leave the monster
    // standing.
    EXPECT_EQ(s.df_mon_mvSpd, 0.0f);
    EXPECT_EQ(s.level, 181 + 3);
    // Codes 220001 to 229999 make monsters stand; the round codes 220000 and 230000 do not.
    EXPECT_TRUE(MonsterSetup::Compute(3, 229999, 1).standsOnPath);
    EXPECT_FALSE(MonsterSetup::Compute(3, 230000, 1).standsOnPath);
    EXPECT_FALSE(MonsterSetup::Compute(3, 220000, 1).standsOnPath);

    // The range is half-open and leaves out the first and last node, so 10 nodes give 1 to 8. With
    // 2 nodes that would be empty, so the upper bound is kept at 2, and a single node gives just
    // node 0.
    auto range = MonsterSetup::SmeltingNodeRange(10);
    // ASSERT ends the test before an empty optional is dereferenced.
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(range->min, 1);
    EXPECT_EQ(range->maxExclusive, 9);  // nodes 1 to 8
    range = MonsterSetup::SmeltingNodeRange(3);
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(range->min, 1);
    EXPECT_EQ(range->maxExclusive, 2);
    // Paths too short for an inner node still give a node inside the path.
    range = MonsterSetup::SmeltingNodeRange(2);
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(range->min, 1);
    EXPECT_EQ(range->maxExclusive, 2);
    range = MonsterSetup::SmeltingNodeRange(1);
    ASSERT_TRUE(range.has_value());
    EXPECT_EQ(range->min, 0);
    EXPECT_EQ(range->maxExclusive, 1);
    EXPECT_FALSE(MonsterSetup::SmeltingNodeRange(0).has_value());
    EXPECT_FALSE(MonsterSetup::SmeltingNodeRange(-1).has_value());
}

TEST(MonsterSetup, PathPoints) {
    const auto origin = MonsterSetup::PathPoint(0, 0);
    EXPECT_EQ(origin.x, -2.4f);
    EXPECT_EQ(origin.y, -1.3f);
    const auto p = MonsterSetup::PathPoint(5, 7);
    // Each unit adds 0.96 in x and 0.99 in y: -2.4 + 4.8 = 2.4 and -1.3 + 6.93 = 5.63. The exact
    // checks pin the float expression, the tolerant ones the plain decimals.
    EXPECT_EQ(p.x, -2.4f + 0.96f * 5.0f);
    EXPECT_EQ(p.y, -1.3f + 0.99f * 7.0f);
    EXPECT_FLOAT_EQ(p.x, 2.4f);
    EXPECT_FLOAT_EQ(p.y, 5.63f);
}

TEST(MonsterSetup, UnknownCodesKeepDefaults) {
    for (int code : {0, 1, 7, 2001, 502, 3600, -4, 99999}) {
        SCOPED_TRACE(code);
        const MonsterSetup s = MonsterSetup::Compute(code, 1, 2);
        EXPECT_FALSE(s.known);
        // An unknown code is not split into kind and grade, so 2001 stays 2001, counts as normal
        // and asks for model MO_2001. Level and score still come from stage and wave, while hit
        // points and speed stay 0.
        EXPECT_EQ(s.monNum, code);
        EXPECT_EQ(s.monBoss, MonsterSetup::kNormal);
        EXPECT_EQ(s.level, 2);
        EXPECT_EQ(s.MonScore, 2);
        EXPECT_EQ(s.mon_hp, 0.0f);
        EXPECT_EQ(s.currentHP, 0.0f);
        EXPECT_EQ(s.maxHP, 0.0f);
        EXPECT_EQ(s.mon_mvSpd, 0.0f);
        EXPECT_EQ(s.mon_aSkill_coolTime, 0.0f);
        EXPECT_EQ(s._ccEfPosY, 1.0f);
        EXPECT_EQ(s.mon_sizeScale, 100.0f);
        EXPECT_EQ(s.mon_sizePosY, 1.0f);
        EXPECT_EQ(s.barPosY, 7.0f);
        EXPECT_FALSE(s.showHpBar);
        EXPECT_FALSE(s.showSkillBar);
        EXPECT_EQ(s.badge, 0);
        EXPECT_EQ(s.modelScale, 1.0f);
    }
    EXPECT_EQ(MonsterSetup::Compute(0, 1, 1).modelPath, "Monster/MO_000");
    EXPECT_EQ(MonsterSetup::Compute(7, 1, 1).modelPath, "Monster/MO_007");
    EXPECT_EQ(MonsterSetup::Compute(2001, 1, 1).modelPath, "Monster/MO_2001");
    EXPECT_EQ(MonsterSetup::Compute(52, 1, 1).modelLocalY, -3.0f);
}

TEST(MonsterSetup, ModelPaths) {
    EXPECT_EQ(MonsterSetup::ModelPath(3), "Monster/MO_003");
    EXPECT_EQ(MonsterSetup::ModelPath(53), "Monster/MO_053");
    EXPECT_EQ(MonsterSetup::ModelPath(132), "Monster/MO_132");
    EXPECT_EQ(MonsterSetup::ModelPath(1999), "Monster/MO_1999");
    // The sign comes before three padded digits; printf's %03d would count the sign and give -04.
    EXPECT_EQ(MonsterSetup::ModelPath(-4), "Monster/MO_-004");
}

TEST(MonsterSetup, ScoreByBossKind) {
    // The score is the level times 1, 10, 20 or 50, by grade.
    EXPECT_EQ(MonsterSetup::Score(MonsterSetup::kNormal, 50), 50);
    EXPECT_EQ(MonsterSetup::Score(MonsterSetup::kElite, 50), 500);
    EXPECT_EQ(MonsterSetup::Score(MonsterSetup::kBoss, 50), 1000);
    EXPECT_EQ(MonsterSetup::Score(MonsterSetup::kFieldBoss, 50), 2500);
    // Battle-field wave 27 scores by the wave's level.
    EXPECT_EQ(MonsterSetup::Compute(3015, 400001, 27).MonScore, 20 * 33820);
}

TEST(MonsterSetup, EveryTableCodeSetsUp) {
    for (const auto& row : MonsterTable::StatRows()) {
        // Stage 600, wave 3 gives level 28732 and is not a smelting code, so hit points and speed
        // must both be above 0 for each table row.
        const MonsterSetup s = MonsterSetup::Compute(row.code, 600, 3);
        SCOPED_TRACE(row.code);
        EXPECT_TRUE(s.known);
        EXPECT_GT(s.mon_hp, 0.0f);
        EXPECT_GT(s.mon_mvSpd, 0.0f);
        EXPECT_GE(s.mon_sizeNum, 1.0f);
        EXPECT_LE(s.mon_sizeNum, 5.0f);
        EXPECT_EQ(s.showHpBar, s.monBoss != 0);
        EXPECT_EQ(s.barPosY, 7.0f * s.mon_sizePosY);
        // Codes from 2000 on lose their thousands digit; field bosses such as 503 keep their
        // number.
        const int kind = row.code >= 2000 ? row.code % 1000 : row.code;
        EXPECT_EQ(s.monNum, kind);
        EXPECT_EQ(s.modelScale, s.sizeMultiplier * MonsterTable::ModelFactor(kind));
    }
}

}  // namespace
