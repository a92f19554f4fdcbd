// Tests of a battle hero's attack loop: timing, the multi-shot, critical and pierce rolls over scripted
// draws, the target order, the delayed hit, bursts, on-hit mana, the two gauges and the stat set-up.
#include <cmath>

#include "tests/battle/BattleFixture.h"
#include "units/Enemy.h"
#include "units/tanScript.h"

namespace {

class ArmyTest : public BattleTest {
  protected:
    GameManager* gm = nullptr;

    void SetUp() override {
        BattleTest::SetUp();
        Team({1, 2, 3, 4, 54});
        gm = &Launch();
        gm->GameStartOn = true;
    }

    // A hero on a platform (stage 1: platform 3 stands at (0.48, 0.38)).
    Army& Place(int id, int star = 1, int platform = 3) {
        Platform& p = PlatformNo(*gm, platform);
        p.ArmySpwnNum = gm->spawnArmyNum + 1;
        p.SettingUnit(id, star);
        gm->SpawnUnit(p.gameObject(), id, star);
        Army* hero = Hero(id);
        EXPECT_NE(hero, nullptr);
        return *hero;
    }
    // A monster standing still on a path point, with no defence, dodge or block.
    Enemy& Monster(int pathIndex, float hp = 1e6f) {
        const MovePath point = TileMaker::movePath.at(static_cast<size_t>(pathIndex));
        const engine::Vector3 at{-2.4f + 0.96f * static_cast<float>(point.x),
                                 -1.3f + 0.99f * static_cast<float>(point.y), 0};
        engine::GameObject& o = engine::Instantiate(gm->spawnEnemyObjs[0], at);
        Enemy& e = *o.GetComponent<Enemy>();
        e.initMonSetting(1);
        e.mon_mvSpd = e.df_mon_mvSpd = 0;
        e.mon_def = e.mon_dodge = e.mon_block = 0;
        e.currentHP = e.maxHP = hp;
        e.nowCount = pathIndex;
        return e;
    }
    // A plain hero: no multi-shot, no critical, no on-hit ability.
    static void Plain(Army& hero) {
        hero.hero_specialAtk_chance = 0;
        hero.hero_cri = 0;
        hero.hero_specialAbility = 0;
    }
    void Tick(int frames = 1) {
        for (int i = 0; i < frames; ++i) eng.Step(kFrame);
    }
    // Runs until the hero starts an attack; the frames it took.
    int UntilAttack(Army& hero, int limit = 400) {
        for (int i = 1; i <= limit; ++i) {
            const ArmyState before = hero.currentState;
            Tick();
            if (before == ArmyState::stay && hero.currentState == ArmyState::attack) return i;
        }
        return -1;
    }
    static int Count(const char* tag, const std::string& name) {
        int n = 0;
        for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag(tag)) n += o->name == name;
        return n;
    }
    template <class T>
    static int CountComponents() {
        int n = 0;
        for (engine::GameObject* o : engine::Engine::Current().objects())
            if (!o->destroyed() && o->activeInHierarchy() && o->GetComponent<T>()) ++n;
        return n;
    }
};

TEST_F(ArmyTest, SetUpFromTheStoresAndTheBattleBuffs) {
    core::Scrambled().SetInt(core::keys::HeroRank(1), 12);
    core::Scrambled().SetInt(core::keys::HeroLv(1), 1);
    Army& hero = Place(1, 12);
    EXPECT_EQ(hero.heroNum, 1);
    EXPECT_EQ(hero.ArmyStar, 12);
    EXPECT_EQ(hero.hero_rank, 12);
    EXPECT_FLOAT_EQ(hero.hero_specialAtk_chance, 43.5f);
    EXPECT_EQ(hero.gameObject().name, "Army001");
    EXPECT_EQ(hero.skeletonAnimation->current(0), "ST");
    EXPECT_EQ(hero.skillIcon->sprite, "Army/Hero_SkillCh001_01");
    EXPECT_FALSE(hero.skillIcon->gameObject().activeSelf());
    EXPECT_EQ(hero.ScriptTxt->text, "12");
    EXPECT_TRUE(hero.lvUpskeletonAnimation->activeSelf());
    Tick(100);  // 1.56 s: the level-up animation is hidden after 1.5 s
    EXPECT_FALSE(hero.lvUpskeletonAnimation->activeSelf());

    // A level-up recomputes from the battle's buffs as they are now and keeps both gauges.
    hero.hero_aSkill_coolTime = 7.5f;
    hero.hero_bSkill_coolTime = 3;
    gm->tribeBuff_hm_atkSpd = 10;
    hero.ArmyLvUp(15);
    EXPECT_EQ(hero.ArmyStar, 12);
    EXPECT_FLOAT_EQ(hero.hero_atkSpd, 110);
    EXPECT_FLOAT_EQ(hero.df_hero_atkSpd, 110);
    EXPECT_EQ(hero.hero_aSkill_coolTime, 7.5f);
    EXPECT_EQ(hero.hero_bSkill_coolTime, 3);
}

