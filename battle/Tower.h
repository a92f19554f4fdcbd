// The gate at the path's end and the blocker towers a hero puts on the path: hit points, stars, attack, fall.
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Widgets.h"
#include "units/IDamageable.h"

// The value damaged is never entered.
enum class TowerState : int { stay = 0, attack = 1, damaged = 2, dead = 3 };

class Tower : public engine::Behaviour, public IDamageable {
  public:
    static constexpr int kGateNum = 666;  // TowerNum of the gate; blockers are 1 or 2

    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;  // the model; its x scale decides the facing
    int TowerNum = 0;
    float currentHP = 5;
    engine::Ref<engine::Text> HpText;
    float tower_atk = 0;        // damage of one hit dealt by the tower
    float tower_atkSpd = 0;     // seconds from one periodic attack to the next search
    float tower_atkRangeX = 0;  // width of the periodic search box
    float tower_atkRangeY = 0;  // height of the periodic search box
    std::string CurrentAnimation;
    TowerState currentState = TowerState::stay;

    // The inspector's list: every field above (platform/engine/FieldTable.h); a new field goes here too.
    ENGINE_INSPECTED(Tower, skeletonAnimation, TowerNum, currentHP, HpText, tower_atk, tower_atkSpd,
                     tower_atkRangeX, tower_atkRangeY, CurrentAnimation, currentState)

    Tower();
    std::string TypeName() const override { return "Tower"; }
    void Inspect(engine::FieldList& in) const override;

    void Start() override;
    void Update() override;

    // A hit: the gate lowers the battle's stars and loses the battle at 0; a blocker crumbles at 0.
    void Damage(float damageTaken, int _state) override;
    // Hit points and attack of a blocker placed by a hero's skill (runs before the tower's own start).
    void HpAttackSetting(float _hp, float _Attack);
    // Turns the model to face right (true) or as the template faces (false).
    void initTowerPosX(bool _right);
    // Back to stay after a periodic attack.
    void AttackAnimationEnd();
    // Removes the fallen tower.
    void DeadEnd();
    // Attack period and search box by kind; the attack only when no skill gave one.
    void StateSetting();

  private:
    void AttackSearch();
    void PlayOnce(const std::string& animation);
    void ShowHp();
    bool attackGiven_ = false;
};
