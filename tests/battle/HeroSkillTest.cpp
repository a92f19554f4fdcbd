// Each hero's active and automatic skill on a scripted field: who is hit, by how much and with what, and for
// how long; the critical roll, the target limit and order, the fallbacks, the aura, the tap and auto casts.
#include <functional>

#include "platform/engine/FieldList.h"
#include "tests/battle/CombatFixture.h"

namespace {

class HeroSkillTest : public CombatTest {
  protected:
    // The caster on platform 3 (0.48, 0.38) with round skill numbers and no attacks or gauges of its own.
    Army& Caster(int id) {
        Army& hero = Place(id);
        Tick();
        Quiet(hero);
        hero.hero_cri = 0;
        hero.hero_aSkill_atk = 700;
        hero.hero_aSkill_rngX = hero.hero_aSkill_rngY = 10;
        hero.hero_aSkill_bombRngX = 10;
        hero.hero_aSkill_durationTime = 3;
        hero.hero_aSkill_SA_durationTime = 30;
        hero.hero_aSkill_SA_heartGuardian = 50;
        hero.hero_aSkill_SA_teleportNum = 2.9f;
        hero.hero_aSkill_SA_defDown = 40;
        hero.hero_aSkill_SA_mvDown = 30;
        hero.hero_aSkill_SA_manaRecovery = 38;
        hero.hero_bSkill_rngX = hero.hero_bSkill_rngY = 10;
        hero.hero_bSkill_durationTime = 30;
        hero.hero_bSkill_team_damageP = 20;
        hero.hero_bSkill_team_atkRngP = 25;
        hero.hero_bSkill_team_atkCriP = 30;
        hero.hero_bSkill_team_pierceP = 35;
        hero.hero_bSkill_team_coolTimeMinus = 2;
        hero.hero_bSkill_mon_defMinus = 45;
        hero.hero_bSkill_mon_mvSpdMinus = 50;
        return hero;
    }
    static void Quiet(Army& hero) {
        hero.hero_atkSpd = 0;
        hero.hero_rank = 0;
        hero.hero_aSkill_coolTimeMax = 1000;
    }
    // Three monsters around the caster, the first furthest along the path.
    std::vector<Enemy*> Three() {
        return {&Monster({0.48f, 1.0f, 0}, 3), &Monster({1.0f, 0.38f, 0}, 2), &Monster({0, 0, 0}, 1)};
    }
    static float Lost(const Enemy& e) { return e.maxHP - e.currentHP; }
};

struct ActiveCase {
    int hero;
    float seconds;            // run after the cast
    std::vector<float> lost;  // hit points each of the three monsters lost
    std::function<void(HeroSkillTest&, Army&, std::vector<Enemy*>&)> check;
};

TEST_F(HeroSkillTest, EachActiveSkill) {
    const ActiveCase cases[] = {
        {1,
         1.3f,
         {-1, -1, -1},  // the tower itself hits what walks into it
         [](HeroSkillTest&, Army&, std::vector<Enemy*>&) {
             // A blocker tower on the leading monster.
             ASSERT_EQ(engine::GameObject::FindGameObjectsWithTag("Tower").size(), 1u);
         }},
        {2,
         1.1f,
         {700, 700, 700},
         [](HeroSkillTest& t, Army& hero, std::vector<Enemy*>& m) {
             EXPECT_EQ(hero.skillEndTarget, m[0]->transform().position());
             EXPECT_EQ(t.Count("NovaFrost"), 3);
         }},
        {3,
         2.1f,
         {700, 700, 0},  // 2.9 sends back two
         [](HeroSkillTest&, Army&, std::vector<Enemy*>& m) {
             EXPECT_EQ(m[0]->nowCount, 0);
             EXPECT_EQ(m[1]->nowCount, 0);
             EXPECT_EQ(m[2]->nowCount, 1);
         }},
        {4,
         1.3f,
         {700, 700, 700},
         [](HeroSkillTest&, Army&, std::vector<Enemy*>& m) {
             for (Enemy* e : m) EXPECT_TRUE(e->mon_Faint);
         }},
        {51,
         2.5f,
         {700, 700, 700},  // four ticks of a quarter, at 0.3 to 1.2 s; the stop comes first at 1.5 s
         [](HeroSkillTest&, Army&, std::vector<Enemy*>& m) {
             for (Enemy* e : m) EXPECT_TRUE(e->mon_Bondage);
         }},
        {52,
         5,
         {525, 525, 525},  // ticks at 1, 2 and 3 s of the step, a quarter each; the stop comes first at 4 s
         [](HeroSkillTest&, Army&, std::vector<Enemy*>& m) {
             for (Enemy* e : m) EXPECT_EQ(e->timed.DefDown, 40);
         }},
        {53,
         1.3f,
         {700, 700, 700},
         [](HeroSkillTest&, Army&, std::vector<Enemy*>& m) {
             for (Enemy* e : m) EXPECT_TRUE(e->mon_Sleep);
         }},
        {54,
         5,
         {300, 300, 300},  // ticks at 1, 2 and 3 s of the step, a seventh each; then the stop
         [](HeroSkillTest&, Army&, std::vector<Enemy*>& m) {
             for (Enemy* e : m) EXPECT_FLOAT_EQ(e->timed.SpeedDown, 30);
         }},
        {101,
         1.3f,
         {700, 700, 700},
         [](HeroSkillTest&, Army&, std::vector<Enemy*>& m) {
             for (Enemy* e : m) EXPECT_TRUE(e->mon_Faint);
         }},
        {102,
         6,
         {700, 700, 700},  // ticks at 0.5, 1.3, 2.1, 2.9 and 3.7 s of the step, a fifth each
         [](HeroSkillTest&, Army&, std::vector<Enemy*>&) {}},
        {103,
         6.5f,
         {700, 700, 700},  // ticks at 1.5, 3 and 4.5 s, a third each
         [](HeroSkillTest&, Army&, std::vector<Enemy*>& m) {
             for (Enemy* e : m) EXPECT_TRUE(e->mon_Silence);
         }},
        {104,
         6,
         {0, 0, 0},
         [](HeroSkillTest& t, Army&, std::vector<Enemy*>&) {
             EXPECT_EQ(t.gm->mpPoint, 100 + 35);  // five times truncate(38 / 5)
             EXPECT_EQ(t.LabelCount(205, 7), 1);  // the last one still up
         }},
    };
    for (const ActiveCase& c : cases) {
        SCOPED_TRACE(c.hero);
        TearDown();
        SetUp();
        gm->mpPoint = 100;
        gm->GameStartOn = false;  // no mana clock
        Army& hero = Caster(c.hero);
        std::vector<Enemy*> m = Three();
        hero.Skill(0);
        EXPECT_EQ(hero.hero_aSkill_coolTime, 0);
        Seconds(c.seconds);
        for (size_t i = 0; i < m.size(); ++i) {
            if (c.lost[i] < 0) continue;
            EXPECT_NEAR(Lost(*m[i]), c.lost[i], 0.5f) << "monster " << i;
        }
        c.check(*this, hero, m);
    }
}

struct AutoCase {
    int hero;
    std::function<void(HeroSkillTest&, std::vector<Army*>&, std::vector<Enemy*>&)> check;
};

TEST_F(HeroSkillTest, EachAutomaticSkill) {
    const auto buffed = [](float Army::TimedValues::*value, float v) {
        return [value, v](HeroSkillTest&, std::vector<Army*>& team, std::vector<Enemy*>&) {
            for (Army* a : team) EXPECT_EQ(a->timed.*value, v) << a->heroNum;
        };
    };
    const AutoCase cases[] = {
        {1,
         [](HeroSkillTest& t, std::vector<Army*>&, std::vector<Enemy*>& m) {
             for (Enemy* e : m) EXPECT_EQ(e->timed.DefDown, 45);
             EXPECT_EQ(t.LabelCount(407, 45), 1);
         }},
        {2, buffed(&Army::TimedValues::PierceUp, 35)},
        {3,
         [](HeroSkillTest&, std::vector<Army*>& team, std::vector<Enemy*>&) {
             for (Army* a : team) EXPECT_EQ(a->hero_aSkill_coolTime, 2);
         }},
        {4, buffed(&Army::TimedValues::AttackDmgUp, 20)},
        {51, buffed(&Army::TimedValues::AttackDmgUp, 20)},
        {52, buffed(&Army::TimedValues::AttackRangeUp, 25)},
        {53,
         [](HeroSkillTest&, std::vector<Army*>&, std::vector<Enemy*>& m) {
             for (Enemy* e : m) EXPECT_EQ(e->timed.SpeedDown, 50);
         }},
        {54,
         [](HeroSkillTest& t, std::vector<Army*>&, std::vector<Enemy*>& m) {
             for (Enemy* e : m) EXPECT_TRUE(e->mon_horror);
             EXPECT_EQ(t.LabelCount(501, 30), 3);
         }},
        {101, buffed(&Army::TimedValues::AttackCriUp, 30)},
        {102, buffed(&Army::TimedValues::PierceUp, 35)},
        {103,
         [](HeroSkillTest&, std::vector<Army*>&, std::vector<Enemy*>& m) {
             for (Enemy* e : m) EXPECT_EQ(e->timed.SpeedDown, 50);
         }},
        {104,
         [](HeroSkillTest&, std::vector<Army*>&, std::vector<Enemy*>& m) {
             for (Enemy* e : m) EXPECT_TRUE(e->mon_Silence);
         }},
    };
    for (const AutoCase& c : cases) {
        SCOPED_TRACE(c.hero);
        TearDown();
        SetUp();
        gm->GameStartOn = false;  // no gauges move
        Army& caster = Caster(c.hero);
        // Two more heroes in the circle: the caster is among the heroes it buffs.
        const int others[2] = {c.hero == 3 ? 4 : 3, c.hero == 1 ? 2 : 1};
        std::vector<Army*> team{&caster, &Place(others[0], 1, 2), &Place(others[1], 1, 4)};
        Tick();
        for (Army* a : team) Quiet(*a);
        std::vector<Enemy*> m = Three();
        caster.Skill(1);
        EXPECT_EQ(Count("RangeUIGreen"), 1);
        EXPECT_EQ(LabelCount(1001), 1);
        for (Enemy* e : m) EXPECT_EQ(Lost(*e), 0);  // no automatic skill deals damage
        Seconds(0.4f);
        c.check(*this, team, m);
    }
}

TEST_F(HeroSkillTest, TheSearchTakesTheTenLeadingMonstersAndRollsOneCritical) {
    Army& hero = Caster(4);
    hero.hero_cri = 12.5f;
    hero.hero_atkCri = 100;
    std::vector<Enemy*> m;
    for (int i = 0; i < 12; ++i) m.push_back(&Monster({-0.5f + 0.1f * i, 1, 0}, i));
    m[11]->currentHP = 0;        // still in the list: takes one of the ten places, unhit
    eng.random().Script({125});  // at most 125 of 1000: critical
    hero.hero004_Skill();
    EXPECT_EQ(eng.random().ScriptedLeft(), 0u);
    EXPECT_EQ(m[11]->currentHP, 0);
    for (int i = 2; i <= 10; ++i) EXPECT_EQ(Lost(*m[static_cast<size_t>(i)]), 1400) << i;
    EXPECT_EQ(Lost(*m[0]) + Lost(*m[1]), 0);
    eng.random().Script({126});
    hero.hero004_Skill();
    EXPECT_EQ(Lost(*m[10]), 2100);
}

TEST_F(HeroSkillTest, FallbacksWithNoMonsterInReach) {
    // Hero 1 raises its tower on the third path point; hero 2's burst still goes off where it last aimed.
    Army& knight = Caster(1);
    knight.hero001_Skill();
    auto towers = engine::GameObject::FindGameObjectsWithTag("Tower");
    ASSERT_EQ(towers.size(), 1u);
    const MovePath p = TileMaker::movePath.at(2);
    EXPECT_NEAR(towers[0]->transform().position().x, -2.4f + static_cast<float>(p.x), 1e-4);
    EXPECT_NEAR(towers[0]->transform().position().y, -1.6f + static_cast<float>(p.y) + 0.2f, 1e-4);

    Army& archer = Caster(2);
    Enemy& atOrigin = Monster({0, 0, 0});
    archer.hero_aSkill_rngX = 0.1f;  // the search reaches nobody
    archer.hero_aSkill_bombRngX = 1;
    archer.hero002_Skill();
    Seconds(0.5625f);
    EXPECT_EQ(Lost(atOrigin), 700);
}

TEST_F(HeroSkillTest, TheAuraShieldsForGood) {
    Army& sage = Caster(104);
    Army& ally = Place(2, 1, 2);
    sage.hero_cSkill_SA_rngX = 10;
    sage.hero104_PassiveSkill();
    EXPECT_TRUE(sage.hero_CC);
    EXPECT_TRUE(ally.hero_CC);
    ally.FaintMode(3, 0);
    EXPECT_FALSE(ally.hero_Faint);
}

TEST_F(HeroSkillTest, ATapCastsOnlyWhenReadyAndAllowedAutoModeCastsAtOnce) {
    Army& hero = Caster(4);
    Seconds(1.0625f);  // the attack circle of its placement has gone
    hero.hero_aSkill_coolTimeMax = 1;
    hero.hero_aSkill_coolTime = 0;
    auto tap = [&] {
        auto& in = eng.input();
        const engine::Vector2 at = Screen(hero.transform().position());
        in.PointerDown(at);
        Tick();
        in.PointerUp(at);
        Tick();
    };
    tap();  // not ready: the white attack circle
    EXPECT_EQ(Count("RangeUIWhite"), 1);
    EXPECT_EQ(LabelCount(1002), 0);
    Seconds(1.25f);
    ASSERT_TRUE(hero.skillOn);
    gm->ArmySkillOk = false;
    tap();
    EXPECT_TRUE(hero.skillOn);
    gm->ArmySkillOk = true;
    tap();
    EXPECT_FALSE(hero.skillOn);
    EXPECT_LT(hero.hero_aSkill_coolTime, 0.2f);  // refilling while the skill plays
    EXPECT_EQ(LabelCount(1002), 1);
    EXPECT_TRUE(hero.IsInvoking("hero004_Skill"));

    gm->isAutoSkill = true;
    Seconds(1.25f);
    EXPECT_TRUE(hero.IsInvoking("hero004_Skill"));  // cast again by itself, with no label of its own
    EXPECT_EQ(LabelCount(1002), 0);
}

}  // namespace
