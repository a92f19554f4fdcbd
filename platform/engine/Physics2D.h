// 2D colliders, overlap queries, layers and which of them meet, and trigger-enter contacts.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Engine;
class Behaviour;

namespace detail {
inline bool BoxCircle(Vector2 bc, Vector2 bs, Vector2 cc, float r) {
    float dx = std::max(std::fabs(cc.x - bc.x) - bs.x / 2, 0.0f);
    float dy = std::max(std::fabs(cc.y - bc.y) - bs.y / 2, 0.0f);
    return dx * dx + dy * dy <= r * r;
}
inline bool BoxBox(Vector2 a, Vector2 as, Vector2 b, Vector2 bs) {
    return std::fabs(a.x - b.x) * 2 <= as.x + bs.x && std::fabs(a.y - b.y) * 2 <= as.y + bs.y;
}
}  // namespace detail

// A collider's shape in world units at one moment: a circle (centre, radius) or a box (centre, size).
// The overlap tests are inline: every query and contact asks them of each collider it looks at.
struct Shape2D {
    Vector2 centre;
    Vector2 size;
    float radius = 0;
    bool circle = false;
    bool OverlapsCircle(Vector2 c, float r) const {
        if (!circle) return detail::BoxCircle(centre, size, c, r);
        float rr = radius + r;
        Vector2 d = centre - c;
        return d.x * d.x + d.y * d.y <= rr * rr;
    }
    bool OverlapsBox(Vector2 c, Vector2 s) const {
        return circle ? detail::BoxCircle(c, s, centre, radius) : detail::BoxBox(centre, size, c, s);
    }
    bool ContainsPoint(Vector2 p) const { return circle ? OverlapsCircle(p, 0) : detail::BoxBox(centre, size, p, {0, 0}); }
    bool Overlaps(const Shape2D& other) const {
        return other.circle ? OverlapsCircle(other.centre, other.radius) : OverlapsBox(other.centre, other.size);
    }
    void Bounds(Vector2& min, Vector2& max) const;
};

class Collider2D : public Component {
  public:
    Vector2 offset;
    bool isTrigger = false;
    bool enabled = true;
    ~Collider2D() override;
    std::string TypeName() const override { return "Collider2D"; }
    // The shape in world units now.
    virtual Shape2D WorldShape() const = 0;
    bool OverlapsCircle(Vector2 centre, float radius) const { return WorldShape().OverlapsCircle(centre, radius); }
    bool OverlapsBox(Vector2 centre, Vector2 size) const { return WorldShape().OverlapsBox(centre, size); }
    bool ContainsPoint(Vector2 p) const { return WorldShape().ContainsPoint(p); }
    void Bounds(Vector2& min, Vector2& max) const { WorldShape().Bounds(min, max); }
    Vector2 worldCentre() const { return WorldShape().centre; }
    bool Overlaps(const Collider2D& other) const { return WorldShape().Overlaps(other.WorldShape()); }
    uint32_t id() const { return id_; }
    bool live() const;  // enabled, on an active object
    // On an object (or under one) with a Rigidbody2D: it takes part in trigger contacts as a mover.
    bool moving() const;
    bool circle() const { return WorldShape().circle; }

  protected:
    enum class Kind : uint8_t { circle, box };
    explicit Collider2D(Kind kind);
    // The object's world position and scale, from which the shape is made.
    void Placement(Vector2& centre, Vector3& scale) const;
    // The shape now, worked out here for both kinds without the virtual call (WorldShape gives it too).
    Shape2D ShapeNow() const;

  private:
    friend class Physics2DWorld;
    Kind kind_;
    uint32_t id_ = 0;
    int layer_ = 0;  // the layer list the world keeps it in
    mutable uint64_t movingVersion_ = ~uint64_t{0};
    mutable bool moving_ = false;
};

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;
    CircleCollider2D() : Collider2D(Kind::circle) {}
    std::string TypeName() const override { return "CircleCollider2D"; }
    float worldRadius() const { return WorldShape().radius; }
    Shape2D WorldShape() const override;
};

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size{1, 1};
    BoxCollider2D() : Collider2D(Kind::box) {}
    std::string TypeName() const override { return "BoxCollider2D"; }
    Vector2 worldSize() const { return WorldShape().size; }
    Shape2D WorldShape() const override;
};

