// Tweens: eases, loops, kills, sequences and the shortcuts on transforms and widgets.
#include "platform/engine/Tween.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Widgets.h"

namespace engine {

namespace {
// Moves values over time and writes them into transforms, widgets and text. TweenManager::Step
// gives each live tween its new position; Advance resolves delay and loop, runs Startup once, and
// passes the eased fraction to the subclass's Apply. A Sequence is itself a tween whose Apply
// drives the children it has taken from the manager. Killing marks a tween dead, and the manager
// drops it at the end of a Step. The shortcuts add their tweens to the current engine's manager
// and bind them to the object they change, so that they end with it.
float BounceOut(float t) {
    const float n1 = 7.5625f, d1 = 2.75f;
    if (t < 1 / d1) return n1 * t * t;
    if (t < 2 / d1) {
        t -= 1.5f / d1;
        return n1 * t * t + 0.75f;
    }
    if (t < 2.5f / d1) {
        t -= 2.25f / d1;
        return n1 * t * t + 0.9375f;
    }
    t -= 2.625f / d1;
    return n1 * t * t + 0.984375f;
}
}  // namespace

float EaseValue(Ease ease, float t) {
    // Only the input is limited; the Back eases still return values outside 0 to 1.
    t = std::clamp(t, 0.0f, 1.0f);
    const float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
    const float pi = Mathf::PI;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * pi / 2);
        case Ease::OutSine:
            return std::sin(t * pi / 2);
        case Ease::InOutSine:
            return -(std::cos(pi * t) - 1) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1 - std::pow(1 - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
        case Ease::InQuart:
            return t * t * t * t;
        case Ease::OutQuart:
            return 1 - std::pow(1 - t, 4.0f);
        case Ease::InOutQuart:
            return t < 0.5f ? 8 * t * t * t * t : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
        case Ease::InExpo:
            // The formula gives about 0.001 at 0, so the exact start is a case of its own; OutExpo
            // does the same for its end.
            return t == 0 ? 0 : std::pow(2.0f, 10 * t - 10);
        case Ease::OutExpo:
            return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
        case Ease::InOutExpo:
            if (t == 0 || t == 1) return t;
            return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
        case Ease::InBack:
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutBack:
            // This passes the target before settling: t = 0.5 gives about 1.088.
            return 1 + c3 * std::pow(t - 1, 3.0f) + c1 * std::pow(t - 1, 2.0f);
        case Ease::InOutBack:
            return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c2 + 1) * 2 * t - c2)) / 2
                            : (std::pow(2 * t - 2, 2.0f) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
        case Ease::InBounce:
            return 1 - BounceOut(1 - t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::InOutBounce:
            // Each half is a full bounce at half height: the first is mirrored and ends at 0.5,
            // the second starts from there.
            return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
    }
    return t;
}

namespace {
// EaseValue inside a first loop (t in [0, 1), so the clamp changes nothing): the frame step's common eases
// without the call and the table, the same sums.
inline float FirstLoopEase(Ease ease, float t) {
    switch (ease) {
        case Ease::OutQuad:
            return 1 - (1 - t) * (1 - t);
        case Ease::OutBounce:
            return BounceOut(t);
        case Ease::Linear:
            return t;
        default:
            return EaseValue(ease, t);
    }
}
}  // namespace

// ---- Tween

Tween& Tween::SetTarget(GameObject* target) {
    target_ = Ref<GameObject>(target);
    // Kept apart from the Ref, which reads as empty both when no target was given and when the
    // target was destroyed.
    hasTarget_ = target != nullptr;
    return *this;
}

float Tween::FullDuration() const {
    // -1 marks an endless tween, so callers must test for it before using the result as a time.
    if (loops_ < 0) return -1;
    // The delay counts once, not once a loop: delay 0.5, duration 2 and 3 loops give 6.5.
    return delay_ + duration_ * static_cast<float>(loops_);
}

