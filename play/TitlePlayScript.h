// The play page of the lobby: the campaign map (normal and elite), its chapter pages, star keys, the
// rankings pop-up, the stage pop-up, the launch with its energy check and the stage skip; the user rank,
// idle hunting, the side menu, quests and passes, the inventory, the hero tutorial and the newcomer chain.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Widgets.h"

class TitleManager;
class TitleReward;
class MobileServicesBridge;
class NestedScrollManager;

// Sits on the play page's frame. TitlePlayScript.cpp: the map, star keys and rankings;
// TitlePlayScriptStage.cpp: the stage pop-up, the launch and the skip; TitlePlayRank.cpp: the user rank, idle
// hunting, the side menu and the shared close; TitlePlayQuests.cpp: quests, fame and passes;
// TitlePlayInventory.cpp: the inventory; TitlePlayNewbie.cpp: the hero tutorial and the newcomer chain.
class TitlePlayScript : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Text>;

    TitlePlayScript();
    std::string TypeName() const override { return "TitlePlayScript"; }
    void Inspect(engine::FieldList& in) const override;
    void Start() override;
    // Keeps the map's place, the view and the scroll bar together, and the pass lists' rows in their views.
    void Update() override;

    bool b_gameMode = false;  // true while the elite map is shown
    int SelectStageNum = 0;   // index of the stage whose pop-up was opened last
    std::vector<ObjectRef> MapOb;    // three map layers of ten chapter pages each (children 0 to 9)
    std::vector<ObjectRef> StageOb;  // seven map frames: child 0 normal, child 1 elite, an image tinted
    engine::Ref<engine::Scrollbar> scrollbar;
    engine::Ref<engine::ScrollRect> MapView;        // the dragged view of the map; follows and drives scrollbar
    engine::Ref<engine::GameObject> MapContent;     // the thirty chapter pages, moved by the scroll value
    static constexpr float kPageHeight = 1000;      // canvas units of one chapter page
    static constexpr float kScrollSpan = 29940;     // canvas units the map moves from scroll value 0 to 1
    static constexpr float kViewBottom = -330;      // where a scroll value's chapter bottom sits on the page
    ObjectRef EliteLockOb, HardModeOb, BattleOb, MapInfoUIOb;
    engine::Ref<engine::Text> MapTitleTxt, MapProgressTxt;  // the progress header's two lines
    engine::Ref<engine::Text> StarGetKeyTxt;
    ObjectRef PopupBg, PopupStageOb, PopupStageSkipOb, PopupRankingsOb;
    engine::Ref<engine::Text> EnurgyTxt;  // the energy label a refused launch flashes

    // Parts of the stage pop-up.
    engine::Ref<engine::Text> StageTitleTxt, StageNameTxt, StageChargeTxt, StageGoldTxt, StageExpTxt;
    std::vector<engine::Ref<engine::Text>> SkipCostTxt;  // the skip panel's two cost labels
    ObjectRef StageNormalBadge, StageOtherBadge;
    std::vector<ObjectRef> StageStarOb;  // three star pictures
    std::vector<ObjectRef> DropOb;       // chest, chest badge, hero reward, artifact reward, three-star mark
    // Parts of the rankings pop-up.
    engine::Ref<engine::Text> RankMyNameTxt, RankMyRankTxt, RankMyStageTxt;
    ObjectRef RankTabNormal, RankTabElite;

    engine::Ref<TitleManager> _TitleManager;
    engine::Ref<TitleReward> _TitleReward;
    engine::Ref<MobileServicesBridge> _MobileServicesBridge;
    engine::Ref<NestedScrollManager> nestedScrollManager;
    ObjectRef titleShop;  // the shop page, whose list the newcomer chain scrolls

    // ---- Pop-ups closed together with the stage and rankings pop-ups ----
    ObjectRef PopupQuestOb, PopupInvenOb, PopupAutoOb, PopupPassOb, PopupRankUpOb;

    // ---- User rank and idle hunting ----
    int setTime = 0;  // the page's copy of the pending hunting time, seconds
    bool autoPlayPopupOn = false;
    TextRef AutoTimeTxt, autoLvTxt;
    std::vector<ObjectRef> autoInvenOb;  // 0 rank experience, 1 gold, 2 hero experience, 3-8 stones
    ObjectRef autoSpoilImg, autoItmEffOb;
    TextRef TopRankTxt, TopRank_PTxt;
    engine::Ref<engine::Slider> TopRankSlider;
    TextRef RankUpNumTxt, RankUpLvTxt;  // the rank-up pop-up's rank number and level
    engine::Ref<engine::RectTransform> sideUi_R;
    ObjectRef buttonRob, maxUi_R;
    bool button2On = false;

    // ---- Quests and passes ----
    std::vector<ObjectRef> DayQuestOb, WeekQuestOb;        // 10 rows each
    std::vector<ObjectRef> DayQuestBoxOb, WeekQuestBoxOb;  // 5 boxes each
    engine::Ref<engine::Image> DayQuestBar, WeekQuestBar;
    ObjectRef QuestDayPointOb, QuestWeekPointOb, DayQuestLayer1, DayQuestLayer2, DayQuestLayer3;
    std::vector<ObjectRef> PassButtonOb, PassButtonOb2;  // 25 rows each
    static constexpr float kPassRowHeight = 110;  // canvas units of one pass row
    static constexpr float kPassViewHeight = 660;  // the pass list's view: six rows
    static constexpr float kPassScrollSpan = 25 * kPassRowHeight - kPassViewHeight;
    ObjectRef PassList1Ob, PassList2Ob, PassTapOb;
    TextRef PassTitleTxt, PassInfoTxt;
    // The quest pop-up's pass tab: each pass's level reached and what it follows (fame, user rank).
    TextRef FamePassLvTxt, FamePassTxt, RankPassLvTxt, RankPassTxt;
    int passTapNum = 0;

    // ---- Inventory ----
    ObjectRef PopupInvenInfoOb, itemInven, heroInven, atifactInven;
    std::vector<ObjectRef> itemInvenOb, heroInvenOb, atifactInvenOb;  // 17, 12, 15 slots
    TextRef GoldTxt, EvolveTxt, MithrilTxt, ExpTxt, GemTxt, Key_BTxt, Key_STxt, Key_GTxt;

    // ---- Tutorial and newcomer chain ----
    int gi_Tutorial = 0;
    ObjectRef TutorialOb, NewbieQuestOb, NewbieHandOb, NewbieHandDownOb;


    // The inspector's list (platform/engine/FieldTable.h); the scroll value and the active pages follow it.
    ENGINE_INSPECTED(TitlePlayScript, b_gameMode, SelectStageNum, MapOb, StageOb, scrollbar, MapView, MapContent,
                     EliteLockOb, HardModeOb, BattleOb, MapInfoUIOb, MapTitleTxt, MapProgressTxt, StarGetKeyTxt,
                     PopupBg, PopupStageOb, PopupStageSkipOb, PopupRankingsOb, EnurgyTxt, StageTitleTxt,
                     StageNameTxt, StageChargeTxt, StageGoldTxt, StageExpTxt, SkipCostTxt, StageNormalBadge,
                     StageOtherBadge, StageStarOb, DropOb, RankMyNameTxt, RankMyRankTxt, RankMyStageTxt,
                     RankTabNormal, RankTabElite, _TitleManager, _TitleReward, _MobileServicesBridge,
                     nestedScrollManager, titleShop, PopupQuestOb, PopupInvenOb, PopupAutoOb, PopupPassOb,
                     PopupRankUpOb, setTime, autoPlayPopupOn, AutoTimeTxt, autoLvTxt, autoInvenOb, autoSpoilImg,
                     autoItmEffOb, TopRankTxt, TopRank_PTxt, TopRankSlider, RankUpNumTxt, RankUpLvTxt, sideUi_R,
                     buttonRob, maxUi_R, button2On, DayQuestOb, WeekQuestOb, DayQuestBoxOb, WeekQuestBoxOb,
                     DayQuestBar, WeekQuestBar, QuestDayPointOb, QuestWeekPointOb, DayQuestLayer1, DayQuestLayer2,
                     DayQuestLayer3, PassButtonOb, PassButtonOb2, PassList1Ob, PassList2Ob, PassTapOb,
                     PassTitleTxt, PassInfoTxt, FamePassLvTxt, FamePassTxt, RankPassLvTxt, RankPassTxt,
                     passTapNum, PopupInvenInfoOb, itemInven, heroInven, atifactInven,
                     itemInvenOb, heroInvenOb, atifactInvenOb, GoldTxt, EvolveTxt, MithrilTxt, ExpTxt, GemTxt,
                     Key_BTxt, Key_STxt, Key_GTxt, gi_Tutorial, TutorialOb, NewbieQuestOb, NewbieHandOb,
                     NewbieHandDownOb)

    // Switches between the normal and the elite map and refreshes the header.
    void stageSetting();
    // Shows only the chapter pages near the scroll position.
    void TestMapScroll();
    // 0 refreshes the star-key label, 1 claims the next milestone's gold key.
    void StarGetKey(int _num);
    void PopUpRankings();
    void PopUpRankingboard(int _num);
    // Opens the stage pop-up (when the stage is open on the map shown) and writes "Stage".
    void GameSelectNum(int _chapterNum, int _stageNum, int _starNum);
    void GameStart();
    // 0 plain skip, 1 the doubled skip through bonus offer 90.
    void GameStartSkip(int _num);
    void GameSkipReward(int _num);
    // Hides the stage or rankings pop-up and the shade.
    void PopUpStageClose();

    // User rank: adds experience (0 checks only), at most one rank-up, refreshes the rank labels.
    void GetRankExp(int _num);
    void PopUp_Rank();
    // Closes every pop-up of the page, then performs a pending rank-up.
    void PopUpClose();
    void sideROnOff();
    void PopUpAutoPlay();
    void AutoModeTime();
    void AutoModeGet();
    void FastAutoGet();

    void QuestList();
    void PopUpQuest();
    void PopUpQuestLayer(int _num);
    void QuestDay(int _num);
    void QuestWeek(int _num);
    void QuestDayBox(int _num);
    void QuestWeekBox(int _num);
    void GetFameExp(int _num);
    void PopUpPass();
    void PassTap(int _num);
    void PassList();
    void PassList2();
    // Claims one column of one level: row x 10 + column.
    void PassGet(int _num);
    void Pass2Get(int _num);
    void Pass1_Reset();

    void invenSetting();
    void PopUpInven();
    void PopUpInvenOn(int _num);
    void PopUpInvenButton(int _num);
    void InvenInfo(int _num);

    void TutorianStart();
    void TutorianHand();
    void TutorianHandEnd();
    void TutorianEnd();
    void NewbieQuestList();
    // 0 redraws; above 0 is a tap: pays a met goal or guides to it.
    void NewbieQuest(int _Qnum);
    void NewbieQuestGet();
    void NewbieQuestHand();
    void NewbieQuestHandEnd();

  private:
    // The named calls, the lobby start's steps before the map and the newcomer chain's start.
    void BindPanelCalls();
    void StartPanels();
    void StartNewbieChain();
    void QuestListOf(bool weekly, bool& anyClaimable);
    void QuestBox(bool weekly, int _num);
    void PassListOf(bool rankPass);
    void PassClaim(bool rankPass, int _num);
    // Moves a pass list's rows by its scroll value and shows only the rows inside its view.
    void PassScroll(const ObjectRef& list);
    void PassSummary();
    void ShowHand(bool down, float x, float y);
    void FlashRed(engine::Text* label);
    float shownScroll_ = -1;
};
