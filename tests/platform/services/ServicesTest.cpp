// The device services: game-services sign-in, notifications, analytics, the social SDK and the device.
#include <gtest/gtest.h>

#include "platform/backend/GameServicesProvider.h"
#include "platform/engine/Engine.h"
#include "platform/services/Services.h"

namespace {

// Exercises the services that Install hands to an engine, with a fake game-services platform in
// place of a real one. Requests are direct calls, but sign-in results and the social SDK's ready
// signal arrive when Frame steps the engine. The sign-in tests therefore register listeners, make
// the request, step a frame and then check. Callbacks are tied to an owner, or to Unowned(), and
// the services keep records that the tests compare as text.
class FakeProvider : public backend::GameServicesProvider {
  public:
    std::string LocalPlayerId() override { return "g42"; }
    // Builds the secret from the id it is given, so a test can tell that the signed-in player's id
    // was passed on: g42 yields secret-for-g42.
    std::string IssueSecret(std::string_view id) override { return "secret-for-" + std::string(id); }
};

class ServicesTest : public ::testing::Test {
  protected:
    engine::Engine eng;
    // Install needs a live engine, and members are initialised in the order they are declared, so
    // eng must stay above this one.
    services::Installed s = services::Install(eng);
    void Frame() { eng.Step(1.0f / 60); }
};

TEST_F(ServicesTest, InstallProvidesEveryServiceToTheEngine) {
    // Compares addresses: the engine must hand out the very objects in s, not copies of them.
    EXPECT_EQ(eng.Get<services::MobileServices>(), &s.mobile);
    EXPECT_EQ(eng.Get<services::Analytics>(), &s.analytics);
    EXPECT_EQ(eng.Get<services::SocialSdk>(), &s.social);
    EXPECT_EQ(eng.Get<services::Device>(), &s.device);
}

TEST_F(ServicesTest, InitialisingSignsInAtTheNextFrameAndRaisesTheEvent) {
    // The engine takes ownership of the provider, which is in place before the sign-in request is
    // made.
    eng.Provide<backend::GameServicesProvider>(std::make_unique<FakeProvider>());
    int succeeded = 0, failed = 0;
    s.mobile.AddSignInSucceededListener([&] { ++succeeded; }, services::Unowned());
    s.mobile.AddSignInFailedListener([&] { ++failed; }, services::Unowned());
    s.mobile.Initialise();
    EXPECT_FALSE(s.mobile.IsInitialised());
    EXPECT_EQ(succeeded, 0) << "never inside the call";
    Frame();
    EXPECT_TRUE(s.mobile.IsInitialised());
    EXPECT_EQ(succeeded, 1);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(s.mobile.LocalPlayerId(), "g42");
    EXPECT_EQ(s.mobile.IssuedSecret(), "secret-for-g42");
    EXPECT_NE(s.mobile.IssuedSecret(), s.mobile.LocalPlayerId());
}

TEST_F(ServicesTest, WithoutAPlatformOrWhenRefusedSigningInFails) {
    int failed = 0;
    // Starts empty, so that the first false shows that the callback answered rather than never
    // having run.
    std::optional<bool> auth;
    s.mobile.AddSignInFailedListener([&] { ++failed; }, services::Unowned());
    s.mobile.Initialise();
    s.mobile.Authenticate([&](bool ok) { auth = ok; }, services::Unowned());
    Frame();
    // Both requests fail for want of a provider, yet the failure listener hears one event, while
    // Authenticate's answer goes to its own callback.
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(auth, false);
    EXPECT_FALSE(s.mobile.IsInitialised());
    EXPECT_EQ(s.mobile.LocalPlayerId(), "");

    eng.Provide<backend::GameServicesProvider>(std::make_unique<FakeProvider>());
    // A provider exists now, but sign-in is switched off, which is a second way to fail. Switching
    // it on and asking once more succeeds, so an earlier refusal is not final.
    s.mobile.SetSignInAvailable(false);
    s.mobile.Authenticate([&](bool ok) { auth = ok; }, services::Unowned());
    Frame();
    EXPECT_EQ(auth, false);
    s.mobile.SetSignInAvailable(true);
    s.mobile.Authenticate([&](bool ok) { auth = ok; }, services::Unowned());
    Frame();
    EXPECT_EQ(auth, true);
    EXPECT_TRUE(s.mobile.IsAuthenticated());
}

TEST_F(ServicesTest, RemovedListenersAndGoneOwnersHearNothing) {
    eng.Provide<backend::GameServicesProvider>(std::make_unique<FakeProvider>());
    int heard = 0;
    // Stands for whatever object a callback belongs to; its lifetime matters, not the int inside.
    auto owner = std::make_shared<int>(0);
    int id = s.mobile.AddSignInSucceededListener([&] { ++heard; }, services::Unowned());
    s.mobile.AddSignInSucceededListener([&] { ++heard; }, owner);
    bool authAnswered = false;
    s.mobile.Authenticate([&](bool) { authAnswered = true; }, owner);
    // The first listener is removed by its id, while the second listener and the Authenticate
    // answer lose their owner before the frame that would run them. A provider is present, so the
    // silence does not come from a sign-in that had no platform.
    s.mobile.RemoveListener(id);
    owner.reset();
    s.mobile.Initialise();
    Frame();
    EXPECT_EQ(heard, 0);
    EXPECT_FALSE(authAnswered);
}

TEST_F(ServicesTest, NotificationsAreRecordedAndCancelledTogether) {
    s.mobile.ScheduleNotification({"free gift", "Come back and get a free gift!", "Noti.test", 3600});
    s.mobile.ScheduleNotification({"Energy is full.", "The energy is full. Come back!", "Noti.test", 540});
    EXPECT_EQ(s.mobile.PendingNotifications().size(), 2u);
    s.mobile.CancelAllNotifications();
    EXPECT_TRUE(s.mobile.PendingNotifications().empty());
    // Cancelling empties the pending list but adds to the records, so both schedule lines remain
    // with cancel all after them. A line puts the fourth field first, then the third, the first
    // and the second.
    EXPECT_EQ(s.mobile.Records(),
              (std::vector<std::string>{
                  "schedule 3600 Noti.test free gift | Come back and get a free gift!",
                  "schedule 540 Noti.test Energy is full. | The energy is full. Come back!", "cancel all"}));
}

TEST_F(ServicesTest, AnalyticsRecordsNamesAndTheIntegerParameter) {
    s.analytics.LogEvent("Hunter_Clear", "Stage", 12);
    s.analytics.LogEvent("BattleField");
    // A parameter is recorded as name=value; without one the record is the bare event name.
    EXPECT_EQ(s.analytics.Records(), (std::vector<std::string>{"Hunter_Clear Stage=12", "BattleField"}));
    ASSERT_EQ(s.analytics.Events().size(), 2u);
    EXPECT_EQ(s.analytics.Events()[0].parameter, "Stage");
    EXPECT_EQ(s.analytics.Events()[0].value, 12);
    EXPECT_FALSE(s.analytics.Events()[1].parameter);
}

TEST_F(ServicesTest, TheSocialSdkIsReadyAtTheNextFrameAndItsHideCallbackDiesWithItsOwner) {
    auto lobby = std::make_shared<int>(0);
    int ready = 0;
    std::vector<bool> shown;
    // Both callbacks come with the one owner. Ready waits for the next frame, while the hide
    // callback runs inside the SimulateHideGame call.
    s.social.Init([&] { ++ready; }, [&](bool v) { shown.push_back(v); }, lobby);
    EXPECT_FALSE(s.social.IsInitialized());
    Frame();
    EXPECT_TRUE(s.social.IsInitialized());
    EXPECT_EQ(ready, 1);
    s.social.ActivateApp();
    s.social.SimulateHideGame(false);
    s.social.SimulateHideGame(true);
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
    // With the owner gone the callback is skipped, so shown keeps its two entries, but the SDK
    // still records the third call as hide.
    lobby.reset();
    s.social.SimulateHideGame(false);
    EXPECT_EQ(shown.size(), 2u);
    EXPECT_EQ(s.social.Records(),
              (std::vector<std::string>{"init", "ready", "activate", "hide", "show", "hide"}));
}

TEST_F(ServicesTest, TheDeviceRecordsLinksQuitAndSleep) {
    std::string opened;
    bool quit = false;
    // Handlers are set before the calls they answer, and both run inside those calls, as no frame
    // is stepped in this test.
    s.device.SetLinkHandler([&](const std::string& u) { opened = u; });
    s.device.SetQuitHandler([&] { quit = true; });
    s.device.OpenUrl("mailto:help@example.com?subject=Help%20Morvane");
    s.device.SetSleepTimeout(services::Device::kNeverSleep);
    s.device.Quit();
    EXPECT_EQ(opened, "mailto:help@example.com?subject=Help%20Morvane");
    EXPECT_TRUE(quit);
    EXPECT_TRUE(s.device.quitRequested());
    EXPECT_EQ(s.device.Links(), (std::vector<std::string>{"mailto:help@example.com?subject=Help%20Morvane"}));
    // Records keep the order of the calls, and kNeverSleep appears as its number, -1.
    EXPECT_EQ(s.device.Records(),
              (std::vector<std::string>{"link mailto:help@example.com?subject=Help%20Morvane", "sleep -1",
                                        "quit"}));
    // The name depends on the machine that runs the test, so the check asks just for some text.
    EXPECT_FALSE(s.device.OperatingSystem().empty());
    s.device.SetSystemLanguage("Korean");
    EXPECT_EQ(s.device.SystemLanguage(), "Korean");
}

}  // namespace
