// The reward service: every reward-type code, the ten cells, the wallet, boxes, books and shard unlocks.
#include <string>

#include "lobby/RewardBoxTable.h"
#include "platform/engine/Format.h"
#include "tests/lobby/LobbyFixture.h"

using battleui::Child;

namespace {

// Drives TitleReward through the lobby fixture: a test seeds store keys, calls a grant, box, book
// or unlock method, then reads back the store, the hub's record marks and the panel's children.
// The grant table feeds one loop over the reward codes, while the later tests follow single paths
// with worked amounts. Grants are linked by indexNum, which holds the next free cell until
// EndButton sets it back to 0. Boxes and books are animated, so Run has to move time on before
// their later stages can be checked.
struct Grant {
    int code;
    const char* key;  // "" when nothing is stored
    const char* icon;
};

// Every code of the table, and one outside it.
constexpr Grant kGrants[] = {
    {1, "Gold", "Icon/Common_Cash_Gold"},
    {2, "Evolve", "Icon/Common_Cash_EvolvePiece"},
    {3, "Mithril", "Icon/Common_Cash_Mithril"},
    {4, "Exp", "Icon/Common_Cash_Exp"},
    {5, "Cash", "Icon/Common_Cash_Gem"},
    {6, "KeyB", "Icon/Common_Cash_KeyBronze"},
    {7, "KeyS", "Icon/Common_Cash_KeySilver"},
    {8, "KeyG", "Icon/Common_Cash_KeyGold"},
    {9, "", "Icon/Common_Cash_Fame"},
    {10, "", "Icon/Common_Cash_DailyContribution"},
    {11, "", "Icon/Common_Cash_WeekContribution"},
    {20, "ItemInven00", "Icon/Common_Cash_SandGold"},
    {21, "ItemInven01", "Icon/Common_Cash_SandExp"},
    {22, "ItemInven02", "Icon/Common_Cash_SandWeapon"},
    {23, "ItemInven03", "Icon/Common_Cash_SandArmor"},
    {24, "ItemInven04", "Icon/Common_Cash_Hero"},
    {25, "ItemInven05", "Icon/Common_Cash_Artifact"},
    {26, "smeltStorn00", "Icon/Common_Cash_WeaponStr"},
    {27, "smeltStorn01", "Icon/Common_Cash_WeaponAgi"},
    {28, "smeltStorn02", "Icon/Common_Cash_WeaponInt"},
    {29, "smeltStorn03", "Icon/Common_Cash_ArmorStr"},
    {30, "smeltStorn04", "Icon/Common_Cash_ArmorAgi"},
    {31, "smeltStorn05", "Icon/Common_Cash_ArmorInt"},
    {100, "Energy", "Icon/top_status_icon_energy"},
    {101, "Seed01", "Icon/Common_Cash_Seed01"},
    {102, "Seed02", "Icon/Common_Cash_Seed02"},
    {103, "Seed03", "Icon/Common_Cash_Seed03"},
    {110, "Seed00", "Icon/Common_Cash_SeedPocket"},
    {120, "Egg", "Icon/Common_Cash_PhoenixEgg"},
    {200, "E_Battery", "Icon/Common_Cash_Battery"},
    {1004, "HeroPiece004", "Icon/Common_Cash_C004"},
    {1104, "HeroPiece104", "Icon/Common_Cash_C104"},
    {2001, "ArtiPiece001", "Icon/Common_Cash_A001"},
    {2015, "ArtiPiece015", "Icon/Common_Cash_A015"},
    {12, "", ""},
    {1000, "", ""},
};

}  // namespace

