// A component's inspector list, declared once beside its fields: names and members in one table.
//
// How a class shows its fields: right below the fields it declares, it writes
//     ENGINE_INSPECTED(Enemy, monNum, monBoss, mon_hp, ...)
// which defines `static constexpr auto InspectedFields()`, a table of (name, member) pairs, and its Inspect
// calls `engine::ShowFields(in, *this, InspectedFields())` before anything it computes. The driver's inspect
// prints the table, and tests read the names through `engine::InspectedNames(C::InspectedFields())`, so a
// field added to the class goes into the macro beside it and shows up everywhere at once. A plain aggregate
// (a struct of stats) can also have its table checked against its member count at compile time with
// `engine::AggregateArity`.
//
// Values print as the inspector wants them read back: numbers in the shortest form that reads back to the
// same value, lists element by element "[a, b]", maps by key "{k: v}", vectors "(x, y, z)", objects and
// components by their object's name
// ("none" when gone), enums by their number. A type of the game shows itself with a free function
// `std::string InspectText(const T&)` found beside the type.
#pragma once
#include <algorithm>
#include <array>
#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/FieldList.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {

class GameObject;

// One row of an inspector table: a data member, or a class-wide (static) one.
template <class M>
struct Shown {
    const char* name;
    M member;
};
template <class M>
Shown(const char*, M) -> Shown<M>;

// A float or double in the shortest text that reads back to the same value ("12497800", "0.1", "1e-08").
template <class F>
std::string ShortestNumber(F v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("?");
}

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsPair : std::false_type {};
template <class A, class B>
struct IsPair<std::pair<A, B>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class T>
concept HasInspectText = requires(const T& v) {
    { InspectText(v) } -> std::convertible_to<std::string>;
};

template <class T>
concept HasGameObjectName = requires(const T& v) {
    v.gameObject().name;
};

template <class T>
std::string ObjectName(const T* p) {
    if (p == nullptr) return "none";
    if constexpr (std::is_base_of_v<GameObject, T> || std::is_same_v<T, GameObject>)
        return p->name;
    else if constexpr (HasGameObjectName<T>)
        return p->gameObject().name;
    else
        return "set";
}
}  // namespace detail

// The inspector's text of one value.
template <class T>
std::string InspectValue(const T& v) {
    using V = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<V, bool>) {
        return v ? "true" : "false";
    } else if constexpr (std::is_floating_point_v<V>) {
        return ShortestNumber(v);
    } else if constexpr (std::is_integral_v<V>) {
        return std::to_string(v);
    } else if constexpr (std::is_enum_v<V>) {
        return std::to_string(static_cast<long long>(v));
    } else if constexpr (std::is_convertible_v<const V&, std::string_view>) {
        return std::string(std::string_view(v));
    } else if constexpr (std::is_same_v<V, Vector2>) {
        return "(" + ShortestNumber(v.x) + ", " + ShortestNumber(v.y) + ")";
    } else if constexpr (std::is_same_v<V, Vector3>) {
        return "(" + ShortestNumber(v.x) + ", " + ShortestNumber(v.y) + ", " + ShortestNumber(v.z) + ")";
    } else if constexpr (detail::IsRef<V>::value) {
        return detail::ObjectName(v.get());
    } else if constexpr (detail::IsPair<V>::value) {
        return InspectValue(v.first) + ": " + InspectValue(v.second);
    } else if constexpr (requires {
                             typename V::key_type;
                             typename V::mapped_type;
                         }) {
        // A map, in key order whatever its own order: "{key: value, ...}".
        std::vector<std::pair<typename V::key_type, const typename V::mapped_type*>> rows;
        for (const auto& [key, value] : v) rows.emplace_back(key, &value);
        std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::string s = "{";
        for (size_t i = 0; i < rows.size(); ++i)
            s += (i ? ", " : "") + InspectValue(rows[i].first) + ": " + InspectValue(*rows[i].second);
        return s + "}";
    } else if constexpr (std::is_array_v<V> || requires {
                             v.begin();
                             v.end();
                         }) {
        std::string s = "[";
        bool first = true;
        for (const auto& e : v) {
            if (!first) s += ", ";
            first = false;
            s += InspectValue(e);
        }
        return s + "]";
    } else if constexpr (std::is_pointer_v<V>) {
        using P = std::remove_cv_t<std::remove_pointer_t<V>>;
        if constexpr (detail::IsVector<P>::value || detail::HasInspectText<P>)
            return v ? InspectValue(*v) : std::string("none");
        else
            return detail::ObjectName(v);
    } else if constexpr (detail::HasInspectText<V>) {
        return InspectText(v);
    } else if constexpr (requires { v.path; }) {
        return v.path.empty() ? std::string("none") : std::string(v.path);  // a template
    } else {
        static_assert(sizeof(V) == 0, "give this type an InspectText(const T&) beside it");
        return {};
    }
}

