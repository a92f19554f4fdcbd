// Spawns copies of a template at its object's place at a fixed interval, each removed after a delay.
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Resources.h"

class ObjectInstance : public engine::Behaviour {
  public:
    engine::Template _template;  // what is spawned (the scene's "template")
    bool Repeating = true;
    float RepeatTime = 2;
    float StartTime = 0;
    float DestroyTimeDelay = 2;

    ObjectInstance();
    void Start() override;
    void RepeatInstance();
    std::string TypeName() const override { return "ObjectInstance"; }
    void Inspect(engine::FieldList& in) const override;
};
