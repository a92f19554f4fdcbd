// The battle grid: tile kinds and where tiles, heroes, walking monsters and the gate stand in the world.
#pragma once
#include <span>
#include <string_view>

#include "stages/GridPos.h"
#include "stages/MovePath.h"

// Tile kinds, also the index of the tile-maker's template for that kind.
enum class TileKind : int {
    RoadConnector = 0,
    RoadNode = 1,
    Platform = 2,
    StartMarker = 3,
    EndMarker = 4,
};

struct WorldPos {
    float x = 0;
    float y = 0;
    float z = 0;
};

// What stands at the end of the path.
enum class PathEndKind {
    None,        // smelting dungeon, battle field, trial tower, or no path at all
    Gate,        // the gate tower template
    GoldPortal,  // the gold dungeon's portal effect
};

struct PathEnd {
    PathEndKind kind = PathEndKind::None;
    WorldPos world;             // depth 0
    bool faceRight = false;     // the gate is turned to face right (last point in columns 0 to 2)
    std::string_view resource;  // resource path of the gold portal; empty otherwise
};

namespace MapGrid {

inline constexpr int kColumns = 6;             // x 0 to 5
inline constexpr int kRows = 7;                // y 0 to 6; a few layouts enter from row 7
inline constexpr float startX = -2.4f;         // world x of column 0
inline constexpr float startY = -1.6f;         // world y of row 0 (tiles, platforms, heroes)
inline constexpr float monsterStartY = -1.3f;  // world y of row 0 for walking monsters
inline constexpr float stepX = 0.96f;
inline constexpr float stepY = 0.99f;
inline constexpr std::string_view kGoldPortalResource = "Eff/SpinPortalGold";

// Depth offset of a tile kind: nodes and platforms 5, connectors and markers 3.
constexpr float DepthOffset(TileKind kind) {
    return kind == TileKind::RoadNode || kind == TileKind::Platform ? 5.0f : 3.0f;
}

// World position of a tile of this kind at a grid position; z orders the tiles in depth.
WorldPos TileWorld(GridPos grid, TileKind kind);
// World position of a grid position for heroes and anything else on the tile spacing (z 0).
WorldPos GridWorld(GridPos grid);
// World position of a path point for a walking monster, 0.3 above the road (z 0).
inline WorldPos MonsterWorld(MovePath point) {  // inline: every walking monster asks twice a frame
    return {startX + stepX * static_cast<float>(point.x), monsterStartY + stepY * static_cast<float>(point.y),
            0.0f};
}
// What the battle puts at the path's last point for this stage code, and where.
PathEnd PathEndFor(int stageCode, std::span<const MovePath> path);

}  // namespace MapGrid
