// The mobile-services package: the platform's game-services sign-in and local notifications.
#include "platform/services/MobileServices.h"

#include <algorithm>

#include "platform/backend/GameServicesProvider.h"
#include "platform/engine/Engine.h"

namespace services {

// Signs the player in through the installed provider from a later frame: Initialise and
// Authenticate both queue a call to SignIn. Initialise then tells the matching listeners, while
// Authenticate answers its own callback and raises no event. The queue is a member, so waiting
// callbacks are dropped with this object and do not outlive the pointer they capture.
// Notifications are only listed and recorded.
MobileServices::MobileServices(engine::Engine& engine) : engine_(engine), later_(engine) {}

bool MobileServices::SignIn() {
    if (!available_) return false;
    auto* provider = engine_.Get<backend::GameServicesProvider>();
    if (!provider) return false;
    std::string id = provider->LocalPlayerId();
    std::string secret = id.empty() ? std::string() : provider->IssueSecret(id);
    if (secret.empty()) return false;
    // Both are stored only once the secret is in hand, so a failed attempt leaves an earlier
    // sign-in as it was.
    playerId_ = std::move(id);
    secret_ = std::move(secret);
    return true;
}

void MobileServices::Initialise() {
    later_.Post(
        [this] {
            bool ok = SignIn();
            // Stays set if a later attempt fails.
            if (ok) initialised_ = true;
            Raise(ok);
        },
        Unowned());
}

void MobileServices::Raise(bool succeeded) {
    // The copy lets a listener add or remove others while the round runs; one added now waits for
    // the next event.
    std::vector<Listener> copy = listeners_;
    for (const auto& l : copy) {
        if (l.succeeded != succeeded || l.owner.expired() || !l.fn) continue;
        // A listener removed by an earlier one in this round hears nothing more.
        bool still = std::any_of(listeners_.begin(), listeners_.end(),
                                 [&](const Listener& x) { return x.id == l.id; });
        if (still) l.fn();
    }
}

int MobileServices::AddSignInSucceededListener(std::function<void()> fn, Owner owner) {
    listeners_.push_back({nextListener_, true, std::move(fn), std::move(owner)});
    return nextListener_++;
}

int MobileServices::AddSignInFailedListener(std::function<void()> fn, Owner owner) {
    listeners_.push_back({nextListener_, false, std::move(fn), std::move(owner)});
    return nextListener_++;
}

void MobileServices::RemoveListener(int id) {
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [&](const Listener& l) { return l.id == id; }),
        listeners_.end());
}

// If the owner has gone by then, the sign-in itself is skipped too, not just the answer.
void MobileServices::Authenticate(std::function<void(bool)> done, Owner owner) {
    later_.Post(
        [this, done = std::move(done)] {
            bool ok = SignIn();
            if (done) done(ok);
        },
        std::move(owner));
}

void MobileServices::ScheduleNotification(const LocalNotification& n) {
    pending_.push_back(n);
    records_.push_back("schedule " + std::to_string(n.delaySeconds) + " " + n.category + " " + n.title +
                       " | " + n.body);
}

void MobileServices::CancelAllNotifications() {
    pending_.clear();
    records_.push_back("cancel all");
}

}  // namespace services
