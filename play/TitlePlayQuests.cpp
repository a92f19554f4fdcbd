// The play page's daily and weekly quests with their boxes, fame, and the quest and rank passes.
#include <algorithm>
#include <string>

#include "battle/BattleUi.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "lobby/LobbyUi.h"
#include "lobby/ScrollScript.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "platform/engine/Format.h"
#include "play/QuestTables.h"
#include "play/TitlePlayScript.h"

using lobbyui::Korean;
using lobbyui::Se;
using lobbyui::SetInteractable;
using lobbyui::Stored;

namespace {
void Set(const std::string& key, int v) { core::Scrambled().SetInt(key, v); }
engine::GameObject* At(const std::vector<engine::Ref<engine::GameObject>>& list, int k) {
    return k >= 0 && k < static_cast<int>(list.size()) ? list[k].get() : nullptr;
}
}  // namespace

// Redraws the daily or weekly list from the stored counters and claims, and tells whether anything
// is left to claim. anyClaimable is raised here but not cleared, so the caller starts it at false
// and can pass it through both lists.
void TitlePlayScript::QuestListOf(bool weekly, bool& anyClaimable) {
    const auto& table = weekly ? quests::kWeekly : quests::kDaily;
    const auto& rows = weekly ? WeekQuestOb : DayQuestOb;
    bool claimable = false;
    int sum = 0;
    for (int k = 0; k < 10; ++k) {
        const int c = Stored(weekly ? core::keys::QuestWNum(k) : core::keys::QuestDNum(k));
        const int target = table[k].target;
        // Progress is capped at the target: a counter of 7 against a target of 5 reads 5/5 and
        // fills the bar, instead of running past its end.
        const int shown = std::min(c, target);
        const bool claimed = Stored(weekly ? core::keys::QuestWeek(k) : core::keys::QuestDay(k)) == 1;
        engine::GameObject* row = At(rows, k);
        if (auto* bar = battleui::Part<engine::Slider>(battleui::Child(row, {3})))
            bar->SetValue(static_cast<float>(shown) / static_cast<float>(target));
        battleui::SetText(battleui::Child(row, {3, 1}), std::to_string(shown) + "/" + std::to_string(target));
        if (shown < target || claimed) battleui::Show(battleui::Child(row, {2}), false);
        if (claimed) {
            battleui::Show(battleui::Child(row, {4}), true);
            // Points come from claimed quests alone and are added up anew on each refresh, so
            // claiming is what moves the bar; a quest that is merely finished adds nothing yet.
            sum += table[k].points;
        } else if (shown >= target) {
            battleui::Show(battleui::Child(row, {2}), true);
            claimable = true;
        }
    }
    const int points = std::min(sum, 100);
    if (engine::Image* bar = (weekly ? WeekQuestBar : DayQuestBar).get())
        bar->fillAmount = static_cast<float>(points) / 100.0f;
    const auto& boxes = weekly ? WeekQuestBoxOb : DayQuestBoxOb;
    for (int i = 0; i < 5; ++i) {
        engine::GameObject* box = At(boxes, i);
        // An opened box goes dark and stops here. Without the continue the points would light it
        // up again, as they do not drop when a box is opened.
        if (Stored(weekly ? core::keys::QuestWeekBox(i) : core::keys::QuestDayBox(i)) == 1) {
            battleui::Show(battleui::Child(box, {1}), false);
            battleui::Show(battleui::Child(box, {2}), false);
            SetInteractable(battleui::Child(box, {3}), false);
            continue;
        }
        // The boxes need 20, 40, 60, 80 and 100 points. With 65, boxes 0 to 2 are ready while 3
        // and 4 show their closed look.
        const bool ready = points >= 20 * (i + 1);
        battleui::Show(battleui::Child(box, {1}), ready);
        battleui::Show(battleui::Child(box, {3}), ready);
        battleui::Show(battleui::Child(box, {2}), !ready);
        if (ready) claimable = true;
    }
    battleui::Show(weekly ? QuestWeekPointOb : QuestDayPointOb, claimable);
    anyClaimable = anyClaimable || claimable;
}

