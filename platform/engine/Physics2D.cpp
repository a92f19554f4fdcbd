// 2D colliders, overlap queries in a fixed order, layers, and trigger-enter contacts found by a sweep.
#include "platform/engine/Physics2D.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

// ---- Shapes

namespace {
// A circle stays a circle under uneven scale by taking the larger of x and y, sign dropped: (2,
// -3) gives 3. z plays no part.
float MaxAbs(Vector3 s) { return std::max(std::fabs(s.x), std::fabs(s.y)); }
}  // namespace

namespace {
// The shape's extent along one axis (0 x, 1 y).
inline void Extent(const Shape2D& s, int axis, float& min, float& max) {
    // A box 4 wide centred at 10 runs from 8 to 12.
    const float c = axis == 0 ? s.centre.x : s.centre.y;
    const float half = s.circle ? s.radius : (axis == 0 ? s.size.x : s.size.y) / 2;
    min = c - half;
    max = c + half;
}
}  // namespace

void Shape2D::Bounds(Vector2& min, Vector2& max) const {
    Extent(*this, 0, min.x, max.x);
    Extent(*this, 1, min.y, max.y);
}

// ---- Colliders

Collider2D::Collider2D(Kind kind) : kind_(kind) {}
Collider2D::~Collider2D() = default;

// The offset is multiplied by the signed scale, so a mirrored object mirrors its collider's place:
// position 10, offset 1 and scale -2 give 8. The object's rotation is not applied.
inline void Collider2D::Placement(Vector2& centre, Vector3& scale) const {
    const Transform& t = gameObject().transform();
    scale = t.lossyScale();
    Vector3 p = t.position();
    centre = {p.x + offset.x * scale.x, p.y + offset.y * scale.y};
}

// The casts rest on kind_, which each derived constructor sets to its own kind; a further kind
// needs its own branch here, or it would be read as a box. Sizes use the absolute scale, since a
// negative width would break the overlap tests.
inline Shape2D Collider2D::ShapeNow() const {
    Shape2D s;
    Vector3 scale;
    Placement(s.centre, scale);
    if (kind_ == Kind::circle) {
        s.radius = static_cast<const CircleCollider2D*>(this)->radius * MaxAbs(scale);
        s.circle = true;
    } else {
        const Vector2 size = static_cast<const BoxCollider2D*>(this)->size;
        s.size = {size.x * std::fabs(scale.x), size.y * std::fabs(scale.y)};
    }
    return s;
}

// Asked at the moment of each query or step, so switching a collider or its object on or off needs
// no change to the world's lists.
bool Collider2D::live() const {
    return enabled && gameObject().activeInHierarchy() && !gameObject().destroyed();
}

bool Collider2D::moving() const { return Engine::Current().physics().Moving(this); }

Shape2D CircleCollider2D::WorldShape() const { return ShapeNow(); }

Shape2D BoxCollider2D::WorldShape() const { return ShapeNow(); }

// ---- The world

namespace {
// A layer outside 0 to 31 is filed under 0, which keeps the array indexes and bit shifts built
// from it in range.
int ClampLayer(int layer) { return layer < 0 || layer >= Physics2DWorld::kLayers ? 0 : layer; }
// Keeps the list in ascending id order, which is creation order: id 3 joining 2 and 5 goes between
// them.
void InsertById(std::vector<Collider2D*>& list, Collider2D* c) {
    auto at = std::lower_bound(list.begin(), list.end(), c,
                               [](const Collider2D* x, const Collider2D* y) { return x->id() < y->id(); });
    list.insert(at, c);
}
// The remaining colliders keep their order, which the id-sorted lists depend on.
void Erase(std::vector<Collider2D*>& list, Collider2D* c) {
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
}
}  // namespace

// With all bits set, every layer starts out meeting every layer, itself included.
Physics2DWorld::Physics2DWorld(Engine& e) : engine_(e) { meets_.fill(~uint32_t{0}); }

// Ids only go up, so appending keeps colliders_ and byLayer_ sorted by id. The place in alongX_
// doesn't matter yet, as StepContacts sorts the spans made from it. The new version makes
// MoverLayers work out its mask again.
void Physics2DWorld::Add(Collider2D* c) {
    c->id_ = nextId_++;
    c->layer_ = ClampLayer(c->gameObject().layer());
    colliders_.push_back(c);
    byLayer_[static_cast<size_t>(c->layer_)].push_back(c);
    alongX_[static_cast<size_t>(c->layer_)].push_back(c);
    ++collidersVersion_;
}

