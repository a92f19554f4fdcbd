// Tests of the results by mode: what each clear or run writes to the store, its panel, once per battle.
#include <functional>
#include <string>

#include "battle/GameManager.h"
#include "platform/engine/Format.h"
#include "platform/engine/SceneManager.h"
#include "tests/battle/BattleFixture.h"

namespace {

// Checks what the end of a battle leaves behind: the integer keys it changes in the store, the
// panel it opens and the flags on GameManager. The usual path is to fill the store, launch a mode,
// set stars, score or wave on the manager, fire the result by its call name, and then compare
// snapshots or panel texts. Store and manager are shared state, so a test that plays several
// battles calls SetUp before the next one and then uses the new manager. A snapshot has to be
// taken after the launch, or the launch keys would count as changes.
class ResultsModesTest : public BattleTest {};

// The rows are built once, before the loop starts, so everything that touches the store or the
// manager is wrapped in a callback. The loop calls them in the order launch, run, expected, after
// the SetUp of that row.
struct ModeCase {
    const char* name;
    // The lambdas in the table spell out -> GameManager& because a lambda without it returns by
    // value, and the caller needs the live manager and not a copy.
    std::function<GameManager&(BattleTest&)> launch;  // launch keys and the store before the clear
    std::function<void(GameManager&)> run;            // the run's own state (stars, score, wave)
    const char* result;
    std::function<BattleTest::Snapshot()> expected;  // every key the result changes, with its new value
};

// These three look the amounts up by reward code, so the rows test which code a mode uses and
// which key receives the amount, not the amount itself. The code ends in the level played: floor 3
// is 100003, level 5 of mode 2 is 200005.
int Sanctuary1(int code) { return GameData::Instance().rewardSanctuary1(code); }
int Sanctuary2(int code) { return GameData::Instance().rewardSanctuary2(code); }
int Dungeon(int code) { return GameData::Instance().rewardDungeon(code); }

// The whole difference map is compared, so a key written by mistake fails a row just as a missing
// one does. A key rewritten with its old value does not show up as a change.
TEST_F(ResultsModesTest, EachModeWritesItsRowAndNothingElse) {
    const ModeCase cases[] = {
        {"campaign 21, two stars, new progress",
         [](BattleTest& t) -> GameManager& {
             // The lambda captures nothing, so SetStore has to stay callable without a test
             // object. Stage 21 costs 6 energy (100 to 94) and pays 10 * 21 + 90 = 300 gold and
             // 240 experience, which is 80% of the gold.
             SetStore("Energy", 100);
             SetStore("LastStage", 21);
             return t.LaunchCampaign(21);
         },
         [](GameManager& gm) { gm.ClearStar = 2; }, "GameClearOn",
         [] {
             return BattleTest::Snapshot{{"Energy", 94},     {"Gold", 300},     {"Exp", 240},
                                         {"StageStar21", 2}, {"LastStage", 22}, {"Stage", 22},
                                         {"GameClearOn", 1}};
         }},
        {"campaign replay below the progress, fewer stars than stored",
         [](BattleTest& t) -> GameManager& {
             // The stage costs 5, so 3 becomes -2 and is not clamped at 0. LastStage stays at 30
             // and the three stored stars survive a one-star clear, which is why neither key is in
             // the expected map.
             SetStore("Energy", 3);
             SetStore("LastStage", 30);
             SetStore("StageStar7", 3);
             return t.LaunchCampaign(7);
         },
         [](GameManager& gm) { gm.ClearStar = 1; }, "GameClearOn",
         [] {
             // The full cost is taken even below it.
             return BattleTest::Snapshot{
                 {"Energy", -2}, {"Gold", 160}, {"Exp", 128}, {"Stage", 8}, {"GameClearOn", 1}};
         }},
        {"campaign 600, the last stage",
         [](BattleTest& t) -> GameManager& {
             // Progress still moves past the end, to 601. The three stars are already stored, so
             // StageStar600 does not appear among the changes.
             SetStore("Energy", 50);
             SetStore("LastStage", 600);
             SetStore("StageStar600", 3);
             return t.LaunchCampaign(600);
         },
         [](GameManager& gm) { gm.ClearStar = 3; }, "GameClearOn",
         [] {
             return BattleTest::Snapshot{{"Energy", 25},     {"Gold", 6090}, {"Exp", 4872},
                                         {"LastStage", 601}, {"Stage", 601}, {"GameClearOn", 1}};
         }},
        {"elite 101",
         [](BattleTest& t) -> GameManager& {
             // Elite stages are numbered from 50000: 50101 is elite stage 101. Stars and progress
             // go to the E_ keys with the short number, while Stage keeps the long one. LastStage
             // is set to 300 to show that the ordinary progress is left alone.
             SetStore("Energy", 40);
             SetStore("E_LastStage", 101);
             SetStore("LastStage", 300);
             return t.LaunchCampaign(50101);
         },
         [](GameManager& gm) { gm.ClearStar = 2; }, "GameClearOn",
         [] {
             return BattleTest::Snapshot{{"Energy", 30},        {"Gold", 1100},       {"Exp", 880},
                                         {"E_StageStar101", 2}, {"E_LastStage", 102}, {"Stage", 50102},
                                         {"GameClearOn", 10}};
         }},
        {"sanctuary floor 3", [](BattleTest& t) -> GameManager& { return t.LaunchSanctuary(3); },
         [](GameManager&) {}, "DungenClearOn",
         [] {
             // The launch stored floor - 1 = 2 in SanctuaryF, so a 3 here proves that the clear
             // itself advanced the floor.
             return BattleTest::Snapshot{{"SanctuaryF", 3},
                                         {"Evolve", Sanctuary1(100003)},
                                         {"ItemInven01", Sanctuary2(100003)},
                                         {"GameClearOn", 2}};
         }},
        {"experience dungeon level 5",
         [](BattleTest& t) -> GameManager& {
             // One ticket is used (3 to 2) and the stored level jumps from 2 straight to the level
             // played, 5.
             SetStore("Dungeon02", 3);
             SetStore("DG_Stage2", 2);
             return t.LaunchDungeon(2, 5);
         },
         [](GameManager&) {}, "DungenClearOn",
         [] {
             return BattleTest::Snapshot{{"Dungeon02", 2},
                                         {"DG_Stage2", 5},
                                         {"Exp", Dungeon(200005)},
                                         {"QuestWNum3", 1},
                                         {"GameClearOn", 3}};
         }},
        {"gold dungeon replay of a lower level keeps the stored level",
         [](BattleTest& t) -> GameManager& {
             SetStore("Dungeon01", 1);
             SetStore("DG_Stage1", 10);
             return t.LaunchDungeon(3, 3);
         },
         [](GameManager&) {}, "DungenClearOn",
         [] {
             // Level 3 is below the stored 10, so DG_Stage1 is absent. The ticket count falls to
             // 0; Changed also reports a removed key as 0, so this entry does not tell the two
             // apart.
             return BattleTest::Snapshot{
                 {"Dungeon01", 0}, {"Gold", Dungeon(210003)}, {"QuestWNum2", 1}, {"GameClearOn", 4}};
         }},
        {"smelting dungeon level 40 leaves the level at 39",
         [](BattleTest& t) -> GameManager& {
             SetStore("Dungeon03", 2);
             SetStore("DG_Stage3", 39);
             return t.LaunchDungeon(4, 40);
         },
         [](GameManager&) {}, "DungenClearOn",
         [] {
             // The reward is split evenly over six keys by integer division, so a remainder is
             // dropped: 100 would give 16 each.
             const int sixth = Dungeon(220040) / 6;
             return BattleTest::Snapshot{
                 {"Dungeon03", 1},        {"smeltStorn00", sixth}, {"smeltStorn01", sixth},
                 {"smeltStorn02", sixth}, {"smeltStorn03", sixth}, {"smeltStorn04", sixth},
                 {"smeltStorn05", sixth}, {"QuestWNum4", 1},       {"GameClearOn", 5}};
         }},
        {"trial tower floor 20 of season 2",
         [](BattleTest& t) -> GameManager& {
             // The clear takes 100 gems, 500 to 400. The 24 pieces are added to the 6 already
             // held, giving 30, while the other two heroes start from nothing. The season is kept
             // in GameData and not in the store, so it cannot appear in the snapshot.
             SetStore("Cash", 500);
             SetStore("HeroPiece101", 6);
             return t.LaunchTrialTower(20, 2);
         },
         [](GameManager&) {}, "DungenClearOn",
         [] {
             return BattleTest::Snapshot{{"HeroPiece001", 24}, {"HeroPiece101", 30}, {"HeroPiece051", 24},
                                         {"Evolve", 240},      {"Cash", 400},        {"TtowerF", 20},
                                         {"GameClearOn", 50}};
         }},
        {"trial tower floor 1 takes no gems",
         [](BattleTest& t) -> GameManager& {
             // Cash stays at 7 and so is missing below. Both tower rows fit floor + 4 pieces for
             // each hero and ten times that in Evolve: 5 and 50 here, 24 and 240 on floor 20.
             SetStore("Cash", 7);
             return t.LaunchTrialTower(1, 3);
         },
         [](GameManager&) {}, "DungenClearOn",
         [] {
             return BattleTest::Snapshot{{"HeroPiece054", 5}, {"HeroPiece053", 5}, {"HeroPiece003", 5},
                                         {"Evolve", 50},      {"TtowerF", 1},      {"GameClearOn", 50}};
         }},
        {"battle field with a new best",
         [](BattleTest& t) -> GameManager& {
             SetStore("BF01Best", 3000);
             return t.LaunchMode(10);
         },
         [](GameManager& gm) {
             // With 30 monsters still alive the current wave does not count as cleared, so wave 10
             // is stored as 9.
             gm.ScoreNum = 5000;
             gm.gi_Wave = 10;
             gm.monLiveNum = 30;
         },
         "BattleFieldClearOn",
         [] {
             return BattleTest::Snapshot{{"BF01Best", 5000}, {"BF01Wave", 9}, {"GameClearOn", 20}};
         }},
        {"battle field below the best, cleared field from wave 18",
         [](BattleTest& t) -> GameManager& {
             // The best score only goes up, so 8000 stays. The wave is that of the latest run, so
             // 18 replaces the higher 25; with no monsters left it is stored without taking one
             // off.
             SetStore("BF01Best", 8000);
             SetStore("BF01Wave", 25);
             return t.LaunchMode(10);
         },
         [](GameManager& gm) {
             gm.ScoreNum = 100;
             gm.gi_Wave = 18;
             gm.monLiveNum = 0;
         },
         "BattleFieldClearOn",
         [] {
             return BattleTest::Snapshot{{"BF01Wave", 18}, {"GameClearOn", 20}};
         }},
        {"phantasm tower 2 with a new best",
         [](BattleTest& t) -> GameManager& {
             SetStore("Mt2Best", 500);
             return t.LaunchMode(21);
         },
         [](GameManager& gm) {
             gm.ScoreNum = 700;
             gm.gi_Wave = 15;
             gm.monLiveNum = 0;
         },
         "MtowerClearOn",
         [] {
             return BattleTest::Snapshot{{"Mt2Best", 700}, {"Mt2Wave", 15}, {"GameClearOn", 30}};
         }},
        {"phantasm tower 3 below the best",
         [](BattleTest& t) -> GameManager& {
             SetStore("Mt3Best", 900);
             return t.LaunchMode(22);
         },
         [](GameManager& gm) {
             gm.ScoreNum = 10;
             gm.gi_Wave = 4;
         },
         "MtowerClearOn",
         [] {
             // Modes 20, 21 and 22 write to the Mt1, Mt2 and Mt3 keys. The best of 900 stays, but
             // the wave is written even for a weaker run.
             return BattleTest::Snapshot{{"Mt3Wave", 3}, {"GameClearOn", 30}};
         }},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The framework runs SetUp once per test, not per row, so the loop prepares a fresh battle
        // itself.
        SetUp();
        GameManager& gm = c.launch(*this);
        c.run(gm);
        // Taken after launch and run, so that only the writes of the result are left in the
        // difference.
        const Snapshot before = Ints();
        RunResult(gm, c.result);
        EXPECT_EQ(Changed(before, Ints()), c.expected());
        EXPECT_TRUE(gm.gameOverOn);
        EXPECT_TRUE(gm.GamePauseOk);
        EXPECT_EQ(engine::Time::timeScale(), 1);
        TearDown();
    }
}

// The pairs sit on the edges where the cost changes: 20 to 21 starts a new chapter and adds one,
// 400 to 401 reaches 25, and 600 shows that it stays there. For elite stages the step is between
// 100 and 101, from 7 to 10.
TEST_F(ResultsModesTest, CampaignClearCostsByChapter) {
    const struct {
        int stage, cost;
    } cases[] = {{20, 5}, {21, 6}, {400, 24}, {401, 25}, {600, 25}, {50100, 7}, {50101, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        SetUp();
        SetStore("Energy", 100);
        SetStore("StageStar" + std::to_string(c.stage), 3);
        // Both star keys are filled so that no branch is needed: 50101 % 50000 gives 101, the
        // elite number, while an ordinary stage keeps its own number.
        SetStore("E_StageStar" + std::to_string(c.stage % 50000), 3);
        GameManager& gm = LaunchCampaign(c.stage);
        RunResult(gm, "GameClearOn");
        EXPECT_EQ(Store("Energy"), 100 - c.cost);
        // The label shows the cost and then the energy left, so stage 21 reads "- 6 (94)".
        EXPECT_EQ(TextOf(gm.EnurgyTxt),
                  "- " + std::to_string(c.cost) + " (" + std::to_string(100 - c.cost) + ")");
        TearDown();
    }
}

// A chapter has 20 stages, so 47 is the seventh stage of chapter 3 and reads 3-7. Stages 5 and 6
// stand on either side of the point from which the exit and retry buttons are offered.
TEST_F(ResultsModesTest, CampaignPanelCaptionMusicAndTutorialButtons) {
    const struct {
        int stage;
        int language;
        const char* caption;
        bool exitAndRetry;
    } cases[] = {{5, 1, "1-5 STAGE CLEAR", false},
                 {6, 2, "1-6 스테이지 클리어", true},
                 {47, 1, "3-7 STAGE CLEAR", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        SetUp();
        core::Plain().SetInt("Language", c.language);
        GameManager& gm = LaunchCampaign(c.stage);
        gm.ClearStar = 1;
        // Forgets the sounds of the launch, so the music found below must have been started by the
        // result.
        ClearSounds();
        RunResult(gm, "GameClearOn");
        EXPECT_TRUE(Active("Canvas/gameClear"));
        EXPECT_EQ(TextAt("Canvas/gameClear/gameClearCaption/gameClearStageTxt"), c.caption);
        EXPECT_EQ(Active("Canvas/gameClear/RewardClearButtonLayer/clearExitButton"), c.exitAndRetry);
        EXPECT_TRUE(Active("Canvas/gameClear/RewardClearButtonLayer/clearNextButton"));
        EXPECT_EQ(Active("Canvas/gameClear/RewardClearButtonLayer/clearRetryButton"), c.exitAndRetry);
        EXPECT_EQ(TextOf(gm.ClearGoldTxt), c.stage == 47 ? "560" : std::to_string(10 * c.stage + 90));
        EXPECT_TRUE(Played("BGM011"));
        TearDown();
    }
}

// The tower and the ticket dungeons share one panel but use different cells and buttons. The two
// halves check that the parts of one are hidden when the other is shown.
TEST_F(ResultsModesTest, DungeonPanelsShowTheirCellsAndRows) {
    core::Plain().SetInt("Language", 1);
    GameManager& gm = LaunchTrialTower(20, 1);
    RunResult(gm, "DungenClearOn");
    EXPECT_EQ(TextAt("Canvas/dungenClear/dungenClearTitle/dungenClearCaption"), "Tower of Trial 20F");
    const char* icons[3] = {"Icon/Common_Cash_C052", "Icon/Common_Cash_C002", "Icon/Common_Cash_C103"};
    for (int i = 0; i < 3; ++i) {
        const std::string cell =
            "Canvas/dungenClear/dungenClearCells/dungenRewardCell" + std::to_string(10 + i);
        EXPECT_TRUE(Active(cell));
        EXPECT_EQ(TextAt(cell + "/" + "dungenRewardCell" + std::to_string(10 + i) + "Txt"), "24");
        EXPECT_EQ(Find(cell + "/dungenRewardCell" + std::to_string(10 + i) + "Icon")
                      ->GetComponent<engine::Image>()
                      ->sprite,
                  icons[i]);
    }
    EXPECT_EQ(TextAt("Canvas/dungenClear/dungenClearCells/dungenRewardCell13/dungenRewardCell13Txt"), "240");
    EXPECT_FALSE(Active("Canvas/dungenClear/dungenClearCells/dungenRewardCell0"));
    EXPECT_FALSE(Active("Canvas/dungenClear/dungenClearButton1"));
    EXPECT_TRUE(Active("Canvas/dungenClear/dungenClearButton2"));

    // Starts a second battle within the same test; from here on gold is the manager to use, not
    // gm.
    SetUp();
    core::Plain().SetInt("Language", 2);
    SetStore("Dungeon01", 1);
    GameManager& gold = LaunchDungeon(3, 12);
    RunResult(gold, "DungenClearOn");
    EXPECT_EQ(TextAt("Canvas/dungenClear/dungenClearTitle/dungenClearCaption"), "던전 레벨. 12");
    EXPECT_EQ(TextAt("Canvas/dungenClear/dungenClearCells/dungenRewardCell0/dungenRewardCell0Txt"),
              engine::format::Thousands(Dungeon(210012)));
    EXPECT_TRUE(Active("Canvas/dungenClear/dungenClearButton1"));
    EXPECT_FALSE(Active("Canvas/dungenClear/dungenClearButton2"));
    EXPECT_TRUE(Active("Canvas/dungenClear/dungenClearBonus"));
}

// The number shown is the last cleared wave, one less than the current one: 7 gives 6 and 21 gives
// 20. A score of 0 against a best of 0 is not a new best, so the record must be beaten and not
// just equalled.
TEST_F(ResultsModesTest, BattleFieldAndPhantasmPanelLines) {
    core::Plain().SetInt("Language", 1);
    SetStore("BF01Best", 0);
    GameManager& gm = LaunchMode(10);
    gm.ScoreNum = 0;
    gm.gi_Wave = 7;
    RunResult(gm, "BattleFieldClearOn");
    EXPECT_EQ(TextAt("Canvas/BattleFieldClear/bfClearTitle/bfClearWaveTxt"), "Wave 6");
    EXPECT_EQ(TextAt("Canvas/BattleFieldClear/bfClearScoreTxt"), "0");
    EXPECT_EQ(TextAt("Canvas/BattleFieldClear/bfClearBestTxt"), "BEST  ");  // a best of 0 formats empty
    EXPECT_FALSE(Active("Canvas/BattleFieldClear/bfClearNewBest"));

    SetUp();
    core::Plain().SetInt("Language", 2);
    SetStore("Mt1Best", 1000);
    SetStore("Mt2Best", 2000);
    SetStore("Mt3Best", 500);
    GameManager& mt = LaunchMode(22);
    mt.ScoreNum = 1500;
    mt.gi_Wave = 21;
    RunResult(mt, "MtowerClearOn");
    EXPECT_EQ(TextAt("Canvas/BattleFieldClear/bfClearTitle/bfClearWaveTxt"), "웨이브 20");
    EXPECT_EQ(TextAt("Canvas/BattleFieldClear/bfClearScoreTxt"), "1,500");
    EXPECT_TRUE(Active("Canvas/BattleFieldClear/bfClearNewBest"));
    // The total adds the bests of the three towers after the new one is stored: 1000 + 2000 + 1500
    // = 4500. With the old 500 it would be 3,500.
    EXPECT_EQ(TextAt("Canvas/BattleFieldClear/bfClearBestTxt"), "통합 점수  4,500");
}

// In this mode a defeat is a normal end of the run, so GameOver leads to the tower result and not
// to the defeat panel. The checks follow without running any frames, so the result has to be
// written before GameOver returns.
TEST_F(ResultsModesTest, PhantasmDefeatEndsWithTheTowerResult) {
    SetStore("Mt1Best", 50);
    GameManager& gm = LaunchMode(20);
    gm.ScoreNum = 80;
    gm.gi_Wave = 6;
    gm.monLiveNum = 4;
    gm.GameOver();
    EXPECT_EQ(Store("GameClearOn"), 30);
    EXPECT_EQ(Store("Mt1Best"), 80);
    EXPECT_EQ(Store("Mt1Wave"), 5);
    EXPECT_TRUE(Active("Canvas/BattleFieldClear"));
    EXPECT_FALSE(Active("Canvas/gameOver"));
    // The last wave's call that follows finds the result written.
    gm.MtowerClearOn();
    EXPECT_EQ(gm.endedResults, std::vector<std::string>{"MtowerClearOn"});
}

// The snapshot is taken after the launch, so an empty difference also shows that a lost battle
// costs no energy.
TEST_F(ResultsModesTest, DefeatWritesNothingButTheLevelUpButtonsHint) {
    SetStore("Energy", 30);
    GameManager& gm = LaunchCampaign(12);
    const Snapshot before = Ints();
    gm.GameOver();
    Frames(2);
    EXPECT_EQ(Changed(before, Ints()), Snapshot{});
    // A clear that comes after the defeat writes nothing.
    gm.GameClearOn();
    EXPECT_EQ(Changed(before, Ints()), Snapshot{});

    engine::GameObject* button = Find("Canvas/gameOver/gameOverLvUpOb");
    // A fatal check, because the next line dereferences the pointer.
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->GetComponent<engine::Button>()->Press());
    EXPECT_EQ(Changed(before, Ints()), (Snapshot{{"GameOverOn", 1}}));
    EXPECT_TRUE(gm.bGameExit);
    EXPECT_TRUE(Active("Canvas/loadingOb"));
}

TEST_F(ResultsModesTest, EachBattleWritesOneResultOnce) {
    SetStore("Energy", 100);
    GameManager& gm = LaunchCampaign(30);
    gm.ClearStar = 2;
    RunResult(gm, "GameClearOn");
    // Taken after the first result, so the repeats below, delayed, direct and from another family,
    // must each leave the store as it is.
    const Snapshot once = Ints();
    RunResult(gm, "GameClearOn");
    gm.GameClearOn();
    gm.DungenClearOn();
    EXPECT_EQ(Changed(once, Ints()), Snapshot{});
    EXPECT_EQ(gm.endedResults, std::vector<std::string>{"GameClearOn"});

    // A result of another mode's family writes nothing and leaves the battle running.
    SetUp();
    SetStore("Dungeon02", 2);
    GameManager& dungeon = LaunchDungeon(2, 4);
    const Snapshot start = Ints();
    dungeon.GameClearOn();
    dungeon.BattleFieldClearOn();
    dungeon.MtowerClearOn();
    EXPECT_EQ(Changed(start, Ints()), Snapshot{});
    // The wrong calls must not mark the battle as ended, or its own result just below would be
    // refused.
    EXPECT_FALSE(dungeon.gameOverOn);
    RunResult(dungeon, "DungenClearOn");
    RunResult(dungeon, "DungenClearOn");
    // Two results were fired but one ticket went, 2 to 1, and the quest count stands at 1.
    EXPECT_EQ(Store("Dungeon02"), 1);
    EXPECT_EQ(Store("QuestWNum3"), 1);
}

// The clear itself uses the last ticket, so the retry has none left. Refusal shows as the sound,
// no exit under way and the same manager still registered in GameData.
TEST_F(ResultsModesTest, RetryAfterTheLastTicketIsRefusedLikeTheLobby) {
    SetStore("Dungeon01", 1);
    GameManager& gm = LaunchDungeon(3, 6);
    RunResult(gm, "DungenClearOn");
    EXPECT_EQ(Store("Dungeon01"), 0);
    ClearSounds();
    gm.GameNextStage(1);
    Frames(3);
    EXPECT_TRUE(Played("IE007"));
    EXPECT_FALSE(gm.bGameExit);
    EXPECT_EQ(GameData::Instance().gameManager, &gm);
}

}  // namespace