// The hub has one mark, number 6, for both lists, so both are checked before it is set or cleared.
// The quest and box claims end with this call to bring rows, boxes, dots and mark up to date.
void TitlePlayScript::QuestList() {
    bool claimable = false;
    QuestListOf(false, claimable);
    QuestListOf(true, claimable);
    if (TitleManager* hub = _TitleManager.get()) {
        if (claimable)
            hub->WowPoint(6);
        else
            hub->WowOutPoint(6);
    }
}

void TitlePlayScript::PopUpQuest() {
    Se("IE001");
    GameData& data = GameData::Instance();
    for (int k = 0; k < 10; ++k) {
        battleui::SetText(battleui::Child(At(DayQuestOb, k), {1}), data.DayQuestName(k + 1));
        battleui::SetText(battleui::Child(At(WeekQuestOb, k), {1}), data.WeekQuestName(k + 1));
    }
    QuestList();
    PassSummary();
    battleui::Show(PopupBg, true);
    battleui::Show(PopupQuestOb, true);
}

void TitlePlayScript::PopUpQuestLayer(int _num) {
    Se("IE001");
    const ObjectRef* layers[3] = {&DayQuestLayer1, &DayQuestLayer2, &DayQuestLayer3};
    for (int k = 0; k < 3; ++k) battleui::Show(*layers[k], k == _num);
    if (_num == 2) PassSummary();
}

void TitlePlayScript::PassSummary() {
    // The stored level can pass the last one, so the level shown is held between 0 and
    // kPassLevels. The total is written out as 25 and has to follow if kPassLevels changes.
    auto level = [](int reached) {
        return "Lv. " + std::to_string(std::clamp(reached, 0, quests::kPassLevels)) + " / 25";
    };
    const int fame = Stored("FameExp");
    battleui::SetText(FamePassLvTxt, level(Stored("FameRank")));
    battleui::SetText(FamePassTxt, GameData::Instance().ItemNameSet(21) + " " +
                                       (fame > 0 ? engine::format::Thousands(fame) : std::string("0")));
    const int rank = Stored("UserRank");
    // Five user ranks make one pass level, in whole numbers: rank 27 shows level 5.
    battleui::SetText(RankPassLvTxt, level(rank / 5));
    battleui::SetText(RankPassTxt, (Korean() ? "랭크." : "Rank.") + std::to_string(rank));
}

void TitlePlayScript::QuestDay(int _num) {
    if (_num < 0 || _num > 9) return;
    Set(core::keys::QuestDay(_num), 1);
    if (TitleReward* rw = _TitleReward.get()) {
        rw->Reward(10, quests::kDaily[_num].points);
        rw->ShowReward();
    }
    // Claiming a daily quest counts towards the weekly quest at index 9, so the refresh at the end
    // has to redraw the weekly list too.
    core::AddInt(core::keys::QuestWNum(9), 1);
    if (_TitleManager) _TitleManager->Server_Quest = true;
    QuestList();
}

void TitlePlayScript::QuestWeek(int _num) {
    if (_num < 0 || _num > 9) return;
    Set(core::keys::QuestWeek(_num), 1);
    if (TitleReward* rw = _TitleReward.get()) {
        rw->Reward(11, quests::kWeekly[_num].points);
        rw->ShowReward();
    }
    if (_TitleManager) _TitleManager->Server_Quest = true;
    QuestList();
}

void TitlePlayScript::QuestBox(bool weekly, int _num) {
    TitleReward* rw = _TitleReward.get();
    if (_num >= 0 && _num < 5) {
        const quests::Box& box = (weekly ? quests::kWeeklyBoxes : quests::kDailyBoxes)[_num];
        if (rw) {
            rw->Reward(5, box.gems);
            rw->Reward(weekly ? 22 : 20, box.sands);
            rw->Reward(weekly ? 23 : 21, box.sands);
            rw->Reward(9, box.fame);
            rw->Reward(weekly ? 7 : 6, 1);
            rw->ShowReward();
            if (weekly) rw->GetGem(0);
        }
        // The fame is booked here, outside the test for the reward object, so the quest pass
        // advances even when no reward can be shown.
        GetFameExp(box.fame);
    }
    Set(weekly ? core::keys::QuestWeekBox(_num) : core::keys::QuestDayBox(_num), 1);
    if (TitleManager* hub = _TitleManager.get()) {
        Mark(hub->Server_Quest, hub->Server_Money);
        hub->SarverSaveTime = 0;
    }
    QuestList();
}

