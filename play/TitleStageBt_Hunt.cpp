// The campaign map's stage button and the chapter page that builds twenty of them.
#include "play/TitleStageBt_Hunt.h"

#include "battle/BattleUi.h"
#include "core/SceneBuilders.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Tween.h"
#include "play/BgStageBtScript.h"
#include "play/CampaignMapRules.h"
#include "play/TitlePlayScript.h"

using battleui::Show;

void TitleStageBt_Hunt::Inspect(engine::FieldList& in) const {
    engine::ShowFields(in, *this, InspectedFields());
    // What the button shows: its star and spot pictures and whether its markers are up.
    in.Field("starImg.sprite", starImg ? starImg->sprite : std::string());
    in.Field("stageImg.sprite", stageImg ? stageImg->sprite : std::string());
    in.Field("LastPointOb.active", LastPointOb && LastPointOb->activeSelf());
    in.Field("ItemOb.active", ItemOb && ItemOb->activeSelf());
}

void TitleStageBt_Hunt::initSet(int _chapter, int _stage, int _spotNum, int _star, bool _Last) {
    _StageNum = _stage;
    _chapterNum = _chapter;
    _StarNum = _star;
    if (ScriptTxt) ScriptTxt->text = std::to_string(_stage);
    if (starImg) starImg->gameObject().SetActive(true);
    if (stageImg) stageImg->sprite = campaignmap::SpotSprite(_spotNum);
    if (_star > 0 && starImg) starImg->sprite = campaignmap::StarSprite(_star);
    const bool marker = _star <= 2 && campaignmap::HasHeroOrArtifactReward(_chapter, _stage);
    Show(ItemOb, marker);
    if (marker && _stage == 20 && _chapter >= 11)
        battleui::SetSprite(battleui::Child(ItemOb, {0}), campaignmap::kArtifactRewardIcon);
    if (_Last) {
        Show(LastPointOb, true);
        Show(LastPointOb2, true);
        if (engine::GameObject* arrow = LastPointOb2.get())
            engine::DOLocalMoveY(arrow->transform(), 80, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    }
}

void TitleStageBt_Hunt::initSetPoint() {
    if (ScriptTxt) ScriptTxt->gameObject().SetActive(false);
    Show(LastPointOb, false);
    Show(LastPointOb2, false);
    if (starImg) starImg->gameObject().SetActive(false);
    if (stageImg) stageImg->sprite = "Sprite/Bg_Spot3";
}

void TitleStageBt_Hunt::GoStage() {
    TitleMain = gameObject().GetComponentInParent<TitlePlayScript>();
    if (TitlePlayScript* main = TitleMain.get()) main->GameSelectNum(_chapterNum, _StageNum, _StarNum);
}

void TitleStageBt_Hunt::RegisterTemplate(engine::Engine& engine) {
    if (engine.resources().Has(kTemplatePath)) return;
    engine.resources().Register(kTemplatePath, [](engine::GameObject& root) {
        using namespace scenebuild;
        root.name = "stageButtonHunt";
        root.AddComponent<engine::RectTransform>().sizeDelta = {90, 90};
        auto& spot = root.AddComponent<engine::Image>();
        spot.sprite = campaignmap::SpotSprite(0);
        auto& bt = root.AddComponent<TitleStageBt_Hunt>();
        bt.stageImg = spot;
        root.AddComponent<engine::Button>().onClick.AddListener([&bt] { bt.GoStage(); });
        bt.ScriptTxt = Label("ScriptTxt", root, 0, 0, 80, 40, "", 26);
        bt.starImg = Picture("starImg", root, 0, -40, 80, 26, "Sprite/Main_Stage_Star00");
        bt.starImg->raycastTarget = false;
        engine::GameObject& item = Ui("ItemOb", root, 34, 34, 40, 40, false);
        Picture("ItemObIcon", item, 0, 0, 40, 40, "Icon/Common_Cash_Hero").raycastTarget = false;
        bt.ItemOb = item.ref();
        engine::Image& last = Picture("LastPointOb", root, 0, 0, 100, 100, "Sprite/Main_Stage_Last", false);
        last.raycastTarget = false;
        bt.LastPointOb = last.gameObject().ref();
        engine::Image& arrow = Picture("LastPointOb2", root, 0, 60, 40, 40, "Sprite/Main_Stage_Arrow", false);
        arrow.raycastTarget = false;
        bt.LastPointOb2 = arrow.gameObject().ref();
    });
}

void BgStageBtScript::Inspect(engine::FieldList& in) const {
    engine::ShowFields(in, *this, InspectedFields());
}

void BgStageBtScript::Start() { BuildButtons(); }

void BgStageBtScript::BuildButtons() {
    if (built) return;
    built = true;
    auto& store = core::Scrambled();
    const int last = store.GetInt("LastStage");
    for (int s = 1; s <= campaignmap::kStagesPerChapter; ++s) {
        const int index = campaignmap::StageIndex(mapChapter, s);
        engine::GameObject& o = engine::Instantiate(TitleStageBt_Hunt::kTemplatePath, &transform());
        o.name = "stageButtonHunt" + std::to_string(index);
        int kind = campaignmap::SpotKind(s);
        int stars = store.GetInt(core::keys::StageStar(index));
        bool current = false;
        if (index > last) {
            kind = 0;
            stars = 0;
        } else if (index == last) {
            current = true;
        }
        if (auto* bt = o.GetComponent<TitleStageBt_Hunt>()) bt->initSet(mapChapter, s, kind, stars, current);
        const auto pos = campaignmap::StageButtonPosition(s);
        o.transform().localPosition = {pos[0], pos[1], 0};
    }
}
