// The sound player: channels, clip lookup, the effect queue and the music switch.
#include "core/SoundManager.h"

#include <algorithm>
#include <cmath>

#include "core/SoundClips.h"
#include "core/Stores.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"

// Turns sound names into positions in the loaded clip lists and plays them on one music source and
// a fixed set of effect sources. Effects wait in a queue that Update drains by one a frame, while
// music switches inside the call. Setup builds sources and name maps on first need, so requests
// work before Awake has run. This static pair remembers the player together with the engine it
// belongs to.
engine::Ref<SoundManager> SoundManager::known_;
engine::Engine* SoundManager::knownEngine_ = nullptr;

namespace {
// A channel's volume stays within 0..1 whatever was written into the record.
float ChannelVolume(float v) {
    // Written as a negated test because NaN fails every comparison: with "v < 0" it would slip
    // through, and std::min would return it unchanged.
    if (!(v >= 0)) return 0;  // negative or not a number
    return std::min(v, 1.0f);
}

bool SameClip(const engine::AudioClip& a, const engine::AudioClip& b) {
    return a.name == b.name && a.folder == b.folder;
}
}  // namespace

SoundManager& SoundManager::instance() {
    engine::Engine& eng = engine::Engine::Current();
    // The engine is compared first, so a player remembered from another engine is not reused.
    // After a scene load the remembered one is gone or marked destroyed, and the search below runs
    // again.
    if (knownEngine_ == &eng) {
        if (SoundManager* p = known_.get(); p && !p->gameObject().destroyed()) return *p;
    }
    SoundManager* found = nullptr;
    for (engine::GameObject* obj : eng.objects()) {
        if (obj->destroyed() || !obj->activeInHierarchy()) continue;
        if (auto* s = obj->GetComponent<SoundManager>()) {
            found = s;
            break;
        }
    }
    if (!found) found = &engine::GameObject::Create("SoundManager").AddComponent<SoundManager>();
    // A player made inside a scene build wakes only when the build closes; it must play at once.
    found->Setup();
    known_ = found;
    knownEngine_ = &eng;
    return *found;
}

void SoundManager::Awake() { Setup(); }

void SoundManager::Setup() {
    // Runs once per player: a second pass would add another 17 audio sources to the object and
    // orphan the first ones.
    if (setUp_) return;
    setUp_ = true;
    bgmSource = &gameObject().AddComponent<engine::AudioSource>();
    bgmSource->loop = true;
    for (auto& slot : seSources) slot = &gameObject().AddComponent<engine::AudioSource>();
    auto& audio = engine::Engine::Current().audio();
    seClips = audio.LoadAll(std::string(kSeFolder));
    bgmClips = audio.LoadAll(std::string(kBgmFolder));
    // A name listed twice keeps its later position.
    for (size_t i = 0; i < seClips.size(); ++i) seIndexes[seClips[i].name] = static_cast<int>(i);
    for (size_t i = 0; i < bgmClips.size(); ++i) bgmIndexes[bgmClips[i].name] = static_cast<int>(i);
}

void SoundManager::Update() {
    Setup();
    // Every source follows the settings each frame; the effect channel's volume is worked out once.
    const bool mute = volume.mute;
    const float se = ChannelVolume(volume.se);
    bgmSource->mute = mute;
    bgmSource->volume = ChannelVolume(volume.bgm);
    for (auto* s : seSources) {
        s->mute = mute;
        s->volume = se;
    }
    // One request a frame: three effects queued together start on three successive frames. The
    // request is popped before it is played, so one that finds no free channel is gone.
    if (!seRequestQueue.empty()) {
        int index = seRequestQueue.front();
        seRequestQueue.pop_front();
        playSeImpl(index);
    }
}

void SoundManager::PlaySe(const std::string& name) {
    int index = GetSeIndex(name);
    if (index < 0) return;
    PlaySe(index);
}

