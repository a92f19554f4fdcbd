// Tests of the hand cards: automatic merges and cascades, drops on cards, platforms and the drop areas, taps,
// markers and the refusal messages.
#include "tests/battle/BattleFixture.h"

namespace {

using Cards = std::vector<std::string>;

class CardTest : public BattleTest {
  protected:
    GameManager* gm = nullptr;

    void SetUp() override {
        BattleTest::SetUp();
        Team({1, 2, 3, 51, 101});
        gm = &Launch();
    }
    // Deals cards "id:level" in order and lets the hand settle.
    void Deal(const std::vector<std::pair<int, int>>& cards) {
        for (auto [id, level] : cards) gm->SumHero(id, level);
        Settle();
    }
    Card& CardAt(int slot) { return *BattleTest::Hand().at(static_cast<size_t>(slot)); }
    Platform& Plat(int n) { return PlatformNo(*gm, n); }
    std::string Message() { return gm->WrongMessageGb->activeSelf() ? gm->WrongText->text : ""; }
};

TEST_F(CardTest, EqualCardsMergeOnArrivalInCascades) {
    struct Case {
        std::vector<std::pair<int, int>> dealt;
        Cards settled;
    };
    const Case cases[] = {
        {{{1, 1}, {1, 1}}, {"1:2"}},
        {{{1, 1}, {2, 1}, {1, 1}}, {"1:2", "2:1"}},
        {{{1, 2}, {1, 1}, {1, 1}}, {"1:3"}},  // the new 1:2 meets the first card once the hand is re-laid
        {{{1, 3}, {1, 3}, {1, 4}}, {"1:5"}},
        {{{1, 1}, {1, 2}, {1, 3}}, {"1:1", "1:2", "1:3"}},
        {{{1, 1}, {51, 1}, {101, 1}}, {"1:1", "51:1", "101:1"}},
        {{{1, 12}, {1, 12}}, {"1:13"}},                  // cards have no level cap
        {{{1004, 0}, {1004, 0}}, {"1004:0", "1004:0"}},  // artifact cards never merge on their own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.settled));
        TearDown();
        SetUp();
        Deal(c.dealt);
        Settle();
        EXPECT_EQ(HandText(), c.settled);
        EXPECT_EQ(gm->cardNum, static_cast<int>(c.settled.size()));
        for (size_t i = 0; i < BattleTest::Hand().size(); ++i)
            EXPECT_EQ(CardAt(static_cast<int>(i)).myPosNum, i);
    }
}

TEST_F(CardTest, DroppingOnAnEqualCardMergesAndTheHandCascades) {
    Deal({{1, 3}, {2, 1}, {1, 4}});
    // Equal cards never rest side by side; a new one is taken while it still slides in.
    gm->SumHero(1, 3);
    for (int i = 0; i < 3; ++i) eng.Step(kFrame);
    Card& newcomer = CardAt(3);
    ASSERT_EQ(newcomer.currentState, CardState::up);
    // Level 3 onto level 3 gives a level-4 card, which then meets the level-4 card in the hand.
    Drag(newcomer, CardAt(0).transform().position());
    EXPECT_EQ(CardAt(0).cardLv, 4);
    Settle();
    EXPECT_EQ(HandText(), (Cards{"1:5", "2:1"}));
}

TEST_F(CardTest, DroppingOnACardOfAnotherLevelOrHeroSlidesHome) {
    Deal({{1, 1}, {1, 2}, {2, 1}});
    Drag(CardAt(0), CardAt(1).transform().position());
    EXPECT_EQ(Message(), "You can only combine heroes of the identical Spirit Level.");
    Settle();
    Drag(CardAt(0), CardAt(2).transform().position());
    Settle();
    EXPECT_EQ(HandText(), (Cards{"1:1", "1:2", "2:1"}));
    EXPECT_NEAR(CardAt(0).transform().position().x, -2.4f, 1e-4f);
    EXPECT_EQ(CardAt(0).CurrentAnimation, "ST");
}

TEST_F(CardTest, KoreanMessagesFollowTheStoredLanguage) {
    core::Plain().SetInt("Language", 2);
    Deal({{1, 1}, {1, 2}});
    Drag(CardAt(0), CardAt(1).transform().position());
    EXPECT_EQ(Message(), "스피릿 레벨이 동일한 영웅들만 합체할 수 있습니다.");
}

TEST_F(CardTest, PlacingAHeroOnAnEmptyPlatform) {
    Deal({{2, 3}});
    DragOnto(CardAt(0), Plat(3));
    Settle();
    EXPECT_TRUE(BattleTest::Hand().empty());
    EXPECT_EQ(gm->cardNum, 0);
    EXPECT_EQ(Plat(3).ArmyInfo, 2);
    EXPECT_EQ(Plat(3).ArmyLv, 3);
    EXPECT_EQ(Plat(3).ArmySpwnNum, 1);
    EXPECT_EQ(gm->setArmy[0], 2);
    Army* hero = Hero(2);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->ArmyStar, 3);
    EXPECT_EQ(hero->ArmySpawnNum, 1);
    EXPECT_EQ(gm->setDeckNum[1], 3);  // hero 2 is the team's second
    // Hero taps are allowed again half a second after the drop.
    EXPECT_TRUE(gm->IsInvoking("ArmySkillTrue2"));
}

