// The bonus-offer service of a scene: grants the offer of a placement code at once.
#include "battle/MobileServicesBridge.h"

#include "battle/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldList.h"
#include "platform/services/Device.h"
#include "platform/services/MobileServices.h"

// Turns an offer code into a reward at once: reweardAd stores the code and calls the completion
// handler, which pays through the battle's controller or, when there is none, hands the code to
// onLobbyOffer. Awake and Start prepare the services and do nothing without a current engine.
void MobileServicesBridge::Inspect(engine::FieldList& in) const {
    engine::ShowFields(in, *this, InspectedFields());
}

void MobileServicesBridge::Awake() {
    engine::Engine* e = engine::Engine::TryCurrent();
    if (e == nullptr) return;
    if (auto* mobile = e->Get<services::MobileServices>(); mobile && !mobile->IsInitialised())
        mobile->Initialise();
}

void MobileServicesBridge::Start() {
    engine::Engine* e = engine::Engine::TryCurrent();
    if (e == nullptr) return;
    if (auto* device = e->Get<services::Device>()) device->SetSleepTimeout(services::Device::kNeverSleep);
}

void MobileServicesBridge::reweardAd(int code) {
    adNum = code;
    RewardedAdCompletedHandler();
}

void MobileServicesBridge::RewardedAdCompletedHandler() {
    GameManager* gm = _GameManager.get();
    if (gm == nullptr) {
        if (onLobbyOffer) onLobbyOffer(adNum);
        return;
    }
    // With a controller present, other codes pay nothing: 10, for example, matches neither branch
    // and does not reach onLobbyOffer.
    if (adNum == 100)
        gm->AdRewardGet();
    else if (adNum == 200)
        gm->DungenAdRewardGet();
}
