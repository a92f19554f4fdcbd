// The client interface of the hosted game backend: one operation for each call the game makes.
#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Engine;
}

namespace backend {

// Why a call failed. The registration codes 1005 to 1008 are the ones the login screen tells apart.
enum class ErrorCode : int {
    ServiceUnavailable = 2,  // the request or its answer did not get through
    ServerError = 3,         // the service failed inside; nothing was changed
    InvalidRequest = 1000,   // malformed, oversized or out-of-range request
    AccountNotFound = 1001,
    InvalidEmailAddress = 1005,
    EmailAddressNotAvailable = 1006,
    InvalidUsername = 1007,
    InvalidPassword = 1008,
    UsernameNotAvailable = 1009,
    InvalidCredentials = 1010,  // e-mail login: unknown address or wrong password
    NotLoggedIn = 1011,
    NotAuthorized = 1012,  // the call named another player's data
    AccountAlreadyLinked = 1013,
    InvalidGameServicesCredential = 1014,
    NameNotAvailable = 1015,
    InvalidDisplayName = 1016,
    StatisticNotFound = 1017,
    StatisticVersionNotFound = 1018,
    CouponNotFound = 1019,
    CouponAlreadyRedeemed = 1020,
};

// The code's name as text ("InvalidEmailAddress"); "Unknown" for a value outside the list.
std::string_view ErrorName(ErrorCode code);

struct Error {
    ErrorCode code = ErrorCode::ServerError;
    std::string message;
    int number() const { return static_cast<int>(code); }
    std::string_view name() const { return ErrorName(code); }
};

// ---- Requests and replies -------------------------------------------------------------------

struct DeviceLoginRequest {
    std::string deviceId;
    bool createAccount = true;
};
struct EmailLoginRequest {
    std::string email;
    std::string password;
};
// The game-services player and the secret the platform's game services issued for that player.
struct GameServicesLoginRequest {
    std::string playerId;
    std::string secret;
    bool createAccount = true;
};
struct LoginResult {
    std::string playerId;
    bool newlyCreated = false;
};

// Registration creates an e-mail account and logs in as it. User name and display name may be empty.
struct RegisterRequest {
    std::string email;
    std::string password;
    std::string username;
    std::string displayName;
};
struct RegisterResult {
    std::string playerId;
    std::string username;
};

// Adds a user name, e-mail and password to the logged-in account (the guest account link).
struct AddUsernamePasswordRequest {
    std::string username;
    std::string email;
    std::string password;
};
struct AddUsernamePasswordResult {
    std::string username;
};

struct AccountInfo {
    std::string playerId;
    std::string username;
    std::string email;
    std::string displayName;  // the title display name; empty when none was set
    std::string avatarUrl;    // the title avatar text; empty when none was set
    int64_t created = 0;      // server seconds since 2020-01-01 00:00 UTC
    bool gameServicesLinked = false;
};
struct AccountInfoRequest {};

// Empty key list: every entry.
struct TitleDataRequest {
    std::vector<std::string> keys;
};
struct TitleDataResult {
    std::map<std::string, std::string> data;
};

// playerId empty or the player's own; keys empty: every record.
struct GetUserDataRequest {
    std::string playerId;
    std::vector<std::string> keys;
};
struct UserDataRecord {
    std::string value;
    int64_t lastUpdated = 0;  // server seconds since 2020-01-01
};
struct UserDataResult {
    std::map<std::string, UserDataRecord> data;
    // Records the player can read but not write: "Ben" (decimal; above 0 means the account is suspended).
    std::map<std::string, std::string> readOnlyData;
    int64_t dataVersion = 0;
};

// Each value is a JSON text; records are merged by key, keysToRemove deletes records.
struct UpdateUserDataRequest {
    std::map<std::string, std::string> data;
    std::vector<std::string> keysToRemove;
};
struct UpdateUserDataResult {
    int64_t dataVersion = 0;
};

struct StatisticUpdate {
    std::string statisticName;
    int value = 0;
    std::optional<int> version;  // unset: the current version
};
struct UpdateStatisticsRequest {
    std::vector<StatisticUpdate> statistics;
};
struct UpdateStatisticsResult {};

// A board page from startPosition (0-based), at most maxResults (1 to 100) entries.
struct LeaderboardRequest {
    std::string statisticName;
    int startPosition = 0;
    int maxResults = 50;
    std::optional<int> version;  // unset: the current version
};
// The entries around the logged-in player (maxResults 1: the player's own entry only).
struct LeaderboardAroundPlayerRequest {
    std::string statisticName;
    int maxResults = 1;
    std::optional<int> version;
};
struct LeaderboardEntry {
    int position = 0;  // 0-based
    int statValue = 0;
    std::string playerId;
    std::string displayName;  // empty when the player set none
    std::string avatarUrl;
};
struct LeaderboardResult {
    std::vector<LeaderboardEntry> leaderboard;
    int version = 0;  // the statistic version the board belongs to
};

struct DisplayNameRequest {
    std::string displayName;
};
struct DisplayNameResult {
    std::string displayName;
};

struct AvatarRequest {
    std::string avatarUrl;
};
struct AvatarResult {};

struct RedeemCouponRequest {
    std::string couponCode;
    std::string catalogVersion;
};
struct GrantedItem {
    std::string itemId;
    int count = 1;
};
struct RedeemCouponResult {
    std::vector<GrantedItem> grantedItems;
};

struct ServerTimeRequest {};
// The backend's clock. Day of week: 0 Sunday to 6 Saturday.
struct ServerTimeResult {
    int64_t secondsSince2020 = 0;
    int64_t DaysSince2020() const;
    int DayOfWeek() const;
    std::chrono::sys_seconds Utc() const;
};

// ---- The client ------------------------------------------------------------------------------

// Whose reply it is: the reply is dropped when the token has expired by the time it would be delivered.
using Owner = std::weak_ptr<const void>;
template <class T>
using OnSuccess = std::function<void(const T&)>;
using OnError = std::function<void(const Error&)>;

// Every call answers exactly once, with its success or its error callback, on the main thread at the start
// of a later frame (never inside the call), after the configured latency on unscaled time. A reply whose
// owner has gone is dropped. A call made while not logged in answers NotLoggedIn (the logins excepted).
class Backend {
  public:
    virtual ~Backend() = default;

