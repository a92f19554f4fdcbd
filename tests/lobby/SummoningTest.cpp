// Gem summoning: prices at the balance's edge, draws over scripted randomness, the first-summon hero, the
// ten-draw reveal and continuous mode stopped by the button, by closing and by running out of gems.
#include <string>
#include <vector>

#include "core/CatalogueTablesData.h"
#include "core/StoreKeys.h"
#include "tests/lobby/LobbyFixture.h"

using battleui::Child;

namespace {

// Tests gem summoning from opening the screen to closing it. SummoningHero or SummoningArtifact
// opens it if the balance covers the price, SummoningGet charges and draws, and SummoningEnd
// closes it. Draws come from the engine's scripted random values, so a test can name the table
// entry and foresee the shard. Ten-draws and continuous mode spread over time, and the Run lengths
// are chosen to land between particular reveals or cycles.
class SummoningTest : public LobbyTest {
  protected:
    void SetUp() override {
        LobbyTest::SetUp();
        SetStore("NewbieQ_3", 1);  // past the first summon unless a test says otherwise
        // No shards before the summons (a new player's starting pieces included).
        for (int h : core::keys::kHeroIds) SetStore(core::keys::HeroPiece(h), 0);
        for (int a = 1; a <= core::keys::kArtifactCount; ++a) SetStore(core::keys::ArtiPiece(a), 0);
    }
    // Scripted draws that pick these entries of a draw table (entry r of 1 to 250 is draw r).
    void Draws(const std::vector<double>& r) { eng.random().Script(r); }
    // Entries count from 1 and the table from 0, so entry 1 reads index 0. An r of 0 would turn
    // into a huge index through the cast, so pass 1 to 250.
    static int HeroAt(int r) { return core::catalogue::HeroDrawTable()[static_cast<size_t>(r - 1)]; }
    static int ArtifactAt(int r) { return core::catalogue::ArtifactDrawTable()[static_cast<size_t>(r - 1)]; }
    // Sums the shards of all heroes, so a test need not know who was drawn. The total equals what
    // was summoned only because SetUp zeroed the pieces.
    int HeroShards() {
        int n = 0;
        for (int h : core::keys::kHeroIds) n += Store(core::keys::HeroPiece(h));
        return n;
    }
    int ArtifactShards() {
        int n = 0;
        for (int a = 1; a <= core::keys::kArtifactCount; ++a) n += Store(core::keys::ArtiPiece(a));
        return n;
    }
    void Open(bool hero, int count) {
        if (hero)
            reward().SummoningHero(count);
        else
            reward().SummoningArtifact(count);
    }
};

struct Price {
    bool hero;
    int count;
    // Artifact summons add 100 to the count: 1 becomes 101 and 10 becomes 110, which keeps them
    // apart from hero summons.
    int lotteryNum;
    // The price of the whole summon, not of one draw. Ten heroes cost 450 rather than 10 * 50 =
    // 500, and ten artifacts 1350 rather than 1500, so it can't be worked out from the count.
    int gems;
};
constexpr Price kPrices[] = {{true, 1, 1, 50}, {true, 10, 10, 450}, {false, 1, 101, 150}, {false, 10, 110, 1350}};

}  // namespace

TEST_F(SummoningTest, EachSummonOpensAtItsExactPriceAndIsRefusedOneGemBelow) {
    for (const Price& p : kPrices) {
        SCOPED_TRACE(p.lotteryNum);
        SetStore("Cash", p.gems - 1);
        ClearSounds();
        Open(p.hero, p.count);
        EXPECT_TRUE(Played("IE007"));
        EXPECT_FALSE(reward().LotteryOb->activeInHierarchy());
        EXPECT_EQ(Store("Cash"), p.gems - 1);

        SetStore("Cash", p.gems);
        ClearSounds();
        Open(p.hero, p.count);
        EXPECT_FALSE(Played("IE007"));
        EXPECT_TRUE(reward().LotteryOb->activeInHierarchy());
        EXPECT_EQ(reward().LotteryNum, p.lotteryNum);
        reward().SummoningGet();
        // Long enough for a ten-draw to finish: nine gaps of 0.2 s make 1.8 s. Closing is refused
        // while a reveal runs, so a shorter wait would break the end of this loop.
        Run(2.5f);
        EXPECT_EQ(Store("Cash"), 0) << "the price shown is the price taken";
        EXPECT_EQ(TextOf(reward().ContinueSum_CashTxt), "0");
        // With nothing left the screen's summon control refuses instead of charging on credit.
        ClearSounds();
        reward().SummoningGet();
        EXPECT_TRUE(Played("IE007"));
        EXPECT_EQ(Store("Cash"), 0);
        reward().SummoningEnd();
        EXPECT_FALSE(reward().gameObject().activeSelf());
    }
}

