// Every button the battle shows catches a press at its own place on the screen, in each state that shows it.
#include <cctype>
#include <functional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Widgets.h"
#include "tests/battle/BattleFixture.h"

namespace {

class ButtonHitTest;

// What a press at the object's place reaches.
engine::GameObject* CatcherAt(engine::Engine& eng, const std::string& path) {
    engine::GameObject* o = engine::GameObject::Find(path);
    return o ? eng.input().ReceiverAt(eng.input().ScreenPointOf(*o)) : nullptr;
}

struct State {
    const char* name;
    std::function<GameManager&(ButtonHitTest&)> reach;
    std::vector<std::string> buttons;  // must catch their presses
    std::string panel = {};            // the panel in front, which catches the presses of what is behind it
};

void PrintTo(const State& s, std::ostream* os) { *os << s.name; }

// Whether the object is the panel or lies on it.
bool OnPanel(const engine::GameObject* o, const std::string& panel) {
    for (const engine::Transform* t = o ? &o->transform() : nullptr; t; t = t->parent())
        if (t->gameObject().name == panel) return true;
    return false;
}

class ButtonHitTest : public BattleTest, public ::testing::WithParamInterface<State> {
  public:
    using BattleTest::eng;
    using BattleTest::Frames;
    using BattleTest::Launch;
    using BattleTest::Run;

    // The shown buttons that a press at their centre reaches (into reached), and the others, each with what a
    // press at its centre reaches when that is neither the button nor the panel in front
    // (or on it).
    std::vector<std::string> Covered(std::set<std::string>& reached, const std::string& panel) {
        std::vector<std::string> covered;
        auto& in = eng.input();
        for (engine::GameObject* o : eng.objects()) {
            if (o->destroyed() || !o->activeInHierarchy() || !o->GetComponent<engine::Button>()) continue;
            engine::GameObject* caught = in.ReceiverAt(in.ScreenPointOf(*o));
            if (caught == o) reached.insert(o->name);
            if (caught != o && !OnPanel(caught, panel))
                covered.push_back(o->name + " under " + (caught ? caught->name : "nothing"));
        }
        return covered;
    }
    // The first three-star clear of stage 10: its reward box shows, shut.
    GameManager& FirstThreeStarClear() {
        GameManager& gm = Launch(10);
        gm.ClearStar = 3;
        eng.random().Script({10, 999, 2, 1, 1, 2, 2});
        RunResult(gm, "GameClearOn");
        return gm;
    }
    // A press and release at the object's place, as the mouse makes them.
    void Click(const std::string& path) {
        auto& in = eng.input();
        engine::Vector2 at = in.ScreenPointOf(*Find(path));
        in.PointerDown(at);
        in.PointerUp(at);
        Frames(1);
    }
};

const State kStates[] = {
    {"before the start, a summon affordable",
     [](ButtonHitTest& t) -> GameManager& { return t.Launch(1); },
     {"gameStartButton", "gameRestartButton", "SumButtonImage", "pauseButton", "AutoSkillButtonOb"}},
    {"running",
     [](ButtonHitTest& t) -> GameManager& {
         GameManager& gm = t.Launch(1);
         gm.GameStartWave();
         t.Run(3);
         return gm;
     },
     {"speedButtonOb", "SumButtonImage", "pauseButton", "AutoSkillButtonOb"}},
    {"paused",
     [](ButtonHitTest& t) -> GameManager& {
         GameManager& gm = t.Launch(1);
         gm.GameStartWave();
         t.Run(1);
         gm.GamePause();
         t.Frames(1);
         return gm;
     },
     {"pauseResumeButton", "pauseRestartButton", "pauseExitButton"},
     "gamePause"},
    {"defeat",
     [](ButtonHitTest& t) -> GameManager& {
         GameManager& gm = t.Launch(1);
         gm.GameOver();
         t.Run(1);
         return gm;
     },
     {"gameOverExitButton"},
     "gameOver"},
    {"first three-star clear, the box shut",
     [](ButtonHitTest& t) -> GameManager& { return t.FirstThreeStarClear(); },
     {"RewardBoxOpenButton"},
     "gameClear"},
    {"first three-star clear, the box opened",
     [](ButtonHitTest& t) -> GameManager& {
         GameManager& gm = t.FirstThreeStarClear();
         t.Click("Canvas/gameClear/RewardLayer1/RewardBoxOpenButton");
         t.Run(1.8);
         return gm;
     },
     {"clearExitButton", "clearNextButton", "clearRetryButton", "RewardGold"},
     "gameClear"},
    {"dungeon clear",
     [](ButtonHitTest& t) -> GameManager& {
         GameManager& gm = t.LaunchDungeon(2, 5);
         t.RunResult(gm, "DungenClearOn");
         t.Run(2);
         return gm;
     },
     {"dungenExitButton1", "dungenNextButton1", "dungenRetryButton1"},
     "dungenClear"},
    {"battlefield clear",
     [](ButtonHitTest& t) -> GameManager& {
         GameManager& gm = t.LaunchMode(10);
         t.RunResult(gm, "BattleFieldClearOn");
         t.Run(2);
         return gm;
     },
     {"bfClearExitButton"},
     "BattleFieldClear"},
};

TEST_P(ButtonHitTest, EveryShownButtonCatchesAPressAtItsPlace) {
    const State& s = GetParam();
    s.reach(*this);
    std::set<std::string> reached;
    EXPECT_EQ(Covered(reached, s.panel), std::vector<std::string>{});
    for (const std::string& b : s.buttons) EXPECT_TRUE(reached.count(b)) << b << " does not catch its press";
}

INSTANTIATE_TEST_SUITE_P(BattleStates, ButtonHitTest, ::testing::ValuesIn(kStates),
                         [](const ::testing::TestParamInfo<State>& info) {
                             std::string name;
                             for (char c : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             return name;
                         });

// The glows over an affordable summon button are shown and let the press through; the pause panel blocks
// the button behind it.
using SummonButtonHitTest = BattleTest;

TEST_F(SummonButtonHitTest, GlowsLetThePressThroughAndThePausePanelBlocksIt) {
    GameManager& gm = Launch(1);
    ASSERT_TRUE(gm.sumMaxEff->activeInHierarchy());
    ASSERT_TRUE(gm.sumMaxEff2->activeInHierarchy());
    EXPECT_EQ(CatcherAt(eng, "Canvas/SumButtonOb/SumButtonImage"), &gm.SumButtonImage->gameObject());
    gm.GamePause();
    Frames(1);
    EXPECT_EQ(CatcherAt(eng, "Canvas/SumButtonOb/SumButtonImage"), gm.gamePause.get());
}

}  // namespace