TEST_F(LobbyTest, EveryRewardTypeCodeStoresItsKeyAndFillsACell) {
    for (const Grant& g : kGrants) {
        SCOPED_TRACE(g.code);
        TitleReward& rw = reward();
        const std::string key = g.key;
        // Starting from 7 rather than 0 tells adding from overwriting: 7 + 5 gives 12, while a
        // plain write would leave 5.
        if (!key.empty()) SetStore(key, 7);
        // Read before the grant, because Reward fills the cell at the current index and then moves
        // the index on.
        const int before = rw.indexNum;
        rw.Reward(g.code, 5);
        if (!key.empty()) {
            EXPECT_EQ(Store(key), 12);
        }
        engine::GameObject* cell = Child(rw.itemOb, {before});
        // An ASSERT, since the cell is dereferenced on the next line and a null one must end the
        // test here.
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->activeSelf());
        EXPECT_EQ(battleui::Part<engine::Image>(Child(cell, {0}))->sprite, g.icon);
        EXPECT_EQ(TextOf(Child(cell, {2})), "5");
        // Puts the index back to 0 for the next code. The table has more rows than the panel has
        // cells, so without this the later rows would find no cell to check.
        rw.EndButton();
    }
    // Shown-only codes stored nothing anywhere.
    EXPECT_EQ(core::Scrambled().HasKey("Fame"), false);
}

// Follows three grants that share one panel: gold, energy and hero shards. They are not closed in
// between, so they take cells 0, 1 and 2 in that order.
TEST_F(LobbyTest, GrantsRefreshTheTopBarAndMarkTheirRecords) {
    TitleReward& rw = reward();
    TitleManager& tm = hub();
    SetStore("Gold", 12000);
    rw.Reward(1, 345);
    EXPECT_EQ(TextOf(rw.TopGoldTxt1), "12,345");
    EXPECT_EQ(TextOf(rw.TopGoldTxt2), "12,345");
    // Energy: the hub's counter and label, and its record.
    SetStore("UserRank", 3);
    SetStore("Energy", 10);
    // Handing the record its own current mark count drops the flag, so the check after the grant
    // sees a mark made by that grant and not an earlier one.
    tm.Server_ShopTime.ClearIfUnmarkedSince(tm.Server_ShopTime.marks());
    rw.Reward(100, 50);
    EXPECT_EQ(tm.Energy, 60);
    EXPECT_EQ(TextOf(tm.EnurgyTxt), "60 / 60");
    EXPECT_TRUE(tm.Server_ShopTime);
    // Shards mark "HeroArti"; the panel marks "Inventory" when it is shown.
    tm.Server_HeroArti.ClearIfUnmarkedSince(tm.Server_HeroArti.marks());
    // Cleared so that the two checks below can tell the moments apart: the shard grant leaves this
    // record unmarked, and ShowReward marks it.
    tm.Server_Money.ClearIfUnmarkedSince(tm.Server_Money.marks());
    rw.Reward(1004, 5);
    EXPECT_TRUE(tm.Server_HeroArti);
    EXPECT_FALSE(tm.Server_Money);
    rw.ShowReward();
    EXPECT_TRUE(tm.Server_Money);
    EXPECT_TRUE(rw.gameObject().activeSelf());
    // Three grants shown: cells 0 to 2 on, 3 to 9 off; closing starts again at cell 0.
    for (int k = 0; k < TitleReward::kCells; ++k)
        EXPECT_EQ(Child(rw.itemOb, {k})->activeSelf(), k < 3) << k;
    rw.EndButton();
    EXPECT_EQ(rw.indexNum, 0);
    EXPECT_FALSE(rw.gameObject().activeSelf());
}

TEST_F(LobbyTest, AGrantPastTheTenthCellIsStoredWithoutACell) {
    TitleReward& rw = reward();
    // Twelve grants of 1 against ten cells: the store reaches 12 while the index stops at kCells,
    // so the last two grants are kept but have no cell.
    for (int i = 0; i < 12; ++i) rw.Reward(2, 1);
    EXPECT_EQ(Store("Evolve"), 12);
    EXPECT_EQ(rw.indexNum, TitleReward::kCells);
}

TEST_F(LobbyTest, WalletAddsSignedAmountsAndShowsZeroPlainly) {
    TitleReward& rw = reward();
    SetStore("Gold", 500);
    // A negative amount spends: 500 - 500 leaves 0, and the labels must then read "0" rather than
    // go blank.
    rw.GetGold(-500);
    EXPECT_EQ(Store("Gold"), 0);
    EXPECT_EQ(TextOf(rw.TopGoldTxt1), "0");
    EXPECT_EQ(TextOf(rw.TopGoldTxt2), "0");
    // The gem and EXP balances are not seeded here, so the expected labels hold only while the
    // fixture starts both at 0.
    rw.GetGem(1234);
    EXPECT_EQ(TextOf(rw.TopGemTxt3), "1,234");
    rw.GetExp(70);
    EXPECT_EQ(TextOf(rw.ShopExpTxt), "70");
}

