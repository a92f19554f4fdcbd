// Checks of a monster's life: the damage rule over scripted draws, shields, death and its payout, the leak,
// walking and looping, contacts, knock-back and the skill gauge.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "battle/GameManager.h"
#include "battle/Tower.h"
#include "core/GameData.h"
#include "core/PhysicsLayers.h"
#include "core/SoundClips.h"
#include "core/Stores.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Skeleton.h"
#include "platform/store/StoreInstall.h"
#include "stages/TileMaker.h"
#include "tests/battle/BattleFixture.h"
#include "units/Enemy.h"
#include "units/MonsterDefence.h"
#include "units/damageFont.h"
#include "units/effScriot.h"

namespace {

// A gate or tower stand-in that keeps the hits it took.
class HitTarget : public engine::Behaviour, public IDamageable {
  public:
    // Damage and hit kind in order of arrival. The contact tests check the size as well, so a
    // contact that struck on several frames would be noticed.
    std::vector<std::pair<float, int>> hits;
    void Damage(float damageTaken, int state) override { hits.emplace_back(damageTaken, state); }
};

// Runs a test's code once, inside a frame.
class FrameRunner : public engine::Behaviour {
  public:
    std::function<void()> fn;
    void Update() override {
        // The exchange empties fn before the call, so the function cannot run a second time even
        // if another update comes before the runner is destroyed.
        if (fn) std::exchange(fn, nullptr)();
    }
};

class EnemyTest : public BattleTest {
  protected:
    engine::Ref<engine::GameObject> battle;  // the object of the registered controller
    // Mana when the battle began; Reports subtracts it so that it shows gains and not the starting
    // amount.
    float manaAtStart = 0;

