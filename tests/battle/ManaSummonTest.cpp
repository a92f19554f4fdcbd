// Tests of the battle's mana and summoning: regeneration, the summon cost and its refusals, the artifact
// slots, auto summoning, heroes on platforms and the saved deck.
#include "tests/battle/BattleFixture.h"

namespace {

// Plays the mana and summoning rules of a battle through the GameManager's own buttons and
// methods. The tests fill the stores with a team, ranks, artifacts or a saved deck, launch a
// stage, and often set the mana by hand to reach one case. A summon spends mana, raises
// cardStartNum and so the next cost, and adds a card; cardStartNum starts at 1 and the cost is 10,
// 15, 20 and so on in steps of 5. Where frames matter, the test runs them itself, since the cards'
// movement and the automatic summons need time.
class ManaSummonTest : public BattleTest {};

// The bonuses add up as percentages of speed: 25 gives a threshold of 1 / 1.25 = 0.8 s, and 100
// with 100 gives 1/3 s. Seven seconds are 56 frames, so the gains are 56/8 = 7, 56/7 = 8 and 56/3
// = 18 whole points. Carrying the overshoot over would give 21 in the last case, which is the one
// that tells the two rules apart.
TEST_F(ManaSummonTest, ManaRegenerationWithAndWithoutTheHeroBonuses) {
    struct Case {
        float mpGet004, mpGet103;
        float gained;  // in 7 s of eighth-second frames
    };
    // Thresholds 1 s, 0.8 s (7 frames) and 1/3 s (3 frames); the overshoot is dropped.
    const Case cases[] = {{0, 0, 7}, {25, 0, 8}, {0, 25, 8}, {100, 100, 18}};
    // Frames of an eighth of a second, coarser than the fixture's, so that the dropped overshoot shows.
    auto eighths = [this](int seconds) {
        for (int i = 0; i < seconds * 8; ++i) eng.Step(0.125f);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mpGet004 + c.mpGet103);
        // Every case needs a new battle, or the mana and the running clock of the one before would
        // enter its count.
        TearDown();
        SetUp();
        Team({1});
        GameManager& gm = Launch(6);
        eighths(2);
        EXPECT_EQ(gm.mpPoint, 100) << "no mana before the start button";
        gm.MpGet004 = c.mpGet004;
        gm.MpGet103 = c.mpGet103;
        gm.GameStartOn = true;
        eighths(7);
        EXPECT_EQ(gm.mpPoint, 100 + c.gained);
        gm.GamePauseOk = true;
        eighths(2);
        EXPECT_EQ(gm.mpPoint, 100 + c.gained) << "no mana while paused";
    }
}

TEST_F(ManaSummonTest, HeroesFourAndOneHundredThreeWriteTheirManaBonus) {
    Team({4, 103});
    Rank(4, 12);
    Rank(103, 4);
    GameManager& gm = Launch();
    gm.SpawnUnit(*gm.platformObjs[0], 4, 1);
    gm.SpawnUnit(*gm.platformObjs[1], 103, 1);
    EXPECT_EQ(gm.MpGet004, 100);
    EXPECT_EQ(gm.MpGet103, 25);
    Rank(103, 1);
    // Hero 103 was spawned second, so its spawn number is 2, the last argument. The new rank in
    // the store takes effect only through this recomputation.
    gm.LvUpUnit(103, 2, 2);  // a recomputation below rank 3 writes 0
    EXPECT_EQ(gm.MpGet103, 0);
}

TEST_F(ManaSummonTest, SummonCostMessageAndButton) {
    Team({1, 2, 3});
    GameManager& gm = Launch();
    EXPECT_EQ(gm.MpTxt->text, "<size=34>100</size>\n<color=#00ff00>( 10 )</color>");
    EXPECT_EQ(gm.manaSumTxt->text, "(2)");
    EXPECT_TRUE(gm.SumButtonOk);

    gm.SumButton();
    EXPECT_EQ(gm.mpPoint, 90);
    EXPECT_EQ(gm.cardNum, 1);
    EXPECT_EQ(gm.cardStartNum, 2);
    EXPECT_EQ(gm.SummonCost(), 15);
    EXPECT_FALSE(gm.firstSumOb->activeSelf());
    EXPECT_FALSE(gm.gameDeckButton->activeSelf());

    // Half a point under the cost of 15: the mana turns red with its fraction shown, the cost
    // loses its green, and the bar stands at 14.5 / 15.
    gm.mpPoint = 14.5f;
    gm.SumButtonInfo();
    EXPECT_EQ(gm.MpTxt->text, "<size=34><color=#ff0000>14.5</color></size>\n( 15 )");
    EXPECT_FALSE(gm.SumButtonImage->interactable);
    EXPECT_FALSE(gm.sumMaxEff->activeSelf());
    EXPECT_FLOAT_EQ(gm.SumBarImage->fillAmount, 14.5f / 15);
    // SumButton checks the mana itself, so calling it past the disabled button still changes
    // neither mana, cards nor cost.
    gm.SumButton();  // refused: nothing changes
    EXPECT_EQ(gm.mpPoint, 14.5f);
    EXPECT_EQ(gm.cardNum, 1);
    EXPECT_EQ(gm.cardStartNum, 2);

    gm.mpPoint = 15;  // exactly the cost summons
    gm.SumButton();
    EXPECT_EQ(gm.mpPoint, 0);
    EXPECT_EQ(gm.cardStartNum, 3);
}

