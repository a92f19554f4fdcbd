// The play page on the lobby scene: quest and pass claims, the quest-pass season, item use, the newcomer
// chain with its analytics events, the user rank's gifts and idle hunting.
#include <memory>

#include "core/StoreKeys.h"
#include "platform/engine/Input.h"
#include "lobby/TitleManager.h"
#include "platform/services/Analytics.h"
#include "play/TitlePlayScript.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

// Runs the play page on the lobby scene by writing progress into the store, calling the page's
// methods as its buttons would, and reading back the store, the hub's flags and the scene objects.
// Many page methods serve both display and action: an argument of 0 only refreshes, while 1 claims
// or adds. Rewards may pass through the reward panel, so tests call its EndButton before the next
// claim. Delayed effects need Run with a time, and effects tied to a frame need an engine step.
class PlayPageTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        // The engine takes ownership; the raw pointer is kept only to read the recorded events.
        analytics = &eng.Provide(std::make_unique<services::Analytics>());
    }
    TitlePlayScript& play() { return *hub()._TitlePlay->GetComponent<TitlePlayScript>(); }
    // A missing object counts as inactive, so EXPECT_FALSE(Active(...)) also passes when the
    // object does not exist.
    static bool Active(engine::GameObject* o) { return o && o->activeSelf(); }
    // The path holds child indexes, one per level, so {3, 1} goes through child 3 to its child 1.
    static engine::GameObject* Child(const engine::Ref<engine::GameObject>& o, std::initializer_list<int> path) {
        return battleui::Child(o, path);
    }
    // Lowers the eight record flags so that one found raised afterwards comes from the calls under
    // test.
    void ClearFlags() {
        for (int k = 0; k < 8; ++k) hub().RecordFlag(k) = false;
    }
    services::Analytics* analytics = nullptr;
};

TEST_F(PlayPageTest, DailyQuestClaimsFillTheBarAndOpenTheBoxes) {
    TitlePlayScript& p = play();
    SetStore("QuestDNum0", 3);
    SetStore("QuestDNum1", 250);  // shown capped at the target
    p.QuestList();
    EXPECT_TRUE(Active(Child(p.DayQuestOb[0], {2})));
    EXPECT_EQ(TextOf(Child(p.DayQuestOb[1], {3, 1})), "100/100");
    EXPECT_FALSE(Active(Child(p.DayQuestOb[2], {2})));
    EXPECT_TRUE(Active(marks().ExclamationOb[6].get()));
    EXPECT_TRUE(Active(p.QuestDayPointOb.get()));

    ClearFlags();
    // Two claims, each ended with EndButton before the next step. They raise the weekly counter
    // QuestWNum9 to 2 and the bar to 0.4.
    p.QuestDay(0);
    reward().EndButton();
    p.QuestDay(1);
    reward().EndButton();
    EXPECT_EQ(Store("QuestWNum9"), 2);
    EXPECT_TRUE(hub().Server_Quest);
    EXPECT_FLOAT_EQ(p.DayQuestBar->fillAmount, 0.4f);
    EXPECT_FALSE(Active(Child(p.DayQuestOb[0], {2})));
    EXPECT_TRUE(Active(Child(p.DayQuestOb[0], {4})));
    for (int i = 0; i < 5; ++i) {
        // A bar at 0.4 reaches boxes 0 and 1: child 3 is shown for a box that is reached, child 2
        // for one that is not.
        EXPECT_EQ(Active(Child(p.DayQuestBoxOb[i], {3})), i < 2) << "box " << i;
        EXPECT_EQ(Active(Child(p.DayQuestBoxOb[i], {2})), i >= 2) << "box " << i;
    }

    // Box 1: 40 gems, one sands of each kind, 40 fame, one bronze key; then it is spent.
    const int gems = Store("Cash");
    // Set to a non-zero value so that the 0 checked below can only come from the box claim.
    hub().SarverSaveTime = 10;
    p.QuestDayBox(1);
    EXPECT_EQ(Store("Cash"), gems + 40);
    EXPECT_EQ(Store("ItemInven00"), 1);
    EXPECT_EQ(Store("ItemInven01"), 1);
    EXPECT_EQ(Store("KeyB"), 1);
    EXPECT_EQ(Store("FameExp"), 40);
    EXPECT_EQ(Store("FameRank"), 1);
    EXPECT_EQ(Store("QuestDayBox1"), 1);
    EXPECT_EQ(hub().SarverSaveTime, 0);
    EXPECT_TRUE(hub().Server_Money);
    EXPECT_FALSE(Active(Child(p.DayQuestBoxOb[1], {1})));
    EXPECT_FALSE(battleui::Part<engine::Button>(Child(p.DayQuestBoxOb[1], {3}))->interactable);
}