TEST_F(CardTest, MergingWithTheSameHeroOnThePlatform) {
    Deal({{2, 2}});
    DragOnto(CardAt(0), Plat(3));
    Settle();
    // Same level: the hero gains one.
    Deal({{2, 1}});
    gm->SumHero(2, 1);
    Settle();
    EXPECT_TRUE(BattleTest::Hand().empty()) << "the two level-1 cards merge, then join the level-2 hero";
    EXPECT_EQ(Plat(3).ArmyLv, 3);
    EXPECT_EQ(Hero(2)->ArmyStar, 3);

    // A higher card swaps: the hero takes its level and the card comes back with the hero's.
    Deal({{2, 5}});
    EXPECT_EQ(Plat(3).ArmyLv, 5) << "a settling card swaps on its own";
    EXPECT_EQ(HandText(), (Cards{"2:3"}));
    EXPECT_EQ(Hero(2)->ArmyStar, 5);

    // A lower card dropped on the hero is refused.
    DragOnto(CardAt(0), Plat(3));
    EXPECT_EQ(Message(), "You can only combine heroes of the identical Spirit Level.");
    Settle();
    EXPECT_EQ(HandText(), (Cards{"2:3"}));
    EXPECT_EQ(Plat(3).ArmyLv, 5);
}

TEST_F(CardTest, ASettlingCardSwapsOnceWithALowerHero) {
    Deal({{1, 2}});
    DragOnto(CardAt(0), Plat(2));
    Settle();
    gm->SumHero(1, 4);
    Settle();
    EXPECT_EQ(Plat(2).ArmyLv, 4);
    EXPECT_EQ(Hero(1)->ArmyStar, 4);
    EXPECT_EQ(HandText(), (Cards{"1:2"}));
}

TEST_F(CardTest, AHeroStandsOnTheFieldOnlyOnce) {
    Deal({{51, 1}});
    DragOnto(CardAt(0), Plat(1));
    Settle();
    Deal({{51, 2}});  // swaps with the level-1 hero on settling
    ASSERT_EQ(HandText(), (Cards{"51:1"}));
    DragOnto(CardAt(0), Plat(4));
    EXPECT_EQ(Message(), "An identical hero is already deployed.");
    Settle();
    EXPECT_EQ(HandText(), (Cards{"51:1"}));
    EXPECT_EQ(Plat(4).ArmyInfo, 0);
    EXPECT_EQ(Heroes().size(), 1u);
}

