// A battle hero's skills: the cast and its timed steps, the shared skill search with its critical roll, each
// hero's active and automatic skill effect, hero 104's aura, and the range circles around the hero.
#include <algorithm>
#include <cmath>
#include <utility>

#include "battle/GameManager.h"
#include "core/GameData.h"
#include "core/PhysicsLayers.h"
#include "core/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Random.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Widgets.h"
#include "stages/TileMaker.h"
#include "units/Army.h"
#include "units/Enemy.h"
#include "units/HeroSkillTable.h"
#include "units/UnitParts.h"
#include "units/damageFont.h"
#include "units/tanScript.h"

using unitparts::Effect;

namespace {

constexpr int kAllTargets = 10;      // the most monsters or heroes most skills handle
constexpr float kRangeShown = 1;     // how long a white or green range circle stays
constexpr float kCircleUnit = 4.7f;  // range-circle scale per world unit of diameter
constexpr engine::Color kYellow{1, 1, 0, 1};

// The result can be null, so callers test it before use.
GameManager* Controller() { return GameData::Instance().gameManager; }

// One shared buffer, kept so that its memory is reused between searches. Each user clears it and
// copies the hits into the hero's own lists before acting on them, so a search started by an
// effect cannot disturb a loop over targets.
std::vector<engine::Collider2D*>& SkillQuery() {
    static std::vector<engine::Collider2D*> hits;
    return hits;
}

// The skill circle's uniform scale for an active-skill diameter.
float CircleScale(float diameter) { return diameter / 10 * 0.33333f; }

// A projectile under the hero, flying to a point just above the monster.
void Projectile(const char* path, engine::Transform& hero, engine::Vector3 local, const Enemy& monster,
                float hitScale) {
    // Created as a child of the hero, so the start point is given in the hero's local space while
    // the target below is in world space.
    engine::GameObject& shot = engine::Instantiate(path, &hero);
    shot.transform().SetLocalPosition(local);
    const engine::Vector3 at = monster.transform().position();
    auto& flight = shot.GetOrAddComponent<tanScript>();
    // The target is a point copied at launch; this code does not update it if the monster walks
    // on.
    flight.tanTarget = {at.x, at.y + 0.2f, -7};
    flight.hitScaleNum = hitScale;
}

}  // namespace

// The names come from two places: the step column of the cast table and the Invoke calls in the
// methods below. The skills of heroes 103 and 104 are not listed because Skill calls them
// directly.
void Army::BindSkillCalls() {
    static constexpr std::pair<const char*, void (Army::*)()> kCalls[] = {
        {"ActiveRangeOn", &Army::ActiveRangeOn},
        {"SkillEnd", &Army::SkillEnd},
        {"hero104_PassiveSkill", &Army::hero104_PassiveSkill},
        {"hero001_Skill", &Army::hero001_Skill},
        {"hero002_Skill", &Army::hero002_Skill},
        {"hero002_2_Skill", &Army::hero002_2_Skill},
        {"hero003_Skill", &Army::hero003_Skill},
        {"hero004_Skill", &Army::hero004_Skill},
        {"hero051_Skill", &Army::hero051_Skill},
        {"hero052_Skill", &Army::hero052_Skill},
        {"hero053_Skill", &Army::hero053_Skill},
        {"hero054_Skill", &Army::hero054_Skill},
        {"hero101_Skill", &Army::hero101_Skill},
        {"hero102_Skill", &Army::hero102_Skill},
        {"ContinuousRangeAttack", &Army::ContinuousRangeAttack},
        {"ContinuousRangeAttack_3", &Army::ContinuousRangeAttack_3},
        {"ContinuousRangeAttack_4", &Army::ContinuousRangeAttack_4},
        {"ContinuousRangeAttack_5", &Army::ContinuousRangeAttack_5},
        {"ContinuousRangeAttackEnd", &Army::ContinuousRangeAttackEnd},
        {"ContinuousRangeAttack_3End", &Army::ContinuousRangeAttack_3End},
        {"ContinuousRangeAttack_4End", &Army::ContinuousRangeAttack_4End},
        {"ContinuousRangeAttack_5End", &Army::ContinuousRangeAttack_5End},
        {"ContinuousSkill104", &Army::ContinuousSkill104},
    };
    for (const auto& [name, op] : kCalls) Bind(name, [this, op] { (this->*op)(); });
}

