// Tweens: eases, the start rule, loops, kills, completion, sequences and typed text.
#include <gtest/gtest.h>

#include "platform/engine/Tween.h"
#include "platform/engine/Widgets.h"
#include "tests/platform/engine/EngineTestSupport.h"

using namespace engine;
using enginetest::Frames;

// Checks the ease curves directly, then drives tweens through a live Engine in quarter-second
// frames and compares object state with values worked out by hand. A tween is started by a
// shortcut such as DOLocalMoveX, shaped by chained calls that return it, and moves its target as
// frames pass. The shortcuts are not handed an engine, so the object tests build one before
// creating objects. Many tests set a linear ease so that a midpoint is a plain fraction of the
// distance.
TEST(Tween, EasesAtKnownPoints) {
    struct Case {
        Ease ease;
        // The expected values hang together by symmetry: InBounce at 0.5 is 1 - 0.765625 =
        // 0.234375, InOutBounce at 0.25 is half of that, 0.1171875, and the two Back values add up
        // to 1. InBack dips below 0 and OutBack passes 1, so eased values must not be clamped.
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.25f, 0.25f},           {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},           {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},       {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},         {Ease::InOutCubic, 0.25f, 0.0625f},
        {Ease::InBack, 0.5f, -0.0876975f},      {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::OutBounce, 0.5f, 0.765625f},     {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::InOutBounce, 0.25f, 0.1171875f},
    };
    for (auto c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << static_cast<int>(c.ease);
    // Whatever a curve does in between, it must give 0 at the start and 1 at the end, or a
    // finished tween would miss its target value.
    for (Ease e : {Ease::Linear, Ease::OutQuad, Ease::InBack, Ease::OutBounce, Ease::InOutCubic}) {
        EXPECT_NEAR(EaseValue(e, 0), 0, 1e-6f);
        EXPECT_NEAR(EaseValue(e, 1), 1, 1e-6f);
    }
}

TEST(Tween, StartsCountingInTheNextFrame) {
    Engine eng;
    auto& o = GameObject::Create("o");
    Frames(eng, 1);
    // Distance 4 over one second makes a quarter-second frame worth 1. The value must still be 0
    // right after the call, 1 after one frame and 4 after three more.
    DOLocalMoveX(o.transform(), 4, 1).SetEase(Ease::Linear);
    EXPECT_EQ(o.transform().localPosition().x, 0);
    Frames(eng, 1);
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 1);
    Frames(eng, 3);
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 4);
    // The finished tween has left the running count by the end of the frame that completes it,
    // with no extra frame needed.
    EXPECT_EQ(eng.tweens().running(), 0u);
}

