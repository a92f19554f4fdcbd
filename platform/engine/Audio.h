// Audio sources and clips as state: what plays, how loud, for how long; the desktop makes it heard.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Component.h"

namespace engine {

class Engine;

struct AudioClip {
    std::string name;    // "IE001"
    std::string folder;  // "Audio/SE"
    float length = 1;    // seconds
    bool valid() const { return !name.empty(); }
};

class AudioSource : public Component {
  public:
    AudioClip clip;
    bool loop = false;
    float volume = 1;
    bool mute = false;
    std::string TypeName() const override { return "AudioSource"; }
    void Play();
    void Stop();
    // Playing until stopped (looping) or until the clip's length has passed on unscaled time.
    bool isPlaying() const;
    void Inspect(FieldList& in) const override;

  private:
    bool playing_ = false;
    double startedAt_ = 0;
};

// The clips the game knows, by folder, and a record of every play.
class AudioLog {
  public:
    explicit AudioLog(Engine& e) : engine_(e) {}
    void RegisterClip(const std::string& folder, const std::string& name, float length = 1);
    std::vector<AudioClip> LoadAll(const std::string& folder) const;
    AudioClip Find(const std::string& folder, const std::string& name) const;
    struct Play {
        int64_t frame;
        std::string clip;
        std::string source;  // path of the source's object
        float volume;
        bool loop;
    };
    void Record(const AudioSource& s);
    const std::vector<Play>& plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }

  private:
    Engine& engine_;
    std::vector<AudioClip> clips_;
    std::vector<Play> plays_;
};

// The inspector shows a clip by its name and a source by the clip it holds ("" for none).
inline std::string InspectText(const AudioClip& c) { return c.name; }
inline std::string InspectText(const AudioSource& s) { return s.clip.name; }

}  // namespace engine
