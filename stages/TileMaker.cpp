// The map builder: turns the stage's layout plan into the shared path and the tile objects.
#include "stages/TileMaker.h"

#include "battle/GameManager.h"
#include "battle/Platform.h"
#include "core/GameData.h"
#include "core/StageCode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "stages/MapGrid.h"
#include "stages/StageMapPlan.h"

// Builds the battle map by walking a StageMapPlan: its points go into the shared movePath and its
// tiles become child objects through makeTile. makeTile takes only grid position and kind, and
// works out world position, platform number and visibility again itself. Since movePath is static
// it outlives the object, so remove() has to clear it explicitly.
std::vector<MovePath> TileMaker::movePath;

namespace {

constexpr int kTileKinds = 5;

}  // namespace

void TileMaker::InTile() {
    GameManager* gm = GameData::Instance().gameManager;
    if (gm == nullptr) {
        engine::log::Error("TileMaker: no battle controller to build the map for");
        return;
    }
    CreateTileLevel(gm->gi_Stage);
}

void TileMaker::CreateTileLevel(int _stage) {
    const StageMapPlan plan = PlanStageMap(_stage);
    // Must be set before the first makeTile call, which reads it to decide whether road and marker
    // tiles are hidden.
    stageNum = plan.stageNum;
    // Appends without clearing, so points of an earlier build stay in front unless remove() ran in
    // between.
    for (MovePath point : plan.path) movePath.push_back(point);
    for (const TilePlan& tile : plan.tiles) makeTile({tile.grid.x, tile.grid.y}, static_cast<int>(tile.kind));
}

void TileMaker::makeTile(engine::Vector2 path, int num) {
    // A kind outside 0 to 4 has no template in tileTemplates and creates nothing.
    if (num < 0 || num >= kTileKinds) return;
    const TileKind kind = static_cast<TileKind>(num);
    const WorldPos world = MapGrid::TileWorld({path.x, path.y}, kind);
    engine::GameObject& tile = engine::Instantiate(tileTemplates[static_cast<size_t>(num)],
                                                   engine::Vector3{world.x, world.y, world.z}, &transform());

    if (kind == TileKind::Platform) {
        ++platformNum;
        tile.name = "Platform" + std::to_string(platformNum);
        if (auto* platform = tile.GetComponent<Platform>()) platform->PlatformNum = platformNum;
        if (GameManager* gm = GameData::Instance().gameManager) gm->platformObjs.emplace_back(&tile);
    }
    if (stagecode::IsSmeltDungeonCode(stageNum) && kind != TileKind::Platform) tile.SetActive(false);
}

void TileMaker::remove() {
    movePath.clear();
    engine::Destroy(gameObject());
}

void TileMaker::Inspect(engine::FieldList& in) const { engine::ShowFields(in, *this, InspectedFields()); }
