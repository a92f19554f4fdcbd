// The engine: one world of objects, clocks, delayed calls, coroutines, tweens, physics, input and services.
#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Random.h"

namespace engine {

class GameObject;
class Behaviour;
class Scheduler;
class CoroutineRunner;
class TweenManager;
class Physics2DWorld;
class InputSystem;
class SceneManager;
class Resources;
class AudioLog;

// Points in the frame where the platform layer hooks in.
enum class Hook {
    FrameStart,  // after input events, before Start: backend replies are delivered here
    Commit,      // end of every frame: stores commit what the frame wrote
    Pause,       // the app went to the background (after the behaviours heard of it)
    Resume,      // the app came back
    Quit,        // the app is closing
};

class Engine {
  public:
    explicit Engine(uint64_t seed = 1);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine of this process (the one made last and not yet destroyed).
    static Engine& Current() {
        if (!current_) NoEngine();
        return *current_;
    }
    static Engine* TryCurrent() { return current_; }

    // Runs one frame of the given real length (seconds).
    void Step(float unscaledDelta);
    // The app goes to the background (true) or comes back (false).
    void SetApplicationPause(bool paused);
    // Calls the quit hooks (stores commit).
    void Quit();

    // Services the app installs (stores, backend, device services), looked up by type.
    template <class T>
    T* Get() const {
        const size_t slot = ServiceSlot<T>();
        return slot < services_.size() ? static_cast<T*>(services_[slot].get()) : nullptr;
    }
    template <class T>
    T& Provide(std::unique_ptr<T> service) {
        T* raw = service.get();
        Remove<T>();
        const size_t slot = ServiceSlot<T>();
        if (slot >= services_.size()) services_.resize(slot + 1);
        services_[slot] = std::shared_ptr<void>(std::move(service));
        serviceOrder_.push_back(slot);
        return *raw;
    }
    template <class T>
    void Remove() {
        const size_t slot = ServiceSlot<T>();
        if (slot >= services_.size() || !services_[slot]) return;
        std::erase(serviceOrder_, slot);
        services_[slot].reset();
    }

    int AddHook(Hook hook, std::function<void()> fn);
    void RemoveHook(int id);

    // Clocks.
    float deltaTime() const { return deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDelta_; }
    float timeScale() const { return pendingScale_; }
    void SetTimeScale(float scale) { pendingScale_ = scale < 0 ? 0 : scale; }
    double time() const { return time_; }
    double unscaledTime() const { return unscaledTime_; }
    int64_t frameCount() const { return frame_; }
    bool applicationPaused() const { return appPaused_; }

    RandomSource& random() { return random_; }
    Scheduler& scheduler() { return *scheduler_; }
    CoroutineRunner& coroutines() { return *coroutines_; }
    TweenManager& tweens() { return *tweens_; }
    Physics2DWorld& physics() { return *physics_; }
    InputSystem& input() { return *input_; }
    SceneManager& scenes() { return *scenes_; }
    Resources& resources() { return *resources_; }
    AudioLog& audio() { return *audio_; }

    // Objects, in creation order (destroyed ones are gone after the frame that destroyed them).
    const std::vector<GameObject*>& objects() const { return objectOrder_; }
    std::vector<GameObject*> roots() const;

    // Internal bookkeeping used by GameObject and Behaviour.
    GameObject& CreateObject(std::string name, GameObject* parent);
    void RegisterBehaviour(Behaviour* b);
    void UnregisterBehaviour(Behaviour* b);
    void QueueDestroy(GameObject* obj, float delay);
    void FlushDestroys();  // destroys everything queued now (end of frame, scene change)
    void DestroyAllExceptPersistent();
    // A build context runs Awake and OnEnable of what was created inside it once it closes, so that a
    // template or scene is whole before its behaviours wake.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    bool building() const { return buildDepth_ > 0; }
    void QueueAwake(Behaviour* b) { pendingAwake_.push_back(b); }
    // A behaviour waiting to start may have woken, become active or been enabled: the next frame looks
    // at every waiting one again, not only at those registered since.
    void RecheckStarts() { recheckStarts_ = true; }
    // Objects created or destroyed count: tests assert steady state with it.
    int64_t liveObjects() const { return static_cast<int64_t>(objectOrder_.size()); }

