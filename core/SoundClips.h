// The names of every music and effect clip the game plays, registered with the engine since no sound files
// ship.
#pragma once
#include <array>
#include <string_view>

namespace engine {
class Engine;
}

// The resource folders the sound player loads its clips from.
inline constexpr std::string_view kBgmFolder = "Audio/BGM";
inline constexpr std::string_view kSeFolder = "Audio/SE";

struct SoundClipEntry {
    std::string_view folder;
    std::string_view name;
    float length;  // nominal seconds: how long an effect keeps its channel busy
};

// Music first, then effects, in the order the engine lists them.
extern const std::array<SoundClipEntry, 40> kSoundClips;

// Registers every clip of kSoundClips with the engine's audio (call once at start-up, before any scene).
void RegisterSoundClips(engine::Engine& eng);
