// The lobby hub: lobby start, the battle result, version migrations, launch hand-over, pop-ups, back key.
#include "lobby/TitleManager.h"

#include <charconv>
#include <string>

#include "battle/BattleUi.h"
#include "core/GameData.h"
#include "core/LocalizerManager.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "heroes/TitleHeroScript.h"
#include "lobby/Exclamation.h"
#include "lobby/LobbyTexts.h"
#include "lobby/LobbyUi.h"
#include "lobby/NestedScrollManager.h"
#include "lobby/TitleEventScript.h"
#include "lobby/TitleShopScript.h"
#include "platform/backend/Backend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/Input.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/SocialSdk.h"
#include "play/TitlePlayScript.h"

using lobbyui::Korean;

namespace {

// Returns nullptr both when no engine is running and when the service isn't registered, so callers
// test one pointer for either case.
template <class T>
T* Service() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? e->Get<T>() : nullptr;
}

// The number is sent under the parameter name "Stage" for dungeon levels too. Without analytics
// the event is dropped.
void LogEvent(const std::string& name, int stage) {
    if (auto* a = Service<services::Analytics>()) a->LogEvent(name, "Stage", stage);
}
void LogEvent(const std::string& name) {
    if (auto* a = Service<services::Analytics>()) a->LogEvent(name);
}

}  // namespace

TitleManager::TitleManager() {
    // The named calls of the hub, in one table.
    const std::pair<const char*, void (TitleManager::*)()> calls[] = {
        {"ServerTimeGet", &TitleManager::ServerTimeGet},
        {"AutoTime", &TitleManager::AutoTime},
        {"AutoTimeMin", &TitleManager::AutoTimeMin},
        {"PopUpMapOpenClose", &TitleManager::PopUpMapOpenClose},
    };
    // The lambda copies op because the table is local to the constructor and gone when the call
    // comes.
    for (const auto& [name, op] : calls) Bind(name, [this, op] { (this->*op)(); });
    BindSaveCalls();
}

// Fields are listed by hand here, unlike in the scenery classes with their field table, so a new
// one shows up once it is added to this list. The save and account parts add their own first.
void TitleManager::Inspect(engine::FieldList& in) const {
    InspectSave(in);
    InspectAccount(in);
    in.Field("Energy", Energy);
    in.Field("EndPopUp", EndPopUp);
    in.Field("SettingOn", SettingOn);
    in.Field("settingTime", settingTime);
    in.Field("ServerTime", static_cast<long long>(ServerTime));
    in.Field("timestamp", timestamp);
    in.Field("DayByDay", DayByDay);
    in.Field("QuestWeek", QuestWeek);
    in.Field("tomorrowTime", tomorrowTime);
    in.Field("tomorrowS_Time", tomorrowS_Time);
    in.Field("autoModeTime", autoModeTime);
    in.Field("FreeBoxTime", FreeBoxTime);
    in.Field("FreeEnergyTime", FreeEnergyTime);
    in.Field("bFree", bFree);
    in.Field("bEnergyFree", bEnergyFree);
    in.Field("EnergyTime", EnergyTime);
    in.Field("Gift01", Gift01);
    in.Field("Gift02", Gift02);
    in.Field("Gift03", Gift03);
    in.Field("Dungeon01", Dungeon01);
    in.Field("Dungeon02", Dungeon02);
    in.Field("Dungeon03", Dungeon03);
    in.Field("bPaused", bPaused);
}

// Marks the records and resets the save time, but doesn't call Server_SaveAdd itself as the back
// key's exit question does.
void TitleManager::FullSave() {
    MarkAllRecords();
    SarverSaveTime = 0;
}

// Five energy a rank on a base of 45: rank 1 gives 50, rank 10 gives 95.
int TitleManager::EnergyCap() { return core::Scrambled().GetInt("UserRank") * 5 + 45; }

// Hands the localizer the same choice Korean() makes, so its texts and the ones picked in code
// agree. Whatever isn't Korean becomes English.
void TitleManager::Awake() { Localizer::LocalizerManager::SetLanguage(Korean() ? "kr" : "en"); }

