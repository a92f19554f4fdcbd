// A monster's timed statuses: silence, bondage, faint, sleep and fear, and the defence, speed, block and
// dodge debuffs, with the immunities and protections of its kind.
#include <iterator>
#include <string>
#include <utility>

#include "core/SoundManager.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "units/Enemy.h"
#include "units/UnitParts.h"

// One crowd-control mode: its flags, labels, effects and end call.
struct Enemy::ModeRow {
    // Pointers to members let one ApplyMode serve all five modes: the row says which flag to test
    // and which to set.
    bool Enemy::*immunity;
    int immunityLabel;
    bool Enemy::*flag;
    int statusLabel;
    const char* burst;
    engine::Vector3 burstAt, burstEuler;
    const char* lasting;
    engine::Vector3 lastingAt, lastingEuler;
    bool lastingAtStatusHeight;  // the lasting effect's y is the kind's status height x 10
    // When set, the lasting effect is scaled by the monster's size. The burst is scaled in every
    // mode.
    bool lastingSized;
    // A null name means the mode starts silently.
    const char* sound;
    // Used both to cancel and to schedule the end, so it must equal a name bound in
    // BindStatusCalls.
    const char* end;
};

// One debuff: the stat it lowers, from the base or from the current value, its label, effect and end call.
struct Enemy::DebuffRow {
    // The live value that the rest of the code reads, such as mon_def in Damage. The base beside
    // it stays unchanged and is what the end call restores.
    float Enemy::*stat;
    float Enemy::*base;
    // Records the percentage in force. InspectStatuses reports it, and the stat itself is not
    // calculated from it.
    float Enemy::TimedValues::*value;
    bool fromBase;  // a repeat replaces; otherwise a repeat lowers the stat again
    int label;
    const char* lasting;
    // True hangs the effect on effGameObject, which MonDead hides. False hangs it on the monster
    // itself.
    bool onHolder;
    engine::Vector3 at, euler;
    const char* end;
};

namespace {

// Labels for a status that takes hold wait this long. Labels for a refused one get no delay.
constexpr float kLabelDelay = 0.3f;
constexpr int kCcProtectionLabel = 204;
constexpr int kDebuffProtectionLabel = 211;

using Mode = Enemy::ModeRow;
using Debuff = Enemy::DebuffRow;

// With the status height flag set, the zero y of the lasting effect is only a placeholder that
// ApplyMode replaces.
constexpr Mode kSilence{&Enemy::bSilence,
                        206,
                        &Enemy::mon_Silence,
                        11,
                        "Eff/SoulMuzzlePurple",
                        {},
                        {},
                        "Eff/TypingMessage",
                        {0, 0, -15},
                        {},
                        true,
                        false,
                        nullptr,
                        "SilenceModeEnd"};
// While this flag is set, each hit in Damage clears block and dodge. BondageEnd puts them back.
constexpr Mode kBondage{&Enemy::bBondage,
                        207,
                        &Enemy::mon_Bondage,
                        12,
                        "Eff/EnergyNovaMuzzlePink",
                        {0, -5, 0},
                        {-45, 0, 0},
                        "Eff/MagicZonePink",
                        {0, 0, -150},
                        {-90, 0, 0},
                        false,
                        true,
                        nullptr,
                        "BondageEnd"};
// Damage reads this flag to leave out defence on ordinary hits.
constexpr Mode kFaint{&Enemy::bFaint,
                      208,
                      &Enemy::mon_Faint,
                      13,
                      "Eff/StunExplosion2",
                      {},
                      {},
                      "Eff/StunnedCirclingStars",
                      {0, 0, -150},
                      {-90, 0, 0},
                      true,
                      false,
                      nullptr,
                      "FaintEnd"};
// The status height is not used here, so the y of 5 stands for every kind.
constexpr Mode kSleep{&Enemy::bSleep,
                      209,
                      &Enemy::mon_Sleep,
                      14,
                      "Eff/GlitterExplosionGreen",
                      {},
                      {},
                      "Eff/SleepingZzZ",
                      {0, 5, -30},
                      {-90, 0, 0},
                      false,
                      true,
                      nullptr,
                      "SleepModeEnd"};
// The one mode with a sound. ApplyMode also recognises it by its flag pointer and shows the bars
// for it.
constexpr Mode kFear{&Enemy::bFear,
                     210,
                     &Enemy::mon_horror,
                     15,
                     "Eff/ShadowExplosion",
                     {},
                     {},
                     "Eff/Modify_Fear",
                     {0, 0, -15},
                     {-90, 0, 0},
                     true,
                     false,
                     "etfx_explosion_dark01",
                     "HorrorModeEnd"};

// Works from the base, so a new defence debuff replaces an active DefUp as well as an earlier
// DefDown.
constexpr Debuff kDefDown{&Enemy::mon_def,
                          &Enemy::df_mon_def,
                          &Enemy::TimedValues::DefDown,
                          true,
                          408,
                          "Eff/DamageOverTimeLight",
                          true,
                          {0, 0, -15},
                          {-90, 0, 0},
                          "DefDownEnd"};
constexpr Debuff kSpeedDown{&Enemy::mon_mvSpd,
                            &Enemy::df_mon_mvSpd,
                            &Enemy::TimedValues::SpeedDown,
                            true,
                            402,
                            "Eff/DamageOverTimeStorm",
                            true,
                            {0, 0, -15},
                            {90, 0, 0},
                            "SpeedDownEnd"};
// Works from the current value, so it takes its share off a buffed block and repeated debuffs add
// up.
constexpr Debuff kBlockDown{&Enemy::mon_block,
                            &Enemy::df_mon_block,
                            &Enemy::TimedValues::BlockDown,
                            false,
                            403,
                            "Eff/DamageOverTimeLightning",
                            false,
                            {0, 0, -15},
                            {90, 0, 0},
                            "BlockDownEnd"};
constexpr Debuff kDodgeDown{&Enemy::mon_dodge,
                            &Enemy::df_mon_dodge,
                            &Enemy::TimedValues::DodgeDown,
                            false,
                            404,
                            "Eff/DamageOverTimeShadow",
                            true,
                            {0, -5, -15},
                            {90, 0, 0},
                            "DodgeDownEnd"};

}  // namespace

