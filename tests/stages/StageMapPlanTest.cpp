// Tests of a stage map plan (tiles in creation order, platform numbers) and of the grid-to-world mapping.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <vector>

#include "stages/StageMapPlan.h"

namespace {

// Builds map plans from stage codes and checks the tiles, their order, their platform numbers and
// their world positions. A plan starts from the layout chosen for the code and lists connectors,
// platforms, markers and road nodes in creation order. The helpers filter that list by kind
// without changing its order, so first, last and indexed tiles can be compared with the path and
// the platform list. The MapGrid tests check the arithmetic that places tiles, heroes, monsters
// and the path's end.
constexpr float kTol = 1e-5f;

// Copies the matching tiles in plan order, so the result stays valid after the plan is gone, and
// index 0 is the first tile of that kind to be created.
std::vector<TilePlan> OfKind(const StageMapPlan& plan, TileKind kind) {
    std::vector<TilePlan> out;
    std::copy_if(plan.tiles.begin(), plan.tiles.end(), std::back_inserter(out),
                 [kind](const TilePlan& t) { return t.kind == kind; });
    return out;
}

std::vector<GridPos> GridsOf(const std::vector<TilePlan>& tiles) {
    std::vector<GridPos> out;
    for (const TilePlan& t : tiles) out.push_back(t.grid);
    return out;
}

// Allows for rounding on each axis separately, because the positions come from float arithmetic
// with steps such as 0.96 and 0.99.
void ExpectWorld(WorldPos got, float x, float y, float z) {
    EXPECT_NEAR(got.x, x, kTol);
    EXPECT_NEAR(got.y, y, kTol);
    EXPECT_NEAR(got.z, z, kTol);
}

}  // namespace

TEST(StageMapPlan, StageOneBuildsItsWholeMapInCreationOrder) {
    const StageMapPlan plan = PlanStageMap(1);
    ASSERT_EQ(plan.path.size(), 22u);
    EXPECT_EQ(plan.path.front(), (MovePath{0, 0}));
    EXPECT_EQ(plan.path.back(), (MovePath{5, 6}));
    // 19 connectors, 7 platforms, 2 markers and 22 nodes make 50.
    ASSERT_EQ(plan.tiles.size(), 50u);

    // Connectors, platforms, start marker, end marker, nodes.
    std::vector<TileKind> kinds;
    for (const TilePlan& t : plan.tiles)
        if (kinds.empty() || kinds.back() != t.kind) kinds.push_back(t.kind);
    EXPECT_EQ(kinds, (std::vector<TileKind>{TileKind::RoadConnector, TileKind::Platform,
                                            TileKind::StartMarker, TileKind::EndMarker, TileKind::RoadNode}));

    const auto connectors = OfKind(plan, TileKind::RoadConnector);
    ASSERT_EQ(connectors.size(), 19u);
    EXPECT_EQ(connectors.front().grid, (GridPos{1.5f, 0}));
    EXPECT_EQ(connectors.back().grid, (GridPos{3.5f, 6}));

    const auto platforms = OfKind(plan, TileKind::Platform);
    EXPECT_EQ(GridsOf(platforms),
              (std::vector<GridPos>{{4, 1}, {1, 2}, {3, 2}, {2, 4}, {4, 4}, {1, 5}, {3, 5}}));
    // Numbers start at 1 and follow creation order, so index 0 carries number 1.
    for (std::size_t i = 0; i < platforms.size(); ++i) EXPECT_EQ(platforms[i].platformNum, int(i) + 1);
    EXPECT_EQ(plan.platformCount, 7);

    EXPECT_EQ(GridsOf(OfKind(plan, TileKind::StartMarker)), (std::vector<GridPos>{{0, 0}}));
    EXPECT_EQ(GridsOf(OfKind(plan, TileKind::EndMarker)), (std::vector<GridPos>{{5, 6}}));
    const auto nodes = OfKind(plan, TileKind::RoadNode);
    ASSERT_EQ(nodes.size(), 22u);
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        // Node i stands on path point i, which ties the order of the nodes to the order of the
        // walk.
        EXPECT_EQ(nodes[i].grid, (GridPos{float(plan.path[i].x), float(plan.path[i].y)}));
    }
    for (const TilePlan& t : plan.tiles) {
        EXPECT_TRUE(t.active);
        if (t.kind != TileKind::Platform) {
            // Zero is kept for tiles that are not platforms, which is why real platform numbers
            // must not start there.
            EXPECT_EQ(t.platformNum, 0);
        }
    }
}

