// A plain projectile mover: flies straight to its target point and removes itself there.
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Math.h"

class tanScript2 : public engine::Behaviour {
  public:
    float speed = 15;
    engine::Vector3 tanTarget;

    // The inspector's list: every field above (platform/engine/FieldTable.h); a new field goes here too.
    ENGINE_INSPECTED(tanScript2, speed, tanTarget)

    std::string TypeName() const override { return "tanScript2"; }
    void Inspect(engine::FieldList& in) const override { engine::ShowFields(in, *this, InspectedFields()); }
    void Update() override;
};