// ---- Casting ----

void Army::Skill(int _skillnum) {
    // The automatic skill acts at once in a single search with its own range, and leaves the
    // active gauge and ready state alone.
    if (_skillnum == 1) {
        rangeOn(2);
        // The heroes whose automatic skill hits monsters; the others strengthen heroes. The list
        // has to agree with the cases in SkillOnMonster and SkillOnHero, or a search would gather
        // targets of the wrong kind and do nothing to them.
        static constexpr int kMonsterSkills[] = {1, 53, 54, 103, 104};
        const bool onMonsters = std::find(std::begin(kMonsterSkills), std::end(kMonsterSkills), heroNum) !=
                                std::end(kMonsterSkills);
        SkillSearchingMon(transform(), {hero_bSkill_rngX, hero_bSkill_rngY}, kAllTargets, hero_aSkill_atk, 1,
                          onMonsters);
        return;
    }
    if (_skillnum != 0) return;
    // The ready state is withdrawn before anything is launched: gauge, icon, flag and pulse. With
    // skillOn off, another press cannot cast again until the skill is ready.
    hero_aSkill_coolTime = 0;
    if (auto* icon = skillIcon.get()) icon->gameObject().SetActive(false);
    skillOn = false;
    StopReadyPulse();
    GameManager* gm = Controller();
    if (gm) gm->SkillSpine(heroNum);
    ActiveSkillEff();

    const heroskills::CastRow* row = heroskills::FindCast(heroNum);
    if (row == nullptr) return;
    if (heroNum == 54) {
        Effect("Eff/Skill054_1", &transform(), {0, 0, -7});
        if (gm) gm->effSting("Eff/Skill054_2", {0, 1.5f, 0});
    } else {
        Effect(row->opening, &transform(), {0, 0, -7});
    }
    // Most heroes name a first step that follows after a delay. The two without one start here and
    // schedule their own ticks.
    if (row->step) {
        Invoke(row->step, row->stepDelay);
    } else if (heroNum == 103) {
        hero103_Skill();
    } else {
        hero104_Skill();
    }
    // A negative circleHidden means the time depends on the hero's duration. With a duration of 4
    // and a step delay of 0.5, the circle goes after 0.5 + 5 = 5.5 seconds. The extra second
    // covers the one that the steps of heroes 52 and 54 wait before their first tick.
    const float hidden = row->circleHidden < 0 ? hero_aSkill_durationTime + 1 : row->circleHidden;
    Invoke("SkillEnd", row->stepDelay + hidden);
}

// ---- The shared search ----

