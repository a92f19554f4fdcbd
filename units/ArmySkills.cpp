// A battle hero's skills: casting, the range marker and hero 104's area passive (the hero skills fill them
// in).
#include "units/Army.h"

void Army::Skill(int /*num*/) {}

void Army::ActiveRangeOn() {}

void Army::rangeOn(int /*num*/) {}

void Army::hero104_PassiveSkill() {}
