// A lobby scenery hero: walks into its formation place, then strikes attack poses at monsters in reach.
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Math.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Ref.h"

class TitleArmy : public engine::Behaviour {
  public:
    static constexpr float kWalkSpeed = 2;  // world units a second

    engine::Ref<engine::GameObject> skeletonAnimation;  // the hero model
    int heroNum = 0;
    engine::Vector3 moveTarget;
    bool moveOk = true;  // the walk is over
    engine::Ref<engine::Collider2D> target;
    ENGINE_INSPECTED(TitleArmy, skeletonAnimation, heroNum, moveTarget, moveOk, target)

    TitleArmy();
    std::string TypeName() const override { return "TitleArmy"; }
    void Inspect(engine::FieldList& in) const override;
    void Start() override;
    void Update() override;

    // Dresses the hero with hero `_num`'s model, walking.
    void initArmy(int _num);
    // One attack pose at the first monster in reach, then the next one 0.5 to 1.5 s later.
    void Attack();

  private:
    float modelScale_ = 1;  // the size of the model's own x scale
};
