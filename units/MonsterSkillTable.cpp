// The monster skill tables, kind by kind.
#include "units/MonsterSkillTable.h"

#include <initializer_list>

namespace monsterskills {

namespace {

// Describes every monster kind's skill as plain data. DispatchOf lists the steps a kind takes and
// their order, and the other functions supply what those steps apply: self buffs, ally buffs,
// regeneration and hero debuffs. The tables must agree, so a kind with a Self, Allies, Regen or
// Heroes step has an entry in the matching function, and a kind without that step has none. An
// unlisted kind gets an empty result, or 0 for regeneration. The short helpers here only keep the
// tables compact.
constexpr Step S = Step::Self, A = Step::Allies, H = Step::Heroes, B = Step::Burst, R = Step::Regen;

// Copies the steps in the order written, so the order in a table row is the order stored. A list
// must fit the steps array; the longest one here has four. Lists with a Regen step also pass
// regenSeconds, and the others leave it at 0.
Dispatch Steps(std::initializer_list<Step> steps, float regen = 0) {
    Dispatch d;
    for (Step s : steps) d.steps[d.count++] = s;
    d.regenSeconds = regen;
    return d;
}

constexpr float kLater = 0.3f;  // the second label of a pair waits this long

// Only the percentage is filled in: a heal has no seconds and no delay.
BuffStep Heal(float percent) { return {Buff::Heal, percent, 0, 0}; }
BuffStep Def(float percent, float seconds, float delay = 0) {
    return {Buff::Defence, percent, seconds, delay};
}
BuffStep Speed(float percent, float seconds, float delay = 0) {
    return {Buff::Speed, percent, seconds, delay};
}
BuffStep Block(float points, float seconds, float delay = 0) { return {Buff::Block, points, seconds, delay}; }
BuffStep Dodge(float points, float seconds, float delay = 0) { return {Buff::Dodge, points, seconds, delay}; }
// The amount is 0 because this buff is described by its duration alone.
BuffStep Perfect(float seconds) { return {Buff::PerfectShield, 0, seconds, 0}; }
// The opposite of Perfect: the amount is a number of charges and the seconds stay 0.
BuffStep Charges(float n, float delay = 0) { return {Buff::Shield, n, 0, delay}; }

// The second slot merely repeats the first to fill the pair. The count of 1 is what marks it as
// unused, so a reader must go by the count or the buff would apply twice.
Buffs Of(BuffStep a) { return {{a, a}, 1}; }
Buffs Of(BuffStep a, BuffStep b) { return {{a, b}, 2}; }

DebuffStep Dmg(float p, float s, float d = 0) { return {Debuff::DamageDown, p, s, d}; }
DebuffStep Spd(float p, float s, float d = 0) { return {Debuff::AttackSpeedDown, p, s, d}; }
DebuffStep Rng(float p, float s, float d = 0) { return {Debuff::AttackRangeDown, p, s, d}; }
// Silence, bondage, faint and sleep carry no amount, only seconds; the three debuffs above need
// both.
DebuffStep Silence(float s) { return {Debuff::Silence, 0, s, 0}; }
DebuffStep Bond(float s) { return {Debuff::Bondage, 0, s, 0}; }
DebuffStep Faint(float s) { return {Debuff::Faint, 0, s, 0}; }
DebuffStep Sleep(float s) { return {Debuff::Sleep, 0, s, 0}; }

// Fills the spare slot with a copy, as Of does, so here too the count decides how many debuffs are
// real.
Shots Shot(const char* projectile, DebuffStep a) { return {projectile, {a, a}, 1}; }
Shots Shot(const char* projectile, DebuffStep a, DebuffStep b) { return {projectile, {a, b}, 2}; }

constexpr const char* k5 = "Tan/Projectile 7Test5";
constexpr const char* k6 = "Tan/Projectile 7Test6";
constexpr const char* k20 = "Tan/Projectile 20";
constexpr const char* k21 = "Tan/Projectile 21";
// Marks a skill without a projectile. Every kind that uses it also has a Burst step in DispatchOf.
constexpr const char* kNone = nullptr;

}  // namespace

// To add a kind, list its steps here and then give it an entry in the function behind each step;
// Burst has no table of its own in this group.
Dispatch DispatchOf(int kind) {
    switch (kind) {
        case 4:
        case 10:
        case 19:
        case 22:
        case 26:
        case 29:
        case 32:
        case 34:
        case 38:
        case 46:
        case 54:
        case 69:
        case 71:
        case 72:
        case 75:
        case 77:
        case 82:
        case 87:
        case 96:
        case 97:
        case 130:
            return Steps({H});
        case 6:
        case 12:
        case 13:
        case 14:
        case 15:
        case 17:
        case 20:
        case 25:
        case 28:
        case 31:
        case 36:
        case 39:
        case 44:
        case 47:
        case 51:
        case 57:
        case 60:
        case 61:
        case 64:
        case 78:
        case 84:
        case 85:
        case 86:
        case 95:
        case 103:
        case 105:
        case 106:
        case 107:
        case 109:
        case 116:
        case 117:
        case 129:
            return Steps({S});
        case 8:
        case 30:
        case 33:
            // These kinds need entries in both HeroDebuffsOf and SelfBuffsOf. Kind 33 is the one
            // with a Burst step that names a projectile as well.
            return Steps({H, S, B});
        case 27:
        case 37:
        case 42:
        case 67:
        case 68:
        case 102:
        case 132:
        case 537:
            return Steps({A});
        case 43:
        case 56:
        case 83:
        case 547:
            // The seconds given here go with the percentage in RegenPercent: kind 43 has 2 seconds
            // and 8 percent.
            return Steps({R}, 2);
        case 70:
            return Steps({R, S}, 2);
        case 73:
            return Steps({S, A});
        case 74:
        case 98:
            // Kinds 74 and 98 share this row but not their strength: RegenPercent gives 12 for the
            // first and 8 for the second.
            return Steps({A, R}, 2);
        case 76:
        case 88:
            return Steps({H, S});
        case 503:
        case 504:
        case 505:
        case 507:
        case 509:
        case 514:
        case 531:
            return Steps({A, H, B});
        case 512:
        case 538:
        case 541:
        case 548:
            return Steps({S, H, B});
        case 515:
            // Same steps as kind 517 with 8 seconds instead of 2, and 5 percent instead of 20.
            return Steps({R, A, H, B}, 8);
        case 516:
            return Steps({R, H, S, B}, 6);
        case 517:
            return Steps({R, A, H, B}, 2);
        case 539:
            return Steps({H, B});
        case 542:
            // Regen is stored last here, while kinds 515 to 517 have it first.
            return Steps({A, H, B, R}, 6);
        case 552:
            // The only row with Burst ahead of Heroes.
            return Steps({R, B, H}, 8);
        default:
            // An empty dispatch: a kind not listed above has no skill steps.
            return {};
    }
}

// The order inside Of is the order of the pair, and the delayed buff is the one whose label comes
// second.
Buffs SelfBuffsOf(int kind) {
    switch (kind) {
        case 6:
        case 86:
        case 116:
            return Of(Heal(20));
        case 30:
        case 39:
            return Of(Heal(30));
        case 8:
            return Of(Def(1000, 5));
        case 25:
        case 78:
        case 117:
            return Of(Def(500, 5));
        case 28:
        case 107:
            // The heal has no delay and the defence label follows 0.3 seconds later, so the two do
            // not appear at once.
            return Of(Heal(20), Def(500, 5, kLater));
        case 31:
            // A pair without a delay on either part, unlike kinds 28 and 107 above.
            return Of(Heal(30), Def(500, 5));
        case 12:
        case 61:
            return Of(Dodge(30, 5));
        case 13:
        case 17:
        case 33:
        case 36:
        case 44:
        case 60:
        case 84:
        case 85:
        case 105:
            return Of(Speed(30, 5));
        case 51:
            return Of(Speed(20, 5));
        case 73:
            return Of(Speed(30, 7));
        case 88:
            return Of(Speed(30, 3));
        case 14:
        case 20:
        case 47:
        case 57:
            return Of(Block(50, 5));
        case 15:
            return Of(Speed(30, 5), Perfect(5));
        case 64:
            return Of(Speed(30, 5), Dodge(30, 5, kLater));
        case 70:
            // A single buff with a delay, because this kind's Regen step comes before its Self
            // step in DispatchOf. Kind 516 is set up the same way.
            return Of(Dodge(30, 7, kLater));
        case 76:
            return Of(Perfect(4));
        case 95:
            // Holds the same two buffs as kind 64, in reverse order, so here the speed is the
            // delayed one.
            return Of(Dodge(30, 5), Speed(30, 5, kLater));
        case 103:
            return Of(Heal(20), Block(75, 5));
        case 106:
        case 538:
            return Of(Heal(20), Dodge(30, 5, kLater));
        case 109:
            return Of(Block(75, 5), Def(1000, 5, kLater));
        case 129:
            return Of(Charges(5));
        case 512:
            return Of(Perfect(5), Speed(50, 5, kLater));
        case 516:
            return Of(Dodge(50, 5, kLater));
        case 541:
            return Of(Dodge(70, 5));
        case 548:
            return Of(Heal(30), Speed(30, 5, kLater));
        default:
            return {};
    }
}

Buffs AllyBuffsOf(int kind) {
    switch (kind) {
        case 27:
        case 102:
            return Of(Speed(30, 7));
        case 503:
            return Of(Speed(50, 5));
        case 505:
            return Of(Speed(30, 5));
        case 514:
        case 515:
        case 517:
            // Kind 514 has the delay too, though it has no Regen step in DispatchOf.
            return Of(Speed(30, 7, kLater));
        case 37:
            return Of(Def(500, 7));
        case 542:
            return Of(Def(1000, 5, kLater));
        case 42:
        case 132:
            return Of(Charges(2));
        case 74:
        case 98:
            return Of(Charges(2, kLater));
        case 504:
        case 531:
        case 537:
            return Of(Charges(3));
        case 67:
        case 68:
        case 73:
            // Kind 73 also has a self buff, so its own speed and its allies' dodge come from two
            // different tables.
            return Of(Dodge(20, 7));
        case 507:
        case 509:
            return Of(Block(50, 7), Def(500, 7, kLater));
        default:
            return {};
    }
}

// Its nonzero entries are exactly the kinds with a Regen step, and how many seconds go with each
// percentage is set in DispatchOf.
float RegenPercent(int kind) {
    switch (kind) {
        case 43:
        case 56:
        case 83:
        case 98:
            return 8;
        case 70:
        case 74:
            return 12;
        case 517:
        case 547:
            return 20;
        case 515:
        case 516:
        case 542:
            return 5;
        case 552:
            return 3.5f;
        default:
            return 0;
    }
}

// Pairs a projectile with one or two debuffs; the seconds belong to each debuff, so the two halves
// can end at different times.
Shots HeroDebuffsOf(int kind) {
    switch (kind) {
        case 4:
        case 19:
            return Shot(k5, Spd(30, 3));
        case 10:
            return Shot(k6, Rng(30, 3));
        case 82:
            return Shot(k5, Rng(30, 3));
        case 77:
            return Shot(k5, Dmg(30, 3));
        case 29:
            return Shot(k5, Spd(50, 3), Dmg(50, 3, kLater));
        case 32:
            // The damage debuff lasts 4 seconds and the attack speed debuff 3, so they do not end
            // together.
            return Shot(k5, Dmg(50, 4), Spd(50, 3, kLater));
        case 96:
            return Shot(k5, Spd(50, 3), Rng(50, 3, kLater));
        case 69:
            return Shot(k20, Dmg(50, 4), Spd(50, 4, kLater));
        case 87:
            // Both halves are delayed by the same 0.3 seconds, while the other pairs delay at most
            // the second.
            return Shot(k20, Rng(50, 3, kLater), Spd(50, 3, kLater));
        case 22:
        case 71:
            return Shot(k20, Bond(2));
        case 26:
            return Shot(k5, Faint(1.5f));
        case 33:
        case 72:
        case 75:
        case 130:
            return Shot(k20, Faint(1.5f));
        case 8:
        case 30:
            // Same faint as the group above, but without a projectile.
            return Shot(kNone, Faint(1.5f));
        case 34:
            return Shot(k6, Silence(2.5f));
        case 88:
            return Shot(k20, Silence(2.5f));
        case 38:
            return Shot(k6, Silence(2.5f), Spd(50, 3, kLater));
        case 76:
            return Shot(k20, Silence(2.5f), Rng(50, 5, kLater));
        case 46:
            return Shot(k5, Sleep(3));
        case 54:
            return Shot(k21, Sleep(3));
        case 97:
            return Shot(k21, Sleep(3), Dmg(50, 3, kLater));
        case 503:
            return Shot(kNone, Rng(50, 5));
        case 504:
        case 516:
            return Shot(kNone, Bond(4));
        case 505:
            return Shot(kNone, Silence(5), Spd(50, 5, kLater));
        case 507:
            return Shot(kNone, Dmg(50, 7), Spd(50, 7, kLater));
        case 509:
            return Shot(kNone, Dmg(70, 7));
        case 512:
        case 548:
            return Shot(kNone, Faint(3));
        case 514:
        case 517:
            return Shot(kNone, Sleep(7));
        case 515:
            // Both parts start without a delay, unlike the similar pair of kind 505.
            return Shot(kNone, Silence(7), Spd(50, 7));
        case 531:
        case 542:
            return Shot(kNone, Silence(5), Rng(50, 5, kLater));
        case 538:
            return Shot(kNone, Spd(30, 5));
        case 539:
            return Shot(kNone, Silence(5));
        case 541:
            return Shot(kNone, Spd(50, 5), Rng(50, 5, kLater));
        case 552:
            return Shot(kNone, Spd(50, 5));
        default:
            return {};
    }
}

}  // namespace monsterskills
