// The dungeon page's weekly score modes: the phantasm towers' teams and wave boxes, the battle field's boxes,
// and both modes' season rank rewards.
#include <string>

#include "battle/BattleUi.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "lobby/BoardLabels.h"
#include "lobby/LobbyUi.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "platform/engine/Format.h"
#include "play/ChallengeTables.h"
#include "play/TitleDungeonScript.h"

using battleui::Child;
using battleui::SetSprite;
using battleui::SetText;
using battleui::Show;
using lobbyui::Korean;
using lobbyui::Se;
using lobbyui::Stored;
namespace ct = challengetables;

namespace {

// Builds the decimal text used for labels as well as for sprite names and store keys, so a change
// to its format would also change which keys are read and written.
std::string Num(int v) { return std::to_string(v); }
std::string Portrait(int hero) { return "Army/Hero_Ch" + engine::format::Number(int64_t{hero}, "000"); }
std::string SlotKey(int slot) { return "HeroMSlot_" + Num(slot); }

// A hero's frame by rank: child 0 the frame, its child 0 the second mark shown for even ranks. Rank 0 shows the
// empty frame; a rank above 12 leaves the frame as it was.
void SetFrame(engine::GameObject* frame, int rank) {
    // Rank 0 has to be handled before the halving below: (0 + 1) / 2 gives 0, and the even test
    // would show the second mark on an empty frame.
    if (rank <= 0) {
        SetSprite(frame, "Sprite/Hero_Slot00");
        Show(Child(frame, {0}), false);
        return;
    }
    if (rank > 12) return;
    // Two ranks share one frame: ranks 1 and 2 give Hero_Slot01, rank 5 gives (5 + 1) / 2 = 3,
    // rank 12 gives 6. The even rank of each pair is told apart by the second mark.
    SetSprite(frame, "Sprite/Hero_Slot0" + Num((rank + 1) / 2));
    Show(Child(frame, {0}), rank % 2 == 0);
}

// Children of a slot or candidate: 0 portrait, 1 level text, 2 frame.
void DrawHero(engine::GameObject* o, int hero) {
    // Level and rank are read from the store on every call, so a redraw is enough to pick up a
    // hero that has just changed. The picker may pass hero 0, which is drawn from hero 0's own
    // keys.
    SetSprite(Child(o, {0}), Portrait(hero));
    SetText(Child(o, {1}), "Lv. " + Num(Stored(core::keys::HeroLv(hero))));
    SetFrame(Child(o, {2}), Stored(core::keys::HeroRank(hero)));
}

// One box entry: 0 picture, 1 to 3 grade marks, 4 wave text, 5 amount text, 6 claim highlight, 7 claimed mark.
void DrawBoxState(engine::GameObject* box, int i, int waves, int claimed) {
    // The claimed value is both the number of boxes taken and the index of the next one. With 5
    // waves and 2 taken, boxes 0 and 1 get the claimed mark, box 2 the highlight, and 3 and 4
    // neither. A box past the waves reached returns here with both marks untouched.
    if (i >= waves) return;
    Show(Child(box, {7}), i < claimed);
    Show(Child(box, {6}), i == claimed);
}

// Slides the row left by 180 units for each box taken, so with 2 taken it stands at x = -360 and
// the next box to claim moves towards the start of the row.
void MoveList(engine::GameObject* list, int claimed) {
    if (list) list->transform().SetLocalPosition({-180.0f * claimed, -20, 0});
}

// Nine stored slots are split three to a tower: 0 to 2, 3 to 5, 6 to 8. A number outside 0 to 8
// also yields tower 0, so callers check the range themselves where it matters.
int TowerOfSlot(int slot) { return slot >= 3 && slot <= 5 ? 1 : (slot >= 6 && slot <= 8 ? 2 : 0); }

}  // namespace

// The tower in view is not kept in a member. It is read back from whichever score panel is active,
// so PopUpMtowerScore, which switches the panels, decides what the box methods work on. With no
// active panel the answer is tower 0.
int TitleDungeonScript::ShownTower() const {
    for (int t = 0; t < static_cast<int>(PopUpMtowerScoreOb.size()); ++t)
        if (PopUpMtowerScoreOb[t] && PopUpMtowerScoreOb[t]->activeSelf()) return t;
    return 0;
}

