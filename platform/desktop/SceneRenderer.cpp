// Paints the engine's state on an SDL renderer: the letterboxed backdrop, world placeholders, the UI.
#include "platform/desktop/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"

namespace desktop {

namespace {

SDL_Color ToSdl(engine::Color c) {
    // Clamping comes before the conversion, since a value above 1 would otherwise wrap around in a
    // Uint8. 0.5 gives 127.5, rounded to 128.
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// Scales brightness only; alpha is kept, so the edge of a faded shape fades along with its fill.
SDL_Color Shade(SDL_Color c, float f) {
    auto ch = [f](Uint8 v) {
        return static_cast<Uint8>(std::clamp(static_cast<float>(v) * f, 0.0f, 255.0f));
    };
    return {ch(c.r), ch(c.g), ch(c.b), c.a};
}

// A shape's outline in its own units (-0.5 to 0.5 on both axes), facing +x.
std::vector<SDL_FPoint> Outline(ShapeKind kind) {
    std::vector<SDL_FPoint> p;
    // Even corners take radius r0 and odd ones r1. Equal radii make a near-circle, while ten
    // corners with two radii make a five-pointed star.
    auto ring = [&](int n, float r0, float r1, float phase) {
        for (int i = 0; i < n; ++i) {
            float a = phase + static_cast<float>(i) * 2 * engine::Mathf::PI / static_cast<float>(n);
            float r = i % 2 == 0 ? r0 : r1;
            p.push_back({r * std::cos(a), r * std::sin(a)});
        }
    };
    switch (kind) {
        case ShapeKind::Hero:
            ring(28, 0.5f, 0.5f, 0);
            break;
        case ShapeKind::Monster:
            p = {{0.5f, 0}, {0, 0.5f}, {-0.5f, 0}, {0, -0.5f}};
            break;
        case ShapeKind::Effect:
            // The phase of a quarter turn puts the first tip on +y, which Place shows as up.
            ring(10, 0.5f, 0.22f, engine::Mathf::PI / 2);
            break;
        case ShapeKind::Projectile:
            p = {{0.5f, 0}, {-0.5f, 0.32f}, {-0.25f, 0}, {-0.5f, -0.32f}};
            break;
        case ShapeKind::Tile:
        case ShapeKind::Platform:
        case ShapeKind::Card:
        case ShapeKind::Other:
            p = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
            break;
    }
    return p;
}

// Units of a shape to window pixels: scale, mirror, rotate anticlockwise, place (window y grows downwards).
std::vector<SDL_FPoint> Place(const std::vector<SDL_FPoint>& unit, engine::Vector2 centre,
                              engine::Vector2 size, float degrees, bool flip) {
    float a = degrees * engine::Mathf::Deg2Rad, c = std::cos(a), s = std::sin(a);
    std::vector<SDL_FPoint> out;
    out.reserve(unit.size());
    for (auto q : unit) {
        // Mirroring happens in the shape's own frame, before the rotation, so a flipped shape
        // still turns anticlockwise by the given angle.
        float x = q.x * size.x * (flip ? -1.0f : 1.0f), y = q.y * size.y;
        // Subtracting the y part turns the upward axis into window y: a point 5 pixels out on +x,
        // rotated by 90 degrees, lands 5 pixels above the centre.
        out.push_back({centre.x + x * c - y * s, centre.y - (x * s + y * c)});
    }
    return out;
}

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer) : renderer_(renderer), text_(renderer) {}

void SceneRenderer::FillPolygon(const std::vector<SDL_FPoint>& pts, SDL_Color color) {
    if (pts.size() < 3) return;
    // A fan from the centroid handles the convex shapes and the star alike.
    SDL_FPoint mid{0, 0};
    // The mean of the corners must see every edge for the fan to fill correctly. The dart's is at
    // x = (0.5 - 0.5 - 0.25 - 0.5) / 4 = -0.1875, just ahead of its tail notch at -0.25. A new
    // concave shape needs the same check.
    for (auto& q : pts) mid.x += q.x, mid.y += q.y;
    mid.x /= static_cast<float>(pts.size());
    mid.y /= static_cast<float>(pts.size());
    // One call a triangle: the software renderer takes pairs of triangles in one call for rectangles and
    // fills some fans wrongly.
    for (size_t i = 0; i < pts.size(); ++i) {
        // The modulo joins the last corner back to the first, closing the fan.
        SDL_Vertex v[3] = {
            {mid, color, {0, 0}}, {pts[i], color, {0, 0}}, {pts[(i + 1) % pts.size()], color, {0, 0}}};
        SDL_RenderGeometry(renderer_, nullptr, v, 3, nullptr, 0);
    }
}

void SceneRenderer::OutlinePolygon(const std::vector<SDL_FPoint>& pts, SDL_Color color) {
    if (pts.size() < 2) return;
    std::vector<SDL_FPoint> loop = pts;
    // SDL draws an open line through the points, so the first one is repeated to close the
    // outline.
    loop.push_back(pts.front());
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderDrawLinesF(renderer_, loop.data(), static_cast<int>(loop.size()));
}

void SceneRenderer::DrawShape(const DrawItem& d, const CanvasMapping& m) {
    engine::Vector2 centre = CanvasToWindow(m, d.centre);
    // At least 3 pixels a side keep tiny objects visible in a small window.
    engine::Vector2 size{std::max(3.0f, d.size.x * m.scale), std::max(3.0f, d.size.y * m.scale)};
    SDL_Color fill = ToSdl(d.color);
    SDL_Color edge = Shade(fill, 0.5f);
    auto body = Place(Outline(d.shape), centre, size, d.rotation, d.flipX);
    FillPolygon(body, fill);
    OutlinePolygon(body, edge);
    if (d.shape == ShapeKind::Platform) {
        // A platform shows its frame: a darker inner square.
        auto inner = Place(Outline(ShapeKind::Platform), centre, size * 0.55f, d.rotation, d.flipX);
        OutlinePolygon(inner, edge);
    }
    if (d.shape == ShapeKind::Hero || d.shape == ShapeKind::Monster) {
        // A small notch on the side the unit faces.
        std::vector<SDL_FPoint> notch = {{0.5f, 0.12f}, {0.5f, -0.12f}, {0.3f, 0}};
        FillPolygon(Place(notch, centre, size, d.rotation, d.flipX), edge);
    }
    DrawCaption(d.caption, centre, size);
    if (debug_ && !d.label.empty()) {
        // The label shrinks with the window but stays at 8 pixels or more: at scale 0.5, 13 gives
        // 6.5, rounds to 7 and is raised to 8.
        int px = std::max(8, static_cast<int>(std::lround(13 * m.scale)));
        SDL_Color white{255, 255, 255, 230};
        // The larger side is used because the shape may be rotated; a long one standing on end
        // still has its label below it.
        float halfHeight = std::max(size.x, size.y) / 2;
        // Labels are queued rather than drawn here, or shapes painted later would cover them.
        labels_.push_back({d.label, centre.x, centre.y + halfHeight + 1, px, white});
    }
}

void SceneRenderer::DrawCaption(const std::string& caption, engine::Vector2 centre, engine::Vector2 size) {
    if (caption.empty()) return;
    // The text takes 60% of the height within 10 to 24 pixels: a height of 30 gives 18.
    int px = static_cast<int>(std::lround(std::clamp(size.y * 0.6f, 10.0f, 24.0f)));
    text_.DrawLabel(caption, centre.x, centre.y - static_cast<float>(px) * 0.6f, px,
                    SDL_Color{255, 255, 255, 255});
}

void SceneRenderer::FlushLabels() {
    for (auto& l : labels_) text_.DrawLabel(l.text, l.x, l.y, l.pixels, l.color);
    // Without the clear, this frame's labels would show up again in the next one.
    labels_.clear();
}

void SceneRenderer::DrawPanel(const DrawItem& d, const CanvasMapping& m) {
    engine::Vector2 centre = CanvasToWindow(m, d.centre);
    engine::Vector2 size{d.size.x * m.scale, d.size.y * m.scale};
    SDL_Color fill = ToSdl(d.color);
    SDL_Color edge = Shade(fill, 0.6f);
    float f = std::clamp(d.fill, 0.0f, 1.0f);
    std::vector<SDL_FPoint> whole = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    // The left edge stays fixed and the right one moves: f = 0.25 puts it at -0.25, a quarter of
    // the way across.
    std::vector<SDL_FPoint> filled = {{-0.5f, -0.5f}, {-0.5f + f, -0.5f}, {-0.5f + f, 0.5f}, {-0.5f, 0.5f}};
    if (f > 0) FillPolygon(Place(filled, centre, size, d.rotation, false), fill);
    // The border goes round the whole panel, so a bar shows its full length even when empty.
    // Panels under 6 pixels on a side go without, since the border would take up much of them.
    if (size.x >= 6 && size.y >= 6) OutlinePolygon(Place(whole, centre, size, d.rotation, false), edge);
    DrawCaption(d.caption, centre, size);
    if (debug_ && !d.label.empty()) {
        int px = std::max(7, static_cast<int>(std::lround(11 * m.scale)));
        labels_.push_back({d.label, centre.x, centre.y - size.y / 2 + 2, px, SDL_Color{255, 255, 160, 230}});
    }
}

void SceneRenderer::Draw(engine::Engine& engine, int outputWidth, int outputHeight) {
    CanvasMapping m = MapCanvas(outputWidth, outputHeight);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(renderer_, nullptr);
    // The whole output is painted black and the viewport then filled over it; what stays black
    // forms the bars.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect view{static_cast<int>(std::lround(m.viewLeft)), static_cast<int>(std::lround(m.viewTop)),
                  static_cast<int>(std::lround(m.viewWidth)), static_cast<int>(std::lround(m.viewHeight))};
    SDL_SetRenderDrawColor(renderer_, 28, 32, 40, 255);
    SDL_RenderFillRect(renderer_, &view);
    // Keeps objects that reach past the viewport from being painted onto the bars.
    SDL_RenderSetClipRect(renderer_, &view);
    // Tells whether an item's own clip is in force, so the viewport clip is restored only when an
    // unclipped item follows a clipped one.
    bool clipping = false;
    // Items are painted in list order, so later ones cover earlier ones.
    for (const DrawItem& d : BuildDrawList(engine)) {
        if (d.clipped) {
            // Window y grows downwards: the clip's top edge is its larger engine y.
            const engine::Vector2 a = CanvasToWindow(m, d.clipMin), b = CanvasToWindow(m, d.clipMax);
            // The item's clip is cut to the viewport, since setting it replaces the viewport clip.
            // At scale 1 with no offset, canvas y from 200 to 400 becomes window y 1080 and 880,
            // so the minimum gives the top.
            const int left = std::max(view.x, static_cast<int>(std::lround(std::min(a.x, b.x))));
            const int top = std::max(view.y, static_cast<int>(std::lround(std::min(a.y, b.y))));
            const int right = std::min(view.x + view.w, static_cast<int>(std::lround(std::max(a.x, b.x))));
            const int bottom = std::min(view.y + view.h, static_cast<int>(std::lround(std::max(a.y, b.y))));
            // Nothing of this item can show. Skipping it may leave an earlier clip set, which is
            // fine because clipping still records it.
            if (right <= left || bottom <= top) continue;
            SDL_Rect clip{left, top, right - left, bottom - top};
            SDL_RenderSetClipRect(renderer_, &clip);
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(renderer_, &view);
            clipping = false;
        }
        switch (d.type) {
            case DrawItem::Type::Shape:
                DrawShape(d, m);
                break;
            case DrawItem::Type::Panel:
                DrawPanel(d, m);
                break;
            case DrawItem::Type::Text:
                text_.DrawText(d, m);
                break;
        }
    }
    // The last item may have been clipped; without this, its rectangle would cut off the labels.
    if (clipping) SDL_RenderSetClipRect(renderer_, &view);
    FlushLabels();
    // Removes the clip so that later drawing on this renderer can reach the whole output.
    SDL_RenderSetClipRect(renderer_, nullptr);
}

}  // namespace desktop