engine::GameObject& Enemy::StatusEffect(const char* path, bool onHolder, engine::Vector3 local,
                                        engine::Vector3 euler, bool sized, float lifetime) {
    // Falls back to the monster's own transform when the holder is not wanted or no longer exists.
    engine::GameObject* holder = onHolder ? effGameObject.get() : nullptr;
    engine::Transform* parent = holder ? &holder->transform() : &transform();
    // Zero or more is passed on as the effect's lifetime. A negative value selects the plain
    // effect, which is given none.
    engine::GameObject& fx = lifetime >= 0 ? unitparts::LastingEffect(path, parent, local, lifetime)
                                           : unitparts::Effect(path, parent, local);
    fx.transform().SetLocalEulerAngles(euler);
    // Multiplies the effect's own scale instead of replacing it: a size of 150 makes it one and a
    // half times as large.
    if (sized) fx.transform().SetLocalScale(fx.transform().localScale() * (mon_sizeScale / 100.0f));
    return fx;
}

// Refusals return before anything changes, so a mode already running keeps its flag and its timer.
// Otherwise the effects and label are shown, then the flag is set and its end scheduled.
void Enemy::ApplyMode(const ModeRow& m, float endTime) {
    const engine::Vector3 here = transform().position();
    // The mode's own immunity comes before the protection against all five.
    if (this->*m.immunity) {
        ShowLabel(here, 0, m.immunityLabel);
        return;
    }
    if (bCCProtection) {
        ShowLabel(here, 0, kCcProtectionLabel);
        return;
    }
    // Comparing the member pointer identifies the fear row without an extra field in the table.
    if (m.flag == &Enemy::mon_horror) {
        // Fear shows the bars as a hit does.
        SetScale(hpBarBG, {1, 1, 0});
        SetScale(hpBar, {maxHP != 0 ? currentHP / maxHP : 0, 1, 0});
        if (mon_aSkill_coolTime > 0) {
            SetShown(spBarPos, true);
            SetScale(spBarBG, {1, 1, 0});
        }
    }
    // The burst is given no lifetime, unlike the lasting effect below, which gets the length of
    // the mode.
    StatusEffect(m.burst, false, m.burstAt, m.burstEuler, true, -1);
    engine::Vector3 at = m.lastingAt;
    // The row is constant, so the height goes into a copy. A status height of 0.8 puts the effect
    // at y 8.
    if (m.lastingAtStatusHeight) at.y = _ccEfPosY * 10;
    StatusEffect(m.lasting, true, at, m.lastingEuler, m.lastingSized, endTime);
    if (m.sound) SoundManager::instance().PlaySe(m.sound);
    ShowLabel(here, 0, m.statusLabel, kLabelDelay);
    // The old end must go first, or it would clear the flag too early. A 3 second faint repeated
    // after 2 seconds ends at 5, and a shorter repeat can likewise bring the end forward.
    CancelInvoke(m.end);
    this->*m.flag = true;
    Invoke(m.end, endTime);
}

// Lowers one stat by a percentage of its base for a time. Protection refuses it before the stat,
// the recorded value or a running timer is touched.
void Enemy::ApplyDebuff(const DebuffRow& d, float percent, float endTime) {
    const engine::Vector3 here = transform().position();
    if (bDebuffProtection) {
        ShowLabel(here, 0, kDebuffProtectionLabel);
        return;
    }
    StatusEffect(d.lasting, d.onHolder, d.at, d.euler, true, endTime);
    // One timer serves all repeats, so the newest duration counts for the whole accumulated drop.
    CancelInvoke(d.end);
    // The drop is a share of the base in both kinds of row: base 40 with 25 percent gives 10,
    // whatever the current value is.
    const float drop = this->*d.base * percent / 100;
    // With that drop of 10, two defence debuffs leave 30 both times, while two block debuffs leave
    // 30 and then 20.
    this->*d.stat = (d.fromBase ? this->*d.base : this->*d.stat) - drop;
    // Follows the same rule as the stat: two debuffs of 25 record 25 when a repeat replaces and 50
    // when it accumulates.
    timed.*d.value = d.fromBase ? percent : timed.*d.value + percent;
    Invoke(d.end, endTime);
    ShowLabel(here, static_cast<int>(percent), d.label, kLabelDelay);
}