    void SetUp() override {
        BattleTest::SetUp();
        core::Plain().SetInt("Language", 1);
        core::Scrambled().SetInt("Mode", 0);
        core::Scrambled().SetInt("Stage", 2);
        // Four points in a straight line to the right give three segments of 0.96 units each. The
        // walking tests take their times and positions from this path.
        TileMaker::movePath = {{0, 0}, {1, 0}, {2, 0}, {3, 0}};
        NewBattle();
    }
    // Replaces the controller with a fresh one, started and registered, at stage 0 and wave 0 and with no
    // report taken yet.
    void NewBattle() {
        engine::Time::SetTimeScale(1);  // a defeat stops the clock
        if (engine::GameObject* old = battle.get()) {
            engine::Destroy(*old);
            // Destruction takes effect at the end of a frame, so one has to pass before the next
            // controller is created; otherwise two would exist side by side.
            Frames(1);
        }
        engine::GameObject& obj = engine::GameObject::Create("GameManager");
        battle = &obj;
        obj.AddComponent<GameManager>();
        Frames(1);  // its start step
        GameManager& gm = Battle();
        // Set after the start step so that whatever stage the start chose is replaced. The level
        // of 5 that Spawn promises depends on it.
        gm.gi_Stage = 0;
        manaAtStart = gm.mpPoint;
    }
    // Looks the controller up on each call, because NewBattle replaces it and a kept pointer would
    // go stale.
    static GameManager& Battle() {
        GameManager* gm = GameData::Instance().gameManager;
        if (gm == nullptr) ADD_FAILURE() << "no battle controller";
        return *gm;
    }
    // What the monsters reported since the controller was made, read from its counters in a fixed order:
    // mana, score, monsters alive, battle-field kills, kills, the dungeon clear timer, the defeat.
    std::string Reports() const {
        const GameManager& gm = Battle();
        // A count of one prints the bare name and a higher one adds it, as in "MonKill x2", so a
        // monster counted twice fails the comparison of texts.
        const auto times = [](const char* name, int n) {
            return n == 1 ? std::string(name) : std::string(name) + " x" + std::to_string(n);
        };
        std::vector<std::string> out;
        // Counters at zero are left out here and below, so an empty string means that nothing was
        // reported.
        if (const int mana = static_cast<int>(gm.mpPoint - manaAtStart); mana != 0)
            out.push_back("MpPointUp " + std::to_string(mana));
        if (gm.ScoreNum != 0) out.push_back("GameScore " + std::to_string(gm.ScoreNum));
        // Spawn does not raise this counter, so one monster taken off the field shows as -1.
        if (gm.monLiveNum != 0) out.push_back("MonLive " + std::to_string(gm.monLiveNum));
        if (gm.monLiveKillNum != 0) out.push_back(times("MonLiveMonKill", gm.monLiveKillNum));
        if (gm.monKillNum != 0) out.push_back(times("MonKill", gm.monKillNum));
        // Shows that the clear timer is pending, not that it has fired.
        if (gm.IsInvoking("DungenClearOn")) out.push_back("DungenClearTimeOn");
        if (gm.gameOverOn) out.push_back("GameOver");
        std::string s;
        for (const auto& r : out) s += (s.empty() ? "" : ", ") + r;
        return s;
    }
    // A monster of that code, set up at wave 0 (level 5 in every mode), standing at path point 0; the stage
    // code is given to it afterwards.
    Enemy& Spawn(int code, int stage = 1) {
        engine::GameObject& obj = engine::Instantiate(Enemy::kTemplatePath, engine::Vector3(-2.4f, -1.6f, 0));
        Enemy& e = *obj.GetComponent<Enemy>();
        e.initMonSetting(code);
        // initMonSetting takes the stage from the battle, so this assignment must follow it or it
        // would be overwritten. The monster's values still come from the battle's stage 0.
        e.StageNum = stage;
        return e;
    }
    // Runs fn inside the next frame's update.
    void InFrame(std::function<void()> fn) {
        engine::GameObject& runner = engine::GameObject::Create("Runner");
        auto& probe = runner.AddComponent<FrameRunner>();
        probe.fn = std::move(fn);
        Frames(1);
        engine::Destroy(runner);
    }
    // The text of the newest floating label.
    std::string LastLabel() const {
        const auto& objects = eng.objects();
        // Searches from the back of the object list, where the newest objects are, so labels left
        // by earlier hits do not hide the latest one.
        for (auto it = objects.rbegin(); it != objects.rend(); ++it)
            if (auto* f = (*it)->GetComponent<damageFont>()) return f->ScriptTxt->text;
        return "(none)";
    }
};

TEST_F(EnemyTest, DamageByHitKindOverScriptedDraws) {
    struct Case {
        const char* what;
        int kind;
        // Draws in the order they are used: dodge first, then block. A chance wins when the draw
        // is at most ten times its value: a dodge of 8 wins at 80 and loses at 81, a block of 1
        // wins at 10 and loses at 11.
        std::vector<double> draws;
        bool faint;
        // Defence 1000 leaves a factor of 0.775, and a block leaves a fifth of the rest. A hit of
        // 100 costs 77.5, or 15.5 when blocked, while the labels cut the fraction off and show 77
        // and 15.
        float hpLost;
        const char* label;
    } cases[] = {
        {"dodged at the chance", 0, {80}, false, 0, "Dodged"},
        {"blocked after defence", 0, {81, 10}, false, 100 * 0.775f * 0.2f, "Blocked\n-15"},
        {"normal hit", 0, {81, 11}, false, 100 * 0.775f, "-77"},
        {"critical not blocked", 1, {1000, 1000}, false, 100 * 0.775f, "Critical\n-77"},
        {"critical blocked", 1, {1000, 1}, false, 100 * 0.775f * 0.2f, "Blocked\n-15"},
        {"pierce ignores everything", 2, {}, false, 100, "Pierce\n-100"},
        {"percentage ignores everything", 7, {}, false, 100, "Skill Dmg\n-100"},
        {"skill takes defence only", 5, {}, false, 100 * 0.775f, "Skill Dmg\n-77"},
        {"teleport rolls like a normal hit", 16, {1000, 1000}, false, 100 * 0.775f, "Teleport"},
        {"fainted: no defence, still rolls", 0, {81, 11}, true, 100, "-100"},
        {"fainted: still blocks", 0, {81, 10}, true, 20, "Blocked\n-20"},
        {"fainted skill keeps defence", 5, {}, true, 100 * 0.775f, "Skill Dmg\n-77"},
    };
    for (const Case& c : cases) {
        Enemy& e = Spawn(3);
        e.mon_def = 1000;
        e.mon_dodge = 8;
        e.mon_block = 1;
        e.mon_Faint = c.faint;
        const float before = e.currentHP;
        // Scripted after Spawn, because setting up a monster can use draws of its own.
        eng.random().Script(c.draws);
        e.Damage(100, c.kind);
        // All scripted draws must have been used: one for a dodge, which ends the hit, and two
        // when the block is rolled as well. A leftover would also slip into the next case.
        EXPECT_EQ(eng.random().ScriptedLeft(), 0u) << c.what;
        EXPECT_FLOAT_EQ(before - e.currentHP, c.hpLost) << c.what;
        EXPECT_EQ(LastLabel(), c.label) << c.what;
        EXPECT_EQ(e.MonHit, 0) << c.what;
    }
}

TEST_F(EnemyTest, ChancesOfAHundredAlwaysWin) {
    Enemy& e = Spawn(3);
    e.mon_dodge = 100;
    // The highest draw used in these tests still dodges, since 100 times ten is 1000.
    eng.random().Script({1000});
    const float hp = e.currentHP;
    e.Damage(50, 0);
    EXPECT_EQ(e.currentHP, hp);
    e.mon_dodge = 0;
    e.mon_block = 100;
    e.mon_def = 0;
    // With a dodge of 0 even a draw of 1 fails, and with a block of 100 even 1000 succeeds.
    // Without defence, 50 is cut to a fifth: 10.
    eng.random().Script({1, 1000});
    e.Damage(50, 1);
    EXPECT_FLOAT_EQ(hp - e.currentHP, 10);
    EXPECT_EQ(LastLabel(), "Blocked\n-10");
}

TEST_F(EnemyTest, BondageTakesBlockAndDodgeAtTheFirstHit) {
    Enemy& e = Spawn(3);
    e.mon_Bondage = true;
    // Draws of 1 would win both rolls at the usual chances of kind 3. The hit has to clear block
    // and dodge before rolling, while df_mon_dodge keeps the 8.
    eng.random().Script({1, 1});
    e.Damage(10, 0);
    EXPECT_EQ(e.mon_block, 0);
    EXPECT_EQ(e.mon_dodge, 0);
    EXPECT_EQ(e.df_mon_dodge, 8);
    EXPECT_NE(LastLabel(), "Dodged");
}

TEST_F(EnemyTest, ShieldChargesAbsorbWholeHits) {
    Enemy& e = Spawn(3);
    engine::GameObject& shield = engine::GameObject::Create("shieldOb", &e.gameObject());
    shield.AddComponent<effScriot>();
    engine::Ref<engine::GameObject> shieldRef(shield);
    e.shieldOb = &shield;
    e.ShieldHp = 2;
    const float hp = e.currentHP;

    // A hit costs one charge whatever its size, and even the piercing kind 2 is absorbed. The
    // label shows the charges left, here 1.
    e.Damage(500, 2);
    EXPECT_EQ(LastLabel(), "Shield\n+1");
    e.Damage(500, 2);
    EXPECT_EQ(LastLabel(), "Shield\n+0");
    EXPECT_EQ(e.currentHP, hp);
    // The shield object outlives its last charge briefly: it is still there after 4 frames and
    // gone after 8.
    Run(4 / 60.0);
    EXPECT_TRUE(shieldRef);
    Run(4 / 60.0);
    EXPECT_FALSE(shieldRef);
    e.Damage(500, 2);
    EXPECT_EQ(e.currentHP, hp - 500);

    // This flag absorbs a hit even with the charges used up, and its label carries a minus sign
    // where the charges show a plus.
    e.mon_P_Shield = true;
    e.Damage(500, 2);
    EXPECT_EQ(LastLabel(), "Shield\n-0");
    EXPECT_EQ(e.currentHP, hp - 500);
}

TEST_F(EnemyTest, DeathIsFinalAndPaysOnce) {
    Enemy& e = Spawn(3);
    engine::Ref<engine::GameObject> ref(e.gameObject());
    // Kind 2 ignores defence, so this is 10 more than needed; the health must stop at 0 and not go
    // negative.
    e.Damage(e.currentHP + 10, 2);
    EXPECT_TRUE(e.Death);
    EXPECT_EQ(e.currentState, EnemyState::dead);
    EXPECT_EQ(e.currentHP, 0);
    EXPECT_EQ(e.CurrentAnimation, "DT");
    // These calls reach a monster that is already dead. None may change its state or report again,
    // so the payout below holds a single kill.
    e.Damage(10, 2);
    e.NuckBack(1);
    e.GoStart();
    e.AttackEnd2();
    e.DeadKillEnd();
    EXPECT_EQ(e.currentState, EnemyState::dead);
    EXPECT_EQ(Reports(), "MpPointUp 5, MonKill");
    // 89 frames are just under 1.5 s and 91 just over, so the body remains for a second and a
    // half.
    Run(89 / 60.0);
    EXPECT_TRUE(ref);
    Run(2 / 60.0);
    EXPECT_FALSE(ref);
}

TEST_F(EnemyTest, PayoutByMode) {
    struct Case {
        int code, stage;
        const char* reports;
    } cases[] = {
        {3, 1, "MpPointUp 5, MonKill"},
        {3, 50001, "MpPointUp 5, MonKill"},
        {3, 220001, "MpPointUp 5, MonKill"},
        {3, 400001, "MpPointUp 5, GameScore 5, MonLive -1, MonLiveMonKill"},
        {3, 500000, "MpPointUp 5, MonKill"},
        {2003, 510001, "MpPointUp 5, GameScore 50, MonLive -1, MonKill"},
        {3, 600001, "MpPointUp 5, MonKill"},
        {503, 210001, "MpPointUp 5, MonKill, DungenClearTimeOn"},
        {3003, 210001, "MpPointUp 5, MonKill"},
        {503, 200001, "MpPointUp 5, MonKill"},
    };
    for (const Case& c : cases) {
        // The counters add up over a battle, so each case needs a new controller to be compared on
        // its own.
        NewBattle();
        Enemy& e = Spawn(c.code, c.stage);
        // Kind 7 takes its damage unreduced and rolls nothing, so this kills at once whatever the
        // monster's defence.
        e.Damage(1e9f, 7);
        EXPECT_EQ(Reports(), c.reports) << c.code << " in " << c.stage;
    }
}

// A leak pays no mana or score. Code 503 in stage 210001 ends the battle instead of counting a
// kill, whereas code 3 in the same stage is an ordinary leak.
TEST_F(EnemyTest, LeakByModeCountsOnce) {
    struct Case {
        int code, stage;
        const char* reports;
    } cases[] = {
        {3, 1, "MonKill"},      {3, 100001, "MonKill"},
        {3, 500000, "MonKill"}, {3, 520001, "MonLive -1, MonKill"},
        {3, 600001, "MonKill"}, {503, 210001, "GameOver"},
        {3, 210001, "MonKill"},
    };
    for (const Case& c : cases) {
        NewBattle();
        Enemy& e = Spawn(c.code, c.stage);
        engine::Ref<engine::GameObject> ref(e.gameObject());
        // Within one frame: the gate contact's leak, the path end and a last hit.
        InFrame([&] {
            e.DeadKillEnd();
            EXPECT_TRUE(ref);  // removed at the end of the frame
            // The object is still there, so the monster itself has to remember that it has leaked.
            // A second leak or the killing hit below would otherwise add a count, or pay mana.
            e.DeadKillEnd();
            e.Damage(1e9f, 7);
        });
        EXPECT_FALSE(ref);
        EXPECT_EQ(Reports(), c.reports) << c.code << " in " << c.stage;
    }
}

TEST_F(EnemyTest, WalksThePathFacingItsWayAndLeaksAtTheEnd) {
    Enemy& e = Spawn(3);  // speed 0.9: 10/9 s a segment
    engine::Ref<engine::GameObject> ref(e.gameObject());
    Run(2 / 60.0);
    EXPECT_EQ(e.maxCount, 4);
    EXPECT_LT(e.tempMonObj->transform().localScale().x, 0);  // the path goes right
    const engine::Vector3 p = e.transform().position();
    // fTime is the fraction of the current segment from 0 to 1, not seconds, so x is the start
    // point plus that share of 0.96.
    EXPECT_NEAR(p.x, -2.4f + 0.96f * e.fTime, 1e-4);
    // Monsters walk 0.3 above the cell's own y of -1.6, and z follows y.
    EXPECT_FLOAT_EQ(p.y, -1.3f);
    EXPECT_FLOAT_EQ(p.z, p.y);
    // 72 frames are 1.2 s, just past the 1.11 s of the first segment. With the 130 below they make
    // 3.37 s, just past the 3.33 s of all three.
    Run(70 / 60.0);
    EXPECT_EQ(e.nowCount, 1);
    Run(130 / 60.0);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Reports(), "MonKill");
}

