// The start-up scene against the emulated backend: language, first and later runs, each login mode with its
// failures, the wipe, the version gate, suspension, the loading bar and the back key.
#include <algorithm>

#include "platform/backend/GameServicesProvider.h"
#include "platform/engine/Input.h"
#include "platform/services/Device.h"
#include "platform/services/MobileServices.h"
#include "tests/core/StartupFixture.h"

using Phase = LoadingScript::Phase;

namespace {

// The plain-store lines of a dump ("plain KEY TYPE VALUE"), and the scrambled ones.
std::vector<std::string> Lines(const std::vector<std::string>& dump, const std::string& prefix) {
    std::vector<std::string> out;
    // Searching backwards from position 0 can match at the start of the line and nowhere else, so
    // a prefix that appears later in a line does not count.
    for (const auto& l : dump)
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

}  // namespace

// A stored 0 stands for no stored value. The language is then taken from the device, Korean giving
// 2 and the other two languages tried giving 1, and written to the store; a stored value wins over
// the device.
TEST_F(StartupTest, FirstRunTakesTheDeviceLanguageAndLaterValuesStay) {
    struct Case {
        const char* device;
        int stored;
        int after;
        const char* code;
    } cases[] = {
        {"Korean", 0, 2, "kr"},  {"English", 0, 1, "en"},
        {"German", 0, 1, "en"},  {"Korean", 1, 1, "en"},  // chosen before: kept
        {"English", 2, 2, "kr"},                          // chosen before: kept
        {"Korean", 7, 7, "en"},  // any other value reads English and is not rewritten
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + std::to_string(c.stored));
        Restart();
        // The data folder outlives the restart, so the language written by the case before must be
        // removed or this one would not be a first run.
        plain().DeleteAll();
        // Has to follow Restart, since Start sets the device to English, and come before Open,
        // which runs the frames that read it.
        device_->SetSystemLanguage(c.device);
        if (c.stored) plain().SetInt("Language", c.stored);
        Open();
        EXPECT_EQ(plain().GetInt("Language"), c.after);
        EXPECT_EQ(Localizer::LocalizerManager::SelectedLanguage(), c.code);
    }
}

// Returning is not called here, so neither the story nor a login mode is stored and the start-up
// takes its longest path.
TEST_F(StartupTest, NewPlayerSeesStoryThenTermsThenPlaysAsGuest) {
    device_->SetSystemLanguage("Korean");
    Open();
    // The story comes 1.5 s after the start, and no failure timer runs while it is up.
    Wait(1.4);
    EXPECT_FALSE(Shown("StoryOb"));
    // Open has already run two frames, so the checks fall at about 1.43 s and 1.63 s, on either
    // side of the 1.5 s.
    Wait(0.2);
    ASSERT_TRUE(Shown("StoryOb"));
    EXPECT_EQ(TextOf("storyPageTxt"), "페이지 1 / 7");
    // Longer than the roughly 4 s after which the failure line shows in other tests, so an empty
    // line proves that the timer is held back.
    Wait(5);
    EXPECT_EQ(TextOf("InfoTxt"), "");
    EXPECT_EQ(Calls("devicelogin"), 0);

    ASSERT_TRUE(Tap("StaryPageNext_777"));
    EXPECT_EQ(plain().GetInt("Story"), 1);
    EXPECT_FALSE(Shown("StoryOb"));
    Wait(0.5);
    // A device login, then the terms pop-up for a player with no login mode yet.
    EXPECT_EQ(Calls("devicelogin"), 1);
    ASSERT_TRUE(Shown("PupUp_EULA"));
    EXPECT_FALSE(Shown("LoginOb"));
    ASSERT_TRUE(Tap("OnEULAPopUp_2"));
    // Opening the terms text leaves the pop-up in place, so the agreement can still be tapped
    // next. The link ends in ko because the device language is Korean.
    EXPECT_EQ(device_->Links().back(), "https://herotd.invalid/terms/ko");
    ASSERT_TRUE(Tap("OnEULAPopUp_1"));
    EXPECT_FALSE(Shown("PupUp_EULA"));
    ASSERT_TRUE(Shown("LoginOb"));

    ASSERT_TRUE(Tap("guestLogin"));
    EXPECT_EQ(plain().GetInt("Login"), 1);
    EXPECT_EQ(Calls("devicelogin"), 1);  // the guest continues with the device login it already has
    ASSERT_TRUE(ReachLobby());
    EXPECT_FALSE(GameData::Instance().PlayFabID.empty());
    EXPECT_EQ(Calls("titledata"), 1);
    EXPECT_EQ(Calls("getuserdata"), 1);
    EXPECT_EQ(eng_->scenes().loadCount(), 2);  // the start-up, then the lobby once
}

