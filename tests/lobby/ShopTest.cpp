// The shop page: every buy number's request, refusal and sale, the bonus offers behind the free box and free
// energy, the daily supply claims, box contents, labels and locks.
#include <string>

#include "battle/MobileServicesBridge.h"
#include "core/StoreKeys.h"
#include "lobby/TitleShopScript.h"
#include "tests/lobby/LobbyFixture.h"

using battleui::Child;

namespace {

// Tests the shop page by pressing its buttons in code: ShopBuy opens an offer or refuses it,
// BuyButton or onAdRewardBuy settles it, and the store, sounds and hub records show the outcome.
// The fixture adds short access to the shop script and its pop-up on top of the lobby scene. Sales
// run from a table, with a balance one below the price and then the exact price. Panels opened by
// a sale must be closed before the next case, since one scene serves the whole loop.
class ShopTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // Set after the base set-up and before a pop-up opens, because the titles in the sales
        // table are the English ones.
        core::Plain().SetInt("Language", 1);
    }
    TitleShopScript& shop() { return *hub()._TitleShop->GetComponent<TitleShopScript>(); }
    bool PopupOpen() { return shop().buyPopUpOb->activeSelf(); }
    // Child 0 of the pop-up is the title and child 1 the question below it.
    std::string PopupText(int child) { return TextOf(Child(shop().buyPopUpOb, {child})); }
};

// A sale: what it takes from which key, what it adds to which key, and the pop-up's title.
struct Buy {
    int n;
    const char* payKey;
    int price;
    const char* gotKey;
    int got;
    const char* title;
};
// Key boxes have random contents, so their rows watch QuestWNum8, which rises by 1 for each box,
// instead of a currency.
constexpr Buy kBuys[] = {
    {46, "KeyB", 1, "QuestWNum8", 1, "C-Rank Treasure Box"},
    {47, "KeyS", 1, "QuestWNum8", 1, "B-Rank Treasure Box"},
    {48, "KeyG", 1, "QuestWNum8", 1, "A-Rank Treasure Box"},
    {50, "Cash", 100, "Gold", 20000, "Gold 20,000"},
    {51, "Cash", 200, "Gold", 50000, "Gold 50,000"},
    {52, "Cash", 450, "Gold", 135000, "Gold 130,000"},  // the title's own figure; 135,000 are granted
    {61, "Cash", 3000, "Egg", 1, "Phoenix's Egg 1"},
    {80, "Gold", 20000, "Exp", 10000, "Hero-EXP 10,000"},
    {81, "Gold", 50000, "Exp", 25000, "Hero-EXP 25,000"},
    {82, "Gold", 135000, "Exp", 67500, "Hero-EXP 67,500"},
    {302, "Cash", 100, "Energy", 100, "Energy Recharge"},
};

}  // namespace

TEST_F(ShopTest, EveryBuyNumberSellsAtItsExactPriceAndIsRefusedOneBelow) {
    for (const Buy& b : kBuys) {
        SCOPED_TRACE(b.n);
        SetStore("Cash", 0);
        SetStore("Gold", 0);
        // Comes after the two resets because the pay key is often Cash or Gold itself; resetting
        // later would wipe the balance under test.
        SetStore(b.payKey, b.price - 1);
        // Read after the resets, as the key that receives the goods may be Gold, which has just
        // been set to 0.
        const int before = Store(b.gotKey);
        ClearSounds();
        shop().ShopBuy(b.n);
        if (b.n == 302) {
            // The recharge opens at any balance; its buy button refuses and the pop-up stays.
            EXPECT_TRUE(PopupOpen());
            shop().BuyButton();
            EXPECT_TRUE(Played("IE007"));
            EXPECT_TRUE(PopupOpen());
            // Closes the refused recharge so that the sale below starts with no pop-up open, like
            // the other rows.
            shop().EndButton();
        } else {
            EXPECT_TRUE(Played("IE007"));
            EXPECT_FALSE(PopupOpen());
        }
        EXPECT_EQ(Store(b.payKey), b.price - 1);
        EXPECT_EQ(Store(b.gotKey), before);

        SetStore(b.payKey, b.price);
        // Values a sale must change: the save countdown has to come down from 10 to 1 and the
        // quest record has to become marked, so neither check can pass on old state.
        hub().SarverSaveTime = 10;
        hub().Server_Quest = false;
        shop().ShopBuy(b.n);
        ASSERT_TRUE(PopupOpen());
        EXPECT_EQ(shop().buyNum, b.n);
        EXPECT_EQ(PopupText(0), b.title);
        shop().BuyButton();
        EXPECT_FALSE(PopupOpen());
        EXPECT_EQ(Store(b.payKey), 0);
        EXPECT_EQ(Store(b.gotKey), before + b.got);
        EXPECT_TRUE(hub().Server_Quest);
        EXPECT_TRUE(hub().Server_ShopTime);
        EXPECT_EQ(hub().SarverSaveTime, 1);
        Run(2.0f);  // a key box reveals its contents
        // Both reward panels are closed whichever one the sale used, which leaves the next row a
        // screen with nothing open.
        reward().RewardEndButton();
        reward().EndButton();
    }
}

