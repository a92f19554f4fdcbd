// Which tones the engine's audio plays call for: one short tone a play, pitched by the clip's name.
#include "platform/desktop/Tones.h"

#include <algorithm>
#include <cmath>

namespace desktop {

float ToneFrequency(std::string_view clipName) {
    uint32_t h = 2166136261u;  // FNV-1a: a clip keeps its pitch from run to run
    for (char c : clipName) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return 220.0f * std::pow(2.0f, 3.0f * static_cast<float>(h % 4096) / 4096.0f);
}

std::vector<Tone> NewTones(const std::vector<engine::AudioLog::Play>& plays, int64_t& heard, int64_t frame) {
    size_t first = plays.size();
    while (first > 0 && plays[first - 1].frame > heard) --first;
    heard = frame;
    std::vector<Tone> out;
    for (size_t i = first; i < plays.size(); ++i) {
        const auto& p = plays[i];
        if (p.volume <= 0) continue;  // muted sources are recorded at volume 0
        Tone t;
        t.frequency = ToneFrequency(p.clip);
        t.gain = std::min(p.volume, 1.0f);
        t.chime = p.loop;
        t.seconds = p.loop ? 0.5f : 0.14f;
        out.push_back(t);
    }
    return out;
}

}  // namespace desktop
