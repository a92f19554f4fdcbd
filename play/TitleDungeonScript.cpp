// The dungeon page: unlocks, mode buttons, the daily dungeons, the sanctuary, the trial tower and the launch.
#include "play/TitleDungeonScript.h"

#include <algorithm>
#include <string>

#include "battle/BattleUi.h"
#include "core/ChallengeEntry.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/Stores.h"
#include "lobby/BoardLabels.h"
#include "lobby/LobbyTexts.h"
#include "lobby/LobbyUi.h"
#include "lobby/TitleManager.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/Format.h"
#include "platform/engine/Resources.h"
#include "play/ChallengeTables.h"
#include "play/TitleStageBt.h"

using battleui::SetText;
using battleui::Show;
using lobbyui::Korean;
using lobbyui::Se;
using lobbyui::SetInteractable;
using lobbyui::Stored;
namespace ct = challengetables;

namespace {

// The floor buttons stand at 1.2 times the campaign map's stage buttons.
constexpr float kFloorScale = 1.2f;

std::string Num(int v) { return std::to_string(v); }

// Spot of a floor: 2 every fifth floor but one, 3 every fifth, else 1.
int FloorSpot(int floor) { return floor % 5 == 4 ? 2 : (floor % 5 == 0 ? 3 : 1); }

// Stands one template copy in the list at height y, keeping x at 0. The result is null if the copy
// has no TitleStageBt, so both loops below test it before initialising.
TitleStageBt* FloorButton(engine::GameObject& parent, const std::string& name, float y) {
    engine::GameObject& o = engine::Instantiate(TitleStageBt::kTemplatePath, &parent.transform());
    o.name = name;
    o.transform().SetLocalPosition({0, y, 0});
    o.transform().SetLocalScale({kFloorScale, kFloorScale, kFloorScale});
    return o.GetComponent<TitleStageBt>();
}

// Rebuilds a floor list: floors 1 to `floors` from `first` up by `step`, and with `points` the blank spots
// between them.
void BuildFloorList(engine::GameObject* parent, int floors, int cleared, float first, float step, bool points,
                    float pointsFirst) {
    // Progress is read once per build, so buttons keep the state passed as `cleared` until the
    // list is built again.
    if (parent == nullptr) return;
    // Counting down keeps the indexes still to visit valid even if a destroyed child leaves the
    // list at once.
    for (int k = parent->transform().childCount() - 1; k >= 0; --k)
        engine::Destroy(&parent->transform().GetChild(k).gameObject());
    // Floors up to `cleared` are passed as done and the one after as next. With 7 cleared, 1 to 7
    // are done, 8 is next and 9 onward get neither flag; with all cleared, no floor is next.
    for (int i = 1; i <= floors; ++i)
        if (TitleStageBt* bt = FloorButton(*parent, "stageButton2" + Num(i), first + step * (i - 1)))
            bt->initSet2(i, FloorSpot(i), i <= cleared, i == cleared + 1);
    if (!points) return;
    // One spot fewer than floors, as each sits between two neighbours. For the sanctuary, floors 1
    // and 2 stand at 925 and 1125 and the first spot at 1025, halfway.
    for (int j = 1; j < floors; ++j)
        if (TitleStageBt* bt = FloorButton(*parent, "stageButton2Point" + Num(j), pointsFirst + step * (j - 1)))
            bt->initSetPoint();
}

}  // namespace

TitleDungeonScript::TitleDungeonScript() = default;

void TitleDungeonScript::Inspect(engine::FieldList& in) const { engine::ShowFields(in, *this, InspectedFields()); }

// The trial tower's button and floor list wait for its season: the hub's own-rank answer builds them.
void TitleDungeonScript::Start() {
    initDougeon();
    initSanctuary();
    ApplyUnlocks();
    MtowerHeroSlot();
}

void TitleDungeonScript::Update() {
    Follow(Sanctuary());
    Follow(Ttower());
}