TEST_F(PlayPageTest, AllTenDailyQuestsCapThePointsAtOneHundred) {
    TitlePlayScript& p = play();
    // The claimed flags are written straight into the store, so QuestList has to derive the bar
    // from them. Two quests fill 0.4, a rate at which ten would give 2.0; the bar must stop at
    // 1.0.
    for (int k = 0; k < 10; ++k) SetStore("QuestDay" + std::to_string(k), 1);
    p.QuestList();
    EXPECT_FLOAT_EQ(p.DayQuestBar->fillAmount, 1.0f);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(Active(Child(p.DayQuestBoxOb[i], {3}))) << i;
}

TEST_F(PlayPageTest, WeeklyBoxPaysItsRowAndAnOutOfRangeBoxOnlyStoresItsFlag) {
    TitlePlayScript& p = play();
    p.QuestWeekBox(4);
    EXPECT_EQ(Store("ItemInven02"), 3);
    EXPECT_EQ(Store("ItemInven03"), 3);
    EXPECT_EQ(Store("KeyS"), 1);
    EXPECT_EQ(Store("FameExp"), 500);
    reward().EndButton();
    // Read again after the valid box, so the next check isolates what box 7 pays.
    const int gems = Store("Cash");
    // Past the reward table: no gems and no fame, yet its claimed flag is still stored.
    p.QuestWeekBox(7);
    EXPECT_EQ(Store("Cash"), gems);
    EXPECT_EQ(Store("FameExp"), 500);
    EXPECT_EQ(Store("QuestWeekBox7"), 1);
}

TEST_F(PlayPageTest, QuestPassLevelsClaimsAndTheNewSeason) {
    TitlePlayScript& p = play();
    // Tells whether a row's column 0 button can be pressed, which depends on the fame level
    // reached.
    auto open = [&](int row) {
        return battleui::Part<engine::Button>(Child(p.PassButtonOb[row], {0}))->interactable;
    };
    // A level takes 700 fame and counting starts at 1: 699 / 700 + 1 = 1, while 700 gives 2.
    // GetFameExp(0) adds nothing but recomputes the level from the stored fame.
    SetStore("FameExp", 699);
    p.GetFameExp(0);
    p.PassList();
    EXPECT_EQ(Store("FameRank"), 1);
    EXPECT_TRUE(open(0));
    EXPECT_FALSE(open(1));
    p.GetFameExp(1);
    p.PassList();
    EXPECT_EQ(Store("FameRank"), 2);
    EXPECT_TRUE(open(1));

    // Level 5, column 1 (a tier-12 box), then column 0.
    SetStore("FameExp", 4 * 700);
    // 2800 / 700 + 1 = 5, which reaches row 4, since rows count from 0.
    p.GetFameExp(0);
    // The argument is row x 10 + column, so 41 is row 4, column 1. The claim is stored as a
    // decimal digit: column 0 is the hundreds, column 1 the tens and column 2 the units. Column 1
    // alone gives 10, and column 0 after it gives 110.
    p.PassGet(41);
    EXPECT_EQ(Store("FamePassOk04"), 10);
    EXPECT_EQ(reward().rewardBoxNum, 12);
    p.PassGet(40);
    EXPECT_EQ(Store("FamePassOk04"), 110);
    EXPECT_TRUE(Active(Child(p.PassButtonOb[4], {0, 3})));
    EXPECT_FALSE(battleui::Part<engine::Button>(Child(p.PassButtonOb[4], {1}))->interactable);

    // The 75th claim starts a new season one second later.
    SetStore("FameExp", 16800);
    p.GetFameExp(0);
    // Every column of every row is claimed except column 2 of row 24: 24 x 3 + 2 = 74 claims. The
    // call with 242 supplies the last one.
    for (int i = 0; i < 25; ++i) SetStore(core::keys::FamePassOk(i), i == 24 ? 110 : 111);
    p.PassGet(242);
    EXPECT_EQ(Store("FamePassOk24"), 111);
    // Half a second in, the old season must still stand; 1.2 seconds in, fame, level and all
    // claims are cleared.
    Run(0.5f);
    EXPECT_EQ(Store("FameExp"), 16800);
    Run(0.7f);
    EXPECT_EQ(Store("FameExp"), 0);
    EXPECT_EQ(Store("FameRank"), 0);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(Store(core::keys::FamePassOk(i)), 0) << i;
    // The reset leaves the level at 0, so even row 0 is closed until GetFameExp recomputes it as
    // 1.
    EXPECT_FALSE(open(0));
    p.GetFameExp(0);
    EXPECT_EQ(Store("FameRank"), 1);
}

