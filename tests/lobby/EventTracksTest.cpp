// The events page: claims of up to five steps per track, the redraw's marks and markers, the daily restart.
#include <map>
#include <vector>

#include "lobby/EventTrackTable.h"
#include "lobby/RewardTypes.h"
#include "lobby/TitleEventScript.h"
#include "platform/services/Services.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

// Totals of the stored keys the event rewards go to.
std::map<std::string, int> Wallet() {
    std::map<std::string, int> w;
    // Only these seven codes are watched, so a reward paid to some other key would not show in a
    // claim. Codes sharing a key would store the same total twice, not add it up.
    for (int code : {1, 2, 5, 6, 7, 8, 24}) {
        const std::string key = rewardtypes::Lookup(code).key;
        w[key] = core::Scrambled().GetInt(key);
    }
    return w;
}

}  // namespace

// The tests write the claimed and reached counters into the store, let the page act on them
// through a reload, initEvent or a tap, then read back the store, the button states and the
// markers.
class EventTracksTest : public LobbyTest {
  protected:
    // Looked up on each call because Reload replaces the scene. Do not keep the reference across a
    // reload.
    TitleEventScript& events() { return *hub()._TitleEvent->GetComponent<TitleEventScript>(); }
    // Reloads the lobby, so that the page starts again on the store as it is.
    void Reload() {
        eng.scenes().LoadScene("TitleScene");
        eng.Step(kFrame);
        eng.Step(kFrame);
    }
    // One tap on the track's buttons; what it added to each reward key and how many cells it filled.
    std::map<std::string, int> Claim(int arg, int* cells = nullptr) {
        // The rewards are measured as a difference, so what earlier claims added to the same keys
        // does not matter.
        const auto before = Wallet();
        events().GetEvent(arg);
        if (cells) *cells = reward().indexNum;
        // The second wallet is read after the panel is ended, so a reward counts whether GetEvent
        // or EndButton credits it.
        reward().EndButton();
        std::map<std::string, int> added;
        for (auto& [key, v] : Wallet())
            if (v != before.at(key)) added[key] = v - before.at(key);
        // Unchanged keys are left out, so a tap that pays nothing gives an empty map.
        return added;
    }
    static std::string Key(int code) { return rewardtypes::Lookup(code).key; }
    // A step button's state: 'c' claimed, 'p' claimable, '-' not reached; '?' for a mixed state.
    char State(int track, int i) {
        engine::GameObject* b = events().StepButton(track, i);
        const bool claimed = battleui::Child(b, {4})->activeSelf();
        const bool pending = battleui::Child(b, {5})->activeSelf();
        const bool taps = b->GetComponent<engine::Button>()->interactable;
        // Three of the eight combinations are valid. A claimed mark on a button that still takes
        // taps, for example, gives '?', which matches no expected string.
        if (claimed && !pending && !taps) return 'c';
        if (pending && !claimed && taps) return 'p';
        if (!pending && !claimed && !taps) return '-';
        return '?';
    }
    // Character i belongs to button i, counted from 0, so step 1 comes first.
    std::string States(int track, int buttons) {
        std::string s;
        for (int i = 0; i < buttons; ++i) s += State(track, i);
        return s;
    }
};

