// A reference to an object or component that reads as empty once its target is destroyed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>

namespace engine {

namespace detail {
// The life table: one generation number a slot; a slot's number moves on when its owner ends, so every
// reference taken before reads as empty. Main thread only, like the objects themselves.
extern uint64_t* lifeGenerations;
uint32_t NewLifeSlot();
void EndLifeSlot(uint32_t slot);
}  // namespace detail

// Where a Ref looks to know that its target still lives: a slot of the life table and its generation then.
struct LifeHandle {
    uint32_t slot = 0;
    uint64_t generation = 0;
    bool alive() const { return detail::lifeGenerations[slot] == generation; }
};

// Every object, component and tween carries a life; a Ref checks it. A shared token for owners outside the
// engine (backend replies, service listeners) is made only when one asks for it.
class Lifetime {
  public:
    Lifetime() : slot_(detail::NewLifeSlot()), generation_(detail::lifeGenerations[slot_]) {}
    Lifetime(const Lifetime&) : Lifetime() {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    ~Lifetime() { End(); }
    LifeHandle handle() const { return {slot_, generation_}; }
    std::weak_ptr<const void> token() const {
        if (!alive_) return {};
        if (!token_) token_ = std::make_shared<char>(0);
        return token_;
    }
    void End() {
        if (!alive_) return;
        alive_ = false;
        detail::EndLifeSlot(slot_);
        token_.reset();
    }
    bool alive() const { return alive_; }

  private:
    uint32_t slot_;
    bool alive_ = true;
    uint64_t generation_;
    mutable std::shared_ptr<char> token_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->lifeHandle() : LifeHandle{}) {}
    Ref(T& p) : Ref(&p) {}
    template <class U>
    Ref(const Ref<U>& o) : ptr_(o.get()), life_(o.get() ? o.get()->lifeHandle() : LifeHandle{}) {}

    T* get() const { return ptr_ && life_.alive() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        life_ = {};
    }

  private:
    T* ptr_ = nullptr;
    LifeHandle life_;
};

}  // namespace engine
