// The blessing tab in a lobby: trees drawn by user rank and levels, the node pop-up's texts and price, the
// level-up with its refusals one short of the price, and the nodes that cannot be levelled.
#include "heroes/BlessingTable.h"
#include "heroes/TitleHeroScript.h"
#include "platform/engine/Resources.h"
#include "tests/lobby/LobbyFixture.h"

using battleui::Child;

namespace {

// Runs the blessing tab in a lobby, from the stored user rank and stat levels to the drawn trees,
// the node pop-up and the level-up. onBlessing draws one tree, PopUp_Blessing selects a node by
// its code and shows its price, and BlessingLvUp pays for the selected node and redraws. Two
// numberings meet here: the helpers take a node's position in the tree, while the pop-up takes its
// code, so position 3 is code 11. Levels are stored per stat and tree, and several nodes share one
// stat, each covering a band of it.
class BlessingTreesTest : public LobbyTest {
  protected:
    void SetUp() override {
        // The base set-up runs first because the lines below already use the lobby's store and
        // hub.
        LobbyTest::SetUp();
        // 81 is the lowest stage at which the blessing tab opens, as the first test shows.
        SetStore("LastStage", 81);
        SetStore("Exp", 0);
        for (const char* seed : {"Seed01", "Seed02", "Seed03"}) SetStore(seed, 0);
        // Both save flags start lowered, so a raised flag later proves that a level-up asked for a
        // save.
        hub().Server_Money = false;
        hub().Server_HeroArti = false;
    }
    TitleHeroScript& screen() { return *hub()._TitleHero->GetComponent<TitleHeroScript>(); }
    engine::GameObject* Tree(int tree) {
        const TitleHeroScript& h = screen();
        // Tree 0 uses the keys with Hb, tree 1 those with Eb and any other number the Fb tree.
        return (tree == 0 ? h.Blessing_HOb : tree == 1 ? h.Blessing_EOb : h.Blessing_BOb).get();
    }
    // A tree's child 0 holds the connecting lines and child 1 the nodes; k is the position in
    // blessing::Nodes(), not the code.
    engine::GameObject* Node(int tree, int k) { return Child(Tree(tree), {1, k}); }
    // Also checks that the node's open marker and its button agree, so each test that asks whether
    // a node is open covers both.
    bool Open(int tree, int k) {
        engine::GameObject* marker = Child(Node(tree, k), {0});
        auto* button = battleui::Part<engine::Button>(Child(Node(tree, k), {1}));
        EXPECT_EQ(marker->activeSelf(), button->interactable) << "node " << k;
        return button->interactable;
    }
    std::vector<int> OpenNodes(int tree) {
        std::vector<int> open;
        for (int k = 0; k < blessing::kNodes; ++k)
            if (Open(tree, k)) open.push_back(k);
        return open;
    }
    std::string LevelLabel(int tree, int k) { return TextOf(Child(Node(tree, k), {2})); }
    // A plain line has its lit part directly beneath it, while a forked line has one beneath each
    // branch. The branch must therefore be given for a forked line and left at -1 for a plain one.
    bool LineLit(int tree, int line, int branch = -1) {
        engine::GameObject* lines = Child(Tree(tree), {0});
        return (branch < 0 ? Child(lines, {line, 0}) : Child(lines, {line, branch, 0}))->activeSelf();
    }
    static std::string Colour(const engine::Ref<engine::Text>& t) { return t->color.ToHex(); }
};

}  // namespace

