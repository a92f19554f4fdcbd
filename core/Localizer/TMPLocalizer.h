// Switches the content (and optionally the font asset) of the object's rich text with the language.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/LocalizerObject.h"

namespace engine {
class Text;
}

namespace Localizer {

// The engine's text (UI and scene alike) keeps rich-text tags as given and draws with one material and fixed
// spacing, so the items' material presets and spacing options are kept as authored but have nothing to set.
class TMPLocalizer : public LocalizerObject {
  public:
    struct SpacingOption {
        float character = 0;
        float word = 0;
        float line = 0;
        float paragraph = 0;
    };
    struct LocalizerItem {
        std::string language;
        std::string content;
        std::string fontAsset;
        std::string materialPreset;  // may be empty
        SpacingOption spacingOptions;
    };
    bool overrideFontAsset = false;
    bool overrideSpacingOptions = false;
    std::vector<LocalizerItem> items;

    TMPLocalizer() = default;
    explicit TMPLocalizer(std::vector<LocalizerItem> items_, bool overrideFontAsset_ = false,
                          bool overrideSpacingOptions_ = false)
        : overrideFontAsset(overrideFontAsset_),
          overrideSpacingOptions(overrideSpacingOptions_),
          items(std::move(items_)) {}

    // The text's content and font; without a text a read gives nothing and a write does nothing.
    std::string Text() const;
    void SetText(const std::string& text);
    std::string FontAsset() const;
    void SetFontAsset(const std::string& fontAsset);

    void SetLanguage(const std::string& language) override;
    std::string TypeName() const override { return "TMPLocalizer"; }

  protected:
    engine::Component* FindComponent() const override;
    void FillContents() override;

  private:
    engine::Text* text() const;
    std::map<std::string, LocalizerItem> contents;
};

}  // namespace Localizer
