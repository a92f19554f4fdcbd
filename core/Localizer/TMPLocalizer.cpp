// The rich-text localiser: content and font asset per language.
#include "core/Localizer/TMPLocalizer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Widgets.h"

namespace Localizer {

// Writes the selected language's content, and its font asset when overrideFontAsset is set, to the
// object's text component. Awake stores that component and calls FillContents; SetLanguage works
// from the resulting map. The setters can also be called directly, but a later switch to a known
// code overwrites the content.
engine::Component* TMPLocalizer::FindComponent() const { return gameObject().GetComponent<engine::Text>(); }

void TMPLocalizer::FillContents() {
    for (const auto& item : items) contents.emplace(item.language, item);
}

engine::Text* TMPLocalizer::text() const { return dynamic_cast<engine::Text*>(component.get()); }

std::string TMPLocalizer::Text() const {
    auto* t = text();
    return t ? t->text : std::string();
}

void TMPLocalizer::SetText(const std::string& value) {
    if (auto* t = text()) t->text = value;
}

std::string TMPLocalizer::FontAsset() const {
    auto* t = text();
    return t ? t->font : std::string();
}

void TMPLocalizer::SetFontAsset(const std::string& fontAsset) {
    if (auto* t = text()) t->font = fontAsset;
}

void TMPLocalizer::SetLanguage(const std::string& language) {
    auto it = contents.find(language);
    if (it == contents.end()) return;
    SetText(it->second.content);
    if (overrideFontAsset) SetFontAsset(it->second.fontAsset);
    // Reached only after a match, so an unknown code leaves the old value in place.
    lastLanguage = language;
}

}  // namespace Localizer
