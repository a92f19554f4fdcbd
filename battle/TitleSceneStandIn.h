// A stand-in lobby scene, so that the battle can be left before the lobby exists.
#pragma once

namespace engine {
class Engine;
}

// Registers an empty "TitleScene" (one object "TitleSceneStandIn") unless the lobby registered its own.
void RegisterTitleSceneStandIn(engine::Engine& engine);
