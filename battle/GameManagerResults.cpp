// The battle's results: the result operations by mode, the campaign panel's stars and rewards, the
// leaderboards and the bonus offers.
#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleUi.h"
#include "battle/GameManager.h"
#include "battle/GameManagerResultRules.h"
#include "battle/GameManagerStartRules.h"
#include "battle/MobileServicesBridge.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StageCode.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/backend/Backend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Saturating.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"

namespace rr = resultrules;
using battleui::Child;
using battleui::Part;
using battleui::SetText;
using battleui::Show;

// ---- The defeat's level-up exit ----
void GameManager::GameOverLvUp() {
    if (bGameExit) return;
    // Stored before the exit begins, so the flag is already there when the battle is left.
    core::Scrambled().SetInt("GameOverOn", 1);
    GamePauseExit();
}

// ---- Result operations by mode: what each clear or run writes to the store and shows ----
namespace {

int Read(const std::string& key) { return core::Scrambled().GetInt(key); }
void Write(const std::string& key, int value) { core::Scrambled().SetInt(key, value); }

// Whether a result may run now: one per battle, none under the defeat panel or once the battle is being
// left, and only for the stage codes of its own mode. Records the result when it may.
bool BeginResult(GameManager& gm, const char* name, bool ownMode) {
    // CommonStart sets gameOverOn, so once one clear has run, a second call of it or of another
    // mode's clear stops here. The clears pay by adding to the store, and a repeat would pay
    // twice.
    if (gm.bGameExit || gm.ResultWritten() || gm.gameOverOn) return false;
    if (!ownMode) {
        engine::log::Warn(std::string("GameManager: ") + name + " ignored for stage code " +
                          std::to_string(gm.gi_Stage));
        return false;
    }
    // Recorded after the checks, so a refused call leaves no trace in the list.
    gm.endedResults.push_back(name);
    return true;
}

// What every result does before it pays anything: a result panel is never paused, units freeze, the panel
// shows, the result code goes to the lobby and the clear music starts.
void CommonStart(GameManager& gm, const GameManager::ObjectRef& panel, int code) {
    engine::Time::SetTimeScale(1);
    gm.b_GameClearOn = true;
    // Set on a win as well as on a defeat: it means the battle is decided, and BeginResult reads
    // it to refuse further results.
    gm.gameOverOn = true;
    gm.GamePauseOk = true;
    Show(panel, true);
    gm.resultCode = code;
    // A code of 0 leaves the stored value untouched. resultCode still becomes 0, which keeps both
    // bonus payouts closed.
    if (code != 0) Write("GameClearOn", code);
    SoundManager& sound = SoundManager::instance();
    sound.StopBgm();
    sound.PlayBgm("BGM011");
}

// One reward cell of the dungeon panel: shown, with its amount.
engine::GameObject* DungeonCell(GameManager& gm, int cell, const std::string& amount) {
    // The cells are the children of the panel's child 2: 0 gold, 1 experience, 2 to 7 smelting
    // stones, 8 and 9 sanctuary, 10 to 12 hero shards and 13 the trial tower's evolution stones.
    engine::GameObject* o = Child(gm.dungenClear, {2, cell});
    Show(o, true);
    SetText(Child(o, {0}), amount);
    return o;
}

std::string Amount(int value) { return engine::format::Thousands(value); }

// A dungeon's level key is its best cleared level up to 39; a replay of a lower level never lowers it.
void RaiseDungeonLevel(int dungeon, int level) {
    const std::string key = core::keys::DG_Stage(dungeon);
    // A first clear of level 12 over a stored 11 writes 12. A clear of level 40 writes nothing, so
    // the key stays within 39.
    if (level <= 39 && level > Read(key)) Write(key, level);
}

// Sanctuary and trial tower: the second button row; their panel has no bonus to offer.
void ShowFloorButtons(GameManager& gm) {
    Show(gm.dungenClearButton1, false);
    Show(gm.dungenClearButton2, true);
    Show(Child(gm.dungenClear, {3}), false);
}

std::string ScoreLine(int score) { return score <= 0 ? "0" : Amount(score); }

}  // namespace

