// Checks of the monster stat rows, level lists, size classes and model factors.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "units/MonsterTable.h"

namespace {

// Checks the monster tables through static lookups only, so the tests share no state of their own.
// The full set of codes is fixed first: normal kinds, their elite and boss codes at fixed offsets,
// and the field bosses. Elite and boss rows are then recomputed from their normal row, where
// Rounded narrows the double result once, to the nearest float. Literal samples pin down single
// rows, size classes and the ends of the level lists, so a changed table entry has to be matched
// here.
float Rounded(double v) { return static_cast<float>(v); }

TEST(MonsterTable, CodeCounts) {
    EXPECT_EQ(MonsterTable::Kinds().size(), 88u);
    EXPECT_EQ(MonsterTable::FieldBossCodes().size(), 19u);
    EXPECT_EQ(MonsterTable::StatRows().size(), 88u * 3 + 19);

    // Builds the code set from its rule, kind 3 giving 3, 2003 and 3003. Comparing sets catches a
    // missing row and a stray one that cancel out in the bare count of 88 * 3 + 19 = 283.
    std::set<int> expected;
    for (int kind : MonsterTable::Kinds()) {
        EXPECT_GE(kind, 3);
        EXPECT_LE(kind, 132);
        expected.insert(kind);
        expected.insert(kind + MonsterTable::kEliteOffset);
        expected.insert(kind + MonsterTable::kBossOffset);
    }
    for (int code : MonsterTable::FieldBossCodes()) {
        EXPECT_GE(code, MonsterTable::kFieldBossFirst);
        EXPECT_LE(code, MonsterTable::kFieldBossLast);
        expected.insert(code);
    }
    std::set<int> rows;
    for (const auto& row : MonsterTable::StatRows()) rows.insert(row.code);
    EXPECT_EQ(rows, expected);
    EXPECT_TRUE(std::is_sorted(MonsterTable::StatRows().begin(), MonsterTable::StatRows().end(),
                               [](const auto& a, const auto& b) { return a.code < b.code; }));
    for (int code : expected) {
        const MonsterStatRow* row = MonsterTable::FindStats(code);
        // ASSERT ends the test here, before the next line would read through a null pointer.
        ASSERT_NE(row, nullptr) << code;
        EXPECT_EQ(row->code, code);
    }
}

TEST(MonsterTable, UnknownCodesHaveNoRow) {
    // Covers gaps as well as the outer ends: 5 and 7 lie between valid kinds, and 133 is just past
    // the last one. An offset gives no row where the kind has none, as in 2001 or 3007, and field
    // bosses have no boss form, so 503 + 3000 = 3503 is unknown.
    for (int code : {0, 1, 2, 5, 7, 133, 500, 502, 1999, 2000, 2001, 2502, 3007, 3503, 5003, -3, 1 << 30})
        EXPECT_EQ(MonsterTable::FindStats(code), nullptr) << code;
}

TEST(MonsterTable, NormalRowsSample) {
    const MonsterStatRow* r = MonsterTable::FindStats(3);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->hpStep, 225.0f);
    EXPECT_EQ(r->def, 375.0f);
    EXPECT_EQ(r->block, 1.0f);
    EXPECT_EQ(r->dodge, 8.0f);
    // The comparison is exact, so the literal needs its f: the double 0.9 differs from the float
    // 0.9f.
    EXPECT_EQ(r->mvSpd, 0.9f);
    EXPECT_EQ(r->sizeNum, 2.0f);
    EXPECT_EQ(r->aSkillCoolTime, 0.0f);
    EXPECT_EQ(r->damage, 1.0f);
    EXPECT_EQ(r->damageTower, 1.0f);
    EXPECT_EQ(r->atkRng, 0.0f);
    EXPECT_EQ(r->immunity, 0);

    r = MonsterTable::FindStats(70);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->aSkillRng, 460.0f);
    // Immunity is a set of bits compared as a whole, so an extra flag fails just as a missing one
    // does.
    EXPECT_EQ(r->immunity, kImmuneSleep | kImmuneAllControl);

    r = MonsterTable::FindStats(132);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->hpStep, 300.0f);
    EXPECT_EQ(r->def, 857.0f);
    EXPECT_EQ(r->mvSpd, 1.3f);
    EXPECT_EQ(r->aSkillCoolTime, 12.0f);
    EXPECT_EQ(r->aSkillRng, 600.0f);
    EXPECT_EQ(r->immunity, kImmuneSilence);
    EXPECT_EQ(r->modelFactor, 9.0f);

    // Every normal kind hits the gate for 1.
    for (int kind : MonsterTable::Kinds()) EXPECT_EQ(MonsterTable::FindStats(kind)->damage, 1.0f) << kind;
}

