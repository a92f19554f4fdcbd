// Tests of the catalogue's number tables and of the weighted hero and artifact draws.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "core/GameData.h"
#include "platform/engine/Engine.h"

namespace {

// Checks the number tables twice, first at chosen ids and their edges, then over the whole range
// against formulas that rebuild each value. The draw tests script the engine's random source, so
// that every number from 1 to 250 is tried and its id is known, and the last one uses a seeded
// source instead. The draws take no engine argument, so each of these tests creates its engine
// before it draws.
TEST(CatalogueTables, HeroGearUpStoneAtTheEnds) {
    const GameData& data = GameData::Instance();
    const std::pair<int, int> cases[] = {{0, 10},    {1, 12},    {9, 60},     {49, 1260},
                                         {50, 1500}, {55, 2118}, {98, 14406}, {99, 14702},
                                         {100, 0},   {-1, 0},    {1000, 0}};
    for (auto [level, stones] : cases) EXPECT_EQ(data.HeroGearUpStone(level), stones) << level;
}

// The cost table follows two rules: a quadratic step up to level 49, a banded factor of L^2 from 50, halves
// up.
TEST(CatalogueTables, HeroGearUpStoneFollowsItsRules) {
    const GameData& data = GameData::Instance();
    for (int level = 0; level <= 99; ++level) {
        int expected;
        if (level < 50) {
            // Integer division drops the remainder: level 0 gives 10 + 2 * (1 / 4) = 10, level 2
            // gives 10 + 2 * (9 / 4) = 14, and level 49 gives 10 + 2 * 625 = 1260.
            expected = 10 + 2 * ((level + 1) * (level + 1) / 4);
        } else {
            // (0.6 + 0.1 * band) * L^2 in tenths, rounded half up.
            const int tenths = (6 + (level - 50) / 5) * level * level;
            // Working in tenths keeps the rounding in integers. Level 55 is in band 1, so 7 * 3025
            // = 21175 tenths, which is 2117.5 and becomes 2118.
            expected = (tenths + 5) / 10;
        }
        EXPECT_EQ(data.HeroGearUpStone(level), expected) << level;
    }
}

TEST(CatalogueTables, RewardDungeon) {
    const GameData& data = GameData::Instance();
    // Three code families start at 200000, 210000 and 220000, each with stages 1 to 40. Stage 0,
    // stage 41 and foreign codes give 0.
    const std::pair<int, int> cases[] = {
        {200001, 1140}, {200002, 1292}, {200003, 1596}, {200010, 7980}, {200040, 119700}, {200000, 0},
        {200041, 0},    {210001, 1170}, {210002, 1365}, {210003, 1755}, {210010, 9945},   {210040, 153270},
        {210000, 0},    {210041, 0},    {220001, 30},   {220040, 1200}, {220000, 0},      {220041, 0},
        {100001, 0},    {1, 0},         {600001, 0},
    };
    for (auto [code, reward] : cases) EXPECT_EQ(data.rewardDungeon(code), reward) << code;
    for (int k = 1; k <= 40; ++k) {
        EXPECT_EQ(data.rewardDungeon(200000 + k), 1140 + 76 * k * (k - 1)) << k;
        // Both sides are doubled because the step is 97.5 * k * (k - 1). For k = 2 the right side
        // is 2340 + 390 = 2730, twice the reward of 1365.
        EXPECT_EQ(data.rewardDungeon(210000 + k) * 2, 2340 + 195 * k * (k - 1)) << k;
        EXPECT_EQ(data.rewardDungeon(220000 + k), 30 * k) << k;
    }
}

TEST(CatalogueTables, RewardSanctuary) {
    const GameData& data = GameData::Instance();
    struct Case {
        int code, crystals, sands;
    };
    const Case cases[] = {{100001, 100, 5},   {100004, 300, 6},   {100005, 500, 8},   {100010, 900, 12},
                          {100046, 1000, 14}, {100049, 2100, 24}, {100050, 4100, 44}, {100000, 0, 0},
                          {100051, 0, 0},     {200001, 0, 0},     {-100001, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(data.rewardSanctuary1(c.code), c.crystals) << c.code;
        EXPECT_EQ(data.rewardSanctuary2(c.code), c.sands) << c.code;
    }
    for (int floor = 1; floor <= 50; ++floor) {
        // Floors come in groups of five: g is the group from 0 to 9 and j the place in it from 1
        // to 5. Subtracting 1 before dividing keeps floor 5 in group 0; otherwise j would be 0 and
        // the index below -1.
        const int g = (floor - 1) / 5, j = floor - 5 * g;
        const int crystals[] = {100 * (g + 1), 100 * (g + 1) + 50, 100 * (g + 1) + 100, 200 * (g + 1) + 100,
                                400 * (g + 1) + 100};
        // The fourth and fifth floors of a group grow faster than the first three. Floor 50 has g
        // = 9 and j = 5, which gives 8 + 4 * 9 = 44 sands and 400 * 10 + 100 = 4100 crystals.
        const int sands[] = {5 + g, 5 + g, 5 + g, 6 + 2 * g, 8 + 4 * g};
        EXPECT_EQ(data.rewardSanctuary1(100000 + floor), crystals[j - 1]) << floor;
        EXPECT_EQ(data.rewardSanctuary2(100000 + floor), sands[j - 1]) << floor;
    }
}

// Scripts every r from 1 to 250 once and counts what the draw gives.
std::map<int, int> DrawAll(engine::Engine& eng, int (GameData::*draw)() const) {
    std::vector<double> everyR;
    for (int r = 1; r <= 250; ++r) everyR.push_back(r);
    eng.random().Script(everyR);
    std::map<int, int> counts;
    for (int i = 0; i < 250; ++i) ++counts[(GameData::Instance().*draw)()];
    // An empty script shows that the draws used up the scripted numbers; a draw that took none
    // would leave some behind.
    EXPECT_EQ(eng.random().ScriptedLeft(), 0u);
    return counts;
}

TEST(CatalogueDraws, HeroWeights) {
    engine::Engine eng;
    // The weights add up to 250, one for each scripted number. Comparing whole maps also catches
    // an id that should never be drawn.
    const std::map<int, int> weights = {{1, 22},  {2, 17},  {3, 25},   {4, 22},   {51, 22},  {52, 25},
                                        {53, 17}, {54, 17}, {101, 22}, {102, 22}, {103, 17}, {104, 22}};
    EXPECT_EQ(DrawAll(eng, &GameData::HeroRandom), weights);
}

TEST(CatalogueDraws, ArtifactWeights) {
    engine::Engine eng;
    // These add up to 250 too, with artifact 15 holding 21.
    const std::map<int, int> weights = {{1, 20},  {2, 17},  {3, 20},  {4, 13},  {5, 13},
                                        {6, 13},  {7, 17},  {8, 20},  {9, 20},  {10, 13},
                                        {11, 13}, {12, 13}, {13, 17}, {14, 20}, {15, 21}};
    EXPECT_EQ(DrawAll(eng, &GameData::ArtifactRandom), weights);
}

// Which r gives which id is fixed by the table order.
TEST(CatalogueDraws, TableOrder) {
    engine::Engine eng;
    const GameData& data = GameData::Instance();
    struct Case {
        double r;
        int hero, artifact;
    };
    // Neighbouring numbers can give unrelated ids, and one id can own scattered numbers: 6 and 102
    // both give hero 103. Reordering the table would keep the weights above but fail here.
    const Case cases[] = {{1, 1, 1},     {2, 3, 2},     {6, 103, 6},    {102, 103, 12}, {103, 1, 13},
                          {122, 101, 2}, {123, 3, 3},   {125, 3, 5},    {126, 2, 6},    {195, 54, 15},
                          {196, 102, 1}, {228, 4, 9},   {231, 104, 15}, {232, 4, 1},    {247, 104, 9},
                          {248, 52, 14}, {249, 52, 15}, {250, 52, 15}};
    for (const Case& c : cases) {
        // The number is scripted twice because each of the two draws below consumes one.
        eng.random().Script({c.r, c.r});
        EXPECT_EQ(data.HeroRandom(), c.hero) << c.r;
        EXPECT_EQ(data.ArtifactRandom(), c.artifact) << c.r;
    }
}

// Unscripted draws come from the engine's seeded source and stay within the ids.
TEST(CatalogueDraws, SeededDrawsGiveOnlyKnownIds) {
    engine::Engine eng(7);
    const std::vector<int> heroes = {1, 2, 3, 4, 51, 52, 53, 54, 101, 102, 103, 104};
    std::map<int, int> counts;
    for (int i = 0; i < 25000; ++i) {
        const int hero = GameData::Instance().HeroRandom();
        // ASSERT stops at the first unknown id rather than reporting up to 25000 failures.
        ASSERT_NE(std::find(heroes.begin(), heroes.end(), hero), heroes.end()) << hero;
        ++counts[hero];
        const int artifact = GameData::Instance().ArtifactRandom();
        ASSERT_TRUE(artifact >= 1 && artifact <= 15) << artifact;
    }
    // 25/250 of 25000 is 2500 and 17/250 is 1700; the bounds are far outside the spread of a fair source.
    EXPECT_NEAR(counts[3], 2500, 250);
    // The standard deviation of this count is about 47, so the margin of 250 is more than five
    // times as wide.
    EXPECT_NEAR(counts[52], 2500, 250);
    EXPECT_NEAR(counts[53], 1700, 250);
}

}  // namespace
