// The start-up steps after the restore: the suspension check and the load of the lobby.
#include "core/LoadingScript.h"
#include "core/Stores.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"

void LoadingScript::StartLoading() {
    if (core::Scrambled().GetInt(SaveRecord::kSuspensionKey) > 0) {
        engine::log::Info("start-up: this account has been suspended");
        return;
    }
    engine::Engine& e = engine::Engine::Current();
    if (e.scenes().Has("TitleScene")) e.scenes().LoadScene("TitleScene");
}

void LoadingScript::serverFail() {
    engine::log::Info("start-up: Please restart after checking the internet.");
}
