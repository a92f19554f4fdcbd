// Spins its object endlessly about the axis out of the screen, 60 degrees a second.
#pragma once
#include "platform/engine/Behaviour.h"

class Fx_ImgScript : public engine::Behaviour {
  public:
    void Start() override;
    void OnDestroy() override;  // ends its own spin only
    std::string TypeName() const override { return "Fx_ImgScript"; }
};