TEST(StageMapPlan, EliteCodeKeepsTheRoadAndSwapsThePlatforms) {
    const StageMapPlan normal = PlanStageMap(1);
    const StageMapPlan elite = PlanStageMap(50001);
    // The elite code is reduced to its stage number, and the separate flag is what still tells the
    // two plans apart.
    EXPECT_EQ(elite.stageNum, 1);
    EXPECT_TRUE(elite.elite);
    EXPECT_EQ(elite.path, normal.path);
    for (TileKind kind :
         {TileKind::RoadConnector, TileKind::StartMarker, TileKind::EndMarker, TileKind::RoadNode}) {
        EXPECT_EQ(GridsOf(OfKind(elite, kind)), GridsOf(OfKind(normal, kind)));
    }
    const auto platforms = OfKind(elite, TileKind::Platform);
    EXPECT_EQ(GridsOf(platforms), (std::vector<GridPos>{{2, 2}, {4, 2}, {1, 4}, {3, 4}, {2, 5}}));
    EXPECT_EQ(platforms.back().platformNum, 5);
    // Two fewer than the 50 tiles of the normal map, because the elite set has five platforms
    // instead of seven.
    EXPECT_EQ(elite.tiles.size(), 48u);
}

// The 28 road nodes are still planned, so the tile count is 28 + 10 = 38, but they are inactive.
// Code that counts or indexes tiles must not assume that a planned tile is shown.
TEST(StageMapPlan, SmeltingDungeonShowsOnlyItsPlatforms) {
    const StageMapPlan plan = PlanStageMap(220001);
    EXPECT_EQ(plan.path.size(), 28u);
    EXPECT_EQ(plan.tiles.size(), 38u);
    EXPECT_TRUE(OfKind(plan, TileKind::RoadConnector).empty());
    EXPECT_TRUE(OfKind(plan, TileKind::StartMarker).empty());
    EXPECT_TRUE(OfKind(plan, TileKind::EndMarker).empty());
    const auto platforms = OfKind(plan, TileKind::Platform);
    ASSERT_EQ(platforms.size(), 10u);
    for (const TilePlan& t : platforms) EXPECT_TRUE(t.active);
    EXPECT_EQ(platforms.back().platformNum, 10);
    const auto nodes = OfKind(plan, TileKind::RoadNode);
    ASSERT_EQ(nodes.size(), 28u);
    for (const TilePlan& t : nodes) EXPECT_FALSE(t.active);
}

// This path covers 28 different cells in 36 points. Nodes are made per point, so index i in the
// path and in the nodes keeps the same meaning even where two nodes share a cell.
TEST(StageMapPlan, RevisitedCellsGetOneNodePerVisit) {
    const StageMapPlan plan = PlanStageMap(141);  // campaign layout 29
    EXPECT_EQ(plan.path.size(), 36u);
    EXPECT_EQ(OfKind(plan, TileKind::RoadNode).size(), 36u);
    EXPECT_EQ(OfKind(plan, TileKind::RoadConnector).size(), 33u);
}