// These wrappers only choose the row. Immunity, effects and timing are all handled in ApplyMode.
void Enemy::SilenceMode(float endTime) { ApplyMode(kSilence, endTime); }
void Enemy::BondageMode(float endTime) { ApplyMode(kBondage, endTime); }
void Enemy::FaintMode(float endTime) { ApplyMode(kFaint, endTime); }
void Enemy::SleepMode(float endTime) { ApplyMode(kSleep, endTime); }
void Enemy::HorrorMode(float endTime) { ApplyMode(kFear, endTime); }

// Clearing the flag is enough for these four modes, as ApplyMode changes no stat. The lasting
// effect has its own lifetime.
void Enemy::SilenceModeEnd() { mon_Silence = false; }
void Enemy::FaintEnd() { mon_Faint = false; }
void Enemy::SleepModeEnd() { mon_Sleep = false; }
void Enemy::HorrorModeEnd() { mon_horror = false; }

void Enemy::BondageEnd() {
    mon_Bondage = false;
    // A hit during the bondage has set block and dodge to zero, so both return to the base here.
    // Buffs and debuffs from before are not brought back, which is why their recorded values are
    // cleared too.
    mon_block = df_mon_block;
    mon_dodge = df_mon_dodge;
    timed.BlockDown = timed.BlockUp = timed.DodgeDown = timed.DodgeUp = 0;
}

// The amount is a positive percentage to take off: 30 lowers the stat by 30 percent of its base.
void Enemy::DefDown(float upDef, float endTime) { ApplyDebuff(kDefDown, upDef, endTime); }
void Enemy::SpeedDown(float upSpeed, float endTime) { ApplyDebuff(kSpeedDown, upSpeed, endTime); }
void Enemy::BlockDown(float upBlock, float endTime) { ApplyDebuff(kBlockDown, upBlock, endTime); }
void Enemy::DodgeDown(float upDodge, float endTime) { ApplyDebuff(kDodgeDown, upDodge, endTime); }

// Each stat has one base copy: the first end on it ends every buff and debuff on it.
void Enemy::DefDownEnd() {
    // The timer of the opposite effect is left running. With a 10 second DefUp and a 3 second
    // DefDown, defence is at its base after 3 seconds, and the later end writes the same base
    // again if nothing new was applied.
    mon_def = df_mon_def;
    // Both records are cleared because the base value contains neither effect.
    timed.DefDown = timed.DefUp = 0;
}
void Enemy::SpeedDownEnd() {
    mon_mvSpd = df_mon_mvSpd;
    timed.SpeedDown = timed.SpeedUp = 0;
}
void Enemy::BlockDownEnd() {
    mon_block = df_mon_block;
    timed.BlockDown = timed.BlockUp = 0;
}
void Enemy::DodgeDownEnd() {
    // DodgeUpEnd also comes through here and then restores the skeleton's opacity itself.
    mon_dodge = df_mon_dodge;
    timed.DodgeDown = timed.DodgeUp = 0;
}

// Registers the end calls under the names used in the rows above. The ends of the buffs are
// registered in BindSkillCalls, so a monster needs both for its timers.
void Enemy::BindStatusCalls() {
    Bind("SilenceModeEnd", [this] { SilenceModeEnd(); });
    Bind("BondageEnd", [this] { BondageEnd(); });
    Bind("FaintEnd", [this] { FaintEnd(); });
    Bind("SleepModeEnd", [this] { SleepModeEnd(); });
    Bind("HorrorModeEnd", [this] { HorrorModeEnd(); });
    Bind("DefDownEnd", [this] { DefDownEnd(); });
    Bind("SpeedDownEnd", [this] { SpeedDownEnd(); });
    Bind("BlockDownEnd", [this] { BlockDownEnd(); });
    Bind("DodgeDownEnd", [this] { DodgeDownEnd(); });
}

void Enemy::InspectStatuses(engine::FieldList& in) const {
    // The time left on each mode's end (the flags are in the field table); each debuff's value and the time
    // left on its end.
    const char* modeEnds[] = {"SilenceModeEnd", "BondageEnd", "FaintEnd", "SleepModeEnd", "HorrorModeEnd"};
    for (const char* end : modeEnds) in.Field(end, InvokeTimeLeft(end));
    const std::pair<const char*, float> values[] = {{"DefDown", timed.DefDown},
                                                    {"SpeedDown", timed.SpeedDown},
                                                    {"BlockDown", timed.BlockDown},
                                                    {"DodgeDown", timed.DodgeDown}};
    for (const auto& [name, value] : values) {
        in.Field(name, value);
        // Appending End to the value's name must give the bound timer name, as DefDown gives
        // DefDownEnd.
        in.Field(std::string(name) + "End", InvokeTimeLeft(std::string(name) + "End"));
    }
}
