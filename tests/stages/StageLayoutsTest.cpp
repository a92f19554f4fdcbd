// Tests of the stage layout table: every entry's shape, and which stage code builds which entry.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "stages/StageLayouts.h"

namespace {

// Checks the stage layout table from two sides. The StageLayoutTable tests compare the entries
// with the expected names and counts in kRows, then go through them to check rules on paths,
// markers, platforms and connectors. The StageLayoutChoice tests feed stage codes to Choose and
// compare the entry, stage number and elite flag that come back. Entries are compared by address,
// so a code passes only if it yields the same table object as the accessor, not an equal copy.
struct LayoutRow {
    const char* name;
    // An accessor given a number outside the table returns null, which the shape test catches
    // before it reads the entry.
    const StageLayout* layout;
    int points;
    // Campaign 1 has 22 points and so 21 steps; its first and last steps carry no connector, which
    // leaves 19. The battle field has 40 points and 39 steps and drops just the first, which
    // leaves 38. Two rows depart from the rule: trial 630001 lists 32 because it names each place
    // once, and the smelting dungeon lists none.
    int connectors;
    int platforms;
    // Zero marks an entry without an elite set of its own. The shape test reads the stored set
    // directly, so the fallback in PlatformsOf does not hide a missing one.
    int elitePlatforms;
};

// Points and platforms as the table states them; connectors by the rule (n - 3 with an end marker, n - 2
// without).
const LayoutRow kRows[] = {
    {"campaign 1", StageLayouts::Campaign(1), 22, 19, 7, 5},
    {"campaign 2", StageLayouts::Campaign(2), 24, 21, 7, 5},
    {"campaign 3", StageLayouts::Campaign(3), 25, 22, 7, 5},
    {"campaign 4", StageLayouts::Campaign(4), 24, 21, 7, 5},
    {"campaign 5", StageLayouts::Campaign(5), 26, 23, 7, 5},
    {"campaign 6", StageLayouts::Campaign(6), 24, 21, 7, 5},
    {"campaign 7", StageLayouts::Campaign(7), 25, 22, 7, 5},
    {"campaign 8", StageLayouts::Campaign(8), 28, 25, 7, 5},
    {"campaign 9", StageLayouts::Campaign(9), 26, 23, 7, 5},
    {"campaign 10", StageLayouts::Campaign(10), 22, 19, 7, 5},
    {"campaign 11", StageLayouts::Campaign(11), 23, 20, 7, 5},
    {"campaign 12", StageLayouts::Campaign(12), 28, 25, 7, 5},
    {"campaign 13", StageLayouts::Campaign(13), 28, 25, 7, 5},
    {"campaign 14", StageLayouts::Campaign(14), 22, 19, 7, 5},
    {"campaign 15", StageLayouts::Campaign(15), 25, 22, 7, 5},
    {"campaign 16", StageLayouts::Campaign(16), 28, 25, 7, 5},
    {"campaign 17", StageLayouts::Campaign(17), 28, 25, 7, 5},
    {"campaign 18", StageLayouts::Campaign(18), 26, 23, 7, 5},
    {"campaign 19", StageLayouts::Campaign(19), 25, 22, 7, 5},
    {"campaign 20", StageLayouts::Campaign(20), 28, 25, 7, 5},
    {"campaign 21", StageLayouts::Campaign(21), 26, 23, 7, 5},
    {"campaign 22", StageLayouts::Campaign(22), 26, 23, 7, 5},
    {"campaign 23", StageLayouts::Campaign(23), 29, 26, 7, 5},
    {"campaign 24", StageLayouts::Campaign(24), 26, 23, 7, 5},
    {"campaign 25", StageLayouts::Campaign(25), 24, 21, 7, 5},
    {"campaign 26", StageLayouts::Campaign(26), 24, 21, 7, 5},
    {"campaign 27", StageLayouts::Campaign(27), 25, 22, 7, 5},
    {"campaign 28", StageLayouts::Campaign(28), 32, 29, 7, 5},
    {"campaign 29", StageLayouts::Campaign(29), 36, 33, 7, 5},
    {"campaign 30", StageLayouts::Campaign(30), 26, 23, 7, 5},
    {"campaign 31", StageLayouts::Campaign(31), 29, 26, 7, 5},
    {"campaign 32", StageLayouts::Campaign(32), 30, 27, 7, 5},
    {"campaign 33", StageLayouts::Campaign(33), 32, 29, 7, 5},
    {"campaign 34", StageLayouts::Campaign(34), 28, 25, 7, 5},
    {"campaign 35", StageLayouts::Campaign(35), 29, 26, 7, 5},
    {"campaign 36", StageLayouts::Campaign(36), 28, 25, 7, 5},
    {"campaign 37", StageLayouts::Campaign(37), 30, 27, 6, 5},
    {"campaign 38", StageLayouts::Campaign(38), 30, 27, 6, 5},
    {"campaign 39", StageLayouts::Campaign(39), 27, 24, 6, 5},
    {"campaign 40", StageLayouts::Campaign(40), 38, 35, 6, 5},
    {"sanctuary 1", StageLayouts::Sanctuary(1), 26, 23, 7, 0},
    {"sanctuary 2", StageLayouts::Sanctuary(2), 25, 22, 7, 0},
    {"sanctuary 3", StageLayouts::Sanctuary(3), 30, 27, 7, 0},
    {"sanctuary 4", StageLayouts::Sanctuary(4), 31, 28, 7, 0},
    {"sanctuary 5", StageLayouts::Sanctuary(5), 32, 29, 8, 0},
    {"experience dungeon", &StageLayouts::ExperienceDungeon(), 27, 24, 7, 0},
    {"gold dungeon", &StageLayouts::GoldDungeon(), 26, 23, 7, 0},
    {"battle field", &StageLayouts::BattleField(), 40, 38, 6, 0},
    {"phantasm 500001", StageLayouts::Phantasm(500001), 27, 24, 5, 0},
    {"phantasm 510001", StageLayouts::Phantasm(510001), 25, 22, 5, 0},
    {"phantasm 520001", StageLayouts::Phantasm(520001), 25, 22, 5, 0},
    {"trial 600001", StageLayouts::Trial(600001), 24, 22, 5, 0},
    {"trial 610001", StageLayouts::Trial(610001), 32, 30, 5, 0},
    {"trial 620001", StageLayouts::Trial(620001), 24, 22, 6, 0},
    {"trial 630001", StageLayouts::Trial(630001), 44, 32, 7, 0},
    {"smelting dungeon", &StageLayouts::SmeltingDungeon(), 28, 0, 10, 0},
};

// Searches for a neighbouring pair that fails to rise and succeeds when there is none. The row is
// compared first, so (4, 1) followed by (1, 2) is in order because row 1 comes before row 2. Since
// the test is >=, two equal positions fail as well. An empty or single-element list passes.
bool RisingRowThenColumn(std::span<const GridPos> ps) {
    return std::adjacent_find(ps.begin(), ps.end(), [](GridPos a, GridPos b) {
               return std::pair(a.y, a.x) >= std::pair(b.y, b.x);
           }) == ps.end();
}

bool OnHalfSteps(GridPos p) { return std::fmod(p.x * 2, 1.0f) == 0 && std::fmod(p.y * 2, 1.0f) == 0; }

// Counts how many of the given positions lie on a path cell. A position between cells, such as
// (1.5, 5), can never match because path coordinates are whole numbers.
int OnPath(std::span<const GridPos> ps, const std::vector<MovePath>& path) {
    int n = 0;
    for (GridPos p : ps)
        for (MovePath q : path)
            if (p.x == q.x && p.y == q.y) {
                ++n;
                // Stops at the first match, so a platform on a cell that the path visits twice
                // still counts once.
                break;
            }
    return n;
}

}  // namespace

