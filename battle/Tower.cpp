// The gate and blocker towers: hits taken, the gate's stars and the defeat, the blockers' periodic attack.
#include "battle/Tower.h"

#include <vector>

#include "battle/GameManager.h"
#include "core/GameData.h"
#include "core/PhysicsLayers.h"
#include "core/SoundManager.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Resources.h"
#include "units/UnitParts.h"
#include "units/tanScript.h"

namespace {}  // namespace

// Runs a tower as a small state machine: Update searches while the state is stay, a hit moves it
// to attack, and a delayed call brings it back. Damage can end either state with dead, after which
// DeadEnd removes the object. The gate skips the search and instead reports stars and defeat to
// the controller. The names bound here must match the strings passed to Invoke.
Tower::Tower() {
    Bind("AttackAnimationEnd", [this] { AttackAnimationEnd(); });
    Bind("DeadEnd", [this] { DeadEnd(); });
}

void Tower::Start() {
    CurrentAnimation = "ST";
    StateSetting();
}

void Tower::StateSetting() {
    float attack = tower_atk;
    switch (TowerNum) {
        case 1:
            attack = 10;
            tower_atkSpd = 1;
            tower_atkRangeX = tower_atkRangeY = 2;
            break;
        case 2:
            attack = 10;
            tower_atkSpd = 1;
            tower_atkRangeX = tower_atkRangeY = 1.4f;
            break;
        case kGateNum:
            attack = 0;
            tower_atkSpd = 10;
            tower_atkRangeX = tower_atkRangeY = 0;
            break;
        default:
            // An unlisted number leaves attack, delay and range as they were.
            return;
    }
    // Values from HpAttackSetting may arrive before Start, so a given attack is kept; delay and
    // range still come from the tower number.
    if (!attackGiven_) tower_atk = attack;
}

void Tower::Update() {
    if (currentState != TowerState::stay) return;
    // Still "AK" in the stay state means the attack delay has just ended. This update only
    // restores the idle loop; the next search waits for the following one.
    if (CurrentAnimation == "AK") {
        if (skeletonAnimation) skeletonAnimation->SetAnimation(0, "ST", true);
        CurrentAnimation = "ST";
        return;
    }
    if (TowerNum != kGateNum) AttackSearch();
}

void Tower::AttackSearch() {
    const engine::Vector3 at = transform().position();
    const std::vector<engine::Collider2D*> found =
        engine::Physics2D::OverlapBoxAll({at.x, at.y}, {tower_atkRangeX, tower_atkRangeY}, layers::kMonsterMask);
    bool hit = false;
    for (engine::Collider2D* collider : found) {
        engine::GameObject& target = collider->gameObject();
        if (target.tag != "Enemy") continue;
        auto* damageable = target.GetComponent<IDamageable>();
        if (damageable == nullptr) continue;
        // Read before the damage is dealt, so the shot's aim does not depend on what the hit does
        // to the target.
        const engine::Vector3 aim = target.transform().position();
        // Each matching enemy in the box takes the full damage immediately, without waiting for
        // its projectile.
        damageable->Damage(tower_atk, HitNormal);
        hit = true;
        engine::GameObject& shot = engine::Instantiate("Tan/Projectile 23", &transform());
        shot.transform().SetLocalPosition({0, 0.2f, -9});
        shot.GetOrAddComponent<tanScript>().tanTarget = {aim.x, aim.y + 0.2f, -9};
    }
    if (!hit) return;
    currentState = TowerState::attack;
    PlayOnce(TowerNum == 2 ? "DF" : "AK");
    // Set to "AK" even when "DF" was played, because Update looks only for "AK" when returning to
    // idle.
    CurrentAnimation = "AK";
    // Despite its name, tower_atkSpd is a delay: a larger value means slower attacks.
    Invoke("AttackAnimationEnd", tower_atkSpd);
}

void Tower::AttackAnimationEnd() {
    // A tower may die while this call is pending; the check keeps it from going back to stay
    // before DeadEnd removes it.
    if (currentState == TowerState::attack) currentState = TowerState::stay;
}

void Tower::Damage(float damageTaken, int /*_state*/) {
    // Further hits during the delay before removal are ignored, so defeat is reported and DeadEnd
    // scheduled only once.
    if (currentState == TowerState::dead) return;
    currentHP -= damageTaken;
    ShowHp();
    SoundManager::instance().PlaySe("etfx_target_hit");
    unitparts::Effect("Eff/TargetHitExplosion", &transform(), {0, 0, -7});
    unitparts::Effect("Eff/HeartBreak_Red", &transform(), {0, 17, -7});
    GameManager* gm = GameData::Instance().gameManager;
    // Judged on the health left after this hit: 3 gives two stars, 2 gives one. A gate that is not
    // hit leaves ClearStar untouched.
    if (TowerNum == kGateNum && gm != nullptr) gm->ClearStar = currentHP > 2 ? 2 : 1;
    if (currentHP > 0) return;

    // A hit may exceed the remaining health, so it is set to zero and shown again to keep a
    // negative number off the label.
    currentHP = 0;
    ShowHp();
    currentState = TowerState::dead;
    if (TowerNum == kGateNum) {
        if (gm != nullptr) gm->GameOver();
    } else {
        PlayOnce("DT");
    }
    CurrentAnimation = "DT";
    engine::GameObject& blast = unitparts::Effect("Eff/NovaFireRed", &transform(), {0, 0, -9});
    blast.transform().SetLocalScale({0.5f, 0.5f, 0.5f});
    SoundManager::instance().PlaySe("etfx_explosion_fireball");
    Invoke("DeadEnd", 1);
}

void Tower::DeadEnd() { engine::Destroy(gameObject()); }

void Tower::HpAttackSetting(float _hp, float _Attack) {
    currentHP = _hp;
    tower_atk = _Attack;
    // A flag is used rather than a test of the value, so an attack of 0 also counts as given.
    attackGiven_ = true;
    ShowHp();
}

void Tower::initTowerPosX(bool _right) {
    if (!skeletonAnimation) return;
    const engine::Vector3& scale = skeletonAnimation->transform().localScale();
    // The magnitude makes repeated calls harmless: facing right turns 0.8 into -0.8, and a second
    // call gives -0.8 again. Height takes the same magnitude.
    const float s = scale.x < 0 ? -scale.x : scale.x;
    skeletonAnimation->transform().SetLocalScale(_right ? engine::Vector3{-s, s, 0}
                                                        : engine::Vector3{s, s, 0});
}

void Tower::PlayOnce(const std::string& animation) {
    if (skeletonAnimation) skeletonAnimation->SetAnimation(0, animation, false);
}

void Tower::ShowHp() {
    if (HpText) HpText->text = engine::format::Float(currentHP);
}

void Tower::Inspect(engine::FieldList& in) const { engine::ShowFields(in, *this, InspectedFields()); }