void GameManager::GameClearOn() {
    // Takes the energy, pays gold and experience, stores stars and progress, then lets
    // RewardPanelSetup show the stars and pay a first three-star reward. Elite stages run through
    // the same steps with their own star and progress keys.
    if (!BeginResult(*this, "GameClearOn", rr::IsCampaignCode(gi_Stage))) return;
    const bool korean = _Language == 2;
    const bool elite = rr::IsEliteCode(gi_Stage);
    // Without the elite offset, so one set of formulas serves both modes; gi_Stage itself keeps
    // the offset.
    const int n = stagecode::CampaignNumber(gi_Stage);
    const int energy = Read("Energy");
    const int cost = rr::ClearEnergyCost(n, elite);
    if (!elite) {
        SetText(Child(gameClear, {1, 0}), rr::CampaignCaption(n, korean));
        // The first five stages lose two of the row's buttons. RewardPanelSetup and the reveal
        // steps later show the row itself and not its children, so these two stay hidden.
        if (n <= 5) {
            Show(Child(RewardClearButtonLayer, {0}), false);
            Show(Child(RewardClearButtonLayer, {2}), false);
        }
    }
    Write("Energy", energy - cost);
    // Stage 47 costs 7, so with 30 energy the line reads - 7 (23).
    SetText(EnurgyTxt, "- " + std::to_string(cost) + " (" + std::to_string(energy - cost) + ")");

    CommonStart(*this, gameClear, elite ? 10 : 1);

    // Index 47 pays 560 gold and 448 experience. AdRewardGet works out the same amounts again from
    // the stage code, so both must keep using the same formulas.
    const int gold = rr::ClearGold(n);
    const int exp = rr::ClearExp(n);
    SetText(ClearGoldTxt, Amount(gold));
    SetText(ClearExpTxt, Amount(exp));
    core::AddInt("Gold", gold);
    core::AddInt("Exp", exp);

    const std::string starKey = elite ? core::keys::E_StageStar(n) : core::keys::StageStar(n);
    const std::string progressKey = elite ? "E_LastStage" : "LastStage";
    // Read before the new stars are written. Read afterwards, a first three-star clear would look
    // like one already rewarded and its box or book would never be paid.
    const int previousStars = Read(starKey);
    // Stars only rise: clearing a three-star stage again with two leaves three.
    if (ClearStar > previousStars) Write(starKey, ClearStar);
    // The progress key holds the next index to play. With 12 stored, clearing 12 writes 13 and
    // replaying 5 changes nothing.
    if (n >= Read(progressKey)) Write(progressKey, n + 1);
    // The raw code is stored here, so an elite stage leads on to the next elite stage, while the
    // progress key above counts by index.
    Write("Stage", gi_Stage + 1);

    RewardPanelSetup(previousStars);
}

void GameManager::DungenClearOn() {
    // Sanctuary and trial tower have their own payouts and return early. What is left are the
    // three ticket dungeons, which share one reward number and one level rule.
    if (!BeginResult(*this, "DungenClearOn", rr::IsDungenCode(gi_Stage))) return;
    const bool korean = _Language == 2;
    CommonStart(*this, dungenClear, rr::ResultCode(gi_Stage));
    GameData& data = GameData::Instance();
    engine::GameObject* caption = Child(dungenClear, {0, 0});

    if (rr::IsSanctuaryCode(gi_Stage)) {
        const int f = stagecode::SanctuaryFloor(gi_Stage);
        const int a = data.rewardSanctuary1(gi_Stage);
        const int b = data.rewardSanctuary2(gi_Stage);
        SetText(caption,
                korean ? "성역 " + std::to_string(f) + "계층" : "Sanctuary " + std::to_string(f) + "F");
        DungeonCell(*this, 8, Amount(a));
        DungeonCell(*this, 9, Amount(b));
        // The floor just cleared is stored without comparing it with the old value, unlike the
        // dungeon levels.
        Write("SanctuaryF", f);
        core::AddInt("Evolve", a);
        core::AddInt(core::keys::ItemInven(1), b);
        ShowFloorButtons(*this);
        return;
    }

    if (rr::IsTrialTowerCode(gi_Stage)) {
        // The last three digits of the code are the floor.
        const int f = gi_Stage % 1000;
        SetText(caption, korean ? "시련의 탑 " + std::to_string(f) + "층"
                                : "Tower of Trial " + std::to_string(f) + "F");
        // The trio depends on the tower's version and not on the floor: a floor changes how many
        // shards are paid, not whose they are.
        const auto heroes = startrules::TrialTowerTrio(data.Ttower_Ver);
        for (int i = 0; i < 3; ++i) {
            const int id = heroes[static_cast<size_t>(i)];
            // Floor 12 pays 16 shards for each of the three heroes and 160 evolution stones.
            core::AddInt(core::keys::HeroPiece(id), f + 4);
            engine::GameObject* cell = DungeonCell(*this, 10 + i, Amount(f + 4));
            battleui::SetSprite(Child(cell, {1}), "Icon/Common_Cash_C" + core::keys::Pad3(id));
        }
        DungeonCell(*this, 13, Amount(10 * f + 40));
        core::AddInt("Evolve", 10 * f + 40);
        core::AddInt("Cash", -rr::TrialTowerFee(f));
        Write("TtowerF", f);
        ShowFloorButtons(*this);
        return;
    }

    // The three dungeons: a ticket, the level, the reward and the weekly dungeon quest.
    const int r = data.rewardDungeon(gi_Stage);
    int level = 0;
    int dungeon = 0;  // 1 gold, 2 experience, 3 smelting
    if (rr::IsExpDungeonCode(gi_Stage)) {
        level = stagecode::DungeonLevel(gi_Stage);
        dungeon = 2;
    } else if (rr::IsGoldDungeonCode(gi_Stage)) {
        level = stagecode::DungeonLevel(gi_Stage);
        dungeon = 1;
    } else {
        // Only smelting can be left: BeginResult has turned away codes outside the dungeon
        // families, and sanctuary and trial tower have returned.
        level = stagecode::DungeonLevel(gi_Stage);
        dungeon = 3;
    }
    // The ticket is spent here, at the clear.
    core::AddInt(core::keys::Dungeon(dungeon), -1);
    SetText(caption, (korean ? "던전 레벨. " : "DUNGEON LV. ") + std::to_string(level));
    if (dungeon == 3) {
        for (int k = 0; k < 6; ++k) {
            // Whole division, with the remainder dropped: a reward of 100 shows and pays 16 of
            // each stone, 96 in all. The bonus payout divides the same way.
            DungeonCell(*this, k + 2, Amount(r / 6));
            core::AddInt(core::keys::SmeltStorn(k), r / 6);
        }
        RaiseDungeonLevel(3, level);
        // The weekly quest number is the dungeon number plus one: 2 gold, 3 experience, 4
        // smelting.
        core::AddInt(core::keys::QuestWNum(4), 1);
        return;
    }
    // Cell order and dungeon order differ: gold is dungeon 1 in cell 0, experience is dungeon 2 in
    // cell 1.
    DungeonCell(*this, dungeon == 2 ? 1 : 0, Amount(r));
    RaiseDungeonLevel(dungeon, level);
    core::AddInt(dungeon == 2 ? "Exp" : "Gold", r);
    core::AddInt(core::keys::QuestWNum(dungeon == 2 ? 3 : 2), 1);
}

