// Monster crowd control and debuffs: the immunity and protection matrix, timers that replace, debuffs that
// replace or stack, their shared base copies, the inspector's view, and the heroes' on-hit abilities.
#include <functional>

#include "platform/engine/FieldList.h"
#include "tests/battle/CombatFixture.h"

namespace {

// Drives a monster's crowd-control modes and stat debuffs by calling them directly, letting
// simulated time pass, and reading flags, stats and floating labels. Stats are set in pairs, a
// base copy (df_mon_...) and the live value, because a debuff works from the base and its end
// writes the base back. Remaining times and debuff percentages are read by name through the
// inspector. The last test reaches the same modes through a hero's attack instead.
class MonsterStatusTest : public CombatTest {
  protected:
    // Values come back as text, so expectations are strings such as "2". An unknown name yields
    // "(missing)", which cannot pass for a "0" that means the timer is off.
    static std::string Field(const Enemy& e, const std::string& name) {
        engine::FieldList in;
        e.Inspect(in);
        const std::string* v = in.Find(name);
        return v ? *v : "(missing)";
    }
};

// Member pointers let one test body drive all five modes; `end` is the inspector field that holds
// the mode's remaining seconds.
struct ModeCase {
    const char* name;
    void (Enemy::*apply)(float);
    bool Enemy::*immunity;
    bool Enemy::*flag;
    int immunityLabel, statusLabel;
    const char* end;
};

const ModeCase kModes[] = {
    {"silence", &Enemy::SilenceMode, &Enemy::bSilence, &Enemy::mon_Silence, 206, 11, "SilenceModeEnd"},
    {"bondage", &Enemy::BondageMode, &Enemy::bBondage, &Enemy::mon_Bondage, 207, 12, "BondageEnd"},
    {"faint", &Enemy::FaintMode, &Enemy::bFaint, &Enemy::mon_Faint, 208, 13, "FaintEnd"},
    {"sleep", &Enemy::SleepMode, &Enemy::bSleep, &Enemy::mon_Sleep, 209, 14, "SleepModeEnd"},
    {"fear", &Enemy::HorrorMode, &Enemy::bFear, &Enemy::mon_horror, 210, 15, "HorrorModeEnd"},
};

TEST_F(MonsterStatusTest, ImmunityAndProtectionMatrixOfTheFiveModes) {
    for (const ModeCase& m : kModes) {
        SCOPED_TRACE(m.name);
        // Free, immune, protected, immune and protected: the mode's own immunity answers first.
        Enemy& free = Monster({-2, 4, 0});
        Enemy& immune = Monster({-1, 4, 0});
        Enemy& guarded = Monster({0, 4, 0});
        Enemy& both = Monster({1, 4, 0});
        immune.*m.immunity = true;
        guarded.bCCProtection = true;
        both.*m.immunity = true;
        both.bCCProtection = true;
        for (Enemy* e : {&free, &immune, &guarded, &both}) (e->*m.apply)(2);
        EXPECT_TRUE(free.*m.flag);
        EXPECT_EQ(Field(free, m.end), "2");
        EXPECT_EQ(Field(immune, m.end), "0");
        EXPECT_FALSE(immune.*m.flag);
        EXPECT_FALSE(guarded.*m.flag);
        EXPECT_FALSE(both.*m.flag);
        // The immune and the doubly guarded monster both answer with the immunity label, hence 2;
        // only the guarded one shows label 204, hence 1.
        EXPECT_EQ(LabelCount(m.immunityLabel), 2);
        EXPECT_EQ(LabelCount(204), 1);
        EXPECT_EQ(LabelCount(m.statusLabel), 0);  // the status label waits 0.3 s
        Seconds(0.3125f);
        EXPECT_EQ(LabelCount(m.statusLabel), 1);
        // 0.3125 + 1.75 = 2.0625 s, just past the 2 s the mode was given.
        Seconds(1.75f);
        EXPECT_FALSE(free.*m.flag);
        for (Enemy* e : {&free, &immune, &guarded, &both}) engine::Destroy(e->gameObject());
        // Label 204 is expected exactly once in each round, so the labels of this mode must be
        // gone before the next one starts.
        Seconds(1.5f);  // the labels fade out
    }
}

TEST_F(MonsterStatusTest, DebuffsIgnoreCrowdControlProtectionButNotDebuffProtection) {
    Enemy& guarded = Monster({0, 4, 0});
    guarded.bCCProtection = true;
    guarded.df_mon_def = guarded.mon_def = 1000;
    Enemy& shielded = Monster({1, 4, 0});
    shielded.bDebuffProtection = true;
    shielded.df_mon_def = shielded.mon_def = 1000;
    shielded.df_mon_mvSpd = shielded.mon_mvSpd = 1;
    guarded.DefDown(50, 5);
    shielded.DefDown(50, 5);
    shielded.SpeedDown(30, 5);
    shielded.BlockDown(30, 5);
    shielded.DodgeDown(30, 5);
    // Crowd-control protection does not stop the debuff: 50 % of 1000 is taken.
    EXPECT_EQ(guarded.mon_def, 500);
    EXPECT_EQ(shielded.mon_def, 1000);
    EXPECT_EQ(shielded.mon_mvSpd, 1);
    // One refusal label for each of the four debuffs tried on the shielded monster.
    EXPECT_EQ(LabelCount(211), 4);
    EXPECT_FALSE(shielded.IsInvoking("DefDownEnd"));
    Seconds(0.3125f);
    EXPECT_EQ(LabelCount(408, 50), 1);
}

TEST_F(MonsterStatusTest, AModeAppliedAgainRestartsItsTimerFromNow) {
    Enemy& e = Monster({0, 4, 0});
    e.SilenceMode(3);
    Seconds(2);
    e.SilenceMode(1);  // ends at 3 s, not 5 s
    EXPECT_EQ(Field(e, "SilenceModeEnd"), "1");
    // 2.9375 s after the first call the silence still holds; the next step passes 3 s, where the
    // second call ends it. Had the first timer survived, the flag would stay on until 5 s.
    Seconds(0.9375f);
    EXPECT_TRUE(e.mon_Silence);
    Seconds(0.125f);
    EXPECT_FALSE(e.mon_Silence);
    EXPECT_EQ(Field(e, "SilenceModeEnd"), "0");
}

TEST_F(MonsterStatusTest, DefenceAndSpeedReplaceBlockAndDodgeStack) {
    Enemy& e = Monster({0, 4, 0});
    e.df_mon_def = e.mon_def = 1000;
    e.df_mon_block = e.mon_block = 12;
    e.df_mon_dodge = e.mon_dodge = 20;
    e.df_mon_mvSpd = e.mon_mvSpd = 1;
    // Both defence calls start from the base 1000, so the result is 500 and not 250 or 0. Block
    // loses 50 % of its base 12 each time: 12, 6, 0.
    e.DefDown(50, 5);
    e.DefDown(50, 5);
    e.BlockDown(50, 5);
    EXPECT_EQ(e.mon_block, 6);
    e.BlockDown(50, 5);
    e.DodgeDown(25, 5);
    e.SpeedDown(30, 4);
    EXPECT_EQ(e.mon_def, 500);
    EXPECT_EQ(e.mon_block, 0);
    // 25 % of the base 20 is 5, which leaves 15.
    EXPECT_EQ(e.mon_dodge, 15);
    EXPECT_FLOAT_EQ(e.mon_mvSpd, 0.7f);
    EXPECT_EQ(Field(e, "DefDown"), "50");
    EXPECT_EQ(Field(e, "BlockDown"), "100");  // two stacks of 50
    EXPECT_EQ(Field(e, "SpeedDownEnd"), "4");
    Seconds(4.0625f);
    EXPECT_EQ(e.mon_mvSpd, 1);
    EXPECT_EQ(Field(e, "SpeedDown"), "0");
    // Now 5.0625 s in: the three debuffs of 5 s have ended too, each restoring its base value.
    Seconds(1);
    EXPECT_EQ(e.mon_def, 1000);
    EXPECT_EQ(e.mon_block, 12);
    EXPECT_EQ(e.mon_dodge, 20);
    EXPECT_EQ(Field(e, "BlockDown"), "0");
}

TEST_F(MonsterStatusTest, BondageTakesBlockAndDodgeAtTheNextHitAndItsEndRestoresThem) {
    Enemy& e = Monster({0, 4, 0});
    e.df_mon_block = e.mon_block = 12;
    e.df_mon_dodge = e.mon_dodge = 0;
    e.BondageMode(2);
    EXPECT_EQ(e.mon_block, 12);  // kept until it is hit
    // This lowers block to 6 for 10 s, far longer than the 2 s bondage, so the 12 expected at the
    // end cannot come from the debuff's own timer.
    e.BlockDown(50, 10);
    eng.random().Script({1000});  // the block draw: no block
    e.Damage(10, HitNormal);
    EXPECT_EQ(e.mon_block, 0);
    EXPECT_EQ(Field(e, "BlockDown"), "0");
    Seconds(2.0625f);
    EXPECT_FALSE(e.mon_Bondage);
    EXPECT_EQ(e.mon_block, 12);  // the block debuff still pending ends with the bondage
}

TEST_F(MonsterStatusTest, OnHitAbilitiesApplyTheirStatus) {
    struct Case {
        int ability;
        bool Enemy::*flag;
    } cases[] = {{1, &Enemy::mon_Silence},
                 {2, &Enemy::mon_Bondage},
                 {3, &Enemy::mon_Faint},
                 {4, &Enemy::mon_Sleep},
                 {5, &Enemy::mon_horror}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ability);
        // The framework has already run SetUp once, so each case tears that battle down first and
        // starts a fresh one.
        TearDown();
        SetUp();
        Army& hero = Place(2);
        // With special attacks and criticals at 0, and the ability's own chance at 100, the status
        // is what the hit is sure to bring.
        hero.hero_specialAtk_chance = 0;
        hero.hero_cri = 0;
        hero.hero_specialAbility = static_cast<float>(c.ability);
        hero.hero_cSkill_SA_chance = 100;
        hero.hero_cSkill_SA_durationTime = 1.5f;
        const engine::Vector3 at = hero.transform().position();
        Enemy& e = Monster({at.x, at.y + 0.5f, 0});
        // Long enough for the hero to hit, yet shorter than the 1.5 s status, so the flag is still
        // on when read.
        Seconds(0.5f);
        EXPECT_TRUE(e.*c.flag);
        EXPECT_LT(e.currentHP, e.maxHP);
    }
}

}  // namespace
