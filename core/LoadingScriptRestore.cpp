// The restore at start-up: account info and every cloud record written back into the store.
#include <charconv>

#include "core/GameData.h"
#include "core/LoadingScript.h"
#include "core/Stores.h"
#include "platform/backend/Backend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

namespace {

backend::Backend* Service() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? e->Get<backend::Backend>() : nullptr;
}

// Seconds before a failed user-data request is sent again.
constexpr float kRestoreRetryDelay = 1.0f;

}  // namespace

void LoadingScript::BindRestoreCalls() {
    Bind("ServerDataLoad", [this] { ServerDataLoad(); });
}

void LoadingScript::ServerDataLoad() {
    backend::Backend* api = Service();
    if (!api || !api->IsLoggedIn() || restoring_) return;
    restoring_ = true;
    phase_ = Phase::Restoring;
    // The account info fills GameData whenever it comes, even after the scene has gone.
    api->GetAccountInfo(
        {}, &LoadingScript::OnAccountInfo, [](const backend::Error&) {}, backend::Backend::Unowned());
    backend::GetUserDataRequest request;
    request.playerId = GameData::Instance().PlayFabID;
    api->GetUserData(
        request, [this](const backend::UserDataResult& r) { OnUserData(r); },
        [this](const backend::Error& e) { OnUserDataError(e); }, lifeToken());
}

void LoadingScript::OnAccountInfo(const backend::AccountInfo& info) {
    GameData& gd = GameData::Instance();
    gd.PlayFabName = info.displayName;
    gd.PlayFabID = info.playerId;
    gd.PlayFabIcon = info.avatarUrl;
}

void LoadingScript::OnUserData(const backend::UserDataResult& result) {
    restoring_ = false;
    RestoreRecords(result);
    StartLoading();
}

void LoadingScript::OnUserDataError(const backend::Error& error) {
    restoring_ = false;
    engine::log::Warn("restore: the user data did not come (" + std::string(error.name()) +
                      "); asking again");
    serverFail();
    Invoke("ServerDataLoad", kRestoreRetryDelay);
}

void LoadingScript::RestoreRecords(const backend::UserDataResult& result) {
    for (const auto& [key, record] : result.data) {
        if (SaveRecord::IndexOf(key) < 0) {
            engine::log::Info("restore: record \"" + key + "\" is not one of the game's; skipped");
            continue;
        }
        SaveRecord::Restore(key, record.value);  // a malformed record is logged and read as absent
    }
    // The suspension value is the backend's own, kept apart from the records.
    auto ben = result.readOnlyData.find(std::string(SaveRecord::kSuspensionKey));
    if (ben == result.readOnlyData.end()) return;
    int value = 0;
    const std::string& text = ben->second;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        engine::log::Warn("restore: the suspension value is not a number; ignored");
        return;
    }
    core::Scrambled().SetInt(SaveRecord::kSuspensionKey, value);
}
