// When and whether answers arrive: latency, injected failures and drops, owners that go away.
#include <algorithm>

#include "BackendTestSupport.h"

namespace backendtest {
namespace {

// Sends calls through api(), steps the engine frame by frame, and checks when each answer comes
// and whether it comes at all. A test first sets latency, failures or drops on the local backend,
// and each call sent after that is judged by what its handlers counted. Counter's handlers share
// ownership of its counts, so one kept by the backend stays valid after the Counter is gone. Calls
// sent with Backend::Unowned() are answered whatever happens to any owner, while the others go
// silent once their token is released.
struct Counter {
    std::shared_ptr<int> ok = std::make_shared<int>(0);
    std::shared_ptr<int> failed = std::make_shared<int>(0);
    std::shared_ptr<std::optional<Error>> error = std::make_shared<std::optional<Error>>();
    template <class T>
    OnSuccess<T> Ok() {
        return [o = ok](const T&) { ++*o; };
    }
    OnError Err() {
        return [f = failed, e = error](const Error& x) {
            ++*f;
            *e = x;
        };
    }
    // Adds both kinds of answer, so zero means that neither handler has run.
    int total() const { return *ok + *failed; }
};

TEST_F(BackendTest, AnAnswerWaitsForTheLatencyOnUnscaledTimeAndNeverComesInsideTheCall) {
    DeviceLogin("dev");
    local_->SetLatency(0.5);
    eng_->SetTimeScale(0);  // a paused game still hears from the backend
    Counter c;
    double sent = eng_->unscaledTime();
    api().GetServerTime({}, c.Ok<ServerTimeResult>(), c.Err(), Backend::Unowned());
    EXPECT_EQ(c.total(), 0);
    EXPECT_EQ(local_->PendingReplies(), 1u);
    double arrived = -1;
    // Gives up after 120 steps, about two seconds or four times the latency; a missing answer then
    // fails the count below instead of hanging the test.
    for (int i = 0; i < 120 && c.total() == 0; ++i) {
        eng_->Step(1.0f / 60);
        if (c.total()) arrived = eng_->unscaledTime();
    }
    EXPECT_EQ(*c.ok, 1);
    EXPECT_GE(arrived - sent, 0.5 - 1e-6);
    // Answers come out only during a Step, so one that falls due just after a frame waits for the
    // next: up to 1/60 second late, but not early.
    EXPECT_LT(arrived - sent, 0.5 + 1.0 / 60 + 1e-6);

    local_->SetLatency(0);
    api().GetServerTime({}, c.Ok<ServerTimeResult>(), c.Err(), Backend::Unowned());
    eng_->Step(1.0f / 60);
    EXPECT_EQ(*c.ok, 2) << "no latency: the next frame";
}

TEST_F(BackendTest, AnAnswerHandlerThatCallsAgainIsAnsweredInALaterFrame) {
    DeviceLogin("dev");
    Counter inner;
    int64_t frameOfFirst = -1, frameOfSecond = -1;
    Backend* b = &api();
    api().GetServerTime(
        {},
        [&](const ServerTimeResult&) {
            frameOfFirst = eng_->frameCount();
            b->GetServerTime(
                {}, [&](const ServerTimeResult&) { frameOfSecond = eng_->frameCount(); }, inner.Err(),
                Backend::Unowned());
        },
        inner.Err(), Backend::Unowned());
    Frames(3);
    ASSERT_GT(frameOfFirst, 0);
    // A reply queued from inside a handler is left for the next frame, so a handler that keeps
    // calling again cannot hold one frame in an endless loop.
    EXPECT_EQ(frameOfSecond, frameOfFirst + 1);
}

TEST_F(BackendTest, InjectedFailuresAnswerServiceUnavailableAndChangeNothing) {
    DeviceLogin("dev");
    ASSERT_TRUE(local_->FailNext("updateuserdata", 2));
    auto f1 = Write("Map", R"({"v":"1"})");
    EXPECT_EQ(f1.code(), ErrorCode::ServiceUnavailable);
    EXPECT_EQ(f1.error->number(), 2);
    EXPECT_EQ(Write("Map", R"({"v":"2"})").code(), ErrorCode::ServiceUnavailable);
    // The fault names only updateuserdata, so this read gets through, and the missing record shows
    // that neither failed write was stored.
    EXPECT_FALSE(Read("Map"));
    EXPECT_TRUE(Write("Map", R"({"v":"3"})").ok());
    EXPECT_EQ(Read("Map"), R"({"v":"3"})");
    auto lines = local_->RequestLogLines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& l) {
                                return l.find("updateuserdata") != std::string::npos &&
                                       l.find(" failed") != std::string::npos;
                            }),
              2);
}

