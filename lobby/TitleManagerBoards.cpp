// The statistics the lobby start submits and the player's own positions it asks for.
#include <string>

#include "battle/BattleUi.h"
#include "core/GameData.h"
#include "core/Stores.h"
#include "lobby/LobbyTexts.h"
#include "lobby/TitleManager.h"
#include "platform/backend/Backend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

backend::Backend* Api() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? e->Get<backend::Backend>() : nullptr;
}

}  // namespace

void TitleManager::SubmitScore(int value, const std::string& statistic) {
    backend::Backend* api = Api();
    if (api == nullptr) return;
    backend::UpdateStatisticsRequest request;
    request.statistics.push_back(backend::StatisticUpdate{statistic, value, std::nullopt});
    api->UpdatePlayerStatistics(
        request, [](const backend::UpdateStatisticsResult&) {},
        [](const backend::Error&) { engine::log::Info("SubmitScore Failure"); }, backend::Backend::Unowned());
}

void TitleManager::GetLeaderboardAroundPlayer(const std::string& statistic) {
    backend::Backend* api = Api();
    if (api == nullptr) return;
    backend::LeaderboardAroundPlayerRequest request;
    request.statisticName = statistic;
    request.maxResults = 1;
    api->GetLeaderboardAroundPlayer(
        request,
        [this, statistic](const backend::LeaderboardResult& r) {
            GameData& data = GameData::Instance();
            const bool korean = core::Plain().GetInt("Language") == 2;
            if (statistic == "T_Tower") data.Ttower_Ver = r.version - 1;
            if (r.leaderboard.empty()) return;
            const int rank = r.leaderboard.front().position + 1;
            if (statistic == "hunter" || statistic == "E_hunter") {
                (statistic == "hunter" ? data.MyRanking : data.MyE_Ranking) = rank;
                battleui::SetText(MyRankTxt, lobbytexts::RankLabel(rank, korean));
            } else if (statistic == "sanctuary") {
                data.MySanctuary_Ranking = rank;
                battleui::SetText(SanctuaryRankTxt, lobbytexts::RankLabel(rank, korean));
            } else if (statistic == "T_Tower") {
                data.MyTtower_Ranking = rank;
            }
        },
        [](const backend::Error&) { engine::log::Info("Leaderboard Failure"); }, lifeToken());
}