TEST_F(EnemyTest, LoopsInTheBattleFieldAndTheTrialTower) {
    for (int stage : {400001, 630040}) {
        NewBattle();
        Enemy& e = Spawn(3, stage);
        engine::Ref<engine::GameObject> ref(e.gameObject());
        Run(205 / 60.0);  // past the last point
        ASSERT_TRUE(ref) << stage;
        // The path ended about 0.08 s earlier, too short a time to walk a segment. An index of 1
        // therefore means the loop resumes at point 1 and not at point 0.
        EXPECT_EQ(e.nowCount, 1) << stage;
        EXPECT_EQ(Reports(), "") << stage;
        engine::Destroy(e.gameObject());
        Frames(1);
    }
}

TEST_F(EnemyTest, GateContactHitsTheGateAndLeaksOnce) {
    engine::GameObject& gate = engine::GameObject::Create("Goddess");
    gate.tag = "Goddess";
    gate.SetLayer(layers::kGate);
    // Centred on path point 2 at walking height, so the monster touches it well before the path
    // ends at 3.33 s. The leak seen after 2 s therefore comes from the contact.
    gate.transform().SetPosition({-0.48f, -1.3f, 0});
    auto& box = gate.AddComponent<engine::BoxCollider2D>();
    box.size = {0.4f, 0.4f};
    box.isTrigger = true;
    auto& target = gate.AddComponent<HitTarget>();

    Enemy& e = Spawn(2003);  // gate damage 2
    engine::Ref<engine::GameObject> ref(e.gameObject());
    Run(2);
    EXPECT_FALSE(ref);
    // Size 1 shows that the gate was struck once, and the assertion guards the element access
    // below.
    ASSERT_EQ(target.hits.size(), 1u);
    EXPECT_EQ(target.hits[0].first, 2);
    EXPECT_EQ(target.hits[0].second, 0);
    EXPECT_EQ(Reports(), "MonKill");
}

