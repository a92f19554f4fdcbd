// The statistics the lobby submits, the top-50 boards with their cache, own positions and the seasons.
#include <algorithm>
#include <string>

#include "battle/BattleUi.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/Stores.h"
#include "lobby/BoardLabels.h"
#include "lobby/LobbyTexts.h"
#include "lobby/LobbyUi.h"
#include "lobby/ScrollScript.h"
#include "lobby/TitleManager.h"
#include "platform/backend/Backend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "play/TitleDungeonScript.h"

using lobbyui::Korean;

namespace {

// Sends scores to the backend, loads the leaderboards into GameData and draws them from there.
// GetLeaderboard asks the backend until one answer has succeeded; after that SetRankingBoard
// redraws the cached columns. For the two seasonal statistics the answer also stores the version
// and starts two more requests, GetLeaderboardAroundPlayer for the own row and previousRank for
// the season before. SeasonSetting runs once previousRank is answered or has failed, and updates
// season texts, trophies and rank buttons. The version must be stored before previousRank runs,
// because that request asks for the version one lower.
backend::Backend* Api() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? e->Get<backend::Backend>() : nullptr;
}


// What a top-50 board is: its once-flag, its three cached columns, its pop-up and its score label.
struct BoardOf {
    // Pointers to members let one code path serve every board: the flag and pop-up are reached
    // through the lobby object, the three columns through the GameData singleton.
    bool TitleManager::*flag = nullptr;
    GameData::Board GameData::*names = nullptr;
    GameData::Board GameData::*scores = nullptr;
    GameData::Board GameData::*avatars = nullptr;
    // Doubles as the parent of the board's rows: SetRankingBoard takes its child i as row i.
    TitleManager::ObjectRef TitleManager::*popup = nullptr;
    std::string (*label)(int value, bool korean) = nullptr;
    bool seasonal = false;  // battle field and phantasm towers: the season, own row and previous season too
};

// Adapts the one-argument CampaignScore to the label signature; the language flag is ignored.
std::string CampaignLabel(int v, bool) { return boardlabels::CampaignScore(v); }

// Returns null for a statistic without a board, T_Tower included, so callers must check. The
// entries are static, which lets GetLeaderboard's callback hold the pointer until the answer
// arrives.
const BoardOf* Board(const std::string& statistic) {
    // hunter and E_hunter have separate flags and columns but the same pop-up, which therefore
    // shows whichever was drawn last.
    static const BoardOf hunter{&TitleManager::b_rankOn,        &GameData::sRankingsName,
                                &GameData::sRankings,           &GameData::sRankingsAvatar,
                                &TitleManager::RankingBoardOb,  &CampaignLabel};
    static const BoardOf elite{&TitleManager::b_ErankOn,        &GameData::sE_RankingsName,
                               &GameData::sE_Rankings,          &GameData::sE_RankingsAvatar,
                               &TitleManager::RankingBoardOb,   &CampaignLabel};
    static const BoardOf sanctuary{&TitleManager::b_sanctuaryrankOn,   &GameData::sSanctuary_RankingsName,
                                   &GameData::sSanctuary_Rankings,     &GameData::sSanctuary_RankingsAvatar,
                                   &TitleManager::SanctuaryBoardOb,    &boardlabels::SanctuaryScore};
    static const BoardOf field{&TitleManager::b_BF01rankOn,   &GameData::sBF01_RankingsName,
                               &GameData::sBF01_Rankings,     &GameData::sBF01_RankingsAvatar,
                               &TitleManager::BF01BoardOb,    &boardlabels::Points,
                               true};
    static const BoardOf towers{&TitleManager::b_MtowerrankOn,  &GameData::sMtower_RankingsName,
                                &GameData::sMtower_Rankings,    &GameData::sMtower_RankingsAvatar,
                                &TitleManager::MtowerBoardOb,   &boardlabels::Points,
                                true};
    if (statistic == "hunter") return &hunter;
    if (statistic == "E_hunter") return &elite;
    if (statistic == "sanctuary") return &sanctuary;
    if (statistic == "BattleField01") return &field;
    if (statistic == "M_Tower") return &towers;
    return nullptr;
}

