// The command line both programs read, and a headless run of a driver script.
#include "app/Launch.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "app/Driver.h"
#include "app/GameSetup.h"
#include "platform/engine/Engine.h"
#include "platform/store/DataFolder.h"

namespace app {

// Turns the command line into options, then runs a driver script against a freshly built engine.
// Parsing gives -1 to go on or an exit status to return at once, and the range checks come after
// the loop, so they cover defaults as well as given values. A headless run resolves the data
// folder, creates the engine, installs the platform and registers the scenes before the script
// starts, because the script may load any of them.
int ReadLaunchOptions(int argc, char** argv, LaunchOptions& o, const char* usage) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&](const char* what) -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "herotd: " << a << " needs " << what << "\n";
                std::exit(2);
            }
            // Advances the loop's own index, so the value is not read again as an option.
            return argv[++i];
        };
        try {
            if (a == "--headless")
                o.headless = true;
            else if (a == "--script")
                o.script = next("a file");
            else if (a == "--data-dir")
                o.dataDir = next("a folder");
            else if (a == "--seed") {
                std::string n = next("a number");
                // std::stoull accepts a minus sign and wraps the result, so "-1" would become
                // 18446744073709551615; the sign is refused first.
                if (n.empty() || n[0] == '-') throw std::invalid_argument("seed");
                o.seed = std::stoull(n);
            }
            else if (a == "--fps")
                o.fps = std::stoi(next("a number"));
            else if (a == "--screenshot")
                o.screenshot = next("a file");
            else if (a == "--after")
                o.after = std::stod(next("seconds"));
            else if (a == "--help" || a == "-h") {
                std::cerr << usage;
                return 0;
            } else {
                std::cerr << "herotd: unknown option " << a << "\n" << usage;
                return 2;
            }
        } catch (const std::exception&) {
            std::cerr << "herotd: bad value for " << a << "\n";
            return 2;
        }
    }
    // std::stod also reads "nan" and "inf". A NaN fails both comparisons, so only the finite test
    // catches it.
    if (!std::isfinite(o.after) || o.after < 0 || o.after > Driver::kMaxRunSeconds) {
        std::cerr << "herotd: --after must be between 0 and 86400 seconds\n";
        return 2;
    }
    // The driver divides by this number to get its frame time, so zero must not pass; 1000 gives
    // frames of one millisecond.
    if (o.fps <= 0 || o.fps > 1000) {
        std::cerr << "herotd: --fps must be between 1 and 1000\n";
        return 2;
    }
    return -1;
}

int RunScript(engine::Engine& engine, const LaunchOptions& o, bool* quit) {
    Driver driver(engine, std::cout, std::cerr, o.fps);
    RegisterGameCommands(driver);
    driver.SetStartScene("LogoScene");
    int rc;
    if (o.script == "-") {
        rc = driver.Run(std::cin, "stdin");
    } else {
        std::ifstream in(o.script);
        if (!in) {
            // This return leaves *quit untouched, so a caller that reads it has to set it
            // beforehand.
            std::cerr << "herotd: cannot read script " << o.script << "\n";
            return 2;
        }
        rc = driver.Run(in, o.script);
    }
    if (quit) *quit = driver.quitRequested();
    return rc;
}

int RunHeadless(const LaunchOptions& o) {
    if (o.script.empty()) {
        std::cerr << "herotd: --headless needs --script FILE (- for standard input)\n";
        return 2;
    }
    std::filesystem::path folder = store::ResolveDataFolder(o.dataDir);
    engine::Engine engine(o.seed);
    if (!InstallPlatform(engine, folder)) return 2;
    RegisterScenes(engine);
    int rc = RunScript(engine, o);
    // Runs whatever the script's status was, and the status is kept aside to be returned
    // afterwards.
    engine.Quit();
    return rc;
}

}  // namespace app
