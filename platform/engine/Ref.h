// A reference to an object or component that reads as empty once its target is destroyed.
#pragma once
#include <memory>

namespace engine {

// Every object and component carries a life token; a Ref holds it weakly.
class Lifetime {
  public:
    Lifetime() : token_(std::make_shared<char>(0)) {}
    Lifetime(const Lifetime&) : token_(std::make_shared<char>(0)) {}
    Lifetime& operator=(const Lifetime&) { return *this; }
    std::weak_ptr<const void> token() const { return token_; }
    void End() { token_.reset(); }
    bool alive() const { return token_ != nullptr; }

  private:
    std::shared_ptr<char> token_;
};

template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) : ptr_(p), life_(p ? p->lifeToken() : std::weak_ptr<const void>{}) {}
    Ref(T& p) : Ref(&p) {}
    template <class U>
    Ref(const Ref<U>& o)
        : ptr_(o.get()), life_(o.get() ? o.get()->lifeToken() : std::weak_ptr<const void>{}) {}

    T* get() const { return ptr_ && !life_.expired() ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void reset() {
        ptr_ = nullptr;
        life_.reset();
    }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<const void> life_;
};

}  // namespace engine
