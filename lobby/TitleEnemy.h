// A lobby scenery monster: walks to one of three end points, dies there and is gone 0.8 s later.
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

class TitleEnemy : public engine::Behaviour {
  public:
    static constexpr float kWalkSpeed = 100;   // units of the scenery a second
    static constexpr float kDeathSeconds = 0.8f;

    engine::Vector3 tanTarget;  // local position where the walk ends
    int MonState = 0;           // 0 walking, 1 dying
    engine::Ref<engine::GameObject> tempMonObj;  // the monster model
    ENGINE_INSPECTED(TitleEnemy, tanTarget, MonState, tempMonObj)

    TitleEnemy();
    std::string TypeName() const override { return "TitleEnemy"; }
    void Inspect(engine::FieldList& in) const override;
    void Update() override;

    // Dresses the monster as kind `_MonNum`.
    void initMon(int _MonNum);
    void MonDead();
};
