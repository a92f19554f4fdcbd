// The emulated hosted service behind LocalBackend: accounts, sessions, records, statistics, coupons, clock.
#include "platform/backend/LocalServer.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/backend/BackendSeeds.h"
#include "platform/backend/BoundedJson.h"
#include "platform/backend/Crypto.h"
#include "platform/backend/GameServicesProvider.h"
#include "platform/backend/RequestLimits.h"
#include "platform/engine/Log.h"
#include "platform/engine/Saturating.h"
#include "platform/store/DatabaseFile.h"
#include "platform/store/FileUtil.h"

namespace backend {
namespace {

// Subtracting this from Unix time gives the time scale used throughout the backend: whole seconds
// since the start of 2020, negative for earlier moments.
constexpr int64_t kUnixAt2020 = 1577836800;  // 2020-01-01 00:00:00 UTC
constexpr int64_t kWeek = 7 * 86400;
// Moves second 0, a Wednesday, two days into its week so that week boundaries fall on Mondays.
// Monday 2020-01-06 is second 432000; with the shift it becomes 604800, exactly one week, so week
// 1 starts there.
constexpr int64_t kMondayShift = 2 * 86400;  // 2020-01-01 was a Wednesday

namespace saturating = engine::saturating;

// Each clock reading and each stored manual time passes through here, so the week arithmetic and
// the client see times inside the two limits whatever was set or loaded.
int64_t ClampTime(int64_t t) { return std::clamp(t, LocalServer::kEarliestTime, LocalServer::kLatestTime); }
// The largest distance between two legal times. It bounds the real-clock offset in both directions
// and the elapsed part of the manual clock.
constexpr int64_t kClockSpan = LocalServer::kLatestTime - LocalServer::kEarliestTime;

// Rounds toward minus infinity, where C++ division rounds toward zero. For -1 / 7 the quotient is
// 0 with a remainder and differing signs, so the result is -1. Without this, the weeks just before
// and just after week 0's start would share one number. The divisor must not be zero.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }
// Weeks counted from Monday 00:00: the number changes exactly at each Monday midnight.
int64_t WeekOf(int64_t secondsSince2020) { return FloorDiv(secondsSince2020 + kMondayShift, kWeek); }

// Expects an address that is already in lower case, and the domain constant has to be lower case
// too for the comparison to hold. The strict size test refuses an address with nothing before the
// @.
bool IsGameServicesAddress(std::string_view lowerEmail) {
    std::string suffix = "@" + std::string(kGameServicesMailDomain);
    return lowerEmail.size() > suffix.size() &&
           lowerEmail.substr(lowerEmail.size() - suffix.size()) == suffix;
}

// Cuts at the first @; a text without one is returned whole, because find then gives npos and
// substr takes everything. The letter case is kept, which matters to callers that verify a secret
// over the exact player id.
std::string LocalPart(std::string_view email) { return std::string(email.substr(0, email.find('@'))); }

// The "Ben" member of the "Option" sub-record of a "DexOption" record is the backend's to decide: an
// uploaded one is taken out before the record is stored. A record that is not in the expected shape is kept
// as it is (the game reads such a record as absent).
std::string WithoutSuspension(const std::string& record) {
    using nlohmann::ordered_json;
    // The ordered variant keeps the members in the order the client wrote them, so a record that
    // is written back differs from the upload by the missing member and by formatting only.
    ordered_json outer = json::Parse<ordered_json>(record, limits::kMaxRecordBytes);
    if (outer.is_discarded() || !outer.is_object()) return record;
    auto it = outer.find("Option");
    if (it == outer.end()) return record;
    // "Option" may be a nested object or a string that itself holds JSON text. This branch handles
    // the object; the code below parses the string, removes the member and stores the result as a
    // string again, so the record keeps the form it came in.
    if (it->is_object()) {
        if (!it->contains("Ben")) return record;
        it->erase("Ben");
        return outer.dump();
    }
    if (!it->is_string()) return record;
    ordered_json inner = json::Parse<ordered_json>(it->get<std::string>(), limits::kMaxRecordBytes);
    // Nothing to remove means the caller's original text is returned rather than a fresh dump, so
    // its spacing and number formatting stay untouched.
    if (inner.is_discarded() || !inner.is_object() || !inner.contains("Ben")) return record;
    inner.erase("Ben");
    *it = inner.dump();
    return outer.dump();
}

}  // namespace

// The frame around every request method: it turns a closed database or an exception into a
// ServerError outcome, so no exception derived from std::exception leaves the backend. A
// transaction that is open inside the body is destroyed while the exception unwinds, before the
// handler runs, and so is rolled back. Bodies that write several rows rely on this and must commit
// as their last database step.
template <class T, class F>
Outcome<T> LocalServer::Guard(F&& body) {
    if (!db_.open()) return Outcome<T>::Fail(ErrorCode::ServerError, "the backend database is not available");
    try {
        return body();
    } catch (const std::exception& e) {
        // Database and JSON messages name columns and positions, never the values a request carried.
        engine::log::Error(std::string("backend: ") + e.what());
        return Outcome<T>::Fail(ErrorCode::ServerError, "the backend failed; nothing was changed");
    }
}

// Opens the database, creates the schema and restores the clock. Failure does not throw: the
// object is still constructed with its database closed, and from then on requests answer
// ServerError while the test controls return their fallback values.
LocalServer::LocalServer(const std::filesystem::path& dbFile, std::function<double()> unscaledClock,
                         Options options)
    : unscaled_(std::move(unscaledClock)), options_(options) {
    if (dbFile.has_parent_path()) store::detail::EnsureFolder(dbFile.parent_path());
    // A damaged database is moved aside once and a fresh one started in its place.
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            db_.Open(dbFile);
            // The schema work is handed over as a callback instead of being called afterwards, so
            // that the helper decides when it runs in relation to the journal switch. The helper
            // is also told whether the file was newly made.
            int rc = store::detail::StartWriteAheadLog(db_.handle(), db_.made(), [this] {
                CreateSchema();
                return 0;
            });
            if (rc != 0) db_.Fail("write-ahead log");
            // Needs the meta table, so it can run only after the schema exists.
            LoadClock();
            return;
        } catch (const sql::DbError& e) {
            // The file must be closed before it is moved aside, as some platforms refuse to rename
            // an open file. On the paths that return, the closed handle is also what marks the
            // backend as unavailable.
            db_.Close();
            // A second try is worth making only for a damaged file. Errors such as a locked or
            // unwritable file would lead to the loss of good data if the file were moved, so they
            // end the attempt with the file left in place.
            if (!e.damaged() || attempt > 0) {
                engine::log::Error(std::string("backend: ") + e.what());
                return;
            }
            std::filesystem::path moved = store::detail::MoveDatabaseAside(dbFile);
            if (moved.empty()) {
                engine::log::Error(std::string("backend: ") + e.what() +
                                   "; it cannot be moved aside, so the backend is not available");
                return;
            }
            engine::log::Error(std::string("backend: ") + e.what() + "; it was moved to " + moved.string() +
                               " and a fresh backend database is started");
        } catch (const std::exception& e) {
            engine::log::Error(std::string("backend: ") + e.what());
            db_.Close();
            return;
        }
    }
}

LocalServer::~LocalServer() = default;