TEST(MonsterTable, EliteAndBossRowsFollowTheirKind) {
    for (int kind : MonsterTable::Kinds()) {
        const MonsterStatRow& n = *MonsterTable::FindStats(kind);
        const MonsterStatRow& e = *MonsterTable::FindStats(kind + 2000);
        const MonsterStatRow& b = *MonsterTable::FindStats(kind + 3000);
        // These three kinds take tower damage 2 and 3 outright instead of adding 2 and 4 to the
        // normal row.
        const bool flatTower = kind == 62 || kind == 129 || kind == 130;
        SCOPED_TRACE(kind);
        EXPECT_EQ(e.hpStep, Rounded(1.5 * n.hpStep + 187.5));
        EXPECT_EQ(b.hpStep, Rounded(2.0 * n.hpStep + 312.5));
        // Worked in double and narrowed once, because float steps could round to a neighbouring
        // value. Defence 857 gives 1.2 * 857 + 120 = 1148.4 for the elite and 2.4 * 857 + 240 =
        // 2296.8 for the boss.
        EXPECT_EQ(e.def, Rounded(1.2 * n.def + 120.0));
        EXPECT_EQ(b.def, Rounded(2.4 * n.def + 240.0));
        EXPECT_EQ(e.block, n.block + 2.5f);
        EXPECT_EQ(e.dodge, n.dodge + 2.5f);
        EXPECT_EQ(b.block, n.block + 5.0f);
        EXPECT_EQ(b.dodge, n.dodge + 5.0f);
        // Unlike 2.5 and 5, the steps 0.1 and 0.2 have no exact float form, so the subtraction may
        // miss the stored value by a last digit and needs a tolerance.
        EXPECT_NEAR(e.mvSpd, n.mvSpd - 0.1f, 1e-6f);
        EXPECT_NEAR(b.mvSpd, n.mvSpd - 0.2f, 1e-6f);
        EXPECT_EQ(e.damage, 2.0f);
        EXPECT_EQ(b.damage, 3.0f);
        EXPECT_EQ(e.damageTower, flatTower ? 2.0f : n.damageTower + 2.0f);
        EXPECT_EQ(b.damageTower, flatTower ? 3.0f : n.damageTower + 4.0f);
        EXPECT_EQ(e.sizeNum, kind == 88 ? 4.0f : n.sizeNum);
        EXPECT_EQ(b.sizeNum, kind == 88 ? 4.0f : n.sizeNum);
        for (const MonsterStatRow* x : {&e, &b}) {
            EXPECT_EQ(x->aSkillCoolTime, n.aSkillCoolTime);
            EXPECT_EQ(x->debuffAtkBulletMax, n.debuffAtkBulletMax);
            EXPECT_EQ(x->atkRng, n.atkRng);
            EXPECT_EQ(x->aSkillRng, n.aSkillRng);
            EXPECT_EQ(x->immunity, n.immunity);
            EXPECT_EQ(x->modelFactor, n.modelFactor);
        }
    }
}

TEST(MonsterTable, WorkedEliteAndBossOfKind3) {
    // Figures worked by hand from kind 3, independent of the formulas above: 1.5 * 225 + 187.5 =
    // 525 and 2 * 225 + 312.5 = 762.5.
    const MonsterStatRow& e = *MonsterTable::FindStats(2003);
    EXPECT_EQ(e.hpStep, 525.0f);
    EXPECT_EQ(e.def, 570.0f);
    EXPECT_EQ(e.block, 3.5f);
    EXPECT_EQ(e.dodge, 10.5f);
    EXPECT_EQ(e.mvSpd, 0.8f);
    EXPECT_EQ(e.damage, 2.0f);
    EXPECT_EQ(e.damageTower, 3.0f);
    const MonsterStatRow& b = *MonsterTable::FindStats(3003);
    EXPECT_EQ(b.hpStep, 762.5f);
    EXPECT_EQ(b.def, 1140.0f);
    EXPECT_EQ(b.block, 6.0f);
    EXPECT_EQ(b.dodge, 13.0f);
    EXPECT_EQ(b.mvSpd, 0.7f);
    EXPECT_EQ(b.damage, 3.0f);
    EXPECT_EQ(b.damageTower, 5.0f);
    // Defence values that are no whole numbers are the decimal values themselves.
    EXPECT_EQ(MonsterTable::FindStats(2006)->def, 1148.4f);
    // Kind 53 has defence 176: 2.4 * 176 + 240 = 662.4.
    EXPECT_EQ(MonsterTable::FindStats(3053)->def, 662.4f);
}

