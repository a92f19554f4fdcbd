// The coroutine runner: resumes each coroutine once its wait is over, at most once a frame.
#include "platform/engine/Coroutine.h"

#include <algorithm>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"

namespace engine {

namespace detail {
// Called from each awaiter's await_suspend: the wait is stored in the coroutine's own promise,
// where Step reads it to decide when to resume.
void SuspendOn(Coroutine::Handle h, CoroutineWait::Kind kind, double seconds, std::function<bool()> until) {
    Engine& e = Engine::Current();
    CoroutineWait& w = h.promise().wait;
    w.kind = kind;
    w.frame = e.frameCount();
    // The delay counts from the current frame's clock: 1.5 seconds asked for at time 10 falls due
    // at 11.5. NextFrame and Until never read it.
    w.due = kind == CoroutineWait::Kind::Realtime ? e.unscaledTime() + seconds : e.time() + seconds;
    w.until = std::move(until);
}
}  // namespace detail

CoroutineRunner::~CoroutineRunner() {
    for (auto& e : entries_)
        if (e.handle) e.handle.destroy();
}

// Takes the handle over from c, so the runner destroys it from here on. An empty coroutine gives
// 0; one that finishes without waiting still gives its id, already dead.
CoroutineId CoroutineRunner::Start(Behaviour* owner, Coroutine c) {
    Coroutine::Handle h = c.Release();
    if (!h) return 0;
    CoroutineId id = next_++;
    entries_.push_back(Entry{owner, h, id});
    Resume(entries_.size() - 1);  // runs to its first wait at once
    return id;
}

void CoroutineRunner::Resume(size_t index) {
    Coroutine::Handle h = entries_[index].handle;
    CoroutineId id = entries_[index].id;
    // While this is set, Stop and StopAll only mark the entry dead, since a coroutine's frame must
    // not be destroyed while it executes.
    entries_[index].running = true;
    h.resume();
    // entries_ may have grown: find the entry again.
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.id == id; });
    it->running = false;
    // Either it ran to its end or it was stopped during the resume; now that it is suspended, its
    // frame can go.
    if (h.done() || it->dead) {
        h.destroy();
        it->handle = {};
        it->dead = true;
        dirty_ = true;
    }
}

void CoroutineRunner::Stop(CoroutineId id) {
    for (auto& e : entries_)
        if (e.id == id && !e.dead) {
            e.dead = true;
            dirty_ = true;
            if (!e.running) {
                e.handle.destroy();
                e.handle = {};
            }
        }
}

void CoroutineRunner::StopAll(Behaviour* owner) {
    for (auto& e : entries_)
        if (e.owner == owner && !e.dead) {
            e.dead = true;
            dirty_ = true;
            if (!e.running) {
                e.handle.destroy();
                e.handle = {};
            }
        }
}

void CoroutineRunner::Step() {
    double now = engine_.time(), real = engine_.unscaledTime();
    int64_t frame = engine_.frameCount();
    bool scaledMoves = engine_.deltaTime() > 0;
    // Entries are only appended during the pass and erased after it, so indexes hold. Coroutines
    // started meanwhile have already run to their first wait.
    size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        if (entries_[i].dead || entries_[i].running) continue;
        const CoroutineWait& w = entries_[i].handle.promise().wait;
        // A wait made in frame 7 is first looked at in frame 8, even with a zero delay.
        if (w.frame >= frame) continue;
        bool ready = false;
        switch (w.kind) {
            case CoroutineWait::Kind::None:
            case CoroutineWait::Kind::NextFrame:
                ready = true;
                break;
            case CoroutineWait::Kind::Seconds:
                // With scaled time standing still, even an overdue wait holds.
                ready = scaledMoves && now >= w.due;
                break;
            case CoroutineWait::Kind::Realtime:
                ready = real >= w.due;
                break;
            case CoroutineWait::Kind::Until:
                ready = !w.until || w.until();
                break;
        }
        if (ready) Resume(i);
    }
    if (dirty_) Compact();
}

// Dead entries still running stay, because Resume looks them up by id afterwards.
void CoroutineRunner::Compact() {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead && !e.running; }),
        entries_.end());
    dirty_ = false;
}

size_t CoroutineRunner::running() const {
    return static_cast<size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

}  // namespace engine
