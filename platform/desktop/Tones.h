// Which tones the engine's audio plays call for: one short tone a play, pitched by the clip's name.
#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Audio.h"

namespace desktop {

struct Tone {
    float frequency = 440;  // Hz
    float gain = 0;         // 0 to 1, from the source's volume (a muted source is not heard)
    float seconds = 0.14f;
    bool chime = false;  // a looping clip (music): two soft notes
};

// The pitch (Hz) a clip name sounds at, picked by the name within three octaves above 220 Hz.
float ToneFrequency(std::string_view clipName);

// The tones of the plays recorded after frame `heard`, which then moves to `frame`. Plays are recorded in
// frame order; the record may have been cleared or trimmed in between.
std::vector<Tone> NewTones(const std::vector<engine::AudioLog::Play>& plays, int64_t& heard, int64_t frame);

}  // namespace desktop
