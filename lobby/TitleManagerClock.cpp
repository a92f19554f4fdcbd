// The lobby's server clock: time fetch, offline catch-ups, energy, daily and weekly resets, gifts, reminders.
#include <cmath>
#include <string>

#include "battle/BattleUi.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "lobby/LobbyTexts.h"
#include "lobby/LobbyUi.h"
#include "lobby/TitleEventScript.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "lobby/TitleShopScript.h"
#include "platform/backend/Backend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/services/MobileServices.h"
#include "platform/store/DataFolder.h"
#include "play/TitleDungeonScript.h"

using lobbyui::Korean;

namespace {

// Keeps the lobby in step with the server's clock. ServerTimeGet logs in if needed and fetches the
// time; OnServerTime hands it to initTime, which settles what happened while the player was away,
// and then starts two repeating timers. AutoTime counts seconds for idle hunting, the free timers
// and energy; AutoTimeMin counts minutes to midnight and then leaves for the logo scene. Stamps in
// the scrambled store carry each timer across sessions, while the member counters drive the
// display, so code that restarts a timer must set both.
constexpr int kIdleCap = 28800;      // eight hours of idle hunting
// Both free timers count elapsed seconds up to this value and stop there; reaching it means ready.
constexpr int kFreeCap = 1200;       // twenty minutes for the free chest and the free energy
constexpr int kEnergyPeriod = 180;   // seconds per energy point
constexpr int kSecondsPerDay = 86400;

template <class T>
T* Service() {
    // Null without a running engine; callers test the pointer and go without the service.
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? e->Get<T>() : nullptr;
}

// Pads to two digits, so 7 becomes 07.
std::string Two(int v) { return engine::format::Number(v, "00"); }

// Keys the weekly reset zeroes. "MtRward" and "BF01Rward" stay: a season reward is paid once per season.
void WeeklyReset() {
    auto& store = core::Scrambled();
    for (int i = 0; i < 10; ++i) {
        store.SetInt(core::keys::QuestWNum(i), 0);
        store.SetInt(core::keys::QuestWeek(i), 0);
    }
    for (int i = 0; i < 5; ++i) store.SetInt(core::keys::QuestWeekBox(i), 0);
    // BF01Best, like the MtBest values below, is also the own score shown on the boards, so those
    // restart with the week.
    for (const char* key : {"BF01Wave", "BF01Box", "BF01Best", "BF01Rank", "MtRank", "TtowerF"}) store.SetInt(key, 0);
    for (int t = 1; t <= 3; ++t) {
        store.SetInt(core::keys::MtWave(t), 0);
        store.SetInt(core::keys::MtBox(t), 0);
        store.SetInt(core::keys::MtBest(t), 0);
        store.SetInt(core::keys::TShop(t), 0);
    }
}

}  // namespace

// A player not yet logged in takes a detour: login, then PlayFabAuthService_OnLoginSuccess, which
// calls this method again. A failed login and a failed time request share one retry counter.
void TitleManager::ServerTimeGet() {
    backend::Backend* api = Service<backend::Backend>();
    if (api == nullptr) return;
    if (!api->IsLoggedIn()) {
        // Silent device login; its success fetches again.
        store::DataFolder* folder = Service<store::DataFolder>();
        backend::DeviceLoginRequest request;
        request.deviceId = folder ? folder->DeviceId() : std::string("local-device");
        api->LoginWithDeviceId(
            request,
            [this](const backend::LoginResult& r) { PlayFabAuthService_OnLoginSuccess(r.playerId); },
            [this](const backend::Error&) { OnServerTimeFailed(); }, lifeToken());
        // The time request must wait for the login answer, so nothing more is sent now.
        return;
    }
    api->GetServerTime(
        backend::ServerTimeRequest{},
        [this](const backend::ServerTimeResult& r) { OnServerTime(r.secondsSince2020); },
        [this](const backend::Error&) { OnServerTimeFailed(); }, lifeToken());
}

