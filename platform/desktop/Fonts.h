// The fonts the window draws texts with: a Hangul-capable one found among the installed fonts.
#pragma once
#include <string>
#include <string_view>

namespace desktop {

// The regular (or bold) font file to use; empty when none of the known fonts is installed.
std::string FindFont(bool bold);
// Whether the font file has a glyph for every character of a UTF-8 text.
bool FontProvides(const std::string& fontFile, std::string_view utf8);
// Decodes the UTF-8 character at i and moves i past it; a broken byte reads as U+FFFD and counts one byte.
char32_t NextCodepoint(std::string_view s, size_t& i);

}  // namespace desktop