TEST_F(ArmyTest, AttackTimingFollowsTheAttackSpeed) {
    struct Case {
        float atkSpd;
        int frames;  // between two attacks at 64 frames a second
    };
    // 100 / attack speed seconds, then a frame in which the end lands and the stand frame.
    const Case cases[] = {{100, 66}, {200, 34}, {50, 130}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.atkSpd);
        TearDown();
        SetUp();
        Army& hero = Place(2);
        Plain(hero);
        hero.hero_atkSpd = c.atkSpd;
        Monster(6);
        ASSERT_GT(UntilAttack(hero), 0);
        EXPECT_EQ(UntilAttack(hero), c.frames);
        EXPECT_EQ(UntilAttack(hero), c.frames);
    }
}

TEST_F(ArmyTest, NoAttacksBeforeTheStartButtonOrWhilePausedOrHeld) {
    Army& hero = Place(2);
    Plain(hero);
    Enemy& monster = Monster(6);
    gm->GameStartOn = false;
    Tick(64);
    EXPECT_EQ(hero.currentState, ArmyState::stay);
    EXPECT_EQ(hero.hero_aSkill_coolTime, 0);
    gm->GameStartOn = true;
    gm->GamePauseOk = true;
    Tick(64);
    EXPECT_EQ(monster.currentHP, monster.maxHP);
    gm->GamePauseOk = false;
    hero.hero_Sleep = true;
    Tick(64);
    EXPECT_EQ(monster.currentHP, monster.maxHP);
    hero.hero_Sleep = false;
    hero.hero_Silence = true;  // silence stops the skill, not the attacks
    Tick(64);
    EXPECT_LT(monster.currentHP, monster.maxHP);
}

TEST_F(ArmyTest, CriticalAndPierceRollsOverScriptedDraws) {
    struct Case {
        float cri, pierce;
        std::vector<double> draws;  // multi-shot, critical, pierce
        int kind;
        bool critical;
        size_t left;  // draws not taken
    };
    const Case cases[] = {
        {100, 0, {1, 100, 1}, HitCritical, true, 0},
        {0, 100, {1, 1, 1}, HitNormal, false, 1},  // no pierce roll without a critical
        {50, 50, {1, 50, 50}, HitPierce, true, 0},
        {50, 50, {1, 50, 51}, HitCritical, true, 0},
        {50, 100, {1, 51, 1}, HitNormal, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.draws));
        TearDown();
        SetUp();
        Army& hero = Place(2);
        Plain(hero);
        hero.hero_cri = c.cri;
        hero.hero_pierce = c.pierce;
        hero.hero_atkCri = 50;
        Monster(6);
        eng.random().Script(c.draws);
        ASSERT_GT(UntilAttack(hero), 0);
        EXPECT_EQ(hero.G_demFontNum, c.kind);
        EXPECT_FLOAT_EQ(hero.G_sumDam, c.critical ? hero.hero_damage * 1.5f : hero.hero_damage);
        EXPECT_EQ(eng.random().ScriptedLeft(), c.left);
        EXPECT_EQ(hero.G_bulletMax, 1);
    }
}

TEST_F(ArmyTest, TheHitLandsAFifthOfASecondLaterOnTheLeadingMonster) {
    Army& hero = Place(2);
    Plain(hero);
    Enemy& back = Monster(3);
    Enemy& front = Monster(9);
    Enemy& middle = Monster(5);
    ASSERT_GT(UntilAttack(hero), 0);
    EXPECT_EQ(CountComponents<tanScript>(), 1);
    ASSERT_EQ(hero.targets.size(), 3u);
    EXPECT_EQ(hero.targets[0].get(), &front);
    EXPECT_EQ(hero.targets[1].get(), &middle);
    EXPECT_EQ(hero.targets[2].get(), &back);
    Tick(12);  // 0.1875 s
    EXPECT_EQ(front.currentHP, front.maxHP);
    Tick(2);
    EXPECT_FLOAT_EQ(front.currentHP, front.maxHP - hero.hero_damage);
    EXPECT_EQ(middle.currentHP, middle.maxHP);
    EXPECT_EQ(back.currentHP, back.maxHP);
}

