// Tests of the scrambled store: its own key space, scrambling, and entries that fail their integrity tag.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>

#include "StoreTestUtil.h"
#include "platform/store/ScrambledStore.h"

namespace {

using storetest::CountLog;
using storetest::ScratchDir;
namespace fs = std::filesystem;

// Checks that scrambled entries behave like typed entries of their own, that they are unreadable
// in the file, and that altered ones fall back to defaults. Most tests call Seed to write a known
// set and close it, then change the database or the key file from outside and open new stores on
// the folder. A scrambled store works through a plain store and an install key, so its entries
// reach the disk with the plain store's Commit and can be read again only with the same key.
class ScrambledStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::log::SetEcho(false);
        engine::log::Clear();
    }
    void TearDown() override { engine::log::SetEcho(true); }

    // Writes some entries and closes the store.
    void Seed() {
        store::PlainStore plain(dir.path());
        store::ScrambledStore s(plain, std::make_shared<store::InstallKey>(dir.path()));
        s.SetInt("Gold", 1000);
        s.SetInt("Cash", 50);
        s.SetString("SCoupon0", "SECRETCODE");
        plain.SetInt("Language", 2);
        ASSERT_TRUE(plain.Commit());
    }
    // Runs SQL on the closed data file.
    void Sql(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((dir.path() / store::PlainStore::kFileName).c_str(), &db), SQLITE_OK);
        char* err = nullptr;
        // EXPECT rather than ASSERT, because ASSERT would return at once and skip freeing the
        // message and closing the database. sqlite3_free accepts null, which is what err stays
        // when the SQL succeeds.
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
        sqlite3_free(err);
        sqlite3_close(db);
    }
    ScratchDir dir;
};

TEST_F(ScrambledStoreTest, TypedEntriesApartFromThePlainKeys) {
    store::PlainStore plain({});
    store::ScrambledStore s(plain, std::make_shared<store::InstallKey>(fs::path()));
    EXPECT_EQ(s.GetInt("Gold"), 0);
    EXPECT_EQ(s.GetInt("Gold", 5), 5);
    EXPECT_EQ(s.GetString("SCoupon0"), "");
    s.SetInt("Gold", -20);
    s.SetString("SCoupon0", "ABC123");
    EXPECT_EQ(s.GetInt("Gold"), -20);
    EXPECT_EQ(s.GetString("SCoupon0"), "ABC123");
    // As in the plain store, reading an entry as another type gives the default and leaves the
    // entry alone.
    EXPECT_EQ(s.GetString("Gold", "d"), "d");
    EXPECT_EQ(s.GetInt("SCoupon0", 4), 4);

    // "OptionEstage" lives in both stores, independently.
    plain.SetInt("OptionEstage", 1);
    // A stored 0 equals the default for a missing key, so the plain value of 1 must be read as
    // well to show that the two entries do not share a slot.
    s.SetInt("OptionEstage", 0);
    EXPECT_EQ(plain.GetInt("OptionEstage"), 1);
    EXPECT_EQ(s.GetInt("OptionEstage"), 0);
    EXPECT_FALSE(plain.HasKey("Gold"));
    EXPECT_TRUE(s.HasKey("Gold"));

    s.DeleteKey("Gold");
    EXPECT_FALSE(s.HasKey("Gold"));
    EXPECT_EQ(plain.GetInt("OptionEstage"), 1);
}

