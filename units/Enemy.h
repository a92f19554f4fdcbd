// A monster of the battle: set-up from its code, the walk along the stage path, hits, death and the leak.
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
#include "units/IDamageable.h"

namespace engine {
class GameObject;
class Collider2D;
class Resources;
class SkeletonAnimation;
}  // namespace engine

// Movement state of a monster (currentState).
enum class EnemyState : int { move = 0, attack = 1, damaged = 2, horror = 3, nuckback = 4, dead = 5 };

class Enemy : public engine::Behaviour, public IDamageable {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    // Where the monster template is registered (element 0 of the controller's spawnEnemyObjs).
    static constexpr const char* kTemplatePath = "Battle/Enemy";
    // World origin of the monster path grid: 0.3 above the tiles, so monsters walk over the road.
    static constexpr float startX = MapGrid::startX;
    static constexpr float startY = MapGrid::monsterStartY;

    // ---- Set-up values (initMonSetting) ----
    int monNum = 0;   // the kind (elite and boss codes reduced), or the field-boss code
    int monBoss = 0;  // 0 normal, 1 elite, 2 boss, 3 field boss
    int StageNum = 0;
    int MonScore = 0;
    int level = 0;  // the level of the wave it was spawned in
    float mon_hp = 0;
    float mon_def = 0;
    float mon_block = 0;
    float mon_dodge = 0;
    float mon_mvSpd = 0;
    float df_mon_def = 0;
    float df_mon_block = 0;
    float df_mon_dodge = 0;
    float df_mon_mvSpd = 0;
    float mon_aSkill_coolTime = 0;
    float mon_sizeNum = 0;
    float mon_debuffAtk_bulletMax = 0;
    float mon_damage = 0;
    float mon_damageTower = 0;
    float mon_atk_rng = 0, mon_atk_rngX = 0, mon_atk_rngY = 0;
    float mon_aSkill_rng = 0, mon_aSkill_rngX = 0, mon_aSkill_rngY = 0;
    float _ccEfPosY = 1;
    float mon_sizeScale = 100;
    float mon_sizePosY = 1;
    bool bSilence = false, bBondage = false, bFaint = false, bSleep = false, bFear = false;
    bool bCCProtection = false;
    bool bDebuffProtection = false;

    // ---- Scene references (the monster template) ----
    ObjectRef BarPos, hpBar, hpBarBG, spBarPos, spBar, spBarBG;
    ObjectRef monIcon1, monIcon2, monIcon3;
    ObjectRef effGameObject;
    ObjectRef tempMonObj;  // the model
    engine::Template damageOb;
    ObjectRef shieldOb;  // the shield effect while charges are up

    // ---- Life ----
    std::string CurrentAnimation;
    EnemyState currentState = EnemyState::move;
    float currentHP = 1000;
    float maxHP = 0;
    int ShieldHp = 0;
    float MonHit = 1;
    std::vector<MovePath>* movePath = nullptr;  // the stage's shared path, never a copy
    int nowCount = 0;
    int maxCount = 0;
    float fTime = 0;
    float aTime = 0;
    float skillTime = 0;
    float HitTime = 0;
    engine::Vector3 nowPos, targetPos;
    bool mon_horror = false, mon_Silence = false, mon_Bondage = false, mon_Faint = false, mon_Sleep = false;
    bool mon_P_Shield = false;
    bool mon_nuckback = false;
    bool Death = false;
    int restartNum = 0;

    // What the running timed debuffs and buffs were given (percent, or points for block and dodge), shown to
    // the inspector beside the time left on their end calls. An end that restores a stat clears every value
    // on that stat, since it ends all of them.
    struct TimedValues {
        float DefDown = 0, SpeedDown = 0, BlockDown = 0, DodgeDown = 0;
        float DefUp = 0, SpeedUp = 0, BlockUp = 0, DodgeUp = 0;
    };
    TimedValues timed;

    // The inspector's list: every field above (platform/engine/FieldTable.h); a new field goes here too.
    ENGINE_INSPECTED(Enemy, monNum, monBoss, StageNum, MonScore, level, mon_hp, mon_def, mon_block, mon_dodge,
                     mon_mvSpd, df_mon_def, df_mon_block, df_mon_dodge, df_mon_mvSpd, mon_aSkill_coolTime,
                     mon_sizeNum, mon_debuffAtk_bulletMax, mon_damage, mon_damageTower, mon_atk_rng,
                     mon_atk_rngX, mon_atk_rngY, mon_aSkill_rng, mon_aSkill_rngX, mon_aSkill_rngY, _ccEfPosY,
                     mon_sizeScale, mon_sizePosY, bSilence, bBondage, bFaint, bSleep, bFear, bCCProtection,
                     bDebuffProtection, BarPos, hpBar, hpBarBG, spBarPos, spBar, spBarBG, monIcon1, monIcon2,
                     monIcon3, effGameObject, tempMonObj, damageOb, shieldOb, CurrentAnimation, currentState,
                     currentHP, maxHP, ShieldHp, MonHit, movePath, nowCount, maxCount, fTime, aTime,
                     skillTime, HitTime, nowPos, targetPos, mon_horror, mon_Silence, mon_Bondage, mon_Faint,
                     mon_Sleep, mon_P_Shield, mon_nuckback, Death, restartNum, startX, startY)

    Enemy();
    std::string TypeName() const override { return "Enemy"; }
    void Inspect(engine::FieldList& in) const override;

