// A selection circle that a tap toggles; switching it off closes the unit and skill info panels.
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"

class TowerClick : public engine::Behaviour {
  public:
    bool CicleOn = false;  // whether the circle is shown

    std::string TypeName() const override { return "TowerClick"; }
    void Inspect(engine::FieldList& in) const override { in.Field("CicleOn", CicleOn); }

    // Starts hidden.
    void Start() override;
    // Shows the circle, or hides it and closes the info panels.
    void select();
};
