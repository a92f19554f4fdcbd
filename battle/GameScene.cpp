// The battle scene "GameScene": canvas, backgrounds, panels, templates and the controller, authored in code.
#include "battle/GameScene.h"

#include "battle/GameManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

void BuildGameScene() {
    engine::GameObject& managerObject = engine::GameObject::Create("GameManager");
    GameManager& gm = managerObject.AddComponent<GameManager>();
    (void)gm;

    // Scene parts of later features
}

void RegisterGameScene(engine::Engine& engine) { engine.scenes().Register("GameScene", [] { BuildGameScene(); }); }
