// The hub's clock steps without a backend: the free chest's countdown, a daily gift's stones, midnight.
#include "tests/lobby/LobbyFixture.h"

namespace {
void ClearAll(TitleManager& tm) {
    for (int i = 0; i < 8; ++i) tm.RecordFlag(i).ClearIfUnmarkedSince(tm.RecordFlag(i).marks());
}
}  // namespace

TEST_F(LobbyTest, FreeChestCountsDownTwentyMinutesAfterAClaim) {
    TitleManager& tm = hub();
    tm.ServerTime = 172749600;
    tm.initTime();
    tm.AutoTime();
    EXPECT_EQ(TextOf(tm.FreeBoxTimeTxt), "FREE");
    EXPECT_TRUE(tm._Exclamation->ExclamationOb[0]->activeSelf());
    tm.DayTimeSet(1);
    EXPECT_FALSE(tm._Exclamation->ExclamationOb[0]->activeSelf());
    EXPECT_EQ(Store("FreeBoxTime"), tm.timestamp);
    tm.AutoTime();
    EXPECT_EQ(TextOf(tm.FreeBoxTimeTxt), "19 : 59");
    for (int i = 1; i < 1200; ++i) tm.AutoTime();
    EXPECT_EQ(TextOf(tm.FreeBoxTimeTxt), "00 : 00");
    EXPECT_FALSE(tm._Exclamation->ExclamationOb[0]->activeSelf());
    tm.AutoTime();
    EXPECT_EQ(TextOf(tm.FreeBoxTimeTxt), "FREE");
    EXPECT_TRUE(tm._Exclamation->ExclamationOb[0]->activeSelf());
}

TEST_F(LobbyTest, ThirdGiftGrantsStonesByUserRankAndOnlyOnce) {
    TitleManager& tm = hub();
    SetStore("UserRank", 0);
    SetStore("Gift03", 1);
    eng.random().Script({1, 0, 1});  // armour, weapon, armour
    tm.FreeGift(2);
    EXPECT_EQ(Store("smeltStorn03"), 1);
    EXPECT_EQ(Store("smeltStorn01"), 1);
    EXPECT_EQ(Store("smeltStorn05"), 2);
    EXPECT_EQ(Store("Cash"), 4);
    EXPECT_EQ(Store("Gift03"), 0);
    EXPECT_TRUE(tm.Server_ShopTime);
    EXPECT_TRUE(tm.Server_Quest);
    tm._TitleReward->EndButton();
    tm.FreeGift(2);
    EXPECT_EQ(Store("Cash"), 4);
    EXPECT_EQ(tm._TitleReward->indexNum, 0);
}

// Server midnight leaves for the start-up scene only once the dirty records are saved.
TEST_F(LobbyTest, MidnightLeavesOnlyAfterTheRecordsAreSaved) {
    eng.scenes().Register("LogoScene", [] { engine::GameObject::Create("LogoStandIn"); });
    TitleManager& tm = hub();
    tm.Server_Quest = true;
    tm.tomorrowTime = 1;
    tm.tomorrowS_Time = 60;
    tm.AutoTimeMin();  // no backend here: the save fails and the lobby stays
    eng.Step(kFrame);
    EXPECT_EQ(eng.scenes().activeScene(), "TitleScene");
    EXPECT_EQ(tm.leaveScene, "LogoScene");
    ClearAll(tm);
    tm.AutoTimeMin();
    eng.Step(kFrame);
    EXPECT_EQ(eng.scenes().activeScene(), "LogoScene");
}
