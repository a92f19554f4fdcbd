// The localiser life cycle: creation registers and applies, destruction removes.
#include "core/LocalizerObject.h"

#include "core/LocalizerManager.h"
#include "platform/engine/GameObject.h"

namespace Localizer {

// Ties a localiser's life to the manager's list: Awake finds the element, registers, fills the map
// and applies the current language, and destruction takes the pointer out again.
LocalizerObject::~LocalizerObject() { LocalizerManager::Remove(this); }

void LocalizerObject::Awake() {
    component = FindComponent();
    LocalizerManager::Register(this);
    FillContents();
    // Equal codes, including both empty before the first selection, need no switch.
    if (lastLanguage != LocalizerManager::SelectedLanguage())
        SetLanguage(LocalizerManager::SelectedLanguage());
}

void LocalizerObject::OnDestroy() { LocalizerManager::Remove(this); }

void LocalizerObject::Inspect(engine::FieldList& in) const {
    engine::ShowFields(in, *this, InspectedFields());
    in.Field("component.type", component ? component->TypeName() : std::string("none"));
}

}  // namespace Localizer
