// The play page's campaign map: the map switch and progress header, chapter culling, star keys, rankings.
#include "play/TitlePlayScript.h"

#include <algorithm>

#include "battle/BattleUi.h"
#include "battle/MobileServicesBridge.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "lobby/LobbyTexts.h"
#include "lobby/LobbyUi.h"
#include "lobby/NestedScrollManager.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/Tween.h"
#include "play/CampaignMapRules.h"

using battleui::Child;
using battleui::SetText;
using battleui::Show;
using lobbyui::Korean;
using lobbyui::Se;

// Drives the campaign map page: switching between normal and elite, scrolling, showing only nearby
// chapter pages, star keys and rankings. The scroll bar's value is the shared position: Update
// keeps the dragged view and the map content in step with it, and TestMapScroll reads it to choose
// the pages. b_gameMode holds the map shown and is mirrored in the store's OptionEstage, from
// which Start restores it. The constructor binds the named calls first, because Start schedules
// them by name.
TitlePlayScript::TitlePlayScript() {
    Bind("TestMapScroll", [this] { TestMapScroll(); });
    BindPanelCalls();
}

void TitlePlayScript::Inspect(engine::FieldList& in) const {
    engine::ShowFields(in, *this, InspectedFields());
    in.Field("scrollbar.value", scrollbar ? scrollbar->value() : 0.0f);
    // A page counts only if its layer is active too, since pages in a hidden layer keep their own
    // active flag.
    int activePages = 0;
    for (const ObjectRef& layer : MapOb)
        if (layer && layer->activeSelf())
            for (engine::Transform* page : layer->transform().children())
                if (page->gameObject().activeSelf()) ++activePages;
    in.Field("activeChapterPages", activePages);
}

// The lobby start: the culling five times a second and the hunting clock; the rank, passes, inventory and
// quests; the hunting pop-up; back to the stored map and the star keys; the newcomer chain.
void TitlePlayScript::Start() {
    InvokeRepeating("TestMapScroll", 1, 0.2f);
    TestMapScroll();
    StartPanels();
    // Deliberately the opposite of the stored map, because stageSetting toggles the flag. A stored
    // 1 gives false here, which the toggle turns into true, the elite map, and stores 1 again.
    b_gameMode = core::Scrambled().GetInt("OptionEstage") == 0;
    stageSetting();
    StarGetKey(0);
    StartNewbieChain();
}

void TitlePlayScript::Update() {
    PassScroll(PassList1Ob);
    PassScroll(PassList2Ob);
    engine::Scrollbar* bar = scrollbar.get();
    if (!bar) return;
    // If the view differs from what was written last frame, it was moved, and it drives the bar.
    // Otherwise the bar wins, which lets stageSetting move the map by setting the bar alone. The
    // starting -1 makes the bar win on the first frame.
    if (engine::ScrollRect* view = MapView.get(); view && view->verticalNormalizedPosition != shownScroll_ &&
                                                   shownScroll_ >= 0)
        bar->SetValue(std::clamp(view->verticalNormalizedPosition, 0.0f, 1.0f));
    const float v = bar->value();
    // Writing the value back pulls an overscrolled view into 0 to 1 and gives the next frame's
    // comparison its reference.
    if (engine::ScrollRect* view = MapView.get()) view->verticalNormalizedPosition = v;
    shownScroll_ = v;
    if (engine::GameObject* content = MapContent.get())
        content->transform().SetLocalPositionY(kViewBottom - v * kScrollSpan);
}

void TitlePlayScript::stageSetting() {
    auto& store = core::Scrambled();
    if (store.GetInt("LastStage") <= 40) {
        Show(EliteLockOb, true);
        // Up to stage 40 the flag is forced to true so that the toggle below lands on the normal
        // map, whatever was stored. Stage 41 lifts the lock.
        b_gameMode = true;
    } else {
        Show(EliteLockOb, false);
    }
    if (b_gameMode) {
        store.SetInt("OptionEstage", 0);
        b_gameMode = false;
        Se("IE002");
    } else {
        store.SetInt("OptionEstage", 1);
        b_gameMode = true;
        Se("IE001");
    }
    const bool elite = b_gameMode;
    for (size_t k = 0; k < StageOb.size() && k < 7; ++k) {
        Show(Child(StageOb[k], {0}), !elite);
        Show(Child(StageOb[k], {1}), elite);
        if (auto* image = battleui::Part<engine::Image>(StageOb[k].get()))
            image->color = elite ? engine::Color(1, 0.8f, 0.8f) : engine::Color::white();
    }
    Show(Child(HardModeOb, {0}), elite);
    Show(Child(HardModeOb, {1}), elite);
    Show(Child(HardModeOb, {2}), !elite);
    Show(Child(BattleOb, {0}), elite);
    Show(Child(BattleOb, {1}), !elite);
    Show(Child(MapInfoUIOb, {0, 0}), !elite);
    Show(Child(MapInfoUIOb, {0, 1}), elite);

    TitleManager* hub = _TitleManager.get();
    GameData& data = GameData::Instance();
    // A ranking of 9999 is not printed; the hub is asked for the player's place instead.
    if (data.MyRanking == 9999) {
        if (hub) hub->GetLeaderboardAroundPlayer("hunter");
    } else if (hub) {
        SetText(hub->MyRankTxt, lobbytexts::RankLabel(data.MyRanking, Korean()));
    }

    // The title, progress and scroll position come from LastStage on both maps, so switching to
    // elite does not change them.
    const campaignmap::HeaderStage h = campaignmap::HeaderOf(store.GetInt("LastStage"));
    SetText(MapTitleTxt, std::to_string(h.chapter) + ". " + data.StageNameSet(h.chapter));
    SetText(MapProgressTxt,
            campaignmap::DifficultyName(h.chapter, Korean()) + std::to_string(h.stage) + " / 20");
    if (engine::Text* progress = MapProgressTxt.get()) {
        // The colour parts come as 0 to 255 and the engine's colour takes 0 to 1, so 51 becomes
        // 0.2.
        const auto c = campaignmap::DifficultyColour(h.chapter);
        progress->color = engine::Color(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f);
    }
    // Only the bar is set; the view and the content follow in the next Update.
    if (engine::Scrollbar* bar = scrollbar.get()) bar->SetValue(campaignmap::ScrollValueOf(h));
}

