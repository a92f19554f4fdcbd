// Shared fixture of the cloud-save tests: an engine on the emulated backend, logged in, with a lobby hub.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "core/GameData.h"
#include "core/Stores.h"
#include "lobby/ServerSavePopup.h"
#include "lobby/TitleManager.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Widgets.h"
#include "platform/store/StoreInstall.h"

class CloudSaveTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60;

    void SetUp() override {
        engine::log::SetEcho(false);
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() /
              ("herotd-cloudsave-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(dir);
        Start();
    }
    void TearDown() override {
        eng.reset();
        GameData::ResetForTests();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        engine::log::SetEcho(true);
    }
    // A fresh process on the same backend: new engine, empty store, device login, a new lobby hub.
    void Start() {
        eng.reset();
        eng = std::make_unique<engine::Engine>();
        store::InstallInMemory(*eng);
        local = &backend::InstallLocalBackend(*eng, dir);
        eng->scenes().Register("GameScene", [this] {
            ++battles;
            engine::GameObject::Create("Battle");
        });
        eng->scenes().Register("TitleScene", [this] { BuildLobby(); });
        bool done = false;
        eng->Get<backend::Backend>()->LoginWithDeviceId(
            {"cloud-save-device", true},
            [&done](const backend::LoginResult& r) {
                GameData::Instance().PlayFabID = r.playerId;
                done = true;
            },
            [](const backend::Error&) {}, backend::Backend::Unowned());
        for (int i = 0; i < 10 && !done; ++i) eng->Step(kFrame);
        ASSERT_TRUE(done);
        eng->scenes().LoadScene("TitleScene");
        eng->Step(kFrame);
        local->ClearRequestLog();
    }
    void BuildLobby() {
        auto& hubObject = engine::GameObject::Create("TitleManager");
        hub = hubObject.AddComponent<TitleManager>();
        // The cloud save alone: a disabled hub never runs its lobby start (clocks, resets, the result).
        hub->SetEnabled(false);
        auto& canvas = engine::GameObject::Create("Canvas");
        canvas.AddComponent<engine::Canvas>();
        BuildServerSavePopup(canvas, *hub);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng->Step(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }
    // Runs frames until no save is on its way (at most 30 s).
    void Settle() {
        for (int i = 0; i < 1800 && hub && hub->savesInFlight() > 0; ++i) eng->Step(kFrame);
    }
    // Update requests the backend has seen.
    int Saves() const {
        int n = 0;
        for (const auto& e : local->RequestLog())
            if (e.operation == "updateuserdata") ++n;
        return n;
    }
    std::optional<std::string> Record(const std::string& key) {
        return local->server().UserRecord(GameData::Instance().PlayFabID, key);
    }
    bool PopupShown() const { return hub->PopupServerSaveOb && hub->PopupServerSaveOb->activeInHierarchy(); }
    engine::GameObject& PopupChild(int index) {
        return hub->PopupServerSaveOb->transform().GetChild(index).gameObject();
    }
    store::ScrambledStore& S() { return core::Scrambled(); }

    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> eng;
    backend::LocalBackend* local = nullptr;
    engine::Ref<TitleManager> hub;
    int battles = 0;
};
