// A battle hero's frame step: the two skill gauges, the search, the rolls, the attack show and the hit.
#include <algorithm>
#include <cmath>

#include "battle/GameManager.h"
#include "core/GameData.h"
#include "core/PhysicsLayers.h"
#include "core/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Random.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Widgets.h"
#include "units/Army.h"
#include "units/ArmyShotTable.h"
#include "units/Enemy.h"
#include "units/UnitParts.h"
#include "units/damageFont.h"
#include "units/tanScript.h"

using unitparts::Effect;

namespace {

// Charges the skill gauges each frame and, while the hero is idle and not held, looks for monsters
// in the attack circle. searchingMonAttack picks the targets, rolls bullets, damage and hit kind,
// and leaves them in targets and the G_ fields. Two timers finish the attack: delayDamage applies
// the stored hit, and AttackAnimationEnd makes the hero idle again. ShowAttack presents the attack
// at once, yet it is more than show, because a multi-shot with a burst deals its burst damage
// there.
constexpr float kGaugeStep = 0.1f;
constexpr float kFollowUpDelay = 0.3f;
// Shorter than kFollowUpDelay, so a shot's stored hit is applied before the follow-up search
// overwrites targets and the G_ fields.
constexpr float kHitDelay = 0.2f;
// How long a slash, enchant, hit or burst effect stays.
constexpr float kEffectLife = tanScript::kEffectDuration;

// A chance in percent against a draw of 1 to 100.
bool Roll(float chance) { return chance >= static_cast<float>(engine::Random::Range(1, 101)); }

Enemy* LiveEnemy(engine::Collider2D* hit) {
    engine::GameObject& o = hit->gameObject();
    if (o.tag != "Enemy") return nullptr;
    Enemy* e = o.GetComponent<Enemy>();
    return e && !e->Death ? e : nullptr;
}

// Scratch list of the circle queries: heroes search every idle frame.
std::vector<engine::Collider2D*>& QueryBuffer() {
    // One list serves every hero, so a caller must clear it first and be done reading before
    // anything else can query. searchingMonAttack copies its finds into targets before ShowAttack
    // may reach Burst, which refills it.
    static std::vector<engine::Collider2D*> buffer;
    return buffer;
}

}  // namespace

// The strict comparison leaves equal counts unordered, as the sort requires.
bool Army::TargetBefore(const Enemy& a, const Enemy& b) { return a.nowCount > b.nowCount; }

void Army::Damage(float /*damageTaken*/, int /*state*/) {}

void Army::Update() {
    const GameManager* gm = GameData::Instance().gameManager;
    if (!gm || gm->GamePauseOk || !gm->GameStartOn) return;
    ChargeGauges(engine::Time::deltaTime());

    if (currentState != ArmyState::stay) return;
    // The first idle frame after an attack only restores the stand loop; the next search comes a
    // frame later.
    if (CurrentAnimation == "AK") {
        if (auto* model = skeletonAnimation.get()) model->SetAnimation(0, "ST", true);
        CurrentAnimation = "ST";
        return;
    }
    // Silence does not stop normal attacks; faint, sleep and bondage do.
    if (!HeldStill()) searchingMonAttack();
}

