// Tests of the battle's running frame: clock and time-out, pause, background, double speed, the exits.
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "core/SoundManager.h"
#include "platform/engine/Input.h"
#include "tests/battle/BattleFixture.h"

namespace {

// Notes each new text of the loading label in the late update, after the loading routine has run.
class LoadingWatch : public engine::Behaviour {
  public:
    LoadingWatch(GameManager::TextRef text, std::vector<std::string>& shown) : text_(text), shown_(shown) {}
    // Records a text only when it differs from the last one noted, so a label that stays the same
    // for many frames gives one entry. The vector belongs to the caller and must outlive the last
    // late update of this component.
    void LateUpdate() override {
        if (text_ && (shown_.empty() || shown_.back() != text_->text)) shown_.push_back(text_->text);
    }

  private:
    GameManager::TextRef text_;
    std::vector<std::string>& shown_;
};

class BattleFlowTest : public BattleTest {
  protected:
    float Scale() { return eng.timeScale(); }
    // Starts the clock without a wave (the start button's spawning is the waves' concern).
    static void StartClock(GameManager& gm) { gm.GameStartOn = true; }
    // The key press is only handed to the input here; the frame stepped after it lets the battle
    // react before the caller checks anything.
    void Back() {
        eng.input().BackKey();
        Frames(1);
    }
};

// Every button the scene builds answers a tap: the scene reports one wired to nothing as it is built.
TEST_F(BattleFlowTest, EveryButtonOfTheSceneIsWiredWhereItIsBuilt) {
    // Emptied first, so that the lines searched below come from this launch alone.
    engine::log::Clear();
    Launch(11);
    for (const std::string& line : engine::log::Lines())
        EXPECT_EQ(line.find("wired to nothing"), std::string::npos) << line;
    // Walks the object tree under the canvas with an explicit stack. Active state is not tested,
    // so buttons on panels that are still hidden are counted and checked too.
    std::vector<engine::GameObject*> open{Find("Canvas")};
    int buttons = 0;
    while (!open.empty()) {
        engine::GameObject* o = open.back();
        open.pop_back();
        if (auto* b = o->GetComponent<engine::Button>()) {
            ++buttons;
            EXPECT_GT(b->onClick.count(), 0u) << o->name;
        }
        for (engine::Transform* child : o->transform().children()) open.push_back(&child->gameObject());
    }
    // Guards against an empty walk: with no buttons found, the expectation inside the loop would
    // never run and the test would pass without checking anything.
    EXPECT_GT(buttons, 30);
}

// Follows the clock through its three minutes. 3:00 less 1 s gives 2:59, the 5 s under pause take
// nothing, 60 s more give 1:59, and the last 119 s bring it to 0:00, where the battle is lost in
// that same stretch of frames.
TEST_F(BattleFlowTest, ClockRunsOnlyOnceStartedAndNotWhilePausedThenLosesAtZero) {
    GameManager& gm = Launch(6);
    Run(3);
    EXPECT_EQ(TextOf(gm.TimeTxt), "03 : 00");

    StartClock(gm);
    Run(1);
    EXPECT_EQ(TextOf(gm.TimeTxt), "02 : 59");
    gm.GamePause();
    Run(5);
    EXPECT_EQ(TextOf(gm.TimeTxt), "02 : 59");
    gm.GamePauseOut();
    Run(60);
    EXPECT_EQ(TextOf(gm.TimeTxt), "01 : 59");
    EXPECT_FALSE(gm.gameOverOn);

    Run(119);
    EXPECT_EQ(TextOf(gm.TimeTxt), "00 : 00");
    EXPECT_TRUE(gm.gameOverOn);
    EXPECT_TRUE(gm.GamePauseOk);
    EXPECT_TRUE(gm.gameOver->activeSelf());
    EXPECT_TRUE(gm.gameOverLvUpOb->activeSelf());
    // Defeat freezes scaled time. Frames can still be stepped, which is how the checks further
    // down show that the clock does not go below zero.
    EXPECT_EQ(Scale(), 0);
    EXPECT_EQ(SoundManager::instance().bgmSource->clip.name, "BGM012");
    EXPECT_EQ(gm.gameOver->transform().GetChild(0).gameObject().GetComponent<engine::Text>()->text,
              "It's almost done!\nLet's level up the heroes and try again!");

    // The clock stands still for good; nothing is written by a defeat.
    Run(3);
    EXPECT_EQ(gm.timeMin, 0);
    EXPECT_EQ(gm.timeSec, 0);
    EXPECT_EQ(Store("GameClearOn"), 0);
    EXPECT_EQ(Store("GameOverOn"), 0);
}

TEST_F(BattleFlowTest, DefeatTextFollowsTheLanguageStoredAtThatMomentAndRepeats) {
    GameManager& gm = Launch(6);
    // Set after the launch, so the Korean text can only appear if GameOver reads the language
    // itself when it runs, rather than taking one remembered from the building of the scene.
    core::Plain().SetInt("Language", 2);
    gm.GameOver();
    gm.GameOver();
    EXPECT_EQ(gm.gameOver->transform().GetChild(0).gameObject().GetComponent<engine::Text>()->text,
              "아까워요~\n영웅을 레벨업하여 다시 도전해봐요!");
    EXPECT_TRUE(gm.gameOver->activeSelf());
    EXPECT_EQ(Scale(), 0);
}

TEST_F(BattleFlowTest, DefeatDropsAResultAlreadyScheduled) {
    GameManager& gm = Launch(6);
    gm.Invoke("GameClearOn", 0.5f);
    gm.GameOver();
    // Checked before the exit below, because leaving the battle drops pending calls as well and
    // would hide a result that GameOver had failed to cancel.
    EXPECT_FALSE(gm.IsInvoking("GameClearOn"));
    // GameOver leaves the time scale at 0. Leaving sets it back to 1, so that the half second run
    // next really passes in scaled time.
    gm.GamePauseExit();
    Run(0.5);
    EXPECT_FALSE(gm.b_GameClearOn);
}

TEST_F(BattleFlowTest, WaveTimerModesRestartTheClockWithTheNextWave) {
    // The mode is stored before the overload of Launch without a stage; Launch with a stage number
    // would write mode 0 over it.
    SetStore("Mode", 10);
    GameManager& gm = Launch();
    ASSERT_EQ(gm.gi_Stage, 400001);
    StartClock(gm);
    // One second is left and the wave is marked as ended. When it runs out, the clock goes to
    // 2:00, the wave number rises by one and the mark is taken back, where a campaign battle would
    // be lost.
    gm.timeMin = 0;
    gm.timeSec = 1;
    gm.waveMonEnd = true;
    const int wave = gm.gi_Wave;
    Run(1);
    EXPECT_EQ(gm.timeMin, 2);
    EXPECT_EQ(gm.timeSec, 0);
    EXPECT_FALSE(gm.waveMonEnd);
    EXPECT_EQ(gm.gi_Wave, wave + 1);
    EXPECT_FALSE(gm.gameOverOn);
}

TEST_F(BattleFlowTest, PhantasmTowerDefeatEndsWithTheTowerResult) {
    SetStore("Mode", 21);
    GameManager& gm = Launch();
    ASSERT_EQ(gm.gi_Stage, 510001);
    // In this mode the same call that freezes a campaign battle raises the result flag instead:
    // the defeat panel stays hidden and time keeps running.
    gm.GameOver();
    EXPECT_TRUE(gm.b_GameClearOn);
    EXPECT_FALSE(gm.gameOver->activeSelf());
    EXPECT_NE(Scale(), 0);
}

TEST_F(BattleFlowTest, BackKeyOpensAndClosesThePauseMenuAndRestoresDoubleSpeed) {
    GameManager& gm = Launch(6);
    ClearSounds();
    // Double speed comes first, so that closing the menu has to bring back scale 2 and not simply
    // 1.
    gm.SpeedButton();
    EXPECT_EQ(Scale(), 2);
    Back();
    EXPECT_TRUE(gm.gamePause->activeSelf());
    EXPECT_TRUE(gm.GamePauseOk);
    EXPECT_EQ(Scale(), 0);
    Back();
    EXPECT_FALSE(gm.gamePause->activeSelf());
    EXPECT_FALSE(gm.GamePauseOk);
    EXPECT_EQ(Scale(), 2);
    Frames(1);
    // The speed button and the two back keys are three actions, yet exactly two clips are expected
    // in the log.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"IE002", "IE002"}));
}

TEST_F(BattleFlowTest, ReturnFromTheBackgroundOpensThePauseMenuUnlessAnEndPanelIsUp) {
    GameManager& gm = Launch(6);
    eng.SetApplicationPause(true);
    // Going to the background only sets bPaused. The pause menu opens on the way back, and no
    // frame is stepped between the call and the checks.
    EXPECT_TRUE(gm.bPaused);
    EXPECT_FALSE(gm.GamePauseOk);
    eng.SetApplicationPause(false);
    EXPECT_FALSE(gm.bPaused);
    EXPECT_TRUE(gm.gamePause->activeSelf());
    EXPECT_EQ(Scale(), 0);

    // The pause menu has to be closed before the defeat, or the later check that it stays hidden
    // would see the one opened above.
    gm.GamePauseOut();
    gm.GameOver();
    eng.SetApplicationPause(true);
    eng.SetApplicationPause(false);
    EXPECT_FALSE(gm.gamePause->activeSelf());
    EXPECT_TRUE(gm.gameOver->activeSelf());
    // Nor can the pause menu's resume unfreeze the defeat.
    gm.GamePauseOut();
    EXPECT_TRUE(gm.GamePauseOk);
    EXPECT_EQ(Scale(), 0);
}

TEST_F(BattleFlowTest, BackKeyOnTheDefeatPanelLeavesForTheLobby) {
    GameManager& gm = Launch(6);
    gm.GameOver();
    Back();
    EXPECT_TRUE(gm.bGameExit);
    EXPECT_TRUE(gm.loadingOb->activeSelf());
    // The defeat had set the scale to 0; leaving puts it back to 1.
    EXPECT_EQ(Scale(), 1);
}

TEST_F(BattleFlowTest, SpeedIsRefusedOnTheFirstFiveStagesInTheStoredLanguage) {
    for (int language : {0, 2}) {
        core::Plain().SetInt("Language", language);
        GameManager& gm = Launch(5);
        gm.SpeedButton();
        EXPECT_FALSE(gm.gameSpeedX2);
        EXPECT_EQ(Scale(), 1);
        // The default of -1 comes back only if the key was never written, so a refusal must store
        // nothing, not even a 0.
        EXPECT_EQ(core::Plain().GetInt("GameX2", -1), -1);
        EXPECT_TRUE(gm.WrongMessageGb->activeSelf());
        EXPECT_EQ(TextOf(gm.WrongText), language == 2 ? "모험 모드 1-5 클리어 시 사용 가능합니다."
                                                      : "It can be used when you clear adventure mode 1-5.");
    }
}

TEST_F(BattleFlowTest, SpeedTogglesAndIsStoredFromStageSix) {
    GameManager& gm = Launch(6);
    gm.SpeedButton();
    EXPECT_TRUE(gm.gameSpeedX2);
    EXPECT_EQ(Scale(), 2);
    EXPECT_EQ(core::Plain().GetInt("GameX2"), 1);
    EXPECT_TRUE(gm.speedImg->activeSelf());
    EXPECT_TRUE(gm.speedImgLi->activeSelf());
    Frames(4);  // the light turns 150 degrees a second of scaled time
    // Four frames of 1/64 s at 150 degrees a second make 9.375 degrees, doubled to 18.75 by the
    // time scale of 2.
    EXPECT_FLOAT_EQ(gm.speedImgLi->transform().localEulerAngles().z, 150 * 4 * kFrame * 2);

    gm.SpeedButton();
    EXPECT_FALSE(gm.gameSpeedX2);
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(core::Plain().GetInt("GameX2"), 0);
    EXPECT_FALSE(gm.speedImg->activeSelf());
}

TEST_F(BattleFlowTest, SpeedDoesNotUnfreezeAPausedBattle) {
    GameManager& gm = Launch(6);
    gm.GamePause();
    // Under a pause the button changes only the flag. The scale stays 0 until GamePauseOut, which
    // picks 1 or 2 from that flag.
    gm.SpeedButton();
    EXPECT_TRUE(gm.gameSpeedX2);
    EXPECT_EQ(Scale(), 0);
    gm.GamePauseOut();
    EXPECT_EQ(Scale(), 2);
}

TEST_F(BattleFlowTest, ManaRisesWithTheClockOnlyWhileTheBattleRuns) {
    GameManager& gm = Launch(6);
    gm.MpGet004 = 25;  // one point every 0.8 s
    const float start = gm.mpPoint;
    // Long enough for two points at this rate, so an unchanged value shows that mana waits for
    // GameStartOn.
    Run(2);
    EXPECT_EQ(gm.mpPoint, start);
    StartClock(gm);
    // 0.8 s is 51.2 frames of 1/64 s. After 51 frames the point is not yet due, after 52 (0.8125
    // s) it is.
    Run(0.8125);  // 0.8 s rounded up to whole frames
    EXPECT_EQ(gm.mpPoint, start + 1);
    gm.GamePause();
    Run(3);
    EXPECT_EQ(gm.mpPoint, start + 1);
}

// ---- The ways out ----

TEST_F(BattleFlowTest, ExitToTheLobbyLeavesThroughTheLoadingScreen) {
    GameManager& gm = Launch(6);
    // The deck is stored as one decimal number with the first slot as the highest digit: 3, 0, 5,
    // 0, 0 becomes 30500. Leading zeros vanish, so 0, 2, 0, 0, 1 in the restart test becomes 2001.
    gm.setDeckNum = {3, 0, 5, 0, 0};
    // A call due in 5 s, pending on purpose so that the exit has something to cancel.
    gm.Invoke("wrongMessageEnd", 5);
    gm.GamePause();
    gm.GamePauseExit();

    EXPECT_EQ(Scale(), 1);
    // The path is static and does not go away with the scene, so the exit has to empty it itself
    // before the next battle is built.
    EXPECT_TRUE(TileMaker::movePath.empty());
    EXPECT_FALSE(gm.IsInvoking("wrongMessageEnd"));
    EXPECT_TRUE(gm.loadingOb->activeSelf());
    EXPECT_FALSE(gm.RewardLayer3->activeSelf());
    EXPECT_FALSE(gm.RewardLayer4->activeSelf());
    EXPECT_EQ(core::Plain().GetInt("MapDeck"), 30500);
    EXPECT_EQ(Store("QuestDNum0"), 0);
    Frames(1);
    EXPECT_FALSE(gm.TitleMakerOb);

    // Further input and a late defeat change nothing; the loading runs on unscaled time.
    gm.GamePauseRestart();
    gm.SpeedButton();
    gm.GameOver();
    EXPECT_EQ(Scale(), 1);
    EXPECT_EQ(Store("QuestDNum0"), 0);
    // A load that waited on scaled time would now never end, and the loop below would give up
    // after its 200 frames.
    eng.SetTimeScale(0);

    // What the loading text says at the end of every frame, up to the one the lobby replaces the battle in.
    std::vector<std::string> shown;
    engine::GameObject::Create("LoadingWatch").AddComponent<LoadingWatch>(gm.loadingTxt, shown);
    for (int i = 0; i < 200 && eng.scenes().activeScene() == "GameScene"; ++i) Frames(1);
    EXPECT_EQ(eng.scenes().activeScene(), "TitleScene");
    // The shared pointer must not outlast the battle it pointed to.
    EXPECT_EQ(GameData::Instance().gameManager, nullptr);
    // Repeated texts are noted once, so three entries mean at least one other text was shown
    // between the first and the last.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown.front(), "Loading...0%");  // the scene's own text until the load reaches 0.9
    EXPECT_EQ(shown.back(), "Loading...100%");
}

TEST_F(BattleFlowTest, RestartFromThePauseMenuCountsACampaignPlay) {
    GameManager& gm = Launch(6);
    // This reference turns false once its object is destroyed, which proves that the restart built
    // a new controller. After the reload gm must not be used any more; the new battle is reached
    // through GameData.
    const engine::Ref<GameManager> before(gm);
    gm.setDeckNum = {0, 2, 0, 0, 1};
    gm.GamePause();
    const int loads = eng.scenes().loadCount();
    gm.GamePauseRestart();
    EXPECT_EQ(Scale(), 1);
    EXPECT_TRUE(TileMaker::movePath.empty());
    EXPECT_EQ(Store("QuestDNum0"), 1);
    EXPECT_EQ(Store("QuestWNum0"), 1);
    EXPECT_EQ(core::Plain().GetInt("MapDeck"), 2001);
    // As in Launch, two frames carry out the scene load and the first step of the new battle.
    Frames(2);
    EXPECT_EQ(eng.scenes().loadCount(), loads + 1);
    ASSERT_NE(GameData::Instance().gameManager, nullptr);
    EXPECT_FALSE(before);
    EXPECT_EQ(GameData::Instance().gameManager->gi_Stage, 6);
    EXPECT_FALSE(GameData::Instance().gameManager->GamePauseOk);
}

TEST_F(BattleFlowTest, RestartsOutsideTheCampaignAndBeforeTheStartCountNothing) {
    SetStore("Mode", 2);
    // The stored dungeon stage counts from zero: 4 gives the battle code 200005.
    SetStore("DG_Stage_S", 4);
    GameManager& dungeon = Launch();
    dungeon.GamePauseRestart();
    Frames(2);
    EXPECT_EQ(GameData::Instance().gameManager->gi_Stage, 200005);

    GameManager& campaign = Launch(7);
    campaign.GameRestart();
    EXPECT_TRUE(TileMaker::movePath.empty());
    EXPECT_EQ(Scale(), 1);
    Frames(2);
    EXPECT_EQ(GameData::Instance().gameManager->gi_Stage, 7);
    // The store is shared by both launches, so these zeros, and the MapDeck key that was never
    // written, cover the dungeon restart as well as the campaign one.
    EXPECT_EQ(Store("QuestDNum0"), 0);
    EXPECT_EQ(Store("QuestWNum0"), 0);
    EXPECT_EQ(core::Plain().GetInt("MapDeck", -1), -1);
}

// One press of the next or retry button on the result panel, with the stored values before it and
// what must hold afterwards.
struct NextStageCase {
    int stage;        // the stage just played
    int clearStored;  // what the clear left in "Stage"
    int num;          // 1: retry
    int energy;
    bool leaves;
    int stageAfter;  // "Stage" once the button has run
};

class NextStageTest : public BattleFlowTest, public ::testing::WithParamInterface<NextStageCase> {};

TEST_P(NextStageTest, EnergyDecidesAndTheStageKeyNamesTheNextBattle) {
    const NextStageCase c = GetParam();
    GameManager& gm = Launch(c.stage);
    // Written after the launch, as a clear would do while the battle of c.stage is still on the
    // screen.
    SetStore("Stage", c.clearStored);
    SetStore("Energy", c.energy);
    const int loads = eng.scenes().loadCount();
    gm.GameNextStage(c.num);
    EXPECT_EQ(Store("Stage"), c.stageAfter);
    EXPECT_EQ(gm.bGameExit, c.leaves);
    // A refused press must leave the running battle whole, so the path is emptied only when the
    // battle is really left.
    EXPECT_EQ(TileMaker::movePath.empty(), c.leaves);
    EXPECT_EQ(Store("QuestDNum0"), c.leaves ? 1 : 0);
    EXPECT_EQ(Store("QuestWNum0"), c.leaves ? 1 : 0);
    EXPECT_EQ(Store("Energy"), c.energy);  // the next clear takes it
    Frames(2);
    EXPECT_EQ(eng.scenes().loadCount(), loads + (c.leaves ? 1 : 0));
    if (c.leaves) {
        EXPECT_EQ(GameData::Instance().gameManager->gi_Stage, c.stageAfter);
    }
    EXPECT_EQ(Played("IE007"), !c.leaves);
}

// The price follows the stage to be entered, not the one just played: after stage 100, a retry
// goes through with 3 energy while stage 101 needs 5. The pairs around a limit (3 and 2, 5 and 4,
// 7 and 6) pin it from both sides. Stages 600 and 50600 lead to themselves. A refused retry still
// sets "Stage" back, as 101 after a stored 102 shows.
INSTANTIATE_TEST_SUITE_P(
    Campaign, NextStageTest,
    ::testing::Values(NextStageCase{99, 100, 0, 3, true, 100}, NextStageCase{99, 100, 0, 2, false, 100},
                      NextStageCase{100, 101, 0, 5, true, 101}, NextStageCase{100, 101, 0, 4, false, 101},
                      NextStageCase{101, 102, 1, 5, true, 101}, NextStageCase{101, 102, 1, 4, false, 101},
                      NextStageCase{100, 101, 1, 3, true, 100}, NextStageCase{600, 600, 0, 5, true, 600},
                      NextStageCase{50099, 50100, 0, 7, true, 50100},
                      NextStageCase{50099, 50100, 0, 6, false, 50100},
                      NextStageCase{50100, 50101, 0, 9, false, 50101},
                      NextStageCase{50600, 50600, 0, 10, true, 50600}));

TEST_F(BattleFlowTest, RefusedNextStageFlashesTheEnergyAndCanBeTriedAgain) {
    GameManager& gm = Launch(10);
    SetStore("Stage", 11);
    gm.GameNextStage(0);
    EXPECT_FALSE(gm.bGameExit);
    // The flash is sampled twice: red a quarter of a second after the refusal, white again at
    // three quarters.
    Run(0.25);
    EXPECT_EQ(gm.EnurgyTxt->color, engine::Color::red());
    Run(0.5);
    EXPECT_EQ(gm.EnurgyTxt->color, engine::Color::white());
    // Three energy are enough for stage 11. The second press works because the refusal left
    // bGameExit false.
    SetStore("Energy", 3);
    gm.GameNextStage(0);
    EXPECT_TRUE(gm.bGameExit);
}

struct ChallengeCase {
    const char* name;
    int mode;
    const char* key;  // floor, level or ticket key set below
    int keyValue;
    int tickets;  // "Dungeon01" to "Dungeon03"
    int cash;
    bool leaves;
};

class ChallengeNextTest : public BattleFlowTest, public ::testing::WithParamInterface<ChallengeCase> {};

TEST_P(ChallengeNextTest, ChallengeModesReloadWithoutEnergyWhenTheLobbyWouldLetThemIn) {
    const ChallengeCase c = GetParam();
    SetStore("Mode", c.mode);
    SetStore(c.key, c.keyValue);
    for (const char* ticket : {"Dungeon01", "Dungeon02", "Dungeon03"}) SetStore(ticket, c.tickets);
    SetStore("Cash", c.cash);
    // The keys above must be stored by now, since the launch picks the battle from them. The code
    // it gives is kept, because leaving has to load that same battle again.
    GameManager& gm = Launch();
    const int code = gm.gi_Stage;
    gm.GameNextStage(0);
    EXPECT_EQ(gm.bGameExit, c.leaves) << c.name;
    Frames(2);
    EXPECT_EQ(Store("QuestDNum0"), 0);
    if (c.leaves) {
        EXPECT_EQ(GameData::Instance().gameManager->gi_Stage, code) << c.name;
    }
    EXPECT_EQ(Played("IE007"), !c.leaves) << c.name;
}

// Tickets, floors and gems each decide on their own. Floor 5 of the trial tower opens with 25 gems
// and not with 24; floor 40 stays shut even with 999, as does sanctuary floor 50. The battle field
// asks for nothing.
INSTANTIATE_TEST_SUITE_P(
    Modes, ChallengeNextTest,
    ::testing::Values(ChallengeCase{"experience", 2, "DG_Stage_S", 3, 1, 0, true},
                      ChallengeCase{"experience, no ticket", 2, "DG_Stage_S", 3, 0, 0, false},
                      ChallengeCase{"smelting, no ticket", 4, "DG_Stage_S", 0, 0, 0, false},
                      ChallengeCase{"sanctuary", 1, "SanctuaryF", 12, 0, 0, true},
                      ChallengeCase{"sanctuary, all floors cleared", 1, "SanctuaryF", 50, 0, 0, false},
                      ChallengeCase{"trial tower, gems enough", 30, "TtowerF", 5, 0, 25, true},
                      ChallengeCase{"trial tower, gems short", 30, "TtowerF", 5, 0, 24, false},
                      ChallengeCase{"trial tower floor 20", 30, "TtowerF", 20, 0, 110, true},
                      ChallengeCase{"trial tower, all floors cleared", 30, "TtowerF", 40, 0, 999, false},
                      ChallengeCase{"battle field", 10, "Stage", 0, 0, 0, true}));

}  // namespace