// Runs at each opening, so each statement has to tolerate what is already there: tables use IF NOT
// EXISTS and seeds use OR IGNORE. It also loads the key for the game-services secrets, or creates
// it, before any request can need it.
void LocalServer::CreateSchema() {
    // One transaction for the tables and the seeds: a fresh database is written once, not once a table.
    sql::Transaction t(db_);
    // Names are stored twice: as typed for display, and in lower case in a UNIQUE key column,
    // which makes "Anna" and "ANNA" collide. These columns are nullable because SQLite lets many
    // NULLs share a UNIQUE column. Several devices may point to one player, while a player has at
    // most one game-services link. The stat_order index matches the ordering of the board query.
    db_.Exec(
        "CREATE TABLE IF NOT EXISTS meta(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS players(id TEXT PRIMARY KEY, created INTEGER NOT NULL,"
        " username TEXT, username_key TEXT UNIQUE, email TEXT UNIQUE,"
        " pw_salt BLOB, pw_hash BLOB, pw_iter INTEGER,"
        " display_name TEXT, display_key TEXT UNIQUE, avatar TEXT NOT NULL DEFAULT '',"
        " suspended INTEGER NOT NULL DEFAULT 0, data_version INTEGER NOT NULL DEFAULT 0);"
        "CREATE TABLE IF NOT EXISTS devices(device_id TEXT PRIMARY KEY, player_id TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS game_services(gs_player TEXT PRIMARY KEY, player_id TEXT NOT NULL "
        "UNIQUE);"
        "CREATE TABLE IF NOT EXISTS user_data(player_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT "
        "NULL,"
        " updated INTEGER NOT NULL, PRIMARY KEY(player_id, key));"
        "CREATE TABLE IF NOT EXISTS title_data(key TEXT PRIMARY KEY, value TEXT NOT NULL);"
        "CREATE TABLE IF NOT EXISTS statistics(name TEXT PRIMARY KEY, version INTEGER NOT NULL,"
        " seasonal INTEGER NOT NULL, season_week INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS stat_values(name TEXT NOT NULL, version INTEGER NOT NULL,"
        " player_id TEXT NOT NULL, value INTEGER NOT NULL, seq INTEGER NOT NULL,"
        " PRIMARY KEY(name, version, player_id));"
        "CREATE INDEX IF NOT EXISTS stat_order ON stat_values(name, version, value DESC, seq);"
        "CREATE INDEX IF NOT EXISTS stat_seq ON stat_values(seq);"
        "CREATE TABLE IF NOT EXISTS coupons(catalog TEXT NOT NULL, code TEXT NOT NULL, items TEXT NOT NULL,"
        " PRIMARY KEY(catalog, code));"
        "CREATE TABLE IF NOT EXISTS redemptions(catalog TEXT NOT NULL, code TEXT NOT NULL,"
        " player_id TEXT NOT NULL, at INTEGER NOT NULL, PRIMARY KEY(catalog, code, player_id));");

    sql::Stmt schema(db_, "SELECT value FROM meta WHERE key = 'schema'");
    bool fresh = !schema.Step();
    // Title data and coupons are seeded once, on a fresh database. Seeding at every start would
    // bring back entries that RemoveTitleData has deleted.
    if (fresh) {
        sql::Stmt(db_, "INSERT INTO meta(key, value) VALUES('schema', '1')").Run();
        sql::Stmt title(db_, "INSERT OR IGNORE INTO title_data(key, value) VALUES(?, ?)");
        for (const auto& e : seeds::kTitleData) {
            title.Bind(1, e.key).Bind(2, e.value).Run();
            // A finished statement must be reset before it can be bound and run again for the next
            // row.
            title.Reset();
        }
        sql::Stmt coupon(db_, "INSERT OR IGNORE INTO coupons(catalog, code, items) VALUES(?, ?, ?)");
        for (const auto& c : seeds::kCoupons) {
            coupon.Bind(1, c.catalogVersion).Bind(2, c.code).Bind(3, c.itemsJson).Run();
            coupon.Reset();
        }
    }
    // A statistic that an older database lacks is added at its first version.
    int64_t week = WeekOf(Now());
    sql::Stmt ins(db_,
                  "INSERT OR IGNORE INTO statistics(name, version, seasonal, season_week) VALUES(?, ?, ?, ?)");
    // Runs at each opening, unlike the seeds above. OR IGNORE leaves the version and week of a
    // statistic that is already stored as they are.
    for (const auto& s : seeds::kStatistics) {
        ins.Bind(1, s.name).Bind(2, s.firstVersion).Bind(3, s.seasonal ? 1 : 0).Bind(4, week).Run();
        ins.Reset();
    }
    sql::Stmt key(db_, "SELECT value FROM meta WHERE key = 'gs_key'");
    if (key.Step()) gameServicesKey_ = crypto::FromHex(key.Text(0));
    // Covers a missing key as well as a stored one of the wrong length. A new key changes the
    // secret of every game-services player, because the secrets are computed from it, so it is
    // replaced only when the stored one is unusable.
    if (gameServicesKey_.size() != 32) {
        gameServicesKey_ = crypto::RandomBytes(32);
        sql::Stmt ins(db_, "INSERT OR REPLACE INTO meta(key, value) VALUES('gs_key', ?)");
        ins.Bind(1, crypto::ToHex(gameServicesKey_)).Run();
    }
    // Tables, seeds and key become visible together. If anything above throws, none of them is
    // kept and the next opening finds the database fresh again.
    t.Commit();
}

// ---- Clock -------------------------------------------------------------------------------------

int64_t LocalServer::Now() const {
    int64_t now = 0;
    if (manual_) {
        // Without an unscaled clock the manual time stands still until SetTime or Advance moves
        // it.
        double elapsed = unscaled_ ? unscaled_() - manualAt_ : 0.0;
        // Anything past the clock's whole span reads as its end.
        elapsed = std::clamp(elapsed, 0.0, static_cast<double>(kClockSpan));
        now = saturating::Add(manualBase_, static_cast<int64_t>(std::floor(elapsed)));
    } else {
        auto unix = std::chrono::duration_cast<std::chrono::seconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
        now = saturating::Add(unix - kUnixAt2020, realOffset_);
    }
    return ClampTime(now);
}

// Restores what SaveClock wrote. If either row is missing or the number cannot be read, the clock
// stays on system time without an offset.
void LocalServer::LoadClock() {
    sql::Stmt mode(db_, "SELECT value FROM meta WHERE key = 'clock_mode'");
    sql::Stmt value(db_, "SELECT value FROM meta WHERE key = 'clock_value'");
    if (!mode.Step() || !value.Step()) return;
    int64_t v = 0;
    try {
        // Throws both for text that is not a number and for one too large for 64 bits; either way
        // the stored setting is ignored.
        v = std::stoll(value.Text(0));
    } catch (const std::exception&) {
        return;
    }
    if (mode.Text(0) == "manual") {
        manual_ = true;
        manualBase_ = ClampTime(v);
        // The saved time resumes from the present reading, so a manual clock does not count the
        // time during which the program was not running. A real clock does, because only its
        // offset is stored.
        manualAt_ = unscaled_ ? unscaled_() : 0.0;
    } else {
        realOffset_ = std::clamp(v, -kClockSpan, kClockSpan);
    }
}

// Stores the mode with one number whose meaning depends on it: the current time for a manual
// clock, the offset for a real one. LoadClock has to read them the same way. A failure is logged
// and the clock in memory stays in force.
void LocalServer::SaveClock() {
    if (!db_.open()) return;
    try {
        int64_t value = manual_ ? Now() : realOffset_;
        if (manual_) {
            // The elapsed seconds are now part of the base, so the start reading has to move with
            // it. With base 1000 set at 5.0 and a reading of 8.7, the base becomes 1003 at 8.7;
            // keeping 5.0 would count the three seconds twice. The fraction of a second is
            // dropped.
            manualBase_ = value;
            manualAt_ = unscaled_ ? unscaled_() : 0.0;
        }
        sql::Stmt m(db_, "INSERT OR REPLACE INTO meta(key, value) VALUES('clock_mode', ?)");
        m.Bind(1, manual_ ? "manual" : "real").Run();
        sql::Stmt v(db_, "INSERT OR REPLACE INTO meta(key, value) VALUES('clock_value', ?)");
        v.Bind(1, std::to_string(value)).Run();
    } catch (const std::exception& e) {
        engine::log::Error(std::string("backend: ") + e.what());
    }
}

// Switches to the manual clock for good, also across restarts, since no method here returns to
// real mode. The time in memory changes even when the database is closed.
void LocalServer::SetTime(int64_t secondsSince2020) {
    secondsSince2020 = ClampTime(secondsSince2020);
    manual_ = true;
    manualBase_ = secondsSince2020;
    manualAt_ = unscaled_ ? unscaled_() : 0.0;
    SaveClock();
    if (!db_.open()) return;
    try {
        // A jump to a set time is not a passing of weeks. Marking the seasonal statistics as
        // already in the target week makes the next RollSeasons leave their versions alone.
        // Advance omits this on purpose of its effect: weeks skipped with it do end seasons.
        sql::Stmt up(db_, "UPDATE statistics SET season_week = ? WHERE seasonal = 1");
        up.Bind(1, WeekOf(secondsSince2020)).Run();
    } catch (const std::exception& e) {
        engine::log::Error(std::string("backend: ") + e.what());
    }
}

// Moves whichever clock is in use, by a negative amount too. In manual mode the base alone is
// shifted and SaveClock then folds in the seconds elapsed so far. Crossing a Monday this way
// raises seasonal versions at the next RollSeasons.
void LocalServer::Advance(int64_t seconds) {
    if (manual_)
        manualBase_ = ClampTime(saturating::Add(manualBase_, seconds));
    else
        realOffset_ = std::clamp(saturating::Add(realOffset_, seconds), -kClockSpan, kClockSpan);
    SaveClock();
}