TEST_F(PlayPageTest, RankPassFollowsTheUserRank) {
    TitlePlayScript& p = play();
    // Counts the rows of the rank pass whose column 2 button can be pressed, which is the number
    // of levels reached.
    auto reached = [&] {
        int n = 0;
        for (int i = 0; i < 25; ++i)
            n += battleui::Part<engine::Button>(Child(p.PassButtonOb2[i], {2}))->interactable ? 1 : 0;
        return n;
    };
    // One level per five user ranks, cut down: 124 / 5 = 24. Rank 300 would give 60 but stays at
    // the 25 rows there are.
    const std::pair<int, int> rows[] = {{4, 0}, {5, 1}, {124, 24}, {125, 25}, {300, 25}};
    for (auto [rank, levels] : rows) {
        SetStore("UserRank", rank);
        p.PassList2();
        EXPECT_EQ(reached(), levels) << "rank " << rank;
    }
    const int gems = Store("Cash");
    // Row 0, column 2. The rank pass stores its claims in digits as well, so the units digit makes
    // the value 1.
    p.Pass2Get(2);
    EXPECT_EQ(Store("Cash"), gems + 500);
    EXPECT_EQ(Store("FamePass2Ok00"), 1);
    EXPECT_TRUE(Active(Child(p.PassTapOb, {3})));  // the other columns are still open
}

TEST_F(PlayPageTest, EachItemsUse) {
    TitlePlayScript& p = play();
    // count is the stock before the use and left the stock after it; gain is measured on gainKey.
    // The user rank matters because it changes both which stone a sand yields and how many.
    struct Case {
        int slot;
        const char* key;
        int count, rank;
        const char* gainKey;
        int gain;
        int left;
    };
    // Sands and seeds are used up as a whole stack: three gold sands give 3 x 600 = 1800 at rank
    // 1. The battery goes one at a time, so one of two is left. Slot 2 pays smeltStorn01 at rank 1
    // but smeltStorn02 at rank 11, where two sands give 32.8, cut to 32.
    const Case cases[] = {
        {0, "ItemInven00", 3, 1, "Gold", 1800, 0},
        {1, "ItemInven01", 1, 1, "Exp", 480, 0},
        {2, "ItemInven02", 1, 1, "smeltStorn01", 12, 0},
        {2, "ItemInven02", 2, 11, "smeltStorn02", 32, 0},
        {3, "ItemInven03", 1, 1, "smeltStorn05", 12, 0},
        {15, "Seed00", 4, 1, "Seed03", 4, 0},
        {16, "E_Battery", 2, 1, "Energy", 50, 1},
    };
    for (const Case& c : cases) {
        SetStore(c.key, c.count);
        SetStore("UserRank", c.rank);
        // The rows share the store, so the gain is taken as a difference rather than as a total.
        const int before = Store(c.gainKey);
        p.PopUpInvenButton(c.slot);
        // The panel is closed before the store is read and before the next item is used.
        reward().EndButton();
        EXPECT_EQ(Store(c.gainKey) - before, c.gain) << "slot " << c.slot;
        EXPECT_EQ(Store(c.key), c.left) << "slot " << c.slot;
    }
    // The emptied gold sands: dimmed icon, no count, no use mark.
    auto* icon = battleui::Part<engine::Image>(Child(p.itemInvenOb[0], {0}));
    EXPECT_FLOAT_EQ(icon->color.a, 150.0f / 255.0f);
    EXPECT_EQ(TextOf(Child(p.itemInvenOb[0], {1})), "");
    EXPECT_FALSE(Active(Child(p.itemInvenOb[0], {2})));
    EXPECT_TRUE(hub().Server_ShopTime);
}