inline bool Tween::StepInFirstLoop(float position) {
    const float t = position - delay_;
    // Everything that needs more than a plain step is refused here: the start, the delay, a zero
    // duration and the end of the first loop. Nothing has been changed by then, so the caller can
    // hand the same position to Advance.
    if (!started_ || t < 0 || duration_ <= 0 || t / duration_ >= 1) return false;
    elapsed_ = position;
    Apply(FirstLoopEase(ease_, t / duration_), 0);
    return true;
}

void Tween::Goto(float position, bool fireCallbacks) {
    // A tween dies with its target, also inside a sequence and when completed by a kill.
    if (hasTarget_ && !target_) {
        dead_ = true;
        return;
    }
    Advance(position, fireCallbacks);
}

void Tween::Advance(float position, bool fireCallbacks) {
    if (StepInFirstLoop(position)) return;
    elapsed_ = position;
    float t = position - delay_;
    if (t < 0) {
        // A sequence running backwards can move to before this child's start; the child then shows
        // its start value again. A child that has not started has no start value to show.
        if (started_ && inSequence_) Apply(EaseValue(ease_, 0), 0);
        return;
    }
    if (!started_) {
        // Startup runs when the delay has passed, not when the tween is made, so the start value
        // is the one the target has at that moment.
        started_ = true;
        Startup();
    }
    int loop = 0;
    float local;
    bool done = false;
    if (duration_ <= 0) {
        // With no duration, a finite tween goes straight to the end of its last loop. An endless
        // one applies its end value on each step and is never done.
        loop = loops_ < 0 ? 0 : loops_ - 1;
        local = 1;
        done = loops_ >= 0;
    } else {
        const float loopsDone = t / duration_;
        // With duration 2 and t = 5, loopsDone is 2.5, so loop is 2 and local is (5 - 4) / 2 =
        // 0.5.
        loop = loopsDone < 1 ? 0 : static_cast<int>(std::floor(loopsDone));  // most tweens are in their first loop
        local = (t - static_cast<float>(loop) * duration_) / duration_;
        if (loops_ >= 0 && loop >= loops_) {
            // Past the end, the tween is held at the end of its last loop, so a long frame cannot
            // carry it further.
            loop = loops_ - 1;
            local = 1;
            done = true;
        }
    }
    float frac = local;
    int incLoop = 0;
    // Odd loops run backwards: a local of 0.25 in loop 1 gives 0.75. A yoyo of two loops therefore
    // ends at its start value.
    if (loopType_ == LoopType::Yoyo && (loop % 2 == 1)) frac = 1 - local;
    if (loopType_ == LoopType::Incremental) incLoop = loop;
    Apply(EaseValue(ease_, frac), incLoop);
    // finished_ keeps the callback to one call until a rewind or a sequence's new loop clears it.
    if (done && !finished_) {
        finished_ = true;
        if (fireCallbacks && onComplete_) {
            // The copy keeps the function alive while it runs, even if it changes onComplete_.
            auto fn = onComplete_;
            fn();
        }
    }
}

void Tween::Complete() {
    if (dead_) return;
    // An endless tween has no end to jump to, so it is only marked dead, without its callback.
    if (loops_ >= 0) Goto(FullDuration(), true);
    dead_ = true;
}

void Tween::Kill(bool complete) {
    if (dead_) return;
    if (complete) {
        Complete();
        return;
    }
    dead_ = true;
}

// ---- Sequence

void Sequence::Add(float at, Tween& t) {
    // Ownership moves from the manager to the sequence, which alone steps the tween from now on.
    // Take returns null for a tween the manager does not hold, such as one already in a sequence,
    // and the call then changes nothing.
    auto owned = Engine::Current().tweens().Take(t);
    if (!owned) return;
    owned->inSequence_ = true;
    items_.push_back(Item{at, std::move(owned), {}, false});
    // An endless child reports -1, which counts as 0 here, so it does not lengthen the sequence.
    float end = at + std::max(0.0f, items_.back().tween->FullDuration());
    duration_ = std::max(duration_, end);
}

