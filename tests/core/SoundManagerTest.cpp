// Tests of the sound player: finding it, the one-a-frame effect queue, the channel pool, music and volumes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SoundClips.h"
#include "core/SoundManager.h"
#include "core/Stores.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/StoreInstall.h"

namespace {

// Seconds of game time in one step, so Frames(90) is 1.5 s and Frames(60 * 130) is 130 s.
constexpr float kFrame = 1.0f / 60;

// Gtest builds a new fixture, and with it a new engine, for every test, so a clip registered
// inside one test, such as LONG, does not disturb the folder totals checked in another.
class SoundManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        store::InstallInMemory(eng_);
        RegisterSoundClips(eng_);
        // Some tests provoke warnings on purpose, so the echo is off while they run. The log is
        // not part of eng_, so lines left by earlier tests must go before Warnings counts;
        // TearDown turns the echo on again for later suites.
        engine::log::SetEcho(false);
        engine::log::Clear();
    }
    void TearDown() override { engine::log::SetEcho(true); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng_.Step(kFrame);
    }
    std::vector<std::string> Log() { return SoundLogLines(eng_); }
    // Takes the frame number at the moment of the call, so it must be built before another frame
    // runs: after Frames(1) for an effect, which starts inside that frame, and straight after
    // PlayBgm for music, which starts at once.
    std::string Line(const char* kind, const std::string& clip) {
        return "frame " + std::to_string(eng_.frameCount()) + " " + kind + " " + clip;
    }
    // Counts lines that hold the text anywhere, whatever wrote them, so the part has to be
    // distinctive, such as a clip name that does not exist.
    int Warnings(const std::string& part) {
        int n = 0;
        for (const auto& l : engine::log::Lines())
            if (l.find(part) != std::string::npos) ++n;
        return n;
    }

    engine::Engine eng_;
};

TEST_F(SoundManagerTest, RegistersEveryClipOfTheGameInItsFolder) {
    EXPECT_EQ(eng_.audio().LoadAll("Audio/BGM").size(), 6u);
    EXPECT_EQ(eng_.audio().LoadAll("Audio/SE").size(), 34u);
    for (const char* se :
         {"IE001", "IE011", "PE007", "ME002", "CE004", "etfx_explosion_dark01", "etfx_target_hit"})
        EXPECT_TRUE(eng_.audio().Find("Audio/SE", se).valid()) << se;
    for (const char* bgm : {"BGM001", "BGM002", "BGM003", "BGM004", "BGM011", "BGM012"})
        EXPECT_TRUE(eng_.audio().Find("Audio/BGM", bgm).valid()) << bgm;
}

TEST_F(SoundManagerTest, AccessorCreatesOnePlayerWithItsChannelsAndIndexes) {
    SoundManager& sm = SoundManager::instance();
    EXPECT_EQ(&SoundManager::instance(), &sm);
    EXPECT_EQ(sm.gameObject().name, "SoundManager");
    int sources = 0;
    for (auto& c : sm.gameObject().components())
        if (dynamic_cast<engine::AudioSource*>(c.get())) ++sources;
    EXPECT_EQ(sources, 1 + SoundManager::cNumChannel);
    EXPECT_TRUE(sm.bgmSource->loop);
    for (auto* s : sm.seSources) EXPECT_FALSE(s->loop);
    EXPECT_EQ(sm.GetSeIndex("IE001"), 0);
    // Goes from name to position and back to the name, which fails if the index map and the clip
    // list ever get out of step.
    EXPECT_EQ(sm.seClips[static_cast<size_t>(sm.GetSeIndex("etfx_target_hit"))].name, "etfx_target_hit");
    EXPECT_EQ(sm.bgmClips[static_cast<size_t>(sm.bgmIndexes.at("BGM012"))].name, "BGM012");
}

