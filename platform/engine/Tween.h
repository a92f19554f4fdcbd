// Tweens: eased changes of a value over time, with loops, ids, kills and sequences.
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/BlockPool.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {

class GameObject;
class Transform;
class Engine;
class Image;
class Text;
class SpriteRenderer;
class CanvasGroup;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InExpo,
    OutExpo,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};
enum class LoopType { Restart, Yoyo, Incremental };

// The eased value of t in [0, 1].
float EaseValue(Ease ease, float t);

class Tween {
  public:
    ENGINE_POOLED_ALLOCATION
    virtual ~Tween() = default;
    Tween& SetEase(Ease e) {
        ease_ = e;
        return *this;
    }
    Tween& SetDelay(float d) {
        delay_ = d < 0 ? 0 : d;
        return *this;
    }
    // loops -1: endless.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
        loops_ = loops == 0 ? 1 : loops;
        loopType_ = type;
        return *this;
    }
    Tween& SetId(std::string id) {
        id_ = std::move(id);
        return *this;
    }
    Tween& SetId(int id) {
        id_ = std::to_string(id);
        return *this;
    }
    // true: runs on unscaled time.
    Tween& SetUpdate(bool unscaled) {
        unscaled_ = unscaled;
        return *this;
    }
    Tween& SetTarget(GameObject* target);
    Tween& OnComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return *this;
    }
    Tween& SetAutoKill(bool autoKill) {
        autoKill_ = autoKill;
        return *this;
    }

    // Stops the tween; with complete, jumps to its end first and calls its completion.
    void Kill(bool complete = false);
    void Complete();
    bool IsActive() const { return !dead_; }
    const std::string& id() const { return id_; }
    GameObject* target() const { return target_.get(); }
    bool hasTarget() const { return hasTarget_; }
    // Delay plus all loops; a negative number for endless loops.
    float FullDuration() const;
    float duration() const { return duration_; }
    // A shared token for owners outside the engine: it expires when this ends.
    std::weak_ptr<const void> lifeToken() const { return life_.token(); }
    LifeHandle lifeHandle() const { return life_.handle(); }

    // Used by the manager and by sequences: moves to a time since the start (delay included).
    void Goto(float position, bool fireCallbacks);
    bool finished() const { return finished_; }
    bool inSequence() const { return inSequence_; }

  protected:
    explicit Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}
    // Captures the start values the first time the tween runs.
    virtual void Startup() {}
    // Applies the eased fraction of one loop; loop is the index of the loop (Incremental uses it).
    virtual void Apply(float eased, int loop) = 0;
    virtual void Rewind() { started_ = false; }
    // Goto for a tween whose target is known to be alive.
    void Advance(float position, bool fireCallbacks);
    // The step most tweens take: a running tween that stays inside its first loop (no loop count, no flip,
    // no end). False, with nothing done, when the position needs Advance's whole path.
    bool StepInFirstLoop(float position);

    friend class TweenManager;
    friend class Sequence;
    float duration_;
    float delay_ = 0;
    float elapsed_ = 0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    std::string id_;
    bool unscaled_ = false;
    bool autoKill_ = true;
    bool dead_ = false;
    bool started_ = false;
    bool finished_ = false;
    bool inSequence_ = false;
    bool hasTarget_ = false;
    int64_t createdFrame_ = 0;
    Ref<GameObject> target_;
    std::function<void()> onComplete_;
    Lifetime life_;
};

// A tween of a value through a getter and a setter.
template <class T>
class ValueTween : public Tween {
  public:
    ValueTween(std::function<T()> get, std::function<void(const T&)> set, T to, float duration)
        : Tween(duration), get_(std::move(get)), set_(std::move(set)), to_(to) {}
    ValueTween& From(T from) {
        from_ = from;
        fromSet_ = true;
        return *this;
    }

  protected:
    void Startup() override {
        if (!fromSet_) from_ = get_();
    }
    void Apply(float e, int loop) override {
        T span = to_ - from_;
        T base = from_ + span * static_cast<float>(loop);
        set_(base + span * e);
    }

