// The floor button of the dungeon page's floor lists (and a campaign stage button of the same look).
#pragma once
#include <string>

#include "platform/engine/FieldTable.h"
#include "platform/engine/Ref.h"
#include "play/StageButton.h"

class TitlePlayScript;

class TitleStageBt : public StageButton {
  public:
    static constexpr const char* kTemplatePath = "TitlePrefab/stageButton2";

    engine::Ref<engine::GameObject> ClearOb;
    engine::Ref<TitlePlayScript> TitleMain;
    ENGINE_INSPECTED(TitleStageBt, ScriptTxt, starImg, stageImg, LastPointOb, LastPointOb2, ItemOb, ClearOb,
                     _StageNum, _chapterNum, _StarNum, TitleMain)

    std::string TypeName() const override { return "TitleStageBt"; }
    void Inspect(engine::FieldList& in) const override;

    // A campaign stage on the normal map: reward marker on chapter 1 stage 5 and every stage 20 below 3 stars.
    void initSet(int _chapter, int _stage, int _spotNum, int _star, bool _Last);
    // The same on the elite map: the marker always shows the artifact.
    void initSetE(int _chapter, int _stage, int _spotNum, int _star, bool _Last);
    // A floor of a floor list: its number, no stars, the current marker and the cleared mark.
    void initSet2(int _stage, int _spotNum, bool _cleat, bool _Last);
    void initSetPoint();
    // The tap. A campaign stage opens the play page's stage pop-up; a floor carries no chapter, so the current
    // floor starts like its pop-up's start button and any other floor is refused.
    void GoStage();

    // Registers the button template once per engine.
    static void RegisterTemplate(engine::Engine& engine);

  private:
    void CampaignSet(int _chapter, int _stage, int _spotNum, int _star, bool _Last, bool elite);
};