void Army::SkillSearchingMon(engine::Transform& trans, engine::Vector2 vec2, int bulletMax, float atkDem,
                             int _skillnum, bool _enemy) {
    // Collects targets in a circle, puts monsters in order of preference, rolls the critical once,
    // then applies the effect to at most bulletMax of them. Skill 0 is the active effect and 1 the
    // automatic one; _enemy chooses monsters or heroes.
    auto& hits = SkillQuery();
    hits.clear();
    // The ranges are diameters, hence the half; the x extent alone sets the circle. Monsters are
    // searched on their own layer, heroes on all layers with the tag sorting them out.
    engine::Engine::Current().physics().OverlapCircleInto(trans.position().xy(), vec2.x * 0.5f, hits,
                                                          _enemy ? layers::kMonsterMask : -1);
    // Both lists are emptied, whichever kind is wanted, so targets of an earlier search cannot be
    // acted on again.
    skillMonsters_.clear();
    skillHeroes_.clear();
    for (engine::Collider2D* hit : hits) {
        engine::GameObject& o = hit->gameObject();
        if (_enemy) {
            Enemy* e = o.tag == "Enemy" ? o.GetComponent<Enemy>() : nullptr;
            if (e && !e->Death) skillMonsters_.emplace_back(e);
        } else if (o.tag == "Player") {
            // The caster is not excluded, so a strengthening can reach the hero that cast it.
            if (Army* a = o.GetComponent<Army>()) skillHeroes_.emplace_back(a);
        }
    }
    if (!skillMonsters_.empty()) {
        // The order matters because bulletMax cuts the list off from the front. The stable sort
        // leaves equally ranked monsters in the order of the query.
        std::stable_sort(
            skillMonsters_.begin(), skillMonsters_.end(),
            [](const engine::Ref<Enemy>& a, const engine::Ref<Enemy>& b) { return TargetBefore(*a, *b); });
        // One critical roll for the whole search, in steps of 0.1 %.
        const int r = engine::Random::Range(1, 1001);
        // A chance of 12.5 becomes 125, which rolls of 1 to 125 out of 1000 meet. A critical bonus
        // of 50 then turns 200 into 300. atkDem is a copy, so the hero's stored attack keeps its
        // value.
        if (hero_cri * 10 >= static_cast<float>(r)) atkDem += atkDem * hero_atkCri / 100;
    } else if (_enemy && _skillnum == 0 && heroNum == 1) {
        // No monster: the tower stands on the third point of the path, in plain grid steps.
        movePath = &TileMaker::movePath;
        // Index 2 needs at least three points; with a shorter path no tower is placed.
        if (movePath->size() >= 3) {
            const MovePath& p = (*movePath)[2];
            if (GameManager* gm = Controller())
                gm->SetSumTower(
                    {startX + static_cast<float>(p.x), startY + static_cast<float>(p.y) + 0.2f, 0},
                    hero_aSkill_SA_heartGuardian, hero_aSkill_atk);
        }
    }
    const int count =
        _enemy ? static_cast<int>(skillMonsters_.size()) : static_cast<int>(skillHeroes_.size());
    for (int i = 0; i < bulletMax && i < count; ++i) {
        if (_enemy) {
            // The entries are references that are looked up again here, because the effect on an
            // earlier target may have removed a later one.
            if (Enemy* monster = skillMonsters_[static_cast<size_t>(i)].get()) {
                // The label belongs to the cast, not to the monster, so it is shown once, with the
                // first target.
                if (_skillnum == 1 && heroNum == 1 && i == 0)
                    ShowLabel(static_cast<int>(hero_bSkill_mon_defMinus), 407);
                SkillOnMonster(*monster, _skillnum, atkDem);
            }
        } else if (Army* hero = skillHeroes_[static_cast<size_t>(i)].get()) {
            SkillOnHero(*hero);
        }
    }
}

