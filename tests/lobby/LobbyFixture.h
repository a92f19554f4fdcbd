// A lobby scene in memory (no backend): the hub, the pager, the markers and the reward service.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleUi.h"
#include "core/GameData.h"
#include "core/SoundClips.h"
#include "core/SoundManager.h"
#include "core/SoundManagerLog.h"
#include "core/Stores.h"
#include "lobby/Exclamation.h"
#include "lobby/NestedScrollManager.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "lobby/TitleScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Widgets.h"
#include "platform/store/StoreInstall.h"

// Each test gets its own engine and a freshly loaded lobby. The accessors look objects up in the
// current scene and do not check for null, so they need a loaded scene, and their references end
// with it.
class LobbyTest : public ::testing::Test {
  protected:
    // A power of two, so adding up frames has no rounding error: 64 steps are exactly one second.
    static constexpr float kFrame = 1.0f / 64;
    engine::Engine eng;

    void SetUp() override {
        store::InstallInMemory(eng);
        RegisterSoundClips(eng);
        // GameData outlives a single test, so it is reset here and again in TearDown.
        GameData::ResetForTests();
        RegisterTitleScene(eng);
        engine::log::SetEcho(false);
        // Written before the scene loads, because the lobby reads LastStage when it starts.
        core::Scrambled().SetInt("LastStage", 5);
        core::Scrambled().SetInt("Ver", 172);
        eng.scenes().LoadScene("TitleScene");
        eng.Step(kFrame);
        eng.Step(kFrame);
    }
    void TearDown() override {
        engine::log::SetEcho(true);
        GameData::ResetForTests();
    }

    TitleManager& hub() { return *engine::GameObject::Find("TitleManager")->GetComponent<TitleManager>(); }
    TitleReward& reward() { return *hub()._TitleReward; }
    NestedScrollManager& pager() { return *hub()._NestedScroll; }
    Exclamation& marks() { return *hub()._Exclamation; }
    void Run(float seconds) {
        // Rounds up to whole frames: 0.1 s runs 7 steps, about 0.109 s.
        for (float t = 0; t < seconds; t += kFrame) eng.Step(kFrame);
    }
    // Whether that sound started since the last ClearSounds or waits for a free channel.
    bool Played(const std::string& clip) {
        SoundManager& sound = SoundManager::instance();
        const int index = sound.GetSeIndex(clip);
        // The queue holds clip indexes while the log holds names, hence the two searches.
        for (int waiting : sound.seRequestQueue)
            if (waiting == index) return true;
        for (const auto& e : SoundManagerLog::Of(eng).entries())
            if (e.clip == clip) return true;
        return false;
    }
    void ClearSounds() {
        SoundManagerLog::Of(eng).Clear();
        // The queue must be emptied too, or Played would still report a sound waiting from before.
        SoundManager::instance().seRequestQueue.clear();
    }
    static int Store(const std::string& key) { return core::Scrambled().GetInt(key); }
    static void SetStore(const std::string& key, int v) { core::Scrambled().SetInt(key, v); }
    static std::string TextOf(engine::GameObject* o) {
        auto* t = battleui::Part<engine::Text>(o);
        // The placeholder tells a missing text part from an empty text.
        return t ? t->text : "<no text>";
    }
    static std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->text : "<no text>"; }
};
