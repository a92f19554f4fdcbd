// The shop's daily shop: six slots of goods drawn each server day, their sale, and the paid reset.
#include <string>

#include "battle/BattleUi.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "lobby/DayShopTable.h"
#include "lobby/LobbyUi.h"
#include "lobby/ShopTexts.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "lobby/TitleShopScript.h"
#include "platform/engine/Format.h"

using battleui::Child;
using battleui::SetText;
using battleui::Show;
using lobbyui::Korean;

namespace {

// Draws the daily shop from stored slot codes and sells from it. initDayShop looks up each slot's
// code, paints its entry and keeps its price in dayShopPrice; it must run before a request, which
// tests that price against the balance and words the pop-up. DayShopSale tests it again at the
// tap. Slots count from 1 but entries and prices from 0, so buy number 1004 is slot 4 with its
// price at index 3. Slots 1 to 3 cost gold, 4 to 6 gems, and number 1000 is the reset.
int SlotCode(int slot) { return core::Scrambled().GetInt(core::keys::DaySlot(slot)); }

// Gems of the first to the fifth paid reset of a day.
constexpr int kResetPrices[5] = {20, 40, 80, 140, 220};

// A slot entry's children: 0 item icon, 1 card element (child 0 hero frame, 1 artifact frame, 2 picture),
// 2 quantity, 3 price, 4 discount, 5 buy button. The reset entry: 0 price, 1 counter, 2 buy button.
enum SlotPart { kIcon = 0, kCard = 1, kQuantity = 2, kPrice = 3, kDiscount = 4 };

}  // namespace

// Overwrites the one shared set of working fields, so they describe only the last code looked up.
// The goods have a single discount, copied to both discount fields.
void TitleShopScript::dayShopSlotSet(int code) {
    const dayshop::Goods g = dayshop::Lookup(code);
    ItemTotal = g.quantity;
    GoldPrice = g.gold;
    GemPrice = g.gem;
    PriceDC = g.discount;
    GemPriceDC = g.discount;
}

// Codes below 500 show a plain icon, 1000 to 8999 a framed card. A code from 500 to 999 or from
// 9000 up matches no branch and leaves the entry's pictures as they were.
void TitleShopScript::SetDayShopImg(int slot) {
    const int code = SlotCode(slot);
    engine::GameObject* entry = Child(Shop5_Ob, {slot - 1});
    engine::GameObject* icon = Child(entry, {kIcon});
    engine::GameObject* card = Child(entry, {kCard});
    if (code < 500) {
        const char* sprite = code < 100   ? "Icon/Common_Cash_EvolvePiece"
                             : code < 200 ? "Icon/Common_Cash_Mithril"
                             : code < 300 ? "Icon/Common_Cash_Hero"
                             : code < 400 ? "Icon/Common_Cash_Artifact"
                                          : "Icon/Common_Cash_Gem";
        Show(icon, true);
        battleui::SetSprite(icon, sprite);
        Show(card, false);
    } else if (code >= 1000 && code <= 4999) {
        Show(icon, false);
        Show(card, true);
        Show(Child(card, {0}), true);
        Show(Child(card, {1}), false);
        // A hundred codes share one hero: 1250 gives (1250 - 1000) / 100 = 2, so kHeroIds[2].
        // Bands 12 to 39, codes 2200 to 4999, get an empty sprite name.
        const int band = (code - 1000) / 100;
        battleui::SetSprite(Child(card, {2}),
                            band < 12 ? "Army/Hero_Ch" + core::keys::Pad3(core::keys::kHeroIds[band]) : "");
    } else if (code >= 5000 && code <= 8999) {
        Show(icon, false);
        Show(card, true);
        Show(Child(card, {0}), false);
        Show(Child(card, {1}), true);
        // Pictures are numbered from 1, so 5320 falls in band 3 and takes picture 4. The last band
        // with a picture is 14, codes 6400 to 6499.
        const int band = (code - 5000) / 100;
        battleui::SetSprite(Child(card, {2}), band < 15 ? "Card/Play_CardOb" + core::keys::Pad3(band + 1) : "");
    }
}

