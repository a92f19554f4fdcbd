// The hand's part of the battle scene: the card and hero templates, the summon, auto, deck and artifact
// buttons.
#pragma once

namespace engine {
class GameObject;
}
class GameManager;

// Registers the card template (spawnCardObjs[0]) and the hero template (spawnArmyObjs[0]), wires the summon,
// auto, deck and artifact buttons and binds the controller's delayed calls of mana and the hand.
void BuildGameSceneCards(GameManager& gm, engine::GameObject& canvas);
