// What the window draws this frame, read from the engine's state: world placeholders, then the UI.
#include "platform/desktop/DrawList.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Skeleton.h"

namespace desktop {

using engine::Canvas;
using engine::Color;
using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;

namespace {

// Turns the engine's live objects into one flat list of draw items, ordered from back to front.
// BuildDrawList picks the outermost active canvases and sorts them, walks those with a negative
// sorting order, adds the world objects, then walks the other canvases. CollectWorld takes objects
// outside any canvas and sorts them by depth. WalkUi goes down a canvas tree, handing alpha,
// rotation and clip from parent to child. The engine's state is only read, so the list holds for
// the current frame; its items point back at their objects.
constexpr float kModelFloor = 0.75f;
// World texts go over the shapes of their own depth.
constexpr int kTextOrder = 1 << 30;

// Starts at the object itself, so a canvas counts as under a canvas and CollectWorld leaves it
// out.
bool UnderCanvas(const GameObject& o) {
    for (const engine::Transform* t = &o.transform(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return true;
    return false;
}

// Starts at the parent, so an outermost canvas yields false; BuildDrawList finds its roots this
// way.
bool HasCanvasAncestor(const GameObject& o) {
    for (const engine::Transform* t = o.transform().parent(); t; t = t->parent())
        if (t->gameObject().GetComponent<Canvas>()) return true;
    return false;
}

// Multiplies channel by channel: white leaves the other colour as it is, and an alpha of 0 on
// either side hides the result.
Color Tint(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color Darken(Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

bool HasTextBelow(const GameObject& o) { return o.GetComponentInChildren<engine::Text>(false) != nullptr; }

// A draw item with its sort keys, which are dropped once the world list is in order.
struct WorldEntry {
    DrawItem item;
    float z;
    int order;
};

// A world text: drawn at its font size on the screen wherever it stands, hidden while scaled to nothing.
bool WorldText(const GameObject& o, WorldEntry& we, const engine::Camera& cam) {
    auto* t = o.GetComponent<engine::Text>();
    if (!t || t->text.empty() || t->color.a <= 0) return false;
    engine::Vector3 scale = o.transform().lossyScale();
    if (scale.x == 0 || scale.y == 0) return false;
    DrawItem& d = we.item;
    d.type = DrawItem::Type::Text;
    d.text = t->text;
    d.richText = t->supportRichText;
    d.fontSize = t->fontSize;
    d.align = t->alignment;
    d.color = t->color;
    engine::Vector3 pos = o.transform().position();
    d.centre = cam.WorldToScreenPoint(pos);
    // A generous box around the text, 12 by 3 font sizes: size 20 gives 240 by 60. A font size
    // below 1 counts as 1.
    d.size = {static_cast<float>(std::max(1, t->fontSize)) * 12,
              static_cast<float>(std::max(1, t->fontSize)) * 3};
    d.object = &o;
    we.z = pos.z;
    we.order = kTextOrder;
    return true;
}

void CollectWorld(engine::Engine& e, std::vector<DrawItem>& out) {
    const engine::Camera& cam = e.input().camera();
    // Screen pixels per world unit. orthographicSize is half the visible height, so with 5 the
    // view is 10 units tall and a unit takes kHeight / 10 pixels.
    float ppu = engine::Camera::kHeight / (2 * cam.orthographicSize);
    std::vector<WorldEntry> entries;
    for (GameObject* o : e.objects()) {
        if (o->destroyed() || !o->activeInHierarchy()) continue;
        if (UnderCanvas(*o)) continue;
        auto* skel = o->GetComponent<engine::SkeletonAnimation>();
        auto* sprite = o->GetComponent<engine::SpriteRenderer>();
        if (!skel && !sprite) {
            // An object with neither model nor sprite can still show a world text; otherwise it
            // adds nothing.
            WorldEntry we;
            if (WorldText(*o, we, cam)) entries.push_back(std::move(we));
            continue;
        }
        WorldEntry we;
        DrawItem& d = we.item;
        // When an object has both, the model wins over the sprite for path, colour and sorting
        // order.
        std::string path = skel ? skel->skeleton : sprite->sprite;
        Color tint = skel ? skel->color : sprite->color;
        we.order = skel ? skel->sortingOrder : sprite->sortingOrder;
        // The game's models face left as drawn (a negative x scale turns them right); sprites face right.
        d.flipX = skel ? !skel->flipX : sprite->flipX;
        d.type = DrawItem::Type::Shape;
        d.shape = KindOfPath(path);
        const engine::StandIn* look = skel ? nullptr : &sprite->standIn;
        d.color = Tint(look && look->color.a > 0 ? look->color : PlaceholderColor(path), tint);
        if (look) d.caption = look->caption;
        if (d.color.a <= 0) continue;
        d.label = path.empty() ? o->name : ShortName(path);
        if (skel && !skel->current(0).empty()) {
            d.label += ' ';
            d.label += skel->current(0);
        }
        engine::Vector3 pos = o->transform().position();
        engine::Vector3 scale = o->transform().lossyScale();
        if (scale.x == 0 || scale.y == 0) continue;  // shrunk away (hidden bars, spent decorations)
        bool sized = look && (look->size.x != 0 || look->size.y != 0);
        Vector2 base = sized ? look->size : BaseSize(d.shape);
        d.centre = cam.WorldToScreenPoint(pos);
        // The sign of the scale only mirrors, which is handled below, so the size uses its
        // absolute value.
        Vector2 s{std::abs(scale.x), std::abs(scale.y)};
        if (skel) {
            // A model's scale counts in its skeleton's own units, not in sprite units: keep it at a size
            // that can be seen, growing with the scale above that.
            s = {std::max(s.x, kModelFloor), std::max(s.y, kModelFloor)};
        }
        // A base of 1 by 2 at scale 0.5 and 128 pixels per unit comes out as 64 by 128 pixels.
        d.size = {base.x * s.x * ppu, base.y * s.y * ppu};
        // With a width of 100, pivot.x 0 moves the centre by +50, 0.5 leaves it and 1 moves it by
        // -50. A negative scale turns the direction round.
        if (look) {
            // The pivot stays on the position: a bar pivoted on its left end shrinks towards it.
            d.centre.x += (0.5f - look->pivot.x) * d.size.x * (scale.x < 0 ? -1.0f : 1.0f);
            d.centre.y += (0.5f - look->pivot.y) * d.size.y * (scale.y < 0 ? -1.0f : 1.0f);
        }
        // A model with flipX false starts as flipped here, and a negative x scale brings it back
        // to unflipped.
        if (scale.x < 0) d.flipX = !d.flipX;
        d.rotation = o->transform().worldRotationZ();
        d.object = o;
        we.z = pos.z;
        entries.push_back(std::move(we));
        // The same object may carry a text too. It shares the depth of the shape, and kTextOrder
        // puts it after that shape.
        if (WorldEntry text; WorldText(*o, text, cam)) entries.push_back(std::move(text));
    }
    // Larger z comes first and so lies behind: z 5 is drawn before z 1. At equal z the lower order
    // comes first, and the stable sort keeps the engine's object order for full ties.
    std::stable_sort(entries.begin(), entries.end(), [](const WorldEntry& a, const WorldEntry& b) {
        if (a.z != b.z) return a.z > b.z;
        return a.order < b.order;
    });
    for (auto& we : entries) out.push_back(std::move(we.item));
}

// A clipping rectangle in engine screen pixels.
struct Clip {
    // While this is false, min and max mean nothing and the items pass unchanged.
    bool on = false;
    Vector2 min, max;
};

// Keeps what lies inside the clip, marked as clipped; drops what lies wholly outside it.
void ApplyClip(const Clip& clip, std::vector<DrawItem>& out, size_t from) {
    if (!clip.on) return;
    // Packs the survivors towards the front in place, starting at from; items of objects walked
    // earlier stay untouched.
    size_t kept = from;
    for (size_t k = from; k < out.size(); ++k) {
        DrawItem& d = out[k];
        const Vector2 half{d.size.x / 2, d.size.y / 2};
        // Merely touching the edge counts as outside: with a clip from 0 to 100, an item centred
        // at 110 with half width 10 begins at 100 and is dropped.
        if (d.centre.x + half.x <= clip.min.x || d.centre.x - half.x >= clip.max.x ||
            d.centre.y + half.y <= clip.min.y || d.centre.y - half.y >= clip.max.y)
            continue;
        d.clipped = true;
        d.clipMin = clip.min;
        d.clipMax = clip.max;
        if (kept != k) out[kept] = std::move(d);
        ++kept;
    }
    out.resize(kept);
}

void WalkUi(engine::Engine& e, GameObject& o, float alpha, float rotation, bool isCanvas, Clip clip,
            std::vector<DrawItem>& out) {
    // Returning here leaves out the whole subtree, not just this object.
    if (!o.activeInHierarchy() || o.destroyed()) return;
    // Marks where this object's own items begin, for the clipping further down.
    const size_t first = out.size();
    // alpha, rotation and clip are passed by value, so a change here reaches the children but not
    // the siblings.
    if (auto* g = o.GetComponent<engine::CanvasGroup>()) alpha *= g->alpha;
    if (!isCanvas) rotation += o.transform().localEulerAngles().z;
    auto* rt = isCanvas ? nullptr : o.GetComponent<RectTransform>();
    if (rt && alpha > 0) {
        Vector2 centre, size;
        rt->CanvasRect(centre, size);
        Vector2 screen = engine::InputSystem::CanvasToScreen(centre);
        // How much larger the rectangle came out than its sizeDelta, handed to texts as their font
        // scale. A sizeDelta.y of 50 and a height of 100 give 2. The width serves when sizeDelta.y
        // is 0, and 1 when both are 0.
        float chainScale = rt->sizeDelta.y != 0   ? size.y / std::abs(rt->sizeDelta.y)
                           : rt->sizeDelta.x != 0 ? size.x / std::abs(rt->sizeDelta.x)
                                                  : 1;
        // Builds an item that covers the object's rectangle; the slider and the toggle then shrink
        // and shift their copy.
        auto panel = [&](Color c, float fill) {
            DrawItem d;
            d.type = DrawItem::Type::Panel;
            d.centre = screen;
            d.size = size;
            d.rotation = rotation;
            d.color = c;
            d.fill = std::clamp(fill, 0.0f, 1.0f);
            d.object = &o;
            return d;
        };
        if (auto* img = o.GetComponent<engine::Image>()) {
            Color c = img->standIn.color.a > 0 ? Tint(img->standIn.color, img->color)
                      : img->sprite.empty()    ? img->color
                                               : Tint(PlaceholderColor(img->sprite), img->color);
            // An effect image is a glow over what lies below: show it see-through.
            if (KindOfPath(img->sprite) == ShapeKind::Effect) c.a *= 0.45f;
            if (auto* b = o.GetComponent<engine::Button>()) {
                // The disabled look is tested first, so a button that is not interactable never
                // shows as pressed.
                if (!b->interactable)
                    c = Darken(c, 0.6f);
                else if (e.input().pressedReceiver() == &o)
                    c = Darken(c, 0.8f);
            }
            // Applied after the glow factor: an opaque effect image under a group at alpha 0.5
            // ends at 0.45 * 0.5 = 0.225.
            c.a *= alpha;
            if (c.a > 0) {
                DrawItem d = panel(c, img->fillAmount);
                d.label = ShortName(img->sprite);
                d.caption = img->standIn.caption;
                out.push_back(std::move(d));
            }
        }
        if (auto* skel = o.GetComponent<engine::SkeletonAnimation>()) {
            // A model on the UI (a reward box, a pointing hand) fills its rectangle.
            Color c = Tint(PlaceholderColor(skel->skeleton), skel->color);
            c.a *= alpha;
            if (c.a > 0) {
                DrawItem d = panel(c, 1);
                d.label =
                    ShortName(skel->skeleton) + (skel->current(0).empty() ? "" : " " + skel->current(0));
                out.push_back(std::move(d));
            }
        }
        if (auto* s = o.GetComponent<engine::Slider>()) {
            float span = s->maxValue - s->minValue;
            // With a range of 0 to 10 a value of 3 fills 0.3. An empty range would divide by zero,
            // so it counts as unfilled.
            float f = span != 0 ? (s->value() - s->minValue) / span : 0;
            DrawItem d = panel({0.95f, 0.8f, 0.2f, 0.9f * alpha}, f);
            d.size.y = std::max(4.0f, size.y * 0.2f);
            // Lays the strip along the edge with the lower y: for a height of 100 it is 20 tall
            // and its centre lies 40 below the middle in y.
            d.centre.y = screen.y - size.y / 2 + d.size.y / 2;
            out.push_back(std::move(d));
        }
        if (auto* t = o.GetComponent<engine::Toggle>()) {
            float side = std::min(size.x, size.y) * 0.5f;
            DrawItem d =
                panel(t->isOn() ? Color{0.3f, 0.9f, 0.4f, alpha} : Color{0.2f, 0.2f, 0.2f, 0.6f * alpha}, 1);
            d.size = {side, side};
            // In a toggle of 200 by 40 the mark is a square of side 20 whose centre lies 15 from
            // the left edge, which leaves a margin of 5.
            d.centre.x = screen.x - size.x / 2 + side * 0.75f;
            out.push_back(std::move(d));
        }
        auto text = [&](const std::string& s, int fontSize, engine::Text::Align align, Color c, bool rich) {
            DrawItem d;
            d.richText = rich;
            d.type = DrawItem::Type::Text;
            d.centre = screen;
            d.size = size;
            d.text = s;
            d.fontSize = fontSize;
            d.fontScale = chainScale;
            d.align = align;
            d.color = c;
            d.object = &o;
            out.push_back(std::move(d));
        };
        // Comes after the panels, so a text lies over the image of its own object.
        if (auto* t = o.GetComponent<engine::Text>()) {
            Color c = t->color;
            c.a *= alpha;
            if (c.a > 0 && !t->text.empty()) text(t->text, t->fontSize, t->alignment, c, t->supportRichText);
        }
        // With a Text at or below the field, that object shows the content; drawing it here as
        // well would double it.
        if (auto* f = o.GetComponent<engine::InputField>(); f && !HasTextBelow(o)) {
            std::string shown = f->shownText();
            if (f->isFocused()) shown += "|";  // the caret
            if (!shown.empty())
                text(shown, 28, engine::Text::Align::MiddleLeft, {0.1f, 0.1f, 0.1f, alpha}, false);
        }
    }
    // Clips this object's own items by the masks of its ancestors. Its own mask is added only
    // afterwards and so binds its children, not itself.
    ApplyClip(clip, out, first);
    if (auto* rt = isCanvas ? nullptr : o.GetComponent<RectTransform>(); rt && o.GetComponent<engine::RectMask2D>()) {
        Vector2 centre, size;
        rt->CanvasRect(centre, size);
        const Vector2 c = engine::InputSystem::CanvasToScreen(centre);
        const Vector2 lo{c.x - std::abs(size.x) / 2, c.y - std::abs(size.y) / 2};
        const Vector2 hi{c.x + std::abs(size.x) / 2, c.y + std::abs(size.y) / 2};
        if (!clip.on) {
            clip = {true, lo, hi};
        } else {
            // Nested masks leave only their overlap: 0 to 100 with 60 to 200 becomes 60 to 100.
            clip.min = {std::max(clip.min.x, lo.x), std::max(clip.min.y, lo.y)};
            clip.max = {std::min(clip.max.x, hi.x), std::min(clip.max.y, hi.y)};
        }
        // With no overlap left nothing below could show, so the children are not walked.
        if (clip.min.x >= clip.max.x || clip.min.y >= clip.max.y) return;
    }
    // Children follow their parent in the list and therefore cover it.
    for (auto* ch : o.transform().children()) WalkUi(e, ch->gameObject(), alpha, rotation, false, clip, out);
}

}  // namespace

std::vector<DrawItem> BuildDrawList(engine::Engine& e) {
    std::vector<DrawItem> out;
    std::vector<GameObject*> canvases;
    // A canvas inside another is left out here because WalkUi reaches it through its parent;
    // taking it as a root too would draw it twice.
    for (GameObject* o : e.objects())
        if (!o->destroyed() && o->activeInHierarchy() && o->GetComponent<Canvas>() && !HasCanvasAncestor(*o))
            canvases.push_back(o);
    std::stable_sort(canvases.begin(), canvases.end(), [](GameObject* a, GameObject* b) {
        return a->GetComponent<Canvas>()->sortingOrder < b->GetComponent<Canvas>()->sortingOrder;
    });
    // Relies on the sort above. With orders -1, 0 and 5 the first goes behind the world and the
    // other two in front; if all are negative, the second walk has nothing to do.
    auto front = std::find_if(canvases.begin(), canvases.end(),
                              [](GameObject* c) { return c->GetComponent<Canvas>()->sortingOrder >= 0; });
    for (auto it = canvases.begin(); it != front; ++it) WalkUi(e, **it, 1, 0, true, Clip{}, out);
    CollectWorld(e, out);
    for (auto it = front; it != canvases.end(); ++it) WalkUi(e, **it, 1, 0, true, Clip{}, out);
    return out;
}

}  // namespace desktop
