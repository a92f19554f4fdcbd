// Tests of the stores as engine services: commits at the end of a frame, on pause and on quit; the listing.
#include <gtest/gtest.h>

#include "StoreTestUtil.h"
#include "platform/store/StoreInstall.h"

namespace {

using storetest::ScratchDir;

// What a fresh process would find in the folder.
int CommittedInt(const ScratchDir& dir, const char* key) { return store::PlainStore(dir.path()).GetInt(key); }
// Opens its own pair of stores on the folder, so it sees only what is on disk. The entry is
// readable only if the key file was saved too; otherwise the result is 0, the same as for a
// missing entry.
int CommittedScrambledInt(const ScratchDir& dir, const char* key) {
    store::PlainStore plain(dir.path());
    store::ScrambledStore s(plain, std::make_shared<store::InstallKey>(dir.path()));
    return s.GetInt(key);
}

TEST(StoreInstallTest, StoresAreServicesCommittedAtTheEndOfEachFrame) {
    ScratchDir dir;
    engine::Engine eng;
    store::Stores s = store::Install(eng, dir.path());
    ASSERT_EQ(eng.Get<store::PlainStore>(), s.plain);
    ASSERT_EQ(eng.Get<store::ScrambledStore>(), s.scrambled);
    ASSERT_EQ(eng.Get<store::CredentialStore>(), s.credentials);
    ASSERT_EQ(eng.Get<store::DataFolder>(), s.folder);
    EXPECT_EQ(s.folder->path(), dir.path());

    s.plain->SetInt("Language", 2);
    s.scrambled->SetInt("Gold", 10);
    // Nothing has been committed before the first Step, so a second store finds no entry and
    // returns the default 0.
    EXPECT_EQ(CommittedInt(dir, "Language"), 0);
    eng.Step(1.0f / 60);
    EXPECT_EQ(CommittedInt(dir, "Language"), 2);
    EXPECT_EQ(CommittedScrambledInt(dir, "Gold"), 10);
    EXPECT_FALSE(s.plain->HasPendingChanges());

    s.plain->SetInt("Story", 1);
    // No Step comes between the write and the pause, so the commit has to come from the pause
    // itself.
    eng.SetApplicationPause(true);
    EXPECT_EQ(CommittedInt(dir, "Story"), 1);
    eng.SetApplicationPause(false);

    s.scrambled->SetInt("Cash", 4);
    eng.Quit();
    // eng is still in scope, so the commit comes from Quit and not from the destruction of the
    // engine.
    EXPECT_EQ(CommittedScrambledInt(dir, "Cash"), 4);
}

TEST(StoreInstallTest, InstallingAgainReplacesTheStores) {
    ScratchDir a, b;
    engine::Engine eng;
    store::Stores first = store::Install(eng, a.path());
    first.plain->SetInt("Left", 1);
    // Replaces the first pair without a Step in between. The old store closes here, so first.plain
    // is not used after this line.
    store::Stores second = store::Install(eng, b.path());
    EXPECT_EQ(CommittedInt(a, "Left"), 1);  // the old store committed as it closed
    EXPECT_EQ(second.plain->GetInt("Left"), 0);
    second.plain->SetInt("Right", 1);
    eng.Step(1.0f / 60);
    EXPECT_EQ(CommittedInt(b, "Right"), 1);
}

TEST(StoreInstallTest, InMemoryStores) {
    engine::Engine eng;
    store::Stores s = store::InstallInMemory(eng);
    s.scrambled->SetInt("Gold", 1);
    // The commit at the end of the frame must also work without a folder and leave the values in
    // place.
    eng.Step(1.0f / 60);
    EXPECT_EQ(s.scrambled->GetInt("Gold"), 1);
    EXPECT_EQ(store::Installed(eng).plain, s.plain);
}

TEST(StoreInstallTest, DumpListsBothStoresSorted) {
    engine::Engine eng;
    store::Stores s = store::InstallInMemory(eng);
    s.plain->SetInt("Language", 2);
    s.plain->SetFloat("OptionBgm", -0.5f);
    // Each entry must stay on one line of the listing, so the backslash comes out doubled and the
    // line break as a backslash and an n.
    s.plain->SetString("Em", "a b\\c\nd");
    s.plain->SetInt("OptionEstage", 1);
    s.scrambled->SetInt("OptionEstage", 0);
    s.scrambled->SetInt("Gold", 100);
    s.scrambled->SetString("SCoupon1", "CODE");
    // Plain entries come first, then the scrambled ones under "store", each group sorted by key
    // and not in the order of writing. "OptionEstage" appears in both with its own value.
    std::vector<std::string> want = {
        "plain Em string a b\\\\c\\nd", "plain Language int 2", "plain OptionBgm float -0.5",
        "plain OptionEstage int 1",     "store Gold int 100",   "store OptionEstage int 0",
        "store SCoupon1 string CODE",
    };
    EXPECT_EQ(store::DumpLines(*s.plain, *s.scrambled), want);
}

}  // namespace
