// Monster skills: the cadence of the gauge, heals, shields, self and ally buffs with their ends, debuff shots
// at heroes in order, and what ends cleanly when a monster dies.
#include "tests/battle/CombatFixture.h"

namespace {

class MonsterSkillTest : public CombatTest {
  protected:
    // A monster of that kind with wide reaches and no gauge of its own unless asked.
    Enemy& Kind(int kind, engine::Vector3 at = {0, 4, 0}, float coolTime = 0) {
        Enemy& e = Monster(at, 0, 1000, kind);
        e.mon_atk_rngX = e.mon_aSkill_rngX = 10;
        e.mon_aSkill_coolTime = coolTime;
        e.df_mon_def = e.mon_def = 100;
        e.df_mon_mvSpd = e.mon_mvSpd = 0;
        return e;
    }
    Army& Idle(int id, int platform) {
        Army& hero = Place(id, 1, platform);
        Tick();
        hero.hero_atkSpd = 0;
        hero.hero_rank = 0;
        hero.hero_aSkill_coolTimeMax = 1000;
        return hero;
    }
};

TEST_F(MonsterSkillTest, TheGaugeFiresAtItsCadenceAndChargesAddUp) {
    Enemy& e = Kind(129, {0, 4, 0}, 3);  // five shield charges every 3 s
    Seconds(3.0625f);
    EXPECT_EQ(e.ShieldHp, 5);
    EXPECT_EQ(e.currentState, EnemyState::attack);  // the skill pose
    Seconds(3);
    EXPECT_EQ(e.ShieldHp, 10);
    EXPECT_EQ(Count("MagicShieldBlue"), 1);  // one shield effect for all charges
}

TEST_F(MonsterSkillTest, AHealFieldHealsEveryMonsterInItsCircleEachSecond) {
    Enemy& healer = Kind(43);
    Enemy& near = Kind(1, {1, 4, 0});
    Enemy& far = Kind(1, {-2.2f, -1, 0});
    healer.mon_aSkill_rngX = 3;
    for (Enemy* e : {&healer, &near, &far}) e->currentHP = 500;
    near.maxHP = 2000;
    healer.skillOnTime();
    EXPECT_EQ(Count("HealField"), 1);
    Seconds(1.0625f);
    EXPECT_EQ(healer.currentHP, 580);  // 8 % of its own maximum
    EXPECT_EQ(near.currentHP, 660);
    EXPECT_EQ(far.currentHP, 500);
    Seconds(1);  // the stop at 2 s comes before the second tick
    EXPECT_EQ(healer.currentHP, 580);
    EXPECT_FALSE(healer.IsInvoking("RepeatMonSearching"));
}

TEST_F(MonsterSkillTest, SelfAndAllyBuffsReplaceFromTheBaseAndEnd) {
    struct Case {
        int kind;
        float Enemy::*stat;
        float value;  // while it runs, from base 100 (speed from base 1)
        float seconds;
    } cases[] = {{8, &Enemy::mon_def, 1100, 5},    {25, &Enemy::mon_def, 600, 5},
                 {13, &Enemy::mon_mvSpd, 1.3f, 5}, {14, &Enemy::mon_block, 50, 5},
                 {12, &Enemy::mon_dodge, 30, 5},   {37, &Enemy::mon_def, 600, 7},
                 {67, &Enemy::mon_dodge, 20, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Enemy& e = Kind(c.kind);
        e.df_mon_mvSpd = e.mon_mvSpd = 1;
        e.skillOnTime();
        EXPECT_FLOAT_EQ(e.*c.stat, c.value);
        const auto* model = e.tempMonObj->GetComponentInChildren<engine::SkeletonAnimation>(true);
        EXPECT_FLOAT_EQ(model->color.a,
                        c.stat == &Enemy::mon_dodge ? 0.3f : 1.0f);  // a dodge buff: translucent
        Seconds(c.seconds + 0.0625f);
        EXPECT_FLOAT_EQ(e.*c.stat, c.stat == &Enemy::mon_mvSpd ? 1 : c.stat == &Enemy::mon_def ? 100 : 0);
        engine::Destroy(e.gameObject());
        Tick();
    }
}

TEST_F(MonsterSkillTest, APerfectShieldAbsorbsEveryHit) {
    Enemy& e = Kind(15);
    e.df_mon_mvSpd = e.mon_mvSpd = 1;
    e.skillOnTime();
    EXPECT_FLOAT_EQ(e.mon_mvSpd, 1.3f);
    EXPECT_TRUE(e.mon_P_Shield);
    e.Damage(500, HitPierce);
    EXPECT_EQ(e.currentHP, 1000);
    EXPECT_EQ(LabelCount(202, 0), 1);
    Seconds(5.0625f);
    EXPECT_FALSE(e.mon_P_Shield);
}

TEST_F(MonsterSkillTest, DebuffShotsTakeTheNearestDownAndLeftFirst) {
    Army& a = Idle(2, 3);  // (0.48, 0.38)
    Army& b = Idle(3, 2);  // (-1.44, 0.38)
    Army& c = Idle(4, 4);  // (-0.48, 2.36)
    Enemy& binder = Kind(22, {0.48f, 3, 0});
    binder.mon_debuffAtk_bulletMax = 10;
    binder.skillOnTime();
    EXPECT_EQ(Count("Projectile 20"), 3);
    for (Army* h : {&a, &b, &c}) EXPECT_TRUE(h->hero_Bondage);
    Seconds(2.0625f);
    for (Army* h : {&a, &b, &c}) EXPECT_FALSE(h->hero_Bondage);

    // One shot: the hero with the lowest (dx + dy) of the monster, here the one down and to the left.
    Enemy& slower = Kind(4, {0.48f, 3, 0});
    slower.mon_debuffAtk_bulletMax = 1;
    slower.skillOnTime();
    EXPECT_EQ(b.timed.AttackSpeedDown, 30);
    EXPECT_EQ(a.timed.AttackSpeedDown + c.timed.AttackSpeedDown, 0);
}

TEST_F(MonsterSkillTest, KindEightStunsWithoutShotsThenHardensAndBursts) {
    Army& a = Idle(2, 3);
    Enemy& e = Kind(8, {0.48f, 2, 0});
    e.mon_debuffAtk_bulletMax = 3;
    e.skillOnTime();
    EXPECT_TRUE(a.hero_Faint);
    EXPECT_EQ(e.mon_def, 1100);
    EXPECT_EQ(Count("CartoonyBodySlam"), 1);
    EXPECT_EQ(Count("Projectile 7Test5") + Count("Projectile 20"), 0);

    // With no hero in reach a shooting kind only takes the pose.
    Enemy& lone = Kind(22, {-2, 5, 0});
    lone.mon_atk_rngX = 0.1f;
    lone.skillOnTime();
    EXPECT_EQ(lone.currentState, EnemyState::attack);
}

TEST_F(MonsterSkillTest, WhatAMonsterGaveOrStartedEndsCleanlyWhenItDies) {
    Enemy& caster = Kind(27);  // speed +30 % for 7 s on every monster around it
    Enemy& ally = Kind(1, {1, 4, 0});
    ally.df_mon_mvSpd = ally.mon_mvSpd = 1;
    caster.skillOnTime();
    EXPECT_FLOAT_EQ(ally.mon_mvSpd, 1.3f);
    Enemy& healer = Kind(43, {-1, 4, 0});
    healer.skillOnTime();
    caster.DefDown(50, 10);
    caster.Damage(1e6f, HitPierce);
    healer.Damage(1e6f, HitPierce);
    ASSERT_TRUE(caster.Death);
    Seconds(1.5625f);  // both removed: nothing of theirs fires again
    EXPECT_TRUE(engine::GameObject::FindGameObjectsWithTag("Enemy").size() == 1);
    Seconds(6);
    EXPECT_EQ(ally.mon_mvSpd, 1);  // the survivor's own end restored its base
    EXPECT_EQ(ally.timed.SpeedUp, 0);
}

}  // namespace
