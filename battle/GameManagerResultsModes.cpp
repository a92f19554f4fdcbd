// The battle's result operations by mode: what each clear or run writes to the store and shows on its panel.
#include <algorithm>
#include <string>

#include "battle/BattleUi.h"
#include "battle/GameManager.h"
#include "battle/GameManagerResultRules.h"
#include "battle/GameManagerStartRules.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"

namespace rr = resultrules;
using battleui::Child;
using battleui::SetText;
using battleui::Show;

namespace {

// Ends a battle according to its stage code: campaign or elite stage, dungeon, sanctuary, trial
// tower, battlefield or phantasm tower. Each entry method first asks BeginResult, which refuses
// repeats and codes of another mode; CommonStart raises the panel, and the method fills it while
// writing progress and pay to the scrambled store. That store is the shared state, so an old star
// count or best score has to be read before the new one is written. Campaign clears hand over to
// RewardPanelSetup, and the two score modes go on to the leaderboard calls.
int Read(const std::string& key) { return core::Scrambled().GetInt(key); }
void Write(const std::string& key, int value) { core::Scrambled().SetInt(key, value); }

// Whether a result may run now: one per battle, none under the defeat panel or once the battle is being
// left, and only for the stage codes of its own mode. Records the result when it may.
bool BeginResult(GameManager& gm, const char* name, bool ownMode) {
    // CommonStart sets gameOverOn as well, so this test also turns away a second result after a
    // clear, not just one after a defeat.
    if (gm.bGameExit || gm.ResultWritten() || gm.gameOverOn) return false;
    // A wrong mode returns before the name is recorded, so the result that fits the stage code can
    // still run afterwards.
    if (!ownMode) {
        engine::log::Warn(std::string("GameManager: ") + name + " ignored for stage code " +
                          std::to_string(gm.gi_Stage));
        return false;
    }
    gm.endedResults.push_back(name);
    return true;
}

// What every result does before it pays anything: a result panel is never paused, units freeze, the panel
// shows, the result code goes to the lobby and the clear music starts.
void CommonStart(GameManager& gm, const GameManager::ObjectRef& panel, int code) {
    engine::Time::SetTimeScale(1);
    gm.b_GameClearOn = true;
    gm.gameOverOn = true;
    gm.GamePauseOk = true;
    Show(panel, true);
    // The bonus payouts test this code before they pay: AdRewardGet wants 1 or 10,
    // DungenAdRewardGet wants 2 to 5 or 50.
    gm.resultCode = code;
    // A code of 0 leaves the stored value as it was.
    if (code != 0) Write("GameClearOn", code);
    SoundManager& sound = SoundManager::instance();
    sound.StopBgm();
    sound.PlayBgm("BGM011");
}

// One reward cell of the dungeon panel: shown, with its amount.
engine::GameObject* DungeonCell(GameManager& gm, int cell, const std::string& amount) {
    // Cells are split by mode: 0 gold, 1 experience, 2 to 7 smelting, 8 and 9 sanctuary, 10 to 13
    // trial tower. The cell is returned so that the trial tower can also set its icon.
    engine::GameObject* o = Child(gm.dungenClear, {2, cell});
    Show(o, true);
    SetText(Child(o, {0}), amount);
    return o;
}

std::string Amount(int value) { return engine::format::Thousands(value); }

// A dungeon's level key is its best cleared level up to 39; a replay of a lower level never lowers it.
void RaiseDungeonLevel(int dungeon, int level) {
    const std::string key = core::keys::DG_Stage(dungeon);
    // With 12 stored, clearing 15 writes 15, while clearing 9 or 12 writes nothing; level 40 and
    // above is not recorded here.
    if (level <= 39 && level > Read(key)) Write(key, level);
}

// Sanctuary and trial tower: the second button row; their panel has no bonus to offer.
void ShowFloorButtons(GameManager& gm) {
    Show(gm.dungenClearButton1, false);
    Show(gm.dungenClearButton2, true);
    Show(Child(gm.dungenClear, {3}), false);
}

// Zero and negative scores both show as a plain 0.
std::string ScoreLine(int score) { return score <= 0 ? "0" : Amount(score); }

}  // namespace