// Seasons have no timer. Each method that looks up a statistic's version calls this first, and it
// catches up on all Mondays passed since the last call. Example: version 3 stored in week 10 and
// read in week 12 becomes version 5. A second call in the same week changes nothing.
void LocalServer::RollSeasons() {
    int64_t week = WeekOf(Now());
    struct Row {
        std::string name;
        int64_t version, seasonWeek;
    };
    // The rows are collected first and the inner scope ends the SELECT before the updates start,
    // so the table is not changed while it is being read.
    std::vector<Row> rows;
    {
        sql::Stmt q(db_, "SELECT name, version, season_week FROM statistics WHERE seasonal = 1");
        while (q.Step()) rows.push_back({q.Text(0), q.Int(1), q.Int(2)});
    }
    for (const auto& r : rows) {
        if (r.seasonWeek == week) continue;
        // A clock moved back starts counting from its new week; it never takes a season back. Versions are
        // ints to the client: a stored week or version from far outside stops at the int range.
        int64_t version = week > r.seasonWeek ? saturating::Add(r.version, saturating::Sub(week, r.seasonWeek))
                                              : r.version;
        version = std::clamp<int64_t>(version, 0, INT_MAX);
        sql::Stmt up(db_, "UPDATE statistics SET version = ?, season_week = ? WHERE name = ?");
        up.Bind(1, version).Bind(2, week).Bind(3, r.name).Run();
    }
}

// ---- Accounts and sessions ----------------------------------------------------------------------

std::string LocalServer::CreatePlayer() {
    for (;;) {
        crypto::Bytes raw = crypto::RandomBytes(8);
        std::string id = crypto::ToHex(raw);
        // Subtracting 32 turns an ASCII letter a to f into its capital; digits pass unchanged.
        std::transform(id.begin(), id.end(), id.begin(),
                       [](char c) { return c >= 'a' && c <= 'f' ? c - 32 : c; });
        sql::Stmt exists(db_, "SELECT 1 FROM players WHERE id = ?");
        // An id already in use is practically impossible with 64 random bits, but it is simply
        // drawn again rather than left to fail on the primary key.
        if (exists.Bind(1, id).Step()) continue;
        sql::Stmt ins(db_, "INSERT INTO players(id, created) VALUES(?, ?)");
        ins.Bind(1, id).Bind(2, Now()).Run();
        return id;
    }
}

// The iteration count is stored beside salt and hash, and verification uses the stored one. A
// change of the option therefore applies to new passwords while existing ones go on working.
void LocalServer::SetPassword(const std::string& playerId, std::string_view password) {
    crypto::PasswordHash h = crypto::HashPassword(password, options_.passwordIterations);
    sql::Stmt up(db_, "UPDATE players SET pw_salt = ?, pw_hash = ?, pw_iter = ? WHERE id = ?");
    up.BindBlob(1, h.salt).BindBlob(2, h.hash).Bind(3, h.iterations).Bind(4, playerId).Run();
}

// A ticket is 16 random bytes as 32 hex digits. Tickets are held in memory and not in the
// database, so a new server object knows none of the earlier ones. Logging in again adds a ticket
// and leaves the player's other tickets valid.
std::string LocalServer::StartSession(const std::string& playerId) {
    std::string ticket = crypto::ToHex(crypto::RandomBytes(16));
    sessions_[ticket] = playerId;
    return ticket;
}

// An empty result means the ticket is unknown, which callers answer with NotLoggedIn. That works
// because a player id is never empty.
std::string LocalServer::PlayerForTicket(const std::string& ticket) const {
    auto it = sessions_.find(ticket);
    return it == sessions_.end() ? std::string() : it->second;
}

// Ending an unknown or already ended session has no effect.
void LocalServer::EndSession(const std::string& ticket) { sessions_.erase(ticket); }

// Nothing is stored per player: the expected secret is computed again and compared in constant
// time, so the duration does not tell how many characters matched. An empty secret must be refused
// up front, since GameServicesSecretOf returns an empty text when there is no key and the two
// would be equal.
bool LocalServer::VerifyGameServicesSecret(std::string_view playerId, std::string_view secret) {
    if (!limits::ValidGameServicesPlayer(playerId) || secret.empty()) return false;
    return crypto::ConstantTimeEquals(GameServicesSecretOf(playerId), secret);
}

// Derives the secret as an HMAC of the player id under the stored key, so the same id gives the
// same secret for as long as the key lives. The prefix is part of the signed text; altering it
// would change the secret of every player. An empty result stands for a malformed id or a missing
// key.
std::string LocalServer::GameServicesSecretOf(std::string_view playerId) const {
    if (!limits::ValidGameServicesPlayer(playerId) || gameServicesKey_.empty()) return {};
    return crypto::HmacSha256Hex(gameServicesKey_, "herotd game services:" + std::string(playerId));
}

std::string LocalServer::IssueGameServicesSecret(std::string_view playerId) {
    // The platform vouches only for the player signed in on this device.
    std::string local = LocalGameServicesPlayer();
    // A failed look-up gives an empty local player. Without the first test, an empty id would
    // match it.
    if (local.empty() || playerId != local) return {};
    return GameServicesSecretOf(playerId);
}

// Returns this device's player id and creates it on first use: the letter g and 20 digits. It is
// kept in the database so that the same player comes back after a restart. With the database
// closed a fixed id is returned; with a failing one the result is empty.
std::string LocalServer::LocalGameServicesPlayer() {
    if (!db_.open()) return "g00000000000000000000";
    try {
        sql::Stmt q(db_, "SELECT value FROM meta WHERE key = 'gs_local_player'");
        if (q.Step()) return q.Text(0);
        std::string id = "g";
        // Each random byte gives one decimal digit by its remainder, for example 137 % 10 = 7, so
        // '7' is appended.
        for (unsigned char b : crypto::RandomBytes(20)) id.push_back(static_cast<char>('0' + b % 10));
        sql::Stmt ins(db_, "INSERT OR REPLACE INTO meta(key, value) VALUES('gs_local_player', ?)");
        ins.Bind(1, id).Run();
        return id;
    } catch (const std::exception& e) {
        engine::log::Error(std::string("backend: ") + e.what());
        return {};
    }
}

// Replaces the local player from now on. Accounts linked to the earlier id stay linked;
// IssueGameServicesSecret just no longer hands out that id's secret. A malformed id is ignored.
void LocalServer::SetLocalGameServicesPlayer(const std::string& playerId) {
    if (!db_.open() || !limits::ValidGameServicesPlayer(playerId)) return;
    try {
        sql::Stmt ins(db_, "INSERT OR REPLACE INTO meta(key, value) VALUES('gs_local_player', ?)");
        ins.Bind(1, playerId).Run();
    } catch (const std::exception& e) {
        engine::log::Error(std::string("backend: ") + e.what());
    }
}

// Finds the account by device id or, if the request allows it, creates one. The ticket is written
// on success only, here as in the other login methods; after a failure the caller's string is as
// it was.
Outcome<LoginResult> LocalServer::LoginWithDeviceId(const DeviceLoginRequest& req, std::string& ticket) {
    using O = Outcome<LoginResult>;
    return Guard<LoginResult>([&]() -> O {
        if (!limits::ValidToken(req.deviceId, limits::kMaxDeviceId))
            return O::Fail(ErrorCode::InvalidRequest, "the device id is missing or malformed");
        LoginResult r;
        sql::Stmt q(db_, "SELECT player_id FROM devices WHERE device_id = ?");
        if (q.Bind(1, req.deviceId).Step()) {
            r.playerId = q.Text(0);
        } else {
            if (!req.createAccount) return O::Fail(ErrorCode::AccountNotFound, "no account for this device");
            // Player and device link are committed together. Otherwise a failure between them
            // would leave an account without a device, and the next login would create a second
            // one.
            sql::Transaction t(db_);
            r.playerId = CreatePlayer();
            sql::Stmt ins(db_, "INSERT INTO devices(device_id, player_id) VALUES(?, ?)");
            ins.Bind(1, req.deviceId).Bind(2, r.playerId).Run();
            t.Commit();
            r.newlyCreated = true;
        }
        // The session starts after the commit, so that no ticket can name a player whose creation
        // was rolled back.
        ticket = StartSession(r.playerId);
        return O::Ok(r);
    });
}

