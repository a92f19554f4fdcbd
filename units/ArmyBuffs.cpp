// A hero's timed buffs and statuses: the weakenings and crowd control that monster skills put on it (unless
// hero 104's aura covers it), the strengthenings of the automatic skills, the gauge advance, and their ends.
#include <iterator>
#include <string>
#include <utility>

#include "core/SoundManager.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "units/Army.h"
#include "units/UnitParts.h"
#include "units/damageFont.h"

// One stat buff or weakening: the stat and its base, how it changes, its label, effects and end call.
struct Army::StatRow {
    // Member pointers rather than values, so one constant row serves every hero: ApplyStat and
    // EndStat resolve them with this->* on the hero they run for.
    float Army::*stat;
    float Army::*base;
    // Where the running percentage is recorded in timed. ApplyStat writes it, EndStat zeroes it
    // and InspectBuffs shows it; the stat itself is not computed from it.
    float Army::TimedValues::*value;
    float Army::TimedValues::*twin;  // the other member on the same stat, which the same end also ends
    // Besides setting the direction of the change, a negative sign makes ApplyStat respect
    // hero_CC, play the hit effect and sound, and use the label delay.
    float sign;                      // -1 a weakening, +1 a strengthening
    // With a base of 300, two applications of 10 percent leave a set stat at 330 and an added one
    // at 360.
    bool added;                      // added to the current value (stacks); otherwise set from the base
    int label;
    const char* lasting;
    engine::Vector3 lastingAt, lastingEuler;
    const char* aura;  // a second effect of a strengthening, or none
    // The name under which the end is scheduled, cancelled and looked up. It has to match an entry
    // in BindBuffCalls letter for letter, since the compiler cannot check the link.
    const char* end;
};

// One crowd-control status of a hero: its flag, label, effects and end call.
struct Army::ModeRow {
    bool Army::*flag;
    int label;
    // The burst is started once at the hit, while the lasting effect below is given the status's
    // duration.
    const char* burst;
    engine::Vector3 burstAt, burstEuler;
    const char* lasting;
    engine::Vector3 lastingAt, lastingEuler;
    const char* end;
};

