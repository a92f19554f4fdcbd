// What the emulated backend accepts in a request: sizes, characters and the shapes of names and addresses.
#include "platform/backend/RequestLimits.h"

#include <cstdint>

namespace backend::limits {
namespace {
bool NameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '.' || c == '-';
}
// Both bounds are inclusive. Lengths are in bytes, which equal characters here because NameChar
// admits ASCII only.
bool NameOf(std::string_view s, size_t min, size_t max) {
    if (s.size() < min || s.size() > max) return false;
    for (char c : s)
        if (!NameChar(c)) return false;
    return true;
}
}  // namespace

// Decodes one sequence per pass and stops at the first bad one; empty text is valid. For example,
// C3 A9 gives 0x03 from the lead byte, then (0x03 << 6) | 0x29 = 0xE9.
bool ValidUtf8(std::string_view text, bool allowControls) {
    size_t i = 0, n = text.size();
    while (i < n) {
        auto b = static_cast<unsigned char>(text[i]);
        uint32_t cp = 0;
        size_t len = 0;
        if (b < 0x80) {
            cp = b;
            len = 1;
        } else if ((b & 0xE0) == 0xC0) {
            cp = b & 0x1F;
            len = 2;
        } else if ((b & 0xF0) == 0xE0) {
            cp = b & 0x0F;
            len = 3;
        } else if ((b & 0xF8) == 0xF0) {
            cp = b & 0x07;
            len = 4;
        } else {
            // A continuation byte with no lead (0x80 to 0xBF) or a byte from 0xF8 up cannot start
            // a sequence.
            return false;
        }
        // Must come before the loop below, which would otherwise read past the end of a sequence
        // cut short.
        if (i + len > n) return false;
        for (size_t k = 1; k < len; ++k) {
            auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
            cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        // NUL is refused even when allowControls is set.
        if (cp == 0) return false;
        // Covers the C0 controls, tab and newline included, then DEL and the C1 range.
        if (!allowControls && (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F))) return false;
        i += len;
    }
    return true;
}

// Counts the bytes that are not continuation bytes, so the result is right only for text that has
// already passed ValidUtf8.
size_t CodePoints(std::string_view text) {
    size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    return count;
}

bool ValidText(std::string_view text, size_t maxBytes) {
    return text.size() <= maxBytes && ValidUtf8(text, false);
}

// Accepts printable ASCII without the space, and unlike ValidText refuses empty text.
bool ValidToken(std::string_view text, size_t maxBytes) {
    if (text.empty() || text.size() > maxBytes) return false;
    // Bytes from 0x80 up fail whether char is signed or not: they are either negative, so below
    // 0x21, or above 0x7E.
    for (char c : text)
        if (c < 0x21 || c > 0x7E) return false;
    return true;
}

bool ValidRecordKey(std::string_view key) { return ValidToken(key, kMaxKey); }

bool ValidEmail(std::string_view email) {
    if (email.size() < 3 || email.size() > kMaxEmail) return false;
    size_t at = email.find('@');
    // Exactly one @ is allowed, and not in first place.
    if (at == std::string_view::npos || at == 0 || email.find('@', at + 1) != std::string_view::npos)
        return false;
    std::string_view local = email.substr(0, at), domain = email.substr(at + 1);
    if (local.size() > 64 || domain.size() < 3) return false;
    for (char c : email) {
        if (c <= 0x20 || c >= 0x7F) return false;
        if (std::string_view("\"(),:;<>[\\]").find(c) != std::string_view::npos) return false;
    }
    size_t dot = domain.find('.');
    if (dot == std::string_view::npos || domain.front() == '.' || domain.back() == '.' ||
        domain.find("..") != std::string_view::npos)
        return false;
    return true;
}

// The minimum of 6 counts bytes, not characters: three two-byte letters are enough.
bool ValidPassword(std::string_view password) {
    return password.size() >= 6 && password.size() <= kMaxPassword && ValidUtf8(password, false);
}

bool ValidUsername(std::string_view username) { return NameOf(username, 3, 20); }

bool ValidDisplayName(std::string_view name) {
    // 100 bytes is room for 25 code points of four bytes each, the longest name allowed below.
    // Validation has to precede CodePoints.
    if (name.size() > 100 || !ValidUtf8(name, false)) return false;
    size_t n = CodePoints(name);
    if (n < 2 || n > 25) return false;
    // A name made up of spaces alone is refused.
    return name.find_first_not_of(' ') != std::string_view::npos;
}

bool ValidGameServicesPlayer(std::string_view playerId) { return NameOf(playerId, 1, 64); }

// Changes only A to Z, independent of locale, so the bytes of multi-byte UTF-8 characters stay
// intact.
std::string AsciiLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace backend::limits
