// The battle scene's parts for the clock, pause, speed, exits, towers, tutorials and messages.
#pragma once

namespace engine {
class GameObject;
}
class GameManager;

// Binds the controller's tutorial and message calls, wires the pause, speed, restart and exit buttons under
// the canvas, and registers the blocker tower's template.
void BuildBattleFlowScene(GameManager& gm, engine::GameObject& canvas);