void Army::ChargeGauges(float deltaTime) {
    const GameManager* gm = GameData::Instance().gameManager;
    engine::SpriteRenderer* icon = skillIcon.get();
    // Only silence and faint stop the charging. Sleep and bondage let both gauges run on, though
    // further down they too clear skillOn.
    const bool stopped = hero_Silence || hero_Faint;

    if (skillOn) {
        if (icon) {
            icon->color = engine::Color(1, 1, 1, 1);
            float scale;
            // The icon swells from 5.5 to 6.15 in half a second and shrinks back in the next: both
            // formulas give 6.15 at 0.5, so the size does not jump.
            if (skillTime < 0.5f) {
                scale = 1.3f * skillTime + 5.5f;
            } else if (skillTime < 1) {
                scale = -1.3f * skillTime + 6.8f;
            } else {
                skillTime = 0;
                scale = 5.5f;
            }
            icon->transform().SetLocalScale({scale, scale, scale});
        }
        skillTime += deltaTime;
    } else {
        sTime += deltaTime;
        // The gauge moves in fixed steps, at most one a frame, and the time beyond a step is
        // dropped. With frames of 0.04 seconds a step comes every third frame, after 0.12 seconds.
        if (sTime >= kGaugeStep) {
            if (!stopped) hero_aSkill_coolTime += kGaugeStep;
            if (hero_aSkill_coolTime >= hero_aSkill_coolTimeMax) {
                skillOn = true;
                hero_aSkill_coolTime = hero_aSkill_coolTimeMax;
                if (icon && !icon->gameObject().activeSelf()) {
                    icon->gameObject().SetActive(true);
                    StartReadyPulse();
                }
                if (gm && gm->isAutoSkill) {
                    ActiveRangeOn();
                    Skill(0);
                }
            }
            if (auto* bar = SkillBar.get())
                bar->transform().SetLocalScale(
                    {hero_aSkill_coolTimeMax > 0 ? hero_aSkill_coolTime / hero_aSkill_coolTimeMax : 0, 1, 0});
            sTime = 0;
        }
    }

    // Runs after the charging above, so it overrides a skillOn set in this same frame. The gauge
    // itself is kept.
    if (hero_Silence || hero_Faint || hero_Sleep || hero_Bondage) {
        if (icon) {
            icon->transform().SetLocalScale({4.5f, 4.5f, 4.5f});
            icon->color = engine::Color(1, 1, 1, 0.5f);
        }
        skillOn = false;
        StopReadyPulse();
    }

    if (hero_rank >= 2) {
        asTime += deltaTime;
        if (asTime >= kGaugeStep) {
            if (!stopped) hero_bSkill_coolTime += kGaugeStep;
            if (hero_bSkill_coolTime >= hero_bSkill_coolTimeMax) {
                // Emptied at the cast, so the automatic skill needs no tap and starts its next
                // charge from zero.
                hero_bSkill_coolTime = 0;
                Skill(1);
            }
            if (auto* bar = b_SkillBar.get())
                bar->transform().SetLocalScale(
                    {hero_bSkill_coolTimeMax > 0 ? hero_bSkill_coolTime / hero_bSkill_coolTimeMax : 0, 1, 0});
            asTime = 0;
        }
    }
}

void Army::searchingMonAttack() {
    // Also protects the division by hero_atkSpd that sets the attack's length.
    if (hero_atkSpd <= 0) return;  // an id that names no hero has no attack
    const engine::Vector3 at = transform().position();
    auto& hits = QueryBuffer();
    hits.clear();
    engine::Engine::Current().physics().OverlapCircleInto(at.xy(), hero_atkRngX * 0.5f, hits, layers::kMonsterMask);
    targets.clear();
    for (engine::Collider2D* hit : hits)
        if (Enemy* e = LiveEnemy(hit)) targets.emplace_back(e);
    // Leaves before criCount is touched, so owed follow-up shots are kept until a monster is in
    // range again.
    if (targets.empty()) return;

    int bullets = 1;
    bool multiShot = false;
    // Only an attack with no shots owed may roll a multi-shot. With hero_specialAtk_count 3, the
    // multi-shot is followed by three single shots, counting 2, 1, 0, and the last sets no further
    // timer.
    if (criCount < 1) {
        if (Roll(hero_specialAtk_chance)) {
            multiShot = true;
            bullets = static_cast<int>(hero_specialAtk_bulletMax);
            criCount = static_cast<int>(hero_specialAtk_count);
        }
    } else {
        --criCount;
    }

    float damage = hero_damage;
    int kind = HitNormal;
    // One roll serves all bullets of the attack. Damage 200 with hero_atkCri 50 becomes 300;
    // piercing is rolled only after a critical and changes the hit kind, not the damage.
    if (Roll(hero_cri)) {
        damage = hero_damage * (1 + hero_atkCri / 100);
        kind = Roll(hero_pierce) ? HitPierce : HitCritical;
    }

    std::stable_sort(
        targets.begin(), targets.end(),
        [](const engine::Ref<Enemy>& a, const engine::Ref<Enemy>& b) { return TargetBefore(*a, *b); });

    currentState = ArmyState::attack;
    if (auto* model = skeletonAnimation.get()) model->SetAnimation(0, "AK", false);
    CurrentAnimation = "AK";

    if (criCount > 0) {
        // An idle search may have come before the waiting follow-up; cancelling keeps a single one
        // pending.
        CancelInvoke("searchingMonAttack");
        Invoke("searchingMonAttack", kFollowUpDelay);
    }
    // Each shot restarts the attack time, 1.25 seconds at speed 80, so an earlier shot's timer
    // cannot make the hero idle too soon.
    CancelInvoke("AttackAnimationEnd");
    Invoke("AttackAnimationEnd", 100 / hero_atkSpd);

    G_bulletMax = bullets;
    G_demFontNum = kind;
    G_sumDam = damage;
    Invoke("delayDamage", kHitDelay);

    ShowAttack(bullets, multiShot, kind);
}