void TitleDungeonScript::PopUpMtower() {
    Se("IE001");
    if (TitleManager* hub = _TitleManager.get()) hub->GetLeaderboard("M_Tower");
    // Fills the team slots of all three towers in one pass, which is why switching tabs through
    // PopUpMtowerScore need not redraw heroes.
    MtowerHeroSlot();
    Show(PopUpMtowerOb, true);
    PopUpMtowerScore(0);
}

void TitleDungeonScript::PopUpMtowerScore(int t) {
    if (t < 0 || t > 2) return;
    Se("IE001");
    // Towers 0 to 2 set 20 to 22, while the battle field pop-up sets 10. The last mode page opened
    // therefore decides the value.
    _MapStartNum = 20 + t;
    for (int k = 0; k < 3; ++k) {
        // Panels and tabs are checked against their own list sizes, so a scene with fewer of
        // either still switches those it has.
        if (k < static_cast<int>(PopUpMtowerScoreOb.size())) Show(PopUpMtowerScoreOb[k], k == t);
        if (k < static_cast<int>(MtowerTabOb.size())) Show(MtowerTabOb[k], k == t);
    }
    // The range test at the top does not prove that a panel exists for t. This one must come
    // before the panel is indexed below.
    if (t >= static_cast<int>(PopUpMtowerScoreOb.size())) return;
    const ct::Tower& tower = ct::TowerOf(t);
    const bool kr = Korean();
    const int best = Stored(tower.best), waves = Stored(tower.wave), boxes = Stored(tower.box);
    engine::GameObject* panel = PopUpMtowerScoreOb[t].get();
    SetText(Child(panel, {0}), (kr ? "점수 " : "Score ") + boardlabels::Points(best, false));
    SetText(Child(panel, {1}),
            std::string(kr ? tower.koreanName : tower.englishName) + (kr ? " - 웨이브 " : " - Wave ") + Num(waves));
    // Child 5 shows while at least one reached wave still has an unclaimed box: 4 boxes taken at
    // wave 5 shows it, 5 taken hides it.
    Show(Child(panel, {5}), boxes < waves);
}

void TitleDungeonScript::MtowerHeroSlot() {
    for (int t = 0; t < 3 && t < static_cast<int>(PopUpMtowerScoreOb.size()); ++t) {
        for (int s = 3 * t; s < 3 * t + 3; ++s) {
            // Panel children 2 to 4 are the three team places, and the drawn slot is child 0 of
            // each. Slot 7 belongs to tower 2 and lands on child 2 + 7 - 6 = 3.
            engine::GameObject* slot = Child(Child(PopUpMtowerScoreOb[t], {2 + s - 3 * t}), {0});
            const int hero = Stored(SlotKey(s));
            // Hidden first and shown again only for a stored hero with a rank above 0, so a slot
            // that was cleared does not keep its old picture.
            Show(slot, false);
            if (hero > 0 && Stored(core::keys::HeroRank(hero)) > 0) {
                Show(slot, true);
                DrawHero(slot, hero);
            }
        }
    }
}

void TitleDungeonScript::PopUpMtowerHeroSet(int slot) {
    Se("IE001");
    Show(PopUpMtowerHeroSetOb, true);
    // Remembered until a candidate is pressed: MtowerHeroSetting receives just the choice and
    // takes the slot from here.
    MtowerHeroNum = slot;
    // Each tower offers four heroes in a row from its firstHero. A slot outside 0 to 8 gives 0,
    // which turns all four candidates into hero 0 and leaves their buttons unpressable.
    const int first = slot >= 0 && slot <= 8 ? ct::TowerOf(TowerOfSlot(slot)).firstHero : 0;
    for (int i = 0; i < 4; ++i) {
        const int hero = first == 0 ? 0 : first + i;
        engine::GameObject* candidate = Child(PopUpMtowerHeroSetOb, {i});
        DrawHero(candidate, hero);
        // A hero can be chosen only with a rank above 0, the same condition under which
        // MtowerHeroSlot draws it.
        if (auto* b = candidate ? candidate->GetComponent<engine::Button>() : nullptr)
            b->interactable = hero > 0 && Stored(core::keys::HeroRank(hero)) > 0;
    }
}

