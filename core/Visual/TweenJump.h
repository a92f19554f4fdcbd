// Makes its object hop in place endlessly: one jump of power 15 in 0.8 s, again and again.
#pragma once
#include "platform/engine/Behaviour.h"

class TweenJump : public engine::Behaviour {
  public:
    void Start() override;
    // Ends its own animation only; others run on.
    void OnDestroy() override;
    std::string TypeName() const override { return "TweenJump"; }
};