TEST_F(ManaSummonTest, TeamMembersAreDealtInOrderThenAtRandom) {
    Team({3, 52, 101});
    Rank(52, 5);  // start level 3
    GameManager& gm = Launch();
    gm.mpPoint = 1000;
    // Every summon uses up a draw, even the first three, whose result is ignored. If those took
    // none, the fourth would read 2 and deal hero 101 instead of hero 52.
    eng.random().Script({2, 2, 2, 1});
    for (int i = 0; i < 4; ++i) gm.SumButton();
    Settle();
    // Positions 1 to 3 first whatever the draw, then the drawn member (index 1: hero 52).
    ASSERT_EQ(gm.cardNum, 3);  // the two cards of hero 52 at level 3 merged into one at level 4
    EXPECT_EQ(HandText(), (std::vector<std::string>{"3:1", "52:4", "101:1"}));
}

TEST_F(ManaSummonTest, TwelveCardsRefuseTheSummonButStillPlayItsSound) {
    Team({1, 2, 3, 4, 51});
    GameManager& gm = Launch();
    gm.mpPoint = 10000;
    for (int i = 0; i < 12; ++i) gm.SumHero(1, i + 1);  // one hero at twelve levels: nothing merges
    ASSERT_EQ(gm.cardNum, 12);
    // Read after the hand is filled, so that only the refused summon can make a difference. The
    // 10000 mana rules out a refusal for cost.
    const float mana = gm.mpPoint;
    const int before = SoundCount("PE001");
    gm.SumButton();
    eng.Step(kFrame);
    EXPECT_EQ(gm.cardNum, 12);
    EXPECT_EQ(gm.mpPoint, mana);
    EXPECT_EQ(SoundCount("PE001"), before + 1);
}

TEST_F(ManaSummonTest, AnEmptyTeamSummonsNothing) {
    // No Team call, so the fresh store holds no heroes. Both ways of summoning must then leave the
    // starting 100 mana alone.
    GameManager& gm = Launch();
    gm.SumButton();
    gm.HeroAutoSetting();
    EXPECT_EQ(gm.cardNum, 0);
    EXPECT_EQ(gm.mpPoint, 100);
}

TEST_F(ManaSummonTest, SixCardsSpreadOverTheHand) {
    Team({1, 2, 3, 4, 51});
    GameManager& gm = Launch();
    for (int i = 0; i < 6; ++i) gm.SumHero(i + 1, 1);  // ids 1 to 6: no two alike
    Settle();
    // Six cards share the width from -2.4 to 2.4, which leaves five gaps of 4.8 / 5 = 0.96.
    const float xs[] = {-2.4f, -1.44f, -0.48f, 0.48f, 1.44f, 2.4f};
    const auto hand = Hand();
    ASSERT_EQ(hand.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(hand[i]->transform().position().x, xs[i], 1e-4f) << i;
        EXPECT_NEAR(hand[i]->transform().position().y, -5.5f, 1e-4f);
    }
}