TEST_F(EventTracksTest, ClaimsUpToFivePendingStepsATap) {
    struct Case {
        const char* name;
        int arg, claimed, reached;
        std::map<std::string, int> added;
        int cells, claimedAfter;
    };
    // On the seven-step tracks the counters may run past the last step. Newbie at 6 of 40 pays
    // only step 7, in one cell, and the claimed counter then becomes 40, not 7. Summon at 5 of 9
    // likewise pays steps 6 and 7 and ends at 9.
    const Case cases[] = {
        {"daily, first tap", 0, 0, 7, {{Key(5), 1500}}, 5, 5},
        {"daily, second tap", 6, 5, 7, {{Key(5), 900}}, 2, 7},
        {"daily, nothing pending", 3, 7, 7, {}, 0, 7},
        {"summon, first tap", 11, 0, 9, {{Key(1), 60000}, {Key(2), 300}}, 5, 5},
        {"summon, second tap", 17, 5, 9, {{Key(2), 300}, {Key(24), 1}}, 2, 9},
        {"newbie, one step", 21, 3, 4, {{Key(5), 600}}, 1, 4},
        {"newbie, seventh step", 27, 6, 40, {{Key(5), 1200}}, 1, 40},
        {"stage, first keys", 101, 0, 8, {{Key(6), 9}}, 5, 5},
        {"stage, into the silver keys", 105, 5, 8, {{Key(6), 3}, {Key(7), 2}}, 3, 8},
        {"stage, last five", 160, 55, 60, {{Key(8), 30}}, 5, 60},
        // A claimed counter above the reached one (an old record) is kept: claimed steps stay claimed.
        {"newbie, claimed past reached", 22, 7, 3, {}, 0, 7},
    };
    for (const Case& c : cases) {
        // The argument selects the track, not the step: 6 on the daily track with 5 claimed pays
        // both steps 6 and 7.
        const eventtracks::TrackInfo& info = eventtracks::Info(eventtracks::TrackOfArg(c.arg));
        SetStore(info.claimedKey, c.claimed);
        SetStore(info.reachedKey, c.reached);
        int cells = -1;
        EXPECT_EQ(Claim(c.arg, &cells), c.added) << c.name;
        EXPECT_EQ(cells, c.cells) << c.name;
        EXPECT_EQ(Store(info.claimedKey), c.claimedAfter) << c.name;
        // A claim moves only the claimed counter; the reached one must stay as it was.
        EXPECT_EQ(Store(info.reachedKey), c.reached) << c.name;
    }
}

TEST_F(EventTracksTest, AClaimSavesAndAnUnknownButtonOnlyShowsThePanel) {
    SetStore("DayEventNum", 2);
    // The flags and the timer start at values the claim has to change, otherwise the checks below
    // would pass without a save request.
    hub().Server_Event = false;
    hub().Server_Money = false;
    hub().SarverSaveTime = 10;
    events().GetEvent(0);
    EXPECT_TRUE(reward().gameObject().activeSelf());
    EXPECT_TRUE(hub().Server_Event);
    EXPECT_TRUE(hub().Server_Money);
    EXPECT_EQ(hub().SarverSaveTime, 0);
    reward().EndButton();

    // These values lie outside the ranges the tracks use, such as 0 to 6, 11 to 17, 21 to 27 and
    // 101 to 160.
    for (int arg : {-1, 10, 20, 30, 100, 200}) {
        hub().SarverSaveTime = 10;
        EXPECT_EQ(Claim(arg), (std::map<std::string, int>{})) << arg;
        EXPECT_EQ(hub().SarverSaveTime, 0) << arg;
    }
    // Still the two steps of the first claim: the unknown buttons moved nothing.
    EXPECT_EQ(Store("DayEvent"), 2);
}

TEST_F(EventTracksTest, StageStepsFollowLastStageWhenThePageStarts) {
    // Step n needs a LastStage above 10 * n: 600 gives 59 and 601 gives 60, where the count stops.
    for (auto [last, steps] : std::vector<std::pair<int, int>>{
             {0, 0}, {10, 0}, {11, 1}, {20, 1}, {21, 2}, {591, 59}, {600, 59}, {601, 60}, {5000, 60}})
        EXPECT_EQ(eventtracks::HuntSteps(last), steps) << last;

    SetStore("LastStage", 601);
    SetStore("HuntEvent", 59);
    Reload();
    EXPECT_EQ(Store("HuntEventNum"), 60);
    // Index 58 is step 59, already claimed; 59 is step 60 and 60 the completion button, both
    // claimable.
    EXPECT_EQ(States(eventtracks::kHunt, 61).substr(58), "cpp");  // step 60 and the completion button
    EXPECT_TRUE(marks().ExclamationOb[12]->activeSelf());
    EXPECT_EQ(Claim(159), (std::map<std::string, int>{{Key(8), 6}}));
    // The completion button turns claimed along with step 60, and the tap adds only that step's
    // six keys.
    EXPECT_EQ(States(eventtracks::kHunt, 61), std::string(61, 'c'));
    EXPECT_FALSE(marks().ExclamationOb[12]->activeSelf());

    SetStore("LastStage", 600);
    SetStore("HuntEvent", 0);
    Reload();
    // The reached counter is derived afresh at the start, so it drops from the stored 60 to 59.
    EXPECT_EQ(Store("HuntEventNum"), 59);
    EXPECT_EQ(States(eventtracks::kHunt, 61), std::string(59, 'p') + "--");
}

