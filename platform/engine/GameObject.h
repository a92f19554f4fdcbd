// Game objects with their transform hierarchy and components.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/BlockPool.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {

class Engine;
class Behaviour;

// Position, rotation and scale relative to the parent, with ordered children.
class Transform {
  public:
    const Vector3& localPosition() const { return localPosition_; }
    const Vector3& localEulerAngles() const { return localEulerAngles_; }  // degrees
    const Vector3& localScale() const { return localScale_; }
    void SetLocalPosition(Vector3 p) {
        localPosition_ = p;
        Moved();
    }
    void SetLocalPositionX(float x) {
        localPosition_.x = x;
        Moved();
    }
    void SetLocalPositionY(float y) {
        localPosition_.y = y;
        Moved();
    }
    void SetLocalPositionZ(float z) {
        localPosition_.z = z;
        Moved();
    }
    void SetLocalEulerAngles(Vector3 degrees) {
        localEulerAngles_ = degrees;
        Moved();
    }
    void SetLocalScale(Vector3 s) {
        localScale_ = s;
        Moved();
    }
    void SetLocalScaleX(float x) {  // a model turned to face the other way
        localScale_.x = x;
        Moved();
    }

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform& GetChild(int index) const;  // index must be valid
    Transform* ChildOrNull(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A descendant by path "A/B/C" of child names, or nullptr.
    Transform* Find(std::string_view path) const;

    // World position, scale and rotation about z (a root's are its local ones). Kept from the last walk up
    // the parents until this transform or one above it changes.
    Vector3 position() const {
        if (!parent_) return localPosition_;
        if (dirty_) Refresh();
        return worldPosition_;
    }
    void SetPosition(Vector3 world) {
        localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
        Moved();
    }
    Vector3 lossyScale() const {
        if (!parent_) return localScale_;
        if (dirty_) Refresh();
        return lossyScale_;
    }
    float worldRotationZ() const {
        if (!parent_) return localEulerAngles_.z;
        if (dirty_) Refresh();
        return worldRotationZ_;
    }
    void Translate(Vector3 delta) {
        localPosition_ += delta;
        Moved();
    }
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformPoint(Vector3 local) const;

    // Moves this transform under another (nullptr: to the root), keeping the world position when asked.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

  private:
    friend class GameObject;
    friend class Engine;
    // A clean transform's parents are all clean, so marking stops at the first dirty one.
    void Moved() {
        if (!dirty_) MarkDirty();
    }
    void MarkDirty();
    void Refresh() const;

    Vector3 localPosition_;
    Vector3 localEulerAngles_;
    Vector3 localScale_{1, 1, 1};
    GameObject* owner_ = nullptr;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    mutable bool dirty_ = true;
    mutable float worldRotationZ_ = 0;
    mutable Vector3 worldPosition_;
    mutable Vector3 lossyScale_;
};

class GameObject {
  public:
    ENGINE_POOLED_ALLOCATION
    std::string name;
    std::string tag = "Untagged";

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // A new empty object under the parent (or at the root) of the current engine's world.
    static GameObject& Create(const std::string& name, Transform* parent = nullptr);
    static GameObject& Create(const std::string& name, GameObject* parent) {
        return Create(name, parent ? &parent->transform() : nullptr);
    }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool destroyed() const { return destroyed_; }
    // The physics layer (0 to 31) of the object's colliders: which others they meet and which queries see them.
    int layer() const { return layer_; }
    void SetLayer(int layer);
    bool persistent() const { return persistent_; }
    int64_t creationIndex() const { return creation_; }
    // A shared token for owners outside the engine: it expires when this ends.
    std::weak_ptr<const void> lifeToken() const { return life_.token(); }
    LifeHandle lifeHandle() const { return life_.handle(); }
    Ref<GameObject> ref() { return Ref<GameObject>(this); }
    // "Parent/Child" names from the root.
    std::string Path() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        static_cast<Component&>(*c).classId_ = detail::ComponentClassId<T>();
        if constexpr (std::is_base_of_v<Behaviour, T>) {
            // Only behaviours with a frame step of their own are stepped each frame.
            c->updates_ = !std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>;
            c->lateUpdates_ = !std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>;
        }
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        if (auto* t = GetComponent<T>()) return *t;
        return AddComponent<T>();
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto* ch : transform_.children())
            if (auto* t = ch->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o;
             o = o->transform_.parent() ? &o->transform_.parent()->gameObject() : nullptr)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    using ComponentList = std::vector<std::unique_ptr<Component>, PoolAllocator<std::unique_ptr<Component>>>;
    const ComponentList& components() const { return components_; }
    void RemoveComponent(Component* c);

    // The first active object at a path "A/B/C" from a root, or nullptr.
    static GameObject* Find(std::string_view path);
    // Active objects with the tag, in creation order.
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

  private:
    friend class Engine;
    friend class Transform;
    explicit GameObject(Engine& engine, std::string n, int64_t creation);
    void Attach(std::unique_ptr<Component> c);
    void UpdateActiveInHierarchy(bool parentActive);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = ComponentAs<T>(c.get())) out.push_back(t);
        for (auto* ch : transform_.children()) ch->gameObject().CollectInChildren<T>(out, includeInactive);
    }

    Engine* engine_;
    Transform transform_;
    ComponentList components_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    bool persistent_ = false;
    bool destroyQueued_ = false;
    int64_t creation_;
    Lifetime life_;
    friend void DontDestroyOnLoad(GameObject& obj);
    friend void DestroyComponent(Component* c);
};

// Destroys the object (with its children) at the end of the frame, or after a delay in scaled time.
void Destroy(GameObject* obj, float delay = 0);
inline void Destroy(GameObject& obj, float delay = 0) { Destroy(&obj, delay); }
// Removes a component at once (its OnDestroy runs).
void DestroyComponent(Component* c);
// Keeps the object (a root) across scene loads.
void DontDestroyOnLoad(GameObject& obj);

}  // namespace engine