TEST_F(SoundManagerTest, FindsTheSceneOwnPlayerAndIsNotCarriedAcrossScenes) {
    SoundManager* authored = nullptr;
    eng_.scenes().Register("A", [&] {
        authored = &engine::GameObject::Create("Audio").AddComponent<SoundManager>();
        // A controller reaching the player while the scene is still being built gets a working one.
        SoundManager::instance().PlayBgm("BGM001");
    });
    eng_.scenes().Register("B", [] {});
    eng_.scenes().LoadScene("A");
    Frames(1);
    SoundManager& a = SoundManager::instance();
    // Had the accessor made its own player during the build, it could return that one here instead
    // of the one the scene created.
    EXPECT_EQ(&a, authored);
    EXPECT_EQ(a.bgmSource->clip.name, "BGM001");
    // Differs from the default, so a player or record carried into scene B would show up below.
    a.volume.bgm = 0.3f;

    eng_.scenes().LoadScene("B");
    Frames(1);
    SoundManager& b = SoundManager::instance();
    EXPECT_EQ(b.gameObject().name, "SoundManager");
    EXPECT_FALSE(b.bgmSource->isPlaying());
    EXPECT_FLOAT_EQ(b.volume.bgm, 1);  // defaults until the scene applies the stored ones
}

TEST_F(SoundManagerTest, EffectsStartOneAFrameInRequestOrderAndMergeWhileWaiting) {
    SoundManager& sm = SoundManager::instance();
    Frames(1);
    sm.PlaySe("IE001");
    sm.PlaySe("IE001");
    sm.PlaySe("IE001");
    sm.PlaySe("IE002");
    // The three requests for IE001 wait as one entry; IE002 is the second.
    EXPECT_EQ(sm.seRequestQueue.size(), 2u);
    Frames(1);
    std::vector<std::string> expected = {Line("SE", "IE001")};
    EXPECT_EQ(Log(), expected);
    Frames(1);
    expected.push_back(Line("SE", "IE002"));
    EXPECT_EQ(Log(), expected);
    // A clip still playing may be requested again: it takes a second channel.
    sm.PlaySe("IE001");
    Frames(1);
    expected.push_back(Line("SE", "IE001"));
    EXPECT_EQ(Log(), expected);
    int playing = 0;
    for (auto* s : sm.seSources) playing += s->isPlaying() ? 1 : 0;
    // IE001 and IE002 are still sounding from the two frames before, and the repeated IE001 makes
    // three.
    EXPECT_EQ(playing, 3);
    Frames(3);
    EXPECT_EQ(Log().size(), 3u);
}

TEST_F(SoundManagerTest, WithEveryChannelBusyADequeuedEffectIsLostForGood) {
    eng_.audio().RegisterClip("Audio/SE", "LONG", 1.0f);
    SoundManager& sm = SoundManager::instance();
    // One request a frame, because requests for a clip that is already waiting merge: asked for
    // all at once, they would fill a single channel. The clip's 1 s keeps the first channel busy
    // until the last is taken.
    for (int i = 0; i < SoundManager::cNumChannel; ++i) {
        sm.PlaySe("LONG");
        Frames(1);
    }
    for (auto* s : sm.seSources) EXPECT_TRUE(s->isPlaying());
    sm.PlaySe("IE001");
    EXPECT_EQ(sm.seRequestQueue.size(), 1u);
    Frames(1);
    EXPECT_TRUE(sm.seRequestQueue.empty());
    Frames(90);  // every channel frees up; the lost effect is not retried
    for (auto* s : sm.seSources) EXPECT_FALSE(s->isPlaying());
    // The log lists effects that started, so the lost IE001 leaves no line.
    EXPECT_EQ(Log().size(), static_cast<size_t>(SoundManager::cNumChannel));
    for (const auto& line : Log()) EXPECT_NE(line.find("LONG"), std::string::npos) << line;
}

TEST_F(SoundManagerTest, PositionsOutsideTheClipsAreIgnored) {
    SoundManager& sm = SoundManager::instance();
    // -1 is also what GetSeIndex returns for an unknown name, so its result can be passed straight
    // on.
    sm.PlaySe(-1);
    sm.PlaySe(999);
    sm.PlayBgm(-1);
    sm.PlayBgm(999);
    Frames(3);
    EXPECT_TRUE(Log().empty());
    EXPECT_FALSE(sm.bgmSource->isPlaying());
}

