// Runs driver scripts inside the test process: a fresh engine with the game's platform, scenes and commands
// on a data folder of its own.
#pragma once
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/Driver.h"
#include "app/GameSetup.h"
#include "core/GameData.h"
#include "core/LocalizerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "stages/TileMaker.h"

namespace drivertest {

struct Outcome {
    int status;
    std::string output;  // what the script printed and its error lines
};

class InProcessDriver {
  public:
    // The data folder lives in memory where the system offers it, so that runs do not wait on the disk.
    InProcessDriver() {
        std::error_code ec;
        std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ec)
                                         ? std::filesystem::path("/dev/shm")
                                         : std::filesystem::temp_directory_path();
        std::string tmpl = (base / "herotd-driver-XXXXXX").string();
        dir_ = ::mkdtemp(tmpl.data());
    }
    ~InProcessDriver() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Runs the script on a fresh engine and shared game state, as a new process would; the data folder is
    // emptied first.
    Outcome Run(const std::string& script) {
        GameData::ResetForTests();
        TileMaker::ResetForTests();
        Localizer::LocalizerManager::ResetForTests();
        std::error_code ec;
        for (const auto& e : std::filesystem::directory_iterator(dir_, ec)) std::filesystem::remove_all(e, ec);
        engine::log::SetEcho(false);
        std::ostringstream out;
        int status = 0;
        {
            engine::Engine eng(1);
            if (!app::InstallPlatform(eng, dir_ / "data")) return {-1, "the platform did not install"};
            app::RegisterScenes(eng);
            app::Driver driver(eng, out, out, 60);
            app::RegisterGameCommands(driver);
            std::istringstream in(script);
            status = driver.Run(in, "script");
            eng.Quit();
        }
        engine::log::SetEcho(true);
        return {status, out.str()};
    }

    // The folder the runs use; the game's data folder is "data" inside it.
    const std::filesystem::path& dir() const { return dir_; }

  private:
    std::filesystem::path dir_;
};

}  // namespace drivertest
