// A hero's timed buffs and statuses: replace against stack, the first end restoring the base, the aura's
// immunity, silence and the ready skill, the gauge advance, and a recomputation dropping running buffs.
#include "platform/engine/FieldList.h"
#include "platform/engine/Widgets.h"
#include "tests/battle/CombatFixture.h"

namespace {

// Checks how timed changes to one hero's stats start, overlap and end. SetUp places hero 2, lets
// it start, silences its own attacks and skill, and gives it round bases, so that a percentage
// reads directly as a result. Each test then calls buff methods on the hero, moves the clock with
// Seconds, and compares the live stat, the labels shown and the inner values that Field reads. The
// df_ members are the bases that the changes are reckoned from and that an end restores.
class HeroBuffTest : public CombatTest {
  protected:
    Army* hero = nullptr;
    void SetUp() override {
        CombatTest::SetUp();
        hero = &Place(2);
        Tick();                 // its start step empties the gauges
        hero->hero_atkSpd = 0;  // no attacks of its own
        hero->hero_rank = 0;    // no automatic skill
        hero->df_hero_damage = hero->hero_damage = 1000;
        hero->df_hero_atkRng = hero->hero_atkRng = 300;
        hero->df_hero_atkSpd = 100;
    }
    // Reads a value through the hero's Inspect output, as text, so the tests can see timers and
    // buff sums; expected values are therefore strings such as "50".
    std::string Field(const std::string& name) {
        engine::FieldList in;
        hero->Inspect(in);
        const std::string* v = in.Find(name);
        return v ? *v : "(missing)";
    }
};

TEST_F(HeroBuffTest, WeakeningsFromTheBaseReplaceValueAndTimer) {
    hero->DamageDown(30, 3, 0);
    EXPECT_EQ(hero->hero_damage, 700);
    Seconds(1);
    // Reckoned from the base: 1000 less 50% is 500, whereas weakening the current 700 would give
    // 350.
    hero->DamageDown(50, 3, 0);
    EXPECT_EQ(LabelCount(401, 50), 1);
    EXPECT_EQ(hero->hero_damage, 500);
    EXPECT_EQ(Field("DamageDown"), "50");
    EXPECT_EQ(Field("DamageDownEnd"), "3");
    // The waits are sums of binary fractions, which floats hold exactly. This one ends 3.9375 s
    // after the first call, past that call's end at 3 s and just short of the second's at 4 s.
    Seconds(2.9375f);
    EXPECT_EQ(hero->hero_damage, 500);  // the first timer was moved
    Seconds(0.125f);
    EXPECT_EQ(hero->hero_damage, 1000);
    EXPECT_EQ(Field("DamageDown"), "0");
}

TEST_F(HeroBuffTest, RangeBoostsStackAndOneEndDropsThemAll) {
    hero->AttackRangeUp(20, 5);
    EXPECT_EQ(hero->hero_atkRng, 360);
    Seconds(1);
    // The percentages add up before they are applied: 300 plus 40% is 420, while compounding would
    // give 432. hero_atkRngX is the same range divided by 100.
    hero->AttackRangeUp(20, 5);
    EXPECT_EQ(hero->hero_atkRng, 420);
    EXPECT_FLOAT_EQ(hero->hero_atkRngX, 4.2f);
    EXPECT_EQ(Field("AttackRangeUp"), "40");
    Seconds(5.0625f);
    EXPECT_EQ(hero->hero_atkRng, 300);
    EXPECT_FLOAT_EQ(hero->hero_atkRngX, 3);
    EXPECT_FLOAT_EQ(hero->hero_atkRngY, 3);
}

TEST_F(HeroBuffTest, TheFirstEndOnAStatRestoresTheBaseAndEndsTheOtherEarly) {
    hero->AttackDmgUp(50, 5);
    EXPECT_EQ(hero->hero_damage, 1500);
    Seconds(1);
    // The weakening ignores the running boost: 30% off the base of 1000 gives 700, not 1050 from
    // the boosted 1500.
    hero->DamageDown(30, 3, 0);
    EXPECT_EQ(hero->hero_damage, 700);
    Seconds(3.0625f);  // 4 s: the weakening's end restores the base, a second before the boost's
    EXPECT_EQ(hero->hero_damage, 1000);
    EXPECT_EQ(Field("AttackDmgUp"), "0");
    EXPECT_EQ(Field("DamageDown"), "0");
    hero->DamageDown(10, 10, 0);  // a weakening after that still ends early, at the boost's pending end
    // The clock passes 5 s, when the boost from the start runs out. Its end writes the base back
    // although the 10 s weakening has about nine seconds left.
    Seconds(1);
    EXPECT_EQ(hero->hero_damage, 1000);
}

TEST_F(HeroBuffTest, TheAurasImmunityStopsEveryWeakeningButNoStrengthening) {
    hero->hero_CC = true;
    hero->DamageDown(30, 3, 0);
    hero->AttackSpeedDown(30, 3, 0);
    hero->AttackRangeDown(30, 3, 0);
    hero->SilenceMode(3, 0);
    hero->BondageMode(3, 0);
    hero->FaintMode(3, 0);
    hero->SleepMode(3, 0);
    EXPECT_EQ(hero->hero_damage, 1000);
    EXPECT_FALSE(hero->hero_Silence || hero->hero_Bondage || hero->hero_Faint || hero->hero_Sleep);
    // A refused weakening leaves no trace at all: no label and no hit effect, not just an
    // unchanged stat.
    EXPECT_TRUE(Labels().empty());
    EXPECT_EQ(Count("TargetHitExplosion"), 0);
    hero->AttackDmgUp(50, 3);
    EXPECT_EQ(hero->hero_damage, 1500);
    EXPECT_EQ(LabelCount(101, 50), 1);
}

TEST_F(HeroBuffTest, SilenceWithdrawsAReadySkillDimsTheIconAndThePulseComesBack) {
    hero->hero_aSkill_coolTimeMax = 1;
    hero->hero_aSkill_coolTime = 1;
    Seconds(0.25f);
    ASSERT_TRUE(hero->skillOn);
    ASSERT_TRUE(hero->IsInvoking("ActiveRangeOn"));
    // The second argument holds back the label only: at 0.25 s the skill is already withdrawn and
    // label 11 is missing, at 0.625 s it is up.
    hero->SilenceMode(2, 0.5f);
    Seconds(0.25f);
    EXPECT_FALSE(hero->skillOn);
    EXPECT_FALSE(hero->IsInvoking("ActiveRangeOn"));
    EXPECT_FLOAT_EQ(hero->skillIcon->color.a, 0.5f);
    EXPECT_EQ(LabelCount(11), 0);
    Seconds(0.375f);
    EXPECT_EQ(LabelCount(11), 1);
    // Now 2.125 s after the call, so the 2 s silence is over. The pulse is scheduled again at this
    // point, and skillOn follows at its next beat.
    Seconds(1.5f);
    EXPECT_FALSE(hero->hero_Silence);
    EXPECT_TRUE(hero->IsInvoking("ActiveRangeOn"));
    Seconds(0.25f);
    EXPECT_TRUE(hero->skillOn);
}

TEST_F(HeroBuffTest, TheGaugeAdvanceIsClampedAtTheNextTick) {
    hero->hero_aSkill_coolTimeMax = 10;
    hero->hero_aSkill_coolTime = 8;
    // The call adds without looking at the maximum, so 8 + 3 stands at 11 until a tick cuts it to
    // 10 and readies the skill.
    hero->AskillCoolTimeDown(3);
    EXPECT_EQ(hero->hero_aSkill_coolTime, 11);
    EXPECT_EQ(LabelCount(107, 3), 1);
    Seconds(0.125f);
    EXPECT_EQ(hero->hero_aSkill_coolTime, 10);
    EXPECT_TRUE(hero->skillOn);
}

TEST_F(HeroBuffTest, ARecomputationDropsRunningBuffsButNotCrowdControl) {
    hero->AttackDmgUp(50, 5);
    hero->SleepMode(5, 0);
    hero->ArmyLvUp(2);
    // Compared with df_hero_damage and not with 1000, because the recomputation may write a new
    // base.
    EXPECT_EQ(hero->hero_damage, hero->df_hero_damage);
    EXPECT_EQ(Field("AttackDmgUp"), "0");
    EXPECT_TRUE(hero->hero_Sleep);
    EXPECT_NE(Field("AttackDmgUpEnd"), "0");  // still pending: it restores the same base again
}

}  // namespace
