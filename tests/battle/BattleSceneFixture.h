// A battle scene at a fixed frame time for the tests of the clock, exits, towers and messages.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "battle/GameScene.h"
#include "battle/TitleSceneStandIn.h"
#include "core/GameData.h"
#include "core/SoundClips.h"
#include "core/SoundManagerLog.h"
#include "core/Stores.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Widgets.h"
#include "platform/store/StoreInstall.h"
#include "stages/TileMaker.h"

class BattleSceneTest : public ::testing::Test {
  protected:
    // A power of two, so that clock and delays add up exactly.
    static constexpr float kFrame = 1.0f / 64;

    engine::Engine eng;

    void SetUp() override {
        store::InstallInMemory(eng);
        RegisterSoundClips(eng);
        GameData::ResetForTests();
        TileMaker::ResetForTests();
        RegisterGameScene(eng);
        RegisterTitleSceneStandIn(eng);
        engine::log::SetEcho(false);
    }
    void TearDown() override {
        engine::log::SetEcho(true);
        TileMaker::ResetForTests();
        GameData::ResetForTests();
    }

    static void SetStore(const std::string& key, int value) { core::Scrambled().SetInt(key, value); }
    static int Store(const std::string& key) { return core::Scrambled().GetInt(key); }

    // Loads the battle of the launch keys and runs its first frame (the start step).
    GameManager& Launch() {
        eng.scenes().LoadScene("GameScene");
        eng.Step(kFrame);
        eng.Step(kFrame);
        GameManager* gm = GameData::Instance().gameManager;
        if (gm == nullptr) ADD_FAILURE() << "no battle controller";
        return *gm;
    }
    // A campaign stage (or any code the "Stage" key gives with mode 0).
    GameManager& Launch(int stage) {
        SetStore("Mode", 0);
        SetStore("Stage", stage);
        return Launch();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng.Step(kFrame);
    }
    // Runs frames for that much real (unscaled) time.
    void Run(double seconds) { Frames(static_cast<int>(std::lround(seconds / kFrame))); }

    static engine::GameObject* Find(const std::string& path) { return engine::GameObject::Find(path); }
    static bool Active(const std::string& path) {
        engine::GameObject* o = Find(path);
        return o != nullptr && o->activeInHierarchy();
    }
    static std::string TextOf(const GameManager::TextRef& t) { return t ? t->text : "<none>"; }
    static std::string TextAt(const std::string& path) {
        engine::GameObject* o = Find(path);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }

    // Clips the sound player started, oldest first.
    std::vector<std::string> Sounds() {
        std::vector<std::string> clips;
        for (const auto& e : SoundManagerLog::Of(eng).entries()) clips.push_back(e.clip);
        return clips;
    }
    bool Played(const std::string& clip) {
        for (const auto& c : Sounds())
            if (c == clip) return true;
        return false;
    }
    void ClearSounds() { SoundManagerLog::Of(eng).Clear(); }
};