void TitleManager::PlayFabAuthService_OnLoginSuccess(const std::string& playFabId) {
    GameData::Instance().PlayFabID = playFabId;
    ServerTimeGet();
}

void TitleManager::OnServerTime(int64_t seconds) {
    ServerTime = seconds;
    // Runs before the timers start, because AutoTime and AutoTimeMin count on from the values set
    // here.
    initTime();
    // The time is fetched again after each pause. Without cancelling, a second pair of timers
    // would join the first and the clocks would run at double speed.
    CancelInvoke("AutoTime");
    CancelInvoke("AutoTimeMin");
    InvokeRepeating("AutoTime", 1, 1);
    InvokeRepeating("AutoTimeMin", 1, 60);
}

void TitleManager::OnServerTimeFailed() {
    engine::log::Info("ServerTime Failure");
    // Counting from zero, five failures each lead to a new try one second later. The sixth ends
    // the run and clears the counter, so a later call gets its own retries.
    ++serverCount;
    if (serverCount <= 5)
        Invoke("ServerTimeGet", 1);
    else
        serverCount = 0;
}

// Recomputes the timers from server time and the stored stamps. The order matters: the day and
// weekday are set first, then Attendance refills the daily things, and only then are gifts and
// tickets read.
void TitleManager::initTime() {
    auto& store = core::Scrambled();
    // The reminders are all scheduled anew below, so the old ones go first to avoid duplicates.
    if (auto* mobile = Service<services::MobileServices>()) mobile->CancelAllNotifications();
    timestamp = static_cast<int>(ServerTime);
    DayByDay = static_cast<int>(ServerTime / kSecondsPerDay);

    // Ranges from 1 to 86400: exactly at midnight a whole day remains, not zero.
    const int toMidnight = kSecondsPerDay - static_cast<int>(ServerTime % kSecondsPerDay);
    // The extra minute here and below makes up for AutoTimeMin's first tick, which comes after one
    // second. With 1830 s to go the counters start at 1890 s and 31 min.
    tomorrowS_Time = toMidnight + 60;
    tomorrowTime = toMidnight / 60 + 1;
    Notification(1, tomorrowTime / 60, tomorrowTime % 60, 0);

    backend::ServerTimeResult when;
    when.secondsSince2020 = ServerTime;
    const int weekday = when.DayOfWeek();  // 0 Sunday to 6 Saturday
    // Days left after today in a week that starts on Monday: Monday gives 6, Saturday 1, Sunday 0.
    // Attendance compares it with the saved value.
    QuestWeek = weekday == 0 ? 0 : 7 - weekday;

    Attendance();

    // Read after Attendance, which may just have set gifts to 1 and tickets to 3.
    Gift01 = store.GetInt(core::keys::Gift(1));
    Gift02 = store.GetInt(core::keys::Gift(2));
    Gift03 = store.GetInt(core::keys::Gift(3));
    Dungeon01 = store.GetInt(core::keys::Dungeon(1));
    Dungeon02 = store.GetInt(core::keys::Dungeon(2));
    Dungeon03 = store.GetInt(core::keys::Dungeon(3));
    const int gifts[3] = {Gift01, Gift02, Gift03};
    for (int k = 0; k < 3; ++k) {
        if (gifts[k] <= 0) {
            if (k < static_cast<int>(GiftButtons.size())) battleui::Show(GiftButtons[k], false);
        } else {
            WowPoint(k + 1);
        }
    }

    // Drops the odd seconds: 3725 s becomes 1 h 2 min. Callers schedule only above 60 s, so the
    // delay is at least a minute.
    auto schedule = [this](int kind, int seconds) {
        const int minutes = seconds / 60;
        Notification(kind, minutes / 60, minutes % 60, 0);
    };

    // Idle hunting.
    if (store.GetInt("AutoTime") <= 0) store.SetInt("AutoTime", timestamp);
    autoModeTime = timestamp - store.GetInt("AutoTime");
    // A stamp ahead of the server clock would give negative time; counting restarts from now. The
    // free timers do the same.
    if (autoModeTime < 0) {
        autoModeTime = 0;
        store.SetInt("AutoTime", timestamp);
    }
    if (autoModeTime > kIdleCap) {
        autoModeTime = kIdleCap;
        WowPoint(8);
    }
    if (autoModeTime < kIdleCap && kIdleCap - autoModeTime > 60) schedule(0, kIdleCap - autoModeTime);

    // Free chest: a new player finds it ready.
    if (store.GetInt("FreeBoxTime") <= 0) store.SetInt("FreeBoxTime", timestamp - kFreeCap);
    FreeBoxTime = timestamp - store.GetInt("FreeBoxTime");
    // Cleared so that AutoTime writes the free label and sets its mark once more if the chest is
    // ready.
    bFree = false;
    if (FreeBoxTime < 0) {
        FreeBoxTime = 0;
        store.SetInt("FreeBoxTime", timestamp);
    }
    if (FreeBoxTime > kFreeCap)
        FreeBoxTime = kFreeCap;
    else if (kFreeCap - FreeBoxTime > 60)
        schedule(2, kFreeCap - FreeBoxTime);

    // Free energy: counted from 20 minutes ago when never used, without storing it.
    int energyStamp = store.GetInt("FreeEnergyTime");
    if (energyStamp <= 0) energyStamp = timestamp - kFreeCap;
    FreeEnergyTime = timestamp - energyStamp;
    bEnergyFree = false;
    if (FreeEnergyTime < 0) {
        FreeEnergyTime = 0;
        store.SetInt("FreeEnergyTime", timestamp);
    }
    if (FreeEnergyTime > kFreeCap) FreeEnergyTime = kFreeCap;
    if (kFreeCap - FreeEnergyTime > 60) schedule(4, kFreeCap - FreeEnergyTime);

    // Energy earned while away: one point every 180 s up to the cap.
    const int cap = EnergyCap();
    int e = store.GetInt("Energy");
    int stamp = store.GetInt("EnergyTime");
    // No stamp yet means a first start: energy begins full and the count starts now.
    if (stamp <= 0) {
        stamp = timestamp;
        store.SetInt("EnergyTime", stamp);
        store.SetInt("Energy", cap);
        Server_ShopTime = true;
        e = cap;
    }
    if (stamp > timestamp) {  // a server clock behind the stamp restarts the count now
        stamp = timestamp;
        store.SetInt("EnergyTime", stamp);
    }
    const int d = timestamp - stamp;
    // Seconds to the next point. After 400 s, two points are earned and 40 s of the third have
    // passed, so 140 remain. Below 180 s the stamp is left alone and the partial wait carries on.
    EnergyTime = kEnergyPeriod - d % kEnergyPeriod;
    // Energy at or above the cap is kept as it is. Moving the stamp to now keeps time spent full
    // from counting as recharge later.
    if (e >= cap) {
        EnergyTime = 0;
        battleui::SetText(EnergyTimeTxt, "( 0 : 00 )");
        store.SetInt("EnergyTime", timestamp);
    } else if (d / kEnergyPeriod >= cap) {
        EnergyTime = 0;
        // Enough periods for a full bar, whatever was left in it, so the sum is not needed.
        e = cap;
        store.SetInt("Energy", cap);
        store.SetInt("EnergyTime", timestamp);
    } else if (d >= kEnergyPeriod) {
        e += d / kEnergyPeriod;
        // Earned points stop at the cap: 25 left plus 10 earned with a cap of 30 gives 30.
        if (e >= cap) {
            EnergyTime = 0;
            e = cap;
        }
        store.SetInt("Energy", e);
        store.SetInt("EnergyTime", timestamp);
        Server_ShopTime = true;
    }
    ShowEnergy(e);
    // Three minutes per point, matching the 180 s period: 10 missing points give 30 minutes.
    if (e < cap) Notification(3, 0, (cap - e) * 3, 0);
    // A player whose daily shop was never rolled gets one now.
    if (store.GetInt(core::keys::DaySlot(1)) == 0 && store.GetInt(core::keys::DaySlot(2)) == 0 &&
        store.GetInt(core::keys::DaySlot(3)) == 0)
        ResetDayShop();
}

