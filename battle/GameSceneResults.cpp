// The battle scene's parts for the results: the bonus-offer bridge and the result panels' buttons.
#include "battle/GameSceneResults.h"

#include <array>
#include <functional>
#include <string_view>

#include "battle/BattleUi.h"
#include "battle/GameManager.h"
#include "battle/MobileServicesBridge.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Widgets.h"

using engine::GameObject;

using battleui::FindDeep;

namespace {

// A tap on the button of o runs the controller's operation while the controller lives.
void OnClick(GameObject* o, GameManager& gm, std::function<void(GameManager&)> op) {
    auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr) return;
    engine::Ref<GameManager> controller(gm);
    button->onClick.AddListener([controller, op] {
        if (GameManager* g = controller.get()) op(*g);
    });
}

// Item codes of the opened box's cells for the item info: gold, hero experience, the weapon stones of
// strength, dexterity and intelligence (armour when the box gave one), evolution crystals, gems, mithril.
constexpr std::array<int, 8> kBoxCellItems = {51, 57, 7, 8, 9, 52, 58, 53};

}  // namespace

void BuildGameSceneResults(GameManager& gm, GameObject& canvas) {
    GameObject& bridgeObject = GameObject::Create("MobileServices");
    auto& bridge = bridgeObject.AddComponent<MobileServicesBridge>();
    bridge._GameManager = gm;
    gm.MobileServices = bridge;

    auto on = [&](std::string_view name, std::function<void(GameManager&)> op) {
        OnClick(FindDeep(canvas, name), gm, std::move(op));
    };
    on("AdRewardOb", [](GameManager& g) { g.AdReward(); });
    on("dungenBonusButton", [](GameManager& g) { g.DungenAdReward(); });
    on("RewardBoxOpenButton", [](GameManager& g) { g.RewardsButton(); });
    on("HeroBookOpenButton", [](GameManager& g) { g.RewardsHeroButton(); });
    on("ArtiBookOpenButton", [](GameManager& g) { g.RewardsArtifactButton(); });
    on("gameOverLvUpOb", [](GameManager& g) { g.GameOverLvUp(); });
    on("PopupItemInfoObClose", [](GameManager& g) { g.InvenInfo(0); });
    on("PopupBuffInfoObClose", [](GameManager& g) { g.BlessingInfo(0); });
    on("BuffHuman", [](GameManager& g) { g.BlessingInfo(11); });
    on("BuffElf", [](GameManager& g) { g.BlessingInfo(12); });
    on("BuffWerebeast", [](GameManager& g) { g.BlessingInfo(13); });
    for (size_t i = 0; i < gm.RewardItemObjs.size() && i < kBoxCellItems.size(); ++i) {
        const int item = kBoxCellItems[i];
        OnClick(gm.RewardItemObjs[i].get(), gm, [item](GameManager& g) { g.InvenInfo(item); });
    }
}
