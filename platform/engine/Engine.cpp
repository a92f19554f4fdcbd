// The engine's world and its frame loop.
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/engine/Audio.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Tween.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(uint64_t seed) : random_(seed) {
    previous_ = current_;
    current_ = this;
    scheduler_ = std::make_unique<Scheduler>(*this);
    coroutines_ = std::make_unique<CoroutineRunner>(*this);
    tweens_ = std::make_unique<TweenManager>(*this);
    physics_ = std::make_unique<Physics2DWorld>(*this);
    input_ = std::make_unique<InputSystem>(*this);
    scenes_ = std::make_unique<SceneManager>(*this);
    resources_ = std::make_unique<Resources>(*this);
    audio_ = std::make_unique<AudioLog>(*this);
    behaviours_.reserve(1024);
    objectOrder_.reserve(1024);
}

Engine::~Engine() {
    Engine* saved = current_;
    current_ = this;
    inFrame_ = true;  // queue everything, then destroy it in one pass
    for (auto* o : roots()) QueueDestroy(o, 0);
    FlushDestroys();
    tweens_->KillAll(false);
    hooks_.clear();
    // Services go in the reverse of the order they came, so none outlives what it was given.
    while (!serviceOrder_.empty()) {
        services_[serviceOrder_.back()].reset();
        serviceOrder_.pop_back();
    }
    services_.clear();
    coroutines_.reset();
    current_ = saved == this ? previous_ : saved;
}

size_t Engine::NextServiceSlot() {
    static size_t next = 0;
    return next++;
}

void Engine::NoEngine() {
    std::fprintf(stderr, "no engine is running\n");
    std::abort();
}

int Engine::AddHook(Hook hook, std::function<void()> fn) {
    int id = nextHook_++;
    hooks_.push_back({id, hook, std::move(fn)});
    return id;
}

void Engine::RemoveHook(int id) {
    hooks_.erase(std::remove_if(hooks_.begin(), hooks_.end(), [&](const HookEntry& h) { return h.id == id; }),
                 hooks_.end());
}

void Engine::RunHooks(Hook hook) {
    // A hook may add or remove hooks: run the ones present now, by id, skipping any removed meanwhile.
    std::vector<int> nested;
    std::vector<int>& ids =
        runningHooks_ ? nested : hookScratch_;  // a hook that runs hooks gets its own list
    bool outer = !runningHooks_;
    runningHooks_ = true;
    ids.clear();
    for (auto& h : hooks_)
        if (h.hook == hook) ids.push_back(h.id);
    for (int id : ids) {
        auto it = std::find_if(hooks_.begin(), hooks_.end(), [id](const HookEntry& h) { return h.id == id; });
        if (it == hooks_.end()) continue;
        auto fn = it->fn;
        fn();
    }
    if (outer) runningHooks_ = false;
}

std::vector<GameObject*> Engine::roots() const {
    std::vector<GameObject*> out;
    for (auto* o : objectOrder_)
        if (!o->transform().parent() && !o->destroyed()) out.push_back(o);
    return out;
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    static int64_t creation = 0;
    auto* o = new GameObject(*this, std::move(name), ++creation);
    objectOrder_.push_back(o);
    if (parent) {
        o->transform_.parent_ = &parent->transform_;
        parent->transform_.children_.push_back(&o->transform_);
        o->activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return *o;
}

void Engine::RegisterBehaviour(Behaviour* b) {
    b->registryIndex_ = static_cast<int>(behaviours_.size());
    behaviours_.push_back(b);
    if (b->updates_) {
        b->updateIndex_ = static_cast<int>(updaters_.size());
        updaters_.push_back(b);
    }
    if (b->lateUpdates_) {
        b->lateIndex_ = static_cast<int>(lateUpdaters_.size());
        lateUpdaters_.push_back(b);
    }
    unstarted_.push_back(b);
    countingWaiting_ = false;  // what comes after it has not been looked at
}

void Engine::UnregisterBehaviour(Behaviour* b) {
    if (b->registryIndex_ >= 0 && static_cast<size_t>(b->registryIndex_) < behaviours_.size() &&
        behaviours_[static_cast<size_t>(b->registryIndex_)] == b) {
        behaviours_[static_cast<size_t>(b->registryIndex_)] = nullptr;
        ++deadBehaviours_;
    }
    b->registryIndex_ = -1;
    auto drop = [this, b](std::vector<Behaviour*>& list, int& index) {
        if (index >= 0 && static_cast<size_t>(index) < list.size() && list[static_cast<size_t>(index)] == b) {
            list[static_cast<size_t>(index)] = nullptr;
            ++deadUpdaters_;
        }
        index = -1;
    };
    drop(updaters_, b->updateIndex_);
    drop(lateUpdaters_, b->lateIndex_);
    if (!b->started_)
        for (auto& u : unstarted_)
            if (u == b) u = nullptr;
    for (auto& u : pendingAwake_)
        if (u == b) u = nullptr;
    if (b->pendingCalls_ > 0) scheduler_->Cancel(b, -1);
    if (coroutines_) coroutines_->StopAll(b);
}

void Engine::EndBuild() {
    if (--buildDepth_ > 0) return;
    // Awake and OnEnable run for what the build made, in creation order; more may be made meanwhile.
    for (size_t i = 0; i < pendingAwake_.size(); ++i) {
        Behaviour* b = pendingAwake_[i];
        if (!b || b->gameObject().destroyed() || !b->gameObject().activeInHierarchy()) continue;
        if (!b->awoken_) {
            b->awoken_ = true;
            if (b->startDeferred_) recheckStarts_ = true;
            b->Awake();
        }
        if (b->enabled_ && b->gameObject().activeInHierarchy() && !b->enabledCalled_) {
            b->enabledCalled_ = true;
            b->OnEnable();
        }
    }
    pendingAwake_.clear();
}

void Engine::QueueDestroy(GameObject* obj, float delay) {
    if (!obj || obj->destroyed_ || obj->destroyQueued_) return;
    if (delay > 0) {
        timedDestroys_.push_back({obj, time_ + delay, frame_});
        nextTimedDue_ = std::min(nextTimedDue_, time_ + delay);
        return;
    }
    obj->destroyQueued_ = true;
    destroyQueue_.push_back(obj);
    if (!inFrame_) FlushDestroys();
}

void Engine::ProcessTimedDestroys() {
    // Nothing is looked at before the earliest due time (a bound: entries whose object went meanwhile may
    // keep it early).
    if (timedDestroys_.empty() || time_ < nextTimedDue_) return;
    double next = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < timedDestroys_.size();) {
        auto& t = timedDestroys_[i];
        if (t.frame < frame_ && time_ >= t.due) {
            GameObject* o = t.obj;
            timedDestroys_.erase(timedDestroys_.begin() + static_cast<long>(i));
            QueueDestroy(o, 0);
        } else {
            next = std::min(next, t.due);
            ++i;
        }
    }
    nextTimedDue_ = next;
}