void GameManager::BattleFieldClearOn() {
    if (!BeginResult(*this, "BattleFieldClearOn", rr::IsBattleFieldCode(gi_Stage))) return;
    const bool korean = _Language == 2;
    CommonStart(*this, BattleFieldClear, 20);
    // gi_Wave is the wave being fought, so the caption names the one before it.
    SetText(Child(BattleFieldClear, {0, 0}),
            (korean ? "전장 웨이브 " : "Wave ") + std::to_string(gi_Wave - 1));
    SetText(Child(BattleFieldClear, {2}), ScoreLine(ScoreNum));

    int best = Read("BF01Best");
    // An equal score is no new best. Exactly one of the two branches asks for the position: a new
    // best does so through SubmitScore's reply, so that the score is sent first, and otherwise it
    // is asked for at once.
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
    // The last wave counts as finished only when no monster is left: at wave 18 with none alive 18
    // is stored, with two alive 17.
    Write("BF01Wave", gi_Wave >= 18 && monLiveNum <= 0 ? gi_Wave : gi_Wave - 1);
}

void GameManager::MtowerClearOn() {
    // Works like the battle field and borrows its panel, but keeps one best per tower and ranks
    // the player by the sum of the three.
    if (!BeginResult(*this, "MtowerClearOn", rr::IsPhantasmCode(gi_Stage))) return;
    const bool korean = _Language == 2;
    CommonStart(*this, BattleFieldClear, 30);
    SetText(Child(BattleFieldClear, {0, 0}), (korean ? "웨이브 " : "Wave ") + std::to_string(gi_Wave - 1));
    SetText(Child(BattleFieldClear, {2}), ScoreLine(ScoreNum));

    const int tower = rr::PhantasmTower(gi_Stage);
    const std::string bestKey = core::keys::MtBest(tower);
    // Stored bests are outside numbers: the total is summed wide and stops at the int range.
    auto total = [] {
        // Reads the store at the moment it is called, so its place among the writes below matters.
        return engine::saturating::ToInt(int64_t{Read(core::keys::MtBest(1))} + Read(core::keys::MtBest(2)) +
                                         Read(core::keys::MtBest(3)));
    };
    int sum = 0;
    if (ScoreNum > Read(bestKey)) {
        // Must be written before total() runs, or the submitted sum would miss the new best. With
        // bests of 4000, 5000 and 6000, a 7000 in tower 2 submits 17000.
        Write(bestKey, ScoreNum);
        Show(Child(BattleFieldClear, {4}), true);
        sum = total();
        SubmitScore(sum, "M_Tower");
    } else {
        Show(Child(BattleFieldClear, {4}), false);
        sum = total();
        GetLeaderboardAroundPlayer();
    }
    SetText(Child(BattleFieldClear, {5}), (korean ? "통합 점수  " : "Total Score  ") + Amount(sum));
    // The same rule as the battle field's, with wave 15 as the last.
    Write(core::keys::MtWave(tower), gi_Wave >= 15 && monLiveNum <= 0 ? gi_Wave : gi_Wave - 1);
}

