// The command line both programs read, and a headless run of a driver script.
#pragma once
#include <cstdint>
#include <string>

namespace engine {
class Engine;
}

namespace app {

struct LaunchOptions {
    bool headless = false;
    std::string script, dataDir, screenshot;
    uint64_t seed = 1;
    int fps = 60;
    double after = 0;
};

// Reads the options into out; -1 to go on, else the exit status (0 after --help, 2 on a bad option).
int ReadLaunchOptions(int argc, char** argv, LaunchOptions& out, const char* usage);
// Runs the script (a file, or - for standard input) through a driver at the options' frame time, starting
// at the start-up scene; quit tells whether the script ended with quit. The exit status of the script.
int RunScript(engine::Engine& engine, const LaunchOptions& options, bool* quit = nullptr);
// The whole headless program: an engine with the platform and the scenes, the script, and the quit.
int RunHeadless(const LaunchOptions& options);

}  // namespace app