    // An owner that never expires, for calls whose reply nobody may outlive.
    static Owner Unowned();

    virtual void LoginWithDeviceId(const DeviceLoginRequest&, OnSuccess<LoginResult>, OnError, Owner) = 0;
    virtual void LoginWithEmail(const EmailLoginRequest&, OnSuccess<LoginResult>, OnError, Owner) = 0;
    virtual void LoginWithGameServices(const GameServicesLoginRequest&, OnSuccess<LoginResult>, OnError,
                                       Owner) = 0;
    virtual void RegisterUser(const RegisterRequest&, OnSuccess<RegisterResult>, OnError, Owner) = 0;
    virtual void AddUsernamePassword(const AddUsernamePasswordRequest&, OnSuccess<AddUsernamePasswordResult>,
                                     OnError, Owner) = 0;
    virtual void GetAccountInfo(const AccountInfoRequest&, OnSuccess<AccountInfo>, OnError, Owner) = 0;
    virtual void GetTitleData(const TitleDataRequest&, OnSuccess<TitleDataResult>, OnError, Owner) = 0;
    virtual void GetUserData(const GetUserDataRequest&, OnSuccess<UserDataResult>, OnError, Owner) = 0;
    virtual void UpdateUserData(const UpdateUserDataRequest&, OnSuccess<UpdateUserDataResult>, OnError,
                                Owner) = 0;
    virtual void UpdatePlayerStatistics(const UpdateStatisticsRequest&, OnSuccess<UpdateStatisticsResult>,
                                        OnError, Owner) = 0;
    virtual void GetLeaderboard(const LeaderboardRequest&, OnSuccess<LeaderboardResult>, OnError, Owner) = 0;
    virtual void GetLeaderboardAroundPlayer(const LeaderboardAroundPlayerRequest&,
                                            OnSuccess<LeaderboardResult>, OnError, Owner) = 0;
    virtual void UpdateUserTitleDisplayName(const DisplayNameRequest&, OnSuccess<DisplayNameResult>, OnError,
                                            Owner) = 0;
    virtual void UpdateAvatarUrl(const AvatarRequest&, OnSuccess<AvatarResult>, OnError, Owner) = 0;
    virtual void RedeemCoupon(const RedeemCouponRequest&, OnSuccess<RedeemCouponResult>, OnError, Owner) = 0;
    virtual void GetServerTime(const ServerTimeRequest&, OnSuccess<ServerTimeResult>, OnError, Owner) = 0;

    // True once a login reply has been delivered, until the session is forgotten.
    virtual bool IsLoggedIn() const = 0;
    // Forgets the session on this client (logout); calls already sent still answer.
    virtual void ForgetSession() = 0;
};

class LocalBackend;

// Installs the in-process emulated backend (persisted in dataDir/backend.db) as the engine service
// backend::Backend, together with the emulated game-services provider (backend::GameServicesProvider).
LocalBackend& InstallLocalBackend(engine::Engine& engine, const std::filesystem::path& dataDir);

}  // namespace backend