// ---- The campaign panel's reward part: stars, the stage's box or book, grants, info pop-ups ----
namespace {

// Values of rewardKindGranted. RewardPanelSetup sets it when it pays, and each opening button and
// its delayed reveal run only for their own kind.
constexpr int kBoxReward = 0;
constexpr int kHeroBookReward = 1;
constexpr int kArtifactBookReward = 2;

// Cells of the opened box.
enum BoxCell { kGold = 0, kExp, kStrStone, kDexStone, kIntStone, kEvolve, kGems, kMithril };

void PlaySe(const char* clip) { SoundManager::instance().PlaySe(clip); }

// Base plus a random extra of 0 to the base's largest extra.
int WithExtra(int base) { return base + engine::Random::Range(0, rr::RandomExtraMax(base) + 1); }

// The preview shows what a first three-star clear of the stage hands out.
int ShownRewardCode(int stageCode, int tier) {
    // A book replaces the box tier with its own code, which PreviewIcon and SubTierMarker
    // understand, so the preview agrees with what the grant below pays.
    switch (rr::FirstThreeStarReward(stageCode)) {
        case rr::RewardKind::HeroBook:
            return 0;
        case rr::RewardKind::ArtifactBook:
            return 1000;
        case rr::RewardKind::Box:
            break;
    }
    return tier;
}

// Shows marker k of the three children of a marker group.
void ShowMarker(engine::GameObject* group, int k) {
    // Hides the other two as well, so a marker left from an earlier call cannot stay on.
    for (int i = 0; i < 3; ++i) Show(Child(group, {i}), i == k);
}

void PopStar(GameManager& gm, int child) {
    if (engine::GameObject* star = Child(gm.RewardMainStar, {child}))
        engine::DOScale(star->transform(), {1, 1, 1}, 0.5f).SetEase(engine::Ease::OutBounce);
    PlaySe("IE004");
}

engine::SkeletonAnimation* BookAnimation(const GameManager::ObjectRef& layer) {
    return Part<engine::SkeletonAnimation>(Child(layer, {1}));
}

// Opens a book layer: its button answers no more, the book plays its opening, the reveal follows.
void OpenBook(GameManager& gm, const GameManager::ObjectRef& layer, const char* animation,
              const char* reveal) {
    // Disabled before the animation starts, so a second tap cannot schedule another reveal.
    battleui::Disable(Child(layer, {2}));
    if (engine::SkeletonAnimation* book = BookAnimation(layer)) book->SetAnimation(0, animation, false);
    // The reveal is found by its method name, so renaming one of those methods means changing the
    // string its button passes.
    gm.Invoke(reveal, 1.2f);
    PlaySe("IE005");
}

// Draws and pays the contents of a box of tier t: the extras in the order gold, experience, stones,
// evolution stones, mithril, then the weapon-or-armour draw of each stone cell.
void GrantBox(GameManager& gm, int t) {
    const rr::BoxBases base = rr::RewardBoxBases(t);
    auto& a = gm.rewardBoxAmounts;
    // Cleared first, so a cell this box does not fill reads as 0 in RewardsButton2.
    a = {};
    a[kGold] = WithExtra(base.gold);
    a[kExp] = WithExtra(base.exp);
    // One total for the three stone cells: the extra is drawn once and the sum is split
    // afterwards.
    const int stones = WithExtra(base.stones);
    a[kEvolve] = WithExtra(base.evolve);
    // Below tier 5 nothing is drawn at all, so such a box uses one random number fewer.
    a[kMithril] = base.hasMithril ? WithExtra(base.mithril) : 0;
    a[kGems] = base.gems;

    if (a[kGold] > 0) core::AddInt("Gold", a[kGold]);
    if (a[kExp] > 0) core::AddInt("Exp", a[kExp]);
    if (stones > 0) {
        const auto split = rr::StoneSplit(stones);
        for (int i = 0; i < 3; ++i) {
            // The upper bound is excluded: 1 is a weapon stone, 2 an armour stone.
            const int kind = engine::Random::Range(1, 3);
            // Kept because RewardsButton2 picks the cell's symbol by it and InvenInfo picks the
            // item text by it.
            gm.gi_RewardItem[static_cast<size_t>(i)] = kind;
            // Relies on the three stone cells standing next to each other in BoxCell, in the order
            // StoneSplit returns them.
            a[static_cast<size_t>(kStrStone + i)] = split[static_cast<size_t>(i)];
            core::AddInt(rr::BoxStoneKey(i, kind), split[static_cast<size_t>(i)]);
        }
    }
    if (a[kEvolve] > 0) core::AddInt("Evolve", a[kEvolve]);
    // Gems are a fixed amount per tier with no random extra.
    if (a[kGems] != 0) core::AddInt("Cash", a[kGems]);
    if (a[kMithril] >= 1) core::AddInt("Mithril", a[kMithril]);
}

// One of the items not yet owned, picked uniformly, else the weighted fallback drawn first.
int PickNotOwned(int fallback, const std::vector<int>& notOwned) {
    if (notOwned.empty()) return fallback;
    // The size is the excluded upper bound, so three missing items give an index from 0 to 2.
    return notOwned[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(notOwned.size())))];
}