// Goes by the layer recorded in layer_, not the object's current one, because that names the lists
// the collider is really in.
void Physics2DWorld::Remove(Collider2D* c) {
    Erase(colliders_, c);
    Erase(byLayer_[static_cast<size_t>(c->layer_)], c);
    Erase(alongX_[static_cast<size_t>(c->layer_)], c);
    ++collidersVersion_;
}

// An older collider may join a layer of newer ones, so byLayer_ needs the sorted insert, while
// alongX_ can take it at the end. layer_ changes only after both erases, which need the old value.
void Physics2DWorld::LayerChanged(Collider2D* c) {
    const int layer = ClampLayer(c->gameObject().layer());
    if (layer == c->layer_) return;
    Erase(byLayer_[static_cast<size_t>(c->layer_)], c);
    Erase(alongX_[static_cast<size_t>(c->layer_)], c);
    c->layer_ = layer;
    InsertById(byLayer_[static_cast<size_t>(layer)], c);
    alongX_[static_cast<size_t>(layer)].push_back(c);
    ++collidersVersion_;
}

uint32_t Physics2DWorld::MoverLayers() {
    // Either version moving on makes the mask stale. moversVersion_ starts at all ones, so the
    // first call always works it out.
    if (moversVersion_ != bodiesVersion_ || moversCollidersVersion_ != collidersVersion_) {
        moverLayers_ = 0;
        for (auto* c : colliders_)
            if (c->moving()) moverLayers_ |= uint32_t{1} << c->layer_;
        moversVersion_ = bodiesVersion_;
        moversCollidersVersion_ = collidersVersion_;
    }
    return moverLayers_;
}

// Sets the bit on both sides to keep the matrix symmetric; StepContacts looks at one side only of
// each pair of layers. Layers out of range are ignored.
void Physics2DWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return;
    auto set = [ignore](uint32_t& mask, int layer) {
        if (ignore)
            mask &= ~(uint32_t{1} << layer);
        else
            mask |= uint32_t{1} << layer;
    };
    set(meets_[static_cast<size_t>(a)], b);
    set(meets_[static_cast<size_t>(b)], a);
    ++meetsVersion_;
}

bool Physics2DWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (a < 0 || a >= kLayers || b < 0 || b >= kLayers) return false;
    return (meets_[static_cast<size_t>(a)] & (uint32_t{1} << b)) == 0;
}

// Each of the three paths visits colliders by ascending id, so results don't depend on how the
// mask was given. fn must not add or remove colliders or start another query: it runs inside a
// loop over these lists, and merged_ is shared between calls.
template <class F>
void Physics2DWorld::ForEach(int mask, F&& fn) const {
    if (mask == -1) {
        for (auto* c : colliders_) fn(c);
        return;
    }
    const auto bits = static_cast<uint32_t>(mask);
    if (bits == 0) return;
    // Clearing the lowest set bit leaves nothing when just one was set: 8 & 7 is 0, and 8 has
    // three trailing zeros, so layer 3's list is used.
    if ((bits & (bits - 1)) == 0) {  // one layer: its own list
        for (auto* c : byLayer_[static_cast<size_t>(__builtin_ctz(bits))]) fn(c);
        return;
    }
    merged_.clear();
    for (int l = 0; l < kLayers; ++l)
        if (bits & (uint32_t{1} << l))
            merged_.insert(merged_.end(), byLayer_[static_cast<size_t>(l)].begin(),
                           byLayer_[static_cast<size_t>(l)].end());
    // Each layer's list is in id order, but joined end to end they are not.
    std::sort(merged_.begin(), merged_.end(), [](const Collider2D* x, const Collider2D* y) { return x->id() < y->id(); });
    for (auto* c : merged_) fn(c);
}

// Empties the caller's list but keeps its capacity, so one list can serve repeated queries without
// new allocations. Shapes that just touch count as overlapping.
void Physics2DWorld::OverlapCircleInto(Vector2 centre, float radius, std::vector<Collider2D*>& out,
                                       int mask) const {
    out.clear();
    ForEach(mask, [&](Collider2D* c) {
        if (c->live() && c->ShapeNow().OverlapsCircle(centre, radius)) out.push_back(c);
    });
}

