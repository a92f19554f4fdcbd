// The tones the window plays for the engine's audio: each play heard once, muted ones not at all.
#include <gtest/gtest.h>

#include <set>

#include "platform/desktop/Tones.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace {

using desktop::NewTones;

TEST(Tones, EachPlayIsHeardOnceInTheFrameAfterIt) {
    engine::Engine e;
    auto& src = engine::GameObject::Create("sound").AddComponent<engine::AudioSource>();
    src.clip = {"IE001", "Audio/SE", 1};
    src.Play();  // before the window opened: not heard
    int64_t heard = e.frameCount();
    e.Step(0.1f);
    src.volume = 0.5f;
    src.Play();
    src.mute = true;
    src.Play();  // muted
    src.mute = false;
    src.clip = {"BGM003", "Audio/BGM", 60};
    src.loop = true;
    src.Play();
    auto tones = NewTones(e.audio().plays(), heard, e.frameCount());
    ASSERT_EQ(tones.size(), 2u);
    EXPECT_FLOAT_EQ(tones[0].gain, 0.5f);
    EXPECT_EQ(tones[0].frequency, desktop::ToneFrequency("IE001"));
    EXPECT_FALSE(tones[0].chime);
    EXPECT_TRUE(tones[1].chime);
    EXPECT_TRUE(NewTones(e.audio().plays(), heard, e.frameCount()).empty());  // nothing twice

    e.audio().ClearPlays();  // the record may be emptied between frames
    e.Step(0.1f);
    src.Play();
    EXPECT_EQ(NewTones(e.audio().plays(), heard, e.frameCount()).size(), 1u);
}

TEST(Tones, ClipNamesSoundApart) {
    std::set<float> pitches;
    const char* names[] = {"IE001", "IE002", "IE003", "IE004", "IE005", "IE006", "IE007", "BGM001", "BGM002"};
    for (const char* n : names) {
        float f = desktop::ToneFrequency(n);
        EXPECT_GE(f, 220);
        EXPECT_LE(f, 1760);
        pitches.insert(f);
    }
    EXPECT_EQ(pitches.size(), std::size(names));
}

}  // namespace