Outcome<LoginResult> LocalServer::LoginWithEmail(const EmailLoginRequest& req, std::string& ticket) {
    using O = Outcome<LoginResult>;
    return Guard<LoginResult>([&]() -> O {
        if (!limits::ValidText(req.email, limits::kMaxEmail) ||
            !limits::ValidText(req.password, limits::kMaxPassword))
            return O::Fail(ErrorCode::InvalidRequest, "the e-mail address or password is malformed");
        // One shared answer for an unknown address, an account without a password and a wrong
        // password, so the reply does not reveal which addresses are registered.
        const O refused = O::Fail(ErrorCode::InvalidCredentials, "unknown e-mail address or wrong password");
        std::string email = limits::AsciiLower(req.email);
        std::string player;
        if (IsGameServicesAddress(email)) {
            // Taken from the address as typed, not from the lower-case copy, because the secret
            // was computed over the exact spelling of the id. For these addresses the password
            // field carries the secret and no password hash is consulted.
            std::string gsPlayer = LocalPart(req.email);
            if (!VerifyGameServicesSecret(gsPlayer, req.password)) return refused;
            sql::Stmt q(db_, "SELECT player_id FROM game_services WHERE gs_player = ?");
            if (!q.Bind(1, gsPlayer).Step()) return refused;
            player = q.Text(0);
        } else {
            sql::Stmt q(db_, "SELECT id, pw_salt, pw_hash, pw_iter FROM players WHERE email = ?");
            // Column 2 is the password hash. It is NULL for an account that never had a password
            // set, and there is nothing to verify against then.
            if (!q.Bind(1, email).Step() || q.IsNull(2)) return refused;
            crypto::PasswordHash stored{q.Blob(1), q.Blob(2), static_cast<int>(q.Int(3))};
            if (!crypto::VerifyPassword(req.password, stored)) return refused;
            player = q.Text(0);
        }
        ticket = StartSession(player);
        return O::Ok({player, false});
    });
}

// The secret is verified before the account look-up, so whether a player has an account is told
// only to someone who holds the player's secret. Creation follows the same pattern as for devices,
// with the game-services link in place of the device row.
Outcome<LoginResult> LocalServer::LoginWithGameServices(const GameServicesLoginRequest& req,
                                                        std::string& ticket) {
    using O = Outcome<LoginResult>;
    return Guard<LoginResult>([&]() -> O {
        if (!limits::ValidGameServicesPlayer(req.playerId) ||
            !limits::ValidText(req.secret, limits::kMaxPassword))
            return O::Fail(ErrorCode::InvalidRequest, "the game-services player or secret is malformed");
        if (!VerifyGameServicesSecret(req.playerId, req.secret))
            return O::Fail(ErrorCode::InvalidGameServicesCredential,
                           "the game-services secret does not verify");
        LoginResult r;
        sql::Stmt q(db_, "SELECT player_id FROM game_services WHERE gs_player = ?");
        if (q.Bind(1, req.playerId).Step()) {
            r.playerId = q.Text(0);
        } else {
            if (!req.createAccount)
                return O::Fail(ErrorCode::AccountNotFound, "no account for this game-services player");
            sql::Transaction t(db_);
            r.playerId = CreatePlayer();
            sql::Stmt link(db_, "INSERT INTO game_services(gs_player, player_id) VALUES(?, ?)");
            link.Bind(1, req.playerId).Bind(2, r.playerId).Run();
            std::string email = limits::AsciiLower(GameServicesEmail(req.playerId));
            sql::Stmt taken(db_, "SELECT 1 FROM players WHERE email = ?");
            // The address column is UNIQUE, so writing an address that another account holds would
            // throw and undo the whole login. In that case the account is created without one; it
            // is found by its link, not by its address.
            if (!taken.Bind(1, email).Step()) {
                sql::Stmt up(db_, "UPDATE players SET email = ? WHERE id = ?");
                up.Bind(1, email).Bind(2, r.playerId).Run();
            }
            t.Commit();
            r.newlyCreated = true;
        }
        ticket = StartSession(r.playerId);
        return O::Ok(r);
    });
}

// Checks the form of all fields first, then availability, and writes last. An e-mail address of
// the game-services domain makes it a game-services registration: the password must then be that
// player's secret, and a link is stored instead of a password hash.
Outcome<RegisterResult> LocalServer::RegisterUser(const RegisterRequest& req, std::string& ticket) {
    using O = Outcome<RegisterResult>;
    return Guard<RegisterResult>([&]() -> O {
        if (!limits::ValidEmail(req.email))
            return O::Fail(ErrorCode::InvalidEmailAddress, "invalid e-mail address");
        std::string email = limits::AsciiLower(req.email);
        bool games = IsGameServicesAddress(email);
        std::string gsPlayer = games ? LocalPart(req.email) : std::string();
        if (!limits::ValidPassword(req.password))
            return O::Fail(ErrorCode::InvalidPassword, "the password must have 6 to 100 characters");
        if (games && !VerifyGameServicesSecret(gsPlayer, req.password))
            return O::Fail(ErrorCode::InvalidGameServicesCredential,
                           "the game-services secret does not verify");
        if (!req.username.empty() && !limits::ValidUsername(req.username))
            return O::Fail(ErrorCode::InvalidUsername, "the user name must have 3 to 20 letters or digits");
        if (!req.displayName.empty() && !limits::ValidDisplayName(req.displayName))
            return O::Fail(ErrorCode::InvalidDisplayName, "the display name must have 2 to 25 characters");
        // The UNIQUE columns would catch duplicates as well, but as an exception that Guard
        // reports as ServerError. Asking first lets the client learn which field is taken.
        sql::Stmt emailTaken(db_, "SELECT 1 FROM players WHERE email = ?");
        if (emailTaken.Bind(1, email).Step())
            return O::Fail(ErrorCode::EmailAddressNotAvailable, "the e-mail address is already registered");
        if (games) {
            // The player may have an account whose address is a different one or missing, so a
            // free address alone does not show that the link is free too.
            sql::Stmt linked(db_, "SELECT 1 FROM game_services WHERE gs_player = ?");
            if (linked.Bind(1, gsPlayer).Step())
                return O::Fail(ErrorCode::EmailAddressNotAvailable,
                               "the game-services player already has an account");
        }
        std::string usernameKey = limits::AsciiLower(req.username);
        // User name and display name are optional here. An empty one skips the look-up and is
        // later stored as NULL.
        if (!req.username.empty()) {
            sql::Stmt taken(db_, "SELECT 1 FROM players WHERE username_key = ?");
            if (taken.Bind(1, usernameKey).Step())
                return O::Fail(ErrorCode::UsernameNotAvailable, "the user name is already taken");
        }
        std::string displayKey = limits::AsciiLower(req.displayName);
        if (!req.displayName.empty()) {
            sql::Stmt taken(db_, "SELECT 1 FROM players WHERE display_key = ?");
            if (taken.Bind(1, displayKey).Step())
                return O::Fail(ErrorCode::NameNotAvailable, "the display name is already taken");
        }
        sql::Transaction t(db_);
        std::string id = CreatePlayer();
        sql::Stmt up(db_,
                     "UPDATE players SET email = ?, username = ?, username_key = ?, display_name = ?,"
                     " display_key = ? WHERE id = ?");
        up.Bind(1, email);
        if (req.username.empty())
            up.BindNull(2).BindNull(3);
        else
            up.Bind(2, req.username).Bind(3, usernameKey);
        if (req.displayName.empty())
            up.BindNull(4).BindNull(5);
        else
            up.Bind(4, req.displayName).Bind(5, displayKey);
        up.Bind(6, id).Run();
        if (games) {
            sql::Stmt link(db_, "INSERT INTO game_services(gs_player, player_id) VALUES(?, ?)");
            link.Bind(1, gsPlayer).Bind(2, id).Run();
        } else {
            // Runs inside the open transaction, so an account is not left with an address but
            // without its password.
            SetPassword(id, req.password);
        }
        t.Commit();
        ticket = StartSession(id);
        return O::Ok({id, req.username});
    });
}

