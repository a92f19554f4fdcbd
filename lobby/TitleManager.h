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
class TitleDungeonScript;
class NestedScrollManager;
class Exclamation;

// One per lobby visit. Split by concern: TitleManager.cpp (start-up, results, pop-ups, back key),
// TitleManagerSave.cpp (the cloud save and the battle launch), TitleManagerClock.cpp (server time, clocks,
// resets, gifts, reminders), TitleManagerBoards.cpp (statistics, the top-50 boards, own positions, seasons),
// TitleManagerAccount.cpp (portrait, nickname, settings, account link), TitleManagerCoupons.cpp (coupons),
// TitleManagerDayShop.cpp (the daily shop's roll).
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
    // Rolls the daily shop's six slot codes, stores them and redraws the shop's daily section
    // (TitleManagerDayShop.cpp).
    void ResetDayShop();

    // ---- Leaderboards and seasons (TitleManagerBoards.cpp) ----
    // Once-per-visit flags of the top-50 boards "hunter", "E_hunter", "sanctuary", "BattleField01", "M_Tower".
    bool b_rankOn = false, b_ErankOn = false, b_sanctuaryrankOn = false, b_BF01rankOn = false,
         b_MtowerrankOn = false;
    // The 50 rows of each board, in the pop-ups of the pages that open them (the campaign boards share one
    // list): child i is row i with its rank, score, name and portrait.
    ObjectRef RankingBoardOb, SanctuaryBoardOb, BF01BoardOb, MtowerBoardOb;
    // Own rows of the battle-field and phantasm boards.
    engine::Ref<engine::Text> BF01MyRankTxt, BF01MyNameTxt, BF01MyScoreTxt, MtowerMyRankTxt, MtowerMyNameTxt,
        MtowerMyScoreTxt;
    // This season and the previous season's rank, beside the battle-field and phantasm boards.
    engine::Ref<engine::Text> BF01SeasonTxt, BF01PrevSeasonTxt, MtowerSeasonTxt, MtowerPrevSeasonTxt;

    void SubmitScore(int value, const std::string& statistic);
    // The top 50, fetched once per visit, then drawn from the cache.
    void GetLeaderboard(const std::string& statistic);
    void SetRankingBoard(const std::string& statistic);
    void GetLeaderboardAroundPlayer(const std::string& statistic);
    // The player's position in the previous season ("BattleField01", "M_Tower").
    void previousRank(const std::string& statistic);
    // Whether the previous season's reward may be claimed now: a previous season exists, its reward was not
    // taken (the season stored under takenKey is below it) and the player scored in it.
    static bool SeasonRewardDue(int season, const std::string& takenKey, int previousScore);
    // The same for the battle field ("BF01Rward") and the phantasm towers ("MtRward").
    static bool BF01RewardDue();
    static bool MtowerRewardDue();
    // Shows the season texts and the dungeon page's trophies and claim buttons from what is known.
    void SeasonSetting();
    // The dungeon page, when the lobby has one.
    TitleDungeonScript* DungeonPage() const;
    static constexpr int kBoardRows = 50;
    static constexpr float kBoardRowStep = 70;  // canvas units from one row to the next
    // Moves each open board's rows to where its view was dragged.
    void ScrollBoards();

    // ---- Account, profile, settings (TitleManagerAccount.cpp) and coupons (TitleManagerCoupons.cpp) ----
    std::string emailStr, pwStr;  // the link in progress; the password is dropped once it is stored
    int LoginSigninNum = 0;       // 2 game services, 3 e-mail: which link is in progress
    engine::Ref<engine::InputField> inputCoupon, inputUserName, inputSigninEmail, inputSigninPw;
    engine::Ref<engine::Text> infoCouponTxt, infoUserNameTxt, settingInfoTxt, settingSignTxt,
        setting_PhotosInfoTxt, setLocalizerTxt, signinInfoTxt;
    ObjectRef PopUpCouponOb, PopUpUserNameOb, setting01Ob, setting02Ob, setLocalizerOb, setPushOb;
    ObjectRef setSigninOb;  // the options tab's game-services sign-in, hidden on an iPhone
    engine::Ref<engine::Slider> musicSlider, soundSlider;
    std::vector<ObjectRef> setting_PhotosOb;  // the twelve portrait cells: child 0 frame, child 1 mark
    ObjectRef setting_UserPhotoOb, Top_UserPhotoOb, MyRankIconOb, SanctuaryIconOb, BFIconOb, MtowerIconOb;
    ObjectRef PupUp_SigninOb, PupUp_SigninOb2;
    // The heroes in the order of the portrait cells.
    static constexpr int kPhotoHeroes[12] = {1, 2, 3, 4, 51, 52, 53, 54, 101, 102, 103, 104};

    void TopPhotoSetting();
    void updateUserAvatar(int icon);
    void ProfileSetting();
    void PopUp_ProfileSet(int heroId);
    void OnUserNamePopUp(int num);
    void UpdateUserTitleDisplayName();
    void PopUp_Coupon();
    void PopUp_Coupon_Close();
    void InputValueChangedCoupon();
    void UseCoupon(const std::string& code);
    void PopUp_Setting();
    void PopUp_Close();
    void PopUp_SettingNum(int action);
    static std::string EscapeURL(const std::string& text);
    void PopUp_SigninNum(int num);
    void GoogleLogin();
    void EmailSignin();
    void PlayFabLogin();
    void PopUp_Signin_Close();
    void OnEnable() override;
    void OnDisable() override;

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
    void InspectAccount(engine::FieldList& fields) const;
    void CouponGranted();
    void CouponRefused(const char* korean, const char* english);
    void ShowSignButton();
    void ShowPushSwitch();
    // Listener ids of the game services' sign-in events, while the hub is enabled.
    int signInListener_ = 0, signInFailedListener_ = 0;
    bool linkAsked_ = false;  // the player asked for a game-services link in the sign-in chooser

    // Marks of each flag when its record was last built into s_SendList.
    std::array<uint64_t, SaveRecord::kKeys.size()> builtMarks_{};
    std::array<bool, SaveRecord::kKeys.size()> built_{};
    std::vector<SentSave> inFlight_;
    uint64_t nextSaveId_ = 1;
    int lastOutcome_ = 0;
    uint64_t launchSaveId_ = 0;  // the first request that can carry the launch's records
    bool launched_ = false;
};
