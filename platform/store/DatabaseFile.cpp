// SQLite data files of the data folder: owner-only creation, the integrity check at open, moving damage aside.
#include "platform/store/DatabaseFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include "platform/store/FileUtil.h"

namespace store::detail {
namespace fs = std::filesystem;

namespace {
fs::path WithSuffix(const fs::path& p, const char* suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}
}  // namespace

bool PrepareDatabaseFile(const fs::path& file) {
    // Before SQLite's first use in the process: no memory statistics, which nothing here reads and which
    // take a global lock at every allocation (about a sixth of the cost of making the backend's tables). Too late
    // once SQLite has started (the call is then refused and changes nothing).
    static const int configured = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    (void)configured;
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        fs::path f = WithSuffix(file, suffix);
        std::error_code ec;
        if (fs::is_regular_file(f, ec)) MakeOwnerOnly(f);
    }
    return false;
}

int StartWriteAheadLog(sqlite3* db, bool made, const std::function<int()>& makeTables) {
    auto exec = [db](const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); };
    int rc = SQLITE_OK;
    if (made && (rc = exec("PRAGMA synchronous=OFF")) != SQLITE_OK) return rc;
    if ((rc = exec("PRAGMA journal_mode=WAL")) != SQLITE_OK) return rc;
    if (!made && (rc = exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK) return rc;
    if ((rc = makeTables()) != SQLITE_OK) return rc;
    if (made) rc = exec("PRAGMA synchronous=NORMAL");
    return rc;
}

bool IsDamageCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

int QuickCheck(sqlite3* db, std::string& why) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (rc != SQLITE_OK) {
        why = sqlite3_errmsg(db);
        return rc;
    }
    rc = sqlite3_step(check);
    std::string verdict;
    if (rc == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(check, 0);
        verdict = text ? reinterpret_cast<const char*>(text) : "";
    } else {
        why = sqlite3_errmsg(db);
    }
    sqlite3_finalize(check);
    if (rc != SQLITE_ROW) return rc;
    if (verdict != "ok") {
        why = "integrity check failed: " + verdict;
        return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
}

fs::path MoveDatabaseAside(const fs::path& file) {
    fs::path moved = MoveAside(file);
    for (const char* suffix : {"-wal", "-shm"}) {
        fs::path side = WithSuffix(file, suffix);
        std::error_code ec;
        if (fs::exists(side, ec)) MoveAside(side);
    }
    return moved;
}

}  // namespace store::detail
