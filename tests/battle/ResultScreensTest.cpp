// Tests of the campaign result panel's reward part: stars, box tiers and contents, the books, info pop-ups.
#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "core/StoreKeys.h"
#include "platform/engine/Random.h"
#include "platform/engine/Skeleton.h"
#include "tests/battle/BattleFixture.h"

namespace {

// Plays campaign clears through to the result panel and checks the special reward for a first
// three-star clear. The reward is drawn and written to the store at the clear itself; opening the
// box or book afterwards only reveals it. Layer 0 is the hint when nothing is given, layer 1 the
// closed box, layer 2 its contents, and layers 3 and 4 the hero and artifact books, with the leave
// buttons appearing last. Random draws are scripted, so their number and order are part of what is
// tested.
const std::string kPanel = "Canvas/gameClear/";

class ResultScreensTest : public BattleTest {
  public:
    // A clear of the stage with those stars; the stage had `previous` stars before.
    GameManager& Clear(int stage, int stars, int previous, const std::vector<double>& draws = {}) {
        // Elite stages are stored under their number less 50000, so 50041 becomes E_StageStar41.
        // The old stars go in before the launch, so that the clear can compare against them.
        SetStore(stage > 50000 ? "E_StageStar" + std::to_string(stage - 50000)
                               : "StageStar" + std::to_string(stage),
                 previous);
        GameManager& gm = LaunchCampaign(stage);
        gm.ClearStar = stars;
        // Scripted after the launch, so that starting the battle cannot use up draws meant for the
        // reward. An empty list leaves the generator as it is.
        if (!draws.empty()) eng.random().Script(draws);
        RunResult(gm, "GameClearOn");
        return gm;
    }
    static bool Press(const std::string& path) {
        engine::GameObject* o = Find(path);
        auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && button->Press();
    }
    // A missing object gives -1, which cannot be mistaken for the scale 0 of a star that has not
    // popped.
    static float ScaleOf(const std::string& path) {
        engine::GameObject* o = Find(path);
        return o ? o->transform().localScale().x : -1;
    }
    static std::string SpriteOf(const std::string& path) {
        engine::GameObject* o = Find(path);
        auto* image = o ? o->GetComponent<engine::Image>() : nullptr;
        return image ? image->sprite : "<none>";
    }
};

TEST_F(ResultScreensTest, FirstThreeStarClearsHandOutTheStagesReward) {
    const struct {
        int stage;
        const char* layer;
    } cases[] = {{5, "RewardLayer3"},   {10, "RewardLayer1"},  {20, "RewardLayer3"},
                 {220, "RewardLayer4"}, {405, "RewardLayer3"}, {50020, "RewardLayer4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        SetUp();
        Clear(c.stage, 3, 0);
        // Exactly one reward layer may show, so the two others are checked to be off as well.
        for (const char* layer : {"RewardLayer1", "RewardLayer3", "RewardLayer4"})
            EXPECT_EQ(Active(kPanel + layer), std::string(layer) == c.layer) << layer;
        EXPECT_FALSE(Active(kPanel + "RewardLayer0"));
        // The leave buttons stay hidden while a reward is waiting to be opened.
        EXPECT_FALSE(Active(kPanel + "RewardClearButtonLayer"));
        TearDown();
    }
}

TEST_F(ResultScreensTest, TheBoxPaysAtTheClearAndShowsItsContentsWhenOpened) {
    // Stage 10, tier 2: extras of gold (0 to 52), experience (0 to 26), stones (0 to 3), evolution stones
    // (0 to 1); then weapon for strength, armour for dexterity and intelligence.
    GameManager& gm = Clear(10, 3, 0, {10, 999, 2, 1, 1, 2, 2});
    EXPECT_EQ(gm.rewardBoxNum, 2);
    // The first draw, 10, is added to the box's base gold: 170 + 10 = 180.
    EXPECT_EQ(Store("Gold"), 190 + 180);  // the clear's gold and the box's
    // The second draw, 999, lies beyond the range and comes out as the largest extra, 26, on a
    // base of 85.
    EXPECT_EQ(Store("Exp"), 152 + 85 + 26);
    // A base of 8 and the draw 2 make 10 stones, split 3, 3 and 4. The kinds drawn send them to
    // the strength weapon key 00 and the armour keys 04 and 05; the other keys must stay empty.
    EXPECT_EQ(Store("smeltStorn00"), 3);
    EXPECT_EQ(Store("smeltStorn04"), 3);
    EXPECT_EQ(Store("smeltStorn05"), 4);
    EXPECT_EQ(Store("smeltStorn01") + Store("smeltStorn02") + Store("smeltStorn03"), 0);
    EXPECT_EQ(Store("Evolve"), 4);
    EXPECT_EQ(Store("Cash"), 10);
    EXPECT_EQ(Store("Mithril"), 0);
    // Keeps the kind drawn for each attribute, 1 for weapon and 2 for armour, which the opened
    // panel needs to show the right picture.
    EXPECT_EQ(gm.gi_RewardItem, (std::array<int, 6>{1, 2, 2, 0, 0, 0}));
    EXPECT_EQ(gm.Rewardskeleton->current(0), "box01_show");
    // Tier 2 has sub-tier index 1, and the marker objects count from 1, hence RewardBoxMarker2.
    EXPECT_TRUE(Active(kPanel + "RewardLayer1/RewardStar/RewardBoxMarker2"));
    EXPECT_FALSE(Active(kPanel + "RewardLayer1/RewardStar/RewardBoxMarker1"));

    ASSERT_TRUE(Press(kPanel + "RewardLayer1/RewardBoxOpenButton"));
    EXPECT_FALSE(Press(kPanel + "RewardLayer1/RewardBoxOpenButton"));  // once
    EXPECT_EQ(gm.Rewardskeleton->current(0), "box01_open");
    // The contents wait for the opening animation: still hidden at 1.4 s, shown by 1.6 s.
    Run(1.4);
    EXPECT_FALSE(Active(kPanel + "RewardLayer2"));
    Run(0.2);
    EXPECT_TRUE(Active(kPanel + "RewardLayer2"));
    EXPECT_FALSE(Active(kPanel + "RewardLayer1"));
    EXPECT_TRUE(Active(kPanel + "RewardClearButtonLayer"));
    const std::string cells = kPanel + "RewardLayer2/";
    // The cell shows the box's share alone, not the 370 now in the store.
    EXPECT_EQ(TextAt(cells + "RewardGold/RewardGoldTxt"), "180");
    EXPECT_EQ(TextAt(cells + "RewardExp/RewardExpTxt"), "111");
    EXPECT_EQ(TextAt(cells + "RewardStrStone/RewardStrStoneTxt"), "3");
    EXPECT_EQ(TextAt(cells + "RewardIntStone/RewardIntStoneTxt"), "4");
    EXPECT_TRUE(Active(cells + "RewardStrStone/RewardStrStoneWeapon"));
    EXPECT_FALSE(Active(cells + "RewardStrStone/RewardStrStoneArmour"));
    EXPECT_TRUE(Active(cells + "RewardDexStone/RewardDexStoneArmour"));
    EXPECT_EQ(TextAt(cells + "RewardEvolve/RewardEvolveTxt"), "4");
    EXPECT_EQ(TextAt(cells + "RewardGem/RewardGemTxt"), "10");
    EXPECT_FALSE(Active(cells + "RewardMithril"));
    // The paid amounts did not change when shown.
    EXPECT_EQ(Store("Gold"), 370);

    // Item info of the cells: the dexterity cell names the armour stone it gave.
    ASSERT_TRUE(Press(cells + "RewardDexStone"));
    EXPECT_TRUE(Active("Canvas/PopupItemInfoOb"));
    // Item numbers run 7 above the stone keys: key 04 is item 11, and the strength weapon stone,
    // key 00, is item 7.
    EXPECT_EQ(TextAt("Canvas/PopupItemInfoOb/PopupItemInfoObName"), GameData::Instance().ItemNameSet(11));
    ASSERT_TRUE(Press(cells + "RewardStrStone"));
    EXPECT_EQ(TextAt("Canvas/PopupItemInfoOb/PopupItemInfoObName"), GameData::Instance().ItemNameSet(7));
    ASSERT_TRUE(Press("Canvas/PopupItemInfoOb/PopupItemInfoObClose"));
    EXPECT_FALSE(Active("Canvas/PopupItemInfoOb"));
}

TEST_F(ResultScreensTest, MithrilBoxesAndEmptyMithrilDraws) {
    // Elite stage 41 (chapter 3) is a tier-6 box: mithril 2 + 0..1, 70 gems.
    GameManager& six = Clear(50041, 3, 0, {0, 0, 0, 0, 1, 1, 1, 1});
    EXPECT_EQ(six.rewardBoxNum, 6);
    // Boxes with mithril take a fifth amount draw before the three stone kinds, so eight numbers
    // are scripted instead of seven. Here it is 1, and 2 + 1 = 3.
    EXPECT_EQ(Store("Mithril"), 3);
    EXPECT_EQ(Store("Cash"), 70);
    // Elite stage 21 (chapter 2) is tier 5: mithril 0 + 0..1; a draw of 0 pays none and hides the cell.
    SetUp();
    GameManager& five = Clear(50021, 3, 0, {0, 0, 0, 0, 0, 1, 1, 1});
    EXPECT_EQ(five.rewardBoxNum, 5);
    // The fifth draw is 0 on a base of 0.
    EXPECT_EQ(Store("Mithril"), 0);
    ASSERT_TRUE(Press(kPanel + "RewardLayer1/RewardBoxOpenButton"));
    Run(1.6);
    EXPECT_FALSE(Active(kPanel + "RewardLayer2/RewardMithril"));
    EXPECT_TRUE(Active(kPanel + "RewardLayer2/RewardGem"));
    EXPECT_EQ(TextAt(kPanel + "RewardLayer2/RewardGem/RewardGemTxt"), "50");
}

TEST_F(ResultScreensTest, HeroBookGivesAHeroNotYetOwned) {
    for (int id : {1, 2, 3}) SetStore(core::keys::HeroRank(id), 2);
    // The weighted draw comes first, then the pick among the eight not owned: index 0 is hero 4.
    GameManager& gm = Clear(5, 3, 0, {40, 0});
    // The weighted draw, 40, is used up even though the hero comes from the second number. Leaving
    // it out of the script would shift the pick.
    EXPECT_EQ(gm.rewardHeroNum, 4);
    EXPECT_EQ(Store("Hero004Rank"), 1);
    EXPECT_EQ(Store("Hero004Lv"), 1);
    // A new hero starts at rank 1 and level 1 and is counted here; the shard cases below leave
    // this counter at 0.
    EXPECT_EQ(Store("SumEventNum"), 1);
    EXPECT_EQ(Store("HeroPiece004"), 0);

    ASSERT_TRUE(Press(kPanel + "RewardLayer3/HeroBookOpenButton"));
    // The second press is refused, so the reveal cannot start twice.
    EXPECT_FALSE(Press(kPanel + "RewardLayer3/HeroBookOpenButton"));
    Run(1.25);
    EXPECT_TRUE(Active(kPanel + "RewardClearButtonLayer"));
    EXPECT_FALSE(Active(kPanel + "RewardLayer3/HeroBookAni"));
    EXPECT_EQ(TextAt(kPanel + "RewardLayer3/HeroBookNameTxt"), GameData::Instance().HeroNameSet(4));
    EXPECT_TRUE(Active(kPanel + "RewardLayer3/HeroBookNameTxt"));
    EXPECT_TRUE(Active(kPanel + "RewardLayer3/HeroBookResult"));
    EXPECT_FALSE(Active(kPanel + "RewardLayer3/HeroBookShards"));
    // The model is named after the hero's number, so finding CH_004 shows that the revealed figure
    // matches the hero paid.
    engine::GameObject* model = Find(kPanel + "RewardLayer3/CH_004");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->transform().localPosition().y, -320);
    EXPECT_EQ(model->transform().localScale().x, 25);
    EXPECT_EQ(model->GetComponent<engine::SkeletonAnimation>()->current(0), "ST");
}

TEST_F(ResultScreensTest, HeroBookWithAllOwnedOrAHeroWithALevelGivesShards) {
    for (int id : core::keys::kHeroIds) SetStore(core::keys::HeroRank(id), 1);
    // Runs the weighted draw once with 77 to learn which hero it yields, then scripts the same 77
    // for the clear. The test so does not depend on the weights.
    eng.random().Script({77});
    const int drawn = GameData::Instance().HeroRandom();
    GameManager& gm = Clear(20, 3, 0, {77});
    EXPECT_EQ(gm.rewardHeroNum, drawn);
    EXPECT_EQ(Store(core::keys::HeroPiece(drawn)), 50);
    // The 50 shards also count towards this quest, piece by piece.
    EXPECT_EQ(Store("QuestWNum5"), 50);
    EXPECT_EQ(Store("SumEventNum"), 0);
    ASSERT_TRUE(Press(kPanel + "RewardLayer3/HeroBookOpenButton"));
    Run(1.25);
    EXPECT_TRUE(Active(kPanel + "RewardLayer3/HeroBookShards"));

    // Unranked but levelled: picked as not owned, yet paid in shards.
    SetUp();
    // Only hero 52 is left without a rank, so index 0 of the pick must be that hero.
    for (int id : core::keys::kHeroIds)
        if (id != 52) SetStore(core::keys::HeroRank(id), 1);
    SetStore("Hero052Lv", 4);
    GameManager& levelled = Clear(40, 3, 0, {1, 0});
    EXPECT_EQ(levelled.rewardHeroNum, 52);
    // The level of 4 marks the hero as already had: the rank stays 0 and the shards are paid
    // instead.
    EXPECT_EQ(Store("Hero052Rank"), 0);
    EXPECT_EQ(Store("HeroPiece052"), 50);
}

TEST_F(ResultScreensTest, ArtifactBookGivesAnArtifactNotYetOwnedElseShards) {
    for (int id = 1; id <= 4; ++id) SetStore(core::keys::ArtiRank(id), 3);
    GameManager& gm = Clear(220, 3, 0, {5, 2});
    // Artifacts 1 to 4 are owned, so the pick runs over 5, 6, 7 and on, and index 2 is artifact 7.
    // The leading 5 goes to the weighted draw.
    EXPECT_EQ(gm.rewardArtifactNum, 7);
    EXPECT_EQ(Store("Arti007Rank"), 1);
    EXPECT_EQ(Store("ArtiPiece007"), 0);
    ASSERT_TRUE(Press(kPanel + "RewardLayer4/ArtiBookOpenButton"));
    Run(1.25);
    EXPECT_EQ(SpriteOf(kPanel + "RewardLayer4/ArtiBookCardImage"), "Card/Play_CardOb007");
    EXPECT_TRUE(Active(kPanel + "RewardLayer4/ArtiBookCardImage"));
    EXPECT_EQ(TextAt(kPanel + "RewardLayer4/ArtiBookNameTxt"), GameData::Instance().ArtifactNameSet2(7));
    EXPECT_FALSE(Active(kPanel + "RewardLayer4/ArtiBookShards"));

    SetUp();
    for (int id = 1; id <= 15; ++id) SetStore(core::keys::ArtiRank(id), 1);
    // The same two-step as for heroes: learn what the draw 200 yields, then replay it in the
    // clear.
    eng.random().Script({200});
    const int drawn = GameData::Instance().ArtifactRandom();
    GameManager& all = Clear(240, 3, 0, {200});
    EXPECT_EQ(all.rewardArtifactNum, drawn);
    // A repeated artifact pays 5 shards, against 50 for a hero, and leaves the rank alone.
    EXPECT_EQ(Store(core::keys::ArtiPiece(drawn)), 5);
    EXPECT_EQ(Store(core::keys::ArtiRank(drawn)), 1);
}

TEST_F(ResultScreensTest, ARepeatedThreeStarClearGivesNothing) {
    // Values that the launch would set anyway are stored before the snapshot, so that they do not
    // turn up as changes.
    SetStore("StageStar5", 3);
    SetStore("Mode", 0);
    SetStore("Stage", 5);
    const Snapshot before = Ints();
    GameManager& gm = Clear(5, 3, 3);
    // -1 means that no special reward was granted; 0 is the box.
    EXPECT_EQ(gm.rewardKindGranted, -1);
    EXPECT_EQ(Store("SumEventNum"), 0);
    EXPECT_TRUE(Active(kPanel + "RewardLayer0"));
    EXPECT_TRUE(Active(kPanel + "RewardLayer0/RewardDoneMark"));
    EXPECT_TRUE(Active(kPanel + "RewardClearButtonLayer"));
    EXPECT_FALSE(Active(kPanel + "RewardLayer3"));
    EXPECT_EQ(TextAt(kPanel + "RewardLayer0/RewardHintTxt"), "You have already been rewarded.");
    // Stage 5 holds a hero book, reward code 0, and the preview keeps showing it after it has been
    // given.
    EXPECT_EQ(SpriteOf(kPanel + "RewardLayer0/RewardPreviewIcon"), "Icon/TreasureChest92");
    // The list holds new values, not differences: energy goes from 0 to -5 and the stage from 5 to
    // 6. The ordinary gold and experience are still paid; only the special reward is missing.
    EXPECT_EQ(Changed(before, Ints()), (Snapshot{{"Energy", -5},
                                                 {"Gold", 140},
                                                 {"Exp", 112},
                                                 {"Stage", 6},
                                                 {"LastStage", 6},
                                                 {"GameClearOn", 1}}));
}

TEST_F(ResultScreensTest, TwoStarsPopTwoStarsAndKeepTheRewardForLater) {
    core::Plain().SetInt("Language", 2);
    GameManager& gm = Clear(10, 2, 0);
    EXPECT_EQ(gm.rewardKindGranted, -1);
    EXPECT_TRUE(Active(kPanel + "RewardLayer0"));
    EXPECT_EQ(TextAt(kPanel + "RewardLayer0/RewardHintTxt"), "황금별 3개를 얻어야\n특별 보상을 획득합니다.");
    EXPECT_EQ(SpriteOf(kPanel + "RewardLayer0/RewardPreviewIcon"), "Icon/TreasureChest01");
    // The hint previews the tier 2 box of stage 10, so its marker is the second one.
    EXPECT_TRUE(Active(kPanel + "RewardLayer0/RewardTierMarkers/RewardTierMarker2"));
    EXPECT_FALSE(Active(kPanel + "RewardLayer0/RewardDoneMark"));
    // Each star pops through its own delayed call, so the number of stars can be read from the
    // pending calls before they run.
    EXPECT_TRUE(gm.IsInvoking("DoStarOn1"));
    EXPECT_TRUE(gm.IsInvoking("DoStarOn2"));
    EXPECT_FALSE(gm.IsInvoking("DoStarOn3"));
    ClearSounds();
    Run(1.5);
    EXPECT_EQ(ScaleOf(kPanel + "RewardMainStar/RewardStarOn1"), 1);
    EXPECT_EQ(ScaleOf(kPanel + "RewardMainStar/RewardStarOn2"), 1);
    // The third star keeps scale 0, which is how an unearned one stays out of sight.
    EXPECT_EQ(ScaleOf(kPanel + "RewardMainStar/RewardStarOn3"), 0);
    EXPECT_TRUE(Played("IE004"));
    EXPECT_EQ(Store("StageStar10"), 2);

    // A later three-star clear still gives the box.
    SetUp();
    GameManager& again = Clear(10, 3, 2);
    // Two earlier stars do not use up the reward; what counts is that the stage had fewer than
    // three.
    EXPECT_EQ(again.rewardKindGranted, 0);
    EXPECT_EQ(Store("StageStar10"), 3);
}

TEST_F(ResultScreensTest, ElitePreviewShowsTheBookItHandsOut) {
    Clear(50020, 2, 0);
    // The box code of 50020 is 0, whose icon would be TreasureChest92. The preview has to follow
    // the reward kind instead, an artifact book with icon 91.
    EXPECT_EQ(SpriteOf(kPanel + "RewardLayer0/RewardPreviewIcon"), "Icon/TreasureChest91");
    EXPECT_TRUE(Active(kPanel + "RewardLayer0/RewardTierMarkers/RewardTierMarker1"));
}

TEST_F(ResultScreensTest, TribeAndAttributeInfo) {
    GameManager& gm = LaunchCampaign(12);
    // Clears what the launch played, so that the exact list at the end holds only the pop-up's
    // sounds.
    ClearSounds();
    gm.BlessingInfo(12);
    EXPECT_TRUE(Active("Canvas/PopupBuffInfoOb"));
    EXPECT_EQ(TextAt("Canvas/PopupBuffInfoOb/PopupBuffInfoObName"),
              GameData::Instance().BlessHeroNameSet(12));
    EXPECT_EQ(TextAt("Canvas/PopupBuffInfoOb/PopupBuffInfoObInfo"),
              GameData::Instance().BlessHeroInfoSet(12));
    ASSERT_TRUE(Press("Canvas/PopupBuffInfoOb/PopupBuffInfoObClose"));
    EXPECT_FALSE(Active("Canvas/PopupBuffInfoOb"));
    Frames(3);
    // One sound for opening and one for closing, in that order.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"IE001", "IE002"}));
}

}  // namespace
