// The cloud-save reader: records filled by member name, checked, and written back into the scrambled store.
#include <limits>
#include <nlohmann/json.hpp>

#include "core/SaveRecord.h"
#include "core/SaveRecordLayout.h"
#include "core/Stores.h"
#include "platform/backend/BoundedJson.h"
#include "platform/backend/RequestLimits.h"
#include "platform/engine/Log.h"

namespace {

// Restores a record in two stages: the texts are parsed and checked through Reader objects, then
// the values are copied to the store. A nested record needs one Reader for the outer object, whose
// members are texts, and another for each sub-record parsed from such a text. A flat record needs
// only the outer one and is written straight after it fills. The layout decides which member names
// are known, their types and the store keys they go to.
const std::string kEmpty;

std::string Where(const std::string& record, const std::string& sub) {
    return sub.empty() ? "record " + record : "record " + record + " (" + sub + ")";
}

// The JSON library keeps non-negative integers as unsigned, so they are compared before any signed
// conversion, which could turn a huge value negative. 2147483647 passes, 2147483648 is refused,
// and so is 3.0, because it is parsed as a floating-point number.
bool AsInt(const nlohmann::json& v, int& out) {
    if (v.is_number_unsigned()) {
        auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(u);
        return true;
    }
    if (!v.is_number_integer()) return false;
    auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(i);
    return true;
}

}  // namespace

SaveRecord::Reader::Reader(std::string_view record, std::string_view subRecord)
    : record_(record), sub_(subRecord) {}

// Can be called again on the same reader, since earlier results are dropped first. Members are
// stored as they are met, so a failure halfway has to clear those already taken.
bool SaveRecord::Reader::Fill(std::string_view text) {
    ints_.clear();
    texts_.clear();
    unknown_.clear();
    auto fail = [&](const std::string& why) {
        ints_.clear();
        texts_.clear();
        engine::log::Warn("cloud save: " + Where(record_, sub_) + " " + why + "; read as absent");
        return false;
    };
    std::string why;
    nlohmann::json j = backend::json::Parse(text, backend::limits::kMaxRecordBytes, &why);
    if (j.is_discarded()) return fail(why);
    if (!j.is_object()) return fail("is not a JSON object");

    const SaveRecordLayout* layout = SaveRecordLayout::Of(record_);
    // Stays null for a sub-record name the layout lacks; every member then counts as unknown and
    // the fill still succeeds.
    const SaveRecordLayout::Sub* sub = layout && !sub_.empty() ? layout->FindSub(sub_) : nullptr;
    // What a member of this reader is: 0 unknown, 1 integer, 2 text.
    auto kind = [&](const std::string& name) -> int {
        if (!layout) return 0;
        if (!sub_.empty()) {
            if (!sub) return 0;
            for (const auto& m : sub->members)
                if (m.name == name) return m.text ? 2 : 1;
            return 0;
        }
        if (layout->flat) {
            for (const auto& m : layout->members)
                if (m.name == name) return 1;
            return 0;
        }
        // In a nested record the known members are the sub-records themselves, each carried as a
        // string of JSON or digits, hence text even when it holds integers.
        return layout->FindSub(name) ? 2 : 0;
    };
    for (const auto& [name, value] : j.items()) {
        int k = kind(name);
        if (k == 0) {
            unknown_.push_back(name);
        } else if (k == 1) {
            int v = 0;
            if (!AsInt(value, v)) return fail("member \"" + name + "\" is not a 32-bit integer");
            ints_[name] = v;
        } else {
            if (!value.is_string()) return fail("member \"" + name + "\" is not a text");
            texts_[name] = value.get<std::string>();
        }
    }
    return true;
}

// A result of 0 may mean absent or a real 0; Has tells them apart.
int SaveRecord::Reader::Int(std::string_view member) const {
    auto it = ints_.find(member);
    return it == ints_.end() ? 0 : it->second;
}

// The reference points into the map, or to the shared empty string, so it must not be used after
// another Fill or once the reader is gone.
const std::string& SaveRecord::Reader::Text(std::string_view member) const {
    auto it = texts_.find(member);
    return it == texts_.end() ? kEmpty : it->second;
}

