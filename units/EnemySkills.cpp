// A monster's skill: the dispatch by kind, its buffs on itself and on the monsters around it with their
// ends, the heal over time, and the debuff shots at the heroes around it.
#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

#include "core/PhysicsLayers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Skeleton.h"
#include "units/Army.h"
#include "units/Enemy.h"
#include "units/MonsterSkillTable.h"
#include "units/tanScript.h"

namespace ms = monsterskills;

namespace {

// Any negative lifetime makes StatusEffect create the effect without passing on a duration.
constexpr float kSelfRemoving = -1;

// One buffer shared by all the skill queries here, so that its storage is reused. Each caller
// clears it before its query and copies out what it needs, since the next query overwrites the
// contents.
std::vector<engine::Collider2D*>& SkillQuery() {
    static std::vector<engine::Collider2D*> hits;
    return hits;
}

// Every monster in the circle, dead ones too (a buff on a corpse still shows), in the order of the query.
std::vector<engine::Ref<Enemy>> MonstersAround(engine::Vector2 at, float radius) {
    auto& hits = SkillQuery();
    hits.clear();
    engine::Engine::Current().physics().OverlapCircleInto(at, radius, hits, layers::kMonsterMask);
    // The result is a separate list of references. Applying a buff therefore cannot disturb the
    // list, and a monster that goes away in the meantime can be detected by its empty reference.
    std::vector<engine::Ref<Enemy>> out;
    for (engine::Collider2D* hit : hits)
        if (hit->gameObject().tag == "Enemy")
            if (Enemy* e = hit->gameObject().GetComponent<Enemy>()) out.emplace_back(e);
    return out;
}

// Passes one table step to the matching buff method. Heal and Shield have no duration,
// PerfectShield has no value, and Shield cuts its value to a whole number of charges.
void Apply(Enemy& e, const ms::BuffStep& b) {
    switch (b.buff) {
        case ms::Buff::Heal:
            e.HpRecovery(b.value, b.labelDelay);
            break;
        case ms::Buff::Defence:
            e.DefUp(b.value, b.seconds, b.labelDelay);
            break;
        case ms::Buff::Speed:
            e.SpeedUp(b.value, b.seconds, b.labelDelay);
            break;
        case ms::Buff::Block:
            e.BlockUp(b.value, b.seconds, b.labelDelay);
            break;
        case ms::Buff::Dodge:
            e.DodgeUp(b.value, b.seconds, b.labelDelay);
            break;
        case ms::Buff::PerfectShield:
            e.P_Shield(b.seconds, b.labelDelay);
            break;
        case ms::Buff::Shield:
            e.Shield(static_cast<int>(b.value), b.labelDelay);
            break;
    }
}

// The hero counterpart for debuffs. The three stat debuffs pass value, time and label delay. The
// four control modes pass the time and a fixed 0, so the value and delay of their steps have no
// effect.
void Apply(Army& hero, const ms::DebuffStep& d) {
    switch (d.op) {
        case ms::Debuff::DamageDown:
            hero.DamageDown(d.value, d.seconds, d.labelDelay);
            break;
        case ms::Debuff::AttackSpeedDown:
            hero.AttackSpeedDown(d.value, d.seconds, d.labelDelay);
            break;
        case ms::Debuff::AttackRangeDown:
            hero.AttackRangeDown(d.value, d.seconds, d.labelDelay);
            break;
        case ms::Debuff::Silence:
            hero.SilenceMode(d.seconds, 0);
            break;
        case ms::Debuff::Bondage:
            hero.BondageMode(d.seconds, 0);
            break;
        case ms::Debuff::Faint:
            hero.FaintMode(d.seconds, 0);
            break;
        case ms::Debuff::Sleep:
            hero.SleepMode(d.seconds, 0);
            break;
    }
}

}  // namespace

// ---- The buff blocks ----

void Enemy::HpRecovery(float upHp, float _Dtime) {
    // The amount is a percentage of maximum HP: with maxHP 400 and upHp 5 it is 20.
    const float heal = maxHP / 100 * upHp;
    // HP stops at the maximum, while the label shows the computed amount. At 395 of 400, a heal of
    // 20 adds 5 and shows 20.
    currentHP = std::min(maxHP, currentHP + heal);
    StatusEffect("Eff/HealBig", false, {0, 0, -7}, {}, true, kSelfRemoving);
    ShowLabel(transform().position(), static_cast<int>(heal), 700, _Dtime);
}