TEST_F(PlayPageTest, BooksInformationAndTheInventoryMarker) {
    TitlePlayScript& p = play();
    p.PopUpInvenButton(4);  // no book: its information
    EXPECT_TRUE(Active(p.PopupInvenInfoOb.get()));
    // Item names count from 1 while slots count from 0, so slot 4 has name 5 and slot 6 has name
    // 7.
    EXPECT_EQ(TextOf(Child(p.PopupInvenInfoOb, {0})), GameData::Instance().ItemNameSet(5));
    SetStore("smeltStorn00", 9);
    p.PopUpInvenButton(6);  // stones are never used
    EXPECT_EQ(Store("smeltStorn00"), 9);
    EXPECT_EQ(TextOf(Child(p.PopupInvenInfoOb, {0})), GameData::Instance().ItemNameSet(7));

    // Seeds and batteries in stock do not light the inventory marker; the single book added below
    // does.
    SetStore("Seed01", 3);
    SetStore("E_Battery", 2);
    p.invenSetting();
    EXPECT_FALSE(Active(marks().ExclamationOb[7].get()));
    SetStore("ItemInven05", 1);
    p.invenSetting();
    EXPECT_TRUE(Active(marks().ExclamationOb[7].get()));
    // With a book in stock the same button uses it instead of showing its information: the count
    // drops to 0, the book layer opens and the marker goes out.
    p.PopUpInvenButton(5);
    EXPECT_EQ(Store("ItemInven05"), 0);
    EXPECT_TRUE(Active(reward().RewardLayer3.get()));
    EXPECT_EQ(reward().BookNum, 1);
    EXPECT_FALSE(Active(marks().ExclamationOb[7].get()));
}

TEST_F(PlayPageTest, NewbieChainPaysEachStepAndLogsIt) {
    TitlePlayScript& p = play();
    // a is the stored step, counted from 0. goalKey is the counter that completes it, or null when
    // the step needs no goal.
    struct Case {
        int a;
        const char* goalKey;
        int goalValue;
        const char* rewardKey;
        int reward;
    };
    // Step 6 is met by 100, the digit for column 0 of the first pass row. Step 16 is absent
    // because its claim opens the artifact book directly; the next test covers it.
    const Case cases[] = {
        {0, "DayEvent", 1, "Exp", 3000},        {1, "QuestDNum0", 3, "Gold", 3000},
        {2, "QuestDNum9", 1, "Cash", 500},      {3, "NewbieQ_3", 1, "Exp", 6000},
        {4, "QuestDNum5", 5, "Gold", 6000},     {5, "QuestWNum9", 3, "Cash", 500},
        {6, "FamePassOk00", 100, "Exp", 9000},  {7, "QuestDNum8", 1, "Gold", 9000},
        {8, "QuestWNum2", 1, "Cash", 500},      {9, "QuestWNum3", 1, "Exp", 12000},
        {10, "QuestWNum4", 1, "Gold", 12000},   {11, "Hero052GearLv0", 1, "Cash", 500},
        {12, "Hero102GearLv1", 1, "Exp", 15000}, {13, "TtowerF", 1, "Gold", 15000},
        {14, "BF01Best", 7, "Cash", 500},       {15, "QuestWNum6", 1, "Cash", 500},
        {17, nullptr, 0, "Cash", 500},
    };
    for (const Case& c : cases) {
        SetStore("NewbieQ", c.a);
        // The argument 0 only redraws the panel. The goal is still unmet here, so the finished
        // mark must be off; the second call, after the goal is stored, must turn it on.
        p.NewbieQuest(0);
        if (c.goalKey) {
            EXPECT_FALSE(Active(Child(p.NewbieQuestOb, {0}))) << "step " << c.a;
            SetStore(c.goalKey, c.goalValue);
        }
        p.NewbieQuest(0);
        EXPECT_TRUE(Active(Child(p.NewbieQuestOb, {0}))) << "step " << c.a;
        EXPECT_TRUE(Active(marks().ExclamationOb[10].get())) << "step " << c.a;
        const int before = Store(c.rewardKey);
        p.NewbieQuest(1);
        reward().EndButton();
        EXPECT_EQ(Store(c.rewardKey) - before, c.reward) << "step " << c.a;
        EXPECT_EQ(Store("NewbieQ"), c.a + 1);
        // An ASSERT rather than an EXPECT, because calling back() on an empty container is
        // undefined.
        ASSERT_FALSE(analytics->Records().empty());
        // The event carries the step counted from 1, so clearing step 0 logs 1.
        EXPECT_EQ(analytics->Records().back(), "NewbieQuest Clear=" + std::to_string(c.a + 1));
    }
    EXPECT_TRUE(hub().Server_Event);
    EXPECT_EQ(hub().SarverSaveTime, 0);
}

