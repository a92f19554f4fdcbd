// Number formats of the game's texts, following the rules of the C# runtime the game was written for.
#include "platform/engine/Format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace engine::format {

namespace {

// Digits and exponent of |v| rounded to `significant` digits: v = 0.d1d2d3... x 10^exp.
struct Decimal {
    std::string digits;  // no leading zeros; empty for 0
    // Place of the decimal point relative to the digits: 12.5 is "125" with exp 2, and 0.05 is "5"
    // with exp -1.
    int exp = 0;
    bool negative = false;
};

// Lets snprintf do the rounding to significant digits, then takes its text apart. Zero, NaN and
// the infinities all come back with empty digits and no sign, so a caller that must tell them
// apart has to test before calling.
Decimal ToDecimal(double v, int significant) {
    Decimal d;
    if (v == 0 || !std::isfinite(v)) return d;
    d.negative = v < 0;
    char buf[64];
    // The precision of %e counts only the digits after the point, and one digit stands before it,
    // hence the minus one.
    std::snprintf(buf, sizeof buf, "%.*e", significant - 1, std::fabs(v));
    // buf: "d.dddde+XX"
    std::string s(buf);
    size_t e = s.find('e');
    std::string mant = s.substr(0, e);
    int exp10 = std::atoi(s.c_str() + e + 1);
    for (char c : mant)
        if (c != '.') d.digits += c;
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    // %e writes d.ddd while Decimal means 0.dddd, so the exponent moves up by one: 12.5 prints as
    // 1.25e+01 and gets exp 2.
    d.exp = exp10 + 1;
    return d;
}

// Rounds half away from zero so that at most `decimals` digits follow the point.
void RoundTo(Decimal& d, int decimals) {
    // For 12.345 at two decimals, exp 2 gives keep 4; the digit at index 4 is '5', so "1234"
    // becomes "1235", or 12.35.
    int keep = d.exp + decimals;  // digits kept
    if (keep >= static_cast<int>(d.digits.size())) return;
    // The value is below a tenth of the last kept place, so it can't round up: 0.004 at one
    // decimal gives keep -1 and becomes zero. A keep of exactly 0 goes on, because 0.5 at no
    // decimals must still become 1.
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    bool up = d.digits[static_cast<size_t>(keep)] >= '5';
    d.digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        // The carry runs left through the nines. 9.99 at one decimal keeps "99", which turns to
        // "00"; i ends below 0, so a '1' goes in front and exp grows from 1 to 2, giving 10.
        while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
            d.digits[static_cast<size_t>(i)] = '0';
            --i;
        }
        if (i < 0) {
            d.digits.insert(d.digits.begin(), '1');
            ++d.exp;
        } else {
            ++d.digits[static_cast<size_t>(i)];
        }
    }
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) d.exp = 0;
}

// Gives the empty text, not "0", when the value is below 1, so each caller decides whether a zero
// shows. Trimmed trailing zeros are put back: "12" with exp 4 gives "1200".
std::string IntegerPart(const Decimal& d) {
    if (d.digits.empty() || d.exp <= 0) return "";
    std::string s;
    for (int i = 0; i < d.exp; ++i)
        s += i < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(i)] : '0';
    return s;
}

// Gives exactly count digits. An index outside the digits reads as '0', which supplies both the
// zeros after the point and the padding at the end: 0.05 ("5", exp -1) with count 2 gives "05".
std::string FractionPart(const Decimal& d, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) {
        int idx = d.exp + i;
        s += idx >= 0 && idx < static_cast<int>(d.digits.size()) ? d.digits[static_cast<size_t>(idx)] : '0';
    }
    return s;
}

