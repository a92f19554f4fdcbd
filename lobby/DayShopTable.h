// The daily shop's slot codes: the goods, quantity, prices and discount a code sells, and its sold mark.
#pragma once

namespace dayshop {

struct Goods {
    int reward = 0;    // reward-type code granted, 0 for none
    int quantity = 0;  // ItemTotal
    int gold = 0;      // GoldPrice
    int gem = 0;       // GemPrice
    int discount = 0;  // PriceDC and GemPriceDC, in percent
};

// What a slot code sells; a code outside the table (a sold mark among them) sells nothing at no price.
Goods Lookup(int code);
// The last code of the code's band, which a slot stores once sold (its picture stays that of its goods).
int SoldMark(int code);

}  // namespace dayshop
