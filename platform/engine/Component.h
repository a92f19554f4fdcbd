// The base of everything attached to a game object.
#pragma once
#include <string>

#include "platform/engine/FieldList.h"
#include "platform/engine/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Component;
void DestroyComponent(Component* c);

class Component {
  public:
    virtual ~Component() = default;
    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    std::weak_ptr<const void> lifeToken() const { return life_.token(); }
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
    GameObject* gameObject_ = nullptr;
    Lifetime life_;
};

}  // namespace engine
