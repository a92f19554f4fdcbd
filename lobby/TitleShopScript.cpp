// The lobby's shop page: currency labels, tabs, the confirmation pop-up and its sales, the daily supply
// claims, box contents and the bonus panel with the free box and free energy.
#include "lobby/TitleShopScript.h"

#include <string>

#include "battle/BattleUi.h"
#include "battle/MobileServicesBridge.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "lobby/LobbyUi.h"
#include "lobby/ShopTexts.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/Format.h"
#include "platform/engine/Tween.h"

using battleui::Child;
using battleui::SetText;
using battleui::Show;
using lobbyui::Korean;
using lobbyui::Stored;

namespace {

// Runs the shop page from a tapped buy number to the granted reward. ShopBuy tests the request,
// stores the number in buyNum and opens the confirmation pop-up; BuyButton then charges and grants
// for that number, and BuyButtonOk closes the pop-up, redraws the page and updates the hub. The
// free offers 45 and 300 go through the bonus panel to the bridge instead, and PayBonusOffer
// grants them. buyNum ties these steps together, so it must keep its value until BuyButtonOk has
// run.
std::string Total(int v) { return v <= 0 ? std::string("0") : engine::format::Thousands(v); }

// A sale for a fixed price: what it costs in gems or gold and what it grants.
struct Sale {
    int buyNum;
    int gems;
    int gold;
    int reward;
    int amount;
};
// A 0 in gems or gold marks the currency a sale does not take, and BuyButton charges only amounts
// above 0: number 80 takes 20000 gold and grants 10000 of reward 4.
constexpr Sale kSales[] = {
    {50, 100, 0, 1, 20000},       {51, 200, 0, 1, 50000},      {52, 450, 0, 1, 135000},
    {61, 3000, 0, 120, 1},        {80, 0, 20000, 4, 10000},    {81, 0, 50000, 4, 25000},
    {82, 0, 135000, 4, 67500},
};
// Null means the number is not a fixed-price sale, and the callers then go on to the other kinds.
// The pointer leads into the static table.
const Sale* SaleOf(int n) {
    for (const Sale& s : kSales)
        if (s.buyNum == n) return &s;
    return nullptr;
}

// Key boxes: buy number, key, box tier.
struct KeyBox {
    int buyNum;
    const char* key;
    int tier;
};
// In the order of Shop2_Ob's children, since initShop uses one index for both.
constexpr KeyBox kKeyBoxes[3] = {{46, "KeyB", 4}, {47, "KeyS", 7}, {48, "KeyG", 12}};
const KeyBox* KeyBoxOf(int n) {
    for (const KeyBox& k : kKeyBoxes)
        if (k.buyNum == n) return &k;
    return nullptr;
}

struct Supply {
    const char* flag;
    int reward;
    int amount;
};
// Get_30Day's kind is the index here. The button arrays in initShop and Get_30Day follow the same
// order, so a reordering must change all three.
constexpr Supply kSupplies[4] = {{"DayGoldOk", 1, 15000}, {"DayExpOk", 4, 7500}, {"DayGemOk", 5, 300},
                                 {"DayGem2Ok", 5, 100}};

constexpr int kFreeWait = 1200;  // seconds between two free boxes, and two free energy recharges

}  // namespace

void TitleShopScript::Inspect(engine::FieldList& in) const {
    engine::ShowFields(in, *this, InspectedFields());
    // Listed by hand because the ENGINE_INSPECTED list leaves dayShopPrice out.
    for (int k = 0; k < 6; ++k) in.Field("dayShop" + std::to_string(k + 1) + "Price", dayShopPrice[k]);
}

void TitleShopScript::Start() {
    ShowBalances();
    initShop();
    initDayShop();
    // From stage 51 on both locks are hidden; up to 50 they stay as the scene set them.
    if (Stored("LastStage") > 50) {
        Show(SummoningLock, false);
        Show(ShopMenuArtifactLock, false);
    }
    onShop(0);
}

void TitleShopScript::ShowBalances() {
    const std::string gold = Total(Stored("Gold"));
    SetText(GoldTxt, gold);
    SetText(Gold2Txt, gold);
    SetText(CashTxt, Total(Stored("Cash")));
    SetText(ExpTxt, Total(Stored("Exp")));
}

