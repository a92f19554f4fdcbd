// Whole-process start-up of herotd-headless: from the spawn to the first line the driver prints after the
// battle scene's first frame, with a fresh data folder each run (min and median over the repetitions).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// The program under test; HEROTD_HEADLESS overrides the one built beside this benchmark.
std::string HeadlessProgram() {
    const char* env = std::getenv("HEROTD_HEADLESS");
    return env && *env ? env : HEROTD_HEADLESS_PATH;
}

// One run: spawns the program on the script in a new data folder below root and times it to the first
// printed line. False when it could not run or printed something else first.
struct Run {
    double firstLine = 0;  // seconds from the spawn to the end of the first line
    double cpu = 0;        // user + system seconds of the whole process
    std::string line, error;
};

bool RunOnce(const std::string& program, const fs::path& script, const fs::path& dataDir, Run& out) {
    int pipefd[2];
    if (::pipe2(pipefd, O_CLOEXEC) != 0) return out.error = "pipe", false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipefd[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> args = {program, "--script", script.string(), "--data-dir", dataDir.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipefd[1]);
    if (rc != 0) {
        ::close(pipefd[0]);
        return out.error = "cannot start " + program, false;
    }
    std::string text;
    char buf[4096];
    bool timed = false;
    for (;;) {
        ssize_t n = ::read(pipefd[0], buf, sizeof buf);
        if (n <= 0) break;
        text.append(buf, static_cast<size_t>(n));
        if (!timed && text.find('\n') != std::string::npos) {
            out.firstLine = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            timed = true;
        }
    }
    ::close(pipefd[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    out.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
              static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    out.line = text.substr(0, text.find('\n'));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return out.error = "the program failed", false;
    if (!timed) return out.error = "the program printed nothing", false;
    return true;
}

// Start to the first battle frame: the script loads the battle scene and prints the frame count.
void BM_HeadlessFirstBattleFrame(benchmark::State& state) {
    std::string tmpl = (fs::temp_directory_path() / "herotd-bench-startup-XXXXXX").string();
    if (!::mkdtemp(tmpl.data())) {
        state.SkipWithError("cannot make a scratch folder");
        return;
    }
    fs::path root = tmpl;
    fs::path script = root / "first-battle-frame.txt";
    std::ofstream(script) << "scene GameScene\ninspect Time frameCount\nquit\n";
    std::string program = HeadlessProgram();
    int n = 0;
    double cpu = 0;
    for (auto _ : state) {
        Run run;
        fs::path dataDir = root / ("data" + std::to_string(n++));
        if (!RunOnce(program, script, dataDir, run)) {
            state.SkipWithError(run.error.c_str());
            break;
        }
        if (run.line.rfind("frameCount = ", 0) != 0) {
            state.SkipWithError(("unexpected first line: " + run.line).c_str());
            break;
        }
        state.SetIterationTime(run.firstLine);
        cpu += run.cpu;
        state.PauseTiming();
        std::error_code ec;
        fs::remove_all(dataDir, ec);
        state.ResumeTiming();
    }
    state.counters["process_cpu_ms"] = benchmark::Counter(cpu * 1e3 / std::max(n, 1));
    std::error_code ec;
    fs::remove_all(root, ec);
}

BENCHMARK(BM_HeadlessFirstBattleFrame)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(30)
    ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
    ->ReportAggregatesOnly(true);

}  // namespace
