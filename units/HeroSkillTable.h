// How each hero's active skill starts: the delay of its first step, its opening effect, when its circle
// hides.
#pragma once

namespace heroskills {

struct CastRow {
    int hero;
    const char* step;     // the delayed call of the first step; heroes 103 and 104 start theirs at once
    float stepDelay;      // seconds before the step
    const char* opening;  // effect shown on the hero at the cast; none for hero 54, whose cast is its own
    float circleHidden;   // seconds after the step starts at which "SkillEnd" hides the circle; below 0: the
                          // skill's duration + 1
};

// The row of a hero, or nullptr for an id without an active skill.
const CastRow* FindCast(int hero);

}  // namespace heroskills
