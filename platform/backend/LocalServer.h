// The emulated hosted service behind LocalBackend: accounts, sessions, records, statistics, coupons, clock.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/backend/Backend.h"
#include "platform/backend/SqliteDb.h"

namespace backend {

// A value or the error that took its place.
template <class T>
struct Outcome {
    std::optional<T> value;
    Error error;
    bool ok() const { return value.has_value(); }
    static Outcome Fail(ErrorCode code, std::string message) {
        return Outcome{std::nullopt, {code, std::move(message)}};
    }
    static Outcome Ok(T v) { return Outcome{std::move(v), {}}; }
};

// Every operation runs at once and in full: its changes are committed before it returns. Operations that act
// for a player take the session ticket of the call and act only for that ticket's player.
class LocalServer {
  public:
    struct Options {
        int passwordIterations = 120000;  // PBKDF2 rounds for new password hashes
    };

    // unscaledClock gives the engine's unscaled time; the set clock runs on with it.
    LocalServer(const std::filesystem::path& dbFile, std::function<double()> unscaledClock, Options options);
    ~LocalServer();
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    // False when the database could not be opened: every operation then answers ServerError.
    bool healthy() const { return db_.open(); }

    // Logins and registration fill ticket with the new session's ticket on success.
    Outcome<LoginResult> LoginWithDeviceId(const DeviceLoginRequest&, std::string& ticket);
    Outcome<LoginResult> LoginWithEmail(const EmailLoginRequest&, std::string& ticket);
    Outcome<LoginResult> LoginWithGameServices(const GameServicesLoginRequest&, std::string& ticket);
    Outcome<RegisterResult> RegisterUser(const RegisterRequest&, std::string& ticket);

    Outcome<AddUsernamePasswordResult> AddUsernamePassword(const std::string& ticket,
                                                           const AddUsernamePasswordRequest&);
    Outcome<AccountInfo> GetAccountInfo(const std::string& ticket);
    Outcome<TitleDataResult> GetTitleData(const std::string& ticket, const TitleDataRequest&);
    Outcome<UserDataResult> GetUserData(const std::string& ticket, const GetUserDataRequest&);
    Outcome<UpdateUserDataResult> UpdateUserData(const std::string& ticket, const UpdateUserDataRequest&);
    Outcome<UpdateStatisticsResult> UpdatePlayerStatistics(const std::string& ticket,
                                                           const UpdateStatisticsRequest&);
    Outcome<LeaderboardResult> GetLeaderboard(const std::string& ticket, const LeaderboardRequest&);
    Outcome<LeaderboardResult> GetLeaderboardAroundPlayer(const std::string& ticket,
                                                          const LeaderboardAroundPlayerRequest&);
    Outcome<DisplayNameResult> UpdateUserTitleDisplayName(const std::string& ticket,
                                                          const DisplayNameRequest&);
    Outcome<AvatarResult> UpdateAvatarUrl(const std::string& ticket, const AvatarRequest&);
    Outcome<RedeemCouponResult> RedeemCoupon(const std::string& ticket, const RedeemCouponRequest&);
    Outcome<ServerTimeResult> GetServerTime(const std::string& ticket);

    // The player a live session ticket stands for; empty for none.
    std::string PlayerForTicket(const std::string& ticket) const;
    void EndSession(const std::string& ticket);

    // The emulated game-services platform.
    std::string LocalGameServicesPlayer();
    void SetLocalGameServicesPlayer(const std::string& playerId);
    // The secret for the player signed in on this device; empty for any other player.
    std::string IssueGameServicesSecret(std::string_view playerId);

    // The server clock's range, the calendar's years 1 to 9999 in seconds since 2020-01-01 00:00 UTC: a time
    // set or reached outside it stops at its end.
    static constexpr int64_t kEarliestTime = -63713433600;
    static constexpr int64_t kLatestTime = 251824463999;

    // The server clock, in seconds since 2020-01-01 00:00 UTC. Real UTC until set; a set clock runs on with
    // the engine's unscaled time. Setting it starts the seasons' week count afresh; advancing it lets Mondays
    // pass, so the seasonal statistics roll.
    int64_t Now() const;
    void SetTime(int64_t secondsSince2020);
    void Advance(int64_t seconds);
    // Keeps the clock in the database, so that a set clock goes on from here after a restart.
    void SaveClock();

    // Test controls and look-ups.
    void SetTitleData(const std::string& key, const std::string& value);
    void RemoveTitleData(const std::string& key);
    std::optional<std::string> TitleData(const std::string& key);
    bool StartNewSeason(std::string_view statistic);
    std::optional<int> CurrentVersion(std::string_view statistic);
    // A player with a display name (empty for none) and statistics in their current versions; returns the new
    // player id, empty when the name is taken or invalid or a statistic is unknown.
    std::string SeedPlayer(const std::string& displayName,
                           const std::vector<std::pair<std::string, int>>& stats);
    bool SetStatistic(const std::string& playerId, std::string_view statistic, int value,
                      std::optional<int> version = std::nullopt);
    std::optional<int> StatisticValue(const std::string& playerId, std::string_view statistic,
                                      std::optional<int> version = std::nullopt);
    bool SetSuspension(const std::string& playerId, int ben);
    bool AddCoupon(const std::string& catalogVersion, const std::string& code,
                   const std::vector<GrantedItem>& items);
    std::optional<std::string> UserRecord(const std::string& playerId, const std::string& key);
    std::string PlayerForDevice(const std::string& deviceId);
    std::string DisplayNameOf(const std::string& playerId);
    int PlayerCount();

  private:
    template <class T, class F>
    Outcome<T> Guard(F&& body);
    void CreateSchema();
    void LoadClock();
    void RollSeasons();
    std::string CreatePlayer();  // inside the caller's transaction
    void SetPassword(const std::string& playerId, std::string_view password);
    std::string StartSession(const std::string& playerId);
    bool StatisticKnown(std::string_view name, int* version);
    bool VerifyGameServicesSecret(std::string_view playerId, std::string_view secret);
    std::string GameServicesSecretOf(std::string_view playerId) const;
    void WriteStatistic(const std::string& playerId, std::string_view name, int version, int value);

    sql::Db db_;
    std::function<double()> unscaled_;
    Options options_;
    std::map<std::string, std::string> sessions_;  // ticket -> player id
    std::vector<unsigned char> gameServicesKey_;
    // The clock: real UTC plus realOffset_, or manualBase_ at engine time manualAt_.
    bool manual_ = false;
    int64_t realOffset_ = 0;
    int64_t manualBase_ = 0;
    double manualAt_ = 0;
};

}  // namespace backend