void TitlePlayScript::QuestDayBox(int _num) {
    Se("IE001");
    QuestBox(false, _num);
}
void TitlePlayScript::QuestWeekBox(int _num) { QuestBox(true, _num); }

// The level is worked out from the total fame, not counted up, so one big gain may cross several
// levels. Fame worth two and a half levels gives 2 + 1 = 3. It is not capped here; the code that
// shows it keeps to the pass's length.
void TitlePlayScript::GetFameExp(int _num) {
    if (Stored("FameRank") <= 0) Set("FameRank", 1);
    core::AddInt("FameExp", _num);
    Set("FameRank", Stored("FameExp") / quests::kFamePerLevel + 1);
}

void TitlePlayScript::PopUpPass() {
    Se("IE001");
    battleui::Show(PopupBg, true);
    battleui::Show(PopupPassOb, true);
    PassTap(0);
}

// Switches highlight, list, title and hint together. A number other than 0 means the rank pass.
void TitlePlayScript::PassTap(int _num) {
    Se("IE001");
    passTapNum = _num;
    const bool quest = _num == 0;
    battleui::Show(battleui::Child(PassTapOb, {0}), quest);
    battleui::Show(battleui::Child(PassTapOb, {1}), !quest);
    battleui::Show(PassList1Ob, quest);
    battleui::Show(PassList2Ob, !quest);
    const bool kr = Korean();
    if (quest) {
        PassList();
        battleui::SetText(PassTitleTxt, kr ? "퀘스트\n패스" : "QUEST\nPASS");
        battleui::SetText(PassInfoTxt, kr ? "※ 퀘스트 명성도를 달성하면, 보상을 얻을 수 있습니다."
                                          : "※ If you achieve the Quest Reputation, you can get a reward.");
    } else {
        PassList2();
        battleui::SetText(PassTitleTxt, kr ? "랭크\n패스" : "RANK\nPASS");
        battleui::SetText(PassInfoTxt, kr ? "※ 유저 랭크를 달성하면 보상을 얻을 수 있습니다."
                                          : "※ If you achieve the User Rank, you can get a reward.");
    }
}

void TitlePlayScript::PassListOf(bool rankPass) {
    const auto& rows = rankPass ? PassButtonOb2 : PassButtonOb;
    // A level is open when its index is below this count. User rank 12 gives 12 / 5 = 2, opening
    // levels 1 and 2; the quest pass uses its stored level directly.
    const int reached = rankPass ? Stored("UserRank") / 5 : Stored("FameRank");
    if (auto* bar = battleui::Part<engine::Slider>(battleui::Child(At(rows, 0), {3})))
        bar->SetValue(static_cast<float>(rankPass ? Stored("UserRank") - 5 : Stored("FameExp")));
    bool claimable = false;
    for (int i = 0; i < quests::kPassLevels; ++i) {
        engine::GameObject* row = At(rows, i);
        // One number for each level holds the claims of its three columns, 111 being all three
        // taken.
        const int v = Stored(rankPass ? core::keys::FamePass2Ok(i) : core::keys::FamePassOk(i));
        for (int j = 0; j < 3; ++j) {
            engine::GameObject* column = battleui::Child(row, {j});
            const quests::PassColumn c = rankPass ? quests::RankPassColumn(i, j) : quests::QuestPassColumn(i, j);
            battleui::SetText(battleui::Child(column, {2}), j == 2 ? std::to_string(c.gems) : "");
            battleui::SetSprite(battleui::Child(column, {1}), c.picture);
            const bool open = i < reached;
            const bool claimed = open && quests::Claimed(v, j);
            SetInteractable(column, open && !claimed);
            battleui::Show(battleui::Child(column, {5}), open && !claimed);
            battleui::Show(battleui::Child(column, {3}), claimed);
            if (open && !claimed) claimable = true;
        }
    }
    battleui::Show(battleui::Child(PassTapOb, {rankPass ? 3 : 2}), claimable);
    if (TitleManager* hub = _TitleManager.get()) {
        if (claimable)
            hub->WowPoint(5);
        else
            hub->WowOutPoint(5);
    }
}