TEST_F(ScrambledStoreTest, NeitherKeysNorValuesAppearInTheFile) {
    Seed();
    std::ifstream in(dir.path() / store::PlainStore::kFileName, std::ios::binary);
    std::stringstream all;
    all << in.rdbuf();
    std::string bytes = all.str();
    // This also proves that the search works: if the file had been read as empty, the three checks
    // below would pass without meaning anything.
    EXPECT_NE(bytes.find("Language"), std::string::npos);  // the plain key is there as it stands
    EXPECT_EQ(bytes.find("Gold"), std::string::npos);
    EXPECT_EQ(bytes.find("SCoupon"), std::string::npos);
    EXPECT_EQ(bytes.find("SECRETCODE"), std::string::npos);
    // Only the owner may read the key file.
    auto perms = fs::status(dir.path() / store::InstallKey::kFileName).permissions();
    EXPECT_EQ(perms & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

// Entries changed behind the store's back read as their defaults; the others stay; one line is logged.
TEST_F(ScrambledStoreTest, TamperedEntriesReadAsDefaultAndAreLoggedOnce) {
    struct Case {
        const char* name;
        const char* sql;
        // How many of the three seeded scrambled entries must read as defaults.
        int failing;
    };
    // The first case writes 'Z' over byte 11, or 'Y' if it already was 'Z', so the byte changes
    // every time. The swap gives every row the value of the row with the lowest stored key; that
    // row keeps its own, so 2 of 3 fail, and this shows that a value is bound to its key. The
    // third case stores 1000, the true value of "Gold", which must still be refused because it is
    // a bare integer.
    const Case cases[] = {
        {"flipped byte",
         "UPDATE kv SET v = CAST(substr(v, 1, 10) || CASE WHEN hex(substr(v, 11, 1)) = '5A' THEN 'Y' ELSE "
         "'Z' END "
         "|| substr(v, 12) AS BLOB) WHERE ns = 1",
         3},
        {"value swapped between keys",
         "UPDATE kv SET v = (SELECT v FROM kv WHERE ns = 1 ORDER BY k LIMIT 1) WHERE ns = 1", 2},
        {"stored as an int", "UPDATE kv SET t = 0, v = 1000 WHERE ns = 1", 3},
        {"cut short", "UPDATE kv SET v = substr(v, 1, 8) WHERE ns = 1", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a database and a key, so nothing altered in the case before can
        // add to the counts.
        fs::remove_all(dir.path() / store::PlainStore::kFileName);
        fs::remove(dir.path() / store::InstallKey::kFileName);
        Seed();
        Sql(c.sql);
        engine::log::Clear();
        store::PlainStore plain(dir.path());
        store::ScrambledStore s(plain, std::make_shared<store::InstallKey>(dir.path()));
        // Adds up the reads that gave a default. This works because none of the seeded values is 0
        // or empty.
        int defaults = (s.GetInt("Gold") == 0) + (s.GetInt("Cash") == 0) + (s.GetString("SCoupon0").empty());
        EXPECT_EQ(defaults, c.failing);
        // The listing has to leave out the same entries that the reads refuse: with 2 failing, 1
        // is listed.
        EXPECT_EQ(static_cast<int>(s.Entries().size()), 3 - c.failing);
        EXPECT_EQ(plain.GetInt("Language"), 2);
        EXPECT_EQ(CountLog("integrity"), 1);
        // Reading a refused entry again must not log it again.
        s.GetInt("Gold");
        EXPECT_EQ(CountLog("integrity"), 1);
        // Writing the key again replaces the bad entry.
        s.SetInt("Gold", 7);
        EXPECT_EQ(s.GetInt("Gold"), 7);
    }
}

TEST_F(ScrambledStoreTest, ALostKeyFileMakesTheOldEntriesDefaults) {
    Seed();
    // The database stays as it is. Its entries are intact, but the new key that takes the place of
    // the lost one cannot open them.
    fs::remove(dir.path() / store::InstallKey::kFileName);
    store::PlainStore plain(dir.path());
    store::ScrambledStore s(plain, std::make_shared<store::InstallKey>(dir.path()));
    EXPECT_EQ(s.GetInt("Gold"), 0);
    EXPECT_EQ(CountLog("3 scrambled entries failed"), 1);
    EXPECT_TRUE(fs::exists(dir.path() / store::InstallKey::kFileName));
}

TEST_F(ScrambledStoreTest, ADamagedKeyFileIsMovedAside) {
    Seed();
    std::ofstream(dir.path() / store::InstallKey::kFileName, std::ios::trunc) << "garbage";
    store::PlainStore plain(dir.path());
    store::ScrambledStore s(plain, std::make_shared<store::InstallKey>(dir.path()));
    EXPECT_EQ(s.GetInt("Gold"), 0);
    // The unusable key file is kept under another name instead of being deleted.
    EXPECT_EQ(storetest::CountFiles(dir.path(), "store.key.bad-"), 1);
    s.SetInt("Gold", 3);
    ASSERT_TRUE(plain.Commit());
    // The new key has to be on disk together with the entry. This second pair of stores reads both
    // from the folder, and a key that lived only in memory would make "Gold" read as 0.
    store::PlainStore plain2(dir.path());
    store::ScrambledStore s2(plain2, std::make_shared<store::InstallKey>(dir.path()));
    EXPECT_EQ(s2.GetInt("Gold"), 3);
}

// An unreadable key (no permission, or a folder in its place) is neither replaced nor moved; the plain keys
// are saved as usual and the scrambled ones stay in memory, with a warning.
TEST_F(ScrambledStoreTest, AnUnreadableKeyFileKeepsScrambledEntriesInMemoryAndPlainOnesSaved) {
    const fs::path keyFile = dir.path() / store::InstallKey::kFileName;
    const fs::path keptKey = dir.path() / "key.kept";
    struct Case {
        const char* name;
        std::function<void()> spoil, mend;
    } cases[] = {
        {"mode 000", [&] { fs::permissions(keyFile, fs::perms::none); },
         [&] { fs::permissions(keyFile, fs::perms::owner_read | fs::perms::owner_write); }},
        {"a folder in its place",
         [&] {
             // The real key is set aside rather than deleted, because the old entries must open
             // again after mend.
             fs::rename(keyFile, keptKey);
             fs::create_directory(keyFile);
         },
         [&] {
             // remove deletes a folder only when it is empty, so mend also fails if something was
             // written inside it.
             fs::remove(keyFile);
             fs::rename(keptKey, keyFile);
         }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs once per case on the same folder. The second round relies on the first one's mend,
        // because Seed needs a readable key file to save its entries.
        Seed();
        storetest::RunInChild(
            [&] {
                engine::log::Clear();
                c.spoil();
                {
                    store::PlainStore plain(dir.path());
                    store::ScrambledStore s(plain, std::make_shared<store::InstallKey>(dir.path()));
                    EXPECT_EQ(s.GetInt("Gold"), 0);
                    s.SetInt("Gold", 5);
                    plain.SetInt("Language", 1);
                    // False means that not everything was saved, not that nothing was: "Language"
                    // did reach the disk, as the check after mend shows.
                    EXPECT_FALSE(plain.Commit()) << "the scrambled entry is not on disk";
                    EXPECT_TRUE(plain.HasPendingChanges());
                    EXPECT_EQ(s.GetInt("Gold"), 5) << "kept in memory";
                    EXPECT_EQ(CountLog("cannot be saved"), 2) << "the key and the store both say so";
                }
                // The key may become readable again, so the file must stay in its place. Moving it
                // aside would lose every entry written under it.
                EXPECT_EQ(storetest::CountFiles(dir.path(), "store.key.bad-"), 0);
                c.mend();
                store::PlainStore plain(dir.path());
                store::ScrambledStore s(plain, std::make_shared<store::InstallKey>(dir.path()));
                EXPECT_EQ(plain.GetInt("Language"), 1) << "the plain write was saved";
                // The value seeded before the key was spoiled. Saving the 5 under a temporary key
                // would have replaced it with an entry that the real key cannot open.
                EXPECT_EQ(s.GetInt("Gold"), 1000) << "nothing was written under another key";
            },
            true, dir.path());
    }
}

// A key kept in memory while the folder could not be written is never saved over a key file that another
// process wrote meanwhile: entries may already be stored under that one.
TEST_F(ScrambledStoreTest, AKeyFileIsNeverWrittenOverAnother) {
    const fs::path keyFile = dir.path() / store::InstallKey::kFileName;
    storetest::RunInChild(
        [&] {
            ::chmod(dir.path().c_str(), 0500);
            store::InstallKey late(dir.path());
            // The folder is locked, so this key exists only in memory and its file is still
            // missing.
            EXPECT_FALSE(late.EnsureSaved());
            ::chmod(dir.path().c_str(), 0700);
            // Finds no key file, so it makes a key of its own, which the next line saves.
            store::InstallKey other(dir.path());
            ASSERT_TRUE(other.EnsureSaved());
            std::ifstream in(keyFile, std::ios::binary);
            std::string before((std::istreambuf_iterator<char>(in)), {});
            // The folder can be written now, but another key's file is there, so the save must be
            // refused and not merely retried.
            EXPECT_FALSE(late.EnsureSaved());
            std::ifstream again(keyFile, std::ios::binary);
            EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), {}), before);
            // If both keys were equal, an overwrite would leave the same bytes and the comparison
            // above would prove nothing.
            EXPECT_NE(late.bytes(), other.bytes());
            EXPECT_EQ(store::InstallKey(dir.path()).bytes(), other.bytes()) << "the next start takes it";
        },
        true, dir.path());
}

TEST_F(ScrambledStoreTest, EntriesAreListedByTheirOwnKeys) {
    Seed();
    store::PlainStore plain(dir.path());
    store::ScrambledStore s(plain, std::make_shared<store::InstallKey>(dir.path()));
    // Expected in order of the readable names, although Seed wrote "Gold" before "Cash" and the
    // file holds the names only in scrambled form.
    auto entries = s.Entries();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].first, "Cash");
    EXPECT_EQ(std::get<int>(entries[0].second), 50);
    EXPECT_EQ(entries[1].first, "Gold");
    EXPECT_EQ(entries[2].first, "SCoupon0");
    EXPECT_EQ(std::get<std::string>(entries[2].second), "SECRETCODE");
}

}  // namespace

