// Numbers from a script: what cannot be run or would overflow is a bad script; the ends of each range run.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>

#include "InProcessDriver.h"

namespace {

// Gives the driver numbers at the ends of their ranges and past them, and judges each mainly by
// exit status: 2 when the number is refused, 0 when the script runs. The first test sends script
// text through one in-process driver, whose Run resets the game state and empties the data folder,
// so no row depends on the one before. The second starts the real program through the shell,
// because its numbers are command-line options.
TEST(DriverNumbers, OutsideNumbersAreBadScriptsAndTheEndsOfEachRangeRun) {
    struct Case {
        const char* script;
        int status;
    } cases[] = {
        {"wait inf\n", 2},
        {"wait nan\n", 2},
        {"wait 1e30\n", 2},
        {"wait 1e400\n", 2},
        {"wait -1\n", 2},
        {"wait 86400.5\n", 2},
        {"frames 9223372036854775807\n", 2},
        {"frames 99999999999999999999\n", 2},
        {"frames 5184001\n", 2},
        {"frames -1\n", 2},
        {"backend time 9223372036854775807\n", 2},
        {"backend time 251824464000\n", 2},
        {"backend time -63713433601\n", 2},
        {"backend advance 9223372036854775807\n", 2},
        {"backend latency inf\n", 2},
        {"backend latency nan\n", 2},
        {"backend fail servertime 4294967297\n", 2},
        {"backend player Somebody BattleField01 2147483648\n", 2},
        {"random nan\n", 2},
        {"random 1e10\n", 2},
        {"set plain F float inf\n", 2},
        {"set plain F float nan\n", 2},
        {"set plain F float 1e39\n", 2},
        {"set plain I int 2147483648\n", 2},
        {"tapat inf 0\n", 2},
        {"scene EngineTest\ndrag Walker nan 1\n", 2},
        // The ends that are allowed run, and the server clock stops at its own ends.
        {"wait 0\nframes 0\nframes +3\nwait 0.05\nrandom -2147483647 2147483647 0.5\n", 0},
        {"backend time 251824463999\nbackend advance 315537897599\nbackend advance 315537897599\n", 0},
        {"backend time -63713433600\nbackend advance -315537897599\nbackend season BattleField01\n", 0},
        {"set plain F float -3.4e38\nexpect get plain F float -3.4E+38\n", 0},
    };
    drivertest::InProcessDriver driver;
    for (const auto& c : cases) {
        auto r = driver.Run(c.script);
        EXPECT_EQ(r.status, c.status) << c.script << r.output;
    }
}

TEST(DriverNumbers, OutsideNumbersOnTheCommandLineAreRefused) {
    // 4294967297 is 2^32 + 1 and would become a plausible 1 if cut to 32 bits, so it must be
    // refused at its full width.
    for (const char* options : {"--seed -1", "--seed 99999999999999999999", "--after inf", "--after nan",
                                "--after -1", "--after 1e30", "--fps 0", "--fps 4294967297"}) {
        // The test only names this folder and does not create it, so finding it afterwards means
        // the program made it.
        const auto folder = std::filesystem::temp_directory_path() / ("herotd-never-" + std::to_string(::getpid()));
        // The script is read from standard input, here /dev/null, so a run that did accept the
        // option would meet end of file instead of waiting for typing.
        std::string cmd = std::string(HEROTD_BINARY) + " --headless " + options + " --data-dir " + folder.string() +
                          " --script - </dev/null >/dev/null 2>&1";
        int rc = std::system(cmd.c_str());
        // system returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512,
        // hence the macros.
        EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 2) << options;
        EXPECT_FALSE(std::filesystem::exists(folder)) << options << ": refused before making the data folder";
    }
}

}  // namespace