// Marks an object whose colliders move and take part in trigger contacts.
class Rigidbody2D : public Component {
  public:
    std::string TypeName() const override { return "Rigidbody2D"; }
};

class Physics2DWorld {
  public:
    static constexpr int kLayers = 32;

    explicit Physics2DWorld(Engine& e);
    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    // The collider's object moved to another layer.
    void LayerChanged(Collider2D* c);
    // Whether colliders of the two layers meet in trigger contacts (all layers meet until told otherwise).
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    // Live colliders overlapping the shape, in the order the colliders were made; a mask of layer bits
    // (-1: every layer) looks at those layers' colliders only.
    std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius, int layerMask = -1) const;
    std::vector<Collider2D*> OverlapBoxAll(Vector2 centre, Vector2 size, int layerMask = -1) const;
    std::vector<Collider2D*> OverlapPointAll(Vector2 p, int layerMask = -1) const;
    void OverlapCircleInto(Vector2 centre, float radius, std::vector<Collider2D*>& out,
                           int layerMask = -1) const;
    // Finds new contacts between a moving collider and a trigger (or a moving trigger and any collider) of
    // layers that meet, and calls OnTriggerEnter2D on the behaviours of both objects, once per contact.
    void StepContacts();
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    // Bodies were added or removed, or an object moved to another parent: which colliders move is asked anew.
    void BodiesChanged() { ++bodiesVersion_; }
    uint64_t bodiesVersion() const { return bodiesVersion_; }

  private:
    struct Span {
        float minX, maxX;
        Shape2D shape;
        Collider2D* c;
        bool moving;
        bool trigger;
    };
    // One layer's spans: still ones in [begin, moved), movers in [moved, end).
    struct Run {
        int layer;
        size_t begin, moved, end;
    };
    struct Enter {
        Collider2D* a;
        Collider2D* b;
        uint64_t key;
    };
    // Calls fn for the colliders of the mask's layers, in creation order.
    template <class F>
    void ForEach(int mask, F&& fn) const;
    void Consider(const Span& a, const Span& b);
    void SweepWithin(size_t begin, size_t end);
    void SweepAcross(size_t aBegin, size_t aEnd, size_t bBegin, size_t bEnd);

    // The layers holding a collider that moves, live or not: asked anew when bodies or colliders change.
    uint32_t MoverLayers();
    // The layers whose colliders take part in contacts: asked anew when the movers' layers or the matrix change.
    uint32_t TakingPart();
    friend class Collider2D;
    bool Moving(const Collider2D* c) const;  // whether it moves, kept until the bodies change
    static void SortAlongX(std::vector<Span>::iterator first, std::vector<Span>::iterator last);

    Engine& engine_;
    std::vector<Collider2D*> colliders_;  // creation order
    std::array<std::vector<Collider2D*>, kLayers> byLayer_;  // creation order within each layer
    std::array<std::vector<Collider2D*>, kLayers> alongX_;  // each layer's colliders in last frame's x order
    std::array<uint32_t, kLayers> meets_;  // per layer: the layers it meets
    uint64_t meetsVersion_ = 0;
    uint32_t takingPart_ = 0, takingPartMovers_ = 0;
    uint64_t takingPartMeets_ = ~uint64_t{0};
    uint32_t nextId_ = 1;
    uint64_t bodiesVersion_ = 0;
    uint64_t collidersVersion_ = 0;  // colliders came, went or changed layer
    uint64_t moversVersion_ = ~uint64_t{0}, moversCollidersVersion_ = 0;
    uint32_t moverLayers_ = 0;
    std::vector<uint64_t> contacts_, nextContacts_;
    std::vector<Span> spans_, stills_;
    std::vector<Collider2D*> idle_;
    std::vector<Behaviour*> notified_;
    std::vector<Run> runs_;
    std::vector<Enter> enters_;
    mutable std::vector<Collider2D*> merged_;
};

// The current engine's physics in the engine's usual call form.
struct Physics2D {
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius, int layerMask = -1);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 centre, Vector2 size, int layerMask = -1);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 p, int layerMask = -1);
    static void IgnoreLayerCollision(int a, int b, bool ignore = true);
};

}  // namespace engine
