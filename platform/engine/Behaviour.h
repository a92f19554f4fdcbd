// Behaviours: components with the engine's life-cycle hooks, named delayed calls and coroutines.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/Math.h"

namespace engine {

class Collider2D;

// A pointer event as a receiver sees it.
struct PointerEvent {
    Vector2 screen;  // pixels of the 720 x 1280 canvas, origin bottom-left
    Vector3 world;   // the same point in the world (z 0)
    Vector2 canvas;  // canvas units from the canvas centre
};

class Behaviour : public Component {
  public:
    ~Behaviour() override;
    std::string TypeName() const override { return "Behaviour"; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    bool started() const { return started_; }

    // Life-cycle hooks. A behaviour overrides Update and LateUpdate as public members: AddComponent looks
    // for them to know whether the class is stepped each frame.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    // Pointer hooks; a behaviour that wants them says so with HandlesPointer.
    virtual bool HandlesPointer() const { return false; }
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}

    // Binds an operation to a name for Invoke and InvokeRepeating.
    void Bind(std::string_view name, std::function<void()> fn);
    void Invoke(std::string_view name, float delay);
    void InvokeRepeating(std::string_view name, float first, float period);
    void CancelInvoke(std::string_view name);
    void CancelInvoke();
    bool IsInvoking(std::string_view name) const;
    // Seconds until the next pending call of that name falls due, 0 when none is pending.
    float InvokeTimeLeft(std::string_view name) const;
    // Runs a bound operation now (the scheduler calls it when due).
    void CallBound(int nameId);

    CoroutineId StartCoroutine(Coroutine c);
    void StopCoroutine(CoroutineId id);
    void StopAllCoroutines();

  private:
    friend class Engine;
    friend class GameObject;
    friend class Scheduler;
    friend void DestroyComponent(Component* c);
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool startDeferred_ = false;  // waits among the unstarted for being awake, active and enabled
    bool updates_ = true, lateUpdates_ = true;  // its class has an Update / a LateUpdate of its own
    int registryIndex_ = -1, updateIndex_ = -1, lateIndex_ = -1;
    int pendingCalls_ = 0;
    template <class T>
    using List = std::vector<T, PoolAllocator<T>>;
    List<uint32_t> callEntries_;  // the scheduler's entries of this behaviour (some may be spent)
    List<std::pair<int, std::function<void()>>> bound_;
};

}  // namespace engine
