// Season rank rewards of the phantasm towers and the battle field: when a claim is due, what it shows and what
// it grants, once per season.
#include <string>

#include "play/ChallengeTables.h"
#include "play/TitleDungeonScript.h"
#include "tests/lobby/LobbyFixture.h"

namespace {

// Drives the season rank claims of the tower and the battle field through the dungeon page of the
// lobby scene. A test writes the season number and last season's score and rank into GameData,
// opens the ranking pop-up, which sets the claim button and the reward text, and then claims. The
// store holds the season last paid, so a claim is compared with the season before the current one.
// GameData is set before the pop-up opens because the pop-up shows what it finds there.
class DungeonSeasonTest : public LobbyTest {
  protected:
    TitleDungeonScript& page() {
        return *engine::GameObject::Find("TitleDungeonScript")->GetComponent<TitleDungeonScript>();
    }
    // The battle field's pop-up and claim; returns the gems granted.
    int ClaimBattleField() {
        // The gain is measured as a difference, so gems from earlier claims in the same test do
        // not count.
        const int before = Store("Cash");
        page().PopUpBFRankingReward();
        return Store("Cash") - before;
    }
};

// A claim is due when last season's score is above 0 and taken differs from setVer - 1: setVer 3
// with taken 1 is due, setVer 2 with taken 1 is not.
struct Due {
    int setVer, taken, score, rank;
    bool due;
};

TEST_F(DungeonSeasonTest, TheClaimButtonShowsOnlyWhenAClaimIsDueAndAClaimNotDueGrantsNothing) {
    const Due cases[] = {
        {1, 0, 100, 3, false},  // no previous season
        {2, 0, 100, 3, true},
        {2, 1, 100, 3, false},  // already taken
        {3, 1, 100, 3, true},   // taken last season, due again
        {3, 0, 0, 3, false},    // no score in the previous season
    };
    GameData& data = GameData::Instance();
    for (const Due& c : cases) {
        SCOPED_TRACE(c.setVer * 1000 + c.taken * 100 + c.score);
        data.BF01_setVer = c.setVer;
        data.BF01previousScore = c.score;
        data.BF01previousRank = c.rank;
        SetStore("BF01Rward", c.taken);
        page().PopUpBFRanking();
        EXPECT_EQ(page().PopUpBF_RankButtonOb->activeSelf(), c.due);
        // Claimed even when the button is hidden, since the claim itself must refuse.
        const int granted = ClaimBattleField();
        EXPECT_EQ(granted, c.due ? 1600 : 0);
        EXPECT_EQ(Store("BF01Rward"), c.due ? c.setVer - 1 : c.taken);
        EXPECT_FALSE(page().PopUpBF_RankButtonOb->activeSelf());
    }
}

TEST_F(DungeonSeasonTest, AClaimIsPaidOncePerSeasonAndAgainAfterTheSeasonRolls) {
    GameData& data = GameData::Instance();
    data.Mtower_setVer = 3;
    data.MtowerpreviousScore = 50;
    data.MtowerpreviousRank = 1000;
    page().PopUpMtowerRanking();
    EXPECT_EQ(TextOf(page().MtowerRewardTxt), "x 50");
    page().PopUpMtowerRankingReward();
    EXPECT_EQ(Store("Seed00"), 50);
    EXPECT_EQ(Store("MtRward"), 2);
    EXPECT_TRUE(hub().Server_Map);
    page().PopUpMtowerRankingReward();  // a second claim in the same season
    EXPECT_EQ(Store("Seed00"), 50);
    data.Mtower_setVer = 4;
    // One rank past 1000 pays 5 instead of 50, hence 55 in total below.
    data.MtowerpreviousRank = 1001;
    page().PopUpMtowerRanking();
    EXPECT_TRUE(page().PopUpMtower_RankButtonOb->activeSelf());
    page().PopUpMtowerRankingReward();
    EXPECT_EQ(Store("Seed00"), 55);
}

TEST_F(DungeonSeasonTest, TheBattleFieldRewardShownIsTheRewardGranted) {
    GameData& data = GameData::Instance();
    data.BF01previousScore = 10;
    int season = 2;
    for (int rank : {1, 2, 3, 10, 11, 50, 100, 200, 500, 1000, 1001}) {
        SCOPED_TRACE(rank);
        // A new season for each rank keeps the previous turn's claim from blocking this one.
        data.BF01_setVer = season++;
        data.BF01previousRank = rank;
        page().PopUpBFRanking();
        const std::string shown = TextOf(page().BattleFieldRewardTxt);
        EXPECT_EQ(shown, "x " + std::to_string(ClaimBattleField()));
        EXPECT_EQ(shown, "x " + std::to_string(challengetables::BattleFieldSeasonReward(rank)));
    }
    EXPECT_EQ(challengetables::BattleFieldSeasonReward(1), 2000);
    EXPECT_EQ(challengetables::BattleFieldSeasonReward(1001), 10);
    EXPECT_EQ(challengetables::BattleFieldSeasonReward(0), 0);
}

}  // namespace