void TitleShopScript::initShop() {
    for (int k = 0; k < 3; ++k) {
        const int n = Stored(kKeyBoxes[k].key);
        SetText(Child(Shop2_Ob, {k, 1}), "1 (" + std::to_string(n) + ")");
        Show(Child(Shop2_Ob, {k, 2}), n > 0);
    }
    const ObjectRef* buttons[4] = {&Day30GoldButton, &Day30ExpButton, &Day30GemButton, &Day30Gem2Button};
    for (int k = 0; k < 4; ++k) Show(*buttons[k], Stored(kSupplies[k].flag) >= 1);
}

void TitleShopScript::onShop(int tab) {
    SoundManager::instance().PlaySe("IE001");
    // A tab outside 0 to 2, negative ones included, shows the fourth page.
    const int shown = tab >= 0 && tab <= 2 ? tab : 3;
    for (int k = 0; k < 4; ++k) {
        Show(ShopMenu[k], k == shown);
        Show(ShopMenuTap[k], k == shown);
    }
}

// A refusal: the sound, and each price label the balance falls short of flashes red.
void TitleShopScript::Refuse(std::initializer_list<engine::Text*> priceLabels) {
    SoundManager::instance().PlaySe("IE007");
    for (engine::Text* label : priceLabels) lobbyui::Flash(label);
}

void TitleShopScript::ShopBuy(int _buyNum) {
    const int n = _buyNum;
    const int gems = Stored("Cash");
    const int gold = Stored("Gold");
    const bool korean = Korean();
    TitleManager* hub = _TitleManager.get();
    if (n == 45 || n == 300) {
        // Without a hub the wait counts as 0 and the offer is refused. With one, 1199 seconds is
        // refused and 1200 goes on.
        const int waited = hub ? (n == 45 ? hub->FreeBoxTime : hub->FreeEnergyTime) : 0;
        if (waited < kFreeWait) return Refuse();
        SoundManager::instance().PlaySe("IE001");
        buyNum = n;
        onAdRewardBuy(1);
        return;
    }
    if (n == 301) {
        onShop(2);
        return;
    }
    if (const KeyBox* box = KeyBoxOf(n); box && Stored(box->key) < 1) return Refuse();
    if (const Sale* sale = SaleOf(n)) {
        if (gems < sale->gems) return Refuse({CashTxt.get()});
        if (gold < sale->gold) return Refuse({GoldTxt.get(), Gold2Txt.get()});
    }
    if (n >= 1000 && n <= 1006) {
        if (!DayShopRequest(n, korean)) return;
    } else {
        // Number 302 gets here without a balance test; BuyButton tests its 100 gems.
        const shoptexts::Confirm texts = shoptexts::ConfirmOf(n, korean);
        SetText(Child(buyPopUpOb, {0}), texts.title);
        SetText(Child(buyPopUpOb, {1}), texts.message);
    }
    SoundManager::instance().PlaySe("IE001");
    Show(Child(buyPopUpOb, {2}), false);
    // Stored only after the refusals above, because BuyButton sells whatever number is here.
    buyNum = n;
    ShowReward();
}

void TitleShopScript::ShowReward() {
    Show(bgOb, true);
    Show(buyPopUpOb, true);
}

void TitleShopScript::BuyButton() {
    TitleReward* reward = _TitleReward.get();
    if (reward == nullptr) return;
    const int n = buyNum;
    if (const KeyBox* box = KeyBoxOf(n)) {
        // The request checked the key; a second tap after it was spent finds none and is refused.
        const int keys = Stored(box->key);
        if (keys < 1) return Refuse();
        core::Scrambled().SetInt(box->key, keys - 1);
        reward->ShopHeroBox(box->tier);
        BuyButtonOk();
    } else if (const Sale* sale = SaleOf(n)) {
        if (sale->gems > 0) reward->GetGem(-sale->gems);
        if (sale->gold > 0) reward->GetGold(-sale->gold);
        reward->Reward(sale->reward, sale->amount);
        reward->ShowReward();
        BuyButtonOk();
    } else if (n == 302) {
        if (Stored("Cash") < 100) return Refuse({CashTxt.get()});
        reward->GetGem(-100);
        reward->Reward(100, 100);
        reward->ShowReward();
        BuyButtonOk();
    } else if (n >= 1000 && n <= 1006) {
        DayShopSale(n);
    }
}

