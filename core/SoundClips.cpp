// The clip manifest: music and effect names with nominal lengths.
#include "core/SoundClips.h"

#include <string>

#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"

namespace {
// Feeds a fixed table of clip names and nominal lengths to the engine's audio, one registration
// per row in table order. Each row pairs a resource folder and a name with one of the four lengths
// below. Registration has to come before the sound player sets itself up, because the player loads
// its clip lists by folder once and keeps them.
constexpr float kMusic = 120.0f;  // music loops; its length only matters to the desktop mixer
constexpr float kClick = 0.5f;    // interface and combat one-shots
constexpr float kDeath = 1.0f;    // monster deaths
constexpr float kBlast = 1.5f;    // explosions and skill effects
}  // namespace

// The size 40 is repeated in the header's declaration, so a new row needs both numbers raised. A
// surplus row fails to compile, while a missing one leaves an entry with an empty name at the end,
// which the loop below would still register.
const std::array<SoundClipEntry, 40> kSoundClips = {{
    {kBgmFolder, "BGM001", kMusic},
    {kBgmFolder, "BGM002", kMusic},
    {kBgmFolder, "BGM003", kMusic},
    {kBgmFolder, "BGM004", kMusic},
    {kBgmFolder, "BGM011", kMusic},
    {kBgmFolder, "BGM012", kMusic},
    {kSeFolder, "IE001", kClick},
    {kSeFolder, "IE002", kClick},
    {kSeFolder, "IE003", kClick},
    {kSeFolder, "IE004", kClick},
    {kSeFolder, "IE005", kClick},
    {kSeFolder, "IE006", kClick},
    {kSeFolder, "IE007", kClick},
    {kSeFolder, "IE008", kClick},
    {kSeFolder, "IE009", kClick},
    {kSeFolder, "IE010", kClick},
    {kSeFolder, "IE011", kClick},
    {kSeFolder, "PE001", kClick},
    {kSeFolder, "PE002", kClick},
    {kSeFolder, "PE003", kClick},
    {kSeFolder, "PE004", kClick},
    {kSeFolder, "PE005", kClick},
    {kSeFolder, "PE006", kClick},
    {kSeFolder, "PE007", kClick},
    {kSeFolder, "ME001", kDeath},
    {kSeFolder, "ME002", kDeath},
    {kSeFolder, "CE001", kClick},
    {kSeFolder, "CE002", kClick},
    {kSeFolder, "CE003", kClick},
    {kSeFolder, "CE004", kClick},
    {kSeFolder, "etfx_explosion_poof", kBlast},
    {kSeFolder, "etfx_explosion_fireball", kBlast},
    {kSeFolder, "etfx_explosion_rocket", kBlast},
    {kSeFolder, "etfx_explosion_plasma", kBlast},
    {kSeFolder, "etfx_explosion_soul", kBlast},
    {kSeFolder, "etfx_shoot_frost", kBlast},
    {kSeFolder, "etfx_explosion_frost", kBlast},
    {kSeFolder, "etfx_explosion_storm", kBlast},
    {kSeFolder, "etfx_explosion_dark01", kBlast},
    {kSeFolder, "etfx_target_hit", kClick},
}};

void RegisterSoundClips(engine::Engine& eng) {
    // string_view does not convert to std::string implicitly, hence the explicit copies.
    for (const auto& c : kSoundClips)
        eng.audio().RegisterClip(std::string(c.folder), std::string(c.name), c.length);
}
