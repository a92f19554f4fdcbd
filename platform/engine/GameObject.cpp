// Game objects, their transforms and their components.
#include "platform/engine/GameObject.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics2D.h"

namespace engine {

// Keeps the tree of game objects and drives their components' hooks. Transforms hold local values
// and cache world values behind a dirty flag. SetActive and SetParent both lead to
// UpdateActiveInHierarchy, which passes the effective state down the tree and runs Awake, OnEnable
// and OnDisable, while Attach does the same for a component that arrives later. Flags on each
// behaviour keep Awake to one call and OnEnable paired with OnDisable. The ids here count up from
// 0 in a static shared by the whole process.
int detail::NextComponentClassId() {
    static int next = 0;
    return next++;
}

// ---- Transform

Transform& Transform::GetChild(int index) const {
    // The check is gone in builds with NDEBUG, so an index that may be out of range belongs in
    // ChildOrNull.
    assert(index >= 0 && index < childCount());
    return *children_[static_cast<size_t>(index)];
}

Transform* Transform::ChildOrNull(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

// Walks down one name per level, looking only at direct children and taking the first match in
// sibling order. Inactive children are found as well, and an empty path gives this transform
// itself.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* c : at->children_)
            if (c->gameObject().name == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        at = next;
        // The last part needs its own case: npos + 1 wraps to 0, and the same path would be
        // searched again.
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(at);
}

// Turns x and y and leaves z alone: (1, 0) by 90 degrees gives (0, 1). The early return also keeps
// unrotated points free of rounding.
static Vector3 RotateZ(Vector3 v, float degrees) {
    if (degrees == 0) return v;
    float r = degrees * Mathf::Deg2Rad, c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// The order is scale, rotate, move, then the parent's space. With scale 2, angle 90 and position
// (5, 0), the point (1, 0) goes to (2, 0), (0, 2) and finally (5, 2).
Vector3 Transform::TransformPoint(Vector3 local) const {
    Vector3 p = RotateZ(Vector3::Scale(local, localScale_), localEulerAngles_.z) + localPosition_;
    return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse: the ancestors first, from the root down, then this position,
// angle and scale.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    p = RotateZ(p - localPosition_, -localEulerAngles_.z);
    // An axis scaled to 0 has no inverse, so it gives 0 instead of an infinity or NaN.
    auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {div(p.x, localScale_.x), div(p.y, localScale_.y), div(p.z, localScale_.z)};
}

// Skipping a dirty child is sound only while everything below a dirty transform is dirty too.
// Refresh keeps that rule by cleaning the parents first; without it, a stale descendant could be
// missed here.
void Transform::MarkDirty() {
    dirty_ = true;
    for (Transform* c : children_)
        if (!c->dirty_) c->MarkDirty();
}

void Transform::Refresh() const {
    if (parent_ && parent_->dirty_) parent_->Refresh();  // keeps a clean transform's parents clean
    // One walk up, in the order of the nested TransformPoint calls, the scale product and the angle sum.
    Vector3 p = localPosition_, s = localScale_;
    float r = localEulerAngles_.z;
    // After each step p is expressed in the space of a's parent, so it is in world space once the
    // root is done.
    for (const Transform* a = parent_; a; a = a->parent_) {
        p = RotateZ(Vector3::Scale(p, a->localScale_), a->localEulerAngles_.z) + a->localPosition_;
        s = Vector3::Scale(s, a->localScale_);
        r += a->localEulerAngles_.z;
    }
    worldPosition_ = p;
    lossyScale_ = s;
    worldRotationZ_ = r;
    dirty_ = false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // A cycle would make the upward walks, such as the one in Refresh, run forever.
    for (Transform* p = parent; p; p = p->parent_)
        if (p == this) return;  // never under its own descendant
    // Must be read before the links change, since it depends on the old parent. Only the position
    // is saved; angle and scale stay as local values.
    Vector3 world = position();
    if (parent_) {
        auto& sib = parent_->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    }
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    Moved();
    owner_->engine_->physics().BodiesChanged();
    if (worldPositionStays) SetPosition(world);
    // The new parent may differ in active state, so hooks can run before this returns. A root
    // counts as having an active parent.
    owner_->UpdateActiveInHierarchy(parent_ ? parent_->gameObject().activeInHierarchy() : true);
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

// The index applies to the list without this child: moving A to 1 in A, B, C gives B, A, C. Roots
// are left as they are.
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
}

// Relies on the clamp in SetSiblingIndex to turn the huge index into the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }
void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }

// ---- GameObject

GameObject::GameObject(Engine& engine, std::string n, int64_t creation)
    : name(std::move(n)), engine_(&engine), creation_(creation) {
    // The transform lives inside the object and points back at it, so the object must stay at one
    // address.
    transform_.owner_ = this;
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(const std::string& name, Transform* parent) {
    return Engine::Current().CreateObject(name, parent ? &parent->gameObject() : nullptr);
}

std::string GameObject::Path() const {
    std::string p = name;
    for (Transform* t = transform_.parent(); t; t = t->parent()) p = t->gameObject().name + "/" + p;
    return p;
}

// Takes ownership and sets the back pointers before anything else can see the component. During a
// build Awake is only queued; on an inactive object it waits for UpdateActiveInHierarchy.
void GameObject::Attach(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->transform_ = &transform_;
    if (components_.empty()) components_.reserve(4);  // room for a template's few at once
    components_.push_back(std::move(c));
    if (auto* col = ComponentAs<Collider2D>(raw)) engine_->physics().Add(col);
    if (ComponentAs<Rigidbody2D>(raw)) engine_->physics().BodiesChanged();
    if (auto* b = ComponentAs<Behaviour>(raw)) {
        engine_->RegisterBehaviour(b);
        if (engine_->building()) {
            engine_->QueueAwake(b);
        } else if (activeInHierarchy_) {
            b->awoken_ = true;
            b->Awake();
            // Tested again because Awake may have disabled the behaviour, deactivated the object
            // or already caused OnEnable. The flag is set before the hook so that a nested
            // activation doesn't call it twice.
            if (b->enabled_ && activeInHierarchy_ && !b->enabledCalled_) {
                b->enabledCalled_ = true;
                b->OnEnable();
            }
        }
    }
}

void GameObject::RemoveComponent(Component* c) { DestroyComponent(c); }

void GameObject::SetLayer(int layer) {
    // An unknown layer is ignored. Children keep their own layers.
    if (layer < 0 || layer >= Physics2DWorld::kLayers || layer == layer_) return;
    layer_ = layer;
    for (auto& c : components_)
        if (auto* col = ComponentAs<Collider2D>(c.get())) engine_->physics().LayerChanged(col);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // The object's own flag is only half of the answer: under an inactive parent it stays
    // inactive, and no enabling hook runs.
    UpdateActiveInHierarchy(transform_.parent() ? transform_.parent()->gameObject().activeInHierarchy()
                                                : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    if (now != activeInHierarchy_ && !destroyed_) {
        activeInHierarchy_ = now;
        // Snapshot: hooks may add components.
        std::vector<Behaviour*> bs;
        for (auto& c : components_)
            if (auto* b = ComponentAs<Behaviour>(c.get())) bs.push_back(b);
        for (auto* b : bs) {
            if (now) {
                if (b->startDeferred_) engine_->RecheckStarts();
                if (engine_->building()) {  // woken when the build closes
                    engine_->QueueAwake(b);
                    continue;
                }
                // Awake waits for the first activation and isn't repeated on later ones.
                if (!b->awoken_) {
                    b->awoken_ = true;
                    b->Awake();
                }
                if (b->enabled_ && activeInHierarchy_ && !b->enabledCalled_) {
                    b->enabledCalled_ = true;
                    b->OnEnable();
                }
            } else {
                // Coroutines stop even for a behaviour that was not enabled, and before its
                // OnDisable runs.
                engine_->coroutines().StopAll(b);
                if (b->enabledCalled_) {
                    b->enabledCalled_ = false;
                    b->OnDisable();
                }
            }
        }
    } else {
        // Nothing changed, or the object is destroyed: the flag is stored without running hooks.
        activeInHierarchy_ = now;
    }
    // A copy, because hooks in the children may change the parent's child list during the loop.
    // The member is passed on instead of now, since a hook above may have changed it.
    auto children = transform_.children();
    for (auto* ch : children) ch->gameObject().UpdateActiveInHierarchy(activeInHierarchy_);
}

static GameObject* FindFrom(const std::vector<GameObject*>& roots, std::string_view path) {
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    // Several roots may share a name, so a root whose path fails or ends at an inactive object
    // doesn't stop the search.
    for (auto* r : roots) {
        if (r->name != first) continue;
        Transform* t =
            slash == std::string_view::npos ? &r->transform() : r->transform().Find(path.substr(slash + 1));
        if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
}

// A path with a slash starts at the roots, while a bare name matches an object at any depth. Both
// give only active objects.
GameObject* GameObject::Find(std::string_view path) {
    auto& e = Engine::Current();
    if (path.find('/') != std::string_view::npos) return FindFrom(e.roots(), path);
    for (auto* o : e.objects())
        if (!o->destroyed() && o->activeInHierarchy() && o->name == path) return o;
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    for (auto* o : Engine::Current().objects())
        if (!o->destroyed() && o->activeInHierarchy() && o->tag == tag) return o;
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (auto* o : Engine::Current().objects())
        if (!o->destroyed() && o->activeInHierarchy() && o->tag == tag) out.push_back(o);
    return out;
}

// Only queues the object with the engine, unlike DestroyComponent, which acts at once.
void Destroy(GameObject* obj, float delay) {
    if (!obj) return;
    Engine::Current().QueueDestroy(obj, delay);
}

// The hooks run first, while the component is still attached and registered; then the engine and
// physics let go of it, and erasing its owning pointer frees it last. The caller's pointer is
// dangling afterwards.
void DestroyComponent(Component* c) {
    if (!c) return;
    GameObject& o = c->gameObject();
    auto& e = Engine::Current();
    if (auto* b = ComponentAs<Behaviour>(c)) {
        if (b->enabledCalled_) {
            b->enabledCalled_ = false;
            b->OnDisable();
        }
        b->OnDestroy();
        e.UnregisterBehaviour(b);
    }
    if (auto* col = ComponentAs<Collider2D>(c)) e.physics().Remove(col);
    if (ComponentAs<Rigidbody2D>(c)) e.physics().BodiesChanged();
    c->life_.End();
    auto& comps = o.components_;
    auto it = std::find_if(comps.begin(), comps.end(), [&](auto& p) { return p.get() == c; });
    if (it != comps.end()) comps.erase(it);
}

// The flag goes on the root of the tree, whichever descendant is passed in.
void DontDestroyOnLoad(GameObject& obj) {
    GameObject* root = &obj;
    while (root->transform().parent()) root = &root->transform().parent()->gameObject();
    root->persistent_ = true;
}

}  // namespace engine
