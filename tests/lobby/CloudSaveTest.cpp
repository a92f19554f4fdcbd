// Tests of the cloud save on the lobby hub: what one request carries, the pop-up, the countdown, failures,
// the flag race and the battle launch that waits for a save.
#include <nlohmann/json.hpp>

#include "core/SaveRecord.h"
#include "tests/lobby/CloudSaveFixture.h"

namespace {

TEST_F(CloudSaveTest, SendsTheDirtyRecordsInOneRequest) {
    // Nothing dirty: nothing sent, nothing shown, the countdown untouched.
    hub->SarverSaveTime = 7;
    hub->Server_SaveAdd();
    Seconds(2);
    EXPECT_EQ(Saves(), 0);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(hub->SarverSaveTime, 7);

    // Only "UserRank": one request holding that one flat record.
    S().SetInt("UserRank", 3);
    S().SetInt("UserRankExp", 40);
    hub->Server_UserRank = true;
    hub->Server_SaveAdd();
    EXPECT_EQ(hub->s_SendList.size(), 1u);
    EXPECT_TRUE(hub->InvenDataArr.empty());
    Settle();
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(Record("UserRank"), R"({"UserRank":3,"UserRankExp":40,"StarGetKey":0})");
    EXPECT_FALSE(Record("Inventory"));
    EXPECT_FALSE(hub->Server_UserRank);
    EXPECT_TRUE(hub->s_SendList.empty());

    // The exit pop-up's full save: all eight in one request, even with nothing changed.
    hub->MarkAllRecords();
    hub->Server_SaveAdd();
    Settle();
    EXPECT_EQ(Saves(), 2);
    for (auto key : SaveRecord::kKeys) EXPECT_EQ(Record(std::string(key)), SaveRecord::Build(key)) << key;
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(hub->RecordFlag(i)) << i;
}

TEST_F(CloudSaveTest, WaitingPopupAfterOneSecond) {
    struct Case {
        double latency;
        bool shown;
    };
    for (Case c : {Case{0.5, false}, Case{3, true}}) {
        local->SetLatency(c.latency);
        hub->Server_Money = true;
        hub->Server_SaveAdd();
        bool everShown = false;
        float shownAt = -1;
        float t = 0;
        while (hub->savesInFlight() > 0 && t < 10) {
            Frames(1);
            t += kFrame;
            if (PopupShown() && !everShown) {
                everShown = true;
                shownAt = t;
            }
        }
        EXPECT_EQ(everShown, c.shown) << c.latency;
        EXPECT_FALSE(PopupShown()) << "hidden at the reply";
        EXPECT_FALSE(hub->Server_Money);
        if (c.shown) {
            EXPECT_NEAR(shownAt, 1.0, 0.05);
        }
    }
}

TEST_F(CloudSaveTest, PopupSpinsAndOffersTheRetryWhenNoReplyComes) {
    local->DropNext("updateuserdata");
    S().SetInt("Gold", 50);
    hub->Server_Money = true;
    hub->Server_SaveAdd();
    Seconds(1.2f);
    ASSERT_TRUE(PopupShown());
    EXPECT_TRUE(PopupChild(1).activeSelf());
    EXPECT_FALSE(PopupChild(2).activeSelf());
    auto& icon = PopupChild(1).transform().GetChild(0);
    float before = icon.localEulerAngles().z;
    Seconds(0.5f);
    EXPECT_NEAR(icon.localEulerAngles().z - before, 90, 3);  // half a turn a second, steadily
    // The countdown meanwhile only rebuilds.
    hub->Server_UserRank = true;
    hub->SarverSaveTime = 1;
    hub->SaveCountdownTick();
    EXPECT_EQ(hub->s_SendList.size(), 2u);
    EXPECT_EQ(hub->SarverSaveTime, 10);
    EXPECT_EQ(Saves(), 1);
    // No reply: the retry control comes up and sends what was built.
    Seconds(5);
    ASSERT_TRUE(PopupChild(2).activeSelf());
    engine::Engine::Current().SetTimeScale(0);
    hub->ServerSaveRestart();
    EXPECT_FLOAT_EQ(eng->timeScale(), 1);
    Settle();
    EXPECT_EQ(Saves(), 2);
    EXPECT_FALSE(PopupShown());
    EXPECT_FALSE(hub->Server_Money);
    EXPECT_FALSE(hub->Server_UserRank);
    EXPECT_EQ(nlohmann::json::parse(
                  nlohmann::json::parse(*Record("Inventory"))["Money"].get<std::string>())["Gold"],
              50);
}

// The lobby clock's countdown: a save on the tenth tick, at once after 0 or 1, and nothing sent while
// nothing is dirty.
TEST_F(CloudSaveTest, CountdownTiming) {
    hub->Bind("AutoTime", [h = hub] {
        if (h) h->SaveCountdownTick();
    });
    hub->InvokeRepeating("AutoTime", 1, 1);
    Seconds(12);
    EXPECT_EQ(Saves(), 0) << "nothing dirty";
    EXPECT_EQ(hub->SarverSaveTime, 8);  // re-armed at the tenth tick all the same

    hub->SarverSaveTime = 10;
    hub->Server_Quest = true;
    Seconds(9.5f);
    EXPECT_EQ(Saves(), 0);
    Seconds(1);
    EXPECT_EQ(Saves(), 1);
    EXPECT_EQ(hub->SarverSaveTime, 10);

    for (int start : {0, 1}) {
        Settle();
        hub->Server_Map = true;
        hub->SarverSaveTime = start;
        int before = Saves();
        Seconds(1.1f);
        EXPECT_EQ(Saves(), before + 1) << start;
    }
}

TEST_F(CloudSaveTest, FailureKeepsTheFlagsAndTheLaunchWaits) {
    local->FailNext("updateuserdata");
    S().SetInt("Stage", 12);
    hub->Server_Quest = true;
    hub->InGameStart();
    EXPECT_EQ(hub->SarverSaveTime, 10);
    Settle();
    Frames(2);
    EXPECT_EQ(battles, 0) << "the lobby stays";
    EXPECT_TRUE(hub->Server_Quest);
    EXPECT_EQ(hub->lastSaveOutcome(), -1);
    EXPECT_TRUE(hub->s_SendList.empty());
    EXPECT_FALSE(PopupShown());
    // The next countdown save that succeeds loads the battle, once.
    hub->SarverSaveTime = 1;
    hub->SaveCountdownTick();
    Settle();
    Frames(2);
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(eng->scenes().activeScene(), "GameScene");
    EXPECT_TRUE(Record("Quest"));
}

TEST_F(CloudSaveTest, NotLoggedInSendsNothing) {
    eng->Get<backend::Backend>()->ForgetSession();
    hub->Server_HeroArti = true;
    hub->InGameStart();
    Frames(90);
    EXPECT_EQ(Saves(), 0);
    EXPECT_TRUE(hub->Server_HeroArti);
    EXPECT_FALSE(PopupShown());
    EXPECT_EQ(battles, 0);
}

// A record marked again while its save is on its way stays marked, and the next save carries the change.
TEST_F(CloudSaveTest, MarkedAgainDuringTheSaveStaysMarked) {
    local->SetLatency(1.5);
    S().SetInt("Gold", 100);
    S().SetInt("UserRank", 2);
    hub->Server_Money = true;
    hub->Server_UserRank = true;
    hub->Server_SaveAdd();
    Seconds(0.5f);
    S().SetInt("Gold", 250);
    hub->Server_Money = true;
    Settle();
    EXPECT_TRUE(hub->Server_Money);
    EXPECT_FALSE(hub->Server_UserRank);
    auto gold = [&] {
        return nlohmann::json::parse(
                   nlohmann::json::parse(*Record("Inventory"))["Money"].get<std::string>())["Gold"]
            .get<int>();
    };
    EXPECT_EQ(gold(), 100);
    hub->Server_SaveAdd();
    Settle();
    EXPECT_FALSE(hub->Server_Money);
    EXPECT_EQ(gold(), 250);
}

// A save already on its way when the launch is asked for does not carry the launch's records: the battle
// waits for the next one.
TEST_F(CloudSaveTest, LaunchWaitsForASaveSentAfterIt) {
    local->SetLatency(0.5);
    hub->Server_Money = true;
    hub->Server_SaveAdd();
    S().SetInt("Stage", 7);
    hub->Server_Quest = true;
    hub->InGameStart();
    Seconds(1);
    EXPECT_EQ(battles, 0);
    EXPECT_TRUE(hub->Server_Quest);
    hub->SarverSaveTime = 1;
    hub->SaveCountdownTick();
    Seconds(1);
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(Saves(), 2);
}

// Two requests on their way (the retry): the battle is loaded once, and a reply to a gone lobby is dropped.
TEST_F(CloudSaveTest, LaunchHappensOnceWithTwoRequests) {
    local->SetLatency(2);
    hub->Server_Quest = true;
    hub->InGameStart();
    Seconds(1.2f);
    hub->ServerSaveRestart();
    EXPECT_EQ(hub->savesInFlight(), 2);
    Seconds(4);
    EXPECT_EQ(battles, 1);
    EXPECT_EQ(Saves(), 2);
    EXPECT_EQ(eng->scenes().activeScene(), "GameScene");
}

}  // namespace
