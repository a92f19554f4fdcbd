// Answers of the device services, delivered at the start of a later frame, never inside the call.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Engine;
}

namespace services {

using Owner = std::weak_ptr<const void>;

// An owner that never expires.
Owner Unowned();

class LaterQueue {
  public:
    explicit LaterQueue(engine::Engine& engine);
    ~LaterQueue();
    LaterQueue(const LaterQueue&) = delete;
    LaterQueue& operator=(const LaterQueue&) = delete;

    // Runs fn at the start of the next frame unless its owner has gone by then.
    void Post(std::function<void()> fn, Owner owner);
    size_t pending() const { return items_.size(); }

  private:
    struct Item {
        uint64_t tick;
        Owner owner;
        std::function<void()> fn;
    };
    void Run();

    engine::Engine& engine_;
    int hook_ = 0;
    uint64_t ticks_ = 0;
    std::vector<Item> items_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace services
