// The result panels' bonus offers: the buttons that start them and the payouts the bridge calls back.
#include <string>

#include "battle/BattleUi.h"
#include "battle/GameManager.h"
#include "battle/GameManagerResultRules.h"
#include "battle/MobileServicesBridge.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/engine/Format.h"

namespace rr = resultrules;
using battleui::Child;
using battleui::SetText;
using battleui::Show;

namespace {

std::string Amount(int value) { return engine::format::Thousands(value); }

}  // namespace

void GameManager::AdReward() {
    SoundManager::instance().PlaySe("IE006");
    if (MobileServicesBridge* bridge = MobileServices.get()) bridge->reweardAd(100);
}

void GameManager::AdRewardGet() {
    // Once, and only on the panel of a campaign or elite clear.
    if (adRewardTaken || (resultCode != 1 && resultCode != 10)) return;
    adRewardTaken = true;
    const int n = gi_Stage % 50000;
    SetText(ClearGoldTxt, Amount(2 * rr::ClearGold(n)));
    SetText(ClearExpTxt, Amount(2 * rr::ClearExp(n)));
    Show(AdRewardOb, false);
    core::AddInt("Gold", rr::ClearGold(n));
    core::AddInt("Exp", rr::ClearExp(n));
}

void GameManager::DungenAdReward() {
    SoundManager::instance().PlaySe("IE006");
    if (MobileServicesBridge* bridge = MobileServices.get()) bridge->reweardAd(200);
}

void GameManager::DungenAdRewardGet() {
    // Once, and only on the panel of a dungeon, sanctuary or trial-tower clear.
    const bool dungeonPanel = (resultCode >= 2 && resultCode <= 5) || resultCode == 50;
    if (dungenAdRewardTaken || !dungeonPanel) return;
    dungenAdRewardTaken = true;
    battleui::Disable(Child(dungenClear, {3, 0}));
    const int r = GameData::Instance().rewardDungeon(gi_Stage);
    auto cell = [this](int i, int amount) {
        engine::GameObject* o = Child(dungenClear, {2, i});
        Show(o, true);
        SetText(Child(o, {0}), Amount(amount));
    };
    if (rr::IsExpDungeonCode(gi_Stage)) {
        cell(1, 2 * r);
        core::AddInt("Exp", r);
    } else if (rr::IsGoldDungeonCode(gi_Stage)) {
        cell(0, 2 * r);
        core::AddInt("Gold", r);
    } else if (rr::IsSmeltDungeonCode(gi_Stage)) {
        // Each cell shows the two payments it got together.
        for (int k = 0; k < 6; ++k) {
            cell(k + 2, 2 * (r / 6));
            core::AddInt(core::keys::SmeltStorn(k), r / 6);
        }
    }
}
