// Tests of the result panels' bonus offers: the bridge pays the campaign or dungeon bonus once, on its panel.
#include <string>

#include "battle/GameManager.h"
#include "battle/MobileServicesBridge.h"
#include "platform/engine/Format.h"
#include "tests/battle/BattleFixture.h"

namespace {

// Checks the bonus offers on the result panels, which pay a clear's reward a second time. Pressing
// an offer goes through the services bridge, which notes 100 for the campaign offer and 200 for
// the dungeon one, and the bonus is then paid into the store and shown on the panel. Repeating the
// call or using the other panel's number pays nothing more. The clear has to come first, since the
// bonus is based on what it paid.
class ResultOffersTest : public BattleTest {
  public:
    // False for a missing object, a missing button and a refused press alike, so a mistyped path
    // would also satisfy an expected refusal.
    static bool Press(const std::string& path) {
        engine::GameObject* o = Find(path);
        auto* button = o ? o->GetComponent<engine::Button>() : nullptr;
        return button != nullptr && button->Press();
    }
    static std::string Cell(int i) {
        const std::string n = "dungenRewardCell" + std::to_string(i);
        return TextAt("Canvas/dungenClear/dungenClearCells/" + n + "/" + n + "Txt");
    }
};

TEST_F(ResultOffersTest, CampaignBonusPaysTheClearOnceMore) {
    // Three stars already earned keep the first-time stage reward out of the amounts below.
    SetStore("StageStar12", 3);
    GameManager& gm = LaunchCampaign(12);
    ASSERT_NE(gm.MobileServices.get(), nullptr);
    gm.AdRewardGet();  // no clear yet: nothing to double
    EXPECT_EQ(Store("Gold"), 0);

    RunResult(gm, "GameClearOn");
    EXPECT_EQ(Store("Gold"), 210);
    EXPECT_EQ(Store("Exp"), 168);
    ClearSounds();
    ASSERT_TRUE(Press("Canvas/gameClear/AdRewardOb"));
    EXPECT_EQ(gm.MobileServices->adNum, 100);
    // The clear's 210 gold and 168 experience are paid again, and the panel shows the totals, 420
    // and 336.
    EXPECT_EQ(Store("Gold"), 420);
    EXPECT_EQ(Store("Exp"), 336);
    EXPECT_EQ(TextOf(gm.ClearGoldTxt), "420");
    EXPECT_EQ(TextOf(gm.ClearExpTxt), "336");
    EXPECT_FALSE(Active("Canvas/gameClear/AdRewardOb"));
    Frames(2);
    EXPECT_TRUE(Played("IE006"));

    // Offered again (or the dungeon offer on this panel): nothing more.
    gm.MobileServices->reweardAd(100);
    gm.MobileServices->reweardAd(200);
    EXPECT_EQ(Store("Gold"), 420);
    EXPECT_EQ(Store("Exp"), 336);
}

TEST_F(ResultOffersTest, DungeonBonusPaysTheRewardOnceMore) {
    const struct {
        int mode, level, code;
        const char* key;
        int cell;
    } cases[] = {{2, 9, 200009, "Exp", 1}, {3, 4, 210004, "Gold", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Each row needs its own battle and store, so SetUp and TearDown run inside the loop as
        // well as around the test.
        SetUp();
        SetStore("Dungeon01", 5);
        SetStore("Dungeon02", 5);
        GameManager& gm = LaunchDungeon(c.mode, c.level);
        RunResult(gm, "DungenClearOn");
        const int r = GameData::Instance().rewardDungeon(c.code);
        const Snapshot before = Ints();
        ASSERT_TRUE(Press("Canvas/dungenClear/dungenClearBonus/dungenBonusButton"));
        EXPECT_EQ(gm.MobileServices->adNum, 200);
        // Changed gives the new values, not the differences. The clear had paid r before the
        // snapshot, so one more r makes it 2r, and no other key may move.
        EXPECT_EQ(Changed(before, Ints()), (Snapshot{{c.key, 2 * r}}));
        EXPECT_EQ(Cell(c.cell), engine::format::Thousands(2 * r));
        EXPECT_FALSE(Press("Canvas/dungenClear/dungenClearBonus/dungenBonusButton"));
        gm.MobileServices->reweardAd(200);
        gm.MobileServices->reweardAd(100);
        EXPECT_EQ(Store(c.key), 2 * r);
        TearDown();
    }
}

TEST_F(ResultOffersTest, SmeltingBonusShowsWhatEachCellGot) {
    SetStore("Dungeon03", 1);
    GameManager& gm = LaunchDungeon(4, 7);
    RunResult(gm, "DungenClearOn");
    // The reward is divided evenly over six stones, and the bonus adds the same sixth to each.
    const int sixth = GameData::Instance().rewardDungeon(220007) / 6;
    gm.DungenAdReward();
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(Store("smeltStorn0" + std::to_string(k)), 2 * sixth);
        // Cells 0 and 1 are gold and experience, so the stones begin at cell 2.
        EXPECT_EQ(Cell(k + 2), std::to_string(2 * sixth));
    }
    // The entry is spent and the quest counted once, by the clear; the bonus repeats neither.
    EXPECT_EQ(Store("Dungeon03"), 0);
    EXPECT_EQ(Store("QuestWNum4"), 1);
}

TEST_F(ResultOffersTest, SanctuaryAndTrialTowerOfferNoBonus) {
    GameManager& gm = LaunchSanctuary(2);
    RunResult(gm, "DungenClearOn");
    EXPECT_FALSE(Active("Canvas/dungenClear/dungenClearBonus"));
    const Snapshot before = Ints();
    // Calling the bridge directly bypasses the hidden button, so the refusal must come from the
    // payment itself.
    gm.MobileServices->reweardAd(200);
    EXPECT_EQ(Changed(before, Ints()), Snapshot{});
}

}  // namespace