void Engine::FlushDestroys() {
    // The queue is taken whole (a destroy may queue more); both lists keep their room for the next frame. A
    // nested flush (an OnDestroy outside a frame) takes its own list.
    std::vector<GameObject*> nested;
    std::vector<GameObject*>& queue = flushing_ ? nested : flushQueue_;
    const bool outer = !flushing_;
    flushing_ = true;
    while (!destroyQueue_.empty()) {
        queue.swap(destroyQueue_);
        for (auto* o : queue)
            if (!o->destroyed_) DestroyNow(o);
        queue.clear();
    }
    if (outer) flushing_ = false;
    if (dead_.empty()) return;
    if (!timedDestroys_.empty())
        timedDestroys_.erase(std::remove_if(timedDestroys_.begin(), timedDestroys_.end(),
                                            [](const TimedDestroy& t) { return t.obj->destroyed_; }),
                             timedDestroys_.end());
    // The list is in creation order: the dead are found by their creation number and the live ones after
    // the first of them close up, so a frame pays for what it destroyed and what was made after it.
    deadAt_.clear();
    for (GameObject* o : dead_) {
        auto at = std::lower_bound(objectOrder_.begin(), objectOrder_.end(), o->creation_,
                                   [](const GameObject* x, int64_t c) { return x->creation_ < c; });
        deadAt_.push_back(static_cast<size_t>(at - objectOrder_.begin()));
    }
    std::sort(deadAt_.begin(), deadAt_.end());
    size_t write = deadAt_.front();
    for (size_t k = 0; k < deadAt_.size(); ++k) {
        delete objectOrder_[deadAt_[k]];
        const size_t from = deadAt_[k] + 1, to = k + 1 < deadAt_.size() ? deadAt_[k + 1] : objectOrder_.size();
        for (size_t i = from; i < to; ++i) objectOrder_[write++] = objectOrder_[i];
    }
    objectOrder_.resize(write);
    dead_.clear();
    // The lists close up in order. The frame-step lists go on their own count: what steps every frame
    // (monsters, shots, effects) comes and goes much faster than the scene's other behaviours.
    auto close = [](std::vector<Behaviour*>& list, int Behaviour::*index) {
        list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
        for (size_t i = 0; i < list.size(); ++i) list[i]->*index = static_cast<int>(i);
    };
    if (deadBehaviours_ > 64 && deadBehaviours_ * 4 > behaviours_.size()) {
        close(behaviours_, &Behaviour::registryIndex_);
        deadBehaviours_ = 0;
    }
    // They close up once an eighth of them is dead: each pass over them pays for every dead entry.
    if (deadUpdaters_ > 8 && deadUpdaters_ * 8 > updaters_.size() + lateUpdaters_.size()) {
        close(updaters_, &Behaviour::updateIndex_);
        close(lateUpdaters_, &Behaviour::lateIndex_);
        deadUpdaters_ = 0;
    }
}

