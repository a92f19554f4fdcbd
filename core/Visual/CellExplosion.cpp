// Pushes apart the child objects that carry rigid bodies and shrinks them frame by frame until gone.
#include "core/Visual/CellExplosion.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Rigidbody.h"

// Throws the child fragments outwards once, then runs one coroutine per fragment to shrink it. The
// step is worked out before Explode because the coroutines share it: timer 2 gives 0.005 a frame,
// so a fragment of scale 1 takes about 200 frames, whatever the frame rate. A timer of 0 or less
// gives step 0, and fragments fly but keep their scale.
void CellExplosion::Start() {
    size = timer > 0 ? 0.01f / timer : 0;
    Explode();
}

void CellExplosion::Explode() {
    std::vector<engine::Transform*> children = transform().children();
    for (engine::Transform* child : children) {
        auto* body = child->gameObject().GetComponent<engine::Rigidbody>();
        if (!body) continue;
        float force = engine::Engine::Current().random().Range(minForce, maxForce);
        body->AddExplosionForce(force, transform().position(), radious);
        StartCoroutine(ChangeSize(*child));
    }
}

engine::Coroutine CellExplosion::ChangeSize(engine::Transform& tr) {
    // The coroutine outlives this call, so it checks the reference each frame and ends if the
    // fragment has gone.
    engine::Ref<engine::GameObject> fragment(&tr.gameObject());
    while (size > 0 && fragment) {
        const engine::Vector3 was = fragment->transform().localScale();
        // A fragment stops at nothing rather than growing again inside out.
        const engine::Vector3 s{std::max(0.0f, was.x - size), std::max(0.0f, was.y - size),
                                std::max(0.0f, was.z - size)};
        fragment->transform().SetLocalScale(s);
        // Axes can reach 0 at different times; the loop ends when all three have.
        if (s.x == 0 && s.y == 0 && s.z == 0) break;
        co_await engine::NextFrame{};
    }
}

void CellExplosion::Inspect(engine::FieldList& in) const {
    in.Field("minForce", minForce);
    in.Field("maxForce", maxForce);
    in.Field("radious", radious);
    in.Field("timer", timer);
    in.Field("size", size);
}
