// The base of the localiser components: finds its element, registers, and applies the selected language.
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Ref.h"

namespace Localizer {

// A kind fills its items before the object wakes: pass them to its constructor through AddComponent, or set
// them inside a scene build (its localisers wake when the build closes).
class LocalizerObject : public engine::Behaviour {
  public:
    std::string lastLanguage;                  // code whose item was applied last
    engine::Ref<engine::Component> component;  // the element this localiser drives, or empty

    // The inspector's list: every field above (platform/engine/FieldTable.h); the element is shown by its
    // object and its kind.
    ENGINE_INSPECTED(LocalizerObject, lastLanguage, component)

    ~LocalizerObject() override;
    // Applies the item of that code; without one nothing changes.
    virtual void SetLanguage(const std::string& language) = 0;

    void Awake() override;
    void OnDestroy() override;
    void Inspect(engine::FieldList& in) const override;

  protected:
    // The element of this kind on the object, or nullptr.
    virtual engine::Component* FindComponent() const = 0;
    // Enters every item into the kind's map by language (the first item of a code is kept).
    virtual void FillContents() = 0;
};

}  // namespace Localizer
