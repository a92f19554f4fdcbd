// The built-in coupon codes and what each grants once per account.
#pragma once
#include <string_view>

namespace coupons {

struct BuiltIn {
    const char* code;  // lower-case spelling; all upper case and first letter upper case are accepted too
    int flag;          // "Coupon" + flag is set once it is used
    int reward1, amount1, reward2, amount2;  // reward-type codes and amounts (reward2 0: none)
};

// The five-character code in one of its three spellings, or nullptr.
const BuiltIn* FindBuiltIn(std::string_view typed);
// The eight-character prefix code: its first four characters in one of the three spellings, or nullptr.
const BuiltIn* FindPrefix(std::string_view typed);

}  // namespace coupons
