// The base of everything attached to a game object.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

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
    virtual ~Component() = default;
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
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
    int classId_ = -1;  // the class it was made as
    Lifetime life_;
};

// The component as a T (a component class or an interface it implements), or nullptr: what dynamic_cast
// answers, asked once per component class and then looked up by the class's number.
template <class T>
T* ComponentAs(Component* c) {
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Component>) {
        return c;
    } else {
        constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN, kNot = PTRDIFF_MIN + 1;
        static std::vector<std::ptrdiff_t> offsets;  // by class number: where the T lies in it, or kNot
        if (c == nullptr) return nullptr;
        if (c->classId_ < 0) return dynamic_cast<T*>(c);
        const auto id = static_cast<size_t>(c->classId_);
        if (id >= offsets.size()) offsets.resize(id + 1, kUnknown);
        std::ptrdiff_t& offset = offsets[id];
        if (offset == kUnknown) {
            T* t = dynamic_cast<T*>(c);
            offset = t ? reinterpret_cast<const char*>(t) - reinterpret_cast<const char*>(c) : kNot;
        }
        return offset == kNot ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
}

}  // namespace engine
