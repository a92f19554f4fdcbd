// Makes the engine's audio plays heard: no clip files, so each clip name sounds as a short tone of its own.
#include "platform/desktop/ToneAudio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/desktop/Tones.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"

namespace desktop {

namespace {
// Plays short synthesised tones for the engine's recorded audio plays. Open starts the device and
// notes the current frame; Update turns newer plays into voices, and SDL's audio thread calls
// Callback, which has Mix add the voices into the output buffer. The voices are shared by both
// threads, so Update changes them only under the device lock.
constexpr float kMaster = 0.18f;
constexpr size_t kMaxVoices = 24;
constexpr float kTwoPi = 6.28318530718f;

// Keeps what the sound libraries print while they look for a device off the terminal: without one they
// would fill it with their own complaints.
class QuietStderr {
  public:
    QuietStderr() {
        // Flushed before the switch so that earlier output still reaches the terminal.
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY);
        // Redirects only if the old descriptor was saved, as it could not be restored otherwise.
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        // Flushed while still redirected, so buffered complaints don't appear after the restore.
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};
}  // namespace

ToneAudio::~ToneAudio() {
    // Closing stops the callback, which uses this object, before the members go away.
    if (device_) SDL_CloseAudioDevice(device_);
    if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool ToneAudio::Open(const engine::Engine& engine) {
    lastFrame_ = engine.frameCount();
    std::string error;
    {
        QuietStderr quiet;
        // The error is copied here but printed after the block, once stderr is back.
        if (!OpenDevice()) error = SDL_GetError();
    }
    if (!device_) {
        std::fprintf(stderr, "herotd: no sound device (%s); playing without sound\n",
                     error.empty() ? "none found" : error.c_str());
        return false;
    }
    // SDL opens devices paused, so the callback runs only from here on.
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

bool ToneAudio::OpenDevice() {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        startedAudio_ = true;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 512;
    want.callback = &ToneAudio::Callback;
    want.userdata = this;
    // Only the rate may differ from the request; SDL converts the rest, so Mix can rely on mono
    // floats.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) return false;
    rate_ = have.freq > 0 ? have.freq : 44100;
    return true;
}

void ToneAudio::SetPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void ToneAudio::Update(engine::Engine& engine) {
    // Comes before the device check so that lastFrame_ moves on even without sound.
    std::vector<Tone> tones = NewTones(engine.audio().plays(), lastFrame_, engine.frameCount());
    if (!device_ || tones.empty()) return;
    SDL_LockAudioDevice(device_);
    for (const Tone& t : tones) {
        // When full, the oldest voice gives way to the new one.
        if (voices_.size() >= kMaxVoices) voices_.erase(voices_.begin());
        // The length is in samples at the device's rate: 0.14 seconds at 44100 Hz is 6174.
        voices_.push_back({t.frequency, t.gain * kMaster * (t.chime ? 0.6f : 1.0f),
                           static_cast<int>(t.seconds * static_cast<float>(rate_)), 0, t.chime});
    }
    SDL_UnlockAudioDevice(device_);
}

void ToneAudio::Callback(void* self, Uint8* stream, int bytes) {
    static_cast<ToneAudio*>(self)->Mix(reinterpret_cast<float*>(stream),
                                       bytes / static_cast<int>(sizeof(float)));
}

void ToneAudio::Mix(float* out, int samples) {
    // SDL does not clear the buffer, and voices are added to what it holds.
    std::fill(out, out + samples, 0.0f);
    float rate = static_cast<float>(rate_);
    for (auto& v : voices_) {
        for (int i = 0; i < samples && v.position < v.length; ++i, ++v.position) {
            float t = static_cast<float>(v.position) / rate;
            float left = static_cast<float>(v.length - v.position) / rate;
            // Rises over 5 ms and falls over the last 20 ms to avoid clicks, on top of an
            // exponential decay that is slower for chimes.
            float env = std::min({1.0f, t / 0.005f, left / 0.02f}) * std::exp(-t * (v.chime ? 4.0f : 18.0f));
            // A chime's second half sounds a fifth higher, such as 220 Hz then 330 Hz.
            float f = v.chime && v.position * 2 >= v.length ? v.frequency * 1.5f : v.frequency;
            out[i] += v.gain * env * std::sin(kTwoPi * f * t);
        }
    }
    voices_.erase(
        std::remove_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.position >= v.length; }),
        voices_.end());
    // Voices add up: 24 at gain 0.18 could reach 4.32.
    for (int i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

}  // namespace desktop
