// Switches the option list (and optionally the font) of the object's dropdown with the language.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/LocalizerObject.h"

namespace engine {
class Dropdown;
}

namespace Localizer {

class DropdownLocalizer : public LocalizerObject {
  public:
    // One choice of the dropdown: its text and image (a sprite path).
    struct OptionData {
        std::string text;
        std::string image;
    };
    struct LocalizerItem {
        std::string language;
        std::vector<OptionData> options;
        std::string font;
    };
    bool overrideFont = false;
    std::vector<LocalizerItem> items;

    DropdownLocalizer() = default;
    explicit DropdownLocalizer(std::vector<LocalizerItem> items_, bool overrideFont_ = false)
        : overrideFont(overrideFont_), items(std::move(items_)) {}

    // The dropdown's choices. The engine's dropdown keeps only the texts, so a read gives no images.
    std::vector<OptionData> Options() const;
    void SetOptions(const std::vector<OptionData>& options);
    // The font of the dropdown's caption and item texts (the texts below the dropdown's object).
    std::string Font() const;
    void SetFont(const std::string& font);

    void SetLanguage(const std::string& language) override;
    std::string TypeName() const override { return "DropdownLocalizer"; }

  protected:
    engine::Component* FindComponent() const override;
    void FillContents() override;

  private:
    engine::Dropdown* dropdown() const;
    std::map<std::string, LocalizerItem> contents;
};

}  // namespace Localizer
