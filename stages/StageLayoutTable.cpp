// The layout table: every stage layout of every mode, as literal data.
#include "stages/StageLayouts.h"

namespace {

// clang-format off
constexpr GridPos kCampaign01Platforms[] = {{4, 1}, {1, 2}, {3, 2}, {2, 4}, {4, 4}, {1, 5}, {3, 5}};
// Each campaign layout has a normal and an elite platform set that share one route. The elite set
// holds five points, against seven in normal layouts 1 to 36 and six in 37 to 40. It is a list of
// its own rather than a cut of the normal one: (2, 2) here does not occur in the normal set of
// campaign 1. A change to a route therefore has to be checked against both sets.
constexpr GridPos kCampaign01ElitePlatforms[] = {{2, 2}, {4, 2}, {1, 4}, {3, 4}, {2, 5}};
constexpr GridPos kCampaign02Platforms[] = {{2, 1}, {4, 1}, {1, 2}, {3, 2}, {4, 3}, {2, 4}, {4, 5}};
constexpr GridPos kCampaign02ElitePlatforms[] = {{1, 1}, {3, 1}, {2, 2}, {4, 2}, {4, 4}};
constexpr GridPos kCampaign03Platforms[] = {{1, 1}, {3, 1}, {1, 3}, {3, 3}, {4, 4}, {1, 5}, {3, 5}};
constexpr GridPos kCampaign03ElitePlatforms[] = {{2, 1}, {1, 2}, {4, 3}, {1, 4}, {3, 4}};
constexpr GridPos kCampaign04Platforms[] = {{4, 1}, {2, 2}, {1, 3}, {4, 3}, {2, 4}, {1, 5}, {4, 5}};
constexpr GridPos kCampaign04ElitePlatforms[] = {{2, 1}, {4, 2}, {2, 3}, {4, 4}, {2, 5}};
// Column 0 can hold a platform here because the route leaves it for a while: it turns right at (0,
// 2) and comes back to the column at (0, 4), which leaves (0, 3) free.
constexpr GridPos kCampaign05Platforms[] = {{2, 1}, {4, 1}, {0, 3}, {2, 3}, {4, 3}, {1, 5}, {3, 5}};
constexpr GridPos kCampaign05ElitePlatforms[] = {{2, 1}, {4, 1}, {2, 3}, {4, 3}, {1, 5}};
constexpr GridPos kCampaign06Platforms[] = {{1, 1}, {3, 1}, {2, 2}, {4, 2}, {1, 3}, {4, 4}, {3, 5}};
constexpr GridPos kCampaign06ElitePlatforms[] = {{2, 1}, {4, 1}, {1, 2}, {3, 2}, {3, 4}};
constexpr GridPos kCampaign07Platforms[] = {{1, 1}, {2, 2}, {1, 3}, {4, 3}, {2, 4}, {1, 5}, {3, 5}};
constexpr GridPos kCampaign07ElitePlatforms[] = {{2, 2}, {1, 3}, {4, 3}, {2, 4}, {1, 5}};
// Half steps centre a platform between whole columns. Columns 0 to 5 span world x -2.4 to 2.4, so
// 2.5 gives 0.96 * 2.5 - 2.4 = 0, the middle of the map, and row 5 gives y = 0.99 * 5 - 1.6 =
// 3.35.
constexpr GridPos kCampaign08Platforms[] = {{3, 1}, {1, 2}, {4, 2}, {3, 3}, {1, 5}, {2.5f, 5}, {4, 5}};
// Column 3.5 is halfway between the two upright stretches of road in columns 2 and 5, which
// enclose these platforms.
constexpr GridPos kCampaign08ElitePlatforms[] = {{3.5f, 1}, {1, 2}, {3.5f, 3}, {1, 5}, {3, 5}};
constexpr GridPos kCampaign09Platforms[] = {{2, 1}, {4, 1}, {1, 3}, {4, 3}, {2, 4}, {1, 5}, {3, 5}};
constexpr GridPos kCampaign09ElitePlatforms[] = {{4, 1}, {2, 3}, {4, 3}, {1, 5}, {3, 5}};
constexpr GridPos kCampaign10Platforms[] = {{2, 1}, {4, 1}, {1, 2}, {3, 3}, {1, 4}, {4, 4}, {3, 5}};
constexpr GridPos kCampaign10ElitePlatforms[] = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {3, 5}};
// Row 6 is usable because this route crosses the map on row 5, from (0, 5) to (5, 5), and touches
// row 6 only at its end, (5, 6).
constexpr GridPos kCampaign11Platforms[] = {{1, 1}, {3, 1}, {4, 2}, {1, 4}, {3, 4}, {1, 6}, {3, 6}};
// The 2.5 is in y this time: it puts the platform midway between its neighbours at rows 1 and 4 of
// the same column.
constexpr GridPos kCampaign11ElitePlatforms[] = {{1, 1}, {3, 2}, {1, 2.5f}, {1, 4}, {3, 4}};
// The platform at (2, 0) is off the road, since the route climbs from (0, 0) to row 2 and returns
// to row 0 only at (3, 0).
constexpr GridPos kCampaign12Platforms[] = {{2, 0}, {1, 1}, {4, 1}, {4, 3}, {2, 4}, {1, 5}, {3, 5}};
constexpr GridPos kCampaign12ElitePlatforms[] = {{2, 1}, {4, 1}, {4, 3}, {1, 4}, {2, 5}};
constexpr GridPos kCampaign13Platforms[] = {{2, 1}, {4, 1}, {3, 2}, {4, 3}, {2, 4}, {1, 5}, {4, 5}};
constexpr GridPos kCampaign13ElitePlatforms[] = {{4, 1}, {2, 2}, {4, 3}, {1.5f, 4.5f}, {4, 5}};
constexpr GridPos kCampaign14Platforms[] = {{1, 1}, {2.5f, 1}, {4, 1}, {1, 3}, {2.5f, 3}, {4, 3}, {2.5f, 5}};
constexpr GridPos kCampaign14ElitePlatforms[] = {{1, 1}, {4, 1}, {2.5f, 2}, {1, 3}, {4, 3}};
constexpr GridPos kCampaign15Platforms[] = {{3, 1}, {2, 2}, {1, 3}, {4, 3}, {3, 4}, {1, 5}, {4, 5}};
constexpr GridPos kCampaign15ElitePlatforms[] = {{2, 1}, {1, 2}, {4, 3}, {1, 4}, {3, 4}};
constexpr GridPos kCampaign16Platforms[] = {{1, 1}, {2.5f, 1}, {4, 1}, {2, 3}, {1, 4}, {4, 4}, {2, 5}};
constexpr GridPos kCampaign16ElitePlatforms[] = {{2, 1}, {4, 1}, {1.5f, 3}, {4, 4}, {1.5f, 5}};
// (5, 4) lies in the column the road climbs from (5, 0), but the road turns left at (5, 3) and
// re-enters the column only at (5, 6).
constexpr GridPos kCampaign17Platforms[] = {{1, 1}, {4, 1}, {3, 2}, {1, 3}, {2, 4}, {5, 4}, {1, 5}};
constexpr GridPos kCampaign17ElitePlatforms[] = {{1, 1}, {3.5f, 1.5f}, {1, 3}, {5, 4}, {1.5f, 4.5f}};
constexpr GridPos kCampaign18Platforms[] = {{1, 1}, {2.5f, 1}, {4, 1}, {1, 3}, {4, 3}, {1, 5}, {4, 5}};
constexpr GridPos kCampaign18ElitePlatforms[] = {{1, 1}, {2.5f, 1}, {4, 1}, {1, 4}, {4, 4}};
constexpr GridPos kCampaign19Platforms[] = {{2, 1}, {1, 2}, {2, 3}, {4, 3}, {1, 4}, {2, 5}, {4, 5}};
constexpr GridPos kCampaign19ElitePlatforms[] = {{1, 1}, {1, 3}, {2.5f, 3}, {4, 3}, {1, 5}};
constexpr GridPos kCampaign20Platforms[] = {{2, 1}, {4, 1}, {3, 2}, {2, 3}, {4, 3}, {3, 4}, {1, 5}};
constexpr GridPos kCampaign20ElitePlatforms[] = {{4, 1}, {3, 2}, {2, 3}, {3, 4}, {1, 5}};
constexpr GridPos kCampaign21Platforms[] = {{2, 1}, {4, 1}, {1, 3}, {4, 3}, {2, 4}, {1, 5}, {3, 5}};
constexpr GridPos kCampaign21ElitePlatforms[] = {{2, 1}, {2, 3}, {4, 3}, {1, 4}, {2, 5}};
// (1, 0) is free because the route comes down column 0 only as far as row 1, then reaches row 0 at
// (2, 0) and continues to the right.
constexpr GridPos kCampaign22Platforms[] = {{1, 0}, {3, 1}, {2, 2}, {4, 2}, {1, 3}, {4, 4}, {1, 5}};
constexpr GridPos kCampaign22ElitePlatforms[] = {{3, 1}, {1, 2}, {4, 2}, {2, 3}, {4, 4}};
// The road runs from (5, 0) to (5, 2), wanders through the left half and returns at (5, 4), so (5,
// 3) is a gap in column 5 that can take a platform.
constexpr GridPos kCampaign23Platforms[] = {{1.5f, 1}, {4, 1}, {1, 3}, {3, 3}, {5, 3}, {1.5f, 5}, {4, 5}};
constexpr GridPos kCampaign23ElitePlatforms[] = {{2, 1}, {1, 3}, {3, 3}, {1, 5}, {4, 5}};
// The last leg along the top starts at (3, 6), which leaves (2, 6) free.
constexpr GridPos kCampaign24Platforms[] = {{2, 1}, {4, 1}, {1.5f, 3}, {4, 3}, {1, 5}, {4, 5}, {2, 6}};
constexpr GridPos kCampaign24ElitePlatforms[] = {{4, 1}, {2, 3}, {4, 3}, {2, 5}, {4, 5}};
constexpr GridPos kCampaign25Platforms[] = {{4, 1}, {1, 2}, {3, 2}, {1, 4}, {3, 4}, {5, 4}, {4, 5}};
constexpr GridPos kCampaign25ElitePlatforms[] = {{4, 1}, {1, 2}, {3, 2}, {3, 4}, {4, 5}};
// The road runs down one staircase and up another, and the platforms fill the diagonal between
// them, where x + y is 5: (4, 1), (3, 2), (2, 3) and (1, 4). The point (3, 2), for example, has
// road on all four sides: (2, 2), (4, 2), (3, 1) and (3, 3).
constexpr GridPos kCampaign26Platforms[] = {{1, 1}, {4, 1}, {3, 2}, {2, 3}, {1, 4}, {4, 4}, {3, 5}};
constexpr GridPos kCampaign26ElitePlatforms[] = {{4, 1}, {3, 2}, {2, 3}, {1, 4}, {3, 5}};
constexpr GridPos kCampaign27Platforms[] = {{2, 1}, {4, 1}, {1, 2}, {2, 3}, {4, 3}, {2, 5}, {4, 5}};
constexpr GridPos kCampaign27ElitePlatforms[] = {{2, 1}, {1, 2}, {2, 3}, {4, 3}, {2, 5}};
constexpr GridPos kCampaign28Platforms[] = {{2, 0}, {1, 1}, {4, 1}, {2, 3}, {4, 3}, {1.5f, 5}, {4, 5}};
constexpr GridPos kCampaign28ElitePlatforms[] = {{4, 1}, {2, 3}, {4, 3}, {1.5f, 5}, {4, 5}};
constexpr GridPos kCampaign29Platforms[] = {{2, 1}, {4, 1}, {1, 3}, {2.5f, 3}, {4, 3}, {1, 5}, {3, 5}};
constexpr GridPos kCampaign29ElitePlatforms[] = {{4, 1}, {1, 2}, {3, 2}, {3, 4}, {4, 5}};
constexpr GridPos kCampaign30Platforms[] = {{1, 1}, {4, 1}, {2.5f, 2}, {1, 3}, {4, 3}, {1, 5}, {4, 5}};
constexpr GridPos kCampaign30ElitePlatforms[] = {{4, 1}, {3, 2}, {2, 3}, {1, 4}, {3, 5}};
constexpr GridPos kCampaign31Platforms[] = {{1, 1}, {3, 2}, {5, 2}, {1, 3}, {3, 4}, {5, 4}, {1, 5}};
constexpr GridPos kCampaign31ElitePlatforms[] = {{2, 1}, {1, 2}, {2, 3}, {4, 3}, {2, 5}};
constexpr GridPos kCampaign32Platforms[] = {{1, 1}, {3.5f, 1}, {1, 3}, {3.5f, 3}, {5, 3}, {1, 5}, {3.5f, 5}};
constexpr GridPos kCampaign32ElitePlatforms[] = {{4, 1}, {2, 3}, {4, 3}, {1.5f, 5}, {4, 5}};
constexpr GridPos kCampaign33Platforms[] = {{1, 1}, {4, 1}, {1, 3}, {4, 3}, {5, 4}, {1, 5}, {4, 5}};
constexpr GridPos kCampaign33ElitePlatforms[] = {{4, 1}, {1, 2}, {3, 2}, {3, 4}, {4, 5}};
constexpr GridPos kCampaign34Platforms[] = {{1, 1}, {2.5f, 1}, {4, 1}, {1, 3}, {2.5f, 3}, {4, 3}, {3, 5}};
constexpr GridPos kCampaign34ElitePlatforms[] = {{4, 1}, {3, 2}, {2, 3}, {1, 4}, {3, 5}};
constexpr GridPos kCampaign35Platforms[] = {{1, 1}, {3, 1}, {1, 3}, {3, 3}, {5, 3}, {1, 5}, {3, 5}};
constexpr GridPos kCampaign35ElitePlatforms[] = {{2, 1}, {1, 2}, {2, 3}, {4, 3}, {2, 5}};
constexpr GridPos kCampaign36Platforms[] = {{1, 1}, {3, 1}, {5, 1}, {1, 3}, {3, 3}, {1, 5}, {3, 5}};
constexpr GridPos kCampaign36ElitePlatforms[] = {{4, 1}, {2, 3}, {4, 3}, {1.5f, 5}, {4, 5}};
// From this layout to campaign 40 the normal set has six platforms instead of seven.
constexpr GridPos kCampaign37Platforms[] = {{4, 1}, {3, 2}, {1, 3}, {4, 3}, {2, 4}, {1, 5}};
constexpr GridPos kCampaign37ElitePlatforms[] = {{4, 1}, {1, 2}, {3, 2}, {3, 4}, {4, 5}};
constexpr GridPos kCampaign38Platforms[] = {{1, 1}, {4, 1}, {1, 3}, {4, 3}, {1, 5}, {4, 5}};
constexpr GridPos kCampaign38ElitePlatforms[] = {{4, 1}, {3, 2}, {2, 3}, {1, 4}, {3, 5}};
constexpr GridPos kCampaign39Platforms[] = {{1, 3}, {3, 3}, {2, 4}, {4, 4}, {1, 5}, {3, 5}};
constexpr GridPos kCampaign39ElitePlatforms[] = {{2, 1}, {1, 2}, {2, 3}, {4, 3}, {2, 5}};
constexpr GridPos kCampaign40Platforms[] = {{1, 1}, {3, 1}, {2, 3}, {4, 3}, {1, 5}, {3, 5}};
constexpr GridPos kCampaign40ElitePlatforms[] = {{4, 1}, {2, 3}, {4, 3}, {1.5f, 5}, {4, 5}};
constexpr GridPos kSanctuary1Platforms[] = {{1, 1}, {3, 1}, {2, 2}, {1, 3}, {4, 3}, {2, 5}, {4, 5}};
constexpr GridPos kSanctuary2Platforms[] = {{2, 1}, {4, 1}, {2, 3}, {4, 3}, {1, 4}, {2, 5}, {4, 5}};
constexpr GridPos kSanctuary3Platforms[] = {{1, 1}, {3, 1}, {1, 3}, {3, 3}, {1, 5}, {3, 5}, {4, 5}};
constexpr GridPos kSanctuary4Platforms[] = {{3, 1}, {4, 1}, {1, 3}, {3, 3}, {4, 3}, {3, 5}, {4, 5}};
// The only sanctuary set with eight points. Columns 1 and 4 mirror each other, and row 3 stays
// empty because the road crosses the whole map there.
constexpr GridPos kSanctuary5Platforms[] = {{1, 1}, {4, 1}, {1, 2}, {4, 2}, {1, 4}, {4, 4}, {1, 5}, {4, 5}};
constexpr GridPos kExperienceDungeonPlatforms[] = {{1, 1}, {3, 1}, {0, 3}, {2, 3}, {4, 3}, {1, 5}, {3, 5}};
constexpr GridPos kGoldDungeonPlatforms[] = {{4, 1}, {3, 2}, {1, 3}, {4, 3}, {2, 4}, {1, 5}, {4, 5}};
constexpr GridPos kBattleFieldPlatforms[] = {{1, 1}, {4, 1}, {1, 3}, {4, 3}, {1, 5}, {4, 5}};
constexpr GridPos kPhantasm500001Platforms[] = {{1, 1}, {4, 1}, {1, 3}, {1, 5}, {4, 5}};
constexpr GridPos kPhantasm510001Platforms[] = {{1, 2}, {4, 2}, {1, 4}, {4, 4}, {2.5f, 5}};
constexpr GridPos kPhantasm520001Platforms[] = {{1.5f, 1}, {4, 1}, {1.5f, 3}, {4, 3}, {1.5f, 5}};
constexpr GridPos kTrial600001Platforms[] = {{2.5f, 1.5f}, {1, 3}, {2.5f, 3}, {4, 3}, {2.5f, 4.5f}};
constexpr GridPos kTrial610001Platforms[] = {{1, 1}, {4, 1}, {1, 3}, {4, 3}, {2.5f, 5}};
constexpr GridPos kTrial620001Platforms[] = {{2, 1}, {1, 2}, {4, 2}, {1, 4}, {4, 4}, {3, 5}};
constexpr GridPos kTrial630001Platforms[] = {{1.5f, 1}, {3.5f, 1}, {1, 3}, {2.5f, 3}, {4, 3}, {1.5f, 5}, {3.5f, 5}};
// Midpoints between neighbouring road points, which is why they are GridPos and not the integer
// MovePath: (0, 4.5) joins (0, 4) and (0, 5). The route takes 43 steps but walks rows 2 and 4
// twice and ends by repeating its first step down, so 11 steps cover old ground. The list has 43 -
// 11 = 32 entries, one for each distinct link. A change to the moves of trial 630001 needs a
// matching change here.
constexpr GridPos kTrial630001Connectors[] = {{0, 4.5f}, {0, 5.5f}, {0.5f, 6}, {1.5f, 6}, {2.5f, 6}, {3.5f, 6}, {4.5f, 6}, {5, 5.5f}, {5, 4.5f}, {4.5f, 4}, {3.5f, 4}, {2.5f, 4}, {1.5f, 4}, {0.5f, 4}, {0, 3.5f}, {0, 2.5f}, {0.5f, 2}, {1.5f, 2}, {2.5f, 2}, {3.5f, 2}, {4.5f, 2}, {5, 1.5f}, {5, 0.5f}, {4.5f, 0}, {3.5f, 0}, {2.5f, 0}, {1.5f, 0}, {0.5f, 0}, {0, 0.5f}, {0, 1.5f}, {5, 3.5f}, {5, 2.5f}};
// A set of tiles rather than a walk: (4, 0) is followed by (0, 1), which is no neighbour, so moves
// could not describe it. Each of the seven rows has four points, 28 in total.
constexpr MovePath kSmeltingDungeonPath[] = {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {0, 1}, {1, 1}, {4, 1}, {5, 1}, {0, 2}, {2, 2}, {3, 2}, {5, 2}, {0, 3}, {1, 3}, {4, 3}, {5, 3}, {0, 4}, {2, 4}, {3, 4}, {5, 4}, {0, 5}, {1, 5}, {4, 5}, {5, 5}, {1, 6}, {2, 6}, {3, 6}, {4, 6}};
// These ten points fill the holes left by the 28 path points. Together they cover 38 of the 42
// grid cells, and only the four corners stay empty.
constexpr GridPos kSmeltingDungeonPlatforms[] = {{2, 1}, {3, 1}, {1, 2}, {4, 2}, {2, 3}, {3, 3}, {1, 4}, {4, 4}, {2, 5}, {3, 5}};

