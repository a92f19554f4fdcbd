// A 3D rigid body: a velocity that moves its object, gravity, and the explosion push decorations use.
#include "platform/engine/Rigidbody.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

// Turns pushes and gravity into velocity, and velocity into movement; a push alone moves nothing
// until an Update with running time.
void Rigidbody::AddExplosionForce(float force, Vector3 centre, float radius) {
    Vector3 away = transform().position() - centre;
    float distance = away.magnitude();
    if (radius <= 0 || distance > radius) return;
    // At the centre there is no direction to normalise, so the push goes straight up.
    Vector3 direction = distance > 1e-5f ? away / distance : Vector3{0, 1, 0};
    float strength = force * (1 - distance / radius);
    // A force of 100 at half the radius on mass 1 adds 100 * 0.5 * 0.02 = 1 to the speed.
    velocity += direction * (strength * kPhysicsStep / (mass > 0 ? mass : 1));
}

void Rigidbody::Update() {
    float dt = Time::deltaTime();
    if (dt <= 0) return;
    if (useGravity) velocity.y -= kGravity * dt;
    transform().SetPosition(transform().position() + velocity * dt);
}

void Rigidbody::Inspect(FieldList& in) const {
    in.Field("velocity.x", velocity.x);
    in.Field("velocity.y", velocity.y);
    in.Field("velocity.z", velocity.z);
    in.Field("useGravity", useGravity);
}

}  // namespace engine
