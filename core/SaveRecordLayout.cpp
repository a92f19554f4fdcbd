// The shape of the eight cloud-save records, derived once from the key schema.
#include "core/SaveRecordLayout.h"

#include <algorithm>
#include <array>

#include "core/SaveRecord.h"
#include "core/StoreKeySchema.h"

namespace {

// Sub-records a stored record may lack: the restore then leaves their keys as they are.
constexpr std::array<std::string_view, 6> kOptionalSubRecords = {"HB",         "EB",      "FB",
                                                                 "MtowerSlot", "SCoupon", "Option"};

// Turns the flat list of schema keys into one layout per record, which the writer and the reader
// both follow so that their member names and order agree. Keys are visited in schema order, and
// each is appended either to its record directly or to the sub-record it names, which is created
// when first met. The finished table is built on the first lookup and then shared by all callers.
std::vector<SaveRecordLayout> BuildLayouts() {
    std::vector<SaveRecordLayout> out(SaveRecord::kKeys.size());
    for (size_t i = 0; i < out.size(); ++i) out[i].key = std::string(SaveRecord::kKeys[i]);
    core::keys::ForEachKey([&](const core::keys::SchemaKey& k) {
        const auto& f = *k.family;
        if (f.record.empty()) return;
        int index = SaveRecord::IndexOf(f.record);
        if (index < 0) return;
        SaveRecordLayout& r = out[index];
        SaveRecordLayout::Member m{k.member, k.key, f.type == store::ValueType::String};
        if (k.subRecord.empty()) {
            r.flat = true;
            r.members.push_back(std::move(m));
            return;
        }
        auto it = std::find_if(r.subs.begin(), r.subs.end(),
                               [&](const SaveRecordLayout::Sub& s) { return s.name == k.subRecord; });
        if (it == r.subs.end()) {
            SaveRecordLayout::Sub s;
            s.name = k.subRecord;
            // The first key met decides this: an empty member name marks a digit string, where
            // position stands in for the name.
            s.stars = k.member.empty();
            s.upTo = std::string(f.upTo);
            s.optional = std::find(kOptionalSubRecords.begin(), kOptionalSubRecords.end(), s.name) !=
                         kOptionalSubRecords.end();
            s.heroLevel = f.form == core::keys::NumberForm::Hero && f.record == "HeroArti";
            r.subs.push_back(std::move(s));
            // Appending may reallocate the vector, so the iterator is taken afresh before the
            // member is added through it.
            it = r.subs.end() - 1;
        }
        // One text member marks the whole sub-record as text, and the writer then reads all its
        // members as strings.
        if (m.text) it->text = true;
        it->members.push_back(std::move(m));
    });
    return out;
}

}  // namespace

const SaveRecordLayout* SaveRecordLayout::Of(std::string_view recordKey) {
    // Initialised once, on the first call, and never changed afterwards, so the returned pointers
    // stay valid and callers may keep them.
    static const std::vector<SaveRecordLayout> layouts = BuildLayouts();
    int index = SaveRecord::IndexOf(recordKey);
    return index < 0 ? nullptr : &layouts[index];
}

const SaveRecordLayout::Sub* SaveRecordLayout::FindSub(std::string_view name) const {
    for (const Sub& s : subs)
        if (s.name == name) return &s;
    return nullptr;
}

int SaveRecord::IndexOf(std::string_view recordKey) {
    for (size_t i = 0; i < kKeys.size(); ++i)
        if (kKeys[i] == recordKey) return static_cast<int>(i);
    return -1;
}