std::vector<Collider2D*> Physics2DWorld::OverlapCircleAll(Vector2 centre, float radius, int mask) const {
    std::vector<Collider2D*> out;
    OverlapCircleInto(centre, radius, out, mask);
    return out;
}

std::vector<Collider2D*> Physics2DWorld::OverlapBoxAll(Vector2 centre, Vector2 size, int mask) const {
    std::vector<Collider2D*> out;
    ForEach(mask, [&](Collider2D* c) {
        if (c->live() && c->ShapeNow().OverlapsBox(centre, size)) out.push_back(c);
    });
    return out;
}

// A point exactly on the edge counts as inside.
std::vector<Collider2D*> Physics2DWorld::OverlapPointAll(Vector2 p, int mask) const {
    std::vector<Collider2D*> out;
    ForEach(mask, [&](Collider2D* c) {
        if (c->live() && c->ShapeNow().ContainsPoint(p)) out.push_back(c);
    });
    return out;
}

// A pair whose x extents overlap: a contact when one is a trigger and their shapes overlap.
void Physics2DWorld::Consider(const Span& a, const Span& b) {
    if (!a.trigger && !b.trigger) return;
    // Two colliders of one object never make a contact with each other.
    if (&a.c->gameObject() == &b.c->gameObject()) return;
    if (!a.shape.Overlaps(b.shape)) return;
    const bool aFirst = a.c->id() < b.c->id();
    const Collider2D* lo = aFirst ? a.c : b.c;
    const Collider2D* hi = aFirst ? b.c : a.c;
    // The smaller id goes in the upper half, so a pair has one key whichever way round it was
    // found: ids 3 and 7 give 3 * 2^32 + 7.
    const uint64_t key = (uint64_t{lo->id()} << 32) | hi->id();
    nextContacts_.push_back(key);
    // contacts_ still holds the last step's keys, sorted as the search requires. A pair found
    // there was already touching, so it is carried on in nextContacts_ without a new enter.
    if (!std::binary_search(contacts_.begin(), contacts_.end(), key))
        enters_.push_back({aFirst ? a.c : b.c, aFirst ? b.c : a.c, key});
}

// Spans [begin, end) sorted by their left edge: every pair whose extents overlap, once.
void Physics2DWorld::SweepWithin(size_t begin, size_t end) {
    // Left edges ascend, so the first span starting beyond maxX ends the inner loop. With 0..2,
    // 1..3 and 2.5..4, the first meets the second, and the second meets the third.
    for (size_t i = begin; i < end; ++i)
        for (size_t j = i + 1; j < end && spans_[j].minX <= spans_[i].maxX; ++j) Consider(spans_[i], spans_[j]);
}

// Two runs of spans, each sorted by its left edge: every pair of one from each whose extents overlap, once
// (found from the one whose left edge comes first, or from the first run on a tie).
void Physics2DWorld::SweepAcross(size_t aBegin, size_t aEnd, size_t bBegin, size_t bEnd) {
    if (aBegin == aEnd || bBegin == bEnd) return;
    auto byMin = [](const Span& s, float x) { return s.minX < x; };
    auto minAfter = [](float x, const Span& s) { return x < s.minX; };
    const auto first = spans_.begin();
    for (size_t i = aBegin; i < aEnd; ++i) {
        const Span& a = spans_[i];
        // Starts at the first b whose left edge is at or after a's, so equal edges are found in
        // this pass.
        auto j = std::lower_bound(first + static_cast<long>(bBegin), first + static_cast<long>(bEnd), a.minX, byMin);
        for (; j != first + static_cast<long>(bEnd) && j->minX <= a.maxX; ++j) Consider(a, *j);
    }
    for (size_t j = bBegin; j < bEnd; ++j) {
        const Span& b = spans_[j];
        // Starts strictly after b's left edge, which leaves out the ties already found above. With
        // lower_bound here, two spans both starting at 5 would be considered twice and give two
        // enters.
        auto i = std::upper_bound(first + static_cast<long>(aBegin), first + static_cast<long>(aEnd), b.minX, minAfter);
        for (; i != first + static_cast<long>(aEnd) && i->minX <= b.maxX; ++i) Consider(*i, b);
    }
}

