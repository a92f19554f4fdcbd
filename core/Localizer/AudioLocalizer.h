// Switches the clip and volume of the object's audio source with the language; it never starts or stops it.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "core/LocalizerObject.h"
#include "platform/engine/Audio.h"

namespace Localizer {

class AudioLocalizer : public LocalizerObject {
  public:
    struct LocalizerItem {
        std::string language;
        engine::AudioClip clip;
        float volume = 1;
    };
    std::vector<LocalizerItem> items;

    AudioLocalizer() = default;
    explicit AudioLocalizer(std::vector<LocalizerItem> items_) : items(std::move(items_)) {}

    // The audio source's clip and volume (0..1); without an audio source a read gives nothing and a
    // write does nothing.
    engine::AudioClip Clip() const;
    void SetClip(const engine::AudioClip& clip);
    float Volume() const;
    void SetVolume(float volume);

    void SetLanguage(const std::string& language) override;
    std::string TypeName() const override { return "AudioLocalizer"; }

  protected:
    engine::Component* FindComponent() const override;
    void FillContents() override;

  private:
    engine::AudioSource* source() const;
    std::map<std::string, LocalizerItem> contents;
};

}  // namespace Localizer
