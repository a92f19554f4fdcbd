// A plain projectile mover: flies straight to its target point and removes itself there.
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

class tanScript2 : public engine::Behaviour {
  public:
    float speed = 15;
    engine::Vector3 tanTarget;

    std::string TypeName() const override { return "tanScript2"; }
    void Update() override;
};
