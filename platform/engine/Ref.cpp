// The life table behind Ref: slots handed out and ended, generations that tell a stale reference.
#include "platform/engine/Ref.h"

#include <vector>

namespace engine::detail {

namespace {
// Slot 0 is never handed out: it is where a default LifeHandle looks, and its generation 1 never matches
// the default handle's 0.
struct LifeTable {
    std::vector<uint64_t> generations{1};
    std::vector<uint32_t> free;
};
LifeTable& Table() {
    static LifeTable table;
    return table;
}
}  // namespace

uint64_t* lifeGenerations = Table().generations.data();

uint32_t NewLifeSlot() {
    LifeTable& t = Table();
    if (!t.free.empty()) {
        const uint32_t slot = t.free.back();
        t.free.pop_back();
        return slot;
    }
    t.generations.push_back(1);
    lifeGenerations = t.generations.data();
    return static_cast<uint32_t>(t.generations.size() - 1);
}

void EndLifeSlot(uint32_t slot) {
    LifeTable& t = Table();
    ++t.generations[slot];
    t.free.push_back(slot);
}

}  // namespace engine::detail