void Engine::DestroyNow(GameObject* root) {
    // The subtree, depth first, on scratch lists that keep their room; a destroy nested in an OnDestroy
    // (outside a frame) works above this call's part and leaves it as it found it.
    const size_t base = subtree_.size(), stackBase = destroyStack_.size();
    destroyStack_.push_back(root);
    while (destroyStack_.size() > stackBase) {
        GameObject* o = destroyStack_.back();
        destroyStack_.pop_back();
        if (o->destroyed_) continue;
        subtree_.push_back(o);
        o->destroyed_ = true;
        dead_.push_back(o);
        for (auto it = o->transform_.children_.rbegin(); it != o->transform_.children_.rend(); ++it)
            destroyStack_.push_back(&(*it)->gameObject());
    }
    const size_t end = subtree_.size();
    for (size_t k = base; k < end; ++k) {
        GameObject* o = subtree_[k];
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (auto* b = ComponentAs<Behaviour>(c)) {
                if (b->enabledCalled_) {
                    b->enabledCalled_ = false;
                    b->OnDisable();
                }
                if (b->awoken_) b->OnDestroy();
                UnregisterBehaviour(b);
            }
            if (auto* col = ComponentAs<Collider2D>(c)) physics_->Remove(col);
        }
    }
    for (size_t k = base; k < end; ++k) {
        GameObject* o = subtree_[k];
        for (auto& c : o->components_) c->life_.End();
        o->life_.End();
    }
    subtree_.resize(base);
    if (Transform* p = root->transform_.parent_) {
        auto& sib = p->children_;
        sib.erase(std::remove(sib.begin(), sib.end(), &root->transform_), sib.end());
        root->transform_.parent_ = nullptr;
        root->transform_.Moved();
    }
}

void Engine::DestroyAllExceptPersistent() {
    bool was = inFrame_;
    inFrame_ = true;
    for (auto* o : roots())
        if (!o->persistent_) QueueDestroy(o, 0);
    FlushDestroys();
    inFrame_ = was;
}

void Engine::RunStarts() {
    // Those found not ready stay so until one of them wakes, is activated or enabled: until then only the
    // ones registered after them are looked at. Either way they start in registration order.
    const size_t skip = recheckStarts_ ? 0 : std::min(waitingStarts_, unstarted_.size());
    if (skip == unstarted_.size()) return;
    recheckStarts_ = false;
    startBatch_.assign(unstarted_.begin() + static_cast<long>(skip), unstarted_.end());
    unstarted_.resize(skip);
    waitingStarts_ = skip;
    countingWaiting_ = true;
    for (auto* b : startBatch_) {
        if (!b) continue;
        if (b->started_) continue;
        if (!b->awoken_ || !b->isActiveAndEnabled()) {
            b->startDeferred_ = true;
            unstarted_.push_back(b);  // starts once it is active
            if (countingWaiting_) ++waitingStarts_;
            continue;
        }
        b->startDeferred_ = false;
        b->started_ = true;
        b->Start();
    }
    countingWaiting_ = false;
}

void Engine::RunUpdates(bool late) {
    // One loop for each step, so that choosing the step costs nothing per behaviour. Those registered during
    // the pass wait for the next frame; the list may grow (and move) meanwhile.
    auto run = [](const std::vector<Behaviour*>& list, auto step) {
        const size_t n = list.size();
        for (size_t i = 0; i < n; ++i) {
            Behaviour* b = list[i];
            if (!b || !b->started_ || !b->enabled_ || !b->gameObject().activeInHierarchy_ ||
                b->gameObject().destroyed_)
                continue;
            step(b);
        }
    };
    if (late)
        run(lateUpdaters_, [](Behaviour* b) { b->LateUpdate(); });
    else
        run(updaters_, [](Behaviour* b) { b->Update(); });
}

void Engine::Step(float unscaledDelta) {
    if (unscaledDelta < 0) unscaledDelta = 0;
    inFrame_ = true;
    ++frame_;
    timeScale_ = pendingScale_;
    unscaledDelta_ = unscaledDelta;
    unscaledTime_ += unscaledDelta;
    deltaTime_ = std::min(unscaledDelta, 1.0f / 3.0f) * timeScale_;
    time_ += deltaTime_;

    input_->ProcessEvents();
    RunHooks(Hook::FrameStart);
    RunStarts();
    if (deltaTime_ > 0) physics_->StepContacts();
    RunUpdates(false);
    scheduler_->Step();
    coroutines_->Step();
    tweens_->Step();
    RunUpdates(true);
    ProcessTimedDestroys();
    FlushDestroys();
    scenes_->EndOfFrame();
    RunHooks(Hook::Commit);
    inFrame_ = false;
}

void Engine::SetApplicationPause(bool paused) {
    appPaused_ = paused;
    size_t n = behaviours_.size();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->awoken_ && b->gameObject().activeInHierarchy() && !b->gameObject().destroyed())
            b->OnApplicationPause(paused);
    }
    RunHooks(paused ? Hook::Pause : Hook::Resume);
}

void Engine::Quit() { RunHooks(Hook::Quit); }

}  // namespace engine