// Brings the lobby up in a fixed order: migrations, sound, profile, event markers, server time,
// the page to open, and last the battle result. The two result flags are reset as they are read,
// so a result is handled at one lobby start and not again at the next.
void TitleManager::Start() {
    auto& store = core::Scrambled();
    auto& plain = core::Plain();
    GameData& data = GameData::Instance();
    // A player who never cleared a stage plays the first battle (the tutorial) before seeing the lobby.
    if (store.GetInt("LastStage") < 1) {
        engine::Scenes::LoadScene("GameScene");
        // Asking for the scene doesn't end this method; without the return the lobby's set-up
        // would run on for a player who is leaving it.
        return;
    }
    // On a later visit to the lobby the SDK may already be initialized, and then it is activated
    // directly. Otherwise InitCallBack does that once Init has finished.
    if (auto* social = Service<services::SocialSdk>()) {
        if (social->IsInitialized())
            social->ActivateApp();
        else
            social->Init([this] { InitCallBack(); }, [this](bool shown) { OnHideGame(shown); }, lifeToken());
    }
    // The full save is tied to this flag, so returning from a battle doesn't repeat it while the
    // flag stays 1.
    if (plain.GetInt("Login") == 0) {
        plain.SetInt("Login", 1);
        FullSave();
    }
    ApplyVersionMigrations();
    SoundManager& sound = SoundManager::instance();
    sound.ApplyStoredVolume();
    sound.PlayBgm("BGM001");
    battleui::SetText(NickName, data.PlayFabName);

    // Avatar fallback: hero 52 at its rank.
    int icon = 0;
    const std::string& avatar = data.PlayFabIcon;
    auto [end, ec] = std::from_chars(avatar.data(), avatar.data() + avatar.size(), icon);
    // The whole text must be a positive number. "52003" passes; an empty text fails with an error
    // code, "52003x" because the end isn't reached, and "-5" by its sign.
    if (ec != std::errc{} || end != avatar.data() + avatar.size() || icon <= 0) {
        // An avatar number is the hero number times 1000 plus the rank, so rank 3 gives 52003.
        const int fallback = 52 * 1000 + store.GetInt("Hero052Rank");
        plain.SetInt("ProfileIcon", fallback);
        updateUserAvatar(fallback);
    }
    TopPhotoSetting();

    if (auto* events = battleui::Part<TitleEventScript>(_TitleEvent.get())) events->Begin();
    ServerTimeGet();
    GetLeaderboardAroundPlayer("T_Tower");

    NestedScrollManager* pager = _NestedScroll.get();
    // After a defeat the hero page opens instead of the play page. Resetting the flag makes the
    // next start open the play page again.
    if (store.GetInt("GameOverOn") >= 1) {
        if (pager) pager->HeroMenuOn();
        store.SetInt("GameOverOn", 0);
    } else if (pager) {
        pager->PlayMenuOn();
    }
    const int code = store.GetInt("GameClearOn");
    // Runs after the choice above and so overrides it: results from 2 up return to the dungeon
    // page, while result 1, the campaign, stays where it was.
    if (code >= 2 && pager) pager->DengeonMenuOn();
    // With no result to handle, the rank label is all that remains: 9999 leads to a request to the
    // leaderboard, any other value is shown straight away.
    if (code <= 0) {
        if (data.MyRanking == 9999)
            GetLeaderboardAroundPlayer("hunter");
        else
            battleui::SetText(MyRankTxt, lobbytexts::RankLabel(data.MyRanking, Korean()));
        return;
    }
    // Cleared before the handling; the local copy in code carries the result on.
    store.SetInt("GameClearOn", 0);
    ProcessResult(code);
}