// Updates the member and the text but not the store; callers save the Energy key themselves.
void TitleManager::ShowEnergy(int energy) {
    Energy = energy;
    battleui::SetText(EnurgyTxt, std::to_string(energy) + " / " + std::to_string(EnergyCap()));
}

// Daily reset, run at most once per server day. A clock that stands still or goes back returns
// early, so gifts and tickets cannot be refilled twice for one day.
void TitleManager::Attendance() {
    auto& store = core::Scrambled();
    const int lastDay = store.GetInt("AttendanceDay");
    if (lastDay >= DayByDay) return;
    core::AddInt("GamePlayDay", 1);
    store.SetInt("AttendanceDay", DayByDay);
    // DayEventNum rises by one per attended day and waits at 7 until DayEvent exceeds 6; then both
    // start over, at 1 and 0.
    if (store.GetInt("DayEvent") > 6) {
        store.SetInt("DayEvent", 0);
        store.SetInt("DayEventNum", 1);
    } else {
        store.SetInt("DayEventNum", std::min(store.GetInt("DayEventNum") + 1, 7));
    }
    core::AddInt("NewbieEventNum", 1);
    EventInitSet();
    for (int k = 1; k <= 3; ++k) {
        store.SetInt(core::keys::Gift(k), 1);
        store.SetInt(core::keys::Dungeon(k), 3);
    }
    store.SetInt("DayShopLv", 0);
    ResetDayShop();
    for (const char* key : {"DayGoldOk", "DayExpOk", "DayGemOk", "DayGem2Ok"}) store.SetInt(key, 1);
    if (engine::GameObject* shop = _TitleShop.get())
        if (auto* script = shop->GetComponent<TitleShopScript>()) script->initShop();
    for (auto& button : GiftButtons) battleui::Show(button, true);
    for (int i = 0; i < 10; ++i) {
        store.SetInt(core::keys::QuestDay(i), 0);
        store.SetInt(core::keys::QuestDNum(i), 0);
    }
    for (int i = 0; i < 5; ++i) store.SetInt(core::keys::QuestDayBox(i), 0);

    // The week turns when the days-left count rises (across a Monday), or when a week or more has gone by
    // since the last daily reset.
    const int lastWeek = store.GetInt("QuestWeekDay");
    store.SetInt("QuestWeekDay", QuestWeek);
    // Sunday to Monday is 0 to 6, a rise. Wednesday to Friday is 4 to 2, no reset. Wednesday to
    // Thursday of the next week is 4 to 3, no rise either, but 8 days have passed.
    if (lastWeek < QuestWeek || DayByDay - lastDay >= 7) WeeklyReset();
    Mark(Server_Map, Server_ShopTime, Server_Event, Server_Quest);
    // The dungeon page shows the refilled tickets and the trial tower's first floor again.
    if (TitleDungeonScript* page = DungeonPage()) {
        page->initDougeon();
        page->initMenuTtower();
    }
}

