// The built-in coupon codes and what each grants once per account.
#include "lobby/CouponTable.h"

#include <string>

namespace coupons {

namespace {

// 5 gems, 6 bronze key, 7 silver key, 8 golden key, 100 energy.
constexpr BuiltIn kCodes[] = {
    {"qvkl5", 0, 7, 1, 5, 200}, {"ru63p", 1, 100, 50, 0, 0}, {"wzf82", 2, 6, 1, 5, 50},
    {"p7oma", 3, 7, 1, 5, 50},  {"hcjc6", 4, 8, 1, 5, 300},
};
constexpr BuiltIn kPrefix = {"zoqe", 5, 8, 1, 5, 250};

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Lower case, upper case, or the first letter upper case.
bool Spelt(std::string_view typed, std::string_view lower) {
    if (typed.size() != lower.size()) return false;
    std::string upper(lower), first(lower);
    for (char& c : upper) c = Upper(c);
    if (!first.empty()) first[0] = Upper(first[0]);
    return typed == lower || typed == upper || typed == first;
}

}  // namespace

const BuiltIn* FindBuiltIn(std::string_view typed) {
    for (const BuiltIn& c : kCodes)
        if (Spelt(typed, c.code)) return &c;
    return nullptr;
}

const BuiltIn* FindPrefix(std::string_view typed) {
    return typed.size() == 8 && Spelt(typed.substr(0, 4), kPrefix.code) ? &kPrefix : nullptr;
}

}  // namespace coupons
