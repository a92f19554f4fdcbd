// Draws UI texts and labels with SDL2_ttf: rich-text runs, word wrap, alignment, a cache of rendered lines.
#include "platform/desktop/TextPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/desktop/Fonts.h"
#include "platform/desktop/RichText.h"

namespace desktop {

namespace {

// Lays out and draws text with SDL2_ttf. DrawText splits an item's runs into words and spaces,
// packs them into lines of segments measured in window pixels, then places the block by its
// alignment; DrawLabel skips the layout and draws one string. Both go through Render, which keeps
// a white texture per size, style and text, and Blit, which tints it and may add a shadow. Fonts
// and textures are let go only in EndFrame and the destructor, so the pointers Font and Render
// hand out hold while a text is being drawn.
SDL_Color ToSdl(engine::Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// A stretch of one line in a single size, style and colour; the width is in window pixels.
struct Segment {
    std::string text;
    int pixels = 0, style = 0;
    SDL_Color color{};
    float width = 0;
    bool space = false;  // only spaces
};

// The ascent and height are the largest among the fonts used on the line, so mixed sizes share one
// baseline.
struct Line {
    std::vector<Segment> segments;
    float width = 0;
    int ascent = 0, height = 0;
    // Wrapping asks this: a line holding only spaces counts as empty, so a word is not pushed off
    // it.
    bool HasContent() const {
        for (auto& s : segments)
            if (!s.space) return true;
        return false;
    }
};

constexpr size_t kCacheLimit = 4000;
// Counted in calls of EndFrame, not in seconds.
constexpr uint64_t kCacheFrames = 300;
constexpr size_t kFontLimit = 48;

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_WasInit() == 0) {
        if (TTF_Init() != 0) {
            std::fprintf(stderr, "herotd: no text drawing: %s\n", TTF_GetError());
            // Leaves regular_ empty, so ready() is false and the drawing methods return at once.
            return;
        }
        ttfStarted_ = true;
    }
    regular_ = FindFont(false);
    bold_ = FindFont(true);
    if (regular_.empty())
        std::fprintf(stderr, "herotd: no font found (install fonts-nanum); texts are left out\n");
}

TextPainter::~TextPainter() {
    // Textures belong to the renderer, so the painter has to be destroyed before it.
    for (auto& [k, r] : cache_) SDL_DestroyTexture(r.texture);
    for (auto& [k, f] : fonts_)
        if (f) TTF_CloseFont(f);
    // Quits the library only if this painter started it, and after its fonts are closed.
    if (ttfStarted_) TTF_Quit();
}

TTF_Font* TextPainter::Font(int pixels, int style) {
    pixels = std::clamp(pixels, 4, 256);
    // Styles run from 0 to 3, so four keys per size never collide: 24 pixels in bold is 24 * 4 + 1
    // = 97.
    int key = pixels * 4 + style;
    auto it = fonts_.find(key);
    if (it != fonts_.end()) return it->second;
    bool boldFile = (style & kBold) && !bold_.empty();
    TTF_Font* f = regular_.empty() ? nullptr : TTF_OpenFont((boldFile ? bold_ : regular_).c_str(), pixels);
    if (f) {
        int s = TTF_STYLE_NORMAL;
        // Bold is synthesised only when there is no bold font file; otherwise the strokes would be
        // thickened twice.
        if ((style & kBold) && !boldFile) s |= TTF_STYLE_BOLD;
        if (style & kItalic) s |= TTF_STYLE_ITALIC;
        TTF_SetFontStyle(f, s);
    }
    // A failed open is stored as null too, so it is not tried again for each text.
    fonts_[key] = f;
    return f;
}

const TextPainter::Rendered* TextPainter::Render(const std::string& text, int pixels, int style) {
    // The text comes last, after two plain numbers, so a '|' inside it cannot make two keys equal.
    std::string key = std::to_string(pixels) + '|' + std::to_string(style) + '|' + text;
    auto it = cache_.find(key);
    if (it == cache_.end()) {
        TTF_Font* f = Font(pixels, style);
        if (!f) return nullptr;
        Rendered r;
        // Rendered in white because colour modulation multiplies: one texture then serves every
        // colour, and black for the shadow.
        if (SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            r.texture = SDL_CreateTextureFromSurface(renderer_, s);
            r.w = s->w;
            r.h = s->h;
            SDL_FreeSurface(s);
            if (r.texture) SDL_SetTextureBlendMode(r.texture, SDL_BLENDMODE_BLEND);
        }
        // Stored even when rendering failed; the null texture makes later calls return null
        // without trying again.
        it = cache_.emplace(std::move(key), r).first;
    }
    // Marks the entry as used on hits and new entries alike, which keeps EndFrame from dropping it
    // as stale.
    it->second.lastUsed = frame_;
    return it->second.texture ? &it->second : nullptr;
}

void TextPainter::Blit(const Rendered& r, float x, float y, SDL_Color color, int shadow) {
    // Whole pixels keep the glyphs sharp, as the texture is copied at its own size.
    SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(r.w), static_cast<float>(r.h)};
    if (shadow > 0) {
        SDL_FRect sh = dst;
        sh.x += static_cast<float>(shadow);
        sh.y += static_cast<float>(shadow);
        // Colour and alpha stay set on the shared texture, so both are set again before each copy.
        SDL_SetTextureColorMod(r.texture, 0, 0, 0);
        SDL_SetTextureAlphaMod(r.texture, static_cast<Uint8>(color.a * 0.55f));
        SDL_RenderCopyF(renderer_, r.texture, nullptr, &sh);
    }
    SDL_SetTextureColorMod(r.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(r.texture, color.a);
    SDL_RenderCopyF(renderer_, r.texture, nullptr, &dst);
}

void TextPainter::DrawLabel(const std::string& text, float x, float y, int pixels, SDL_Color color) {
    if (!ready() || text.empty()) return;
    if (const Rendered* r = Render(text, std::clamp(pixels, 4, 256), kPlain))
        Blit(*r, x - static_cast<float>(r->w) / 2, y, color, pixels >= 10 ? 1 : 0);
}

void TextPainter::DrawText(const DrawItem& item, const CanvasMapping& m) {
    if (!ready()) return;
    // For example, an element scale of 0.5 on a canvas shown at scale 2 gives 1, so font size 20
    // opens at 20 pixels.
    float unit = item.fontScale * m.scale;  // window pixels per canvas pixel of this element
    float maxWidth = item.size.x * m.scale;
    // Starts with one line so that lines.back() is valid from the first append.
    std::vector<Line> lines(1);
    bool wrapped = false;  // the current line began at a wrap, so leading spaces are dropped
    auto newLine = [&](bool wrap) {
        lines.emplace_back();
        wrapped = wrap;
    };
    auto append = [&](Segment seg) {
        Line& line = lines.back();
        TTF_Font* f = Font(seg.pixels, seg.style);
        if (!f) return;
        // Heights are taken before the empty-text check, so an empty segment can give a line its
        // height without adding width.
        line.ascent = std::max(line.ascent, TTF_FontAscent(f));
        line.height = std::max(line.height, TTF_FontLineSkip(f));
        if (seg.text.empty()) return;
        line.width += seg.width;
        if (!line.segments.empty()) {
            Segment& last = line.segments.back();
            // Neighbours that look the same become one segment and so one texture; the result
            // counts as space only if both parts were.
            if (last.pixels == seg.pixels && last.style == seg.style && last.color.r == seg.color.r &&
                last.color.g == seg.color.g && last.color.b == seg.color.b && last.color.a == seg.color.a) {
                last.text += seg.text;
                last.width += seg.width;
                last.space = last.space && seg.space;
                return;
            }
        }
        line.segments.push_back(std::move(seg));
    };
    auto measure = [&](const std::string& s, int pixels, int style) {
        int w = 0, h = 0;
        if (TTF_Font* f = Font(pixels, style)) TTF_SizeUTF8(f, s.c_str(), &w, &h);
        return static_cast<float>(w);
    };

    std::vector<TextRun> runs;
    if (item.richText) {
        runs = ParseRichText(item.text);
    } else {
        TextRun plain;
        plain.text = item.text;
        runs.push_back(std::move(plain));
    }
    for (const TextRun& run : runs) {
        int pixels = std::clamp(
            static_cast<int>(std::lround((run.size > 0 ? run.size : item.fontSize) * unit)), 4, 256);
        int style = (run.bold ? kBold : 0) | (run.italic ? kItalic : 0);
        engine::Color c = run.hasColor ? run.color : item.color;
        // The item's alpha still applies to a run with its own colour, so fading the item fades
        // the run: 0.8 * 0.5 gives 0.4.
        if (run.hasColor) c.a *= item.color.a;
        SDL_Color color = ToSdl(c);
        const std::string& t = run.text;
        size_t i = 0;
        while (i < t.size()) {
            if (t[i] == '\n') {
                // The empty segment gives a blank line the height of the run its line break stands
                // in.
                append(Segment{"", pixels, style, color, 0, true});
                newLine(false);
                ++i;
                continue;
            }
            bool space = t[i] == ' ';
            // Takes the longest stretch of only spaces or only other characters, stopping at a
            // line break: "a  b" gives "a", two spaces and "b".
            size_t j = i;
            while (j < t.size() && t[j] != '\n' && (t[j] == ' ') == space) ++j;
            std::string token = t.substr(i, j - i);
            i = j;
            float w = measure(token, pixels, style);
            if (space) {
                // Spaces at the start of a wrapped line are dropped; after a real line break they
                // stay as indentation.
                if (wrapped && !lines.back().HasContent()) continue;
                append(Segment{token, pixels, style, color, w, true});
                continue;
            }
            // With a limit of 200, a line at 150 and a word of 60, 210 is too wide and the word
            // moves down. The first word on a line never moves, as a fresh line would give it no
            // more room.
            if (maxWidth > 0 && lines.back().HasContent() && lines.back().width + w > maxWidth) newLine(true);
            if (maxWidth > 0 && w > maxWidth) {
                // A word longer than the line breaks between characters.
                std::string part;
                // NextCodepoint moves k past a whole character, so a multi-byte one is not cut.
                // With a limit of 100 and characters 30 wide, three fit (90) and the fourth starts
                // a new line.
                for (size_t k = 0; k < token.size();) {
                    size_t from = k;
                    NextCodepoint(token, k);
                    std::string next = part + token.substr(from, k - from);
                    // An empty part is never broken off, so a character wider than the limit still
                    // gets placed and the loop goes on.
                    if (!part.empty() && lines.back().width + measure(next, pixels, style) > maxWidth) {
                        append(Segment{part, pixels, style, color, measure(part, pixels, style), false});
                        newLine(true);
                        part = token.substr(from, k - from);
                    } else {
                        part = std::move(next);
                    }
                }
                // The rest stays on the current line, and the next token continues after it.
                if (!part.empty())
                    append(Segment{part, pixels, style, color, measure(part, pixels, style), false});
                continue;
            }
            append(Segment{token, pixels, style, color, w, false});
        }
    }
    // A line without text still takes the height of the text's own size.
    int basePixels = std::clamp(static_cast<int>(std::lround(item.fontSize * unit)), 4, 256);
    TTF_Font* base = Font(basePixels, kPlain);
    if (!base) return;
    float total = 0;
    for (auto& l : lines) {
        // Reached when nothing was appended to the line, such as for an empty text or after a
        // final line break.
        if (l.height == 0) {
            l.height = TTF_FontLineSkip(base);
            l.ascent = TTF_FontAscent(base);
        }
        total += static_cast<float>(l.height);
    }

    engine::Vector2 centre = CanvasToWindow(m, item.centre);
    float w = item.size.x * m.scale, h = item.size.y * m.scale;
    float left = centre.x - w / 2, top = centre.y - h / 2;
    using A = engine::Text::Align;
    // Column and row count half steps of the free space: 0 puts the text at the start, 1 in the
    // middle, 2 at the end.
    int col = 1, row = 1;
    switch (item.align) {
        case A::UpperLeft:
            col = 0, row = 0;
            break;
        case A::UpperCenter:
            col = 1, row = 0;
            break;
        case A::UpperRight:
            col = 2, row = 0;
            break;
        case A::MiddleLeft:
            col = 0, row = 1;
            break;
        case A::MiddleCenter:
            col = 1, row = 1;
            break;
        case A::MiddleRight:
            col = 2, row = 1;
            break;
        case A::LowerLeft:
            col = 0, row = 2;
            break;
        case A::LowerCenter:
            col = 1, row = 2;
            break;
        case A::LowerRight:
            col = 2, row = 2;
            break;
    }
    // With a height of 100 and lines totalling 40, the rows start 0, 30 or 60 below the top. Text
    // taller than its rectangle makes this negative for the middle and lower rows, so it sticks
    // out above.
    float y = top + (h - total) * static_cast<float>(row) / 2;
    // Small text gets no shadow, as it would blur the letters; otherwise the offset grows with the
    // scale, 3 pixels at unit 2 and at least 1.
    int shadow =
        unit * static_cast<float>(item.fontSize) >= 12 ? std::max(1, static_cast<int>(unit * 1.5f)) : 0;
    for (auto& l : lines) {
        float lineWidth = l.width;
        for (auto it = l.segments.rbegin(); it != l.segments.rend() && it->space; ++it)
            lineWidth -= it->width;
        float x = left + (w - lineWidth) * static_cast<float>(col) / 2;
        for (auto& s : l.segments) {
            if (!s.space) {
                TTF_Font* f = Font(s.pixels, s.style);
                // Lowers smaller fonts onto the shared baseline: with a line ascent of 30 and a
                // font ascent of 18, the text moves down 12.
                float dy = f ? static_cast<float>(l.ascent - TTF_FontAscent(f)) : 0;
                if (const Rendered* r = Render(s.text, s.pixels, s.style))
                    Blit(*r, x, y + dy, s.color, shadow);
            }
            // Advances over spaces and over text that failed to render, so what follows keeps its
            // place.
            x += s.width;
        }
        y += static_cast<float>(l.height);
    }
}

void TextPainter::EndFrame() {
    ++frame_;
    // Resizing the window asks for new pixel sizes; let go of the fonts now and then.
    if (fonts_.size() > kFontLimit) {
        // Rendered textures don't depend on the fonts they came from, so the cache stays; Font
        // opens again what is needed.
        for (auto& [k, f] : fonts_)
            if (f) TTF_CloseFont(f);
        fonts_.clear();
    }
    // A small cache is swept once in 60 frames, one of 1000 entries or more on every frame.
    if (cache_.size() < kCacheLimit / 4 && frame_ % 60 != 0) return;
    for (auto it = cache_.begin(); it != cache_.end();) {
        // The size is checked anew for each entry, so above 4000 even fresh ones go, in the map's
        // order, until 4000 are left.
        bool stale = frame_ - it->second.lastUsed > kCacheFrames || cache_.size() > kCacheLimit;
        if (stale) {
            SDL_DestroyTexture(it->second.texture);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace desktop
