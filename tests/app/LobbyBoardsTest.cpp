// The lobby's leaderboards and seasons against the emulated backend with seeded players.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/GameSetup.h"
#include "battle/BattleUi.h"
#include "core/GameData.h"
#include "core/LocalizerManager.h"
#include "core/Stores.h"
#include "lobby/BoardLabels.h"
#include "lobby/TitleManager.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Widgets.h"
#include "play/ChallengeTables.h"
#include "play/TitleDungeonScript.h"

namespace {

class LobbyBoards : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60;
    void SetUp() override {
        engine::log::SetEcho(false);
        GameData::ResetForTests();
        Localizer::LocalizerManager::ResetForTests();
        dir = std::filesystem::temp_directory_path() / ("herotd-boards-" + std::to_string(::getpid()) + "-" +
                                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        ASSERT_TRUE(app::InstallPlatform(eng, dir));
        app::RegisterScenes(eng);
        local = backend::FindLocalBackend(eng);
        bool done = false;
        local->LoginWithDeviceId(
            {"boards-device", true},
            [&done](const backend::LoginResult& r) {
                GameData::Instance().PlayFabID = r.playerId;
                done = true;
            },
            [](const backend::Error&) {}, backend::Backend::Unowned());
        Run(0.2f);
        ASSERT_TRUE(done);
        core::Scrambled().SetInt("LastStage", 90);
        core::Scrambled().SetInt("Ver", 172);
        core::Plain().SetInt("Language", 1);
    }
    void TearDown() override {
        GameData::ResetForTests();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        engine::log::SetEcho(true);
    }
    void Lobby() {
        eng.scenes().LoadScene("TitleScene");
        Run(0.5f);
        local->ClearRequestLog();
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) eng.Step(kFrame);
    }
    TitleManager& Hub() { return *engine::GameObject::Find("TitleManager")->GetComponent<TitleManager>(); }
    TitleDungeonScript& Page() { return *Hub().DungeonPage(); }
    int Requests(const std::string& op) const {
        int n = 0;
        for (const auto& e : local->RequestLog()) n += e.operation == op;
        return n;
    }
    static engine::GameObject* Row(const std::string& board, int i, const std::string& part) {
        engine::GameObject* root = engine::GameObject::Find("Canvas");
        return root ? battleui::FindDeep(*root, board + "Row" + std::to_string(i) + part) : nullptr;
    }
    static std::string TextOf(engine::GameObject* o) {
        auto* t = battleui::Part<engine::Text>(o);
        return t ? t->text : "<none>";
    }
    static std::string SpriteOf(engine::GameObject* o) {
        auto* i = battleui::Part<engine::Image>(o);
        return i ? i->sprite : "<none>";
    }

    engine::Engine eng{1};
    std::filesystem::path dir;
    backend::LocalBackend* local = nullptr;
};

// The campaign board: labels by value, rows in board order, rank numbers from the fourth row, one request a
// visit, and rows past a shorter board emptied.
TEST_F(LobbyBoards, CampaignBoardLabelsRowsAndOneRequestPerVisit) {
    ASSERT_FALSE(local->SeedPlayer("Top", {{"hunter", 601}}).empty());
    ASSERT_FALSE(local->SeedPlayer("<b>Bold</b>", {{"hunter", 22}}).empty());
    const std::string unnamed = local->SeedPlayer("", {{"hunter", 21}});
    ASSERT_FALSE(local->SeedPlayer("Fourth", {{"hunter", 2}}).empty());
    GameData::Instance().sRankingsName[10] = "stale";
    Lobby();
    TitleManager& hub = Hub();
    hub.GetLeaderboard("hunter");
    Run(0.3f);
    const GameData& d = GameData::Instance();
    EXPECT_EQ(d.sRankings[0], "30 - 20");
    EXPECT_EQ(d.sRankings[1], "2 - 1");
    EXPECT_EQ(d.sRankings[2], "1 - 20");
    EXPECT_EQ(d.sRankings[3], "1 - 1");
    EXPECT_EQ(d.sRankingsName[2], unnamed.substr(0, 7));
    EXPECT_EQ(d.sRankingsName[10], "");
    EXPECT_TRUE(hub.b_rankOn);
    EXPECT_EQ(TextOf(Row("RankingBoardOb", 0, "Score")), "30 - 20");
    EXPECT_EQ(TextOf(Row("RankingBoardOb", 3, "Name")), "Fourth");
    EXPECT_EQ(TextOf(Row("RankingBoardOb", 3, "Rank")), "4");
    EXPECT_EQ(TextOf(Row("RankingBoardOb", 10, "Rank")), "11");
    // Another player's name is shown as typed, tags and all.
    auto* bold = battleui::Part<engine::Text>(Row("RankingBoardOb", 1, "Name"));
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->text, "<b>Bold</b>");
    EXPECT_FALSE(bold->supportRichText);
    // An empty row: no texts, hero 52's portrait, the rank-1 frame without its mark.
    EXPECT_EQ(TextOf(Row("RankingBoardOb", 12, "Name")), "");
    EXPECT_EQ(SpriteOf(Row("RankingBoardOb", 12, "Photo")), "Icon/Rank_Photo_052");
    EXPECT_EQ(SpriteOf(Row("RankingBoardOb", 12, "PhotoFrame")), "Icon/Rank_Photo_C01");
    hub.GetLeaderboard("hunter");
    Run(0.3f);
    EXPECT_EQ(Requests("leaderboard"), 1);
    // The elite board has a flag of its own; the next visit fetches again.
    hub.GetLeaderboard("E_hunter");
    Run(0.3f);
    EXPECT_EQ(Requests("leaderboard"), 2);
    Lobby();
    Hub().GetLeaderboard("hunter");
    Run(0.3f);
    EXPECT_EQ(Requests("leaderboard"), 1);
}

