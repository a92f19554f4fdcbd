// Logins, registration, account links, game-services credentials and sessions of the local backend.
#include <fstream>
#include <iterator>

#include "BackendTestSupport.h"

namespace backendtest {
namespace {

// Each test drives the backend through the fixture's Run, which sends one request, steps frames
// until the answer arrives and hands back either a value or an error code. The client holds one
// session, so the latest successful login or registration decides which player the following calls
// act for, and the order of logins within a test matters. Where the client's view is not enough,
// the tests look directly at the server behind local_, at the logs or at the database files.
// Resetting eng_ closes the database, and local_ must not be used again until Start or Restart has
// set it anew.
std::string FileText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
    // string rather than an error, which matters for backend.db-wal, since SQLite normally removes
    // it when the last connection closes.
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(BackendTest, DeviceLoginCreatesTheAccountOnceAndStartsTheSessionOnItsAnswer) {
    EXPECT_FALSE(api().IsLoggedIn());
    auto first = Run(&Backend::LoginWithDeviceId, DeviceLoginRequest{"device-A", true});
    ASSERT_TRUE(first.ok());
    EXPECT_TRUE(first.value->newlyCreated);
    EXPECT_EQ(first.value->playerId.size(), 16u);
    EXPECT_TRUE(api().IsLoggedIn());

    // The create flag is still set, so this shows that it only applies when no account exists: the
    // known device gets its old player id back.
    auto again = Run(&Backend::LoginWithDeviceId, DeviceLoginRequest{"device-A", true});
    ASSERT_TRUE(again.ok());
    EXPECT_FALSE(again.value->newlyCreated);
    EXPECT_EQ(again.value->playerId, first.value->playerId);

    // With the flag off, an unknown device is refused instead of getting a new account.
    auto unknown = Run(&Backend::LoginWithDeviceId, DeviceLoginRequest{"device-B", false});
    EXPECT_EQ(unknown.code(), ErrorCode::AccountNotFound);
    auto empty = Run(&Backend::LoginWithDeviceId, DeviceLoginRequest{"", true});
    EXPECT_EQ(empty.code(), ErrorCode::InvalidRequest);
}

TEST_F(BackendTest, EveryPlayerCallBeforeALoginAnswersNotLoggedIn) {
    EXPECT_EQ(Run(&Backend::GetUserData, GetUserDataRequest{}).code(), ErrorCode::NotLoggedIn);
    EXPECT_EQ(Run(&Backend::GetTitleData, TitleDataRequest{}).code(), ErrorCode::NotLoggedIn);
    EXPECT_EQ(Run(&Backend::GetServerTime, ServerTimeRequest{}).code(), ErrorCode::NotLoggedIn);
    EXPECT_EQ(Run(&Backend::GetAccountInfo, AccountInfoRequest{}).code(), ErrorCode::NotLoggedIn);
    EXPECT_EQ(Submit("hunter", 3).code(), ErrorCode::NotLoggedIn);
    EXPECT_EQ(Write("Map", "{}").code(), ErrorCode::NotLoggedIn);
    // The coupon is one that a logged-in player can redeem, so the refusal comes from the missing
    // session and not from the code.
    EXPECT_EQ(Run(&Backend::RedeemCoupon, RedeemCouponRequest{"HEROTDWELCOM", "1"}).code(),
              ErrorCode::NotLoggedIn);
}

TEST_F(BackendTest, RegistrationRefusalsCarryTheCodesTheLoginScreenTellsApart) {
    // Occupies one address and one user name for the rows below that must collide with them.
    ASSERT_TRUE(
        Run(&Backend::RegisterUser, RegisterRequest{"taken@example.com", "secret-pw", "TakenName", ""}).ok());
    struct Case {
        RegisterRequest req;
        ErrorCode code;
        // Compared through number() as well as the enumerator, so a changed numeric value fails
        // here even while the names still match.
        int number;
    };
    const Case cases[] = {
        {{"no-at-sign", "secret-pw", "", ""}, ErrorCode::InvalidEmailAddress, 1005},
        {{"a@nodot", "secret-pw", "", ""}, ErrorCode::InvalidEmailAddress, 1005},
        {{"two@@example.com", "secret-pw", "", ""}, ErrorCode::InvalidEmailAddress, 1005},
        {{"TAKEN@example.com", "secret-pw", "", ""}, ErrorCode::EmailAddressNotAvailable, 1006},
        {{"new@example.com", "secret-pw", "ab", ""}, ErrorCode::InvalidUsername, 1007},
        {{"new@example.com", "secret-pw", "has space", ""}, ErrorCode::InvalidUsername, 1007},
        {{"new@example.com", "12345", "", ""}, ErrorCode::InvalidPassword, 1008},
        {{"new@example.com", std::string(101, 'p'), "", ""}, ErrorCode::InvalidPassword, 1008},
        {{"new@example.com", "secret-pw", "takenname", ""}, ErrorCode::UsernameNotAvailable, 1009},
    };
    for (const auto& c : cases) {
        auto r = Run(&Backend::RegisterUser, c.req);
        // Must stop the test when the registration went through, because the next lines
        // dereference the optional error.
        ASSERT_TRUE(r.error) << c.req.email;
        EXPECT_EQ(r.error->code, c.code) << c.req.email << " " << c.req.username;
        EXPECT_EQ(r.error->number(), c.number);
    }
    // Only the first registration counts; no refused request may leave a half-made account behind.
    EXPECT_EQ(local_->server().PlayerCount(), 1);
}

TEST_F(BackendTest, EmailLoginChecksThePasswordAndIgnoresTheAddressCase) {
    auto reg =
        Run(&Backend::RegisterUser, RegisterRequest{"Hero@Example.com", "open-sesame", "HeroUser", "Hero"});
    ASSERT_TRUE(reg.ok());
    // Registration has already started a session, so it is dropped to make the e-mail login begin
    // from a logged-out client.
    api().ForgetSession();
    auto ok = Run(&Backend::LoginWithEmail, EmailLoginRequest{"hero@example.COM", "open-sesame"});
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(ok.value->playerId, reg.value->playerId);
    // Only the case of the last letter differs: the address is compared without regard to case,
    // the password exactly.
    EXPECT_EQ(Run(&Backend::LoginWithEmail, EmailLoginRequest{"hero@example.com", "open-sesamE"}).code(),
              ErrorCode::InvalidCredentials);
    // An unknown address answers with the same code as a wrong password, so the caller cannot tell
    // from it whether the address is registered.
    EXPECT_EQ(Run(&Backend::LoginWithEmail, EmailLoginRequest{"nobody@example.com", "open-sesame"}).code(),
              ErrorCode::InvalidCredentials);
}

TEST_F(BackendTest, PasswordsAreKeptAsSaltedHashesAndNeverLogged) {
    const std::string password = "Correct-Horse-77";
    ASSERT_TRUE(Run(&Backend::RegisterUser, RegisterRequest{"one@example.com", password, "", ""}).ok());
    ASSERT_TRUE(Run(&Backend::RegisterUser, RegisterRequest{"two@example.com", password, "", ""}).ok());
    ASSERT_TRUE(Run(&Backend::LoginWithEmail, EmailLoginRequest{"one@example.com", password}).ok());
    // The refused attempt contains the real password as its beginning, so a log line that quoted
    // the failed input would be caught by the same search. The answer itself is of no interest
    // here.
    Run(&Backend::LoginWithEmail, EmailLoginRequest{"one@example.com", password + "x"});
    for (const auto& line : engine::log::Lines()) EXPECT_EQ(line.find(password), std::string::npos) << line;
    // The request log is reached through local_, so it has to be read before the engine is reset
    // below.
    for (const auto& line : local_->RequestLogLines())
        EXPECT_EQ(line.find(password), std::string::npos) << line;
    eng_.reset();  // closes the database
    // In write-ahead mode recent pages can sit in the -wal file before they reach the main one, so
    // both are searched for the clear text.
    for (const char* f : {"backend.db", "backend.db-wal"}) {
        EXPECT_EQ(FileText(dir_ / f).find(password), std::string::npos) << f;
    }
    Start();
}

TEST_F(BackendTest, AddingUserNameAndPasswordTurnsTheGuestIntoAnEmailAccount) {
    ASSERT_TRUE(Run(&Backend::RegisterUser, RegisterRequest{"other@example.com", "pw-other", "", ""}).ok());
    // This login replaces the session of the account just registered; the calls below act for the
    // guest. The returned player id also serves as the user name.
    std::string guest = DeviceLogin("guest-device");
    // The refused link must leave the guest unlinked, otherwise the valid attempt further down
    // would fail with AccountAlreadyLinked.
    EXPECT_EQ(
        Run(&Backend::AddUsernamePassword, AddUsernamePasswordRequest{guest, "other@example.com", "pw-guest"})
            .code(),
        ErrorCode::EmailAddressNotAvailable);
    // A user name is required here, whereas RegisterUser accepts a request without one.
    EXPECT_EQ(Run(&Backend::AddUsernamePassword, AddUsernamePasswordRequest{"", "g@example.com", "pw-guest"})
                  .code(),
              ErrorCode::InvalidUsername);
    auto added =
        Run(&Backend::AddUsernamePassword, AddUsernamePasswordRequest{guest, "g@example.com", "pw-guest"});
    ASSERT_TRUE(added.ok());
    EXPECT_EQ(added.value->username, guest);
    // Name and address are both unused, so the refusal can only come from the link the guest
    // already has.
    EXPECT_EQ(
        Run(&Backend::AddUsernamePassword, AddUsernamePasswordRequest{"Another", "h@example.com", "pw-guest"})
            .code(),
        ErrorCode::AccountAlreadyLinked);

    api().ForgetSession();
    auto login = Run(&Backend::LoginWithEmail, EmailLoginRequest{"g@example.com", "pw-guest"});
    ASSERT_TRUE(login.ok());
    // The same id as before shows that linking extended the guest's account and did not create a
    // second one.
    EXPECT_EQ(login.value->playerId, guest);
    auto info = Run(&Backend::GetAccountInfo, AccountInfoRequest{});
    ASSERT_TRUE(info.ok());
    EXPECT_EQ(info.value->email, "g@example.com");
    EXPECT_EQ(info.value->username, guest);
}

TEST_F(BackendTest, GameServicesAccountsOpenOnlyWithTheIssuedSecretNeverThePublicId) {
    auto* provider = eng_->Get<GameServicesProvider>();
    ASSERT_NE(provider, nullptr);
    std::string gsId = provider->LocalPlayerId();
    std::string secret = provider->IssueSecret(gsId);
    ASSERT_FALSE(gsId.empty());
    ASSERT_EQ(secret.size(), 64u);
    // The secret serves as the account's password, so a value that changed between calls would
    // lock the player out.
    EXPECT_EQ(provider->IssueSecret(gsId), secret) << "stable for the player";
    // Only the player signed in on this device gets a secret: never a second player, nor a malformed id.
    for (std::string other : {gsId + "1", std::string("g2"), std::string(""), std::string("a b")})
        EXPECT_EQ(provider->IssueSecret(other), "") << other;

    // The create flag is set, so a credential that was wrongly accepted would open a new account
    // and show up in the player count below.
    EXPECT_EQ(Run(&Backend::LoginWithGameServices, GameServicesLoginRequest{gsId, gsId, true}).code(),
              ErrorCode::InvalidGameServicesCredential);
    // The e-mail form of the same account: the public id as password is refused too.
    std::string email = GameServicesEmail(gsId);
    // An address made by GameServicesEmail is held to the issued secret already at registration;
    // an ordinary address takes any password of allowed length.
    EXPECT_EQ(Run(&Backend::RegisterUser, RegisterRequest{email, gsId + "-pw", "", ""}).code(),
              ErrorCode::InvalidGameServicesCredential);
    // The registration was refused, so no account exists under this address and the login gets the
    // general answer for bad credentials.
    EXPECT_EQ(Run(&Backend::LoginWithEmail, EmailLoginRequest{email, gsId + "-pw"}).code(),
              ErrorCode::InvalidCredentials);
    EXPECT_EQ(local_->server().PlayerCount(), 0);

    auto reg = Run(&Backend::RegisterUser, RegisterRequest{email, secret, "", ""});
    ASSERT_TRUE(reg.ok());
    // Although creation is allowed, the login has to find the account registered by e-mail: both
    // ways in lead to one player id.
    auto viaGames = Run(&Backend::LoginWithGameServices, GameServicesLoginRequest{gsId, secret, true});
    ASSERT_TRUE(viaGames.ok());
    EXPECT_EQ(viaGames.value->playerId, reg.value->playerId);
    auto viaMail = Run(&Backend::LoginWithEmail, EmailLoginRequest{email, secret});
    ASSERT_TRUE(viaMail.ok());
    EXPECT_EQ(viaMail.value->playerId, reg.value->playerId);

    // Switches the player signed in on the device; from here on the provider issues secrets for
    // "g2" alone.
    local_->server().SetLocalGameServicesPlayer("g2");
    EXPECT_EQ(provider->IssueSecret(gsId), "") << "that player is no longer the one signed in here";
    EXPECT_EQ(provider->IssueSecret("g2").size(), 64u);
}

TEST_F(BackendTest, AGuestLinkedToGameServicesIsFoundByTheGameServicesLogin) {
    auto* provider = eng_->Get<GameServicesProvider>();
    // Has to come before IssueSecret, which gives an empty string for anyone but the player signed
    // in on the device.
    local_->server().SetLocalGameServicesPlayer("g12345");
    std::string secret = provider->IssueSecret("g12345");
    std::string guest = DeviceLogin("phone");
    auto link = Run(&Backend::AddUsernamePassword,
                    AddUsernamePasswordRequest{guest, GameServicesEmail(provider->LocalPlayerId()), secret});
    ASSERT_TRUE(link.ok());
    api().ForgetSession();
    // Creation is off, so success proves that the link made above was found.
    auto login = Run(&Backend::LoginWithGameServices, GameServicesLoginRequest{"g12345", secret, false});
    ASSERT_TRUE(login.ok());
    EXPECT_EQ(login.value->playerId, guest);
    auto info = Run(&Backend::GetAccountInfo, AccountInfoRequest{});
    ASSERT_TRUE(info.ok());
    EXPECT_TRUE(info.value->gameServicesLinked);

    // The secret for "g999" is a valid one, so the login gets past the credential check and fails
    // only because no account is linked.
    local_->server().SetLocalGameServicesPlayer("g999");
    auto unknown = Run(&Backend::LoginWithGameServices,
                       GameServicesLoginRequest{"g999", provider->IssueSecret("g999"), false});
    EXPECT_EQ(unknown.code(), ErrorCode::AccountNotFound);
}

TEST_F(BackendTest, ForgettingTheSessionLogsOutButCallsAlreadySentStillAnswer) {
    DeviceLogin("dev");
    // Shared by both callbacks, which hold copies of the pointer, so the record stays alive until
    // the answer comes.
    auto a = std::make_shared<Answer<ServerTimeResult>>();
    // Sent directly and not through Run, which would step frames until the answer and leave no
    // moment to drop the session in between.
    api().GetServerTime(
        {}, [a](const ServerTimeResult& r) { a->value = r, ++a->count; },
        [a](const Error& e) { a->error = e, ++a->count; }, Backend::Unowned());
    api().ForgetSession();
    EXPECT_FALSE(api().IsLoggedIn());
    Frames(2);
    EXPECT_TRUE(a->ok()) << "sent while logged in";
    // The same request sent after the session was dropped is refused, so what counts is the state
    // at sending.
    EXPECT_EQ(Run(&Backend::GetServerTime, ServerTimeRequest{}).code(), ErrorCode::NotLoggedIn);
    DeviceLogin("dev");
    EXPECT_TRUE(api().IsLoggedIn());
}

TEST_F(BackendTest, ProgressSurvivesARestart) {
    auto reg = Run(&Backend::RegisterUser, RegisterRequest{"keep@example.com", "keep-me-1", "", "Keeper"});
    ASSERT_TRUE(reg.ok());
    // The value is JSON text whose inner "Map" is itself a string of JSON. It is compared as text
    // after the restart, so it must come back character for character.
    ASSERT_TRUE(Write("Map", R"({"Map":"{\"LastStage\":12}"})").ok());
    ASSERT_TRUE(Submit("hunter", 12).ok());
    ASSERT_TRUE(Run(&Backend::UpdateAvatarUrl, AvatarRequest{"52003"}).ok());
    Restart();
    // The session lives only in the client; accounts and progress come from the data folder.
    EXPECT_FALSE(api().IsLoggedIn());
    auto login = Run(&Backend::LoginWithEmail, EmailLoginRequest{"keep@example.com", "keep-me-1"});
    ASSERT_TRUE(login.ok());
    EXPECT_EQ(login.value->playerId, reg.value->playerId);
    EXPECT_EQ(Read("Map"), R"({"Map":"{\"LastStage\":12}"})");
    auto info = Run(&Backend::GetAccountInfo, AccountInfoRequest{});
    ASSERT_TRUE(info.ok());
    EXPECT_EQ(info.value->displayName, "Keeper");
    EXPECT_EQ(info.value->avatarUrl, "52003");
    // One entry around the player is the player's own row, which gives the submitted value back.
    auto board = Run(&Backend::GetLeaderboardAroundPlayer, LeaderboardAroundPlayerRequest{"hunter", 1, {}});
    ASSERT_TRUE(board.ok());
    ASSERT_EQ(board.value->leaderboard.size(), 1u);
    EXPECT_EQ(board.value->leaderboard[0].statValue, 12);
}

TEST_F(BackendTest, NoCallReadsOrWritesAnotherPlayersData) {
    std::string a = DeviceLogin("device-a");
    ASSERT_TRUE(Write("Inventory", R"({"Money":"{\"Gold\":5}"})").ok());
    ASSERT_TRUE(Submit("sanctuary", 9).ok());
    ASSERT_TRUE(Run(&Backend::UpdateUserTitleDisplayName, DisplayNameRequest{"PlayerA"}).ok());

    // Replaces the session of the first player; from here on the client acts for the second one.
    std::string b = DeviceLogin("device-b");
    ASSERT_NE(a, b);
    auto own = Run(&Backend::GetUserData, GetUserDataRequest{});
    ASSERT_TRUE(own.ok());
    EXPECT_TRUE(own.value->data.empty());
    // A request without a player id reads the caller's own data; naming another player's id is
    // refused outright, not answered with an empty result.
    EXPECT_EQ(Run(&Backend::GetUserData, GetUserDataRequest{a, {}}).code(), ErrorCode::NotAuthorized);
    // Uses the same record key and statistic as the first player, so a write filed under the wrong
    // player would overwrite the values checked at the end.
    ASSERT_TRUE(Write("Inventory", R"({"Money":"{\"Gold\":1}"})").ok());
    ASSERT_TRUE(Submit("sanctuary", 2).ok());
    ASSERT_TRUE(Run(&Backend::UpdateAvatarUrl, AvatarRequest{"1001"}).ok());
    auto mine = Run(&Backend::GetAccountInfo, AccountInfoRequest{});
    ASSERT_TRUE(mine.ok());
    EXPECT_EQ(mine.value->playerId, b);

    // Read from the server itself, since the client is logged in as the second player and may not
    // ask for these.
    EXPECT_EQ(local_->server().UserRecord(a, "Inventory"), R"({"Money":"{\"Gold\":5}"})");
    EXPECT_EQ(local_->server().StatisticValue(a, "sanctuary"), 9);
    EXPECT_EQ(local_->server().DisplayNameOf(a), "PlayerA");
    EXPECT_EQ(local_->server().StatisticValue(b, "sanctuary"), 2);
}

}  // namespace
}  // namespace backendtest