TEST_F(PlayPageTest, NewbieChainTextsGuidanceAndItsEnd) {
    TitlePlayScript& p = play();
    SetStore("NewbieQ", 0);
    p.NewbieQuest(0);
    // The stored step 0 is shown as 1 of 18, and its text is likewise fetched by a number starting
    // at 1.
    EXPECT_EQ(TextOf(Child(p.NewbieQuestOb, {1})), "Newbie Quest [1/18]");
    EXPECT_EQ(TextOf(Child(p.NewbieQuestOb, {2})), GameData::Instance().NewbieQuestName(1) + " (0/1)");
    EXPECT_TRUE(Active(Child(p.NewbieQuestOb, {5, 0})));
    EXPECT_EQ(TextOf(Child(p.NewbieQuestOb, {3})), "3,000");
    // Claiming an unfinished step pays nothing and guides the player instead: the pager turns to
    // page 4 and a hand points at the goal.
    p.NewbieQuest(1);
    EXPECT_EQ(pager().targetIndex, 4);
    // The hand appears between 1.4 and 1.6 seconds after the call and is gone by 5.1 seconds.
    Run(1.4f);
    EXPECT_FALSE(Active(p.NewbieHandOb.get()));
    Run(0.2f);
    EXPECT_TRUE(Active(p.NewbieHandOb.get()));
    EXPECT_FLOAT_EQ(Child(p.NewbieHandOb, {0})->transform().localPosition().x, -240);
    Run(3.5f);
    EXPECT_FALSE(Active(p.NewbieHandOb.get()));

    // Step 17 with 16 done: the artifact book opens at once, without the reward panel.
    SetStore("NewbieQ", 16);
    // Meets the goal of step 16, so the claim below advances the chain to 17.
    SetStore("LastStage", 51);
    p.NewbieQuest(1);
    EXPECT_EQ(Store("NewbieQ"), 17);
    EXPECT_TRUE(Active(reward().RewardLayer3.get()));
    EXPECT_EQ(TextOf(Child(p.NewbieQuestOb, {2})), GameData::Instance().NewbieQuestName(18));
    // Claims the last step. The stored 18 marks the end of the chain: after a short delay the
    // panel hides and its repeating refresh stops.
    p.NewbieQuest(1);
    EXPECT_EQ(Store("NewbieQ"), 18);
    Run(1.1f);
    EXPECT_FALSE(Active(p.NewbieQuestOb.get()));
    EXPECT_FALSE(p.IsInvoking("NewbieQuestList"));
}

