// The eight cloud-save records: their layout from the key schema, the writer from the store and the reader.
#pragma once
#include <array>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// A record is the JSON text of one backend user-data entry. Its members, their store keys and their order all
// come from the key schema (core/StoreKeySchema); nothing here lists them again.
class SaveRecord {
  public:
    // The record keys, in the order of the dirty flags (`Server_Money` ... `Server_DexOption`).
    static constexpr std::array<std::string_view, 8> kKeys = {"Inventory", "Map",   "ShopTime", "UserRank",
                                                              "Event",     "Quest", "HeroArti", "DexOption"};
    // Position of a record key in kKeys, or -1 for any other key.
    static int IndexOf(std::string_view recordKey);

    // Longest star digit string read back ("LastStage" may stand one past the last stage).
    static constexpr size_t kMaxStarDigits = 601;
    // The account-suspension key: the backend's to decide, never uploaded.
    static constexpr std::string_view kSuspensionKey = "Ben";

    // Insertion-ordered maps: the JSON writer keeps members in the order they were put.
    template <class V>
    using OrderedMap = std::vector<std::pair<std::string, V>>;
    using IntMap = OrderedMap<int>;
    using TextMap = OrderedMap<std::string>;

    // Builds a record from the scrambled store. Sub-records are built in intMap (or textMap for the text
    // sub-record "SCoupon"), the nested record in nestedMap; each scratch map is empty again afterwards.
    // An unknown record key gives the empty text.
    static std::string Build(std::string_view recordKey, IntMap& intMap, TextMap& textMap,
                             TextMap& nestedMap);
    static std::string Build(std::string_view recordKey);

    // Writes a record back into the scrambled store. Nothing is written, and the reason is logged, when the
    // text is oversized, is not a JSON object of the record's shape, or lacks a sub-record that is not
    // optional; members the record does not know are ignored (and logged). Returns whether it was applied.
    static bool Restore(std::string_view recordKey, std::string_view text);

    // Stores the server coupons of the title data "CP" ("ServerCoupon1" ... "ServerCoupon3_4"). A missing or
    // malformed text, or a malformed coupon, stores none of the three (logged); returns whether they were
    // stored.
    static bool StoreServerCoupons(std::string_view cpText);

    // A reader of one record (empty subRecord) or one of its sub-records ("Money", "H51"): fills its fields
    // from a JSON object text by member name. A member the text lacks reads 0 or the empty text.
    class Reader {
      public:
        Reader(std::string_view record, std::string_view subRecord = {});
        // False (logged) when the text is too large or not a JSON object, or a known member has the wrong
        // type (integers are signed 32-bit); the fields are then all 0 or empty.
        bool Fill(std::string_view text);
        int Int(std::string_view member) const;
        const std::string& Text(std::string_view member) const;
        bool Has(std::string_view member) const;
        // Members of the text the record does not know (skipped).
        const std::vector<std::string>& unknown() const { return unknown_; }
        const std::string& record() const { return record_; }
        const std::string& subRecord() const { return sub_; }

      private:
        std::string record_, sub_;
        std::map<std::string, int, std::less<>> ints_;
        std::map<std::string, std::string, std::less<>> texts_;
        std::vector<std::string> unknown_;
    };
};
