// The inspector's field list.
#include "platform/engine/FieldList.h"

#include "platform/engine/FieldTable.h"

namespace engine {

// Turns each value into text and appends it as a name and value pair, so rows keep the order of
// the calls and a repeated name adds another row. Find scans from the front and returns the first
// match; its pointer aims into the vector, so a later Put may invalidate it.
void FieldList::Put(std::string_view name, std::string value) {
    fields_.emplace_back(std::string(name), std::move(value));
}
void FieldList::Field(std::string_view name, int v) { Put(name, std::to_string(v)); }
void FieldList::Field(std::string_view name, long long v) { Put(name, std::to_string(v)); }
void FieldList::Field(std::string_view name, float v) { Put(name, ShortestNumber(v)); }
void FieldList::Field(std::string_view name, double v) { Put(name, ShortestNumber(v)); }
void FieldList::Field(std::string_view name, bool v) { Put(name, v ? "true" : "false"); }
void FieldList::Field(std::string_view name, const std::string& v) { Put(name, v); }
void FieldList::Field(std::string_view name, const char* v) { Put(name, v ? v : ""); }

const std::string* FieldList::Find(std::string_view name) const {
    for (auto& [n, v] : fields_)
        if (n == name) return &v;
    return nullptr;
}

}  // namespace engine
