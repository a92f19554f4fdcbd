// Draws UI texts and labels with SDL2_ttf: rich-text runs, word wrap, alignment, a cache of rendered lines.
#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "platform/desktop/DrawList.h"
#include "platform/desktop/Letterbox.h"

namespace desktop {

class TextPainter {
  public:
    explicit TextPainter(SDL_Renderer* renderer);
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // False when no font could be opened: texts are then left out.
    bool ready() const { return !regular_.empty(); }
    // A UI text inside its rectangle.
    void DrawText(const DrawItem& item, const CanvasMapping& m);
    // One line centred on x with its top at y (window pixels), e.g. a world object's name.
    void DrawLabel(const std::string& text, float x, float y, int pixels, SDL_Color color);
    // Drops rendered lines that were not used for a while.
    void EndFrame();

  private:
    enum Style { kPlain = 0, kBold = 1, kItalic = 2 };
    struct Rendered {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        uint64_t lastUsed = 0;
    };
    TTF_Font* Font(int pixels, int style);
    const Rendered* Render(const std::string& text, int pixels, int style);
    void Blit(const Rendered& r, float x, float y, SDL_Color color, int shadow);

    SDL_Renderer* renderer_;
    bool ttfStarted_ = false;
    std::string regular_, bold_;
    std::map<int, TTF_Font*> fonts_;
    std::unordered_map<std::string, Rendered> cache_;
    uint64_t frame_ = 0;
};

}  // namespace desktop
