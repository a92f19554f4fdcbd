// Number formats compatible with the ones the game's texts use ("{0:#,###}", "00", "{0:0.0}", D2, float
// text).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace engine::format {

// A custom or standard numeric format of C# ("#,###", "#,##0", "00", "0.0", "0.##", "D2", "N0", "F1", "P0").
std::string Number(double value, std::string_view format);
std::string Number(int64_t value, std::string_view format);
inline std::string Number(int value, std::string_view format) {
    return Number(static_cast<int64_t>(value), format);
}
inline std::string Number(float value, std::string_view format) {
    return Number(static_cast<double>(value), format);
}
// "{0:#,###}": thousands separated; the empty text for 0.
inline std::string Thousands(int64_t v) { return Number(v, "#,###"); }
// The default text of a float (up to 7 significant digits, as the engine's runtime prints it).
std::string Float(float v);
// The default text of a double (up to 15 significant digits).
std::string Double(double v);

}  // namespace engine::format
