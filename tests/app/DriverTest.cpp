// The headless driver as a process: exit codes, error lines and expect failures.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/Driver.h"

namespace {

// Starts the headless driver as a separate program and compares its exit status and printed text
// with what each script should give. RunScript writes the script to a temporary folder, runs the
// program on it, reads all its output and hands both back in a Result. The table test covers
// status 0 for a script that passes, 1 for a failed expectation or action, and 2 for a script that
// cannot be run. The last test calls the word splitter directly, with no process.
struct Result {
    // The program's exit code, or -1 when it did not exit normally, such as after a signal.
    int status;
    std::string output;
};

// Runs the driver binary on a script and collects what it printed.
Result RunScript(const std::string& script, const std::string& extra = "",
                 const std::string& program = HEROTD_HEADLESS) {
    // The process id keeps test processes that run side by side apart. Calls within one process
    // reuse the name, which works because each removes the folder before it returns.
    auto dir = std::filesystem::temp_directory_path() / ("herotd-driver-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = dir / "script.txt";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the program opens it.
    std::ofstream(file) << script;
    // A non-empty extra takes the place of the script path; it is not added to it. Error lines are
    // merged into standard output, since popen reads only that.
    std::string cmd = program + " --headless --data-dir " + (dir / "data").string() + " --script " +
                      (extra.empty() ? file.string() : extra) + " 2>&1";
    Result r{0, ""};
    FILE* p = popen(cmd.c_str(), "r");
    char buf[4096];
    while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
    // Output has been read to end of file by now; closing the pipe earlier could stop a program
    // that is still writing. pclose waits for the program and returns its wait status.
    int rc = pclose(p);
    r.status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    std::filesystem::remove_all(dir);
    return r;
}

}  // namespace

TEST(Driver, ExitStatusAndMessages) {
    struct Case {
        const char* script;
        int status;
        // An empty text is found at position 0 of any output, so such a row checks the status
        // alone.
        const char* mustPrint;
    } cases[] = {
        {"scene EngineTest\nexpect text countText \"taps 0 ticks 0\"\n", 0, ""},
        {"scene EngineTest\nexpect text countText nope\nexpect active Walker true\n", 1,
         "FAIL: expect text countText: expected \"nope\", got \"taps 0 ticks 0\""},
        {"scene EngineTest\nfrobnicate\n", 2, "script.txt:2: unknown command \"frobnicate\""},
        {"frames\n", 2, "script.txt:1: missing argument (usage: frames N)"},
        {"frames x\n", 2, "is not a frame count"},
        {"scene Nowhere\n", 2, "no scene named \"Nowhere\""},
        {"scene EngineTest\ntap Ghost\nexpect active Walker true\n", 1, "no object named \"Ghost\""},
        // A tap goes through the hit test: behind the pause panel the summon button is out of reach; a press
        // is handed to it without one.
        {"scene GameScene\ntap pauseButton\ntap SumButtonImage\n", 1,
         "tap: the press at \"SumButtonImage\" is caught by \"gamePause\""},
        {"scene GameScene\ntap pauseButton\npress SumButtonImage\n", 0, ""},
        {"scene GameScene\npress Ghost\n", 1, "press: no object named \"Ghost\""},
        {"set store Gold float 1\n", 2, "the scrambled store has no float entries"},
        {"text \"unclosed\n", 2, "unclosed quote"},
        {"backend time 100\nbackend latency 0.5\nbackend fail servertime 2\nbackend season BattleField01\n",
         0, ""},
        {"backend fail nothing\n", 2, "unknown operation \"nothing\""},
        {"login nobody\n", 2, "login: guest, email ADDRESS PASSWORD or games"},
        {"device colour red\n", 2,
         "device: \"device language NAME\" (Korean, English, ...) or \"device platform"},
        {"frames 1\ntext InfoTxt typed\n", 1, "\"InfoTxt\" is no input field that takes typing"},
        {"backend season NoSuchStat\n", 2, "unknown statistic"},
        {"log sounds\nlog analytics\nlog links\nlog notifications\nlog weather\n", 2,
         "\"weather\" is not one of"},
        // A number range holds for a number within it; until runs frames until its expectation holds.
        {"scene GameScene\nexpect inspect GameManager mpPoint 99.5..100\n", 0, ""},
        {"scene GameScene\nexpect inspect GameManager mpPoint 0..99\n", 1, "expected \"0..99\", got \"100\""},
        {"scene GameScene\ntap gameStartButton\nuntil inspect GameManager gi_Wave 1..3 within 5\n", 0, ""},
        {"scene GameScene\nuntil inspect GameManager mpPoint 500..600 within 0.5\n", 1,
         "FAIL: expect inspect GameManager mpPoint: expected \"500..600\""},
        {"scene GameScene\nuntil inspect GameManager mpPoint 1 within x\n", 2,
         "until: within needs a number"},
    };
    for (auto& c : cases) {
        // Each row gets a new process and a new data folder, so nothing a script stores reaches
        // the next row.
        Result r = RunScript(c.script);
        EXPECT_EQ(r.status, c.status) << c.script << r.output;
        EXPECT_NE(r.output.find(c.mustPrint), std::string::npos) << c.script << r.output;
    }
    // The window program still runs scripts headless with --headless.
    Result windowed = RunScript("scene EngineTest\nexpect text countText nope\n", "", HEROTD_BINARY);
    EXPECT_EQ(windowed.status, 1) << windowed.output;
    // The empty script is still written, but the program is pointed at a path that does not exist.
    Result missing = RunScript("", "/no/such/script.txt");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.output.find("cannot read script"), std::string::npos);
}

TEST(Driver, SplitsWordsWithQuotesAndEscapes) {
    std::vector<std::string> words;
    std::string error;
    // In the raw literal the backslashes reach Split as typed: the last quoted word becomes q"x\y,
    // a line break and z, and the # outside quotes ends the line.
    ASSERT_TRUE(app::Driver::Split(R"(expect text a "two words" "q\"x\\y\nz" # comment)", words, error));
    EXPECT_EQ(words, (std::vector<std::string>{"expect", "text", "a", "two words", "q\"x\\y\nz"}));
    ASSERT_TRUE(app::Driver::Split("   # only a comment", words, error));
    // words still held the five words of the call above, so this also shows that Split clears its
    // output.
    EXPECT_TRUE(words.empty());
    EXPECT_FALSE(app::Driver::Split("text \"open", words, error));
}
