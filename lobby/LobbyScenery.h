// The decorative battle behind the lobby: its templates and its driver object.
#pragma once

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// The scenery hero and monster templates, once per engine.
void RegisterLobbySceneryTemplates(engine::Engine& engine);
// The "TitleMonster" object: a world object whose local units are canvas pixels (100 to a world unit).
engine::GameObject& BuildLobbyScenery();
// The sorting order of a model's renderer and of its first child's.
void SetModelSortingOrder(engine::GameObject& model, int order);
