// The cloud-save writer: a record's JSON text built from the scrambled store.
#include <algorithm>
#include <nlohmann/json.hpp>

#include "core/SaveRecord.h"
#include "core/SaveRecordLayout.h"
#include "core/Stores.h"

namespace {

template <class V>
std::string Dump(const SaveRecord::OrderedMap<V>& map) {
    nlohmann::ordered_json j = nlohmann::ordered_json::object();
    for (const auto& [name, value] : map) j[name] = value;
    // A text that is not valid UTF-8 (a damaged coupon code) is written with replacement characters.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

std::string SaveRecord::Build(std::string_view recordKey, IntMap& intMap, TextMap& textMap,
                              TextMap& nestedMap) {
    const SaveRecordLayout* layout = SaveRecordLayout::Of(recordKey);
    if (!layout) return {};
    store::ScrambledStore& store = core::Scrambled();
    intMap.clear();
    textMap.clear();
    nestedMap.clear();
    if (layout->flat) {
        for (const auto& m : layout->members) intMap.emplace_back(m.name, store.GetInt(m.key));
        std::string text = Dump(intMap);
        intMap.clear();
        return text;
    }
    for (const auto& sub : layout->subs) {
        if (sub.stars) {
            // One digit a stage, up to the stored last stage; a value outside 0 to 3 cannot be a star count
            // and is held to that range so that every later digit keeps its stage.
            int upTo = std::min(store.GetInt(sub.upTo), static_cast<int>(sub.members.size()));
            std::string digits;
            for (int n = 0; n < upTo; ++n)
                digits += static_cast<char>('0' + std::clamp(store.GetInt(sub.members[n].key), 0, 3));
            nestedMap.emplace_back(sub.name, std::move(digits));
        } else if (sub.text) {
            for (const auto& m : sub.members) textMap.emplace_back(m.name, store.GetString(m.key));
            nestedMap.emplace_back(sub.name, Dump(textMap));
            textMap.clear();
        } else {
            for (const auto& m : sub.members)
                if (m.key != kSuspensionKey) intMap.emplace_back(m.name, store.GetInt(m.key));
            nestedMap.emplace_back(sub.name, Dump(intMap));
            intMap.clear();
        }
    }
    std::string text = Dump(nestedMap);
    nestedMap.clear();
    return text;
}

std::string SaveRecord::Build(std::string_view recordKey) {
    IntMap ints;
    TextMap texts, nested;
    return Build(recordKey, ints, texts, nested);
}
