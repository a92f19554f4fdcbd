// Grid-to-world mapping of the battle map and the placement of the gate or gold portal.
#include "stages/MapGrid.h"

#include "core/StageCode.h"

namespace MapGrid {

WorldPos TileWorld(GridPos grid, TileKind kind) {
    const float depthBase = startY + DepthOffset(kind);
    return {stepX * grid.x + startX, stepY * grid.y + startY, stepY * grid.y + depthBase};
}

WorldPos GridWorld(GridPos grid) { return {stepX * grid.x + startX, stepY * grid.y + startY, 0.0f}; }

PathEnd PathEndFor(int stageCode, std::span<const MovePath> path) {
    PathEnd end;
    if (path.empty()) return end;  // a code without a layout gets nothing at its (missing) end
    const bool noGate = stagecode::IsSmeltDungeonCode(stageCode) || stagecode::IsBattleFieldCode(stageCode) ||
                        stagecode::IsTrialTowerCode(stageCode);
    if (noGate) return end;
    // One world unit per grid step here, not the tile spacing.
    const float x = static_cast<float>(path.back().x);
    const float y = static_cast<float>(path.back().y);
    if (stagecode::IsGoldDungeonCode(stageCode)) {
        end.kind = PathEndKind::GoldPortal;
        end.world = {startX + x - 0.2f, startY + y, 0.0f};
        end.resource = kGoldPortalResource;
        return end;
    }
    end.kind = PathEndKind::Gate;
    if (path.back().x > 2) {
        end.world = {startX + x - 0.2f, startY + y, 0.0f};
    } else {
        end.world = {startX + x, startY + y, 0.0f};
        end.faceRight = true;
    }
    return end;
}

}  // namespace MapGrid