TEST_F(EnemyTest, TowerContactTradesBlowsAndKnocksBack) {
    engine::GameObject& tower = engine::GameObject::Create("Tower");
    tower.tag = "Tower";
    tower.SetLayer(layers::kTower);
    tower.transform().SetPosition({-1.2f, -1.3f, 0});
    auto& box = tower.AddComponent<engine::BoxCollider2D>();
    box.size = {0.2f, 0.2f};
    box.isTrigger = true;
    auto& target = tower.AddComponent<HitTarget>();  // takes the monster's blow
    auto& blocker = tower.AddComponent<Tower>();     // hits back with its attack
    blocker.tower_atk = 57;
    blocker.SetEnabled(false);  // no periodic attack of its own

    Enemy& e = Spawn(3);  // tower damage 1, defence 375
    const float hp = e.currentHP;
    int frames = 0;
    // Stops in the frame of the first contact, so the state and health below are read before the
    // knock-back ends. The limit of 120 frames keeps a missed contact from hanging the test.
    while (target.hits.empty() && frames < 120) {
        Frames(1);
        ++frames;
    }
    ASSERT_EQ(target.hits.size(), 1u);
    EXPECT_EQ(target.hits[0], std::make_pair(1.0f, 5));
    // The tower's 57 is reduced by the monster's defence through the same function the game code
    // offers, so the expected value follows that rule if it changes.
    EXPECT_NEAR(hp - e.currentHP, 57 * MonsterDefenceFactor(375), 1e-2);
    EXPECT_EQ(LastLabel(), "Armor Break\n-1");
    EXPECT_EQ(e.currentState, EnemyState::nuckback);
    // Knocked back on the first segment: it stays at point 0 and walks that segment again from its start.
    ASSERT_EQ(e.nowCount, 0);
    for (int i = 0; i < 60 && e.currentState == EnemyState::nuckback; ++i) Frames(1);
    EXPECT_EQ(e.currentState, EnemyState::move);
    EXPECT_EQ(e.nowCount, 0);
    Frames(1);
    // A frame of walking covers about 0.014 units, so a tolerance of 0.05 accepts a restart at the
    // first point but not one from the place of contact.
    EXPECT_NEAR(e.transform().position().x, -2.4f, 0.05f);
}

