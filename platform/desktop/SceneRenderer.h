// Paints the engine's state on an SDL renderer: the letterboxed backdrop, world placeholders, the UI.
#pragma once
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/desktop/DrawList.h"
#include "platform/desktop/Letterbox.h"
#include "platform/desktop/TextPainter.h"

namespace engine {
class Engine;
}

namespace desktop {

class SceneRenderer {
  public:
    explicit SceneRenderer(SDL_Renderer* renderer);
    // Draws one frame into an output of that many pixels (not presented).
    void Draw(engine::Engine& engine, int outputWidth, int outputHeight);
    // To call after presenting.
    void EndFrame() { text_.EndFrame(); }
    // The debug overlay: every placeholder's resource name.
    void SetDebug(bool on) { debug_ = on; }
    bool debug() const { return debug_; }

  private:
    void DrawShape(const DrawItem& d, const CanvasMapping& m);
    void DrawPanel(const DrawItem& d, const CanvasMapping& m);
    void FillPolygon(const std::vector<SDL_FPoint>& points, SDL_Color color);
    void OutlinePolygon(const std::vector<SDL_FPoint>& points, SDL_Color color);

    void FlushLabels();
    // A stand-in's word, centred on it.
    void DrawCaption(const std::string& caption, engine::Vector2 centre, engine::Vector2 size);

    struct Label {
        std::string text;
        float x, y;
        int pixels;
        SDL_Color color;
    };
    SDL_Renderer* renderer_;
    TextPainter text_;
    std::vector<Label> labels_;  // resource names of the debug overlay, drawn over everything
    bool debug_ = false;
};

}  // namespace desktop