// Applies one skill to one monster. The automatic branch returns without dealing damage; the
// active branch deals atkDem for most heroes and then adds the hero's own status.
void Army::SkillOnMonster(Enemy& monster, int skill, float atkDem) {
    engine::Transform& at = monster.transform();
    if (skill == 1) {
        const float time = hero_bSkill_durationTime;
        switch (heroNum) {
            case 1:
                monster.DefDown(hero_bSkill_mon_defMinus, time);
                break;
            case 53:
            case 103:
                monster.SpeedDown(hero_bSkill_mon_mvSpdMinus, time);
                break;
            case 54:
                monster.HorrorMode(time);
                // The label appears over the hero and shows whole seconds, so 2.5 reads 2.
                ShowLabel(static_cast<int>(time), 501);
                break;
            case 104:
                monster.SilenceMode(time);
                break;
            default:
                break;
        }
        return;
    }

    const float status = hero_aSkill_SA_durationTime;
    // The tower is given hero_aSkill_atk itself, so the search's critical roll does not change it.
    // hero001_Skill asks for one target, which keeps it to one tower per cast.
    if (heroNum == 1) {
        if (GameManager* gm = Controller())
            gm->SetSumTower(at.position(), hero_aSkill_SA_heartGuardian, hero_aSkill_atk);
        return;
    }
    // This step just aims and launches. The damage follows in hero002_2_Skill, half a second after
    // hero002_Skill.
    if (heroNum == 2) {
        engine::GameObject& missile = engine::Instantiate("Eff/FrostMissileBlue", &transform());
        missile.transform().SetLocalPosition({0, 0, -7});
        missile.transform().SetLocalEulerAngles({-90, 0, 0});
        const engine::Vector3 p = at.position();
        auto& flight = missile.GetOrAddComponent<tanScript>();
        flight.tanTarget = {p.x, p.y + 0.2f, -7};
        flight.hitScaleNum = 0.7f;
        SoundManager::instance().PlaySe("etfx_shoot_frost");
        // Remembers where the monster stood at launch, so the burst lands there even if the
        // monster has moved on.
        skillEndTarget = p;
        return;
    }
    // Every other active skill deals damage and passes over a monster already at 0.
    if (monster.currentHP <= 0) return;
    if (heroNum == 53) Effect("Eff/Skill_053_Eff_SparkleAreaGreen", &at, {0, 0, -9});
    // The damage comes before the status calls. Hero 3 reports its own hit kind, because its hit
    // is followed by sending the monster back with GoStart.
    monster.Damage(atkDem, heroNum == 3 ? HitTeleport : HitSkill);
    switch (heroNum) {
        case 3:
            Effect("Eff/Skill003_2", &at, {0, -7, -7});
            monster.GoStart();
            break;
        case 4:
            Effect("Eff/Skill_004_Eff_LightPillarBlast", &at, {0, 0, -9})
                .transform()
                .SetLocalEulerAngles({-90, 0, 0});
            monster.FaintMode(status);
            break;
        case 51:
            Effect("Eff/Skill_051_Eff_ArcaneSphereBlast", &at, {0, 0, -9});
            monster.BondageMode(status);
            break;
        case 52:
            monster.DefDown(hero_aSkill_SA_defDown, status);
            Effect("Tan/SwordHitMagicBlue", &at, {0, 0, -7});
            break;
        case 53:
            monster.SleepMode(status);
            break;
        case 54:
            monster.SpeedDown(hero_aSkill_SA_mvDown, status);
            Effect("Eff/Skill054_3", &at, {0, 0, -7});
            SoundManager::instance().PlaySe("etfx_explosion_soul");
            break;
        case 101:
            Effect("Eff/Skill_101_Eff_NovaFire", &at, {0, 0, -9});
            SoundManager::instance().PlaySe("etfx_explosion_plasma");
            monster.FaintMode(status);
            break;
        case 102:
            // The damage has already been dealt above, before this projectile sets off.
            Projectile("Tan/Projectile 7Test3Skill", transform(), {0, 4, -7}, monster, 0.7f);
            monster.NuckBack(0.04f);
            break;
        case 103:
            Effect("Eff/Skill_103_Eff_LightningStrikeSharpTallBlue", &at, {0, 0, -9})
                .transform()
                .SetLocalEulerAngles({-90, 0, 0});
            monster.SilenceMode(status);
            break;
        default:
            break;
    }
}

// The case is chosen by the caster's number and the amounts are the caster's stats, while the buff
// and its timer land on the hero passed in.
void Army::SkillOnHero(Army& hero) {
    const float time = hero_bSkill_durationTime;
    switch (heroNum) {
        case 2:
        case 102:
            hero.PierceUp(hero_bSkill_team_pierceP, time);
            break;
        case 3:
            // Advances a gauge instead of changing a stat, so no duration is passed.
            hero.AskillCoolTimeDown(hero_bSkill_team_coolTimeMinus);
            break;
        case 4:
        case 51:
            hero.AttackDmgUp(hero_bSkill_team_damageP, time);
            break;
        case 52:
            hero.AttackRangeUp(hero_bSkill_team_atkRngP, time);
            break;
        case 101:
            hero.AttackCriUp(hero_bSkill_team_atkCriP, time);
            break;
        default:
            break;
    }
}

// ---- The timed steps ----

void Army::SkillTick(float atkDem) {
    // One pulse of an active skill. Targets are searched afresh around the hero, so a repeated
    // skill follows the monsters as they come and go, and each pulse rolls its own critical.
    SkillSearchingMon(transform(), {hero_aSkill_rngX, hero_aSkill_rngY}, kAllTargets, atkDem, 0, true);
}

void Army::hero001_Skill() {
    SkillSearchingMon(transform(), {hero_aSkill_rngX, hero_aSkill_rngY}, 1, hero_aSkill_atk, 0, true);
}

