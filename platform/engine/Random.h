// The engine's own seeded random source; tests can script the next draws.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <vector>

namespace engine {

class RandomSource {
  public:
    explicit RandomSource(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    // An integer in [min, maxExclusive); min when the range is empty.
    int Range(int min, int maxExclusive);
    // A float in [min, maxInclusive].
    float Range(float min, float maxInclusive);
    // A float in [0, 1].
    float Value();
    // The next draws return these values in order, whatever their range: an integer draw takes the value
    // truncated and clamped into its range, a float draw takes it clamped into its range.
    void Script(const std::vector<double>& values);
    size_t ScriptedLeft() const { return scripted_.size(); }
    void ClearScript() { scripted_.clear(); }

  private:
    uint32_t Next();
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
    std::deque<double> scripted_;
};

// The current engine's random source, in the engine's usual call form.
struct Random {
    static int Range(int min, int maxExclusive);
    static float Range(float min, float maxInclusive);
    static float value();
};

}  // namespace engine
