// Puts the platform services and the game's scenes and driver commands into an engine.
#pragma once
#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

namespace app {

class Driver;

// Locks the data folder for this process, then puts stores, backend and device services on it; false (with
// a message naming the folder) when it cannot start or another process is using the folder.
bool InstallPlatform(engine::Engine& engine, const std::filesystem::path& dataFolder);
// Every scene of the game, and the engine's test scene.
void RegisterScenes(engine::Engine& engine);
// The driver commands that need the game (stores, catalogue, backend, service logs).
void RegisterGameCommands(Driver& driver);

}  // namespace app
