// The battle scene "GameScene": its objects, templates and the controller, authored in code.
#pragma once

namespace engine {
class Engine;
}

// Registers "GameScene" and the battle's object templates with the engine.
void RegisterGameScene(engine::Engine& engine);
// Builds the battle scene's objects into the current world (what loading "GameScene" does).
void BuildGameScene();