// Brings stored data up to the client's version in bands. A stored 125 enters at band 2 and goes
// on through 3, 4 and 5; 161 or more gives 6, and the loop doesn't run.
void TitleManager::ApplyVersionMigrations() {
    auto& store = core::Scrambled();
    const int v = store.GetInt("Ver");
    // The entry band comes from v, read before this writes, so storing the new version halfway
    // doesn't cut the remaining bands short.
    auto writeVer = [&] {
        store.SetInt("Ver", GameData::Instance().ClientGameVer);
        Server_DexOption = true;
    };
    // A value enters at its band and then runs every band after it in this order.
    const int entry = v <= 114 ? 0 : v <= 123 ? 1 : v <= 126 ? 2 : v <= 129 ? 3 : v <= 139 ? 4 : v <= 160 ? 5 : 6;
    for (int band = entry; band <= 5; ++band) {
        // The breaks below leave the switch and not the loop, which is what carries an old save on
        // into the next band.
        switch (band) {
            case 0:
                writeVer();
                break;
            case 1:
                for (const char* key : {"Coupon1", "Coupon10", "Coupon5", "Coupon6", "Coupon7"})
                    store.SetInt(key, 0);
                writeVer();
                break;
            case 2:
                store.SetInt("Coupon13", 0);
                writeVer();
                break;
            case 3:
                store.SetInt("BF01Rward", 0);
                writeVer();
                // Band 3 flags the map record as well as the one writeVer flags.
                Server_Map = true;
                break;
            case 4:
                for (int k = 1; k <= 4; ++k) store.SetInt(core::keys::Coupon(k), 0);
                writeVer();
                SubmitScore(store.GetInt("TtowerF"), "T_Tower");
                break;
            case 5:
                SubmitScore(store.GetInt("TtowerF"), "T_Tower");
                break;
        }
    }
}

// Turns a result code into a score, an analytics event and a full save. Where a board is fetched
// afterwards, the score has been submitted first, so the request follows the player's new value.
void TitleManager::ProcessResult(int code) {
    auto& store = core::Scrambled();
    switch (code) {
        case 1:
            SubmitScore(store.GetInt("LastStage"), "hunter");
            // Logs one less than the stored stage: a stored 12 is reported as 11.
            LogEvent("Hunter_Clear", store.GetInt("Stage") - 1);
            CampaignExtras();
            FullSave();
            GetLeaderboardAroundPlayer("hunter");
            return;
        case 2:
            SubmitScore(store.GetInt("SanctuaryF"), "sanctuary");
            LogEvent("Sanctuary_Clear", store.GetInt("SanctuaryF"));
            FullSave();
            GetLeaderboardAroundPlayer("sanctuary");
            return;
        case 3:
        case 4:
        case 5: {
            // 3 experience ("DG_Stage2"), 4 gold ("DG_Stage1"), 5 smelting ("DG_Stage3").
            static constexpr const char* kStats[3] = {"exp_dungeon", "gold_dungeon", "stone_dungeon"};
            static constexpr int kDungeon[3] = {2, 1, 3};
            // Code 3 picks index 0 and so "DG_Stage2"; a stored 6 is submitted as level 7. kStats
            // and kDungeon share this index, so their entries must stay in the same order.
            const int level = store.GetInt("DG_Stage" + std::to_string(kDungeon[code - 3])) + 1;
            SubmitScore(level, kStats[code - 3]);
            LogEvent(kStats[code - 3], level);
            FullSave();
            return;
        }
        case 10:
            SubmitScore(store.GetInt("E_LastStage"), "E_hunter");
            LogEvent("Ehunter_Clear", store.GetInt("Stage") - 1);
            FullSave();
            GetLeaderboardAroundPlayer("E_hunter");
            return;
        case 20:
            LogEvent("BattleField");
            FullSave();
            return;
        case 30:
            LogEvent("PhantasmTower");
            FullSave();
            return;
        case 50:
            SubmitScore(store.GetInt("TtowerF"), "T_Tower");
            LogEvent("TowerOfTrial");
            FullSave();
            return;
        default:
            // An unlisted code still saves, so the battle's changes are marked even without a
            // score or event.
            FullSave();
            return;
    }
}

