// The events page: redraw of the four tracks, claims of up to five steps, tabs and the promotion link.
#include "lobby/TitleEventScript.h"

#include <algorithm>

#include "battle/BattleUi.h"
#include "core/SoundManager.h"
#include "core/Stores.h"
#include "lobby/EventTrackTable.h"
#include "lobby/LobbyUi.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/Widgets.h"
#include "platform/services/Device.h"

using lobbyui::Korean;

namespace {

// One step button as the counters say: claimed (its mark, no taps), claimable (its mark, taps) or not
// reached yet (no mark, no taps). True when claimable.
bool DrawStep(engine::GameObject* button, int i, int claimed, int reached) {
    // The index counts from 0 while both counters are totals: with 2 claimed and 4 reached,
    // indexes 0 and 1 are claimed, 2 and 3 claimable, and 4 is not reached.
    const bool done = i < claimed;
    const bool pending = !done && i < reached;
    // A missing button skips the drawing alone; the result still counts towards the page's
    // markers.
    if (button) {
        if (auto* b = button->GetComponent<engine::Button>()) b->interactable = pending;
        battleui::Show(battleui::Child(button, {4}), done);
        battleui::Show(battleui::Child(button, {5}), pending);
    }
    return pending;
}

}  // namespace

void TitleEventScript::Inspect(engine::FieldList& in) const { engine::ShowFields(in, *this, InspectedFields()); }

void TitleEventScript::Start() { Begin(); }

// Can run more than once, from the hub and from Start. The second run finds the stored number
// already equal, so it just redraws and doesn't flag the event record again.
void TitleEventScript::Begin() {
    auto& store = core::Scrambled();
    const int steps = eventtracks::HuntSteps(store.GetInt("LastStage"));
    if (store.GetInt("HuntEventNum") != steps) {
        store.SetInt("HuntEventNum", steps);
        if (TitleManager* hub = _TitleManager.get()) hub->Server_Event = true;
    }
    initEvent();
}

engine::GameObject* TitleEventScript::TrackPanel(int track) const {
    switch (track) {
        case eventtracks::kDay:
            return DayEventOb.get();
        case eventtracks::kSum:
            return SumEventOb.get();
        case eventtracks::kNewbie:
            return NewbieEventOb.get();
        case eventtracks::kHunt:
            return HuntEventOb.get();
        default:
            return nullptr;
    }
}

// On a seven-step track indexes 0 to 5 are children of child 2 and index 6 is child 3. On the
// stage track the row holds as many buttons as there are steps, and the index after them is child
// 3.
engine::GameObject* TitleEventScript::StepButton(int track, int i) const {
    engine::GameObject* panel = TrackPanel(track);
    if (!panel) return nullptr;
    // The seven-step tracks keep their seventh button apart; the stage track its completion button.
    const int inRow = track == eventtracks::kHunt ? eventtracks::Info(track).steps : 6;
    if (i < inRow) return battleui::Child(panel, {2, i});
    if (i == inRow) return battleui::Child(panel, {3});
    return nullptr;
}

// Reads the counters afresh from the store, so it has to run after a change to them is written.
void TitleEventScript::initEvent() {
    auto& store = core::Scrambled();
    const int days = store.GetInt("GamePlayDay");
    const bool korean = Korean();
    battleui::SetText(battleui::Child(DayEventOb, {4, 0}),
                      korean ? "총 " + std::to_string(days) + " 일" : std::to_string(days) + " Days");

    bool pendingSteps = false, pendingStage = false;
    for (int t = 0; t < eventtracks::kTrackCount; ++t) {
        const eventtracks::TrackInfo& info = eventtracks::Info(t);
        const int claimed = store.GetInt(info.claimedKey);
        const int reached = store.GetInt(info.reachedKey);
        bool pending = false;
        // The stage track's completion button follows its sixtieth step.
        const int buttons = t == eventtracks::kHunt ? info.steps + 1 : info.steps;
        for (int i = 0; i < buttons; ++i) {
            // The completion button has no step of its own: with 60 steps its index 60 is cut to
            // 59, and it shows the same state as the last step.
            const int step = std::min(i, info.steps - 1);
            // DrawStep stands left of the || on purpose. The other way round, the first claimable
            // step would short-circuit the rest and leave their buttons undrawn.
            pending = DrawStep(StepButton(t, i), step, claimed, reached) || pending;
        }
        (t == eventtracks::kHunt ? pendingStage : pendingSteps) |= pending;
    }

    TitleManager* hub = _TitleManager.get();
    // Without a hub the buttons are still drawn; just the markers are left out.
    if (!hub) return;
    // The menu's mark covers both groups, while marker 11 stands for the three step tracks and 12
    // for the stage track.
    hub->EventWowPoint(pendingSteps || pendingStage);
    pendingSteps ? hub->WowPoint(11) : hub->WowOutPoint(11);
    pendingStage ? hub->WowPoint(12) : hub->WowOutPoint(12);
}

// Pays steps in order from the claimed count towards the reached count and stops at the claim
// limit, leaving the rest for another tap. With 1 claimed and 7 reached, a limit of five pays
// steps 2 to 6 and stores 6; the next tap pays step 7.
void TitleEventScript::GetEvent(int _num) {
    TitleReward* reward = _TitleReward.get();
    TitleManager* hub = _TitleManager.get();
    const int track = eventtracks::TrackOfArg(_num);
    if (track >= 0 && reward) {
        auto& store = core::Scrambled();
        const eventtracks::TrackInfo& info = eventtracks::Info(track);
        const int claimed = store.GetInt(info.claimedKey);
        const int reached = store.GetInt(info.reachedKey);
        int grants = 0;
        // The lower bound makes a negative counter start at the first step, and the upper one
        // keeps a counter beyond the track's length from asking for rewards it doesn't have.
        for (int i = std::max(claimed, 0); i < std::min(reached, info.steps); ++i) {
            // Reward takes the step number counted from 1, hence i + 1.
            const eventtracks::StepReward r = eventtracks::Reward(track, i + 1);
            reward->Reward(r.code, r.amount);
            if (++grants == eventtracks::kClaimLimit) {
                // i + 1 is the number of steps now claimed, so the next claim begins at the first
                // unpaid one.
                store.SetInt(info.claimedKey, i + 1);
                reward->ShowReward();
                if (hub) hub->Server_Event = true;
                initEvent();
                return;
            }
        }
        // A claimed counter never goes down: the steps it counts stay claimed.
        store.SetInt(info.claimedKey, std::max(claimed, reached));
    }
    if (reward) reward->ShowReward();
    if (hub) {
        hub->Server_Money = true;
        hub->Server_Event = true;
        hub->SarverSaveTime = 0;
    }
    // Comes after the counter is stored, so paid steps change to their claimed mark and the
    // markers go out if nothing is left.
    initEvent();
}

void TitleEventScript::onEvent(int _num) {
    SoundManager::instance().PlaySe("IE001");
    // Hides both pages and both tabs first, so the result doesn't depend on which was open before.
    for (auto* o : {&EventMenu1, &EventMenu2, &EventMenuTap1, &EventMenuTap2}) battleui::Show(*o, false);
    battleui::Show(_num != 0 ? EventMenu2 : EventMenu1, true);
    battleui::Show(_num != 0 ? EventMenuTap2 : EventMenuTap1, true);
}

void TitleEventScript::VantrelLink() {
    // Without a device service the tap has no effect.
    if (auto* device = engine::Engine::Current().Get<services::Device>()) device->OpenUrl(kPromotionPage);
}
