// Expanding, matching and spelling the keys of the key schema.
#include "core/StoreKeySchema.h"

#include <algorithm>
#include <cstdio>

#include "core/StoreKeys.h"

namespace core::keys {
namespace {

// Converts between the schema's family rows and concrete key strings, in both directions. KeyOf
// and ForEachKey spell keys out, and FindKey parses one back into its family and numbers. Number
// here and TakeNumber below must agree on width and padding for each form, or a generated key
// would no longer be found.
std::string Number(NumberForm form, int n) {
    char buf[16];
    switch (form) {
        case NumberForm::Hero:
        case NumberForm::Three:
            std::snprintf(buf, sizeof buf, "%03d", n);
            break;
        case NumberForm::Two:
            std::snprintf(buf, sizeof buf, "%02d", n);
            break;
        default:
            std::snprintf(buf, sizeof buf, "%d", n);
            break;
    }
    return buf;
}

bool IsHeroId(int n) { return std::find(kHeroIds.begin(), kHeroIds.end(), n) != kHeroIds.end(); }

// For heroes the range is only an outer bound; the number must also be one of the listed ids.
bool InRange(const KeyFamily& f, int n) {
    if (n < f.first || n > f.last) return false;
    return f.form != NumberForm::Hero || IsHeroId(n);
}

std::string Fill(std::string_view pattern, const std::string& key, int n, int m, int k) {
    std::string out;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // Each skip is one less than the placeholder's length, since the loop adds the last step.
        // "Mt{n}W" with n = 2 becomes "Mt2W".
        std::string_view rest = pattern.substr(i);
        if (rest.starts_with("{key}")) {
            out += key;
            i += 4;
        } else if (rest.starts_with("{n}")) {
            out += std::to_string(n);
            i += 2;
        } else if (rest.starts_with("{m}")) {
            out += std::to_string(m);
            i += 2;
        } else if (rest.starts_with("{k}")) {
            out += std::to_string(k);
            i += 2;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

// Reads a number of the given form from the front of s; false when s does not start with one.
bool TakeNumber(std::string_view& s, NumberForm form, int& n) {
    size_t digits = 0;
    while (digits < s.size() && s[digits] >= '0' && s[digits] <= '9') ++digits;
    // Fixed forms take exactly two or three digits and leave the rest: "051Lv" gives 51 and "Lv".
    // The plain form takes the whole run of digits, and the limit of nine keeps n within int.
    size_t want = form == NumberForm::Two ? 2 : (form == NumberForm::Plain ? digits : 3);
    if (digits == 0 || digits < want || want > 9) return false;
    // Refuses "012" but accepts "0", so each plain number has one spelling.
    if (form == NumberForm::Plain && want > 1 && s[0] == '0') return false;
    n = 0;
    for (size_t i = 0; i < want; ++i) n = n * 10 + (s[i] - '0');
    s.remove_prefix(want);
    return true;
}

}  // namespace

std::string KeyOf(const KeyFamily& f, int number, int number2) {
    std::string key(f.prefix);
    if (f.literal()) return key;
    key += Number(f.form, number);
    if (f.twoNumbers()) {
        key += f.middle;
        key += std::to_string(number2);
    }
    key += f.suffix;
    return key;
}

void ForEachKey(const std::function<void(const SchemaKey&)>& fn,
                const std::function<int(std::string_view)>& upToValue) {
    for (const KeyFamily& f : Schema()) {
        SchemaKey out;
        out.family = &f;
        if (f.literal()) {
            out.key = std::string(f.prefix);
            out.subRecord = std::string(f.subRecord);
            out.member = Fill(f.member, out.key, 0, 0, 0);
            fn(out);
            continue;
        }
        int last = f.last;
        // With LastStage at 42 the stars stop at 42; a value of 900 is capped at the family's 600,
        // and 0 yields no keys.
        if (!f.upTo.empty() && upToValue) last = std::min(last, upToValue(f.upTo));
        // Counts emitted keys, not numbers, so skipped hero ids leave no gaps.
        int k = 0;
        for (int n = f.first; n <= last; ++n) {
            if (!InRange(f, n)) continue;
            // Without a second number the range is 0 to 0, so the inner loop runs once.
            int first2 = f.twoNumbers() ? f.first2 : 0;
            int last2 = f.twoNumbers() ? f.last2 : 0;
            for (int m = first2; m <= last2; ++m, ++k) {
                out.key = KeyOf(f, n, m);
                out.number = n;
                out.number2 = m;
                out.subRecord = Fill(f.subRecord, out.key, n, m, k);
                out.member = Fill(f.member, out.key, n, m, k);
                fn(out);
            }
        }
    }
}

const KeyFamily* FindKey(StoreKind store, std::string_view key, int* number, int* number2) {
    for (const KeyFamily& f : Schema()) {
        // Several families can share a prefix, so a mismatch further on moves to the next row.
        // "ServerCoupon1_2" fails the one-number family on its leftover "_2" and matches the
        // two-number one.
        if (f.store != store || !key.starts_with(f.prefix)) continue;
        if (f.literal()) {
            if (key.size() != f.prefix.size()) continue;
            if (number) *number = 0;
            if (number2) *number2 = 0;
            return &f;
        }
        std::string_view rest = key.substr(f.prefix.size());
        int n = 0, m = 0;
        if (!TakeNumber(rest, f.form, n) || !InRange(f, n)) continue;
        if (f.twoNumbers()) {
            if (!rest.starts_with(f.middle)) continue;
            rest.remove_prefix(f.middle.size());
            if (!TakeNumber(rest, NumberForm::Plain, m) || m < f.first2 || m > f.last2) continue;
        }
        if (rest != f.suffix) continue;
        // The outputs are written only on a match; a failed search leaves them untouched.
        if (number) *number = n;
        if (number2) *number2 = m;
        return &f;
    }
    return nullptr;
}

}  // namespace core::keys