TEST_F(PlayPageTest, TutorialStepsTypeTheirLinesAndEnd) {
    TitlePlayScript& p = play();
    // Read afresh on each call, because the text changes while it is being typed.
    auto line = [&] { return TextOf(Child(p.TutorialOb, {0, 0})); };
    p.TutorianStart();
    // Long enough for the whole line to be typed; an earlier read could find only part of it.
    Run(1.6f);
    EXPECT_EQ(line(), "Now I'm going to level up the heroes. Shall we go together?");
    EXPECT_TRUE(Active(p.NewbieHandDownOb.get()));
    // Each call moves the tutorial on by one step. Six calls are made in all: the second turns to
    // page 3, the fifth to page 2 and the sixth closes it, leaving gi_Tutorial at 6.
    p.TutorianStart();
    EXPECT_EQ(pager().targetIndex, 3);
    EXPECT_FALSE(Active(p.NewbieHandDownOb.get()));
    p.TutorianStart();
    p.TutorianStart();
    p.TutorianStart();
    EXPECT_EQ(pager().targetIndex, 2);
    Run(1.6f);
    EXPECT_EQ(line(), "Let's try the next stage.");
    p.TutorianStart();
    EXPECT_FALSE(Active(p.TutorialOb.get()));
    EXPECT_EQ(p.gi_Tutorial, 6);
}

TEST_F(PlayPageTest, RankUpGiftsOneAtATimeAndTheCollection) {
    TitlePlayScript& p = play();
    SetStore("UserRank", 1);
    // One point short of the 60 that rank 1 needs, so GetRankExp(0) must not raise the rank. The
    // slider shows 59 / 60, written as 98.3 %.
    SetStore("UserRankExp", 59);
    p.GetRankExp(0);
    EXPECT_EQ(Store("UserRank"), 1);
    EXPECT_FLOAT_EQ(p.TopRankSlider->value(), 59.0f / 60.0f);
    EXPECT_EQ(TextOf(p.TopRankTxt), "Rank.1");
    EXPECT_EQ(TextOf(p.TopRank_PTxt), "98.3 %");

    // 30 minutes: 150 gold, 120 experience: rank 2 (119 left against 80), then the close makes rank 3.
    const int gold = Store("Gold"), gems = Store("Cash");
    // Seconds, so 1800 is 30 minutes. The 120 experience joins the 59 in store: 179 - 60 = 119 at
    // rank 2, then 119 - 80 = 39 at rank 3. The gift counts below are the totals after both
    // rank-ups.
    hub().autoModeTime = 1800;
    p.AutoModeGet();
    EXPECT_EQ(Store("Gold") - gold, 150);
    EXPECT_EQ(Store("UserRank"), 3);
    EXPECT_EQ(Store("UserRankExp"), 39);
    EXPECT_EQ(Store("Cash") - gems, 100);
    EXPECT_EQ(Store("ItemInven00"), 6);
    EXPECT_EQ(Store("ItemInven01"), 6);
    EXPECT_EQ(Store("E_Battery"), 2);
    EXPECT_EQ(Store("QuestDNum9"), 1);
    EXPECT_EQ(Store("smeltStorn03"), 3);
    EXPECT_EQ(hub().autoModeTime, 0);
    // The rank-up pop-up opens after a short delay, so it is checked only after this wait.
    Run(0.3f);
    EXPECT_EQ(Store("QuestWNum7"), 2);
    EXPECT_TRUE(Active(p.PopupRankUpOb.get()));
    EXPECT_EQ(TextOf(p.RankUpLvTxt), "LV. 3");

    // A minute or less pays nothing and closes.
    hub().autoModeTime = 60;
    p.AutoModeGet();
    EXPECT_EQ(Store("QuestDNum9"), 1);
    EXPECT_FALSE(Active(p.PopupRankUpOb.get()));
}

