// The daily shop: the slot-code table, the roll over scripted draws, slots shown from stored codes, the sale
// and its sold mark, and the paid reset's cost ladder.
#include <string>

#include "core/StoreKeys.h"
#include "lobby/DayShopTable.h"
#include "lobby/TitleShopScript.h"
#include "tests/lobby/LobbyFixture.h"

using battleui::Child;

namespace {

// Drives the daily shop from its stored slot codes: one number per slot tells the goods, the
// amount, the price and whether it is sold. The table tests call the code lookup directly; the
// others script the random draws or write codes to the store, then read back the store, the labels
// and the sounds. Buying takes two steps, ShopBuy to open the pop-up and BuyButton to confirm it.
class DayShopTest : public LobbyTest {
  protected:
    // Language 1 gives the English texts expected below; the sale test switches to 2 at its end
    // for the Korean one.
    void SetUp() override {
        LobbyTest::SetUp();
        core::Plain().SetInt("Language", 1);
    }
    TitleShopScript& shop() { return *hub()._TitleShop->GetComponent<TitleShopScript>(); }
    // Slots are numbered from 1, as in their store keys, while child objects count from 0.
    engine::GameObject* Slot(int k) { return Child(shop().Shop5_Ob, {k - 1}); }
    std::string SlotText(int k, int part) { return TextOf(Child(Slot(k), {part})); }
    // Writes the codes past the random roll. The redraw is needed because labels and dayShopPrice
    // are taken from the store when the shop is drawn.
    void Slots(const std::array<int, 6>& codes) {
        for (int k = 0; k < 6; ++k) SetStore(core::keys::DaySlot(k + 1), codes[k]);
        shop().initDayShop();
    }
    // A missing image gives its own text, so it can't be mistaken for an image with an empty
    // sprite.
    static std::string Sprite(engine::GameObject* o) {
        auto* image = battleui::Part<engine::Image>(o);
        return image ? image->sprite : "<no image>";
    }
};

struct Row {
    int code;
    dayshop::Goods goods;
};
// In the stone and mithril bands the last two digits n give n / 3 + 1 packs, and n % 3 picks 10,
// 20 or 30 percent off. Code 114 has n = 14: five packs of 4 make 20, and 375000 less 30 percent
// is 262500 gold. At 1000 gold a gem that is 262.5, rounded up to 263.
constexpr Row kRows[] = {
    {0, {2, 8, 9000, 9, 10}},          {2, {2, 8, 7000, 7, 30}},          {14, {2, 40, 35000, 35, 30}},
    {100, {3, 4, 67500, 68, 10}},      {102, {3, 4, 52500, 53, 30}},      {106, {3, 12, 202500, 203, 10}},
    {114, {3, 20, 262500, 263, 30}},   {200, {24, 1, 252000, 360, 10}},   {202, {24, 1, 196000, 280, 30}},
    {301, {25, 1, 420000, 600, 20}},   {400, {5, 10, 10000, 0, 0}},       {414, {5, 50, 50000, 0, 0}},
    {1000, {1001, 4, 45000, 45, 10}},  {1305, {1004, 8, 70000, 70, 30}},  {2114, {1104, 20, 175000, 175, 30}},
    {5000, {2001, 1, 135000, 135, 10}}, {5004, {2001, 1, 135000, 135, 10}}, {6401, {2015, 1, 120000, 120, 20}},
    {6402, {2015, 1, 105000, 105, 30}},
    // Outside the table, sold marks among them: nothing at no price.
    {-1, {}}, {15, {}}, {99, {}}, {199, {}}, {415, {}}, {499, {}}, {1015, {}}, {1099, {}}, {2200, {}},
    {5005, {}}, {6500, {}},
};

}  // namespace

TEST(DayShopTable, EveryBandSellsItsGoodsAtItsPricesAndDiscount) {
    for (const Row& r : kRows) {
        const dayshop::Goods g = dayshop::Lookup(r.code);
        EXPECT_EQ(g.reward, r.goods.reward) << r.code;
        EXPECT_EQ(g.quantity, r.goods.quantity) << r.code;
        EXPECT_EQ(g.gold, r.goods.gold) << r.code;
        EXPECT_EQ(g.gem, r.goods.gem) << r.code;
        EXPECT_EQ(g.discount, r.goods.discount) << r.code;
    }
}

