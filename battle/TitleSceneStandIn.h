// A stand-in lobby scene, so that the battle can be left before the lobby exists.
#pragma once
#include <functional>

namespace engine {
class Engine;
}

// Registers an empty "TitleScene" (one object "TitleSceneStandIn", and what hub builds, such as the lobby
// hub's save) unless the lobby registered its own.
void RegisterTitleSceneStandIn(engine::Engine& engine, std::function<void()> hub = nullptr);