// A row gives the name, start point, moves, explicit path points, normal and elite platforms,
// connector rule, listed connectors, then a flag, a point and a flag. A move is a direction and a
// step count, with U raising y. Campaign 1 goes from (0, 0) by R5 to (5, 0), U3 to (5, 3), L5 to
// (0, 3), U3 to (0, 6) and R5 to (5, 6). All forty routes end at (5, 6), for which PathEndFor puts
// a gate at x = -2.4 + 5 - 0.2 = 2.4, y = -1.6 + 6 = 4.4.
constexpr StageLayout kCampaignLayouts[] = {
    {"campaign 1", {0, 0}, "R5 U3 L5 U3 R5", {}, kCampaign01Platforms, kCampaign01ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"campaign 2", {0, 6}, "R3 D3 L3 D3 R5 U6", {}, kCampaign02Platforms, kCampaign02ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 6}, true},
    {"campaign 3", {5, 0}, "L5 U6 R2 D4 R3 U4", {}, kCampaign03Platforms, kCampaign03ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {5, 0}, true},
    {"campaign 4", {0, 0}, "U6 R3 D6 R2 U6", {}, kCampaign04Platforms, kCampaign04ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"campaign 5", {0, 0}, "U2 R3 D2 R2 U4 L5 U2 R5", {}, kCampaign05Platforms, kCampaign05ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"campaign 6", {0, 6}, "D6 R5 U3 L3 U3 R3", {}, kCampaign06Platforms, kCampaign06ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 6}, true},
    {"campaign 7", {5, 0}, "U4 L2 D4 L3 U6 R5", {}, kCampaign07Platforms, kCampaign07ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {5, 0}, true},
    {"campaign 8", {0, 0}, "U3 R2 D3 R3 U4 L5 U2 R5", {}, kCampaign08Platforms, kCampaign08ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"campaign 9", {0, 0}, "R5 U4 L2 D2 L3 U4 R5", {}, kCampaign09Platforms, kCampaign09ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"campaign 10", {0, 6}, "R2 D3 L2 D3 R3 U2 R2 U4", {}, kCampaign10Platforms, kCampaign10ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 6}, true},
    {"campaign 11", {5, 0}, "U3 L3 D3 L2 U5 R5 U1", {}, kCampaign11Platforms, kCampaign11ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {5, 0}, true},
    {"campaign 12", {0, 0}, "U2 R3 D2 R2 U4 L2 D1 L3 U3 R5", {}, kCampaign12Platforms, kCampaign12ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"campaign 13", {0, 0}, "U6 R3 D3 L2 D3 R4 U6", {}, kCampaign13Platforms, kCampaign13ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"campaign 14", {0, 6}, "R1 D2 L1 D4 R5 U4 L1 U2 R1", {}, kCampaign14Platforms, kCampaign14ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 6}, true},
    {"campaign 15", {5, 0}, "L4 U1 L1 U5 R2 D3 R1 D1 R2 U4", {}, kCampaign15Platforms, kCampaign15ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {5, 0}, true},
    {"campaign 16", {0, 0}, "R5 U2 L5 U4 R3 D3 R2 U3", {}, kCampaign16Platforms, kCampaign16ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"campaign 17", {0, 0}, "U6 R3 D3 L1 D3 R3 U3 L1 U3 R1", {}, kCampaign17Platforms, kCampaign17ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"campaign 18", {0, 6}, "R2 D4 L2 D2 R5 U2 L2 U4 R2", {}, kCampaign18Platforms, kCampaign18ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 6}, true},
    {"campaign 19", {5, 0}, "U2 L2 D2 L3 U6 R3 D2 R2 U2", {}, kCampaign19Platforms, kCampaign19ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {5, 0}, true},
    {"campaign 20", {0, 0}, "U6 R2 D2 L1 D4 R4 U4 L1 U2 R1", {}, kCampaign20Platforms, kCampaign20ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"campaign 21", {0, 0}, "R3 U4 R2 D2 L5 U4 R5", {}, kCampaign21Platforms, kCampaign21ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"campaign 22", {0, 6}, "R2 D2 L2 D3 R2 D1 R3 U3 L2 U3 R2", {}, kCampaign22Platforms, kCampaign22ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 6}, true},
    {"campaign 23", {5, 0}, "U2 L2 D2 L3 U2 R2 U2 L2 U2 R3 D2 R2 U2", {}, kCampaign23Platforms, kCampaign23ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {5, 0}, true},
    {"campaign 24", {0, 0}, "R5 U4 L5 D2 R3 U4 R2", {}, kCampaign24Platforms, kCampaign24ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"campaign 25", {0, 0}, "U3 R5 D3 L3 U6 R3", {}, kCampaign25Platforms, kCampaign25ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"campaign 26", {0, 6}, "D3 R1 D1 R1 D1 R1 D1 R2 U2 L1 U1 L1 U1 L1 U2 R3", {}, kCampaign26Platforms, kCampaign26ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 6}, true},
    {"campaign 27", {5, 0}, "U4 L5 D4 R3 U6 R2", {}, kCampaign27Platforms, kCampaign27ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {5, 0}, true},
    {"campaign 28", {0, 0}, "U6 R3 D6 R2 U2 L4 U2 R4 U2", {}, kCampaign28Platforms, kCampaign28ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"campaign 29", {0, 0}, "R5 U2 L5 U2 R5 D2 L5 U4 R5", {}, kCampaign29Platforms, kCampaign29ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"campaign 30", {0, 6}, "R2 D2 L2 D4 R5 U4 L2 U2 R2", {}, kCampaign30Platforms, kCampaign30ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 6}, true},
    {"campaign 31", {5, 0}, "L1 U3 L2 D3 L2 U6 R2 D3 R2 U3 R1", {}, kCampaign31Platforms, kCampaign31ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {5, 0}, true},
    {"campaign 32", {0, 0}, "U2 R5 D2 L3 U4 L2 U2 R2 D2 R3 U2", {}, kCampaign32Platforms, kCampaign32ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"campaign 33", {0, 0}, "R2 U6 L2 D4 R5 D2 L2 U6 R2", {}, kCampaign33Platforms, kCampaign33ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"campaign 34", {0, 6}, "R2 D2 L2 D4 R5 U4 L3 U2 R3", {}, kCampaign34Platforms, kCampaign34ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 6}, true},
    {"campaign 35", {5, 0}, "U2 L5 D2 R2 U6 L2 D2 R5 U2", {}, kCampaign35Platforms, kCampaign35ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {5, 0}, true},
    {"campaign 36", {0, 0}, "R4 U4 L4 U2 R2 D4 R3 U4", {}, kCampaign36Platforms, kCampaign36ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"campaign 37", {0, 0}, "R1 U2 L1 U4 R3 D3 L1 D3 R3 U4 L1 U2 R1", {}, kCampaign37Platforms, kCampaign37ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"campaign 38", {0, 6}, "R2 D6 L2 U2 R5 D2 L2 U6 R2", {}, kCampaign38Platforms, kCampaign38ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 6}, true},
    {"campaign 39", {5, 0}, "L5 U1 R5 U1 L5 U4 R5", {}, kCampaign39Platforms, kCampaign39ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {5, 0}, true},
    {"campaign 40", {0, 0}, "U2 R1 U2 L1 U2 R2 D2 L1 D2 R1 D2 R2 U2 L1 U2 R2 D2 L2 U2 R1 U2 R1", {}, kCampaign40Platforms, kCampaign40ElitePlatforms, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true}};