namespace {

using Stat = Army::StatRow;
using Mode = Army::ModeRow;
using V = Army::TimedValues;

constexpr const char* kHitEffect = "Eff/TargetHitExplosion";
constexpr const char* kHitSound = "etfx_target_hit";
// The muzzle placement belongs to the three weakenings; the charge placement serves the
// strengthenings, their auras and the gauge advance.
constexpr engine::Vector3 kMuzzleAt{0, 10, -20}, kMuzzleEuler{45, 0, 0}, kChargeAt{0, 0, -20};

// Shares hero_damage with kAttackDmgUp, and the two rows name each other as twin. Both set from
// the base, so the later one replaces the earlier: on a base of 100, 20 percent up gives 120, and
// 30 percent down after it gives 70, not 90.
constexpr Stat kDamageDown{&Army::hero_damage,
                           &Army::df_hero_damage,
                           &V::DamageDown,
                           &V::AttackDmgUp,
                           -1,
                           false,
                           401,
                           "Eff/EnergyNovaMuzzleSmallFire",
                           kMuzzleAt,
                           kMuzzleEuler,
                           nullptr,
                           "DamageDownEnd"};
constexpr Stat kAttackSpeedDown{&Army::hero_atkSpd,
                                &Army::df_hero_atkSpd,
                                &V::AttackSpeedDown,
                                &V::AttackSpeedUp,
                                -1,
                                false,
                                405,
                                "Eff/EnergyNovaMuzzleSmallBlue",
                                kMuzzleAt,
                                kMuzzleEuler,
                                nullptr,
                                "AttackSpeedDownEnd"};
// Sets the range from the base, so it discards what kAttackRangeUp had stacked. On a base of 300,
// a stacked 360 followed by 20 percent down becomes 240.
constexpr Stat kAttackRangeDown{&Army::hero_atkRng,
                                &Army::df_hero_atkRng,
                                &V::AttackRangeDown,
                                &V::AttackRangeUp,
                                -1,
                                false,
                                406,
                                "Eff/EnergyNovaMuzzleSmallPink",
                                kMuzzleAt,
                                kMuzzleEuler,
                                nullptr,
                                "AttackRangeDownEnd"};
constexpr Stat kAttackDmgUp{&Army::hero_damage,
                            &Army::df_hero_damage,
                            &V::AttackDmgUp,
                            &V::DamageDown,
                            1,
                            false,
                            101,
                            "Eff/FireCharge",
                            kChargeAt,
                            {},
                            "Eff/AuraCastFire",
                            "AttackDmgUpEnd"};
constexpr Stat kAttackSpeedUp{&Army::hero_atkSpd,
                              &Army::df_hero_atkSpd,
                              &V::AttackSpeedUp,
                              &V::AttackSpeedDown,
                              1,
                              false,
                              102,
                              "Eff/StormCharge",
                              kChargeAt,
                              {},
                              "Eff/AuraCastStorm",
                              "AttackSpeedUpEnd"};
// Added to the current range, so it also builds on a running weakening: a base of 300 lowered by
// 20 percent to 240 rises by 30 to 270 with 10 percent up.
constexpr Stat kAttackRangeUp{&Army::hero_atkRng,
                              &Army::df_hero_atkRng,
                              &V::AttackRangeUp,
                              &V::AttackRangeDown,
                              1,
                              true,
                              103,
                              "Eff/LightCharge",
                              kChargeAt,
                              {},
                              nullptr,
                              "AttackRangeUpEnd"};
// No weakening touches this stat, hence no twin. The percentage is a share of the base, not
// points: a base of 20 with 10 percent gains 2. The end name has a double p here and in
// BindBuffCalls, and both must be changed together.
constexpr Stat kCriUp{&Army::hero_cri,
                      &Army::df_hero_cri,
                      &V::CriUp,
                      nullptr,
                      1,
                      true,
                      104,
                      "Eff/ArcaneCharge",
                      kChargeAt,
                      {},
                      "Eff/AuraCastArcane",
                      "CriUppEnd"};
constexpr Stat kAttackCriUp{&Army::hero_atkCri,
                            &Army::df_hero_atkCri,
                            &V::AttackCriUp,
                            nullptr,
                            1,
                            true,
                            105,
                            "Eff/LightningCharge",
                            kChargeAt,
                            {},
                            "Eff/AuraCastLightning",
                            "AttackCriUpEnd"};
constexpr Stat kPierceUp{&Army::hero_pierce,
                         &Army::df_hero_pierce,
                         &V::PierceUp,
                         nullptr,
                         1,
                         true,
                         106,
                         "Eff/FrostCharge",
                         kChargeAt,
                         {},
                         nullptr,
                         "PierceUpEnd"};

// The one status whose end does more than clear its flag: SilenceModeEnd may also restart the
// ready pulse.
constexpr Mode kSilence{&Army::hero_Silence, 11, "Eff/SoulMuzzlePurple", {}, {}, "Eff/TypingMessage",
                        {-5, 8, -15},        {}, "SilenceModeEnd"};
constexpr Mode kBondage{&Army::hero_Bondage, 12,          "Eff/EnergyNovaMuzzlePink",
                        {0, -5, 0},          {-45, 0, 0}, "Eff/MagicZonePink",
                        {0, 3, -15},         {-90, 0, 0}, "BondageEnd"};
constexpr Mode kFaint{
    &Army::hero_Faint, 13,        "Eff/StunExplosion2", {}, {}, "Eff/StunnedCirclingStars", {0, 10, -150},
    {-90, 0, 0},       "FaintEnd"};
constexpr Mode kSleep{
    &Army::hero_Sleep, 14, "Eff/GlitterExplosionGreen", {}, {}, "Eff/SleepingZzZ", {0, 5, -30}, {-90, 0, 0},
    "SleepModeEnd"};

}  // namespace