// One-second tick. The clock is counted on locally between fetches, and timestamp is what the
// stamps are written from.
void TitleManager::AutoTime() {
    auto& store = core::Scrambled();
    ++timestamp;
    if (autoModeTime < kIdleCap) ++autoModeTime;

    // At time 0 the label reads 19 : 59, at 1199 it reads 00 : 00, and the tick after that shows
    // the free label. The shown flag keeps the mark from being set again every second.
    auto freeTimer = [&](int& time, bool& shown, const engine::Ref<engine::Text>& label, int marker) {
        if (time < kFreeCap) {
            const int left = kFreeCap - 1 - time;
            ++time;
            battleui::SetText(label, Two(left / 60) + " : " + Two(left % 60));
        } else if (!shown) {
            battleui::SetText(label, Korean() ? "무료" : "FREE");
            shown = true;
            WowPoint(marker);
        }
    };
    freeTimer(FreeBoxTime, bFree, FreeBoxTimeTxt, 0);
    freeTimer(FreeEnergyTime, bEnergyFree, FreeEnergyTimeTxt, 9);

    const int cap = EnergyCap();
    // Counts down first; the tick after zero pays the point and starts a new period.
    if (EnergyTime > 0) {
        --EnergyTime;
        battleui::SetText(EnergyTimeTxt, "( " + std::to_string(EnergyTime / 60) + " : " +
                                             std::to_string(EnergyTime % 60) + " )");
        if (Energy >= cap) EnergyTime = 0;
    } else if (Energy < cap) {
        // Adds to the stored energy rather than the member, so a change saved elsewhere since the
        // last tick is not overwritten.
        ShowEnergy(store.GetInt("Energy") + 1);
        store.SetInt("EnergyTime", timestamp);
        store.SetInt("Energy", Energy);
        Server_ShopTime = true;
        EnergyTime = kEnergyPeriod;
        if (Energy >= cap) battleui::SetText(EnergyTimeTxt, "( 0 : 00 )");
    } else {
        EnergyTime = 0;
        // With a full bar the stamp follows the clock, so the next initTime finds no recharge time
        // to pay out.
        store.SetInt("EnergyTime", timestamp);
    }

    SaveCountdownTick();
}

