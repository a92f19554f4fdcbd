// Puts the platform services and the game's scenes and driver commands into an engine.
#include "app/GameSetup.h"

#include <cstdlib>
#include <iostream>

#include "app/Driver.h"
#include "app/EngineTestScene.h"
#include "app/GameCommands.h"
#include "battle/GameScene.h"
#include "core/GameData.h"
#include "core/LocalizerManager.h"
#include "core/LocalizerObject.h"
#include "core/LogoScene.h"
#include "core/SoundClips.h"
#include "lobby/TitleScene.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/FieldTable.h"
#include "platform/services/Services.h"
#include "platform/store/FolderLock.h"
#include "platform/store/StoreInstall.h"

namespace app {

// Prepares an engine for the game in three steps: the platform, the scenes, and the driver
// commands. The platform step takes the folder lock first, so a refused lock returns before any
// store, backend or service is installed. The lock is a function static shared by all calls, and a
// repeat call for the same folder reuses it. Scenes and commands are registered separately, since
// the commands need a driver and the scenes only an engine.
bool InstallPlatform(engine::Engine& engine, const std::filesystem::path& dataFolder) {
    // Held until the process ends, after the engine and its stores are gone; the system drops it on a crash.
    static std::unique_ptr<store::FolderLock> folderLock;
    if (!folderLock || folderLock->path() != dataFolder) {
        std::string error;
        auto lock = store::FolderLock::Acquire(dataFolder, &error);
        if (!lock) {
            std::cerr << "herotd: " << error << "\n";
            return false;
        }
        // The new lock is already held when the old one is let go here; had acquiring it failed,
        // the earlier folder would still be locked.
        folderLock = std::move(lock);
    }
    store::Install(engine, dataFolder);
    backend::InstallLocalBackend(engine, dataFolder);
    services::Install(engine);  // after the backend: the game services use its verifier
    RegisterSoundClips(engine);
    return true;
}

void RegisterScenes(engine::Engine& engine) {
    RegisterEngineTestScene(engine);
    RegisterLogoScene(engine);
    RegisterGameScene(engine);
    RegisterTitleScene(engine);
}

void RegisterGameCommands(Driver& driver) {
    RegisterStoreCommands(driver);
    RegisterCatalogueCommand(driver);
    RegisterLogCommands(driver);
    RegisterBackendCommands(driver);
    RegisterStartupCommands(driver);
    RegisterSaveCommands(driver);
    // The instance is looked up at each inspection, not at registration, so the lambda keeps no
    // reference to game data.
    driver.RegisterInspectable("GameData", [](engine::FieldList& in) { GameData::Instance().Inspect(in); });
    driver.RegisterInspectable("LocalizerManager", [](engine::FieldList& in) {
        using Localizer::LocalizerManager;
        in.Put("Languages", engine::InspectValue(LocalizerManager::Languages));
        in.Field("SelectedLanguage", LocalizerManager::SelectedLanguage());
        std::vector<std::string> objects;
        // Lists the localized objects by the name of their game object, so two objects with the
        // same name give two equal entries.
        for (const auto* o : LocalizerManager::objects()) objects.push_back(o->gameObject().name);
        in.Put("objects", engine::InspectValue(objects));
    });
}

}  // namespace app