// A failed fetch leaves the flag clear, so the next opening asks again.
TEST_F(LobbyBoards, FailedFetchTriesAgainNextTime) {
    Lobby();
    local->FailNext("leaderboard");
    Hub().GetLeaderboard("sanctuary");
    Run(0.3f);
    EXPECT_FALSE(Hub().b_sanctuaryrankOn);
    Hub().GetLeaderboard("sanctuary");
    Run(0.3f);
    EXPECT_TRUE(Hub().b_sanctuaryrankOn);
    EXPECT_EQ(Requests("leaderboard"), 2);
}

// Battle-field version 9 is season 2; a previous-season score makes the reward claimable until it is taken.
TEST_F(LobbyBoards, SeasonTextsAndTheClaimTrophy) {
    ASSERT_FALSE(local->SeedPlayer("Rival", {{"BattleField01", 3000}}).empty());
    Lobby();
    core::Scrambled().SetInt("BF01Best", 1500);
    Hub().SubmitScore(1500, "BattleField01");
    Run(0.3f);
    ASSERT_TRUE(local->StartNewSeason("BattleField01"));
    Lobby();
    TitleManager& hub = Hub();
    // This season's row shows the stored best.
    hub.SubmitScore(800, "BattleField01");
    Run(0.3f);
    hub.GetLeaderboard("BattleField01");
    Run(0.5f);
    const GameData& d = GameData::Instance();
    EXPECT_EQ(d.BF01_Ver, 9);
    EXPECT_EQ(d.BF01_setVer, 2);
    EXPECT_EQ(d.BF01previousScore, 1500);
    EXPECT_EQ(d.BF01previousRank, 2);
    EXPECT_TRUE(TitleManager::BF01RewardDue());
    EXPECT_TRUE(Page().PopUpBF_TrophyOb->activeSelf());
    EXPECT_TRUE(Page().PopUpBF_RankButtonOb->activeSelf());
    EXPECT_EQ(hub.BF01SeasonTxt->text, "Season 2");
    EXPECT_EQ(hub.BF01PrevSeasonTxt->text, "Prev Season\n2");
    EXPECT_EQ(hub.BF01MyScoreTxt->text, "1,500");
    EXPECT_EQ(hub.BF01MyRankTxt->text, "1");
    // The claim stores season - 1: the trophy stays hidden from then on, in Korean too.
    core::Scrambled().SetInt("BF01Rward", 1);
    core::Plain().SetInt("Language", 2);
    Lobby();
    Hub().GetLeaderboard("BattleField01");
    Run(0.5f);
    EXPECT_FALSE(Page().PopUpBF_TrophyOb->activeSelf());
    EXPECT_FALSE(Page().PopUpBF_RankButtonOb->activeSelf());
    EXPECT_EQ(Hub().BF01SeasonTxt->text, "시즌 2");
    EXPECT_EQ(Hub().BF01PrevSeasonTxt->text, "지난 시즌\n2위");
}

// A first season has nothing to claim; the trial tower's season follows its own position answer, and that
// answer draws the trial tower's button and floor list for the season.
TEST_F(LobbyBoards, FirstSeasonAndTrialTowerVersion) {
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(local->StartNewSeason("T_Tower"));
    local->DropNext("aroundplayer");
    Lobby();
    // No answer yet: the season is not known, so the floor list is not built.
    EXPECT_EQ(Page().PopupTtowerBgOb->transform().childCount(), 0);
    Lobby();
    EXPECT_EQ(GameData::Instance().Ttower_Ver, 4);
    const int party = challengetables::TrioOf(4).party;
    ASSERT_EQ(Page().TtowerTrioOb.size(), 12u);
    for (int k = 0; k < 12; ++k) EXPECT_EQ(Page().TtowerTrioOb[k]->activeSelf(), k / 3 == party - 1) << k;
    EXPECT_EQ(Page().TtowerPartyTxt->text, GameData::Instance().HeroEpicPartyName(party));
    EXPECT_EQ(Page().TtowerFTxt->text, "Tower 1F");
    EXPECT_EQ(Page().PopupTtowerBgOb->transform().childCount(), GameData::Instance().TtowerFMax);
    Hub().GetLeaderboard("M_Tower");
    Run(0.5f);
    EXPECT_EQ(GameData::Instance().Mtower_setVer, 1);
    EXPECT_FALSE(TitleManager::MtowerRewardDue());
    EXPECT_FALSE(Page().PopUpMtower_TrophyOb->activeSelf());
    EXPECT_EQ(Hub().MtowerPrevSeasonTxt->text, "Prev Season\n-");
}

}  // namespace
