// 2D colliders, overlap queries in a fixed order, and trigger-enter contacts.
#include "platform/engine/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

Collider2D::Collider2D() = default;
Collider2D::~Collider2D() = default;

Vector2 Collider2D::worldCentre() const {
    const Transform& t = transform();
    Vector3 s = t.lossyScale();
    Vector3 p = t.position();
    return {p.x + offset.x * s.x, p.y + offset.y * s.y};
}

bool Collider2D::live() const {
    return enabled && gameObject().activeInHierarchy() && !gameObject().destroyed();
}

bool Collider2D::Overlaps(const Collider2D& other) const {
    if (other.circle()) {
        auto& c = static_cast<const CircleCollider2D&>(other);
        return OverlapsCircle(c.worldCentre(), c.worldRadius());
    }
    auto& b = static_cast<const BoxCollider2D&>(other);
    return OverlapsBox(b.worldCentre(), b.worldSize());
}

bool Collider2D::moving() const {
    auto& world = Engine::Current().physics();
    if (movingVersion_ != world.bodiesVersion()) {
        moving_ = gameObject().GetComponentInParent<Rigidbody2D>() != nullptr;
        movingVersion_ = world.bodiesVersion();
    }
    return moving_;
}

namespace {
float MaxAbs(Vector3 s) { return std::max(std::fabs(s.x), std::fabs(s.y)); }
bool BoxCircle(Vector2 bc, Vector2 bs, Vector2 cc, float r) {
    float dx = std::max(std::fabs(cc.x - bc.x) - bs.x / 2, 0.0f);
    float dy = std::max(std::fabs(cc.y - bc.y) - bs.y / 2, 0.0f);
    return dx * dx + dy * dy <= r * r;
}
bool BoxBox(Vector2 a, Vector2 as, Vector2 b, Vector2 bs) {
    return std::fabs(a.x - b.x) * 2 <= as.x + bs.x && std::fabs(a.y - b.y) * 2 <= as.y + bs.y;
}
}  // namespace

float CircleCollider2D::worldRadius() const { return radius * MaxAbs(transform().lossyScale()); }
bool CircleCollider2D::OverlapsCircle(Vector2 c, float r) const {
    float rr = worldRadius() + r;
    Vector2 d = worldCentre() - c;
    return d.x * d.x + d.y * d.y <= rr * rr;
}
bool CircleCollider2D::OverlapsBox(Vector2 c, Vector2 size) const {
    return BoxCircle(c, size, worldCentre(), worldRadius());
}
bool CircleCollider2D::ContainsPoint(Vector2 p) const { return OverlapsCircle(p, 0); }
void CircleCollider2D::Bounds(Vector2& min, Vector2& max) const {
    Vector2 c = worldCentre();
    float r = worldRadius();
    min = {c.x - r, c.y - r};
    max = {c.x + r, c.y + r};
}

Vector2 BoxCollider2D::worldSize() const {
    Vector3 s = transform().lossyScale();
    return {size.x * std::fabs(s.x), size.y * std::fabs(s.y)};
}
bool BoxCollider2D::OverlapsCircle(Vector2 c, float r) const {
    return BoxCircle(worldCentre(), worldSize(), c, r);
}
bool BoxCollider2D::OverlapsBox(Vector2 c, Vector2 s) const {
    return BoxBox(worldCentre(), worldSize(), c, s);
}
bool BoxCollider2D::ContainsPoint(Vector2 p) const { return BoxBox(worldCentre(), worldSize(), p, {0, 0}); }
void BoxCollider2D::Bounds(Vector2& min, Vector2& max) const {
    Vector2 c = worldCentre(), s = worldSize();
    min = {c.x - s.x / 2, c.y - s.y / 2};
    max = {c.x + s.x / 2, c.y + s.y / 2};
}

void Physics2DWorld::Add(Collider2D* c) {
    c->id_ = nextId_++;
    colliders_.push_back(c);
}

void Physics2DWorld::Remove(Collider2D* c) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
}

namespace {
bool InMask(const Collider2D* c, int mask) {
    return mask == -1 || (mask & (1 << c->gameObject().layer)) != 0;
}
}  // namespace

