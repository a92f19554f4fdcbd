// Named delayed calls: when they fire, in what order, and what stops them.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engine/Scheduler.h"
#include "platform/engine/Tween.h"
#include "tests/platform/engine/EngineTestSupport.h"

using namespace engine;
using enginetest::Frames;
using enginetest::Probe;

namespace {

// Checks when named delayed calls fire, in what order they run and what cancels them. The fixture
// binds "Ping" on a probe to a function that notes the current frame number, so a test schedules
// calls, steps the engine with Frames and reads the timing from that list. A frame adds 0.25 to
// the time at scale 1, so a delay converts directly to a frame: a call made before the first frame
// with delay 0.5 fires in frame 2. Two tests build their own scene, to compare several callers or
// to mix calls with coroutines and tweens, and the last checks how call names are turned into
// numbers.
struct Fixture {
    Engine eng;
    GameObject* obj;
    Probe* probe;
    std::vector<int64_t> fired;  // frame of each call of "Ping"
    Fixture() {
        obj = &GameObject::Create("obj");
        probe = &obj->AddComponent<Probe>();
        // The lambda keeps this, so a Fixture has to stay where it was built while its probe can
        // still fire.
        probe->Bind("Ping", [this] { fired.push_back(eng.frameCount()); });
    }
};

}  // namespace

TEST(Scheduler, CountsFromTheNextFrameAndFiresWhenTimeReachesDue) {
    // Scheduled at time 0.25, a delay of 0.3 is due at 0.55; frame 2 ends at 0.5, so it fires in
    // frame 3 at 0.75. Delay 0 is due already but still waits for frame 2.
    struct Case {
        float delay;
        int64_t expectedFrame;
    } cases[] = {{0, 2}, {0.25f, 2}, {0.3f, 3}, {0.5f, 3}, {1.0f, 5}};
    for (auto c : cases) {
        // A new fixture for each case restarts the frame count and the time.
        Fixture f;
        Frames(f.eng, 1);  // frame 1, time 0.25
        f.probe->Invoke("Ping", c.delay);
        Frames(f.eng, 6);
        // ASSERT and not EXPECT, because the next line reads fired[0].
        ASSERT_EQ(f.fired.size(), 1u) << "delay " << c.delay;
        EXPECT_EQ(f.fired[0], c.expectedFrame) << "delay " << c.delay;
    }
}

TEST(Scheduler, NothingFiresAtTimeScaleZeroAndScaleChangesTakeEffectNextFrame) {
    Fixture f;
    Frames(f.eng, 1);
    f.probe->Invoke("Ping", 0);
    f.eng.SetTimeScale(0);
    // The call has no delay left to wait for, yet it stays pending through five frames while time
    // is stopped.
    Frames(f.eng, 5);
    EXPECT_TRUE(f.fired.empty());
    EXPECT_TRUE(f.probe->IsInvoking("Ping"));
    f.eng.SetTimeScale(2);
    EXPECT_EQ(f.eng.timeScale(), 2);
    Frames(f.eng, 1);
    // 0.25 times scale 2 gives 0.5.
    EXPECT_EQ(f.eng.deltaTime(), 0.5f);
    EXPECT_EQ(f.fired.size(), 1u);
}

TEST(Scheduler, RepeatingFiresAtMostOnceAFrameAndZeroPeriodFiresOnce) {
    Fixture f;
    // With a period of 0.1 more than one call falls due within a 0.25 frame, but each frame runs
    // only one and missed ones are not made up in a burst.
    f.probe->InvokeRepeating("Ping", 0, 0.1f);
    Frames(f.eng, 4);
    EXPECT_EQ(f.fired, (std::vector<int64_t>{1, 2, 3, 4}));

    Fixture g;
    // A period of zero, like the negative one below, makes a single call that then leaves the
    // queue and does not repeat for ever.
    g.probe->InvokeRepeating("Ping", 0.25f, 0);
    Frames(g.eng, 6);
    EXPECT_EQ(g.fired.size(), 1u);
    EXPECT_FALSE(g.probe->IsInvoking("Ping"));

    Fixture h;
    h.probe->InvokeRepeating("Ping", 0.5f, -1);
    Frames(h.eng, 6);
    EXPECT_EQ(h.fired.size(), 1u);
}

TEST(Scheduler, CallsDueInOneFrameRunInSchedulingOrder) {
    Engine eng;
    auto& a = GameObject::Create("a").AddComponent<Probe>();
    auto& b = GameObject::Create("b").AddComponent<Probe>();
    std::vector<std::string> order;
    a.Bind("X", [&] { order.push_back("a.X"); });
    b.Bind("Y", [&] { order.push_back("b.Y"); });
    a.Bind("Z", [&] { order.push_back("a.Z"); });
    // All three delays pass 0.25 and are reached at 0.5, so they fall due together in frame 2.
    b.Invoke("Y", 0.5f);
    a.Invoke("Z", 0.4f);  // due earlier, scheduled later: the frame's order is the scheduling order
    a.Invoke("X", 0.3f);
    Frames(eng, 3);
    EXPECT_EQ(order, (std::vector<std::string>{"b.Y", "a.Z", "a.X"}));
}

