// Builds the dungeon page's buttons and pop-ups into the lobby scene.
#pragma once

namespace engine {
class GameObject;
}
class TitleManager;
class TitleReward;

// Puts TitleDungeonScript on its page object, builds the mode buttons there and the page's pop-ups on the
// canvas, and wires every control.
void BuildTitleDungeon(TitleManager& tm, TitleReward& reward, engine::GameObject& script, engine::GameObject& canvas);