void Enemy::DefUp(float upDef, float endTime, float _Dtime) {
    StatusEffect("Eff/SoftPortalGold", true, {0, mon_sizeScale * 0.01f, -15}, {-90, 0, 0}, true, endTime);
    // Dropping the earlier end lets a repeated buff run its full new time instead of being cut off
    // by the old timer.
    CancelInvoke("DefUpEnd");
    // Computed from the base copy, so a repeat replaces the buff instead of stacking: base 40 with
    // 25 gives 50 each time. It also overwrites a defence debuff in force.
    mon_def = df_mon_def + df_mon_def * upDef / 100;
    timed.DefUp = upDef;
    Invoke("DefUpEnd", endTime);
    ShowLabel(transform().position(), static_cast<int>(upDef), 112, _Dtime);
}

void Enemy::SpeedUp(float upSpeed, float endTime, float _Dtime) {
    StatusEffect("Eff/MagicFieldWhite", true, {0, -5, -200}, {-65, 0, 0}, true, endTime);
    CancelInvoke("SpeedUpEnd");
    // A percentage of the base speed, replaced on repeat: base 2 with 50 gives 3.
    mon_mvSpd = df_mon_mvSpd + df_mon_mvSpd * upSpeed / 100;
    timed.SpeedUp = upSpeed;
    Invoke("SpeedUpEnd", endTime);
    ShowLabel(transform().position(), static_cast<int>(upSpeed), 111, _Dtime);
}

void Enemy::BlockUp(float upBlock, float endTime, float _Dtime) {
    StatusEffect("Eff/ScanExplosion", true, {0, mon_sizeScale * 0.01f, -15}, {}, true, endTime);
    CancelInvoke("BlockUpEnd");
    // Block takes points, not a percentage of the base: 10 with 15 gives 25, which Damage then
    // compares as 250 against its roll.
    mon_block = df_mon_block + upBlock;
    timed.BlockUp = upBlock;
    Invoke("BlockUpEnd", endTime);
    ShowLabel(transform().position(), static_cast<int>(upBlock), 113, _Dtime);
}

void Enemy::DodgeUp(float upDodge, float endTime, float _Dtime) {
    StatusEffect("Eff/FlashExplosion", false, {0, 0, -200}, {}, true, kSelfRemoving);
    CancelInvoke("DodgeUpEnd");
    // Added as points to the base, like block, so a repeat replaces the earlier bonus and any
    // dodge debuff already applied.
    mon_dodge = df_mon_dodge + upDodge;
    timed.DodgeUp = upDodge;
    // The skeleton turns mostly transparent while the dodge lasts. DodgeUpEnd restores it.
    if (engine::SkeletonAnimation* skeleton = Skeleton()) skeleton->color.a = 0.3f;
    Invoke("DodgeUpEnd", endTime);
    ShowLabel(transform().position(), static_cast<int>(upDodge), 114, _Dtime);
}

void Enemy::Shield(int upShield, float _Dtime) {
    // The shield object is made when there are no charges left. Further shields add charges to the
    // one already shown.
    if (ShieldHp < 1) {
        engine::GameObject* holder = effGameObject.get();
        // Hangs on the effect holder when there is one, otherwise on the monster itself.
        engine::GameObject& shield =
            engine::Instantiate("Eff/MagicShieldBlue", holder ? &holder->transform() : &transform());
        shield.transform().SetLocalPosition({0, mon_sizeScale * 0.015f, -15});
        shield.transform().SetLocalScale(shield.transform().localScale() * (mon_sizeScale / 100.0f));
        shieldOb = &shield;  // removed when the last charge is spent
    }
    // Charges add up, so 2 and then 3 give 5. There is no timer: the shield lasts until Damage has
    // spent them all.
    ShieldHp += upShield;
    ShowLabel(transform().position(), upShield, 203, _Dtime);
}

void Enemy::P_Shield(float endTime, float _Dtime) {
    StatusEffect("Eff/LightShield", true, {0, 0, -15}, {}, true, endTime);
    // A repeat restarts the time, so the flag is not cleared by the end of an earlier shield.
    CancelInvoke("P_ShieldEnd");
    mon_P_Shield = true;
    Invoke("P_ShieldEnd", endTime);
    ShowLabel(transform().position(), 0, 201, _Dtime);
}