TEST_F(EnemyTest, KnockBackMirrorsTheSegmentFraction) {
    Enemy& e = Spawn(3);
    Run(80 / 60.0);  // on the second segment
    ASSERT_EQ(e.nowCount, 1);
    // Read before the knock-back changes it. After 80 frames it is about 0.2, as 0.22 s of the
    // second segment have passed at speed 0.9.
    const float f = e.fTime;
    e.NuckBack(0.02f);
    Frames(1);
    // Knock-back advances the fraction at five times the walking speed, and the position is taken
    // backwards on the segment before. From 0.2 one frame gives 0.275, so x = -2.4 + 0.96 * 0.725,
    // about -1.70.
    const float f2 = f + kFrame * 0.9f * 5;
    EXPECT_NEAR(e.transform().position().x, -2.4f + 0.96f * (1 - f2), 1e-4);
}

TEST_F(EnemyTest, SkillGaugeFiresOnPathPointsOnly) {
    // Kind 4 has a skill every 5 s. Standing still it fires as soon as the gauge is full.
    Enemy& still = Spawn(4);
    // With no speed the monster stays on its path point, so nothing but the gauge decides when it
    // fires.
    still.mon_mvSpd = 0;
    Run(5 + 5 / 60.0);
    EXPECT_EQ(still.currentState, EnemyState::attack);  // the skill pose
    EXPECT_EQ(still.skillTime, 0);

    // Fear keeps the gauge empty; silence stops it; bondage and sleep hold it full.
    Enemy& afraid = Spawn(4);
    afraid.mon_mvSpd = 0;
    afraid.mon_horror = true;
    Enemy& silent = Spawn(4);
    silent.mon_mvSpd = 0;
    silent.mon_Silence = true;
    Enemy& bound = Spawn(4);
    bound.mon_mvSpd = 0;
    bound.mon_Bondage = true;
    Run(6);
    EXPECT_EQ(afraid.skillTime, 0);
    EXPECT_EQ(silent.skillTime, 0);
    // Six seconds have passed, so the gauge stops at its limit of 5 and does not run on while the
    // monster is bound.
    EXPECT_EQ(bound.skillTime, 5);
    for (Enemy* e : {&afraid, &silent, &bound}) EXPECT_NE(e->currentState, EnemyState::attack);

    // A walking monster with a full gauge waits for the next path point.
    Enemy& walker = Spawn(4);
    walker.mon_mvSpd = 0.15f;  // one segment in 6.7 s
    Run(5 + 5 / 60.0);
    // After 5.08 s at this speed the monster is about three quarters along its segment, so the
    // full gauge has to wait although nothing else holds it back.
    EXPECT_EQ(walker.skillTime, 5);
    EXPECT_EQ(walker.currentState, EnemyState::move);
    // Within 2 s it reaches the point and fires there: the gauge empties.
    for (int i = 0; i < static_cast<int>(2 / kFrame) && walker.currentState != EnemyState::attack; ++i)
        Frames(1);
    EXPECT_EQ(walker.currentState, EnemyState::attack);
    EXPECT_EQ(walker.skillTime, 0);
}

