// The floor button of the dungeon page (and its campaign variants): floor number, spot, cleared and current marks.
#include "play/TitleStageBt.h"

#include "battle/BattleUi.h"
#include "core/SceneBuilders.h"
#include "core/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/Resources.h"
#include "play/CampaignMapRules.h"
#include "play/TitleDungeonScript.h"
#include "play/TitlePlayScript.h"

using battleui::Show;

namespace {

// Fills a floor or campaign stage button and handles its tap. The setters store chapter, stage and
// stars through Remember, and GoStage later reads them back: chapter 0, which only initSet2 passes
// itself, means a dungeon floor, and any other chapter opens the stage pop-up. Pages are looked up
// by object name at the time of the tap.
template <class T>
T* PageNamed(const char* name) {
    return battleui::Part<T>(engine::GameObject::Find(name));
}

}  // namespace

void TitleStageBt::Inspect(engine::FieldList& in) const {
    engine::ShowFields(in, *this, InspectedFields());
    InspectLook(in);
    in.Field("ClearOb.active", ClearOb && ClearOb->activeSelf());
}

void TitleStageBt::CampaignSet(int _chapter, int _stage, int _spotNum, int _star, bool _Last, bool elite) {
    Remember(_chapter, _stage, _spotNum, _star);
    // Chapter 3 stage 20 with two stars shows the marker; a third star removes it.
    const bool marker = _star <= 2 && (_stage == 20 || (_chapter == 1 && _stage == 5));
    Show(ItemOb, marker);
    if (marker && elite) battleui::SetSprite(battleui::Child(ItemOb, {0}), campaignmap::kArtifactRewardIcon);
    if (_Last) ShowCurrent();
}

void TitleStageBt::initSet(int _chapter, int _stage, int _spotNum, int _star, bool _Last) {
    CampaignSet(_chapter, _stage, _spotNum, _star, _Last, false);
}

void TitleStageBt::initSetE(int _chapter, int _stage, int _spotNum, int _star, bool _Last) {
    CampaignSet(_chapter, _stage, _spotNum, _star, _Last, true);
}

void TitleStageBt::initSet2(int _stage, int _spotNum, bool _cleat, bool _Last) {
    Remember(0, _stage, _spotNum, 0);
    // Floors have no star rating, so the star image is switched off.
    if (starImg) starImg->gameObject().SetActive(false);
    if (_Last) ShowCurrent();
    Show(ClearOb, _cleat);
}

void TitleStageBt::initSetPoint() {
    StageButton::initSetPoint();
    // ClearOb belongs to this class, so it is hidden here in addition to the base reset.
    Show(ClearOb, false);
}

void TitleStageBt::GoStage() {
    if (_chapterNum == 0) {
        TitleDungeonScript* dungeon = PageNamed<TitleDungeonScript>("TitleDungeonScript");
        if (dungeon == nullptr) return;
        // The active current-floor marker doubles as the permission to start; other floors only
        // play the refusal sound.
        if (LastPointOb && LastPointOb->activeSelf())
            dungeon->ModeStart();
        else
            SoundManager::instance().PlaySe("IE007");
        return;
    }
    TitleMain = PageNamed<TitlePlayScript>("TitlePlayScript");
    if (TitlePlayScript* main = TitleMain.get()) main->GameSelectNum(_chapterNum, _StageNum, _StarNum);
}

void TitleStageBt::RegisterTemplate(engine::Engine& engine) {
    // Keeps a second call from registering the same path again.
    if (engine.resources().Has(kTemplatePath)) return;
    engine.resources().Register(kTemplatePath, [](engine::GameObject& root) {
        root.name = "stageButton2";
        auto& bt = root.AddComponent<TitleStageBt>();
        bt.BuildLook(root);
        engine::Image& clear = scenebuild::Picture("ClearOb", root, 30, -30, 44, 44, "Sprite/Main_Stage_Clear", false);
        // The mark lies over the button, and as a raycast target it could catch the tap.
        clear.raycastTarget = false;
        bt.ClearOb = clear.gameObject().ref();
        root.AddComponent<engine::Button>().onClick.AddListener([&bt] { bt.GoStage(); });
    });
}