    // ---- Set-up (Enemy.cpp) ----
    // Sets the monster up from its code, the battle's stage code and the current wave.
    void initMonSetting(int _monNum);
    void MonReStart();
    // Takes the stage path.
    void Start() override;

    // ---- Walking (EnemyWalk.cpp) ----
    void Update() override;
    void NuckBack(float endTime);
    void NuckBackEnd();
    void AttackOk(engine::Collider2D& coll);
    void AttackEnd2();
    void SkillOk();
    void GoStart();
    void GoStart2();
    // The monster skill of a full gauge: the kind's building blocks in order, then the skill pose
    // (EnemySkills.cpp).
    void skillOnTime();
    // World position of path point index (the monster origin, z 0).
    engine::Vector3 PathPoint(int index) const {
        if (movePath == nullptr || index < 0 || index >= static_cast<int>(movePath->size())) return nowPos;
        const WorldPos world = MapGrid::MonsterWorld((*movePath)[static_cast<size_t>(index)]);
        return {world.x, world.y, world.z};
    }

    // ---- Crowd control and debuffs (EnemyStatus.cpp) ----
    // Each refuses with its immunity label, or starts (or restarts) its timer; the end clears it.
    void SilenceMode(float endTime);
    void BondageMode(float endTime);
    void FaintMode(float endTime);
    void SleepMode(float endTime);
    // Fear: the monster walks back from its next path point on.
    void HorrorMode(float endTime);
    void SilenceModeEnd();
    // Also restores block and dodge, which hits on a bound monster set to 0.
    void BondageEnd();
    void FaintEnd();
    void SleepModeEnd();
    void HorrorModeEnd();
    // Defence and speed drop by a percentage of the base; block and dodge stack from the current value.
    void DefDown(float upDef, float endTime);
    void SpeedDown(float upSpeed, float endTime);
    void BlockDown(float upBlock, float endTime);
    void DodgeDown(float upDodge, float endTime);
    void DefDownEnd();
    void SpeedDownEnd();
    void BlockDownEnd();
    void DodgeDownEnd();
    // Rows of the status tables (EnemyStatus.cpp).
    struct ModeRow;
    struct DebuffRow;

    // ---- Monster skills (EnemySkills.cpp) ----
    // The buff blocks: each shows its label after _Dtime seconds (0 at once). The timed ones set their stat
    // from its base copy, so a repeat replaces value and timer.
    void HpRecovery(float upHp, float _Dtime);
    void DefUp(float upDef, float endTime, float _Dtime);
    void SpeedUp(float upSpeed, float endTime, float _Dtime);
    void BlockUp(float upBlock, float endTime, float _Dtime);
    // Also makes the model translucent until its end.
    void DodgeUp(float upDodge, float endTime, float _Dtime);
    // Adds hit-absorbing charges; the shield effect comes with the first.
    void Shield(int upShield, float _Dtime);
    // Absorbs every hit until its end.
    void P_Shield(float endTime, float _Dtime);
    void DefUpEnd();
    void SpeedUpEnd();
    void BlockUpEnd();
    void DodgeUpEnd();
    void P_ShieldEnd();
    // The buffs of the kind on itself / on every monster in its skill circle, itself included.
    void SoloSkill();
    void MonSearching();
    // Debuff shots at the heroes in its attack circle, the nearest down and to the left first.
    void ArmySearching();
    // One heal tick for every monster in its skill circle, and the end of the repetition.
    void RepeatMonSearching();
    void RepeatMonSearchingEnd();
    // 0 the burst, 1 the heal field; any other number shows nothing.
    void SearchingEff(int _num);
    void TestEff() {}

    // ---- Hits, death and the leak (EnemyDamage.cpp) ----
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Damage(float damageTaken, int state) override;
    void MonDead();
    void DeadPointEnd();
    void MonDeadSound();
    void DeadEnd();
    void DeadKillEnd();
    // A floating label from damageOb at world (x, y, -7), shown after delay seconds when delay is above 0.
    void ShowLabel(engine::Vector3 at, int value, int code, float delay = 0);

    // Registers the monster template under kTemplatePath (and the label template it uses).
    static void RegisterTemplate(engine::Resources& resources);

  private:
    // A status or buff effect: under the monster or the effect holder, at a local position and rotation,
    // sized by mon_sizeScale when asked; it stays lifetime seconds, or below 0 removes itself like a burst.
    engine::GameObject& StatusEffect(const char* path, bool onHolder, engine::Vector3 local,
                                     engine::Vector3 euler, bool sized, float lifetime);
    // The crowd-control and debuff patterns, one row of their tables each (EnemyStatus.cpp).
    void ApplyMode(const ModeRow& m, float endTime);
    void ApplyDebuff(const DebuffRow& d, float percent, float endTime);
    // The statuses' and the skills' calls bound by name, and the inspector's lists of them.
    void BindStatusCalls();
    void BindSkillCalls();
    void InspectSkills(engine::FieldList& in) const;
    void InspectStatuses(engine::FieldList& in) const;
    engine::SkeletonAnimation* Skeleton() const;
    void PlayAnimation(const std::string& name, bool loop);
    void ApplyFacing(int from);
    void PlaceOnSegment();
    static void SetScale(const ObjectRef& obj, engine::Vector3 scale);
    static void SetShown(const ObjectRef& obj, bool shown);
    static bool BattlePaused();
};
