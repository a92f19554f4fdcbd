// Whole battles played headless at a fixed frame time, for the benchmarks and the replay check.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Engine;
}
class GameManager;

namespace battleplay {

constexpr float kFrame = 1.0f / 60.0f;
constexpr double kLongestBattle = 900;  // seconds of battle time before a run is cut off
constexpr double kAfterEnd = 3;         // seconds played on after the end, so the result is written

// How a battle ended: still running at the cut-off, lost, or won (cleared, or the field's end reached).
enum class Result : int { CutOff = 0, Defeat = 1, Clear = 2 };

struct Outcome {
    double seconds = 0;  // battle time played up to the end
    int64_t frames = 0;
    int waves = 0;
    int kills = 0;      // monsters of the last wave killed (the kill counter)
    int liveKills = 0;  // the battle field's and the phantasm tower's kill count
    int score = 0;
    int liveAtEnd = 0;
    Result result = Result::CutOff;
    uint64_t storeHash = 0;  // both stores' entries, after the result was written
    uint64_t soundHash = 0;  // every sound played, with its frame: hits, deaths and leaks, frame for frame
};

struct Battle {
    const char* name;
    int mode;
    int stage;
    bool heroes;
    bool autoSkills = false;  // auto mode on from the start: the heroes cast their skills as the gauges fill
};

// The battles the benchmarks time and the replay check pins: every mode without and with a team, and the
// team in auto mode.
constexpr Battle kBattles[] = {
    {"Campaign1", 0, 1, false},
    {"Campaign1Heroes", 0, 1, true},
    {"Campaign20", 0, 20, false},
    {"Campaign20Heroes", 0, 20, true},
    {"Campaign600", 0, 600, false},
    {"Campaign600Heroes", 0, 600, true},
    {"BattleField", 10, 1, false},
    {"BattleFieldHeroes", 10, 1, true},
    {"PhantasmTower", 20, 1, false},
    {"PhantasmTowerHeroes", 20, 1, true},
    {"Campaign20AutoSkills", 0, 20, true, true},
    {"Campaign600AutoSkills", 0, 600, true, true},
    {"BattleFieldAutoSkills", 10, 1, true, true},
    {"PhantasmTowerAutoSkills", 20, 1, true, true},
};

// One battle from the scene load to its end (plus kAfterEnd), in an engine of its own.
Outcome Play(const Battle& battle);

// An engine with the battle scene loaded for the given mode and stage, its first frames run, waves not
// started. Calls fn with the engine and the battle's controller, then tears the battle down.
void WithBattle(int mode, int stage, const std::function<void(engine::Engine&, GameManager&)>& fn);

// FNV-1a over the stores' dump lines / over the frames and clips of the sounds played so far.
uint64_t StoreHash();
uint64_t SoundHash();

}  // namespace battleplay
