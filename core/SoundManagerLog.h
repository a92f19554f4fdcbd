// The record of every sound the sound player started in this engine, kept across scene loads.
#pragma once
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Engine;
}

class SoundManagerLog {
  public:
    struct Entry {
        int64_t frame;
        bool music;  // true: the music channel, false: an effect channel
        std::string clip;
    };

    // The log of that engine, made on first use.
    static SoundManagerLog& Of(engine::Engine& eng);

    void Started(int64_t frame, bool music, const std::string& clip);
    const std::vector<Entry>& entries() const { return entries_; }
    // One line a start, oldest first: "frame 12 SE IE001" or "frame 3 BGM BGM001" (frame = engine frame
    // count).
    std::vector<std::string> Lines() const;
    void Clear() { entries_.clear(); }

    // True the first time a clip name is missing from its folder; later misses of the same name are quiet.
    bool FirstMiss(const std::string& folder, const std::string& name);

  private:
    std::vector<Entry> entries_;
    std::set<std::pair<std::string, std::string>> missed_;
};

// The driver's "log sounds": SoundManagerLog::Of(eng).Lines().
std::vector<std::string> SoundLogLines(engine::Engine& eng);
