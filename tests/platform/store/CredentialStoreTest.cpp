// Tests of the credential store: named secrets in an owner-only file, never logged.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "StoreTestUtil.h"
#include "platform/store/CredentialStore.h"
#include "platform/store/PlainStore.h"

namespace {

using storetest::ScratchDir;
namespace fs = std::filesystem;

// Runs the credential store on a scratch folder, closing and reopening it to show what really
// reached the disk. Secrets go in by name with Set and come back with Get, and a new store object
// on the same folder stands for a restart. The file must be private to its owner, outlast a wipe
// of the plain store beside it, be set aside when damaged and be left alone when it cannot be
// read.
TEST(CredentialStoreTest, SetGetRemoveAndKeepAcrossRestarts) {
    ScratchDir dir;
    engine::log::Clear();
    // A colon, a line break, digits before a colon and a control byte would upset a format that
    // split on such marks, so the value must come back byte for byte.
    const std::string secret = "pa:ss\nword with 12: odd bytes \x01";
    {
        store::CredentialStore c(dir.path());
        EXPECT_FALSE(c.Get("EmailPassword").has_value());
        EXPECT_TRUE(c.Set("EmailPassword", secret));
        EXPECT_TRUE(c.Set("GameServices", "token"));
        EXPECT_EQ(c.Get("EmailPassword"), secret);
    }
    fs::path file = dir.path() / store::CredentialStore::kFileName;
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    {
        store::CredentialStore c(dir.path());
        EXPECT_EQ(c.Get("EmailPassword"), secret);
        EXPECT_TRUE(c.Remove("EmailPassword"));
        // Removing a name that is not there counts as success.
        EXPECT_TRUE(c.Remove("Absent"));
    }
    // This third opening shows that the removal was saved without a separate commit and left the
    // other name untouched.
    store::CredentialStore c(dir.path());
    EXPECT_FALSE(c.Get("EmailPassword").has_value());
    EXPECT_EQ(c.Get("GameServices"), "token");
    for (const std::string& line : engine::log::Lines()) EXPECT_EQ(line.find("pa:ss"), std::string::npos);
}

TEST(CredentialStoreTest, SecretsStayOutOfTheStoresAndSurviveTheirWipe) {
    ScratchDir dir;
    {
        store::PlainStore plain(dir.path());
        store::CredentialStore c(dir.path());
        c.Set("EmailPassword", "hunter2");
        plain.SetInt("Login", 3);
        // The wipe has to reach the disk through Commit before it can put the credentials to the
        // test.
        plain.DeleteAll();
        ASSERT_TRUE(plain.Commit());
    }
    store::CredentialStore c(dir.path());
    EXPECT_EQ(c.Get("EmailPassword"), "hunter2");
}

TEST(CredentialStoreTest, ALooseOrDamagedFileIsRepaired) {
    ScratchDir dir;
    fs::path file = dir.path() / store::CredentialStore::kFileName;
    // The echo setting is not tied to a scope, so the last line of the test has to switch it back
    // on.
    engine::log::SetEcho(false);
    {
        store::CredentialStore c(dir.path());
        c.Set("EmailPassword", "x");
    }
    ::chmod(file.c_str(), 0644);
    {
        store::CredentialStore c(dir.path());
        EXPECT_EQ(c.Get("EmailPassword"), "x");
        struct stat st {};
        ::stat(file.c_str(), &st);
        // Opening and reading the loosened file has brought its mode from 0644 back to 0600.
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    // The temporary stream closes at the end of the statement, so the damaged text is written out
    // before the store opens the file.
    std::ofstream(file, std::ios::trunc) << "herotd-credentials-1\n99:short";
    store::CredentialStore c(dir.path());
    EXPECT_FALSE(c.Get("EmailPassword").has_value());
    EXPECT_EQ(storetest::CountFiles(dir.path(), "credentials.bad-"), 1);
    engine::log::SetEcho(true);
}

}  // namespace

TEST(CredentialStoreTest, AnUnreadableFileIsNeverWrittenOver) {
    ScratchDir dir;
    {
        store::CredentialStore creds(dir.path());
        ASSERT_TRUE(creds.Set("EmailPassword", "first secret"));
    }
    const std::filesystem::path file = dir.path() / store::CredentialStore::kFileName;
    engine::log::SetEcho(false);
    storetest::RunInChild(
        [&] {
            std::filesystem::permissions(file, std::filesystem::perms::none);
            {
                store::CredentialStore creds(dir.path());
                // Set has to report failure here, since a new file holding just the second secret
                // would lose the first one, which could not be read.
                EXPECT_FALSE(creds.Set("GameServicesSecret", "second"));
            }
            // Access comes back before a fresh store is opened, so that the first secret can be
            // read and shown to be intact.
            std::filesystem::permissions(
                file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
            store::CredentialStore creds(dir.path());
            EXPECT_EQ(creds.Get("EmailPassword"), std::optional<std::string>("first secret"));
        },
        true, dir.path());
    engine::log::SetEcho(true);
}