// Two separate things follow a campaign clear: a request for a review in three stage bands, then
// either the name question or an unlock message. Stage 27 asks when the stored review is 0 or 1
// and then stores 2, so a player who missed the first band is still asked; stage 22 lies between
// bands and doesn't ask.
void TitleManager::CampaignExtras() {
    const int s = core::Scrambled().GetInt("LastStage");
    auto& plain = core::Plain();
    const int review = plain.GetInt("Review");
    int band = 0;
    if (s >= 11 && s <= 19 && review == 0)
        band = 1;
    else if (s >= 26 && s <= 29 && review <= 1)
        band = 2;
    else if (s >= 36 && s <= 39 && review <= 2)
        band = 3;
    if (band > 0) {
        SoundManager::instance().PlaySe("IE010");
        OnReviewPopUp(0);
        // Stored when the pop-up is shown and not when it is answered, so closing it doesn't bring
        // it back within the same band.
        plain.SetInt("Review", band);
    }
    if (s == 2) {
        // The first clear asks a player without a display name for one.
        if (GameData::Instance().PlayFabName.empty()) OnUserNamePopUp(0);
        return;
    }
    const lobbytexts::Unlock* unlock = lobbytexts::UnlockMessage(s);
    // Stages that unlock nothing have no message, and the pop-up stays closed.
    if (unlock == nullptr) return;
    SoundManager::instance().PlaySe("IE010");
    battleui::Show(PopupBg, true);
    battleui::Show(PopupMapOpenOb, true);
    battleui::SetText(battleui::Child(PopupMapOpenOb, {0}), Korean() ? unlock->korean : unlock->english);
    // The message closes by itself after three seconds through the name bound in the constructor.
    Invoke("PopUpMapOpenClose", 3);
}

void TitleManager::PopUpMapOpenClose() {
    battleui::Show(PopupBg, false);
    battleui::Show(PopupMapOpenOb, false);
}

// 0 opens the pop-up, 1 goes to the store page and closes it, and any other number just closes it.
void TitleManager::OnReviewPopUp(int num) {
    if (num == 0) {
        battleui::Show(PopupBg, true);
        battleui::Show(PupUp_Review, true);
        return;
    }
    if (num == 1) {
        if (auto* device = Service<services::Device>()) device->OpenUrl(lobbytexts::kStorePage);
        // 10 is above the limits 0, 1 and 2 that CampaignExtras tests, so a player who went to the
        // store isn't asked again.
        core::Plain().SetInt("Review", 10);
    }
    battleui::Show(PopupBg, false);
    battleui::Show(PupUp_Review, false);
}

// Switches the pager to the shop first, then sets the list and section inside it. Each part is
// looked up separately, so a missing one doesn't stop the others.
void TitleManager::ShopBuyPage(int num) {
    if (NestedScrollManager* pager = _NestedScroll.get()) pager->TabClick(0);
    // The shop's list scrolls to the section (3 at the top, 2 a third down) and the shop opens it.
    if (engine::GameObject* shop = _TitleShop.get()) {
        if (auto* list = shop->GetComponentInChildren<engine::ScrollRect>(true))
            list->verticalNormalizedPosition = num != 0 ? 1.0f : 0.67f;
        if (auto* script = shop->GetComponent<TitleShopScript>()) script->onShop(num != 0 ? 3 : 2);
    }
}

// 0 closes the pop-up; any other number is an item whose name goes into child 0 and description
// into child 1.
void TitleManager::OnPopUP_GoldInfo(int itemNum) {
    if (itemNum == 0) {
        SoundManager::instance().PlaySe("IE002");
        battleui::Show(PopupInfoOb, false);
        return;
    }
    SoundManager::instance().PlaySe("IE001");
    battleui::Show(PopupInfoOb, true);
    GameData& data = GameData::Instance();
    battleui::SetText(battleui::Child(PopupInfoOb, {0}), data.ItemNameSet(itemNum));
    battleui::SetText(battleui::Child(PopupInfoOb, {1}), data.ItemInfoSet(itemNum));
}

// 0 quits the game, and any other number withdraws the question. EndPopUp has to be cleared with
// the pop-up, because backButton trusts that flag.
void TitleManager::OnEndPopUp(int num) {
    if (num == 0) {
        if (auto* device = Service<services::Device>()) device->Quit();
        return;
    }
    EndPopUp = false;
    battleui::Show(PopupBg, false);
    battleui::Show(EndPopUpOb, false);
}

