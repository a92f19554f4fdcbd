// The game as processes on one data folder: one at a time, the lock released by a killed process, and the
// files owner-only whatever the umask.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs the game binary as real child processes on a shared data folder and checks locking,
// survival of data and file modes. Scratch supplies a temporary directory, and Game feeds a script
// through a pipe and collects the output in a file. Tests declare Scratch before any Game, so the
// processes are ended before the directory is deleted. A Game is ended by Finish, by Kill or,
// failing both, by its destructor.
class Scratch {
  public:
    Scratch() {
        // mkdtemp overwrites the X characters in place, so it needs a writable string of its own.
        std::string tmpl = (fs::temp_directory_path() / "herotd-folder-XXXXXX").string();
        path_ = ::mkdtemp(tmpl.data());
    }
    ~Scratch() {
        // The error_code overload reports a failed removal without throwing, which matters in a
        // destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

// One herotd process running a script from its standard input, its output collected in a file.
class Game {
  public:
    Game(const fs::path& data, const fs::path& output, mode_t umaskValue = 022) : output_(output) {
        int in[2];
        EXPECT_EQ(::pipe(in), 0);
        // Empties the stdio buffers before fork, so the child does not inherit a copy of pending
        // test output.
        fflush(nullptr);
        pid_ = ::fork();
        if (pid_ == 0) {
            ::umask(umaskValue);
            ::dup2(in[0], 0);
            int out = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(out, 1);
            ::dup2(out, 2);
            ::close(in[1]);
            ::execl(HEROTD_BINARY, HEROTD_BINARY, "--headless", "--data-dir", data.c_str(), "--script", "-",
                    static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        // The script has no end of file while this write end is open, so the process can be kept
        // running between Send calls.
        stdin_ = in[1];
    }
    // Covers tests that leave early through a failed ASSERT: a process not yet waited for is
    // killed and reaped, so none lives on.
    ~Game() {
        if (stdin_ >= 0) ::close(stdin_);
        if (pid_ > 0 && !waited_) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    void Send(const std::string& lines) {
        ssize_t n = ::write(stdin_, lines.data(), lines.size());
        EXPECT_EQ(n, static_cast<ssize_t>(lines.size()));
    }
    // Closes its input and waits for it: the exit status.
    int Finish() {
        ::close(stdin_);
        // Marks the descriptor as closed, so the destructor does not close a number that may since
        // belong to another file.
        stdin_ = -1;
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // After the wait the pid may be reused by the system; this flag keeps the destructor from
        // signalling it.
        waited_ = true;
        // A process ended by a signal gives -1, which cannot be mistaken for a real exit status.
        // 127 comes from the child when execl fails.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void Kill() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        // The wait before this line means the process is gone when Kill returns, so its lock is
        // free for the next one.
        waited_ = true;
    }
    std::string Output() const {
        std::ifstream f(output_);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // Waits until the output holds text (the process got that far).
    bool WaitFor(const std::string& text) {
        // 500 tries 10 ms apart give up after about five seconds; each try reads the output file
        // afresh.
        for (int i = 0; i < 500; ++i) {
            if (Output().find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

  private:
    fs::path output_;
    pid_t pid_ = -1;
    int stdin_ = -1;
    bool waited_ = false;
};

std::vector<std::string> Listing(const fs::path& dir) {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(dir)) out.push_back(e.path().filename().string());
    // Directory iteration has no fixed order; sorting lets two listings be compared directly.
    std::sort(out.begin(), out.end());
    return out;
}

TEST(DataFolderProcess, ASecondProcessIsRefusedUntilTheFirstDies) {
    Scratch dir;
    const fs::path data = dir.path() / "data";
    Game first(data, dir.path() / "first.txt");
    first.Send("set plain Held int 1\nframes 1\nget plain Held int\n");
    // The second process may start only once this text shows that the first is up and using the
    // folder; otherwise the second could win the lock.
    ASSERT_TRUE(first.WaitFor("Held = 1")) << first.Output();
    auto before = Listing(data);

    Game second(data, dir.path() / "second.txt");
    EXPECT_NE(second.Finish(), 0);
    EXPECT_NE(second.Output().find("another instance of the game is using the data folder " + data.string()),
              std::string::npos)
        << second.Output();
    EXPECT_EQ(Listing(data), before) << "the second process touched no file";

    first.Kill();
    // Starts on the folder the killed process left behind, and asks for the value that process had
    // set.
    Game third(data, dir.path() / "third.txt");
    third.Send("expect get plain Held int 1\n");
    EXPECT_EQ(third.Finish(), 0) << third.Output();
}

// Started together on an empty folder, each either runs in full (one after the other) or is refused; a run
// that went ahead finds its scrambled entry intact afterwards.
TEST(DataFolderProcess, TwoProcessesStartedTogetherNeverShareTheFolder) {
    Scratch dir;
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // A new folder each round makes both processes start from an empty one again.
        const fs::path data = dir.path() / ("data" + std::to_string(round));
        Game a(data, dir.path() / "a.txt"), b(data, dir.path() / "b.txt");
        a.Send("set store EntryA int 11\nframes 3\n");
        b.Send("set store EntryB int 22\nframes 3\n");
        int ra = a.Finish(), rb = b.Finish();
        // Losing the race is allowed, but a non-zero exit must come with the refusal message, so a
        // crash does not pass as a refusal.
        for (auto [rc, game] : {std::pair{ra, &a}, std::pair{rb, &b}}) {
            if (rc != 0) {
                EXPECT_NE(game->Output().find("another instance"), std::string::npos) << game->Output();
            }
        }
        EXPECT_TRUE(ra == 0 || rb == 0);
        Game check(data, dir.path() / "check.txt");
        // Only entries of runs that exited with 0 are asked for: if b was refused, the script
        // holds just the EntryA line.
        check.Send(std::string(ra == 0 ? "expect get store EntryA int 11\n" : "") +
                   (rb == 0 ? "expect get store EntryB int 22\n" : ""));
        EXPECT_EQ(check.Finish(), 0) << check.Output();
        for (const auto& name : Listing(data)) {
            EXPECT_EQ(name.find(".bad-"), std::string::npos) << "nothing was damaged";
            EXPECT_EQ(name.find(".tmp."), std::string::npos) << "no temporary left behind";
        }
    }
}

mode_t ModeOf(const fs::path& p) {
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    // Drops the file type bits, so a regular file with st_mode 0100600 compares as 0600.
    return st.st_mode & 0777;
}

// Under the usual umask the folder is 0700 and every file in it 0600, also where an older run left them
// readable by others.
TEST(DataFolderProcess, TheFolderAndEveryFileInItAreOwnerOnly) {
    Scratch dir;
    const fs::path data = dir.path() / "data";
    auto run = [&] {
        // With umask 022 a file created with 0666 would end up as 0644, so the umask alone cannot
        // produce the expected 0600.
        Game g(data, dir.path() / "out.txt", 022);
        g.Send("set plain Language int 2\nset store Gold int 5\nframes 2\npause\nresume\n");
        EXPECT_EQ(g.Finish(), 0) << g.Output();
    };
    run();
    auto check = [&] {
        EXPECT_EQ(ModeOf(data), 0700u);
        std::vector<std::string> names = Listing(data);
        // The two named files must exist, or the loop below could pass on an empty folder.
        EXPECT_NE(std::find(names.begin(), names.end(), "backend.db"), names.end());
        EXPECT_NE(std::find(names.begin(), names.end(), "store.db"), names.end());
        for (const auto& name : names) EXPECT_EQ(ModeOf(data / name), 0600u) << name;
    };
    check();
    ::chmod(data.c_str(), 0755);
    // Loosens what the first run created, so the second check passes only if a run also tightens
    // existing files.
    for (const auto& name : Listing(data)) ::chmod((data / name).c_str(), 0644);
    run();
    check();
}

}  // namespace