// The distance from the first floor to the last is one gap fewer than the floor count, so a single
// floor gives 0, which Follow and ScrollTo check for. Any mode other than 1 gets the tower's span.
float TitleDungeonScript::FloorSpan(int mode) {
    const GameData& data = GameData::Instance();
    return mode == 1 ? 200.0f * static_cast<float>(data.SanctuaryFMax - 1)
                     : 160.0f * static_cast<float>(data.TtowerFMax - 1);
}

// The returned FloorList refers to this object's own members, so a write to its `shown` lands in
// sanctuaryShown_. Use it at once and don't keep it beyond the script's life.
TitleDungeonScript::FloorList TitleDungeonScript::Sanctuary() {
    return {SanctuaryView, SanctuaryScrollTr, FloorSpan(1), sanctuaryShown_};
}

TitleDungeonScript::FloorList TitleDungeonScript::Ttower() {
    return {TtowerView, TtowerScrollTr, FloorSpan(30), ttowerShown_};
}

void TitleDungeonScript::Follow(const FloorList& list) {
    engine::ScrollRect* view = list.view.get();
    // The exact float comparison works because `shown` is a copy of the view's own value. While
    // nothing has moved the view, the content keeps the place ScrollTo gave it.
    if (view == nullptr || view->verticalNormalizedPosition == list.shown || list.span <= 0) return;
    list.shown = view->verticalNormalizedPosition;
    // The content moves down as the value rises: value 0 puts it at y 0 with the first floor in
    // place, value 1 at minus the whole span.
    if (engine::RectTransform* content = list.content.get()) content->SetAnchoredPosition({0, -list.shown * list.span});
}

// Expects y as zero or negative, the same sign Follow uses.
void TitleDungeonScript::ScrollTo(const FloorList& list, float y) {
    if (engine::RectTransform* content = list.content.get()) content->SetAnchoredPosition({0, y});
    if (engine::ScrollRect* view = list.view.get(); view && list.span > 0) {
        // The clamp matters when every floor is cleared. With 50 sanctuary floors the span is
        // 9800, but 50 cleared gives y -10000, a ratio just above 1.
        view->verticalNormalizedPosition = std::clamp(-y / list.span, 0.0f, 1.0f);
        // Read back from the view, not from the computed ratio, so the next Follow sees no change
        // and doesn't overwrite the position just set.
        list.shown = view->verticalNormalizedPosition;
    }
}

void TitleDungeonScript::ApplyUnlocks() {
    const int last = Stored("LastStage");
    // Each row ties a button to its lock overlay and threshold. The references point at the
    // members themselves, so nothing is copied.
    const struct {
        const ObjectRef& button;
        const ObjectRef& lock;
        int above;
    } modes[] = {{DungeonButton3Ob, Dungeon3LockOb, ct::kGoldDungeonOpen},
                 {DungeonButton2Ob, Dungeon2LockOb, ct::kExpDungeonOpen},
                 {DungeonButton4Ob, Dungeon4LockOb, ct::kSmeltDungeonOpen},
                 {TtowerButtonOb, TtowerLockOb, ct::kTtowerOpen},
                 {BF01ButtonOb, BF01LockOb, ct::kBattleFieldOpen},
                 {SanctuaryButtonOb, SanctuaryLockOb, ct::kSanctuaryOpen},
                 {MtowerButtonOb, MtowerLockOb, ct::kMtowerOpen}};
    for (const auto& m : modes) {
        // The test is strict: the stage equal to the threshold still leaves the mode locked. A
        // threshold of 30 opens at 31.
        const bool open = last > m.above;
        Show(m.lock, !open);
        SetInteractable(m.button, open);
    }
}