// Closes one layer a press, tested in order: exit question, pop-ups on the common backdrop, the
// hero page's artifact pop-up, then the play page's pop-ups. With none of them open it asks
// whether to leave.
void TitleManager::backButton() {
    SoundManager::instance().PlaySe("IE002");
    auto shown = [](const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); };
    // Tested first because the exit question uses PopupBg too; the next branch would hide the
    // backdrop but leave EndPopUp set.
    if (EndPopUp) {
        EndPopUp = false;
        battleui::Show(PopupBg, false);
        battleui::Show(EndPopUpOb, false);
        return;
    }
    if (shown(PopupBg)) {
        if (auto* hero = battleui::Part<TitleHeroScript>(_TitleHero.get())) hero->PopUp_Closed();
        // The settings keep their volumes and portrait however they are closed.
        if (SettingOn) PopUp_Close();
        battleui::Show(PopupBg, false);
        battleui::Show(PopupShopInfoOb, false);
        battleui::Show(PopupbuyPopUpOb, false);
        battleui::Show(settingOb, false);
        return;
    }
    // The pointer is tested before its backdrop is read, since the hero page may be absent.
    if (auto* hero = battleui::Part<TitleHeroScript>(_TitleHero.get()); hero && shown(hero->PopupArtifactBg)) {
        battleui::Show(hero->PopupArtifactBg, false);
        battleui::Show(hero->PopupArtifactOb, false);
        return;
    }
    if (!shown(PopupPlayBg)) {
        EndPopUp = true;
        battleui::Show(PopupBg, true);
        battleui::Show(EndPopUpOb, true);
        // Saves when the question appears, ahead of the answer, because choosing to leave goes
        // straight to Quit.
        MarkAllRecords();
        Server_SaveAdd();
        return;
    }
    battleui::Show(PopupPlayBg, false);
    for (auto* o : {&PopupQuestOb, &PopupInvenOb, &PopupAutoOb, &PopupPassOb, &PopupStageOb})
        battleui::Show(*o, false);
    // The page's own close hides the rest of its pop-ups and performs a rank-up that became due.
    if (auto* play = battleui::Part<TitlePlayScript>(_TitlePlay.get())) play->PopUpClose();
    if (auto* hero = battleui::Part<TitleHeroScript>(_TitleHero.get())) hero->PopUp_Closed();
    battleui::Show(PopupShopInfoOb, false);
    battleui::Show(PopupbuyPopUpOb, false);
}

// Looks the service up again and checks its state, because the callback arrives later and a failed
// start must not be activated.
void TitleManager::InitCallBack() {
    if (auto* social = Service<services::SocialSdk>(); social && social->IsInitialized()) social->ActivateApp();
}

// Time scale 0 halts whatever runs on scaled time while the SDK covers the game; 1 sets it going
// again.
void TitleManager::OnHideGame(bool isGameShown) { engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f); }

void TitleManager::Update() {
    if (SettingOn) {
        // While the settings are open, the sliders are copied to the volumes about twice a second
        // and not on each frame. A change made just before closing can still be waiting here,
        // which is why backButton closes the settings through PopUp_Close.
        settingTime += engine::Time::deltaTime();
        if (settingTime > 0.5f) {
            SoundManager& sound = SoundManager::instance();
            if (musicSlider) sound.volume.bgm = musicSlider->value();
            if (soundSlider) sound.volume.se = soundSlider->value();
            settingTime = 0;
        }
    }
    ScrollBoards();
    if (engine::Engine::Current().input().GetBackKeyDown()) backButton();
}

// Without an Exclamation object the marker calls do nothing, so pages can report their state
// without checking for it.
void TitleManager::WowPoint(int marker) {
    if (Exclamation* e = _Exclamation.get()) e->WowIn(marker);
}
void TitleManager::WowOutPoint(int marker) {
    if (Exclamation* e = _Exclamation.get()) e->WowOut(marker);
}
// The event menu's mark is separate from the numbered markers, so initEvent sets it along with 11
// and 12.
void TitleManager::EventWowPoint(bool on) {
    if (Exclamation* e = _Exclamation.get()) e->EventMenuOn(on);
}
