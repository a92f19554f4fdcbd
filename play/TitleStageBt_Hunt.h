// A stage button of the campaign map: number, spot, stars, three-star reward marker, current-stage marker.
#pragma once
#include <string>

#include "platform/engine/FieldTable.h"
#include "platform/engine/Ref.h"
#include "play/StageButton.h"

class TitlePlayScript;

class TitleStageBt_Hunt : public StageButton {
  public:
    static constexpr const char* kTemplatePath = "TitlePrefab/stageButtonHunt";

    engine::Ref<TitlePlayScript> TitleMain;
    ENGINE_INSPECTED(TitleStageBt_Hunt, ScriptTxt, starImg, stageImg, LastPointOb, LastPointOb2, ItemOb, _StageNum,
                     _chapterNum, _StarNum, TitleMain)

    std::string TypeName() const override { return "TitleStageBt_Hunt"; }
    void Inspect(engine::FieldList& in) const override;

    void initSet(int _chapter, int _stage, int _spotNum, int _star, bool _Last);
    // The tap: opens the stage pop-up of the play page.
    void GoStage();

    // Registers the button template once per engine.
    static void RegisterTemplate(engine::Engine& engine);
};