TEST_F(ArmyTest, AMultiShotDropsTheBulletsBeyondTheMonstersInRange) {
    Army& hero = Place(3);  // three bullets
    Plain(hero);
    hero.hero_specialAtk_chance = 100;
    Enemy& a = Monster(9);
    Enemy& b = Monster(10);
    ASSERT_GT(UntilAttack(hero), 0);
    EXPECT_EQ(hero.G_bulletMax, 3);
    EXPECT_EQ(CountComponents<tanScript>(), 2);
    EXPECT_EQ(Count("Untagged", "MagicEnchantBlue"), 2);
    Tick(14);
    EXPECT_FLOAT_EQ(a.currentHP, a.maxHP - hero.hero_damage);
    EXPECT_FLOAT_EQ(b.currentHP, b.maxHP - hero.hero_damage);
}

TEST_F(ArmyTest, FollowUpShotsComeAtThreeTenthsAndRestartTheAttackTimer) {
    Army& hero = Place(2);
    Plain(hero);
    hero.hero_specialAtk_chance = 100;
    hero.hero_specialAtk_count = 2;
    hero.hero_atkSpd = 100;
    hero.hero_cri = 100;  // every shot a pierce: the monster draws nothing of its own
    hero.hero_pierce = 100;
    Enemy& monster = Monster(6);
    // Multi-shot, critical and pierce for the first shot, critical and pierce for each follow-up.
    eng.random().Script({1, 1, 1, 1, 1, 1, 1, 1});
    ASSERT_GT(UntilAttack(hero), 0);
    EXPECT_EQ(hero.criCount, 2);
    std::vector<int> changes;  // frames at which a follow-up fired, then the one at which the hero went idle
    for (int frame = 1; frame <= 200 && changes.size() < 3; ++frame) {
        const int owed = hero.criCount;
        Tick();
        if (hero.criCount != owed) changes.push_back(frame);
        if (hero.criCount == 0 && changes.size() == 2 && hero.currentState == ArmyState::stay)
            changes.push_back(frame);
    }
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_NEAR(changes[0], 20, 1);               // 0.3 s
    EXPECT_NEAR(changes[1] - changes[0], 20, 1);  // 0.3 s later
    EXPECT_NEAR(changes[2] - changes[1], 65, 1);  // idle 1 s after the last follow-up
    EXPECT_EQ(eng.random().ScriptedLeft(), 1u) << "follow-ups draw no multi-shot";
    EXPECT_EQ(hero.G_demFontNum, HitPierce);
    EXPECT_NEAR(monster.maxHP - monster.currentHP, 3 * hero.G_sumDam, 0.1f);
}

TEST_F(ArmyTest, TheFireBurstHitsEveryMonsterAroundTheFirstTarget) {
    Army& hero = Place(4);
    Plain(hero);
    hero.hero_specialAtk_chance = 100;
    Enemy& lead = Monster(11);
    Enemy& behind = Monster(10);  // 0.96 away: inside the burst of reach 2
    Enemy& dead = Monster(9);
    dead.Death = true;
    ASSERT_GT(UntilAttack(hero), 0);
    EXPECT_EQ(hero.targets.front().get(), &lead);
    // At once and with the plain damage; the pending hit follows 0.2 s later on the leading monster.
    EXPECT_FLOAT_EQ(lead.currentHP, lead.maxHP - hero.hero_damage);
    EXPECT_FLOAT_EQ(behind.currentHP, behind.maxHP - hero.hero_damage);
    EXPECT_EQ(dead.currentHP, dead.maxHP);
    EXPECT_EQ(Count("Untagged", "NukeConeExplosionFire"), 1);
    Tick(14);
    EXPECT_FLOAT_EQ(lead.currentHP, lead.maxHP - 2 * hero.hero_damage);
    EXPECT_FLOAT_EQ(behind.currentHP, behind.maxHP - hero.hero_damage);
}