// Searching up the parents is repeated only after bodiesVersion_ changes, so BodiesChanged must be
// called when a body comes or goes or an object gets another parent; until then the old answer
// stands.
inline bool Physics2DWorld::Moving(const Collider2D* c) const {
    if (c->movingVersion_ != bodiesVersion_) {
        c->moving_ = c->gameObject().GetComponentInParent<Rigidbody2D>() != nullptr;
        c->movingVersion_ = bodiesVersion_;
    }
    return c->moving_;
}

uint32_t Physics2DWorld::TakingPart() {
    // Those holding a mover and those meeting one.
    const uint32_t movers = MoverLayers();
    // The mask depends on just these two inputs, so it is kept while both stay the same.
    if (movers != takingPartMovers_ || meetsVersion_ != takingPartMeets_) {
        takingPart_ = 0;
        for (int layer = 0; layer < kLayers; ++layer) {
            const uint32_t meets = meets_[static_cast<size_t>(layer)];
            // A layer that meets nothing is left out even if it holds movers. With movers only in
            // layer 2, and 2 meeting only 3, layers 2 and 3 take part.
            if (meets != 0 && ((meets & movers) != 0 || (movers & (uint32_t{1} << layer)) != 0))
                takingPart_ |= uint32_t{1} << layer;
        }
        takingPartMovers_ = movers;
        takingPartMeets_ = meetsVersion_;
    }
    return takingPart_;
}

// Sorts spans by their left edge (ties by id). They come in last frame's order, so they are nearly in order
// already and each one moves a step or two at most.
void Physics2DWorld::SortAlongX(std::vector<Span>::iterator first, std::vector<Span>::iterator last) {
    // Breaking ties by id gives one fixed order, whatever order the spans arrive in.
    auto before = [](const Span& x, const Span& y) {
        return x.minX < y.minX || (x.minX == y.minX && x.c->id() < y.c->id());
    };
    for (auto i = first; i != last; ++i) {
        if (i == first || !before(*i, *(i - 1))) continue;
        // A copy is held because the shift to the right overwrites this slot.
        Span s = *i;
        auto j = i;
        do {
            *j = *(j - 1);
            --j;
        } while (j != first && before(s, *(j - 1)));
        *j = s;
    }
}