// Adds a login to the account of the current session, typically one made by a device login, and
// keeps its id, records and statistics. Unlike RegisterUser it requires a user name, and it starts
// no new session because the ticket at hand stays valid.
Outcome<AddUsernamePasswordResult> LocalServer::AddUsernamePassword(const std::string& ticket,
                                                                    const AddUsernamePasswordRequest& req) {
    using O = Outcome<AddUsernamePasswordResult>;
    return Guard<AddUsernamePasswordResult>([&]() -> O {
        std::string player = PlayerForTicket(ticket);
        if (player.empty()) return O::Fail(ErrorCode::NotLoggedIn, "not logged in");
        if (!limits::ValidEmail(req.email))
            return O::Fail(ErrorCode::InvalidEmailAddress, "invalid e-mail address");
        std::string email = limits::AsciiLower(req.email);
        bool games = IsGameServicesAddress(email);
        std::string gsPlayer = games ? LocalPart(req.email) : std::string();
        if (!limits::ValidPassword(req.password))
            return O::Fail(ErrorCode::InvalidPassword, "the password must have 6 to 100 characters");
        if (games && !VerifyGameServicesSecret(gsPlayer, req.password))
            return O::Fail(ErrorCode::InvalidGameServicesCredential,
                           "the game-services secret does not verify");
        if (!limits::ValidUsername(req.username))
            return O::Fail(ErrorCode::InvalidUsername, "the user name must have 3 to 20 letters or digits");
        // The expression gives 1 if the account has an address or a user name already. An account
        // created by LoginWithGameServices usually has the address set there and is therefore
        // refused. The row can be missing although the ticket is known, since tickets live in
        // memory apart from the table.
        sql::Stmt own(db_, "SELECT email IS NOT NULL OR username IS NOT NULL FROM players WHERE id = ?");
        if (!own.Bind(1, player).Step()) return O::Fail(ErrorCode::AccountNotFound, "the account is gone");
        if (own.Int(0)) return O::Fail(ErrorCode::AccountAlreadyLinked, "the account already has a login");
        sql::Stmt emailTaken(db_, "SELECT 1 FROM players WHERE email = ?");
        if (emailTaken.Bind(1, email).Step())
            return O::Fail(ErrorCode::EmailAddressNotAvailable, "the e-mail address is already registered");
        if (games) {
            sql::Stmt linked(db_, "SELECT 1 FROM game_services WHERE gs_player = ?");
            if (linked.Bind(1, gsPlayer).Step())
                return O::Fail(ErrorCode::EmailAddressNotAvailable,
                               "the game-services player already has an account");
        }
        std::string usernameKey = limits::AsciiLower(req.username);
        sql::Stmt taken(db_, "SELECT 1 FROM players WHERE username_key = ?");
        if (taken.Bind(1, usernameKey).Step())
            return O::Fail(ErrorCode::UsernameNotAvailable, "the user name is already taken");
        sql::Transaction t(db_);
        sql::Stmt up(db_, "UPDATE players SET email = ?, username = ?, username_key = ? WHERE id = ?");
        up.Bind(1, email).Bind(2, req.username).Bind(3, usernameKey).Bind(4, player).Run();
        if (games) {
            sql::Stmt link(db_, "INSERT INTO game_services(gs_player, player_id) VALUES(?, ?)");
            link.Bind(1, gsPlayer).Bind(2, player).Run();
        } else {
            SetPassword(player, req.password);
        }
        t.Commit();
        return O::Ok({req.username});
    });
}

// Reads the profile in one query. Unset names and addresses are NULL in the table and come back as
// empty texts, and the game-services link is found from its own table.
Outcome<AccountInfo> LocalServer::GetAccountInfo(const std::string& ticket) {
    using O = Outcome<AccountInfo>;
    return Guard<AccountInfo>([&]() -> O {
        std::string player = PlayerForTicket(ticket);
        if (player.empty()) return O::Fail(ErrorCode::NotLoggedIn, "not logged in");
        sql::Stmt q(
            db_,
            "SELECT id, COALESCE(username, ''), COALESCE(email, ''), COALESCE(display_name, ''), avatar,"
            " created, EXISTS(SELECT 1 FROM game_services g WHERE g.player_id = players.id)"
            " FROM players WHERE id = ?");
        if (!q.Bind(1, player).Step()) return O::Fail(ErrorCode::AccountNotFound, "the account is gone");
        AccountInfo a;
        a.playerId = q.Text(0);
        a.username = q.Text(1);
        a.email = q.Text(2);
        a.displayName = q.Text(3);
        a.avatarUrl = q.Text(4);
        a.created = q.Int(5);
        a.gameServicesLinked = q.Int(6) != 0;
        return O::Ok(a);
    });
}

// ---- Title data and player records ----------------------------------------------------------------

Outcome<TitleDataResult> LocalServer::GetTitleData(const std::string& ticket, const TitleDataRequest& req) {
    using O = Outcome<TitleDataResult>;
    return Guard<TitleDataResult>([&]() -> O {
        if (PlayerForTicket(ticket).empty()) return O::Fail(ErrorCode::NotLoggedIn, "not logged in");
        if (req.keys.size() > limits::kMaxKeysPerRequest)
            return O::Fail(ErrorCode::InvalidRequest, "too many keys in one request");
        for (const auto& k : req.keys)
            if (!limits::ValidRecordKey(k)) return O::Fail(ErrorCode::InvalidRequest, "malformed key");
        TitleDataResult r;
        sql::Stmt q(db_, "SELECT key, value FROM title_data");
        while (q.Step()) {
            std::string key = q.Text(0);
            if (req.keys.empty() || std::find(req.keys.begin(), req.keys.end(), key) != req.keys.end())
                r.data.emplace(std::move(key), q.Text(1));
        }
        return O::Ok(std::move(r));
    });
}

// An empty player id in the request means the caller's own records, and no other id is accepted.
// As with title data, no keys means all records, and missing ones are left out.
Outcome<UserDataResult> LocalServer::GetUserData(const std::string& ticket, const GetUserDataRequest& req) {
    using O = Outcome<UserDataResult>;
    return Guard<UserDataResult>([&]() -> O {
        std::string player = PlayerForTicket(ticket);
        if (player.empty()) return O::Fail(ErrorCode::NotLoggedIn, "not logged in");
        if (!req.playerId.empty() && req.playerId != player)
            return O::Fail(ErrorCode::NotAuthorized, "a player reads only their own records");
        // The limit differs from the one for updates: a read may name as many keys as a player can
        // hold records.
        if (req.keys.size() > limits::kMaxRecordsPerPlayer)
            return O::Fail(ErrorCode::InvalidRequest, "too many keys in one request");
        for (const auto& k : req.keys)
            if (!limits::ValidRecordKey(k)) return O::Fail(ErrorCode::InvalidRequest, "malformed record key");
        UserDataResult r;
        sql::Stmt q(db_, "SELECT key, value, updated FROM user_data WHERE player_id = ?");
        q.Bind(1, player);
        while (q.Step()) {
            std::string key = q.Text(0);
            if (req.keys.empty() || std::find(req.keys.begin(), req.keys.end(), key) != req.keys.end())
                r.data.emplace(std::move(key), UserDataRecord{q.Text(1), q.Int(2)});
        }
        sql::Stmt p(db_, "SELECT suspended, data_version FROM players WHERE id = ?");
        if (!p.Bind(1, player).Step()) return O::Fail(ErrorCode::AccountNotFound, "the account is gone");
        // The suspension value comes from the player's row, which SetSuspension writes, and
        // travels apart from the records. Whatever the client uploads in its own records has no
        // influence on it.
        r.readOnlyData["Ben"] = std::to_string(p.Int(0));
        r.dataVersion = p.Int(1);
        return O::Ok(std::move(r));
    });
}

