// Building blocks of battle objects: template parts placed in the template's own units, and impact effects.
#pragma once
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Widgets.h"
#include "units/effScriot.h"
#include "units/tanScript.h"

namespace unitparts {

// Models, badges and bars are laid out in tenths of a world unit under a root scaled by this.
constexpr float kRootScale = 0.1f;

// A child at a local position, drawing a sprite when one is named.
inline engine::GameObject& Part(const std::string& name, engine::GameObject& parent, engine::Vector3 local,
                                const std::string& sprite = {}) {
    engine::GameObject& obj = engine::GameObject::Create(name, &parent);
    obj.transform().SetLocalPosition(local);
    if (!sprite.empty()) obj.AddComponent<engine::SpriteRenderer>().sprite = sprite;
    return obj;
}

// A gauge whose scale along x is its fill: its stand-in is kBarWidth wide and pivoted on its left end, so
// that the bar shrinks towards that end; centre is where the full bar's middle lies.
constexpr float kBarWidth = 8;
inline engine::GameObject& Bar(const std::string& name, engine::GameObject& parent, engine::Vector3 centre,
                               const std::string& sprite, engine::Color colour, float height) {
    engine::GameObject& bar = Part(name, parent, {centre.x - kBarWidth / 2, centre.y, centre.z}, sprite);
    engine::StandIn& look = bar.GetComponent<engine::SpriteRenderer>()->standIn;
    look.size = {kBarWidth, height};
    look.pivot = {0, 0.5f};
    look.color = colour;
    return bar;
}

// An effect from its resource under a parent, removed again after the time an impact effect shows.
inline engine::GameObject& Effect(const std::string& path, engine::Transform* parent,
                                  engine::Vector3 local = {}) {
    engine::GameObject& fx = engine::Instantiate(path, parent);
    fx.transform().SetLocalPosition(local);
    engine::Destroy(fx, tanScript::kEffectDuration);
    return fx;
}

// An effect from its resource under a parent that stays for lifetime seconds (its effScriot's end).
inline engine::GameObject& LastingEffect(const std::string& path, engine::Transform* parent,
                                         engine::Vector3 local, float lifetime) {
    engine::GameObject& fx = engine::Instantiate(path, parent);
    fx.transform().SetLocalPosition(local);
    fx.GetOrAddComponent<effScriot>().deadTime(lifetime);
    return fx;
}

}  // namespace unitparts