// Works in three stages: build the sorted runs, sweep the runs of layers that meet, then notify.
// The callbacks come last, once contacts_ is already up to date, because they may change the
// colliders the earlier stages read.
void Physics2DWorld::StepContacts() {
    // The layers that take part: those holding a mover and those meeting one. Each holds its live colliders
    // as a run of still ones and a run of movers, each sorted along x, with each shape taken once. A layer's
    // colliders are taken in the order they lay along x last frame, and left in this frame's order.
    spans_.clear();
    runs_.clear();
    uint32_t present = 0;
    // Each turn drops the lowest set bit, so layers are visited in ascending order.
    for (uint32_t layers = TakingPart(); layers != 0; layers &= layers - 1) {
        const int layer = __builtin_ctz(layers);
        const size_t begin = spans_.size();
        stills_.clear();
        idle_.clear();
        std::vector<Collider2D*>& order = alongX_[static_cast<size_t>(layer)];
        // Movers go straight to their run; the still ones (in a layer of their own, as a rule) go before them.
        for (auto* c : order) {
            // Colliders that aren't live are set aside and put back at the end of the order;
            // without that, rewriting it below would lose them.
            if (!c->live()) {
                idle_.push_back(c);
                continue;
            }
            const bool moving = Moving(c);
            // The two zeros are only placeholders, filled from the shape by Extent on the next
            // line.
            Span& s = (moving ? spans_ : stills_).emplace_back(Span{0, 0, c->ShapeNow(), c, moving, c->isTrigger});
            Extent(s.shape, 0, s.minX, s.maxX);
        }
        // Pushes this layer's movers up to make room. With begin at 10, three still ones and two
        // movers, the still ones take 10 to 12, the movers 13 and 14, and the run is {10, 13, 15}.
        spans_.insert(spans_.begin() + static_cast<long>(begin), stills_.begin(), stills_.end());
        const size_t moved = begin + stills_.size();
        if (spans_.size() == begin) continue;
        present |= uint32_t{1} << layer;
        // Taken after the insert, which may move the spans and make earlier iterators invalid.
        const auto first = spans_.begin() + static_cast<long>(begin);
        const auto mid = spans_.begin() + static_cast<long>(moved);
        // The two parts are sorted apart because the sweeps treat them as separate runs.
        SortAlongX(first, mid);
        SortAlongX(mid, spans_.end());
        size_t k = 0;
        // Leaves the still ones first and then the movers, each by x, so the next step's sorts
        // start from nearly sorted input.
        for (auto it = first; it != spans_.end(); ++it) order[k++] = it->c;
        for (auto* c : idle_) order[k++] = c;
        runs_.push_back({layer, begin, moved, spans_.size()});
    }

    nextContacts_.clear();
    enters_.clear();
    for (size_t i = 0; i < runs_.size(); ++i) {
        const Run& a = runs_[i];
        // Layers without a live collider have no run, so their bits are dropped.
        const uint32_t meets = meets_[static_cast<size_t>(a.layer)] & present;
        // Starting at i takes each pair of layers once; starting at 0 would report contacts
        // between different layers twice.
        for (size_t j = i; j < runs_.size(); ++j) {
            const Run& b = runs_[j];
            if ((meets & (uint32_t{1} << b.layer)) == 0) continue;
            if (i == j) {
                // Still colliders are not swept against still ones, here or between layers, so two
                // resting triggers that overlap make no contact.
                SweepWithin(a.moved, a.end);
                SweepAcross(a.moved, a.end, a.begin, a.moved);
            } else {
                SweepAcross(a.moved, a.end, b.moved, b.end);
                SweepAcross(a.moved, a.end, b.begin, b.moved);
                SweepAcross(a.begin, a.moved, b.moved, b.end);
            }
        }
    }
    // Sorted for the next step's binary search. Pairs that came apart are missing from the new
    // list, so touching again later counts as a new enter.
    std::sort(nextContacts_.begin(), nextContacts_.end());
    contacts_.swap(nextContacts_);
    // Enters are reported by lower id, then higher id, so the order of the callbacks doesn't
    // depend on positions or layers.
    std::sort(enters_.begin(), enters_.end(), [](const Enter& x, const Enter& y) { return x.key < y.key; });
    if (enters_.empty()) return;
    // Behaviours may make or destroy colliders: the list is taken first.
    std::vector<Enter> enters;
    enters.swap(enters_);
    for (auto& e : enters) {
        // Both are tested before use, and the other one again before each callback, since an
        // earlier callback may have destroyed it.
        Ref<Collider2D> a(e.a), b(e.b);
        auto notify = [this](Ref<Collider2D>& self, Ref<Collider2D>& other) {
            if (!self || !other) return;
            // The behaviours are gathered before the first is called, so a callback that adds a
            // component doesn't disturb the loop over components().
            std::vector<Behaviour*>& bs = notified_;
            bs.clear();
            for (auto& c : self->gameObject().components())
                if (auto* beh = ComponentAs<Behaviour>(c.get())) bs.push_back(beh);
            for (auto* beh : bs)
                if (other && beh->isActiveAndEnabled()) beh->OnTriggerEnter2D(*other);
        };
        // The object of the collider with the lower id hears of the contact first.
        notify(a, b);
        notify(b, a);
    }
    // Skipped if enters_ was filled meanwhile, so those entries aren't swapped away. The old
    // entries handed back here are cleared at the next step.
    if (enters_.empty()) enters.swap(enters_);  // keep the capacity
}

// These forward to the engine that is current at the time of the call, so one must exist.
std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 c, float r, int m) {
    return Engine::Current().physics().OverlapCircleAll(c, r, m);
}
std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 c, Vector2 s, int m) {
    return Engine::Current().physics().OverlapBoxAll(c, s, m);
}
std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 p, int m) {
    return Engine::Current().physics().OverlapPointAll(p, m);
}
void Physics2D::IgnoreLayerCollision(int a, int b, bool ignore) {
    Engine::Current().physics().IgnoreLayerCollision(a, b, ignore);
}

}  // namespace engine