void TitleDungeonScript::initDougeon() {
    const bool kr = Korean();
    auto level = [&](const TextRef& text, const char* key) {
        // The stored value counts cleared levels, so the button names the next one, held at the
        // top level once all are done: 12 stored shows 13, while 40 stored stays at 40.
        SetText(text, std::string(kr ? "던전 레벨." : "Dungeon Lv.") + Num(std::min(Stored(key) + 1, ct::kDungeonLevels)));
    };
    // Button numbers and save keys don't run in step: button 3 uses the first key, button 2 the
    // second and button 4 the third. The ticket keys below follow the same pairing.
    level(Dungeon3LvTxt, "DG_Stage1");
    level(Dungeon2LvTxt, "DG_Stage2");
    level(Dungeon4LvTxt, "DG_Stage3");
    const int f = Stored("SanctuaryF") + 1;
    SetText(SanctuaryFTxt, boardlabels::SanctuaryScore(f, kr));
    SetText(Dungeon3TicketTxt, Num(Stored("Dungeon01")) + " / 3");
    SetText(Dungeon2TicketTxt, Num(Stored("Dungeon02")) + " / 3");
    SetText(Dungeon4TicketTxt, Num(Stored("Dungeon03")) + " / 3");
    const std::string best = kr ? "최고 점수\n" : "Best Score\n";
    SetText(BF01BestTxt, best + boardlabels::Points(Stored("BF01Best"), false));
    // The phantasm button shows the sum of the three towers' bests, not the highest of them.
    SetText(MtowerBestTxt,
            best + boardlabels::Points(Stored("Mt1Best") + Stored("Mt2Best") + Stored("Mt3Best"), false));
}

void TitleDungeonScript::initSanctuary() {
    BuildFloorList(PopupSanctuaryBgOb.get(), GameData::Instance().SanctuaryFMax, Stored("SanctuaryF"), 925, 200,
                   true, 1025);
}

void TitleDungeonScript::initMenuTtower() {
    // The season's version picks the trio, so Ttower_Ver must be set before this runs.
    const ct::Trio& trio = ct::TrioOf(GameData::Instance().Ttower_Ver);
    // Portraits lie in groups of three, one group per party. For party 2, only indexes 3, 4 and 5
    // give 1 when divided by 3 and are shown.
    for (size_t k = 0; k < TtowerTrioOb.size(); ++k)
        Show(TtowerTrioOb[k], static_cast<int>(k) / 3 == trio.party - 1);
    SetText(TtowerPartyTxt, GameData::Instance().HeroEpicPartyName(trio.party));
    const int f = Stored("TtowerF") + 1;
    SetText(TtowerFTxt, Korean() ? "시련의 탑 " + Num(f) + "층" : "Tower " + Num(f) + "F");
}

void TitleDungeonScript::initTtower() {
    BuildFloorList(PopupTtowerBgOb.get(), GameData::Instance().TtowerFMax, Stored("TtowerF"), -2231, 161, false, 0);
}

void TitleDungeonScript::PopUpStage(int mode) {
    Se("IE001");
    Show(PopupBgOb, true);
    Show(PopupStageOb, true);
    // PopUpStageNext only ever shows a header, so those left from the last dungeon must be hidden
    // here first.
    for (auto& o : StageHeaderOb) Show(o, false);
    for (auto& o : StageRewardOb) Show(o, false);
    // Must be set before PopUpStageNext, which looks up the dungeon through it.
    _MapStartNum = mode;
    const ct::Dungeon* d = ct::DungeonOf(mode);
    if (d == nullptr) return;
    const bool kr = Korean();
    S_MapStartNum = Stored(d->progress);
    // Step 2 moves forward like step 1 but without the click sound. Starting from the cleared
    // count, it lands on the next level: 12 cleared opens level 13.
    PopUpStageNext(2);
    SetText(StageNameTxt, kr ? d->koreanName : d->englishName);
    SetText(StageInfoTxt, kr ? d->koreanInfo : d->englishInfo);
    if (d->rewardGroup < static_cast<int>(StageRewardOb.size())) Show(StageRewardOb[d->rewardGroup], true);
    SetText(StageTicketTxt, Num(Stored(challengeentry::TicketKey(mode))) + " / 3");
}

