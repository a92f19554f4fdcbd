// Plays whole battles headless: the scene load, an optional team placed at level 6, and the frames to the
// end.
#include "bench/BattlePlay.h"

#include "battle/GameManager.h"
#include "battle/GameScene.h"
#include "battle/Platform.h"
#include "core/GameData.h"
#include "core/SoundClips.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/engine/Audio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneManager.h"
#include "platform/store/StoreInstall.h"
#include "stages/TileMaker.h"

namespace battleplay {

namespace {

// The team of the hero battles: five heroes of rank 12 and level 600, placed at level 6 on platforms 1 to 5;
// the phantasm tower takes the first three from its own slots.
constexpr int kTeam[5] = {1, 2, 4, 54, 101};
constexpr int kTeamStar = 6;

void StoreTeam() {
    auto& scrambled = core::Scrambled();
    for (int i = 0; i < 5; ++i) {
        scrambled.SetInt(core::keys::HeroSlot(1, i), kTeam[i]);
        scrambled.SetInt(core::keys::HeroRank(kTeam[i]), 12);
        scrambled.SetInt(core::keys::HeroLv(kTeam[i]), 600);
    }
    for (int i = 0; i < 3; ++i) scrambled.SetInt(core::keys::HeroMSlot(i), kTeam[i]);
}

void PlaceTeam(GameManager& gm) {
    // Stops at the smaller of the team size and the number of platforms, so neither array is read
    // past its end.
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

// The order matters: the stores go in before anything is written to them, and mode, stage and team
// are written before the scene loads and can read them. The result may be null, which both callers
// check.
GameManager* OpenBattle(engine::Engine& eng, int mode, int stage, bool heroes) {
    store::InstallInMemory(eng);
    RegisterSoundClips(eng);
    RegisterGameScene(eng);
    core::Scrambled().SetInt("Mode", mode);
    core::Scrambled().SetInt("Stage", stage);
    if (heroes) StoreTeam();
    eng.scenes().LoadScene("GameScene");
    eng.Step(kFrame);
    eng.Step(kFrame);
    return GameData::Instance().gameManager;
}

// Clears state that outlives a single engine, so the next battle in this process does not start
// with the old path or a pointer to a destroyed controller.
void CloseBattle() {
    TileMaker::ResetForTests();  // what leaving the battle does to the shared path
    GameData::Instance().gameManager = nullptr;
}

}  // namespace

namespace {
// Also the hash of no lines at all, which is what StoreHash returns when either store is absent.
constexpr uint64_t kFnvStart = 14695981039346656037ull;
// The closing newline keeps line borders in the hash: "ab", "c" and "a", "bc" give different
// results. The unsigned char stops bytes above 127 from being sign-extended.
void Mix(uint64_t& h, const std::string& line) {
    for (unsigned char c : line) h = (h ^ c) * 1099511628211ull;
    h = (h ^ '\n') * 1099511628211ull;
}
}  // namespace

// Reads the current engine's stores, so it has to run while that engine is alive; the same holds
// for SoundHash.
uint64_t StoreHash() {
    const store::Stores s = store::Installed(engine::Engine::Current());
    uint64_t h = kFnvStart;
    if (!s.plain || !s.scrambled) return h;
    for (const std::string& line : store::DumpLines(*s.plain, *s.scrambled)) Mix(h, line);
    return h;
}

uint64_t SoundHash() {
    uint64_t h = kFnvStart;
    for (const engine::AudioLog::Play& p : engine::Engine::Current().audio().plays())
        Mix(h, std::to_string(p.frame) + " " + p.clip);
    return h;
}

Outcome Play(const Battle& battle) {
    Outcome out;
    engine::Engine eng(1);
    GameManager* gm = OpenBattle(eng, battle.mode, battle.stage, battle.heroes);
    if (gm == nullptr) return out;
    if (battle.heroes) PlaceTeam(*gm);
    if (battle.autoSkills) gm->AutoInButton();
    gm->GameStartWave();
    // At 60 frames a second the 900 second limit is 54,000 frames. The frame that ends the battle
    // is still counted.
    while (out.seconds < kLongestBattle) {
        eng.Step(kFrame);
        out.frames += 1;
        out.seconds += kFrame;
        if (gm->gameOverOn || gm->b_GameClearOn) break;
    }
    // Defeat wins if both flags are set in the same frame.
    out.result = gm->gameOverOn ? Result::Defeat : gm->b_GameClearOn ? Result::Clear : Result::CutOff;
    // These counters are copied before the extra frames below, so they show the battle at its end.
    out.waves = gm->gi_Wave;
    out.kills = gm->monKillNum;
    out.liveKills = gm->monLiveKillNum;
    out.score = gm->ScoreNum;
    out.liveAtEnd = gm->monLiveNum;
    // About 180 more frames, left out of out.frames and out.seconds. The hashes come after them so
    // that they cover the written result and the late sounds.
    for (double t = 0; t < kAfterEnd; t += kFrame) eng.Step(kFrame);
    out.storeHash = StoreHash();
    out.soundHash = SoundHash();
    CloseBattle();
    return out;
}

// The engine dies on return, so fn must not keep references to it or to the controller. Without a
// controller fn is not called.
void WithBattle(int mode, int stage, const std::function<void(engine::Engine&, GameManager&)>& fn) {
    engine::Engine eng(1);
    if (GameManager* gm = OpenBattle(eng, mode, stage, false)) fn(eng, *gm);
    CloseBattle();
}

}  // namespace battleplay