bool SaveRecord::Reader::Has(std::string_view member) const {
    return ints_.count(std::string(member)) || texts_.count(std::string(member));
}

namespace {

void LogUnknown(const SaveRecord::Reader& r) {
    for (const auto& name : r.unknown())
        engine::log::Info("cloud save: " + Where(r.record(), r.subRecord()) + ": unknown member \"" + name +
                          "\" skipped");
}

}  // namespace

bool SaveRecord::Restore(std::string_view recordKey, std::string_view text) {
    const SaveRecordLayout* layout = SaveRecordLayout::Of(recordKey);
    if (!layout) return false;
    store::ScrambledStore& store = core::Scrambled();
    Reader outer(recordKey);
    if (!outer.Fill(text)) return false;
    LogUnknown(outer);
    if (layout->flat) {
        // Members the text lacks are written as 0, replacing what the store held.
        for (const auto& m : layout->members) store.SetInt(m.key, outer.Int(m.name));
        return true;
    }
    // Every part is read and checked before anything is written, so a broken record changes nothing.
    struct Part {
        // Points into the shared layout table, which outlives this call.
        const SaveRecordLayout::Sub* sub;
        Reader reader;
    };
    std::vector<Part> parts;
    for (const auto& sub : layout->subs) {
        bool present = outer.Has(sub.name);
        if (sub.stars) {
            if (outer.Text(sub.name).size() > kMaxStarDigits) {
                engine::log::Warn("cloud save: " + Where(layout->key, sub.name) + " holds more than " +
                                  std::to_string(kMaxStarDigits) + " stars; read as absent");
                return false;
            }
            // Star strings need no Reader of their own. A missing one is accepted: it reads as
            // empty later and changes no stage.
            continue;
        }
        if (!present) {
            if (sub.optional) continue;
            engine::log::Warn("cloud save: " + Where(layout->key, "") + " lacks \"" + sub.name +
                              "\"; read as absent");
            return false;
        }
        Part p{&sub, Reader(recordKey, sub.name)};
        if (!p.reader.Fill(outer.Text(sub.name))) {
            engine::log::Warn("cloud save: " + Where(layout->key, "") + " read as absent");
            return false;
        }
        LogUnknown(p.reader);
        parts.push_back(std::move(p));
    }
    for (const auto& sub : layout->subs) {
        if (!sub.stars) continue;
        // Digit k (from 1) is the stars of stage k; only '0' to '3' count, and only stages the schema has.
        const std::string& digits = outer.Text(sub.name);
        // "302" sets stage 1 to 3, stage 2 to 0 and stage 3 to 2. Stages past the end of the
        // string keep their stored value, as does a stage whose character is out of range.
        for (size_t k = 0; k < digits.size() && k < sub.members.size(); ++k)
            if (digits[k] >= '0' && digits[k] <= '3') store.SetInt(sub.members[k].key, digits[k] - '0');
    }
    for (const Part& p : parts) {
        // Skips the whole sub-record, not just the level, so the hero's stored values stay. A
        // missing "Lv" reads 0 and is skipped too.
        if (p.sub->heroLevel && p.reader.Int("Lv") <= 0) continue;
        for (const auto& m : p.sub->members) {
            if (m.key == kSuspensionKey) continue;  // the backend's own value, written by the caller
            if (m.text) {
                // An absent text keeps the stored one, whereas an absent integer in the branch
                // below is written as 0.
                if (p.reader.Has(m.name)) store.SetString(m.key, p.reader.Text(m.name));
            } else {
                store.SetInt(m.key, p.reader.Int(m.name));
            }
        }
    }
    // A record without "Option" still sets the version marker (to 0).
    for (const auto& sub : layout->subs)
        if (sub.optional && !outer.Has(sub.name) && sub.name == "Option")
            for (const auto& m : sub.members)
                if (m.key != kSuspensionKey) store.SetInt(m.key, 0);
    return true;
}
