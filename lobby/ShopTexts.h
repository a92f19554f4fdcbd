// The shop's literal texts: summon shard lines, confirmation texts, box contents and the daily shop's lines.
#pragma once
#include <string>

namespace shoptexts {

// The shard line under a summoned hero or artifact.
const char* HeroShardLine(bool korean);
const char* ArtifactShardLine(bool korean);

struct Confirm {
    const char* title;
    const char* message;
};
// The confirmation pop-up's title and message of a shop buy number; empty texts for any other number.
Confirm ConfirmOf(int buyNum, bool korean);

// The box-contents pop-up's label, chance and ranges columns of a box tier 1 to 18 (empty outside them).
std::string BoxInfoLabels(int tier, bool korean);
std::string BoxInfoChances(int tier);
std::string BoxInfoRanges(int tier);

// The daily shop: slot k's title, the sale's message with the price written plainly, the paid reset.
std::string DayShopTitle(int slot, bool korean);
std::string DayShopMessage(int slot, int price, bool korean);
const char* DayShopResetTitle(bool korean);
std::string DayShopResetMessage(int price, bool korean);
const char* DayShopEnd(bool korean);
const char* SoldOut(bool korean);

}  // namespace shoptexts
