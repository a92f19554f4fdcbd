// Tests of the plain store: typed entries, persistence, damaged files and folders that cannot be written.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "StoreTestUtil.h"
#include "platform/store/InstallKey.h"
#include "platform/store/PlainStore.h"
#include "platform/store/ScrambledStore.h"

namespace {

using storetest::CountFiles;
using storetest::CountLog;
using storetest::ScratchDir;
namespace fs = std::filesystem;

// Exercises the plain store through its public calls, then opens a second store on the same folder
// to see what really reached the disk. Each test gets its own fixture object, and the log is
// emptied first because many checks count log messages. Scrambled entries pass through the same
// plain store, so a single Commit or DeleteAll on it covers both kinds. Tests that change folder
// permissions or process limits run their body in a child process, which keeps those changes away
// from the other tests.
class PlainStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::log::SetEcho(false);
        engine::log::Clear();
    }
    void TearDown() override { engine::log::SetEcho(true); }
    fs::path File() const { return dir.path() / store::PlainStore::kFileName; }
    ScratchDir dir;
};

TEST_F(PlainStoreTest, TypedReadsAndDefaults) {
    // An empty path gives a store without a file, so this test covers only the typed access in
    // memory.
    store::PlainStore s({});
    EXPECT_EQ(s.GetInt("Language"), 0);
    EXPECT_EQ(s.GetInt("Language", 7), 7);
    EXPECT_EQ(s.GetFloat("OptionBgm"), 0.0f);
    EXPECT_EQ(s.GetString("Em"), "");
    EXPECT_EQ(s.GetString("Em", "x"), "x");
    EXPECT_FALSE(s.HasKey("Language"));

    s.SetInt("Language", 2);
    s.SetFloat("OptionBgm", -0.25f);
    s.SetString("Em", "a@b.c");
    EXPECT_EQ(s.GetInt("Language"), 2);
    EXPECT_EQ(s.GetFloat("OptionBgm"), -0.25f);
    EXPECT_EQ(s.GetString("Em"), "a@b.c");
    EXPECT_TRUE(s.HasKey("Em"));

    // Read with another type than written: the default.
    EXPECT_EQ(s.GetFloat("Language", 1.5f), 1.5f);
    EXPECT_EQ(s.GetString("Language", "d"), "d");
    EXPECT_EQ(s.GetInt("OptionBgm", 9), 9);
    EXPECT_EQ(s.GetInt("Em"), 0);

    // A write of another type replaces the entry.
    s.SetString("Language", "two");
    EXPECT_EQ(s.GetInt("Language"), 0);
    EXPECT_EQ(s.GetString("Language"), "two");

    s.DeleteKey("Em");
    EXPECT_FALSE(s.HasKey("Em"));
    EXPECT_EQ(s.GetString("Em"), "");
}

TEST_F(PlainStoreTest, KeysAreCaseSensitiveAndCanHoldAnyText) {
    store::PlainStore s(dir.path());
    s.SetInt("gold", 1);
    s.SetInt("Gold", 2);
    // The explicit length is needed because the text holds a zero byte, at which a plain literal
    // would end. The quote and the SQL after it would break a statement put together from text
    // instead of bound values.
    s.SetString("Text", std::string("line\nbreak \"quoted\" '; DROP TABLE kv; --\0end", 43));
    s.SetString("Korean", "영웅");
    ASSERT_TRUE(s.Commit());
    // The first store is still open here, so these values come from the commit and not from the
    // commit made on closing.
    store::PlainStore again(dir.path());
    EXPECT_EQ(again.GetInt("gold"), 1);
    EXPECT_EQ(again.GetInt("Gold"), 2);
    EXPECT_EQ(again.GetString("Text"), std::string("line\nbreak \"quoted\" '; DROP TABLE kv; --\0end", 43));
    EXPECT_EQ(again.GetString("Korean"), "영웅");
}