void SoundManager::PlaySe(int index) {
    // Only waiting requests count as duplicates. Once an effect has started, the same index can be
    // queued again and overlap itself on another channel.
    if (std::find(seRequestQueue.begin(), seRequestQueue.end(), index) != seRequestQueue.end()) return;
    seRequestQueue.push_back(index);
}

int SoundManager::GetSeIndex(const std::string& name) {
    Setup();
    auto it = seIndexes.find(name);
    if (it != seIndexes.end()) return it->second;
    if (SoundManagerLog::Of(engine::Engine::Current()).FirstMiss(std::string(kSeFolder), name))
        engine::log::Warn("sound: no effect clip named \"" + name + "\"");
    return -1;
}

void SoundManager::PlayBgm(const std::string& name) {
    Setup();
    auto it = bgmIndexes.find(name);
    if (it == bgmIndexes.end()) {
        if (SoundManagerLog::Of(engine::Engine::Current()).FirstMiss(std::string(kBgmFolder), name))
            engine::log::Warn("sound: no music clip named \"" + name + "\"");
        return;
    }
    PlayBgm(it->second);
}

void SoundManager::PlayBgm(int index) {
    Setup();
    // Checked here because callers may pass any position; an index outside the list leaves the
    // current music playing.
    if (index < 0 || index >= static_cast<int>(bgmClips.size())) return;
    const engine::AudioClip& clip = bgmClips[static_cast<size_t>(index)];
    if (SameClip(bgmSource->clip, clip)) return;
    bgmSource->Stop();
    bgmSource->clip = clip;
    // Set before Play so the new track does not start with stale settings until the next Update.
    bgmSource->mute = volume.mute;
    bgmSource->volume = ChannelVolume(volume.bgm);
    bgmSource->Play();
    engine::Engine& eng = engine::Engine::Current();
    SoundManagerLog::Of(eng).Started(eng.frameCount(), true, clip.name);
}

void SoundManager::StopBgm() {
    Setup();
    bgmSource->Stop();
    bgmSource->clip = {};
}

void SoundManager::ApplyStoredVolume() {
    // The stored value is an offset from full volume: -0.3 gives 0.7. A stored 0.5 gives 1.5 here,
    // and ChannelVolume cuts it to 1 when it is applied.
    volume.bgm = core::Plain().GetFloat("OptionBgm", 0) + 1;
    volume.se = core::Plain().GetFloat("OptionSe", 0) + 1;
}

void SoundManager::playSeImpl(int index) {
    if (index < 0 || index >= static_cast<int>(seClips.size())) return;
    // Takes the first idle source in array order.
    for (auto* s : seSources) {
        if (s->isPlaying()) continue;
        s->clip = seClips[static_cast<size_t>(index)];
        s->Play();
        engine::Engine& eng = engine::Engine::Current();
        SoundManagerLog::Of(eng).Started(eng.frameCount(), false, s->clip.name);
        return;
    }
    // Every channel is busy: the effect is dropped, not retried.
}

void SoundManager::Inspect(engine::FieldList& in) const {
    in.Field("volume.bgm", volume.bgm);
    in.Field("volume.se", volume.se);
    in.Field("volume.mute", volume.mute);
    engine::ShowFields(in, *this, InspectedFields());
    // The sources are null until Setup has run, and the inspector may ask earlier.
    in.Field("bgmSource.isPlaying", bgmSource && bgmSource->isPlaying());
    int busy = 0;
    for (auto* s : seSources)
        if (s && s->isPlaying()) ++busy;
    in.Field("seSources.playing", busy);
    // The last music and the last effect this engine's player started.
    std::string lastBgm = "none", lastSe = "none";
    // Entries run oldest first, so the last assignment of each kind wins. The log outlives scenes,
    // so these names may come from an earlier player.
    if (auto* e = engine::Engine::TryCurrent())
        for (const auto& entry : SoundManagerLog::Of(*e).entries())
            (entry.music ? lastBgm : lastSe) = entry.clip;
    in.Field("lastBgm", lastBgm);
    in.Field("lastSe", lastSe);
}