Sequence& Sequence::Append(Tween& t) {
    // Saved before Add moves the end, so that Join starts beside this tween. Appending 1 s and
    // then 2 s starts the second at 1; a Join then also starts at 1, and the duration is 3.
    lastStart_ = duration_;
    Add(duration_, t);
    return *this;
}
Sequence& Sequence::Join(Tween& t) {
    Add(lastStart_, t);
    return *this;
}
Sequence& Sequence::Insert(float at, Tween& t) {
    Add(at, t);
    return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
    // A Join after an interval starts where the interval began, not where it ends.
    lastStart_ = duration_;
    duration_ += std::max(0.0f, seconds);
    return *this;
}
Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    // lastStart_ is left alone, so a Join after a callback still lines up with the tween or
    // interval before it.
    items_.push_back(Item{duration_, nullptr, std::move(fn), false});
    return *this;
}
Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
    items_.push_back(Item{at, nullptr, std::move(fn), false});
    duration_ = std::max(duration_, at);
    return *this;
}

void Sequence::Rewind() {
    Tween::Rewind();
    for (auto& it : items_) {
        it.fired = false;
        // started_ stays set, so a child keeps its first start value instead of reading it again.
        if (it.tween) it.tween->finished_ = false;
    }
}

void Sequence::Apply(float eased, int loop) {
    if (loop != lastLoop_) {
        // A new loop of a restarting sequence: callbacks fire again and tweens run from their start.
        for (auto& it : items_) {
            it.fired = false;
            if (it.tween) it.tween->finished_ = false;
        }
        lastLoop_ = loop;
    }
    // The sequence's own ease bends the time of all its children: at an eased 0.25 of 4 s they
    // stand at 1 s.
    float pos = eased * duration_;
    position_ = pos;
    for (auto& it : items_) {
        if (it.tween) {
            // A started child is also moved when the position is before its start, which lets a
            // backward run bring it back to its start value.
            if (pos >= it.at || it.tween->started_) it.tween->Goto(pos - it.at, true);
        } else if (!it.fired && pos >= it.at) {
            it.fired = true;
            if (it.callback) it.callback();
        }
    }
}

// ---- Manager

void TweenManager::Adopt(std::unique_ptr<Tween> t) {
    // Step skips tweens made in the current frame, so a new one takes its first step in a later
    // frame and can still be set up or put into a sequence.
    t->createdFrame_ = engine_.frameCount();
    tweens_.push_back(std::move(t));
}

std::unique_ptr<Tween> TweenManager::Take(Tween& t) {
    for (auto& p : tweens_)
        if (p.get() == &t) {
            auto owned = std::move(p);
            // The place is emptied, not erased, because a Step may be walking the list by index;
            // Step removes empty places when it has finished.
            p = nullptr;
            return owned;
        }
    return nullptr;
}

void TweenManager::Step() {
    stepping_ = true;
    int64_t frame = engine_.frameCount();
    float dt = engine_.deltaTime(), udt = engine_.unscaledDeltaTime();
    // Tweens added by callbacks land past this count and wait for a later Step.
    size_t n = tweens_.size();
    for (size_t i = 0; i < n; ++i) {
        // A callback that adds a tween may reallocate the list, but the tween itself stays where
        // it is, so this pointer holds.
        Tween* t = tweens_[i].get();
        if (!t || t->dead_ || t->createdFrame_ >= frame) continue;
        if (t->hasTarget_ && !t->target_) {  // dies with its target
            t->dead_ = true;
            continue;
        }
        float step = t->unscaled_ ? udt : dt;
        // With scaled time stopped, only the unscaled tweens go on.
        if (step <= 0) continue;
        // Its target was looked at above. The first-loop step is taken here without a call; the rest (start,
        // delay, loops, the end) goes through Advance.
        const float position = t->elapsed_ + step;
        if (!t->StepInFirstLoop(position)) t->Advance(position, true);
        // Without autoKill_ a finished tween stays in the list, so it can be rewound.
        if (t->finished_ && t->autoKill_) t->dead_ = true;
    }
    stepping_ = false;
    tweens_.erase(std::remove_if(tweens_.begin(), tweens_.end(), [](auto& p) { return !p || p->dead_; }),
                  tweens_.end());
}

