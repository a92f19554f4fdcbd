// Reading JSON texts that come from outside: bounded in size and in nesting depth before they are parsed.
#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace backend::json {

// Deeper texts are refused: the records nest a few levels, and a deep text would exhaust the stack of
// whatever walks it.
inline constexpr size_t kMaxDepth = 64;

// True when text has at most maxBytes bytes and nests arrays and objects at most kMaxDepth deep (brackets
// inside strings do not count); otherwise false with why. Says nothing about the text being JSON.
bool WithinBounds(std::string_view text, size_t maxBytes, std::string* why = nullptr);

// The parsed text, or a discarded value (is_discarded()) when it is not JSON or not within the bounds.
template <class Json = nlohmann::json>
Json Parse(std::string_view text, size_t maxBytes, std::string* why = nullptr) {
    if (!WithinBounds(text, maxBytes, why)) return Json(nlohmann::json::value_t::discarded);
    Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded() && why) *why = "is not a JSON text";
    return j;
}

}  // namespace backend::json
