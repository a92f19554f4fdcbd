// The social network SDK: initialise, report app activation, and the callback that hides or shows the game.
#include "platform/services/SocialSdk.h"

namespace services {

void SocialSdk::Init(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame,
                     Owner owner) {
    records_.push_back("init");
    onHide_ = std::move(onHideGame);
    hideOwner_ = owner;
    later_.Post(
        [this, done = std::move(onInitComplete)] {
            initialized_ = true;
            records_.push_back("ready");
            if (done) done();
        },
        std::move(owner));
}

void SocialSdk::ActivateApp() { records_.push_back("activate"); }

void SocialSdk::SimulateHideGame(bool gameShown) {
    records_.push_back(gameShown ? "show" : "hide");
    if (onHide_ && !hideOwner_.expired()) onHide_(gameShown);
}

}  // namespace services
