// The one fixture of the battle tests: an engine with in-memory stores and the battle scene registered, one
// fixed frame time, one reset of the process-wide state, launches by mode, and the pointer, hand, result and
// sound helpers the tests share.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "battle/Card.h"
#include "battle/GameManager.h"
#include "battle/GameScene.h"
#include "battle/Platform.h"
#include "core/GameData.h"
#include "core/SoundClips.h"
#include "core/SoundManagerLog.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Widgets.h"
#include "platform/store/StoreInstall.h"
#include "stages/TileMaker.h"
#include "units/Army.h"

class BattleTest : public ::testing::Test {
  protected:
    // A power of two, so that clock and delays add up exactly.
    static constexpr float kFrame = 1.0f / 64;

    engine::Engine eng;

    void SetUp() override {
        engine::log::SetEcho(false);
        store::InstallInMemory(eng);
        RegisterSoundClips(eng);
        eng.random().ClearScript();
        ResetProcessState();
        RegisterGameScene(eng);
        // The lobby is another library: its scene here is an empty one the exits can load.
        eng.scenes().Register("TitleScene", [] { engine::GameObject::Create("TitleSceneStandIn"); });
    }
    void TearDown() override {
        ResetProcessState();
        engine::log::SetEcho(true);
    }
    // What the game keeps process-wide: the shared data object and the map builder's class-wide lists.
    static void ResetProcessState() {
        GameData::ResetForTests();
        TileMaker::ResetForTests();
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

    // ---- The hand, the heroes and the pointer ----
    // Team 1 in slot order.
    void Team(const std::vector<int>& ids) {
        for (size_t i = 0; i < ids.size(); ++i)
            core::Scrambled().SetInt(core::keys::HeroSlot(1, static_cast<int>(i)), ids[i]);
    }
    void Rank(int hero, int rank) { core::Scrambled().SetInt(core::keys::HeroRank(hero), rank); }

    // Runs until no card moves any more (at most two seconds).
    void Settle() {
        for (int i = 0; i < 120; ++i) {
            eng.Step(kFrame);
            const auto hand = Hand();
            if (std::none_of(hand.begin(), hand.end(), [](Card* c) {
                    return c->currentState == CardState::up || c->currentState == CardState::dead;
                }))
                return;
        }
    }

    // The hand by slot.
    static std::vector<Card*> Hand() {
        std::vector<Card*> cards;
        for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag("Card"))
            if (Card* c = o->GetComponent<Card>()) cards.push_back(c);
        std::sort(cards.begin(), cards.end(), [](Card* a, Card* b) { return a->myPosNum < b->myPosNum; });
        return cards;
    }
    // "id:level" of every card by slot.
    static std::vector<std::string> HandText() {
        std::vector<std::string> out;
        for (Card* c : Hand()) out.push_back(std::to_string(c->cardNum) + ":" + std::to_string(c->cardLv));
        return out;
    }
    static Platform& PlatformNo(GameManager& gm, int number) {
        return *gm.platformObjs.at(static_cast<size_t>(number - 1))->GetComponent<Platform>();
    }
    static std::vector<Army*> Heroes() {
        std::vector<Army*> out;
        for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag("Player"))
            if (Army* a = o->GetComponent<Army>()) out.push_back(a);
        return out;
    }
    static Army* Hero(int id) {
        for (Army* a : Heroes())
            if (a->heroNum == id) return a;
        return nullptr;
    }

    // Pointer helpers, as the driver uses the input: press on the card, move in five steps, release.
    engine::Vector2 Screen(engine::Vector3 world) { return eng.input().camera().WorldToScreenPoint(world); }
    void Drag(Card& card, engine::Vector3 to) {
        auto& in = eng.input();
        const engine::Vector2 from = Screen(card.transform().position());
        const engine::Vector2 target = Screen(to);
        in.PointerDownOn(card.gameObject(), from);
        eng.Step(kFrame);
        for (int i = 1; i <= 5; ++i) {
            in.PointerMove(from + (target - from) * (static_cast<float>(i) / 5));
            eng.Step(kFrame);
        }
        in.PointerUp(target);
        eng.Step(kFrame);
    }
    // Drags a hero card so that it is drawn over a platform (it is drawn 0.7 above the finger there).
    void DragOnto(Card& card, const Platform& platform) {
        const engine::Vector3 at = platform.transform().position();
        Drag(card, {at.x, at.y - 0.7f, 0});
    }
    void Tap(Card& card) {
        auto& in = eng.input();
        const engine::Vector2 p = Screen(card.transform().position());
        in.PointerDownOn(card.gameObject(), p);
        eng.Step(kFrame);
        in.PointerUp(p);
        eng.Step(kFrame);
    }
    void TapAt(engine::Vector3 world) {
        auto& in = eng.input();
        in.PointerDown(Screen(world));
        eng.Step(kFrame);
        in.PointerUp(Screen(world));
        eng.Step(kFrame);
    }

    int SoundCount(const std::string& clip) {
        int n = 0;
        for (const auto& e : SoundManagerLog::Of(eng).entries())
            if (e.clip == clip) ++n;
        return n;
    }

  public:
    // ---- Results ----
    // Launch keys of one mode; level and floor are the ones played (the keys hold one less).
    GameManager& LaunchCampaign(int stage) { return Launch(stage); }
    GameManager& LaunchDungeon(int mode, int level) {
        SetStore("Mode", mode);
        SetStore("DG_Stage_S", level - 1);
        return Launch();
    }
    GameManager& LaunchSanctuary(int floor) {
        SetStore("Mode", 1);
        SetStore("SanctuaryF", floor - 1);
        return Launch();
    }
    GameManager& LaunchTrialTower(int floor, int season) {
        GameData::Instance().Ttower_Ver = season;
        SetStore("Mode", 30);
        SetStore("TtowerF", floor - 1);
        return Launch();
    }
    GameManager& LaunchMode(int mode) {
        SetStore("Mode", mode);
        return Launch();
    }

    // Runs the result operation through its delayed-call name, as the waves call it.
    void RunResult(GameManager& gm, const char* name) {
        gm.Invoke(name, 0.1f);
        Run(0.2);
    }

    using Snapshot = std::map<std::string, int>;
    static Snapshot Ints() {
        Snapshot out;
        for (const auto& [key, value] : core::Scrambled().Entries())
            if (const int* v = std::get_if<int>(&value)) out[key] = *v;
        return out;
    }
    // The keys whose value differs between two snapshots, with their new values.
    static Snapshot Changed(const Snapshot& before, const Snapshot& after) {
        Snapshot out;
        for (const auto& [key, value] : after) {
            auto it = before.find(key);
            if (it == before.end() || it->second != value) out[key] = value;
        }
        for (const auto& [key, value] : before)
            if (!after.count(key)) out[key] = 0;
        return out;
    }
};