// 444 is the stored mode that asks for the terms straight away: they are up after Open's two
// frames, with no login wait before them, and the mode is back to 0.
TEST_F(StartupTest, TermsChoiceClearsTheFailureLineAndAnyOtherChoiceQuits) {
    Returning(444);
    Open();
    EXPECT_TRUE(Shown("PupUp_EULA"));
    EXPECT_EQ(plain().GetInt("Login"), 0);
    // Unlike the story, the terms pop-up does not hold the failure timer back, so the line appears
    // behind it after about 4 s.
    Wait(4.1);
    EXPECT_EQ(TextOf("InfoTxt"), "Please restart after checking the internet.");
    ASSERT_TRUE(Tap("OnEULAPopUp_3"));
    EXPECT_EQ(TextOf("InfoTxt"), "");
    EXPECT_TRUE(device_->quitRequested());
}

// Seeds settings next to values that belong to an account, logs in, then compares everything left.
// MapDeck, Em, Gold and the password are the ones that must go.
TEST_F(StartupTest, LoginWipeKeepsExactlyTheSettings) {
    Returning(1);
    plain().SetFloat("OptionBgm", -0.5f);
    plain().SetFloat("OptionSe", -0.25f);
    plain().SetInt("OptionEstage", 1);
    plain().SetInt("Review", 10);
    plain().SetInt("GameX2", 1);
    plain().SetInt("Push", 1);
    plain().SetInt("ProfileIcon", 51003);
    plain().SetInt("SelectTeam", 2);
    plain().SetInt("MapDeck", 30512);
    plain().SetString("Em", "old@example.com");
    scrambled().SetInt("Gold", 999);
    core::Credentials().Set(core::keys::kPasswordCredential, "old-password");
    Open();
    ASSERT_TRUE(ReachLobby());
    auto dump = store::DumpLines(plain(), scrambled());
    // The whole list is compared, so a key that wrongly survives fails the test just like a
    // setting that is lost. A new setting meant to survive the login has to be added here, in name
    // order.
    EXPECT_EQ(Lines(dump, "plain "), (std::vector<std::string>{
                                         "plain GameX2 int 1",
                                         "plain Language int 1",
                                         "plain Login int 1",
                                         "plain OptionBgm float -0.5",
                                         "plain OptionEstage int 1",
                                         "plain OptionSe float -0.25",
                                         "plain ProfileIcon int 51003",
                                         "plain Push int 1",
                                         "plain Review int 10",
                                         "plain SelectTeam int 2",
                                         "plain Story int 1",
                                     }));
    // Game state is what the backend holds (a new account: nothing but its suspension value) plus the title
    // data's coupons.
    for (const auto& l : Lines(dump, "store "))
        EXPECT_TRUE(l.rfind("store ServerCoupon", 0) == 0 || l == "store Ben int 0") << l;
    EXPECT_FALSE(core::Credentials().Get(core::keys::kPasswordCredential));
}

TEST_F(StartupTest, ReturningGuestIsRestoredWithoutAPopUp) {
    Returning(1);
    Open();
    ASSERT_TRUE(ReachLobby());
    std::string id = GameData::Instance().PlayFabID;
    backend::UpdateUserDataRequest save;
    save.data["UserRank"] = R"({"UserRank":7,"UserRankExp":40,"StarGetKey":2})";
    // Saves straight to the backend under the session the start-up opened, past the game's own
    // stores, so the later value 7 can have come from nowhere else.
    local_->UpdateUserData(
        save, [](const backend::UpdateUserDataResult&) {}, [](const backend::Error&) {},
        backend::Backend::Unowned());
    // Lets the save be carried out before the restart replaces the backend object.
    Frames(2);

    // Returning is not needed again: the login mode and the story mark are in the data folder, and
    // so is the backend's account.
    Restart();
    scrambled().SetInt("UserRank", 1);  // a local value the backend's copy replaces
    Open();
    Wait(0.2);
    EXPECT_FALSE(Shown("PupUp_EULA"));
    EXPECT_FALSE(Shown("LoginOb"));
    ASSERT_TRUE(ReachLobby());
    EXPECT_EQ(GameData::Instance().PlayFabID, id);  // the same device account
    EXPECT_EQ(scrambled().GetInt("UserRank"), 7);
    EXPECT_EQ(scrambled().GetInt("StarGetKey"), 2);
}

