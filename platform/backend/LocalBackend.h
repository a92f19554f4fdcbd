// The default backend: an in-process emulator of the hosted service, with the controls tests drive it by.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/LocalServer.h"

namespace engine {
class Engine;
}

namespace backend {

// One line of the request log: never a password, secret or record text.
struct RequestLogEntry {
    uint64_t id = 0;        // call number, from 1
    std::string operation;  // short name, as FailNext takes it
    std::string player;     // the player the call acted for ("-" when none)
    std::string outcome;    // "ok", "error NAME", "failed" (injected), "dropped" (never answered)
    int64_t serverTime = 0;
};

// The emulated service runs each call at once, in call order, and commits before it answers; the answer
// travels back with the set latency. An injected failure or drop never reaches the service, so it changes
// nothing.
class LocalBackend final : public Backend {
  public:
    using Options = LocalServer::Options;

    LocalBackend(engine::Engine& engine, const std::filesystem::path& dataDir, Options options = {});
    ~LocalBackend() override;
    LocalBackend(const LocalBackend&) = delete;
    LocalBackend& operator=(const LocalBackend&) = delete;

    void LoginWithDeviceId(const DeviceLoginRequest&, OnSuccess<LoginResult>, OnError, Owner) override;
    void LoginWithEmail(const EmailLoginRequest&, OnSuccess<LoginResult>, OnError, Owner) override;
    void LoginWithGameServices(const GameServicesLoginRequest&, OnSuccess<LoginResult>, OnError,
                               Owner) override;
    void RegisterUser(const RegisterRequest&, OnSuccess<RegisterResult>, OnError, Owner) override;
    void AddUsernamePassword(const AddUsernamePasswordRequest&, OnSuccess<AddUsernamePasswordResult>, OnError,
                             Owner) override;
    void GetAccountInfo(const AccountInfoRequest&, OnSuccess<AccountInfo>, OnError, Owner) override;
    void GetTitleData(const TitleDataRequest&, OnSuccess<TitleDataResult>, OnError, Owner) override;
    void GetUserData(const GetUserDataRequest&, OnSuccess<UserDataResult>, OnError, Owner) override;
    void UpdateUserData(const UpdateUserDataRequest&, OnSuccess<UpdateUserDataResult>, OnError,
                        Owner) override;
    void UpdatePlayerStatistics(const UpdateStatisticsRequest&, OnSuccess<UpdateStatisticsResult>, OnError,
                                Owner) override;
    void GetLeaderboard(const LeaderboardRequest&, OnSuccess<LeaderboardResult>, OnError, Owner) override;
    void GetLeaderboardAroundPlayer(const LeaderboardAroundPlayerRequest&, OnSuccess<LeaderboardResult>,
                                    OnError, Owner) override;
    void UpdateUserTitleDisplayName(const DisplayNameRequest&, OnSuccess<DisplayNameResult>, OnError,
                                    Owner) override;
    void UpdateAvatarUrl(const AvatarRequest&, OnSuccess<AvatarResult>, OnError, Owner) override;
    void RedeemCoupon(const RedeemCouponRequest&, OnSuccess<RedeemCouponResult>, OnError, Owner) override;
    void GetServerTime(const ServerTimeRequest&, OnSuccess<ServerTimeResult>, OnError, Owner) override;
    bool IsLoggedIn() const override { return !session_.empty(); }
    void ForgetSession() override;

    // ---- Test controls (one call each for the driver's "backend" commands) ----

    // "backend time": sets the server clock (seconds since 2020-01-01 00:00 UTC); it runs on with the
    // engine's unscaled time. "backend advance": moves it by that many seconds (Mondays passed roll the
    // seasons).
    void SetServerTime(int64_t secondsSince2020) { server_->SetTime(secondsSince2020); }
    void AdvanceServerTime(int64_t seconds) { server_->Advance(seconds); }
    int64_t ServerTime() const { return server_->Now(); }
    // "backend latency": how long an answer travels, in seconds of unscaled time (0: the next frame).
    void SetLatency(double seconds) { latency_ = seconds > 0 ? seconds : 0; }
    double latency() const { return latency_; }
    // "backend fail" / "backend drop": the next count calls of the operation (a name of OperationNames(),
    // "login" for every login or "all") answer ServiceUnavailable / are never answered. False for an unknown
    // name or a count below 1.
    bool FailNext(std::string_view operation, int count = 1);
    bool DropNext(std::string_view operation, int count = 1);
    void ClearFaults() { faults_.clear(); }
    static const std::vector<std::string_view>& OperationNames();
    // "backend title": sets a title data entry (any text: malformed values are for tests).
    void SetTitleData(const std::string& key, const std::string& value) { server_->SetTitleData(key, value); }
    // "backend season": the statistic's next version starts now. False for an unknown statistic.
    bool StartNewSeason(std::string_view statistic) { return server_->StartNewSeason(statistic); }
    // Another player for the boards; returns the id (empty when the name is taken or invalid).
    std::string SeedPlayer(const std::string& displayName,
                           const std::vector<std::pair<std::string, int>>& stats) {
        return server_->SeedPlayer(displayName, stats);
    }
    const std::vector<RequestLogEntry>& RequestLog() const { return log_; }
    // The log as lines: "<id> <operation> <player> <outcome>".
    std::vector<std::string> RequestLogLines() const;
    void ClearRequestLog() { log_.clear(); }
    // Answers on their way (not yet delivered).
    size_t PendingReplies() const { return pending_.size(); }
    // The service behind the client, for the other controls and look-ups.
    LocalServer& server() { return *server_; }
    const std::shared_ptr<LocalServer>& sharedServer() const { return server_; }

  private:
    enum class Op : int;
    struct Pending {
        uint64_t id;
        double due;
        uint64_t tick;
        Owner owner;
        std::string session;  // a login's new session, taken up when the answer arrives
        std::function<void()> deliver;
    };
    struct Fault {
        std::string operation;  // a name, "login" or "all"
        bool drop;
        int remaining;
    };

    template <class R, class Serve>
    void Send(Op op, OnSuccess<R> ok, OnError err, Owner owner, Serve&& serve);
    // What the next call of the operation meets: 0 nothing, 1 a failure, 2 a drop.
    int TakeFault(Op op);
    bool AddFault(std::string_view operation, int count, bool drop);
    void DeliverDue();

    engine::Engine& engine_;
    std::shared_ptr<LocalServer> server_;
    int hook_ = 0;
    std::string session_;
    double latency_ = 0;
    uint64_t ticks_ = 0;
    uint64_t nextId_ = 1;
    std::vector<Pending> pending_;
    std::vector<Fault> faults_;
    std::vector<RequestLogEntry> log_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The engine's backend when it is the local one, else nullptr.
LocalBackend* FindLocalBackend(engine::Engine& engine);
LocalBackend& InstallLocalBackend(engine::Engine& engine, const std::filesystem::path& dataDir,
                                  LocalBackend::Options options);

}  // namespace backend
