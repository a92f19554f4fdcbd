// The play page of the lobby: the campaign map (normal and elite), its chapter pages, star keys, the
// rankings pop-up, the stage pop-up, the launch with its energy check and the stage skip.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Inspected.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Widgets.h"

class TitleManager;
class TitleReward;
class MobileServicesBridge;

// Sits on the play page's frame. TitlePlayScript.cpp: the map, star keys and rankings;
// TitlePlayScriptStage.cpp: the stage pop-up, the launch and the skip.
class TitlePlayScript : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    TitlePlayScript();
    std::string TypeName() const override { return "TitlePlayScript"; }
    void Inspect(engine::FieldList& in) const override;
    void Start() override;
    // Keeps the map's place, the view and the scroll bar together.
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

    // The inspector's list (platform/engine/Inspected.h); the scroll value and the active pages follow it.
    ENGINE_INSPECTED(TitlePlayScript, b_gameMode, SelectStageNum, MapOb, StageOb, scrollbar, MapView, MapContent,
                     EliteLockOb, HardModeOb, BattleOb, MapInfoUIOb, MapTitleTxt, MapProgressTxt, StarGetKeyTxt,
                     PopupBg, PopupStageOb, PopupStageSkipOb, PopupRankingsOb, EnurgyTxt, StageTitleTxt,
                     StageNameTxt, StageChargeTxt, StageGoldTxt, StageExpTxt, SkipCostTxt, StageNormalBadge,
                     StageOtherBadge, StageStarOb, DropOb, RankMyNameTxt, RankMyRankTxt, RankMyStageTxt,
                     RankTabNormal, RankTabElite, _TitleManager, _TitleReward, _MobileServicesBridge)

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

  private:
    void FlashRed(engine::Text* label);
    float shownScroll_ = -1;
};