// Looks at the tweens the manager holds; children of a sequence are not matched by their own ids,
// so the sequence needs the id. The result is the number killed.
int TweenManager::Kill(const std::string& id, bool complete) {
    int n = 0;
    for (auto& t : tweens_)
        if (t && !t->dead_ && t->id_ == id) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

// hasTarget_ keeps tweens that never had a target from matching a null argument.
int TweenManager::KillTarget(const GameObject* target, bool complete) {
    int n = 0;
    for (auto& t : tweens_)
        if (t && !t->dead_ && t->hasTarget_ && t->target_.get() == target) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

int TweenManager::KillAll(bool complete) {
    int n = 0;
    for (auto& t : tweens_)
        if (t && !t->dead_) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

int TweenManager::Complete(const std::string& id) { return Kill(id, true); }

bool TweenManager::IsTweening(const std::string& id) const {
    for (auto& t : tweens_)
        if (t && !t->dead_ && t->id_ == id) return true;
    return false;
}

// Finished tweens that are kept count too, and a sequence counts as one whatever it contains.
size_t TweenManager::running() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](auto& p) { return p && !p->dead_; }));
}

// ---- Shortcuts

namespace {
template <class T>
ValueTween<T>& Make(std::function<T()> get, std::function<void(const T&)> set, T to, float d,
                    GameObject* target) {
    // The manager owns the tween; the returned reference is good for setting it up but not for
    // keeping past its removal.
    auto& t = Engine::Current().tweens().Add(
        std::make_unique<ValueTween<T>>(std::move(get), std::move(set), to, d));
    if (target) t.SetTarget(target);
    return t;
}
}  // namespace

namespace Tweens {
// No target is bound, so whatever the two functions touch must outlive the tween, unless the
// caller sets a target.
Tween& To(std::function<float()> get, std::function<void(const float&)> set, float to, float duration) {
    return Make<float>(std::move(get), std::move(set), to, duration, nullptr);
}
Tween& To(std::function<Vector3()> get, std::function<void(const Vector3&)> set, Vector3 to, float duration) {
    return Make<Vector3>(std::move(get), std::move(set), to, duration, nullptr);
}
Sequence& NewSequence() { return Engine::Current().tweens().Add(std::make_unique<Sequence>()); }
int Kill(const std::string& id, bool complete) { return Engine::Current().tweens().Kill(id, complete); }
int Kill(const GameObject& target, bool complete) {
    return Engine::Current().tweens().KillTarget(&target, complete);
}
int KillAll(bool complete) { return Engine::Current().tweens().KillAll(complete); }
}  // namespace Tweens

namespace {
// A tween of one of a transform's values, read and written in place: a label's rise and pop cost no
// function objects a frame. Apply does the same sums as ValueTween's.
template <class T, class Channel>
class TransformTween : public Tween {
  public:
    TransformTween(Transform& t, T to, float duration) : Tween(duration), t_(t), to_(to) {}

  protected:
    void Startup() override { from_ = Channel::Get(t_); }
    void Apply(float e, int loop) override {
        T span = to_ - from_;
        // Incremental loops build on each other: from 0 to 10, loop 2 has base 20, and e = 0.5
        // gives 25.
        T base = from_ + span * static_cast<float>(loop);
        Channel::Set(t_, base + span * e);
    }

