// A stand-in lobby scene, so that the battle can be left before the lobby exists.
#include "battle/TitleSceneStandIn.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

void RegisterTitleSceneStandIn(engine::Engine& engine, std::function<void()> hub) {
    if (engine.scenes().Has("TitleScene")) return;
    engine.scenes().Register("TitleScene", [hub = std::move(hub)] {
        engine::GameObject::Create("TitleSceneStandIn");
        if (hub) hub();
    });
}
