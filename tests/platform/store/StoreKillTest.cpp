// Crash safety: a writer killed at random moments leaves exactly its last committed frame, never a damaged
// file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "StoreTestUtil.h"
#include "platform/store/PlainStore.h"
#include "platform/store/ScrambledStore.h"

namespace {

using storetest::ScratchDir;
namespace fs = std::filesystem;

constexpr int kFixedKeys = 40;      // written with every frame
constexpr int kRotatingKeys = 997;  // one in this many written each frame, so the file keeps growing

std::string Key(char prefix, int n) {
    std::string key(1, prefix);
    key += std::to_string(n);
    return key;
}

// The writer: frame after frame, every fixed key gets the frame number, and "frame" says which frame it is.
// Each frame number is reported on the pipe once its commit has returned.
[[noreturn]] void Writer(const fs::path& dir, int reportFd) {
    engine::log::SetEcho(false);
    store::PlainStore plain(dir);
    store::ScrambledStore scrambled(plain, std::make_shared<store::InstallKey>(dir));
    for (int frame = plain.GetInt("frame") + 1;; ++frame) {
        for (int i = 0; i < kFixedKeys; ++i) plain.SetInt(Key('k', i), frame);
        for (int i = 0; i < 10; ++i) scrambled.SetInt(Key('s', i), frame);
        for (int j = 0; j < 20; ++j)
            plain.SetString(Key('r', (frame * 20 + j) % kRotatingKeys),
                            std::to_string(frame).append(100, 'x'));
        plain.SetInt("frame", frame);
        if (!plain.Commit()) ::_exit(4);
        if (::write(reportFd, &frame, sizeof frame) != sizeof frame) ::_exit(5);
    }
}

TEST(StoreKillTest, KilledWriterLeavesItsLastCommittedFrame) {
    ScratchDir dir;
    engine::log::SetEcho(false);
    std::mt19937 rng(12345);
    int reported = 0;
    int totalFrames = 0;
    for (int round = 0; round < 100; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        fflush(nullptr);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            Writer(dir.path(), fds[1]);
        }
        ::close(fds[1]);
        // The kill lands at a random moment after the first commit, so every round kills a writer mid-frame
        // however slowly a loaded machine lets it start.
        int frame = 0;
        ASSERT_EQ(::read(fds[0], &frame, sizeof frame), static_cast<ssize_t>(sizeof frame));
        reported = frame;
        ++totalFrames;
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 25000));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << WEXITSTATUS(status);
        while (::read(fds[0], &frame, sizeof frame) == sizeof frame) {
            reported = frame;
            ++totalFrames;
        }
        ::close(fds[0]);

        engine::log::Clear();
        store::PlainStore plain(dir.path());
        store::ScrambledStore scrambled(plain, std::make_shared<store::InstallKey>(dir.path()));
        ASSERT_TRUE(engine::log::Lines().empty()) << engine::log::Lines()[0];
        ASSERT_EQ(storetest::CountFiles(dir.path(), ".bad-"), 0);
        int stored = plain.GetInt("frame");
        // The commit of the next frame may have finished just before the kill, before it was reported.
        ASSERT_TRUE(stored == reported || stored == reported + 1) << stored << " vs " << reported;
        reported = stored;
        for (int i = 0; i < kFixedKeys; ++i) ASSERT_EQ(plain.GetInt(Key('k', i)), stored) << i;
        for (int i = 0; i < 10; ++i) ASSERT_EQ(scrambled.GetInt(Key('s', i)), stored) << i;
        for (const auto& [key, value] : plain.Entries()) {
            if (key[0] != 'r') continue;
            int written = std::stoi(std::get<std::string>(value));
            ASSERT_LE(written, stored) << key;
        }
    }
    EXPECT_GE(totalFrames, 100);
    RecordProperty("frames", totalFrames);
    engine::log::SetEcho(true);
}

}  // namespace