// A seasonal statistic's version sets its season: battle field version - 7, phantasm towers version - 14.
void TakeVersion(const std::string& statistic, int version) {
    GameData& data = GameData::Instance();
    if (statistic == "BattleField01") {
        data.BF01_Ver = version;
        // Version 12 gives season 5. The raw version is kept beside it because previousRank needs
        // it to ask for version 11.
        data.BF01_setVer = version - 7;
    } else if (statistic == "M_Tower") {
        data.Mtower_Ver = version;
        data.Mtower_setVer = version - 14;
    } else if (statistic == "T_Tower") {
        // Only the lowered number is kept for this tower: version 12 is stored as 11.
        data.Ttower_Ver = version - 1;
    }
}

}  // namespace

// Sends one value and does not wait for it: success does nothing, failure is only logged. The
// callbacks capture nothing of this object, so the call is Unowned where the other requests here
// pass lifeToken. No once-flag is cleared, so a board already loaded goes on showing its cached
// rows.
void TitleManager::SubmitScore(int value, const std::string& statistic) {
    backend::Backend* api = Api();
    if (api == nullptr) return;
    backend::UpdateStatisticsRequest request;
    request.statistics.push_back(backend::StatisticUpdate{statistic, value, std::nullopt});
    api->UpdatePlayerStatistics(
        request, [](const backend::UpdateStatisticsResult&) {},
        [](const backend::Error&) { engine::log::Info("SubmitScore Failure"); }, backend::Backend::Unowned());
}

// The flag is set only by a successful answer, so a failed request is tried again on the next
// call. A cached board is redrawn without asking again for the own row or the previous season.
void TitleManager::GetLeaderboard(const std::string& statistic) {
    const BoardOf* board = Board(statistic);
    backend::Backend* api = Api();
    // The null test comes first because the flag is read through board. Without a backend the
    // pop-up still shows what GameData holds.
    if (board == nullptr || this->*board->flag || api == nullptr) {
        SetRankingBoard(statistic);
        return;
    }
    backend::LeaderboardRequest request;
    request.statisticName = statistic;
    request.startPosition = 0;
    request.maxResults = kBoardRows;
    api->GetLeaderboard(
        request,
        [this, statistic, board](const backend::LeaderboardResult& r) {
            GameData& data = GameData::Instance();
            this->*board->flag = true;
            // Has to precede previousRank below, which reads the version stored here.
            if (board->seasonal) TakeVersion(statistic, r.version);
            const bool korean = Korean();
            // Keeps a longer answer inside the cached columns. With 20 entries, rows 0 to 19 are
            // filled and the rest become empty strings.
            const int count = std::min<int>(static_cast<int>(r.leaderboard.size()), kBoardRows);
            for (int i = 0; i < kBoardRows; ++i) {
                // A shorter board than the last one leaves no stale rows behind it.
                std::string name, score, avatar;
                if (i < count) {
                    const backend::LeaderboardEntry& e = r.leaderboard[i];
                    // A player without a display name is listed by the first seven characters of
                    // the id; substr also accepts a shorter id.
                    name = e.displayName.empty() ? e.playerId.substr(0, 7) : e.displayName;
                    score = board->label(e.statValue, korean);
                    avatar = e.avatarUrl;
                }
                (data.*board->names)[i] = name;
                (data.*board->scores)[i] = score;
                (data.*board->avatars)[i] = avatar;
            }
            if (board->seasonal) {
                // This request and the next may be answered in either order; neither uses the
                // other's result.
                GetLeaderboardAroundPlayer(statistic);
                previousRank(statistic);
            }
            SetRankingBoard(statistic);
        },
        [](const backend::Error&) { engine::log::Info("Leaderboard Failure"); }, lifeToken());
}

