// The social network SDK: initialise, report app activation, and the callback that hides or shows the game.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/services/LaterQueue.h"

namespace engine {
class Engine;
}

namespace services {

// Headless, initialising completes at the start of the next frame; tests make the SDK hide the game.
class SocialSdk {
  public:
    explicit SocialSdk(engine::Engine& engine) : later_(engine) {}

    bool IsInitialized() const { return initialized_; }
    // onInitComplete runs once the SDK is ready; onHideGame(gameShown) whenever the SDK hides or shows the
    // game. Both are dropped once their owner has gone.
    void Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame, Owner owner);
    void ActivateApp();
    // A line each: "init", "ready", "activate", "hide", "show".
    const std::vector<std::string>& Records() const { return records_; }

    // Test control: the SDK hides (gameShown false) or shows the game again.
    void SimulateHideGame(bool gameShown);

  private:
    LaterQueue later_;
    bool initialized_ = false;
    std::function<void(bool)> onHide_;
    Owner hideOwner_;
    std::vector<std::string> records_;
};

}  // namespace services
