// Named delayed and repeating calls of behaviours, on scaled time.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Behaviour;
class Engine;

// Names of delayed calls, interned to small integers.
int InternCallName(std::string_view name);
const std::string& CallName(int id);

class Scheduler {
  public:
    explicit Scheduler(Engine& e) : engine_(e) {
        entries_.reserve(256);
        queue_.reserve(256);
        due_.reserve(256);
    }
    void Schedule(Behaviour* owner, int name, float delay, float period, bool repeating);
    void Cancel(Behaviour* owner, int name);  // name < 0: every call of the owner
    bool IsPending(const Behaviour* owner, int name) const;
    // Seconds of scaled time until the owner's next call of that name falls due; -1 when none is pending.
    double TimeLeft(const Behaviour* owner, int name) const;
    void Step();  // runs what is due this frame
    size_t pending() const { return live_; }

  private:
    struct Entry {
        Behaviour* owner;
        int name;
        float period;
        bool repeating;
        bool dead;
        double due;
        int64_t frame;  // scheduled in this frame: starts counting in the next
        uint64_t seq;
    };
    void Compact();
    void Spend(Entry& e);  // marks a live entry dead
    bool Later(uint32_t a, uint32_t b) const;  // a falls due after b: by due time, then sequence
    void Enqueue(uint32_t i);
    uint32_t Dequeue();
    Engine& engine_;
    std::vector<Entry> entries_;
    // Entries by (due, seq), earliest on top: a frame looks only at what has fallen due. Spent entries
    // stay until they come to the top or the entries are compacted.
    std::vector<uint32_t> queue_;
    std::vector<uint32_t> due_, held_;
    uint64_t seq_ = 0;
    size_t live_ = 0;
    size_t dead_ = 0;
    bool stepping_ = false;
};

}  // namespace engine
