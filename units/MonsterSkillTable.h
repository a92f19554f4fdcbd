// The monster skills by kind: which building blocks a skill runs in order, and the buffs, heals and hero
// debuffs of each block.
#pragma once

namespace monsterskills {

// The building blocks: a buff on the monster itself, buffs on the monsters around it, debuff shots at the
// heroes around it, the burst effect, a heal over time for the monsters around it.
enum class Step : unsigned char { Self, Allies, Heroes, Burst, Regen };

struct Dispatch {
    Step steps[4]{};
    int count = 0;  // 0: the kind only takes the skill pose
    float regenSeconds = 0;
};

enum class Buff : unsigned char { Heal, Defence, Speed, Block, Dodge, PerfectShield, Shield };

// A heal in percent of the maximum, defence and speed in percent, block and dodge in points, shield
// charges; seconds for the timed ones; the label's delay.
struct BuffStep {
    Buff buff;
    float value;
    float seconds;
    float labelDelay;
};

struct Buffs {
    BuffStep steps[2]{};
    int count = 0;
};

enum class Debuff : unsigned char {
    DamageDown,
    AttackSpeedDown,
    AttackRangeDown,
    Silence,
    Bondage,
    Faint,
    Sleep
};

// A percentage (0 for the four modes), seconds and the label's delay.
struct DebuffStep {
    Debuff op;
    float value;
    float seconds;
    float labelDelay;
};

struct Shots {
    const char* projectile = nullptr;  // none: the debuffs land without a shot
    DebuffStep steps[2]{};
    int count = 0;
};

Dispatch DispatchOf(int kind);
Buffs SelfBuffsOf(int kind);
Buffs AllyBuffsOf(int kind);
// Heal per tick in percent of each ally's maximum hit points; 0 for a kind without a heal.
float RegenPercent(int kind);
Shots HeroDebuffsOf(int kind);

}  // namespace monsterskills