// Each transform shortcut moves its own value, world ones through the parent, halfway at half time.
TEST(Tween, TransformShortcutsMoveTheirOwnValue) {
    struct Case {
        const char* name;
        // Returns the tween by reference, so the loop can chain SetEase on whichever shortcut the
        // row starts.
        std::function<Tween&(Transform&)> start;
        // Expected local state at half time; empty braces mean zero. The parent stands at (10, 10,
        // 0), so DOMove to world (12, 14, 0) starts at world (10, 10, 0), is at (11, 12, 0)
        // halfway and reads (1, 2, 0) locally.
        Vector3 localPosition, localScale, localAngles;
    } cases[] = {
        {"DOMove", [](Transform& t) -> Tween& { return DOMove(t, {12, 14, 0}, 1); }, {1, 2, 0}, {1, 1, 1}, {}},
        {"DOMoveX", [](Transform& t) -> Tween& { return DOMoveX(t, 12, 1); }, {1, 0, 0}, {1, 1, 1}, {}},
        {"DOMoveY", [](Transform& t) -> Tween& { return DOMoveY(t, 14, 1); }, {0, 2, 0}, {1, 1, 1}, {}},
        {"DOLocalMove", [](Transform& t) -> Tween& { return DOLocalMove(t, {2, 4, 6}, 1); }, {1, 2, 3}, {1, 1, 1}, {}},
        {"DOLocalMoveX", [](Transform& t) -> Tween& { return DOLocalMoveX(t, 2, 1); }, {1, 0, 0}, {1, 1, 1}, {}},
        {"DOLocalMoveY", [](Transform& t) -> Tween& { return DOLocalMoveY(t, 4, 1); }, {0, 2, 0}, {1, 1, 1}, {}},
        {"DOScale", [](Transform& t) -> Tween& { return DOScale(t, 3, 1); }, {}, {2, 2, 2}, {}},
        {"DORotate", [](Transform& t) -> Tween& { return DORotate(t, {0, 0, 90}, 1); }, {}, {1, 1, 1}, {0, 0, 45}},
    };
    for (const Case& c : cases) {
        Engine eng;
        auto& parent = GameObject::Create("parent");
        parent.transform().SetLocalPosition({10, 10, 0});
        auto& o = GameObject::Create("o", &parent);
        c.start(o.transform()).SetEase(Ease::Linear);
        Frames(eng, 2);  // two quarter-second steps: halfway
        const Transform& t = o.transform();
        // Position, scale and angles are all compared for every row, so a shortcut that also
        // disturbed another value would fail.
        EXPECT_EQ(t.localPosition(), c.localPosition) << c.name;
        EXPECT_EQ(t.localScale(), c.localScale) << c.name;
        EXPECT_EQ(t.localEulerAngles(), c.localAngles) << c.name;
    }
}

TEST(Tween, DelayAndTimeScale) {
    Engine eng;
    auto& o = GameObject::Create("o");
    // The half-second delay uses up the first two frames, so x is still 0 after them; movement
    // begins with the next frame that has time in it.
    DOLocalMoveX(o.transform(), 1, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(eng, 2);
    EXPECT_EQ(o.transform().localPosition().x, 0);
    // With time scale 0, three frames add nothing. One frame at scale 1 then covers 0.25 of the
    // 0.5 seconds, so x is 0.5, which also shows that the paused frames were not saved up.
    eng.SetTimeScale(0);
    Frames(eng, 3);
    EXPECT_EQ(o.transform().localPosition().x, 0);
    eng.SetTimeScale(1);
    Frames(eng, 1);
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 0.5f);
    auto& u = GameObject::Create("u");
    eng.SetTimeScale(0);
    // SetUpdate(true) makes the tween ignore the time scale: the scale is 0 here, yet two frames
    // finish the half second.
    DOLocalMoveX(u.transform(), 1, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    Frames(eng, 2);
    EXPECT_FLOAT_EQ(u.transform().localPosition().x, 1);
}

TEST(Tween, LoopKinds) {
    struct Case {
        LoopType type;
        std::vector<float> xs;  // after each frame, quarter-second frames, half-second loops
    } cases[] = {
        {LoopType::Restart, {0.5f, 0, 0.5f, 1}},  // a loop's end frame shows the next loop's start
        {LoopType::Yoyo, {0.5f, 1, 0.5f, 0}},
        {LoopType::Incremental, {0.5f, 1, 1.5f, 2}},
    };
    for (auto& c : cases) {
        // Scoped to one case, so this engine is gone before the next one is built, including the
        // one after the loop.
        Engine eng;
        auto& o = GameObject::Create("o");
        // Yoyo runs its second loop backwards and ends on 0, while Incremental starts the second
        // loop where the first ended, at 1, and ends on 2. Restart ends on 1, since no further
        // loop follows whose start could be shown.
        DOLocalMoveX(o.transform(), 1, 0.5f).SetEase(Ease::Linear).SetLoops(2, c.type);
        std::vector<float> got;
        for (int i = 0; i < 4; ++i) {
            Frames(eng, 1);
            got.push_back(o.transform().localPosition().x);
        }
        EXPECT_EQ(got, c.xs) << static_cast<int>(c.type);
    }
    Engine eng;
    auto& o = GameObject::Create("o");
    // A count of -1 loops without end: 40 frames are ten seconds, or 20 loops, and the tween still
    // counts as running.
    DOLocalMoveX(o.transform(), 1, 0.5f).SetLoops(-1, LoopType::Yoyo);
    Frames(eng, 40);
    EXPECT_EQ(eng.tweens().running(), 1u);
}

TEST(Tween, KillCompleteAndIds) {
    Engine eng;
    auto& o = GameObject::Create("o");
    int done = 0;
    DOLocalMoveX(o.transform(), 2, 1).SetId("move").OnComplete([&] { ++done; });
    Frames(eng, 2);
    EXPECT_TRUE(eng.tweens().IsTweening("move"));
    // Passing true completes the tween on the way out: x jumps from its midway value to 2 and
    // OnComplete runs, both before Kill returns. The result is the number of tweens hit.
    EXPECT_EQ(Tweens::Kill("move", true), 1);
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 2);
    EXPECT_EQ(done, 1);
    Frames(eng, 1);
    EXPECT_FALSE(eng.tweens().IsTweening("move"));

    DOLocalMoveY(o.transform(), 2, 1).OnComplete([&] { ++done; });
    Frames(eng, 2);
    // Read from the object rather than worked out, as no ease is set here. Killing by target
    // without the completing flag must freeze y at this value and skip OnComplete, so done stays
    // at 1.
    float y = o.transform().localPosition().y;
    EXPECT_EQ(Tweens::Kill(o), 1);
    Frames(eng, 4);
    EXPECT_EQ(o.transform().localPosition().y, y);
    EXPECT_EQ(done, 1);
}

