// The shop's literal texts: summon shard lines, confirmation texts, box contents and the daily shop's lines.
#include "lobby/ShopTexts.h"

#include <array>

namespace shoptexts {

namespace {

// Supplies the shop's wording in Korean or English, chosen by a flag on the call. Fixed sale
// confirmations are found by buy number in one table and box ranges by tier in another, while the
// daily shop's lines are put together on the spot from slot and price. No state is kept, so the
// functions can be called in any order. The three box columns are separate strings meant to be
// read side by side, so a change to the order of contents has to be made in the labels, the
// chances and the range table together.
struct ConfirmRow {
    int buyNum;
    // Korean comes first, and the brace initialisers of the table rely on that order. Both members
    // hold pointers to literals, so a copied Confirm stays valid for the whole run.
    Confirm korean, english;
};

// Two texts differ from the sale they confirm (52 names 130,000 gold, 61 names 1,500 gems); the sale
// follows its own price and grant.
constexpr ConfirmRow kConfirms[] = {
    {46, {"C급 보물상자", "동열쇠 1개\n구입하시겠습니까?"},
     {"C-Rank Treasure Box", "Bronze Key 1\nWould you like to purchase?"}},
    {47, {"B급 보물상자", "은열쇠 1개\n구입하시겠습니까?"},
     {"B-Rank Treasure Box", "Silver Key 1\nWould you like to purchase?"}},
    {48, {"A급 보물상자", "황금열쇠 1개\n구입하시겠습니까?"},
     {"A-Rank Treasure Box", "Golden Key 1\nWould you like to purchase?"}},
    {50, {"골드 20,000개", "보석 100개\n구입하시겠습니까?"}, {"Gold 20,000", "Gem 100\nWould you like to purchase?"}},
    {51, {"골드 50,000개", "보석 200개\n구입하시겠습니까?"}, {"Gold 50,000", "Gem 200\nWould you like to purchase?"}},
    {52, {"골드 130,000개", "보석 450개\n구입하시겠습니까?"},
     {"Gold 130,000", "Gem 450\nWould you like to purchase?"}},
    {61, {"피닉스의 알 1개", "보석 1,500개\n구입하시겠습니까?"},
     {"Phoenix's Egg 1", "Gem 1,500\nWould you like to purchase?"}},
    {80, {"영웅 경험치 10,000개", "골드 20,000개\n구입하시겠습니까?"},
     {"Hero-EXP 10,000", "Gold 20,000\nWould you like to purchase?"}},
    {81, {"영웅 경험치 25,000개", "골드 50,000개\n구입하시겠습니까?"},
     {"Hero-EXP 25,000", "Gold 50,000\nWould you like to purchase?"}},
    {82, {"영웅 경험치 67,500개", "골드 135,000개\n구입하시겠습니까?"},
     {"Hero-EXP 67,500", "Gold 135,000\nWould you like to purchase?"}},
    {302, {"행동력 충전", "보석 100개\n행동력 100을 충전하시겠습니까?"},
     {"Energy Recharge", "Gem 100\n(Energy 100) Would you like to rechage?"}},
};

// Gold, hero experience, smelting stones, evolution crystals, gems and mithril of box tiers 1 to 18.
constexpr std::array<std::array<const char*, 6>, 18> kBoxRanges = {{
    {"100~130", "50~65", "7~9 (3 types)", "2~3", "5 (2 types)", "0~0"},
    {"170~221", "85~111", "9~11 (3 types)", "3~4", "10 (2 types)", "0~0"},
    {"360~468", "180~234", "12~15 (3 types)", "5~7", "15 (2 types)", "0~0"},
    {"1370~1781", "685~891", "33~43 (3 types)", "16~21", "30 (2 types)", "0~0"},
    {"2590~3367", "1295~1684", "46~60 (3 types)", "24~31", "50 (2 types)", "1~1"},
    {"4410~5733", "2205~2867", "65~85 (3 types)", "34~44", "70 (2 types)", "3~3"},
    {"6950~9035", "3475~4518", "92~119 (3 types)", "47~61", "90 (2 types)", "5~6"},
    {"10330~13429", "5165~6715", "126~164 (3 types)", "65~85", "110 (2 types)", "7~9"},
    {"14670~19071", "7335~9536", "171~222 (3 types)", "88~114", "130 (2 types)", "9~12"},
    {"20090~26117", "10045~13059", "226~294 (3 types)", "116~151", "150 (2 types)", "12~16"},
    {"26710~34723", "13355~17362", "293~381 (3 types)", "150~195", "170 (2 types)", "15~20"},
    {"34650~45045", "17325~22523", "374~486 (3 types)", "191~248", "190 (2 types)", "18~24"},
    {"44030~57239", "22015~28620", "468~609 (3 types)", "239~310", "210 (2 types)", "21~28"},
    {"54970~71461", "27485~35731", "579~752 (3 types)", "294~383", "230 (2 types)", "25~32"},
    {"67590~87867", "33795~43934", "706~918 (3 types)", "359~466", "250 (2 types)", "29~37"},
    {"82010~106613", "41005~53307", "851~1107 (3 types)", "432~561", "270 (2 types)", "33~42"},
    {"98350~127855", "49175~63928", "1016~1320 (3 types)", "514~669", "290 (2 types)", "37~48"},
    {"116730~151749", "58365~75875", "1200~1561 (3 types)", "607~789", "310 (2 types)", "41~53"},
}};

}  // namespace

// The count is part of the literal and not worked out from a grant, so another amount means
// editing both languages.
const char* HeroShardLine(bool korean) { return korean ? "영웅 조각 x5" : "Hero Shards x5"; }
const char* ArtifactShardLine(bool korean) { return korean ? "유물 조각 x1" : "Shard x1"; }

// Walks the table from the top and returns the first row with the number; the order of rows
// doesn't matter while the numbers stay unique. Number 50 in English gives the title "Gold 20,000"
// and a message that starts with "Gem 100". Amounts are plain text here, so a new price needs its
// row edited in both languages.
Confirm ConfirmOf(int buyNum, bool korean) {
    for (const ConfirmRow& row : kConfirms)
        if (row.buyNum == buyNum) return korean ? row.korean : row.english;
    // Empty literals rather than null pointers, so a caller can build a string from either member
    // without a check.
    return {"", ""};
}

// Six lines with breaks only between them, in the column order of kBoxRanges, so that line n here
// names line n of the other two columns.
std::string BoxInfoLabels(int tier, bool korean) {
    if (tier < 1 || tier > 18) return "";
    return korean ? "골드\n영웅 경험치\n제련석\n진화의 결정\n보석\n미스릴 원석"
                  : "Gold\nHero EXP\nSmelting Stone\nEvolution Crystal\nGem\nMythril";
}

// The two texts differ just in the last line, mithril: tiers 1 to 4 have the range "0~0" in
// kBoxRanges and so show 0%, while tier 5 is the first with a real amount, "1~1".
std::string BoxInfoChances(int tier) {
    if (tier < 1 || tier > 18) return "";
    return tier <= 4 ? "(100%)\n(100%)\n(100%)\n(100%)\n(100%)\n(0%)" : "(100%)\n(100%)\n(100%)\n(100%)\n(100%)\n(100%)";
}

// Joins the six cells of one table row with line breaks. Tier 5 reads row 4, so its text begins
// with "2590~3367" and ends with "1~1".
std::string BoxInfoRanges(int tier) {
    // Also guards the index below: tier 0 would become -1 and, cast to size_t, a huge row number.
    if (tier < 1 || tier > 18) return "";
    std::string s;
    for (const char* cell : kBoxRanges[static_cast<size_t>(tier - 1)]) {
        // The break goes before a cell and is skipped while the text is empty, so there is none at
        // the start or the end. This works because no cell is an empty string.
        if (!s.empty()) s += "\n";
        s += cell;
    }
    return s;
}

// The slot goes in as given, without a range check: 3 gives "No.3 Daily Shop Goods".
std::string DayShopTitle(int slot, bool korean) {
    const std::string k = std::to_string(slot);
    return korean ? "일일상점 상품 " + k + "번" : "No." + k + " Daily Shop Goods";
}

// The currency follows from the slot alone: up to 3 it is gold, above that gems. Slot 2 at 5000
// begins "Gold 5000", slot 4 at 300 "Gem 300".
std::string DayShopMessage(int slot, int price, bool korean) {
    const std::string p = std::to_string(price);
    // The brackets are needed because + binds tighter than ?:, and without them the price would
    // join the gem text alone.
    if (korean) return (slot <= 3 ? "골드 " : "보석 ") + p + "개 \n구입하시겠습니까?";
    return (slot <= 3 ? "Gold " : "Gem ") + p + "\nWould you like to purchase?";
}

const char* DayShopResetTitle(bool korean) { return korean ? "일일상점 초기화" : "Daily Shop Reset"; }

// The reset is worded in gems whatever the price, so 50 begins "Gem 50".
std::string DayShopResetMessage(int price, bool korean) {
    const std::string p = std::to_string(price);
    return korean ? "보석 " + p + "개 \n일일상점을 초기화하시겠습니까?" : "Gem " + p + "\nWould you like to reset?";
}

const char* DayShopEnd(bool korean) { return korean ? "종료" : "End"; }
const char* SoldOut(bool korean) { return korean ? "판매완료" : "Sold Out"; }

}  // namespace shoptexts
