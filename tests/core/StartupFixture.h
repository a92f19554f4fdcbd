// The start-up scene in a process of its own: stores, emulated backend and device services in a data folder
// that survives restarts, so first and later runs can be told apart.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "core/LoadingScript.h"
#include "core/LocalizerManager.h"
#include "core/LogoScene.h"
#include "core/SoundClips.h"
#include "core/SoundManagerLog.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/backend/LocalBackend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Widgets.h"
#include "platform/services/Services.h"
#include "platform/store/StoreInstall.h"
#include "tests/platform/backend/BackendTestSupport.h"

class StartupTest : public backendtest::DataFolderTest {
  protected:
    // A process of the game: stores, backend and device services, the start-up scene and a lobby stand-in.
    void Start() override {
        GameData::ResetForTests();
        Localizer::LocalizerManager::ResetForTests();
        eng_ = std::make_unique<engine::Engine>();
        store::Install(*eng_, dir_);
        InstallBackend();
        auto installed = services::Install(*eng_);
        device_ = &installed.device;
        mobile_ = &installed.mobile;
        device_->SetSystemLanguage("English");
        RegisterSoundClips(*eng_);
        RegisterLogoScene(*eng_);
        eng_->scenes().Register("TitleScene", [] { engine::GameObject::Create("TitleSceneStandIn"); });
    }

    // Loads the start-up scene and runs its first frame.
    void Open() {
        eng_->scenes().LoadScene("LogoScene");
        Frames(2);
    }
    void Wait(double seconds) {
        double end = eng_->unscaledTime() + seconds - 1e-9;
        while (eng_->unscaledTime() < end) eng_->Step(1.0f / 60);
    }
    // Runs frames until the lobby replaced the start-up, or the time is up; true when it did.
    bool ReachLobby(double seconds = 10) {
        double end = eng_->unscaledTime() + seconds;
        while (eng_->unscaledTime() < end && scene() != "TitleScene") eng_->Step(1.0f / 60);
        return scene() == "TitleScene";
    }

    engine::GameObject* Find(const std::string& name) const {
        engine::GameObject* inactive = nullptr;
        for (engine::GameObject* o : eng_->objects()) {
            if (o->destroyed() || o->name != name) continue;
            if (o->activeInHierarchy()) return o;
            if (!inactive) inactive = o;
        }
        return inactive;
    }
    bool Shown(const std::string& name) const {
        engine::GameObject* o = Find(name);
        return o && o->activeInHierarchy();
    }
    std::string TextOf(const std::string& name) const {
        engine::GameObject* o = Find(name);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    // A tap on a control as the player makes it; false when it is not there to tap.
    bool Tap(const std::string& name) {
        engine::GameObject* o = Find(name);
        auto* b = o ? o->GetComponent<engine::Button>() : nullptr;
        if (!b || !o->activeInHierarchy()) return false;
        b->Press();
        Frames(1);
        return true;
    }
    LoadingScript& Script() const { return *Find("LoadingScript")->GetComponent<LoadingScript>(); }
    const std::string& scene() const { return eng_->scenes().activeScene(); }

    store::PlainStore& plain() { return core::Plain(); }
    store::ScrambledStore& scrambled() { return core::Scrambled(); }
    // Calls of one backend operation so far.
    int Calls(const std::string& op) const {
        int n = 0;
        for (const auto& e : local_->RequestLog()) n += e.operation == op ? 1 : 0;
        return n;
    }
    int Sounds(const std::string& clip) const {
        int n = 0;
        for (const auto& e : SoundManagerLog::Of(*eng_).entries()) n += e.clip == clip ? 1 : 0;
        return n;
    }
    // A player who has seen the story and logged in before in that mode.
    void Returning(int login) {
        plain().SetInt("Story", 1);
        plain().SetInt("Language", 1);
        plain().SetInt("Login", login);
    }

    services::Device* device_ = nullptr;
    services::MobileServices* mobile_ = nullptr;
};