  private:
    Transform& t_;
    T to_;
    T from_{};
};

template <class Channel, class T>
Tween& TransformTo(Transform& t, T to, float d) {
    auto& tw = Engine::Current().tweens().Add(std::make_unique<TransformTween<T, Channel>>(t, to, d));
    // The tween holds a plain reference to the transform. The target is what protects it: Step and
    // Goto check it before anything is applied.
    tw.SetTarget(&t.gameObject());
    return tw;
}

struct WorldPosition {
    static Vector3 Get(Transform& t) { return t.position(); }
    static void Set(Transform& t, const Vector3& v) { t.SetPosition(v); }
};
template <float Vector3::*Axis>
struct WorldAxis {
    static float Get(Transform& t) { return t.position().*Axis; }
    static void Set(Transform& t, const float& v) {
        // The position is read afresh each time, so another tween can move the other axes
        // meanwhile.
        auto p = t.position();
        p.*Axis = v;
        t.SetPosition(p);
    }
};
struct LocalPosition {
    static Vector3 Get(Transform& t) { return t.localPosition(); }
    static void Set(Transform& t, const Vector3& v) { t.SetLocalPosition(v); }
};
template <float Vector3::*Axis>
struct LocalAxis {
    static float Get(Transform& t) { return t.localPosition().*Axis; }
    static void Set(Transform& t, const float& v) {
        Vector3 p = t.localPosition();
        p.*Axis = v;
        t.SetLocalPosition(p);
    }
};
struct LocalScale {
    static Vector3 Get(Transform& t) { return t.localScale(); }
    static void Set(Transform& t, const Vector3& v) { t.SetLocalScale(v); }
};
struct LocalAngles {
    static Vector3 Get(Transform& t) { return t.localEulerAngles(); }
    static void Set(Transform& t, const Vector3& v) { t.SetLocalEulerAngles(v); }
};
}  // namespace

Tween& DOMove(Transform& t, Vector3 to, float d) { return TransformTo<WorldPosition>(t, to, d); }
Tween& DOMoveX(Transform& t, float to, float d) { return TransformTo<WorldAxis<&Vector3::x>>(t, to, d); }
Tween& DOMoveY(Transform& t, float to, float d) { return TransformTo<WorldAxis<&Vector3::y>>(t, to, d); }
Tween& DOLocalMove(Transform& t, Vector3 to, float d) { return TransformTo<LocalPosition>(t, to, d); }
Tween& DOLocalMoveX(Transform& t, float to, float d) { return TransformTo<LocalAxis<&Vector3::x>>(t, to, d); }
Tween& DOLocalMoveY(Transform& t, float to, float d) { return TransformTo<LocalAxis<&Vector3::y>>(t, to, d); }
Tween& DOScale(Transform& t, Vector3 to, float d) { return TransformTo<LocalScale>(t, to, d); }
Tween& DOScale(Transform& t, float to, float d) { return DOScale(t, Vector3{to, to, to}, d); }
// Angles are eased as plain numbers: going from 350 to 10 passes 180 halfway instead of taking the
// short way round.
Tween& DORotate(Transform& t, Vector3 to, float d) {
    // Rotation in place: the local angles (the game's rotated objects sit under unrotated parents).
    return TransformTo<LocalAngles>(t, to, d);
}
Tween& DOLocalRotate(Transform& t, Vector3 to, float d) { return DORotate(t, to, d); }

namespace {
class JumpTween : public Tween {
  public:
    // At least one jump is made, also when zero or fewer are asked for.
    JumpTween(Transform& t, Vector3 to, float power, int jumps, float d, bool local)
        : Tween(d), t_(t), to_(to), power_(power), jumps_(std::max(1, jumps)), local_(local) {
        ease_ = Ease::Linear;
    }

  protected:
    void Startup() override { from_ = local_ ? t_.localPosition() : t_.position(); }
    void Apply(float e, int) override {
        Vector3 p = Vector3::LerpUnclamped(from_, to_, e);
        // f is the fraction within the current hop, and 4 * f * (1 - f) peaks at 1. With 2 jumps,
        // e = 0.25 gives f = 0.5, so the object is a full power_ above the line.
        float f = e * static_cast<float>(jumps_);
        f -= std::floor(f);
        if (e >= 1) f = 0;
        p.y += power_ * 4 * f * (1 - f);
        if (local_)
            t_.SetLocalPosition(p);
        else
            t_.SetPosition(p);
    }