// Places a comma wherever the number of digits still to come is a multiple of three, so "12497800"
// becomes "12,497,800". It expects bare digits, without a sign or a point.
std::string Group(const std::string& intPart) {
    std::string out;
    int n = static_cast<int>(intPart.size());
    for (int i = 0; i < n; ++i) {
        out += intPart[static_cast<size_t>(i)];
        int left = n - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

// A whole-number format with literals between its digit placeholders ("#_#_#"): the digits fill the
// placeholders from the right, extra ones go before the first, and each literal stands where it is.
bool Interleaved(std::string_view fmt) {
    bool placeholder = false, literalAfter = false;
    for (char c : fmt) {
        // These characters have a meaning in Custom, so meeting one before the pattern is
        // recognised leaves the format to it.
        if (c == '.' || c == ',' || c == '%' || c == '\\' || c == '\'' || c == '"' || c == 'E' || c == 'e')
            return false;
        if (c == '0' || c == '#') {
            // Only a placeholder, a literal and another placeholder in that order count; text
            // before or after a single run of placeholders, as in "00 pts", stays with Custom.
            if (literalAfter) return true;
            placeholder = true;
        } else if (placeholder) {
            literalAfter = true;
        }
    }
    return false;
}

// With 12345 and "#_#_#" there are three places for five digits: the surplus "12" goes out before
// the first placeholder, then 3, 4 and 5 fill the places, giving "123_4_5".
std::string InterleavedNumber(double v, std::string_view fmt, int significant) {
    Decimal d = ToDecimal(v, significant);
    RoundTo(d, 0);
    std::string ip = IntegerPart(d);
    int places = 0;
    for (char c : fmt) places += c == '0' || c == '#' ? 1 : 0;
    int len = static_cast<int>(ip.size());
    size_t firstZero = fmt.find('0');
    // The sign is decided after rounding, so -0.4 shows no minus.
    std::string out = d.negative && !d.digits.empty() ? "-" : "";
    int k = 0;
    for (size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
        if (c != '0' && c != '#') {
            out += c;
            continue;
        }
        if (k == 0 && len > places) out += ip.substr(0, static_cast<size_t>(len - places));
        // Number of placeholders to the right of this one, which is also the distance of its digit
        // from the end of the number.
        int fromRight = places - 1 - k;
        if (fromRight < len)
            out += ip[static_cast<size_t>(len - 1 - fromRight)];
        else if (firstZero != std::string_view::npos && i >= firstZero)
            out += '0';
        ++k;
    }
    return out;
}

// One pass over the format collects the text around the number and counts its places; the number
// is then rounded and built from those counts. For 1234.5 and "#,##0.00" that is one required
// integer digit, grouping and two required decimals, giving "1,234.50".
std::string Custom(double v, std::string_view fmt, int significant) {
    // Only the first section counts; a second one is used for negatives when present.
    size_t semi = fmt.find(';');
    bool negSection = false;
    if (semi != std::string_view::npos) {
        if (v < 0 && semi + 1 < fmt.size()) {
            fmt = fmt.substr(semi + 1);
            size_t semi2 = fmt.find(';');
            if (semi2 != std::string_view::npos) fmt = fmt.substr(0, semi2);
            negSection = true;
        } else {
            fmt = fmt.substr(0, semi);
        }
    }
    if (Interleaved(fmt)) return InterleavedNumber(v, fmt, significant);
    std::string prefix, suffix;
    int intZeros = 0, fracZeros = 0, fracHashes = 0;
    bool grouping = false, seenDigit = false, inFraction = false, percent = false, afterDigits = false;
    for (size_t i = 0; i < fmt.size(); ++i) {
        char c = fmt[i];
        std::string lit;
        if (c == '0' || c == '#') {
            if (afterDigits) {  // a literal between placeholders ends the number here
            }
            seenDigit = true;
            if (inFraction) {
                if (c == '0') {
                    // A '0' after '#' makes the earlier places required as well: "0.#0" has two
                    // fixed decimals, while "0.0#" has one fixed and one optional.
                    fracZeros += 1 + fracHashes;
                    fracHashes = 0;
                } else {
                    ++fracHashes;
                }
            } else if (c == '0') {
                ++intZeros;
            }
            continue;
        }
        if (c == '.' && !inFraction) {
            inFraction = true;
            // The point counts as the start of the number, so a literal after it goes to the
            // suffix even when no digit came before it.
            seenDigit = true;
            continue;
        }
        // Only a comma between the first placeholder and the point turns grouping on; elsewhere it
        // is kept as literal text.
        if (c == ',' && seenDigit && !inFraction) {
            grouping = true;
            continue;
        }
        // The sign also falls through to the literals below, so it both scales the value and stays
        // in the text: 0.25 with "0%" gives "25%".
        if (c == '%') percent = true;
        if (c == '\\' && i + 1 < fmt.size()) {
            lit = std::string(1, fmt[++i]);
        } else if (c == '\'' || c == '"') {
            size_t end = fmt.find(c, i + 1);
            // An unclosed quote takes the rest of the format as literal text.
            if (end == std::string_view::npos) end = fmt.size();
            lit = std::string(fmt.substr(i + 1, end - i - 1));
            i = end;
        } else {
            lit = std::string(1, c);
        }
        if (seenDigit) {
            suffix += lit;
            afterDigits = true;
        } else {
            prefix += lit;
        }
    }
    // Scaling comes before rounding, so the decimals of the format apply to the percentage.
    if (percent) v *= 100;
    Decimal d = ToDecimal(v, significant);
    RoundTo(d, fracZeros + fracHashes);
    std::string ip = IntegerPart(d);
    while (static_cast<int>(ip.size()) < intZeros) ip.insert(ip.begin(), '0');
    // Grouping must follow the zero padding, so that added zeros are grouped too: 12 with "0,000"
    // gives "0,012".
    if (grouping) ip = Group(ip);
    std::string fp = FractionPart(d, fracZeros + fracHashes);
    while (static_cast<int>(fp.size()) > fracZeros && fp.back() == '0') fp.pop_back();
    std::string body = ip;
    if (!fp.empty()) body += "." + fp;
    // A negative section writes its own marks, so -5 with "0;(0)" gives "(5)". A value rounded to
    // zero shows no minus either.
    bool sign = d.negative && !d.digits.empty() && !negSection;
    return (sign ? "-" : "") + prefix + body + suffix;
}

std::string Standard(double v, char kind, int precision, bool integer, int significant) {
    Decimal d = ToDecimal(v, significant);
    std::string sign = d.negative ? "-" : "";
    switch (kind) {
        case 'D': {
            std::string s = integer ? IntegerPart(d) : IntegerPart(d);
            // The sign is added after the padding and doesn't count toward the width: -5 with D2
            // gives "-05".
            if (s.empty()) s = "0";
            while (static_cast<int>(s.size()) < precision) s.insert(s.begin(), '0');
            return (d.digits.empty() ? "" : sign) + s;
        }
        case 'N':
        case 'F':
        case 'P': {
            if (precision < 0) precision = integer && kind != 'P' ? 0 : 2;
            // The decimal is rebuilt from the scaled value, so the sign below is read from it
            // again: 0.125 with P1 gives "12.5 %".
            if (kind == 'P') d = ToDecimal(v * 100, significant);
            RoundTo(d, precision);
            std::string ip = IntegerPart(d);
            if (ip.empty()) ip = "0";
            if (kind == 'N') ip = Group(ip);
            std::string fp = FractionPart(d, precision);
            std::string s = ip + (precision > 0 ? "." + fp : "");
            if (kind == 'P') s += " %";
            return (d.digits.empty() ? "" : std::string(d.negative ? "-" : "")) + s;
        }
        default:
            return "";
    }
}

// Accepts one letter of either case with at most two digits. A false result sends the format on to
// the other branches in Number; kind is written only on success.
bool IsStandard(std::string_view f, char& kind, int& precision) {
    if (f.empty() || f.size() > 3) return false;
    char k = static_cast<char>(std::toupper(static_cast<unsigned char>(f[0])));
    if (k != 'D' && k != 'N' && k != 'F' && k != 'P') return false;
    // Stands for "no precision given", which Standard replaces with a default or, for D, treats as
    // no padding.
    precision = -1;
    if (f.size() > 1) {
        for (char c : f.substr(1))
            if (c < '0' || c > '9') return false;
        precision = std::atoi(std::string(f.substr(1)).c_str());
    }
    kind = k;
    return true;
}

std::string General(double v, int significant) {
    // NaN and the infinities must be caught here, since ToDecimal would turn them into "0".
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    Decimal d = ToDecimal(v, significant);
    if (d.digits.empty()) return "0";
    std::string sign = d.negative ? "-" : "";
    int exp = d.exp - 1;  // scientific exponent
    // With 7 significant digits, 12497800 has exponent 7 and prints as "1.24978E+07"; 0.00001 has
    // exponent -5 and prints as "1E-05".
    if (exp >= significant || exp < -4) {
        std::string m = d.digits.substr(0, 1);
        if (d.digits.size() > 1) m += "." + d.digits.substr(1);
        char buf[16];
        std::snprintf(buf, sizeof buf, "E%c%02d", exp < 0 ? '-' : '+', std::abs(exp));
        return sign + m + buf;
    }
    std::string ip = IntegerPart(d);
    if (ip.empty()) ip = "0";
    std::string fp;
    for (int i = std::max(d.exp, 0); i < static_cast<int>(d.digits.size()); ++i)
        fp += d.digits[static_cast<size_t>(i)];
    // Restores the zeros between the point and the first digit: 0.05 has exp -1, so one '0' goes
    // before "5".
    if (d.exp < 0) fp = std::string(static_cast<size_t>(-d.exp), '0') + fp;
    return sign + ip + (fp.empty() ? "" : "." + fp);
}

}  // namespace

// Standard formats are tried first, because Custom would take a text such as "N0" as a literal and
// a placeholder. Fifteen digits hide binary noise: 0.1 + 0.2 prints as "0.3".
std::string Number(double value, std::string_view format) {
    char kind;
    int precision;
    if (IsStandard(format, kind, precision)) return Standard(value, kind, precision, false, 15);
    if (format.empty() || format == "G") return General(value, 15);
    return Custom(value, format, 15);
}

// Nineteen significant digits cover the longest int64_t. Without a format the integer is printed
// directly and never passes through a double.
std::string Number(int64_t value, std::string_view format) {
    char kind;
    int precision;
    if (IsStandard(format, kind, precision))
        return Standard(static_cast<double>(value), kind, precision, true, 19);
    if (format.empty() || format == "G") return std::to_string(value);
    return Custom(static_cast<double>(value), format, 19);
}

// Seven digits drop the tail that widening exposes: 0.1f is about 0.10000000149 as a double and
// still prints as "0.1".
std::string Float(float v) { return General(static_cast<double>(v), 7); }
std::string Double(double v) { return General(v, 15); }

}  // namespace engine::format