void TitleDungeonScript::PopUpStageNext(int step) {
    if (step == 0 || step == 1) Se("IE003");
    // Only step 0 goes back; any other value goes forward. The clamp then holds both ends, so
    // stepping back from level 1 stays at 1.
    S_MapStartNum += step == 0 ? -1 : 1;
    S_MapStartNum = std::clamp(S_MapStartNum, 1, ct::kDungeonLevels);
    // The chosen level is stored counting from zero: level 13 is saved as 12.
    core::Scrambled().SetInt("DG_Stage_S", S_MapStartNum - 1);
    const ct::Dungeon* d = ct::DungeonOf(_MapStartNum);
    if (d == nullptr) return;
    if (d->rewardGroup < static_cast<int>(StageHeaderOb.size())) Show(StageHeaderOb[d->rewardGroup], true);
    SetText(StageLvTxt, std::string(Korean() ? "던전 레벨." : "Dungeon Lv.") + Num(S_MapStartNum));
    // Levels past the next uncleared one can be viewed but not started. With 12 cleared, 13 and
    // below can start if a ticket is left, and 14 cannot.
    if (StageStartButton)
        StageStartButton->interactable =
            Stored(challengeentry::TicketKey(_MapStartNum)) > 0 && S_MapStartNum <= Stored(d->progress) + 1;
    const int reward = GameData::Instance().rewardDungeon(d->rewardBase + S_MapStartNum);
    if (d->mode == 2) SetText(StageRewardExpTxt, engine::format::Thousands(reward));
    if (d->mode == 3) SetText(StageRewardGoldTxt, engine::format::Thousands(reward));
    // The total is split evenly over six stones and integer division drops the rest: 100 shows 16
    // on each.
    if (d->mode == 4)
        for (auto& t : StageRewardStoneTxt) SetText(t, Num(reward / 6));
}

void TitleDungeonScript::PopUpSanctuary() {
    Se("IE001");
    Show(PopupSanctuaryOb, true);
    const int cleared = Stored("SanctuaryF"), f = cleared + 1;
    ScrollTo(Sanctuary(), -200.0f * cleared);
    const bool kr = Korean();
    SetText(SanctuaryNameTxt, boardlabels::SanctuaryScore(f, kr));
    // Reward rows are keyed by 100000 plus the floor to be played, so with 7 floors cleared the
    // row is 100008.
    SetText(SanctuaryReward1Txt, engine::format::Thousands(GameData::Instance().rewardSanctuary1(100000 + f)));
    SetText(SanctuaryReward2Txt, Num(GameData::Instance().rewardSanctuary2(100000 + f)));
    // Makes ModeStart launch the sanctuary from this pop-up.
    _MapStartNum = 1;
    const int rank = GameData::Instance().MySanctuary_Ranking;
    TitleManager* hub = _TitleManager.get();
    // At 9999 the hub is asked for the player's place and no label is written here; any other rank
    // goes straight to the hub's label.
    if (rank == 9999) {
        if (hub) hub->GetLeaderboardAroundPlayer("sanctuary");
    } else if (hub) {
        SetText(hub->SanctuaryRankTxt, lobbytexts::RankLabel(rank, kr));
    }
}

void TitleDungeonScript::PopUpRankings() {
    Se("IE001");
    Show(PopupRankingsOb, true);
    SetText(RankingsNameTxt, GameData::Instance().PlayFabName);
    PopUpRankingboard();
}

void TitleDungeonScript::PopUpRankingboard() {
    SetText(RankingsRankTxt, Num(GameData::Instance().MySanctuary_Ranking));
    for (size_t k = 0; k < RankingsTabOb.size(); ++k) Show(RankingsTabOb[k], k == 0);
    if (TitleManager* hub = _TitleManager.get()) hub->GetLeaderboard("sanctuary");
    // Shows the last cleared floor, unlike the sanctuary pop-up, which names the next one.
    const int cleared = Stored("SanctuaryF");
    SetText(RankingsFloorTxt, boardlabels::SanctuaryScore(cleared, Korean()));
}

void TitleDungeonScript::PopUpRankingClose() {
    Se("IE002");
    Show(PopupRankingsOb, false);
}