TEST(StageLayoutTable, EveryEntryHasItsStatedShape) {
    // A new table entry needs a row in kRows and a new count in both of these lines. They are
    // assertions, so a wrong count ends the test before the rows are compared.
    ASSERT_EQ(std::size(kRows), 56u);
    ASSERT_EQ(StageLayouts::All().size(), 56u);
    std::set<const StageLayout*> seen;
    for (const LayoutRow& row : kRows) {
        SCOPED_TRACE(row.name);
        ASSERT_NE(row.layout, nullptr);
        EXPECT_EQ(row.layout->name, row.name);
        // The insertion fails if two rows point at the same entry, so a copied row with an
        // unchanged accessor cannot stand in for a missing one.
        EXPECT_TRUE(seen.insert(row.layout).second);
        const std::vector<MovePath> path = StageLayouts::PathOf(*row.layout);
        EXPECT_EQ(static_cast<int>(path.size()), row.points);
        // The bounds are the extremes of the table: campaign 1 is among the shortest with 22
        // points, and trial 630001 is the longest with 44.
        EXPECT_GE(path.size(), 22u);
        EXPECT_LE(path.size(), 44u);
        EXPECT_EQ(static_cast<int>(StageLayouts::ConnectorsOf(*row.layout).size()), row.connectors);
        EXPECT_EQ(static_cast<int>(row.layout->platforms.size()), row.platforms);
        // Five is reached by the phantasm entries, for example, and ten by the smelting dungeon.
        EXPECT_GE(row.platforms, 5);
        EXPECT_LE(row.platforms, 10);
        EXPECT_EQ(static_cast<int>(row.layout->elitePlatforms.size()), row.elitePlatforms);
    }
}