void GameManager::GameClearOn() {
    if (!BeginResult(*this, "GameClearOn", rr::IsCampaignCode(gi_Stage))) return;
    const bool korean = _Language == 2;
    const bool elite = rr::IsEliteCode(gi_Stage);
    // The remainder gives elite and normal stages one numbering: 50012 and 12 both become 12. Gold
    // and experience depend on n alone; the energy cost and the star and progress keys also depend
    // on elite.
    const int n = gi_Stage % 50000;
    const int energy = Read("Energy");
    const int cost = rr::ClearEnergyCost(n, elite);
    if (!elite) {
        SetText(Child(gameClear, {1, 0}), rr::CampaignCaption(n, korean));
        // The first five normal stages hide buttons 0 and 2 of the row.
        if (n <= 5) {
            Show(Child(RewardClearButtonLayer, {0}), false);
            Show(Child(RewardClearButtonLayer, {2}), false);
        }
    }
    Write("Energy", energy - cost);
    // With 50 energy and a cost of 5 the line reads "- 5 (45)".
    SetText(EnurgyTxt, "- " + std::to_string(cost) + " (" + std::to_string(energy - cost) + ")");

    CommonStart(*this, gameClear, elite ? 10 : 1);

    const int gold = rr::ClearGold(n);
    const int exp = rr::ClearExp(n);
    SetText(ClearGoldTxt, Amount(gold));
    SetText(ClearExpTxt, Amount(exp));
    core::AddInt("Gold", gold);
    core::AddInt("Exp", exp);

    const std::string starKey = elite ? core::keys::E_StageStar(n) : core::keys::StageStar(n);
    const std::string progressKey = elite ? "E_LastStage" : "LastStage";
    // Must be read before the new stars are written: RewardPanelSetup compares it with 3 to tell a
    // first three-star clear from a repeat, and would otherwise refuse the reward.
    const int previousStars = Read(starKey);
    if (ClearStar > previousStars) Write(starKey, ClearStar);
    // The key holds the next stage to clear. With 7 stored, clearing 7 writes 8, and replaying 3
    // changes nothing.
    if (n >= Read(progressKey)) Write(progressKey, n + 1);
    // Uses the full code, not n, so an elite clear of 50012 leads on to 50013.
    Write("Stage", gi_Stage + 1);

    RewardPanelSetup(previousStars);
}

void GameManager::DungenClearOn() {
    if (!BeginResult(*this, "DungenClearOn", rr::IsDungenCode(gi_Stage))) return;
    const bool korean = _Language == 2;
    CommonStart(*this, dungenClear, rr::ResultCode(gi_Stage));
    GameData& data = GameData::Instance();
    engine::GameObject* caption = Child(dungenClear, {0, 0});

    if (rr::IsSanctuaryCode(gi_Stage)) {
        // Code 100012 is floor 12.
        const int f = gi_Stage - 100000;
        const int a = data.rewardSanctuary1(gi_Stage);
        const int b = data.rewardSanctuary2(gi_Stage);
        SetText(caption,
                korean ? "성역 " + std::to_string(f) + "계층" : "Sanctuary " + std::to_string(f) + "F");
        DungeonCell(*this, 8, Amount(a));
        DungeonCell(*this, 9, Amount(b));
        Write("SanctuaryF", f);
        core::AddInt("Evolve", a);
        core::AddInt(core::keys::ItemInven(1), b);
        ShowFloorButtons(*this);
        return;
    }

    if (rr::IsTrialTowerCode(gi_Stage)) {
        // Floor 10 pays 14 pieces to each of the three heroes and 140 Evolve.
        const int f = gi_Stage % 1000;
        SetText(caption, korean ? "시련의 탑 " + std::to_string(f) + "층"
                                : "Tower of Trial " + std::to_string(f) + "F");
        // Ttower_Ver selects which three heroes receive pieces.
        const auto heroes = startrules::TrialTowerTrio(data.Ttower_Ver);
        for (int i = 0; i < 3; ++i) {
            const int id = heroes[static_cast<size_t>(i)];
            core::AddInt(core::keys::HeroPiece(id), f + 4);
            engine::GameObject* cell = DungeonCell(*this, 10 + i, Amount(f + 4));
            battleui::SetSprite(Child(cell, {1}), "Icon/Common_Cash_C" + core::keys::Pad3(id));
        }
        DungeonCell(*this, 13, Amount(10 * f + 40));
        core::AddInt("Evolve", 10 * f + 40);
        // The floor's fee is taken here, at the clear, as a negative amount.
        core::AddInt("Cash", -rr::TrialTowerFee(f));
        Write("TtowerF", f);
        ShowFloorButtons(*this);
        return;
    }

    // The three dungeons: a ticket, the level, the reward and the weekly dungeon quest.
    const int r = data.rewardDungeon(gi_Stage);
    int level = 0;
    int dungeon = 0;  // 1 gold, 2 experience, 3 smelting
    // The level is the offset from the range's base, so 210007 is gold level 7. Smelting takes
    // what remains, which relies on BeginResult having checked the code and on the two returns
    // above.
    if (rr::IsExpDungeonCode(gi_Stage)) {
        level = gi_Stage - 200000;
        dungeon = 2;
    } else if (rr::IsGoldDungeonCode(gi_Stage)) {
        level = gi_Stage - 210000;
        dungeon = 1;
    } else {
        level = gi_Stage - 220000;
        dungeon = 3;
    }
    // The ticket is spent on the clear, under the same number that names the dungeon's level key.
    core::AddInt(core::keys::Dungeon(dungeon), -1);
    SetText(caption, (korean ? "던전 레벨. " : "DUNGEON LV. ") + std::to_string(level));
    if (dungeon == 3) {
        for (int k = 0; k < 6; ++k) {
            // Integer division drops the remainder: a reward of 100 pays 16 into each of six
            // cells, 96 in all. DungenAdRewardGet repeats the same division, so its doubled figure
            // matches what was paid.
            DungeonCell(*this, k + 2, Amount(r / 6));
            core::AddInt(core::keys::SmeltStorn(k), r / 6);
        }
        RaiseDungeonLevel(3, level);
        core::AddInt(core::keys::QuestWNum(4), 1);
        return;
    }
    DungeonCell(*this, dungeon == 2 ? 1 : 0, Amount(r));
    RaiseDungeonLevel(dungeon, level);
    core::AddInt(dungeon == 2 ? "Exp" : "Gold", r);
    // The quest number is the dungeon number plus one: 2 for gold, 3 for experience and, in the
    // branch above, 4 for smelting.
    core::AddInt(core::keys::QuestWNum(dungeon == 2 ? 3 : 2), 1);
}

