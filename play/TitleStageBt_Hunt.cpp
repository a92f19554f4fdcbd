// The campaign map's stage button and the chapter page that builds twenty of them.
#include "play/TitleStageBt_Hunt.h"

#include "battle/BattleUi.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/Resources.h"
#include "play/BgStageBtScript.h"
#include "play/CampaignMapRules.h"
#include "play/TitlePlayScript.h"

using battleui::Show;

// Builds a chapter's stage buttons and routes their taps to the play page. BuildButtons reads
// progress and stars from the store, instantiates the registered template for each stage and
// passes the state to initSet; GoStage later hands the remembered values to GameSelectNum.
// RegisterTemplate must therefore have run before the chapter page starts.
void TitleStageBt_Hunt::Inspect(engine::FieldList& in) const {
    engine::ShowFields(in, *this, InspectedFields());
    InspectLook(in);
}

void TitleStageBt_Hunt::initSet(int _chapter, int _stage, int _spotNum, int _star, bool _Last) {
    Remember(_chapter, _stage, _spotNum, _star);
    const bool marker = _star <= 2 && campaignmap::HasHeroOrArtifactReward(_chapter, _stage);
    Show(ItemOb, marker);
    // Stage 20 switches to the artifact icon from chapter 11 on; in other cases the template's
    // picture stays.
    if (marker && _stage == 20 && _chapter >= 11)
        battleui::SetSprite(battleui::Child(ItemOb, {0}), campaignmap::kArtifactRewardIcon);
    if (_Last) ShowCurrent();
}

void TitleStageBt_Hunt::GoStage() {
    // Searches upwards from the button, so it must sit below the play page in the hierarchy.
    TitleMain = gameObject().GetComponentInParent<TitlePlayScript>();
    if (TitlePlayScript* main = TitleMain.get()) main->GameSelectNum(_chapterNum, _StageNum, _StarNum);
}

void TitleStageBt_Hunt::RegisterTemplate(engine::Engine& engine) {
    if (engine.resources().Has(kTemplatePath)) return;
    engine.resources().Register(kTemplatePath, [](engine::GameObject& root) {
        root.name = "stageButtonHunt";
        auto& bt = root.AddComponent<TitleStageBt_Hunt>();
        bt.BuildLook(root);
        root.AddComponent<engine::Button>().onClick.AddListener([&bt] { bt.GoStage(); });
    });
}

void BgStageBtScript::Inspect(engine::FieldList& in) const {
    engine::ShowFields(in, *this, InspectedFields());
}

void BgStageBtScript::Start() { BuildButtons(); }

void BgStageBtScript::BuildButtons() {
    // A repeated call would otherwise add a second set of buttons on top of the first.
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
        // With LastStage at 5, index 4 keeps its spot kind and stars, 5 also becomes the current
        // stage, and 6 gets kind 0 and no stars whatever the store holds.
        if (index > last) {
            kind = 0;
            stars = 0;
        } else if (index == last) {
            current = true;
        }
        if (auto* bt = o.GetComponent<TitleStageBt_Hunt>()) bt->initSet(mapChapter, s, kind, stars, current);
        const auto pos = campaignmap::StageButtonPosition(s);
        // Positions are local to this page's transform, the parent given to Instantiate.
        o.transform().SetLocalPosition({pos[0], pos[1], 0});
    }
}