void TitleShopScript::initDayShop() {
    dayShopResetPrice = 0;
    dayShopPrice.fill(0);
    const bool korean = Korean();
    const int lv = core::Scrambled().GetInt("DayShopLv");
    engine::GameObject* reset = Child(Shop5_Ob, {6});
    // Level 0 costs 20 gems and level 4 costs 220. Another level would index outside the table, so
    // the price stays at the 0 set above, which request and sale both refuse.
    if (lv >= 0 && lv <= 4) {
        dayShopResetPrice = kResetPrices[lv];
        SetText(Child(reset, {0}), std::to_string(dayShopResetPrice));
    } else {
        SetText(Child(reset, {0}), shoptexts::DayShopEnd(korean));
    }
    SetText(Child(reset, {1}), "(" + std::to_string(lv) + "/5)");

    for (int k = 1; k <= 6; ++k) {
        engine::GameObject* entry = Child(Shop5_Ob, {k - 1});
        dayShopSlotSet(SlotCode(k));
        SetDayShopImg(k);
        const bool forGold = k <= 3;
        const int price = forGold ? GoldPrice : GemPrice;
        // Kept for the request and the sale, because the next pass of the loop overwrites
        // GoldPrice and GemPrice.
        dayShopPrice[k - 1] = price;
        if (price < 1) {
            SetText(Child(entry, {kQuantity}), "");
            SetText(Child(entry, {kDiscount}), "-%");
            SetText(Child(entry, {kPrice}), shoptexts::SoldOut(korean));
            continue;
        }
        SetText(Child(entry, {kQuantity}), std::to_string(ItemTotal));
        SetText(Child(entry, {kPrice}), forGold ? engine::format::Thousands(price) : std::to_string(price));
        // The gems-for-gold slot keeps the discount text its entry carries.
        if (k != 3) SetText(Child(entry, {kDiscount}), std::to_string(forGold ? PriceDC : GemPriceDC) + "%");
    }
}

// Returns true once the pop-up's title and message are written, which tells ShopBuy to open it; on
// false the refusal has already been sounded. Nothing is charged here.
bool TitleShopScript::DayShopRequest(int n, bool korean) {
    auto& store = core::Scrambled();
    if (n == 1000) {
        if (dayShopResetPrice == 0 || store.GetInt("Cash") < dayShopResetPrice) {
            Refuse({CashTxt.get()});
            return false;
        }
        SetText(Child(buyPopUpOb, {0}), shoptexts::DayShopResetTitle(korean));
        SetText(Child(buyPopUpOb, {1}), shoptexts::DayShopResetMessage(dayShopResetPrice, korean));
        return true;
    }
    const int slot = n - 1000;
    const int price = dayShopPrice[slot - 1];
    const bool forGold = slot <= 3;
    if (price == 0 || store.GetInt(forGold ? "Gold" : "Cash") < price) {
        if (forGold)
            Refuse({GoldTxt.get(), Gold2Txt.get()});
        else
            Refuse({CashTxt.get()});
        return false;
    }
    SetText(Child(buyPopUpOb, {0}), shoptexts::DayShopTitle(slot, korean));
    SetText(Child(buyPopUpOb, {1}), shoptexts::DayShopMessage(slot, price, korean));
    return true;
}

void TitleShopScript::DayShopSale(int n) {
    TitleReward* reward = _TitleReward.get();
    TitleManager* hub = _TitleManager.get();
    auto& store = core::Scrambled();
    if (n == 1000) {
        // The price charged is the price the pop-up named, checked again at the tap.
        const int price = dayShopResetPrice;
        if (price == 0 || store.GetInt("Cash") < price || reward == nullptr) return Refuse({CashTxt.get()});
        reward->GetGem(-price);
        // Raised before BuyButtonOk, whose redraw prices the next reset by this level: paying 20
        // at level 0 moves it to 1, which costs 40.
        core::AddInt("DayShopLv", 1);
        if (hub) hub->ResetDayShop();
        BuyButtonOk();
        SoundManager::instance().PlaySe("IE010");
        return;
    }
    const int slot = n - 1000;
    const int price = dayShopPrice[slot - 1];
    if (price < 1 || store.GetInt(slot <= 3 ? "Gold" : "Cash") < price) {
        // Sold out, or the balance no longer covers it: refused, and the pop-up stays.
        if (slot <= 3)
            return Refuse({GoldTxt.get(), Gold2Txt.get()});
        return Refuse({CashTxt.get()});
    }
    GetDayShopItem(slot);
    BuyButtonOk();
}

void TitleShopScript::GetDayShopItem(int slot) {
    if (slot < 1 || slot > 6) return;
    TitleReward* reward = _TitleReward.get();
    if (reward == nullptr) return;
    const int code = SlotCode(slot);
    // After initDayShop the working fields hold slot 6's goods, so this slot's are loaded before
    // its price and ItemTotal are read.
    dayShopSlotSet(code);
    const dayshop::Goods goods = dayshop::Lookup(code);
    const bool forGold = slot <= 3;
    const int price = forGold ? GoldPrice : GemPrice;
    // A slot sells once and never on credit.
    if (goods.reward == 0 || price < 1 || core::Scrambled().GetInt(forGold ? "Gold" : "Cash") < price) {
        SoundManager::instance().PlaySe("IE007");
        return;
    }
    if (forGold)
        reward->GetGold(-price);
    else
        reward->GetGem(-price);
    reward->Reward(goods.reward, ItemTotal);
    reward->ShowReward();
    // Replaces the stored code. It has to happen before DayShopSale calls BuyButtonOk, because the
    // redraw there reads the slot codes afresh.
    core::Scrambled().SetInt(core::keys::DaySlot(slot), dayshop::SoldMark(code));
}
