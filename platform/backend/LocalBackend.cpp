// The default backend: an in-process emulator of the hosted service, with the controls tests drive it by.
#include "platform/backend/LocalBackend.h"

#include <algorithm>
#include <array>

#include "platform/backend/GameServicesProvider.h"
#include "platform/engine/Engine.h"

namespace backend {

// Runs client calls against an in-process server and hands the answers back on later frames. Each
// operation wraps its server call in a lambda for Send, which logs the call, applies an injected
// fault or runs the lambda at once, and queues the answer in pending_. A frame-start hook runs
// DeliverDue, which calls the handlers of the answers that are due. A login's new session travels
// with its answer and reaches session_ only at delivery, so calls made before then still act under
// the old session.
enum class LocalBackend::Op : int {
    DeviceLogin,
    EmailLogin,
    GamesLogin,
    Register,
    AddUsername,
    AccountInfo,
    TitleData,
    GetUserData,
    UpdateUserData,
    UpdateStatistics,
    Leaderboard,
    AroundPlayer,
    DisplayName,
    Avatar,
    Coupon,
    ServerTime,
};

namespace {
// Indexed by the numeric value of Op, so both lists must keep the same order: Op::Coupon is 14 and
// entry 14 is "coupon". A new operation needs a name at the same place.
constexpr std::array<std::string_view, 16> kOperationNames{
    "devicelogin", "emaillogin",  "gameslogin",     "register",         "addusername", "accountinfo",
    "titledata",   "getuserdata", "updateuserdata", "updatestatistics", "leaderboard", "aroundplayer",
    "displayname", "avatar",      "coupon",         "servertime",
};
constexpr size_t kMaxLogEntries = 100000;

std::string_view NameOf(int op) { return kOperationNames[static_cast<size_t>(op)]; }
// Values 0 to 3 run from DeviceLogin to Register, so a "login" fault also hits registration. An
// operation inserted among them would shift this range.
bool IsLogin(int op) { return op <= 3; }

// The emulated game-services platform of this device, backed by the same service.
class LocalGameServices final : public GameServicesProvider {
  public:
    explicit LocalGameServices(std::shared_ptr<LocalServer> server) : server_(std::move(server)) {}
    std::string LocalPlayerId() override { return server_->LocalGameServicesPlayer(); }
    std::string IssueSecret(std::string_view playerId) override {
        return server_->IssueGameServicesSecret(playerId);
    }