TEST(StageMapPlan, WorkedModes) {
    // The highest sanctuary code falls on the fifth layout, the one with eight platforms.
    const StageMapPlan sanctuary = PlanStageMap(100050);
    EXPECT_EQ(sanctuary.path.size(), 32u);
    EXPECT_EQ(sanctuary.path.front(), (MovePath{5, 0}));
    EXPECT_EQ(sanctuary.path.back(), (MovePath{0, 6}));
    EXPECT_EQ(OfKind(sanctuary, TileKind::RoadConnector).size(), 29u);
    EXPECT_EQ(sanctuary.platformCount, 8);

    const StageMapPlan field = PlanStageMap(400001);
    EXPECT_EQ(field.path.size(), 40u);
    EXPECT_EQ(OfKind(field, TileKind::RoadConnector).size(), 38u);
    EXPECT_EQ(field.platformCount, 6);
    EXPECT_EQ(GridsOf(OfKind(field, TileKind::StartMarker)), (std::vector<GridPos>{{0, 7}}));
    EXPECT_TRUE(OfKind(field, TileKind::EndMarker).empty());

    const StageMapPlan trial = PlanStageMap(630001);
    EXPECT_EQ(trial.path.size(), 44u);
    EXPECT_EQ(OfKind(trial, TileKind::RoadConnector).size(), 32u);
    EXPECT_EQ(trial.platformCount, 7);
    EXPECT_EQ(GridsOf(OfKind(trial, TileKind::StartMarker)), (std::vector<GridPos>{{5, 7}}));
    EXPECT_TRUE(OfKind(trial, TileKind::EndMarker).empty());

    // Compares addresses: trial codes of one family share a single table entry.
    EXPECT_EQ(PlanStageMap(600040).layout, PlanStageMap(600001).layout);
}

TEST(StageMapPlan, CodesWithoutALayoutBuildNothing) {
    for (int code :
         {0, 601, 50601, 100051, 200000, 210000, 500002, 600041, -7, std::numeric_limits<int>::min()}) {
        const StageMapPlan plan = PlanStageMap(code);
        EXPECT_EQ(plan.layout, nullptr) << code;
        EXPECT_TRUE(plan.path.empty()) << code;
        EXPECT_TRUE(plan.tiles.empty()) << code;
        EXPECT_EQ(plan.platformCount, 0) << code;
        // The path is empty here, so PathEndFor has to return None without reading a last point.
        EXPECT_EQ(MapGrid::PathEndFor(code, plan.path).kind, PathEndKind::None) << code;
    }
}

TEST(StageMapPlan, NoMapExceedsEightyFiveTiles) {
    for (const StageLayout* layout : StageLayouts::All()) {
        for (bool elite : {false, true}) {
            // The marker flags are bool and add 1 or 0 to the sum. The battle field reaches the
            // limit exactly with 38 + 6 + 1 + 0 + 40 = 85, so one more tile there would fail.
            const std::size_t n = StageLayouts::ConnectorsOf(*layout).size() +
                                  StageLayouts::PlatformsOf(*layout, elite).size() + layout->hasStartMarker +
                                  layout->hasEndMarker + StageLayouts::PathOf(*layout).size();
            EXPECT_LE(n, 85u) << layout->name;
        }
    }
}

// The expected values fit x = -2.4 + 0.96 * column and y = -1.6 + 0.99 * row. Depth is y plus an
// amount set by the kind: 5 for nodes and platforms, 3 for connectors and markers. The platform at
// (2.5, 3) gives x = 0, y = 1.37 and z = 6.37.
TEST(MapGrid, TileWorldPositionsAndDepths) {
    ExpectWorld(MapGrid::TileWorld({0, 0}, TileKind::RoadNode), -2.4f, -1.6f, 3.4f);
    ExpectWorld(MapGrid::TileWorld({5, 6}, TileKind::EndMarker), 2.4f, 4.34f, 7.34f);
    ExpectWorld(MapGrid::TileWorld({0, 7}, TileKind::StartMarker), -2.4f, 5.33f, 8.33f);
    ExpectWorld(MapGrid::TileWorld({2.5f, 3}, TileKind::Platform), 0.0f, 1.37f, 6.37f);
    ExpectWorld(MapGrid::TileWorld({1.5f, 0}, TileKind::RoadConnector), -0.96f, -1.6f, 1.4f);

    // The plan carries the same positions.
    const StageMapPlan plan = PlanStageMap(1);
    ExpectWorld(plan.tiles.front().world, -0.96f, -1.6f, 1.4f);  // first connector (1.5, 0)
    const auto platforms = OfKind(plan, TileKind::Platform);
    ExpectWorld(platforms[0].world, 1.44f, -0.61f, 4.39f);  // platform 1 at (4, 1)
    ExpectWorld(OfKind(plan, TileKind::EndMarker)[0].world, 2.4f, 4.34f, 7.34f);
    ExpectWorld(OfKind(PlanStageMap(400001), TileKind::StartMarker)[0].world, -2.4f, 5.33f, 8.33f);
}

