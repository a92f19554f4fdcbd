// A hero on a battle platform: its stats from the stores and the battle's buffs, its gauges and its attacks.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "stages/MapGrid.h"
#include "stages/MovePath.h"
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
    bool hero_CC = false;  // once covered by hero 104's aura: no monster weakens it any more

    // What the running timed buffs and weakenings were given (percent), shown to the inspector beside the
    // time left on their end calls. An end that restores a stat clears every value on that stat, and a
    // recomputation of the stats drops them all.
    struct TimedValues {
        float DamageDown = 0, AttackSpeedDown = 0, AttackRangeDown = 0;
        float AttackDmgUp = 0, AttackSpeedUp = 0, AttackRangeUp = 0, CriUp = 0, AttackCriUp = 0, PierceUp = 0;
    };
    TimedValues timed;

    // ---- Skills: the circles, the last aim of hero 2's missile, the path of hero 1's fallback tower ----
    engine::Ref<engine::SpriteRenderer> skillRange;  // the active-skill circle, hidden when idle
    ObjectRef attackRange, autoskillRange;
    engine::Vector3 skillEndTarget;
    std::vector<MovePath>* movePath = nullptr;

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

    // The inspector's list: every field above (platform/engine/FieldTable.h), after the stats of HeroStats;
    // the timed values are shown beside their end calls (InspectBuffs).
    ENGINE_INSPECTED(Army, ArmySpawnNum, currentState, CurrentAnimation, skeletonAnimation, targets, criCount,
                     G_bulletMax, G_demFontNum, G_sumDam, damageOb, sTime, asTime, hero_aSkill_coolTime,
                     hero_bSkill_coolTime, skillOn, skillTime, skillIcon, SkillBar, b_SkillBar, hero_Silence,
                     hero_Bondage, hero_Faint, hero_Sleep, hero_CC, skillRange, attackRange, autoskillRange,
                     skillEndTarget, movePath, tanFadeSpeed, skillIconSize, searchingMonPos, startX, startY,
                     tan_, enableAttack, lvUpskeletonAnimation, ScriptTxt, LvOb)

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

    // ---- Timed buffs and statuses (ArmyBuffs.cpp) ----
    // Weakenings from monster skills: nothing at all while hero_CC is set; the label waits _Dtime seconds.
    void DamageDown(float downDamage, float endTime, float _Dtime);
    void AttackSpeedDown(float downSpeed, float endTime, float _Dtime);
    void AttackRangeDown(float downRange, float endTime, float _Dtime);
    void SilenceMode(float endTime, float _Dtime);
    void BondageMode(float endTime, float _Dtime);
    void FaintMode(float endTime, float _Dtime);
    void SleepMode(float endTime, float _Dtime);
    // Strengthenings from the heroes' automatic skills: damage and attack speed replace from the base, the
    // others add to the current value; a repeat restarts the one timer.
    void AttackDmgUp(float upDmg, float endTime);
    void AttackSpeedUp(float upSpeed, float endTime);
    void AttackRangeUp(float upRange, float endTime);
    void CriUp(float upCri, float endTime);
    void AttackCriUp(float upCriup, float endTime);
    void PierceUp(float upPierce, float endTime);
    // Advances the active gauge by that many seconds, for good.
    void AskillCoolTimeDown(float downCoolTime);
    // The ends: each restores its stat from the base copy or clears its flag.
    void DamageDownEnd();
    void AttackSpeedDownEnd();
    void AttackRangeDownEnd();
    void SilenceModeEnd();
    void BondageEnd();
    void FaintEnd();
    void SleepModeEnd();
    void AttackDmgUpEnd();
    void AttackSpeedUpEnd();
    void AttackRangeUpEnd();
    void CriUppEnd();
    void AttackCriUpEnd();
    void PierceUpEnd();
    // Rows of the buff tables (ArmyBuffs.cpp).
    struct StatRow;
    struct ModeRow;

    // ---- Skills (ArmySkills.cpp) ----
    // Casts the active (0) or automatic (1) skill; checks nothing itself.
    void Skill(int _skillnum);
    // The shared skill search around trans: up to bulletMax monsters (or heroes) in the circle of diameter
    // vec2.x, furthest along the path first, each given this hero's skill effect with atkDem after one
    // critical roll.
    void SkillSearchingMon(engine::Transform& trans, engine::Vector2 vec2, int bulletMax, float atkDem,
                           int _skillnum, bool _enemy);
    // The ready pulse of the skill circle.
    void ActiveRangeOn();
    // 0 the attack circle, 1 the player's tap (a cast when ready and allowed), 2 the automatic-skill circle.
    void rangeOn(int num);
    void rangeOff();
    void armyStateInfo();
    void ActiveSkillEff();
    void SkillEnd();
    void hero104_PassiveSkill();
    // The timed steps of the active skills, by hero.
    void hero001_Skill();
    void hero002_Skill();
    void hero002_2_Skill();
    void hero003_Skill();
    void hero004_Skill();
    void hero051_Skill();
    void hero052_Skill();
    void hero053_Skill();
    void hero054_Skill();
    void hero101_Skill();
    void hero102_Skill();
    void hero103_Skill();
    void hero104_Skill();
    void ContinuousRangeAttack();
    void ContinuousRangeAttack_3();
    void ContinuousRangeAttack_4();
    void ContinuousRangeAttack_5();
    void ContinuousRangeAttackEnd();
    void ContinuousRangeAttack_3End();
    void ContinuousRangeAttack_4End();
    void ContinuousRangeAttack_5End();
    void ContinuousSkill104();

    // A tap on the hero casts its skill when it can; a press that casts nothing opens the unit panel.
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;
    void OnPointerClick(const engine::PointerEvent& e) override;

    // Registers the hero template under kTemplatePath.
    static void RegisterTemplate(engine::Resources& resources);

  private:
    void ApplyStat(const StatRow& row, float percent, float endTime, float delay);
    void ApplyMode(const ModeRow& row, float endTime, float delay);
    void EndStat(const StatRow& row);
    void BindBuffCalls();
    void BindSkillCalls();
    void InspectBuffs(engine::FieldList& in) const;
    // A floating label of that code and value at the hero (dy above it), after delay seconds when above 0.
    void ShowLabel(int value, int code, float delay = 0, float dy = 0);
    // One skill effect on one target of a search.
    void SkillOnMonster(Enemy& monster, int skill, float atkDem);
    void SkillOnHero(Army& hero);
    // A repeating skill tick over the active-skill circle with the hero's share of the damage.
    void SkillTick(float share);
    std::vector<engine::Ref<Enemy>> skillMonsters_;  // the last skill search, reused
    std::vector<engine::Ref<Army>> skillHeroes_;
    bool castThisPress_ = false;
    // The repeating ready pulse of the skill circle ("ActiveRangeOn"), started and stopped here only.
    void StartReadyPulse();
    void StopReadyPulse();
    bool readyPulse_ = false;
    void ChargeGauges(float deltaTime);
    void ShowAttack(int bullets, bool multiShot, int kind);
    void Burst(const char* effect);
    void Label(int code);
    bool HeldStill() const { return hero_Faint || hero_Sleep || hero_Bondage; }
};