// Draws from GameData alone, so it serves fresh and cached boards alike. It relies on the child
// order of a row: 0 place, 1 score, 2 name, 3 photo, with the frame and its mark inside the photo.
void TitleManager::SetRankingBoard(const std::string& statistic) {
    const BoardOf* board = Board(statistic);
    if (board == nullptr) return;
    const GameData& data = GameData::Instance();
    engine::GameObject* rows = (this->*board->popup).get();
    for (int i = 0; i < kBoardRows; ++i) {
        engine::GameObject* row = battleui::Child(rows, {i});
        // The pop-up may hold fewer rows than the cache; drawing ends at the first missing one.
        if (row == nullptr) break;
        // The top three rows get no number text from here; i = 3 is the first to be written, as 4.
        if (i >= 3) battleui::SetText(battleui::Child(row, {0}), std::to_string(i + 1));
        battleui::SetText(battleui::Child(row, {1}), (data.*board->scores)[i]);
        battleui::SetText(battleui::Child(row, {2}), (data.*board->names)[i]);
        // One number carries both portrait and frame: 12034 gives portrait 12 and frame 34. The
        // hundreds digit goes into neither.
        const int a = boardlabels::AvatarNumber((data.*board->avatars)[i]);
        const int rank = a % 100;
        engine::GameObject* photo = battleui::Child(row, {3});
        battleui::SetSprite(photo, boardlabels::Portrait("Rank", a / 1000));
        battleui::SetSprite(battleui::Child(photo, {0}), boardlabels::Frame("Rank", rank));
        battleui::Show(battleui::Child(photo, {1}), boardlabels::FrameMark(rank));
    }
}

// Fetches the player's own place; maxResults of 1 limits the answer to a single row. If the answer
// has no row, the stored rank and the texts keep their former values.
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
            const bool korean = Korean();
            // Every answer carries the statistic's version, with or without the player's row.
            if (statistic == "BattleField01" || statistic == "M_Tower" || statistic == "T_Tower")
                TakeVersion(statistic, r.version);
            for (const backend::LeaderboardEntry& e : r.leaderboard) {
                // Positions count from zero, so position 0 is rank 1.
                const int rank = e.position + 1;
                auto& store = core::Scrambled();
                if (statistic == "hunter" || statistic == "E_hunter") {
                    (statistic == "hunter" ? data.MyRanking : data.MyE_Ranking) = rank;
                    battleui::SetText(MyRankTxt, lobbytexts::RankLabel(rank, korean));
                } else if (statistic == "sanctuary") {
                    data.MySanctuary_Ranking = rank;
                    battleui::SetText(SanctuaryRankTxt, lobbytexts::RankLabel(rank, korean));
                } else if (statistic == "BattleField01") {
                    data.MyBF01_Ranking = rank;
                    battleui::SetText(BF01MyRankTxt, std::to_string(rank));
                    battleui::SetText(BF01MyNameTxt, data.PlayFabName);
                    // The score shown comes from the local store, not from the answer's statValue,
                    // so it can be newer than the ranked one.
                    battleui::SetText(BF01MyScoreTxt, boardlabels::Points(store.GetInt("BF01Best"), korean));
                } else if (statistic == "M_Tower") {
                    data.MyMtower_Ranking = rank;
                    // The towers are ranked as one total: bests of 1200, 800 and 500 show as 2500.
                    const int sum = store.GetInt("Mt1Best") + store.GetInt("Mt2Best") + store.GetInt("Mt3Best");
                    battleui::SetText(MtowerMyRankTxt, std::to_string(rank));
                    battleui::SetText(MtowerMyNameTxt, data.PlayFabName);
                    battleui::SetText(MtowerMyScoreTxt, boardlabels::Points(sum, korean));
                } else if (statistic == "T_Tower") {
                    data.MyTtower_Ranking = rank;
                }
            }
            // The trial tower's season is known now: its button and floor list follow it.
            if (statistic == "T_Tower")
                if (TitleDungeonScript* page = DungeonPage()) {
                    // Stands outside the row loop, so the page is refreshed even for a player
                    // without a row.
                    page->initMenuTtower();
                    page->initTtower();
                }
        },
        [](const backend::Error&) { engine::log::Info("Leaderboard Failure"); }, lifeToken());
}