  private:
    // Shared with LocalBackend, so the server lives on for as long as this provider holds it.
    std::shared_ptr<LocalServer> server_;
};
}  // namespace

const std::vector<std::string_view>& LocalBackend::OperationNames() {
    static const std::vector<std::string_view> names(kOperationNames.begin(), kOperationNames.end());
    return names;
}

LocalBackend::LocalBackend(engine::Engine& engine, const std::filesystem::path& dataDir, Options options)
    : engine_(engine) {
    // The clock lambda captures the engine and not this backend, since the shared server can
    // outlive the backend. The engine must exist whenever the clock is read.
    engine::Engine* e = &engine;
    server_ = std::make_shared<LocalServer>(
        dataDir / "backend.db", [e] { return e->unscaledTime(); }, options);
    // The hook captures this, so the destructor has to remove it.
    hook_ = engine_.AddHook(engine::Hook::FrameStart, [this] { DeliverDue(); });
}

// Clearing the shared flag first tells a DeliverDue loop that is still running, when a handler
// caused the destruction, to stop without touching members. Answers still in pending_ are
// discarded and their handlers are not called.
LocalBackend::~LocalBackend() {
    *alive_ = false;
    engine_.RemoveHook(hook_);
    server_->SaveClock();
}

// The serve callable gets the current session and a text to fill with a new one. It runs, if at
// all, before Send returns, which is why the operations may let their lambdas capture the request
// by reference. The handlers run later and are therefore moved into the queued entry.
template <class R, class Serve>
void LocalBackend::Send(Op op, OnSuccess<R> ok, OnError err, Owner owner, Serve&& serve) {
    RequestLogEntry entry;
    entry.id = nextId_++;
    entry.operation = std::string(NameOf(static_cast<int>(op)));
    entry.serverTime = server_->Now();
    // Looked up before the call runs, so the log names the player who was signed in when it was
    // made.
    std::string player = server_->PlayerForTicket(session_);
    int fault = TakeFault(op);
    // A drop queues nothing, so neither handler is ever called and PendingReplies does not count
    // it.
    if (fault == 2) {
        entry.player = player.empty() ? "-" : player;
        entry.outcome = "dropped";
    } else {
        // The entry records the due time and the current tick; DeliverDue needs both. With latency
        // 0.5 at time 10.0 it is due at 10.5. A later SetLatency does not move it.
        Pending p{entry.id, engine_.unscaledTime() + latency_, ticks_, std::move(owner), {}, {}};
        if (fault == 1) {
            entry.outcome = "failed";
            Error e{ErrorCode::ServiceUnavailable, "the request did not get through"};
            p.deliver = [err = std::move(err), e] {
                if (err) err(e);
            };
        } else {
            std::string newSession;
            Outcome<R> out = serve(session_, newSession);
            if (out.ok()) {
                entry.outcome = "ok";
                p.session = newSession;
                // A successful login is logged under the player it signed in, not the one of the
                // earlier session.
                if (!newSession.empty()) player = server_->PlayerForTicket(newSession);
                // The value is moved into the closure because out ends with this block, long
                // before delivery. An empty handler is allowed and simply skipped.
                p.deliver = [ok = std::move(ok), v = std::move(*out.value)] {
                    if (ok) ok(v);
                };
            } else {
                entry.outcome = "error " + std::string(out.error.name());
                p.deliver = [err = std::move(err), e = std::move(out.error)] {
                    if (err) err(e);
                };
            }
        }
        pending_.push_back(std::move(p));
    }
    entry.player = player.empty() ? "-" : player;
    // At 100000 entries the oldest 50000 go in one step, so the costly shift of the vector is
    // rare. Call ids keep counting, so the log may then start at a higher id.
    if (log_.size() >= kMaxLogEntries) log_.erase(log_.begin(), log_.begin() + kMaxLogEntries / 2);
    log_.push_back(std::move(entry));
}

// Faults are tried in the order they were added and the first match is used up by one. After
// FailNext("login", 2) and DropNext("emaillogin"), three e-mail logins meet a failure, a failure
// and a drop.
int LocalBackend::TakeFault(Op op) {
    int index = static_cast<int>(op);
    for (auto& f : faults_) {
        if (f.remaining <= 0) continue;
        bool match = f.operation == "all" || (f.operation == "login" && IsLogin(index)) ||
                     f.operation == NameOf(index);
        if (!match) continue;
        --f.remaining;
        // Read before the erase, which can move or destroy the entry f refers to; the loop must
        // not go on after it either.
        int result = f.drop ? 2 : 1;
        faults_.erase(
            std::remove_if(faults_.begin(), faults_.end(), [](const Fault& x) { return x.remaining <= 0; }),
            faults_.end());
        return result;
    }
    return 0;
}

bool LocalBackend::AddFault(std::string_view operation, int count, bool drop) {
    if (count < 1) return false;
    // An unknown name would never match a call and would stay in the list, so it is refused here.
    bool known =
        operation == "login" || operation == "all" ||
        std::find(kOperationNames.begin(), kOperationNames.end(), operation) != kOperationNames.end();
    if (!known) return false;
    faults_.push_back({std::string(operation), drop, count});
    return true;
}

bool LocalBackend::FailNext(std::string_view operation, int count) {
    return AddFault(operation, count, false);
}
bool LocalBackend::DropNext(std::string_view operation, int count) {
    return AddFault(operation, count, true);
}

void LocalBackend::DeliverDue() {
    // Raised before the check, so calls sent since the last frame become eligible, while a call
    // sent by a handler below carries the new tick and waits for the next frame even at zero
    // latency.
    ++ticks_;
    double now = engine_.unscaledTime();
    std::vector<Pending> due;
    auto split = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) {
        // The small slack keeps rounding in the due time from costing an extra frame. The
        // partition is stable, so waiting answers stay in call order.
        return !(p.tick < ticks_ && p.due <= now + 1e-9);
    });
    // Due answers leave pending_ before any handler runs, because a handler may send a new call
    // and so grow that vector.
    std::move(split, pending_.end(), std::back_inserter(due));
    pending_.erase(split, pending_.end());
    // A lowered latency lets a later call overtake: one sent at 10.0 with latency 2 is due at
    // 12.0, one sent at 11.0 with latency 0.5 at 11.5. Equal times keep call order.
    std::stable_sort(due.begin(), due.end(),
                     [](const Pending& a, const Pending& b) { return a.due < b.due; });
    // This copy keeps the flag readable after a handler has destroyed the backend and its alive_
    // member.
    std::shared_ptr<bool> alive = alive_;
    for (auto& p : due) {
        // The client takes up a login's session whoever asked for it.
        if (!p.session.empty()) session_ = p.session;
        // An answer whose owner is gone is skipped, but what the call did on the server stands.
        if (p.owner.expired()) continue;
        p.deliver();
        if (!*alive) return;  // a reply handler shut this backend down
    }
}

