// The plain key-value store: typed entries in memory, committed to SQLite in one transaction a frame.
#include "platform/store/PlainStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include "platform/engine/Log.h"
#include "platform/store/DatabaseFile.h"
#include "platform/store/FileUtil.h"

namespace store {
namespace fs = std::filesystem;

namespace {

// is_transparent, together with equal_to<>, lets the maps be searched with a string_view without
// building a std::string for each lookup.
struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using Map = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
using KeySet = std::unordered_set<std::string, KeyHash, std::equal_to<>>;

// Damaged makes the caller move the file aside and start a new one; Unavailable leaves the file
// where it is, to be tried again later.
enum class OpenResult { Ok, Damaged, Unavailable };

// "file:" URI of a path, every byte outside the unreserved set escaped.
std::string FileUri(const fs::path& path, std::string_view query) {
    static const char digits[] = "0123456789ABCDEF";
    std::string out = "file:";
    // The bytes are taken as unsigned, or one above 0x7f would give a negative index into digits.
    // A space becomes "%20" and a '?' becomes "%3F", which would otherwise end the path and begin
    // the query.
    for (unsigned char c : path.string()) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
                     c == '.' || c == '_' || c == '-' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += digits[c >> 4];
            out += digits[c & 15];
        }
    }
    out += '?';
    out += query;
    return out;
}

// Equal type and value; floats compare by their bits, so that -0.0 replaces 0.0.
bool Same(const Value& a, const Value& b) {
    // The types are compared first, so int 1 and float 1.0 count as different, and the std::get
    // below cannot throw.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a))
        return std::memcmp(fa, &std::get<float>(b), sizeof(float)) == 0;
    return a == b;
}

fs::path WithSuffix(const fs::path& p, const char* suffix) {
    fs::path out = p;
    out += suffix;
    return out;
}

}  // namespace

// maps holds the current entries and dirty the keys changed since they were last written. A commit
// takes the values from maps at that moment, so ten sets of one key in a frame cost one row.
// Lookups are answered from memory. There is no lock here and the connection is opened with
// NOMUTEX, so calls from several threads must not overlap.
struct PlainStore::Impl {
    fs::path dir;
    fs::path file;
    bool memoryOnly = false;

    // Null while there is no writable connection; the next Commit with changes then goes through
    // Reopen. The statements below belong to this connection and are finalized with it.
    sqlite3* db = nullptr;
    sqlite3_stmt* begin = nullptr;
    sqlite3_stmt* commit = nullptr;
    sqlite3_stmt* rollback = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    sqlite3_stmt* eraseAll = nullptr;

    // Indexed by Space cast to a number. The same index is the ns column of the table: 0 for plain
    // entries, 1 for scrambled ones.
    std::array<Map, 2> maps;
    std::array<KeySet, 2> dirty;
    // Set by DeleteAll: the next commit empties the table before it writes the dirty keys, so
    // entries set after the clearing survive.
    bool clearPending = false;
    bool loaded = false;  // the file's entries are in memory
    // These flags keep a failure that repeats at every commit from filling the log. The first two
    // are reset once the trouble is over; damageLogged stays set.
    bool writeErrorLogged = false;
    bool guardLogged = false;
    bool damageLogged = false;
    // Goes up when entries change in bulk, at DeleteAll and at a late merge of the file, but not
    // at a single set or delete. Code that keeps something derived from the entries can compare
    // it.
    uint64_t generation = 1;
    std::function<bool()> guard;

    // ---- opening -------------------------------------------------------------------------------------