// Asks for the own row in the season before the current one. Needs BF01_Ver or Mtower_Ver from
// TakeVersion first; other statistics are ignored.
void TitleManager::previousRank(const std::string& statistic) {
    backend::Backend* api = Api();
    const bool field = statistic == "BattleField01";
    if (api == nullptr || (!field && statistic != "M_Tower")) return;
    const GameData& data = GameData::Instance();
    backend::LeaderboardAroundPlayerRequest request;
    request.statisticName = statistic;
    request.maxResults = 1;
    request.version = (field ? data.BF01_Ver : data.Mtower_Ver) - 1;
    api->GetLeaderboardAroundPlayer(
        request,
        [this, field](const backend::LeaderboardResult& r) {
            GameData& d = GameData::Instance();
            // No row means the player did not take part: rank 9999 and score 0. The zero score
            // keeps SeasonRewardDue false.
            const int rank = r.leaderboard.empty() ? 9999 : r.leaderboard.back().position + 1;
            const int score = r.leaderboard.empty() ? 0 : r.leaderboard.back().statValue;
            (field ? d.BF01previousRank : d.MtowerpreviousRank) = rank;
            (field ? d.BF01previousScore : d.MtowerpreviousScore) = score;
            SeasonSetting();
        },
        [this](const backend::Error&) {
            engine::log::Info("Leaderboard Failure");
            SeasonSetting();  // the season texts still show what is known
        },
        lifeToken());
}

// Moves the rows of each visible board to the offset its ScrollScript holds. Hidden boards, and
// boards whose parent has no such script, are skipped; only the y position changes.
void TitleManager::ScrollBoards() {
    for (const ObjectRef* board : {&RankingBoardOb, &SanctuaryBoardOb, &BF01BoardOb, &MtowerBoardOb}) {
        engine::GameObject* rows = board->get();
        if (rows == nullptr || !rows->activeInHierarchy()) continue;
        engine::Transform* view = rows->transform().parent();
        auto* drag = view ? view->gameObject().GetComponent<ScrollScript>() : nullptr;
        if (drag) rows->transform().SetLocalPositionY(drag->ContentOffset());
    }
}

// Null when the page object or its script is absent, so callers test the result before use.
TitleDungeonScript* TitleManager::DungeonPage() const {
    return _TitleDungeon ? _TitleDungeon->GetComponent<TitleDungeonScript>() : nullptr;
}

// takenKey is compared as a season number. In season 5 the reward for season 4 is due while the
// stored value is 3 or less and the previous score is above 0; storing 4 ends it. Season 1 has no
// predecessor and pays nothing.
bool TitleManager::SeasonRewardDue(int season, const std::string& takenKey, int previousScore) {
    return season - 1 > 0 && core::Scrambled().GetInt(takenKey) < season - 1 && previousScore > 0;
}

bool TitleManager::BF01RewardDue() {
    const GameData& d = GameData::Instance();
    // The key's spelling is part of the saved data; another spelling would lose track of what was
    // already taken.
    return SeasonRewardDue(d.BF01_setVer, "BF01Rward", d.BF01previousScore);
}

bool TitleManager::MtowerRewardDue() {
    const GameData& d = GameData::Instance();
    return SeasonRewardDue(d.Mtower_setVer, "MtRward", d.MtowerpreviousScore);
}

void TitleManager::SeasonSetting() {
    const GameData& d = GameData::Instance();
    const bool korean = Korean();
    // Both modes are refreshed whichever answer came in; the other one simply shows what GameData
    // holds so far.
    const bool field = BF01RewardDue(), towers = MtowerRewardDue();
    if (TitleDungeonScript* page = DungeonPage()) {
        // Show also receives false, so a trophy and its button disappear once the reward is no
        // longer due.
        battleui::Show(page->PopUpBF_TrophyOb, field);
        battleui::Show(page->PopUpBF_RankButtonOb, field);
        battleui::Show(page->PopUpMtower_TrophyOb, towers);
        battleui::Show(page->PopUpMtower_RankButtonOb, towers);
    }
    battleui::SetText(BF01SeasonTxt, boardlabels::Season(d.BF01_setVer, korean));
    battleui::SetText(BF01PrevSeasonTxt, boardlabels::PreviousSeason(d.BF01previousRank, d.BF01previousScore, korean));
    battleui::SetText(MtowerSeasonTxt, boardlabels::Season(d.Mtower_setVer, korean));
    battleui::SetText(MtowerPrevSeasonTxt,
                      boardlabels::PreviousSeason(d.MtowerpreviousRank, d.MtowerpreviousScore, korean));
}
