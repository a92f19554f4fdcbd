// The waves' part of the battle scene: the monster and label templates, the start button, the wave calls.
#pragma once

namespace engine {
class GameObject;
}
class GameManager;

// Registers the monster template (spawnEnemyObjs[0]) and the floating-label template, wires the start button
// to GameManager::GameStartWave and binds the controller's wave and result calls.
void BuildGameSceneWaves(GameManager& gm, engine::GameObject& canvas);