void Physics2DWorld::OverlapCircleInto(Vector2 centre, float radius, std::vector<Collider2D*>& out,
                                       int mask) const {
    out.clear();
    for (auto* c : colliders_)
        if (c->live() && InMask(c, mask) && c->OverlapsCircle(centre, radius)) out.push_back(c);
}

std::vector<Collider2D*> Physics2DWorld::OverlapCircleAll(Vector2 centre, float radius, int mask) const {
    std::vector<Collider2D*> out;
    OverlapCircleInto(centre, radius, out, mask);
    return out;
}

std::vector<Collider2D*> Physics2DWorld::OverlapBoxAll(Vector2 centre, Vector2 size, int mask) const {
    std::vector<Collider2D*> out;
    for (auto* c : colliders_)
        if (c->live() && InMask(c, mask) && c->OverlapsBox(centre, size)) out.push_back(c);
    return out;
}

std::vector<Collider2D*> Physics2DWorld::OverlapPointAll(Vector2 p, int mask) const {
    std::vector<Collider2D*> out;
    for (auto* c : colliders_)
        if (c->live() && InMask(c, mask) && c->ContainsPoint(p)) out.push_back(c);
    return out;
}

void Physics2DWorld::StepContacts() {
    // Sweep along x: only pairs whose extents overlap are tested.
    spans_.clear();
    for (auto* c : colliders_) {
        if (!c->live()) continue;
        Vector2 mn, mx;
        c->Bounds(mn, mx);
        spans_.push_back({mn.x, mx.x, c, c->moving()});
    }
    std::sort(spans_.begin(), spans_.end(), [](const Span& a, const Span& b) {
        return a.minX < b.minX || (a.minX == b.minX && a.c->id() < b.c->id());
    });
    nextContacts_.clear();
    struct Enter {
        Collider2D* a;
        Collider2D* b;
        uint64_t key;
    };
    std::vector<Enter> enters;
    for (size_t i = 0; i < spans_.size(); ++i) {
        for (size_t j = i + 1; j < spans_.size() && spans_[j].minX <= spans_[i].maxX; ++j) {
            const Span &a = spans_[i], &b = spans_[j];
            if (!a.moving && !b.moving) continue;
            if (!a.c->isTrigger && !b.c->isTrigger) continue;
            if (&a.c->gameObject() == &b.c->gameObject()) continue;
            if (!a.c->Overlaps(*b.c)) continue;
            uint32_t lo = std::min(a.c->id(), b.c->id()), hi = std::max(a.c->id(), b.c->id());
            uint64_t key = (uint64_t{lo} << 32) | hi;
            nextContacts_.push_back(key);
            if (!std::binary_search(contacts_.begin(), contacts_.end(), key))
                enters.push_back({a.c->id() < b.c->id() ? a.c : b.c, a.c->id() < b.c->id() ? b.c : a.c, key});
        }
    }
    std::sort(nextContacts_.begin(), nextContacts_.end());
    contacts_.swap(nextContacts_);
    std::sort(enters.begin(), enters.end(), [](const Enter& x, const Enter& y) { return x.key < y.key; });
    for (auto& e : enters) {
        Ref<Collider2D> a(e.a), b(e.b);
        auto notify = [](Ref<Collider2D>& self, Ref<Collider2D>& other) {
            if (!self || !other) return;
            std::vector<Behaviour*> bs;
            for (auto& c : self->gameObject().components())
                if (auto* beh = dynamic_cast<Behaviour*>(c.get())) bs.push_back(beh);
            for (auto* beh : bs)
                if (other && beh->isActiveAndEnabled()) beh->OnTriggerEnter2D(*other);
        };
        notify(a, b);
        notify(b, a);
    }
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 c, float r, int m) {
    return Engine::Current().physics().OverlapCircleAll(c, r, m);
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 c, Vector2 s, int m) {
    return Engine::Current().physics().OverlapBoxAll(c, s, m);
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 p, int m) {
    return Engine::Current().physics().OverlapPointAll(p, m);
}

}  // namespace engine