// Runs on a timer rather than on scroll events, so pages can lag behind a fast drag by up to about
// 0.2 seconds.
void TitlePlayScript::TestMapScroll() {
    const float v = scrollbar ? scrollbar->value() : 0.0f;
    const campaignmap::Culling c = campaignmap::CullingAt(v);
    for (size_t layer = 0; layer < MapOb.size() && layer < 3; ++layer) {
        engine::GameObject* ob = MapOb[layer].get();
        if (!ob) continue;
        ob->SetActive(c.layerActive[layer]);
        // Pages of a hidden layer are left as they are: the inactive parent hides them, and they
        // are sorted out once the layer is active again.
        if (!c.layerActive[layer]) continue;
        const std::vector<int>& keep = c.children[layer];
        for (int k = 0; k < 10 && k < ob->transform().childCount(); ++k) {
            engine::GameObject& page = ob->transform().GetChild(k).gameObject();
            const bool shown = std::find(keep.begin(), keep.end(), k) != keep.end();
            if (shown)
                page.SetActive(true);
            else if (page.activeSelf())
                page.SetActive(false);
        }
    }
}

void TitlePlayScript::StarGetKey(int _num) {
    auto& store = core::Scrambled();
    const int last = store.GetInt("LastStage");
    int sum = 0;
    // Stars are summed afresh on each call, over the stages up to LastStage and no further than
    // 600.
    for (int i = 1; i <= last && i <= 600; ++i) sum += store.GetInt(core::keys::StageStar(i));
    int k = store.GetInt("StarGetKey");
    if (_num == 1) {
        // A claim made too early only plays a sound; the store and the label stay untouched.
        if (sum < campaignmap::StarKeyMilestone(k)) {
            Se("IE007");
            return;
        }
        if (TitleReward* reward = _TitleReward.get()) {
            reward->Reward(8, 1);
            reward->ShowReward();
        }
        // Each claim moves one milestone on, and the raised k makes the label below show the next
        // target. With enough stars for two milestones, a second claim is needed for the second
        // key.
        store.SetInt("StarGetKey", ++k);
        if (TitleManager* hub = _TitleManager.get()) hub->Server_UserRank = true;
    }
    const int milestone = campaignmap::StarKeyMilestone(k);
    SetText(StarGetKeyTxt, campaignmap::StarKeyLabel(sum, milestone));
    if (TitleManager* hub = _TitleManager.get()) {
        // Tested against the milestone after any claim, so WowPoint is called again if another key
        // is already due.
        if (sum < milestone)
            hub->WowOutPoint(4);
        else
            hub->WowPoint(4);
    }
}

void TitlePlayScript::PopUpRankings() {
    Se("IE001");
    Show(PopupBg, true);
    Show(PopupRankingsOb, true);
    Show(PopupStageOb, false);  // the back key hides only the shade they share
    SetText(RankMyNameTxt, GameData::Instance().PlayFabName);
    // The board opens on the tab of the map being shown.
    PopUpRankingboard(b_gameMode ? 1 : 0);
}

void TitlePlayScript::PopUpRankingboard(int _num) {
    Se("IE001");
    // Only 1 selects the elite board; any other number shows the normal one.
    const bool elite = _num == 1;
    const int last = core::Scrambled().GetInt(elite ? "E_LastStage" : "LastStage");
    const GameData& data = GameData::Instance();
    SetText(RankMyRankTxt, std::to_string(elite ? data.MyE_Ranking : data.MyRanking));
    SetText(RankMyStageTxt, campaignmap::RankingsProgress(last));
    // The current tab's button is disabled and the other enabled, so a tap can only switch boards.
    if (auto* tab = battleui::Part<engine::Button>(RankTabNormal.get())) tab->interactable = elite;
    if (auto* tab = battleui::Part<engine::Button>(RankTabElite.get())) tab->interactable = !elite;
    // The top 50 of the board is the hub's to fetch and show; the player's own line is asked for here.
    if (TitleManager* hub = _TitleManager.get()) {
        hub->GetLeaderboard(elite ? "E_hunter" : "hunter");
        hub->GetLeaderboardAroundPlayer(elite ? "E_hunter" : "hunter");
    }
}

void TitlePlayScript::FlashRed(engine::Text* label) { lobbyui::Flash(label); }
