// Tests of the data folder's lock: one holder at a time, released when its process dies, and the clean-up
// once it is held.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "StoreTestUtil.h"
#include "platform/store/FolderLock.h"

namespace {

using storetest::ScratchDir;
namespace fs = std::filesystem;

// Checks that a data folder has one holder at a time and that taking the lock tidies the folder.
// Acquire returns an object that tests false on refusal, with the reason in the error string, and
// the folder is free again once that object is reset or its process dies. ModeOf reads the
// permission bits, so the tests can see what Acquire did to a folder and its files.
mode_t ModeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return st.st_mode & 0777;
}

TEST(FolderLockTest, OneHolderAtATimeAndTheSecondIsToldWhichFolder) {
    ScratchDir dir;
    const fs::path data = dir.path() / "data";
    std::string error;
    auto first = store::FolderLock::Acquire(data, &error);
    ASSERT_TRUE(first) << error;
    // Refused even within one process, which locks owned by the process as a whole, such as fcntl
    // record locks, would not give by themselves.
    EXPECT_FALSE(store::FolderLock::Acquire(data, &error));
    EXPECT_NE(error.find("another instance"), std::string::npos) << error;
    EXPECT_NE(error.find(data.string()), std::string::npos) << error;
    EXPECT_TRUE(fs::is_empty(data)) << "the lock writes nothing into the folder";
    first.reset();
    EXPECT_TRUE(store::FolderLock::Acquire(data, &error)) << error;
}

TEST(FolderLockTest, AKilledHolderReleasesIt) {
    ScratchDir dir;
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    // Flushes buffered output before the fork, or both processes could print it.
    fflush(nullptr);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        auto lock = store::FolderLock::Acquire(dir.path(), nullptr);
        char held = lock ? 1 : 0;
        // Tells the parent over the pipe whether the lock is held. The child then sleeps until it
        // is killed, and so does not return into the test runner.
        if (::write(fds[1], &held, 1) != 1) ::_exit(3);
        for (;;) ::pause();
    }
    ::close(fds[1]);
    char held = 0;
    // Blocks until the child reports. The parent has closed its own write end, so a child that
    // died early gives end of file and a failed check instead of a hang.
    ASSERT_EQ(::read(fds[0], &held, 1), 1);
    ::close(fds[0]);
    ASSERT_EQ(held, 1);
    std::string error;
    EXPECT_FALSE(store::FolderLock::Acquire(dir.path(), &error));
    ::kill(pid, SIGKILL);
    // Waiting ensures that the child is really gone before Acquire is tried again, as kill returns
    // without waiting for that.
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(store::FolderLock::Acquire(dir.path(), &error)) << error;
}

TEST(FolderLockTest, TheHeldFolderIsOwnerOnlyAndLosesLeftoverTemporaries) {
    ScratchDir dir;
    // With this mask a plainly made folder would be 0755 and a file 0644, so the tighter modes
    // seen below must come from Acquire.
    mode_t old = ::umask(022);
    const fs::path fresh = dir.path() / "a" / "fresh";
    auto made = store::FolderLock::Acquire(fresh, nullptr);
    ASSERT_TRUE(made);
    EXPECT_EQ(ModeOf(fresh), 0700u);

    const fs::path data = dir.path() / "old";
    fs::create_directory(data);
    ::chmod(data.c_str(), 0755);
    // The three names that end in .tmp. and a number must go; notes.tmp.x, which has no number
    // there, must stay.
    for (const char* name : {"store.key.tmp.4242", "credentials.tmp.17", "device-id.tmp.3", "store.key",
                             "notes.tmp.x", "store.db"})
        std::ofstream(data / name) << "x";
    ::umask(old);
    auto lock = store::FolderLock::Acquire(data, nullptr);
    ASSERT_TRUE(lock);
    EXPECT_EQ(ModeOf(data), 0700u);
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(data)) left.push_back(e.path().filename().string());
    // The directory iterator gives no fixed order, so the names are sorted before they are
    // compared.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"notes.tmp.x", "store.db", "store.key"}));
    for (const auto& name : left) EXPECT_EQ(ModeOf(data / name), 0600u) << name;
}

}  // namespace
