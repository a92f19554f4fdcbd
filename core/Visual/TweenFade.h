// Pulses the alpha of its object's UI image endlessly: to 0 and back to 0.5, 0.8 s each.
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace engine {
class Sequence;
}

class TweenFade : public engine::Behaviour {
  public:
    engine::Sequence* mySequence = nullptr;  // the running fade sequence, while it runs

    void Start() override;
    // Ends its own animations only; others run on.
    void OnDestroy() override;
    std::string TypeName() const override { return "TweenFade"; }
};