// Entries written by earlier builds must still read: the stored key and the stored value are pinned, byte for
// byte, for a known install key (a value longer than one mask block included).
TEST_F(ScrambledStoreTest, TheStoredFormatStaysAsItWasWritten) {
    std::string keyFile = "herotd-store-key-1\n";
    // Gives the bytes 3, 10, 17 and so on up to 31 * 7 + 3 = 220. None passes 255, so all 32 are
    // different.
    for (int i = 0; i < 32; ++i) keyFile += static_cast<char>(i * 7 + 3);
    // The key file must exist before the InstallKey is made, or a new key would be generated and
    // the pinned bytes could not match.
    std::ofstream(dir.path() / store::InstallKey::kFileName, std::ios::binary) << keyFile;
    std::map<std::string, std::string> stored;
    {
        store::PlainStore plain(dir.path());
        store::ScrambledStore s(plain, std::make_shared<store::InstallKey>(dir.path()));
        s.SetInt("Gold", 1000);
        s.SetString("SCoupon0", "A coupon text that is longer than one block");
        // Shows the entries as they are stored, before scrambling is undone, and already includes
        // writes that are not committed yet.
        plain.ForEachRaw(store::Space::Scrambled, [&](const std::string& k, const store::Value& v) {
            static constexpr char digits[] = "0123456789abcdef";
            std::string hex;
            // The bytes are taken as unsigned because a negative char would give a negative index
            // into digits.
            for (unsigned char c : std::get<std::string>(v)) hex += {digits[c >> 4], digits[c & 15]};
            stored[k] = hex;
        });
        ASSERT_TRUE(plain.Commit());
    }
    const std::map<std::string, std::string> expected = {
        {"4eb30a2950a127f190b69a742eb3746b", "0107d0db462369fbe69218f83a8c094d07bccaa292ea71dd0ff7111ea2c1"},
        {"5b11eab1cd007a34b09733ea7a1fa6d8",
         "01b8d080fe38d944d4359980ef036ee91f79cedc1f2df8082be8ce15b95eccf2fc81f6fd71d27c7d4f2d5558f2c2b2e35ba4ccb4"
         "dfe34cd0bd8c8e7d3ac12c94468794452d9058d98f"},
    };
    // Exact equality holds only while the same key, name and value always give the same bytes, so
    // adding anything random to the format would fail here.
    EXPECT_EQ(stored, expected);
    store::PlainStore plain(dir.path());
    store::ScrambledStore s(plain, std::make_shared<store::InstallKey>(dir.path()));
    EXPECT_EQ(s.GetInt("Gold"), 1000);
    EXPECT_EQ(s.GetString("SCoupon0"), "A coupon text that is longer than one block");
}