  private:
    Transform& t_;
    Vector3 to_, from_;
    float power_;
    int jumps_;
    bool local_;
};

class PathTween : public Tween {
  public:
    PathTween(Transform& t, std::vector<Vector3> pts, float d) : Tween(d), t_(t), points_(std::move(pts)) {}

  protected:
    void Startup() override {
        // The path starts from where the object stands once the delay has passed. From the origin
        // through (3, 0, 0) to (3, 4, 0), the running lengths are 0, 3 and 7.
        points_.insert(points_.begin(), t_.position());
        lengths_.assign(points_.size(), 0);
        for (size_t i = 1; i < points_.size(); ++i)
            lengths_[i] = lengths_[i - 1] + Vector3::Distance(points_[i - 1], points_[i]);
    }
    void Apply(float e, int) override {
        // An empty list of points leaves just the start, so there is nowhere to go.
        if (points_.size() < 2) return;
        float total = lengths_.back(), at = total * e;
        // Finds the segment by distance, which keeps the speed even over long and short segments.
        // With lengths 0, 3 and 7, e = 0.5 gives at = 3.5: the second segment, an eighth of the
        // way in.
        size_t i = 1;
        while (i + 1 < points_.size() && lengths_[i] < at) ++i;
        float seg = lengths_[i] - lengths_[i - 1];
        // Two equal points make a segment of no length; 1 avoids dividing by zero.
        float f = seg > 0 ? (at - lengths_[i - 1]) / seg : 1;
        t_.SetPosition(Vector3::LerpUnclamped(points_[i - 1], points_[i], std::clamp(f, 0.0f, 1.0f)));
    }

  private:
    Transform& t_;
    std::vector<Vector3> points_;
    std::vector<float> lengths_;
};

class TextTween : public Tween {
  public:
    TextTween(Text& t, std::string to, float d) : Tween(d), t_(t), to_(std::move(to)) {
        ease_ = Ease::Linear;
        // Counts visible characters, not bytes or tags, so markup takes up none of the typing
        // time.
        total_ = RichTextVisibleLength(to_);
    }

  protected:
    void Apply(float e, int) override {
        // Rounds to the nearest character: 10 characters at e = 0.25 give 2.5, so 3 are shown.
        int n = static_cast<int>(std::lround(e * static_cast<float>(total_)));
        t_.text = RichTextPrefix(to_, n);
    }

  private:
    Text& t_;
    std::string to_;
    int total_ = 0;
};

// The colour is captured by reference, so the target must be the object whose component owns it.
Tween& FadeOf(Color& c, float to, float d, GameObject* target) {
    return Make<float>([&c] { return c.a; }, [&c](const float& v) { c.a = v; }, to, d, target);
}
Tween& ColorOf(Color& c, Color to, float d, GameObject* target) {
    // Only red, green and blue are tweened, which leaves alpha free for a fade running at the same
    // time.
    auto& t = Engine::Current().tweens().Add(std::make_unique<ValueTween<Vector3>>(
        [&c] {
            return Vector3{c.r, c.g, c.b};
        },
        [&c](const Vector3& v) {
            c.r = v.x;
            c.g = v.y;
            c.b = v.z;
        },
        Vector3{to.r, to.g, to.b}, d));
    t.SetTarget(target);
    return t;
}
}  // namespace

