// The play page's inventory: currencies, items, hero and artifact shards, item information and item use.
#include <string>

#include "battle/BattleUi.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "lobby/LobbyUi.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "platform/engine/Format.h"
#include "play/IdleHuntRules.h"
#include "play/TitlePlayScript.h"

using lobbyui::Se;
using lobbyui::Stored;

namespace {

// The store key of item slot s of the item tab.
std::string ItemKey(int slot) {
    // Maps the tab's seventeen places onto four groups of keys: 0 to 5 items, 6 to 11 SmeltStorn 0
    // to 5, 12 to 14 Seed 1 to 3, 15 Seed 0. Anything later, in practice 16, is E_Battery.
    if (slot < 6) return core::keys::ItemInven(slot);
    if (slot < 12) return core::keys::SmeltStorn(slot - 6);
    if (slot < 15) return core::keys::Seed(slot - 11);
    return slot == 15 ? core::keys::Seed(0) : std::string("E_Battery");
}

// A slot's icon dimmed at 0, its count shown otherwise.
void DrawSlot(engine::GameObject* slot, int count) {
    // Emptied first because the count is written only when above 0; otherwise a used-up slot would
    // keep its last number.
    battleui::SetText(battleui::Child(slot, {1}), "");
    if (auto* icon = battleui::Part<engine::Image>(battleui::Child(slot, {0})))
        icon->color = engine::Color(1, 1, 1, count <= 0 ? 150.0f / 255.0f : 1.0f);
    if (count > 0) battleui::SetText(battleui::Child(slot, {1}), std::to_string(count));
}
}  // namespace

void TitlePlayScript::invenSetting() {
    const std::pair<const TextRef*, const char*> currencies[] = {
        {&GoldTxt, "Gold"}, {&EvolveTxt, "Evolve"}, {&MithrilTxt, "Mithril"}, {&ExpTxt, "Exp"},
        {&GemTxt, "Cash"},  {&Key_BTxt, "KeyB"},    {&Key_STxt, "KeyS"},       {&Key_GTxt, "KeyG"}};
    for (const auto& [label, key] : currencies) {
        const int v = Stored(key);
        battleui::SetText(*label, v <= 0 ? std::string("0") : engine::format::Thousands(v));
    }
    // Bounded by both the scene's list and the seventeen known slots, since a higher index would
    // be read as E_Battery again.
    for (int s = 0; s < static_cast<int>(itemInvenOb.size()) && s < 17; ++s) {
        const int count = Stored(ItemKey(s));
        DrawSlot(itemInvenOb[s].get(), count);
        if (s < 6) battleui::Show(battleui::Child(itemInvenOb[s], {2}), count > 0);
    }
    bool usable = false;
    // Asks the store and not the drawn slots, so mark 7 on the hub is right even when the scene
    // has fewer than six item slots.
    for (int s = 0; s < 6; ++s) usable = usable || Stored(core::keys::ItemInven(s)) > 0;
    if (TitleManager* hub = _TitleManager.get()) {
        if (usable)
            hub->WowPoint(7);
        else
            hub->WowOutPoint(7);
    }
    for (int k = 0; k < static_cast<int>(heroInvenOb.size()) && k < 12; ++k)
        DrawSlot(heroInvenOb[k].get(), Stored(core::keys::HeroPiece(core::keys::kHeroIds[k])));
    // Artifact numbers start at 1 while the slots start at 0, hence k + 1.
    for (int k = 0; k < static_cast<int>(atifactInvenOb.size()) && k < core::keys::kArtifactCount; ++k)
        DrawSlot(atifactInvenOb[k].get(), Stored(core::keys::ArtiPiece(k + 1)));
}

void TitlePlayScript::PopUpInven() {
    Se("IE001");
    battleui::Show(PopupBg, true);
    battleui::Show(PopupInvenOb, true);
    battleui::Show(PopupInvenInfoOb, false);
    invenSetting();
}

void TitlePlayScript::PopUpInvenOn(int _num) {
    Se("IE001");
    // Another number leaves the three tabs as they are, but the information panel is still closed
    // below.
    if (_num >= 0 && _num <= 2) {
        battleui::Show(itemInven, _num == 0);
        battleui::Show(heroInven, _num == 1);
        battleui::Show(atifactInven, _num == 2);
    }
    battleui::Show(PopupInvenInfoOb, false);
}

void TitlePlayScript::PopUpInvenButton(int _num) {
    if (_num < 0 || _num > 16) return;
    auto& store = core::Scrambled();
    const std::string key = ItemKey(_num);
    const int n = store.GetInt(key);
    TitleReward* rw = _TitleReward.get();
    // Empty slots and slots 6 to 14 have nothing to use here and open the information panel
    // instead. InvenInfo keeps 0 for closing, so slot 6 is passed as 7.
    if (n <= 0 || (_num >= 6 && _num <= 14)) {
        InvenInfo(_num + 1);
        invenSetting();
        return;
    }
    if (_num <= 3) {
        const int rank = store.GetInt("UserRank");
        // Slots 0 to 3 spend the whole stack in one press; the yield depends on the item, the
        // user's rank and the count n.
        const int amount = idlehunt::SandsYield(_num, rank, n);
        if (rw) {
            if (_num == 0) rw->Reward(1, amount);
            if (_num == 1) rw->Reward(4, amount);
            // Slots 2 and 3 pay the same amount in three reward types each: slot 2 gives 26, 27
            // and 28, slot 3 gives 29, 30 and 31.
            if (_num >= 2)
                for (int k = 0; k < 3; ++k) rw->Reward((_num == 2 ? 26 : 29) + k, amount);
            rw->ShowReward();
        }
        store.SetInt(key, 0);
    } else if (_num <= 5) {
        // Slots 4 and 5 are opened one at a time, so a stack of 3 becomes 2 and the rest wait for
        // further presses.
        store.SetInt(key, n - 1);
        if (rw) {
            if (_num == 4)
                rw->ShowRewardsHero();
            else
                rw->ShowRewardsArtifact();
        }
        if (_TitleManager) _TitleManager->Server_Money = true;
    } else if (_num == 15) {
        if (rw) {
            // The whole stack of n is exchanged for n of each of the three types, then the slot is
            // set to 0.
            for (int type : {101, 102, 103}) rw->Reward(type, n);
            rw->ShowReward();
        }
        store.SetInt(key, 0);
    } else {
        if (rw) {
            rw->Reward(100, 50);
            rw->ShowReward();
        }
        // One is spent per press for a fixed amount of 50, however many are held.
        store.SetInt(key, n - 1);
        if (_TitleManager) _TitleManager->Server_ShopTime = true;
    }
    // Has to follow the store writes above, as it rereads every count and decides mark 7 again.
    invenSetting();
}

void TitlePlayScript::InvenInfo(int _num) {
    // Zero closes the panel. Other values are the slot number plus 1, which is also the index for
    // the name and information texts.
    if (_num == 0) {
        Se("IE002");
        battleui::Show(PopupInvenInfoOb, false);
        return;
    }
    Se("IE001");
    battleui::Show(PopupInvenInfoOb, true);
    GameData& data = GameData::Instance();
    battleui::SetText(battleui::Child(PopupInvenInfoOb, {0}), data.ItemNameSet(_num));
    battleui::SetText(battleui::Child(PopupInvenInfoOb, {1}), data.ItemInfoSet(_num));
}
