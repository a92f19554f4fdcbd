// The engine's own seeded random source (PCG32); tests can script the next draws.
#include "platform/engine/Random.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace engine {

// The same seed always gives the same sequence. Values still waiting from Script are dropped, so
// scripting has to come after seeding.
void RandomSource::Seed(uint64_t seed) {
    state_ = 0;
    // The low bit is set because the generator needs an odd increment to run through all its
    // states.
    inc_ = (seed << 1u) | 1u;
    Next();
    state_ += 0x853c49e6748fea9bULL ^ seed;
    Next();
    scripted_.clear();
}

// The output is made from the state before the step; the multiplication wraps at 64 bits on
// purpose.
uint32_t RandomSource::Next() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // Rotates right by rot, 0 to 31. The mask keeps the left shift below 32 when rot is 0.
    return (xorshifted >> rot) | (xorshifted << ((-rot) & 31));
}

// A scripted value is used up even when the range is empty, while an empty range takes no real
// draw. Scripted 7.9 in 0 to 5 is cut to 7, then held to 4.
int RandomSource::Range(int min, int maxExclusive) {
    if (!scripted_.empty()) {
        double v = scripted_.front();
        scripted_.pop_front();
        if (maxExclusive <= min) return min;
        int i = static_cast<int>(std::trunc(v));
        return std::clamp(i, min, maxExclusive - 1);
    }
    if (maxExclusive <= min) return min;
    // Widened before subtracting, as the full int range would overflow an int.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps the draw unbiased.
    uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    // For a span of 6, 2^32 leaves 4 over, so the top four draws are taken again.
    uint64_t r;
    do r = Next();
    while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float RandomSource::Range(float min, float maxInclusive) {
    if (!scripted_.empty()) {
        double v = scripted_.front();
        scripted_.pop_front();
        float lo = std::min(min, maxInclusive), hi = std::max(min, maxInclusive);
        return std::clamp(static_cast<float>(v), lo, hi);
    }
    // 24 bits fit a float exactly, and dividing by 2^24 - 1 lets t reach both 0 and 1.
    float t = static_cast<float>(Next() >> 8) / static_cast<float>((1u << 24) - 1);
    return min + (maxInclusive - min) * t;
}

float RandomSource::Value() { return Range(0.0f, 1.0f); }

// Values queue behind those still waiting; each Range or Value call takes one.
void RandomSource::Script(const std::vector<double>& values) {
    scripted_.insert(scripted_.end(), values.begin(), values.end());
}

int Random::Range(int min, int maxExclusive) { return Engine::Current().random().Range(min, maxExclusive); }
float Random::Range(float min, float maxInclusive) {
    return Engine::Current().random().Range(min, maxInclusive);
}
float Random::value() { return Engine::Current().random().Value(); }

}  // namespace engine