TEST(StageLayoutTable, PathsStayOnTheGridAndStepOneCell) {
    for (const StageLayout* layout : StageLayouts::All()) {
        SCOPED_TRACE(layout->name);
        const std::vector<MovePath> path = StageLayouts::PathOf(*layout);
        for (MovePath p : path) {
            // Rows go up to 7, one more than platforms may use, because the battle field enters
            // from (0, 7).
            EXPECT_TRUE(p.x >= 0 && p.x <= 5 && p.y >= 0 && p.y <= 7) << p.x << "," << p.y;
        }
        // Its points are separate places to stand, so neighbours in the list need not touch and
        // the step rule below does not apply.
        if (layout == &StageLayouts::SmeltingDungeon()) continue;  // stands, never walks
        for (std::size_t i = 1; i < path.size(); ++i) {
            // The column and row distances must add up to exactly 1. That rules out a diagonal
            // step, which gives 2, and a point repeated in place, which gives 0.
            EXPECT_EQ(std::abs(path[i].x - path[i - 1].x) + std::abs(path[i].y - path[i - 1].y), 1) << i;
        }
        // The start is stored in the entry as well as heading the path, so the two have to be
        // changed together.
        EXPECT_EQ(path.front(), layout->start);
    }
}

// These are the layouts that finish at a fixed cell instead of looping. The three phantasm entries
// share no common end, so each is stated on its own.
TEST(StageLayoutTable, CampaignAndSanctuaryPathsEndWhereTheTableSays) {
    for (int n = 1; n <= 40; ++n) {
        EXPECT_EQ(StageLayouts::PathOf(*StageLayouts::Campaign(n)).back(), (MovePath{5, 6})) << n;
    }
    for (int s = 1; s <= 5; ++s) {
        EXPECT_EQ(StageLayouts::PathOf(*StageLayouts::Sanctuary(s)).back(), (MovePath{0, 6})) << s;
    }
    EXPECT_EQ(StageLayouts::PathOf(StageLayouts::ExperienceDungeon()).back(), (MovePath{5, 6}));
    EXPECT_EQ(StageLayouts::PathOf(StageLayouts::GoldDungeon()).back(), (MovePath{5, 6}));
    EXPECT_EQ(StageLayouts::PathOf(*StageLayouts::Phantasm(500001)).back(), (MovePath{5, 0}));
    EXPECT_EQ(StageLayouts::PathOf(*StageLayouts::Phantasm(510001)).back(), (MovePath{0, 0}));
    EXPECT_EQ(StageLayouts::PathOf(*StageLayouts::Phantasm(520001)).back(), (MovePath{5, 6}));
}

