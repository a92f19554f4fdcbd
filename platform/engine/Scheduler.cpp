// Named delayed and repeating calls: due calls run once a frame, in the order they were scheduled.
#include "platform/engine/Scheduler.h"

#include <algorithm>
#include <unordered_map>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace engine {

namespace {
struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
struct Names {
    std::unordered_map<std::string, int, NameHash, std::equal_to<>> ids;
    std::vector<std::string> names;
};
Names& NameTable() {
    static Names t;
    return t;
}
}  // namespace

int InternCallName(std::string_view name) {
    auto& t = NameTable();
    auto it = t.ids.find(name);
    if (it != t.ids.end()) return it->second;
    int id = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

const std::string& CallName(int id) {
    static const std::string none;
    auto& t = NameTable();
    return id >= 0 && id < static_cast<int>(t.names.size()) ? t.names[static_cast<size_t>(id)] : none;
}

void Scheduler::Schedule(Behaviour* owner, int name, float delay, float period, bool repeating) {
    if (delay < 0) delay = 0;
    // A repeating call with no period fires once and stops.
    if (repeating && period <= 0) repeating = false;
    owner->callEntries_.push_back(static_cast<uint32_t>(entries_.size()));
    entries_.push_back(
        Entry{owner, name, period, repeating, false, engine_.time() + delay, engine_.frameCount(), seq_++});
    ++owner->pendingCalls_;
    ++live_;
}

void Scheduler::Spend(Entry& e) {
    e.dead = true;
    Behaviour* owner = e.owner;
    if (--owner->pendingCalls_ == 0) owner->callEntries_.clear();
    --live_;
    ++dead_;
}

void Scheduler::Cancel(Behaviour* owner, int name) {
    // Only the owner's own entries are looked at; a cleared list ends the walk.
    for (size_t k = 0; k < owner->callEntries_.size(); ++k) {
        Entry& e = entries_[owner->callEntries_[k]];
        if (e.dead || (name >= 0 && e.name != name)) continue;
        Spend(e);
    }
    if (!stepping_ && dead_ > 64 && dead_ * 2 > entries_.size()) Compact();
}

bool Scheduler::IsPending(const Behaviour* owner, int name) const {
    for (uint32_t i : owner->callEntries_) {
        const Entry& e = entries_[i];
        if (!e.dead && e.name == name) return true;
    }
    return false;
}

double Scheduler::TimeLeft(const Behaviour* owner, int name) const {
    double left = -1;
    for (uint32_t i : owner->callEntries_) {
        const Entry& e = entries_[i];
        if (e.dead || e.name != name) continue;
        const double d = std::max(0.0, e.due - engine_.time());
        if (left < 0 || d < left) left = d;
    }
    return left;
}

void Scheduler::Step() {
    // Scaled time: nothing is due while time stands still.
    if (engine_.deltaTime() <= 0) return;
    double now = engine_.time();
    int64_t frame = engine_.frameCount();
    due_.clear();
    for (uint32_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        if (!e.dead && e.frame < frame && e.due <= now) due_.push_back(i);
    }
    if (due_.empty()) return;
    // Entries are appended in scheduling order but repeating ones keep their first sequence number.
    std::sort(due_.begin(), due_.end(),
              [&](uint32_t a, uint32_t b) { return entries_[a].seq < entries_[b].seq; });
    stepping_ = true;
    for (uint32_t i : due_) {
        Entry& e = entries_[i];
        if (e.dead) continue;
        Behaviour* owner = e.owner;
        int name = e.name;
        if (e.repeating) {
            e.due += e.period;
            e.seq = seq_++;
        } else {
            Spend(e);
        }
        owner->CallBound(name);  // may schedule more (entries_ may grow: no references kept)
    }
    stepping_ = false;
    if (dead_ > 32 && dead_ * 4 > entries_.size()) Compact();
}

void Scheduler::Compact() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.dead; }),
                   entries_.end());
    dead_ = 0;
    // Entries moved: each owner's list is rebuilt. An owner with nothing pending already has an empty list,
    // and every live entry's owner is alive (destruction cancels its calls).
    for (const Entry& e : entries_) e.owner->callEntries_.clear();
    for (uint32_t i = 0; i < entries_.size(); ++i) entries_[i].owner->callEntries_.push_back(i);
}

}  // namespace engine
