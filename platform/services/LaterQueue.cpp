// Answers of the device services, delivered at the start of a later frame, never inside the call.
#include "platform/services/LaterQueue.h"

#include "platform/engine/Engine.h"

namespace services {

// Stamps each posted callback with the current tick and runs it from the engine's frame-start
// hook, once the tick has moved on.
Owner Unowned() {
    static const std::shared_ptr<const void> token = std::make_shared<char>(0);
    return token;
}

LaterQueue::LaterQueue(engine::Engine& engine) : engine_(engine) {
    hook_ = engine_.AddHook(engine::Hook::FrameStart, [this] { Run(); });
}

LaterQueue::~LaterQueue() {
    *alive_ = false;
    engine_.RemoveHook(hook_);
}

void LaterQueue::Post(std::function<void()> fn, Owner owner) {
    items_.push_back({ticks_, std::move(owner), std::move(fn)});
}

void LaterQueue::Run() {
    ++ticks_;
    std::vector<Item> due;
    std::vector<Item> later;
    // Posted at tick 5, an item is due when ticks_ is 6; one posted by a callback running then
    // waits for 7.
    for (auto& item : items_) (item.tick < ticks_ ? due : later).push_back(std::move(item));
    items_ = std::move(later);
    // A callback may destroy this queue; the local copy keeps the flag readable afterwards.
    auto alive = alive_;
    for (auto& item : due) {
        if (item.owner.expired() || !item.fn) continue;
        item.fn();
        if (!*alive) return;
    }
}

}  // namespace services
