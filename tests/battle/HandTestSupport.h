// A battle scene for the hand, summoning and hero tests: a team in the stores, the scene loaded, pointer
// helpers.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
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
#include "platform/store/StoreInstall.h"
#include "stages/TileMaker.h"
#include "units/Army.h"

// Gives a test one engine with in-memory stores and lets it play a battle through the pointer
// input. A test writes its team and ranks to the scrambled store, calls Launch, then moves time on
// with Run, Settle or the pointer helpers and reads cards and heroes back by tag. GameData and
// TileMaker keep state outside the engine member, so SetUp and TearDown both reset them. A test
// may call TearDown and SetUp in its middle to get a fresh battle: the engine object stays the
// same, and the stores must be filled and Launch called again.
class HandTest : public ::testing::Test {
  protected:
    static constexpr float kFrame = 1.0f / 60;
    engine::Engine eng;

    void SetUp() override {
        engine::log::SetEcho(false);
        store::InstallInMemory(eng);
        RegisterSoundClips(eng);
        // Scripted draws left over from an earlier pass on the same engine would otherwise answer
        // the next battle's rolls.
        eng.random().ClearScript();
        GameData::ResetForTests();
        TileMaker::ResetForTests();
        RegisterGameScene(eng);
    }
    void TearDown() override {
        TileMaker::ResetForTests();
        GameData::ResetForTests();
        engine::log::SetEcho(true);
    }

    // Team 1 in slot order.
    void Team(const std::vector<int>& ids) {
        // Slots count from 0, and only as many are written as there are ids: {1, 2} fills slots 0
        // and 1 and leaves the others as the store has them.
        for (size_t i = 0; i < ids.size(); ++i)
            core::Scrambled().SetInt(core::keys::HeroSlot(1, static_cast<int>(i)), ids[i]);
    }
    void Rank(int hero, int rank) { core::Scrambled().SetInt(core::keys::HeroRank(hero), rank); }

    // Loads the battle of that campaign stage and runs its first frame.
    GameManager& Launch(int stage = 1) {
        core::Scrambled().SetInt("Stage", stage);
        eng.scenes().LoadScene("GameScene");
        eng.Step(kFrame);
        eng.Step(kFrame);
        GameManager* gm = GameData::Instance().gameManager;
        // An EXPECT, because the ASSERT macros return without a value and so cannot stand in a
        // function that returns a reference.
        EXPECT_NE(gm, nullptr);
        return *gm;
    }

    void Run(float seconds, float frame = kFrame) {
        // Rounds to the nearest whole frame: 0.45 s at 1/60 gives 27 frames, where a plain cast
        // could drop to 26 if the division lands just below 27.
        const int frames = static_cast<int>(seconds / frame + 0.5f);
        for (int i = 0; i < frames; ++i) eng.Step(frame);
    }
    // Runs until no card moves any more (at most two seconds).
    void Settle() {
        for (int i = 0; i < 120; ++i) {
            // Steps before it looks, so a card dealt just before the call gets at least one frame.
            // Using up all 120 frames is not reported here; the caller's own checks then see the
            // hand as it is.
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
        // The tag search promises no slot order, and HandText and the tests index the result by
        // slot.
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
        // Platform numbers start at 1, so number 3 is index 2; at() throws for a number outside
        // the stage's platforms, 0 included.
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
            // Goes a fifth of the way per frame, 20% to 100%, so the card sees a real movement and
            // the last move already lies on the release point. The whole drag takes seven frames.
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
        // Press and release need a frame each, otherwise the press would never be seen as held.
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
        // Counts since the log began, so a test that wants one action's sound compares the count
        // before and after it.
        int n = 0;
        for (const auto& e : SoundManagerLog::Of(eng).entries())
            if (e.clip == clip) ++n;
        return n;
    }
};
