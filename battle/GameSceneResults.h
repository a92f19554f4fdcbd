// The battle scene's parts for the results: the bonus-offer bridge and the result panels' buttons.
#pragma once

namespace engine {
class GameObject;
}
class GameManager;

// Adds the scene's MobileServicesBridge (GameManager::MobileServices) and wires the buttons of the result
// panels, the reward box and books, the defeat's level-up button and the info pop-ups under the canvas.
void BuildGameSceneResults(GameManager& gm, engine::GameObject& canvas);
