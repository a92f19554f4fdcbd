// The driver commands that reach into the game's services, one group a file.
#pragma once

namespace app {

class Driver;

void RegisterStoreCommands(Driver& driver);
void RegisterCatalogueCommand(Driver& driver);
void RegisterLogCommands(Driver& driver);
void RegisterBackendCommands(Driver& driver);
void RegisterStartupCommands(Driver& driver);
void RegisterSaveCommands(Driver& driver);

}  // namespace app