TEST_F(BlessingTreesTest, TheTabOpensOnTheHumanTreeAboveStageEighty) {
    // 80 is the last stage that refuses the tab, with the refusal sound, and 81 the first that
    // opens it.
    SetStore("LastStage", 80);
    screen().LayerOn(2);
    EXPECT_FALSE(screen().TabLayers[2]->activeInHierarchy());
    EXPECT_TRUE(Played("IE007"));
    SetStore("LastStage", 81);
    // Set to another tree beforehand, so that the 0 found after LayerOn shows the tab going back
    // to the first tree.
    screen().selectBlessing = 2;
    screen().LayerOn(2);
    EXPECT_TRUE(screen().TabLayers[2]->activeInHierarchy());
    EXPECT_EQ(screen().selectBlessing, 0);
    EXPECT_TRUE(screen().Blessing_HOb->activeInHierarchy());
    EXPECT_TRUE(screen().BlessingTapHOb->activeSelf());
    EXPECT_FALSE(screen().BlessingTapEOb->activeSelf());
    EXPECT_FALSE(screen().InButtonOb->activeSelf());

    screen().onBlessing(1);
    EXPECT_FALSE(screen().Blessing_HOb->activeSelf());
    EXPECT_TRUE(screen().Blessing_EOb->activeSelf());
    EXPECT_FALSE(screen().Blessing_BOb->activeSelf());
    EXPECT_TRUE(screen().BlessingTapEOb->activeSelf());
    EXPECT_FALSE(screen().BlessingTapHOb->activeSelf());
    // The background takes the tree's colour, stored as 0 to 255 and divided by 255 for the
    // engine; comparing hex text avoids float rounding.
    EXPECT_EQ(screen().Blessing_Bg->color.ToHex(), engine::Color(134 / 255.0f, 199 / 255.0f, 28 / 255.0f).ToHex());
}

