// The audio localiser: clip and clamped volume per language.
#include "core/Localizer/AudioLocalizer.h"

#include <algorithm>

#include "platform/engine/GameObject.h"

namespace Localizer {

// Puts a language's clip and volume on the audio source that Awake finds through FindComponent and
// keeps in component. FillContents copies items into contents at that point, so later edits to
// items do not reach it. SetLanguage then writes through the setters, which quietly do nothing
// without a source.
engine::Component* AudioLocalizer::FindComponent() const {
    return gameObject().GetComponent<engine::AudioSource>();
}

void AudioLocalizer::FillContents() {
    for (const auto& item : items) contents.emplace(item.language, item);
}

engine::AudioSource* AudioLocalizer::source() const {
    return dynamic_cast<engine::AudioSource*>(component.get());
}

engine::AudioClip AudioLocalizer::Clip() const {
    auto* s = source();
    return s ? s->clip : engine::AudioClip{};
}

void AudioLocalizer::SetClip(const engine::AudioClip& clip) {
    if (auto* s = source()) s->clip = clip;
}

float AudioLocalizer::Volume() const {
    auto* s = source();
    return s ? s->volume : 0;
}

void AudioLocalizer::SetVolume(float volume) {
    // 1.5 becomes 1 and -0.2 becomes 0; NaN fails the comparison and also becomes 0.
    if (auto* s = source()) s->volume = volume >= 0 ? std::min(volume, 1.0f) : 0;
}

void AudioLocalizer::SetLanguage(const std::string& language) {
    auto it = contents.find(language);
    if (it == contents.end()) return;
    SetClip(it->second.clip);
    SetVolume(it->second.volume);
    lastLanguage = language;
}

}  // namespace Localizer