TEST_F(ShopTest, ConfirmationTextsFollowTheLanguageAndAnUnknownNumberOpensEmpty) {
    // Enough for offer 61, which costs 3000 and would otherwise be refused before its text could
    // be read. The same figure at the end proves that nothing was charged.
    SetStore("Cash", 3000);
    shop().ShopBuy(61);
    EXPECT_EQ(PopupText(1), "Gem 1,500\nWould you like to purchase?");
    core::Plain().SetInt("Language", 2);
    shop().ShopBuy(302);
    EXPECT_EQ(PopupText(0), "행동력 충전");
    EXPECT_EQ(PopupText(1), "보석 100개\n행동력 100을 충전하시겠습니까?");
    // 77 belongs to no sale: the pop-up opens with an empty title, and its buy button neither
    // charges nor closes it.
    shop().ShopBuy(77);
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(PopupText(0), "");
    shop().BuyButton();
    EXPECT_TRUE(PopupOpen());
    EXPECT_EQ(Store("Cash"), 3000);
}

TEST_F(ShopTest, TheShortcutSwitchesToTheThirdTabWithoutAPopup) {
    ClearSounds();
    shop().ShopBuy(301);
    EXPECT_FALSE(PopupOpen());
    EXPECT_TRUE(shop().ShopMenu[2]->activeSelf());
    EXPECT_FALSE(shop().ShopMenu[0]->activeSelf());
    EXPECT_TRUE(shop().ShopMenuTap[2]->activeSelf());
    // Exactly one sound is queued, so opening through the shortcut must not add a second click for
    // the tab change.
    EXPECT_EQ(SoundManager::instance().seRequestQueue.size(), 1u);
    EXPECT_TRUE(Played("IE001"));
}

TEST_F(ShopTest, FreeBoxAndFreeEnergyOpenTheBonusPanelOnlyAfterTwentyMinutes) {
    struct Offer {
        int n;
        // A pointer to member lets one loop body drive both timers: hub().*o.wait is FreeBoxTime
        // for offer 45 and FreeEnergyTime for offer 300.
        int TitleManager::*wait;
        int adNum;
    };
    for (const Offer& o : {Offer{45, &TitleManager::FreeBoxTime, 10}, Offer{300, &TitleManager::FreeEnergyTime, 20}}) {
        SCOPED_TRACE(o.n);
        // One second short of twenty minutes, 20 * 60 = 1200, which is the first value that opens
        // the panel.
        hub().*o.wait = 1199;
        ClearSounds();
        shop().ShopBuy(o.n);
        EXPECT_TRUE(Played("IE007"));
        EXPECT_FALSE(shop().AdRewardOb->activeSelf());

        hub().*o.wait = 1200;
        shop().ShopBuy(o.n);
        ASSERT_TRUE(shop().AdRewardOb->activeSelf());
        int pictures = 0;
        // The first ten children are the offer pictures; exactly one may be on, whichever offer
        // was opened.
        for (int k = 0; k < 10; ++k) pictures += Child(shop().AdRewardOb, {k})->activeSelf() ? 1 : 0;
        EXPECT_EQ(pictures, 1);
        // Closing grants nothing and leaves the timer running.
        const int energy = Store("Energy");
        const int boxes = Store(core::keys::QuestDNum(8));
        shop().onAdRewardBuy(0);
        EXPECT_FALSE(shop().AdRewardOb->activeSelf());
        EXPECT_EQ(hub().*o.wait, 1200);
        EXPECT_EQ(Store("Energy"), energy);
        EXPECT_EQ(Store(core::keys::QuestDNum(8)), boxes);

        // The panel was closed above, so it is opened again; this works only because closing left
        // the timer at 1200. An argument of 0 closes without a grant, while 777 grants.
        shop().ShopBuy(o.n);
        shop().onAdRewardBuy(777);
        EXPECT_FALSE(shop().AdRewardOb->activeSelf());
        EXPECT_EQ(shop().mobileServicesBridge->adNum, o.adNum);
        EXPECT_EQ(hub().*o.wait, 0) << "the timer restarts";
        if (o.n == 45) {
            EXPECT_TRUE(reward().RewardLayer1->activeSelf()) << "a box of tier 1 opens";
            EXPECT_EQ(reward().rewardBoxNum, 1);
            EXPECT_EQ(Store(core::keys::QuestDNum(8)), boxes + 1);
            Run(2.0f);
            reward().RewardEndButton();
        } else {
            EXPECT_EQ(Store("Energy"), energy + 10);
            // The hub keeps its own copy of the energy, which must move together with the stored
            // value.
            EXPECT_EQ(hub().Energy, energy + 10);
            EXPECT_EQ(Store(core::keys::QuestDNum(8)), boxes);
            reward().EndButton();
        }
    }
}

