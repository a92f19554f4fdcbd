// Shared helpers of the store tests: a scratch data folder and running a body in a child process.
#pragma once
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Log.h"

namespace storetest {

namespace fs = std::filesystem;

// A fresh folder under the temp directory, removed afterwards.
class ScratchDir {
  public:
    ScratchDir() {
        std::string tmpl = (fs::temp_directory_path() / "herotd-store-XXXXXX").string();
        char* made = ::mkdtemp(tmpl.data());
        path_ = made ? fs::path(made) : fs::path();
    }
    ~ScratchDir() {
        std::error_code ec;
        ::chmod(path_.c_str(), 0700);
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// Log lines since the last Clear that contain the given text.
inline int CountLog(std::string_view text) {
    const auto& lines = engine::log::Lines();
    return static_cast<int>(std::count_if(lines.begin(), lines.end(),
                                          [&](const std::string& l) { return l.find(text) != l.npos; }));
}

// Files in dir whose name contains the text.
inline int CountFiles(const fs::path& dir, std::string_view text) {
    int n = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(text) != std::string::npos) ++n;
    return n;
}

// Runs body in a child process and expects it to pass. With asUser, a root parent hands dir to an ordinary
// user and the child becomes that user, so that file modes hold for it.
inline void RunInChild(const std::function<void()>& body, bool asUser = false, const fs::path& dir = {}) {
    fflush(nullptr);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        if (asUser && ::geteuid() == 0) {
            constexpr uid_t kNobody = 65534;
            bool ok = ::chown(dir.c_str(), kNobody, kNobody) == 0;
            for (const auto& e : fs::recursive_directory_iterator(dir))
                ok = ok && ::chown(e.path().c_str(), kNobody, kNobody) == 0;
            if (!ok || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(3);
        }
        body();
        fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "child died";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's checks failed (see its output above)";
}

}  // namespace storetest