TEST_F(PlainStoreTest, RestartKeepsEverythingCommitted) {
    {
        store::PlainStore s(dir.path());
        auto key = std::make_shared<store::InstallKey>(dir.path());
        // sc is declared after s and is therefore destroyed first, while the store it writes
        // through still exists.
        store::ScrambledStore sc(s, key);
        s.SetInt("Language", 2);
        s.SetFloat("OptionSe", -1.0f);
        // 0.1f has no exact binary form, so the equality check after the restart fails if the
        // value is rounded on its way through the file.
        s.SetFloat("Odd", 0.1f);
        s.SetInt("Min", INT32_MIN);
        s.SetInt("Max", INT32_MAX);
        s.SetString("Em", "player@example.com");
        sc.SetInt("Gold", 1234);
        sc.SetString("SCoupon0", "ABCDEF");
        s.SetInt("Gone", 5);
        ASSERT_TRUE(s.Commit());
        // The entry is already on disk, so this deletion has to be written too. If closing saved
        // only new values, "Gone" would come back after the restart.
        s.DeleteKey("Gone");
        // Not committed explicitly: closing the store commits.
        s.SetInt("Late", 9);
    }
    store::PlainStore s(dir.path());
    store::ScrambledStore sc(s, std::make_shared<store::InstallKey>(dir.path()));
    EXPECT_EQ(s.GetInt("Language"), 2);
    EXPECT_EQ(s.GetFloat("OptionSe"), -1.0f);
    EXPECT_EQ(s.GetFloat("Odd"), 0.1f);
    EXPECT_EQ(s.GetInt("Min"), INT32_MIN);
    EXPECT_EQ(s.GetInt("Max"), INT32_MAX);
    EXPECT_EQ(s.GetString("Em"), "player@example.com");
    EXPECT_FALSE(s.HasKey("Gone"));
    EXPECT_EQ(s.GetInt("Late"), 9);
    EXPECT_EQ(sc.GetInt("Gold"), 1234);
    EXPECT_EQ(sc.GetString("SCoupon0"), "ABCDEF");
    EXPECT_EQ(CountLog("error"), 0);
}

TEST_F(PlainStoreTest, DeleteAllClearsBothStoresAndStaysCleared) {
    {
        store::PlainStore s(dir.path());
        store::ScrambledStore sc(s, std::make_shared<store::InstallKey>(dir.path()));
        s.SetInt("OptionEstage", 1);
        sc.SetInt("OptionEstage", 0);
        sc.SetInt("Gold", 50);
        ASSERT_TRUE(s.Commit());
        // Called on the plain store, yet it empties the scrambled space as well. The committed
        // rows are still on disk until the next Commit.
        s.DeleteAll();
        EXPECT_FALSE(s.HasKey("OptionEstage"));
        EXPECT_FALSE(sc.HasKey("Gold"));
        EXPECT_EQ(sc.GetInt("Gold"), 0);
        // Written after the clear, in the same frame: only these survive.
        s.SetInt("Language", 1);
        sc.SetInt("Cash", 3);
        // The clear and the two later writes go out in one commit. The clear has to be applied
        // first, or it would take "Language" and "Cash" with it.
        ASSERT_TRUE(s.Commit());
    }
    store::PlainStore s(dir.path());
    store::ScrambledStore sc(s, std::make_shared<store::InstallKey>(dir.path()));
    // Counting the entries also catches old rows that came back, which reading single keys would
    // miss.
    EXPECT_EQ(s.Entries().size(), 1u);
    EXPECT_EQ(s.GetInt("Language"), 1);
    ASSERT_EQ(sc.Entries().size(), 1u);
    EXPECT_EQ(sc.GetInt("Cash"), 3);
}

TEST_F(PlainStoreTest, CommitWritesOnlyWhatChangedAndReportsPending) {
    store::PlainStore s(dir.path());
    EXPECT_FALSE(s.HasPendingChanges());
    s.SetInt("A", 1);
    EXPECT_TRUE(s.HasPendingChanges());
    ASSERT_TRUE(s.Commit());
    EXPECT_FALSE(s.HasPendingChanges());
    s.SetInt("A", 1);  // the same value: nothing to write
    EXPECT_FALSE(s.HasPendingChanges());
    // Deleting a key that is not there leaves nothing to write, so it must not mark the store as
    // changed.
    s.DeleteKey("Missing");
    EXPECT_FALSE(s.HasPendingChanges());
    EXPECT_TRUE(s.writable());
}

