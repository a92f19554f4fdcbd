// Tests of the shared data object: one instance, created once, with the documented defaults.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/GameData.h"

namespace {

// Checks that callers share one GameData object, compared by address and by construction count,
// and that its fields hold their starting values. The object outlives a single test, so the later
// tests call ResetForTests, which rewrites the fields in place and leaves earlier references
// valid.
TEST(GameDataTest, OneInstanceCreatedOnceEvenUnderRacingFirstCalls) {
    std::vector<GameData*> seen(8, nullptr);
    std::vector<std::thread> threads;
    // Each thread captures its own index by value and writes one slot of a vector sized
    // beforehand, so no two threads touch the same element.
    for (size_t i = 0; i < seen.size(); ++i)
        threads.emplace_back([&seen, i] { seen[i] = &GameData::Instance(); });
    // The joins must come before the comparison: they make every slot's write finished and visible
    // to this thread.
    for (auto& t : threads) t.join();
    for (GameData* p : seen) EXPECT_EQ(p, seen[0]);
    EXPECT_EQ(&GameData::Instance(), seen[0]);
    EXPECT_EQ(GameData::ConstructionCount(), 1);
}

TEST(GameDataTest, FreshDefaults) {
    GameData::ResetForTests();
    const GameData& g = GameData::Instance();
    EXPECT_EQ(g.gameManager, nullptr);
    EXPECT_FALSE(g.isPrepareGame);
    EXPECT_FALSE(g.useResurrection);
    EXPECT_EQ(g.PlayFabID, "");
    EXPECT_EQ(g.PlayFabName, "");
    EXPECT_EQ(g.PlayFabIcon, "");
    EXPECT_EQ(g.ClientGameVer, 172);
    EXPECT_EQ(g.ClientGameVerStr, "Ver. 1.7.2");
    EXPECT_EQ(g.ServerGameVer, 0);
    EXPECT_EQ(g.AdventureMax, 600);
    EXPECT_EQ(g.SanctuaryFMax, 50);
    EXPECT_EQ(g.TtowerFMax, 40);
    for (int pos : {g.MyRanking, g.MyE_Ranking, g.MySanctuary_Ranking, g.MyBF01_Ranking, g.MyMtower_Ranking,
                    g.MyTtower_Ranking, g.BF01previousRank, g.MtowerpreviousRank})
        EXPECT_EQ(pos, 9999);
    for (int season : {g.BF01_Ver, g.BF01_setVer, g.Mtower_Ver, g.Mtower_setVer, g.Ttower_Ver})
        EXPECT_EQ(season, 1);
    EXPECT_EQ(g.BF01previousScore, 0);
    EXPECT_EQ(g.MtowerpreviousScore, 0);
    for (const GameData::Board* board :
         {&g.sRankingsName, &g.sE_RankingsName, &g.sSanctuary_RankingsName, &g.sBF01_RankingsName,
          &g.sMtower_RankingsName, &g.sRankings, &g.sE_Rankings, &g.sSanctuary_Rankings, &g.sBF01_Rankings,
          &g.sMtower_Rankings, &g.sRankingsAvatar, &g.sE_RankingsAvatar, &g.sSanctuary_RankingsAvatar,
          &g.sBF01_RankingsAvatar, &g.sMtower_RankingsAvatar}) {
        // A wrong size ends the test here, before the entries are compared.
        ASSERT_EQ(board->size(), 50u);
        for (const std::string& s : *board) EXPECT_EQ(s, "");
    }
}

TEST(GameDataTest, ResetForTestsRestoresDefaultsInPlace) {
    GameData& g = GameData::Instance();
    // Read after Instance(), so the object already exists and a reset that built another one would
    // raise the count.
    int created = GameData::ConstructionCount();
    g.PlayFabID = "ABC";
    g.MyRanking = 3;
    // Index 49 is the last of the 50 entries, so a reset that stopped short would show.
    g.sBF01_Rankings[49] = "1,000";
    // The pointer is only compared with null and must not be dereferenced; any non-null address
    // would serve.
    g.gameManager = reinterpret_cast<GameManager*>(&g);
    GameData::ResetForTests();
    EXPECT_EQ(&GameData::Instance(), &g);
    EXPECT_EQ(g.PlayFabID, "");
    EXPECT_EQ(g.MyRanking, 9999);
    EXPECT_EQ(g.sBF01_Rankings[49], "");
    EXPECT_EQ(g.gameManager, nullptr);
    EXPECT_EQ(GameData::ConstructionCount(), created);
}

}  // namespace