Tween& DOJump(Transform& t, Vector3 to, float power, int jumps, float d) {
    auto& tw = Engine::Current().tweens().Add(std::make_unique<JumpTween>(t, to, power, jumps, d, false));
    tw.SetTarget(&t.gameObject());
    return tw;
}
Tween& DOLocalJump(Transform& t, Vector3 to, float power, int jumps, float d) {
    auto& tw = Engine::Current().tweens().Add(std::make_unique<JumpTween>(t, to, power, jumps, d, true));
    tw.SetTarget(&t.gameObject());
    return tw;
}
Tween& DOPath(Transform& t, std::vector<Vector3> points, float d) {
    auto& tw = Engine::Current().tweens().Add(std::make_unique<PathTween>(t, std::move(points), d));
    tw.SetTarget(&t.gameObject());
    return tw;
}
Tween& DOFade(Image& i, float to, float d) { return FadeOf(i.color, to, d, &i.gameObject()); }
Tween& DOFade(Text& i, float to, float d) { return FadeOf(i.color, to, d, &i.gameObject()); }
Tween& DOFade(SpriteRenderer& i, float to, float d) { return FadeOf(i.color, to, d, &i.gameObject()); }
Tween& DOFade(CanvasGroup& g, float to, float d) {
    return Make<float>([&g] { return g.alpha; }, [&g](const float& v) { g.alpha = v; }, to, d,
                       &g.gameObject());
}
Tween& DOColor(Image& i, Color to, float d) { return ColorOf(i.color, to, d, &i.gameObject()); }
Tween& DOColor(Text& i, Color to, float d) { return ColorOf(i.color, to, d, &i.gameObject()); }
Tween& DOColor(SpriteRenderer& i, Color to, float d) { return ColorOf(i.color, to, d, &i.gameObject()); }
Tween& DOFillAmount(Image& i, float to, float d) {
    return Make<float>([&i] { return i.fillAmount; }, [&i](const float& v) { i.fillAmount = v; }, to, d,
                       &i.gameObject());
}
Tween& DOText(Text& t, std::string to, float d) {
    auto& tw = Engine::Current().tweens().Add(std::make_unique<TextTween>(t, std::move(to), d));
    tw.SetTarget(&t.gameObject());
    return tw;
}

namespace {
// Length of the UTF-8 sequence that starts with this byte.
size_t Utf8Len(unsigned char c) {
    if (c < 0x80) return 1;
    if ((c >> 5) == 0x6) return 2;
    if ((c >> 4) == 0xE) return 3;
    if ((c >> 3) == 0x1E) return 4;
    // A stray continuation byte counts as one character, so the loops below still move forward.
    return 1;
}
// A rich-text tag starting at i ("<color=#fff>", "</size>", "<b>"), or 0.
size_t TagLen(const std::string& s, size_t i) {
    if (s[i] != '<') return 0;
    size_t close = s.find('>', i);
    // A '<' that is never closed is ordinary text.
    if (close == std::string::npos) return 0;
    std::string_view body(s.data() + i + 1, close - i - 1);
    if (!body.empty() && body[0] == '/') body.remove_prefix(1);
    for (const char* name : {"color", "size", "b", "i", "material", "quad"})
        if (body.rfind(name, 0) == 0) {
            size_t n = std::string_view(name).size();
            // The name must end here or be followed by '=' or a space, so "<bold>" is not taken
            // for "<b>" and stays visible.
            if (body.size() == n || body[n] == '=' || body[n] == ' ') return close - i + 1;
        }
    return 0;
}
}  // namespace

int RichTextVisibleLength(const std::string& text) {
    int n = 0;
    for (size_t i = 0; i < text.size();) {
        if (size_t tag = TagLen(text, i)) {
            i += tag;
            continue;
        }
        i += Utf8Len(static_cast<unsigned char>(text[i]));
        ++n;
    }
    return n;
}

std::string RichTextPrefix(const std::string& text, int visible) {
    std::string out;
    int n = 0;
    for (size_t i = 0; i < text.size();) {
        if (size_t tag = TagLen(text, i)) {
            out.append(text, i, tag);  // tags are kept whole, also past the shown part, so colours close
            i += tag;
            continue;
        }
        size_t len = Utf8Len(static_cast<unsigned char>(text[i]));
        // Counts as RichTextVisibleLength does, so that full count returns the whole text. With
        // visible = 1, "<b>Hi</b>" gives "<b>H</b>".
        if (n < visible) out.append(text, i, len);
        ++n;
        i += len;
    }
    return out;
}

}  // namespace engine
