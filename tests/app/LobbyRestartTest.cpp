// The lobby's daily and weekly state across a restart of the game process on the same data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Runs the driver binary on a script in the data folder and returns its exit status (output on failure).
int RunGame(const std::filesystem::path& dir, const std::string& name, const std::string& script, std::string& out) {
    auto file = dir / (name + ".txt");
    std::ofstream(file) << script;
    std::string cmd = std::string(HEROTD_BINARY) + " --headless --data-dir " + (dir / "data").string() +
                      " --script " + file.string() + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
    int rc = pclose(p);
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
}

}  // namespace

// Sunday's reset in one process, Monday's in the next: the week turns from what the first one stored, and
// the energy spent before the restart comes back by the server clock, one point every 180 s.
TEST(LobbyRestart, WeekTurnsAndEnergyRefillsAcrossARestart) {
    auto dir = std::filesystem::temp_directory_path() / ("herotd-lobby-restart-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::string out;
    // Day 1999 is a Sunday, 23:00.
    ASSERT_EQ(RunGame(dir, "sunday",
                  "set store LastStage int 5\nset store Ver int 172\nset store UserRank int 1\n"
                  "set store AttendanceDay int 1998\nset store QuestWeekDay int 1\n"
                  "backend time 172796400\nscene TitleScene\n"
                  "until inspect TitleManager DayByDay 1999 within 5\n"
                  "expect get store QuestWeekDay int 0\nexpect text EnurgyTxt \"50 / 50\"\n"
                  "set store QuestWNum4 int 9\nset store Energy int 20\nset store EnergyTime int 172800000\n"
                  "quit\n",
                  out),
              0)
        << out;
    // Monday 00:30, a new process: 1800 s later, ten points back; the weekly counters are cleared.
    ASSERT_EQ(RunGame(dir, "monday",
                  "backend time 172801800\nscene TitleScene\n"
                  "until inspect TitleManager DayByDay 2000 within 5\n"
                  "expect get store QuestWNum4 int 0\nexpect get store QuestWeekDay int 6\n"
                  "expect text EnurgyTxt \"30 / 50\"\nexpect inspect TitleManager EnergyTime 180\n"
                  "expect get store EnergyTime int 172801800\n",
                  out),
              0)
        << out;
    std::filesystem::remove_all(dir);
}