void Army::hero002_Skill() {
    // One target means one missile. If the search finds none, the aim point stays as it was and
    // the second step still runs.
    SkillSearchingMon(transform(), {hero_aSkill_rngX, hero_aSkill_rngY}, 1, hero_aSkill_atk, 0, true);
    Invoke("hero002_2_Skill", 0.5f);
}

void Army::hero002_2_Skill() {
    // The frost burst where the missile was aimed (the world origin before the first aimed missile).
    auto& hits = SkillQuery();
    hits.clear();
    // The burst has its own diameter and is centred on the aim point, not on the hero. It hits
    // everything living inside, without the target limit, the sorting or the critical roll of the
    // shared search.
    engine::Engine::Current().physics().OverlapCircleInto(skillEndTarget.xy(), hero_aSkill_bombRngX * 0.5f,
                                                          hits, layers::kMonsterMask);
    skillMonsters_.clear();
    for (engine::Collider2D* hit : hits) {
        engine::GameObject& o = hit->gameObject();
        Enemy* e = o.tag == "Enemy" ? o.GetComponent<Enemy>() : nullptr;
        // A monster can be at 0 health before its Death flag is set, so both are tested.
        if (e && !e->Death && e->currentHP > 0) skillMonsters_.emplace_back(e);
    }
    for (auto& ref : skillMonsters_) {
        Enemy* monster = ref.get();
        if (!monster) continue;
        monster->Damage(hero_aSkill_atk, HitSkill);
        const engine::Vector3 p = monster->transform().position();
        // Placed in the world rather than under the monster, so it stays if the monster moves or
        // is removed; it therefore needs its own timed destruction.
        engine::GameObject& burst = engine::Instantiate("Eff/NovaFrost", engine::Vector3{p.x, p.y, -7});
        engine::Destroy(burst, tanScript::kEffectDuration);
        SoundManager::instance().PlaySe("etfx_explosion_frost");
    }
}

void Army::hero003_Skill() {
    // The number of monsters sent back is a stat, cut to a whole number and used as the target
    // limit.
    SkillSearchingMon(transform(), {hero_aSkill_rngX, hero_aSkill_rngY},
                      static_cast<int>(hero_aSkill_SA_teleportNum), hero_aSkill_atk, 0, true);
}

void Army::hero004_Skill() { SkillTick(hero_aSkill_atk); }

void Army::hero051_Skill() {
    Effect("Eff/Skill_051_Effect", &transform(), {0, 0, -7});
    SoundManager::instance().PlaySe("etfx_explosion_storm");
    // Pulses start after 0.3 seconds and repeat at that interval until the end call at 1.5, each
    // with a quarter of the attack.
    InvokeRepeating("ContinuousRangeAttack_4", 0.3f, 0.3f);
    Invoke("ContinuousRangeAttack_4End", 1.5f);
}

void Army::hero052_Skill() {
    // Uses the same quarter pulse as hero 51, but once a second. With a duration of 4, pulses fall
    // at 1, 2, 3 and 4 seconds, and the end call comes at 5.
    InvokeRepeating("ContinuousRangeAttack_4", 1, 1);
    Invoke("ContinuousRangeAttack_4End", hero_aSkill_durationTime + 1);
}

void Army::hero053_Skill() {
    SkillTick(hero_aSkill_atk);
    if (GameManager* gm = Controller()) gm->effSting("Eff/Skill_053_Effect", {0, 1.5f, 0});
}

void Army::hero054_Skill() {
    // Same timing as hero 52, with a seventh of the attack per pulse.
    InvokeRepeating("ContinuousRangeAttack", 1, 1);
    Invoke("ContinuousRangeAttackEnd", hero_aSkill_durationTime + 1);
}

void Army::hero101_Skill() { SkillTick(hero_aSkill_atk); }

void Army::hero102_Skill() {
    // Five pulses fall before the end call: 0.5, 1.3, 2.1, 2.9 and 3.7 seconds. At a fifth each
    // they add up to one full attack before criticals.
    InvokeRepeating("ContinuousRangeAttack_5", 0.5f, 0.8f);
    Invoke("ContinuousRangeAttack_5End", 4.5f);
}

