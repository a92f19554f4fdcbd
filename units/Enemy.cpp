// A monster's set-up from its code, the battle's stage code and wave, and what it shows to the inspector.
#include "units/Enemy.h"

#include "battle/GameManager.h"
#include "core/GameData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"
#include "platform/engine/Skeleton.h"
#include "stages/TileMaker.h"
#include "units/MonsterSetup.h"

// Turns a monster code into a walking monster and can repeat that on the same object.
// initMonSetting has MonsterSetup compute the values, copies them into the fields, then prepares
// the bars, badge, model and, for some kinds, a place on the path. MonReStart removes the old
// model before running the same set-up again, while Start only takes the shared path. The
// constructor binds the calls that are made by name, and the small helpers at the end skip
// references that are empty.
Enemy::Enemy() {
    Bind("NuckBackEnd", [this] { NuckBackEnd(); });
    Bind("AttackEnd2", [this] { AttackEnd2(); });
    Bind("GoStart2", [this] { GoStart2(); });
    Bind("DeadEnd", [this] { DeadEnd(); });
    Bind("MonDeadSound", [this] { MonDeadSound(); });
    BindStatusCalls();
    BindSkillCalls();
}

// The monster's own fields come first, then the statuses and the skills, each from its own list.
void Enemy::Inspect(engine::FieldList& in) const {
    engine::ShowFields(in, *this, InspectedFields());
    InspectStatuses(in);
    InspectSkills(in);
}

void Enemy::initMonSetting(int _monNum) {
    // Outside a battle: stage 0, wave 0.
    const GameManager* gm = GameData::Instance().gameManager;
    const int stage = gm ? gm->gi_Stage : 0;
    const int wave = gm ? gm->gi_Wave : 0;
    const MonsterSetup s = MonsterSetup::Compute(_monNum, stage, wave);

    StageNum = s.StageNum;
    level = s.level;
    monNum = s.monNum;
    monBoss = s.monBoss;
    mon_hp = s.mon_hp;
    mon_def = s.mon_def;
    mon_block = s.mon_block;
    mon_dodge = s.mon_dodge;
    mon_mvSpd = s.mon_mvSpd;
    mon_aSkill_coolTime = s.mon_aSkill_coolTime;
    mon_sizeNum = s.mon_sizeNum;
    mon_debuffAtk_bulletMax = s.mon_debuffAtk_bulletMax;
    mon_damage = s.mon_damage;
    mon_damageTower = s.mon_damageTower;
    // The df_ fields are the base copies that timed buffs and debuffs count from, so they must be
    // set together with the live stats above.
    df_mon_def = s.df_mon_def;
    df_mon_block = s.df_mon_block;
    df_mon_dodge = s.df_mon_dodge;
    df_mon_mvSpd = s.df_mon_mvSpd;
    currentHP = s.currentHP;
    maxHP = s.maxHP;
    // For a code that is not known these fields keep what they held: the header defaults on a new
    // monster, such as mon_sizeScale 100, or the earlier values on a restart.
    if (s.known) {
        mon_sizePosY = s.mon_sizePosY;
        _ccEfPosY = s._ccEfPosY;
        mon_sizeScale = s.mon_sizeScale;
        mon_atk_rng = s.mon_atk_rng;
        mon_atk_rngX = s.mon_atk_rngX;
        mon_atk_rngY = s.mon_atk_rngY;
        mon_aSkill_rng = s.mon_aSkill_rng;
        mon_aSkill_rngX = s.mon_aSkill_rngX;
        mon_aSkill_rngY = s.mon_aSkill_rngY;
        bSilence = s.bSilence;
        bBondage = s.bBondage;
        bFaint = s.bFaint;
        bSleep = s.bSleep;
        bFear = s.bFear;
        bCCProtection = s.bCCProtection;
        bDebuffProtection = s.bDebuffProtection;
    }

    // Bars: hidden, except the health bar (and the skill gauge) of elites, bosses and field bosses.
    if (engine::GameObject* bars = BarPos.get())
        bars->transform().SetLocalPosition({s.barPosX, s.barPosY, 0});
    // Hiding is done by zero scale, so the bars must be cleared before the blocks below bring some
    // of them back.
    SetScale(hpBar, engine::Vector3::zero());
    SetScale(hpBarBG, engine::Vector3::zero());
    SetScale(spBar, engine::Vector3::zero());
    SetScale(spBarBG, engine::Vector3::zero());
    if (s.badge == 1) SetShown(monIcon1, true);
    if (s.badge == 2) SetShown(monIcon2, true);
    if (s.badge == 3) SetShown(monIcon3, true);
    if (s.showHpBar) {
        SetScale(hpBarBG, {1, 1, 0});
        SetScale(hpBar, {1, 1, 0});
    }
    // Only the background is scaled up; spBar keeps the zero scale set above, so the gauge starts
    // out empty.
    if (s.showSkillBar) {
        SetShown(spBarPos, true);
        SetScale(spBarBG, {1, 1, 0});
    }
    MonScore = s.MonScore;

    // The model, walking.
    engine::GameObject& model = engine::Instantiate(s.modelPath);
    // Keep the reference: Skeleton and MonReStart reach the model only through it.
    tempMonObj = &model;
    engine::SkeletonAnimation* skeleton = model.GetComponentInChildren<engine::SkeletonAnimation>(true);
    // A model without a skeleton component gets one here, pointed at the same path, so the
    // animation call below has a target.
    if (skeleton == nullptr) {
        skeleton = &model.AddComponent<engine::SkeletonAnimation>();
        skeleton->skeleton = s.modelPath;
    }
    skeleton->SetAnimation(0, "MV", true);
    // Attach before placing: the local position, angles and scale that follow are measured against
    // the monster.
    model.transform().SetParent(&transform(), false);
    model.transform().SetLocalPosition({0, s.modelLocalY, 0});
    model.transform().SetLocalEulerAngles(engine::Vector3::zero());
    model.transform().SetLocalScale({s.modelScale, s.modelScale, s.modelScale});

    if (engine::GameObject* holder = effGameObject.get()) holder->transform().SetParent(&transform());

    // These kinds take the path here and do not rely on Start having run, because PathPoint needs
    // movePath to find a position.
    if (s.standsOnPath) {
        movePath = &TileMaker::movePath;
        maxCount = static_cast<int>(movePath->size());
        // Without a range the monster stays where it is. With one, a random point is drawn with
        // the upper bound exclusive: 3 and 6 allow 3, 4 or 5.
        if (auto range = MonsterSetup::SmeltingNodeRange(maxCount)) {
            nowCount = engine::Random::Range(range->min, range->maxExclusive);
            nowPos = PathPoint(nowCount);
            transform().SetPosition(nowPos);
        }
    }

    // State and animation name are set to match the looping "MV" started on the model above.
    currentState = EnemyState::move;
    CurrentAnimation = "MV";
}