TEST(MonsterTable, FlatTowerDamageKinds) {
    // The usual rule would give 1 + 2 = 3 and 1 + 4 = 5 here.
    for (int kind : {62, 129, 130}) {
        EXPECT_EQ(MonsterTable::FindStats(kind)->damageTower, 1.0f);
        EXPECT_EQ(MonsterTable::FindStats(kind + 2000)->damageTower, 2.0f);
        EXPECT_EQ(MonsterTable::FindStats(kind + 3000)->damageTower, 3.0f);
    }
}

TEST(MonsterTable, FieldBossRows) {
    for (int code : MonsterTable::FieldBossCodes()) {
        const MonsterStatRow& r = *MonsterTable::FindStats(code);
        SCOPED_TRACE(code);
        EXPECT_EQ(r.sizeNum, 5.0f);
        EXPECT_EQ(r.damage, 5.0f);
        EXPECT_EQ(r.debuffAtkBulletMax, 10.0f);
    }
    // Field boss rows follow no normal kind, so samples are given as literals. Either range may be
    // zero: 512 has no skill range and 515 no attack range.
    const MonsterStatRow& r503 = *MonsterTable::FindStats(503);
    EXPECT_EQ(r503.hpStep, 1062.5f);
    EXPECT_EQ(r503.def, 2800.0f);
    EXPECT_EQ(r503.aSkillCoolTime, 12.0f);
    EXPECT_EQ(r503.damageTower, 9.0f);
    EXPECT_EQ(r503.atkRng, 700.0f);
    EXPECT_EQ(r503.immunity, kImmuneFaint);
    const MonsterStatRow& r512 = *MonsterTable::FindStats(512);
    EXPECT_EQ(r512.aSkillRng, 0.0f);
    EXPECT_EQ(r512.immunity, kImmuneBondage | kImmuneFaint | kImmuneDebuffs);
    const MonsterStatRow& r515 = *MonsterTable::FindStats(515);
    EXPECT_EQ(r515.atkRng, 0.0f);
    EXPECT_EQ(r515.aSkillRng, 700.0f);
    EXPECT_EQ(r515.def, 5016.0f);
    EXPECT_EQ(r515.immunity, kImmuneAllControl);
    const MonsterStatRow& r541 = *MonsterTable::FindStats(541);
    EXPECT_EQ(r541.hpStep, 1000.0f);
    EXPECT_EQ(r541.atkRng, 1100.0f);
    EXPECT_EQ(r541.modelFactor, 2.5f);
}

// Elite and boss codes are reduced to their kind before the lookup, 2003 and 3003 both to 3. Field
// boss codes lie below 2000 and are looked up as they are.
TEST(MonsterTable, ModelFactors) {
    // The stat rows' model column and the model-factor table agree for every code.
    for (const auto& row : MonsterTable::StatRows())
        EXPECT_EQ(MonsterTable::ModelFactor(row.code >= 2000 ? row.code % 1000 : row.code), row.modelFactor)
            << row.code;
    EXPECT_EQ(MonsterTable::ModelFactor(37), 0.8f);
    EXPECT_EQ(MonsterTable::ModelFactor(13), 10.0f);
    EXPECT_EQ(MonsterTable::ModelFactor(503), 8.0f);
    EXPECT_EQ(MonsterTable::ModelFactor(509), 1.0f);
    EXPECT_EQ(MonsterTable::ModelFactor(3), 1.0f);
    // A code without a row yields the factor 1, not 0.
    EXPECT_EQ(MonsterTable::ModelFactor(0), 1.0f);
    EXPECT_EQ(MonsterTable::ModelFactor(-7), 1.0f);
}

