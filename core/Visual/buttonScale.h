// Enlarges a button's image by 0.2 on each axis while the button is pressed.
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
}

class buttonScale : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> buttonImg;  // the image that grows
    engine::Vector3 vec;                        // its resting local scale, read at start

    void Start() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent&) override;
    void OnPointerUp(const engine::PointerEvent&) override;
    std::string TypeName() const override { return "buttonScale"; }
    void Inspect(engine::FieldList& in) const override;
};