TEST_F(StartupTest, EmailSignInRegistersANewAddressAndLaterRunsLogInWithIt) {
    Returning(0);
    Open();
    Wait(0.5);
    ASSERT_TRUE(Tap("OnEULAPopUp_1"));
    ASSERT_TRUE(Tap("emailLogin"));
    ASSERT_TRUE(Shown("PupUp_SigninOb"));
    Find("inputSigninEmail")->GetComponent<engine::InputField>()->SetText("player@example.com");
    Find("inputSigninPw")->GetComponent<engine::InputField>()->SetText("secret-pass");
    ASSERT_TRUE(Tap("EmailSignin"));
    ASSERT_TRUE(ReachLobby());
    EXPECT_EQ(Calls("register"), 1);  // an unknown address is registered, then logged in
    // The first login fails on the unknown address, the registration follows, and the second login
    // opens the new account.
    EXPECT_EQ(Calls("emaillogin"), 2);
    EXPECT_EQ(plain().GetInt("Login"), 3);
    EXPECT_EQ(plain().GetString("Em"), "player@example.com");
    EXPECT_EQ(core::Credentials().Get(core::keys::kPasswordCredential).value_or(""), "secret-pass");
    // The password may be in the credential store alone; a copy under any key of the other two
    // stores would show in the dump.
    for (const auto& l : store::DumpLines(plain(), scrambled()))
        EXPECT_EQ(l.find("secret-pass"), std::string::npos) << l;
    std::string id = GameData::Instance().PlayFabID;

    Restart();
    Open();
    ASSERT_TRUE(ReachLobby());
    EXPECT_FALSE(Shown("PupUp_SigninOb"));
    // The request log starts afresh with the restart, so this counts the second run alone: the
    // stored address and password were enough.
    EXPECT_EQ(Calls("register"), 0);
    EXPECT_EQ(GameData::Instance().PlayFabID, id);
    EXPECT_EQ(plain().GetInt("Login"), 3);
}

