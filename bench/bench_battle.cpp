// Whole battles run headless at 60 fps, with no heroes (monsters walk, leak and end the run) or with a full
// team placed and merged: simulated seconds per CPU second and the process's peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "battle/GameManager.h"
#include "battle/GameScene.h"
#include "battle/Platform.h"
#include "core/GameData.h"
#include "core/SoundClips.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/StoreInstall.h"
#include "stages/TileMaker.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kLongestBattle = 900;  // seconds of battle time before a run is cut off

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in kilobytes
}

struct Outcome {
    double seconds = 0;  // battle time played
    int64_t frames = 0;
    int waves = 0;
    int liveAtEnd = 0;
    bool cleared = false;
};

// The team of the hero battles: five heroes of rank 12 and level 600, placed at level 6 on platforms 1 to 5.
constexpr int kTeam[5] = {1, 2, 4, 54, 101};
constexpr int kTeamStar = 6;

void StoreTeam() {
    auto& scrambled = core::Scrambled();
    for (int i = 0; i < 5; ++i) {
        scrambled.SetInt(core::keys::HeroSlot(1, i), kTeam[i]);
        scrambled.SetInt(core::keys::HeroRank(kTeam[i]), 12);
        scrambled.SetInt(core::keys::HeroLv(kTeam[i]), 600);
    }
}

void PlaceTeam(GameManager& gm) {
    for (int i = 0; i < gm.HeroArrayMax && i < static_cast<int>(gm.platformObjs.size()); ++i) {
        engine::GameObject& object = *gm.platformObjs[static_cast<size_t>(i)];
        Platform* platform = object.GetComponent<Platform>();
        const int hero = gm.HeroArray[static_cast<size_t>(i)];
        platform->ArmySpwnNum = gm.spawnArmyNum + 1;
        platform->SettingUnit(hero, kTeamStar);
        gm.setArmy[static_cast<size_t>(i)] = hero;
        gm.SpawnUnit(object, hero, kTeamStar);
    }
}

// One battle from the scene load to its end: a defeat, a result, or the end of a phantasm run.
Outcome PlayBattle(int mode, int stage, bool heroes = false) {
    Outcome out;
    engine::Engine eng(1);
    store::InstallInMemory(eng);
    RegisterSoundClips(eng);
    RegisterGameScene(eng);
    core::Scrambled().SetInt("Mode", mode);
    core::Scrambled().SetInt("Stage", stage);
    if (heroes) StoreTeam();
    eng.scenes().LoadScene("GameScene");
    eng.Step(kFrame);
    eng.Step(kFrame);
    GameManager* gm = GameData::Instance().gameManager;
    if (gm == nullptr) return out;
    if (heroes) PlaceTeam(*gm);
    gm->GameStartWave();
    while (out.seconds < kLongestBattle) {
        eng.Step(kFrame);
        out.frames += 1;
        out.seconds += kFrame;
        if (gm->gameOverOn || gm->b_GameClearOn) break;
    }
    out.waves = gm->gi_Wave;
    out.cleared = gm->b_GameClearOn;
    out.liveAtEnd = gm->monLiveNum;
    TileMaker::ResetForTests();  // what leaving the battle does to the shared path
    GameData::Instance().gameManager = nullptr;
    return out;
}

void Battle(benchmark::State& state, int mode, int stage, bool heroes = false) {
    engine::log::SetEcho(false);
    double simulated = 0;
    int64_t frames = 0;
    Outcome last;
    for (auto _ : state) {
        last = PlayBattle(mode, stage, heroes);
        simulated += last.seconds;
        frames += last.frames;
        engine::log::Clear();
    }
    state.counters["battle_s"] = last.seconds;
    state.counters["waves"] = last.waves;
    state.counters["cleared"] = last.cleared ? 1 : 0;
    state.counters["x_realtime"] = benchmark::Counter(simulated, benchmark::Counter::kIsRate);
    state.counters["frames_per_s"] =
        benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = PeakMegabytes();
}

void BM_Campaign1(benchmark::State& s) { Battle(s, 0, 1); }
void BM_Campaign20(benchmark::State& s) { Battle(s, 0, 20); }
void BM_Campaign600(benchmark::State& s) { Battle(s, 0, 600); }
// Five heroes at level 6 against the campaign's stage 20 (a boss stage) and its last stage.
void BM_Campaign20Heroes(benchmark::State& s) { Battle(s, 0, 20, true); }
void BM_Campaign600Heroes(benchmark::State& s) { Battle(s, 0, 600, true); }
// The battle field runs until 30 monsters stand on the field at once.
void BM_BattleField(benchmark::State& s) { Battle(s, 10, 1); }
// The first phantasm tower: leaks bring the gate down and end the run.
void BM_PhantasmTower(benchmark::State& s) { Battle(s, 20, 1); }

}  // namespace

BENCHMARK(BM_Campaign1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Campaign20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Campaign600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Campaign20Heroes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Campaign600Heroes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleField)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhantasmTower)->Unit(benchmark::kMillisecond);
