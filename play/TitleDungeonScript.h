// The lobby's dungeon page: the challenge modes, their unlocks, pop-ups, teams, wave boxes, season rewards
// and the common launch.
#pragma once
#include <string>
#include <vector>

#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Widgets.h"

// TitleDungeonScript.cpp: the page, the dungeons, the sanctuary, the trial tower and the launch;
// TitleDungeonScriptScore.cpp: the phantasm towers and the battle field.
class TitleDungeonScript : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Text>;

    TitleDungeonScript();
    std::string TypeName() const override { return "TitleDungeonScript"; }
    void Inspect(engine::FieldList& in) const override;

    engine::Ref<TitleManager> _TitleManager;
    engine::Ref<TitleReward> _TitleReward;

    // ---- Mode buttons and their lock overlays ----
    ObjectRef DungeonButton3Ob, Dungeon3LockOb, DungeonButton2Ob, Dungeon2LockOb, DungeonButton4Ob, Dungeon4LockOb;
    ObjectRef SanctuaryButtonOb, SanctuaryLockOb, TtowerButtonOb, TtowerLockOb, BF01ButtonOb, BF01LockOb,
        MtowerButtonOb, MtowerLockOb;
    // Button texts: the three dungeon levels and tickets, the sanctuary floor, the best scores, the trial tower.
    TextRef Dungeon3LvTxt, Dungeon2LvTxt, Dungeon4LvTxt, Dungeon3TicketTxt, Dungeon2TicketTxt, Dungeon4TicketTxt;
    TextRef SanctuaryFTxt, BF01BestTxt, MtowerBestTxt, TtowerPartyTxt, TtowerFTxt;
    std::vector<ObjectRef> TtowerTrioOb;  // the twelve trio portraits of the trial-tower button

    // ---- Dungeon pop-up ----
    ObjectRef PopupBgOb, PopupStageOb;
    std::vector<ObjectRef> StageHeaderOb, StageRewardOb;  // three header images, three reward groups
    TextRef StageNameTxt, StageInfoTxt, StageLvTxt, StageTicketTxt, StageRewardGoldTxt, StageRewardExpTxt;
    std::vector<TextRef> StageRewardStoneTxt;  // the six smelting stones
    engine::Ref<engine::Button> StageStartButton;

    // ---- Sanctuary and trial tower ----
    ObjectRef PopupSanctuaryOb, PopupSanctuaryBgOb;
    engine::Ref<engine::RectTransform> SanctuaryScrollTr;
    engine::Ref<engine::ScrollRect> SanctuaryView;  // dragged: moves SanctuaryScrollTr
    TextRef SanctuaryNameTxt, SanctuaryReward1Txt, SanctuaryReward2Txt;
    ObjectRef PopupTtowerOb, PopupTtowerBgOb;
    engine::Ref<engine::RectTransform> TtowerScrollTr;
    engine::Ref<engine::ScrollRect> TtowerView;  // dragged: moves TtowerScrollTr
    ObjectRef TtowerTitleOb, TtowerRewardOb, TtowerStartOb, TtowerPartyOb;
    TextRef TtowerRankTxt;
    ObjectRef PopupRankingsOb;
    TextRef RankingsNameTxt, RankingsRankTxt, RankingsFloorTxt;
    std::vector<ObjectRef> RankingsTabOb;

    // ---- Phantasm towers ----
    ObjectRef PopUpMtowerOb;
    std::vector<ObjectRef> PopUpMtowerScoreOb, MtowerTabOb;  // a panel and a tab highlight per tower
    ObjectRef PopUpMtowerRwardOb, PopUpMtowerBox1Ob, PopUpMtowerBox2Ob, PopUpMtowerBox3Ob, PopUpMtowerHeroSetOb;
    ObjectRef PopUpMtower_RankRewardOb, PopUpMtower_TrophyOb, PopUpMtower_RankButtonOb;
    TextRef MtowerSeason2Txt, MtowerNameTxt, MtowerRankTxt, MtowerRewardTxt;

    // ---- Battle field ----
    ObjectRef PopUpBattleField01Ob, PopUpBattleFieldBoxOb;
    TextRef BattleFieldWaveTxt;
    ObjectRef PopUpBF_RankRewardOb, PopUpBF_TrophyOb, PopUpBF_RankButtonOb;
    TextRef BattleFieldSeason2Txt, BattleFieldNameTxt, BattleFieldRankTxt, BattleFieldRewardTxt;

    int _MapStartNum = 0;    // the mode code of the open pop-up; ModeStart launches it
    int S_MapStartNum = 1;   // the dungeon level shown in the dungeon pop-up, 1 to 40
    int MtowerHeroNum = 0;   // the phantasm team slot being picked, 0 to 8
    ENGINE_INSPECTED(TitleDungeonScript, _TitleManager, _TitleReward, DungeonButton3Ob, Dungeon3LockOb,
                     DungeonButton2Ob, Dungeon2LockOb, DungeonButton4Ob, Dungeon4LockOb, SanctuaryButtonOb,
                     SanctuaryLockOb, TtowerButtonOb, TtowerLockOb, BF01ButtonOb, BF01LockOb, MtowerButtonOb,
                     MtowerLockOb, PopupBgOb, PopupStageOb, PopupSanctuaryOb, PopupSanctuaryBgOb, SanctuaryScrollTr,
                     SanctuaryNameTxt, SanctuaryReward1Txt, SanctuaryReward2Txt, PopupTtowerOb, PopupTtowerBgOb,
                     TtowerScrollTr, TtowerTitleOb, TtowerRewardOb, TtowerStartOb, TtowerPartyOb, TtowerRankTxt,
                     PopupRankingsOb, PopUpMtowerOb, PopUpMtowerScoreOb, PopUpMtowerRwardOb, PopUpMtowerBox1Ob,
                     PopUpMtowerBox2Ob, PopUpMtowerBox3Ob, PopUpMtowerHeroSetOb, PopUpMtower_RankRewardOb,
                     PopUpMtower_TrophyOb, PopUpMtower_RankButtonOb, MtowerSeason2Txt, MtowerNameTxt, MtowerRankTxt,
                     MtowerRewardTxt, PopUpBattleField01Ob, PopUpBattleFieldBoxOb, PopUpBF_RankRewardOb,
                     PopUpBF_TrophyOb, PopUpBF_RankButtonOb, BattleFieldSeason2Txt, BattleFieldNameTxt,
                     BattleFieldRankTxt, BattleFieldRewardTxt, _MapStartNum, S_MapStartNum, MtowerHeroNum)

    void Start() override;
    // Moves a floor list when its view was dragged.
    void Update() override;

    void initDougeon();
    void initSanctuary();
    void initMenuTtower();
    void initTtower();
    void PopUpStage(int mode);
    void PopUpStageNext(int step);
    void PopUpSanctuary();
    void PopUpRankings();
    void PopUpRankingboard();
    void PopUpRankingClose();
    void PopupTtower();
    void PopUpClose();
    void ModeStart();
    void TestTtower(int n);
    // How far a floor list scrolls, canvas units: mode 1 the sanctuary, 30 the trial tower.
    static float FloorSpan(int mode);

    // Phantasm towers.
    void PopUpMtower();
    void PopUpMtowerScore(int tower);
    void MtowerHeroSlot();
    void PopUpMtowerHeroSet(int slot);
    void MtowerHeroSetting(int choice);
    void PopUpMtowerHeroSetClose();
    void PopUpMtowerRward(int num);
    void PopUpMtowerBoxSetting();
    void PopUpMtowerBox(int box);
    void PopUpMtowerRwardClose();
    void PopUpMtowerRanking();
    void PopUpMtowerRankingReward();
    void PopUpMtowerRankRwardClose();
    void PopUpMtowerRankingClose();

    // Battle field.
    void PopUpBattleField01();
    void BattleFieldBoxSetting();
    void PopUpBattleFieldBox(int box);
    void PopUpBFRanking();
    void PopUpBFRankingReward();
    void PopUpBFRankingClose();

  private:
    // A floor list's view and its content: the content follows the view's value (0 the first floor, 1 the
    // last), and an opening pop-up sets both to its floor.
    struct FloorList {
        const engine::Ref<engine::ScrollRect>& view;
        const engine::Ref<engine::RectTransform>& content;
        float span;
        float& shown;
    };
    FloorList Sanctuary();
    FloorList Ttower();
    static void Follow(const FloorList& list);
    static void ScrollTo(const FloorList& list, float y);
    float sanctuaryShown_ = 0, ttowerShown_ = 0;
    void ApplyUnlocks();
    int ShownTower() const;  // 0, 1 or 2: the tower whose panel is shown
};