// A delay that is not a number never falls due, and the calls after it in the queue still do.
TEST(Scheduler, ANotANumberDelayWaitsForeverWithoutHoldingOthersBack) {
    Fixture f;
    // -1 is no frame number, so a wrong firing would stand out in the list.
    f.probe->Bind("Never", [&] { f.fired.push_back(-1); });
    f.probe->Invoke("Never", std::nanf(""));
    f.probe->Invoke("Ping", 0.25f);
    f.probe->Invoke("Ping", 0.5f);
    Frames(f.eng, 6);
    EXPECT_EQ(f.fired, (std::vector<int64_t>{1, 2}));
    EXPECT_TRUE(f.probe->IsInvoking("Never"));
}

TEST(Scheduler, SeveralPendingCallsOfOneNameAndCancel) {
    Fixture f;
    f.probe->Invoke("Ping", 0.25f);
    f.probe->Invoke("Ping", 0.5f);
    f.probe->Invoke("Ping", 0.75f);
    EXPECT_FLOAT_EQ(f.probe->InvokeTimeLeft("Ping"), 0.25f);  // the earliest of the three
    Frames(f.eng, 2);
    EXPECT_EQ(f.fired.size(), 2u);
    // Two frames bring the time to 0.5 and use up two calls; the third is due at 0.75, again 0.25
    // away.
    EXPECT_FLOAT_EQ(f.probe->InvokeTimeLeft("Ping"), 0.25f);
    f.probe->CancelInvoke("Ping");
    EXPECT_FALSE(f.probe->IsInvoking("Ping"));
    EXPECT_EQ(f.probe->InvokeTimeLeft("Ping"), 0);
    Frames(f.eng, 4);
    EXPECT_EQ(f.fired.size(), 2u);
}

TEST(Scheduler, PendingCallsSurviveDeactivationAndDieWithTheBehaviour) {
    Fixture f;
    f.probe->Invoke("Ping", 0.5f);
    // Deactivating the object does not pause its calls: this one still fires.
    f.obj->SetActive(false);
    Frames(f.eng, 3);
    EXPECT_EQ(f.fired.size(), 1u);

    f.probe->Invoke("Ping", 0.5f);
    Destroy(f.obj);
    Frames(f.eng, 4);
    EXPECT_EQ(f.fired.size(), 1u);
    // Checks the queue itself, since a call that was merely skipped when due would also leave the
    // count at 1.
    EXPECT_EQ(f.eng.scheduler().pending(), 0u);
}

TEST(Scheduler, CancelAllFromInsideACall) {
    Fixture f;
    // CancelInvoke without a name drops all of the probe's calls, here while the scheduler is in
    // the middle of running one of them.
    f.probe->Bind("Stop", [&] { f.probe->CancelInvoke(); });
    f.probe->InvokeRepeating("Ping", 0.25f, 0.25f);
    f.probe->Invoke("Stop", 0.75f);
    Frames(f.eng, 8);
    // Both are due in frame 3; the repeating call was last scheduled when it fired in frame 2, after "Stop".
    EXPECT_EQ(f.fired.size(), 2u);
    EXPECT_EQ(f.eng.scheduler().pending(), 0u);
}

TEST(Scheduler, WhatAnUpdateSchedulesWaitsForTheNextFrame) {
    Engine eng;
    auto& o = GameObject::Create("o");
    auto& p = o.AddComponent<Probe>();
    std::vector<std::string> seen;
    p.Bind("Call", [&] { seen.push_back("call@" + std::to_string(eng.frameCount())); });
    // The coroutine reads its captures through this lambda object, so the lambda must outlive it;
    // calling a temporary one would leave dangling references after the first suspension.
    auto wait = [&]() -> Coroutine {
        co_await WaitForSeconds{0};
        seen.push_back("coroutine@" + std::to_string(eng.frameCount()));
    };
    p.onUpdate = [&] {
        // Schedules in the first update only; otherwise each frame would add another call,
        // coroutine and tween.
        if (p.updates != 1) return;
        p.Invoke("Call", 0);
        p.StartCoroutine(wait());
        DOLocalMoveX(o.transform(), 1, 0.25f).SetEase(Ease::Linear);
    };
    Frames(eng, 1);
    EXPECT_TRUE(seen.empty());
    // The tween has not moved in the frame that created it. Its 0.25 duration is exactly one
    // frame, so the next frame takes it from 0 all the way to 1.
    EXPECT_EQ(o.transform().localPosition().x, 0);
    Frames(eng, 1);
    // Within the frame the delayed call runs before the coroutine resumes.
    EXPECT_EQ(seen, (std::vector<std::string>{"call@2", "coroutine@2"}));
    EXPECT_EQ(o.transform().localPosition().x, 1);
}

// A call name is known by its text, not by where the text lies: a buffer used again for another name gets
// that name's number.
TEST(Scheduler, CallNamesGoByTheirTextWhereverItLies) {
    std::string buffer = "firstName";
    const int first = InternCallName(buffer);
    EXPECT_EQ(InternCallName(std::string_view(buffer)), first);
    buffer.replace(0, buffer.size(), "otherName");  // same place, same length, other text
    const int other = InternCallName(buffer);
    EXPECT_NE(other, first);
    EXPECT_EQ(CallName(other), "otherName");
    // The buffer no longer holds this text, so the name must have been kept apart from the
    // caller's memory.
    EXPECT_EQ(InternCallName("firstName"), first);
    // The view covers five characters of a longer text with no terminator after them, so the
    // lookup has to respect the length.
    EXPECT_EQ(InternCallName(std::string_view(buffer).substr(0, 5)), InternCallName("other"));
}
