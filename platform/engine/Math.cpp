// Colour parsing and rounding helpers.
#include "platform/engine/Math.h"

#include <cstdio>

namespace engine {

Color Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return white();
    // Gives -1 for a character that is no hex digit, which turns the whole text into white.
    auto nib = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Alpha stays 1 when only six digits come: "#FF8000" fills three entries with 1, 128/255 and
    // 0.
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = nib(hex[2 * i]), lo = nib(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return white();
        v[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {v[0], v[1], v[2], v[3]};
}

std::string Color::ToHex() const {
    // Clamping first keeps each channel to two digits. Halves round away from zero: 0.5 gives
    // 127.5, then 128, written "80".
    auto to255 = [](float f) { return static_cast<int>(std::lround(std::clamp(f, 0.0f, 1.0f) * 255)); };
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", to255(r), to255(g), to255(b), to255(a));
    return buf;
}

// In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
int Mathf::RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

}  // namespace engine
