// The damage interface of battle objects (monsters, the gate and blocker towers, heroes).
#pragma once

// What kind of hit a damage is; the same number is the floating-label code.
enum HitKind : int {
    HitNormal = 0,
    HitCritical = 1,
    HitPierce = 2,       // no defence, dodge or block
    HitBlocked = 3,      // set by the target
    HitDodged = 4,       // set by the target
    HitSkill = 5,        // skill or contact damage: defence only
    HitArmourBreak = 6,  // the label of a blocker-tower contact
    HitPercent = 7,      // percentage damage: no defence, dodge or block
    HitTeleport = 16,
};

class IDamageable {
  public:
    virtual ~IDamageable() = default;
    // Callers never learn the outcome.
    virtual void Damage(float damageTaken, int state) = 0;
};
