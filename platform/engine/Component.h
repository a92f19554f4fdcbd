// The base of everything attached to a game object.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/BlockPool.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Component;
void DestroyComponent(Component* c);
template <class T>
T* ComponentAs(Component* c);

namespace detail {
int NextComponentClassId();
// A small number for each component class, given when the first one is added.
template <class T>
int ComponentClassId() {
    static const int id = NextComponentClassId();
    return id;
}
}  // namespace detail

class Component {
  public:
    ENGINE_POOLED_ALLOCATION
    virtual ~Component() = default;
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const { return *transform_; }
    // A shared token for owners outside the engine: it expires when this ends.
    std::weak_ptr<const void> lifeToken() const { return life_.token(); }
    LifeHandle lifeHandle() const { return life_.handle(); }
    // The name the inspector lists this component under.
    virtual std::string TypeName() const { return "Component"; }
    // Lists the fields a tester wants to see.
    virtual void Inspect(FieldList&) const {}

  protected:
    Component() = default;

  private:
    friend class GameObject;
    friend class Engine;
    friend void DestroyComponent(Component* c);
    template <class T>
    friend T* ComponentAs(Component* c);
    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;  // the owner's, kept for a call without the owner's class
    int classId_ = -1;  // the class it was made as
    Lifetime life_;
};

namespace detail {
// What ComponentAs keeps per component class: 0 not asked yet, kNotA not a T, else where the T lies in it
// plus kOffsetBias. Classes numbered past kKnownClasses are asked every time.
constexpr size_t kKnownClasses = 256;
constexpr std::ptrdiff_t kNotA = 1, kOffsetBias = std::ptrdiff_t{1} << 32;

// Asks dynamic_cast once for a component class and keeps the answer in the class's entry.
template <class T>
[[gnu::noinline]] std::ptrdiff_t LearnComponentOffset(Component* c, std::ptrdiff_t& entry) {
    T* t = dynamic_cast<T*>(c);
    entry = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) + kOffsetBias : kNotA;
    return entry;
}
}  // namespace detail

// The component as a T (a component class or an interface it implements), or nullptr: what dynamic_cast
// answers, asked once per component class and then looked up by the class's number.
template <class T>
inline T* ComponentAs(Component* c) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
        return c;
    } else {
        static std::ptrdiff_t known[detail::kKnownClasses];  // by class number, zero at start
        if (c == nullptr) return nullptr;
        const auto id = static_cast<size_t>(static_cast<unsigned>(c->classId_));  // -1 (not numbered) is past all
        if (id >= detail::kKnownClasses) [[unlikely]]
            return dynamic_cast<T*>(c);
        std::ptrdiff_t k = known[id];
        if (k == 0) [[unlikely]]
            k = detail::LearnComponentOffset<T>(c, known[id]);
        return k == detail::kNotA ? nullptr
                                  : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + (k - detail::kOffsetBias));
    }
}

}  // namespace engine
