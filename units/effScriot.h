// Gives an effect object a lifetime: it removes itself when its time is up.
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

class effScriot : public engine::Behaviour {
  public:
    effScriot();
    std::string TypeName() const override { return "effScriot"; }

    // Keeps the effect in front of the battle field (z -2), where it stands in x and y.
    void Start() override;
    // Removes the effect num seconds from now; the first of several ends removes it.
    void deadTime(float num);
    void DeadEnd();
};