// The common end of sales and bonus offers. It goes by buyNum, not by the reward given: 45 and 300
// call DayTimeSet with 1 and 2, while 45 and 46 to 48 each raise a quest count of their own.
void TitleShopScript::BuyButtonOk() {
    Show(bgOb, false);
    Show(buyPopUpOb, false);
    TitleManager* hub = _TitleManager.get();
    if (buyNum == 45) {
        if (hub) hub->DayTimeSet(1);
        core::AddInt(core::keys::QuestDNum(8), 1);
    } else if (buyNum >= 46 && buyNum <= 48) {
        core::AddInt(core::keys::QuestWNum(8), 1);
    } else if (buyNum == 300) {
        if (hub) hub->DayTimeSet(2);
    }
    ShowBalances();
    initShop();
    // The sale has changed the store by now, so this redraw picks up the new reset level and slot
    // codes. Other sales do not touch the daily shop.
    if (buyNum >= 1000) initDayShop();
    if (hub) {
        Mark(hub->Server_ShopTime, hub->Server_Money, hub->Server_Quest);
        hub->SarverSaveTime = 1;
    }
}

void TitleShopScript::EndButton() {
    SoundManager::instance().PlaySe("IE002");
    Show(bgOb, false);
    Show(buyPopUpOb, false);
}

void TitleShopScript::onAdRewardBuy(int action) {
    if (action == 1) {
        const int shown = engine::Engine::Current().random().Range(0, 10);
        // Setting all ten also hides the picture left from the last opening.
        for (int k = 0; k < 10; ++k) Show(Child(AdRewardOb, {k}), k == shown);
        Show(AdRewardOb, true);
        return;
    }
    if (action == 777) {
        Show(AdRewardOb, false);
        MobileServicesBridge* bridge = mobileServicesBridge.get();
        if (bridge == nullptr) return;
        // Offer 300 asks the bridge for 20 and offer 45 for 10, the same codes PayBonusOffer
        // accepts. With another buyNum the panel just closes.
        if (buyNum == 300)
            bridge->reweardAd(20);
        else if (buyNum == 45)
            bridge->reweardAd(10);
        return;
    }
    SoundManager::instance().PlaySe("IE002");
    Show(AdRewardOb, false);
}

// The code picks the reward, but BuyButtonOk goes by buyNum, so buyNum must still be 45 for code
// 10 and 300 for code 20, or the matching DayTimeSet call is missed.
void TitleShopScript::PayBonusOffer(int code) {
    TitleReward* reward = _TitleReward.get();
    if (reward == nullptr) return;
    if (code == 10) {
        reward->ShopHeroBox(1);
    } else if (code == 20) {
        reward->Reward(100, 10);
        reward->ShowReward();
    } else {
        // Leaves before BuyButtonOk, so an unknown code grants nothing and moves no timer or quest
        // count.
        return;
    }
    BuyButtonOk();
}

void TitleShopScript::Get_30Day(int kind) {
    TitleManager* hub = _TitleManager.get();
    if (kind >= 0 && kind < 4) {
        const Supply& supply = kSupplies[kind];
        const ObjectRef* buttons[4] = {&Day30GoldButton, &Day30ExpButton, &Day30GemButton, &Day30Gem2Button};
        // The flag is the claim: it must be 1 or more, and it is cleared before the grant, so a
        // second tap finds 0 and gets nothing.
        if (TitleReward* reward = _TitleReward.get(); reward && Stored(supply.flag) >= 1) {
            core::Scrambled().SetInt(supply.flag, 0);
            Show(*buttons[kind], false);
            reward->Reward(supply.reward, supply.amount);
            reward->ShowReward();
            ShowBalances();
        }
    }
    if (hub) {
        Mark(hub->Server_Money, hub->Server_ShopTime);
        hub->SarverSaveTime = 0;
    }
}

void TitleShopScript::InfoPopUp(int tier) {
    SoundManager::instance().PlaySe("IE001");
    Show(ShopInfoOb, true);
    const bool korean = Korean();
    // Only the labels depend on the language; chances and ranges are chosen by tier alone.
    SetText(Child(ShopInfoOb, {0}), shoptexts::BoxInfoLabels(tier, korean));
    SetText(Child(ShopInfoOb, {1}), shoptexts::BoxInfoChances(tier));
    SetText(Child(ShopInfoOb, {2}), shoptexts::BoxInfoRanges(tier));
    SetText(Child(ShopInfoOb, {3}), "");
}

void TitleShopScript::InfoPopUpClose() {
    SoundManager::instance().PlaySe("IE002");
    Show(ShopInfoOb, false);
}
