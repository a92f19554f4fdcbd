// Switches the sprite of the object's sprite renderer (or else its UI image) with the language.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/LocalizerObject.h"

namespace Localizer {

class SpriteLocalizer : public LocalizerObject {
  public:
    struct LocalizerItem {
        std::string language;
        std::string sprite;  // sprite path
    };
    std::vector<LocalizerItem> items;

    SpriteLocalizer() = default;
    explicit SpriteLocalizer(std::vector<LocalizerItem> items_) : items(std::move(items_)) {}

    // The sprite of the renderer or image; without either a read gives nothing and a write does nothing.
    std::string Sprite() const;
    void SetSprite(const std::string& sprite);

    void SetLanguage(const std::string& language) override;
    std::string TypeName() const override { return "SpriteLocalizer"; }

  protected:
    engine::Component* FindComponent() const override;
    void FillContents() override;

  private:
    std::map<std::string, std::string> contents;  // code to sprite
};

}  // namespace Localizer