TEST_F(PlayPageTest, HuntingPreviewClockAndSideMenu) {
    TitlePlayScript& p = play();
    SetStore("UserRank", 1);
    // 61 seconds count as one whole minute: 5 gold in cell 1 and 4 experience in cell 0. That is
    // too short for a stone, so cell 3 shows no icon.
    hub().autoModeTime = 61;
    p.PopUpAutoPlay();
    EXPECT_EQ(TextOf(Child(p.autoInvenOb[1], {1})), "5");
    EXPECT_EQ(TextOf(Child(p.autoInvenOb[0], {1})), "4");
    EXPECT_FALSE(Active(Child(p.autoInvenOb[3], {0})));
    // 3723 = 1 x 3600 + 2 x 60 + 3, shown as 01:02:03. It also falls in the second loot-box band,
    // so picture 1 is on and picture 0 off.
    hub().autoModeTime = 3723;
    p.AutoModeTime();
    EXPECT_EQ(TextOf(p.AutoTimeTxt), "Hunt Time 01:02:03 (8 Hours)");
    EXPECT_TRUE(Active(Child(p.autoSpoilImg, {1})));
    EXPECT_FALSE(Active(Child(p.autoSpoilImg, {0})));

    // The same call opens and closes the menu: the first makes it 411 high, the second returns it
    // to 202.
    p.sideROnOff();
    EXPECT_FLOAT_EQ(p.sideUi_R->sizeDelta.y, 411);
    EXPECT_TRUE(Active(p.maxUi_R.get()));
    p.sideROnOff();
    EXPECT_FLOAT_EQ(p.sideUi_R->sizeDelta.y, 202);
    EXPECT_FALSE(Active(p.maxUi_R.get()));
}


TEST_F(PlayPageTest, BackKeyClosesThePagePopUpsAndPerformsAPendingRankUp) {
    TitlePlayScript& p = play();
    p.PopUpQuest();
    p.PopUpPass();
    // Experience that became due while the pop-ups were open: rank 2 needs 80.
    SetStore("UserRank", 2);
    SetStore("UserRankExp", 90);
    // The key is only registered here; the page reacts during the following frame. One press
    // closes both pop-ups and then performs the waiting rank-up, leaving 90 - 80 = 10 experience.
    eng.input().BackKey();
    eng.Step(kFrame);
    EXPECT_FALSE(Active(p.PopupQuestOb.get()));
    EXPECT_FALSE(Active(p.PopupPassOb.get()));
    EXPECT_FALSE(p.autoPlayPopupOn);
    EXPECT_EQ(Store("UserRank"), 3);
    EXPECT_EQ(Store("UserRankExp"), 10);
    Run(0.3f);
    EXPECT_TRUE(Active(p.PopupRankUpOb.get()));
    EXPECT_TRUE(Active(hub().PopupPlayBg.get()));
    // The next back key closes the rank-up pop-up; nothing more is due.
    eng.input().BackKey();
    eng.Step(kFrame);
    EXPECT_FALSE(Active(p.PopupRankUpOb.get()));
    EXPECT_FALSE(Active(hub().PopupPlayBg.get()));
    EXPECT_EQ(Store("UserRank"), 3);
}

TEST_F(PlayPageTest, PassListShowsTheRowsInsideItsViewAsItScrolls) {
    TitlePlayScript& p = play();
    p.PopUpPass();
    eng.Step(kFrame);
    // Writes one digit per row, 1 for shown, so that a failed comparison tells which rows differ.
    auto shown = [&](const std::vector<engine::Ref<engine::GameObject>>& rows) {
        std::string s;
        for (const auto& r : rows) s += r->activeSelf() ? '1' : '0';
        return s;
    };
    EXPECT_EQ(shown(p.PassButtonOb), "1111110000000000000000000");
    auto* view = p.PassList1Ob->GetComponent<engine::ScrollRect>();
    // 0 is the bottom of the list and shows the last six rows, 19 to 24. The rows are switched
    // during a frame, so a step has to follow each change of position.
    view->verticalNormalizedPosition = 0;
    eng.Step(kFrame);
    EXPECT_EQ(shown(p.PassButtonOb), "0000000000000000000111111");
    // Half-way the view holds five whole rows; the two cut at its edges are not shown.
    view->verticalNormalizedPosition = 0.5f;
    eng.Step(kFrame);
    EXPECT_EQ(shown(p.PassButtonOb), "0000000000111110000000000");
    // The rank pass keeps its own place.
    p.PassTap(1);
    eng.Step(kFrame);
    EXPECT_EQ(shown(p.PassButtonOb2), "1111110000000000000000000");
}

}  // namespace
