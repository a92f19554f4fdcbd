// herotd: the desktop game, or the headless driver with --headless.
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "app/Driver.h"
#include "app/GameSetup.h"
#include "platform/engine/Engine.h"

#ifdef HEROTD_HAVE_DESKTOP
#include "platform/desktop/DesktopApp.h"
#include "platform/engine/SceneManager.h"
#endif

namespace {

void Usage() {
    std::cerr << "usage: herotd [--headless --script FILE|-] [--data-dir DIR] [--seed N] [--fps N]\n"
                 "              [--screenshot FILE --after SECONDS [--script FILE]]\n";
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    std::string script, dataDir, screenshot;
    uint64_t seed = 1;
    int fps = 60;
    double after = 0;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto next = [&](const char* what) -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "herotd: " << a << " needs " << what << "\n";
                std::exit(2);
            }
            return argv[++i];
        };
        try {
            if (a == "--headless")
                headless = true;
            else if (a == "--script")
                script = next("a file");
            else if (a == "--data-dir")
                dataDir = next("a folder");
            else if (a == "--seed")
                seed = std::stoull(next("a number"));
            else if (a == "--fps")
                fps = std::stoi(next("a number"));
            else if (a == "--screenshot")
                screenshot = next("a file");
            else if (a == "--after")
                after = std::stod(next("seconds"));
            else if (a == "--help" || a == "-h") {
                Usage();
                return 0;
            } else {
                std::cerr << "herotd: unknown option " << a << "\n";
                Usage();
                return 2;
            }
        } catch (const std::exception&) {
            std::cerr << "herotd: bad value for " << a << "\n";
            return 2;
        }
    }
    if (fps <= 0 || fps > 1000) {
        std::cerr << "herotd: --fps must be between 1 and 1000\n";
        return 2;
    }

    std::filesystem::path folder = app::ResolveDataFolder(dataDir);
    engine::Engine engine(seed);
    if (!app::InstallPlatform(engine, folder)) return 2;
    app::RegisterScenes(engine);

    if (headless && screenshot.empty()) {
        if (script.empty()) {
            std::cerr << "herotd: --headless needs --script FILE (- for standard input)\n";
            return 2;
        }
        app::Driver driver(engine, std::cout, std::cerr, fps);
        app::RegisterGameCommands(driver);
        driver.SetStartScene("LogoScene");
        int rc;
        if (script == "-") {
            rc = driver.Run(std::cin, "stdin");
        } else {
            std::ifstream in(script);
            if (!in) {
                std::cerr << "herotd: cannot read script " << script << "\n";
                return 2;
            }
            rc = driver.Run(in, script);
        }
        engine.Quit();
        return rc;
    }
#ifdef HEROTD_HAVE_DESKTOP
    // A script runs first through the driver (at its fixed frame time); without one the game starts as usual.
    int scriptRc = 0;
    if (!script.empty()) {
        app::Driver driver(engine, std::cout, std::cerr, fps);
        app::RegisterGameCommands(driver);
        driver.SetStartScene("LogoScene");
        if (script == "-") {
            scriptRc = driver.Run(std::cin, "stdin");
        } else {
            std::ifstream in(script);
            if (!in) {
                std::cerr << "herotd: cannot read script " << script << "\n";
                return 2;
            }
            scriptRc = driver.Run(in, script);
        }
        if (scriptRc == 2 || (driver.quitRequested() && screenshot.empty())) {
            engine.Quit();
            return scriptRc;
        }
    }
    // A script that loaded no scene leaves the game to start as usual, at the start-up scene.
    if (engine.scenes().loadCount() == 0 && !engine.scenes().loadPending()) {
        const char* first = engine.scenes().Has("LogoScene")   ? "LogoScene"
                            : engine.scenes().Has("GameScene") ? "GameScene"
                                                               : "EngineTest";
        engine.scenes().LoadScene(first);
    }
    desktop::Options opts;
    opts.screenshot = screenshot;
    opts.after = after;
    opts.fps = fps;
    int rc = desktop::Run(engine, opts);
    engine.Quit();
    return rc != 0 ? rc : scriptRc;
#else
    (void)after;
    std::cerr << "herotd: this build has no desktop window; use --headless --script FILE\n";
    return 2;
#endif
}