// Puts every row of a table into the list, reading the members of obj.
template <class C, class Table>
void ShowFields(FieldList& in, const C& obj, const Table& table) {
    auto value = [&](const auto& row) {
        if constexpr (std::is_member_object_pointer_v<std::remove_cvref_t<decltype(row.member)>>)
            return InspectValue(obj.*(row.member));
        else
            return InspectValue(*row.member);
    };
    std::apply([&](const auto&... row) { (in.Put(row.name, value(row)), ...); }, table);
}

// The names of a table, in order.
template <class Table>
std::vector<std::string> InspectedNames(const Table& table) {
    std::vector<std::string> names;
    std::apply([&](const auto&... row) { (names.emplace_back(row.name), ...); }, table);
    return names;
}

template <class Table>
constexpr size_t InspectedCount(const Table&) {
    return std::tuple_size_v<Table>;
}

namespace detail {
struct AnyField {
    template <class T>
    constexpr operator T() const;  // never defined: only asked whether a brace list compiles
};
template <class T, class... A>
constexpr size_t AggregateArity() {
    if constexpr (requires { T{A{}..., AnyField{}}; })
        return AggregateArity<T, A..., AnyField>();
    else
        return sizeof...(A);
}
}  // namespace detail

// How many members a plain aggregate (no arrays among its members) has.
template <class T>
constexpr size_t AggregateArity() {
    return detail::AggregateArity<T>();
}

}  // namespace engine

// ---- The table macro: ENGINE_INSPECTED(Class, field, field, ...) ----
#define ENGINE_INSPECTED_PARENS ()
#define ENGINE_INSPECTED_EXPAND(...) \
    ENGINE_INSPECTED_EXPAND4(        \
        ENGINE_INSPECTED_EXPAND4(ENGINE_INSPECTED_EXPAND4(ENGINE_INSPECTED_EXPAND4(__VA_ARGS__))))
#define ENGINE_INSPECTED_EXPAND4(...) \
    ENGINE_INSPECTED_EXPAND3(         \
        ENGINE_INSPECTED_EXPAND3(ENGINE_INSPECTED_EXPAND3(ENGINE_INSPECTED_EXPAND3(__VA_ARGS__))))
#define ENGINE_INSPECTED_EXPAND3(...) \
    ENGINE_INSPECTED_EXPAND2(         \
        ENGINE_INSPECTED_EXPAND2(ENGINE_INSPECTED_EXPAND2(ENGINE_INSPECTED_EXPAND2(__VA_ARGS__))))
#define ENGINE_INSPECTED_EXPAND2(...) \
    ENGINE_INSPECTED_EXPAND1(         \
        ENGINE_INSPECTED_EXPAND1(ENGINE_INSPECTED_EXPAND1(ENGINE_INSPECTED_EXPAND1(__VA_ARGS__))))
#define ENGINE_INSPECTED_EXPAND1(...) __VA_ARGS__  // 4^5 rescans: tables of up to about 1000 rows
#define ENGINE_INSPECTED_ROWS(...) __VA_OPT__(ENGINE_INSPECTED_EXPAND(ENGINE_INSPECTED_ROW(__VA_ARGS__)))
#define ENGINE_INSPECTED_ROW(f, ...) \
    ::engine::Shown{#f, &Self_::f} __VA_OPT__(, ENGINE_INSPECTED_AGAIN ENGINE_INSPECTED_PARENS(__VA_ARGS__))
#define ENGINE_INSPECTED_AGAIN() ENGINE_INSPECTED_ROW

#define ENGINE_INSPECTED(Class, ...)                                \
    static constexpr auto InspectedFields() {                       \
        using Self_ = Class;                                        \
        return std::make_tuple(ENGINE_INSPECTED_ROWS(__VA_ARGS__)); \
    }
