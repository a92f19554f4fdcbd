// The mobile-services package: the platform's game-services sign-in and local notifications.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/LaterQueue.h"

namespace engine {
class Engine;
}

namespace services {

struct LocalNotification {
    std::string title;
    std::string body;
    std::string category;
    int64_t delaySeconds = 0;
};

// Headless, the game services are those of the emulated platform the backend installs
// (backend::GameServicesProvider); without one, signing in fails. Events and answers come at the start of a
// later frame.
class MobileServices {
  public:
    explicit MobileServices(engine::Engine& engine);

    // ---- Game services ----
    bool IsInitialised() const { return initialised_; }
    // Starts the game services; they sign the player in and then raise sign-in succeeded, or sign-in failed.
    void Initialise();
    int AddSignInSucceededListener(std::function<void()> fn, Owner owner);
    int AddSignInFailedListener(std::function<void()> fn, Owner owner);
    void RemoveListener(int id);
    // Authenticates the local player: done(true) once signed in, done(false) when refused.
    void Authenticate(std::function<void(bool)> done, Owner owner);
    bool IsAuthenticated() const { return !playerId_.empty(); }
    // The signed-in player's public id, and the secret the platform issued for the backend; empty until then.
    const std::string& LocalPlayerId() const { return playerId_; }
    const std::string& IssuedSecret() const { return secret_; }

    // ---- Local notifications ----
    void ScheduleNotification(const LocalNotification& notification);
    void CancelAllNotifications();
    const std::vector<LocalNotification>& PendingNotifications() const { return pending_; }
    // What was asked, a line each: "schedule DELAY CATEGORY TITLE | BODY" or "cancel all".
    const std::vector<std::string>& Records() const { return records_; }

    // ---- Test controls ----
    // Whether the platform lets the player sign in (default true); the next initialise and authenticate
    // follow.
    void SetSignInAvailable(bool available) { available_ = available; }

  private:
    struct Listener {
        int id;
        bool succeeded;
        std::function<void()> fn;
        Owner owner;
    };
    bool SignIn();
    void Raise(bool succeeded);

    engine::Engine& engine_;
    LaterQueue later_;
    bool available_ = true;
    bool initialised_ = false;
    std::string playerId_;
    std::string secret_;
    std::vector<Listener> listeners_;
    int nextListener_ = 1;
    std::vector<LocalNotification> pending_;
    std::vector<std::string> records_;
};

}  // namespace services
