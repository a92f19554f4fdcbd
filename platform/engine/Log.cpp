// The engine's log: lines go to stderr and are kept for tests to read.
#include "platform/engine/Log.h"

#include <cstdio>

namespace engine::log {
namespace {
// The list is a function-local static, built on the first call, so a line logged while other
// statics are still being set up finds it ready.
std::vector<std::string>& Buffer() {
    static std::vector<std::string> lines;
    return lines;
}
bool& Echo() {
    static bool echo = true;
    return echo;
}
}  // namespace

void Write(Level level, std::string_view line) {
    const char* prefix = level == Level::Info ? "" : level == Level::Warn ? "warning: " : "error: ";
    std::string text = std::string(prefix) + std::string(line);
    if (Echo()) std::fprintf(stderr, "%s\n", text.c_str());
    auto& lines = Buffer();
    // Bounds the memory: at 100001 kept lines the oldest 50000 go in one move, leaving 50001
    // before this one is added.
    if (lines.size() > 100000) lines.erase(lines.begin(), lines.begin() + 50000);
    lines.push_back(std::move(text));
}
void Info(std::string_view line) { Write(Level::Info, line); }
void Warn(std::string_view line) { Write(Level::Warn, line); }
void Error(std::string_view line) { Write(Level::Error, line); }
// This is the live list, not a copy: a later Write or Clear changes it under the caller.
const std::vector<std::string>& Lines() { return Buffer(); }
void Clear() { Buffer().clear(); }
void SetEcho(bool echo) { Echo() = echo; }

}  // namespace engine::log
