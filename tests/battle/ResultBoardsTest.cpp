// Tests of the battle leaderboards on the emulated backend: submission on a new best, the own-position line.
#include <filesystem>
#include <random>
#include <string>

#include "battle/GameManager.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/Log.h"
#include "tests/battle/BattleFixture.h"

namespace {

// Runs battle results against an emulated leaderboard backend and checks which requests go out and
// which rank is shown and stored. A score is submitted only when it beats the stored best; a
// separate, later request then asks for the player's position, and its reply fills the rank line,
// the store and GameData. Tests count requests by operation name in the backend's log. Replies
// arrive in later frames, so time has to run before results are read.
class ResultBoardsTest : public BattleTest {
  public:
    std::filesystem::path dir;
    // Points at the backend installed in the engine; the fixture does not delete it itself.
    backend::LocalBackend* local = nullptr;

    void SetUp() override {
        BattleTest::SetUp();
        std::random_device rd;
        // Two random numbers in the name keep test processes running side by side out of each
        // other's data.
        dir = std::filesystem::temp_directory_path() /
              ("herotd-results-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        local = &backend::InstallLocalBackend(eng, dir);
        bool done = false;
        eng.Get<backend::Backend>()->LoginWithDeviceId(
            {"results-device", true}, [&done](const backend::LoginResult&) { done = true; },
            [](const backend::Error&) {}, backend::Backend::Unowned());
        // The login reply comes through a frame, so up to ten frames are run for it. A failed
        // assertion here makes the framework skip the test body.
        for (int i = 0; i < 10 && !done; ++i) Frames(1);
        ASSERT_TRUE(done);
        GameData::Instance().PlayFabName = "Tester";
        engine::log::Clear();
    }
    void TearDown() override {
        BattleTest::TearDown();
        // The battle is torn down before the backend it uses, and the directory goes last. The
        // error code overload keeps a failed removal from throwing.
        eng.Remove<backend::Backend>();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    // The player's own value of a statistic, sent before the battle.
    void Submit(const std::string& statistic, int value) {
        backend::UpdateStatisticsRequest request;
        request.statistics.push_back({statistic, value, std::nullopt});
        eng.Get<backend::Backend>()->UpdatePlayerStatistics(
            request, [](const backend::UpdateStatisticsResult&) {}, [](const backend::Error&) {},
            backend::Backend::Unowned());
        Frames(2);
    }
    int Calls(const std::string& operation) const {
        int n = 0;
        for (const auto& e : local->RequestLog())
            if (e.operation == operation) ++n;
        return n;
    }
    // Matches part of a line, so prefixes and details around the message do not matter.
    static bool Logged(const std::string& line) {
        for (const auto& l : engine::log::Lines())
            if (l.find(line) != std::string::npos) return true;
        return false;
    }
    static std::string RankLine() { return TextAt("Canvas/BattleFieldClear/bfClearRankTxt"); }
};

TEST_F(ResultBoardsTest, ANewBattleFieldBestIsSubmittedThenItsPositionShown) {
    local->SeedPlayer("Alpha", {{"BattleField01", 9000}});
    local->SeedPlayer("Bravo", {{"BattleField01", 7000}});
    SetStore("BF01Best", 1000);
    SetStore("BF01Rank", 5);
    GameManager& gm = LaunchMode(10);
    // 5000 beats the stored best of 1000, so it is submitted. It stays below the seeded 9000 and
    // 7000, which makes the position 3; from the stored 5 that is two up.
    gm.ScoreNum = 5000;
    gm.gi_Wave = 12;
    local->ClearRequestLog();
    RunResult(gm, "BattleFieldClearOn");
    EXPECT_EQ(Calls("updatestatistics"), 1);
    // The position is not asked for at once, which leaves time for the submission to be processed
    // first.
    EXPECT_EQ(Calls("aroundplayer"), 0);
    Run(0.6);
    EXPECT_EQ(Calls("aroundplayer"), 1);
    Frames(2);
    EXPECT_EQ(RankLine(), "Tester  Rank 3(▲2up!)");
    EXPECT_EQ(Store("BF01Rank"), 3);
    EXPECT_EQ(GameData::Instance().MyBF01_Ranking, 3);
    // The other board's rank keeps its 9999, so the reply touched only the board that was played.
    EXPECT_EQ(GameData::Instance().MyMtower_Ranking, 9999);
}

TEST_F(ResultBoardsTest, APhantasmRunBelowItsBestSubmitsNothingAndStillShowsThePosition) {
    Submit("M_Tower", 300);
    core::Plain().SetInt("Language", 2);
    // The three bests add up to 300, the same total as the value submitted above; the panel shows
    // this sum, not the run's 50.
    for (const char* key : {"Mt1Best", "Mt2Best", "Mt3Best"}) SetStore(key, 100);
    SetStore("MtRank", 1);
    GameManager& gm = LaunchMode(20);
    gm.ScoreNum = 50;
    // Drops the request made by Submit, which would otherwise count as one of the result's own.
    local->ClearRequestLog();
    RunResult(gm, "MtowerClearOn");
    Run(1);
    EXPECT_EQ(Calls("updatestatistics"), 0);
    EXPECT_EQ(Calls("aroundplayer"), 1);
    // The stored rank is 1 already, so the line carries neither an arrow nor the mark for a new
    // entry.
    EXPECT_EQ(RankLine(), "Tester  1위");
    EXPECT_EQ(GameData::Instance().MyMtower_Ranking, 1);
    EXPECT_EQ(TextAt("Canvas/BattleFieldClear/bfClearBestTxt"), "통합 점수  300");
}

TEST_F(ResultBoardsTest, FirstRankedResultShowsNew) {
    GameManager& gm = LaunchMode(21);
    gm.ScoreNum = 40;
    RunResult(gm, "MtowerClearOn");
    Run(1);
    // No rank was stored before, and that absence is what brings the (New!) text.
    EXPECT_EQ(RankLine(), "Tester  Rank 1\n(New!)");
    EXPECT_EQ(Store("MtRank"), 1);
}

TEST_F(ResultBoardsTest, AFailedSubmissionAsksForNoPosition) {
    local->FailNext("updatestatistics");
    GameManager& gm = LaunchMode(10);
    gm.ScoreNum = 300;
    local->ClearRequestLog();
    RunResult(gm, "BattleFieldClearOn");
    Run(1);
    EXPECT_TRUE(Logged("SubmitScore Failure"));
    EXPECT_EQ(Calls("aroundplayer"), 0);
    // The local best is kept although the submission failed; the rank stays unset because no
    // position was fetched.
    EXPECT_EQ(Store("BF01Best"), 300);
    EXPECT_EQ(RankLine(), "");
    EXPECT_EQ(Store("BF01Rank"), 0);

    // Calls the position request directly, since the failed submission above stopped the result
    // from reaching it.
    local->FailNext("aroundplayer");
    gm.GetLeaderboardAroundPlayer();
    Frames(2);
    EXPECT_TRUE(Logged("Leaderboard Failure"));
}

TEST_F(ResultBoardsTest, AReplyAfterTheBattleWasLeftIsDropped) {
    Submit("BattleField01", 800);
    SetStore("BF01Best", 800);
    local->SetLatency(2);
    GameManager& gm = LaunchMode(10);
    gm.ScoreNum = 10;
    RunResult(gm, "BattleFieldClearOn");
    gm.GamePauseExit();
    // Runs past the latency, so no reply is left waiting. The unset rank and the 9999 show that
    // nothing was written after the battle had gone.
    Run(4);
    EXPECT_EQ(GameData::Instance().gameManager, nullptr);
    EXPECT_EQ(local->PendingReplies(), 0u);
    EXPECT_EQ(Store("BF01Rank"), 0);
    EXPECT_EQ(GameData::Instance().MyBF01_Ranking, 9999);
}

}  // namespace