// Applies writes and removals as one unit: either the whole request takes effect and the data
// version rises by one, or nothing changes. All keys and values are checked before the transaction
// opens.
Outcome<UpdateUserDataResult> LocalServer::UpdateUserData(const std::string& ticket,
                                                          const UpdateUserDataRequest& req) {
    using O = Outcome<UpdateUserDataResult>;
    return Guard<UpdateUserDataResult>([&]() -> O {
        std::string player = PlayerForTicket(ticket);
        if (player.empty()) return O::Fail(ErrorCode::NotLoggedIn, "not logged in");
        if (req.data.size() + req.keysToRemove.size() > limits::kMaxKeysPerRequest)
            return O::Fail(ErrorCode::InvalidRequest, "too many records in one request");
        for (const auto& [key, value] : req.data) {
            if (!limits::ValidRecordKey(key))
                return O::Fail(ErrorCode::InvalidRequest, "malformed record key");
            std::string why;
            // The size bound comes before the JSON check, so an oversized text is turned away
            // without being parsed.
            if (!json::WithinBounds(value, limits::kMaxRecordBytes, &why))
                return O::Fail(ErrorCode::InvalidRequest, "record " + key + " " + why);
            if (!limits::ValidUtf8(value, true) || !nlohmann::json::accept(value))
                return O::Fail(ErrorCode::InvalidRequest, "record " + key + " is not a JSON text");
        }
        for (const auto& key : req.keysToRemove) {
            if (!limits::ValidRecordKey(key))
                return O::Fail(ErrorCode::InvalidRequest, "malformed record key");
            // Removals run after the writes, so a key in both lists would be written and at once
            // deleted. Such a request is refused as contradictory.
            if (req.data.count(key))
                return O::Fail(ErrorCode::InvalidRequest, "a record both written and removed");
        }
        sql::Transaction t(db_);
        // Read once, so that all records of a request carry the same time even if a second passes
        // during the loop.
        int64_t now = Now();
        for (const auto& [key, value] : req.data) {
            // The one key whose content is altered before it is stored; other records are kept
            // character for character.
            std::string stored = key == "DexOption" ? WithoutSuspension(value) : value;
            sql::Stmt up(db_,
                         "INSERT INTO user_data(player_id, key, value, updated) VALUES(?, ?, ?, ?)"
                         " ON CONFLICT(player_id, key) DO UPDATE SET value = excluded.value,"
                         " updated = excluded.updated");
            up.Bind(1, player).Bind(2, key).Bind(3, stored).Bind(4, now).Run();
        }
        for (const auto& key : req.keysToRemove) {
            sql::Stmt del(db_, "DELETE FROM user_data WHERE player_id = ? AND key = ?");
            del.Bind(1, player).Bind(2, key).Run();
        }
        // Counted after both writes and removals, so the final state decides. A player with 64
        // records may remove one and add another in the same request, and overwriting an existing
        // record never counts as an extra one.
        sql::Stmt count(db_, "SELECT COUNT(*) FROM user_data WHERE player_id = ?");
        if (count.Bind(1, player).Step() && count.Int(0) > static_cast<int64_t>(limits::kMaxRecordsPerPlayer))
            return O::Fail(ErrorCode::InvalidRequest, "a player keeps at most 64 records");  // rolls back
        // One step per request, however many records it holds. The new number is read back inside
        // the same transaction, so the client gets the version that this request produced.
        sql::Stmt ver(db_, "UPDATE players SET data_version = data_version + 1 WHERE id = ?");
        ver.Bind(1, player).Run();
        sql::Stmt get(db_, "SELECT data_version FROM players WHERE id = ?");
        int64_t version = get.Bind(1, player).Step() ? get.Int(0) : 0;
        t.Commit();
        return O::Ok({version});
    });
}

// ---- Statistics and leaderboards -------------------------------------------------------------------

bool LocalServer::StatisticKnown(std::string_view name, int* version) {
    sql::Stmt q(db_, "SELECT version FROM statistics WHERE name = ?");
    if (!q.Bind(1, name).Step()) return false;
    if (version) *version = saturating::ToInt(q.Int(0));
    return true;
}

// Stores the value as given; it may be lower than the old one, since no best result is kept. The
// sequence number orders equal values by who reached them first. Example: A and B both have 100
// with numbers 5 and 6, so A leads. If A drops to 90 and returns to 100, A gets a new, higher
// number and stands behind B.
void LocalServer::WriteStatistic(const std::string& playerId, std::string_view name, int version, int value) {
    sql::Stmt q(db_, "SELECT value FROM stat_values WHERE name = ? AND version = ? AND player_id = ?");
    // An unchanged value keeps its place among equal values.
    if (q.Bind(1, name).Bind(2, version).Bind(3, playerId).Step() && q.Int(0) == value) return;
    // The order number comes from the database inside the caller's transaction, so that no other connection
    // hands out the same one.
    sql::Stmt up(db_,
                 "INSERT OR REPLACE INTO stat_values(name, version, player_id, value, seq)"
                 " VALUES(?, ?, ?, ?, (SELECT COALESCE(MAX(seq), 0) + 1 FROM stat_values))");
    up.Bind(1, name).Bind(2, version).Bind(3, playerId).Bind(4, value).Run();
}

Outcome<UpdateStatisticsResult> LocalServer::UpdatePlayerStatistics(const std::string& ticket,
                                                                    const UpdateStatisticsRequest& req) {
    using O = Outcome<UpdateStatisticsResult>;
    return Guard<UpdateStatisticsResult>([&]() -> O {
        std::string player = PlayerForTicket(ticket);
        if (player.empty()) return O::Fail(ErrorCode::NotLoggedIn, "not logged in");
        if (req.statistics.empty() || req.statistics.size() > limits::kMaxKeysPerRequest)
            return O::Fail(ErrorCode::InvalidRequest, "one request updates 1 to 16 statistics");
        // Has to run before the versions are read. The first upload after a Monday then goes to
        // the new season instead of the one that ended.
        RollSeasons();
        std::vector<int> versions;
        for (const auto& s : req.statistics) {
            int current = 0;
            if (!limits::ValidText(s.statisticName, limits::kMaxKey) ||
                !StatisticKnown(s.statisticName, &current))
                return O::Fail(ErrorCode::StatisticNotFound, "unknown statistic");
            // A client may name the version it played for. If it sends 4 after the season has
            // rolled to 5, the score is refused rather than counted in the wrong season.
            if (s.version && *s.version != current)
                return O::Fail(ErrorCode::StatisticVersionNotFound,
                               "only the current version can be updated");
            // All names are resolved before the first write, so one unknown statistic rejects the
            // request as a whole. The vector runs parallel to the request's list.
            versions.push_back(current);
        }
        sql::Transaction t(db_);
        for (size_t i = 0; i < req.statistics.size(); ++i)
            WriteStatistic(player, req.statistics[i].statisticName, versions[i], req.statistics[i].value);
        t.Commit();
        return O::Ok({});
    });
}

namespace {
// One version of one statistic, read page by page. Both leaderboard requests use it, so their rows
// have the same order. It holds a reference to the database and must not outlive it.
struct BoardQuery {
    sql::Db& db;
    std::string name;
    int version;
    std::vector<LeaderboardEntry> Page(int64_t start, int64_t count) {
        std::vector<LeaderboardEntry> out;
        // Ties go to the lower sequence number; the rank computation in GetLeaderboardAroundPlayer
        // uses the same rule and must change along with this one. The LEFT JOIN keeps a score
        // whose player row is missing, with empty texts for name and avatar.
        sql::Stmt q(db,
                    "SELECT v.player_id, v.value, COALESCE(p.display_name, ''), COALESCE(p.avatar, '')"
                    " FROM stat_values v LEFT JOIN players p ON p.id = v.player_id"
                    " WHERE v.name = ? AND v.version = ? ORDER BY v.value DESC, v.seq ASC LIMIT ? OFFSET ?");
        q.Bind(1, name).Bind(2, version).Bind(3, count).Bind(4, start);
        // Positions count from 0 and over the whole board, so a page starting at 20 has 20 as its
        // first position. Equal values still get different positions.
        int position = static_cast<int>(start);
        while (q.Step()) {
            LeaderboardEntry e;
            e.position = position++;
            e.playerId = q.Text(0);
            e.statValue = static_cast<int>(q.Int(1));
            e.displayName = q.Text(2);
            e.avatarUrl = q.Text(3);
            out.push_back(std::move(e));
        }
        return out;
    }
};
}  // namespace

// Returns one page from a given position. A start beyond the last row gives an empty page, not an
// error.
Outcome<LeaderboardResult> LocalServer::GetLeaderboard(const std::string& ticket,
                                                       const LeaderboardRequest& req) {
    using O = Outcome<LeaderboardResult>;
    return Guard<LeaderboardResult>([&]() -> O {
        if (PlayerForTicket(ticket).empty()) return O::Fail(ErrorCode::NotLoggedIn, "not logged in");
        if (req.maxResults < 1 || req.maxResults > limits::kMaxBoardRows || req.startPosition < 0 ||
            req.startPosition > limits::kMaxBoardStart)
            return O::Fail(ErrorCode::InvalidRequest,
                           "a board page is 1 to 100 rows from a position of 0 or more");
        RollSeasons();
        int current = 0;
        if (!limits::ValidText(req.statisticName, limits::kMaxKey) ||
            !StatisticKnown(req.statisticName, &current))
            return O::Fail(ErrorCode::StatisticNotFound, "unknown statistic");
        // Without a version the current season is shown. Earlier versions stay readable, because a
        // new season leaves the old values in the table; only versions not yet reached are
        // refused.
        int version = req.version.value_or(current);
        if (version < 0 || version > current)
            return O::Fail(ErrorCode::StatisticVersionNotFound, "no such statistic version");
        BoardQuery board{db_, req.statisticName, version};
        return O::Ok({board.Page(req.startPosition, req.maxResults), version});
    });
}