TEST_F(ShopTest, SupplyClaimsGrantOncePerFlagAndAlwaysAskForASave) {
    struct Claim {
        const char* flag;
        const char* key;
        int amount;
    };
    const Claim claims[4] = {{"DayGoldOk", "Gold", 15000}, {"DayExpOk", "Exp", 7500}, {"DayGemOk", "Cash", 300},
                             {"DayGem2Ok", "Cash", 100}};
    // The order has to match the claims table and the number passed to Get_30Day, since k indexes
    // all three.
    const TitleShopScript::ObjectRef* buttons[4] = {&shop().Day30GoldButton, &shop().Day30ExpButton,
                                                    &shop().Day30GemButton, &shop().Day30Gem2Button};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // The flag goes in first because initShop decides from it whether the button is shown.
        SetStore(claims[k].flag, 1);
        shop().initShop();
        EXPECT_TRUE((*buttons[k])->activeSelf());
        // Taken again for each claim, as the last two both pay into Cash: 300 and then 100 more.
        const int before = Store(claims[k].key);
        shop().Get_30Day(k);
        EXPECT_EQ(Store(claims[k].key), before + claims[k].amount);
        EXPECT_EQ(Store(claims[k].flag), 0);
        EXPECT_FALSE((*buttons[k])->activeSelf());
        reward().EndButton();

        // Second claim with the flag already at 0. The records are unmarked and the countdown is
        // raised first, so the checks show that a claim which grants nothing still marks both and
        // sets the countdown to 0.
        hub().Server_Money = false;
        hub().Server_ShopTime = false;
        hub().SarverSaveTime = 10;
        shop().Get_30Day(k);
        EXPECT_EQ(Store(claims[k].key), before + claims[k].amount);
        EXPECT_TRUE(hub().Server_Money);
        EXPECT_TRUE(hub().Server_ShopTime);
        EXPECT_EQ(hub().SarverSaveTime, 0);
    }
}

TEST_F(ShopTest, LabelsKeyCountersAndLocksFollowTheStore) {
    SetStore("Gold", 0);
    SetStore("Cash", 1234);
    SetStore("Exp", 0);
    SetStore("KeyB", 0);
    SetStore("KeyS", 3);
    SetStore("LastStage", 51);
    // Storing stage 51 does not lift the lock by itself; the page reads the store in Start, so the
    // lock is still on here and off afterwards.
    EXPECT_TRUE(shop().SummoningLock->activeSelf());
    shop().Start();
    EXPECT_EQ(TextOf(shop().GoldTxt), "0");
    EXPECT_EQ(TextOf(shop().Gold2Txt), "0");
    EXPECT_EQ(TextOf(shop().CashTxt), "1,234");
    EXPECT_EQ(TextOf(shop().ExpTxt), "0");
    // The first figure is the price in keys and the one in brackets the number held. Child 2 of
    // the row is on only where a key is held: off for 0, on for 3.
    EXPECT_EQ(TextOf(Child(shop().Shop2_Ob, {0, 1})), "1 (0)");
    EXPECT_FALSE(Child(shop().Shop2_Ob, {0, 2})->activeSelf());
    EXPECT_EQ(TextOf(Child(shop().Shop2_Ob, {1, 1})), "1 (3)");
    EXPECT_TRUE(Child(shop().Shop2_Ob, {1, 2})->activeSelf());
    EXPECT_FALSE(shop().SummoningLock->activeSelf());
    EXPECT_FALSE(shop().ShopMenuArtifactLock->activeSelf());
}

TEST_F(ShopTest, BoxContentsShowTheTiersChancesAndRanges) {
    // The three texts are read line by line together. The sixth line is Mythril, which tier 4
    // lacks, so it shows 0% and 0~0; tier 5 is the first checked here with 100%.
    shop().InfoPopUp(4);
    EXPECT_TRUE(shop().ShopInfoOb->activeSelf());
    EXPECT_EQ(TextOf(Child(shop().ShopInfoOb, {1})), "(100%)\n(100%)\n(100%)\n(100%)\n(100%)\n(0%)");
    EXPECT_EQ(TextOf(Child(shop().ShopInfoOb, {2})),
              "1370~1781\n685~891\n33~43 (3 types)\n16~21\n30 (2 types)\n0~0");
    shop().InfoPopUp(5);
    EXPECT_EQ(TextOf(Child(shop().ShopInfoOb, {1})), "(100%)\n(100%)\n(100%)\n(100%)\n(100%)\n(100%)");
    shop().InfoPopUp(18);
    EXPECT_EQ(TextOf(Child(shop().ShopInfoOb, {0})),
              "Gold\nHero EXP\nSmelting Stone\nEvolution Crystal\nGem\nMythril");
    EXPECT_EQ(TextOf(Child(shop().ShopInfoOb, {2})),
              "116730~151749\n58365~75875\n1200~1561 (3 types)\n607~789\n310 (2 types)\n41~53");
    // Tier 18 above still has contents, while 19 must blank all four texts instead of keeping
    // those of the tier shown before.
    shop().InfoPopUp(19);
    for (int k = 0; k < 4; ++k) EXPECT_EQ(TextOf(Child(shop().ShopInfoOb, {k})), "");
    shop().InfoPopUpClose();
    EXPECT_FALSE(shop().ShopInfoOb->activeSelf());
}
