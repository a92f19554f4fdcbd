// The map one stage code builds: its path and its tiles, in the order the tile maker creates them.
#pragma once
#include <vector>

#include "stages/GridPos.h"
#include "stages/MapGrid.h"
#include "stages/MovePath.h"
#include "stages/StageLayouts.h"

// One tile to create: template tileTemplates[kind] at world, no rotation, as a child of the tile maker.
struct TilePlan {
    TileKind kind = TileKind::RoadNode;
    GridPos grid;
    WorldPos world;
    bool active = true;   // the smelting dungeon hides everything but its platforms
    int platformNum = 0;  // platforms: 1 to n in creation order; 0 for other kinds
};

struct StageMapPlan {
    int stageNum = 0;  // the code with 50000 taken off elite codes
    bool elite = false;
    const StageLayout* layout = nullptr;  // none: the code builds nothing
    std::vector<MovePath> path;           // to append to the shared path list, in walk order
    std::vector<TilePlan> tiles;  // connectors, platforms, start marker, end marker, then one node per point
    int platformCount = 0;
};

// Plans the whole map of a stage code. A code outside every layout family gives an empty path and no tiles.
StageMapPlan PlanStageMap(int stageCode);
