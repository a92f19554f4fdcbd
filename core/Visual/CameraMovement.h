// Keeps the screen awake and fits the camera's viewport to a 9:16 area on screens wider than 16:9.
#pragma once
#include "platform/engine/Behaviour.h"

class CameraMovement : public engine::Behaviour {
  public:
    void Awake() override;
    std::string TypeName() const override { return "CameraMovement"; }
    void Inspect(engine::FieldList& in) const override;
};