TEST_F(ManaSummonTest, ArtifactSlotsOfferTheArtifactAfterFiveCountedSummons) {
    Team({1, 2, 3, 4, 51});
    core::Scrambled().SetInt(core::keys::ArtiSlot(0), 7);
    core::Scrambled().SetInt(core::keys::ArtiRank(7), 1);
    GameManager& gm = Launch();
    ASSERT_EQ(gm.ArtiArrayMax, 1);
    // Below the first cost of 10, to show that the artifact count rises with paid summons and not
    // with presses.
    gm.mpPoint = 5;
    gm.SumButton();  // refused for mana: not counted
    EXPECT_EQ(gm.ArtifactNum, 0);
    EXPECT_FALSE(gm.atifactObjs[0]->transform().GetChild(0).gameObject().activeSelf());

    gm.mpPoint = 1000;
    // These five cost 10 + 15 + 20 + 25 + 30 = 100. They fill all five markers and bring up the
    // offer.
    for (int i = 0; i < 5; ++i) gm.SumButton();
    EXPECT_EQ(gm.ArtifactNum, 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(gm.atifactObjs[i]->transform().GetChild(0).gameObject().activeSelf());
    EXPECT_TRUE(gm.atifactOn);
    EXPECT_TRUE(gm.artifactButton->activeSelf());
    const int cards = gm.cardStartNum;
    // Mana and room are both there, so the waiting offer alone is what refuses this one.
    gm.SumButton();  // refused while the artifact card waits
    EXPECT_EQ(gm.cardStartNum, cards);

    // Takes up the offer: it clears the markers and deals the card, and it raises cardStartNum
    // like a summon, so the next one costs more. ArtifactNum keeps its 5, which is why five more
    // summons bring it to 10.
    gm.ArtifactCardSetting();
    EXPECT_FALSE(gm.atifactOn);
    EXPECT_FALSE(gm.artifactButton->activeSelf());
    EXPECT_EQ(gm.cardStartNum, cards + 1);
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(gm.atifactObjs[i]->transform().GetChild(0).gameObject().activeSelf());
    eng.Step(kFrame);
    bool dealt = false;
    for (Card* c : Hand())
        dealt = dealt || (c->cardNum == 1007 && c->cardRank == 2 && c->hero_attribute == 0);
    EXPECT_TRUE(dealt);

    // A team with one artifact gets no offer for the second slot; the markers keep filling.
    for (int i = 0; i < 5; ++i) gm.SumButton();
    EXPECT_EQ(gm.ArtifactNum, 10);
    EXPECT_FALSE(gm.atifactOn);
}

TEST_F(ManaSummonTest, TheArtifactDealWaitsForRoomInTheHand) {
    Team({1});
    core::Scrambled().SetInt(core::keys::ArtiSlot(0), 2);
    GameManager& gm = Launch();
    for (int i = 0; i < 9; ++i) gm.SumHero(i + 1, 1);
    // Set by hand to stand one short of the offer, since the nine cards came through SumHero and
    // were not counted.
    gm.ArtifactNum = 4;
    gm.mpPoint = 1000;
    gm.SumButton();  // the fifth counted summon: ten cards and the offer
    ASSERT_TRUE(gm.atifactOn);
    // Ten cards are already too many for the artifact, although the hand can hold twelve. The
    // offer stays up, and while it does the next summon is refused too.
    gm.ArtifactCardSetting();
    EXPECT_TRUE(gm.atifactOn);
    EXPECT_EQ(gm.cardNum, 10);
    gm.SumButton();
    EXPECT_EQ(gm.cardNum, 10);
}

TEST_F(ManaSummonTest, AutoModeSummonsEveryThreeTenthsAndStops) {
    Team({1, 2, 3, 4, 51});
    GameManager& gm = Launch(6);
    gm.AutoInButton();
    EXPECT_TRUE(gm.isAutoSkill);
    EXPECT_TRUE(gm.AutoSkillButtonOb->transform().GetChild(0).gameObject().activeSelf());
    // The waits end between the steps, at 0.45, 0.55 and 1.15 s, so a frame more or less changes
    // no count. The three summons cost 45 of the starting 100 mana, so none fails for lack of it.
    Run(0.45f);
    EXPECT_EQ(gm.cardStartNum, 1);
    Run(0.1f);  // 0.5 s: the first step
    EXPECT_EQ(gm.cardStartNum, 2);
    Run(0.6f);  // 1.1 s: steps at 0.8 and 1.1
    EXPECT_EQ(gm.cardStartNum, 4);
    gm.GamePauseOk = true;
    // The pause holds the steps back while auto mode stays on; a second without it would have
    // brought about three more cards.
    Run(1);
    EXPECT_EQ(gm.cardStartNum, 4);
    gm.GamePauseOk = false;
    gm.AutoInButton();
    EXPECT_FALSE(gm.isAutoSkill);
    Run(1);
    EXPECT_EQ(gm.cardStartNum, 4);
}

TEST_F(ManaSummonTest, SpawnAndLevelHeroesOnPlatforms) {
    Team({2, 1});
    GameManager& gm = Launch();
    Platform& p = PlatformNo(gm, 3);
    p.ArmySpwnNum = gm.spawnArmyNum + 1;
    gm.SpawnUnit(p.gameObject(), 1, 2);
    Army* hero = Hero(1);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->ArmySpawnNum, 1);
    EXPECT_EQ(hero->ArmyStar, 2);
    EXPECT_EQ(hero->gameObject().tag, "Player");
    EXPECT_EQ(hero->transform().position().xy(), p.transform().position().xy());
    // setDeckNum is indexed by team position and holds the platform number. Hero 1 is second in
    // the team, so its platform 3 goes to index 1, and 0 means not placed.
    EXPECT_EQ(gm.setDeckNum[1], 3);
    EXPECT_EQ(gm.setDeckNum[0], 0);

    gm.LvUpUnit(1, 5, 7);  // no hero with that spawn number
    EXPECT_EQ(hero->ArmyStar, 2);
    // Levels stop at 12, so a step of 15 on a hero of level 2 ends there.
    gm.LvUpUnit(1, 15, 1);
    EXPECT_EQ(hero->ArmyStar, 12);
}