// The server needs the ticket to end the session, so it is cleared afterwards. Answers on their
// way are left alone, and a login among them still sets session_ when it arrives.
void LocalBackend::ForgetSession() {
    server_->EndSession(session_);
    session_.clear();
}

std::vector<std::string> LocalBackend::RequestLogLines() const {
    std::vector<std::string> lines;
    lines.reserve(log_.size());
    // The server time is left out of the line. A first call to devicelogin that is dropped reads
    // "1 devicelogin - dropped".
    for (const auto& e : log_)
        lines.push_back(std::to_string(e.id) + " " + e.operation + " " + e.player + " " + e.outcome);
    return lines;
}

// ---- Operations ----

void LocalBackend::LoginWithDeviceId(const DeviceLoginRequest& req, OnSuccess<LoginResult> ok, OnError err,
                                     Owner owner) {
    // The login operations and RegisterUser ignore the current session and let the server fill t
    // with the new one, which Send attaches to the answer.
    Send<LoginResult>(Op::DeviceLogin, std::move(ok), std::move(err), std::move(owner),
                      [&](const std::string&, std::string& t) { return server_->LoginWithDeviceId(req, t); });
}

void LocalBackend::LoginWithEmail(const EmailLoginRequest& req, OnSuccess<LoginResult> ok, OnError err,
                                  Owner owner) {
    Send<LoginResult>(Op::EmailLogin, std::move(ok), std::move(err), std::move(owner),
                      [&](const std::string&, std::string& t) { return server_->LoginWithEmail(req, t); });
}

void LocalBackend::LoginWithGameServices(const GameServicesLoginRequest& req, OnSuccess<LoginResult> ok,
                                         OnError err, Owner owner) {
    Send<LoginResult>(
        Op::GamesLogin, std::move(ok), std::move(err), std::move(owner),
        [&](const std::string&, std::string& t) { return server_->LoginWithGameServices(req, t); });
}

void LocalBackend::RegisterUser(const RegisterRequest& req, OnSuccess<RegisterResult> ok, OnError err,
                                Owner owner) {
    Send<RegisterResult>(Op::Register, std::move(ok), std::move(err), std::move(owner),
                         [&](const std::string&, std::string& t) { return server_->RegisterUser(req, t); });
}

void LocalBackend::AddUsernamePassword(const AddUsernamePasswordRequest& req,
                                       OnSuccess<AddUsernamePasswordResult> ok, OnError err, Owner owner) {
    // From here on the operations pass the session held at the time of the call and leave the
    // new-session text empty, so their answers do not change who is signed in.
    Send<AddUsernamePasswordResult>(
        Op::AddUsername, std::move(ok), std::move(err), std::move(owner),
        [&](const std::string& s, std::string&) { return server_->AddUsernamePassword(s, req); });
}

void LocalBackend::GetAccountInfo(const AccountInfoRequest&, OnSuccess<AccountInfo> ok, OnError err,
                                  Owner owner) {
    Send<AccountInfo>(Op::AccountInfo, std::move(ok), std::move(err), std::move(owner),
                      [&](const std::string& s, std::string&) { return server_->GetAccountInfo(s); });
}

void LocalBackend::GetTitleData(const TitleDataRequest& req, OnSuccess<TitleDataResult> ok, OnError err,
                                Owner owner) {
    Send<TitleDataResult>(Op::TitleData, std::move(ok), std::move(err), std::move(owner),
                          [&](const std::string& s, std::string&) { return server_->GetTitleData(s, req); });
}

void LocalBackend::GetUserData(const GetUserDataRequest& req, OnSuccess<UserDataResult> ok, OnError err,
                               Owner owner) {
    Send<UserDataResult>(Op::GetUserData, std::move(ok), std::move(err), std::move(owner),
                         [&](const std::string& s, std::string&) { return server_->GetUserData(s, req); });
}

