// The waves' part of the battle scene: the monster and label templates, the start button, the wave calls.
#include "battle/GameSceneWaves.h"

#include <string_view>

#include "battle/GameManager.h"
#include "battle/GameScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Widgets.h"
#include "units/Enemy.h"

static_assert(std::string_view(Enemy::kTemplatePath) == battlescene::kEnemyTemplate);

void BuildGameSceneWaves(GameManager& gm, engine::GameObject& /*canvas*/) {
    Enemy::RegisterTemplate(engine::Engine::Current().resources());
    gm.spawnEnemyObjs = {engine::Template{battlescene::kEnemyTemplate}};
    gm.BindWaveCalls();

    if (engine::GameObject* start = gm.gameStartButton.get())
        if (auto* button = start->GetComponent<engine::Button>()) {
            engine::Ref<GameManager> controller(gm);
            button->onClick.AddListener([controller] {
                if (GameManager* g = controller.get()) g->GameStartWave();
            });
        }
}
