// The lobby's reward service: the wallet, grants by reward-type code and the ten-cell reward panel.
#include "lobby/TitleReward.h"

#include <string>

#include "battle/BattleUi.h"
#include "core/SoundManager.h"
#include "core/Stores.h"
#include "heroes/TitleHeroScript.h"
#include "lobby/RewardTypes.h"
#include "lobby/TitleManager.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/Format.h"
#include "platform/engine/Tween.h"

namespace {

// A top-bar total: digit groups, "0" for nothing.
std::string Total(int v) { return v == 0 ? std::string("0") : engine::format::Thousands(v); }

// Adds a signed amount, so a negative one spends; there is no lower limit here. The new total is
// returned so that callers can draw it without reading the store again.
int AddStored(const std::string& key, int amount) {
    auto& store = core::Scrambled();
    const int total = store.GetInt(key) + amount;
    store.SetInt(key, total);
    return total;
}

}  // namespace

// The delayed calls find their methods by these names: ShopHeroBox asks for the first and
// RewardsHeroButton for the second.
TitleReward::TitleReward() {
    Bind("RewardsButton2", [this] { RewardsButton2(); });
    Bind("RewardsHeroButton2", [this] { RewardsHeroButton2(); });
    Bind("ContinueSummoning", [this] { ContinueSummoning(); });
}

void TitleReward::Inspect(engine::FieldList& in) const {
    in.Field("rewardBoxNum", rewardBoxNum);
    in.Field("indexNum", indexNum);
    in.Field("BookNum", BookNum);
    in.Field("RewardItemObjs", static_cast<int>(RewardItemObjs.size()));
    in.Field("isLotterySum", isLotterySum);
    in.Field("isContinueSummoning", isContinueSummoning);
    in.Field("LotteryNum", LotteryNum);
    std::vector<std::string> models;
    // A place without a model gives an empty name, so the list keeps its positions.
    for (const auto& m : RewardSkeletonAniObjs) models.push_back(m ? m->name : std::string());
    in.Field("RewardSkeletonAniObjs", models);
}

// Both gold labels are drawn from the total just stored, so they cannot differ. GetGem and GetExp
// work the same way with their own keys and labels.
void TitleReward::GetGold(int _num) {
    const std::string text = Total(AddStored("Gold", _num));
    battleui::SetText(TopGoldTxt1, text);
    battleui::SetText(TopGoldTxt2, text);
}

void TitleReward::GetGem(int _num) {
    const std::string text = Total(AddStored("Cash", _num));
    battleui::SetText(TopGemTxt, text);
    battleui::SetText(TopGemTxt3, text);
}

void TitleReward::GetExp(int _num) {
    const std::string text = Total(AddStored("Exp", _num));
    battleui::SetText(TopExpTxt, text);
    battleui::SetText(ShopExpTxt, text);
}

// Stores first and draws after. A type with an empty key stores nothing but still fills a cell
// with its icon and count. Callers make one call per grant, then ShowReward to open the panel;
// EndButton starts the count again.
void TitleReward::Reward(int _BuyNum, int _num) {
    const rewardtypes::RewardType type = rewardtypes::Lookup(_BuyNum);
    if (!type.key.empty()) {
        const int total = AddStored(type.key, _num);
        // May be null: the grant is stored even so, and only the hub's own number and dirty flags
        // are passed over.
        TitleManager* hub = titleManager.get();
        switch (type.refresh) {
            case rewardtypes::Refresh::Gold:
                battleui::SetText(TopGoldTxt1, Total(total));
                battleui::SetText(TopGoldTxt2, Total(total));
                break;
            case rewardtypes::Refresh::Exp:
                battleui::SetText(TopExpTxt, Total(total));
                break;
            case rewardtypes::Refresh::Gem:
                battleui::SetText(TopGemTxt, Total(total));
                battleui::SetText(TopGemTxt3, Total(total));
                break;
            case rewardtypes::Refresh::Energy:
                if (hub) {
                    // The hub holds its own copy of the energy, which has to follow the stored
                    // total.
                    hub->Energy = total;
                    battleui::SetText(hub->EnurgyTxt,
                                      std::to_string(total) + " / " + std::to_string(TitleManager::EnergyCap()));
                    hub->Server_ShopTime = true;  // energy lives in the "ShopTime" record
                }
                break;
            case rewardtypes::Refresh::HeroArti:
                if (hub) hub->Server_HeroArti = true;
                break;
            case rewardtypes::Refresh::Shop:  // the shop redraws its key counts when it opens
            case rewardtypes::Refresh::None:
                break;
        }
    }
    // A grant past the tenth cell is stored all the same; only its cell is skipped.
    if (indexNum >= kCells) return;
    // indexNum is the next free cell: the third grant since the last EndButton fills cell 2 and
    // leaves indexNum at 3.
    engine::GameObject* cell = battleui::Child(itemOb, {indexNum});
    battleui::Show(cell, true);
    battleui::SetSprite(battleui::Child(cell, {0}), type.icon);
    battleui::SetText(battleui::Child(cell, {2}), std::to_string(_num));
    ++indexNum;
}

void TitleReward::ShowReward() {
    SoundManager::instance().PlaySe("IE010");
    // Marked once for the whole batch of grants, as Reward itself sets other flags and only for
    // some types.
    if (TitleManager* hub = titleManager.get()) hub->Server_Money = true;
    engine::GameObject& panel = gameObject();
    panel.SetActive(true);
    for (int k = 1; k <= 3; ++k) battleui::Show(battleui::Child(&panel, {k}), true);
    battleui::Show(LotteryOb, false);
    // The scale starts from zero so that the tween has something to grow; it ends at 0.6, not at
    // full size.
    panel.transform().SetLocalScale({0, 0, 0});
    engine::DOScale(panel.transform(), 0.6f, 0.4f).SetEase(engine::Ease::OutBack);
    // Cells not filled by this batch are hidden: after three grants, 3 to 9. indexNum is left as
    // it is until EndButton.
    for (int k = indexNum; k < kCells; ++k) battleui::Show(battleui::Child(itemOb, {k}), false);
}

void TitleReward::EndButton() {
    // Without this reset the next batch would go on after the old cells and soon run past the
    // tenth.
    indexNum = 0;
    for (int k = 0; k < kCells; ++k) battleui::Show(battleui::Child(itemOb, {k}), false);
    gameObject().SetActive(false);
    SoundManager::instance().PlaySe("IE002");
    if (auto* hero = battleui::Part<TitleHeroScript>(titleHeroScript.get())) hero->slotSetting();
}
