// The battle scene "GameScene": its objects, templates and the controller, authored in code.
#pragma once

namespace engine {
class Engine;
}

// Template paths of the battle scene's lists; RegisterGameScene registers every one of them, once per engine.
namespace battlescene {
inline constexpr const char* kRoadConnectorTemplate = "Tile/RoadConnector";
inline constexpr const char* kRoadNodeTemplate = "Tile/RoadNode";
inline constexpr const char* kPlatformTemplate = "Tile/Platform";
inline constexpr const char* kStartMarkerTemplate = "Tile/StartMarker";
inline constexpr const char* kEndMarkerTemplate = "Tile/EndMarker";
inline constexpr const char* kGateTemplate = "Battle/Goddess";      // spawnArmyObjs[5]
inline constexpr const char* kArmyTemplate = "Battle/Army";         // spawnArmyObjs[0], the hero
inline constexpr const char* kEnemyTemplate = "Battle/Enemy";       // spawnEnemyObjs[0], the monster
inline constexpr const char* kCardTemplate = "Battle/Card";         // spawnCardObjs[0]
inline constexpr const char* kTowerTemplate = "Battle/Tower";       // spawnTowerObjs[1], the blocker
inline constexpr const char* kCardEffectTemplate = "Eff/CardLand";  // effObjs[0]
// Canvas position of the summon button; its drop area stands at the same place in the world.
inline constexpr float kSummonButtonX = 0;
inline constexpr float kSummonButtonY = -400;
}  // namespace battlescene

// Registers "GameScene" and every template of the battle with the engine (once per engine).
void RegisterGameScene(engine::Engine& engine);
// Builds the battle scene's objects into the current world (what loading "GameScene" does): every object and
// its spawn lists are set and every button is wired where it is built.
void BuildGameScene();
