// Artifact cards: each artifact's effect on a small field by its rank, the timed damage of artifact 8, the
// summoning artifacts' declines, the information panel, and playing a card on the artifact area.
#include <functional>

#include "battle/CardArtifactTable.h"
#include "tests/battle/CombatFixture.h"

namespace {

// Each test stores an artifact's rank, deals its card into the hand, plays it and reads the effect
// back from monsters, heroes, mana or the hand. Most plays call ArtifactStart directly, which
// returns true when the card declines; the last test drags the card instead, so hand and pointer
// take part. The rank has to be stored before the card is dealt. Fields are kept inert, with idle
// heroes and standing monsters, so that a change in a number comes from the artifact alone.
class ArtifactCardTest : public CombatTest {
  public:
    // An artifact card of that stored rank in the hand, settled in its slot.
    Card& Artifact(int artifact, int storedRank) {
        core::Scrambled().SetInt(core::keys::ArtiRank(artifact), storedRank);
        gm->SumHero(1000 + artifact, 0);
        Settle();
        // Hand is sorted by slot, so with two copies of one artifact the lower slot is returned.
        for (Card* c : Hand())
            if (c->cardNum == 1000 + artifact) return *c;
        ADD_FAILURE() << "no card";
        return *Hand().front();
    }
    Army& Idle(int id, int platform, float baseDamage = 0) {
        Army& hero = Place(id, 1, platform);
        // One frame passes before the fields are overwritten. After that the hero stays out of the
        // result: rank 0 stops the automatic gauge, and a maximum of 1000 keeps the skill gauge
        // from filling.
        Tick();
        hero.hero_atkSpd = 0;
        hero.hero_rank = 0;
        hero.hero_aSkill_coolTimeMax = 1000;
        hero.df_hero_damage = baseDamage;
        return hero;
    }
    // Two monsters of 10000 hit points and base speed 1 (standing still all the same).
    std::vector<Enemy*> Two() {
        std::vector<Enemy*> m{&Monster({-1, 4, 0}, 0, 10000), &Monster({1, 4, 0}, 0, 10000)};
        // Base and current speed are both set, so a slow-down shows up as a plain fraction of 1.
        for (Enemy* e : m) e->df_mon_mvSpd = e->mon_mvSpd = 1;
        return m;
    }
};

TEST_F(ArtifactCardTest, ValuesByRankWithRankSixAndAboveAlike) {
    EXPECT_EQ(artifacttable::Value(1, 2), 50);
    EXPECT_EQ(artifacttable::Value(15, 12), 500);
    EXPECT_EQ(artifacttable::Value(8, 6), 3.5f);
    EXPECT_EQ(artifacttable::Value(3, 0), 0);  // stored rank 0: no values
    // The expected values pair a stored rank with twice that rank in the table, up to 12: stored 3
    // deals the 3.5 % of Value(8, 6), and stored 9 gives 12, not 18.
    Card& card = Artifact(15, 9);
    EXPECT_EQ(card.cardRank, 12);
    EXPECT_EQ(card.af_hero_manaRecovery, 500);
    EXPECT_EQ(card.hero_attribute, 2);
    Card& slow = Artifact(3, 0);
    EXPECT_EQ(slow.af_mon_mvDown, 0);
    EXPECT_EQ(slow.af_durationTime, 10);  // fixed at every rank
}

struct Case {
    int artifact, storedRank;
    float seconds;  // run after the play
    std::function<void(ArtifactCardTest&, std::vector<Enemy*>&)> check;
};

TEST_F(ArtifactCardTest, EachArtifactOnAField) {
    const Case cases[] = {
        {1, 1, 0,
         [](ArtifactCardTest& t, std::vector<Enemy*>& m) {
             // 100 + 200 + 300 = 600, raised by 50 %: 900 before the defence.
             for (Enemy* e : m) EXPECT_EQ(e->maxHP - e->currentHP, 900);
             (void)t;
         }},
        {2, 6, 0,
         [](ArtifactCardTest&, std::vector<Enemy*>& m) {
             // With 0 seconds run after the play, the pending end call still has its whole delay,
             // so the time left equals the duration.
             for (Enemy* e : m) EXPECT_EQ(e->InvokeTimeLeft("SleepModeEnd"), 10);
         }},
        {3, 6, 0,
         [](ArtifactCardTest&, std::vector<Enemy*>& m) {
             for (Enemy* e : m) EXPECT_FLOAT_EQ(e->mon_mvSpd, 0.2f);
             for (Enemy* e : m) EXPECT_EQ(e->InvokeTimeLeft("SpeedDownEnd"), 10);
         }},
        {7, 2, 0,
         [](ArtifactCardTest&, std::vector<Enemy*>& m) {
             for (Enemy* e : m) EXPECT_EQ(e->InvokeTimeLeft("FaintEnd"), 3);
         }},
        {9, 3, 0,
         [](ArtifactCardTest&, std::vector<Enemy*>& m) {
             for (Enemy* e : m) EXPECT_TRUE(e->mon_horror);
         }},
        {13, 4, 0,
         [](ArtifactCardTest&, std::vector<Enemy*>& m) {
             for (Enemy* e : m) EXPECT_EQ(e->InvokeTimeLeft("SilenceModeEnd"), 8);
         }},
        {8, 3, 10.5f,
         [](ArtifactCardTest&, std::vector<Enemy*>& m) {
             // A tick takes its share of the maximum, not of what is left: 350 ten times leaves
             // 6500. The 10.5 s run past the last tick at 9.9 s.
             for (Enemy* e : m) EXPECT_NEAR(e->currentHP, 10000 - 10 * 350, 0.5f);  // ten ticks of 3.5 %
         }},
        {14, 6, 0,
         [](ArtifactCardTest& t, std::vector<Enemy*>&) {
             // The gauges start at 0 and stand still before the start, so 10 is the artifact's
             // gift alone.
             for (Army* a : t.Heroes()) EXPECT_EQ(a->hero_aSkill_coolTime, 10);
         }},
        {15, 6, 0, [](ArtifactCardTest& t, std::vector<Enemy*>&) { EXPECT_EQ(t.gm->mpPoint, 600); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.artifact);
        // Effects would pile up on one field, so every case gets a fresh battle.
        TearDown();
        SetUp();
        gm->GameStartOn = false;  // no mana clock, no gauges
        gm->mpPoint = 100;
        Idle(1, 3, 100);
        Idle(2, 2, 200);
        Idle(3, 4, 300);
        std::vector<Enemy*> m = Two();
        // Dealing runs frames until the card settles, which is why the field must already be inert
        // here.
        Card& card = Artifact(c.artifact, c.storedRank);
        EXPECT_FALSE(card.ArtifactStart());
        Seconds(c.seconds);
        c.check(*this, m);
    }
}

TEST_F(ArtifactCardTest, ProtectedMonstersRefuseAndAShieldLosesACharge) {
    // Artifact 1 deals the heroes' summed base damage, so one hero with 100 is needed for its hit.
    Idle(1, 3, 100);
    Enemy& guarded = Monster({-1, 4, 0});
    guarded.bDebuffProtection = true;
    guarded.df_mon_mvSpd = guarded.mon_mvSpd = 1;
    Enemy& shielded = Monster({1, 4, 0});
    shielded.ShieldHp = 2;
    Artifact(3, 6).ArtifactStart();
    EXPECT_EQ(guarded.mon_mvSpd, 1);
    EXPECT_EQ(LabelCount(211), 1);
    Artifact(1, 1).ArtifactStart();
    // One charge of two is left after both plays, and the 150 damage (100 raised by 50 %) costs no
    // hit points.
    EXPECT_EQ(shielded.ShieldHp, 1);
    EXPECT_EQ(shielded.currentHP, shielded.maxHP);
}

TEST_F(ArtifactCardTest, TickDamageReachesMonstersThatArriveLater) {
    Artifact(8, 6).ArtifactStart();  // 5 % a tick at 0.9, 1.9, ... 9.9 s
    Seconds(5);
    Enemy& late = Monster({0, 4, 0}, 0, 1000);
    Seconds(6);
    // Five ticks, 0.9 to 4.9 s, are over when this monster appears; the five from 5.9 to 9.9 s
    // take 50 each and leave 750.
    EXPECT_NEAR(late.currentHP, 1000 - 5 * 50, 0.5f);
    EXPECT_FALSE(gm->IsInvoking("MonsAttack"));
}

TEST_F(ArtifactCardTest, SummoningArtifactsDealAHeroOfTheirAttributeOrDecline) {
    gm->HeroArray = {3, 4, 53};
    Card& none = Artifact(10, 1);
    EXPECT_TRUE(none.ArtifactStart());  // declines: no strength hero in the team

    gm->HeroArray = {2, 3};
    Rank(2, 7);  // start level 4
    // Counted before the artifact card is dealt. ArtifactStart does not take that card out of the
    // hand, so it is the one extra card below.
    const size_t before = Hand().size();
    Card& dex = Artifact(11, 2);  // two extra levels
    EXPECT_FALSE(dex.ArtifactStart());
    Seconds(0.25f);
    EXPECT_EQ(Hand().size(), before + 1);  // nothing yet
    Seconds(0.125f);
    // The hero card arrives between 0.25 and 0.375 s after the play, in the last slot, at level 4
    // + 2 = 6.
    EXPECT_EQ(HandText().back(), "2:6");
}

TEST_F(ArtifactCardTest, TheInformationPanelNamesTheArtifactAndHidesTheAreaForEnhancers) {
    // The panel takes the card number, 1000 plus the artifact, while GameData is asked with the
    // bare artifact number.
    gm->artifactSlotOn(1015);
    ASSERT_TRUE(gm->atifectSlotEff->activeSelf());
    EXPECT_EQ(gm->atifectNameTxt->text, GameData::Instance().ArtifactNameSet2(15));
    EXPECT_EQ(gm->atifectInfoTxt->text, GameData::Instance().ArtifactInfoSet(15));
    EXPECT_TRUE(gm->atifectSlotEff->transform().ChildOrNull(0)->gameObject().activeSelf());
    gm->artifactSlotOn(1005);
    EXPECT_FALSE(gm->atifectSlotEff->transform().ChildOrNull(0)->gameObject().activeSelf());
    EXPECT_FALSE(gm->atifectSlotEff->transform().ChildOrNull(1)->gameObject().activeSelf());
    gm->atrifactSlotOff();
    EXPECT_FALSE(gm->atifectSlotEff->activeSelf());
}

TEST_F(ArtifactCardTest, PlayedOnTheArtifactAreaItFiresOnceAndLeavesTheHand) {
    gm->mpPoint = 100;
    gm->GameStartOn = false;
    Card& card = Artifact(15, 1);
    const engine::Vector3 area = Find("artifactArea")->transform().position();
    Drag(card, area);
    Settle();
    // 100 + 200 from a single firing; a second one would give 500. The mana clock is stopped, so
    // it adds nothing.
    EXPECT_EQ(gm->mpPoint, 300);
    for (Card* c : Hand()) EXPECT_NE(c->cardNum, 1015);

    // A declining summoning artifact slides back to its slot and stays in the hand.
    gm->HeroArray = {3};
    Card& summon = Artifact(10, 1);
    Drag(summon, area);
    Settle();
    // The last slot still shows card 1010 at level 0.
    EXPECT_EQ(HandText().back(), "1010:0");
    EXPECT_EQ(summon.currentState, CardState::none);
}

}  // namespace