TEST_F(SoundManagerTest, MusicLoopsSwitchesAndRestartsOnlyAfterAStop) {
    SoundManager& sm = SoundManager::instance();
    Frames(1);
    sm.PlayBgm("BGM001");
    std::vector<std::string> expected = {Line("BGM", "BGM001")};
    Frames(60 * 130);  // past the clip's 120 s: it loops
    EXPECT_TRUE(sm.bgmSource->isPlaying());
    sm.PlayBgm("BGM001");  // already on the channel: continues
    EXPECT_EQ(Log(), expected);
    sm.PlayBgm("BGM002");
    expected.push_back(Line("BGM", "BGM002"));
    EXPECT_EQ(sm.bgmSource->clip.name, "BGM002");
    Frames(1);
    sm.StopBgm();
    EXPECT_FALSE(sm.bgmSource->isPlaying());
    EXPECT_FALSE(sm.bgmSource->clip.valid());
    sm.PlayBgm("BGM002");  // after a stop the same clip starts again from its beginning
    expected.push_back(Line("BGM", "BGM002"));
    EXPECT_EQ(Log(), expected);
    EXPECT_TRUE(sm.bgmSource->isPlaying());
}

TEST_F(SoundManagerTest, StoredVolumesPlusOneReachEveryChannel) {
    struct Case {
        bool storeBgm;
        float bgm;
        bool storeSe;
        float se;
        float wantBgm, wantSe;
    };
    // The stored value is an offset from full volume: nothing stored or 0 gives 1, -0.25 gives
    // 0.75 and -1 gives silence.
    for (const Case& c : {Case{false, 0, false, 0, 1, 1}, Case{true, -1, true, -0.25f, 0, 0.75f},
                          Case{true, 0, false, 0, 1, 1}}) {
        // The cases share one store. Without this the last case would still read the second one's
        // -0.25 for effects.
        core::Plain().DeleteKey("OptionBgm");
        core::Plain().DeleteKey("OptionSe");
        if (c.storeBgm) core::Plain().SetFloat("OptionBgm", c.bgm);
        if (c.storeSe) core::Plain().SetFloat("OptionSe", c.se);
        SoundManager& sm = SoundManager::instance();
        sm.ApplyStoredVolume();
        EXPECT_FLOAT_EQ(sm.volume.bgm, c.wantBgm);
        EXPECT_FLOAT_EQ(sm.volume.se, c.wantSe);
        // ApplyStoredVolume fills the record; the sources are checked after a frame, which copies
        // it to them.
        Frames(1);
        EXPECT_FLOAT_EQ(sm.bgmSource->volume, c.wantBgm);
        for (auto* s : sm.seSources) EXPECT_FLOAT_EQ(s->volume, c.wantSe);
    }
}

TEST_F(SoundManagerTest, VolumeRecordIsAppliedEveryFrameWithinRangeAndMute) {
    SoundManager& sm = SoundManager::instance();
    // In the order music, effects, mute. Values out of range are limited on the way to the
    // sources: 1.5 arrives as 1 and -0.5 as 0.
    sm.volume = {1.5f, -0.5f, true};
    Frames(1);
    EXPECT_FLOAT_EQ(sm.bgmSource->volume, 1);
    EXPECT_TRUE(sm.bgmSource->mute);
    for (auto* s : sm.seSources) {
        EXPECT_FLOAT_EQ(s->volume, 0);
        EXPECT_TRUE(s->mute);
    }
    sm.volume = {0.4f, 0.6f, false};
    Frames(1);
    EXPECT_FLOAT_EQ(sm.bgmSource->volume, 0.4f);
    EXPECT_FALSE(sm.bgmSource->mute);
    EXPECT_FLOAT_EQ(sm.seSources[15]->volume, 0.6f);
}

TEST_F(SoundManagerTest, UnknownClipNamesAreIgnoredAndLoggedOnce) {
    SoundManager& sm = SoundManager::instance();
    Frames(1);
    sm.PlaySe("IE999");
    sm.PlaySe("IE999");
    sm.PlayBgm("BGM999");
    sm.PlayBgm("BGM999");
    EXPECT_EQ(sm.GetSeIndex("IE999"), -1);
    EXPECT_TRUE(sm.seRequestQueue.empty());
    Frames(2);
    EXPECT_TRUE(Log().empty());
    // Two PlaySe calls and one GetSeIndex asked for this name, yet one line reports it.
    EXPECT_EQ(Warnings("IE999"), 1);
    EXPECT_EQ(Warnings("BGM999"), 1);
    // The same name in the other folder is a different clip and is reported on its own.
    sm.PlayBgm("IE999");
    EXPECT_EQ(Warnings("IE999"), 2);
}

}  // namespace