TEST(DayShopTable, ASoldSlotStoresTheLastCodeOfItsBand) {
    // The mark keeps the hundreds and sets the last two digits to 99, so 2114 becomes 2199. Lookup
    // finds no goods there, yet the band still tells which picture to show.
    const std::pair<int, int> marks[] = {{7, 99},     {113, 199},   {201, 299},   {300, 399},
                                         {412, 499},  {1000, 1099}, {2114, 2199}, {5000, 5099}, {6404, 6499}};
    for (auto [code, mark] : marks) EXPECT_EQ(dayshop::SoldMark(code), mark) << code;
}

TEST_F(DayShopTest, TheRollDrawsEachSlotFromItsFamilies) {
    // Slot 1: a = 7, hero (low 3, hero 2); slot 2: 13 of 25, mithril 4; slot 3: gems 14; slot 4: r = 3, stones
    // 5; slot 5: r = 28, artifact (low 2, artifact 7); slot 6: r = 2, artifact (low 4, artifact 14).
    eng.random().Script({7, 3, 2, 13, 4, 14, 3, 5, 28, 2, 7, 2, 4, 14});
    hub().ResetDayShop();
    // Hero and artifact codes are the band's start plus 100 times the item drawn plus the low
    // draw: 2 and 7 in slot 5 give 5000 + 700 + 2 = 5702.
    const int expected[6] = {1203, 104, 414, 5, 5702, 6404};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Store(core::keys::DaySlot(k + 1)), expected[k]) << k + 1;
    EXPECT_TRUE(hub().Server_ShopTime);
    EXPECT_EQ(shop().dayShopPrice[2], 50000) << "the shop is redrawn";

    struct Case {
        std::vector<double> draws;
        int slot;
        int code;
    };
    const Case cases[] = {
        {{2, 6}, 1, 106},                 // slot 1 a = 2: mithril
        {{0, 9}, 1, 9},                   // slot 1 otherwise: stones
        {{0, 1, 3, 5}, 2, 5503},          // slot 2 d = 1: artifact
        {{0, 0, 1, 11}, 2, 2101},         // slot 2 otherwise: hero
        {{9, 2}, 4, 102},                 // slot 4 r = 9: mithril
        {{0, 7, 4}, 4, 1407},             // slot 4 r = 0: hero
        {{72, 1, 1}, 5, 1101},            // slot 5 r = 72: hero
        {{77, 8}, 5, 108},                // slot 5 r = 77: mithril
        {{24, 0, 0}, 5, 5000},            // slot 5 r = 24: artifact
        {{3, 0, 0}, 6, 1000},             // slot 6 r = 3: hero
        {{5, 1, 1}, 6, 5101},             // slot 6 r = 5: artifact
        {{99, 2, 3}, 6, 1302},            // slot 6 r = 99 (index 96): hero
    };
    for (const Case& c : cases) {
        std::vector<double> draws;
        // Slot 1 stones (2 draws), slot 2 hero shards (4), slot 3 (1), slot 4 stones (2), slot 5 mithril (2).
        const std::vector<double> before[6] = {{},
                                               {0, 0},
                                               {0, 0, 0, 0, 0, 0},
                                               {0, 0, 0, 0, 0, 0, 0},
                                               {0, 0, 0, 0, 0, 0, 0, 3, 0},
                                               {0, 0, 0, 0, 0, 0, 0, 3, 0, 10, 0}};
        draws = before[c.slot - 1];
        draws.insert(draws.end(), c.draws.begin(), c.draws.end());
        eng.random().Script(draws);
        hub().ResetDayShop();
        // Drops any draws left over, so that they can't shift the next case.
        eng.random().ClearScript();
        EXPECT_EQ(Store(core::keys::DaySlot(c.slot)), c.code) << "slot " << c.slot;
    }
}

