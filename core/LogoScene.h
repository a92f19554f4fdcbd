// The start-up scene "LogoScene": its objects and the controller, authored in code.
#pragma once

namespace engine {
class Engine;
}

// Registers "LogoScene" with the engine.
void RegisterLogoScene(engine::Engine& engine);
// Builds the start-up scene's objects into the current world (what loading "LogoScene" does).
void BuildLogoScene();