TEST_F(EnemyTest, EliteShowsItsBarsAndBadge) {
    Enemy& elite = Spawn(2004);
    EXPECT_TRUE(elite.monIcon1->activeSelf());
    EXPECT_FALSE(elite.monIcon2->activeSelf());
    // An elite shows its health bar from the start, whereas a normal monster's has zero scale
    // until it is hit. The skill bar starts at zero scale because its gauge is empty.
    EXPECT_EQ(elite.hpBar->transform().localScale(), engine::Vector3(1, 1, 0));
    EXPECT_TRUE(elite.spBarPos->activeSelf());
    EXPECT_EQ(elite.spBar->transform().localScale(), engine::Vector3::zero());
    Enemy& normal = Spawn(4);
    EXPECT_EQ(normal.hpBar->transform().localScale(), engine::Vector3::zero());
    EXPECT_FALSE(normal.spBarPos->activeSelf());
    // High draws fail both the dodge and the block roll, so the hit lands and the bars appear.
    eng.random().Script({1000, 1000});
    normal.Damage(100, 0);
    EXPECT_EQ(normal.hpBarBG->transform().localScale(), engine::Vector3(1, 1, 0));
    // The bar's width is the share of health left.
    EXPECT_FLOAT_EQ(normal.hpBar->transform().localScale().x, normal.currentHP / normal.maxHP);
    EXPECT_TRUE(normal.spBarPos->activeSelf());
}

