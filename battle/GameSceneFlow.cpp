// The battle scene's parts for the clock, pause, speed, exits, towers, tutorials and messages.
#include "battle/GameSceneFlow.h"

#include <functional>
#include <string>
#include <string_view>

#include "battle/BattleUi.h"
#include "battle/GameManager.h"
#include "battle/GameScene.h"
#include "battle/Tower.h"
#include "core/PhysicsLayers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Widgets.h"

using engine::GameObject;

using battleui::FindDeep;

namespace {

// Connects the battle's controls to the controller: tutorial and message operations are bound by
// name, buttons get click listeners, and the blocker tower's template is registered.
// BuildBattleFlowScene runs the three steps once the canvas objects exist, since buttons are
// looked up by name during the build. The restart and speed buttons come from the controller's own
// references, which must be set by then. The listeners and bound calls use the controller by
// reference, so it has to outlive them.
void BindCalls(GameManager& gm) {
    const std::pair<const char*, void (GameManager::*)()> calls[] = {
        {"TutorianStart", &GameManager::TutorianStart},
        {"Tutorian01_01", &GameManager::Tutorian01_01},
        {"Tutorian01_02", &GameManager::Tutorian01_02},
        {"Tutorian01_03", &GameManager::Tutorian01_03},
        {"Tutorian01_04", &GameManager::Tutorian01_04},
        {"Tutorian01_05", &GameManager::Tutorian01_05},
        {"Tutorian01_06", &GameManager::Tutorian01_06},
        {"Tutorian02_01", &GameManager::Tutorian02_01},
        {"Tutorian02_02", &GameManager::Tutorian02_02},
        {"TutorianEnd", &GameManager::TutorianEnd},
        {"wrongMessageEnd", &GameManager::wrongMessageEnd},
        {"ActiveSkillEff2", &GameManager::ActiveSkillEff2},
    };
    // The member pointer is captured by value because the table is local and gone when the call
    // runs; a new delayed operation needs a row above.
    for (const auto& [name, op] : calls) gm.Bind(name, [&gm, op] { (gm.*op)(); });
}

// Accepts null, so a name that is not found under the canvas leaves that button without an action
// instead of stopping the build.
void OnClick(GameObject* o, std::function<void()> fn) {
    if (o == nullptr) return;
    if (auto* button = o->GetComponent<engine::Button>()) button->onClick.AddListener(std::move(fn));
}

void WireButtons(GameManager& gm, GameObject& canvas) {
    // The search happens once, here. Renaming a canvas object without changing its string below
    // silently disconnects the button.
    auto on = [&](const char* name, std::function<void()> fn) {
        OnClick(FindDeep(canvas, name), std::move(fn));
    };
    on("pauseButton", [&gm] { gm.GamePause(); });
    on("pauseResumeButton", [&gm] { gm.GamePauseOut(); });
    on("pauseRestartButton", [&gm] { gm.GamePauseRestart(); });
    // Every panel has its own exit button, but all of these leave through the same operation, so a
    // further panel needs only its name in the list.
    for (const char* exit : {"pauseExitButton", "gameOverExitButton", "clearExitButton", "dungenExitButton1",
                             "dungenExitButton2", "bfClearExitButton"})
        on(exit, [&gm] { gm.GamePauseExit(); });
    // The argument tells the two groups apart: 0 from the next buttons, 1 from the retry buttons
    // below.
    for (const char* next : {"clearNextButton", "dungenNextButton1", "dungenNextButton2"})
        on(next, [&gm] { gm.GameNextStage(0); });
    for (const char* retry : {"clearRetryButton", "dungenRetryButton1"})
        on(retry, [&gm] { gm.GameNextStage(1); });
    if (gm.gameRestartButton) OnClick(gm.gameRestartButton.get(), [&gm] { gm.GameRestart(); });
    if (gm.speedButtonOb) OnClick(gm.speedButtonOb.get(), [&gm] { gm.SpeedButton(); });
}

// The blocker tower a hero's skill places (the gate's template comes with the scene).
void RegisterBlockerTemplate() {
    engine::Engine::Current().resources().Register(battlescene::kTowerTemplate, [](GameObject& o) {
        o.tag = "Tower";
        o.SetLayer(layers::kTower);
        auto& collider = o.AddComponent<engine::BoxCollider2D>();
        collider.size = {0.8f, 0.8f};
        collider.isTrigger = true;
        GameObject& model = GameObject::Create("TowerModel", &o);
        model.transform().localScale = {0.8f, 0.8f, 0};
        auto& skeleton = model.AddComponent<engine::SkeletonAnimation>();
        skeleton.skeleton = "Army/HeartGuardian";
        skeleton.SetAnimation(0, "ST", true);
        GameObject& hp = GameObject::Create("HpText", &o);
        hp.transform().localPosition = {0, 0.6f, 0};
        auto& hpText = hp.AddComponent<engine::Text>();
        auto& tower = o.AddComponent<Tower>();
        // Selects case 1 in Tower::StateSetting: attack 10 unless one was given, a delay of 1
        // between attacks and a search box of 2 by 2.
        tower.TowerNum = 1;
        tower.skeletonAnimation = skeleton;
        tower.HpText = hpText;
        // Tower rewrites this label only when it is damaged or given new values, so the starting
        // health has to be written here or the text would stay unset until then.
        hpText.text = engine::format::Float(tower.currentHP);
    });
}

}  // namespace

void BuildBattleFlowScene(GameManager& gm, GameObject& canvas) {
    BindCalls(gm);
    WireButtons(gm, canvas);
    RegisterBlockerTemplate();
}