TEST(Tween, DiesWithItsTarget) {
    Engine eng;
    auto& o = GameObject::Create("o");
    auto& other = GameObject::Create("other");
    int done = 0;
    DOScale(o.transform(), 3, 1).OnComplete([&] { ++done; });
    // A tween on another object shows that just the destroyed object's tween is dropped; this one
    // reaches 3 as usual.
    DOScale(other.transform(), 3, 1);
    Frames(eng, 2);
    // Destroyed at half time, the target takes its tween along without OnComplete. The six frames
    // that follow are more than the two that remained, so a surviving tween would have been seen
    // completing.
    Destroy(o);
    Frames(eng, 6);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(eng.tweens().running(), 0u);
    EXPECT_FLOAT_EQ(other.transform().localScale().x, 3);
}

TEST(Tween, SequenceAppendJoinInsertIntervalCallback) {
    Engine eng;
    auto& a = GameObject::Create("a");
    auto& b = GameObject::Create("b");
    std::vector<std::string> calls;
    auto& seq = Tweens::NewSequence();
    // Append places a child at the current end, Join beside the last appended one and Insert at a
    // given time. So both x moves fill 0 to 0.5, the interval runs to 1.0, the callback sits at
    // 1.0, a's y move fills 1.0 to 1.5 and b's y move fills 0 to 0.25.
    seq.Append(DOLocalMoveX(a.transform(), 1, 0.5f).SetEase(Ease::Linear))
        .Join(DOLocalMoveX(b.transform(), 2, 0.5f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { calls.push_back("after interval"); })
        .Append(DOLocalMoveY(a.transform(), 1, 0.5f).SetEase(Ease::Linear))
        .Insert(0, DOLocalMoveY(b.transform(), 1, 0.25f).SetEase(Ease::Linear))
        .OnComplete([&] { calls.push_back("done"); });
    // The inserted move ends at 0.25, inside the existing span, so the length stays 0.5 + 0.5 +
    // 0.5 = 1.5.
    EXPECT_FLOAT_EQ(seq.duration(), 1.5f);
    Frames(eng, 1);
    EXPECT_FLOAT_EQ(a.transform().localPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(b.transform().localPosition().x, 1);
    EXPECT_FLOAT_EQ(b.transform().localPosition().y, 1);
    // Four frames in all reach exactly 1.0, where the callback has run and the move appended after
    // it still shows 0.
    Frames(eng, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"after interval"}));
    EXPECT_FLOAT_EQ(a.transform().localPosition().y, 0);
    Frames(eng, 1);
    EXPECT_FLOAT_EQ(a.transform().localPosition().y, 0.5f);
    // The sixth frame reaches 1.5, which ends the last child and the sequence together, so the
    // sequence's OnComplete runs in that same frame.
    Frames(eng, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"after interval", "done"}));
    EXPECT_FLOAT_EQ(a.transform().localPosition().y, 1);
    EXPECT_EQ(eng.tweens().running(), 0u);
}

