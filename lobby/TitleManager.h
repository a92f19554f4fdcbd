// The lobby hub: the behaviour on the lobby scene's hub object that the lobby screens report to.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/DirtyFlag.h"
#include "core/SaveRecord.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Widgets.h"

namespace engine {
class GameObject;
}
namespace backend {
struct Error;
}

class TitleReward;
class NestedScrollManager;
class Exclamation;

// One per lobby visit. Split by concern: TitleManager.cpp (start-up, results, pop-ups, back key),
// TitleManagerSave.cpp (the cloud save and the battle launch), TitleManagerClock.cpp (server time, clocks,
// resets, gifts, reminders), TitleManagerBoards.cpp (the statistics and own positions the lobby start asks
// for).
class TitleManager : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    TitleManager();
    std::string TypeName() const override { return "TitleManager"; }
    void Inspect(engine::FieldList& fields) const override;

    // ---- Screens of the lobby (set in the scene) ----
    ObjectRef _TitlePlay, _TitleHero, _TitleShop, _TitleDungeon, _TitleEvent;
    engine::Ref<TitleReward> _TitleReward;
    engine::Ref<NestedScrollManager> _NestedScroll;
    engine::Ref<Exclamation> _Exclamation;

    // ---- Cloud save (TitleManagerSave.cpp) ----

    bool bGameStart = false;  // a battle launch waits for the next successful save
    int serverCount = 0;      // retry count of the server-time fetch; the save's retry control resets it
    std::map<std::string, std::string> s_SendList;  // record key -> record text built since the last reply
    SaveRecord::IntMap InvenDataArr;                // scratch: one sub-record or flat record being built
    SaveRecord::TextMap InvenDataArrStr;            // scratch: the text sub-record "SCoupon"
    SaveRecord::TextMap StrInvenDataArr;            // scratch: one nested record being built
    // Dirty flags of "Inventory", "Map", "ShopTime", "UserRank", "Event", "Quest", "HeroArti", "DexOption".
    // A lobby screen sets one right after writing a store key its record carries.
    DirtyFlag Server_Money, Server_Map, Server_ShopTime, Server_UserRank, Server_Event, Server_Quest,
        Server_HeroArti, Server_DexOption;
    int SarverSaveTime = 10;  // save countdown in seconds; 0 or 1 saves at the next tick
    // The waiting pop-up: child 1 the waiting panel (its child 0 the spinning icon), child 2 the retry panel.
    ObjectRef PopupServerSaveOb;

    // Builds every dirty record into s_SendList and sends them in one request, unless one is on its way.
    void Server_SaveAdd();
    // Sends s_SendList as one user-data update.
    void ServerSave();
    // Shows the waiting pop-up with its spinning icon.
    void ServerSavePopup();
    // The pop-up's retry control: time scale 1, serverCount 0, the pop-up, then the records sent again.
    void ServerSaveRestart();
    // The battle launch: waits for a save, whose success loads the battle.
    void InGameStart();
    // Loads "GameScene" (at most once per lobby).
    void InGameStart2();
    // The save's step of the lobby's one-second clock (AutoTime's last step): the countdown, and the save
    // when it runs out.
    void SaveCountdownTick();
    // Marks all eight records dirty.
    void MarkAllRecords();
    // The full save: all eight records marked and the countdown at 0, so the next tick sends everything.
    void FullSave();
    // Leaves the lobby for another scene once a save of the dirty records has succeeded (at once when
    // nothing is dirty).
    void LeaveAfterSave(const std::string& scene);
    std::string leaveScene;  // the scene a leave waits for, empty when none
    // The dirty flag of record kKeys[index].
    DirtyFlag& RecordFlag(int index);
    const DirtyFlag& RecordFlag(int index) const;
    // Requests sent and not yet answered.
    int savesInFlight() const { return static_cast<int>(inFlight_.size()); }
    // The last save's outcome: 0 none yet, 1 success, -1 failure.
    int lastSaveOutcome() const { return lastOutcome_; }

    // ---- Top bar and pop-ups ----
    int Energy = 0;
    engine::Ref<engine::Text> EnurgyTxt, EnergyTimeTxt, NickName, MyRankTxt, SanctuaryRankTxt;
    engine::Ref<engine::GameObject> PopupInfoOb, PopupBg, PopupMapOpenOb, PupUp_Review, EndPopUpOb;
    engine::Ref<engine::GameObject> PopupShopInfoOb, PopupbuyPopUpOb, settingOb, PopupPlayBg;
    engine::Ref<engine::GameObject> PopupQuestOb, PopupInvenOb, PopupAutoOb, PopupPassOb, PopupStageOb;
    bool EndPopUp = false;
    bool SettingOn = false;
    float settingTime = 0;
    engine::Ref<engine::Slider> BgmSlider, SeSlider;  // the settings pop-up's volume sliders

    // ---- Server clock (TitleManagerClock.cpp) ----
    int64_t ServerTime = 0;  // last fetched server time, seconds since 2020-01-01 00:00
    int timestamp = 0;
    int DayByDay = 0;
    int QuestWeek = 0;  // days left in the week: Monday 6 down to Sunday 0
    int tomorrowTime = 0;
    int tomorrowS_Time = 0;
    int autoModeTime = 0;
    int FreeBoxTime = 0;
    int FreeEnergyTime = 0;
    bool bFree = false;
    bool bEnergyFree = false;
    int EnergyTime = 0;
    int Gift01 = 0, Gift02 = 0, Gift03 = 0;
    int Dungeon01 = 0, Dungeon02 = 0, Dungeon03 = 0;
    bool bPaused = false;
    std::vector<engine::Ref<engine::GameObject>> GiftButtons;  // FreeGift_0 to FreeGift_2
    engine::Ref<engine::Text> FreeBoxTimeTxt, FreeEnergyTimeTxt;
    engine::Ref<engine::Text> Gift01Time, Gift02Time, Gift03Time, DayShopTime, Dungeon01Time, Dungeon02Time,
        Dungeon03Time, DungeonPopUpTime, QuestDTime, QuestWTime;
    engine::Ref<engine::Text> BattleField01Time, BattleField01Time2, MtowerTime, MtowerTime2, TtowerTime,
        TtowerTime1, TtowerTime2;

    // ---- Operations ----
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void PopUpMapOpenClose();
    void OnReviewPopUp(int num);
    void ShopBuyPage(int num);
    void OnPopUP_GoldInfo(int itemNum);
    void OnEndPopUp(int num);
    void backButton();
    void InitCallBack();
    void OnHideGame(bool isGameShown);

    void ServerTimeGet();
    void initTime();
    void Attendance();
    void AutoTime();
    void AutoTimeMin();
    void DayTimeSet(int num);
    void FreeGift(int num);
    void Notification(int kind, int hours, int minutes, int seconds);
    void WowPoint(int marker);
    void WowOutPoint(int marker);
    void EventWowPoint(bool on);
    void EventInitSet();
    void PlayFabAuthService_OnLoginSuccess(const std::string& playFabId);

    // Statistics and own positions (TitleManagerBoards.cpp).
    void SubmitScore(int value, const std::string& statistic);
    void GetLeaderboardAroundPlayer(const std::string& statistic);

    // The energy cap: stored "UserRank" x 5 + 45.
    static int EnergyCap();

  private:
    // What one request carried: its records and the flag marks they were built at.
    struct SentSave {
        uint64_t id = 0;
        std::vector<std::pair<int, uint64_t>> records;  // record index, marks of its flag at the build
    };
    void BindSaveCalls();
    void InspectSave(engine::FieldList& fields) const;
    void OnSaveReply(uint64_t id, bool success);
    void SaveCleanUp();
    void ShowRetryPanel();
    void ApplyVersionMigrations();
    void ProcessResult(int code);
    void CampaignExtras();
    void ShowEnergy(int energy);
    void OnServerTime(int64_t seconds);
    void OnServerTimeFailed();
    void LoadLogoScene();

    // Marks of each flag when its record was last built into s_SendList.
    std::array<uint64_t, SaveRecord::kKeys.size()> builtMarks_{};
    std::array<bool, SaveRecord::kKeys.size()> built_{};
    std::vector<SentSave> inFlight_;
    uint64_t nextSaveId_ = 1;
    int lastOutcome_ = 0;
    uint64_t launchSaveId_ = 0;  // the first request that can carry the launch's records
    bool launched_ = false;
};