// Each stat has one base copy: the first end on it ends every buff and debuff on it.
void Enemy::DefUpEnd() { DefDownEnd(); }
void Enemy::SpeedUpEnd() { SpeedDownEnd(); }
void Enemy::BlockUpEnd() { BlockDownEnd(); }
void Enemy::DodgeUpEnd() {
    DodgeDownEnd();
    // Full opacity returns after the stat is back at its base. The skeleton is looked up again and
    // may be absent.
    if (engine::SkeletonAnimation* skeleton = Skeleton()) skeleton->color.a = 1;
}
void Enemy::P_ShieldEnd() { mon_P_Shield = false; }

// ---- The dispatch and its blocks ----

void Enemy::skillOnTime() {
    // Runs the steps of this monster's kind in table order. SkillOk follows once, after the last
    // step, and also when the table lists none.
    const ms::Dispatch d = ms::DispatchOf(monNum);
    for (int i = 0; i < d.count; ++i) {
        switch (d.steps[i]) {
            case ms::Step::Self:
                SoloSkill();
                break;
            case ms::Step::Allies:
                MonSearching();
                break;
            case ms::Step::Heroes:
                ArmySearching();
                break;
            case ms::Step::Burst:
                SearchingEff(0);
                break;
            case ms::Step::Regen:
                // A second firing starts a second repetition; the first end to fall due stops them all.
                InvokeRepeating("RepeatMonSearching", 1, 1);
                // The first heal comes after one second and then one follows each second until
                // this end stops them. With regenSeconds 3.5, heals fall at 1, 2 and 3 seconds.
                Invoke("RepeatMonSearchingEnd", d.regenSeconds);
                SearchingEff(1);
                break;
        }
    }
    SkillOk();
}

void Enemy::SoloSkill() {
    const ms::Buffs buffs = ms::SelfBuffsOf(monNum);
    for (int i = 0; i < buffs.count; ++i) Apply(*this, buffs.steps[i]);
}

void Enemy::MonSearching() {
    const ms::Buffs buffs = ms::AllyBuffsOf(monNum);
    // A kind without ally buffs skips the physics query.
    if (buffs.count == 0) return;
    // The range field is a width, so half of it is the radius: 8 reaches 4 units from the monster.
    // All buffs of the kind go to one monster before the next gets its turn.
    for (auto& ref : MonstersAround(transform().position().xy(), mon_aSkill_rngX * 0.5f))
        if (Enemy* e = ref.get())
            for (int i = 0; i < buffs.count; ++i) Apply(*e, buffs.steps[i]);
}

void Enemy::RepeatMonSearching() {
    const float percent = ms::RegenPercent(monNum);
    // The circle is queried anew on each pulse around the current position. Monsters that have
    // come into range are healed, and those that have left it are not.
    for (auto& ref : MonstersAround(transform().position().xy(), mon_aSkill_rngX * 0.5f))
        if (Enemy* e = ref.get()) e->HpRecovery(percent, 0);
}

void Enemy::RepeatMonSearchingEnd() { CancelInvoke("RepeatMonSearching"); }