// All five routes end at (0, 6), on the left edge. Sanctuary 2 goes (0, 0), (3, 0), (3, 6), (5,
// 6), (5, 2), (0, 2), (0, 6). A last column of 2 or less makes PathEndFor turn a gate to the right
// and leave out the 0.2 shift, so it stands at x = -2.4, y = 4.4. The elite platform field is
// empty for these layouts.
constexpr StageLayout kSanctuaryLayouts[] = {
    {"sanctuary 1", {5, 0}, "L5 U4 R5 D2 L2 U4 L3", {}, kSanctuary1Platforms, {}, ConnectorRule::SkipFirstAndLast, {}, true, {5, 0}, true},
    {"sanctuary 2", {0, 0}, "R3 U6 R2 D4 L5 U4", {}, kSanctuary2Platforms, {}, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"sanctuary 3", {5, 0}, "U2 L5 D2 R2 U6 R3 D2 L5 U2", {}, kSanctuary3Platforms, {}, ConnectorRule::SkipFirstAndLast, {}, true, {5, 0}, true},
    {"sanctuary 4", {0, 0}, "U2 R5 D2 L3 U6 R3 D2 L5 U2", {}, kSanctuary4Platforms, {}, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true},
    {"sanctuary 5", {5, 0}, "L2 U6 R2 D3 L5 D3 R2 U6 L2", {}, kSanctuary5Platforms, {}, ConnectorRule::SkipFirstAndLast, {}, true, {5, 0}, true}};