  private:
    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T to_;
    T from_{};
    bool fromSet_ = false;
};

// Several tweens and callbacks on one time line.
class Sequence : public Tween {
  public:
    Sequence() : Tween(0) { ease_ = Ease::Linear; }
    Sequence& Append(Tween& t);
    Sequence& Join(Tween& t);
    Sequence& Insert(float at, Tween& t);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);
    Sequence& InsertCallback(float at, std::function<void()> fn);

  protected:
    void Apply(float eased, int loop) override;
    void Rewind() override;

  private:
    struct Item {
        float at;
        std::unique_ptr<Tween> tween;  // null for a callback
        std::function<void()> callback;
        bool fired = false;
    };
    void Add(float at, Tween& t);
    std::vector<Item> items_;
    float lastStart_ = 0;
    float position_ = 0;
    int lastLoop_ = 0;
};

class TweenManager {
  public:
    explicit TweenManager(Engine& e) : engine_(e) { tweens_.reserve(256); }
    template <class T>
    T& Add(std::unique_ptr<T> t) {
        T& ref = *t;
        Adopt(std::move(t));
        return ref;
    }
    // Takes a tween out of the running list (a sequence owns it from then on).
    std::unique_ptr<Tween> Take(Tween& t);
    void Step();
    int Kill(const std::string& id, bool complete = false);
    int KillTarget(const GameObject* target, bool complete = false);
    int KillAll(bool complete = false);
    int Complete(const std::string& id);
    bool IsTweening(const std::string& id) const;
    size_t running() const;

  private:
    void Adopt(std::unique_ptr<Tween> t);
    Engine& engine_;
    std::vector<std::unique_ptr<Tween>> tweens_;
    bool stepping_ = false;
};

// The shortcuts, each returning the new running tween.
namespace Tweens {
Tween& To(std::function<float()> get, std::function<void(const float&)> set, float to, float duration);
Tween& To(std::function<Vector3()> get, std::function<void(const Vector3&)> set, Vector3 to, float duration);
Sequence& NewSequence();
int Kill(const std::string& id, bool complete = false);
int Kill(const GameObject& target, bool complete = false);
int KillAll(bool complete = false);
}  // namespace Tweens

Tween& DOMove(Transform& t, Vector3 to, float duration);
Tween& DOMoveX(Transform& t, float to, float duration);
Tween& DOMoveY(Transform& t, float to, float duration);
Tween& DOLocalMove(Transform& t, Vector3 to, float duration);
Tween& DOLocalMoveX(Transform& t, float to, float duration);
Tween& DOLocalMoveY(Transform& t, float to, float duration);
Tween& DOScale(Transform& t, Vector3 to, float duration);
Tween& DOScale(Transform& t, float to, float duration);
Tween& DORotate(Transform& t, Vector3 toEuler, float duration);
Tween& DOLocalRotate(Transform& t, Vector3 toEuler, float duration);
Tween& DOJump(Transform& t, Vector3 to, float power, int jumps, float duration);
Tween& DOLocalJump(Transform& t, Vector3 to, float power, int jumps, float duration);
Tween& DOPath(Transform& t, std::vector<Vector3> points, float duration);
Tween& DOFade(Image& i, float to, float duration);
Tween& DOFade(Text& i, float to, float duration);
Tween& DOFade(SpriteRenderer& i, float to, float duration);
Tween& DOFade(CanvasGroup& i, float to, float duration);
Tween& DOColor(Image& i, Color to, float duration);
Tween& DOColor(Text& i, Color to, float duration);
Tween& DOColor(SpriteRenderer& i, Color to, float duration);
Tween& DOFillAmount(Image& i, float to, float duration);
// Types the text out over the duration; rich-text tags appear whole.
Tween& DOText(Text& t, std::string to, float duration);

// The first `visible` characters of a rich text, its tags kept whole.
std::string RichTextPrefix(const std::string& text, int visible);
int RichTextVisibleLength(const std::string& text);

}  // namespace engine