// Places a floating label at the hero's position, raised by dy and at depth -7. The code selects
// the kind of label and the value is passed along with it; callers with no number to show pass 0.
void Army::ShowLabel(int value, int code, float delay, float dy) {
    // A hero without a label template still gets its buffs and casts; just the label is left out.
    if (!damageOb.valid()) return;
    const engine::Vector3 at = transform().position();
    engine::GameObject& label = engine::Instantiate(damageOb, engine::Vector3{at.x, at.y + dy, -7});
    auto* font = label.GetComponent<damageFont>();
    if (font == nullptr) {
        // An instance without the label component has nothing here to drive it, so it is removed
        // at once instead of being left in the scene.
        engine::Destroy(label);
    } else if (delay > 0) {
        font->initDamage(value, code, delay);
    } else {
        font->initDamage(value, code);
    }
}

// The common path of the stat changes: refuse if immune, show the effects, move the end call,
// change the stat, record the percentage, schedule the end, show the label. A new stat change
// needs a row, a one-line wrapper, an end method and an entry in BindBuffCalls.
void Army::ApplyStat(const StatRow& row, float percent, float endTime, float delay) {
    const bool weakening = row.sign < 0;
    // Immunity is tested before anything is shown or scheduled, so a refused weakening leaves no
    // trace. Strengthenings pass regardless of hero_CC.
    if (weakening && hero_CC) return;
    engine::Transform* self = &transform();
    if (weakening) unitparts::Effect(kHitEffect, self, {0, 0, -7});
    // The effect gets the same duration as the buff, so the picture and the changed stat run out
    // together.
    unitparts::LastingEffect(row.lasting, self, row.lastingAt, endTime)
        .transform()
        .SetLocalEulerAngles(row.lastingEuler);
    if (row.aura) unitparts::Effect(row.aura, self, kChargeAt);
    if (weakening) SoundManager::instance().PlaySe(kHitSound);

    // Without this, the end of an earlier application would cut the new one short. A 5 second buff
    // renewed after 3 seconds must end at 8, not at 5. This cancels the row's own end and leaves
    // the twin's in place.
    CancelInvoke(row.end);
    // The change is taken from the base even when it is added, so stacking is linear: twice 10
    // percent on 300 goes 330, 360, not 363. For a weakening of 20 percent on 50 it is -10,
    // leaving 40.
    const float change = this->*row.base * row.sign * percent / 100;
    this->*row.stat = (row.added ? this->*row.stat : this->*row.base) + change;
    // Follows the same rule as the stat, so a stacked buff records the sum: 10 and 10 show as 20.
    timed.*row.value = row.added ? timed.*row.value + percent : percent;
    // The two search extents are derived from the range, 250 becoming 2.5, and have to be
    // refreshed whenever hero_atkRng changes or the hero would go on using the old reach.
    if (row.stat == &Army::hero_atkRng) hero_atkRngX = hero_atkRngY = hero_atkRng / 100;
    Invoke(row.end, endTime);
    // The percentage is shown without a sign and cut to a whole number, so 12.7 reads 12; the
    // label code tells up from down.
    ShowLabel(static_cast<int>(percent), row.label, weakening ? delay : 0);
}

// Restores the stat by copying the base rather than by subtracting the change, so rounding cannot
// build up and running it twice gives the same result.
void Army::EndStat(const StatRow& row) {
    // One base copy per stat: the first end on it ends every buff and weakening of it.
    this->*row.stat = this->*row.base;
    // The restored range needs its extents derived again, just as in ApplyStat.
    if (row.stat == &Army::hero_atkRng) hero_atkRngX = hero_atkRngY = hero_atkRng / 100;
    // The stat is back at its base, so neither this percentage nor the twin's still applies;
    // leaving one would make a later stacking or the inspector count a buff that is gone.
    timed.*row.value = 0;
    if (row.twin) timed.*row.twin = 0;
}

