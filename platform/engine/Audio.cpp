// Audio sources and the record of what played.
#include "platform/engine/Audio.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

// Keeps audio as state and makes no sound itself. Play marks the source as playing, notes the
// unscaled time and has the engine's AudioLog record it; the log also holds the registered clips.
// A clip running out changes no field: isPlaying works it out from the start time.
void AudioSource::Play() {
    if (!clip.valid()) return;
    playing_ = true;
    startedAt_ = Engine::Current().unscaledTime();
    Engine::Current().audio().Record(*this);
}

void AudioSource::Stop() { playing_ = false; }

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    if (loop) return true;
    return Engine::Current().unscaledTime() - startedAt_ < clip.length;
}

void AudioSource::Inspect(FieldList& in) const {
    in.Field("clip", clip.name);
    in.Field("loop", loop);
    in.Field("volume", volume);
    in.Field("mute", mute);
    in.Field("isPlaying", isPlaying());
}

// A folder and name identify a clip, so registering it again only updates its length.
void AudioLog::RegisterClip(const std::string& folder, const std::string& name, float length) {
    for (auto& c : clips_)
        if (c.folder == folder && c.name == name) {
            c.length = length;
            return;
        }
    clips_.push_back({name, folder, length});
}

std::vector<AudioClip> AudioLog::LoadAll(const std::string& folder) const {
    std::vector<AudioClip> out;
    for (auto& c : clips_)
        if (c.folder == folder) out.push_back(c);
    return out;
}

AudioClip AudioLog::Find(const std::string& folder, const std::string& name) const {
    for (auto& c : clips_)
        if (c.folder == folder && c.name == name) return c;
    return {};
}

void AudioLog::Record(const AudioSource& s) {
    // Trims in bulk so the costly shift is rare: at 100001 entries the oldest 50000 go, and later
    // ones keep their order.
    if (plays_.size() > 100000) plays_.erase(plays_.begin(), plays_.begin() + 50000);
    plays_.push_back(
        {engine_.frameCount(), s.clip.name, s.gameObject().Path(), s.mute ? 0 : s.volume, s.loop});
}

}  // namespace engine