TEST_F(BackendTest, DroppedCallsAreNeverAnsweredAndNeverApplied) {
    DeviceLogin("dev");
    ASSERT_TRUE(local_->DropNext("updateuserdata"));
    Counter c;
    UpdateUserDataRequest req;
    req.data["Quest"] = "{}";
    api().UpdateUserData(req, c.Ok<UpdateUserDataResult>(), c.Err(), Backend::Unowned());
    // A dropped call queues no reply at all, which shows at once, before any frame has run.
    EXPECT_EQ(local_->PendingReplies(), 0u);
    Frames(600);
    EXPECT_EQ(c.total(), 0);
    EXPECT_FALSE(Read("Quest"));
    // The Read just above logged an entry of its own, so the dropped write is the second from the
    // end.
    EXPECT_EQ(local_->RequestLog()[local_->RequestLog().size() - 2].outcome, "dropped");
    EXPECT_TRUE(Write("Quest", "{}").ok()) << "only the next call was dropped";
}

TEST_F(BackendTest, FaultsNameOneOperationEveryLoginOrEverything) {
    const auto& names = LocalBackend::OperationNames();
    for (const char* n : {"devicelogin", "emaillogin", "gameslogin", "register", "addusername", "accountinfo",
                          "titledata", "getuserdata", "updateuserdata", "updatestatistics", "leaderboard",
                          "aroundplayer", "displayname", "avatar", "coupon", "servertime"})
        EXPECT_NE(std::find(names.begin(), names.end(), n), names.end()) << n;
    // An unknown operation and a count of zero are both turned down with false.
    EXPECT_FALSE(local_->FailNext("nosuchop"));
    EXPECT_FALSE(local_->DropNext("getuserdata", 0));

    // "login" covers every kind of login, so its two failures are used up by one device login and
    // one email login.
    ASSERT_TRUE(local_->FailNext("login", 2));
    EXPECT_EQ(Run(&Backend::LoginWithDeviceId, DeviceLoginRequest{"d", true}).code(),
              ErrorCode::ServiceUnavailable);
    EXPECT_EQ(Run(&Backend::LoginWithEmail, EmailLoginRequest{"a@b.cd", "password"}).code(),
              ErrorCode::ServiceUnavailable);
    EXPECT_FALSE(api().IsLoggedIn());
    EXPECT_EQ(local_->server().PlayerCount(), 0) << "a failed device login creates no account";
    DeviceLogin("d");

    // "all" matches whichever calls come next: title data and the first submission fail, and the
    // second submission goes through.
    ASSERT_TRUE(local_->FailNext("all", 2));
    EXPECT_EQ(Run(&Backend::GetTitleData, TitleDataRequest{}).code(), ErrorCode::ServiceUnavailable);
    EXPECT_EQ(Submit("hunter", 1).code(), ErrorCode::ServiceUnavailable);
    EXPECT_TRUE(Submit("hunter", 1).ok());

    // A failure and a drop for one operation are met in the order they were asked for.
    ASSERT_TRUE(local_->FailNext("servertime"));
    ASSERT_TRUE(local_->DropNext("servertime"));
    Counter c;
    // Of three equal calls the first fails, the second is dropped and the third succeeds, which
    // leaves one failure, one success and one silence.
    for (int i = 0; i < 3; ++i)
        api().GetServerTime({}, c.Ok<ServerTimeResult>(), c.Err(), Backend::Unowned());
    Frames(2);
    EXPECT_EQ(*c.failed, 1);
    EXPECT_EQ(*c.ok, 1);
}