void Army::hero103_Skill() {
    if (GameManager* gm = Controller()) gm->effSting("Eff/Skill_103_Effect", {0, 1.5f, 0});
    // Pulses at 1.5, 3 and 4.5 seconds, each with a third of the attack, come before the end call
    // at 6.
    InvokeRepeating("ContinuousRangeAttack_3", 1.5f, 1.5f);
    Invoke("ContinuousRangeAttack_3End", 6);
}

void Army::hero104_Skill() {
    if (GameManager* gm = Controller()) gm->effSting("Eff/Skill_104_Effect01", {0, 0.7f, 0});
    // Five separate calls rather than a repeat, so no end call is needed. The count is tied to the
    // division by 5 in ContinuousSkill104.
    for (float at : {1.5f, 2.5f, 3.5f, 4.5f, 5.5f}) Invoke("ContinuousSkill104", at);
}

void Army::ContinuousRangeAttack() { SkillTick(hero_aSkill_atk / 7); }
void Army::ContinuousRangeAttack_3() { SkillTick(hero_aSkill_atk / 3); }
void Army::ContinuousRangeAttack_4() { SkillTick(hero_aSkill_atk * 0.25f); }
void Army::ContinuousRangeAttack_5() { SkillTick(hero_aSkill_atk / 5); }
// Each end cancels the repeat by name, so the name must match the one its skill started. Without
// it the pulses would go on.
void Army::ContinuousRangeAttackEnd() { CancelInvoke("ContinuousRangeAttack"); }
void Army::ContinuousRangeAttack_3End() { CancelInvoke("ContinuousRangeAttack_3"); }
void Army::ContinuousRangeAttack_4End() { CancelInvoke("ContinuousRangeAttack_4"); }
void Army::ContinuousRangeAttack_5End() { CancelInvoke("ContinuousRangeAttack_5"); }

void Army::ContinuousSkill104() {
    GameManager* gm = Controller();
    if (gm == nullptr) return;
    gm->effSting("Eff/Skill_104_Effect02", {0, -2.8f, 0});
    // A fifth of the total, cut to a whole number so that the label shows exactly what is granted:
    // 53 gives 10 per step and 50 over the cast.
    const int mana = static_cast<int>(hero_aSkill_SA_manaRecovery / 5);
    gm->MpPointUp(static_cast<float>(mana));
    // Tested after the mana is granted, so a missing label template does not cost the player the
    // mana.
    if (!damageOb.valid()) return;
    // A fixed point of the scene rather than the hero's position, as the mana goes to the manager
    // and not to a hero.
    engine::GameObject& label = engine::Instantiate(damageOb, engine::Vector3{0, -2.3f, -7});
    if (auto* font = label.GetComponent<damageFont>()) font->initDamage(mana, 205);
}

// ---- Hero 104's aura ----

void Army::hero104_PassiveSkill() {
    // Repeated every 2.5 seconds by StateSetting, so heroes that come into range later are covered
    // too.
    auto& hits = SkillQuery();
    hits.clear();
    engine::Engine::Current().physics().OverlapCircleInto(transform().position().xy(),
                                                          hero_cSkill_SA_rngX * 0.5f, hits);
    skillHeroes_.clear();
    for (engine::Collider2D* hit : hits)
        if (hit->gameObject().tag == "Player")
            if (Army* a = hit->gameObject().GetComponent<Army>()) skillHeroes_.emplace_back(a);
    for (auto& ref : skillHeroes_) {
        Army* hero = ref.get();
        if (!hero) continue;
        Effect("Eff/SparkleAreaBlue", &hero->transform(), {0, 1, -7});
        // Makes ApplyStat and ApplyMode refuse new weakenings and statuses. Those already running
        // are not cleared and last until their own ends.
        hero->hero_CC = true;  // for good
    }
}

// ---- Circles, prompts and the touch control ----