TEST_F(CardTest, LevelTwelveCardsMakeALevelThirteenCardButALevelTwelveHero) {
    Deal({{3, 12}, {3, 12}});
    ASSERT_EQ(HandText(), (Cards{"3:13"}));
    DragOnto(CardAt(0), Plat(5));
    Settle();
    EXPECT_EQ(Plat(5).ArmyLv, 12);
    EXPECT_EQ(Hero(3)->ArmyStar, 12);
}

TEST_F(CardTest, TheSummonButtonRefundsACard) {
    Deal({{1, 1}, {2, 1}});
    const float mana = gm->mpPoint;
    Drag(CardAt(1), {0, -4, 0});
    EXPECT_TRUE(gm->manaSumOb->activeSelf() == false) << "the refund hint hides on release";
    Settle();
    EXPECT_EQ(HandText(), (Cards{"1:1"}));
    EXPECT_EQ(gm->mpPoint, mana + gm->CardRefund());

    // While an artifact card waits the card is consumed without a refund.
    gm->atifactOn = true;
    const float before = gm->mpPoint;
    Drag(CardAt(0), {0, -4, 0});
    Settle();
    EXPECT_TRUE(BattleTest::Hand().empty());
    EXPECT_EQ(gm->mpPoint, before);
}

TEST_F(CardTest, TheArtifactAreaSwallowsHeroCardsAndHoldsEnhancers) {
    Deal({{1, 1}, {1004, 0}});
    Drag(CardAt(0), {0, 5.2f, 0});
    Settle();
    EXPECT_EQ(HandText(), (Cards{"1004:0"}));
    EXPECT_TRUE(Heroes().empty());

    Card& enhancer = CardAt(0);
    Drag(enhancer, {0, 5.9f - 0.6666667f, 0});
    Settle();
    EXPECT_EQ(HandText(), (Cards{"1004:0"}));
    EXPECT_NEAR(enhancer.transform().position().y, 5.9f, 1e-3f) << "it stays where it was let go";
    // It can be picked up again and taken home.
    Drag(enhancer, {0, -5, 0});
    Settle();
    EXPECT_NEAR(enhancer.transform().position().y, -5.5f, 1e-4f);
    EXPECT_EQ(enhancer.CurrentAnimation, "ST");
}

TEST_F(CardTest, EnhancersRaiseHeroesOfTheirAttribute) {
    Deal({{1, 9}});
    DragOnto(CardAt(0), Plat(3));
    Settle();
    Deal({{101, 2}, {1004, 0}, {1005, 0}});
    CardAt(1).af_hero_strHeroEnhance = 6;
    CardAt(2).af_hero_dexHeroEnhance = 6;
    // A dexterity enhancer does not fit the strength hero: it slides home.
    DragOnto(CardAt(2), Plat(3));
    Settle();
    EXPECT_EQ(Plat(3).ArmyLv, 9);
    ASSERT_EQ(HandText(), (Cards{"101:2", "1004:0", "1005:0"}));
    // The strength enhancer takes the hero of level 9 to 12, no further.
    DragOnto(CardAt(1), Plat(3));
    Settle();
    EXPECT_EQ(Plat(3).ArmyLv, 12);
    EXPECT_EQ(Hero(1)->ArmyStar, 12);
    ASSERT_EQ(HandText(), (Cards{"101:2", "1005:0"}));
    // On a card of its attribute the card gains the bonus without a limit.
    CardAt(1).cardNum = 1004;
    CardAt(1).af_hero_strHeroEnhance = 11;
    Drag(CardAt(1), CardAt(0).transform().position());
    Settle();
    EXPECT_EQ(HandText(), (Cards{"101:13"}));
}