void TitlePlayScript::PassScroll(const ObjectRef& list) {
    engine::GameObject* view = list.get();
    if (!view || !view->activeInHierarchy()) return;
    auto* drag = view->GetComponent<ScrollScript>();
    engine::GameObject* content = battleui::Child(view, {0});
    if (!drag || !content) return;
    // The view's ScrollScript spans the 25 levels: value 1 shows the first at the top, 0 the last at the bottom.
    const float offset = drag->ContentOffset();
    content->transform().SetLocalPositionY(offset);
    // Rows are placed by their centres, so a row fits while its centre is within half of the view
    // height minus the row height. With offset 0 the first row lies exactly on that limit, and the
    // extra 0.5 keeps rounding from hiding it.
    const float inside = (kPassViewHeight - kPassRowHeight) / 2 + 0.5f;
    for (engine::Transform* row : content->transform().children()) {
        const float y = row->localPosition().y + offset;
        row->gameObject().SetActive(y <= inside && y >= -inside);
    }
}

void TitlePlayScript::PassList() { PassListOf(false); }
void TitlePlayScript::PassList2() { PassListOf(true); }

void TitlePlayScript::PassClaim(bool rankPass, int _num) {
    // Undoes the packing of the button numbers: 72 is level index 7, column 2. Negative numbers
    // are refused as well: -1 gives i = 0 but j = -1.
    const int i = _num / 10, j = _num % 10;
    if (i < 0 || i >= quests::kPassLevels || j < 0 || j > 2) return;
    TitleReward* rw = _TitleReward.get();
    const quests::PassColumn c = rankPass ? quests::RankPassColumn(i, j) : quests::QuestPassColumn(i, j);
    if (rw) {
        if (c.tier > 0) {
            rw->ShopHeroBox(c.tier);
        } else {
            rw->Reward(5, c.gems);
            rw->ShowReward();
        }
        rw->GetGem(0);
    }
    const std::string key = rankPass ? core::keys::FamePass2Ok(i) : core::keys::FamePassOk(i);
    // The new value is built from the stored one, because the same number also holds the other
    // columns' claims.
    Set(key, quests::ClaimSet(Stored(key), j));
    if (TitleManager* hub = _TitleManager.get()) Mark(hub->Server_Quest, hub->Server_Money);
    // The rank pass stops here: the reset below belongs to the quest pass, which starts over after
    // its last reward.
    if (rankPass) {
        PassList2();
        return;
    }
    PassList();
    bool all = true;
    for (int r = 0; r < quests::kPassLevels && all; ++r) all = Stored(core::keys::FamePassOk(r)) == 111;
    // The reset is called by name, which must match the method's, and is put off so that the
    // finished list drawn above comes first.
    if (all) Invoke("Pass1_Reset", 1);
}

void TitlePlayScript::PassGet(int _num) { PassClaim(false, _num); }
void TitlePlayScript::Pass2Get(int _num) { PassClaim(true, _num); }

// Starts the quest pass over: fame, level and claims go back to zero, while the rank pass keeps
// its own keys. Level 0 opens no row, so rewards become available again when GetFameExp next sets
// the level.
void TitlePlayScript::Pass1_Reset() {
    Set("FameRank", 0);
    Set("FameExp", 0);
    for (int i = 0; i < quests::kPassLevels; ++i) Set(core::keys::FamePassOk(i), 0);
    if (_TitleManager) _TitleManager->Server_Quest = true;
    PassList();
}
