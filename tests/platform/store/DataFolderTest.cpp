// Tests of the data folder's location and the guest device id kept in it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "StoreTestUtil.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PlainStore.h"

namespace {

using storetest::ScratchDir;
namespace fs = std::filesystem;

// Sets an environment variable for the scope of a test.
class EnvVar {
  public:
    // Copies the old value into a string before changing anything, since the pointer from getenv
    // may not stay valid after setenv. A null value removes the variable for the scope.
    EnvVar(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Puts the earlier state back so that settings do not leak into later tests; a variable that
    // was not set before is removed again.
    ~EnvVar() {
        if (had_)
            ::setenv(name_, old_.c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    // Holds the pointer, not a copy, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::string old_;
    // Kept apart from old_, because a variable set to an empty string differs from one that is not
    // set.
    bool had_ = false;
};

TEST(DataFolderTest, Location) {
    {
        EnvVar xdg("XDG_DATA_HOME", "/data/xdg");
        EnvVar home("HOME", "/home/p");
        // An absolute XDG_DATA_HOME wins over HOME and gets herotd added. A folder passed by the
        // caller wins over both and is taken as it stands.
        EXPECT_EQ(store::ResolveDataFolder(), fs::path("/data/xdg/herotd"));
        EXPECT_EQ(store::ResolveDataFolder("/chosen"), fs::path("/chosen"));
    }
    {
        EnvVar xdg("XDG_DATA_HOME", nullptr);
        EnvVar home("HOME", "/home/p");
        EXPECT_EQ(store::ResolveDataFolder(), fs::path("/home/p/.local/share/herotd"));
    }
    {
        // A relative XDG_DATA_HOME is to be ignored.
        EnvVar xdg("XDG_DATA_HOME", "relative");
        EnvVar home("HOME", "/home/p");
        EXPECT_EQ(store::ResolveDataFolder(), fs::path("/home/p/.local/share/herotd"));
    }
}

TEST(DataFolderTest, MakesTheFolderOwnerOnly) {
    ScratchDir dir;
    // Neither level exists yet, so the constructor has to create both.
    fs::path nested = dir.path() / "a" / "herotd";
    store::DataFolder folder(nested);
    ASSERT_TRUE(fs::is_directory(nested));
    EXPECT_EQ(fs::status(nested).permissions() & (fs::perms::group_all | fs::perms::others_all),
              fs::perms::none);
}

TEST(DataFolderTest, DeviceIdIsMadeOnceAndOutlivesTheStoreWipe) {
    ScratchDir dir;
    std::string id;
    {
        store::DataFolder folder(dir.path());
        id = folder.DeviceId();
        EXPECT_EQ(id.size(), 32u);
        EXPECT_EQ(folder.DeviceId(), id);
        store::PlainStore plain(dir.path());
        plain.SetInt("Login", 1);
        // The id lives in the same folder as the plain store, but wiping and committing that store
        // must not take it along.
        plain.DeleteAll();
        plain.Commit();
    }
    store::DataFolder again(dir.path());
    EXPECT_EQ(again.DeviceId(), id);

    ScratchDir other;
    // Another folder gets another id, so the id cannot be derived from the machine alone.
    EXPECT_NE(store::DataFolder(other.path()).DeviceId(), id);
}

TEST(DataFolderTest, DamagedDeviceIdIsReplaced) {
    ScratchDir dir;
    engine::log::SetEcho(false);
    // Written before the DataFolder is built, so the bad text is what it finds on disk.
    std::ofstream(dir.path() / store::DataFolder::kDeviceIdFile) << "not an id";
    store::DataFolder folder(dir.path());
    std::string id = folder.DeviceId();
    EXPECT_EQ(id.size(), 32u);
    // A second object returns the same id only if the replacement was saved over the bad text.
    EXPECT_EQ(store::DataFolder(dir.path()).DeviceId(), id);
    engine::log::SetEcho(true);
}

}  // namespace