// A plain zigzag: full-width runs on rows 0, 2, 4 and 6, joined at alternating edges. Column 0 is
// open at row 3, where one of the platforms stands.
constexpr StageLayout kExperienceDungeonLayout = {"experience dungeon", {5, 0}, "L5 U2 R5 U2 L5 U2 R5", {}, kExperienceDungeonPlatforms, {}, ConnectorRule::SkipFirstAndLast, {}, true, {5, 0}, true};

// The route ends at (5, 6), and for a gold dungeon code PathEndFor places the portal there instead
// of a gate, at x = 2.4 and y = 4.4.
constexpr StageLayout kGoldDungeonLayout = {"gold dungeon", {0, 0}, "U6 R3 D3 L1 D3 R3 U6", {}, kGoldDungeonPlatforms, {}, ConnectorRule::SkipFirstAndLast, {}, true, {0, 0}, true};

// Enters from row 7, one above the regular rows 0 to 6, so a walking monster starts at y = -1.3 +
// 0.99 * 7 = 5.63. The route crosses itself several times and ends at (0, 6), a point it already
// passed on its first leg down from (0, 7). PathEndFor puts nothing at the end for this mode. The
// final flag is false here as it is for the trials and the smelting dungeon, the other modes
// without a gate or portal.
constexpr StageLayout kBattleFieldLayout = {"battle field", {0, 7}, "D3 R5 U2 L2 D6 R2 U2 L5 D2 R2 U6 L2", {}, kBattleFieldPlatforms, {}, ConnectorRule::SkipFirst, {}, true, {0, 7}, false};

