// What the two stage buttons have in common: number, spot and star pictures, reward and current-stage markers.
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Widgets.h"

class StageButton : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> ScriptTxt;
    engine::Ref<engine::Image> starImg, stageImg;
    engine::Ref<engine::GameObject> LastPointOb, LastPointOb2, ItemOb;
    int _StageNum = 0, _chapterNum = 0, _StarNum = 0;

    // A blank spot between buttons: no number, markers or stars, and no tap.
    void initSetPoint();

  protected:
    // Remembers stage, chapter and stars, writes the number and sets the spot and star pictures.
    void Remember(int _chapter, int _stage, int _spotNum, int _star);
    // Shows the current-stage marker and sets its arrow bobbing.
    void ShowCurrent();
    // What the inspector shows of the pictures and markers, after the fields.
    void InspectLook(engine::FieldList& in) const;
    // Builds the button's picture, number, star, reward marker and current marker on `root`.
    void BuildLook(engine::GameObject& root);
};