TEST_F(DayShopTest, SlotsShowFromStoredCodesWithPricesAndPercentages) {
    SetStore("DayShopLv", 4);
    // Slots 1 to 3 show gold prices and 4 to 6 gem prices: mithril code 106 in slot 4 reads 203,
    // not 202,500.
    Slots({2, 102, 414, 106, 1305, 5102});
    EXPECT_EQ(SlotText(1, 2), "8");
    EXPECT_EQ(SlotText(1, 3), "7,000");
    EXPECT_EQ(SlotText(1, 4), "30%");
    EXPECT_EQ(SlotText(2, 3), "52,500");
    EXPECT_EQ(SlotText(3, 3), "50,000");
    EXPECT_EQ(SlotText(3, 4), "") << "the gems-for-gold slot shows no percentage of its own";
    EXPECT_EQ(SlotText(4, 3), "203");
    EXPECT_EQ(SlotText(4, 4), "10%");
    EXPECT_EQ(SlotText(5, 2), "8");
    EXPECT_EQ(SlotText(5, 3), "70");
    EXPECT_EQ(SlotText(6, 3), "105");
    EXPECT_EQ(SlotText(6, 4), "30%");
    EXPECT_EQ(Sprite(Child(Slot(2), {0})), "Icon/Common_Cash_Mithril");
    // Stones and mithril use the plain picture; heroes and artifacts use this card instead, with
    // its own child for each of the two kinds.
    EXPECT_FALSE(Child(Slot(2), {1})->activeSelf());
    EXPECT_TRUE(Child(Slot(5), {1, 0})->activeSelf());
    // Code 1305 is 305 into the hero band, and 305 / 100 + 1 is hero 4.
    EXPECT_EQ(Sprite(Child(Slot(5), {1, 2})), "Army/Hero_Ch004");
    EXPECT_TRUE(Child(Slot(6), {1, 1})->activeSelf());
    EXPECT_EQ(Sprite(Child(Slot(6), {1, 2})), "Card/Play_CardOb002");
    EXPECT_EQ(shop().dayShopPrice, (std::array<int, 6>{7000, 52500, 50000, 203, 70, 105}));
    EXPECT_EQ(TextOf(Child(shop().Shop5_Ob, {6, 0})), "220");
    EXPECT_EQ(TextOf(Child(shop().Shop5_Ob, {6, 1})), "(4/5)");
}

TEST_F(DayShopTest, ASlotSellsAtItsExactPriceOnceAndThenShowsSoldOut) {
    Slots({2, 102, 414, 106, 1305, 5102});
    struct Sale {
        int slot;
        const char* payKey;
        int price;
        const char* gotKey;
        int got;
        int mark;
        const char* message;
    };
    const Sale sales[] = {
        {1, "Gold", 7000, "Evolve", 8, 99, "Gold 7000\nWould you like to purchase?"},
        {4, "Cash", 203, "Mithril", 12, 199, "Gem 203\nWould you like to purchase?"},
        {5, "Cash", 70, "HeroPiece004", 8, 1399, "Gem 70\nWould you like to purchase?"},
        {6, "Cash", 105, "ArtiPiece002", 1, 5199, "Gem 105\nWould you like to purchase?"},
    };
    for (const Sale& s : sales) {
        SCOPED_TRACE(s.slot);
        // One short of the price must be refused before the pop-up opens.
        SetStore(s.payKey, s.price - 1);
        ClearSounds();
        // Product numbers 1001 to 1006 are the six slots; 1000 itself is the paid reset.
        shop().ShopBuy(1000 + s.slot);
        EXPECT_TRUE(Played("IE007"));
        EXPECT_FALSE(shop().buyPopUpOb->activeSelf());

        // The exact price must be enough, and the purchase then leaves 0.
        SetStore(s.payKey, s.price);
        const int before = Store(s.gotKey);
        shop().ShopBuy(1000 + s.slot);
        ASSERT_TRUE(shop().buyPopUpOb->activeSelf());
        EXPECT_EQ(TextOf(Child(shop().buyPopUpOb, {0})), "No." + std::to_string(s.slot) + " Daily Shop Goods");
        EXPECT_EQ(TextOf(Child(shop().buyPopUpOb, {1})), s.message);
        shop().BuyButton();
        EXPECT_FALSE(shop().buyPopUpOb->activeSelf());
        EXPECT_EQ(Store(s.payKey), 0);
        EXPECT_EQ(Store(s.gotKey), before + s.got);
        EXPECT_EQ(Store(core::keys::DaySlot(s.slot)), s.mark);
        EXPECT_EQ(SlotText(s.slot, 3), "Sold Out");
        EXPECT_EQ(SlotText(s.slot, 4), "-%");
        EXPECT_EQ(SlotText(s.slot, 2), "");
        EXPECT_EQ(shop().dayShopPrice[s.slot - 1], 0);
        reward().EndButton();

        // With plenty to spend, the refusal can come only from the slot being sold, not from a
        // lack of money.
        SetStore(s.payKey, 1000000);
        ClearSounds();
        shop().ShopBuy(1000 + s.slot);
        EXPECT_TRUE(Played("IE007")) << "a sold slot is refused";
        EXPECT_EQ(Store(s.payKey), 1000000);
    }
    // The stored marks are 199 and 1399 by now, and the pictures are still found from their bands.
    EXPECT_EQ(Sprite(Child(Slot(4), {0})), "Icon/Common_Cash_Mithril") << "a sold slot keeps its picture";
    EXPECT_EQ(Sprite(Child(Slot(5), {1, 2})), "Army/Hero_Ch004");
    core::Plain().SetInt("Language", 2);
    shop().initDayShop();
    EXPECT_EQ(SlotText(1, 3), "판매완료");
}

