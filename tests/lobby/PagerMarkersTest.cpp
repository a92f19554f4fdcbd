// The lobby pager's bands, snaps and layers, and the tab markers derived from the feature markers.
#include <vector>

#include "tests/lobby/LobbyFixture.h"

TEST_F(LobbyTest, TabMarkersFollowTheFeatureMarkers) {
    struct Case {
        std::vector<int> shown;
        bool onEvent;
        std::vector<bool> tabs;  // tabs 0 to 4
    };
    const Case cases[] = {
        {{}, false, {false, false, false, false, false}},
        {{0}, false, {true, false, false, false, false}},
        {{1}, false, {true, false, false, false, false}},
        {{2}, false, {false, true, false, false, false}},
        {{3}, false, {false, false, false, false, true}},
        {{4, 6}, false, {false, false, false, false, false}},  // the play tab never shows its marker
        {{9}, false, {false, false, false, false, false}},
        {{9}, true, {false, false, false, false, true}},
        {{10, 11, 12}, false, {false, false, false, false, false}},
    };
    for (const Case& c : cases) {
        Exclamation& e = marks();
        for (int k = 0; k < Exclamation::kFeatures; ++k) e.WowOut(k);
        e.EventMenuOn(false);
        e.OnEvent = c.onEvent;
        for (int k : c.shown) e.WowIn(k);
        for (int t = 0; t < Exclamation::kTabs; ++t)
            EXPECT_EQ(e.MenuExclamationOb[t]->activeSelf(), c.tabs[t]) << "tab " << t << " case " << &c - cases;
    }
}

TEST_F(LobbyTest, EventsTabFollowsTheEventTracksUntilTheNextRecompute) {
    Exclamation& e = marks();
    e.WowIn(9);
    EXPECT_FALSE(e.MenuExclamationOb[4]->activeSelf());
    hub().EventWowPoint(true);
    EXPECT_TRUE(e.MenuExclamationOb[4]->activeSelf());
    e.OnEvent = false;  // the tracks have nothing any more: the next recompute drops the tab
    e.WowIn(1);
    EXPECT_FALSE(e.MenuExclamationOb[4]->activeSelf());
}

TEST_F(LobbyTest, PagerBandsAndFlickLimits) {
    NestedScrollManager& p = pager();
    struct Case {
        float value;
        int page;
        float snap;
    };
    for (Case c : {Case{0.3f, 1, 0.253f}, Case{0.0f, 0, 0.005f}, Case{0.5f, 2, 0.5f}, Case{0.62f, 2, 0.5f},
                   Case{0.63f, 3, 0.747f}, Case{1.0f, 4, 0.994f}}) {
        p.SetValue(c.value);
        EXPECT_FLOAT_EQ(p.SetPos(0), c.snap) << c.value;
        EXPECT_EQ(p.targetIndex, c.page) << c.value;
    }
}

TEST_F(LobbyTest, TabChangeTurnsOnTheCrossedLayersAndSettlesOnOne) {
    NestedScrollManager& p = pager();
    Run(1.3f);  // the lobby start's play page has settled
    EXPECT_TRUE(p.Layer2->activeSelf());
    EXPECT_FALSE(p.Layer1->activeSelf());
    p.TabClick(0);
    EXPECT_TRUE(p.Layer1->activeSelf());
    EXPECT_TRUE(p.Layer0->activeSelf());
    Run(0.5f);
    p.TabClick(4);  // a new tab cancels the pending settle: only the last page greets
    Run(1.0f);
    EXPECT_FALSE(p.CrtMessge1->activeSelf());
    Run(0.3f);
    EXPECT_TRUE(p.CrtMessge3->activeSelf());
    EXPECT_TRUE(p.Layer4->activeSelf());
    for (auto* layer : {&p.Layer0, &p.Layer1, &p.Layer2, &p.Layer3_1}) EXPECT_FALSE((*layer)->activeSelf());
    EXPECT_TRUE(p.TopMoneySet1->activeSelf());
    // The value eases towards the page: 10% of the way each frame.
    Run(3.0f);
    EXPECT_NEAR(p.value(), 0.994f, 0.001f);
}

TEST_F(LobbyTest, PlayDecorationRisesNearThePlayPage) {
    NestedScrollManager& p = pager();
    Run(0.1f);        // the lobby start's jump to the play page is done
    p.isDrag = true;  // hold the value where it is put
    p.SetValue(0.5f);
    eng.Step(kFrame);
    EXPECT_NEAR(p.BattlerectTransform->anchoredPosition().y, 50, 0.01f);
    EXPECT_TRUE(p.contentBattleOb->activeSelf());
    p.SetValue(0.46f);
    eng.Step(kFrame);
    EXPECT_NEAR(p.BattlerectTransform->anchoredPosition().y, -70, 0.01f);
    EXPECT_FALSE(p.contentBattleOb->activeSelf());
    p.SetValue(0.7f);
    eng.Step(kFrame);
    EXPECT_FALSE(p.contentBattle->activeSelf());
    EXPECT_TRUE(p.contentHero->activeSelf());
    EXPECT_NEAR(p.HeroTransform->anchoredPosition().y, 140, 0.01f);
    // Both lie behind the pager, so the pages draw over them.
    for (auto* deco : {&p.contentBattle, &p.contentHero})
        EXPECT_LT((*deco)->transform().GetSiblingIndex(), p.gameObject().transform().GetSiblingIndex());
}