void TitleDungeonScript::MtowerHeroSetting(int choice) {
    const int t = TowerOfSlot(MtowerHeroNum);
    // A choice outside 0 to 3 becomes hero 0, which empties the slot when it is stored below.
    const int hero = choice >= 0 && choice <= 3 ? ct::TowerOf(t).firstHero + choice : 0;
    // Clears the hero from the tower's three slots before writing the new one, so a hero stands at
    // most once in a team. Moving a hero from slot 3 to slot 5 zeroes slot 3 first. Run after the
    // write, this loop would erase the choice just made.
    for (int s = 3 * t; s < 3 * t + 3; ++s)
        if (Stored(SlotKey(s)) == hero) core::Scrambled().SetInt(SlotKey(s), 0);
    if (MtowerHeroNum >= 0 && MtowerHeroNum <= 8) core::Scrambled().SetInt(SlotKey(MtowerHeroNum), hero);
    if (TitleManager* hub = _TitleManager.get()) hub->Server_DexOption = true;
    MtowerHeroSlot();
    PopUpMtowerHeroSetClose();
}

void TitleDungeonScript::PopUpMtowerHeroSetClose() {
    Se("IE002");
    Show(PopUpMtowerHeroSetOb, false);
}

// The argument is ignored; the boxes shown are those of the tower whose score panel is active.
void TitleDungeonScript::PopUpMtowerRward(int /*num*/) {
    Se("IE001");
    Show(PopUpMtowerRwardOb, true);
    PopUpMtowerBoxSetting();
}

void TitleDungeonScript::PopUpMtowerBoxSetting() {
    const int t = ShownTower();
    const ObjectRef* lists[3] = {&PopUpMtowerBox1Ob, &PopUpMtowerBox2Ob, &PopUpMtowerBox3Ob};
    for (int k = 0; k < 3; ++k) Show(*lists[k], k == t);
    // Redraws the score panel too, so that its claim mark follows the box count after
    // PopUpMtowerBox has raised it.
    PopUpMtowerScore(t);
    const ct::Tower& tower = ct::TowerOf(t);
    const int waves = Stored(tower.wave), claimed = Stored(tower.box);
    const bool kr = Korean();
    engine::GameObject* list = lists[t]->get();
    for (int i = 0; i < ct::kTowerBoxes; ++i) {
        engine::GameObject* box = Child(list, {i});
        SetText(Child(box, {4}), (kr ? "웨이브 " : "Wave ") + Num(i + 1));
        // The amount shown is 3 for the first box and 15 for the fifth. PopUpMtowerBox works out
        // the grant with the same formula, so both must change together.
        SetText(Child(box, {5}), "x " + Num(3 * i + 3));
        DrawBoxState(box, i, waves, claimed);
    }
    MoveList(list, claimed);
}

void TitleDungeonScript::PopUpMtowerBox(int i) {
    const int t = ShownTower();
    const ct::Tower& tower = ct::TowerOf(t);
    // Boxes are taken strictly in order and once each. With wave 5 and 2 taken, only i = 2 passes:
    // 1 is already claimed, 3 is ahead of its turn, and 5 has not been reached.
    if (i < 0 || i >= Stored(tower.wave) || i != Stored(tower.box)) {
        Se("IE007");
        return;
    }
    TitleManager* hub = _TitleManager.get();
    if (hub) hub->Server_Map = true;
    if (TitleReward* reward = _TitleReward.get()) {
        reward->Reward(tower.seedCode, 3 * i + 3);
        reward->ShowReward();
    }
    // Storing i + 1 closes this box and makes the next one claimable. It has to precede the
    // redraw, which reads the count back from the store.
    core::Scrambled().SetInt(tower.box, i + 1);
    PopUpMtowerBoxSetting();
}

