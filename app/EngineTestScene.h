// A small scene of the engine's own, for its tests and for trying the driver.
#pragma once

namespace engine {
class Engine;
}

namespace app {

// Registers "EngineTest": a canvas with a counting button, a moving collider and a spinning sprite.
void RegisterEngineTestScene(engine::Engine& engine);

}  // namespace app