TEST_F(CardTest, TapSelectsThenATapElsewhereResolvesThere) {
    Deal({{2, 1}, {2, 2}});
    Tap(CardAt(0));
    EXPECT_EQ(CardAt(0).currentState, CardState::click);
    EXPECT_EQ(CardAt(0).CurrentAnimation, "CK");
    EXPECT_FALSE(gm->ArmySkillOk);
    // The tap lit the platforms: empty ones green.
    EXPECT_TRUE(Plat(3).PossibleOb->activeSelf());
    EXPECT_FALSE(Plat(3).ImPossibleOb->activeSelf());

    TapAt(Plat(3).transform().position());
    Settle();
    EXPECT_EQ(Plat(3).ArmyInfo, 2);
    EXPECT_FALSE(Plat(3).PossibleOb->activeSelf());
    EXPECT_EQ(HandText(), (Cards{"2:1"})) << "the swap left the level-1 card";
    Run(0.6f);
    EXPECT_TRUE(gm->ArmySkillOk);
}

TEST_F(CardTest, APressNearTheSelectedCardPicksItUpAgain) {
    Deal({{2, 1}});
    Card& card = CardAt(0);
    Tap(card);
    ASSERT_EQ(card.currentState, CardState::click);
    auto& in = eng.input();
    in.PointerDown(Screen(card.transform().position() + engine::Vector3(0.2f, 0.2f, 0)));
    eng.Step(kFrame);
    EXPECT_EQ(card.currentState, CardState::move);
    EXPECT_EQ(card.CurrentAnimation, "MV");
    // Held again, it goes where it is dragged.
    const engine::Vector3 at = Plat(6).transform().position();
    in.PointerMove(Screen({at.x, at.y - 0.7f, 0}));
    eng.Step(kFrame);
    in.PointerUp(Screen({at.x, at.y - 0.7f, 0}));
    eng.Step(kFrame);
    EXPECT_EQ(Plat(6).ArmyInfo, 2);
}

TEST_F(CardTest, MarkersShowWhereAHeldCardMayGo) {
    Deal({{1, 1}, {2, 1}, {1, 3}, {51, 1}});
    gm->SumHero(1, 3);
    for (int i = 0; i < 3; ++i) eng.Step(kFrame);  // still sliding in: it can be pressed before it merges
    Card& held = CardAt(4);
    eng.input().PointerDownOn(held.gameObject(), Screen(held.transform().position()));
    eng.Step(kFrame);
    ASSERT_EQ(held.currentState, CardState::move);
    auto mark = [](Card& c) {
        return c.PossibleOb->activeSelf() ? 'G' : c.ImPossibleOb->activeSelf() ? 'R' : '-';
    };
    std::string shown;
    for (Card* c : BattleTest::Hand()) shown += mark(*c);
    EXPECT_EQ(shown, "RRGR-");
    EXPECT_NEAR(held.transform().position().x, 2.4f, 1e-4f) << "a pressed card is put at its slot first";
}

TEST_F(CardTest, ACardIgnoresItselfAndCardsFlyingIntoAMerge) {
    Deal({{1, 1}, {2, 1}, {1, 2}});
    // A card released exactly on an equal card merges with it: only the card itself is skipped.
    gm->SumHero(1, 2);
    Card* newcomer = BattleTest::Hand().back();
    Card& equal = CardAt(2);
    newcomer->transform().SetLocalPosition(equal.transform().position());
    newcomer->CardSumSet();
    EXPECT_EQ(equal.cardLv, 3);
    EXPECT_EQ(newcomer->currentState, CardState::dead);

    // A card flying into a merge is no partner any more: released over it, an equal card goes home.
    gm->SumHero(1, 2);
    Card* late = BattleTest::Hand().back();
    late->transform().SetLocalPosition(newcomer->transform().position());
    late->CardSumSet();
    EXPECT_EQ(newcomer->cardLv, 2);
    EXPECT_EQ(late->currentState, CardState::up);
    Settle();
    EXPECT_EQ(HandText(), (Cards{"1:1", "2:1", "1:3", "1:2"}));
}

}  // namespace