// The status counterpart of ApplyStat. There is no amount, just a flag and a duration, and the
// four flags are independent, so several statuses can run at once.
void Army::ApplyMode(const ModeRow& row, float endTime, float delay) {
    if (hero_CC) return;
    engine::Transform* self = &transform();
    unitparts::Effect(kHitEffect, self, {0, 0, -7});
    unitparts::Effect(row.burst, self, row.burstAt).transform().SetLocalEulerAngles(row.burstEuler);
    unitparts::LastingEffect(row.lasting, self, row.lastingAt, endTime)
        .transform()
        .SetLocalEulerAngles(row.lastingEuler);
    SoundManager::instance().PlaySe(kHitSound);
    ShowLabel(0, row.label, delay);
    // A renewed status runs for the new duration from now, even if that is shorter: with 4 seconds
    // left, a fresh 2 second status ends in 2.
    CancelInvoke(row.end);
    this->*row.flag = true;
    Invoke(row.end, endTime);
}

// The last argument of the weakenings and statuses delays the label alone; the stat or flag
// changes at once.
void Army::DamageDown(float downDamage, float endTime, float _Dtime) {
    ApplyStat(kDamageDown, downDamage, endTime, _Dtime);
}
void Army::AttackSpeedDown(float downSpeed, float endTime, float _Dtime) {
    ApplyStat(kAttackSpeedDown, downSpeed, endTime, _Dtime);
}
void Army::AttackRangeDown(float downRange, float endTime, float _Dtime) {
    ApplyStat(kAttackRangeDown, downRange, endTime, _Dtime);
}
void Army::SilenceMode(float endTime, float _Dtime) { ApplyMode(kSilence, endTime, _Dtime); }
void Army::BondageMode(float endTime, float _Dtime) { ApplyMode(kBondage, endTime, _Dtime); }
void Army::FaintMode(float endTime, float _Dtime) { ApplyMode(kFaint, endTime, _Dtime); }
void Army::SleepMode(float endTime, float _Dtime) { ApplyMode(kSleep, endTime, _Dtime); }
// Strengthenings pass a delay of 0, and ApplyStat would ignore another value for them.
void Army::AttackDmgUp(float upDmg, float endTime) { ApplyStat(kAttackDmgUp, upDmg, endTime, 0); }
void Army::AttackSpeedUp(float upSpeed, float endTime) { ApplyStat(kAttackSpeedUp, upSpeed, endTime, 0); }
void Army::AttackRangeUp(float upRange, float endTime) { ApplyStat(kAttackRangeUp, upRange, endTime, 0); }
void Army::CriUp(float upCri, float endTime) { ApplyStat(kCriUp, upCri, endTime, 0); }
void Army::AttackCriUp(float upCriup, float endTime) { ApplyStat(kAttackCriUp, upCriup, endTime, 0); }
void Army::PierceUp(float upPierce, float endTime) { ApplyStat(kPierceUp, upPierce, endTime, 0); }

// Works at once and needs no end call. The gauge counts up towards its maximum, so a shorter wait
// is an addition: 12 of 20 with 3 becomes 15.
void Army::AskillCoolTimeDown(float downCoolTime) {
    unitparts::Effect("Eff/FrostMuzzleBig", &transform(), kChargeAt)
        .transform()
        .SetLocalEulerAngles({-90, 0, 0});
    hero_aSkill_coolTime += downCoolTime;  // the frame step clamps the gauge when it next ticks
    ShowLabel(static_cast<int>(downCoolTime), 107);
}

