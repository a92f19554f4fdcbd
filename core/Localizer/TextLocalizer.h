// Switches the content (and optionally the font) of the object's text with the language.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/LocalizerObject.h"

namespace engine {
class Text;
}

namespace Localizer {

// The engine has one text component for UI and scene texts; it draws with a fixed line spacing, so an
// item's lineSpacing is kept as authored but has nothing to set.
class TextLocalizer : public LocalizerObject {
  public:
    struct LocalizerItem {
        std::string language;
        std::string content;
        std::string font;
        float lineSpacing = 1;
    };
    bool overrideFont = false;
    bool overrideLineSpacing = false;
    std::vector<LocalizerItem> items;

    TextLocalizer() = default;
    explicit TextLocalizer(std::vector<LocalizerItem> items_, bool overrideFont_ = false,
                           bool overrideLineSpacing_ = false)
        : overrideFont(overrideFont_), overrideLineSpacing(overrideLineSpacing_), items(std::move(items_)) {}

    // The text's content and font; without a text a read gives nothing and a write does nothing.
    std::string Text() const;
    void SetText(const std::string& text);
    std::string Font() const;
    void SetFont(const std::string& font);

    void SetLanguage(const std::string& language) override;
    std::string TypeName() const override { return "TextLocalizer"; }

  protected:
    engine::Component* FindComponent() const override;
    void FillContents() override;

  private:
    engine::Text* text() const;
    std::map<std::string, LocalizerItem> contents;
};

}  // namespace Localizer