TEST(StageLayoutTable, LoopingLayoutsEndOnTheirSecondPointAndHaveNoEndMarker) {
    for (const StageLayout* layout :
         {&StageLayouts::BattleField(), StageLayouts::Trial(600001), StageLayouts::Trial(610001),
          StageLayouts::Trial(620001), StageLayouts::Trial(630001)}) {
        SCOPED_TRACE(layout->name);
        const std::vector<MovePath> path = StageLayouts::PathOf(*layout);
        // The first point is only the way in; the loop closes on the second. The battle field
        // enters at (0, 7), steps to (0, 6) and comes back to (0, 6), so its entry cell is not
        // part of the round.
        EXPECT_EQ(path.back(), path[1]);
        EXPECT_FALSE(layout->hasEndMarker);
        EXPECT_TRUE(layout->hasStartMarker);
    }
}

TEST(StageLayoutTable, StartMarkerIsTheFirstPointExceptInTrial630001) {
    for (const StageLayout* layout : StageLayouts::All()) {
        SCOPED_TRACE(layout->name);
        // This entry has no road to mark, so it must have neither marker, and its marker position
        // is not looked at.
        if (layout == &StageLayouts::SmeltingDungeon()) {
            EXPECT_FALSE(layout->hasStartMarker);
            EXPECT_FALSE(layout->hasEndMarker);
            continue;
        }
        ASSERT_TRUE(layout->hasStartMarker);
        const MovePath first = StageLayouts::PathOf(*layout).front();
        // The casts are needed because a path point holds integers, and brace initialisation
        // refuses to narrow a non-constant int to float.
        const bool onFirst = layout->startMarker == GridPos{float(first.x), float(first.y)};
        // Compares two truth values, so the test fails if another entry moves its marker off the
        // first point, and also if trial 630001 moves its marker onto it.
        EXPECT_EQ(onFirst, layout != StageLayouts::Trial(630001));
    }
    // The marker stands one row above the first path point, which is (5, 6).
    EXPECT_EQ(StageLayouts::Trial(630001)->startMarker, (GridPos{5, 7}));
}

// Platform numbers follow list order, so a platform inserted out of row and column order would
// break the numbering rule. Both the normal and the elite choice are checked for order and range.
// An entry without an elite set gives its normal platforms again on the second pass.
TEST(StageLayoutTable, PlatformsAreNumberedByRowThenColumnAndStayOffTheRoad) {
    for (const StageLayout* layout : StageLayouts::All()) {
        SCOPED_TRACE(layout->name);
        const std::vector<MovePath> path = StageLayouts::PathOf(*layout);
        for (bool elite : {false, true}) {
            const auto platforms = StageLayouts::PlatformsOf(*layout, elite);
            EXPECT_TRUE(RisingRowThenColumn(platforms)) << elite;
            for (GridPos p : platforms) {
                // Platforms may stand halfway between cells but must stay within columns 0 to 5
                // and rows 0 to 6.
                EXPECT_TRUE(OnHalfSteps(p) && p.x >= 0 && p.x <= 5 && p.y >= 0 && p.y <= 6)
                    << p.x << "," << p.y;
            }
        }
        // Just the normal set is held to this, because the later campaign layouts do have elite
        // platforms on road cells.
        EXPECT_EQ(OnPath(layout->platforms, path), 0);
    }
}

TEST(StageLayoutTable, LateCampaignLayoutsBorrowTheirElitePlatforms) {
    // Layouts 29 to 40 take the elite sets of 25, 26, 27, 28 in turn; one to four of them stand on the road.
    for (int n = 1; n <= 40; ++n) {
        SCOPED_TRACE(n);
        const StageLayout& layout = *StageLayouts::Campaign(n);
        const int onRoad = OnPath(layout.elitePlatforms, StageLayouts::PathOf(layout));
        // Layouts 1 to 28 must keep their elite platforms off the road, and the borrowing check
        // below does not concern them.
        if (n < 29) {
            EXPECT_EQ(onRoad, 0);
            continue;
        }
        EXPECT_GE(onRoad, 1);
        EXPECT_LE(onRoad, 4);
        // Layout 29 gives 25 + 0 % 4 = 25, layout 33 wraps round to 25 again, and layout 40 gives
        // 25 + 11 % 4 = 28. The borrowed platforms fit the road of their source layout, which is
        // why they can land on the road of the borrower.
        const auto& borrowed = StageLayouts::Campaign(25 + (n - 29) % 4)->elitePlatforms;
        // Passing both end iterators makes a difference in length count as unequal instead of
        // reading past the shorter list.
        EXPECT_TRUE(std::equal(layout.elitePlatforms.begin(), layout.elitePlatforms.end(), borrowed.begin(),
                               borrowed.end()));
    }
}