TEST_F(BlessingTreesTest, UnlocksFollowUserRankAndLevels) {
    struct Case {
        const char* what;
        int userRank;
        std::array<int, 5> levels;
        std::vector<int> open;
        float scroll;
    };
    // Most cases sit on one side of a threshold. Code 11 needs rank 25 with stats 2 and 3 at 20,
    // so 19 in stat 3 keeps position 3 closed and 20 opens it. The scroll value follows the
    // furthest open node, from 1 at the top to 0 at the bottom.
    const Case cases[] = {
        {"rank 15, nothing levelled", 15, {0, 0, 0, 0, 0}, {0}, 1},
        {"stat 1 past its band, rank too low for the next", 15, {25, 0, 0, 0, 0}, {0}, 1},
        {"rank 20 opens the second row", 20, {25, 0, 0, 0, 0}, {0, 1, 2}, 0.96f},
        {"node 3 waits for stat 3 at 20", 25, {20, 20, 19, 0, 0}, {0, 1, 2}, 0.96f},
        {"node 3 open", 25, {20, 20, 20, 0, 0}, {0, 1, 2, 3}, 0.87f},
        {"node 8 needs both awakenings at 10", 40, {40, 40, 40, 10, 9}, {0, 1, 2, 3, 4, 5, 6, 7}, 0.68f},
        {"node 8 open", 40, {40, 40, 40, 10, 10}, {0, 1, 2, 3, 4, 5, 6, 7, 8}, 0.59f},
        {"node 15 needs rank 60", 59, {60, 60, 60, 30, 30}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 0.3f},
        {"everything", 75, {80, 80, 80, 40, 40}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetStore("UserRank", c.userRank);
        // Key numbers start at 1, so index 0 writes EbLv1.
        for (int s = 0; s < 5; ++s) SetStore("EbLv" + std::to_string(s + 1), c.levels[static_cast<size_t>(s)]);
        screen().onBlessing(1);
        EXPECT_EQ(OpenNodes(1), c.open);
        EXPECT_FLOAT_EQ(screen().Blessing_scrollbar->value(), c.scroll);
        // The rank bar counts from rank 15, where the first node opens: rank 40 gives 25.
        EXPECT_FLOAT_EQ(screen().Blessing_rankBar->value(), static_cast<float>(c.userRank - 15));
    }
    // The labels read the level within the band; a forked line lights only the branch of an open node.
    SetStore("UserRank", 35);
    SetStore("EbLv1", 25);
    SetStore("EbLv2", 40);
    SetStore("EbLv3", 20);
    SetStore("EbLv4", 0);
    SetStore("EbLv5", 0);
    screen().onBlessing(1);
    // Stat 1 at 25 fills its first band, so position 0 reads 20 and position 3, whose band starts
    // at 20, reads 5. Stat 2 at 40 is likewise held to 20 in its first band.
    EXPECT_EQ(LevelLabel(1, 0), "Lv. 20");
    EXPECT_EQ(LevelLabel(1, 1), "Lv. 20");
    EXPECT_EQ(LevelLabel(1, 3), "Lv. 5");
    EXPECT_EQ(LevelLabel(1, 6), "Lv. 0");
    EXPECT_TRUE(LineLit(1, 0));
    EXPECT_TRUE(LineLit(1, 3, 0));
    EXPECT_FALSE(LineLit(1, 3, 1));
    // Codes 12 and 13 need stat 1 at 40, and it is at 25, so the line to their row stays dark.
    EXPECT_FALSE(LineLit(1, 2));
}

TEST_F(BlessingTreesTest, BelowRankFifteenTheTreeStaysLockedAndTheScrollBarStays) {
    SetStore("UserRank", 14);
    // Moved off both ends first, so an unchanged 0.5 shows that a tree with no open node leaves
    // the scroll bar alone.
    screen().Blessing_scrollbar->SetValue(0.5f);
    screen().onBlessing(0);
    EXPECT_TRUE(OpenNodes(0).empty());
    EXPECT_FLOAT_EQ(screen().Blessing_scrollbar->value(), 0.5f);
    // 14 - 15 would be -1; the bar stays at its lower end.
    EXPECT_FLOAT_EQ(screen().Blessing_rankBar->value(), 0);
}

TEST_F(BlessingTreesTest, PopupOfAFullNodeAndOfTheNextBand) {
    SetStore("UserRank", 30);
    SetStore("EbLv1", 40);
    SetStore("EbLv2", 20);
    SetStore("Seed02", 1234);
    screen().onBlessing(1);
    TitleHeroScript& h = screen();
    // Code 2 covers levels 1 to 20 of stat 2, which is at 20, so the node is full: no next value,
    // no cost and no button.
    h.PopUp_Blessing(2);
    EXPECT_TRUE(h.B_PopUp_Bg->activeSelf());
    EXPECT_TRUE(h.B_PopUp_UpOb->activeSelf());
    EXPECT_EQ(h.selectBlessingNum, 2);
    EXPECT_EQ(TextOf(h.BlessingLvTxt), "Lv. 20");
    EXPECT_EQ(TextOf(h.BlessingNowTxt), "20\n2%");
    EXPECT_EQ(TextOf(h.BlessingNextTxt), "MAX\nMAX");
    EXPECT_FALSE(h.BlessingCostOb->activeSelf());
    EXPECT_FALSE(h.BlessingLvUpOb->activeSelf());
    EXPECT_EQ(TextOf(h.BlessingSeedTxt[0]), "0");
    // Each tree has its own seed, and the pop-up lists all of them with thousands separators.
    EXPECT_EQ(TextOf(h.BlessingSeedTxt[1]), "1,234");

    // Code 12 is the next band of the same stat. The stored 20 counts as level 0 there, and each
    // level adds 0.2% instead of the first band's 0.1%.
    h.PopUp_Blessing(12);
    EXPECT_EQ(TextOf(h.BlessingLvTxt), "Lv. 0");
    EXPECT_EQ(TextOf(h.BlessingNowTxt), "0\n0%");
    EXPECT_EQ(TextOf(h.BlessingNextTxt), "1\n0.2%");
    EXPECT_TRUE(h.BlessingCostOb->activeSelf());
    EXPECT_TRUE(h.BlessingLvUpOb->activeSelf());
    EXPECT_EQ(h.BlessingMoney1, 22);
    EXPECT_EQ(h.BlessingMoney2, 30000);
    EXPECT_EQ(TextOf(h.BlessingMoney1Txt), "22");
    EXPECT_EQ(TextOf(h.BlessingMoney2Txt), "30,000");
    const GameData& data = GameData::Instance();
    // The name, icon name and level-up text share id 22, while the description has its own id, 5,
    // taken from the stat and tree without the band.
    EXPECT_EQ(TextOf(h.BlessingNameTxt), data.BlessingNameSet(22));
    EXPECT_EQ(TextOf(h.BlessingIconNameTxt), data.BlessingIconNameSet(22));
    EXPECT_EQ(TextOf(h.BlessingLvUpSetTxt), data.BlessingLvUpSet(22));
    EXPECT_EQ(TextOf(h.BlessingInfoTxt), data.BlessingInfoSet(5));
    // Checks each icon in turn, so one left lit from another node would be noticed.
    for (int k = 0; k < blessing::kStatIcons; ++k) EXPECT_EQ(h.BlessingIconOb[static_cast<size_t>(k)]->activeSelf(), k == 6) << k;
    for (int t = 0; t < 3; ++t) {
        EXPECT_EQ(h.BlessingBadgeOb[static_cast<size_t>(t)]->activeSelf(), t == 1) << t;
        EXPECT_EQ(h.BlessingSeedIconOb[static_cast<size_t>(t)]->activeSelf(), t == 1) << t;
    }
    h.PopUp_Closed();
    EXPECT_FALSE(h.B_PopUp_Bg->activeSelf());
    EXPECT_FALSE(h.B_PopUp_UpOb->activeSelf());
}

TEST_F(BlessingTreesTest, LevelUpAtTheExactPriceAndRefusalsOneShort) {
    SetStore("UserRank", 75);
    // Code 45 is the fifth band of stat 5, which starts at 40, so a stored 40 is level 0 of the
    // node and the next level is its first.
    SetStore("FbLv5", 40);
    TitleHeroScript& h = screen();
    h.onBlessing(2);
    h.PopUp_Blessing(45);
    ASSERT_EQ(h.BlessingMoney1, 430);
    ASSERT_EQ(h.BlessingMoney2, 2673000);
    // Awakening values start from 50: a stored level of 41 shows as 91.
    EXPECT_EQ(TextOf(h.BlessingNextTxt), "1\n91");

    struct Short {
        int seeds, exp;
        bool seedFlash;
    };
    // One seed short, one exp short, then both missing. In the last case only the seed price turns
    // red, because seeds are checked first and the refusal stops there.
    for (const Short s : {Short{429, 2673000, true}, Short{430, 2672999, false}, Short{0, 0, true}}) {
        SCOPED_TRACE(testing::Message() << s.seeds << " seeds, " << s.exp << " exp");
        SetStore("Seed03", s.seeds);
        SetStore("Exp", s.exp);
        ClearSounds();
        h.BlessingLvUp();
        Run(0.25f);
        EXPECT_TRUE(Played("IE007"));
        EXPECT_EQ(Colour(h.BlessingMoney1Txt), s.seedFlash ? "FF0000FF" : "FFFFFFFF");
        EXPECT_EQ(Colour(h.BlessingMoney2Txt), s.seedFlash ? "FFFFFFFF" : "FF0000FF");
        EXPECT_EQ(Store("FbLv5"), 40);
        EXPECT_EQ(Store("Seed03"), s.seeds);
        EXPECT_EQ(Store("Exp"), s.exp);
        // A refusal must not ask for a save.
        EXPECT_FALSE(hub().Server_Money);
        // The flash has to be over before the next case, or its red would be taken for the new
        // one.
        Run(1);
        EXPECT_EQ(Colour(h.BlessingMoney1Txt), "FFFFFFFF");
        EXPECT_EQ(Colour(h.BlessingMoney2Txt), "FFFFFFFF");
    }

    // Exactly the price is enough, and both amounts end at 0.
    SetStore("Seed03", 430);
    SetStore("Exp", 2673000);
    ClearSounds();
    h.BlessingLvUp();
    EXPECT_TRUE(Played("PE002"));
    EXPECT_EQ(Store("FbLv5"), 41);
    EXPECT_EQ(Store("Seed03"), 0);
    EXPECT_EQ(Store("Exp"), 0);
    EXPECT_TRUE(hub().Server_Money);
    EXPECT_TRUE(hub().Server_HeroArti);
    EXPECT_EQ(TextOf(h.BlessingNowTxt), "1\n91");
    EXPECT_EQ(TextOf(h.BlessingNextTxt), "2\n92");
    // The open pop-up already shows the following level, and its seed price rises by 30, from 430
    // to 460.
    EXPECT_EQ(h.BlessingMoney1, 460);
    // Position 21 is code 45, the last node; its label counts inside the band, so the stored 41
    // reads 1.
    EXPECT_EQ(LevelLabel(2, 21), "Lv. 1");
    engine::Transform* effect = h.B_PopUp_UpOb->transform().Find("MagicBuffYellow");
    // Stops the test here if the effect was not created, since the next lines read through the
    // pointer.
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->localPosition().y, 280);
    EXPECT_FLOAT_EQ(effect->localScale().x, 227.9f);
    Run(1.6f);
    // The effect removes itself, so repeated level-ups do not pile up children under the pop-up.
    EXPECT_EQ(h.B_PopUp_UpOb->transform().Find("MagicBuffYellow"), nullptr);
}

