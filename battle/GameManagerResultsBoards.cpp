// The battle's leaderboards: a new best's statistic, and the player's own position on the result panel.
#include <string>

#include "battle/BattleUi.h"
#include "battle/GameManager.h"
#include "battle/GameManagerResultRules.h"
#include "core/GameData.h"
#include "core/Stores.h"
#include "platform/backend/Backend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

backend::Backend* Service() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? e->Get<backend::Backend>() : nullptr;
}

// Shows one entry of the own-position reply of a board (0 battle field, 1 phantasm towers).
void ShowPosition(GameManager& gm, int board, const backend::LeaderboardEntry& entry) {
    const int rank = entry.position + 1;
    GameData& data = GameData::Instance();
    const char* key = board == 1 ? "MtRank" : "BF01Rank";
    (board == 1 ? data.MyMtower_Ranking : data.MyBF01_Ranking) = rank;
    auto& store = core::Scrambled();
    const int previous = store.GetInt(key);
    const std::string text = resultrules::RankText(rank, previous, gm._Language == 2);
    store.SetInt(key, rank);
    battleui::SetText(battleui::Child(gm.BattleFieldClear, {6}), data.PlayFabName + "  " + text);
}

}  // namespace

void GameManager::SubmitScore(int playerScore, const std::string& _name) {
    backend::Backend* api = Service();
    if (api == nullptr) {
        engine::log::Info("SubmitScore Failure");
        return;
    }
    backend::UpdateStatisticsRequest request;
    request.statistics.push_back(backend::StatisticUpdate{_name, playerScore, std::nullopt});
    // The controller owns the reply: once the battle scene is gone it is dropped.
    api->UpdatePlayerStatistics(
        request,
        [this](const backend::UpdateStatisticsResult&) { Invoke("GetLeaderboardAroundPlayer", 0.5f); },
        [](const backend::Error&) { engine::log::Info("SubmitScore Failure"); }, lifeToken());
}

void GameManager::GetLeaderboardAroundPlayer() {
    int board = 0;
    std::string statistic;
    if (resultrules::IsBattleFieldCode(gi_Stage)) {
        statistic = "BattleField01";
    } else if (gi_Stage >= 500001 && gi_Stage < 600000) {
        board = 1;
        statistic = "M_Tower";
    }
    backend::Backend* api = Service();
    if (api == nullptr || statistic.empty()) {
        // No board belongs to this stage code: nothing is asked for.
        engine::log::Info("Leaderboard Failure");
        return;
    }
    backend::LeaderboardAroundPlayerRequest request;
    request.statisticName = statistic;
    request.maxResults = 1;
    api->GetLeaderboardAroundPlayer(
        request,
        [this, board](const backend::LeaderboardResult& result) {
            for (const backend::LeaderboardEntry& entry : result.leaderboard)
                ShowPosition(*this, board, entry);
        },
        [](const backend::Error&) { engine::log::Info("Leaderboard Failure"); }, lifeToken());
}