void GrantHeroBook(GameManager& gm) {
    // Drawn before ownership is checked, so this draw is made even when an unowned hero is picked
    // instead.
    const int fallback = GameData::Instance().HeroRandom();
    std::vector<int> notOwned;
    for (int id : core::keys::kHeroIds)
        if (Read(core::keys::HeroRank(id)) <= 0) notOwned.push_back(id);
    const int id = PickNotOwned(fallback, notOwned);
    gm.rewardHeroNum = id;
    auto& store = core::Scrambled();
    // A hero is new when both level and rank are 0 or less, and then starts at 1 in both. In the
    // other case the book turns into 50 shards, which also count 50 towards weekly quest 5.
    if (Read(core::keys::HeroLv(id)) <= 0 && Read(core::keys::HeroRank(id)) <= 0) {
        store.SetInt(core::keys::HeroRank(id), 1);
        store.SetInt(core::keys::HeroLv(id), 1);
        core::AddInt("SumEventNum", 1);
        // The reveal runs later and can no longer tell new from owned, since the store has already
        // changed; this flag tells it.
        gm.rewardShards = false;
    } else {
        core::AddInt(core::keys::HeroPiece(id), 50);
        core::AddInt(core::keys::QuestWNum(5), 50);
        gm.rewardShards = true;
    }
}

void GrantArtifactBook(GameManager& gm) {
    const int fallback = GameData::Instance().ArtifactRandom();
    std::vector<int> notOwned;
    // Artifact ids run from 1 to the count, both included.
    for (int id = 1; id <= core::keys::kArtifactCount; ++id)
        if (Read(core::keys::ArtiRank(id)) <= 0) notOwned.push_back(id);
    const int id = PickNotOwned(fallback, notOwned);
    gm.rewardArtifactNum = id;
    // Rank alone decides here: a new artifact gets rank 1, an owned one 5 pieces.
    if (Read(core::keys::ArtiRank(id)) <= 0) {
        core::Scrambled().SetInt(core::keys::ArtiRank(id), 1);
        gm.rewardShards = false;
    } else {
        core::AddInt(core::keys::ArtiPiece(id), 5);
        gm.rewardShards = true;
    }
}

}  // namespace

// Three outcomes: a first three-star clear pays and shows a closed box or book, a stage already at
// three stars says so, and fewer stars leave the preview with its hint. previousStars is the count
// from before this clear.
void GameManager::RewardPanelSetup(int previousStars) {
    const bool korean = _Language == 2;
    Show(RewardLayer0, true);
    Show(RewardLayer1, false);
    const int tier = RewardsBoxNum();
    const int shown = ShownRewardCode(gi_Stage, tier);
    battleui::SetSprite(Child(RewardLayer0, {1}), rr::PreviewIcon(shown));
    ShowMarker(Child(RewardLayer0, {0}), rr::SubTierMarker(shown));
    Show(Child(RewardLayer0, {2}), false);
    SetText(Child(RewardLayer0, {3}), korean ? "황금별 3개를 얻어야\n특별 보상을 획득합니다."
                                             : "You need to get 3 golden stars\nto get a reward.");

    // The stars pop half a second apart: two stars come at 0.2 and 0.7 seconds. A count outside 1
    // to 3 pops none.
    if (ClearStar >= 1 && ClearStar <= 3) Invoke("DoStarOn1", 0.2f);
    if (ClearStar >= 2 && ClearStar <= 3) Invoke("DoStarOn2", 0.7f);
    if (ClearStar == 3) Invoke("DoStarOn3", 1.2f);

    if (ClearStar == 3 && previousStars < 3) {
        // A first three-star clear: the reward is paid now, so that leaving before opening it loses nothing;
        // its layer waits with the button row hidden until it is opened.
        Show(RewardLayer0, false);
        Show(RewardClearButtonLayer, false);
        switch (rr::FirstThreeStarReward(gi_Stage)) {
            case rr::RewardKind::Box:
                rewardKindGranted = kBoxReward;
                Show(RewardLayer1, true);
                // Sets rewardBoxNum again from the stage code before GrantBox pays by it, so the
                // chest shown and the contents have the same tier.
                RewardsBoxStart();
                GrantBox(*this, rewardBoxNum);
                break;
            case rr::RewardKind::HeroBook:
                rewardKindGranted = kHeroBookReward;
                Show(RewardLayer3, true);
                GrantHeroBook(*this);
                break;
            case rr::RewardKind::ArtifactBook:
                rewardKindGranted = kArtifactBookReward;
                Show(RewardLayer4, true);
                GrantArtifactBook(*this);
                break;
        }
        // Leaves the button row hidden. The reveal step of the granted kind shows it again, so the
        // player opens the reward before using the row.
        return;
    }
    if (previousStars >= 3) {
        Show(RewardLayer0, true);
        Show(RewardClearButtonLayer, true);
        Show(Child(RewardLayer0, {2}), true);
        SetText(Child(RewardLayer0, {3}),
                korean ? "이미 보상을 받았습니다." : "You have already been rewarded.");
    }
}

