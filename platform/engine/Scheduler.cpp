// Named delayed and repeating calls: due calls run once a frame, in the order they were scheduled.
#include "platform/engine/Scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>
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
    // Names are mostly literals at their call sites: a small table by the text's address answers those
    // without hashing. The text itself is still compared, so an address used again for other text cannot
    // mislead it.
    struct Seen {
        const char* data = nullptr;
        size_t size = 0;
        int id = -1;
    };
    static Seen seen[64];
    auto& t = NameTable();
    Seen& s = seen[(reinterpret_cast<uintptr_t>(name.data()) >> 2) % 64];
    if (s.data == name.data() && s.size == name.size() && t.names[static_cast<size_t>(s.id)] == name) return s.id;
    int id;
    auto it = t.ids.find(name);
    if (it != t.ids.end()) {
        id = it->second;
    } else {
        id = static_cast<int>(t.names.size());
        t.names.emplace_back(name);
        t.ids.emplace(std::string(name), id);
    }
    s = Seen{name.data(), name.size(), id};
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
    const auto index = static_cast<uint32_t>(entries_.size());
    owner->callEntries_.push_back(index);
    entries_.push_back(
        Entry{owner, name, period, repeating, false, engine_.time() + delay, engine_.frameCount(), seq_++});
    Enqueue(index);
    ++owner->pendingCalls_;
    ++live_;
}

bool Scheduler::Later(uint32_t a, uint32_t b) const {
    // A due time that is not a number never falls due: it sorts after every other.
    const auto key = [](double due) { return std::isnan(due) ? std::numeric_limits<double>::infinity() : due; };
    const double x = key(entries_[a].due), y = key(entries_[b].due);
    return x != y ? x > y : entries_[a].seq > entries_[b].seq;
}

void Scheduler::Enqueue(uint32_t i) {
    queue_.push_back(i);
    std::push_heap(queue_.begin(), queue_.end(), [this](uint32_t a, uint32_t b) { return Later(a, b); });
}

uint32_t Scheduler::Dequeue() {
    std::pop_heap(queue_.begin(), queue_.end(), [this](uint32_t a, uint32_t b) { return Later(a, b); });
    const uint32_t i = queue_.back();
    queue_.pop_back();
    return i;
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
    // What has fallen due comes off the top of the queue; a call scheduled in this frame goes back and
    // waits for the next one.
    due_.clear();
    held_.clear();
    while (!queue_.empty()) {
        const Entry& top = entries_[queue_.front()];
        if (!top.dead && !(top.due <= now)) break;
        const uint32_t i = Dequeue();
        if (entries_[i].dead) continue;
        (entries_[i].frame < frame ? due_ : held_).push_back(i);
    }
    for (uint32_t i : held_) Enqueue(i);
    if (due_.empty()) return;
    // The frame's due calls run in the order they were (last) scheduled: a repeating call takes a new
    // sequence number each time it fires.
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
            Enqueue(i);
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
    // The queue named entries by their old places: it is made again from the live ones.
    queue_.clear();
    for (uint32_t i = 0; i < entries_.size(); ++i) Enqueue(i);
}

}  // namespace engine