// A file that is not a database, or one cut short, is moved aside and the store starts empty.
TEST_F(PlainStoreTest, DamagedFileIsMovedAsideAndStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    // Builds a function that cuts a file to fraction * size + extra bytes. With 0.0 and 4096 + 100
    // the result is 4196 bytes whatever the size was. The inner lambda captures by value because
    // fraction and extra are gone once the outer one returns.
    auto truncateTo = [](double fraction, int extra) {
        return [=](const fs::path& f) {
            auto size = fs::file_size(f);
            fs::resize_file(f, static_cast<uintmax_t>(static_cast<double>(size) * fraction) + extra);
        };
    };
    const Case cases[] = {
        {"text", [](const fs::path& f) { std::ofstream(f, std::ios::trunc) << std::string(5000, 'x'); }},
        {"half", truncateTo(0.5, 0)},
        {"odd length", truncateTo(0.0, 4096 + 100)},
        {"header only", truncateTo(0.0, 100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchDir d;
        fs::path file = d.path() / store::PlainStore::kFileName;
        {
            store::PlainStore s(d.path());
            // The values alone take 2000 * 40 = 80000 bytes, so every cut really shortens the
            // file. resize_file would otherwise lengthen a smaller file with zeros.
            for (int i = 0; i < 2000; ++i) s.SetString("Key" + std::to_string(i), std::string(40, 'v'));
            ASSERT_TRUE(s.Commit());
        }
        // With a write-ahead log left beside the file, part of the data would lie outside the file
        // about to be damaged. Closing the store must have folded it in.
        ASSERT_FALSE(fs::exists(fs::path(file.string() + "-wal")));
        c.damage(file);
        auto damagedSize = fs::file_size(file);
        // Drops the messages of the first store, so the counts below belong to the reopening
        // alone.
        engine::log::Clear();
        {
            store::PlainStore s(d.path());
            EXPECT_EQ(CountLog("error"), 1);
            EXPECT_EQ(CountLog("damaged"), 1);
            EXPECT_TRUE(s.Entries().empty());
            ASSERT_EQ(CountFiles(d.path(), "store.db.bad-"), 1);
            s.SetInt("After", 1);
            EXPECT_TRUE(s.Commit());
        }
        for (const auto& e : fs::directory_iterator(d.path()))
            if (e.path().filename().string().starts_with("store.db.bad-")) {
                EXPECT_EQ(fs::file_size(e.path()), damagedSize);  // kept as it was
            }
        // Opened after the store above has closed, to show that the replacement file is a sound
        // database which survives a restart.
        store::PlainStore s(d.path());
        EXPECT_EQ(s.GetInt("After"), 1);
    }
}

// Bad rows inside a sound file are skipped, the rest loads.
TEST_F(PlainStoreTest, UnreadableRowsAreSkipped) {
    {
        store::PlainStore s(dir.path());
        s.SetInt("Good", 1);
        ASSERT_TRUE(s.Commit());
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(File().c_str(), &db), SQLITE_OK);
    // Each row has a different flaw: a type number of 7, an integer above 2147483647, a space
    // numbered 5, text in an integer entry, and a float entry whose 1e300 does not fit a float.
    // The statement names no columns, so its values must follow the table's column order.
    ASSERT_EQ(sqlite3_exec(db,
                           "INSERT INTO kv VALUES(0, 'BadType', 7, 1); INSERT INTO kv VALUES(0, 'Huge', 0, "
                           "99999999999); INSERT INTO kv VALUES(5, 'Space', 0, 1); INSERT INTO kv VALUES(0, "
                           "'TextAsInt', 0, 'abc'); INSERT INTO kv VALUES(0, 'HugeFloat', 1, 1e300)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    store::PlainStore s(dir.path());
    EXPECT_EQ(s.GetInt("Good"), 1);
    EXPECT_EQ(s.Entries().size(), 1u);
    // The five rows share one message that carries their number, instead of one message each.
    EXPECT_EQ(CountLog("5 unreadable entries"), 1);
}

// A folder that cannot be written: the store reads what is there, keeps writes in memory, logs one error and
// writes them once the folder can be written again.
TEST_F(PlainStoreTest, ReadOnlyFolderKeepsWritesInMemoryAndRetries) {
    fs::path d = dir.path();
    storetest::RunInChild(
        [d] {
            engine::log::SetEcho(false);
            {
                store::PlainStore s(d);
                store::ScrambledStore sc(s, std::make_shared<store::InstallKey>(d));
                s.SetInt("Before", 1);
                ASSERT_TRUE(s.Commit());
            }
            // Mode 0500 still allows listing and reading but no new files in the folder, and
            // SQLite needs to create files beside the database in order to write.
            ASSERT_EQ(::chmod(d.c_str(), 0500), 0);
            engine::log::Clear();
            {
                store::PlainStore s(d);
                store::ScrambledStore sc(s, std::make_shared<store::InstallKey>(d));
                EXPECT_EQ(s.GetInt("Before"), 1);
                s.SetInt("During", 2);
                sc.SetInt("Gold", 3);
                EXPECT_FALSE(s.Commit());
                s.SetInt("During2", 4);
                EXPECT_FALSE(s.Commit());
                EXPECT_FALSE(s.CommitDurable());
                EXPECT_EQ(s.GetInt("During"), 2);
                EXPECT_EQ(sc.GetInt("Gold"), 3);
                EXPECT_TRUE(s.HasPendingChanges());
                // Three commits have failed by now, but only the first may log an error. A game
                // that commits every frame would otherwise flood the log.
                EXPECT_EQ(CountLog("error"), 1)
                    << (engine::log::Lines().empty() ? "" : engine::log::Lines()[0]);

                // The folder is opened up again under the same store object, so the next Commit
                // must recover by itself without a reopen.
                ASSERT_EQ(::chmod(d.c_str(), 0700), 0);
                EXPECT_TRUE(s.Commit());
                EXPECT_FALSE(s.HasPendingChanges());
                EXPECT_EQ(CountLog("written again"), 1);
            }
            // The store above is closed by now, so this one shows that both batches of failed
            // writes, "During" and "During2", arrived on disk.
            store::PlainStore s(d);
            store::ScrambledStore sc(s, std::make_shared<store::InstallKey>(d));
            EXPECT_EQ(s.GetInt("Before"), 1);
            EXPECT_EQ(s.GetInt("During"), 2);
            EXPECT_EQ(s.GetInt("During2"), 4);
            EXPECT_EQ(sc.GetInt("Gold"), 3);
        },
        true, d);
}

// A folder that cannot be written from the start, with no file yet: in memory, and written later.
TEST_F(PlainStoreTest, ReadOnlyFolderFromTheStart) {
    fs::path d = dir.path();
    storetest::RunInChild(
        [d] {
            engine::log::SetEcho(false);
            // Locked before the first store exists, so neither the database nor the key file can
            // be created.
            ASSERT_EQ(::chmod(d.c_str(), 0500), 0);
            {
                store::PlainStore s(d);
                store::ScrambledStore sc(s, std::make_shared<store::InstallKey>(d));
                sc.SetInt("Gold", 3);
                s.SetInt("A", 1);
                EXPECT_FALSE(s.Commit());
                EXPECT_EQ(s.GetInt("A"), 1);
                ASSERT_EQ(::chmod(d.c_str(), 0700), 0);
                EXPECT_TRUE(s.Commit());
            }
            store::PlainStore s(d);
            store::ScrambledStore sc(s, std::make_shared<store::InstallKey>(d));
            EXPECT_EQ(s.GetInt("A"), 1);
            // Passes only if the key file saved later holds the same key that was in memory when
            // "Gold" was set.
            EXPECT_EQ(sc.GetInt("Gold"), 3);
        },
        true, d);
}

// A full device: the commit fails, nothing is lost, and a later commit writes it all.
TEST_F(PlainStoreTest, FullDeviceKeepsWritesInMemoryAndRetries) {
    fs::path d = dir.path();
    storetest::RunInChild([d] {
        engine::log::SetEcho(false);
        // Writing past the file size limit raises SIGXFSZ, which ends the process by default. With
        // the signal ignored, the write fails with an error that the store can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        store::PlainStore s(d);
        s.SetInt("Small", 1);
        ASSERT_TRUE(s.Commit());
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit tight = old;
        // Only the soft limit is lowered, since an unprivileged process could not raise the hard
        // one again. 256 KiB is 262144 bytes, while the values written below take 40 * 20000 =
        // 800000.
        tight.rlim_cur = 256 * 1024;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tight), 0);
        engine::log::Clear();
        for (int i = 0; i < 40; ++i) s.SetString("Big" + std::to_string(i), std::string(20000, 'b'));
        EXPECT_FALSE(s.Commit());
        EXPECT_FALSE(s.Commit());
        EXPECT_EQ(CountLog("error"), 1);
        EXPECT_EQ(s.GetString("Big3").size(), 20000u);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
        EXPECT_TRUE(s.Commit());
        // s is still open, so the values read here were put on disk by the Commit above and not by
        // closing.
        store::PlainStore again(d);
        EXPECT_EQ(again.GetString("Big39").size(), 20000u);
        EXPECT_EQ(again.GetInt("Small"), 1);
    });
}

TEST_F(PlainStoreTest, MemoryOnlyStoreNeverTouchesDisk) {
    store::PlainStore s({});
    s.SetInt("A", 1);
    // Commit succeeds although nothing is saved, so its result alone does not say that data is on
    // disk. writable() tells the two apart.
    EXPECT_TRUE(s.Commit());
    EXPECT_FALSE(s.writable());
    EXPECT_EQ(s.GetInt("A"), 1);
    EXPECT_TRUE(fs::is_empty(dir.path()));
}

}  // namespace
