// How much of a hit a monster's defence lets through.
#include "units/MonsterDefence.h"

float MonsterDefenceFactor(float mon_def) {
    // A defence pushed below zero counts as none: near -3000 the curve would divide by zero.
    if (!(mon_def > 0.0f)) mon_def = 0.0f;
    const float kept = 100.0f * (mon_def + 30000.0f) / (10.0f * mon_def + 30000.0f);
    const float reduction = (100.0f - kept) / 100.0f;
    return 1.0f - reduction;
}
