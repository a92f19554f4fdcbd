// A 3D rigid body: a velocity that moves its object, gravity, and the explosion push decorations use.
#pragma once
#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"

namespace engine {

// Moves its object by its velocity every frame (scaled time), falling under gravity when asked.
class Rigidbody : public Behaviour {
  public:
    float mass = 1;
    bool useGravity = true;
    Vector3 velocity;

    // A push away from `centre` whose strength falls off linearly to nothing at `radius`; nothing beyond
    // it. It acts as a force over one physics step (0.02 s) on the body's mass.
    void AddExplosionForce(float force, Vector3 centre, float radius);
    void Update() override;
    std::string TypeName() const override { return "Rigidbody"; }
    void Inspect(FieldList& in) const override;

    static constexpr float kGravity = 9.81f;
    static constexpr float kPhysicsStep = 0.02f;
};

}  // namespace engine
