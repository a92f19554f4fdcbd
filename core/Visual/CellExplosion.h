// Pushes apart the child objects that carry rigid bodies and shrinks them frame by frame until gone.
#pragma once
#include "platform/engine/Behaviour.h"

namespace engine {
class Transform;
}

class CellExplosion : public engine::Behaviour {
  public:
    float minForce = 0;
    float maxForce = 0;
    float radious = 0;
    float timer = 2;
    float size = 0;  // scale taken off each fragment a frame: 0.01 / timer

    void Start() override;
    void Explode();
    engine::Coroutine ChangeSize(engine::Transform& tr);
    std::string TypeName() const override { return "CellExplosion"; }
    void Inspect(engine::FieldList& in) const override;
};