TEST(MapGrid, HeroesUseTheTileSpacingAndMonstersWalkHigher) {
    const WorldPos hero = MapGrid::GridWorld({4, 1});
    EXPECT_NEAR(hero.x, 1.44f, kTol);
    EXPECT_NEAR(hero.y, -0.61f, kTol);
    EXPECT_EQ(hero.z, 0.0f);
    const WorldPos monster = MapGrid::MonsterWorld({5, 6});
    EXPECT_NEAR(monster.x, 2.4f, kTol);
    EXPECT_NEAR(monster.y, 4.64f, kTol);
    EXPECT_EQ(monster.z, 0.0f);
    ExpectWorld(MapGrid::MonsterWorld({0, 0}), -2.4f, -1.3f, 0.0f);
}

// The path end does not use the tile spacing. Its height is row - 1.6. A gate in columns 0 to 2
// stands at column - 2.4 and faces right, and one in columns 3 to 5 at column - 2.6 and faces
// left, so columns 2 and 3 give -0.4 and 0.4. The gold portal uses column - 2.6 on either side and
// never faces right, so column 1 gives -1.6.
TEST(MapGrid, PathEndPlacement) {
    struct Case {
        int code;
        MovePath last;
        PathEndKind kind;
        float x, y;
        bool faceRight;
    };
    const Case cases[] = {
        {1, {5, 6}, PathEndKind::Gate, 2.4f, 4.4f, false},
        {1, {2, 6}, PathEndKind::Gate, -0.4f, 4.4f, true},
        {1, {3, 6}, PathEndKind::Gate, 0.4f, 4.4f, false},
        {50001, {5, 6}, PathEndKind::Gate, 2.4f, 4.4f, false},
        {100001, {0, 6}, PathEndKind::Gate, -2.4f, 4.4f, true},
        {510001, {0, 0}, PathEndKind::Gate, -2.4f, -1.6f, true},
        {500001, {5, 0}, PathEndKind::Gate, 2.4f, -1.6f, false},
        {210001, {5, 6}, PathEndKind::GoldPortal, 2.4f, 4.4f, false},
        {210001, {1, 6}, PathEndKind::GoldPortal, -1.6f, 4.4f, false},
        {220001, {4, 6}, PathEndKind::None, 0, 0, false},
        {400001, {0, 6}, PathEndKind::None, 0, 0, false},
        {630001, {5, 5}, PathEndKind::None, 0, 0, false},
        {699999, {5, 5}, PathEndKind::None, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // A two-point path is enough because the rows vary just the last point; the points need
        // not be neighbours.
        const std::vector<MovePath> path{{0, 0}, c.last};
        const PathEnd end = MapGrid::PathEndFor(c.code, path);
        EXPECT_EQ(end.kind, c.kind);
        // Rows of kind None expect a zero position, so a caller has to look at the kind before
        // using the place.
        ExpectWorld(end.world, c.x, c.y, 0.0f);
        EXPECT_EQ(end.faceRight, c.faceRight);
        EXPECT_EQ(end.resource, c.kind == PathEndKind::GoldPortal ? "Eff/SpinPortalGold" : "");
    }
    // The real gold-dungeon map puts its portal at the path's end.
    const PathEnd gold = MapGrid::PathEndFor(210001, PlanStageMap(210001).path);
    EXPECT_EQ(gold.kind, PathEndKind::GoldPortal);
    ExpectWorld(gold.world, 2.4f, 4.4f, 0.0f);
}
