// Building blocks of the hero and monster templates: child objects placed in the template's own units.
#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Widgets.h"

namespace unitparts {

// Models, badges and bars are laid out in tenths of a world unit under a root scaled by this.
constexpr float kRootScale = 0.1f;

// A child at a local position, drawing a sprite when one is named.
inline engine::GameObject& Part(const std::string& name, engine::GameObject& parent, engine::Vector3 local,
                                const std::string& sprite = {}) {
    engine::GameObject& obj = engine::GameObject::Create(name, &parent);
    obj.transform().localPosition = local;
    if (!sprite.empty()) obj.AddComponent<engine::SpriteRenderer>().sprite = sprite;
    return obj;
}

}  // namespace unitparts
