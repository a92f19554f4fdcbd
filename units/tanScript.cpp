// A visual projectile: a muzzle flash where it starts, a flight to its target point and an impact there.
#include "units/tanScript.h"

#include "core/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

void tanScript::Inspect(engine::FieldList& in) const { engine::ShowFields(in, *this, InspectedFields()); }

void tanScript::Start() {
    if (flash.valid()) {
        engine::GameObject& muzzle = engine::Instantiate(flash, transform().position());
        muzzle.transform().SetLocalEulerAngles(transform().localEulerAngles());
        engine::Destroy(muzzle, kEffectDuration);
    }
    // The limit counts from Start, whatever the speed. At the default speed a flight covers 37.5
    // units per second, so a target more than about 187 units away is not reached in time.
    engine::Destroy(gameObject(), kLifetime);
}

void tanScript::Update() {
    if (speed == 0) return;
    engine::Transform& t = transform();
    // At speed 15 a frame of 0.02 seconds moves 0.75 units. MoveTowards stops on the target
    // instead of passing it, which is what lets the equality test below detect the arrival.
    const engine::Vector3 next =
        engine::Vector3::MoveTowards(t.position(), tanTarget, speed * 2.5f * engine::Time::deltaTime());
    t.SetPosition(next);
    if (next == tanTarget) moveEnd();
}

void tanScript::moveEnd() {
    // Update returns early at speed 0, so the impact is not played a second time.
    speed = 0;
    if (hit.valid()) {
        engine::GameObject& impact = engine::Instantiate(hit, tanTarget);
        engine::Transform& it = impact.transform();
        if (hitScaleNum != 0) it.SetLocalScale(engine::Vector3(hitScaleNum, hitScaleNum, 0));
        // The projectile's own rotation takes precedence over rotationOffset; a zero offset leaves
        // the impact's rotation as instantiated.
        if (UseFirePointRotation) {
            // The projectile's rotation turned half round about the vertical axis.
            engine::Vector3 euler = transform().localEulerAngles();
            euler.y += 180.0f;
            it.SetLocalEulerAngles(euler);
        } else if (!(rotationOffset == engine::Vector3::zero())) {
            it.SetLocalEulerAngles(rotationOffset);
        }
        engine::Destroy(impact, kEffectDuration);
        if (SoundNum == 1) SoundManager::instance().PlaySe("etfx_explosion_rocket");
    }
    // Destroying the projectile takes its children along, so these are unparented first;
    // references that are already empty are skipped.
    for (auto& child : Detached)
        if (engine::GameObject* c = child.get()) c->transform().SetParent(nullptr);
    engine::Destroy(gameObject());
}