// A node whose stat has not reached its band shows level 0 at the band's first price, offers no level-up,
// and refuses one all the same; so do a full node and a level-up with no node shown.
TEST_F(BlessingTreesTest, NodesThatCannotBeLevelledAreRefused) {
    TitleHeroScript& h = screen();
    // Far more seeds and exp than any price needs, so the refusals below cannot be due to cost.
    SetStore("Seed01", 1000);
    SetStore("Exp", 10000000);
    ClearSounds();
    h.BlessingLvUp();
    EXPECT_TRUE(Played("IE007"));
    EXPECT_EQ(Store("Seed01"), 1000);

    SetStore("UserRank", 25);
    SetStore("HbLv2", 20);
    SetStore("HbLv3", 20);
    h.onBlessing(0);
    // Code 11 opens on stats 2 and 3, yet it raises stat 1. It can therefore be open while stat 1
    // has not filled the band below, and then it must not be levelled.
    ASSERT_TRUE(Open(0, 3));
    EXPECT_EQ(LevelLabel(0, 3), "Lv. 0");
    h.PopUp_Blessing(11);
    EXPECT_EQ(TextOf(h.BlessingLvTxt), "Lv. 0");
    EXPECT_EQ(h.BlessingMoney1, 22);
    EXPECT_EQ(h.BlessingMoney2, 30000);
    EXPECT_FALSE(h.BlessingLvUpOb->activeSelf());
    EXPECT_FALSE(h.BlessingCostOb->activeSelf());

    SetStore("HbLv1", 20);
    h.PopUp_Blessing(1);
    EXPECT_FALSE(h.BlessingLvUpOb->activeSelf());
    for (int code : {11, 1}) {
        // The code is set directly, without the pop-up that hides the button, so BlessingLvUp
        // itself has to refuse. Code 11 is tried with stat 1 below its band and code 1 with its
        // band full.
        h.selectBlessingNum = code;
        SetStore("HbLv1", code == 11 ? 0 : 20);
        ClearSounds();
        h.BlessingLvUp();
        EXPECT_TRUE(Played("IE007")) << code;
        EXPECT_EQ(Store("HbLv1"), code == 11 ? 0 : 20) << code;
        EXPECT_EQ(Store("Seed01"), 1000) << code;
        EXPECT_EQ(Store("Exp"), 10000000) << code;
    }
    EXPECT_FALSE(hub().Server_HeroArti);
}