TEST_F(ArmyTest, ATargetGoneBeforeTheHitIsSkipped) {
    Army& hero = Place(3);
    Plain(hero);
    hero.hero_specialAtk_chance = 100;
    Enemy& a = Monster(9, 10);
    Enemy& b = Monster(10);
    ASSERT_GT(UntilAttack(hero), 0);
    a.currentHP = 0;
    engine::Destroy(a.gameObject());
    Tick(14);
    EXPECT_FLOAT_EQ(b.currentHP, b.maxHP - hero.hero_damage);
}

TEST_F(ArmyTest, ManaGainOnHitIsRolledForEveryMonsterHit) {
    core::Scrambled().SetInt(core::keys::HeroRank(54), 12);
    Army& hero = Place(54);
    EXPECT_EQ(hero.hero_specialAbility, 6);
    hero.hero_specialAtk_chance = 0;
    hero.hero_cri = 0;
    hero.hero_cSkill_SA_chance = 100;
    Monster(6);
    const float mana = gm->mpPoint;
    ASSERT_GT(UntilAttack(hero), 0);
    Tick(14);
    EXPECT_FLOAT_EQ(gm->mpPoint - mana, hero.hero_cSkill_SA_manaDrainNum);

    // With no ability no roll is drawn.
    Army& plain = Place(2, 1, 5);
    Plain(plain);
    hero.hero_atkSpd = 1;  // hero 54 stays out of the way
    Monster(20);           // in reach of platform 5 only
    ASSERT_GT(UntilAttack(plain), 0);
    eng.random().Script({1, 1, 1, 1, 7});  // the monster's dodge and block draws, then nothing
    Tick(14);
    EXPECT_EQ(eng.random().ScriptedLeft(), 3u);
}

TEST_F(ArmyTest, GaugesFillInTenthsAndMarkTheSkillReady) {
    Army& hero = Place(2);
    Plain(hero);
    hero.hero_aSkill_coolTimeMax = 1;
    hero.hero_bSkill_coolTimeMax = 0.45f;
    hero.hero_rank = 2;
    // At 64 frames a second a step of 0.1 takes seven frames.
    Tick(34);
    EXPECT_NEAR(hero.hero_aSkill_coolTime, 0.4f, 1e-4f);
    EXPECT_NEAR(hero.hero_bSkill_coolTime, 0.4f, 1e-4f);
    Tick();
    EXPECT_NEAR(hero.hero_aSkill_coolTime, 0.5f, 1e-4f);
    EXPECT_EQ(hero.hero_bSkill_coolTime, 0) << "the automatic gauge starts over when it fills";
    EXPECT_NEAR(hero.SkillBar->transform().localScale().x, 0.5f, 1e-4f);
    hero.hero_Silence = true;
    Tick(35);
    EXPECT_NEAR(hero.hero_aSkill_coolTime, 0.5f, 1e-4f);
    EXPECT_EQ(hero.hero_bSkill_coolTime, 0);
    hero.hero_Silence = false;
    Tick(42);
    EXPECT_TRUE(hero.skillOn);
    EXPECT_EQ(hero.hero_aSkill_coolTime, 1);
    EXPECT_TRUE(hero.skillIcon->gameObject().activeSelf());
    EXPECT_TRUE(hero.IsInvoking("ActiveRangeOn"));
    Tick(64);
    EXPECT_TRUE(hero.skillOn) << "a ready skill waits to be cast";
    hero.hero_Faint = true;
    Tick();
    EXPECT_FALSE(hero.skillOn);
    EXPECT_FALSE(hero.IsInvoking("ActiveRangeOn"));
    EXPECT_EQ(hero.skillIcon->color.a, 0.5f);

    // Below rank 2 the automatic gauge stands still.
    Army& low = Place(3, 1, 5);
    low.hero_rank = 1;
    Tick(64);
    EXPECT_EQ(low.hero_bSkill_coolTime, 0);
}

TEST_F(ArmyTest, HeroesTakeNoDamage) {
    Army& hero = Place(1);
    const float before = hero.hero_damage;
    hero.Damage(1e9f, HitPierce);
    EXPECT_EQ(hero.hero_damage, before);
    EXPECT_EQ(hero.currentState, ArmyState::stay);
}

}  // namespace
