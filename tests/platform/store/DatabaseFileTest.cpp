// Tests of the data files' set-up: a new file and an existing one both end in write-ahead logging with
// synchronous=NORMAL and their tables made; a failure to make them is reported.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>

#include "StoreTestUtil.h"
#include "platform/store/DatabaseFile.h"

namespace {

std::string Pragma(sqlite3* db, const char* sql) {
    sqlite3_stmt* q = nullptr;
    std::string out;
    if (sqlite3_prepare_v2(db, sql, -1, &q, nullptr) == SQLITE_OK && sqlite3_step(q) == SQLITE_ROW)
        out = reinterpret_cast<const char*>(sqlite3_column_text(q, 0));
    sqlite3_finalize(q);
    return out;
}

TEST(DatabaseFileTest, ANewAndAnExistingFileEndInTheSameLoggingMode) {
    storetest::ScratchDir dir;
    auto file = dir.path() / "t.db";
    for (bool expectMade : {true, false}) {
        SCOPED_TRACE(expectMade ? "new file" : "existing file");
        EXPECT_EQ(store::detail::PrepareDatabaseFile(file), expectMade);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        int rc = store::detail::StartWriteAheadLog(db, expectMade, [db] {
            return sqlite3_exec(db, "CREATE TABLE IF NOT EXISTS t(x)", nullptr, nullptr, nullptr);
        });
        EXPECT_EQ(rc, SQLITE_OK);
        EXPECT_EQ(Pragma(db, "PRAGMA journal_mode"), "wal");
        EXPECT_EQ(Pragma(db, "PRAGMA synchronous"), "1");  // NORMAL, also after a new file's set-up
        EXPECT_EQ(Pragma(db, "SELECT count(*) FROM sqlite_master WHERE name = 't'"), "1");
        EXPECT_EQ(sqlite3_close(db), SQLITE_OK);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    EXPECT_EQ(store::detail::StartWriteAheadLog(db, false, [] { return SQLITE_CANTOPEN; }), SQLITE_CANTOPEN);
    sqlite3_close(db);
}

}  // namespace
