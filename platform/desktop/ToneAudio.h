// Makes the engine's audio plays heard: no clip files, so each clip name sounds as a short tone of its own.
#pragma once
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {
class Engine;
}

namespace desktop {

class ToneAudio {
  public:
    ToneAudio() = default;
    ~ToneAudio();
    ToneAudio(const ToneAudio&) = delete;
    ToneAudio& operator=(const ToneAudio&) = delete;

    // Opens the default output; without one, says so in one line and stays silent. Plays recorded before
    // are not heard.
    bool Open(const engine::Engine& engine);
    // Starts a tone for every play the engine recorded since the last call.
    void Update(engine::Engine& engine);
    void SetPaused(bool paused);

  private:
    struct Voice {
        float frequency;
        float gain;
        int length;    // samples
        int position;  // samples played
        bool chime;    // a looping clip (music): two soft notes
    };
    bool OpenDevice();
    static void Callback(void* self, Uint8* stream, int bytes);
    void Mix(float* out, int samples);

    SDL_AudioDeviceID device_ = 0;
    bool startedAudio_ = false;
    int rate_ = 44100;
    std::vector<Voice> voices_;  // guarded by the device lock
    int64_t lastFrame_ = -1;     // plays of this frame and earlier were heard
};

}  // namespace desktop
