// The engine's log: lines go to stderr and are kept for tests to read.
#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Info, Warn, Error };

void Info(std::string_view line);
void Warn(std::string_view line);
void Error(std::string_view line);
void Write(Level level, std::string_view line);

// Every line written since the last Clear (tests read it).
const std::vector<std::string>& Lines();
void Clear();
// Turns the copy to stderr on or off (tests that expect errors keep their output quiet).
void SetEcho(bool echo);

}  // namespace engine::log
