// The steps both stage buttons share: remembering the stage, its pictures, the markers and the blank spot.
#include "play/StageButton.h"

#include "battle/BattleUi.h"
#include "core/SceneBuilders.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/Tween.h"
#include "play/CampaignMapRules.h"

using battleui::Show;

namespace {
// Builds a stage button's look and switches it between a numbered stage and a blank dot. BuildLook
// has to come first, because it creates the child objects and fills the references the other
// methods use. After that a button gets Remember, with ShowCurrent for the current stage, or
// initSetPoint.
constexpr float kDotSize = 24;  // the blank spot's picture is a dot, not a button
}  // namespace

void StageButton::Remember(int _chapter, int _stage, int _spotNum, int _star) {
    _StageNum = _stage;
    _chapterNum = _chapter;
    _StarNum = _star;
    if (ScriptTxt) ScriptTxt->text = std::to_string(_stage);
    // Brings the star picture back after initSetPoint; the number, size and tap that it also took
    // away are not restored here.
    if (starImg) starImg->gameObject().SetActive(true);
    if (stageImg) stageImg->sprite = campaignmap::SpotSprite(_spotNum);
    // With 0 stars the picture stays as it was, which after BuildLook is the "Star00" one.
    if (_star > 0 && starImg) starImg->sprite = campaignmap::StarSprite(_star);
}

void StageButton::ShowCurrent() {
    Show(LastPointOb, true);
    Show(LastPointOb2, true);
    // Canvas pixels: the arrow bobs 80 up and back for ever.
    if (engine::GameObject* arrow = LastPointOb2.get())
        engine::DOLocalMoveY(arrow->transform(), 80, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
}

void StageButton::initSetPoint() {
    if (ScriptTxt) ScriptTxt->gameObject().SetActive(false);
    Show(LastPointOb, false);
    Show(LastPointOb2, false);
    if (starImg) starImg->gameObject().SetActive(false);
    if (stageImg) {
        stageImg->sprite = "Sprite/Bg_Spot3";
        stageImg->raycastTarget = false;  // a dot on the path, not a button
        if (auto* rect = gameObject().GetComponent<engine::RectTransform>()) rect->sizeDelta = {kDotSize, kDotSize};
    }
}

// A missing picture or marker is listed as an empty name or as inactive, so a half-built button
// can be inspected too.
void StageButton::InspectLook(engine::FieldList& in) const {
    in.Field("starImg.sprite", starImg ? starImg->sprite : std::string());
    in.Field("starImg.active", starImg && starImg->gameObject().activeSelf());
    in.Field("stageImg.sprite", stageImg ? stageImg->sprite : std::string());
    in.Field("LastPointOb.active", LastPointOb && LastPointOb->activeSelf());
    in.Field("ItemOb.active", ItemOb && ItemOb->activeSelf());
}

void StageButton::BuildLook(engine::GameObject& root) {
    using namespace scenebuild;
    root.AddComponent<engine::RectTransform>().sizeDelta = {90, 90};
    auto& spot = root.AddComponent<engine::Image>();
    // Starts with the locked look, kind 0, until Remember sets the real one.
    spot.sprite = campaignmap::SpotSprite(0);
    stageImg = spot;
    // The current-stage ring goes behind the number.
    engine::Image& last = Picture("LastPointOb", root, 0, 0, 100, 100, "Sprite/Main_Stage_Last", false);
    // The child pictures take no hits, leaving the tap to the spot picture on `root`.
    last.raycastTarget = false;
    LastPointOb = last.gameObject().ref();
    ScriptTxt = Label("ScriptTxt", root, 0, 0, 80, 40, "", 26);
    starImg = Picture("starImg", root, 0, -40, 80, 26, "Sprite/Main_Stage_Star00");
    starImg->raycastTarget = false;
    engine::GameObject& item = Ui("ItemOb", root, 34, 34, 40, 40, false);
    Picture("ItemObIcon", item, 0, 0, 40, 40, "Icon/Common_Cash_Hero").raycastTarget = false;
    ItemOb = item.ref();
    engine::Image& arrow = Picture("LastPointOb2", root, 0, 60, 40, 40, "Sprite/Main_Stage_Arrow", false);
    arrow.raycastTarget = false;
    LastPointOb2 = arrow.gameObject().ref();
}
