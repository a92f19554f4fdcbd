// Tests of the waves on the authored battle scene: the start button, spawn timings, wave progress, the
// counters, score and time bonus, the payout and leak per mode, and each mode's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "battle/GameScene.h"
#include "battle/Tower.h"
#include "core/GameData.h"
#include "core/SoundClips.h"
#include "core/SoundManager.h"
#include "core/Stores.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Widgets.h"
#include "platform/store/StoreInstall.h"
#include "stages/TileMaker.h"
#include "tests/battle/BattleFixture.h"
#include "units/Enemy.h"

namespace {

class WavesTest : public BattleTest {
  protected:
    // Loads the battle of that launch mode and stage and runs its first frames.
    GameManager& Launch(int mode, int stage = 1) {
        // Both settings are stored before the base launch, so the battle it loads starts with
        // them. This Launch hides the base one of the same name, hence the qualified call.
        core::Scrambled().SetInt("Mode", mode);
        core::Scrambled().SetInt("Stage", stage);
        return BattleTest::Launch();
    }
    void Seconds(float s) { Run(s); }

    // Monsters on the field, alive or dying.
    std::vector<Enemy*> Monsters() const {
        std::vector<Enemy*> out;
        // Destroyed objects can still be in the engine's list, so they are skipped here; dying
        // monsters are kept, and Alive filters those out.
        for (engine::GameObject* o : eng.objects())
            if (auto* e = o->GetComponent<Enemy>(); e && !o->destroyed()) out.push_back(e);
        return out;
    }
    std::vector<Enemy*> Alive() const {
        std::vector<Enemy*> out;
        for (Enemy* e : Monsters())
            if (!e->Death) out.push_back(e);
        return out;
    }
    void KillAll() {
        // Alive returns a separate vector, so monsters that die or vanish during the loop do not
        // disturb it. The damage is far beyond any hit points used here.
        for (Enemy* e : Alive()) e->Damage(1e12f, 7);
    }
    // Runs frames, killing every monster the moment it appears, until the wave counter moves on or time
    // runs out; returns the seconds it took.
    float KillWave(GameManager& gm, float limit) {
        // The starting wave is remembered so that the loop can see the counter move. Running out
        // of time raises no failure, so the caller has to check the wave or the clear flag
        // afterwards.
        const int wave = gm.gi_Wave;
        float t = 0;
        while (gm.gi_Wave == wave && !gm.b_GameClearOn && t < limit) {
            Frames(1);
            t += kFrame;
            KillAll();
        }
        return t;
    }
    static std::string Text(const engine::Ref<engine::Text>& t) { return t ? t->text : "<none>"; }
};

TEST_F(WavesTest, StartButtonStartsWaveOneAndItsMonstersComeEveryOnePointFourSeconds) {
    GameManager& gm = Launch(0, 1);
    ASSERT_TRUE(gm.gameStartButton);
    ASSERT_TRUE(gm.gameStartButton->GetComponent<engine::Button>()->Press());
    EXPECT_TRUE(gm.GameStartOn);
    EXPECT_EQ(gm.gi_Wave, 1);
    EXPECT_FALSE(gm.gameStartButton->activeSelf());
    EXPECT_FALSE(gm.gameRestartButton->activeSelf());
    EXPECT_TRUE(gm.speedButtonOb->activeSelf());
    EXPECT_EQ(Text(gm.WaveTxt), "WAVE 1<color=#ffae00><size=26> / 3</size></color>");
    EXPECT_TRUE(gm.stageNextUI->activeSelf());

    // Record when each monster appears.
    std::vector<double> spawned;
    // Spawn times are measured from here, after the button press. Seventeen seconds cover the
    // whole wave: the tenth monster is due at 2.5 + 9 x 1.4 = 15.1 s.
    const double start = eng.time();
    for (int f = 0; f < static_cast<int>(17 / kFrame); ++f) {
        // Sampling after each frame makes a spawn time good to about one frame. The loop below
        // adds one time for each new monster, which works only while none is removed, so nothing
        // is killed in this test.
        Frames(1);
        while (spawned.size() < Monsters().size()) spawned.push_back(eng.time() - start);
    }
    EXPECT_FALSE(gm.stageNextUI->activeSelf());
    // The count equals the length of the wave's list, "112x10" for stage 1; later waves of the
    // stage give 12 and 15.
    EXPECT_EQ(gm.waveArrayNum, 10);
    ASSERT_EQ(spawned.size(), 10u);
    // The first 2.5 s after the start, then one every 1.4 s, each wait rounded up to whole frames.
    EXPECT_NEAR(spawned[0], 2.5, 2.5 * kFrame);
    // Gaps are compared between neighbours, so the rounding of earlier waits does not pile up in
    // the tolerance.
    for (size_t i = 1; i < spawned.size(); ++i) EXPECT_NEAR(spawned[i] - spawned[i - 1], 1.4, kFrame) << i;
    EXPECT_TRUE(gm.waveMonEnd);

    // Monsters take the wave's level and start at path point 0.
    Enemy* first = Monsters().front();
    EXPECT_EQ(first->StageNum, 1);
    EXPECT_EQ(first->level, 1);
    EXPECT_EQ(first->maxCount, static_cast<int>(TileMaker::movePath.size()));
}

TEST_F(WavesTest, CampaignWavesFollowOneSecondAfterTheLastKillAndTheClearFollowsWaveThree) {
    GameManager& gm = Launch(0, 1);
    const float mana = gm.mpPoint;
    gm.GameStartWave();
    KillWave(gm, 30);
    EXPECT_EQ(gm.gi_Wave, 2);
    // The kill count starts again with each wave, while the two quest counters keep the 10 kills.
    EXPECT_EQ(gm.monKillNum, 0);
    EXPECT_EQ(core::Scrambled().GetInt("QuestDNum1"), 10);
    EXPECT_EQ(core::Scrambled().GetInt("QuestWNum1"), 10);
    // Wave 1 kills pay 10 mana each (5 x wave + 5).
    EXPECT_GE(gm.mpPoint, mana + 100);

    KillWave(gm, 40);
    EXPECT_EQ(gm.gi_Wave, 3);
    EXPECT_EQ(gm.waveArrayNum, 12);

    // A kill in wave 3 pays 20 mana.
    while (Alive().empty()) Frames(1);
    // Read directly before the kill with no frame in between, so the gain can be compared exactly:
    // 5 x 3 + 5 = 20.
    const float before = gm.mpPoint;
    Alive().front()->Damage(1e12f, 7);
    EXPECT_EQ(gm.mpPoint, before + 20);

    // Wave 3: the kill of the last monster sets the end and schedules the clear 1.5 s later.
    float t = 0;
    // Wave 3 has 15 monsters, the last due about 2.5 + 14 x 1.4 = 22.1 s after the wave starts, so
    // 40 s leaves room.
    while (!gm.b_GameClearOn && t < 40) {
        Frames(1);
        t += kFrame;
        KillAll();
    }
    ASSERT_TRUE(gm.b_GameClearOn);
    EXPECT_EQ(gm.waveArrayNum, 15);
    EXPECT_TRUE(gm.IsInvoking("GameClearOn"));
    EXPECT_FALSE(gm.GamePauseOk);
    // 1.45 s and then 1.55 s in total bracket the scheduled clear. GamePauseOk turns true only
    // when the clear itself runs, not when it is scheduled.
    Seconds(1.45f);
    EXPECT_FALSE(gm.GamePauseOk);
    Seconds(0.1f);
    EXPECT_TRUE(gm.GamePauseOk);
    EXPECT_TRUE(gm.gameOverOn);
    EXPECT_EQ(gm.endedResults, std::vector<std::string>{"GameClearOn"});
    EXPECT_EQ(core::Scrambled().GetInt("GameClearOn"), 1);  // the campaign result is written at once
}

TEST_F(WavesTest, NextWaveStartsOneSecondAfterTheLastKillAndSpawnsTwoAndAHalfSecondsLater) {
    GameManager& gm = Launch(0, 1);
    gm.GameStartWave();
    // Negative means no last kill yet. The loop stops in the very frame in which a kill schedules
    // WaveStart, which makes that frame's time the reference for the next wait.
    double lastKill = -1;
    for (int f = 0; f < static_cast<int>(30 / kFrame) && lastKill < 0; ++f) {
        Frames(1);
        KillAll();
        if (gm.IsInvoking("WaveStart")) lastKill = eng.time();
    }
    ASSERT_GE(lastKill, 0);
    EXPECT_EQ(gm.gi_Wave, 1);
    while (gm.gi_Wave == 1 && eng.time() < lastKill + 2) Frames(1);
    // Stepping by whole frames can overshoot a wait, so the tolerance is one and a half frames.
    EXPECT_NEAR(eng.time() - lastKill, 1.0, 1.5 * kFrame);
    const double waveStart = eng.time();
    while (Alive().empty() && eng.time() < waveStart + 4) Frames(1);
    EXPECT_NEAR(eng.time() - waveStart, 2.5, 1.5 * kFrame);
    ASSERT_EQ(Alive().size(), 1u);
    // Level 2 shows that the monster belongs to the new wave and is no leftover of wave 1.
    EXPECT_EQ(Alive().front()->level, 2);
}

TEST_F(WavesTest, LeaksAdvanceTheWaveAndTheGateLosesTheBattle) {
    GameManager& gm = Launch(0, 1);
    gm.GameStartWave();
    engine::GameObject* gate = engine::GameObject::FindWithTag("Goddess");
    ASSERT_NE(gate, nullptr);
    Tower* tower = gate->GetComponent<Tower>();
    ASSERT_NE(tower, nullptr);
    int frames = 0;
    // Nothing is killed here, so the monsters walk through to the gate. The bound on frames ends
    // the test even if the gate holds.
    while (!gm.gameOverOn && frames < static_cast<int>(60 / kFrame)) {
        Frames(1);
        ++frames;
    }
    ASSERT_TRUE(gm.gameOverOn);
    EXPECT_EQ(tower->currentHP, 0);
    EXPECT_EQ(gm.monKillNum, 5);  // five leaks took the gate's five hit points
    EXPECT_EQ(gm.gi_Wave, 1);
    EXPECT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FALSE(gm.b_GameClearOn);
    // Leaks count in this quest counter just as kills do. The defeat itself records no ended
    // result, as the last check shows.
    EXPECT_EQ(core::Scrambled().GetInt("QuestDNum1"), 5);
    EXPECT_TRUE(gm.endedResults.empty());
}

TEST_F(WavesTest, SmeltingDungeonSpawnsEveryTwoAndAHalfSecondsOntoStandingPoints) {
    core::Scrambled().SetInt("DG_Stage_S", 0);
    GameManager& gm = Launch(4);
    // A stored dungeon stage of 0 gives level 1, code 220001.
    ASSERT_EQ(gm.gi_Stage, 220001);
    gm.GameStartWave();
    Seconds(2.5f + 0.05f);
    EXPECT_EQ(Monsters().size(), 1u);
    // At 4.95 s the second monster, due at 5.0 s, must still be missing; at 5.1 s it must be
    // there. With the campaign's 1.4 s step it would already have come at 3.9 s.
    Seconds(2.4f);
    EXPECT_EQ(Monsters().size(), 1u);
    Seconds(0.15f);
    EXPECT_EQ(Monsters().size(), 2u);
    const int count = static_cast<int>(TileMaker::movePath.size());
    for (Enemy* e : Monsters()) {
        EXPECT_EQ(e->mon_mvSpd, 0);
        // The standing point lies between 1 and count - 2, which excludes the first and the last
        // point of the path.
        EXPECT_GE(e->nowCount, 1);
        EXPECT_LE(e->nowCount, count - 2);
    }
    const engine::Vector3 where = Monsters().front()->transform().position();
    // Three more seconds must leave the first monster where it was, while the spawning goes on
    // around it.
    Seconds(3);
    EXPECT_FLOAT_EQ(Monsters().front()->transform().position().x, where.x);
    EXPECT_EQ(gm.waveArrayNum, 15);
}

TEST_F(WavesTest, SingleWaveModesClearWhenEveryMonsterIsGone) {
    for (int mode : {1, 2, 30}) {
        // Called by hand so that each mode starts from a fresh fixture. These calls come on top of
        // the framework's own, so SetUp runs twice before the first mode and TearDown twice after
        // the last.
        SetUp();
        GameManager& gm = Launch(mode);
        gm.GameStartWave();
        // Modes 1 and 2 leave the wave caption blank; mode 30 is not held to that.
        if (mode != 30) {
            EXPECT_EQ(Text(gm.WaveTxt), "");
        }
        float t = 0;
        while (!gm.b_GameClearOn && t < 90) {
            Frames(1);
            t += kFrame;
            KillAll();
        }
        ASSERT_TRUE(gm.b_GameClearOn) << mode;
        EXPECT_TRUE(gm.IsInvoking("DungenClearOn")) << mode;
        EXPECT_EQ(gm.gi_Wave, 1) << mode;
        Seconds(1.6f);
        EXPECT_EQ(gm.endedResults, std::vector<std::string>{"DungenClearOn"}) << mode;
        TearDown();
    }
}

TEST_F(WavesTest, GoldDungeonFieldBossKillClearsOnceAfterTheLastTrigger) {
    GameManager& gm = Launch(3);
    ASSERT_EQ(gm.gi_Stage, 210001);
    gm.GameStartWave();
    // The field boss comes first; kill only it while the others walk.
    Seconds(2.5f + 1.4f * 3 + 0.1f);
    // The wait ends at 6.8 s, after spawns at 2.5, 3.9, 5.3 and 6.7 s. That makes four monsters,
    // so three must still be alive once the boss is dead.
    Enemy* boss = nullptr;
    for (Enemy* e : Alive())
        if (e->monBoss == 3) boss = e;
    ASSERT_NE(boss, nullptr);
    boss->Damage(1e12f, 7);
    // The boss's death alone decides this mode: the clear is scheduled although others live and
    // the list is not fully spawned.
    EXPECT_TRUE(gm.b_GameClearOn);
    EXPECT_TRUE(gm.IsInvoking("DungenClearOn"));
    EXPECT_EQ(Alive().size(), 3u);
    Seconds(1);
    gm.DungenClearTimeOn();  // a further trigger pushes the clear back
    // The second trigger came 1 s after the kill, so the clear moves from 1.5 s to 2.5 s after it.
    // At 2 s there is still no result; at 2.6 s there is exactly one.
    Seconds(1);
    EXPECT_TRUE(gm.endedResults.empty());
    Seconds(0.6f);
    EXPECT_EQ(gm.endedResults, std::vector<std::string>{"DungenClearOn"});
    // Once the result is recorded, a late trigger must not add another.
    gm.DungenClearTimeOn();
    Seconds(2);
    EXPECT_EQ(gm.endedResults.size(), 1u);
}

TEST_F(WavesTest, BattleFieldCountsLiveMonstersAndEndsAtThirty) {
    GameManager& gm = Launch(10);
    ASSERT_EQ(gm.gi_Stage, 400001);
    gm.GameStartWave();
    EXPECT_EQ(Text(gm.WaveTxt), "WAVE 1<color=#ffae00><size=26> / 27</size></color>");
    Seconds(2.6f);
    EXPECT_EQ(gm.monLiveNum, 1);
    EXPECT_EQ(Text(gm.MonKillTxt), "1<color=#FF0000><size=26> / 30</size></color>");
    // A kill pays score and the kill counter.
    Enemy* first = Alive().front();
    // Read before the kill, while the monster is surely still there. The run's score starts at 0,
    // so the total afterwards must equal this one value.
    const int score = first->MonScore;
    first->Damage(1e12f, 7);
    EXPECT_EQ(gm.monLiveNum, 0);
    EXPECT_EQ(gm.monLiveKillNum, 1);
    EXPECT_EQ(gm.ScoreNum, score);
    EXPECT_EQ(Text(gm.ScoreKillTxt), "1 Kill");
    EXPECT_EQ(Text(gm.ScoreTxt), "Score " + std::to_string(score));

    // Monsters loop and never leak; the thirtieth alive at once ends the run 1.5 s later.
    float t = 0;
    while (!gm.b_GameClearOn && t < 130) {
        Frames(1);
        t += kFrame;
    }
    ASSERT_TRUE(gm.b_GameClearOn);
    EXPECT_EQ(gm.monLiveNum, 30);
    EXPECT_EQ(gm.gi_Wave, 2);  // wave 1's 30 minus one kill, then wave 2 after the clock
    EXPECT_TRUE(gm.IsInvoking("BattleFieldClearOn"));
    Seconds(1.6f);
    EXPECT_EQ(gm.endedResults, std::vector<std::string>{"BattleFieldClearOn"});
}

TEST_F(WavesTest, TimeBonusOfAWipedOutWave) {
    GameManager& gm = Launch(10);
    gm.ScoreNum = 12345;
    gm.BonusTimeNum = 100;
    gm.WaveStart();
    // The bonus works on whole hundreds of the score: 12345 / 100 gives 123, times 33 is 4059, and
    // 12345 + 4059 = 16404. An exact 33% would give 4073.
    EXPECT_EQ(gm.ScoreNum, 16404);
    EXPECT_EQ(gm.BonusTimeNum, 0);
    EXPECT_EQ(Text(gm.ScoreTxt), "Score 16,404");
    ASSERT_TRUE(gm.ScoreBonusOb->activeSelf());
    EXPECT_EQ(gm.ScoreBonusOb->transform().GetChild(0).gameObject().GetComponent<engine::Text>()->text,
              "Time 100s");
    EXPECT_EQ(gm.ScoreBonusOb->transform().GetChild(1).gameObject().GetComponent<engine::Text>()->text,
              "( Time Bonus +33% )");

    // A score of 99 holds no whole hundred, so the same 100 seconds add nothing.
    gm.ScoreNum = 99;
    gm.BonusTimeNum = 100;
    gm.WaveStart();
    EXPECT_EQ(gm.ScoreNum, 99);
    // The previous call used up the bonus time, so this wave start has none to show and hides the
    // panel.
    gm.WaveStart();
    EXPECT_FALSE(gm.ScoreBonusOb->activeSelf());

    gm.ScoreNum = 0;
    // Adding 0 only refreshes the label, and a score of zero leaves the number out altogether.
    gm.GameScore(0);
    EXPECT_EQ(Text(gm.ScoreTxt), "Score ");
    gm._Language = 2;
    gm.GameScore(0);
    EXPECT_EQ(Text(gm.ScoreTxt), "점수 ");
}

TEST_F(WavesTest, WipingOutAFullySpawnedWaveBanksTheClock) {
    GameManager& gm = Launch(20);
    // 1 minute 40 seconds on the clock are the 100 seconds expected as bonus time.
    gm.timeMin = 1;
    gm.timeSec = 40;
    gm.MonLive(2);
    // Set by hand in place of spawning a whole wave. The bonus needs both this flag and a live
    // count of zero, so the first of the two removals must bank nothing.
    gm.waveMonEnd = true;
    gm.MonLive(-1);
    EXPECT_EQ(gm.BonusTimeNum, 0);
    gm.MonLive(-1);
    EXPECT_EQ(gm.BonusTimeNum, 100);
    EXPECT_EQ(gm.timeMin, 0);
    // Banking the time also cuts the clock down to a single second.
    EXPECT_EQ(gm.timeSec, 1);
}

TEST_F(WavesTest, LastWaveOfTheBattleFieldAndThePhantasmTowers) {
    struct Case {
        int mode, lastWave;
        const char* result;
        const char* caption;
    } cases[] = {
        {10, 27, "BattleFieldClearOn", "WAVE 28<color=#ffae00><size=26> / 27</size></color>"},
        {21, 20, "MtowerClearOn", "WAVE 21<color=#ffae00><size=26> / 20</size></color>"},
    };
    for (const Case& c : cases) {
        SetUp();
        GameManager& gm = Launch(c.mode);
        // Starting from the last wave makes the counter step past the end, hence captions such as
        // "WAVE 28" of 27.
        gm.gi_Wave = c.lastWave;
        gm.GameStartWave();
        EXPECT_EQ(Text(gm.WaveTxt), c.caption);
        // By now the first monster of a normal wave would have appeared; here the end flag is set
        // instead, and the result follows within the next half second.
        Seconds(2.55f);
        EXPECT_TRUE(gm.b_GameClearOn) << c.result;
        EXPECT_TRUE(Monsters().empty()) << c.result;
        EXPECT_TRUE(gm.endedResults.empty());
        Seconds(0.5f);
        EXPECT_EQ(gm.endedResults, std::vector<std::string>{c.result});
        TearDown();
    }
}

TEST_F(WavesTest, PhantasmLeaksCountAsDeadAndTheKillCounterCarriesOn) {
    GameManager& gm = Launch(20);
    ASSERT_EQ(gm.gi_Stage, 500001);
    gm.GameStartWave();
    Seconds(2.6f);
    ASSERT_EQ(gm.monLiveNum, 1);
    Enemy* first = Alive().front();
    // Called directly to play a leak without the walk along the path. It lowers the live count and
    // raises the dead count, but pays no score.
    first->DeadKillEnd();
    EXPECT_EQ(gm.monLiveNum, 0);
    EXPECT_EQ(gm.monKillNum, 1);
    // The total of 18 is the length of each phantasm wave's list.
    EXPECT_EQ(Text(gm.MonKillTxt), "1<color=#ffae00><size=26> / 18</size></color>");
    EXPECT_EQ(gm.ScoreNum, 0);

    // The banner of the battle field and the phantasm towers says WAVE in both languages.
    gm._Language = 2;
    gm.WaveStart();
    Frames(2);
    auto* bannerText = gm.WaveSprite->transform().GetChild(0).gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(bannerText->text, "WAVE 2");
    EXPECT_EQ(gm.WaveSprite->color, engine::Color::white());
    // Unlike the banner, this caption does follow the language setting.
    EXPECT_EQ(Text(gm.WaveTxt), "웨이브 2<color=#ffae00><size=26> / 20</size></color>");
}

TEST_F(WavesTest, WaveBannersFadeInHoldAndRiseBack) {
    GameManager& gm = Launch(0, 5);
    // A copy, so the banner's later movement can be measured against it.
    const engine::Vector3 home = gm.Wave1Sprite->transform().position();
    gm.GameStartWave();
    Frames(10);
    // Half visible after 10 frames and fully visible by 40. At 90 frames it is rising and fading,
    // and at 110 it must be back in place and invisible, ready for the next wave.
    EXPECT_NEAR(gm.Wave1Sprite->color.a, 0.5f, 0.06f);
    Frames(30);
    EXPECT_NEAR(gm.Wave1Sprite->color.a, 1.0f, 1e-4);
    Frames(50);
    EXPECT_GT(gm.Wave1Sprite->transform().position().y, home.y);
    EXPECT_LT(gm.Wave1Sprite->color.a, 1.0f);
    Frames(20);
    EXPECT_EQ(gm.Wave1Sprite->transform().position(), home);
    EXPECT_NEAR(gm.Wave1Sprite->color.a, 0, 1e-4);

    // Wave 3 of stage 5 plays the boss music.
    gm.gi_Wave = 2;
    // The counter was set to 2, so this call starts wave 3, whose list in stage 5 ends with boss
    // 3117.
    gm.WaveStart();
    EXPECT_EQ(SoundManager::instance().bgmSource->clip.name, "BGM004");
}

}  // namespace
