// A small SQLite wrapper for the emulated backend: statements always bind their values.
#include "platform/backend/SqliteDb.h"

#include <sqlite3.h>

#include "platform/store/DatabaseFile.h"

namespace backend::sql {

// Runs the backend's SQL over one SQLite connection, and turns failures to open, prepare, bind,
// step or execute into DbError. A Db has to be open before a Stmt is prepared on it. A Stmt then
// has its values bound, is stepped, and has its columns read while Step returns true. A
// Transaction brackets such work on the same Db and undoes it unless Commit has succeeded.
Db::~Db() { Close(); }

void Db::Fail(const char* what) const {
    if (!db_) throw DbError(std::string(what) + ": no database");
    int rc = sqlite3_extended_errcode(db_);
    std::string message = std::string(what) + ": " + sqlite3_errmsg(db_);
    // Only damage codes add the file name and set damaged(), so a caller can tell a broken file
    // from an ordinary SQL failure.
    if (store::detail::IsDamageCode(rc))
        throw DbError("the database " + file_.string() + " is damaged (" + message + ")", true);
    throw DbError(message);
}

void Db::Open(const std::filesystem::path& file) {
    Close();
    file_ = file;
    made_ = store::detail::PrepareDatabaseFile(file);
    // The connection is used by one thread only, so it takes no lock of its own at each call.
    int rc = sqlite3_open_v2(file.string().c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a connection even when opening fails. Its message belongs to
        // that connection, so it is copied before Close.
        std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        Close();
        throw DbError("cannot open the backend database " + file.string() + ": " + message,
                      store::detail::IsDamageCode(rc));
    }
    sqlite3_extended_result_codes(db_, 1);
    // A lock held by another connection is retried for up to 2 seconds before the call fails as
    // busy.
    sqlite3_busy_timeout(db_, 2000);
    std::string why;
    // A file made just now is empty: there is nothing to check.
    rc = made_ ? SQLITE_OK : store::detail::QuickCheck(db_, why);
    if (rc != SQLITE_OK) {
        Close();
        std::string message = "the database " + file.string() + " did not pass its check (" + why + ")";
        throw DbError(message, store::detail::IsDamageCode(rc));
    }
}

void Db::Close() {
    // The v2 close tolerates statements that are not finalized yet: the connection goes away with
    // the last of them.
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

void Db::Exec(const char* sql) {
    if (sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail("statement failed");
}

int Db::Changes() const { return db_ ? sqlite3_changes(db_) : 0; }

Stmt::Stmt(Db& db, const char* sql) : db_(db) {
    if (!db.handle()) throw DbError("the backend database is not open");
    if (sqlite3_prepare_v2(db.handle(), sql, -1, &stmt_, nullptr) != SQLITE_OK) db.Fail("prepare");
}

Stmt::~Stmt() { sqlite3_finalize(stmt_); }

Stmt& Stmt::Bind(int index, int64_t value) {
    if (sqlite3_bind_int64(stmt_, index, value) != SQLITE_OK) db_.Fail("bind");
    return *this;
}

Stmt& Stmt::Bind(int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the caller's text may go away before Step.
    if (sqlite3_bind_text64(stmt_, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8) !=
        SQLITE_OK)
        db_.Fail("bind");
    return *this;
}

Stmt& Stmt::BindBlob(int index, const std::vector<unsigned char>& bytes) {
    if (sqlite3_bind_blob64(stmt_, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT) != SQLITE_OK)
        db_.Fail("bind");
    return *this;
}

Stmt& Stmt::BindNull(int index) {
    if (sqlite3_bind_null(stmt_, index) != SQLITE_OK) db_.Fail("bind");
    return *this;
}

bool Stmt::Step() {
    int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    db_.Fail("step");
}

void Stmt::Run() {
    while (Step()) {
    }
}

void Stmt::Reset() {
    sqlite3_reset(stmt_);
    // A reset alone keeps the old bindings; clearing them makes a parameter left unbound in the
    // next round NULL.
    sqlite3_clear_bindings(stmt_);
}

bool Stmt::IsNull(int column) const { return sqlite3_column_type(stmt_, column) == SQLITE_NULL; }

int64_t Stmt::Int(int column) const { return sqlite3_column_int64(stmt_, column); }

std::string Stmt::Text(int column) const {
    const unsigned char* p = sqlite3_column_text(stmt_, column);
    // Asked after the text call, which may convert the value: the count is then that of the
    // converted text.
    int n = sqlite3_column_bytes(stmt_, column);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(n)) : std::string();
}

std::vector<unsigned char> Stmt::Blob(int column) const {
    const auto* p = static_cast<const unsigned char*>(sqlite3_column_blob(stmt_, column));
    int n = sqlite3_column_bytes(stmt_, column);
    return p ? std::vector<unsigned char>(p, p + n) : std::vector<unsigned char>();
}

// IMMEDIATE takes the write lock here, so a busy database fails at the start and not halfway
// through the work.
Transaction::Transaction(Db& db) : db_(db) { db_.Exec("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    if (!done_) {
        char* err = nullptr;
        // Called directly because Exec throws, and an exception leaving a destructor would end the
        // program.
        sqlite3_exec(db_.handle(), "ROLLBACK", nullptr, nullptr, &err);
        sqlite3_free(err);
    }
}

void Transaction::Commit() {
    db_.Exec("COMMIT");
    // Set only after COMMIT succeeded; if it throws, the destructor still rolls back.
    done_ = true;
}

}  // namespace backend::sql