// Checks that each connector lies on some step of its path. A missing, repeated or misordered
// connector would still pass here; the count and the worked entries cover those. For the smelting
// dungeon the inner loop has nothing to check.
TEST(StageLayoutTable, ConnectorsStandOnTheMidpointsOfSteps) {
    for (const StageLayout* layout : StageLayouts::All()) {
        SCOPED_TRACE(layout->name);
        const std::vector<MovePath> path = StageLayouts::PathOf(*layout);
        // Exact float keys work because a midpoint is always a whole or a half number. Dividing by
        // 2.0f keeps the half that integer division would drop.
        std::set<std::pair<float, float>> mids;
        for (std::size_t i = 1; i < path.size(); ++i)
            mids.insert({(path[i - 1].x + path[i].x) / 2.0f, (path[i - 1].y + path[i].y) / 2.0f});
        for (GridPos c : StageLayouts::ConnectorsOf(*layout)) {
            EXPECT_TRUE(mids.count({c.x, c.y})) << c.x << "," << c.y;
        }
    }
}

// This path has 44 points and so 43 steps, but they cross just 32 different places. Its connectors
// are therefore held to the set of places instead of the count of steps. Unlike the other looping
// entries, it also has a connector on the first step, between (5, 6) and (5, 5).
TEST(StageLayoutTable, Trial630001ListsOneConnectorOnEveryPlaceItSteps) {
    const StageLayout& layout = *StageLayouts::Trial(630001);
    const std::vector<MovePath> path = StageLayouts::PathOf(layout);
    std::set<std::pair<float, float>> places;
    for (std::size_t i = 1; i < path.size(); ++i)
        places.insert({(path[i - 1].x + path[i].x) / 2.0f, (path[i - 1].y + path[i].y) / 2.0f});
    const std::vector<GridPos> connectors = StageLayouts::ConnectorsOf(layout);
    std::set<std::pair<float, float>> listed;
    for (GridPos c : connectors) listed.insert({c.x, c.y});
    EXPECT_EQ(connectors.size(), 32u);
    // The list and the set having the same size proves that no place is listed twice, which
    // comparing the sets alone would not show.
    EXPECT_EQ(listed.size(), 32u);
    EXPECT_EQ(listed, places);
    EXPECT_EQ(connectors.front(), (GridPos{0, 4.5f}));
    EXPECT_EQ(connectors.back(), (GridPos{5, 2.5f}));
    EXPECT_EQ(path.front(), (MovePath{5, 6}));
    EXPECT_EQ(path.back(), (MovePath{5, 5}));
}

