// The shape of the eight cloud-save records, derived once from the key schema (used by the writer and
// reader).
#pragma once
#include <string>
#include <string_view>
#include <vector>

struct SaveRecordLayout {
    struct Member {
        std::string name;  // member name in the record ("It3"); empty for a star digit
        std::string key;   // its store key ("ItemInven03")
        bool text = false;
    };
    struct Sub {
        std::string name;  // "Money", "H51", "MapStar"
        std::vector<Member> members;
        bool text = false;       // a sub-record of texts ("SCoupon")
        bool stars = false;      // a digit string, one digit a member, up to the value of upTo
        bool optional = false;   // may be missing from a stored record
        bool heroLevel = false;  // applied only when its "Lv" is above 0
        std::string upTo;
    };
    std::string key;
    bool flat = false;
    std::vector<Member> members;  // a flat record's integers
    std::vector<Sub> subs;        // a nested record's sub-records, in order

    // The layout of a record key, or null.
    static const SaveRecordLayout* Of(std::string_view recordKey);
    const Sub* FindSub(std::string_view name) const;
};