TEST_F(LobbyTest, BoxContentsStayInTheirTierRanges) {
    struct Range {
        // Bounds are inclusive. The stone pair limits the sum over the six stone keys, mithHi has
        // no lower partner because a box may hold none, and gems is an exact amount.
        int tier, goldLo, goldHi, expLo, expHi, stoneLo, stoneHi, evoLo, evoHi, mithHi, gems;
    };
    const Range ranges[] = {
        {1, 100, 131, 50, 66, 7, 10, 2, 3, 0, 5},
        {4, 1370, 1781, 685, 891, 32, 42, 16, 21, 0, 30},
        {5, 2590, 3367, 1295, 1684, 46, 60, 23, 30, 1, 50},
        {7, 6950, 9036, 3475, 4518, 91, 119, 47, 62, 6, 90},
        {12, 34650, 45046, 17325, 22523, 373, 485, 190, 247, 25, 190},
    };
    for (const Range& r : ranges) {
        SCOPED_TRACE(r.tier);
        // Contents are drawn at random, so each tier is opened twenty times to give an
        // out-of-range draw more chances to show.
        for (int round = 0; round < 20; ++round) {
            // Box contents add to the stored values, so the eleven keys are zeroed each round;
            // otherwise the second round would measure two boxes against the range of one.
            for (const char* key : {"Gold", "Exp", "Evolve", "Mithril", "Cash", "smeltStorn00", "smeltStorn01",
                                    "smeltStorn02", "smeltStorn03", "smeltStorn04", "smeltStorn05"})
                SetStore(key, 0);
            reward().ShopHeroBox(r.tier);
            Run(1.6f);
            EXPECT_GE(Store("Gold"), r.goldLo);
            EXPECT_LE(Store("Gold"), r.goldHi);
            EXPECT_GE(Store("Exp"), r.expLo);
            EXPECT_LE(Store("Exp"), r.expHi);
            int stones = 0;
            // The stone keys end in 0 to 5, so one digit completes the name. Only the total is
            // bounded, as the split between the types may differ from box to box.
            for (int k = 0; k < 6; ++k) stones += Store("smeltStorn0" + std::to_string(k));
            EXPECT_GE(stones, r.stoneLo);
            EXPECT_LE(stones, r.stoneHi);
            EXPECT_GE(Store("Evolve"), r.evoLo);
            EXPECT_LE(Store("Evolve"), r.evoHi);
            EXPECT_LE(Store("Mithril"), r.mithHi);
            EXPECT_EQ(Store("Cash"), r.gems);
            EXPECT_EQ(hub().SarverSaveTime, 0);
            reward().RewardEndButton();
        }
    }
}

TEST_F(LobbyTest, BoxBadgeAndAnimationFollowTheTier) {
    TitleReward& rw = reward();
    // Tiers 3 and 4 sit on either side of a change of box animation. The badge child fits (tier -
    // 1) % 3 for both: 2 for tier 3 and 0 for tier 4.
    rw.ShopHeroBox(3);
    EXPECT_TRUE(Child(rw.RewardStar, {2})->activeSelf());
    EXPECT_FALSE(Child(rw.RewardStar, {0})->activeSelf());
    EXPECT_EQ(rw.Rewardskeleton->current(), "box01_open");
    // The tier 3 box has already stored gold, so this reset makes the amount read below belong to
    // the tier 4 box alone.
    SetStore("Gold", 0);
    rw.ShopHeroBox(4);
    EXPECT_TRUE(Child(rw.RewardStar, {0})->activeSelf());
    EXPECT_EQ(rw.Rewardskeleton->current(), "box02_open");
    // The box is drawn and stored when it is paid (leaving during its animation loses nothing); the reveal
    // 1.5 s later shows what was stored.
    const int gold = Store("Gold");
    EXPECT_GT(gold, 0);
    EXPECT_FALSE(rw.RewardLayer2->activeSelf());
    Run(1.6f);
    EXPECT_TRUE(rw.RewardLayer2->activeSelf());
    EXPECT_EQ(Store("Gold"), gold);
    // The label can be compared with the whole balance because gold stood at 0 before this box.
    EXPECT_EQ(TextOf(Child(rw.RewardItemObjs[0], {0})), engine::format::Thousands(gold));
}

