// The lobby's shop page: currency labels, tabs, the confirmation pop-up and its sales, the daily supply
// claims, box contents, the bonus panel and the daily shop.
#pragma once
#include <array>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Widgets.h"

class TitleReward;
class TitleManager;
class MobileServicesBridge;

// TitleShopScript.cpp: the shop, its sales and the bonus offers; TitleShopDayShop.cpp: the daily shop.
class TitleShopScript : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Text>;

    std::string TypeName() const override { return "TitleShopScript"; }
    void Inspect(engine::FieldList& in) const override;
    void Start() override;

    TextRef GoldTxt, Gold2Txt, CashTxt, ExpTxt;
    ObjectRef bgOb;
    ObjectRef buyPopUpOb;  // child 0 title, 1 message, 2 extra notice, 3 buy button, 4 close button
    ObjectRef Shop2_Ob;    // children 0 to 2: bronze, silver, golden key box (child 1 counter, child 2 mark)
    ObjectRef Shop5_Ob;    // the daily shop: children 0 to 5 the slots, child 6 the reset entry
    std::array<ObjectRef, 4> ShopMenu, ShopMenuTap;  // ShopMenu1 to ShopMenu4, ShopMenuTap1 to ShopMenuTap4
    ObjectRef SummoningLock, ShopMenuArtifactLock;
    ObjectRef Day30GoldButton, Day30ExpButton, Day30GemButton, Day30Gem2Button;
    ObjectRef ShopInfoOb;  // children 0 to 3: labels, chances, ranges, the fourth text
    ObjectRef AdRewardOb;  // children 0 to 9: the pictures
    engine::Ref<TitleReward> _TitleReward;
    engine::Ref<TitleManager> _TitleManager;
    engine::Ref<MobileServicesBridge> mobileServicesBridge;

    int buyNum = 0;  // buy number of the open pop-up or running bonus offer
    // The daily shop's working values: the last looked-up code, the next reset's price, each slot's price.
    int ItemTotal = 0, GoldPrice = 0, GemPrice = 0, PriceDC = 0, GemPriceDC = 0;
    int dayShopResetPrice = 0;
    std::array<int, 6> dayShopPrice{};  // dayShop1Price to dayShop6Price, 0 = sold out (shown under those names)
    // The inspector's list: every field above (platform/engine/FieldTable.h); a new field goes here too.
    ENGINE_INSPECTED(TitleShopScript, GoldTxt, Gold2Txt, CashTxt, ExpTxt, bgOb, buyPopUpOb, Shop2_Ob, Shop5_Ob,
                     ShopMenu, ShopMenuTap, SummoningLock, ShopMenuArtifactLock, Day30GoldButton, Day30ExpButton,
                     Day30GemButton, Day30Gem2Button, ShopInfoOb, AdRewardOb, _TitleReward, _TitleManager,
                     mobileServicesBridge, buyNum, ItemTotal, GoldPrice, GemPrice, PriceDC, GemPriceDC,
                     dayShopResetPrice)

    // Redraws the key-box counters and the daily supply buttons.
    void initShop();
    // Redraws the daily shop's reset entry and its six slots with their prices.
    void initDayShop();
    void onShop(int tab);
    void ShopBuy(int _buyNum);
    void BuyButton();
    void BuyButtonOk();
    void EndButton();
    // Shows the dimmed background and the confirmation pop-up.
    void ShowReward();
    // The bonus panel: 1 open, 777 take, any other close.
    void onAdRewardBuy(int action);
    void Get_30Day(int kind);
    void InfoPopUp(int tier);
    void InfoPopUpClose();
    // Pays bonus offer 10 (a free box of tier 1) or 20 (ten energy) for the scene's bridge.
    void PayBonusOffer(int code);

    void dayShopSlotSet(int code);
    void SetDayShopImg(int slot);
    void GetDayShopItem(int slot);

  private:
    void ShowBalances();
    void Refuse(std::initializer_list<engine::Text*> priceLabels = {});
    // Request and sale of the daily shop's buy numbers 1000 to 1006.
    bool DayShopRequest(int n, bool korean);
    void DayShopSale(int n);
};