TEST(MonsterTable, SizeClasses) {
    struct Case {
        int monBoss, sizeNum;
        float posY, ccY, scale, mult;
    };
    // The key is the pair of monBoss and sizeNum. In the samples for monBoss 1 and 2 the scale is
    // 100 times the multiplier, 1.174 going with 117.4; for 0 and 3 the multiplier stays 1
    // whatever the scale.
    for (const Case& c :
         {Case{0, 1, 1, 1, 100, 1}, Case{0, 2, 1.15f, 1.15f, 115, 1}, Case{0, 5, 2, 2, 200, 1},
          Case{1, 2, 1.5f, 1.35f, 117.4f, 1.174f}, Case{1, 4, 2.25f, 1.8f, 112.5f, 1.125f},
          Case{2, 1, 1.5f, 1.35f, 135, 1.35f}, Case{2, 3, 2.25f, 1.8f, 133.3f, 1.333f},
          Case{2, 4, 2.6f, 2, 125, 1.25f}, Case{3, 5, 2, 2, 200, 1}}) {
        const MonsterSizeRow* r = MonsterTable::FindSize(c.monBoss, c.sizeNum);
        ASSERT_NE(r, nullptr) << c.monBoss << "/" << c.sizeNum;
        EXPECT_EQ(r->sizePosY, c.posY);
        EXPECT_EQ(r->ccEfPosY, c.ccY);
        EXPECT_EQ(r->sizeScale, c.scale);
        EXPECT_EQ(r->sizeMultiplier, c.mult);
    }
    // Size 5 exists for monBoss 0 and 3 but not for 1, so both parts of the key must fit.
    EXPECT_EQ(MonsterTable::FindSize(1, 5), nullptr);
    EXPECT_EQ(MonsterTable::FindSize(2, 0), nullptr);
    EXPECT_EQ(MonsterTable::FindSize(0, 0), nullptr);
    EXPECT_EQ(MonsterTable::FindSize(4, 1), nullptr);
}

TEST(MonsterTable, LevelListsEnds) {
    EXPECT_EQ(MonsterTable::SanctuaryLevel(1), 220);
    EXPECT_EQ(MonsterTable::SanctuaryLevel(50), 35701);
    EXPECT_EQ(MonsterTable::DungeonLevel(1), 9);
    EXPECT_EQ(MonsterTable::DungeonLevel(40), 28921);
    EXPECT_EQ(MonsterTable::BattleFieldLevel(1), 50);
    EXPECT_EQ(MonsterTable::BattleFieldLevel(27), 33820);
    EXPECT_EQ(MonsterTable::PhantasmLevel(1), 400);
    EXPECT_EQ(MonsterTable::PhantasmLevel(20), 32830);
    EXPECT_EQ(MonsterTable::TrialLevel(1), 18);
    EXPECT_EQ(MonsterTable::TrialLevel(40), 31878);
    // Levels count from 1, and a number outside the list gives 0 instead of the nearest end. Each
    // list has its own length: 41 is too high for the dungeon but not here.
    for (int outside : {0, -1, 51}) EXPECT_EQ(MonsterTable::SanctuaryLevel(outside), 0);
    EXPECT_EQ(MonsterTable::DungeonLevel(41), 0);
    EXPECT_EQ(MonsterTable::BattleFieldLevel(28), 0);
    EXPECT_EQ(MonsterTable::PhantasmLevel(21), 0);
    EXPECT_EQ(MonsterTable::TrialLevel(41), 0);
}

TEST(MonsterTable, LevelListsRise) {
    auto rising = [](int (*level)(int), int count) {
        // Starts at 2 so that level 0, which yields 0, is never compared. Equal neighbours fail
        // too, and so would a count beyond the list, since the 0 found there is below the last
        // level.
        for (int i = 2; i <= count; ++i)
            if (level(i) <= level(i - 1)) return false;
        return true;
    };
    EXPECT_TRUE(rising(MonsterTable::SanctuaryLevel, 50));
    EXPECT_TRUE(rising(MonsterTable::DungeonLevel, 40));
    EXPECT_TRUE(rising(MonsterTable::BattleFieldLevel, 27));
    EXPECT_TRUE(rising(MonsterTable::PhantasmLevel, 20));
    EXPECT_TRUE(rising(MonsterTable::TrialLevel, 40));
}

}  // namespace