void TitleDungeonScript::PopUpMtowerRwardClose() {
    Se("IE002");
    Show(PopUpMtowerRwardOb, false);
}

void TitleDungeonScript::PopUpBattleField01() {
    Se("IE001");
    const int waves = Stored("BF01Wave");
    SetText(BattleFieldWaveTxt, (Korean() ? "전장 웨이브 " : "Wave ") + Num(waves));
    BattleFieldBoxSetting();
    Show(PopUpBattleField01Ob, true);
    if (TitleManager* hub = _TitleManager.get()) hub->GetLeaderboard("BattleField01");
    _MapStartNum = 10;
}

void TitleDungeonScript::BattleFieldBoxSetting() {
    static constexpr const char* kPictures[3] = {"Icon/TreasureChestS11", "Icon/TreasureChestS21",
                                                 "Icon/TreasureChestS31"};
    const int waves = Stored("BF01Wave"), claimed = Stored("BF01Box");
    const bool kr = Korean();
    engine::GameObject* list = PopUpBattleFieldBoxOb.get();
    for (int i = 0; i < ct::kBattleFieldBoxes; ++i) {
        engine::GameObject* box = Child(list, {i});
        if (box == nullptr) continue;
        // Boxes beyond the waves reached are drawn at half opacity.
        const float alpha = i < waves ? 1.0f : 0.5f;
        // Nine boxes share a picture: 0 to 8, 9 to 17, 18 to 26. The index stays within the three
        // pictures as long as kBattleFieldBoxes is at most 27.
        SetSprite(Child(box, {0}), kPictures[i / 9]);
        // Within one picture the grade mark changes every three boxes. Box 13 uses picture 13 / 9
        // = 1 and mark (13 / 3) % 3 = 1, which is child 2.
        for (int g = 0; g < 3; ++g) Show(Child(box, {1 + g}), g == (i / 3) % 3);
        // Dims just the picture and the one grade mark in use, changing alpha alone so that the
        // colour of the image is kept.
        for (int part : {0, 1 + (i / 3) % 3})
            if (auto* image = battleui::Part<engine::Image>(Child(box, {part}))) image->color.a = alpha;
        SetText(Child(box, {4}), (kr ? "웨이브 " : "Wave ") + Num(i + 1));
        DrawBoxState(box, i, waves, claimed);
    }
    MoveList(list, claimed);
}

void TitleDungeonScript::PopUpBattleFieldBox(int i) {
    if (i < 0 || i >= ct::kBattleFieldBoxes || i >= Stored("BF01Wave") || i != Stored("BF01Box")) {
        Se("IE007");
        return;
    }
    // The box code rises by one every three boxes, in step with the grade marks: boxes 0 to 2 open
    // code 4, box 13 opens 4 + 4 = 8.
    if (TitleReward* reward = _TitleReward.get()) reward->ShopHeroBox(4 + i / 3);
    if (TitleManager* hub = _TitleManager.get()) hub->Server_Map = true;
    core::Scrambled().SetInt("BF01Box", i + 1);
    BattleFieldBoxSetting();
}