int GameManager::RewardsBoxNum() {
    // Where the table has no entry the old number is kept, so calling this repeatedly for one
    // stage gives the same tier.
    rewardBoxNum = rr::RewardBoxCode(gi_Stage, rewardBoxNum);
    return rewardBoxNum;
}

void GameManager::RewardsBoxStart() {
    const int tier = RewardsBoxNum();
    const std::string show = rr::BoxShowAnimation(tier);
    // A code without a box animation gives an empty name, and the skeleton then keeps what it is
    // playing.
    if (Rewardskeleton && !show.empty()) Rewardskeleton->SetAnimation(0, show, true);
    ShowMarker(RewardStar.get(), rr::SubTierMarker(tier));
}

// Started by name from RewardPanelSetup; children 3 to 5 are the three stars from first to third.
void GameManager::DoStarOn1() { PopStar(*this, 3); }
void GameManager::DoStarOn2() { PopStar(*this, 4); }
void GameManager::DoStarOn3() { PopStar(*this, 5); }

void GameManager::RewardsButton() {
    // Nothing is paid here, as the contents were granted when the panel came up. rewardOpened
    // stops a second tap from restarting the opening.
    if (rewardKindGranted != kBoxReward || rewardOpened) return;
    rewardOpened = true;
    battleui::Disable(Child(RewardLayer1, {2}));
    const std::string open = rr::BoxOpenAnimation(rewardBoxNum);
    if (Rewardskeleton && !open.empty()) Rewardskeleton->SetAnimation(0, open, false);
    // The contents appear once the opening has had 1.5 seconds to play.
    Invoke("RewardsButton2", 1.5f);
    PlaySe("IE005");
}

void GameManager::RewardsButton2() {
    // Shows the amounts GrantBox stored and draws nothing again, so the cells match what was paid.
    if (rewardKindGranted != kBoxReward) return;
    Show(RewardClearButtonLayer, true);
    Show(RewardLayer1, false);
    Show(RewardLayer2, true);
    auto cell = [this](int i) -> engine::GameObject* {
        // An index beyond the list gives null instead of reading past its end.
        return i < static_cast<int>(RewardItemObjs.size()) ? RewardItemObjs[static_cast<size_t>(i)].get()
                                                           : nullptr;
    };
    auto fill = [&](int i, const std::string& text) {
        Show(cell(i), true);
        SetText(Child(cell(i), {0}), text);
    };
    const auto& a = rewardBoxAmounts;
    if (a[kGold] > 0) fill(kGold, engine::format::Thousands(a[kGold]));
    if (a[kExp] > 0) fill(kExp, engine::format::Thousands(a[kExp]));
    for (int i = 0; i < 3; ++i) {
        const int amount = a[static_cast<size_t>(kStrStone + i)];
        const int kind = gi_RewardItem[static_cast<size_t>(i)];
        if (kind == 0) continue;  // no stones in this box
        fill(kStrStone + i, std::to_string(amount));
        // Children 1 and 2 are the weapon and armour symbols, and just the one matching the drawn
        // kind is shown.
        Show(Child(cell(kStrStone + i), {1}), kind == 1);
        Show(Child(cell(kStrStone + i), {2}), kind == 2);
    }
    if (a[kEvolve] > 0) fill(kEvolve, engine::format::Thousands(a[kEvolve]));
    if (a[kGems] != 0) fill(kGems, engine::format::Thousands(a[kGems]));
    if (a[kMithril] >= 1)
        fill(kMithril, engine::format::Thousands(a[kMithril]));
    else
        Show(cell(kMithril), false);
}

void GameManager::RewardsHeroButton() {
    // rewardOpened is shared by the three kinds, which works because one panel grants a single
    // kind.
    if (rewardKindGranted != kHeroBookReward || rewardOpened) return;
    rewardOpened = true;
    OpenBook(*this, RewardLayer3, "Hbook01_open", "RewardsHeroButton2");
}

void GameManager::RewardsHeroButton2() {
    if (rewardKindGranted != kHeroBookReward) return;
    Show(RewardClearButtonLayer, true);
    Show(Child(RewardLayer3, {1}), false);
    // Shown when the hero was already owned and the book turned into shards.
    if (rewardShards) Show(Child(RewardLayer3, {5}), true);
    if (engine::GameObject* layer = RewardLayer3.get()) {
        // The hero's model is created under the layer, named by the three-digit hero number.
        engine::GameObject& model =
            engine::Instantiate("Army/CH_" + core::keys::Pad3(rewardHeroNum), &layer->transform());
        model.transform().SetLocalPosition({0, -320, -1});
        model.transform().SetLocalScale({25, 25, 25});
        auto& skeleton = model.GetOrAddComponent<engine::SkeletonAnimation>();
        // A prefab that names its own skeleton keeps it; the name is filled in just where it is
        // empty.
        if (skeleton.skeleton.empty()) skeleton.skeleton = "Army/CH_" + core::keys::Pad3(rewardHeroNum);
        skeleton.sortingOrder = 15;
        skeleton.SetAnimation(0, "ST", true);
    }
    engine::GameObject* name = Child(RewardLayer3, {3});
    SetText(name, GameData::Instance().HeroNameSet(rewardHeroNum));
    Show(name, true);
    Show(Child(RewardLayer3, {4}), true);
}