// Keeps the object and replaces only its model. The old one has to go first, since initMonSetting
// adds a new model and overwrites the reference, which would leave the old one attached.
void Enemy::MonReStart() {
    restartNum += 1;
    if (engine::GameObject* model = tempMonObj.get()) engine::Destroy(model);
    tempMonObj.reset();
    initMonSetting(monNum);
}

void Enemy::Start() {
    // The one list the map builder filled.
    movePath = &TileMaker::movePath;
    // A snapshot of the length: maxCount does not follow if the shared path changes size later.
    maxCount = static_cast<int>(movePath->size());
}

// Looked up afresh on each call, so a model replaced by MonReStart is picked up; nullptr when
// there is no model.
engine::SkeletonAnimation* Enemy::Skeleton() const {
    engine::GameObject* model = tempMonObj.get();
    return model ? model->GetComponentInChildren<engine::SkeletonAnimation>(true) : nullptr;
}

// Plays on track 0, the one set-up uses for "MV", and leaves CurrentAnimation to the caller.
void Enemy::PlayAnimation(const std::string& name, bool loop) {
    if (engine::SkeletonAnimation* skeleton = Skeleton()) skeleton->SetAnimation(0, name, loop);
}

// An empty reference is skipped, so a monster lacking one of the bars can still be set up.
void Enemy::SetScale(const ObjectRef& obj, engine::Vector3 scale) {
    if (engine::GameObject* o = obj.get()) o->transform().SetLocalScale(scale);
}

void Enemy::SetShown(const ObjectRef& obj, bool shown) {
    if (engine::GameObject* o = obj.get()) o->SetActive(shown);
}

// With no game manager, as outside a battle, this reports not paused.
bool Enemy::BattlePaused() {
    const GameManager* gm = GameData::Instance().gameManager;
    return gm != nullptr && gm->GamePauseOk;
}