namespace {

// A season's rank-reward pop-up and claim, for the phantasm towers or the battle field.
struct Season {
    // The running season. The reward concerns the one before it, setVer - 1.
    int setVer;
    const char* taken;  // the season whose reward was taken
    int previousRank;
    // Zero or less means no result last season: the rank is shown as a dash and the amount is 0,
    // whatever previousRank holds.
    int previousScore;
    // Turns a rank into a reward amount; this is where each mode plugs in its own table.
    int (*amount)(int rank);
    int rewardCode;
};

// Copies the values out of GameData at the moment of the call. The pop-up and the claim each build
// a new one, so a claim does not rely on numbers from when the pop-up was opened.
Season MtowerSeason() {
    const GameData& d = GameData::Instance();
    return {d.Mtower_setVer, "MtRward", d.MtowerpreviousRank, d.MtowerpreviousScore, ct::MtowerSeasonReward, 110};
}
Season BattleFieldSeason() {
    const GameData& d = GameData::Instance();
    return {d.BF01_setVer, "BF01Rward", d.BF01previousRank, d.BF01previousScore, ct::BattleFieldSeasonReward, 5};
}

// The one test behind both the button's visibility and the claim itself, so that the two cannot
// follow different rules.
bool Due(const Season& s) { return TitleManager::SeasonRewardDue(s.setVer, s.taken, s.previousScore); }

int SeasonAmount(const Season& s) { return s.previousScore <= 0 ? 0 : s.amount(s.previousRank); }

void ShowSeason(const Season& s, const engine::Ref<engine::GameObject>& trophy,
                const engine::Ref<engine::GameObject>& button, const engine::Ref<engine::Text>& season,
                const engine::Ref<engine::Text>& name, const engine::Ref<engine::Text>& rank,
                const engine::Ref<engine::Text>& reward) {
    // With setVer 8 the pop-up speaks of season 7, the same number ClaimSeason stores as taken.
    const int p = s.setVer - 1;
    Show(trophy, Due(s));
    Show(button, Due(s));
    SetText(season, boardlabels::Season(p, Korean()));
    SetText(name, GameData::Instance().PlayFabName);
    SetText(rank, s.previousScore <= 0 ? "-" : Num(s.previousRank));
    SetText(reward, "x " + Num(SeasonAmount(s)));
}

// The claim: refused unless due; the marker first, then the grant.
void ClaimSeason(const Season& s, TitleManager* hub, TitleReward* reward, const engine::Ref<engine::GameObject>& trophy,
                 const engine::Ref<engine::GameObject>& button) {
    // Tested again at the press, because the state may have changed since the pop-up was drawn. A
    // refusal also hides the trophy and button that invited the press.
    if (!Due(s)) {
        Se("IE007");
        Show(trophy, false);
        Show(button, false);
        return;
    }
    const int amount = SeasonAmount(s);
    // Stores the rewarded season and not the running one: at setVer 8 this writes 7.
    core::Scrambled().SetInt(s.taken, s.setVer - 1);
    Show(trophy, false);
    Show(button, false);
    if (hub) hub->Server_Map = true;
    if (reward) {
        reward->Reward(s.rewardCode, amount);
        reward->ShowReward();
    }
}

}  // namespace

void TitleDungeonScript::PopUpMtowerRanking() {
    Se("IE001");
    Show(PopUpMtower_RankRewardOb, true);
    ShowSeason(MtowerSeason(), PopUpMtower_TrophyOb, PopUpMtower_RankButtonOb, MtowerSeason2Txt,
               MtowerNameTxt, MtowerRankTxt, MtowerRewardTxt);
}

void TitleDungeonScript::PopUpBFRanking() {
    Se("IE001");
    Show(PopUpBF_RankRewardOb, true);
    ShowSeason(BattleFieldSeason(), PopUpBF_TrophyOb, PopUpBF_RankButtonOb, BattleFieldSeason2Txt,
               BattleFieldNameTxt, BattleFieldRankTxt, BattleFieldRewardTxt);
}

// The pop-up stays open after a claim; just its trophy and button disappear.
void TitleDungeonScript::PopUpMtowerRankingReward() {
    ClaimSeason(MtowerSeason(), _TitleManager.get(), _TitleReward.get(), PopUpMtower_TrophyOb,
                PopUpMtower_RankButtonOb);
}

void TitleDungeonScript::PopUpBFRankingReward() {
    ClaimSeason(BattleFieldSeason(), _TitleManager.get(), _TitleReward.get(), PopUpBF_TrophyOb, PopUpBF_RankButtonOb);
}

void TitleDungeonScript::PopUpMtowerRankRwardClose() {
    Se("IE002");
    Show(PopUpMtower_RankRewardOb, false);
}

void TitleDungeonScript::PopUpBFRankingClose() {
    Se("IE002");
    Show(PopUpBF_RankRewardOb, false);
}

// Closes the rankings pop-up, a different object from the rank reward pop-up that
// PopUpMtowerRankRwardClose hides.
void TitleDungeonScript::PopUpMtowerRankingClose() {
    Se("IE002");
    Show(PopupRankingsOb, false);
}