void GameManager::RewardsArtifactButton() {
    // The same guard as for the hero book: right kind, and not yet opened.
    if (rewardKindGranted != kArtifactBookReward || rewardOpened) return;
    rewardOpened = true;
    OpenBook(*this, RewardLayer4, "Abook01_open", "RewardsArtifactButton2");
}

void GameManager::RewardsArtifactButton2() {
    if (rewardKindGranted != kArtifactBookReward) return;
    Show(RewardClearButtonLayer, true);
    Show(Child(RewardLayer4, {1}), false);
    if (rewardShards) Show(Child(RewardLayer4, {5}), true);
    engine::GameObject* card = Child(RewardLayer4, {7});
    // An artifact is a flat card picture, so its sprite is swapped and no model is created.
    battleui::SetSprite(card, "Card/Play_CardOb" + core::keys::Pad3(rewardArtifactNum));
    Show(card, true);
    engine::GameObject* name = Child(RewardLayer4, {3});
    SetText(name, GameData::Instance().ArtifactNameSet2(rewardArtifactNum));
    Show(name, true);
    Show(Child(RewardLayer4, {4}), true);
}

void GameManager::BlessingInfo(int _Num) {
    // Number 0 is the close button: it hides the pop-up with its own sound and looks up no text.
    if (_Num == 0) {
        PlaySe("IE002");
        Show(PopupBuffInfoOb, false);
        return;
    }
    PlaySe("IE001");
    Show(PopupBuffInfoOb, true);
    const GameData& data = GameData::Instance();
    SetText(Child(PopupBuffInfoOb, {0}), data.BlessHeroNameSet(_Num));
    SetText(Child(PopupBuffInfoOb, {1}), data.BlessHeroInfoSet(_Num));
}

void GameManager::InvenInfo(int _num) {
    // Most numbers are item codes already. The stone cells and the 100 and 200 entries stand for
    // something drawn in this battle, so they are translated through gi_RewardItem first.
    if (_num == 0) {
        PlaySe("IE002");
        Show(PopupItemInfoOb, false);
        return;
    }
    int code = _num;
    // 7 to 9 are the box's stone cells, matching entries 0 to 2. An armour stone has its text
    // three codes higher: cell 8 with kind 2 asks for 11, with kind 1 for 8.
    if (_num >= 7 && _num <= 9 && gi_RewardItem[static_cast<size_t>(_num - 7)] == 2) code = _num + 3;
    // Entries 3 and 4 hold the offsets: with 6 in entry 4, number 101 asks for 106.
    if (_num == 100 || _num == 101) code = 100 + gi_RewardItem[static_cast<size_t>(_num - 100 + 3)];
    if (_num == 200) code = 200 + gi_RewardItem[5];
    PlaySe("IE001");
    Show(PopupItemInfoOb, true);
    const GameData& data = GameData::Instance();
    SetText(Child(PopupItemInfoOb, {0}), data.ItemNameSet(code));
    SetText(Child(PopupItemInfoOb, {1}), data.ItemInfoSet(code));
}

// ---- Leaderboards: a new best's statistic and the player's own position on the panel ----
namespace {

backend::Backend* Service() {
    engine::Engine* e = engine::Engine::TryCurrent();
    // Null when no engine is running or it has no backend; both callers check for it and log.
    return e ? e->Get<backend::Backend>() : nullptr;
}

// Shows one entry of the own-position reply of a board (0 battle field, 1 phantasm towers).
void ShowPosition(GameManager& gm, int board, const backend::LeaderboardEntry& entry) {
    // The reply counts positions from 0, while ranks start at 1.
    const int rank = entry.position + 1;
    GameData& data = GameData::Instance();
    const char* key = board == 1 ? "MtRank" : "BF01Rank";
    (board == 1 ? data.MyMtower_Ranking : data.MyBF01_Ranking) = rank;
    auto& store = core::Scrambled();
    // Must be read before the new rank is stored below, or the text would compare the rank with
    // itself and show no change.
    const int previous = store.GetInt(key);
    const std::string text = resultrules::RankText(rank, previous, gm._Language == 2);
    store.SetInt(key, rank);
    // Both boards write to the same child, as both modes use the battle field panel.
    battleui::SetText(battleui::Child(gm.BattleFieldClear, {6}), data.PlayFabName + "  " + text);
}

}  // namespace

