// How much of a hit a monster's defence lets through.
#pragma once

// Damage factor of a defence value: 1 at 0, 0.775 at 1000, tending to 0.1; single precision in the game's
// order.
float MonsterDefenceFactor(float mon_def);