TEST_F(StartupTest, EmailRefusalsKeepTheModeAndAnUnreachableBackendChangesNothing) {
    // An account to be refused against.
    backend::RegisterRequest reg{"taken@example.com", "right-pass", "", ""};
    local_->RegisterUser(
        reg, [](const backend::RegisterResult&) {}, [](const backend::Error&) {},
        backend::Backend::Unowned());
    Frames(2);
    local_->ForgetSession();
    // One sign-in attempt and what it must leave behind. A refusal keeps mode 3 with a message and
    // a sound, while a failed connection goes back to mode 0 and shows the general failure line
    // instead.
    struct Case {
        const char* name;
        const char* email;
        const char* password;
        bool backendDown;
        int loginAfter;
        bool refusedSound;
        const char* message;
    } cases[] = {
        // The address is registered already: the mode and the pop-up stay for another try.
        {"wrong password", "taken@example.com", "wrong-pass", false, 3, true,
         "The ID and password format is incorrect. Or this email is already registered."},
        {"invalid address", "not-an-address", "some-pass", false, 3, true,
         "The ID and password format is incorrect. Or this email is already registered."},
        {"invalid password", "new@example.com", "abc", false, 3, true,
         "The ID and password format is incorrect. Or this email is already registered."},
        // Nothing was decided: no registration, the earlier mode is back, the failure line shows.
        {"backend down", "new@example.com", "some-pass", true, 0, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // Removes the mode 3 a refused case leaves behind; the account to be refused against lives
        // in the backend and stays.
        plain().DeleteAll();
        Returning(0);
        Open();
        Wait(0.5);
        ASSERT_TRUE(Tap("OnEULAPopUp_1"));
        ASSERT_TRUE(Tap("emailLogin"));
        // Leaves the device login of the start-up out of the count, so Calls below covers this one
        // attempt.
        local_->ClearRequestLog();
        // Fails one request of whatever kind comes next, which is the email login. The retry at
        // the end of the case therefore meets a working backend.
        if (c.backendDown) local_->FailNext("all", 1);
        Script().SignInWithEmail(c.email, c.password);
        Wait(1);
        EXPECT_EQ(Script().phase(), Phase::Stopped);
        EXPECT_EQ(plain().GetInt("Login"), c.loginAfter);
        EXPECT_TRUE(Shown("PupUp_SigninOb"));
        EXPECT_EQ(TextOf("SigninMessageTxt"), c.message);
        EXPECT_EQ(Sounds("IE007"), c.refusedSound ? 1 : 0);
        // A failed login does not tell a wrong password from an unknown address, so each refused
        // case goes on to one registration, and its refusal decides the message. Without an answer
        // to the login there is no registration.
        EXPECT_EQ(Calls("register"), c.backendDown ? 0 : 1);
        EXPECT_EQ(TextOf("InfoTxt"), c.backendDown ? "Please restart after checking the internet." : "");
        EXPECT_FALSE(core::Credentials().Get(core::keys::kPasswordCredential));
        EXPECT_NE(scene(), "TitleScene");
        if (c.backendDown) {
            // Once the backend answers again, confirming again gets the player in.
            Script().SignInWithEmail(c.email, c.password);
            EXPECT_TRUE(ReachLobby());
        }
    }
}

TEST_F(StartupTest, OtherRegistrationRefusalsFallBackToTheDeviceLoginAndTheTerms) {
    // The device account's id is the user name of a registration: a second address from the same device
    // meets a taken user name.
    Returning(0);
    Open();
    Wait(0.5);
    ASSERT_TRUE(Tap("OnEULAPopUp_1"));
    Script().SignInWithEmail("first@example.com", "first-pass");
    ASSERT_TRUE(ReachLobby());
    Restart();
    // The first run stored mode 3, which would log in by email at once. Mode 0 brings the terms
    // and the login choice back.
    Returning(0);
    Open();
    Wait(0.5);
    ASSERT_TRUE(Tap("OnEULAPopUp_1"));
    // The start-up has already made a device login of its own, so the fallback is measured as one
    // more than this.
    int deviceLogins = Calls("devicelogin");
    Script().SignInWithEmail("second@example.com", "second-pass");
    Wait(1);
    EXPECT_EQ(plain().GetInt("Login"), 0);
    EXPECT_EQ(Calls("devicelogin"), deviceLogins + 1);
    EXPECT_TRUE(Shown("PupUp_EULA"));
    // Both pop-ups are up together here, since the fallback shows the terms again while the
    // sign-in form is still open.
    EXPECT_TRUE(Shown("PupUp_SigninOb"));
    EXPECT_EQ(Sounds("IE007"), 1);
    // Closing the sign-in pop-up leaves the terms to be answered.
    ASSERT_TRUE(Tap("emailLoginExit"));
    EXPECT_FALSE(Shown("PupUp_SigninOb"));
    EXPECT_TRUE(Shown("PupUp_EULA"));
}

// Here the terms are already agreed to, so closing the form leads back to the login choice and not
// to the terms, as it does after a refused registration.
TEST_F(StartupTest, ClosingTheSignInFormShowsTheLoginChoiceAgain) {
    Returning(0);
    Open();
    Wait(0.5);
    ASSERT_TRUE(Tap("OnEULAPopUp_1"));
    ASSERT_TRUE(Tap("emailLogin"));
    ASSERT_TRUE(Tap("emailLoginExit"));
    EXPECT_FALSE(Shown("PupUp_SigninOb"));
    EXPECT_TRUE(Shown("LoginOb"));
    EXPECT_EQ(Script().phase(), Phase::LoginChoice);
}

TEST_F(StartupTest, GameServicesLogInWithTheIssuedSecretNeverThePublicId) {
    Returning(0);
    Open();
    Wait(0.5);
    ASSERT_TRUE(Tap("OnEULAPopUp_1"));
    ASSERT_TRUE(Tap("GoogleLogin"));
    ASSERT_TRUE(ReachLobby());
    std::string player = mobile_->LocalPlayerId();
    EXPECT_EQ(plain().GetInt("Login"), 2);
    // The address is derived from the public player id, so anyone who knows the id can work it
    // out; the password must be something else.
    EXPECT_EQ(plain().GetString("Em"), backend::GameServicesEmail(player));
    EXPECT_NE(mobile_->IssuedSecret(), player);
    EXPECT_FALSE(core::Credentials().Get(core::keys::kPasswordCredential));  // issued again at every start
    // The public id alone opens nothing.
    local_->ForgetSession();
    bool opened = false;
    local_->LoginWithEmail(
        {backend::GameServicesEmail(player), player}, [&](const backend::LoginResult&) { opened = true; },
        [](const backend::Error&) {}, backend::Backend::Unowned());
    // Gives the reply time to arrive; without these frames opened would be false whatever the
    // backend decided.
    Frames(2);
    EXPECT_FALSE(opened);

    std::string id = GameData::Instance().PlayFabID;
    Restart();
    Open();
    ASSERT_TRUE(ReachLobby());
    EXPECT_EQ(GameData::Instance().PlayFabID, id);
    // The later run gets into the same account with a newly issued secret and without registering
    // again.
    EXPECT_EQ(Calls("register"), 0);
}

TEST_F(StartupTest, RefusedGameServicesSignInIsRetriedABoundedNumberOfTimes) {
    Returning(2);
    // Initialised while sign-in still works and switched off afterwards, so what gets refused is
    // the sign-in itself and not the set-up before it.
    mobile_->Initialise();
    Frames(2);
    ASSERT_TRUE(mobile_->IsInitialised());
    mobile_->SetSignInAvailable(false);
    Open();
    Wait(6);
    int clicks = Sounds("IE001");
    EXPECT_EQ(clicks, 11);  // the first try and ten retries, each with its click
    // The 6 s before were enough for all the tries; three more seconds without a click show that
    // they have ended and are not just spaced out.
    Wait(3);
    EXPECT_EQ(Sounds("IE001"), clicks);
    EXPECT_EQ(plain().GetInt("Login"), 2);  // the player's mode stays
    EXPECT_EQ(TextOf("InfoTxt"), "Please restart after checking the internet.");
    // Mode 2 stays stored for the next start, yet the choice is offered so that the player is not
    // stuck in this one.
    EXPECT_TRUE(Shown("LoginOb"));
    // The player may take another way in.
    ASSERT_TRUE(Tap("guestLogin"));
    EXPECT_TRUE(ReachLobby());
    EXPECT_EQ(plain().GetInt("Login"), 1);
}

TEST_F(StartupTest, ASignInEventOrASecondLoginNeverStartsASecondFlow) {
    Returning(1);
    // With a second for each reply the phases can be hit by time: at about 0.3 s the guest login
    // is still open, and at about 1.3 s it is answered while the title data, due at about 2 s, is
    // not.
    local_->SetLatency(1);
    Open();
    // The platform signs the player in on its own while the guest login is under way.
    mobile_->Initialise();
    Wait(0.3);
    EXPECT_EQ(Calls("emaillogin"), 0);
    EXPECT_EQ(Calls("gameslogin"), 0);
    Wait(1);  // logged in: the title data is on its way
    ASSERT_EQ(Script().phase(), Phase::TitleData);
    Script().guestLogin();
    Script().GoogleLogin();
    Script().SignInWithEmail("x@example.com", "whatever-pass");
    Script().StartLoading();  // only the end of the restore starts the load
    // Gives a call that was wrongly accepted time to change the phase or send a request before the
    // checks.
    Frames(3);
    EXPECT_EQ(Script().phase(), Phase::TitleData);
    ASSERT_TRUE(ReachLobby());
    // One request of each kind and two scene loads over the whole run: none of the extra calls
    // above was queued and carried out later.
    EXPECT_EQ(Calls("devicelogin"), 1);
    EXPECT_EQ(Calls("emaillogin"), 0);
    EXPECT_EQ(Calls("titledata"), 1);
    EXPECT_EQ(Calls("getuserdata"), 1);
    EXPECT_EQ(plain().GetInt("Login"), 1);
    EXPECT_EQ(eng_->scenes().loadCount(), 2);
}

TEST_F(StartupTest, LogoutShowsTheTermsAtOnceAndTheGuestLogsInAfresh) {
    Returning(1);
    Open();
    ASSERT_TRUE(ReachLobby());
    std::string id = GameData::Instance().PlayFabID;
    // Mode 444 is written and the scene loaded again within the same process, so the backend still
    // holds the session of the first login when the start-up begins.
    plain().SetInt("Login", 444);
    eng_->scenes().LoadScene("LogoScene");
    Frames(2);
    // Drops the first login from the count, so the single device login below is the one the guest
    // choice makes.
    local_->ClearRequestLog();
    EXPECT_TRUE(Shown("PupUp_EULA"));
    EXPECT_FALSE(local_->IsLoggedIn());
    ASSERT_TRUE(Tap("OnEULAPopUp_1"));
    ASSERT_TRUE(Tap("guestLogin"));
    ASSERT_TRUE(ReachLobby());
    // A new player's guest choice goes on with the login already made; after a logout that session
    // is closed, so a new one is needed. It is the same device, hence the same account id.
    EXPECT_EQ(Calls("devicelogin"), 1);
    EXPECT_EQ(GameData::Instance().PlayFabID, id);
    EXPECT_EQ(plain().GetInt("Login"), 1);
}

// The installed version is 172, and the backend's number is the lowest one accepted: 172 and 100
// let the player in, 173 and 180 do not. The text puts an underscore between the digits, so 180
// reads 1_8_0.
TEST_F(StartupTest, VersionGate) {
    struct Case {
        const char* version;
        int language;
        bool passes;
        const char* required;
        const char* installed;
    } cases[] = {
        {"172", 1, true, "", ""},
        {"100", 1, true, "", ""},
        {"180", 1, false, "New Ver.1_8_0", "Ver.1_7_2"},
        {"173", 2, false, "신규 버전 Ver.1_7_3", "Ver.1_7_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Restart();
        local_->SetTitleData("GameVer_And", c.version);
        Returning(1);
        // Must follow Returning, which stores language 1.
        plain().SetInt("Language", c.language);
        Open();
        if (c.passes) {
            EXPECT_TRUE(ReachLobby());
            EXPECT_EQ(GameData::Instance().ServerGameVer, std::stoi(c.version));
            continue;
        }
        // Long enough for the failure line to have come up, so the empty text below shows that
        // this stop is not treated as a lost connection.
        Wait(5);
        EXPECT_EQ(Script().phase(), Phase::UpdateRequired);
        EXPECT_TRUE(Shown("UpdateOb"));
        EXPECT_EQ(TextOf("UpdateVerTxt"), c.required);
        EXPECT_EQ(TextOf("UpdateVerTxt2"), c.installed);
        EXPECT_EQ(TextOf("InfoTxt"), "");
        // The gate comes before the user data, so an outdated game asks for none of it.
        EXPECT_EQ(Calls("getuserdata"), 0);
        EXPECT_NE(scene(), "TitleScene");
        ASSERT_TRUE(Tap("UpdateButton"));
        EXPECT_EQ(device_->Links().back(), "https://herotd.invalid/store");
    }
}

TEST_F(StartupTest, TitleDataWithoutAVersionStopsAndWithoutCouponsGoesOn) {
    Returning(1);
    // The dots keep this from being read as a version number. The start-up stops there instead of
    // letting the player in unchecked.
    local_->SetTitleData("GameVer_And", "1.7.2");
    Open();
    Wait(5);
    EXPECT_EQ(Script().phase(), Phase::Stopped);
    EXPECT_EQ(TextOf("InfoTxt"), "Please restart after checking the internet.");
    EXPECT_EQ(Calls("getuserdata"), 0);

    Restart();
    local_->SetTitleData("GameVer_And", "172");
    // Coupons are optional: text that cannot be parsed leaves them empty and the start-up goes on.
    local_->SetTitleData("CP", "not json");
    Open();
    EXPECT_TRUE(ReachLobby());
    EXPECT_EQ(scrambled().GetString("ServerCoupon1"), "");
}

TEST_F(StartupTest, LateAndLostRepliesStillMoveTheStartUpOn) {
    Returning(1);
    local_->SetLatency(5);
    Open();
    Wait(4.1);
    EXPECT_EQ(TextOf("InfoTxt"), "Please restart after checking the internet.");
    // The failure line is a notice and does not end the flow. Login, title data and user data take
    // about 5 s each, some 15 s in all before the bar, so the usual limit of 10 s would be too
    // short.
    ASSERT_TRUE(ReachLobby(30));

    // Failed title data and user data are asked for again.
    Restart();
    Returning(1);
    // One failure for each of the two requests, so a single repeat of each is enough to get
    // through.
    local_->FailNext("titledata", 1);
    local_->FailNext("getuserdata", 1);
    Open();
    ASSERT_TRUE(ReachLobby(10)) << LoadingScript::PhaseName(Script().phase());
}

TEST_F(StartupTest, SuspendedAccountStopsWithItsText) {
    Returning(1);
    Open();
    ASSERT_TRUE(ReachLobby());
    // Set on the backend under the account's id, so the next start finds it after a login that
    // itself succeeds.
    local_->server().SetSuspension(GameData::Instance().PlayFabID, 1);
    Restart();
    plain().SetInt("Language", 2);
    Open();
    Wait(2);
    EXPECT_EQ(Script().phase(), Phase::Suspended);
    EXPECT_EQ(TextOf("InfoTxt"), "운영팀에 의해 정지된 계정입니다.");
    // Passes the time at which the failure line would appear; it must not replace the reason the
    // player was given.
    Wait(4);
    EXPECT_EQ(TextOf("InfoTxt"), "운영팀에 의해 정지된 계정입니다.");
    EXPECT_NE(scene(), "TitleScene");
    EXPECT_FALSE(Shown("loadingBar"));
}

TEST_F(StartupTest, LoadingBarFillsOverAboutASecondWhileTheBackKeyTogglesTheExitPopUp) {
    Returning(1);
    Open();
    // Steps one frame at a time so that the measured start is the first frame seen in the loading
    // phase. The limit of 600 frames, 10 s, keeps a stuck start-up from hanging the test.
    for (int i = 0; i < 600 && Script().phase() != Phase::Loading; ++i) Frames(1);
    ASSERT_EQ(Script().phase(), Phase::Loading);
    EXPECT_TRUE(Shown("loadingBar"));
    double start = eng_->unscaledTime();
    eng_->input().BackKey();
    Frames(1);
    EXPECT_TRUE(Shown("EndPopUpOb"));
    EXPECT_EQ(Sounds("IE002"), 1);
    std::string last;
    while (eng_->unscaledTime() - start < 3) {
        Frames(1);
        // Leaves before the text is read, because the bar goes with its scene; last keeps the
        // final text seen while it was there.
        if (scene() == "TitleScene") break;
        last = TextOf("loadingTxt");
    }
    ASSERT_EQ(scene(), "TitleScene");
    // The lobby replaces the scene in the frame the bar is full.
    EXPECT_EQ(last.rfind("Loading...9", 0), 0u) << last;
    // The bar follows the load, then fills within a second of accumulated frame time.
    EXPECT_GT(eng_->unscaledTime() - start, 0.4);
    EXPECT_LT(eng_->unscaledTime() - start, 1.1);
}

TEST_F(StartupTest, ExitPopUpClosesWithItsControlAndExitQuits) {
    Returning(0);
    Open();
    Wait(0.5);
    eng_->input().BackKey();
    Frames(1);
    ASSERT_TRUE(Shown("EndPopUpOb"));
    ASSERT_TRUE(Tap("endPopupClose"));
    EXPECT_FALSE(Shown("EndPopUpOb"));
    // From here the key alone is used: this press opens the pop-up, the second closes it and the
    // third opens it for the exit. A frame follows each press so that the start-up reads it.
    eng_->input().BackKey();
    Frames(1);
    eng_->input().BackKey();
    Frames(1);
    EXPECT_FALSE(Shown("EndPopUpOb"));
    eng_->input().BackKey();
    Frames(1);
    ASSERT_TRUE(Tap("endPopupExit"));
    EXPECT_TRUE(device_->quitRequested());
}