void Enemy::ArmySearching() {
    const engine::Vector3 here = transform().position();
    auto& hits = SkillQuery();
    hits.clear();
    // No layer mask is given here, so the tag and component tests below pick out the heroes.
    engine::Engine::Current().physics().OverlapCircleInto(here.xy(), mon_atk_rngX * 0.5f, hits);
    std::vector<engine::Ref<Army>> heroes;
    for (engine::Collider2D* hit : hits)
        if (hit->gameObject().tag == "Player")
            if (Army* a = hit->gameObject().GetComponent<Army>()) heroes.emplace_back(a);
    // Down and to the left of the monster first.
    const auto key = [here](const engine::Ref<Army>& a) {
        // The key is the sum of the x and y offsets, not a distance. A hero at offset (-2, -1) has
        // key -3 and comes before one at (1, 1) with key 2.
        const engine::Vector3 p = a->transform().position();
        return (p.x - here.x) + (p.y - here.y);
    };
    // A stable sort keeps heroes with equal keys in the order of the query.
    std::stable_sort(heroes.begin(), heroes.end(),
                     [&](const engine::Ref<Army>& a, const engine::Ref<Army>& b) { return key(a) < key(b); });
    // Written as a negated test so that a NaN limit ends the skill as well as zero or less.
    if (!(mon_debuffAtk_bulletMax > 0)) return;
    const ms::Shots shots = ms::HeroDebuffsOf(monNum);
    // These monster numbers, or a missing projectile, suppress the visible shot. The debuffs below
    // are applied all the same.
    const bool shoots = monNum != 8 && monNum != 30 && monNum < 500 && shots.projectile != nullptr;
    // The limit is a float and a fraction counts as one more hero: 2.5 admits indexes 0, 1 and 2.
    // A hero that has gone still uses up its place.
    for (size_t i = 0; static_cast<float>(i) < mon_debuffAtk_bulletMax && i < heroes.size(); ++i) {
        Army* hero = heroes[i].get();
        if (hero == nullptr) continue;
        const engine::Vector3 at = hero->transform().position();
        if (shoots) {
            engine::GameObject& shot = engine::Instantiate(shots.projectile, &transform());
            shot.transform().SetLocalPosition({0, 0, -7});
            // The target is the hero's position at this moment, held as a point at z -7, so it
            // does not follow the hero.
            shot.GetOrAddComponent<tanScript>().tanTarget = {at.x, at.y, -7};
            const std::string path = shots.projectile;
            if (path == "Tan/Projectile 7Test5" || path == "Tan/Projectile 7Test6") {
                // Measures the turn from straight up, counterclockwise positive: a hero straight
                // above gives 0, one directly to the right gives -90 and one to the left gives 90.
                const float angle = std::atan2(-(at.x - here.x), at.y - here.y) * engine::Mathf::Rad2Deg;
                shot.transform().SetLocalEulerAngles({0, 0, angle});
            }
            // The component exists by now, as GetOrAddComponent ran above.
            if (path == "Tan/Projectile 21") shot.GetComponent<tanScript>()->hitScaleNum = 0.6f;
        }
        // The debuffs land at once; the projectile only shows the shot.
        for (int k = 0; k < shots.count; ++k) Apply(*hero, shots.steps[k]);
    }
}

// skillOnTime passes 0 for a burst and 1 for a regeneration. Other numbers show nothing.
void Enemy::SearchingEff(int _num) {
    if (_num == 0) StatusEffect("Eff/CartoonyBodySlam", false, {0, 0, -7}, {}, true, kSelfRemoving);
    if (_num == 1) StatusEffect("Eff/HealField", false, {0, 0, -7}, {}, true, kSelfRemoving);
}

void Enemy::BindSkillCalls() {
    // These names must match the strings given to Invoke, InvokeRepeating and CancelInvoke in this
    // code. A new timed buff needs its end added here.
    static constexpr std::pair<const char*, void (Enemy::*)()> kCalls[] = {
        {"DefUpEnd", &Enemy::DefUpEnd},
        {"SpeedUpEnd", &Enemy::SpeedUpEnd},
        {"BlockUpEnd", &Enemy::BlockUpEnd},
        {"DodgeUpEnd", &Enemy::DodgeUpEnd},
        {"P_ShieldEnd", &Enemy::P_ShieldEnd},
        {"RepeatMonSearching", &Enemy::RepeatMonSearching},
        {"RepeatMonSearchingEnd", &Enemy::RepeatMonSearchingEnd},
    };
    // Each closure holds this monster's pointer and its own copy of the method pointer.
    for (const auto& [name, op] : kCalls) Bind(name, [this, op] { (this->*op)(); });
}

void Enemy::InspectSkills(engine::FieldList& in) const {
    const std::pair<const char*, float> values[] = {{"DefUp", timed.DefUp},
                                                    {"SpeedUp", timed.SpeedUp},
                                                    {"BlockUp", timed.BlockUp},
                                                    {"DodgeUp", timed.DodgeUp}};
    // The timer name is built from the value name, DefUp giving DefUpEnd, so both must keep the
    // same stem.
    for (const auto& [name, value] : values) {
        in.Field(name, value);
        in.Field(std::string(name) + "End", InvokeTimeLeft(std::string(name) + "End"));
    }
    in.Field("P_ShieldEnd", InvokeTimeLeft("P_ShieldEnd"));
    in.Field("RepeatMonSearching", InvokeTimeLeft("RepeatMonSearching"));
    in.Field("RepeatMonSearchingEnd", InvokeTimeLeft("RepeatMonSearchingEnd"));
}
