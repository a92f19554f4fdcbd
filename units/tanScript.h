// A visual projectile: a muzzle flash where it starts, a flight to its target point and an impact there.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"

namespace engine {
class GameObject;
}

class tanScript : public engine::Behaviour {
  public:
    // How long a flash or an impact effect shows before it is removed.
    static constexpr float kEffectDuration = 1.0f;
    // A projectile that has not arrived by then is removed without an impact.
    static constexpr float kLifetime = 5.0f;

    float speed = 15;  // flight speed factor; 0 stops the flight
    engine::Vector3 tanTarget;
    engine::Template hit;    // impact effect; none means no impact effect and no sound
    engine::Template flash;  // muzzle effect; may be none
    float hitScaleNum = 0;   // when not 0 the impact effect is scaled to (n, n, 0)
    bool UseFirePointRotation = false;
    engine::Vector3 rotationOffset;
    int SoundNum = 0;                                       // 1 plays "etfx_explosion_rocket" at the impact
    std::vector<engine::Ref<engine::GameObject>> Detached;  // children released at the impact

    // The inspector's list: every field above (platform/engine/FieldTable.h); a new field goes here too.
    ENGINE_INSPECTED(tanScript, speed, tanTarget, hit, flash, hitScaleNum, UseFirePointRotation,
                     rotationOffset, SoundNum, Detached)

    std::string TypeName() const override { return "tanScript"; }
    void Inspect(engine::FieldList& in) const override;

    void Start() override;
    void Update() override;
    // The impact at the target.
    void moveEnd();
    void HitScale(float _scale) { hitScaleNum = _scale; }
};
