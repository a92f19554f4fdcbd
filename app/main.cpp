// herotd: the desktop game, or the headless driver with --headless.
#include <filesystem>
#include <iostream>

#include "app/GameSetup.h"
#include "app/Launch.h"
#include "platform/engine/Engine.h"
#include "platform/store/DataFolder.h"

#ifdef HEROTD_HAVE_DESKTOP
#include "platform/desktop/DesktopApp.h"
#include "platform/engine/SceneManager.h"
#endif

namespace {

constexpr const char* kUsage =
    "usage: herotd [--headless --script FILE|-] [--data-dir DIR] [--seed N] [--fps N]\n"
    "              [--screenshot FILE --after SECONDS [--script FILE]]\n";

}  // namespace

int main(int argc, char** argv) {
    app::LaunchOptions options;
    if (int rc = app::ReadLaunchOptions(argc, argv, options, kUsage); rc >= 0) return rc;
    // The headless run is herotd-headless's; the option stays for callers used to it.
    if (options.headless && options.screenshot.empty()) return app::RunHeadless(options);

#ifdef HEROTD_HAVE_DESKTOP
    std::filesystem::path folder = store::ResolveDataFolder(options.dataDir);
    engine::Engine engine(options.seed);
    if (!app::InstallPlatform(engine, folder)) return 2;
    app::RegisterScenes(engine);
    // A script runs first through the driver (at its fixed frame time); without one the game starts as usual.
    int scriptRc = 0;
    if (!options.script.empty()) {
        bool quit = false;
        scriptRc = app::RunScript(engine, options, &quit);
        if (scriptRc == 2 || (quit && options.screenshot.empty())) {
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
    opts.screenshot = options.screenshot;
    opts.after = options.after;
    opts.fps = options.fps;
    int rc = desktop::Run(engine, opts);
    engine.Quit();
    return rc != 0 ? rc : scriptRc;
#else
    std::cerr << "herotd: this build has no desktop window; use herotd-headless --script FILE\n";
    return 2;
#endif
}