void Army::Label(int code) {
    if (!damageOb.valid()) return;
    const engine::Vector3 at = transform().position();
    engine::GameObject& label = engine::Instantiate(damageOb, engine::Vector3{at.x, at.y + 0.35f, -7});
    if (auto* font = label.GetComponent<damageFont>()) font->initDamage(0, code);
}

void Army::ShowAttack(int bullets, bool multiShot, int kind) {
    const armyshots::ShotRow* row = armyshots::Find(heroNum);
    // A hero without a row shows nothing and makes no burst, but its stored hit still lands, since
    // that timer is already set.
    if (!row) return;
    engine::Transform& self = transform();
    bool right = false;
    bool sounded = false;
    const int shown = std::min(bullets, static_cast<int>(targets.size()));
    for (int j = 0; j < shown; ++j) {
        Enemy* monster = targets[static_cast<size_t>(j)].get();
        if (!monster) continue;
        const engine::Vector3 target = monster->transform().position();
        if (j == 0) {
            if (auto* model = skeletonAnimation.get()) {
                // The absolute value keeps the size steady when the model was already mirrored; a
                // negative x faces right.
                const float size = std::fabs(model->transform().localScale().x);
                right = !(self.position().x > target.x);
                model->transform().SetLocalScale({right ? -size : size, size, 1});
            } else {
                right = !(self.position().x > target.x);
            }
        }
        if (row->sword) {
            // A sword swings once for the whole attack, while each monster shown gets its own hit
            // effect.
            if (j == 0) {
                engine::GameObject& slash = Effect(row->shot, &self, {0, 0, -7});
                const float offset = multiShot ? 2.0f : 3.0f;
                if (multiShot) {
                    Effect(row->enchant, &self, {0, 2, -7});
                    const engine::Vector3 s = slash.transform().localScale();
                    slash.transform().SetLocalScale({s.x * 2, s.y * 2, 0});
                    Label(row->label);
                }
                engine::Transform& t = slash.transform();
                if (right) {
                    t.SetLocalScaleX(-t.localScale().x);
                    t.SetLocalEulerAngles({0, 0, 90});
                    t.SetLocalPosition({offset, 0, -7});
                } else {
                    t.SetLocalEulerAngles({0, 0, -90});
                    t.SetLocalPosition({-offset, 0, -7});
                }
                SoundManager::instance().PlaySe(row->sound);
                sounded = true;
            }
            const char* hit = kind == HitPierce     ? row->hitPierce
                              : kind == HitCritical ? row->hitCritical
                                                    : row->hitNormal;
            Effect(hit, &monster->transform(), {0, 0, -7});
            continue;
        }
        if (multiShot) {
            Effect(row->enchant, &self, {0, 2, -7});
            // The burst is centred on the first target, not on the monster of this pass.
            if (row->burst == armyshots::Burst::Fire) Hero4_NEXT_Attack();
            if (row->burst == armyshots::Burst::Pink) Hero54_NEXT_Attack();
            Label(row->label);
        }
        const float d = right ? 4.0f : -4.0f;
        const float depth = heroNum == 4 ? -4.0f : -7.0f;
        engine::GameObject& shot = engine::Instantiate(row->shot, &self);
        shot.transform().SetLocalPosition({d, 4, depth});
        auto& flight = shot.GetOrAddComponent<tanScript>();
        flight.tanTarget = {target.x, target.y + 0.2f, depth};
        flight.hitScaleNum = row->hitScale;
        if (row->turned) {
            const engine::Vector3 from = shot.transform().position();
            // The angle is measured from straight up: a target directly above gives 0, one
            // directly to the right -90. It needs the shot's world position, so the shot must be
            // placed first.
            const float angle = std::atan2(-(target.x - from.x), target.y - from.y) * engine::Mathf::Rad2Deg;
            shot.transform().SetLocalEulerAngles({0, 0, angle});
        }
        if (!sounded) {
            SoundManager::instance().PlaySe(row->sound);
            sounded = true;
        }
    }
}

