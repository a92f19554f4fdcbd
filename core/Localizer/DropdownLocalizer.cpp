// The dropdown localiser: option list and font per language.
#include "core/Localizer/DropdownLocalizer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Widgets.h"

namespace Localizer {

// Replaces a dropdown's choices, and its font when overrideFont is set, with those of the selected
// language. The base's Awake finds the dropdown and has FillContents index the items by code;
// SetLanguage then looks the code up and writes through SetOptions and SetFont. A code without an
// item leaves the choices, the font and lastLanguage as they were.
engine::Component* DropdownLocalizer::FindComponent() const {
    return gameObject().GetComponent<engine::Dropdown>();
}

void DropdownLocalizer::FillContents() {
    for (const auto& item : items) contents.emplace(item.language, item);
}

engine::Dropdown* DropdownLocalizer::dropdown() const {
    return dynamic_cast<engine::Dropdown*>(component.get());
}

std::vector<DropdownLocalizer::OptionData> DropdownLocalizer::Options() const {
    std::vector<OptionData> out;
    if (auto* d = dropdown())
        for (const auto& text : d->options) out.push_back({text, ""});
    return out;
}

void DropdownLocalizer::SetOptions(const std::vector<OptionData>& options) {
    auto* d = dropdown();
    if (!d) return;
    d->options.clear();
    // Only the text goes over; the image of an option is dropped here.
    for (const auto& o : options) d->options.push_back(o.text);
    d->RefreshShownValue();
}

std::string DropdownLocalizer::Font() const {
    auto* d = dropdown();
    if (!d) return {};
    auto texts = d->gameObject().GetComponentsInChildren<engine::Text>(true);
    // The first text found speaks for all of them, as SetFont gives them one font.
    return texts.empty() ? std::string() : texts.front()->font;
}

void DropdownLocalizer::SetFont(const std::string& font) {
    auto* d = dropdown();
    if (!d) return;
    for (auto* t : d->gameObject().GetComponentsInChildren<engine::Text>(true)) t->font = font;
}

void DropdownLocalizer::SetLanguage(const std::string& language) {
    auto it = contents.find(language);
    if (it == contents.end()) return;
    SetOptions(it->second.options);
    if (overrideFont) SetFont(it->second.font);
    lastLanguage = language;
    if (auto* d = dropdown()) d->RefreshShownValue();
}

}  // namespace Localizer