void LocalBackend::UpdateUserData(const UpdateUserDataRequest& req, OnSuccess<UpdateUserDataResult> ok,
                                  OnError err, Owner owner) {
    // The write is done when this returns, so a GetUserData sent right after it reads the new data
    // although this answer is still travelling.
    Send<UpdateUserDataResult>(
        Op::UpdateUserData, std::move(ok), std::move(err), std::move(owner),
        [&](const std::string& s, std::string&) { return server_->UpdateUserData(s, req); });
}

void LocalBackend::UpdatePlayerStatistics(const UpdateStatisticsRequest& req,
                                          OnSuccess<UpdateStatisticsResult> ok, OnError err, Owner owner) {
    Send<UpdateStatisticsResult>(
        Op::UpdateStatistics, std::move(ok), std::move(err), std::move(owner),
        [&](const std::string& s, std::string&) { return server_->UpdatePlayerStatistics(s, req); });
}

void LocalBackend::GetLeaderboard(const LeaderboardRequest& req, OnSuccess<LeaderboardResult> ok, OnError err,
                                  Owner owner) {
    Send<LeaderboardResult>(
        Op::Leaderboard, std::move(ok), std::move(err), std::move(owner),
        [&](const std::string& s, std::string&) { return server_->GetLeaderboard(s, req); });
}

void LocalBackend::GetLeaderboardAroundPlayer(const LeaderboardAroundPlayerRequest& req,
                                              OnSuccess<LeaderboardResult> ok, OnError err, Owner owner) {
    Send<LeaderboardResult>(
        Op::AroundPlayer, std::move(ok), std::move(err), std::move(owner),
        [&](const std::string& s, std::string&) { return server_->GetLeaderboardAroundPlayer(s, req); });
}

void LocalBackend::UpdateUserTitleDisplayName(const DisplayNameRequest& req, OnSuccess<DisplayNameResult> ok,
                                              OnError err, Owner owner) {
    Send<DisplayNameResult>(
        Op::DisplayName, std::move(ok), std::move(err), std::move(owner),
        [&](const std::string& s, std::string&) { return server_->UpdateUserTitleDisplayName(s, req); });
}

void LocalBackend::UpdateAvatarUrl(const AvatarRequest& req, OnSuccess<AvatarResult> ok, OnError err,
                                   Owner owner) {
    Send<AvatarResult>(Op::Avatar, std::move(ok), std::move(err), std::move(owner),
                       [&](const std::string& s, std::string&) { return server_->UpdateAvatarUrl(s, req); });
}

void LocalBackend::RedeemCoupon(const RedeemCouponRequest& req, OnSuccess<RedeemCouponResult> ok, OnError err,
                                Owner owner) {
    Send<RedeemCouponResult>(
        Op::Coupon, std::move(ok), std::move(err), std::move(owner),
        [&](const std::string& s, std::string&) { return server_->RedeemCoupon(s, req); });
}

void LocalBackend::GetServerTime(const ServerTimeRequest&, OnSuccess<ServerTimeResult> ok, OnError err,
                                 Owner owner) {
    // The result is made when the call runs, so with a latency of 2 seconds it is about that old
    // when the handler sees it.
    Send<ServerTimeResult>(Op::ServerTime, std::move(ok), std::move(err), std::move(owner),
                           [&](const std::string& s, std::string&) { return server_->GetServerTime(s); });
}

// ---- Installation ----

LocalBackend* FindLocalBackend(engine::Engine& engine) {
    // Casting a pointer gives null for a backend of another type, where a reference cast would
    // throw.
    return dynamic_cast<LocalBackend*>(engine.Get<Backend>());
}

LocalBackend& InstallLocalBackend(engine::Engine& engine, const std::filesystem::path& dataDir,
                                  LocalBackend::Options options) {
    auto backend = std::make_unique<LocalBackend>(engine, dataDir, options);
    // Taken before the move below empties the pointer. The object itself stays in place, so the
    // reference holds for as long as the engine keeps the backend.
    LocalBackend& ref = *backend;
    // Provider and backend must share one server, so that a secret issued by the one is known to
    // the other at login.
    engine.Provide<GameServicesProvider>(std::make_unique<LocalGameServices>(ref.sharedServer()));
    engine.Provide<Backend>(std::move(backend));
    return ref;
}

LocalBackend& InstallLocalBackend(engine::Engine& engine, const std::filesystem::path& dataDir) {
    return InstallLocalBackend(engine, dataDir, LocalBackend::Options{});
}

}  // namespace backend
