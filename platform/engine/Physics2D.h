// 2D colliders, overlap queries and trigger-enter contacts.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace engine {

class Engine;

class Collider2D : public Component {
  public:
    Vector2 offset;
    bool isTrigger = false;
    bool enabled = true;
    ~Collider2D() override;
    std::string TypeName() const override { return "Collider2D"; }
    // The shape in world units.
    virtual bool OverlapsCircle(Vector2 centre, float radius) const = 0;
    virtual bool OverlapsBox(Vector2 centre, Vector2 size) const = 0;
    virtual bool ContainsPoint(Vector2 p) const = 0;
    virtual void Bounds(Vector2& min, Vector2& max) const = 0;
    Vector2 worldCentre() const;
    bool Overlaps(const Collider2D& other) const;
    uint32_t id() const { return id_; }
    bool live() const;  // enabled, on an active object
    // On an object (or under one) with a Rigidbody2D: it takes part in trigger contacts as a mover.
    bool moving() const;
    virtual bool circle() const = 0;

  protected:
    Collider2D();

  private:
    friend class Physics2DWorld;
    uint32_t id_ = 0;
    mutable uint64_t movingVersion_ = ~uint64_t{0};
    mutable bool moving_ = false;
};

class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;
    std::string TypeName() const override { return "CircleCollider2D"; }
    float worldRadius() const;
    bool circle() const override { return true; }
    bool OverlapsCircle(Vector2 c, float r) const override;
    bool OverlapsBox(Vector2 c, Vector2 size) const override;
    bool ContainsPoint(Vector2 p) const override;
    void Bounds(Vector2& min, Vector2& max) const override;
};

class BoxCollider2D : public Collider2D {
  public:
    Vector2 size{1, 1};
    std::string TypeName() const override { return "BoxCollider2D"; }
    Vector2 worldSize() const;
    bool circle() const override { return false; }
    bool OverlapsCircle(Vector2 c, float r) const override;
    bool OverlapsBox(Vector2 c, Vector2 size) const override;
    bool ContainsPoint(Vector2 p) const override;
    void Bounds(Vector2& min, Vector2& max) const override;
};

// Marks an object whose colliders move and take part in trigger contacts.
class Rigidbody2D : public Component {
  public:
    std::string TypeName() const override { return "Rigidbody2D"; }
};

class Physics2DWorld {
  public:
    explicit Physics2DWorld(Engine& e) : engine_(e) {}
    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    // Live colliders overlapping the shape, in the order the colliders were made.
    std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius, int layerMask = -1) const;
    std::vector<Collider2D*> OverlapBoxAll(Vector2 centre, Vector2 size, int layerMask = -1) const;
    std::vector<Collider2D*> OverlapPointAll(Vector2 p, int layerMask = -1) const;
    void OverlapCircleInto(Vector2 centre, float radius, std::vector<Collider2D*>& out,
                           int layerMask = -1) const;
    // Finds new contacts between a moving collider and a trigger (or a moving trigger and any collider) and
    // calls OnTriggerEnter2D on the behaviours of both objects, once per contact.
    void StepContacts();
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    // Bodies were added or removed, or an object moved to another parent: which colliders move is asked anew.
    void BodiesChanged() { ++bodiesVersion_; }
    uint64_t bodiesVersion() const { return bodiesVersion_; }

  private:
    Engine& engine_;
    std::vector<Collider2D*> colliders_;  // creation order
    uint32_t nextId_ = 1;
    uint64_t bodiesVersion_ = 0;
    std::vector<uint64_t> contacts_, nextContacts_;
    struct Span {
        float minX, maxX;
        Collider2D* c;
        bool moving;
    };
    std::vector<Span> spans_;
};

// The current engine's physics in the engine's usual call form.
struct Physics2D {
    static std::vector<Collider2D*> OverlapCircleAll(Vector2 centre, float radius, int layerMask = -1);
    static std::vector<Collider2D*> OverlapBoxAll(Vector2 centre, Vector2 size, int layerMask = -1);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 p, int layerMask = -1);
};

}  // namespace engine
