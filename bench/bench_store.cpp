// Timings of the stores: a read, a write, and the commit of 10, 100 and 10,000 changed keys.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/store/InstallKey.h"
#include "platform/store/PlainStore.h"
#include "platform/store/ScrambledStore.h"

namespace {

namespace fs = std::filesystem;

// A store in a scratch folder holding 2,000 keys, as a played install does.
struct Fixture {
    // Fills both stores with the same keys, so the plain and scrambled timings compare like with
    // like.
    Fixture() {
        std::string tmpl = (fs::temp_directory_path() / "herotd-bench-store-XXXXXX").string();
        // mkdtemp writes the final name over the X's, so it needs the string's own writable
        // buffer.
        dir = ::mkdtemp(tmpl.data());
        engine::log::SetEcho(false);
        plain = std::make_unique<store::PlainStore>(dir);
        scrambled = std::make_unique<store::ScrambledStore>(*plain, std::make_shared<store::InstallKey>(dir));
        for (int i = 0; i < 2000; ++i) keys.push_back("StageStar" + std::to_string(i));
        for (const std::string& k : keys) {
            plain->SetInt(k, 1);
            scrambled->SetInt(k, 1);
        }
        // Commits the fill here, so the first timed commit does not carry it.
        plain->Commit();
    }
    // The scrambled store was built on a reference to the plain one and must go first; the folder
    // is removed once both are closed.
    ~Fixture() {
        scrambled.reset();
        plain.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
    std::unique_ptr<store::PlainStore> plain;
    std::unique_ptr<store::ScrambledStore> scrambled;
    std::vector<std::string> keys;
};

void BM_PlainRead(benchmark::State& state) {
    Fixture f;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.plain->GetInt(f.keys[i]));
        // Walks through all the keys in turn, so the timing is not that of one key read over and
        // over.
        i = (i + 1) % f.keys.size();
    }
}
BENCHMARK(BM_PlainRead);

void BM_ScrambledRead(benchmark::State& state) {
    Fixture f;
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(f.scrambled->GetInt(f.keys[i]));
        i = (i + 1) % f.keys.size();
    }
}
BENCHMARK(BM_ScrambledRead);

void BM_PlainWrite(benchmark::State& state) {
    Fixture f;
    size_t i = 0;
    int v = 2;
    for (auto _ : state) {
        f.plain->SetInt(f.keys[i], v);
        // The value goes up after each full pass, so a write always differs from what the key
        // holds: the first pass puts 2 over the fixture's 1, the next puts 3.
        if (++i == f.keys.size()) i = 0, ++v;
    }
}
BENCHMARK(BM_PlainWrite);

void BM_ScrambledWrite(benchmark::State& state) {
    Fixture f;
    size_t i = 0;
    int v = 2;
    for (auto _ : state) {
        f.scrambled->SetInt(f.keys[i], v);
        if (++i == f.keys.size()) i = 0, ++v;
    }
}
BENCHMARK(BM_ScrambledWrite);

// One frame's commit of N changed plain keys (N above the fixture's 2,000 adds new keys).
void BM_Commit(benchmark::State& state) {
    Fixture f;
    const int n = static_cast<int>(state.range(0));
    std::vector<std::string> keys;
    // These names are apart from the fixture's StageStar keys: the first round adds all n of them,
    // and later rounds change them.
    for (int i = 0; i < n; ++i) keys.push_back("Key" + std::to_string(i));
    int v = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new value each round gives every key a real change to commit. The writes themselves
        // are made with the timer paused.
        ++v;
        for (const std::string& k : keys) f.plain->SetInt(k, v);
        state.ResumeTiming();
        if (!f.plain->Commit()) state.SkipWithError("commit failed");
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_Commit)->Arg(10)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