void GameManager::SubmitScore(int playerScore, const std::string& _name) {
    backend::Backend* api = Service();
    // Without a backend the position is not asked for either; the best already written to the
    // store stays.
    if (api == nullptr) {
        engine::log::Info("SubmitScore Failure");
        return;
    }
    // Success asks for the position half a second later. A failed submit is only logged, so the
    // position line keeps its earlier text.
    backend::UpdateStatisticsRequest request;
    request.statistics.push_back(backend::StatisticUpdate{_name, playerScore, std::nullopt});
    // The controller owns the reply: once the battle scene is gone it is dropped.
    api->UpdatePlayerStatistics(
        request,
        [this](const backend::UpdateStatisticsResult&) { Invoke("GetLeaderboardAroundPlayer", 0.5f); },
        [](const backend::Error&) { engine::log::Info("SubmitScore Failure"); }, lifeToken());
}

void GameManager::GetLeaderboardAroundPlayer() {
    int board = 0;
    std::string statistic;
    // The board follows from the stage code, since this method is also started by name and then
    // gets no argument. The statistic names must equal those the clears pass to SubmitScore.
    if (resultrules::IsBattleFieldCode(gi_Stage)) {
        statistic = "BattleField01";
    } else if (stagecode::IsPhantasmCode(gi_Stage)) {
        board = 1;
        statistic = "M_Tower";
    }
    backend::Backend* api = Service();
    if (api == nullptr || statistic.empty()) {
        // No board belongs to this stage code: nothing is asked for.
        engine::log::Info("Leaderboard Failure");
        return;
    }
    backend::LeaderboardAroundPlayerRequest request;
    request.statisticName = statistic;
    // One entry is enough: the panel shows the player's own position and no neighbours.
    request.maxResults = 1;
    api->GetLeaderboardAroundPlayer(
        request,
        [this, board](const backend::LeaderboardResult& result) {
            for (const backend::LeaderboardEntry& entry : result.leaderboard)
                ShowPosition(*this, board, entry);
        },
        [](const backend::Error&) { engine::log::Info("Leaderboard Failure"); }, lifeToken());
}

// ---- Bonus offers: the buttons that start them and the payouts the bridge calls back ----

void GameManager::AdReward() {
    SoundManager::instance().PlaySe("IE006");
    // The number tells the bridge which offer was started: 100 for this panel, 200 for the dungeon
    // panel. The button itself pays nothing.
    if (MobileServicesBridge* bridge = MobileServices.get()) bridge->reweardAd(100);
}

void GameManager::AdRewardGet() {
    // Once, and only on the panel of a campaign or elite clear.
    if (adRewardTaken || (resultCode != 1 && resultCode != 10)) return;
    // Set before anything is paid, so a second callback pays nothing.
    adRewardTaken = true;
    const int n = stagecode::CampaignNumber(gi_Stage);
    // The texts show the doubled total while the store gets one more single share: index 47 shows
    // 1120 gold and adds 560 to the 560 paid at the clear.
    SetText(ClearGoldTxt, Amount(2 * rr::ClearGold(n)));
    SetText(ClearExpTxt, Amount(2 * rr::ClearExp(n)));
    Show(AdRewardOb, false);
    core::AddInt("Gold", rr::ClearGold(n));
    core::AddInt("Exp", rr::ClearExp(n));
}

void GameManager::DungenAdReward() {
    SoundManager::instance().PlaySe("IE006");
    if (MobileServicesBridge* bridge = MobileServices.get()) bridge->reweardAd(200);
}

void GameManager::DungenAdRewardGet() {
    // Once, and only on the panel of a dungeon, sanctuary or trial-tower clear.
    const bool dungeonPanel = (resultCode >= 2 && resultCode <= 5) || resultCode == 50;
    if (dungenAdRewardTaken || !dungeonPanel) return;
    dungenAdRewardTaken = true;
    battleui::Disable(Child(dungenClear, {3, 0}));
    // Asked again with the same stage code the clear used, so the bonus is based on the clear's
    // own reward.
    const int r = GameData::Instance().rewardDungeon(gi_Stage);
    auto cell = [this](int i, int amount) {
        engine::GameObject* o = Child(dungenClear, {2, i});
        Show(o, true);
        SetText(Child(o, {0}), Amount(amount));
    };
    if (rr::IsExpDungeonCode(gi_Stage)) {
        cell(1, 2 * r);
        core::AddInt("Exp", r);
    } else if (rr::IsGoldDungeonCode(gi_Stage)) {
        cell(0, 2 * r);
        core::AddInt("Gold", r);
    } else if (rr::IsSmeltDungeonCode(gi_Stage)) {
        // Each cell shows the two payments it got together.
        for (int k = 0; k < 6; ++k) {
            // Divides before doubling, to match what was paid: a reward of 100 shows 32, twice 16,
            // where doubling first would show 33.
            cell(k + 2, 2 * (r / 6));
            core::AddInt(core::keys::SmeltStorn(k), r / 6);
        }
    }
}
