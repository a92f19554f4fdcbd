// The play page's stage pop-up with its payout and drop preview, the launch and the stage skip.
#include <string>

#include "battle/BattleUi.h"
#include "battle/MobileServicesBridge.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StageCode.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "lobby/LobbyUi.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "platform/engine/Format.h"
#include "play/CampaignMapRules.h"
#include "play/TitlePlayScript.h"

using battleui::SetText;
using battleui::Show;
using lobbyui::Korean;
using lobbyui::Se;

namespace {

// Opens a campaign stage's pop-up and then either launches the stage or skips it for its payout.
// GameSelectNum must run first: it leaves the plain stage index in SelectStageNum, from which the
// other methods work out energy and rewards, and stores a mode-aware code under "Stage" for the
// battle. A skip goes through GameStartSkip, which checks the energy, to GameSkipReward, which
// spends it and pays out. Stored energy and the hub's copy of it are kept in step.
std::string Amount(int v) { return engine::format::Number(v, "#,###"); }

// The furthest open stage of the map shown; an elite progress below 1 opens elite stage 1.
int OpenStage(bool elite) {
    auto& store = core::Scrambled();
    if (!elite) return store.GetInt("LastStage");
    return std::max(1, store.GetInt("E_LastStage"));
}

}  // namespace

void TitlePlayScript::GameSelectNum(int _chapterNum, int _stageNum, int _starNum) {
    const int index = campaignmap::StageIndex(_chapterNum, _stageNum);
    // A stage beyond the furthest open one is refused silently, before the selection changes, so
    // the earlier choice stays in place.
    if (OpenStage(b_gameMode) < index) return;
    Se("IE001");
    Show(PopupBg, true);
    Show(PopupStageOb, true);
    Show(PopupRankingsOb, false);  // the back key hides only the shade they share
    // Hidden on each opening, because only a normal stage with three stars brings it back below.
    Show(PopupStageSkipOb, false);
    const std::string chapterStage = std::to_string(_chapterNum) + "-" + std::to_string(_stageNum);
    SetText(StageTitleTxt, (Korean() ? "스테이지 " : "STAGE ") + chapterStage);
    SetText(StageNameTxt, GameData::Instance().StageNameSet(_chapterNum));
    if (!b_gameMode) {
        Show(StageNormalBadge, true);
        Show(StageOtherBadge, false);
        SetText(StageChargeTxt, "- " + std::to_string(campaignmap::ClearCharge(index)));
        if (_starNum >= 3) {
            Show(PopupStageSkipOb, true);
            for (const auto& label : SkipCostTxt) SetText(label, "- " + std::to_string(campaignmap::SkipCost(index)));
        }
    }
    // With two stars, k = 0 and 1 are shown and k = 2 is hidden.
    for (size_t k = 0; k < StageStarOb.size(); ++k) Show(StageStarOb[k], static_cast<int>(k) < _starNum);
    SelectStageNum = index;
    SetText(StageGoldTxt, Amount(campaignmap::StageGold(index)));
    SetText(StageExpTxt, Amount(campaignmap::StageExp(index)));

    // The switch only shows slots, so those left over from the previous stage must be cleared
    // first.
    for (const ObjectRef& slot : DropOb) Show(slot, false);
    const campaignmap::DropRow drop = campaignmap::DropRowOf(_chapterNum, _stageNum);
    // An index past the end of DropOb gives null instead of reading outside the list.
    auto slot = [this](size_t k) { return k < DropOb.size() ? DropOb[k].get() : nullptr; };
    switch (drop.kind) {
        case campaignmap::DropRow::Hero:
            Show(slot(2), true);
            break;
        case campaignmap::DropRow::Artifact:
            Show(slot(3), true);
            break;
        case campaignmap::DropRow::Box:
            Show(slot(0), true);
            Show(slot(1), true);
            battleui::SetSprite(slot(0), drop.chest);
            battleui::SetSprite(slot(1), drop.badge);
            break;
    }
    if (_starNum == 3) Show(slot(4), true);
    // The elite offset lets one stored number carry both mode and stage; SelectStageNum stays
    // without it.
    core::Scrambled().SetInt("Stage", b_gameMode ? stagecode::kEliteOffset + index : index);
}

void TitlePlayScript::GameStart() {
    auto& store = core::Scrambled();
    // This only compares; nothing is deducted here.
    if (store.GetInt("Energy") < campaignmap::LaunchEnergy(b_gameMode, SelectStageNum)) {
        FlashRed(EnurgyTxt.get());
        Se("IE007");
        return;
    }
    Se("IE001");
    // Counted after the energy check, so a refused launch does not advance the quest counters.
    core::AddInt(core::keys::QuestDNum(0), 1);
    core::AddInt(core::keys::QuestWNum(0), 1);
    store.SetInt("Mode", 0);
    if (TitleManager* hub = _TitleManager.get()) {
        hub->Server_Quest = true;
        hub->InGameStart();
    }
}

void TitlePlayScript::GameStartSkip(int _num) {
    if (core::Scrambled().GetInt("Energy") < campaignmap::SkipCost(SelectStageNum)) {
        Se("IE007");
        return;
    }
    Se("IE001");
    // Choice 1 asks for a rewarded ad first; any other value pays the single reward at once.
    if (_num == 1) {
        if (MobileServicesBridge* bridge = _MobileServicesBridge.get()) bridge->reweardAd(90);
    } else {
        GameSkipReward(0);
    }
}

// Subtracts without testing the balance, so the check in GameStartSkip has to come first.
void TitlePlayScript::GameSkipReward(int _num) {
    auto& store = core::Scrambled();
    const int e = store.GetInt("Energy") - campaignmap::SkipCost(SelectStageNum);
    store.SetInt("Energy", e);
    if (TitleManager* hub = _TitleManager.get()) {
        SetText(hub->EnurgyTxt, std::to_string(e) + " / " + std::to_string(TitleManager::EnergyCap()));
        hub->Energy = e;
        hub->Server_ShopTime = true;
    }
    // A stage worth 100 gold pays 200 when _num is 1, otherwise 100; experience scales likewise.
    const int times = _num == 1 ? 2 : 1;
    if (TitleReward* reward = _TitleReward.get()) {
        reward->Reward(1, campaignmap::StageGold(SelectStageNum) * times);
        reward->Reward(4, campaignmap::StageExp(SelectStageNum) * times);
        reward->ShowReward();
    }
}

void TitlePlayScript::PopUpStageClose() {
    Se("IE002");
    Show(PopupStageOb, false);
    Show(PopupRankingsOb, false);
    Show(PopupBg, false);
}