// Starts inside the map and winds outwards: (3, 4), (2, 4), (2, 2), (5, 2), (5, 6), (0, 6), (0,
// 0), (5, 0). The end is therefore at the bottom right, not at the top.
constexpr StageLayout kPhantasm500001Layout = {"phantasm 500001", {3, 4}, "L1 D2 R3 U4 L5 D6 R5", {}, kPhantasm500001Platforms, {}, ConnectorRule::SkipFirstAndLast, {}, true, {3, 4}, true};

// This one ends in the bottom left corner, (0, 0), so a gate placed by PathEndFor faces right.
constexpr StageLayout kPhantasm510001Layout = {"phantasm 510001", {3, 3}, "L1 D3 R3 U6 L5 D6", {}, kPhantasm510001Platforms, {}, ConnectorRule::SkipFirstAndLast, {}, true, {3, 3}, true};

// From (3, 2) the road goes up to the top edge, then round the left, bottom and right edges to (5,
// 6).
constexpr StageLayout kPhantasm520001Layout = {"phantasm 520001", {3, 2}, "U4 L3 D6 R5 U6", {}, kPhantasm520001Platforms, {}, ConnectorRule::SkipFirstAndLast, {}, true, {3, 2}, true};

// The moves close a ring: after R4 to (4, 6) they circle the map and finish at (1, 6), which
// already lies on that first leg. Only (0, 6) is outside the ring, as its entrance.
constexpr StageLayout kTrial600001Layout = {"trial 600001", {0, 6}, "R4 D2 R1 D2 L1 D2 L3 U2 L1 U2 R1 U2", {}, kTrial600001Platforms, {}, ConnectorRule::SkipFirst, {}, true, {0, 6}, false};

