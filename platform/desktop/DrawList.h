// What the window draws this frame, read from the engine's state: world placeholders, then the UI.
#pragma once
#include <string>
#include <vector>

#include "platform/desktop/Placeholder.h"
#include "platform/engine/Math.h"
#include "platform/engine/Widgets.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace desktop {

struct DrawItem {
    enum class Type {
        Shape,  // a world sprite or skeleton as a placeholder shape
        Panel,  // a UI image, model or widget bar as a coloured rectangle
        Text,   // a UI text, or a world text at its font size
    };
    Type type = Type::Shape;
    ShapeKind shape = ShapeKind::Other;
    engine::Vector2 centre;  // engine screen pixels: the 720 x 1280 canvas, origin bottom-left
    engine::Vector2 size;    // pixels
    float rotation = 0;      // degrees, anticlockwise
    engine::Color color;     // with the fades of the object's groups applied
    float fill = 1;          // Panel: the part filled, from the left
    bool flipX = false;      // Shape: faces left
    std::string label;       // Shape and Panel: the resource name, shown in the debug overlay
    std::string caption;     // Shape and Panel: a word the game gave its stand-in
    std::string text;        // Text: as written, rich-text tags included
    bool richText = true;    // Text: tags are read as tags (else shown as they stand)
    int fontSize = 0;        // Text: canvas pixels before the UI scale
    float fontScale = 1;     // Text: the scale of the element's parents
    engine::Text::Align align = engine::Text::Align::MiddleCenter;
    const engine::GameObject* object = nullptr;
    // Under a clipping rectangle (engine screen pixels): only the part inside it is drawn.
    bool clipped = false;
    engine::Vector2 clipMin, clipMax;
};

// Everything shown, in drawing order: canvases with a sorting order below 0 (backdrops), then world objects
// (sprites, skeletons and texts) by z (higher z behind), then sorting order (texts over the shapes of their
// depth), then creation; then the other canvases. Canvases go by sorting
// order, each in hierarchy order. Inactive objects and invisible graphics are left out, and so is what lies
// wholly outside the rectangle of a clipping mask above it.
std::vector<DrawItem> BuildDrawList(engine::Engine& engine);

}  // namespace desktop
