// The daily shop's slot codes: the goods, quantity, prices and discount a code sells, and its sold mark.
#include "lobby/DayShopTable.h"

#include "core/StoreKeys.h"

namespace dayshop {

namespace {

// Offsets 0, 1, 2 within every group of three: 10, 20 and 30 percent off.
int DiscountOf(int c) { return 10 * (c % 3 + 1); }
// Multiplies before dividing, since percent / 100 in whole numbers would be 0. Any fraction is
// dropped.
int Less(int full, int percent) { return full * (100 - percent) / 100; }

// The book prices are stored already reduced by 10, 20 and 30 percent, in the order of DiscountOf:
// 252000 is 280000 less 10 percent.
constexpr int kHeroBookGold[3] = {252000, 224000, 196000};
constexpr int kHeroBookGem[3] = {360, 320, 280};
constexpr int kArtifactBookGold[3] = {472500, 420000, 367500};
constexpr int kArtifactBookGem[3] = {675, 600, 525};

}  // namespace

// In the banded goods the offset's group of three sets the quantity and its place in the group the
// discount. Code 7 is group 2, place 1: 24 pieces at 20 percent off, so 30000 becomes 24000 gold
// or 24 gems.
Goods Lookup(int code) {
    Goods g;
    if (code >= 0 && code <= 14) {
        g.reward = 2;
        g.quantity = 8 * (1 + code / 3);
        g.discount = DiscountOf(code);
        g.gold = Less(g.quantity * 1250, g.discount);
        g.gem = g.gold / 1000;
    } else if (code >= 100 && code <= 114) {
        const int c = code - 100;
        g.reward = 3;
        g.quantity = 4 * (1 + c / 3);
        g.discount = DiscountOf(c);
        g.gold = Less(g.quantity * 18750, g.discount);
        // Code 100 shows the need for rounding: 75000 less 10 percent is 67500, which becomes 68
        // gems.
        g.gem = (g.gold + 500) / 1000;  // a half counts up
    } else if (code >= 200 && code <= 202) {
        g = {24, 1, kHeroBookGold[code - 200], kHeroBookGem[code - 200], DiscountOf(code - 200)};
    } else if (code >= 300 && code <= 302) {
        g = {25, 1, kArtifactBookGold[code - 300], kArtifactBookGem[code - 300], DiscountOf(code - 300)};
    } else if (code >= 400 && code <= 414) {
        g.reward = 5;
        g.quantity = 10 * (1 + (code - 400) / 3);
        // Gem price and discount stay 0 in this band; it has a gold price only.
        g.gold = g.quantity * 1000;
    } else if (code >= 1000 && code < 2200 && code % 100 <= 14) {
        const int c = code % 100;
        // The hundreds pick the hero by position in kHeroIds, not by id: code 1203 is entry 2,
        // quantity 8.
        g.reward = 1000 + core::keys::kHeroIds[static_cast<size_t>((code - 1000) / 100)];
        g.quantity = 4 * (1 + c / 3);
        g.discount = DiscountOf(c);
        g.gold = Less(g.quantity * 12500, g.discount);
        g.gem = g.gold / 1000;
    } else if (code >= 5000 && code < 6500 && code % 100 <= 4) {
        const int c = code % 100;
        const int c3 = c >= 3 ? 0 : c;  // offsets 3 and 4 sell as offset 0
        g.reward = 2000 + (code - 5000) / 100 + 1;
        g.quantity = 1;
        g.discount = DiscountOf(c3);
        // Gives 135000, 120000 and 105000, in step with the 10, 20 and 30 percent shown.
        g.gold = 150000 - 15000 * (c3 + 1);
        g.gem = g.gold / 1000;
    }
    return g;
}

// Marking twice changes nothing: 1203 becomes 1299, and 1299 stays 1299. Lookup finds no goods for
// a mark, because 99 lies beyond every band's offsets.
int SoldMark(int code) {
    if (code < 0) return code;
    if (code < 500) return code / 100 * 100 + 99;
    if ((code >= 1000 && code < 2200) || (code >= 5000 && code < 6500)) return code / 100 * 100 + 99;
    return code;
}

}  // namespace dayshop