// Also ends at (1, 6) on its own first leg, but crosses itself on the way: the run left along row
// 2 cuts column 3, and the later climb in column 2 cuts row 2.
constexpr StageLayout kTrial610001Layout = {"trial 610001", {0, 6}, "R4 D2 L1 D4 R2 U2 L5 D2 R2 U4 L1 U2", {}, kTrial610001Platforms, {}, ConnectorRule::SkipFirst, {}, true, {0, 6}, false};

// Enters at row 7 and comes down column 5, so its end at (5, 6) is the second point of the route
// and closes the ring.
constexpr StageLayout kTrial620001Layout = {"trial 620001", {5, 7}, "D4 L2 D3 L3 U3 R2 U3 R3", {}, kTrial620001Platforms, {}, ConnectorRule::SkipFirst, {}, true, {5, 7}, false};

// The only layout that uses ConnectorRule::Listed, with its connectors taken from
// kTrial630001Connectors. It is also the one route of moves whose later point, (5, 7), differs
// from its start, (5, 6). The moves weave down to row 0 and back up to (5, 6), and the final D1
// ends at (5, 5), a point of the first leg.
constexpr StageLayout kTrial630001Layout = {"trial 630001", {5, 6}, "D2 L5 D2 R5 D2 L5 U2 R5 U2 L5 U2 R5 D1", {}, kTrial630001Platforms, {}, ConnectorRule::Listed, kTrial630001Connectors, true, {5, 7}, false};

