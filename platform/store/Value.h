// The typed values the stores hold.
#pragma once
#include <cstdint>
#include <string>
#include <variant>

namespace store {

// Index order matches ValueType.
using Value = std::variant<int, float, std::string>;

enum class ValueType : uint8_t { Int = 0, Float = 1, String = 2 };

inline ValueType TypeOf(const Value& v) { return static_cast<ValueType>(v.index()); }
const char* TypeName(ValueType t);

}  // namespace store
