// A stage button of the campaign map: number, spot, stars, three-star reward marker, current-stage marker.
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Widgets.h"

class TitlePlayScript;

class TitleStageBt_Hunt : public engine::Behaviour {
  public:
    static constexpr const char* kTemplatePath = "TitlePrefab/stageButtonHunt";

    engine::Ref<engine::Text> ScriptTxt;
    engine::Ref<engine::Image> starImg, stageImg;
    engine::Ref<engine::GameObject> LastPointOb, LastPointOb2, ItemOb;
    int _StageNum = 0, _chapterNum = 0, _StarNum = 0;
    engine::Ref<TitlePlayScript> TitleMain;
    ENGINE_INSPECTED(TitleStageBt_Hunt, ScriptTxt, starImg, stageImg, LastPointOb, LastPointOb2, ItemOb, _StageNum,
                     _chapterNum, _StarNum, TitleMain)

    std::string TypeName() const override { return "TitleStageBt_Hunt"; }
    void Inspect(engine::FieldList& in) const override;

    void initSet(int _chapter, int _stage, int _spotNum, int _star, bool _Last);
    void initSetPoint();
    // The tap: opens the stage pop-up of the play page.
    void GoStage();

    // Registers the button template once per engine.
    static void RegisterTemplate(engine::Engine& engine);
};
