// Installs the stores as engine services, commits them at the end of each frame, and lists their entries.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PlainStore.h"
#include "platform/store/ScrambledStore.h"

namespace store {

struct Stores {
    DataFolder* folder = nullptr;
    PlainStore* plain = nullptr;
    ScrambledStore* scrambled = nullptr;
    CredentialStore* credentials = nullptr;
};

// Provides DataFolder, PlainStore, ScrambledStore and CredentialStore kept in dataDir to eng, and hooks the
// plain store's commit to the end of every frame, to the app going to the background and to quitting.
// Installing again replaces the earlier stores (which commit as they go).
Stores Install(engine::Engine& eng, const std::filesystem::path& dataDir);
// The same stores kept in memory only (tests, and engines that never installed any).
Stores InstallInMemory(engine::Engine& eng);
// The stores eng holds (members are null where absent).
Stores Installed(const engine::Engine& eng);

// Every entry of both stores by its own key, sorted, one a line:
// "plain KEY int|float|string VALUE" and "store KEY int|string VALUE"; in a string, '\' and line breaks are
// written as "\\" and "\n".
std::vector<std::string> DumpLines(const PlainStore& plain, const ScrambledStore& scrambled);

}  // namespace store