// The move string is empty, and the explicit points supply the path instead. ConnectorRule::None
// fits a point list whose neighbours need not touch. Code that takes the last path point gets (4,
// 6) here, but PathEndFor returns before using it for this mode.
constexpr StageLayout kSmeltingDungeonLayout = {"smelting dungeon", {1, 0}, "", kSmeltingDungeonPath, kSmeltingDungeonPlatforms, {}, ConnectorRule::None, {}, false, {0, 0}, false};
// clang-format on

}  // namespace

namespace StageLayouts {

const StageLayout* Campaign(int layoutNumber) {
    // Layout numbers count from 1, so number 1 reads index 0 and number 40 reads index 39. The
    // limit is a separate constant and has to agree with the forty rows of the table: too high a
    // value would index past the array, too low a value would hide the last rows. Numbers outside
    // the range give null, which callers must handle.
    if (layoutNumber < 1 || layoutNumber > kCampaignLayoutCount) return nullptr;
    return &kCampaignLayouts[layoutNumber - 1];
}

const StageLayout* Sanctuary(int layoutNumber) {
    // The same 1-based lookup for the five sanctuary rows; 0 and negative numbers give null as
    // well.
    if (layoutNumber < 1 || layoutNumber > kSanctuaryLayoutCount) return nullptr;
    return &kSanctuaryLayouts[layoutNumber - 1];
}

// Matches the exact base code only. A code such as 500002 falls through to null, so a caller
// holding another code of the group has to reduce it to its base first.
const StageLayout* Phantasm(int base) {
    switch (base) {
        case 500001:
            return &kPhantasm500001Layout;
        case 510001:
            return &kPhantasm510001Layout;
        case 520001:
            return &kPhantasm520001Layout;
        default:
            return nullptr;
    }
}

// Works like Phantasm, with exact base codes; 630001 is the one that carries listed connectors.
const StageLayout* Trial(int base) {
    switch (base) {
        case 600001:
            return &kTrial600001Layout;
        case 610001:
            return &kTrial610001Layout;
        case 620001:
            return &kTrial620001Layout;
        case 630001:
            return &kTrial630001Layout;
        default:
            return nullptr;
    }
}

// These four modes have one layout each, so they return a reference and need no null check, unlike
// the numbered lookups.
const StageLayout& ExperienceDungeon() { return kExperienceDungeonLayout; }
const StageLayout& GoldDungeon() { return kGoldDungeonLayout; }
const StageLayout& SmeltingDungeon() { return kSmeltingDungeonLayout; }
const StageLayout& BattleField() { return kBattleFieldLayout; }

// Gathers pointers to the static tables, 40 + 5 + 11 = 56 entries. They stay valid for the whole
// run and must not be deleted. The campaign and sanctuary rows come from the arrays themselves, so
// a new row appears here by itself.
std::vector<const StageLayout*> All() {
    std::vector<const StageLayout*> all;
    // The loop variable must remain a reference: with a copy, &l would point at a temporary that
    // is gone after each pass.
    for (const StageLayout& l : kCampaignLayouts) all.push_back(&l);
    for (const StageLayout& l : kSanctuaryLayouts) all.push_back(&l);
    // The single layouts are named by hand, so a new one has to be added to this list as well as
    // to its lookup.
    for (const StageLayout* l :
         {&kExperienceDungeonLayout, &kGoldDungeonLayout, &kSmeltingDungeonLayout, &kBattleFieldLayout,
          &kPhantasm500001Layout, &kPhantasm510001Layout, &kPhantasm520001Layout, &kTrial600001Layout,
          &kTrial610001Layout, &kTrial620001Layout, &kTrial630001Layout})
        all.push_back(l);
    return all;
}

}  // namespace StageLayouts
