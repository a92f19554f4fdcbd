// Behaviours: enabling, named delayed calls and coroutines.
#include "platform/engine/Behaviour.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scheduler.h"

namespace engine {

// Gives components their enabled state, named delayed calls and coroutines. Names are interned to
// ids: Bind ties an id to a function, Invoke and InvokeRepeating hand the id to the scheduler, and
// CallBound looks the function up when the call is due. A name may therefore be scheduled before
// it is bound, as long as it is bound by then.
Behaviour::~Behaviour() = default;

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (enabled && startDeferred_) Engine::Current().RecheckStarts();
    // The new state is already stored, but the hooks wait for an object that is active and awake.
    if (!gameObject().activeInHierarchy() || !awoken_) return;
    if (enabled && !enabledCalled_) {
        // The flag keeps OnEnable and OnDisable strictly alternating; it is set before the hook so
        // that a SetEnabled call inside the hook sees the right state.
        enabledCalled_ = true;
        OnEnable();
    } else if (!enabled && enabledCalled_) {
        enabledCalled_ = false;
        OnDisable();
    }
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy() && !gameObject().destroyed();
}

void Behaviour::Bind(std::string_view name, std::function<void()> fn) {
    int id = InternCallName(name);
    for (auto& [n, f] : bound_)
        if (n == id) {
            // Binding a name again replaces its function, so calls already scheduled run the new
            // one.
            f = std::move(fn);
            return;
        }
    bound_.emplace_back(id, std::move(fn));
}

void Behaviour::CallBound(int nameId) {
    for (auto& [n, f] : bound_)
        if (n == nameId) {
            auto fn = f;  // the call may rebind
            fn();
            return;
        }
    log::Error(TypeName() + ": no operation bound as \"" + CallName(nameId) + "\"");
}

void Behaviour::Invoke(std::string_view name, float delay) {
    Engine::Current().scheduler().Schedule(this, InternCallName(name), delay, 0, false);
}

void Behaviour::InvokeRepeating(std::string_view name, float first, float period) {
    Engine::Current().scheduler().Schedule(this, InternCallName(name), first, period, true);
}

void Behaviour::CancelInvoke(std::string_view name) {
    // The count spares a scheduler search when nothing is pending.
    if (pendingCalls_ > 0) Engine::Current().scheduler().Cancel(this, InternCallName(name));
}

void Behaviour::CancelInvoke() {
    if (pendingCalls_ > 0) Engine::Current().scheduler().Cancel(this, -1);
}

bool Behaviour::IsInvoking(std::string_view name) const {
    return pendingCalls_ > 0 && Engine::Current().scheduler().IsPending(this, InternCallName(name));
}

float Behaviour::InvokeTimeLeft(std::string_view name) const {
    if (pendingCalls_ <= 0) return 0;
    const double left = Engine::Current().scheduler().TimeLeft(this, InternCallName(name));
    // An overdue call would give a negative time, so it reads as 0, the same as no pending call.
    return left > 0 ? static_cast<float>(left) : 0.0f;
}

CoroutineId Behaviour::StartCoroutine(Coroutine c) {
    if (!gameObject().activeInHierarchy() || gameObject().destroyed()) {
        log::Warn("coroutine not started: \"" + gameObject().name + "\" is inactive");
        // An id of 0 tells the caller that nothing was started.
        return 0;
    }
    return Engine::Current().coroutines().Start(this, std::move(c));
}

void Behaviour::StopCoroutine(CoroutineId id) { Engine::Current().coroutines().Stop(id); }
void Behaviour::StopAllCoroutines() { Engine::Current().coroutines().StopAll(this); }

}  // namespace engine