TEST_F(ManaSummonTest, DeckSaveAndPlacement) {
    Team({1, 2, 3, 4, 51});
    GameManager& gm = Launch();
    gm.SetDeckSave();
    EXPECT_EQ(core::Plain().GetInt("MapDeck"), 0);
    // Each team position is one decimal digit of the saved number, the first position leading:
    // platforms 3, 0, 7, 0, 0 become 30700. With nobody placed the number is 0, which also stands
    // for no deck.
    gm.setDeckNum = {3, 0, 7, 0, 0};
    gm.SetDeckSave();
    EXPECT_EQ(core::Plain().GetInt("MapDeck"), 30700);

    TearDown();
    SetUp();
    Team({1, 2, 3, 4, 51});
    // SetUp has put in empty stores, so the deck is written again, before Launch, which decides
    // from it whether the button shows.
    core::Plain().SetInt("MapDeck", 30700);
    GameManager& next = Launch();
    ASSERT_TRUE(next.gameDeckButton->activeSelf());
    // Goes through the team in order: a digit puts the hero on that platform, a 0 deals a card
    // instead. Both cost the same rising price, and the five together take exactly the starting
    // 100.
    next.HeroAutoSetting();
    EXPECT_FALSE(next.gameDeckButton->activeSelf());
    // 10 and 20 for the placed heroes, 15, 25 and 30 for the cards of positions 2, 4 and 5.
    EXPECT_EQ(next.mpPoint, 0);
    EXPECT_EQ(next.cardStartNum, 6);
    EXPECT_EQ(PlatformNo(next, 3).ArmyInfo, 1);
    EXPECT_EQ(PlatformNo(next, 7).ArmyInfo, 3);
    // Spawn numbers count placed heroes and not team positions: hero 3 is third in the team but
    // the second on the field.
    EXPECT_EQ(PlatformNo(next, 7).ArmySpwnNum, 2);
    ASSERT_NE(Hero(3), nullptr);
    EXPECT_EQ(Hero(3)->ArmySpawnNum, 2);
    EXPECT_EQ(next.setArmy, (std::array<int, 5>{1, 0, 3, 0, 0}));
    Settle();
    EXPECT_EQ(HandText(), (std::vector<std::string>{"2:1", "4:1", "51:1"}));
    // The placement has filled setDeckNum as well, so saving again gives the same number back.
    next.SetDeckSave();
    EXPECT_EQ(core::Plain().GetInt("MapDeck"), 30700);
}

TEST_F(ManaSummonTest, ADeckPlatformTheStageLacksIsDealtAsACard) {
    Team({1, 2});
    // The digits ask for platforms 9 and 8. Neither exists, so both heroes turn into cards at the
    // usual 10 + 15, leaving 75 of 100 mana.
    core::Plain().SetInt("MapDeck", 98000);  // stage 1 has seven platforms
    GameManager& gm = Launch();
    gm.HeroAutoSetting();
    EXPECT_TRUE(Heroes().empty());
    Settle();
    EXPECT_EQ(HandText(), (std::vector<std::string>{"1:1", "2:1"}));
    EXPECT_EQ(gm.mpPoint, 75);
}

TEST_F(ManaSummonTest, TheDeckButtonIsHiddenWithoutADeckOrAboveTheDungeons) {
    Team({1});
    EXPECT_FALSE(Launch().gameDeckButton->activeSelf());
    TearDown();
    SetUp();
    Team({1});
    // Puts the only team member on platform 1. A number other than 0 is enough for the button to
    // show on stage 1.
    core::Plain().SetInt("MapDeck", 10000);
    EXPECT_TRUE(Launch().gameDeckButton->activeSelf());
}

}  // namespace
