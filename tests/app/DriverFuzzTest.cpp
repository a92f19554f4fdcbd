// The driver's script reader against mutated scenario scripts: whatever the words, it ends with 0, 1 or 2,
// never a crash or a hang. Runs for a fixed time, so a slower build (the sanitizers) tries fewer scripts.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "InProcessDriver.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::vector<std::string>> Corpus() {
    std::vector<std::vector<std::string>> scripts;
    for (const auto& e : fs::directory_iterator(fs::path(HEROTD_SOURCE_DIR) / "tests" / "scenarios")) {
        if (e.path().extension() != ".txt") continue;
        std::ifstream in(e.path());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        scripts.push_back(std::move(lines));
    }
    std::sort(scripts.begin(), scripts.end());
    return scripts;
}

// Words that sit at the edges of what the commands take.
const char* const kOddWords[] = {
    "0", "-1", "+7", "1e30", "1e400", "inf", "-inf", "nan", "9223372036854775807", "-9223372036854775808",
    "2147483648", "4294967297", "1e-320", "0x10", "", "\"", "\\", "\"a\\\"b\"", "\"\\n\"", "..", "1..2",
    "tag:", "tag:Tower", "#0", "#-1", "#99999999999", "a/b/c", "/", "//", "Canvas/", "GameManager", "expect",
    "until", "within", "quit", "backend", "store", "plain", "int", "float", "string", "GameScene",
    "EngineTest", "\xff\xfe", "\x01", "#"};

std::vector<std::string> Words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string Join(const std::vector<std::string>& words) {
    std::string out;
    for (const auto& w : words) out += (out.empty() ? "" : " ") + w;
    return out;
}

// One to four mutations of a scenario: lines dropped, doubled, swapped, cut or borrowed from another
// script; words replaced by odd words or by words of other lines; stray bytes.
std::string Mutate(const std::vector<std::vector<std::string>>& corpus, std::mt19937& rng) {
    auto pick = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(rng() % n); };
    std::vector<std::string> lines = corpus[pick(corpus.size())];
    const auto& other = corpus[pick(corpus.size())];
    int count = 1 + static_cast<int>(rng() % 4);
    for (int m = 0; m < count && !lines.empty(); ++m) {
        size_t at = pick(lines.size());
        std::string& line = lines[at];
        switch (rng() % 8) {
            case 0:
                lines.erase(lines.begin() + static_cast<long>(at));
                break;
            case 1:
                lines.insert(lines.begin() + static_cast<long>(at), line);
                break;
            case 2:
                std::swap(line, lines[pick(lines.size())]);
                break;
            case 3:
                line.resize(pick(line.size() + 1));
                break;
            case 4:
                if (!other.empty()) lines.insert(lines.begin() + static_cast<long>(at), other[pick(other.size())]);
                break;
            case 5:
            case 6: {
                auto words = Words(line);
                if (words.empty()) break;
                std::string word = rng() % 2 ? kOddWords[pick(std::size(kOddWords))]
                                             : [&] {
                                                   auto w = Words(other.empty() ? "" : other[pick(other.size())]);
                                                   return w.empty() ? std::string("x") : w[pick(w.size())];
                                               }();
                words[pick(words.size())] = word;
                line = Join(words);
                break;
            }
            default:
                line.insert(pick(line.size() + 1), 1, static_cast<char>(rng() % 256));
                break;
        }
    }
    std::string script;
    for (const auto& l : lines) script += l + "\n";
    return script;
}

TEST(DriverFuzz, MutatedScenarioScriptsNeverCrashOrHang) {
    const auto corpus = Corpus();
    ASSERT_FALSE(corpus.empty());
    char tmpl[] = "/tmp/herotd-fuzz-XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    const fs::path current = fs::path(tmpl) / "current.txt";
    // HEROTD_FUZZ_SEED and HEROTD_FUZZ_MS let a longer hunt run by hand.
    const char* seedText = std::getenv("HEROTD_FUZZ_SEED");
    const char* msText = std::getenv("HEROTD_FUZZ_MS");
    const unsigned seed = seedText ? static_cast<unsigned>(std::strtoul(seedText, nullptr, 10)) : 20261227u;
    const auto budget = std::chrono::milliseconds(msText ? std::strtol(msText, nullptr, 10) : 1500);

    fflush(nullptr);
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The child tries scripts until its time is up; the script it is on is always on disk.
        std::mt19937 rng(seed);
        drivertest::InProcessDriver driver;
        auto end = std::chrono::steady_clock::now() + budget;
        int tried = 0;
        while (std::chrono::steady_clock::now() < end) {
            std::string script = Mutate(corpus, rng);
            std::ofstream(current, std::ios::trunc) << script;
            int status = driver.Run(script).status;
            if (status < 0 || status > 2) ::_exit(10);
            ++tried;
        }
        std::ofstream(current, std::ios::trunc) << "(" << tried << " scripts)";
        ::_exit(0);
    }
    // A script that runs on long after the budget is a hang.
    int status = 0;
    bool done = false;
    auto deadline = std::chrono::steady_clock::now() + budget + std::chrono::seconds(20);
    while (!(done = ::waitpid(pid, &status, WNOHANG) == pid) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    if (!done) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    std::ifstream in(current);
    std::string last((std::istreambuf_iterator<char>(in)), {});
    EXPECT_TRUE(done) << "the driver hung on:\n" << last;
    EXPECT_TRUE(done && WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the driver crashed or ended badly on:\n" << last;
    std::cout << "fuzz: " << last << "\n";
    fs::remove_all(tmpl);
}

}  // namespace
