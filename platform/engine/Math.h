// Vectors, colours and the small float helpers the game's arithmetic uses.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Compares exactly, with no tolerance, so results of different arithmetic may differ in the
    // last bit and be unequal.
    constexpr bool operator==(const Vector2&) const = default;
    float magnitude() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
};

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vector2 can be passed wherever a Vector3 is taken; z becomes 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr bool operator==(const Vector3&) const = default;
    constexpr Vector2 xy() const { return {x, y}; }
    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    // A vector of length 1e-5 or less gives zero rather than a division by almost nothing, so
    // callers can't count on a result of length 1.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : Vector3{};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // A t outside 0 to 1 runs past the ends: from 0 to 10, 1.5 gives 15.
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 MoveTowards(Vector3 cur, Vector3 target, float maxDelta);
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
};

// Steps by maxDelta along the straight line and lands exactly on the target once it is within
// reach, so repeated calls end there without overshooting: from 0 to 10 by 3 gives 3, 6, 9, 10.
// The test for m == 0 matters when maxDelta is negative, where the division would otherwise be by
// zero.
inline Vector3 Vector3::MoveTowards(Vector3 cur, Vector3 target, float maxDelta) {
    Vector3 d = target - cur;
    float m = d.magnitude();
    if (m <= maxDelta || m == 0) return target;
    return cur + d / m * maxDelta;
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    // Alpha defaults to 1, so three components make an opaque colour.
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color&) const = default;
    // Alpha is blended along with the other channels.
    static Color Lerp(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    // "#rrggbb" or "#rrggbbaa" (also without '#'); white for bad text.
    static Color FromHex(std::string_view hex);
    std::string ToHex() const;  // "RRGGBBAA"
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

struct Mathf {
    // lo must not be above hi: std::clamp has no defined result otherwise.
    static float Clamp(float v, float lo, float hi) { return std::clamp(v, lo, hi); }
    static float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
    // Holds t within 0 to 1, so the result stays between a and b: from 0 to 10, 1.5 gives 10.
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static int RoundToInt(float v);  // ties to even, as the engine's
    // Rounds down for negatives too: -0.5 gives -1, where a plain cast would give 0. The result
    // must fit an int.
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    static constexpr float PI = 3.14159265358979f;
    // Multiply degrees by this to get radians: 180 gives PI.
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
};

}  // namespace engine