TEST_F(BackendTest, AnAnswerWhoseOwnerHasGoneIsDropped) {
    DeviceLogin("dev");
    local_->SetLatency(0.2);
    auto owner = std::make_shared<int>(1);
    Counter gone, kept;
    api().GetServerTime({}, gone.Ok<ServerTimeResult>(), gone.Err(), owner);
    api().GetServerTime({}, kept.Ok<ServerTimeResult>(), kept.Err(), Backend::Unowned());
    // This is the only release of the token, so the silence that follows also shows that the
    // backend holds no strong reference to it.
    owner.reset();
    Frames(30);
    EXPECT_EQ(gone.total(), 0);
    EXPECT_EQ(*kept.ok, 1);
    EXPECT_EQ(local_->PendingReplies(), 0u);
    EXPECT_EQ(gone.total(), 0);
    Counter empty;
    api().GetServerTime({}, empty.Ok<ServerTimeResult>(), empty.Err(), Owner{});
    Frames(30);
    EXPECT_EQ(empty.total(), 0) << "an empty owner counts as gone: use Backend::Unowned()";

    // The client still takes up the session of a login whose asker has gone.
    api().ForgetSession();
    auto screen = std::make_shared<int>(2);
    api().LoginWithDeviceId({"dev", true}, gone.Ok<LoginResult>(), gone.Err(), screen);
    screen.reset();
    Frames(30);
    EXPECT_EQ(gone.total(), 0);
    // The session is taken from the answer itself, apart from the handlers, so it is set even
    // though neither handler ran.
    EXPECT_TRUE(api().IsLoggedIn());
}

TEST_F(BackendTest, CallsApplyInCallOrderWhateverTheirLatency) {
    DeviceLogin("dev");
    std::vector<int> arrivals;
    local_->SetLatency(1.0);
    UpdateUserDataRequest a;
    a.data["Map"] = R"({"v":"slow"})";
    api().UpdateUserData(
        a, [&](const UpdateUserDataResult&) { arrivals.push_back(1); }, {}, Backend::Unowned());
    // Latency is fixed for a call when it is sent: the first call keeps its one second although
    // the setting is now zero.
    local_->SetLatency(0);
    UpdateUserDataRequest b;
    b.data["Map"] = R"({"v":"fast"})";
    api().UpdateUserData(
        b, [&](const UpdateUserDataResult&) { arrivals.push_back(2); }, {}, Backend::Unowned());
    Frames(90);
    EXPECT_EQ(arrivals, (std::vector<int>{2, 1}));
    // The slow answer arrives last, yet "fast" is stored. Had writes been applied on delivery,
    // "slow" would have overwritten it.
    EXPECT_EQ(Read("Map"), R"({"v":"fast"})");
}

TEST_F(BackendTest, TheRequestLogNamesOperationPlayerAndOutcome) {
    std::string me = DeviceLogin("dev");
    Submit("nope", 1);
    auto lines = local_->RequestLogLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "1 devicelogin " + me + " ok");
    EXPECT_EQ(lines[1], "2 updatestatistics " + me + " error StatisticNotFound");
    local_->ClearRequestLog();
    api().ForgetSession();
    Run(&Backend::GetServerTime, ServerTimeRequest{});
    // Clearing the log removes its lines but does not restart the numbering, so this call is
    // number 3. The dash stands where the player would be, as there is no session.
    EXPECT_EQ(local_->RequestLogLines().at(0), "3 servertime - error NotLoggedIn");
}

TEST_F(BackendTest, ReplacingTheBackendMidFlightDropsItsAnswersAndCrashesNothing) {
    DeviceLogin("dev");
    local_->SetLatency(0.5);
    Counter c;
    api().GetServerTime({}, c.Ok<ServerTimeResult>(), c.Err(), Backend::Unowned());
    // An answer handler that shuts the backend down while others are due in the same frame.
    local_->SetLatency(0);
    bool replaced = false;
    api().GetServerTime(
        {},
        [&](const ServerTimeResult&) {
            eng_->Remove<Backend>();
            replaced = true;
        },
        {}, Backend::Unowned());
    // Queued behind the call whose handler removes the backend and due in the same frame, so
    // delivery has to stop partway through the batch.
    api().GetServerTime({}, c.Ok<ServerTimeResult>(), c.Err(), Backend::Unowned());
    Frames(60);
    EXPECT_TRUE(replaced);
    EXPECT_EQ(c.total(), 0);
    EXPECT_EQ(eng_->Get<Backend>(), nullptr);
    // local_ still refers to the removed backend, so it must be pointed at the new one before it
    // is used again.
    local_ = &InstallLocalBackend(*eng_, dir_, LocalBackend::Options{1000});
    EXPECT_FALSE(api().IsLoggedIn());
}

}  // namespace
}  // namespace backendtest