// Weapon awakening raised in the Elf tree lifts the weapon cap an Elf hero's gear pop-up shows.
TEST_F(BlessingTreesTest, AwakeningRaisesTheGearCapOfTheTreesHeroes) {
    SetStore("UserRank", 35);
    SetStore("EbLv2", 40);
    // Exactly the first price of code 4, which needs rank 35 and stat 2 at 40, both set above.
    SetStore("Seed02", 24);
    SetStore("Exp", 33000);
    TitleHeroScript& h = screen();
    h.onBlessing(1);
    ASSERT_TRUE(Open(1, 6));
    h.PopUp_Blessing(4);
    EXPECT_EQ(TextOf(h.BlessingNextTxt), "1\n51");
    h.BlessingLvUp();
    EXPECT_EQ(Store("EbLv4"), 1);
    h.PopUp_Closed();

    h.LayerOn(0);
    h.armySetting(52);
    h.PopUp_GearLvUp(0);
    EXPECT_EQ(h.selectBlessing, 1);
    // The cap without awakening is 50, and one level lifts it to 51. Including the following "<"
    // in the search ties the match to the whole number.
    EXPECT_NE(TextOf(h.GearLevelTxt).find("/ +51<"), std::string::npos) << TextOf(h.GearLevelTxt);
    h.PopUp_GearLvUp(1);
    // The second gear kind keeps 50, since stat 4 was raised and stat 5 was not.
    EXPECT_NE(TextOf(h.GearLevelTxt).find("/ +50<"), std::string::npos) << TextOf(h.GearLevelTxt);
}