TEST_F(SummoningTest, WithFourHundredFortyNineGemsOnlyTheSingleHeroSummonOpens) {
    // One gem below the ten-draw price of 450 but well above the single price of 50; the single
    // summon then leaves 449 - 50 = 399.
    SetStore("Cash", 449);
    reward().SummoningHero(10);
    EXPECT_FALSE(reward().LotteryOb->activeInHierarchy());
    reward().SummoningHero(1);
    Draws({100});
    reward().SummoningGet();
    EXPECT_EQ(Store("Cash"), 399);
}

TEST_F(SummoningTest, TheFirstHeroSummonGivesHero52AndLaterDrawsFollowTheTable) {
    // Undoes the default from SetUp, so that the next summon counts as the player's first.
    SetStore("NewbieQ_3", 0);
    SetStore("Cash", 100);
    reward().SummoningHero(1);
    // Entry 1 is scripted, yet hero 52 is expected whatever the table holds there: the
    // first-summon flag decides, not the draw.
    Draws({1});
    reward().SummoningGet();
    EXPECT_EQ(Store(core::keys::HeroPiece(52)), 5);
    EXPECT_EQ(Store("NewbieQ_3"), 1);
    EXPECT_EQ(TextOf(Child(reward().LotteryGet01, {1, 0})), GameData::Instance().HeroNameSet(52));
    EXPECT_EQ(TextOf(Child(reward().LotteryGet01, {1, 1})), "Hero Shards x5");
    EXPECT_EQ(reward().RewardSkeletonAniObjs[0]->name.find("CH_052") != std::string::npos, true);
    EXPECT_EQ(reward().RewardSkeletonAniObjs[0]->transform().localPosition().y, -320);
    EXPECT_TRUE(hub().Server_Event) << "the first-summon flag travels in the event record";

    // Prefers an entry that is not hero 52, so that a second forced hero would be noticed. Should
    // the chosen entry still be 52, the next check expects 5 + 5 = 10 shards.
    const int later = HeroAt(250) == 52 ? 1 : 250;
    Draws({static_cast<double>(later)});
    // Summons again from the open screen without a new SummoningHero call. Two summons of 5 shards
    // bring the weekly count to 10.
    reward().SummoningGet();
    EXPECT_EQ(Store(core::keys::HeroPiece(HeroAt(later))), HeroAt(later) == 52 ? 10 : 5);
    EXPECT_EQ(Store(core::keys::QuestWNum(5)), 10);
}

TEST_F(SummoningTest, AHeroTenSummonRevealsTenDrawsApartAndCountsFiftyShards) {
    SetStore("NewbieQ_3", 0);
    SetStore("Cash", 450);
    // Raised so that the 0 expected after the summon must come from the summon itself.
    hub().SarverSaveTime = 10;
    reward().SummoningHero(10);
    std::vector<double> r;
    // Gives entries 1, 21, 41 and so on up to 181, which stay inside the table of 250.
    for (int i = 0; i < 10; ++i) r.push_back(1 + 20 * i);
    Draws(r);
    reward().SummoningGet();
    EXPECT_TRUE(reward().isLotterySum);
    EXPECT_TRUE(hub().Server_Quest) << "the summon's quest count is saved with the quest record";
    EXPECT_TRUE(hub().Server_HeroArti);
    EXPECT_EQ(hub().SarverSaveTime, 0);
    EXPECT_EQ(HeroShards(), 5) << "the first draw at once, the others 0.2 s apart";
    reward().SummoningEnd();  // refused while the reveal runs
    EXPECT_TRUE(reward().LotteryOb->activeInHierarchy());
    Run(2.2f);
    EXPECT_FALSE(reward().isLotterySum);
    EXPECT_EQ(HeroShards(), 50);
    EXPECT_EQ(Store(core::keys::QuestWNum(5)), 50);
    EXPECT_EQ(reward().RewardSkeletonAniObjs[0]->name.find("CH_052") != std::string::npos, true) << "hero 52 first";
    for (int i = 1; i < 10; ++i) EXPECT_TRUE(reward().RewardSkeletonAniObjs[i]) << i;
    const auto tenth = reward().RewardSkeletonAniObjs[9]->transform().localPosition();
    EXPECT_EQ(tenth.x, 0);
    EXPECT_EQ(tenth.y, -900);
    EXPECT_EQ(reward().RewardSkeletonAniObjs[9]->transform().localScale().x, 33);
    reward().SummoningEnd();
    EXPECT_FALSE(reward().gameObject().activeSelf());
    // The figures are checked a moment after closing, as they need not be gone within the call.
    Run(0.1f);
    EXPECT_FALSE(reward().RewardSkeletonAniObjs[0]);
}