void GameManager::BattleFieldClearOn() {
    if (!BeginResult(*this, "BattleFieldClearOn", rr::IsBattleFieldCode(gi_Stage))) return;
    const bool korean = _Language == 2;
    CommonStart(*this, BattleFieldClear, 20);
    SetText(Child(BattleFieldClear, {0, 0}),
            (korean ? "전장 웨이브 " : "Wave ") + std::to_string(gi_Wave - 1));
    SetText(Child(BattleFieldClear, {2}), ScoreLine(ScoreNum));

    int best = Read("BF01Best");
    // Equalling the best is not a new best. SubmitScore asks for the rank itself once its reply is
    // in, so the direct request belongs to the other branch; asking at once here could return the
    // rank from before the submission.
    if (ScoreNum > best) {
        best = ScoreNum;
        Write("BF01Best", best);
        Show(Child(BattleFieldClear, {4}), true);
        SubmitScore(best, "BattleField01");
    } else {
        Show(Child(BattleFieldClear, {4}), false);
        GetLeaderboardAroundPlayer();
    }
    SetText(Child(BattleFieldClear, {5}), (korean ? "최고 점수  " : "BEST  ") + Amount(best));
    // The current wave counts only from 18 on with no monster left. Ending in wave 12 stores 11,
    // ending in wave 18 with monsters alive stores 17, and clearing it stores 18.
    Write("BF01Wave", gi_Wave >= 18 && monLiveNum <= 0 ? gi_Wave : gi_Wave - 1);
}

void GameManager::MtowerClearOn() {
    if (!BeginResult(*this, "MtowerClearOn", rr::IsPhantasmCode(gi_Stage))) return;
    const bool korean = _Language == 2;
    CommonStart(*this, BattleFieldClear, 30);
    SetText(Child(BattleFieldClear, {0, 0}), (korean ? "웨이브 " : "Wave ") + std::to_string(gi_Wave - 1));
    SetText(Child(BattleFieldClear, {2}), ScoreLine(ScoreNum));

    const int tower = rr::PhantasmTower(gi_Stage);
    const std::string bestKey = core::keys::MtBest(tower);
    // Reads the store at the moment of the call, so it has to run after a new best is written.
    auto total = [] {
        return Read(core::keys::MtBest(1)) + Read(core::keys::MtBest(2)) + Read(core::keys::MtBest(3));
    };
    int sum = 0;
    if (ScoreNum > Read(bestKey)) {
        Write(bestKey, ScoreNum);
        Show(Child(BattleFieldClear, {4}), true);
        sum = total();
        // The board ranks the sum of the three towers, not this run. With bests of 300, 200 and 0,
        // scoring 350 in the first tower submits 550.
        SubmitScore(sum, "M_Tower");
    } else {
        Show(Child(BattleFieldClear, {4}), false);
        sum = total();
        GetLeaderboardAroundPlayer();
    }
    SetText(Child(BattleFieldClear, {5}), (korean ? "통합 점수  " : "Total Score  ") + Amount(sum));
    // Same rule as the battlefield's, with 15 as the wave from which a cleared wave counts, and
    // one key per tower.
    Write(core::keys::MtWave(tower), gi_Wave >= 15 && monLiveNum <= 0 ? gi_Wave : gi_Wave - 1);
}