TEST_F(EnemyTest, SetUpTakesTheBattlesStageAndWave) {
    // Stage and wave have to be set before Spawn, because the monster reads them while it is being
    // set up.
    Battle().gi_Stage = 20;
    Battle().gi_Wave = 3;
    Enemy& e = Spawn(3003, 20);
    EXPECT_EQ(e.StageNum, 20);
    EXPECT_EQ(e.level, 22);
    EXPECT_EQ(e.monNum, 3);
    EXPECT_EQ(e.monBoss, 2);
    // 440 is 20 times the level of 22. In the payout table above, at level 5, code 3 scores 5 and
    // code 2003 scores 50.
    EXPECT_EQ(e.MonScore, 440);
    EXPECT_TRUE(e.monIcon2->activeSelf());
    // A kill in wave 3 pays 20 mana.
    e.Damage(1e12f, 7);
    EXPECT_EQ(Reports(), "MpPointUp 20, MonKill");
}

TEST_F(EnemyTest, SmeltingDungeonMonstersStandOnInnerPoints) {
    Battle().gi_Stage = 220001;
    Battle().gi_Wave = 1;
    TileMaker::movePath = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {5, 1}, {5, 2}, {5, 3}, {5, 4}};
    // With ten path points the inner ones are 1 to 8. Draws of 1 and 8 are the limits, while 0 and
    // 9 would be the two ends of the path and must still lead to an inner point.
    for (double draw : {1.0, 8.0, 0.0, 9.0}) {
        // Unlike in the damage tests, the script comes before Spawn, since the point is drawn
        // during set-up.
        eng.random().Script({draw});
        Enemy& e = Spawn(47, 220001);
        EXPECT_GE(e.nowCount, 1);
        EXPECT_LE(e.nowCount, 8);
        EXPECT_EQ(e.mon_mvSpd, 0);
        const engine::Vector3 at = e.transform().position();
        // Two seconds would carry a walking monster of kind 3 past a whole segment, so an
        // unchanged position shows that this one stands still.
        Run(2);
        EXPECT_FLOAT_EQ(e.transform().position().x, at.x);
        EXPECT_FLOAT_EQ(e.transform().position().y, at.y);
    }
    EXPECT_EQ(Reports(), "");
}

TEST_F(EnemyTest, PausedBattleFreezesMonstersAndLabelsSpeakItsLanguage) {
    Enemy& e = Spawn(3);
    Battle().GamePauseOk = true;
    Run(0.5);
    // The monster has not moved since it was created, so its fraction is still exactly 0; one
    // frame after the pause it must have grown.
    EXPECT_EQ(e.fTime, 0);
    Battle().GamePauseOk = false;
    Frames(1);
    EXPECT_GT(e.fTime, 0);
    // The stored language is still 1, so a Korean label shows that the running battle's own
    // setting takes precedence.
    Battle()._Language = 2;
    e.Damage(10, 2);
    EXPECT_EQ(LastLabel(), "관통\n-10");
}

}  // namespace