void Army::Burst(const char* effect) {
    Enemy* first = targets.empty() ? nullptr : targets.front().get();
    if (!first) return;
    const engine::Vector3 at = first->transform().position();
    engine::GameObject& fx = engine::Instantiate(effect, engine::Vector3{at.x, at.y + 0.2f, -7});
    fx.transform().SetLocalEulerAngles({-90, 0, 0});
    engine::Destroy(fx, kEffectLife);
    auto& hits = QueryBuffer();
    hits.clear();
    engine::Engine::Current().physics().OverlapCircleInto(at.xy(), hero_specialAtk_bombRngX * 0.5f, hits,
                                                          layers::kMonsterMask);
    // Monsters are gathered before the first is struck, because the shared query list may be
    // refilled meanwhile. Each reference is checked again before its hit, which is plain
    // hero_damage without a critical.
    std::vector<engine::Ref<Enemy>> struck;
    for (engine::Collider2D* hit : hits)
        if (Enemy* e = LiveEnemy(hit); e && e->currentHP > 0) struck.emplace_back(e);
    for (auto& e : struck)
        if (Enemy* monster = e.get()) monster->Damage(hero_damage, HitNormal);
}

void Army::Hero4_NEXT_Attack() { Burst(armyshots::kFireBurst); }

void Army::Hero54_NEXT_Attack() { Burst(armyshots::kPinkBurst); }

void Army::delayDamage() {
    // A negative bullet count is raised to 0 first, since as size_t it would turn into a huge
    // number.
    const size_t count = std::min(static_cast<size_t>(std::max(G_bulletMax, 0)), targets.size());
    for (size_t i = 0; i < count; ++i) {
        Enemy* monster = targets[i].get();
        // A target that vanished or died during the delay is skipped, and no other monster takes
        // its place.
        if (!monster || monster->currentHP <= 0) continue;
        monster->Damage(G_sumDam, G_demFontNum);
        if (hero_specialAbility <= 0) continue;
        // Every monster hit gets its own roll for the added effect, unlike the critical, which is
        // shared.
        if (!Roll(hero_cSkill_SA_chance)) continue;
        const float time = hero_cSkill_SA_durationTime;
        switch (static_cast<int>(hero_specialAbility)) {
            case 1:
                monster->SilenceMode(time);
                break;
            case 2:
                monster->BondageMode(time);
                break;
            case 3:
                monster->FaintMode(time);
                break;
            case 4:
                monster->SleepMode(time);
                break;
            case 5:
                monster->HorrorMode(time);
                break;
            case 6:
                if (GameManager* gm = GameData::Instance().gameManager)
                    gm->MpPointUp(hero_cSkill_SA_manaDrainNum);
                break;
            default:
                break;
        }
    }
}

// CurrentAnimation stays "AK" on purpose: Update takes it as the sign to bring back the stand
// loop.
void Army::AttackAnimationEnd() { currentState = ArmyState::stay; }