// The ends take no arguments so that they can be bound by name; each one hands its row to EndStat.
void Army::DamageDownEnd() { EndStat(kDamageDown); }
void Army::AttackSpeedDownEnd() { EndStat(kAttackSpeedDown); }
void Army::AttackRangeDownEnd() { EndStat(kAttackRangeDown); }
void Army::AttackDmgUpEnd() { EndStat(kAttackDmgUp); }
void Army::AttackSpeedUpEnd() { EndStat(kAttackSpeedUp); }
void Army::AttackRangeUpEnd() { EndStat(kAttackRangeUp); }
void Army::CriUppEnd() { EndStat(kCriUp); }
void Army::AttackCriUpEnd() { EndStat(kAttackCriUp); }
void Army::PierceUpEnd() { EndStat(kPierceUp); }

void Army::SilenceModeEnd() {
    // Cleared before the pulse is restarted, so the hero no longer counts as silenced when the
    // skill is offered again. The test on the maximum keeps a hero with a maximum of 0 from
    // passing as full, since 0 >= 0 holds.
    hero_Silence = false;
    // The frame step withdrew the ready skill while the hero was silenced; a full gauge pulses again.
    if (skillOn || (hero_aSkill_coolTimeMax > 0 && hero_aSkill_coolTime >= hero_aSkill_coolTimeMax))
        StartReadyPulse();
}
void Army::BondageEnd() { hero_Bondage = false; }
void Army::FaintEnd() { hero_Faint = false; }
void Army::SleepModeEnd() { hero_Sleep = false; }

// Connects the end names used by the rows to their methods. An end that is scheduled but not
// listed here would have no method behind it, and its buff or status would stay on.
void Army::BindBuffCalls() {
    static constexpr std::pair<const char*, void (Army::*)()> kCalls[] = {
        {"DamageDownEnd", &Army::DamageDownEnd},
        {"AttackSpeedDownEnd", &Army::AttackSpeedDownEnd},
        {"AttackRangeDownEnd", &Army::AttackRangeDownEnd},
        {"SilenceModeEnd", &Army::SilenceModeEnd},
        {"BondageEnd", &Army::BondageEnd},
        {"FaintEnd", &Army::FaintEnd},
        {"SleepModeEnd", &Army::SleepModeEnd},
        {"AttackDmgUpEnd", &Army::AttackDmgUpEnd},
        {"AttackSpeedUpEnd", &Army::AttackSpeedUpEnd},
        {"AttackRangeUpEnd", &Army::AttackRangeUpEnd},
        {"CriUppEnd", &Army::CriUppEnd},
        {"AttackCriUpEnd", &Army::AttackCriUpEnd},
        {"PierceUpEnd", &Army::PierceUpEnd},
    };
    // The member pointer is copied into the closure and the hero is captured as this, so a bound
    // call acts on the hero that bound it.
    for (const auto& [name, op] : kCalls) Bind(name, [this, op] { (this->*op)(); });
}

// Reports state without changing it, for the inspector.
void Army::InspectBuffs(engine::FieldList& in) const {
    // The time left on each status's end call (the flags are in the field table), then each timed value and
    // the time left on its end.
    const char* modeEnds[] = {"SilenceModeEnd", "BondageEnd", "FaintEnd", "SleepModeEnd"};
    for (const char* end : modeEnds) in.Field(end, InvokeTimeLeft(end));
    const std::pair<const char*, const StatRow*> stats[] = {{"DamageDown", &kDamageDown},
                                                            {"AttackSpeedDown", &kAttackSpeedDown},
                                                            {"AttackRangeDown", &kAttackRangeDown},
                                                            {"AttackDmgUp", &kAttackDmgUp},
                                                            {"AttackSpeedUp", &kAttackSpeedUp},
                                                            {"AttackRangeUp", &kAttackRangeUp},
                                                            {"CriUp", &kCriUp},
                                                            {"AttackCriUp", &kAttackCriUp},
                                                            {"PierceUp", &kPierceUp}};
    // Two fields per row: the recorded percentage under the buff's name, then the remaining time
    // under the name of its end.
    for (const auto& [name, row] : stats) {
        in.Field(name, timed.*row->value);
        in.Field(row->end, InvokeTimeLeft(row->end));
    }
}