void Army::rangeOn(int num) {
    // The codes are 1 for a press, 0 for the attack range and 2 for the automatic skill's range. A
    // press casts if the skill is ready and the manager allows it; otherwise it falls back to
    // showing the attack range.
    if (num == 1) {
        GameManager* gm = Controller();
        if (skillOn && gm && gm->ArmySkillOk) {
            if (engine::SpriteRenderer* circle = skillRange.get()) {
                // A ready pulse may still be scaling and fading this circle; its tweens are
                // stopped first, or they would go on changing the size and colour set below.
                engine::Tweens::Kill(circle->gameObject());
                circle->color = kYellow;
                circle->gameObject().SetActive(true);
                circle->transform().SetLocalScale(
                    {CircleScale(hero_aSkill_rngX), CircleScale(hero_aSkill_rngY), 0});
            }
            Skill(0);
            // Tells the click that ends this press that it was a cast, so the card info does not
            // open as well.
            castThisPress_ = true;
            ShowLabel(0, 1002, 0, 0.35f);
            return;
        }
        num = 0;
    }
    if (num == 0 || num == 2) {
        const bool attack = num == 0;
        engine::GameObject& circle =
            engine::Instantiate(attack ? "Army/RangeUIWhite" : "Army/RangeUIGreen", &transform());
        circle.transform().SetLocalPosition({0, 0, -9});
        // The ranges are diameters: a range of 2 gives a scale of 9.4. A new circle is made for
        // each showing and removes itself after a second, so rangeOff need not know about it.
        circle.transform().SetLocalScale(
            attack ? engine::Vector3{hero_atkRngX * kCircleUnit, hero_atkRngY * kCircleUnit, 0}
                   : engine::Vector3{hero_bSkill_rngX * kCircleUnit, hero_bSkill_rngY * kCircleUnit, 0});
        engine::Destroy(circle, kRangeShown);
        if (!attack) ShowLabel(0, 1001, 0, 0.35f);
    }
}

void Army::StartReadyPulse() {
    // First pulse after half a second, then one every 3 seconds. The flag set below records that
    // the repeat is pending.
    InvokeRepeating("ActiveRangeOn", 0.5f, 3);
    readyPulse_ = true;
}

void Army::StopReadyPulse() {
    // Held heroes stop it every frame: the search through the pending calls runs once.
    if (!readyPulse_) return;
    CancelInvoke("ActiveRangeOn");
    readyPulse_ = false;
}

// One pulse of the ready circle: it grows to full size while fading in to 0.6, then fades out. The
// 0.8 seconds in all end well before the next pulse.
void Army::ActiveRangeOn() {
    engine::SpriteRenderer* circle = skillRange.get();
    if (circle == nullptr) return;
    circle->gameObject().SetActive(true);
    engine::Transform& t = circle->transform();
    // Size and transparency start from zero each time, so a pulse does not begin from what the
    // last one, or a cast, left behind.
    t.SetLocalScale(engine::Vector3::zero());
    engine::DOScale(t, CircleScale(hero_aSkill_rngX), 0.5f);
    circle->color = {1, 1, 0, 0};
    engine::DOFade(*circle, 0.6f, 0.5f);
    engine::DOFade(*circle, 0, 0.3f).SetDelay(0.5f);
}

// Reached by the timed call of a cast and directly from rangeOff; hiding the circle twice does no
// harm.
void Army::SkillEnd() {
    if (engine::SpriteRenderer* circle = skillRange.get()) circle->gameObject().SetActive(false);
}

void Army::rangeOff() {
    if (engine::GameObject* o = attackRange.get()) o->SetActive(false);
    SkillEnd();
    if (engine::GameObject* o = autoskillRange.get()) o->SetActive(false);
}

void Army::armyStateInfo() {
    if (GameManager* gm = Controller()) gm->CardInfoOn();
}

void Army::ActiveSkillEff() {
    if (GameManager* gm = Controller()) gm->ActiveSkillEff(heroNum);
}

void Army::OnPointerDown(const engine::PointerEvent& /*e*/) {
    // Reset at the start of a press, so an earlier cast does not suppress this press's click.
    castThisPress_ = false;
    rangeOn(1);
}

void Army::OnPointerUp(const engine::PointerEvent& /*e*/) { rangeOff(); }

void Army::OnPointerClick(const engine::PointerEvent& /*e*/) {
    if (!castThisPress_) armyStateInfo();
}
