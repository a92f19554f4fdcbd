// The scene's one sound player: a looping music channel and 16 effect channels, clips by name.
#pragma once
#include <array>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/SoundManagerLog.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Ref.h"

namespace engine {
class Engine;
}

// The player's volume record; the scene controllers write it, the player applies it every frame.
struct SoundVolume {
    float bgm = 1;      // music volume, 0 to 1
    float se = 1;       // effect volume, 0 to 1
    bool mute = false;  // mutes every channel
};

// Usage: SoundManager::instance().PlaySe("IE001"); SoundManager::instance().PlayBgm("BGM001").
// Effect requests start one a frame at the player's next update; music switches at once.
class SoundManager : public engine::Behaviour {
  public:
    static constexpr int cNumChannel = 16;

    SoundVolume volume;
    std::vector<engine::AudioClip> seClips;   // every clip of "Audio/SE", in load order
    std::vector<engine::AudioClip> bgmClips;  // every clip of "Audio/BGM", in load order
    std::unordered_map<std::string, int> seIndexes;
    std::unordered_map<std::string, int> bgmIndexes;
    engine::AudioSource* bgmSource = nullptr;  // the music channel, looping
    std::array<engine::AudioSource*, cNumChannel> seSources{};
    std::deque<int> seRequestQueue;  // effect clip positions waiting to start

    // The inspector's list: every field above (platform/engine/FieldTable.h), then the volume record's and
    // the last music and effect started (SoundManager.cpp).
    ENGINE_INSPECTED(SoundManager, seClips, bgmClips, seIndexes, bgmIndexes, cNumChannel, bgmSource,
                     seSources, seRequestQueue)

    // The player of the open scene: the known one, else one found in the scene, else a new object
    // "SoundManager" carrying one. A scene load destroys it with the scene.
    static SoundManager& instance();
    static SoundManager& Instance() { return instance(); }

    // Queues the effect of that name; an unknown name is ignored (and logged the first time).
    void PlaySe(const std::string& name);
    // Queues the effect at that position unless it already waits in the queue.
    void PlaySe(int index);
    // Position of the effect clip of that name, or -1.
    int GetSeIndex(const std::string& name);
    // Switches the music to the clip of that name; a clip already on the channel keeps playing.
    void PlayBgm(const std::string& name);
    void PlayBgm(int index);
    // Stops the music and clears its clip, so the next PlayBgm starts from the beginning.
    void StopBgm();
    // Sets both volumes to the stored "OptionBgm" and "OptionSe" plus 1 (missing keys mean full volume).
    void ApplyStoredVolume();

    void Awake() override;
    void Update() override;
    std::string TypeName() const override { return "SoundManager"; }
    void Inspect(engine::FieldList& in) const override;

  private:
    void Setup();
    void playSeImpl(int index);
    bool setUp_ = false;

    static engine::Ref<SoundManager> known_;
    static engine::Engine* knownEngine_;
};
