// The fonts the window draws texts with: a Hangul-capable one found among the installed fonts.
#include "platform/desktop/Fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>

namespace desktop {

std::string FindFont(bool bold) {
    static constexpr const char* kRegular[] = {
        "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
        "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf",
        "/usr/share/fonts/truetype/nanum/NanumSquareR.ttf",
    };
    static constexpr const char* kBold[] = {
        "/usr/share/fonts/truetype/nanum/NanumGothicBold.ttf",
        "/usr/share/fonts/truetype/nanum/NanumBarunGothicBold.ttf",
        "/usr/share/fonts/truetype/nanum/NanumSquareB.ttf",
    };
    std::error_code ec;
    // The lists are in order of preference and the first installed file wins. Passing ec keeps
    // is_regular_file from throwing; an unreadable path just counts as not installed.
    for (const char* f : bold ? kBold : kRegular)
        if (std::filesystem::is_regular_file(f, ec)) return f;
    // Without the Nanum fonts, a Latin font still shows numbers and English texts.
    if (!bold && std::filesystem::is_regular_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", ec))
        return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // A bold request has no Latin fallback, so it can come back empty on a machine where the
    // regular one finds a file.
    return {};
}

// The caller must make sure that i < s.size(), since the first byte is read unchecked.
char32_t NextCodepoint(std::string_view s, size_t& i) {
    auto c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    // The lead byte's high bits give the number of bytes that follow: 0xEA >> 4 is 0xE, so two. A
    // stray continuation byte matches no pattern and gives -1.
    int extra = (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = extra == 1 ? (c & 0x1F) : extra == 2 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k <= extra; ++k) {
        auto n = static_cast<unsigned char>(s[i + k]);
        // Only the lead byte is skipped here, so the byte that broke the sequence is decoded
        // afresh by the next call.
        if ((n & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: for EA B0 80, 0xA becomes 0x2B0 and then 0xAC00, a
        // Hangul syllable.
        cp = (cp << 6) | (n & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

bool FontProvides(const std::string& fontFile, std::string_view utf8) {
    // SDL_ttf is started, and later shut down, only if nobody had it running, so a caller's own
    // session and fonts survive this check.
    bool started = TTF_WasInit() == 0;
    if (started && TTF_Init() != 0) return false;
    bool ok = false;
    if (TTF_Font* f = TTF_OpenFont(fontFile.c_str(), 16)) {
        ok = true;
        for (size_t i = 0; i < utf8.size() && ok;) {
            char32_t cp = NextCodepoint(utf8, i);
            if (cp == ' ' || cp == '\n') continue;
            ok = TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp)) != 0;
        }
        TTF_CloseFont(f);
    }
    if (started) TTF_Quit();
    return ok;
}

}  // namespace desktop