TEST(StageLayoutTable, WorkedEntries) {
    // Campaign 29 walks several steps twice.
    const StageLayout& c29 = *StageLayouts::Campaign(29);
    const std::vector<MovePath> p29 = StageLayouts::PathOf(c29);
    std::set<std::pair<int, int>> cells;
    for (MovePath p : p29) cells.insert({p.x, p.y});
    EXPECT_EQ(p29.size(), 36u);
    // 36 points on 28 cells means eight visits go to a cell already walked.
    EXPECT_EQ(cells.size(), 28u);
    const std::vector<GridPos> k29 = StageLayouts::ConnectorsOf(c29);
    std::set<std::pair<float, float>> places;
    for (GridPos c : k29) places.insert({c.x, c.y});
    EXPECT_EQ(k29.size(), 33u);
    // Connectors are listed per step, not per place, so 33 of them stand on 26 places and seven
    // lie on top of another. Removing duplicates would break the count for this entry.
    EXPECT_EQ(places.size(), 26u);

    // Phantasm 520001: the last five connectors climb column 5.
    const std::vector<GridPos> k52 = StageLayouts::ConnectorsOf(*StageLayouts::Phantasm(520001));
    ASSERT_EQ(k52.size(), 22u);
    const std::vector<GridPos> lastFive(k52.end() - 5, k52.end());
    // The list stops at 4.5 because the last step, from (5, 5) to the end at (5, 6), carries no
    // connector.
    EXPECT_EQ(lastFive, (std::vector<GridPos>{{5, 0.5f}, {5, 1.5f}, {5, 2.5f}, {5, 3.5f}, {5, 4.5f}}));

    // The battle field enters from row 7 and loops.
    const StageLayout& bf = StageLayouts::BattleField();
    const std::vector<GridPos> kbf = StageLayouts::ConnectorsOf(bf);
    EXPECT_EQ(StageLayouts::PathOf(bf).front(), (MovePath{0, 7}));
    ASSERT_EQ(kbf.size(), 38u);
    // The step from (0, 7) to (0, 6) is left out, so the first connector belongs to the second
    // step. The last one, at (0.5, 6), closes the loop.
    EXPECT_EQ(kbf.front(), (GridPos{0, 5.5f}));
    EXPECT_EQ(kbf.back(), (GridPos{0.5f, 6}));
    EXPECT_EQ(bf.startMarker, (GridPos{0, 7}));

    // The smelting dungeon: 28 standing places and 10 platforms covering rows 1 to 5 and the middle of rows 0
    // and 6.
    const StageLayout& sm = StageLayouts::SmeltingDungeon();
    std::set<std::pair<float, float>> covered;
    for (MovePath p : StageLayouts::PathOf(sm)) covered.insert({float(p.x), float(p.y)});
    for (GridPos p : sm.platforms) covered.insert({p.x, p.y});
    // 28 places and 10 platforms add up to 38 only if none coincide. Rows 1 to 5 hold 30 cells and
    // the middles of rows 0 and 6 hold 4 each, so the checks below account for the whole set.
    EXPECT_EQ(covered.size(), 38u);
    for (int y = 1; y <= 5; ++y)
        for (int x = 0; x <= 5; ++x) EXPECT_TRUE(covered.count({float(x), float(y)})) << x << "," << y;
    for (int x = 1; x <= 4; ++x) {
        EXPECT_TRUE(covered.count({float(x), 0.0f}));
        EXPECT_TRUE(covered.count({float(x), 6.0f}));
    }
}