  private:
    [[noreturn]] static void NoEngine();
    static size_t NextServiceSlot();
    // A small number for each service type, given when it is first asked for.
    template <class T>
    static size_t ServiceSlot() {
        static const size_t slot = NextServiceSlot();
        return slot;
    }
    void RunHooks(Hook hook);
    void RunStarts();
    void RunUpdates(bool late);
    void ProcessTimedDestroys();
    void DestroyNow(GameObject* obj);

    static Engine* current_;
    Engine* previous_ = nullptr;

    std::vector<std::shared_ptr<void>> services_;  // by service slot
    std::vector<size_t> serviceOrder_;             // slots in the order they were provided
    struct HookEntry {
        int id;
        Hook hook;
        std::function<void()> fn;
    };
    std::vector<HookEntry> hooks_;
    int nextHook_ = 1;

    float deltaTime_ = 0, unscaledDelta_ = 0, timeScale_ = 1, pendingScale_ = 1;
    double time_ = 0, unscaledTime_ = 0;
    int64_t frame_ = 0;
    bool appPaused_ = false;
    bool inFrame_ = false;

    RandomSource random_;
    std::unique_ptr<Scheduler> scheduler_;
    std::unique_ptr<CoroutineRunner> coroutines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<Physics2DWorld> physics_;
    std::unique_ptr<InputSystem> input_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<Resources> resources_;
    std::unique_ptr<AudioLog> audio_;

    std::vector<GameObject*> objectOrder_;  // every object, owned, in creation order
    std::vector<GameObject*> dead_;         // destroyed since the last flush, deleted by it
    std::vector<size_t> deadAt_;
    std::vector<Behaviour*> behaviours_;  // creation order; null where destroyed
    std::vector<Behaviour*> updaters_, lateUpdaters_;  // those with an Update / a LateUpdate, the same way
    std::vector<Behaviour*> unstarted_;  // in the order they start
    size_t waitingStarts_ = 0;           // leading entries of unstarted_ found not ready (or null since)
    bool countingWaiting_ = false;
    bool recheckStarts_ = false;
    std::vector<Behaviour*> pendingAwake_;
    std::vector<GameObject*> destroyQueue_;
    struct TimedDestroy {
        GameObject* obj;
        double due;
        int64_t frame;
    };
    std::vector<TimedDestroy> timedDestroys_;
    double nextTimedDue_ = std::numeric_limits<double>::infinity();  // no timed destroy falls due before
    std::vector<GameObject*> flushQueue_;                           // the queue being flushed
    bool flushing_ = false;
    std::vector<GameObject*> subtree_, destroyStack_;  // DestroyNow's scratch lists
    int buildDepth_ = 0;
    size_t deadBehaviours_ = 0;
    size_t deadUpdaters_ = 0;  // null entries in updaters_ and lateUpdaters_
    std::vector<int> hookScratch_;
    bool runningHooks_ = false;
    std::vector<Behaviour*> startBatch_;
};

// The current engine's clocks in the engine's usual call form.
struct Time {
    static float deltaTime() { return Engine::Current().deltaTime(); }
    static float unscaledDeltaTime() { return Engine::Current().unscaledDeltaTime(); }
    static float timeScale() { return Engine::Current().timeScale(); }
    static void SetTimeScale(float s) { Engine::Current().SetTimeScale(s); }
    static float time() { return static_cast<float>(Engine::Current().time()); }
    static float unscaledTime() { return static_cast<float>(Engine::Current().unscaledTime()); }
    static int64_t frameCount() { return Engine::Current().frameCount(); }
};

}  // namespace engine
