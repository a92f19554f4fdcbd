// The key schema of both stores: every key or key family with its store, type and the cloud record carrying
// it.
#pragma once
#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "platform/store/Value.h"

namespace core::keys {

enum class StoreKind : uint8_t { Plain, Scrambled };

// How the number of a key family is written.
enum class NumberForm : uint8_t {
    None,   // a literal key
    Hero,   // one of the twelve hero ids, three digits ("Hero051Lv")
    Three,  // three digits ("ArtiPiece007")
    Two,    // two digits ("ItemInven03")
    Plain,  // plain decimal ("StageStar12", "HeroSlot2_4")
};

// What the login wipe does with a plain-store key.
enum class WipeRule : uint8_t {
    Cleared,      // gone after the wipe (every scrambled key too)
    Kept,         // read before the wipe and written back
    LoginMode,    // "Login": a guest login stores 1, an account login writes the earlier value back
    AccountName,  // "Em": gone after a guest login, the account name after an account login
};

// One key or key family: prefix, first number, middle, second number (always plain), suffix.
struct KeyFamily {
    char table = 'A';  // the group the key belongs to: A settings and login ... L coupons and account state
    std::string_view prefix;
    NumberForm form = NumberForm::None;
    int first = 0, last = 0;  // range of the first number (Hero: the hero ids within it)
    std::string_view middle;
    int first2 = 0, last2 = -1;  // range of the second number; none when last2 < first2
    std::string_view suffix;
    StoreKind store = StoreKind::Scrambled;
    store::ValueType type = store::ValueType::Int;
    // Cloud record and sub-record that carry the key; empty record: the key never leaves the device.
    // An empty sub-record is a flat record. "{n}" in the sub-record stands for the first number.
    std::string_view record;
    std::string_view subRecord;
    // Member name: "{key}" the key itself, "{n}" / "{m}" the first / second number in plain decimal,
    // "{k}" the key's position in its family from 0. Empty for the star keys, which travel as one digit each
    // in a digit string (position n of "MapStar" / "EMapStar").
    std::string_view member = "{key}";
    WipeRule wipe = WipeRule::Cleared;
    // The numbers of this family run up to the value of this key ("LastStage" for the campaign stars).
    std::string_view upTo;

    constexpr bool literal() const { return form == NumberForm::None; }
    constexpr bool twoNumbers() const { return last2 >= first2; }
};

// The whole schema. Rows that a cloud record carries are in that record's member order, so the keys of one
// sub-record, taken in table order, are its members in order.
std::span<const KeyFamily> Schema();

// One concrete key of the schema.
struct SchemaKey {
    const KeyFamily* family = nullptr;
    std::string key;
    int number = 0, number2 = 0;
    std::string subRecord;  // with the number filled in ("H51")
    std::string member;     // with the numbers filled in ("Lv", "_51", "It3")
};

// Every concrete key, in table order. A family with upTo runs up to upToValue(upTo) (capped at its last
// number); without upToValue it runs to its last number.
void ForEachKey(const std::function<void(const SchemaKey&)>& fn,
                const std::function<int(std::string_view)>& upToValue = nullptr);

// The family of a concrete key of that store, or null when the schema has no such key. Numbers are checked
// against the family's range and form ("Hero051Lv" yes, "Hero51Lv" and "Hero005Lv" no).
const KeyFamily* FindKey(StoreKind store, std::string_view key, int* number = nullptr,
                         int* number2 = nullptr);

// The concrete key of a family for its numbers.
std::string KeyOf(const KeyFamily& family, int number = 0, int number2 = 0);

}  // namespace core::keys