    void CloseDb() {
        for (sqlite3_stmt** s : {&begin, &commit, &rollback, &upsert, &erase, &eraseAll}) {
            // Finalizing a null statement does nothing, so this also cleans up after an open that
            // failed halfway. The statements go first, because sqlite3_close_v2 keeps a connection
            // alive for as long as it has unfinalized ones.
            sqlite3_finalize(*s);
            *s = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    static std::string Message(sqlite3* handle, int rc) {
        // The handle's message describes its latest call, so it has to be fetched before a
        // rollback or CloseDb. Without a handle the general text for the code is used.
        std::string m = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(rc);
        return m.empty() ? sqlite3_errstr(rc) : m;
    }

    // Runs a statement without results; the SQLite result code.
    static int Exec(sqlite3* handle, const char* sql) {
        return sqlite3_exec(handle, sql, nullptr, nullptr, nullptr);
    }

    // Reads every row of an open database into out. The SQLite result code; bad rows are counted and skipped.
    static int ReadAll(sqlite3* handle, std::array<Map, 2>& out, int& badRows) {
        sqlite3_stmt* q = nullptr;
        int rc = sqlite3_prepare_v2(handle, "SELECT ns, k, t, v FROM kv", -1, &q, nullptr);
        if (rc != SQLITE_OK) return rc;
        while ((rc = sqlite3_step(q)) == SQLITE_ROW) {
            int ns = sqlite3_column_int(q, 0);
            // The tag is the index of the alternative in Value, as WriteChanges stores it: 0 int,
            // 1 float, 2 string. Changing the order of the alternatives would make existing files
            // unreadable.
            int type = sqlite3_column_int(q, 2);
            int vtype = sqlite3_column_type(q, 3);
            const char* k = reinterpret_cast<const char*>(sqlite3_column_text(q, 1));
            if ((ns != 0 && ns != 1) || k == nullptr) {
                ++badRows;
                continue;
            }
            // The length is asked after column_text, which may convert the value. Using it instead
            // of the terminator keeps keys with zero bytes whole.
            std::string key(k, static_cast<size_t>(sqlite3_column_bytes(q, 1)));
            Value v;
            if (type == 0 && vtype == SQLITE_INTEGER) {
                sqlite3_int64 i = sqlite3_column_int64(q, 3);
                // A number that does not fit is skipped rather than cut: 2147483648 would
                // otherwise come back as a different int.
                if (i < INT_MIN || i > INT_MAX) {
                    ++badRows;
                    continue;
                }
                v = static_cast<int>(i);
            } else if (type == 1 && (vtype == SQLITE_FLOAT || vtype == SQLITE_INTEGER)) {
                double d = sqlite3_column_double(q, 3);
                // Converting a finite double beyond FLT_MAX to float is undefined behaviour, so
                // such a row is skipped; infinities convert and pass.
                if (std::isfinite(d) && std::fabs(d) > FLT_MAX) {
                    ++badRows;
                    continue;
                }
                v = static_cast<float>(d);
            } else if (type == 2 && (vtype == SQLITE_TEXT || vtype == SQLITE_BLOB)) {
                const void* data = sqlite3_column_blob(q, 3);
                int n = sqlite3_column_bytes(q, 3);
                // SQLite returns a null pointer for an empty blob, which std::string must not be
                // given.
                v = std::string(static_cast<const char*>(data ? data : ""), static_cast<size_t>(n));
            } else {
                ++badRows;
                continue;
            }
            out[static_cast<size_t>(ns)].insert_or_assign(std::move(key), std::move(v));
        }
        sqlite3_finalize(q);
        // SQLITE_DONE is the normal end of the table. After another code out may hold part of the
        // rows, so callers read into a map of their own and take it over on success.
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // Opens the file for writing, makes the table and checks the file; on Ok and load, fills out with its
    // rows.
    OpenResult OpenWritable(bool load, std::array<Map, 2>& out, int& badRows, std::string& why) {
        std::string err;
        if (!detail::EnsureFolder(dir, &err)) {
            why = "cannot make the folder: " + err;
            return OpenResult::Unavailable;
        }
        // This has to come before sqlite3_open_v2, which would otherwise create the file with the
        // default permissions. Its result also tells whether there is old content to check.
        bool made = detail::PrepareDatabaseFile(file);
        int rc = sqlite3_open_v2(file.c_str(), &db,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
        auto fail = [&](int code) {
            // The text is taken before CloseDb, as it belongs to the connection. SQLite usually
            // hands out a handle even when opening fails, so it is closed here too.
            why = Message(db, code);
            CloseDb();
            return detail::IsDamageCode(code) ? OpenResult::Damaged : OpenResult::Unavailable;
        };
        if (rc != SQLITE_OK) return fail(rc);
        sqlite3_extended_result_codes(db, 1);
        // A lock held by another connection is waited for up to two seconds. If it is still held
        // then, the busy code counts as Unavailable, so the file is not taken for damaged.
        sqlite3_busy_timeout(db, 2000);
        // The primary key lets one name exist in both key spaces and is what INSERT OR REPLACE
        // matches on. The column v has no type, so each value keeps the storage type it was bound
        // with.
        rc = detail::StartWriteAheadLog(db, made, [this] {
            return Exec(db,
                        "CREATE TABLE IF NOT EXISTS kv(ns INTEGER NOT NULL, k TEXT NOT NULL, t INTEGER NOT NULL, "
                        "v, PRIMARY KEY(ns, k)) WITHOUT ROWID");
        });
        if (rc != SQLITE_OK) return fail(rc);
        // A truncated or overwritten file can still open; the check reads every page (a file made just now
        // holds only what was written above).
        if (!made && (rc = detail::QuickCheck(db, why)) != SQLITE_OK) {
            // QuickCheck has already filled why, and fail would write over it.
            CloseDb();
            return detail::IsDamageCode(rc) ? OpenResult::Damaged : OpenResult::Unavailable;
        }
        if (load) {
            // A read that fails halfway leaves the caller's maps as they were.
            std::array<Map, 2> rows;
            if ((rc = ReadAll(db, rows, badRows)) != SQLITE_OK) return fail(rc);
            out = std::move(rows);
        }
        struct {
            sqlite3_stmt** stmt;
            const char* sql;
        } statements[] = {
            {&begin, "BEGIN IMMEDIATE"},
            {&commit, "COMMIT"},
            {&rollback, "ROLLBACK"},
            {&upsert, "INSERT OR REPLACE INTO kv(ns, k, t, v) VALUES(?1, ?2, ?3, ?4)"},
            {&erase, "DELETE FROM kv WHERE ns = ?1 AND k = ?2"},
            {&eraseAll, "DELETE FROM kv"},
        };
        // Preparing comes after the table is made, since a statement on kv does not compile
        // without it.
        for (auto& s : statements) {
            if ((rc = sqlite3_prepare_v3(db, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr)) !=
                SQLITE_OK)
                return fail(rc);
        }
        return OpenResult::Ok;
    }

    // Loads the file through a read-only connection (the folder cannot be written). True when it was read.
    bool LoadReadOnly(std::array<Map, 2>& out, int& badRows) {
        std::error_code ec;
        // A missing file counts as read, because an empty store is then the true state. An error
        // while looking does not, and leaves the merge to Reopen.
        if (!fs::exists(file, ec)) return !ec;
        // A database in write-ahead mode may need its -shm file created even for reading, which a
        // folder without write permission refuses. Opening it as immutable needs neither that file
        // nor locks.
        const char* queries[] = {"mode=ro", "immutable=1"};
        for (const char* query : queries) {
            // Without a write-ahead log the main file is the whole state, so reading it as immutable is
            // exact.
            if (std::string(query) == "immutable=1" && fs::exists(WithSuffix(file, "-wal"), ec)) break;
            sqlite3* ro = nullptr;
            int rc = sqlite3_open_v2(FileUri(file, query).c_str(), &ro,
                                     SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, nullptr);
            std::array<Map, 2> rows;
            // Rows and count belong to one attempt, so nothing of a failed first one is mixed into
            // the second.
            int bad = 0;
            if (rc == SQLITE_OK) rc = ReadAll(ro, rows, bad);
            sqlite3_close_v2(ro);
            if (rc == SQLITE_OK) {
                out = std::move(rows);
                badRows += bad;
                return true;
            }
        }
        return false;
    }

    // Moves a damaged data file (and its log) aside; true when the path is free again.
    bool MoveDamagedAside(const std::string& why) {
        // The connection is closed before the files are renamed; an open one would keep using the
        // moved file under its new name.
        CloseDb();
        fs::path moved = detail::MoveDatabaseAside(file);
        if (!damageLogged) {
            damageLogged = true;
            if (!moved.empty())
                engine::log::Error("store: the data file " + file.string() + " is damaged (" + why +
                                   "); it was moved to " + moved.string() + " and the store starts empty");
            else
                engine::log::Error(
                    "store: the data file " + file.string() + " is damaged (" + why +
                    ") and cannot be moved aside; the store starts empty and keeps changes in memory");
        }
        // The main file alone decides: the result does not tell whether its -wal and -shm files
        // could be moved.
        return !moved.empty();
    }

    void LogBadRows(int badRows) {
        if (badRows > 0)
            engine::log::Error("store: " + std::to_string(badRows) + " unreadable entries in " +
                               file.string() + " were skipped");
    }

    void LogWriteFailure(const std::string& why) {
        if (writeErrorLogged) return;
        writeErrorLogged = true;
        engine::log::Error("store: cannot write the data file " + file.string() + " (" + why +
                           "); changes are kept in memory and written when it works again");
    }

    // Whatever the disk does, the store can be used from memory afterwards. A damaged file is
    // moved aside and replaced by a new one; a file that cannot be written is still read if
    // possible. When no connection results, db stays null and a later Commit tries again.
    void OpenAtStart() {
        std::array<Map, 2> rows;
        int badRows = 0;
        std::string why;
        OpenResult r = OpenWritable(true, rows, badRows, why);
        if (r == OpenResult::Damaged) {
            // Rows counted so far belong to the file that is being put aside.
            badRows = 0;
            if (MoveDamagedAside(why)) {
                r = OpenWritable(false, rows, badRows, why);
            } else {
                r = OpenResult::Unavailable;
                why = "the damaged file is still in place";
            }
            loaded = true;  // the damaged content is not ours to load
        } else if (r == OpenResult::Ok) {
            maps = std::move(rows);
            loaded = true;
        }
        if (r == OpenResult::Unavailable) {
            // If this read fails as well, loaded stays false, and the first Reopen that works
            // brings the entries in.
            if (!loaded && LoadReadOnly(rows, badRows)) {
                maps = std::move(rows);
                loaded = true;
            }
            LogWriteFailure(why);
        }
        LogBadRows(badRows);
    }

    // Opens the file again after a failure; entries not loaded at the start are merged under the changes made
    // since.
    bool Reopen(std::string& why) {
        std::array<Map, 2> rows;
        int badRows = 0;
        // The rows are asked for only while the file's entries are not in memory; otherwise maps
        // is already the newer state.
        OpenResult r = OpenWritable(!loaded, rows, badRows, why);
        if (r == OpenResult::Damaged) {
            if (!MoveDamagedAside(why)) return false;
            loaded = true;
            r = OpenWritable(false, rows, badRows, why);
        }
        if (r != OpenResult::Ok) return false;
        if (!loaded) {
            if (!clearPending) {
                for (size_t ns = 0; ns < 2; ++ns) {
                    for (auto& [k, v] : rows[ns]) {
                        // Changes of this run win. If the file holds a=1 and c=3 and a was set to
                        // 5 meanwhile, a is dirty and stays 5, while c comes in as 3. A key that
                        // was set and deleted again is dirty too, and stays out.
                        if (!dirty[ns].contains(k)) maps[ns].try_emplace(k, std::move(v));
                    }
                }
                // Lookups made before the merge may have missed entries that are there now.
                ++generation;
            }
            loaded = true;
            LogBadRows(badRows);
        }
        return true;
    }

    // ---- writing -------------------------------------------------------------------------------------

    static int StepReset(sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        // The reset makes the statement usable again, also after an error, whose code is already
        // in rc. The bindings are cleared because they point at strings of the maps and dirty
        // sets, which may be gone before the next use.
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
    }

    // Writes the pending changes; the scrambled key space only with withScrambled.
    int WriteChanges(bool withScrambled) {
        // BEGIN IMMEDIATE takes the write lock at once, so a busy file shows here, before anything
        // is changed. From here on an error returns with the transaction possibly still open;
        // Commit rolls it back.
        int rc = StepReset(begin);
        if (rc != SQLITE_OK) return rc;
        // Emptying the table comes first, or it would also delete the rows written below. It is in
        // the same transaction, so a failure later on brings the old rows back.
        if (clearPending && (rc = StepReset(eraseAll)) != SQLITE_OK) return rc;
        for (int ns = 0; ns < (withScrambled ? 2 : 1); ++ns) {
            for (const std::string& key : dirty[static_cast<size_t>(ns)]) {
                const Map& m = maps[static_cast<size_t>(ns)];
                auto it = m.find(key);
                // maps decides what is written: a dirty key without an entry was deleted. One that
                // was set and deleted between two commits gives a DELETE that matches no row,
                // which is not an error.
                sqlite3_stmt* s = it == m.end() ? erase : upsert;
                sqlite3_bind_int(s, 1, ns);
                // SQLITE_STATIC means that SQLite makes no copy. The key lives in dirty and the
                // value in maps, and neither changes before StepReset has run the statement and
                // dropped the bindings.
                sqlite3_bind_text(s, 2, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
                if (it != m.end()) {
                    const Value& v = it->second;
                    sqlite3_bind_int(s, 3, static_cast<int>(v.index()));
                    if (const int* i = std::get_if<int>(&v)) {
                        sqlite3_bind_int(s, 4, *i);
                    } else if (const float* f = std::get_if<float>(&v)) {
                        sqlite3_bind_double(s, 4, *f);
                    } else {
                        const std::string& str = std::get<std::string>(v);
                        // Plain strings are stored as text, scrambled ones as blobs, which may
                        // hold arbitrary bytes. ReadAll accepts both forms for a string.
                        if (ns == 0)
                            sqlite3_bind_text(s, 4, str.data(), static_cast<int>(str.size()), SQLITE_STATIC);
                        else
                            sqlite3_bind_blob(s, 4, str.data(), static_cast<int>(str.size()), SQLITE_STATIC);
                    }
                }
                if ((rc = StepReset(s)) != SQLITE_OK) return rc;
            }
        }
        return StepReset(commit);
    }

    // The pending marks are cleared only after COMMIT went through, so a failure at an earlier
    // step loses nothing and the next call writes the same changes again. True means that nothing
    // is left pending.
    bool Commit() {
        bool pending = clearPending || !dirty[0].empty() || !dirty[1].empty();
        // A call without changes ends here, without asking the guard, touching the disk or trying
        // to reopen the file.
        if (!pending) return true;
        if (memoryOnly) {
            // With no file to write to, the marks are just dropped, so the sets do not grow; the
            // entries stay in maps.
            dirty[0].clear();
            dirty[1].clear();
            clearPending = false;
            return true;
        }
        // Without its key on disk the scrambled key space stays in memory; the plain keys are written as usual.
        bool withScrambled = dirty[1].empty() || !guard || guard();
        // The guard is asked only when scrambled keys are dirty, so plain changes do not depend on
        // it. A guard that was not set counts as a yes.
        if (withScrambled) {
            guardLogged = false;
        } else if (!guardLogged) {
            guardLogged = true;
            engine::log::Error("store: the scrambling key is not on disk, so scrambled entries cannot be "
                               "saved; they are kept in memory (plain entries are saved as usual)");
        }
        std::string why;
        // The answer of the guard still holds after a Reopen, because the merge adds entries
        // without marking them dirty.
        if (!db && !Reopen(why)) {
            LogWriteFailure(why);
            return false;
        }
        int rc = WriteChanges(withScrambled);
        if (rc != SQLITE_OK) {
            // The message is read before the rollback, which would replace it.
            why = Message(db, rc);
            // SQLite ends the transaction by itself after some errors. Autocommit is then on
            // again, and a ROLLBACK would only fail.
            if (!sqlite3_get_autocommit(db)) StepReset(rollback);
            LogWriteFailure(why);
            // Start over from a fresh connection next time: after an I/O error it may be unusable.
            CloseDb();
            return false;
        }
        // Scrambled keys that were held back keep their marks. If the table was emptied in this
        // commit, they are put back by a later one.
        dirty[0].clear();
        if (withScrambled) dirty[1].clear();
        clearPending = false;
        if (writeErrorLogged) {
            writeErrorLogged = false;
            engine::log::Info("store: the data file " + file.string() + " is written again");
        }
        return withScrambled;
    }

    // ---- memory --------------------------------------------------------------------------------------

    const Value* Find(Space space, std::string_view key) const {
        // The returned pointer leads into the map. Adding other keys leaves it valid, since
        // unordered_map does not move its elements, but deleting this key or clearing the store
        // ends it.
        const Map& m = maps[static_cast<size_t>(space)];
        auto it = m.find(key);
        return it == m.end() ? nullptr : &it->second;
    }

    void MarkDirty(Space space, std::string_view key) {
        KeySet& d = dirty[static_cast<size_t>(space)];
        // Searching first means that a std::string is built just for the first change of a key
        // since the last commit.
        if (d.find(key) == d.end()) d.emplace(key);
    }

    void Set(Space space, std::string_view key, Value value) {
        Map& m = maps[static_cast<size_t>(space)];
        auto it = m.find(key);
        if (it == m.end()) {
            m.emplace(std::string(key), std::move(value));
        } else {
            // Setting the value a key already has leaves it unmarked, so code that repeats a set
            // every frame causes no writes. A new type counts as a change, even for an equal
            // number.
            if (Same(it->second, value)) return;
            it->second = std::move(value);
        }
        MarkDirty(space, key);
    }

    void Delete(Space space, std::string_view key) {
        Map& m = maps[static_cast<size_t>(space)];
        auto it = m.find(key);
        if (it == m.end()) return;
        m.erase(it);
        MarkDirty(space, key);
    }
};

PlainStore::PlainStore(fs::path dataDir) : impl_(std::make_unique<Impl>()) {
    impl_->dir = std::move(dataDir);
    if (impl_->dir.empty()) {
        impl_->memoryOnly = true;
        impl_->loaded = true;
        return;
    }
    impl_->file = impl_->dir / kFileName;
    // Trouble with the file is logged, not passed on to the caller; writable() tells whether a
    // connection came about.
    impl_->OpenAtStart();
}

PlainStore::~PlainStore() {
    // The commit has to come before CloseDb: with db already null it would open the file once
    // more.
    CommitDurable();
    impl_->CloseDb();
}

// A key that holds another type gives def, as there is no conversion: after SetFloat("a", 2),
// GetInt("a", 7) returns 7.
int PlainStore::GetInt(std::string_view key, int def) const {
    const Value* v = impl_->Find(Space::Plain, key);
    const int* i = v ? std::get_if<int>(v) : nullptr;
    return i ? *i : def;
}
float PlainStore::GetFloat(std::string_view key, float def) const {
    const Value* v = impl_->Find(Space::Plain, key);
    const float* f = v ? std::get_if<float>(v) : nullptr;
    return f ? *f : def;
}
std::string PlainStore::GetString(std::string_view key, std::string_view def) const {
    const Value* v = impl_->Find(Space::Plain, key);
    const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
    return s ? *s : std::string(def);
}
void PlainStore::SetInt(std::string_view key, int value) { impl_->Set(Space::Plain, key, Value(value)); }
void PlainStore::SetFloat(std::string_view key, float value) { impl_->Set(Space::Plain, key, Value(value)); }
void PlainStore::SetString(std::string_view key, std::string_view value) {
    impl_->Set(Space::Plain, key, Value(std::string(value)));
}
bool PlainStore::HasKey(std::string_view key) const { return impl_->Find(Space::Plain, key) != nullptr; }
void PlainStore::DeleteKey(std::string_view key) { impl_->Delete(Space::Plain, key); }

// Both key spaces are emptied in memory at once, the file at the next commit. The old dirty marks
// can go, because emptying the table covers those keys; keys set from now on are marked anew.
void PlainStore::DeleteAll() {
    for (size_t ns = 0; ns < 2; ++ns) {
        impl_->maps[ns].clear();
        impl_->dirty[ns].clear();
    }
    impl_->clearPending = true;
    // Whatever the file holds is meant to go, loaded or not.
    impl_->loaded = true;
    ++impl_->generation;
}

bool PlainStore::Commit() { return impl_->Commit(); }

bool PlainStore::CommitDurable() {
    bool ok = impl_->Commit();
    // With synchronous=NORMAL a commit in write-ahead mode is not synced by itself; the checkpoint
    // syncs the log and copies it into the main file. PASSIVE does not wait for other connections,
    // and its outcome is not part of ok, which speaks of the commit alone.
    if (impl_->db) sqlite3_wal_checkpoint_v2(impl_->db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return ok;
}

bool PlainStore::HasPendingChanges() const {
    return impl_->clearPending || !impl_->dirty[0].empty() || !impl_->dirty[1].empty();
}
// Turns false when a write fails, since Commit then closes the connection, and true again after a
// successful Reopen.
bool PlainStore::writable() const { return impl_->db != nullptr; }
const fs::path& PlainStore::dataDir() const { return impl_->dir; }

std::vector<std::pair<std::string, Value>> PlainStore::Entries() const {
    // Copies of the plain entries, which stay valid when the store changes. They are sorted
    // because the order of a hash map is arbitrary.
    std::vector<std::pair<std::string, Value>> out(impl_->maps[0].begin(), impl_->maps[0].end());
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    return out;
}

const Value* PlainStore::FindRaw(Space space, std::string_view key) const { return impl_->Find(space, key); }
// Goes the same way as the typed setters, so an equal value is not written again and a new one
// waits for the next commit.
void PlainStore::SetRaw(Space space, std::string_view key, Value value) {
    impl_->Set(space, key, std::move(value));
}
void PlainStore::DeleteRaw(Space space, std::string_view key) { impl_->Delete(space, key); }
void PlainStore::ForEachRaw(Space space,
                            const std::function<void(const std::string&, const Value&)>& fn) const {
    // fn must not add or delete entries of this space, since that can invalidate the running
    // iteration.
    for (const auto& [k, v] : impl_->maps[static_cast<size_t>(space)]) fn(k, v);
}
uint64_t PlainStore::generation() const { return impl_->generation; }
// Used from the next Commit with scrambled changes on; an empty function takes the guard away.
void PlainStore::SetCommitGuard(std::function<bool()> guard) { impl_->guard = std::move(guard); }

}  // namespace store
