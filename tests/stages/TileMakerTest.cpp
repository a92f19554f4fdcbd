// Tests of the map builder: the shared path, the tiles in creation order, platform numbering and removal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/Platform.h"
#include "core/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Widgets.h"
#include "stages/TileMaker.h"
#include "tests/battle/BattleFixture.h"

namespace {

// Slot order matters here: NewMaker copies entry k into tileTemplates[k], and index 2 must stay
// the platform because SetUp registers its factory under kTemplates[2].
const char* kTemplates[5] = {"T/Connector", "T/Node", "T/Platform", "T/Start", "T/End"};

class TileMakerTest : public BattleTest {
  protected:
    TileMaker* maker = nullptr;

    // The base set-up runs first because the lines after it use the engine. The platform template
    // needs a real Platform component and tag, since the tests read PlatformNum through
    // GetComponent and look the tag up after removal.
    void SetUp() override {
        BattleTest::SetUp();
        eng.resources().Register(kTemplates[2], [](engine::GameObject& o) {
            o.tag = "Platform";
            o.AddComponent<Platform>();
        });
        NewMaker();
    }
    // A fresh tile-maker object, as every load of the battle scene brings.
    void NewMaker() {
        // The component belongs to this new object, so maker is only a borrowed pointer. Once
        // remove() and a frame have run it must not be used until NewMaker points it at a fresh
        // one.
        engine::GameObject& holder = engine::GameObject::Create("TitleMakerOb");
        maker = &holder.AddComponent<TileMaker>();
        for (int k = 0; k < 5; ++k)
            maker->tileTemplates[static_cast<size_t>(k)] = engine::Template{kTemplates[k]};
    }

    // Matches by prefix: rfind with start 0 can succeed only at position 0, so "Platform" finds
    // "Platform1" to "Platform7". Inactive tiles are included and child order is kept, which the
    // numbering checks depend on.
    std::vector<engine::GameObject*> Tiles(const std::string& name) const {
        std::vector<engine::GameObject*> out;
        for (auto* t : maker->transform().children())
            if (t->gameObject().name.rfind(name, 0) == 0) out.push_back(&t->gameObject());
        return out;
    }
};

// Expected counts for one stage code. The points field counts visits, not distinct cells, so a
// path that crosses itself counts the shared cell again.
struct LayoutCase {
    int code;
    int points;
    int connectors;
    int platforms;
    int starts;
    int ends;
    bool roadShown;
};

TEST_F(TileMakerTest, BuildsPathAndTilesOfEachLayoutFamily) {
    const LayoutCase cases[] = {
        {1, 22, 19, 7, 1, 1, true},        // campaign 1
        {50001, 22, 19, 5, 1, 1, true},    // elite 1: its own platform set
        {220001, 28, 0, 10, 0, 0, false},  // smelting dungeon: platforms only
        {545, 36, 33, 7, 1, 1, true},      // campaign layout 29 visits cells twice
        {0, 0, 0, 0, 0, 0, true},          // no layout
        {601, 0, 0, 0, 0, 0, true},       {50601, 0, 0, 0, 0, 0, true},  {100051, 0, 0, 0, 0, 0, true},
        {200000, 0, 0, 0, 0, 0, true},    {600041, 0, 0, 0, 0, 0, true},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.code);
        // The path is static and outlives the maker, so it has to be emptied between cases. No
        // frame runs in this loop, so the counts rely on Tiles reading the children of the new
        // maker alone.
        maker->remove();
        NewMaker();

        maker->CreateTileLevel(c.code);
        EXPECT_EQ(static_cast<int>(TileMaker::movePath.size()), c.points);
        EXPECT_EQ(static_cast<int>(Tiles("Node").size()), c.points);  // one node per visit
        EXPECT_EQ(static_cast<int>(Tiles("Connector").size()), c.connectors);
        EXPECT_EQ(static_cast<int>(Tiles("Platform").size()), c.platforms);
        EXPECT_EQ(static_cast<int>(Tiles("Start").size()), c.starts);
        EXPECT_EQ(static_cast<int>(Tiles("End").size()), c.ends);
        // roadShown applies to the nodes alone: the smelting layout still creates its 28 nodes but
        // keeps them inactive, while its platforms stay visible. For codes with no layout this
        // loop has nothing to check.
        for (auto* node : Tiles("Node")) EXPECT_EQ(node->activeSelf(), c.roadShown);
        for (auto* platform : Tiles("Platform")) EXPECT_TRUE(platform->activeSelf());
    }
}