// Returns the page that contains the caller: the rank is found by counting the rows ahead, then a
// window is laid around it and shifted to stay within the board.
Outcome<LeaderboardResult> LocalServer::GetLeaderboardAroundPlayer(
    const std::string& ticket, const LeaderboardAroundPlayerRequest& req) {
    using O = Outcome<LeaderboardResult>;
    return Guard<LeaderboardResult>([&]() -> O {
        std::string player = PlayerForTicket(ticket);
        if (player.empty()) return O::Fail(ErrorCode::NotLoggedIn, "not logged in");
        if (req.maxResults < 1 || req.maxResults > limits::kMaxBoardRows)
            return O::Fail(ErrorCode::InvalidRequest, "a board page is 1 to 100 rows");
        RollSeasons();
        int current = 0;
        if (!limits::ValidText(req.statisticName, limits::kMaxKey) ||
            !StatisticKnown(req.statisticName, &current))
            return O::Fail(ErrorCode::StatisticNotFound, "unknown statistic");
        int version = req.version.value_or(current);
        if (version < 0 || version > current)
            return O::Fail(ErrorCode::StatisticVersionNotFound, "no such statistic version");
        LeaderboardResult r;
        r.version = version;
        sql::Stmt mine(db_,
                       "SELECT value, seq FROM stat_values WHERE name = ? AND version = ? AND player_id = ?");
        // A player without a value in that version has no place on its board.
        if (!mine.Bind(1, req.statisticName).Bind(2, version).Bind(3, player).Step()) return O::Ok(r);
        int64_t value = mine.Int(0), seq = mine.Int(1);
        // Ahead means a higher value, or the same value reached earlier. The count is the caller's
        // position from 0. An aggregate without GROUP BY gives exactly one row, so the result of
        // Step needs no test here or below.
        sql::Stmt above(db_,
                        "SELECT COUNT(*) FROM stat_values WHERE name = ? AND version = ?"
                        " AND (value > ? OR (value = ? AND seq < ?))");
        above.Bind(1, req.statisticName).Bind(2, version).Bind(3, value).Bind(4, value).Bind(5, seq).Step();
        int64_t rank = above.Int(0);
        sql::Stmt total(db_, "SELECT COUNT(*) FROM stat_values WHERE name = ? AND version = ?");
        total.Bind(1, req.statisticName).Bind(2, version).Step();
        int64_t n = req.maxResults, count = total.Int(0);
        // Puts the caller in the middle, or just above it for an even page size. With rank 50 and
        // 10 rows, (10 - 1) / 2 is 4, so the page covers 46 to 55. The lower bound serves callers
        // near the top.
        int64_t start = std::max<int64_t>(0, rank - (n - 1) / 2);
        // Near the end the window moves up so that the page stays full. With 100 rows, rank 98 and
        // 10 rows wanted, start 94 would reach past the end and becomes 90. A board shorter than
        // the page starts at 0.
        if (start + n > count) start = std::max<int64_t>(0, count - n);
        BoardQuery board{db_, req.statisticName, version};
        r.leaderboard = board.Page(start, n);
        return O::Ok(std::move(r));
    });
}

// ---- Profile, coupons, time ---------------------------------------------------------------------------

Outcome<DisplayNameResult> LocalServer::UpdateUserTitleDisplayName(const std::string& ticket,
                                                                   const DisplayNameRequest& req) {
    using O = Outcome<DisplayNameResult>;
    return Guard<DisplayNameResult>([&]() -> O {
        std::string player = PlayerForTicket(ticket);
        if (player.empty()) return O::Fail(ErrorCode::NotLoggedIn, "not logged in");
        if (!limits::ValidDisplayName(req.displayName))
            return O::Fail(ErrorCode::InvalidDisplayName, "the display name must have 2 to 25 characters");
        std::string key = limits::AsciiLower(req.displayName);
        // The caller's own row is left out, so that a player can change just the capitals of their
        // name or send the same name again.
        sql::Stmt taken(db_, "SELECT 1 FROM players WHERE display_key = ? AND id <> ?");
        if (taken.Bind(1, key).Bind(2, player).Step())
            return O::Fail(ErrorCode::NameNotAvailable, "the display name is already taken");
        sql::Stmt up(db_, "UPDATE players SET display_name = ?, display_key = ? WHERE id = ?");
        up.Bind(1, req.displayName).Bind(2, key).Bind(3, player).Run();
        return O::Ok({req.displayName});
    });
}

Outcome<AvatarResult> LocalServer::UpdateAvatarUrl(const std::string& ticket, const AvatarRequest& req) {
    using O = Outcome<AvatarResult>;
    return Guard<AvatarResult>([&]() -> O {
        std::string player = PlayerForTicket(ticket);
        if (player.empty()) return O::Fail(ErrorCode::NotLoggedIn, "not logged in");
        if (req.avatarUrl.size() > limits::kMaxAvatar || !limits::ValidUtf8(req.avatarUrl, false))
            return O::Fail(ErrorCode::InvalidRequest, "the avatar text is malformed or too long");
        sql::Stmt up(db_, "UPDATE players SET avatar = ? WHERE id = ?");
        up.Bind(1, req.avatarUrl).Bind(2, player).Run();
        return O::Ok({});
    });
}

// Each player may redeem a coupon once, while the coupon itself stays valid for others. The server
// records the redemption and returns the items; it keeps no inventory, so the client has to act on
// the answer.
Outcome<RedeemCouponResult> LocalServer::RedeemCoupon(const std::string& ticket,
                                                      const RedeemCouponRequest& req) {
    using O = Outcome<RedeemCouponResult>;
    return Guard<RedeemCouponResult>([&]() -> O {
        std::string player = PlayerForTicket(ticket);
        if (player.empty()) return O::Fail(ErrorCode::NotLoggedIn, "not logged in");
        if (!limits::ValidText(req.couponCode, limits::kMaxKey) || req.couponCode.empty() ||
            !limits::ValidText(req.catalogVersion, limits::kMaxKey))
            return O::Fail(ErrorCode::InvalidRequest, "the coupon code is malformed");
        // Catalog "1" stands in for an unnamed one. AddCoupon applies the same default, which is
        // what makes the two match. The code itself is compared exactly, including letter case.
        std::string catalog = req.catalogVersion.empty() ? "1" : req.catalogVersion;
        sql::Stmt q(db_, "SELECT items FROM coupons WHERE catalog = ? AND code = ?");
        if (!q.Bind(1, catalog).Bind(2, req.couponCode).Step())
            return O::Fail(ErrorCode::CouponNotFound, "no such coupon");
        std::string items = q.Text(0);
        sql::Stmt used(db_, "SELECT 1 FROM redemptions WHERE catalog = ? AND code = ? AND player_id = ?");
        if (used.Bind(1, catalog).Bind(2, req.couponCode).Bind(3, player).Step())
            return O::Fail(ErrorCode::CouponAlreadyRedeemed, "this coupon was already redeemed");
        sql::Stmt ins(db_, "INSERT INTO redemptions(catalog, code, player_id, at) VALUES(?, ?, ?, ?)");
        ins.Bind(1, catalog).Bind(2, req.couponCode).Bind(3, player).Bind(4, Now()).Run();
        RedeemCouponResult r;
        nlohmann::json list = json::Parse(items, limits::kMaxRecordBytes);
        if (list.is_array()) {
            for (const auto& it : list) {
                // Entries without a textual item id are passed over and the rest are still
                // granted. A missing or non-integer count leaves the default of GrantedItem in
                // place.
                if (!it.is_object() || !it.contains("itemId") || !it["itemId"].is_string()) continue;
                GrantedItem g;
                g.itemId = it["itemId"].get<std::string>();
                if (it.contains("count") && it["count"].is_number_integer())
                    g.count = saturating::ToInt(it["count"].get<int64_t>());
                r.grantedItems.push_back(std::move(g));
            }
        }
        return O::Ok(std::move(r));
    });
}

// Answers from the same clock that drives the seasons and time stamps, so a time moved by SetTime
// or Advance is what the client sees.
Outcome<ServerTimeResult> LocalServer::GetServerTime(const std::string& ticket) {
    using O = Outcome<ServerTimeResult>;
    return Guard<ServerTimeResult>([&]() -> O {
        if (PlayerForTicket(ticket).empty()) return O::Fail(ErrorCode::NotLoggedIn, "not logged in");
        return O::Ok({Now()});
    });
}

// ---- Test controls and look-ups ------------------------------------------------------------------------

