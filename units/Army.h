// A hero on a battle platform: its stats from the stores and the battle's buffs, its gauges and its attacks.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "stages/MapGrid.h"
#include "units/HeroStats.h"
#include "units/IDamageable.h"

namespace engine {
class GameObject;
class Resources;
class SkeletonAnimation;
class SpriteRenderer;
class Text;
}  // namespace engine
class Enemy;

// What a hero is doing: only idle and attacking occur.
enum class ArmyState : int { stay = 0, attack = 1, damaged = 2, dead = 3 };

// The hero's stat fields (current values and base copies) are those of units::HeroStats, recomputed in full
// by StateSetting at every level change.
class Army : public engine::Behaviour, public IDamageable, public units::HeroStats {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    // Where the hero template is registered (element 0 of the controller's spawnArmyObjs).
    static constexpr const char* kTemplatePath = "Battle/Army";
    static constexpr int kMaxStar = 12;

    int ArmySpawnNum = 0;  // pairs the hero with the platform it stands on

    // ---- Attack loop ----
    ArmyState currentState = ArmyState::stay;
    std::string CurrentAnimation;                              // "ST" stand (looping) or "AK" attack (once)
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;  // the model, a child of the hero
    std::vector<engine::Ref<Enemy>> targets;  // the last search, furthest along the path first
    int criCount = 0;                         // follow-up shots still owed by a multi-shot
    int G_bulletMax = 0;                      // the pending hit: monsters, kind, damage
    int G_demFontNum = 0;
    float G_sumDam = 0;
    engine::Template damageOb;  // floating label template
    float sTime = 0, asTime = 0;
    float hero_aSkill_coolTime = 0;  // active-skill gauge, seconds
    float hero_bSkill_coolTime = 0;  // automatic-skill gauge, seconds
    bool skillOn = false;            // the active skill is ready
    float skillTime = 0;             // phase of the ready icon's pulse
    engine::Ref<engine::SpriteRenderer> skillIcon;
    ObjectRef SkillBar, b_SkillBar;
    bool hero_Silence = false, hero_Bondage = false, hero_Faint = false, hero_Sleep = false;

    // ---- Set-up values ----
    float tanFadeSpeed = 7;
    float skillIconSize = 5.5f;
    engine::Vector3 searchingMonPos;
    float startX = MapGrid::startX;
    float startY = MapGrid::startY;
    std::vector<ObjectRef> tan_;
    bool enableAttack = true;

    // ---- Scene references ----
    ObjectRef lvUpskeletonAnimation;      // level-up animation
    engine::Ref<engine::Text> ScriptTxt;  // star label
    ObjectRef LvOb;                       // star badge

    Army();
    std::string TypeName() const override { return "Army"; }
    void Inspect(engine::FieldList& in) const override;
    void Start() override;
    // The frame step: gauges, then a search and an attack while idle.
    void Update() override;

    // ---- Set-up and stats (ArmySetup.cpp) ----
    // Model, id, star and skill icon of a new hero, then its stats.
    void InitArmy(int _armyNum, int _lv);
    // New star (at most 12): every stat recomputed, then the star-up presentation.
    void ArmyLvUp(int Lv);
    // Every combat number from the stores and the battle controller as they are now; gauges are kept.
    void StateSetting();
    void ArmyLvUpEND();

    // ---- Attack loop (ArmyAttack.cpp) ----
    void searchingMonAttack();
    void delayDamage();
    void AttackAnimationEnd();
    // Multi-shot bursts around the first target: fire (heroes 4 and 102) and pink (hero 54).
    void Hero4_NEXT_Attack();
    void Hero54_NEXT_Attack();
    // Heroes take no damage.
    void Damage(float damageTaken, int state) override;
    // Target order: furthest along the path first.
    static bool TargetBefore(const Enemy& a, const Enemy& b);

    // ---- Skills (the end of ArmyAttack.cpp) ----
    // Casts the active (0) or automatic (1) skill; the hero skills bring their effects.
    void Skill(int num);
    void ActiveRangeOn();
    void rangeOn(int num);
    void hero104_PassiveSkill();

    // Registers the hero template under kTemplatePath.
    static void RegisterTemplate(engine::Resources& resources);

  private:
    void ChargeGauges(float deltaTime);
    void ShowAttack(int bullets, bool multiShot, int kind);
    void Burst(const char* effect);
    void Label(int code);
    bool HeldStill() const { return hero_Faint || hero_Sleep || hero_Bondage; }
};
