// The table of every store key and key family: store, type, cloud record and member, login-wipe rule.
#include "core/StoreKeySchema.h"

namespace core::keys {
namespace {

using store::ValueType;
using enum NumberForm;

// A plain-store key (settings and login).
constexpr KeyFamily Setting(std::string_view key, ValueType type, WipeRule wipe) {
    // The form keeps its default None, which makes the prefix the entire key. The wipe rule has no
    // default here, so each setting has to state what the login wipe does with it. The record
    // stays empty, and no row below wraps a setting in In, so these keys stay on the device.
    KeyFamily f;
    f.table = 'A';
    f.prefix = key;
    f.store = StoreKind::Plain;
    f.type = type;
    f.wipe = wipe;
    return f;
}
// A literal scrambled-store key.
constexpr KeyFamily Key(char table, std::string_view key) {
    // Relies on the defaults of KeyFamily: scrambled store, Int value, cleared by the wipe, no
    // cloud record. The row is therefore local to the device until In wraps it, as with "Mode" and
    // "Stage".
    KeyFamily f;
    f.table = table;
    f.prefix = key;
    return f;
}
// A scrambled-store family: prefix + number + suffix.
constexpr KeyFamily Family(char table, std::string_view prefix, NumberForm form, int first, int last,
                           std::string_view suffix = {}) {
    // Starts from a literal key and makes it a family by giving it a form and a range. first2 and
    // last2 keep their defaults 0 and -1, an empty range, which is how twoNumbers() tells that
    // there is no second number. Both ends of the range are included: "ItemInven" with Two, 0 to
    // 5, spells "ItemInven00" to "ItemInven05".
    KeyFamily f = Key(table, prefix);
    f.form = form;
    f.first = first;
    f.last = last;
    f.suffix = suffix;
    return f;
}
// The same with a second number after the middle text.
constexpr KeyFamily Family2(char table, std::string_view prefix, int first, int last, std::string_view middle,
                            int first2, int last2, std::string_view suffix = {}) {
    // The first number is plain by default, so prefix "HeroSlot", middle "_" and the numbers 2 and
    // 4 spell "HeroSlot2_4". The second number has no form of its own: KeyOf writes it, and
    // FindKey reads it, as plain decimal. last2 must not be below first2, or the family would
    // count as having one number and lose its middle text.
    KeyFamily f = Family(table, prefix, Plain, first, last, suffix);
    f.middle = middle;
    f.first2 = first2;
    f.last2 = last2;
    return f;
}
// The range 1 to 104 only encloses the hero ids; ForEachKey and FindKey drop the numbers that are
// not in kHeroIds. A new hero with an id above 104 therefore needs this bound raised as well as
// the id list, and the same bound is written out again in the "GearLv" row. The group letter is
// chosen by prefix: shards go to D, the other hero families to E.
constexpr KeyFamily HeroFamily(std::string_view prefix, std::string_view suffix = {}) {
    return Family(prefix == "HeroPiece" ? 'D' : 'E', prefix, Hero, 1, 104, suffix);
}
// Changes the first number from plain to hero form, for a family that Family2 has built. With hero
// 51 and slot 0 the key becomes "Hero051GearLv0" instead of "Hero51GearLv0", and numbers that are
// not hero ids are left out. The second number stays plain.
constexpr KeyFamily OfHeroes(KeyFamily f) {
    f.form = Hero;
    return f;
}
// Carried by a cloud record.
constexpr KeyFamily In(KeyFamily f, std::string_view record, std::string_view subRecord,
                       std::string_view member = "{key}") {
    // Names the place in the cloud data without touching how the key is spelled in the store. For
    // "Hero051Lv" the sub-record "H{n}" becomes "H51" and the member is "Lv"; placeholders insert
    // plain decimals, so the padding of the key does not carry over. Leaving out the member keeps
    // the key's own name, while an explicit empty one marks the star keys.
    f.record = record;
    f.subRecord = subRecord;
    f.member = member;
    return f;
}
// Alters the value type alone, so it can go inside or outside In: the "SCoupon" row wraps In, the
// "ServerCoupon" row wraps a bare family. Rows without it, apart from the settings, which state
// their type, hold an Int.
constexpr KeyFamily Text(KeyFamily f) {
    f.type = ValueType::String;
    return f;
}
// Stores only the name of the limiting key, not its value. ForEachKey asks its caller for the
// value at the time of the walk, so the number of star keys follows the player's progress. FindKey
// ignores the limit and accepts a star key anywhere in the family's fixed range.
constexpr KeyFamily UpTo(KeyFamily f, std::string_view key) {
    f.upTo = key;
    return f;
}

// Row order carries meaning: keys are walked in this order, and a sub-record's members come out in
// it, so a row sits with its record rather than its group letter, as "Energy" of group C does
// under "ShopTime". The ranges of "{k}" families matter too: "HeroSlot2_4" is member "_9", and
// widening the second range would renumber later members. "OptionEstage" appears twice, once per
// store, and FindKey tells them apart by store. "ShopPackage" is split because only 1 to 5 travel;
// 6 to 8 stay on the device.
constexpr KeyFamily kTable[] = {
    // A. Settings and login (plain store).
    Setting("Language", ValueType::Int, WipeRule::Kept),
    Setting("OptionBgm", ValueType::Float, WipeRule::Kept),
    Setting("OptionSe", ValueType::Float, WipeRule::Kept),
    Setting("SelectTeam", ValueType::Int, WipeRule::Kept),
    Setting("GameX2", ValueType::Int, WipeRule::Kept),
    Setting("MapDeck", ValueType::Int, WipeRule::Cleared),
    Setting("Push", ValueType::Int, WipeRule::Kept),
    Setting("ProfileIcon", ValueType::Int, WipeRule::Kept),
    Setting("Review", ValueType::Int, WipeRule::Kept),
    Setting("Story", ValueType::Int, WipeRule::Kept),
    Setting("Login", ValueType::Int, WipeRule::LoginMode),
    Setting("OptionEstage", ValueType::Int, WipeRule::Kept),
    Setting("Em", ValueType::String, WipeRule::AccountName),

    // B. Scene hand-over.
    Key('B', "Mode"),
    Key('B', "Stage"),
    Key('B', "DG_Stage_S"),
    Key('B', "GameClearOn"),
    Key('B', "GameOverOn"),

    // Record "Inventory": wallet (C), items and shards (D).
    In(Key('C', "Gold"), "Inventory", "Money"),
    In(Key('C', "Cash"), "Inventory", "Money"),
    In(Key('C', "Exp"), "Inventory", "Money"),
    In(Key('C', "Evolve"), "Inventory", "Money"),
    In(Key('C', "Mithril"), "Inventory", "Money"),
    In(Key('C', "KeyB"), "Inventory", "Money"),
    In(Key('C', "KeyS"), "Inventory", "Money"),
    In(Key('C', "KeyG"), "Inventory", "Money"),
    In(Family('D', "ItemInven", Two, 0, 5), "Inventory", "ItemInven", "It{n}"),
    In(Family('D', "smeltStorn", Two, 0, 5), "Inventory", "ItemInven", "sm{n}"),
    In(Key('D', "Seed01"), "Inventory", "ItemInven", "se0"),
    In(Key('D', "Seed02"), "Inventory", "ItemInven", "se1"),
    In(Key('D', "Seed03"), "Inventory", "ItemInven", "se2"),
    In(Key('D', "Seed00"), "Inventory", "ItemInven", "se3"),
    In(Key('D', "Egg"), "Inventory", "ItemInven", "egg"),
    In(Key('D', "E_Battery"), "Inventory", "ItemInven", "eb"),
    In(HeroFamily("HeroPiece"), "Inventory", "HeroPiece", "_{n}"),
    In(Family('D', "ArtiPiece", Three, 1, 15), "Inventory", "ArtiPiece", "_{n}"),

    // Record "Map": progress of the modes (G).
    In(Key('G', "LastStage"), "Map", "Map"),
    In(Key('G', "E_LastStage"), "Map", "Map"),
    In(Key('G', "SanctuaryF"), "Map", "Map"),
    In(Family('G', "DG_Stage", Plain, 1, 3), "Map", "Map"),
    In(Family('G', "Dungeon", Two, 1, 3), "Map", "Map"),
    In(Key('G', "BF01Wave"), "Map", "Map", "BF1W"),
    In(Key('G', "BF01Box"), "Map", "Map", "BF1Box"),
    In(Key('G', "BF01Best"), "Map", "Map", "BF1Best"),
    In(Key('G', "BF01Rank"), "Map", "Map", "BF1Rank"),
    In(Key('G', "BF01Rward"), "Map", "Map", "BF1Rward"),
    In(Family('G', "Mt", Plain, 1, 3, "Wave"), "Map", "Map", "Mt{n}W"),
    In(Family('G', "Mt", Plain, 1, 3, "Box"), "Map", "Map"),
    In(Family('G', "Mt", Plain, 1, 3, "Best"), "Map", "Map"),
    In(Key('G', "MtRank"), "Map", "Map"),
    In(Key('G', "MtRward"), "Map", "Map"),
    In(Key('G', "TtowerF"), "Map", "Map"),
    UpTo(In(Family('G', "StageStar", Plain, 1, 600), "Map", "MapStar", ""), "LastStage"),
    UpTo(In(Family('G', "E_StageStar", Plain, 1, 600), "Map", "EMapStar", ""), "E_LastStage"),
    Key('G', "OptionEstage"),

    // Record "ShopTime": shop, day offers and timers (H), with the energy of the wallet (C).
    In(Key('H', "GamePlayDay"), "ShopTime", "Shop"),
    In(Family('H', "ShopPackage", Plain, 1, 5), "ShopTime", "Shop", "Shop{n}"),
    Family('H', "ShopPackage", Plain, 6, 8),
    In(Key('H', "ShopGemOnly"), "ShopTime", "Shop", "GemOnly"),
    In(Family('H', "Gift", Two, 1, 3), "ShopTime", "Shop"),
    In(Key('H', "DayShopLv"), "ShopTime", "Shop", "DShopLv"),
    In(Family('H', "DaySlot", Plain, 1, 6), "ShopTime", "Shop", "DSlot{n}"),
    In(Family('H', "TShop", Plain, 1, 3), "ShopTime", "Shop"),
    In(Key('H', "AttendanceDay"), "ShopTime", "time"),
    In(Key('H', "QuestWeekDay"), "ShopTime", "time", "QuestWDay"),
    In(Key('H', "DayGold"), "ShopTime", "time"),
    In(Key('H', "DayExp"), "ShopTime", "time"),
    In(Key('H', "DayGem"), "ShopTime", "time"),
    In(Key('H', "DayGem2"), "ShopTime", "time"),
    In(Key('H', "DayGoldOk"), "ShopTime", "time", "Day1"),
    In(Key('H', "DayExpOk"), "ShopTime", "time", "Day2"),
    In(Key('H', "DayGemOk"), "ShopTime", "time", "Day3"),
    In(Key('H', "DayGem2Ok"), "ShopTime", "time", "Day4"),
    In(Key('C', "Energy"), "ShopTime", "time"),
    In(Key('H', "EnergyTime"), "ShopTime", "time", "EnergyT"),
    In(Key('H', "AutoTime"), "ShopTime", "time"),
    In(Key('H', "FreeBoxTime"), "ShopTime", "time", "FreeTime"),
    In(Key('H', "FreeEnergyTime"), "ShopTime", "time", "EFreeTime"),
    In(Key('H', "PASSDay"), "ShopTime", "time"),
    In(Key('H', "AutoFree"), "ShopTime", "time"),
    In(Key('H', "AutoPlay"), "ShopTime", "time"),

    // Record "UserRank" (flat): user rank (I).
    In(Key('I', "UserRank"), "UserRank", ""),
    In(Key('I', "UserRankExp"), "UserRank", ""),
    In(Key('I', "StarGetKey"), "UserRank", ""),

    // Record "Event" (flat): events and the newcomer chain (J).
    In(Key('J', "DayEvent"), "Event", ""),
    In(Key('J', "DayEventNum"), "Event", ""),
    In(Key('J', "HuntEvent"), "Event", ""),
    In(Key('J', "HuntEventNum"), "Event", ""),
    In(Key('J', "EHuntEvent"), "Event", ""),
    In(Key('J', "EHuntEventNum"), "Event", ""),
    In(Key('J', "SumEvent"), "Event", ""),
    In(Key('J', "SumEventNum"), "Event", ""),
    In(Key('J', "NewbieQ"), "Event", ""),
    In(Key('J', "NewbieEvent"), "Event", ""),
    In(Key('J', "NewbieEventNum"), "Event", ""),
    // The first-hero-summon flag travels as one more member, so the rule holds once per account.
    In(Key('J', "NewbieQ_3"), "Event", ""),

    // Record "Quest": quests and passes (K).
    In(Family('K', "QuestDay", Plain, 0, 9), "Quest", "QuestDay", "D{n}"),
    In(Family('K', "QuestDNum", Plain, 0, 9), "Quest", "QuestDNum", "DNum{n}"),
    In(Family('K', "QuestWeek", Plain, 0, 9), "Quest", "QuestWeek", "W{n}"),
    In(Family('K', "QuestWNum", Plain, 0, 9), "Quest", "QuestWNum", "WNum{n}"),
    In(Family('K', "QuestDayBox", Plain, 0, 4), "Quest", "QuestDayBox", "DBox{n}"),
    In(Family('K', "QuestWeekBox", Plain, 0, 4), "Quest", "QuestWeekBox", "WBox{n}"),
    In(Key('K', "FamePass"), "Quest", "FamePassOk"),
    In(Key('K', "FameRank"), "Quest", "FamePassOk"),
    In(Key('K', "FameExp"), "Quest", "FamePassOk"),
    In(Family('K', "FamePassOk", Two, 0, 24), "Quest", "FamePassOk", "_{n}"),
    In(Key('K', "FamePass2"), "Quest", "FamePassOk"),
    In(Family('K', "FamePass2Ok", Two, 0, 24), "Quest", "FamePassOk", "S{n}"),

    // Record "HeroArti": heroes, artifacts and blessings (E).
    In(HeroFamily("Hero", "Lv"), "HeroArti", "H{n}", "Lv"),
    In(HeroFamily("Hero", "Rank"), "HeroArti", "H{n}", "Rank"),
    In(OfHeroes(Family2('E', "Hero", 1, 104, "GearLv", 0, 1)), "HeroArti", "H{n}", "Gear{m}"),
    In(Family('E', "Arti", Three, 1, 15, "Lv"), "HeroArti", "A{n}", "Lv"),
    In(Family('E', "Arti", Three, 1, 15, "Rank"), "HeroArti", "A{n}", "Rank"),
    In(Family('E', "HbLv", Plain, 1, 5), "HeroArti", "HB", "_{n}"),
    In(Family('E', "EbLv", Plain, 1, 5), "HeroArti", "EB", "_{n}"),
    In(Family('E', "FbLv", Plain, 1, 5), "HeroArti", "FB", "_{n}"),

    // Record "DexOption": teams (F), coupons, version and account state (L).
    In(Family2('F', "HeroSlot", 1, 3, "_", 0, 4), "DexOption", "HeroSlot", "_{k}"),
    In(Family('F', "ArtiSlot1_", Plain, 0, 4), "DexOption", "ArtiSlot", "_{n}"),
    In(Family('F', "HeroMSlot_", Plain, 0, 8), "DexOption", "MtowerSlot", "_{n}"),
    In(Family('L', "Coupon", Plain, 0, 5), "DexOption", "Coupon", "_{n}"),
    Text(In(Family('L', "SCoupon", Plain, 0, 2), "DexOption", "SCoupon", "_{n}")),
    In(Key('L', "Ver"), "DexOption", "Option"),
    In(Key('L', "Ben"), "DexOption", "Option"),
    Text(Family('L', "ServerCoupon", Plain, 1, 3)),
    Family2('L', "ServerCoupon", 1, 3, "_", 1, 4),
};

}  // namespace

// Gives a view of the constant table, without a copy. The table is built at compile time and its
// text views point at string literals, so the span and pointers to its rows, such as those FindKey
// returns, stay valid for the whole run.
std::span<const KeyFamily> Schema() { return kTable; }

}  // namespace core::keys