TEST_F(DayShopTest, PaidResetsClimbTheirLadderToTheFifthAndThenEnd) {
    // The price is chosen by DayShopLv, the number of paid resets already made.
    const int prices[5] = {20, 40, 80, 140, 220};
    SetStore("DayShopLv", 0);
    shop().initDayShop();
    for (int lv = 0; lv < 5; ++lv) {
        SCOPED_TRACE(lv);
        // The shop is drawn by hand only before the loop, so from the second pass on this also
        // shows that the purchase itself moved the price up.
        EXPECT_EQ(shop().dayShopResetPrice, prices[lv]);
        EXPECT_EQ(TextOf(Child(shop().Shop5_Ob, {6, 1})), "(" + std::to_string(lv) + "/5)");
        SetStore("Cash", prices[lv] - 1);
        ClearSounds();
        shop().ShopBuy(1000);
        EXPECT_TRUE(Played("IE007"));
        EXPECT_FALSE(shop().buyPopUpOb->activeSelf());

        SetStore("Cash", prices[lv]);
        shop().ShopBuy(1000);
        EXPECT_EQ(TextOf(Child(shop().buyPopUpOb, {1})),
                  "Gem " + std::to_string(prices[lv]) + "\nWould you like to reset?");
        // The same draws as in the roll test, so slot 1 must come out as 1203, which proves that
        // paying really rolled new goods.
        eng.random().Script({7, 3, 2, 13, 4, 14, 3, 5, 28, 2, 7, 2, 4, 14});
        ClearSounds();
        shop().BuyButton();
        EXPECT_TRUE(Played("IE010"));
        EXPECT_EQ(Store("Cash"), 0);
        EXPECT_EQ(Store("DayShopLv"), lv + 1);
        EXPECT_EQ(Store(core::keys::DaySlot(1)), 1203);
        eng.random().ClearScript();
    }
    // After the fifth reset the price is 0, which must mean none left and not a free one. The 1000
    // gems set below rule out a refusal for lack of money.
    EXPECT_EQ(shop().dayShopResetPrice, 0);
    EXPECT_EQ(TextOf(Child(shop().Shop5_Ob, {6, 0})), "End");
    EXPECT_EQ(TextOf(Child(shop().Shop5_Ob, {6, 1})), "(5/5)");
    SetStore("Cash", 1000);
    ClearSounds();
    shop().ShopBuy(1000);
    EXPECT_TRUE(Played("IE007"));
    EXPECT_EQ(Store("Cash"), 1000);
}