void TitleDungeonScript::PopupTtower() {
    Se("IE001");
    Show(PopupTtowerOb, true);
    _MapStartNum = 30;
    const bool kr = Korean();
    SetText(TtowerRankTxt, lobbytexts::RankLabel(GameData::Instance().MyTtower_Ranking, kr));
    const int cleared = Stored("TtowerF"), f = cleared + 1;
    const ct::Trio& trio = ct::TrioOf(GameData::Instance().Ttower_Ver);
    const std::string party = GameData::Instance().HeroEpicPartyName(trio.party);
    if (engine::GameObject* title = TtowerTitleOb.get()) {
        SetText(battleui::Child(title, {0}), kr ? "시련의 탑 " + Num(f) + "층" : "Tower of Trial " + Num(f) + "F");
        SetText(battleui::Child(title, {1}), party);
    }
    ScrollTo(Ttower(), -160.0f * cleared);
    // Rewards: the trio's shards, then the evolution stones.
    for (int k = 0; k < 3; ++k) {
        engine::GameObject* entry = battleui::Child(TtowerRewardOb, {k});
        battleui::SetSprite(battleui::Child(entry, {0}), "Army/Hero_Ch" + engine::format::Number(int64_t{trio.heroes[k]}, "000"));
        // Shard counts grow with cleared floors and the stone count below with the next floor: 4
        // cleared gives x 9 shards and 5 * 10 + 40 = 90 stones.
        SetText(battleui::Child(entry, {1}), "x " + Num(cleared + 5));
    }
    SetText(battleui::Child(TtowerRewardOb, {3, 1}), Num(f * 10 + 40));
    if (engine::GameObject* parties = TtowerPartyOb.get()) {
        // The last child is the party's name text, so the loop stops before it and switches only
        // the party entries.
        for (int k = 0; k < parties->transform().childCount() - 1; ++k)
            Show(battleui::Child(parties, {k}), k == trio.party - 1);
        SetText(battleui::Child(parties, {parties->transform().childCount() - 1}), party);
    }
    const int cost = challengeentry::TrialTowerFee(f);
    SetText(battleui::Child(TtowerStartOb, {0}), cost == 0 ? "FREE" : "- " + Num(cost));
}

void TitleDungeonScript::PopUpClose() {
    Se("IE002");
    // The rankings panel is not in this list; PopUpRankingClose hides it on its own.
    for (const ObjectRef* o : {&PopupBgOb, &PopupStageOb, &PopupSanctuaryOb, &PopupTtowerOb, &PopUpMtowerOb,
                               &PopUpBattleField01Ob})
        Show(*o, false);
}

void TitleDungeonScript::ModeStart() {
    Se("IE001");
    const int m = _MapStartNum;
    // Checked before anything is written, so a refused entry changes neither the quest count nor
    // the saved mode.
    if (!challengeentry::EntryAllowed(m)) return;
    TitleManager* hub = _TitleManager.get();
    // Modes that aren't daily dungeons have no entry here and count towards no quest at this
    // point.
    if (const ct::Dungeon* d = ct::DungeonOf(m)) core::AddInt(d->quest, 1);
    if (m >= 20 && m <= 22 && hub) hub->Server_DexOption = true;
    // The mode and the hub's flags are set before InGameStart, so they are in place when the
    // launch begins.
    core::Scrambled().SetInt("Mode", m);
    if (hub) {
        hub->Server_Quest = true;
        hub->InGameStart();
    }
}

// 0 resets tower progress and 1 to 4 select a version; other values just refresh the button. The
// floor list is not rebuilt here; that is initTtower's work.
void TitleDungeonScript::TestTtower(int n) {
    if (n == 0) {
        core::Scrambled().SetInt("TtowerF", 0);
        if (TitleManager* hub = _TitleManager.get()) hub->Server_Map = true;
    }
    if (n >= 1 && n <= 4) GameData::Instance().Ttower_Ver = n;
    initMenuTtower();
}