void TitleManager::AutoTimeMin() {
    --tomorrowTime;
    tomorrowS_Time -= 60;
    // Both counters must run out, so the scene never changes before midnight. From 1830 s, the
    // 31st tick comes at 1801 s with 0 min but 30 s left; the 32nd, at 1861 s, leaves.
    if (tomorrowTime <= 0 && tomorrowS_Time <= 0) {
        // Server midnight: the next start takes up the new day.
        LoadLogoScene();
        return;
    }
    const bool korean = Korean();
    const std::string day = lobbytexts::DayTimerLabel(tomorrowTime, korean);
    for (auto* label : {&Gift01Time, &Gift02Time, &Gift03Time, &DayShopTime, &Dungeon01Time, &Dungeon02Time,
                        &Dungeon03Time, &DungeonPopUpTime, &QuestDTime})
        battleui::SetText(*label, day);
    battleui::SetText(QuestWTime, lobbytexts::WeekTimerLabel(QuestWeek, tomorrowTime, korean));
    const std::string season = lobbytexts::SeasonTimerLabel(QuestWeek, tomorrowTime, korean);
    for (auto* label : {&BattleField01Time, &BattleField01Time2, &MtowerTime, &MtowerTime2, &TtowerTime,
                        &TtowerTime1, &TtowerTime2})
        battleui::SetText(*label, season);
}

// Restarts one timer: 0 idle hunting, 1 free chest, 2 free energy. Member and stamp change
// together, since AutoTime uses the one and initTime the other. Marks 0 and 9 are those AutoTime
// sets.
void TitleManager::DayTimeSet(int num) {
    auto& store = core::Scrambled();
    if (num == 0) {
        autoModeTime = 0;
        store.SetInt("AutoTime", timestamp);
    } else if (num == 1) {
        FreeBoxTime = 0;
        store.SetInt("FreeBoxTime", timestamp);
        bFree = false;
        WowOutPoint(0);
    } else if (num == 2) {
        FreeEnergyTime = 0;
        store.SetInt("FreeEnergyTime", timestamp);
        bEnergyFree = false;
        WowOutPoint(9);
    }
    Server_ShopTime = true;
}

