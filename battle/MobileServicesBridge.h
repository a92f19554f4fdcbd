// The bonus-offer service of a scene: grants the offer of a placement code at once.
#pragma once
#include <functional>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Ref.h"

class GameManager;

// In the battle scene it pays the result panels' offers: 100 the campaign clear's gold and experience once
// more, 200 the dungeon reward once more. The lobby's offers (10, 20, 90) are paid by the lobby's scene.
class MobileServicesBridge : public engine::Behaviour {
  public:
    int adNum = 0;  // placement code of the offer being granted
    engine::Ref<GameManager> _GameManager;
    // The lobby's offers (10, 20, 90): the lobby scene says who pays each code.
    std::function<void(int code)> onLobbyOffer;

    // The inspector's list: every field above (platform/engine/FieldTable.h); a new field goes here too.
    ENGINE_INSPECTED(MobileServicesBridge, adNum, _GameManager)

    std::string TypeName() const override { return "MobileServicesBridge"; }
    void Inspect(engine::FieldList& in) const override;
    // Starts the mobile-services package if it is not running yet.
    void Awake() override;
    // The screen never dims while the app runs.
    void Start() override;

    // Starts the offer of that placement code; it is granted before this returns.
    void reweardAd(int code);
    // Pays the offer remembered in adNum.
    void RewardedAdCompletedHandler();
    void RewardedAdSkippedHandler() {}
};