TEST_F(TileMakerTest, StageOneInCreationOrderWithWorldPositions) {
    maker->CreateTileLevel(1);
    // Stops the test on a wrong size, because front() and back() on an empty vector are undefined.
    ASSERT_EQ(TileMaker::movePath.size(), 22u);
    EXPECT_EQ(TileMaker::movePath.front(), (MovePath{0, 0}));
    EXPECT_EQ(TileMaker::movePath.back(), (MovePath{5, 6}));

    const auto& children = maker->transform().children();
    // 19 connectors, 7 platforms, 1 start, 1 end and 22 nodes make 50.
    ASSERT_EQ(children.size(), 50u);
    std::vector<std::string> order;
    for (auto* t : children) {
        std::string n = t->gameObject().name;
        if (n.rfind("Platform", 0) == 0) n = "Platform";
        // Records a name only when it differs from the previous one, so each unbroken run gives
        // one entry. A kind created in two separate runs would appear twice and fail the
        // comparison.
        if (order.empty() || order.back() != n) order.push_back(n);
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Connector", "Platform", "Start", "End", "Node"}));

    // Platforms 1 to 7, lowest row first, named and numbered in creation order.
    const float expected[7][2] = {{4, 1}, {1, 2}, {3, 2}, {2, 4}, {4, 4}, {1, 5}, {3, 5}};
    auto platforms = Tiles("Platform");
    ASSERT_EQ(platforms.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(platforms[static_cast<size_t>(i)]->name, "Platform" + std::to_string(i + 1));
        EXPECT_EQ(platforms[static_cast<size_t>(i)]->GetComponent<Platform>()->PlatformNum, i + 1);
        const engine::Vector3 p = platforms[static_cast<size_t>(i)]->transform().position();
        // Cells are 0.96 wide and 0.99 high. Cell (4, 1) gives x = 3.84 - 2.4 = 1.44, y = 0.99 -
        // 1.6 = -0.61 and z = 4.39, so z stays 5 above y and grows with the row.
        EXPECT_FLOAT_EQ(p.x, 0.96f * expected[i][0] - 2.4f);
        EXPECT_FLOAT_EQ(p.y, 0.99f * expected[i][1] - 1.6f);
        EXPECT_FLOAT_EQ(p.z, 0.99f * expected[i][1] + 3.4f);
    }
    const engine::Vector3 node = Tiles("Node")[0]->transform().position();
    EXPECT_FLOAT_EQ(node.x, -2.4f);
    EXPECT_FLOAT_EQ(node.y, -1.6f);
    EXPECT_FLOAT_EQ(node.z, 3.4f);
    const engine::Vector3 end = Tiles("End")[0]->transform().position();
    // The end tile is on the last path cell (5, 6): x = 4.8 - 2.4 and y = 5.94 - 1.6. Its z is 2
    // less than the 9.34 a platform in that row would have.
    EXPECT_NEAR(end.x, 2.4f, 1e-5);
    EXPECT_NEAR(end.y, 4.34f, 1e-5);
    EXPECT_NEAR(end.z, 7.34f, 1e-5);
    const engine::Vector3 connector = Tiles("Connector")[0]->transform().position();
    // An x of -0.96 is column 1.5, halfway between the cells at -1.44 and -0.48. The z is again 2
    // below that of row 0, 3.4 - 2.
    EXPECT_NEAR(connector.x, -0.96f, 1e-5);
    EXPECT_NEAR(connector.z, 1.4f, 1e-5);
}

TEST_F(TileMakerTest, EliteCodeTakesEliteRowsAndNumbersFromOne) {
    maker->CreateTileLevel(50001);
    // Numbering starts at 1 for this set as well. The first platform, in column 2, must stand at x
    // = 1.92 - 2.4 = -0.48.
    const float expected[5][2] = {{2, 2}, {4, 2}, {1, 4}, {3, 4}, {2, 5}};
    auto platforms = Tiles("Platform");
    ASSERT_EQ(platforms.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(platforms[static_cast<size_t>(i)]->GetComponent<Platform>()->PlatformNum, i + 1);
        EXPECT_FLOAT_EQ(platforms[static_cast<size_t>(i)]->transform().position().x,
                        0.96f * expected[i][0] - 2.4f);
    }
}

TEST_F(TileMakerTest, InTileWithoutControllerBuildsNothing) {
    maker->InTile();
    EXPECT_TRUE(TileMaker::movePath.empty());
    EXPECT_EQ(maker->transform().childCount(), 0);
}

TEST_F(TileMakerTest, RemoveEmptiesTheSharedPathAndDestroysTheMap) {
    maker->CreateTileLevel(1);
    // Points at the static vector itself, so the check after remove() sees the same storage the
    // other users of the path see, not a copy.
    const std::vector<MovePath>* shared = &TileMaker::movePath;
    ASSERT_FALSE(shared->empty());
    engine::Ref<engine::GameObject> holder = maker->gameObject().ref();
    engine::Ref<engine::GameObject> firstTile = maker->transform().GetChild(0).gameObject().ref();
    maker->remove();
    EXPECT_TRUE(shared->empty());
    // The path is empty as soon as remove() returns, but the objects are checked after a frame has
    // been stepped, when both references must have turned false.
    eng.Step(1.0f / 60);
    EXPECT_FALSE(holder);
    EXPECT_FALSE(firstTile);
    EXPECT_EQ(engine::GameObject::FindWithTag("Platform"), nullptr);
}

}  // namespace