namespace {
// The counterpart of Guard for the methods below, which have no error code to return: a closed
// database or an exception yields the given fallback. The fallback has the body's return type, so
// bodies without a natural result return true and name false as the fallback.
template <class F>
auto Quietly(bool healthy, F&& body, decltype(body()) fallback) -> decltype(body()) {
    if (!healthy) return fallback;
    try {
        return body();
    } catch (const std::exception& e) {
        engine::log::Error(std::string("backend: ") + e.what());
        return fallback;
    }
}
}  // namespace

// Adds or overwrites a value that GetTitleData serves from the next request on. The change
// outlasts a restart, as seeds are written to a fresh database only.
void LocalServer::SetTitleData(const std::string& key, const std::string& value) {
    Quietly(
        healthy(),
        [&] {
            sql::Stmt up(db_, "INSERT OR REPLACE INTO title_data(key, value) VALUES(?, ?)");
            up.Bind(1, key).Bind(2, value).Run();
            return true;
        },
        false);
}

void LocalServer::RemoveTitleData(const std::string& key) {
    Quietly(
        healthy(),
        [&] {
            sql::Stmt del(db_, "DELETE FROM title_data WHERE key = ?");
            del.Bind(1, key).Run();
            return true;
        },
        false);
}

std::optional<std::string> LocalServer::TitleData(const std::string& key) {
    return Quietly(
        healthy(),
        [&]() -> std::optional<std::string> {
            sql::Stmt q(db_, "SELECT value FROM title_data WHERE key = ?");
            if (!q.Bind(1, key).Step()) return std::nullopt;
            return q.Text(0);
        },
        std::nullopt);
}

// Ends the current season by hand, for a statistic that is not seasonal as well. The result is
// false for an unknown name.
bool LocalServer::StartNewSeason(std::string_view statistic) {
    return Quietly(
        healthy(),
        [&] {
            // Pending week changes are applied first and the extra season comes on top. With
            // version 4 from last week, this call makes it 5 and the update below makes it 6.
            // Storing the current week then keeps the same Monday from being counted again.
            RollSeasons();
            sql::Stmt up(db_, "UPDATE statistics SET version = version + 1, season_week = ? WHERE name = ?");
            up.Bind(1, WeekOf(Now())).Bind(2, statistic).Run();
            return db_.Changes() > 0;
        },
        false);
}

std::optional<int> LocalServer::CurrentVersion(std::string_view statistic) {
    return Quietly(
        healthy(),
        [&]() -> std::optional<int> {
            RollSeasons();
            int v = 0;
            if (!StatisticKnown(statistic, &v)) return std::nullopt;
            return v;
        },
        std::nullopt);
}

// Creates a player with scores but without a device or login, for instance to fill a leaderboard.
// An invalid or taken name or an unknown statistic gives an empty id, and since those checks
// precede the transaction no partial player remains.
std::string LocalServer::SeedPlayer(const std::string& displayName,
                                    const std::vector<std::pair<std::string, int>>& stats) {
    return Quietly(
        healthy(),
        [&]() -> std::string {
            RollSeasons();
            std::string key = limits::AsciiLower(displayName);
            if (!displayName.empty()) {
                if (!limits::ValidDisplayName(displayName)) return {};
                sql::Stmt taken(db_, "SELECT 1 FROM players WHERE display_key = ?");
                if (taken.Bind(1, key).Step()) return {};
            }
            std::vector<int> versions;
            for (const auto& s : stats) {
                int v = 0;
                if (!StatisticKnown(s.first, &v)) return {};
                versions.push_back(v);
            }
            sql::Transaction t(db_);
            std::string id = CreatePlayer();
            if (!displayName.empty()) {
                sql::Stmt up(db_, "UPDATE players SET display_name = ?, display_key = ? WHERE id = ?");
                up.Bind(1, displayName).Bind(2, key).Bind(3, id).Run();
            }
            for (size_t i = 0; i < stats.size(); ++i)
                WriteStatistic(id, stats[i].first, versions[i], stats[i].second);
            t.Commit();
            return id;
        },
        std::string());
}

// Unlike UpdatePlayerStatistics, it needs no session and may also write to earlier versions, which
// allows finished seasons to be filled.
bool LocalServer::SetStatistic(const std::string& playerId, std::string_view statistic, int value,
                               std::optional<int> version) {
    return Quietly(
        healthy(),
        [&] {
            RollSeasons();
            int current = 0;
            if (!StatisticKnown(statistic, &current)) return false;
            int v = version.value_or(current);
            if (v < 0 || v > current) return false;
            // The schema has no foreign key from the scores to the players, so without this
            // look-up a score for an unknown id would be stored and show up on the board without a
            // name.
            sql::Stmt exists(db_, "SELECT 1 FROM players WHERE id = ?");
            if (!exists.Bind(1, playerId).Step()) return false;
            WriteStatistic(playerId, statistic, v, value);
            return true;
        },
        false);
}

// No value is returned for an unknown statistic, for a player without a score, and for a version
// that has not been reached, which simply matches no row.
std::optional<int> LocalServer::StatisticValue(const std::string& playerId, std::string_view statistic,
                                               std::optional<int> version) {
    return Quietly(
        healthy(),
        [&]() -> std::optional<int> {
            RollSeasons();
            int current = 0;
            if (!StatisticKnown(statistic, &current)) return std::nullopt;
            sql::Stmt q(db_,
                        "SELECT value FROM stat_values WHERE name = ? AND version = ? AND player_id = ?");
            if (!q.Bind(1, statistic).Bind(2, version.value_or(current)).Bind(3, playerId).Step())
                return std::nullopt;
            return static_cast<int>(q.Int(0));
        },
        std::nullopt);
}

// Stores the number as given, and GetUserData reports it as the read-only "Ben" value. It does not
// end sessions or block logins; acting on the value is left to the client. False means that there
// is no such player.
bool LocalServer::SetSuspension(const std::string& playerId, int ben) {
    return Quietly(
        healthy(),
        [&] {
            sql::Stmt up(db_, "UPDATE players SET suspended = ? WHERE id = ?");
            up.Bind(1, ben).Bind(2, playerId).Run();
            return db_.Changes() > 0;
        },
        false);
}

// Writes the items in the JSON shape that RedeemCoupon reads. Replacing an existing coupon leaves
// its redemptions in place, so a player who already used the code cannot redeem the new contents.
bool LocalServer::AddCoupon(const std::string& catalogVersion, const std::string& code,
                            const std::vector<GrantedItem>& items) {
    return Quietly(
        healthy(),
        [&] {
            nlohmann::json list = nlohmann::json::array();
            for (const auto& g : items) list.push_back({{"itemId", g.itemId}, {"count", g.count}});
            sql::Stmt ins(db_, "INSERT OR REPLACE INTO coupons(catalog, code, items) VALUES(?, ?, ?)");
            ins.Bind(1, catalogVersion.empty() ? std::string("1") : catalogVersion)
                .Bind(2, code)
                .Bind(3, list.dump())
                .Run();
            return true;
        },
        false);
}

// Gives the text as stored, which for "DexOption" is the version with the suspension member
// already taken out.
std::optional<std::string> LocalServer::UserRecord(const std::string& playerId, const std::string& key) {
    return Quietly(
        healthy(),
        [&]() -> std::optional<std::string> {
            sql::Stmt q(db_, "SELECT value FROM user_data WHERE player_id = ? AND key = ?");
            if (!q.Bind(1, playerId).Bind(2, key).Step()) return std::nullopt;
            return q.Text(0);
        },
        std::nullopt);
}

// A look-up only: unlike LoginWithDeviceId it never creates an account, and an unknown device
// gives an empty text.
std::string LocalServer::PlayerForDevice(const std::string& deviceId) {
    return Quietly(
        healthy(),
        [&]() -> std::string {
            sql::Stmt q(db_, "SELECT player_id FROM devices WHERE device_id = ?");
            return q.Bind(1, deviceId).Step() ? q.Text(0) : std::string();
        },
        std::string());
}

// An empty result can mean either a player without a display name or an id that does not exist.
std::string LocalServer::DisplayNameOf(const std::string& playerId) {
    return Quietly(
        healthy(),
        [&]() -> std::string {
            sql::Stmt q(db_, "SELECT COALESCE(display_name, '') FROM players WHERE id = ?");
            return q.Bind(1, playerId).Step() ? q.Text(0) : std::string();
        },
        std::string());
}

// Counts all accounts, including those made by SeedPlayer. A database that cannot be read also
// gives 0.
int LocalServer::PlayerCount() {
    return Quietly(
        healthy(),
        [&] {
            sql::Stmt q(db_, "SELECT COUNT(*) FROM players");
            return q.Step() ? static_cast<int>(q.Int(0)) : 0;
        },
        0);
}

}  // namespace backend
