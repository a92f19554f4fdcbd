// Whole battles headless at 60 fps in every mode, without and with a team, and the frame cost as the number
// of live monsters grows: simulated seconds per CPU second, microseconds a frame and the peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "battle/GameManager.h"
#include "bench/BattlePlay.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "stages/TileMaker.h"
#include "units/Enemy.h"

namespace {

using battleplay::kFrame;

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes
}

void WholeBattle(benchmark::State& state, const battleplay::Battle& battle) {
    engine::log::SetEcho(false);
    double simulated = 0;
    int64_t frames = 0;
    battleplay::Outcome last;
    for (auto _ : state) {
        last = battleplay::Play(battle);
        simulated += last.seconds;
        frames += last.frames;
        engine::log::Clear();
    }
    state.counters["battle_s"] = last.seconds;
    state.counters["waves"] = last.waves;
    state.counters["result"] = static_cast<int>(last.result);
    state.counters["x_realtime"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["us_per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["peak_MB"] = PeakMegabytes();
}

// The battle field's monsters walk the path round and round: n of them, spawned one every ten frames and
// given health they cannot lose, then the frame is timed with all of them on the field.
void LiveMonsters(benchmark::State& state) {
    engine::log::SetEcho(false);
    const int n = static_cast<int>(state.range(0));
    battleplay::WithBattle(10, 1, [&](engine::Engine& eng, GameManager& gm) {
        const MovePath start = TileMaker::movePath.empty() ? MovePath{} : TileMaker::movePath.front();
        const WorldPos grid = MapGrid::GridWorld({static_cast<float>(start.x), static_cast<float>(start.y)});
        const engine::Vector3 at{grid.x, grid.y, grid.z};
        std::vector<engine::Ref<Enemy>> monsters;
        for (int i = 0; i < n; ++i) {
            engine::GameObject& o = engine::Instantiate(gm.spawnEnemyObjs[0], at);
            Enemy* e = o.GetComponent<Enemy>();
            e->initMonSetting(1);
            e->currentHP = 1e30f;
            monsters.emplace_back(e);
            for (int f = 0; f < 10; ++f) eng.Step(kFrame);
        }
        for (int f = 0; f < 600; ++f) eng.Step(kFrame);
        for (auto _ : state) eng.Step(kFrame);
        int live = 0;
        for (auto& m : monsters) live += m && !m->Death ? 1 : 0;
        if (live != n) state.SkipWithError(("only " + std::to_string(live) + " monsters stayed").c_str());
        state.counters["live"] = live;
    });
    state.counters["x_realtime"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrame, benchmark::Counter::kIsRate);
    engine::log::Clear();
}

// What every whole battle above pays besides its frames: the scene built, its first two frames, and the
// engine torn down.
void BattleLoad(benchmark::State& state) {
    engine::log::SetEcho(false);
    for (auto _ : state) battleplay::WithBattle(0, 600, [](engine::Engine&, GameManager&) {});
    engine::log::Clear();
}

void RegisterBattles() {
    for (const battleplay::Battle& b : battleplay::kBattles)
        benchmark::RegisterBenchmark(("BM_" + std::string(b.name)).c_str(), [&b](benchmark::State& s) {
            WholeBattle(s, b);
        })->Unit(benchmark::kMillisecond);
}

const bool registered = (RegisterBattles(), true);

}  // namespace

BENCHMARK(BattleLoad)->Name("BM_BattleLoad")->Unit(benchmark::kMillisecond);
BENCHMARK(LiveMonsters)
    ->Name("BM_LiveMonsters")
    ->Arg(10)
    ->Arg(20)
    ->Arg(40)
    ->Arg(80)
    ->Arg(160)
    ->Unit(benchmark::kMicrosecond);
