// Turns one layout entry into the path and the ordered list of tiles of a stage's map.
#include "stages/StageMapPlan.h"

#include "core/StageCode.h"

// Resolves the stage code to a layout and flattens it into one ordered tile list, with world
// positions, platform numbers and visibility filled in by the add lambda. A code without a layout
// returns early, with stageNum and elite already set. The path has to be stored before the end
// marker and the road nodes, which are both read from it.
StageMapPlan PlanStageMap(int stageCode) {
    StageMapPlan plan;
    const LayoutChoice choice = StageLayouts::Choose(stageCode);
    plan.stageNum = choice.stageNum;
    plan.elite = choice.elite;
    plan.layout = choice.layout;
    if (choice.layout == nullptr) return plan;
    const StageLayout& layout = *choice.layout;
    const bool hideRoad = stagecode::IsSmeltDungeonCode(plan.stageNum);

    auto add = [&](TileKind kind, GridPos grid) {
        TilePlan tile;
        tile.kind = kind;
        tile.grid = grid;
        tile.world = MapGrid::TileWorld(grid, kind);
        if (kind == TileKind::Platform) {
            // Counting up before the assignment makes the first platform number 1 and leaves
            // platformCount equal to the last number given.
            tile.platformNum = ++plan.platformCount;
        } else {
            tile.active = !hideRoad;
        }
        plan.tiles.push_back(tile);
    };

    plan.path = StageLayouts::PathOf(layout);
    for (GridPos connector : StageLayouts::ConnectorsOf(layout)) add(TileKind::RoadConnector, connector);
    for (GridPos platform : StageLayouts::PlatformsOf(layout, choice.elite))
        add(TileKind::Platform, platform);
    if (layout.hasStartMarker) add(TileKind::StartMarker, layout.startMarker);
    if (layout.hasEndMarker && !plan.path.empty()) {
        const MovePath last = plan.path.back();
        add(TileKind::EndMarker, {static_cast<float>(last.x), static_cast<float>(last.y)});
    }
    for (MovePath point : plan.path)
        add(TileKind::RoadNode, {static_cast<float>(point.x), static_cast<float>(point.y)});
    return plan;
}
