// The record of started sounds, as an engine service.
#include "core/SoundManagerLog.h"

#include <memory>

#include "platform/engine/Engine.h"

SoundManagerLog& SoundManagerLog::Of(engine::Engine& eng) {
    if (auto* log = eng.Get<SoundManagerLog>()) return *log;
    return eng.Provide(std::make_unique<SoundManagerLog>());
}

void SoundManagerLog::Started(int64_t frame, bool music, const std::string& clip) {
    // A long headless run keeps the newest half once the record grows large.
    if (entries_.size() > 100000) entries_.erase(entries_.begin(), entries_.begin() + 50000);
    entries_.push_back({frame, music, clip});
}

std::vector<std::string> SoundManagerLog::Lines() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& e : entries_)
        out.push_back("frame " + std::to_string(e.frame) + (e.music ? " BGM " : " SE ") + e.clip);
    return out;
}

bool SoundManagerLog::FirstMiss(const std::string& folder, const std::string& name) {
    return missed_.emplace(folder, name).second;
}

std::vector<std::string> SoundLogLines(engine::Engine& eng) { return SoundManagerLog::Of(eng).Lines(); }