void TitleManager::FreeGift(int num) {
    SoundManager::instance().PlaySe("IE001");
    if (num < 0 || num > 2) return;
    auto& store = core::Scrambled();
    // num counts from 0, the gift keys and marks from 1.
    const std::string key = core::keys::Gift(num + 1);
    if (store.GetInt(key) <= 0) return;
    TitleReward* reward = _TitleReward.get();
    // Leaves before anything is paid or stored, so the gift stays available.
    if (reward == nullptr) return;
    auto& random = engine::Engine::Current().random();
    const int u = store.GetInt("UserRank");
    // Rank 20 gives e = 2. The first gift then has a base of 100 * 8 - 22 = 778 and the second 50
    // * 16 - 11 = 789; rolled adds a random part on top, bounded by about 30 percent.
    const float e = static_cast<float>(u) / 20.0f + 1.0f;
    auto rolled = [&](float base) {
        const int spread = static_cast<int>(1.3f * base - base + 1.0f);
        return static_cast<int>(base) + random.Range(0, spread);
    };
    if (num == 0) {
        reward->Reward(1, rolled(100.0f * e * e * e - 22.0f));
    } else if (num == 1) {
        reward->Reward(4, rolled(50.0f * e * e * e * e - 11.0f));
    } else {
        // Splits u + 4 into three parts, the last taking the remainder: rank 21 gives 8, 8 and 9.
        const int n = (u + 4) / 3;
        reward->Reward(random.Range(0, 2) == 0 ? 26 : 29, n);
        reward->Reward(random.Range(0, 2) == 0 ? 27 : 30, n);
        reward->Reward(random.Range(0, 2) == 0 ? 28 : 31, u + 4 - 2 * n);
    }
    reward->Reward(5, static_cast<int>(0.5f * static_cast<float>(u) + 4.0f));
    reward->ShowReward();
    // Store, member, mark and button are all cleared, so a second tap stops at the check above.
    store.SetInt(key, 0);
    (num == 0 ? Gift01 : num == 1 ? Gift02 : Gift03) = 0;
    WowOutPoint(num + 1);
    if (num < static_cast<int>(GiftButtons.size())) battleui::Show(GiftButtons[num], false);
    core::AddInt(core::keys::QuestDNum(7), 1);
    Mark(Server_ShopTime, Server_Quest);
}

// A stored Push of 1 turns reminders off. The parts are simply added up, so 90 minutes with 0
// hours is valid and gives 5400 s.
void TitleManager::Notification(int kind, int hours, int minutes, int seconds) {
    if (core::Plain().GetInt("Push") == 1) return;
    const lobbytexts::Reminder* reminder = lobbytexts::ReminderOf(kind);
    auto* mobile = Service<services::MobileServices>();
    if (reminder == nullptr || mobile == nullptr) return;
    const bool korean = Korean();
    services::LocalNotification n;
    n.title = korean ? reminder->koreanTitle : reminder->englishTitle;
    n.body = korean ? reminder->koreanBody : reminder->englishBody;
    n.category = lobbytexts::kReminderCategory;
    n.delaySeconds = static_cast<int64_t>(hours) * 3600 + minutes * 60 + seconds;
    mobile->ScheduleNotification(n);
}

void TitleManager::OnApplicationPause(bool paused) {
    if (paused) {
        bPaused = true;
        return;
    }
    // A resume without a pause before it is ignored. After a real pause the server's time replaces
    // the local count, and initTime catches up on the gap.
    if (!bPaused) return;
    bPaused = false;
    ServerTimeGet();
}

void TitleManager::EventInitSet() {
    if (auto* events = battleui::Part<TitleEventScript>(_TitleEvent.get())) events->initEvent();
}

void TitleManager::LoadLogoScene() { LeaveAfterSave("LogoScene"); }
