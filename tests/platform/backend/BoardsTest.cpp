// Statistics, leaderboards and seasons, display names, avatars, coupons and the server clock.
#include <chrono>

#include "BackendTestSupport.h"

namespace backendtest {
namespace {

// 2024-01-08 00:00 UTC, a Monday.
constexpr int64_t kMonday = 1468LL * 86400;

// Turns a board into short text such as "Bravo@0", name and zero-based position, so one comparison
// covers order and places. A failed answer gives an empty list, the same as an empty board.
std::vector<std::string> Names(const Answer<LeaderboardResult>& a) {
    std::vector<std::string> out;
    if (a.ok())
        for (const auto& e : a.value->leaderboard)
            out.push_back(e.displayName + "@" + std::to_string(e.position));
    return out;
}

TEST_F(BackendTest, BoardsOrderByValueThenByTheEarlierUpdate) {
    // The seeding order matters: Alpha reaches 100 before Charlie does, and the logged-in player
    // only after both, which settles the places among the three equal values.
    local_->SeedPlayer("Alpha", {{"hunter", 100}});
    local_->SeedPlayer("Bravo", {{"hunter", 300}});
    local_->SeedPlayer("Charlie", {{"hunter", 100}});
    std::string me = DeviceLogin("dev");
    ASSERT_TRUE(Run(&Backend::UpdateUserTitleDisplayName, DisplayNameRequest{"Me"}).ok());
    ASSERT_TRUE(Run(&Backend::UpdateAvatarUrl, AvatarRequest{"52001"}).ok());
    ASSERT_TRUE(Submit("hunter", 100).ok());

    auto top = Run(&Backend::GetLeaderboard, LeaderboardRequest{"hunter", 0, 50, {}});
    // 300 comes first, then the three players with 100 in the order of their updates.
    EXPECT_EQ(Names(top), (std::vector<std::string>{"Bravo@0", "Alpha@1", "Charlie@2", "Me@3"}));
    EXPECT_EQ(top.value->leaderboard[3].playerId, me);
    EXPECT_EQ(top.value->leaderboard[3].avatarUrl, "52001");
    EXPECT_EQ(top.value->leaderboard[0].statValue, 300);
    // Start 2 with at most 2 entries gives places 2 and 3; positions refer to the whole board, not
    // to the returned page.
    EXPECT_EQ(Names(Run(&Backend::GetLeaderboard, LeaderboardRequest{"hunter", 2, 2, {}})),
              (std::vector<std::string>{"Charlie@2", "Me@3"}));

    auto own = Run(&Backend::GetLeaderboardAroundPlayer, LeaderboardAroundPlayerRequest{"hunter", 1, {}});
    EXPECT_EQ(Names(own), (std::vector<std::string>{"Me@3"}));
    // The player is last, with nobody below to fill the window of three, so it slides up and
    // covers places 1 to 3.
    EXPECT_EQ(
        Names(Run(&Backend::GetLeaderboardAroundPlayer, LeaderboardAroundPlayerRequest{"hunter", 3, {}})),
        (std::vector<std::string>{"Alpha@1", "Charlie@2", "Me@3"}));

    // Sending the same value again keeps the place among equals; a higher one moves up.
    ASSERT_TRUE(Submit("hunter", 100).ok());
    EXPECT_EQ(
        Names(Run(&Backend::GetLeaderboardAroundPlayer, LeaderboardAroundPlayerRequest{"hunter", 1, {}})),
        (std::vector<std::string>{"Me@3"}));
    ASSERT_TRUE(Submit("hunter", 101).ok());
    // 101 passes both players with 100 but stays below 300, hence place 1.
    EXPECT_EQ(
        Names(Run(&Backend::GetLeaderboardAroundPlayer, LeaderboardAroundPlayerRequest{"hunter", 1, {}})),
        (std::vector<std::string>{"Me@1"}));
    // The value is the one submitted, also when it is lower.
    ASSERT_TRUE(Submit("hunter", 7).ok());
    // 7 replaces the 101, so the player falls behind both players with 100. A board that kept the
    // best value would still show place 1.
    EXPECT_EQ(
        Names(Run(&Backend::GetLeaderboardAroundPlayer, LeaderboardAroundPlayerRequest{"hunter", 1, {}})),
        (std::vector<std::string>{"Me@3"}));
}

TEST_F(BackendTest, APlayerWithoutAValueHasNoPlaceAndNamelessPlayersShowAnEmptyName) {
    local_->SeedPlayer("", {{"sanctuary", 4}});
    DeviceLogin("dev");
    // Having no value is not an error: the call succeeds with an empty board.
    auto own = Run(&Backend::GetLeaderboardAroundPlayer, LeaderboardAroundPlayerRequest{"sanctuary", 1, {}});
    ASSERT_TRUE(own.ok());
    EXPECT_TRUE(own.value->leaderboard.empty());
    auto top = Run(&Backend::GetLeaderboard, LeaderboardRequest{"sanctuary", 0, 50, {}});
    // Logging in does not put a player on the board with a value of 0; only the seeded one is
    // listed.
    ASSERT_EQ(top.value->leaderboard.size(), 1u);
    EXPECT_EQ(top.value->leaderboard[0].displayName, "");
    // A player without a name can still be identified by the id.
    EXPECT_EQ(top.value->leaderboard[0].playerId.size(), 16u);
}

TEST_F(BackendTest, SeasonalStatisticsStartAtTheirFirstVersionsAndRollOnMondayMidnight) {
    // The clock is set first because the versions below depend on how many Monday midnights have
    // been passed since.
    local_->SetServerTime(kMonday - 10);  // Sunday 23:59:50
    EXPECT_EQ(local_->server().CurrentVersion("T_Tower"), 2);
    EXPECT_EQ(local_->server().CurrentVersion("BattleField01"), 8);
    EXPECT_EQ(local_->server().CurrentVersion("M_Tower"), 15);
    EXPECT_EQ(local_->server().CurrentVersion("hunter"), 0);

    // Stored under version 8, the season running at this moment, and higher than the player's
    // 1500, which puts the player at place 1 of that season.
    local_->SeedPlayer("Rival", {{"BattleField01", 2000}});
    DeviceLogin("dev");
    ASSERT_TRUE(Submit("BattleField01", 1500).ok());
    auto before =
        Run(&Backend::GetLeaderboardAroundPlayer, LeaderboardAroundPlayerRequest{"BattleField01", 1, {}});
    ASSERT_TRUE(before.ok());
    EXPECT_EQ(before.value->version, 8);

    local_->AdvanceServerTime(5);
    EXPECT_EQ(local_->server().CurrentVersion("BattleField01"), 8) << "still Sunday";
    // 360 frames of 1/60 s are 6 s. From 5 s before midnight that leads about 1 s into Monday, so
    // the season turns through running frames and not through a call that moves the clock.
    Frames(6 * 60);  // the set clock runs on with the game
    EXPECT_GE(local_->ServerTime(), kMonday);
    EXPECT_EQ(local_->server().CurrentVersion("BattleField01"), 9);
    EXPECT_EQ(local_->server().CurrentVersion("T_Tower"), 3);
    EXPECT_EQ(local_->server().CurrentVersion("M_Tower"), 16);
    // This statistic has no seasons and stays at version 0.
    EXPECT_EQ(local_->server().CurrentVersion("hunter"), 0);

    // Without a version the request means the current season, in which nobody has submitted yet.
    auto current =
        Run(&Backend::GetLeaderboardAroundPlayer, LeaderboardAroundPlayerRequest{"BattleField01", 1, {}});
    ASSERT_TRUE(current.ok());
    EXPECT_EQ(current.value->version, 9);
    EXPECT_TRUE(current.value->leaderboard.empty()) << "a new season starts empty";
    // The finished season can still be read by its number, with values and places as they were.
    auto previous =
        Run(&Backend::GetLeaderboardAroundPlayer, LeaderboardAroundPlayerRequest{"BattleField01", 1, 8});
    ASSERT_TRUE(previous.ok());
    ASSERT_EQ(previous.value->leaderboard.size(), 1u);
    EXPECT_EQ(previous.value->leaderboard[0].statValue, 1500);
    EXPECT_EQ(previous.value->leaderboard[0].position, 1);
    EXPECT_EQ(previous.value->version, 8);

    // Goes into season 9; the two counts that follow check that season 8 keeps its 2 rows and
    // season 9 has just this one.
    ASSERT_TRUE(Submit("BattleField01", 10).ok());
    EXPECT_EQ(Run(&Backend::GetLeaderboard, LeaderboardRequest{"BattleField01", 0, 50, 8})
                  .value->leaderboard.size(),
              2u);
    EXPECT_EQ(Run(&Backend::GetLeaderboard, LeaderboardRequest{"BattleField01", 0, 50, {}})
                  .value->leaderboard.size(),
              1u);
    // A past season can be read but not written: a submission that names version 8 is refused once
    // 9 is running.
    UpdateStatisticsRequest old;
    old.statistics.push_back({"BattleField01", 5, 8});
    EXPECT_EQ(Run(&Backend::UpdatePlayerStatistics, old).code(), ErrorCode::StatisticVersionNotFound);
    // Version 10 has not begun, so asking for it is an error.
    EXPECT_EQ(Run(&Backend::GetLeaderboard, LeaderboardRequest{"BattleField01", 0, 50, 10}).code(),
              ErrorCode::StatisticVersionNotFound);
    // Version 7 lies before the first season of this board, yet it answers with an empty board and
    // not with an error.
    EXPECT_TRUE(Run(&Backend::GetLeaderboard, LeaderboardRequest{"BattleField01", 0, 50, 7})
                    .value->leaderboard.empty());
}

TEST_F(BackendTest, SeasonsCountEveryMondayPassedAndNeverGoBack) {
    // One hour past Monday midnight, so whole-day steps land well clear of the boundary.
    local_->SetServerTime(kMonday + 3600);
    local_->AdvanceServerTime(14 * 86400);
    // 14 days pass two Monday midnights in one jump, and both count: 2 becomes 4.
    EXPECT_EQ(local_->server().CurrentVersion("T_Tower"), 4);
    local_->AdvanceServerTime(6 * 86400);  // a Sunday
    EXPECT_EQ(local_->server().CurrentVersion("T_Tower"), 4);
    // Goes back the 20 days moved so far, to the first Monday at 01:00.
    local_->AdvanceServerTime(-20 * 86400);
    EXPECT_EQ(local_->server().CurrentVersion("T_Tower"), 4) << "a clock moved back keeps the season";
    local_->AdvanceServerTime(7 * 86400);
    // One Monday midnight is passed again after the move back and adds one season, although the
    // clock had already been beyond that date.
    EXPECT_EQ(local_->server().CurrentVersion("T_Tower"), 5);

    // Setting the clock starts the week count afresh: no season passes.
    local_->SetServerTime(kMonday + 100 * 7 * 86400);
    // The clock stands far later than before, but setting it is no passage of time, unlike
    // AdvanceServerTime.
    EXPECT_EQ(local_->server().CurrentVersion("T_Tower"), 5);
    // A season can also be started by hand, without the clock; an unknown statistic gives false.
    EXPECT_TRUE(local_->StartNewSeason("T_Tower"));
    EXPECT_EQ(local_->server().CurrentVersion("T_Tower"), 6);
    EXPECT_FALSE(local_->StartNewSeason("NoSuchBoard"));

    // The season count lives in the database, and the set clock goes on after a restart.
    int64_t t = local_->ServerTime();
    Restart();
    // The time after the restart must lie within 5 s from the one read before it, so the clock
    // neither falls back to real time nor starts over.
    EXPECT_GE(local_->ServerTime(), t);
    EXPECT_LT(local_->ServerTime(), t + 5);
    // Includes the season started by hand, so that one is stored too and not recomputed from the
    // clock.
    EXPECT_EQ(local_->server().CurrentVersion("T_Tower"), 6);
}

TEST_F(BackendTest, DisplayNamesAreUniqueWhateverTheirCase) {
    DeviceLogin("a");
    auto set = Run(&Backend::UpdateUserTitleDisplayName, DisplayNameRequest{"Knight"});
    ASSERT_TRUE(set.ok());
    EXPECT_EQ(set.value->displayName, "Knight");
    // The check for duplicates must leave out the player's own entry, or saving an unchanged name
    // would fail.
    EXPECT_TRUE(Run(&Backend::UpdateUserTitleDisplayName, DisplayNameRequest{"Knight"}).ok())
        << "one's own name";

    DeviceLogin("b");
    EXPECT_EQ(Run(&Backend::UpdateUserTitleDisplayName, DisplayNameRequest{"knight"}).code(),
              ErrorCode::NameNotAvailable);
    // Length is counted in characters, not bytes: two Korean syllables pass, while a single one is
    // refused below although it takes 3 bytes in UTF-8.
    EXPECT_TRUE(Run(&Backend::UpdateUserTitleDisplayName, DisplayNameRequest{"용사"}).ok());
    // Two refusals for a single character, one for a name of nothing but spaces, and one for 26
    // letters, which is too long.
    const char* invalid[] = {"용", "x", "  ", "abcdefghijklmnopqrstuvwxyz"};
    for (const char* n : invalid)
        EXPECT_EQ(Run(&Backend::UpdateUserTitleDisplayName, DisplayNameRequest{n}).code(),
                  ErrorCode::InvalidDisplayName)
            << n;
    // Refused names change nothing; the last accepted one remains.
    EXPECT_EQ(Run(&Backend::GetAccountInfo, AccountInfoRequest{}).value->displayName, "용사");

    DeviceLogin("a");
    // Renaming gives up "Knight", which the other player can then take in another spelling.
    ASSERT_TRUE(Run(&Backend::UpdateUserTitleDisplayName, DisplayNameRequest{"Paladin"}).ok());
    DeviceLogin("b");
    EXPECT_TRUE(Run(&Backend::UpdateUserTitleDisplayName, DisplayNameRequest{"KNIGHT"}).ok()) << "freed by a";
    // Seeding obeys the same uniqueness rule: "paladin" clashes with "Paladin", and the empty id
    // reports that no player was made.
    EXPECT_EQ(local_->SeedPlayer("paladin", {}), "");
}

TEST_F(BackendTest, CouponsRedeemOncePerPlayer) {
    DeviceLogin("a");
    auto first = Run(&Backend::RedeemCoupon, RedeemCouponRequest{"HEROTDWELCOM", "1"});
    ASSERT_TRUE(first.ok());
    ASSERT_EQ(first.value->grantedItems.size(), 1u);
    EXPECT_EQ(first.value->grantedItems[0].itemId, "HeroBook");
    EXPECT_EQ(Run(&Backend::RedeemCoupon, RedeemCouponRequest{"HEROTDWELCOM", "1"}).code(),
              ErrorCode::CouponAlreadyRedeemed);
    // Coupon codes are matched with their case, unlike display names.
    EXPECT_EQ(Run(&Backend::RedeemCoupon, RedeemCouponRequest{"herotdwelcom", "1"}).code(),
              ErrorCode::CouponNotFound);
    // The right code with another second field is not found, so both parts have to match.
    EXPECT_EQ(Run(&Backend::RedeemCoupon, RedeemCouponRequest{"HEROTDWELCOM", "2"}).code(),
              ErrorCode::CouponNotFound);

    ASSERT_TRUE(local_->server().AddCoupon("1", "TESTCOUPON12", {{"Gem", 5}}));
    auto added = Run(&Backend::RedeemCoupon, RedeemCouponRequest{"TESTCOUPON12", ""});
    ASSERT_TRUE(added.ok());
    EXPECT_EQ(added.value->grantedItems[0].count, 5);

    // Redemptions are kept per player, so the code used up by the first account still works for
    // this one.
    DeviceLogin("b");
    EXPECT_TRUE(Run(&Backend::RedeemCoupon, RedeemCouponRequest{"HEROTDWELCOM", "1"}).ok());
    // The redemption must be in the database and not only in memory; the device login after the
    // restart leads to the same account.
    Restart();
    DeviceLogin("a");
    EXPECT_EQ(Run(&Backend::RedeemCoupon, RedeemCouponRequest{"HEROTDWELCOM", "1"}).code(),
              ErrorCode::CouponAlreadyRedeemed);
}

TEST_F(BackendTest, TheServerClockIsRealUtcUntilSetAndThenRunsOnWithTheGame) {
    DeviceLogin("dev");
    auto real = Run(&Backend::GetServerTime, ServerTimeRequest{});
    ASSERT_TRUE(real.ok());
    // Real time in Unix seconds. 1577836800 is the start of 2020 in UTC, so subtracting it puts
    // both values on the same scale, with 5 s allowed for the time between the two readings.
    int64_t unix =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    EXPECT_NEAR(static_cast<double>(real.value->secondsSince2020), static_cast<double>(unix - 1577836800),
                5.0);

    local_->SetServerTime(kMonday + 86400 * 2 + 3600);  // Wednesday 01:00
    auto set = Run(&Backend::GetServerTime, ServerTimeRequest{});
    ASSERT_TRUE(set.ok());
    // Equality holds because the call takes only a few frames, less than one full second of the
    // running clock.
    EXPECT_EQ(set.value->secondsSince2020, kMonday + 86400 * 2 + 3600);
    // Monday is day 1468, two days later is 1470; the hour past midnight does not add a day.
    EXPECT_EQ(set.value->DaysSince2020(), 1470);
    // Weekdays count from Sunday as 0. Day 0 was a Wednesday, 3, and 1470 is a multiple of 7, so
    // it is 3 again.
    EXPECT_EQ(set.value->DayOfWeek(), 3);
    EXPECT_EQ(ServerTimeResult{0}.DayOfWeek(), 3) << "2020-01-01 was a Wednesday";
    // One second before Monday is still Sunday, so the division into days must round down.
    EXPECT_EQ(ServerTimeResult{kMonday - 1}.DayOfWeek(), 0);
    EXPECT_EQ(std::chrono::system_clock::to_time_t(ServerTimeResult{0}.Utc()), 1577836800);

    // 120 frames are 2 s and the advance adds 60, which gives the lower bound of 62; the upper
    // bound leaves 2 s for the frames spent inside the calls.
    Frames(120);
    local_->AdvanceServerTime(60);
    auto later = Run(&Backend::GetServerTime, ServerTimeRequest{});
    EXPECT_GE(later.value->secondsSince2020, kMonday + 86400 * 2 + 3600 + 62);
    EXPECT_LE(later.value->secondsSince2020, kMonday + 86400 * 2 + 3600 + 64);
}

}  // namespace
}  // namespace backendtest
