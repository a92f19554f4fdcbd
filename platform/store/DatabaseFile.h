// SQLite data files of the data folder: owner-only creation, the integrity check at open, moving damage aside.
#pragma once
#include <filesystem>
#include <functional>
#include <string>

struct sqlite3;

namespace store::detail {

// Creates the database file owner-only when it is missing (SQLite gives its log files the same mode) and
// takes others' permissions off an existing one and its -wal and -shm files. True when it made the file.
// The first call also sets SQLite's process-wide options.
bool PrepareDatabaseFile(const std::filesystem::path& file);
// Puts an open database into write-ahead logging with synchronous=NORMAL; a new file (made) is switched
// and its tables made (makeTables) without waiting for the disk. Nothing in such a file is durable before
// its first checkpoint in any case, and that checkpoint syncs the log, the file and the folder, so this
// saves the six disk syncs of the switch and the first log write at every first start and loses nothing.
// The SQLite result code, SQLITE_OK when all went through.
int StartWriteAheadLog(sqlite3* db, bool made, const std::function<int()>& makeTables);
// True for the SQLite result codes that mean the file is not a sound database.
bool IsDamageCode(int rc);
// Runs SQLite's quick integrity check on an open database: the SQLite result code (SQLITE_CORRUPT when the
// check itself found damage); why says what was wrong.
int QuickCheck(sqlite3* db, std::string& why);
// Moves a damaged database and its -wal and -shm files aside ("<name>.bad-<stamp>"); the main file's new
// path, or empty when it could not be moved.
std::filesystem::path MoveDatabaseAside(const std::filesystem::path& file);

}  // namespace store::detail
