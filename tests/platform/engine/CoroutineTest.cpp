// Coroutines: synchronous start, the waits, and what stops them.
#include <gtest/gtest.h>

#include "platform/engine/Coroutine.h"
#include "tests/platform/engine/EngineTestSupport.h"

using namespace engine;
using enginetest::Frames;
using enginetest::Probe;

namespace {

// Runs coroutines on a Probe in quarter-second frames and reads their progress from a log of frame
// numbers, tick counters and flags. StartCoroutine runs the body at once up to its first wait;
// after that, only stepping the engine through Frames resumes it. Steps goes through three kinds
// of wait and ends, while Forever never ends by itself and so shows what stops a coroutine from
// outside. Where running() is checked, zero means that the engine has let go of the finished or
// stopped coroutine.
Coroutine Steps(std::vector<std::string>& log, Engine& e) {
    log.push_back("begin@" + std::to_string(e.frameCount()));
    co_await WaitForSeconds{0.5f};
    log.push_back("half@" + std::to_string(e.frameCount()));
    co_await NextFrame{};
    log.push_back("next@" + std::to_string(e.frameCount()));
    co_await WaitForSecondsRealtime{0.25f};
    log.push_back("real@" + std::to_string(e.frameCount()));
}

Coroutine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame{};
    }
}

}  // namespace

TEST(Coroutine, RunsToItsFirstWaitAtOnceThenWaitsFromTheNextFrame) {
    Engine eng;
    auto& p = GameObject::Create("o").AddComponent<Probe>();
    std::vector<std::string> log;
    Frames(eng, 1);
    p.StartCoroutine(Steps(log, eng));
    EXPECT_EQ(log, (std::vector<std::string>{"begin@1"}));
    Frames(eng, 6);
    // The half second takes frames 2 and 3, NextFrame resumes in frame 4, and the quarter second
    // of real time is over in frame 5.
    EXPECT_EQ(log, (std::vector<std::string>{"begin@1", "half@3", "next@4", "real@5"}));
    EXPECT_EQ(eng.coroutines().running(), 0u);
}

TEST(Coroutine, ScaledWaitsHoldAtTimeScaleZeroRealtimeWaitsDoNot) {
    Engine eng;
    auto& p = GameObject::Create("o").AddComponent<Probe>();
    bool scaled = false, real = false;
    // The lambda stays in a named variable because a coroutine reaches its captures through the
    // closure object; called as a temporary, it would leave them dangling after the first wait.
    auto a = [&]() -> Coroutine {
        co_await WaitForSeconds{0.25f};
        scaled = true;
    };
    auto b = [&]() -> Coroutine {
        co_await WaitForSecondsRealtime{0.25f};
        real = true;
    };
    eng.SetTimeScale(0);
    p.StartCoroutine(a());
    p.StartCoroutine(b());
    Frames(eng, 4);
    EXPECT_FALSE(scaled);
    EXPECT_TRUE(real);
}

TEST(Coroutine, WaitUntilChecksOnceAFrame) {
    Engine eng;
    auto& p = GameObject::Create("o").AddComponent<Probe>();
    int checks = 0;
    bool done = false;
    auto c = [&]() -> Coroutine {
        // The first check comes in the frame after the start, not in StartCoroutine: two frames
        // make two checks, and the third lets it go on.
        co_await WaitUntil{[&] { return ++checks >= 3; }};
        done = true;
    };
    p.StartCoroutine(c());
    Frames(eng, 2);
    EXPECT_FALSE(done);
    Frames(eng, 1);
    EXPECT_TRUE(done);
    EXPECT_EQ(checks, 3);
}

TEST(Coroutine, StopsOnDeactivationDestructionAndStop) {
    Engine eng;
    auto& obj = GameObject::Create("o");
    auto& p = obj.AddComponent<Probe>();
    int ticks = 0;
    p.StartCoroutine(Forever(ticks));
    Frames(eng, 2);
    EXPECT_EQ(ticks, 3);
    obj.SetActive(false);
    Frames(eng, 2);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(p.StartCoroutine(Forever(ticks)), 0u);  // an inactive object starts none
    obj.SetActive(true);

    CoroutineId id = p.StartCoroutine(Forever(ticks));
    Frames(eng, 1);
    p.StopCoroutine(id);
    Frames(eng, 2);
    // The start made tick 4 and one frame tick 5. The coroutine stopped by the deactivation did
    // not come back with SetActive(true), or there would be more.
    EXPECT_EQ(ticks, 5);

    p.StartCoroutine(Forever(ticks));
    Destroy(obj);
    Frames(eng, 3);
    EXPECT_EQ(ticks, 6);
    EXPECT_EQ(eng.coroutines().running(), 0u);
}

TEST(Coroutine, ACoroutineMayStopItselfAndItsOwner) {
    Engine eng;
    auto& p = GameObject::Create("o").AddComponent<Probe>();
    int after = 0;
    auto c = [&]() -> Coroutine {
        co_await NextFrame{};
        p.StopAllCoroutines();
        co_await NextFrame{};
        ++after;
    };
    p.StartCoroutine(c());
    Frames(eng, 3);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(eng.coroutines().running(), 0u);
}