// Samples the families at their edges. Campaign layouts serve five stages each and repeat after
// 200: stage 545 gives 544 / 5 = 108, then 108 % 40 = 28, which is layout 29. Sanctuary layouts
// change with each stage and repeat after five, so 100006 is back at the first.
TEST(StageLayoutChoice, CodesSelectTheirEntries) {
    struct Case {
        int code;
        const StageLayout* layout;
        // The code itself, except for elite codes, where 50000 is taken off: 50141 becomes stage
        // 141.
        int stageNum;
        bool elite;
    };
    const Case cases[] = {
        {1, StageLayouts::Campaign(1), 1, false},
        {5, StageLayouts::Campaign(1), 5, false},
        {6, StageLayouts::Campaign(2), 6, false},
        {196, StageLayouts::Campaign(40), 196, false},
        {200, StageLayouts::Campaign(40), 200, false},
        {201, StageLayouts::Campaign(1), 201, false},
        {400, StageLayouts::Campaign(40), 400, false},
        {401, StageLayouts::Campaign(1), 401, false},
        {545, StageLayouts::Campaign(29), 545, false},
        {600, StageLayouts::Campaign(40), 600, false},
        {50001, StageLayouts::Campaign(1), 1, true},
        {50141, StageLayouts::Campaign(29), 141, true},
        {50600, StageLayouts::Campaign(40), 600, true},
        {100001, StageLayouts::Sanctuary(1), 100001, false},
        {100005, StageLayouts::Sanctuary(5), 100005, false},
        {100006, StageLayouts::Sanctuary(1), 100006, false},
        {100046, StageLayouts::Sanctuary(1), 100046, false},
        {100050, StageLayouts::Sanctuary(5), 100050, false},
        {200001, &StageLayouts::ExperienceDungeon(), 200001, false},
        {209999, &StageLayouts::ExperienceDungeon(), 209999, false},
        {210001, &StageLayouts::GoldDungeon(), 210001, false},
        {219999, &StageLayouts::GoldDungeon(), 219999, false},
        {220001, &StageLayouts::SmeltingDungeon(), 220001, false},
        {229999, &StageLayouts::SmeltingDungeon(), 229999, false},
        {400001, &StageLayouts::BattleField(), 400001, false},
        {499999, &StageLayouts::BattleField(), 499999, false},
        {500001, StageLayouts::Phantasm(500001), 500001, false},
        {510001, StageLayouts::Phantasm(510001), 510001, false},
        {520001, StageLayouts::Phantasm(520001), 520001, false},
        {600001, StageLayouts::Trial(600001), 600001, false},
        {600040, StageLayouts::Trial(600001), 600040, false},
        {610001, StageLayouts::Trial(610001), 610001, false},
        {610040, StageLayouts::Trial(610001), 610040, false},
        {620020, StageLayouts::Trial(620001), 620020, false},
        {630001, StageLayouts::Trial(630001), 630001, false},
        {630040, StageLayouts::Trial(630001), 630040, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const LayoutChoice choice = StageLayouts::Choose(c.code);
        // Guards the row itself. If an accessor returned null, a code that selects nothing would
        // match it and the row would pass wrongly.
        ASSERT_NE(c.layout, nullptr);
        // The message must not read the name through a null pointer when Choose finds nothing.
        EXPECT_EQ(choice.layout, c.layout) << (choice.layout ? choice.layout->name : "none");
        EXPECT_EQ(choice.stageNum, c.stageNum);
        EXPECT_EQ(choice.elite, c.elite);
    }
}

// Probes just outside the ranges, such as 601, 50601, 100051 and 600041, and the zero stage of a
// family, such as 50000 and 600000. Phantasm codes have no range, so 500002 selects nothing. The
// smallest int matters because subtracting a family offset from it before a range check would
// overflow.
TEST(StageLayoutChoice, CodesOutsideEveryFamilySelectNothing) {
    for (int code : {0,
                     -1,
                     -50000,
                     601,
                     50000,
                     50601,
                     99999,
                     100000,
                     100051,
                     150001,
                     200000,
                     210000,
                     220000,
                     230000,
                     399999,
                     400000,
                     500000,
                     500002,
                     510000,
                     510002,
                     520002,
                     599999,
                     600000,
                     600041,
                     610041,
                     620041,
                     630041,
                     640001,
                     699999,
                     700000,
                     std::numeric_limits<int>::max(),
                     std::numeric_limits<int>::min()}) {
        EXPECT_EQ(StageLayouts::Choose(code).layout, nullptr) << code;
    }
}

TEST(StageLayoutChoice, EliteCodesTakeTheElitePlatformSet) {
    // Stage 600 uses layout 40, whose elite set is the one borrowed from layout 28.
    const LayoutChoice choice = StageLayouts::Choose(50600);
    const auto platforms = StageLayouts::PlatformsOf(*choice.layout, choice.elite);
    EXPECT_EQ(std::vector<GridPos>(platforms.begin(), platforms.end()),
              (std::vector<GridPos>{{4, 1}, {2, 3}, {4, 3}, {1.5f, 5}, {4, 5}}));
    // Platforms 1 and 5 stand on road cells.
    const std::vector<MovePath> path = StageLayouts::PathOf(*choice.layout);
    EXPECT_NE(std::find(path.begin(), path.end(), MovePath{4, 1}), path.end());
    EXPECT_NE(std::find(path.begin(), path.end(), MovePath{4, 5}), path.end());
    // Entries without an elite set keep their own platforms.
    EXPECT_EQ(StageLayouts::PlatformsOf(StageLayouts::BattleField(), true).size(), 6u);
}

// Campaign and Sanctuary count from 1, so 0 must be refused as well as the number past the end.
// Phantasm and Trial take the first code of an entry instead of a running number.
TEST(StageLayoutChoice, TableAccessorsRefuseNumbersOutsideTheTable) {
    EXPECT_EQ(StageLayouts::Campaign(0), nullptr);
    EXPECT_EQ(StageLayouts::Campaign(41), nullptr);
    EXPECT_EQ(StageLayouts::Sanctuary(0), nullptr);
    EXPECT_EQ(StageLayouts::Sanctuary(6), nullptr);
    EXPECT_EQ(StageLayouts::Phantasm(530001), nullptr);
    EXPECT_EQ(StageLayouts::Trial(640001), nullptr);
}
