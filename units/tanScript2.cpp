// A plain projectile mover: flies straight to its target point and removes itself there.
#include "units/tanScript2.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

void tanScript2::Update() {
    if (speed == 0) return;
    engine::Transform& t = transform();
    const engine::Vector3 next =
        engine::Vector3::MoveTowards(t.position(), tanTarget, speed * engine::Time::deltaTime());
    t.SetPosition(next);
    if (next == tanTarget) {
        speed = 0;
        engine::Destroy(gameObject());
    }
}