TEST(Tween, TypedTextKeepsRichTextTagsWhole) {
    // Tags count for nothing and a Korean letter counts as one, not as its several bytes: two
    // inside the colour tag and one after it give 3.
    EXPECT_EQ(RichTextVisibleLength("<color=#ff0000>가나</color>다"), 3);
    // A cut inside a tag pair still gets the closing tag, so the shortened text stays balanced.
    // The next line shows the same at length 0, where the bare pair is left.
    EXPECT_EQ(RichTextPrefix("<color=#ff0000>가나</color>다", 1), "<color=#ff0000>가</color>");
    EXPECT_EQ(RichTextPrefix("<size=26>ab</size>", 0), "<size=26></size>");
    // A < that opens no complete tag is an ordinary visible character.
    EXPECT_EQ(RichTextPrefix("a<b", 2), "a<");
    Engine eng;
    auto& o = GameObject::Create("o");
    auto& t = o.AddComponent<Text>();
    // Typing runs over the visible letters: at half time two of the four show, inside a whole pair
    // of tags.
    DOText(t, "<b>abcd</b>", 1);
    Frames(eng, 2);
    EXPECT_EQ(t.text, "<b>ab</b>");
    Frames(eng, 2);
    EXPECT_EQ(t.text, "<b>abcd</b>");
}

TEST(Tween, JumpPathFadeFill) {
    Engine eng;
    auto& o = GameObject::Create("o");
    // The single jump peaks at half time, so x and y both read 1 there, and it lands on the target
    // with y back at 0.
    DOJump(o.transform(), {2, 0, 0}, 1, 1, 1);
    Frames(eng, 2);
    EXPECT_FLOAT_EQ(o.transform().position().x, 1);
    EXPECT_FLOAT_EQ(o.transform().position().y, 1);
    Frames(eng, 2);
    EXPECT_EQ(o.transform().position(), (Vector3{2, 0, 0}));

    auto& p = GameObject::Create("p");
    // The path begins at the object's own position, (0, 0, 0), which gives two legs of length 1.
    // At 0.75 of the time the object is 1.5 legs along: x has reached 1 and y is 0.5.
    DOPath(p.transform(), {{1, 0, 0}, {1, 1, 0}}, 1).SetEase(Ease::Linear);
    Frames(eng, 3);
    EXPECT_FLOAT_EQ(p.transform().position().x, 1);
    EXPECT_FLOAT_EQ(p.transform().position().y, 0.5f);

    auto& img = GameObject::Create("i").AddComponent<Image>();
    // Two tweens on one image run side by side, as they change different values. One frame is half
    // their time: alpha goes from 1 to 0.5, and the fill from 1 to 0.75 on its way to 0.5.
    DOFade(img, 0, 0.5f).SetEase(Ease::Linear);
    DOFillAmount(img, 0.5f, 0.5f).SetEase(Ease::Linear);
    Frames(eng, 1);
    EXPECT_FLOAT_EQ(img.color.a, 0.5f);
    EXPECT_FLOAT_EQ(img.fillAmount, 0.75f);
}