TEST_F(SummoningTest, AnArtifactTenSummonGivesTenShardsAndNoQuestCount) {
    SetStore("Cash", 1350);
    reward().SummoningArtifact(10);
    std::vector<double> r;
    for (int i = 0; i < 10; ++i) r.push_back(10 + 24 * i);
    Draws(r);
    reward().SummoningGet();
    Run(2.2f);
    EXPECT_EQ(ArtifactShards(), 10);
    // At least 1 rather than exactly 1, because another of the ten entries may hold the same
    // artifact.
    EXPECT_EQ(Store(core::keys::ArtiPiece(ArtifactAt(10))) >= 1, true);
    EXPECT_EQ(Store(core::keys::QuestWNum(5)), 0);
    EXPECT_EQ(HeroShards(), 0);
    // Index 3 is the fourth card, so it must show the fourth scripted draw: 10 + 24 * 3 = 82.
    engine::GameObject* card = Child(reward().LotteryGet10, {2, 3});
    EXPECT_TRUE(card->activeInHierarchy());
    EXPECT_EQ(battleui::Part<engine::Image>(card)->sprite, "Card/Play_CardOb" + core::keys::Pad3(ArtifactAt(82)));
    EXPECT_EQ(TextOf(Child(reward().LotteryGet10, {1, 1, 3})), "Shard x1");
}

TEST_F(SummoningTest, ContinuousArtifactSummonsStopWhenTheGemsRunOut) {
    // Pays for two artifact summons at 150: 400, 250, 100. The third cycle finds 100, too little,
    // and ends the mode without a charge.
    SetStore("Cash", 400);
    reward().SummoningArtifact(1);
    reward().ContinueSummoningGet();
    EXPECT_TRUE(reward().ContinueSummoningOb->activeSelf());
    EXPECT_EQ(Store("Cash"), 250);
    // Single summons repeat after one second, so 1.1 s takes in exactly one further cycle.
    Run(1.1f);
    EXPECT_EQ(Store("Cash"), 100);
    Run(1.1f);
    EXPECT_EQ(Store("Cash"), 100);
    EXPECT_FALSE(reward().isContinueSummoning);
    EXPECT_FALSE(reward().ContinueSummoningOb->activeSelf());
    EXPECT_EQ(ArtifactShards(), 2);
    EXPECT_TRUE(reward().LotteryGet01->activeSelf()) << "the last result stays on screen";
    EXPECT_EQ(TextOf(reward().ContinueSum_CashTxt), "100");
}

TEST_F(SummoningTest, StoppingDuringATenRevealLetsItFinishAndStartsNoFurtherCycle) {
    SetStore("Cash", 5000);
    reward().SummoningHero(10);
    reward().ContinueSummoningGet();
    // Stops the mode with the reveal about a quarter done. The ten draws are already paid for, so
    // the shards still reach 50 and only one price is taken: 5000 - 450 = 4550.
    Run(0.5f);
    reward().ContinueSummoningEnd();
    Run(3.0f);
    EXPECT_EQ(HeroShards(), 50);
    EXPECT_EQ(Store("Cash"), 4550);

    // Left running, the next cycle starts 0.5 s after the tenth reveal.
    reward().ContinueSummoningGet();
    // Long enough for the second cycle to start but not a third, which is why exactly two prices
    // are taken: 4550 - 900 = 3650.
    Run(2.0f + 0.5f + 0.1f);
    EXPECT_EQ(Store("Cash"), 4550 - 2 * 450);
    reward().ContinueSummoningEnd();
    // Lets the second reveal run out, so that no timed step is left pending when the test ends.
    Run(3.0f);
}

TEST_F(SummoningTest, ClosingTheScreenEndsContinuousModeAndNothingSummonsBehindIt) {
    SetStore("Cash", 1000);
    reward().SummoningHero(1);
    reward().ContinueSummoningGet();
    EXPECT_EQ(Store("Cash"), 950);
    reward().SummoningEnd();  // in the second between two cycles
    EXPECT_FALSE(reward().isContinueSummoning);
    EXPECT_FALSE(reward().gameObject().activeSelf());
    // Three seconds would hold several more cycles, so an unchanged balance shows that the mode
    // really ended.
    Run(3.0f);
    EXPECT_EQ(Store("Cash"), 950);
    EXPECT_EQ(HeroShards(), 5);

    // A ten-summon closed in the half second after its last reveal starts no cycle either.
    reward().SummoningHero(10);
    reward().ContinueSummoningGet();
    // Past the tenth reveal, so closing is no longer refused, but before the next cycle would
    // charge. One ten-draw is paid: 950 - 450 = 500.
    Run(2.1f);
    reward().SummoningEnd();
    Run(2.0f);
    EXPECT_EQ(Store("Cash"), 500);
    EXPECT_FALSE(reward().isContinueSummoning);
}
