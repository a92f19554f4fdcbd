// The text localiser: content and font per language.
#include "core/Localizer/TextLocalizer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Widgets.h"

namespace Localizer {

// Gives the object's text the content of the selected language. Awake looks up the text component
// and has FillContents copy the items into a map by code, and SetLanguage reads from that map, not
// from items. A code missing there returns before the text or lastLanguage is touched.
engine::Component* TextLocalizer::FindComponent() const { return gameObject().GetComponent<engine::Text>(); }

void TextLocalizer::FillContents() {
    for (const auto& item : items) contents.emplace(item.language, item);
}

engine::Text* TextLocalizer::text() const { return dynamic_cast<engine::Text*>(component.get()); }

std::string TextLocalizer::Text() const {
    auto* t = text();
    return t ? t->text : std::string();
}

void TextLocalizer::SetText(const std::string& value) {
    if (auto* t = text()) t->text = value;
}

std::string TextLocalizer::Font() const {
    auto* t = text();
    return t ? t->font : std::string();
}

void TextLocalizer::SetFont(const std::string& font) {
    if (auto* t = text()) t->font = font;
}

void TextLocalizer::SetLanguage(const std::string& language) {
    auto it = contents.find(language);
    if (it == contents.end()) return;
    SetText(it->second.content);
    // Without the flag the item's font is ignored and the text keeps its present one.
    if (overrideFont) SetFont(it->second.font);
    lastLanguage = language;
}

}  // namespace Localizer
