// A chapter page of the campaign map: builds its twenty stage buttons when it first becomes active.
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldTable.h"

class BgStageBtScript : public engine::Behaviour {
  public:
    int mapChapter = 1;
    bool built = false;  // its buttons exist
    ENGINE_INSPECTED(BgStageBtScript, mapChapter, built)

    std::string TypeName() const override { return "BgStageBtScript"; }
    void Inspect(engine::FieldList& in) const override;
    void Start() override;
    // Instantiates "TitlePrefab/stageButtonHunt" twenty times, named "stageButtonHunt" + stage index.
    void BuildButtons();
};
