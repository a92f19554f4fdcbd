// The sprite localiser: one sprite per language on a world sprite or a UI image.
#include "core/Localizer/SpriteLocalizer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Widgets.h"

namespace Localizer {

// Shows the selected language's sprite on whichever element Awake found: the sprite renderer if
// the object has one, or else the image. FillContents maps codes to sprite paths, and SetLanguage
// passes the match to SetSprite. An object with both keeps its image untouched.
engine::Component* SpriteLocalizer::FindComponent() const {
    if (auto* r = gameObject().GetComponent<engine::SpriteRenderer>()) return r;
    return gameObject().GetComponent<engine::Image>();
}

void SpriteLocalizer::FillContents() {
    for (const auto& item : items) contents.emplace(item.language, item.sprite);
}

std::string SpriteLocalizer::Sprite() const {
    if (auto* r = dynamic_cast<engine::SpriteRenderer*>(component.get())) return r->sprite;
    if (auto* i = dynamic_cast<engine::Image*>(component.get())) return i->sprite;
    return {};
}

void SpriteLocalizer::SetSprite(const std::string& sprite) {
    // component holds one element, so the cast that does not fit gives null and its line is
    // skipped.
    if (auto* r = dynamic_cast<engine::SpriteRenderer*>(component.get())) r->sprite = sprite;
    if (auto* i = dynamic_cast<engine::Image*>(component.get())) i->sprite = sprite;
}

void SpriteLocalizer::SetLanguage(const std::string& language) {
    auto it = contents.find(language);
    if (it == contents.end()) return;
    SetSprite(it->second);
    lastLanguage = language;
}

}  // namespace Localizer
