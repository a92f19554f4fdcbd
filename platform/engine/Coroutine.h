// Coroutines on C++20 coroutines, with the waits the game uses.
#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

class Behaviour;

// What a suspended coroutine waits for.
struct CoroutineWait {
    enum class Kind { None, NextFrame, Seconds, Realtime, Until } kind = Kind::None;
    double due = 0;
    int64_t frame = 0;  // the frame it suspended in; it resumes in a later one
    std::function<bool()> until;
};

class Coroutine {
  public:
    struct promise_type {
        CoroutineWait wait;
        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Coroutine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    Handle handle_;
};

// Identifies a started coroutine for StopCoroutine; 0 is none.
using CoroutineId = uint64_t;

namespace detail {
void SuspendOn(Coroutine::Handle h, CoroutineWait::Kind kind, double seconds,
               std::function<bool()> until = {});
}

// co_await WaitForSeconds{1.5f}: scaled time.
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const {
        detail::SuspendOn(h, CoroutineWait::Kind::Seconds, seconds);
    }
    void await_resume() const noexcept {}
};
// co_await WaitForSecondsRealtime{1}: unscaled time.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const {
        detail::SuspendOn(h, CoroutineWait::Kind::Realtime, seconds);
    }
    void await_resume() const noexcept {}
};
// co_await NextFrame{}: the next frame, whatever the time scale.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const { detail::SuspendOn(h, CoroutineWait::Kind::NextFrame, 0); }
    void await_resume() const noexcept {}
};
// co_await WaitUntil{[&]{ return done; }}: checked once a frame from the next frame on.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const {
        detail::SuspendOn(h, CoroutineWait::Kind::Until, 0, condition);
    }
    void await_resume() const noexcept {}
};

// Runs the started coroutines of every behaviour once a frame.
class CoroutineRunner {
  public:
    explicit CoroutineRunner(class Engine& e) : engine_(e) {}
    ~CoroutineRunner();
    CoroutineId Start(Behaviour* owner, Coroutine c);
    void Stop(CoroutineId id);
    void StopAll(Behaviour* owner);
    void Step();
    size_t running() const;

  private:
    struct Entry {
        Behaviour* owner;
        Coroutine::Handle handle;
        CoroutineId id;
        bool dead = false;
        bool running = false;
    };
    void Resume(size_t index);
    void Compact();
    Engine& engine_;
    std::vector<Entry> entries_;
    CoroutineId next_ = 1;
    bool dirty_ = false;
};

}  // namespace engine
