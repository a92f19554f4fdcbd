// Whole-number arithmetic on outside numbers that never overflows: sums stop at the ends of their type.
#pragma once
#include <algorithm>
#include <climits>
#include <cstdint>

namespace engine::saturating {

constexpr int64_t Add(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_add_overflow(a, b, &out)) return b > 0 ? INT64_MAX : INT64_MIN;
    return out;
}

constexpr int64_t Sub(int64_t a, int64_t b) {
    int64_t out = 0;
    if (__builtin_sub_overflow(a, b, &out)) return b < 0 ? INT64_MAX : INT64_MIN;
    return out;
}

constexpr int ToInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, INT_MIN, INT_MAX)); }

}  // namespace engine::saturating