TEST_F(EventTracksTest, EveryButtonShowsItsOneStateAfterEachRedraw) {
    SetStore("SumEvent", 2);
    SetStore("SumEventNum", 4);
    SetStore("NewbieEventNum", 9);
    // Redraws from the store without a reload.
    events().initEvent();
    EXPECT_EQ(States(eventtracks::kDay, 7), "-------");
    EXPECT_EQ(States(eventtracks::kSum, 7), "ccpp---");
    EXPECT_EQ(States(eventtracks::kNewbie, 7), "ppppppp");
    // Marker 11 is lit by the summon and newbie steps; marker 12 belongs to the stage track, which
    // has none pending here.
    EXPECT_TRUE(marks().ExclamationOb[11]->activeSelf());
    EXPECT_FALSE(marks().ExclamationOb[12]->activeSelf());
    EXPECT_TRUE(marks().OnEvent);

    // Claimable steps turn claimed: the claimable mark goes and taps stop.
    Claim(12);
    Claim(25);
    // No initEvent in between: the claim itself has to redraw the buttons.
    EXPECT_EQ(States(eventtracks::kSum, 7), "cccc---");
    EXPECT_EQ(States(eventtracks::kNewbie, 7), "cccccpp");
    Claim(27);
    EXPECT_EQ(States(eventtracks::kNewbie, 7), "ccccccc");
    // Nothing pending anywhere: both event markers off, the events tab marker cleared.
    EXPECT_FALSE(marks().ExclamationOb[11]->activeSelf());
    EXPECT_FALSE(marks().OnEvent);
    EXPECT_FALSE(marks().MenuExclamationOb[4]->activeSelf());
}

TEST_F(EventTracksTest, TheDailyTrackRestartsTheDayAfterItsSeventhClaim) {
    SetStore("DayEventNum", 7);
    SetStore("DayEvent", 5);
    events().initEvent();
    Claim(5);
    EXPECT_EQ(States(eventtracks::kDay, 7), "ccccccc");
    // Both days are read before the change, so the checks do not depend on the fixture's starting
    // values.
    const int day = Store("AttendanceDay");
    const int played = Store("GamePlayDay");

    hub().DayByDay = day + 1;
    hub().Attendance();
    // With all seven claimed, the new day clears the claimed counter and reaches step 1 at once.
    EXPECT_EQ(Store("DayEvent"), 0);
    EXPECT_EQ(Store("DayEventNum"), 1);
    EXPECT_EQ(States(eventtracks::kDay, 7), "p------");
    EXPECT_EQ(TextOf(battleui::Child(events().DayEventOb, {4, 0})), std::to_string(played + 1) + " Days");

    // Not yet all claimed: the next day only reaches one more step, up to seven.
    Claim(0);
    hub().DayByDay = day + 2;
    hub().Attendance();
    // One of seven is claimed, so the track goes on: the claimed step stays and step 2 opens.
    EXPECT_EQ(Store("DayEventNum"), 2);
    EXPECT_EQ(States(eventtracks::kDay, 7), "cp-----");
}

TEST_F(EventTracksTest, TabsAndThePromotionLink) {
    EXPECT_TRUE(events().EventMenu1->activeSelf());
    EXPECT_FALSE(events().EventMenu2->activeSelf());
    events().onEvent(1);
    EXPECT_FALSE(events().EventMenu1->activeSelf());
    EXPECT_TRUE(events().EventMenu2->activeSelf());
    EXPECT_TRUE(events().EventMenuTap2->activeSelf());
    EXPECT_FALSE(events().EventMenuTap1->activeSelf());
    events().onEvent(0);
    EXPECT_TRUE(events().EventMenu1->activeSelf());
    EXPECT_TRUE(events().EventMenuTap1->activeSelf());

    // The services go in before the link is opened, so that this device records it.
    services::Device& device = services::Install(eng).device;
    events().VantrelLink();
    const auto& links = device.Links();
    // Must stop the test here, since back() on an empty list is undefined.
    ASSERT_FALSE(links.empty());
    EXPECT_EQ(links.back(), TitleEventScript::kPromotionPage);
}