TEST_F(LobbyTest, BookChoiceUnlocksOrGivesShards) {
    TitleReward& rw = reward();
    // A hero not owned joins at rank 1, level 1.
    rw.ShowRewardsHero();
    rw.RewardsHeroButton();
    // Lets the opening animation reach the point where the choice list, child 8, is switched on.
    Run(1.3f);
    EXPECT_TRUE(Child(rw.RewardLayer3, {8})->activeSelf());
    rw.RewardsHeroButton3(53);
    EXPECT_EQ(Store("Hero053Rank"), 1);
    EXPECT_EQ(Store("Hero053Lv"), 1);
    EXPECT_EQ(Store("SumEventNum"), 1);
    EXPECT_EQ(hub().SarverSaveTime, 0);
    EXPECT_FALSE(Child(rw.RewardLayer3, {6})->activeSelf());
    EXPECT_NE(rw.skeletonAnimation.get(), nullptr);
    rw.RewardsHeroEndButton();
    // The figure is looked up again only after two frames, so its removal need not be complete
    // when the close call returns.
    Run(kFrame * 2);
    EXPECT_EQ(rw.skeletonAnimation.get(), nullptr);
    // Owned: 50 shards and 50 on the weekly shard quest, with the notice.
    core::Plain().SetInt("Language", 1);
    rw.ShowRewardsHero();
    // The same choice now takes the other branch, because the first half of the test stored
    // Hero053Rank as 1. The weekly count must read exactly 50, which also shows that the unlock
    // itself added nothing to it.
    rw.RewardsHeroButton3(53);
    EXPECT_EQ(Store("HeroPiece053"), 50);
    EXPECT_EQ(Store("QuestWNum5"), 50);
    EXPECT_EQ(TextOf(Child(rw.RewardLayer3, {6})), "If you already have a hero, obtain 50 shards.");
    // An owned artifact: 5 shards, no quest count.
    SetStore("Arti007Rank", 2);
    rw.ShowRewardsArtifact();
    // Artifact choices are offset by 100, so 107 means artifact 7. Its stored rank of 2 makes it
    // owned, and the quest count stays at the 50 left by the hero.
    rw.RewardsHeroButton3(107);
    EXPECT_EQ(Store("ArtiPiece007"), 5);
    EXPECT_EQ(Store("QuestWNum5"), 50);
    EXPECT_EQ(battleui::Part<engine::Image>(Child(rw.RewardLayer3, {7}))->sprite, "Card/Play_CardOb007");
    // A choice outside the lists changes nothing.
    rw.RewardsHeroButton3(99);
    rw.RewardsHeroButton3(116);
    // HasKey tells a key that was never written from one stored as 0, which reading the value
    // might not.
    EXPECT_FALSE(core::Scrambled().HasKey("Hero099Rank"));
    EXPECT_FALSE(core::Scrambled().HasKey("Arti016Rank"));
}

TEST_F(LobbyTest, ShardUnlocksTakeTheirShards) {
    TitleReward& rw = reward();
    SetStore("HeroPiece101", 60);
    // The unlock calls take plain ids, unlike the book choice: 101 is a hero here and 15 below is
    // an artifact. A hero costs 50 shards, so 60 leaves 10; an artifact costs 5, so 5 leaves 0.
    rw.RewardsHeroGet(101);
    EXPECT_EQ(Store("HeroPiece101"), 10);
    EXPECT_EQ(Store("Hero101Rank"), 1);
    SetStore("ArtiPiece015", 5);
    rw.RewardsArtifactGet(15);
    EXPECT_EQ(Store("ArtiPiece015"), 0);
    EXPECT_EQ(Store("Arti015Rank"), 1);
    EXPECT_FALSE(Child(rw.RewardLayer3, {4})->activeSelf());
}
