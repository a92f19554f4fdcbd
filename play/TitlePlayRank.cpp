// The play page's start steps, the user rank with its gifts and pop-up, idle hunting, the side menu and the close.
#include <algorithm>
#include <string>

#include "battle/BattleUi.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "lobby/LobbyUi.h"
#include "lobby/NestedScrollManager.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/Input.h"
#include "platform/engine/Random.h"
#include "platform/engine/Tween.h"
#include "play/IdleHuntRules.h"
#include "play/TitlePlayScript.h"

using lobbyui::Korean;
using lobbyui::Se;

// Runs the play page's start steps, the user rank and the idle-hunting rewards. The hub's
// autoModeTime is the source of the hunting time: the one-second clock and the hunting pop-up copy
// it into setTime, and collecting turns it into gold, experience and stones. Collected experience
// goes through GetRankExp, which stores the rank and the remainder and schedules the rank-up
// pop-up, and PopUpClose picks up a rank-up still due. Delayed calls go by name, so the names must
// be bound here before StartPanels or GetRankExp schedules them.
void TitlePlayScript::BindPanelCalls() {
    const std::pair<const char*, void (TitlePlayScript::*)()> calls[] = {
        {"AutoModeTime", &TitlePlayScript::AutoModeTime},     {"PopUp_Rank", &TitlePlayScript::PopUp_Rank},
        {"Pass1_Reset", &TitlePlayScript::Pass1_Reset},       {"TutorianHand", &TitlePlayScript::TutorianHand},
        {"NewbieQuestList", &TitlePlayScript::NewbieQuestList}, {"NewbieQuestHand", &TitlePlayScript::NewbieQuestHand},
        {"NewbieQuestHandEnd", &TitlePlayScript::NewbieQuestHandEnd},
    };
    for (const auto& [name, op] : calls) Bind(name, [this, op] { (this->*op)(); });
}

void TitlePlayScript::StartPanels() {
    InvokeRepeating("AutoModeTime", 1, 1);
    // Adding 0 still redraws the labels, and still pays a rank-up if the stored experience already
    // covers it.
    GetRankExp(0);
    GetFameExp(0);
    PassList();
    PassList2();
    invenSetting();
    QuestList();
    setTime = _TitleManager ? _TitleManager->autoModeTime : 0;
    // The limit matches AutoModeGet, which pays nothing up to 60 seconds: at 61 the pop-up opens
    // by itself, at 60 it stays closed.
    if (setTime > 60) PopUpAutoPlay();
    if (TitleReward* rw = _TitleReward.get()) {
        rw->GetGold(0);
        rw->GetGem(0);
        rw->GetExp(0);
    }
}

void TitlePlayScript::StartNewbieChain() {
    // From 18 on the panel is hidden and no polling starts; up to 17, NewbieQuestList runs at once
    // and then every second.
    if (core::Scrambled().GetInt("NewbieQ") > 17)
        battleui::Show(NewbieQuestOb, false);
    else
        InvokeRepeating("NewbieQuestList", 0, 1);
}

void TitlePlayScript::GetRankExp(int _num) {
    auto& store = core::Scrambled();
    int rank = store.GetInt("UserRank");
    int exp = store.GetInt("UserRankExp") + _num;
    // A new player has no stored rank, so rank 1 is written before the rank is used to look up the
    // needed experience.
    if (rank <= 0) {
        store.SetInt("UserRank", 1);
        rank = 1;
    }
    int need = idlehunt::RankNeed(rank);
    if (exp >= need) {
        // The new rank is stored before the later steps because PopUp_Rank reads it back from the
        // store.
        store.SetInt("UserRank", rank + 1);
        if (TitleReward* rw = _TitleReward.get()) rw->GetGem(50);
        core::AddInt(core::keys::ItemInven(1), 3);
        core::AddInt(core::keys::ItemInven(0), 3);
        core::AddInt("E_Battery", 1);
        // The delay matters when AutoModeGet causes the rank-up: its closing PopUpClose hides the
        // rank-up panel in the same call, and the pop-up opens only afterwards.
        Invoke("PopUp_Rank", 0.2f);
        PassList2();
        // The surplus carries over. If a rank needs 100 and the total is 130, 30 is kept and
        // measured against the next rank's need.
        exp -= need;
        need = idlehunt::RankNeed(rank + 1);
        ++rank;
        if (_TitleManager) _TitleManager->Server_Money = true;
    }
    battleui::SetText(autoLvTxt, std::to_string(rank));
    battleui::SetText(TopRankTxt, (Korean() ? "랭크." : "Rank.") + std::to_string(rank));
    float shown = std::clamp(static_cast<float>(exp) / static_cast<float>(need), 0.0f, 1.0f);
    // With a slider, the label uses the value read back from it, so text and bar agree; without
    // one, the clamped ratio is used. For 45 of 200 the label reads "22.5 %".
    if (engine::Slider* bar = TopRankSlider.get()) {
        bar->SetValue(static_cast<float>(exp) / static_cast<float>(need));
        shown = bar->value();
    }
    battleui::SetText(TopRank_PTxt, engine::format::Number(shown * 100.0f, "0.0") + " %");
    store.SetInt("UserRankExp", exp);
    if (_TitleManager) _TitleManager->Server_UserRank = true;
}

void TitlePlayScript::PopUp_Rank() {
    auto& store = core::Scrambled();
    Se("IE009");
    core::AddInt(core::keys::QuestWNum(7), 1);
    battleui::Show(PopupBg, true);
    battleui::Show(PopupRankUpOb, true);
    const int rank = store.GetInt("UserRank");
    battleui::SetText(RankUpNumTxt, std::to_string(rank));
    battleui::SetText(RankUpLvTxt, "LV. " + std::to_string(rank));
    if (_TitleManager) Mark(_TitleManager->Server_ShopTime, _TitleManager->Server_Quest);
}

// Clearing autoPlayPopupOn stops AutoModeTime from writing the clock. One call performs one
// rank-up at most, so when a large gain covers several, each close pays the next one, whose own
// pop-up must then be closed in turn.
void TitlePlayScript::PopUpClose() {
    Se("IE002");
    for (const ObjectRef* o : {&PopupBg, &PopupQuestOb, &PopupInvenOb, &PopupAutoOb, &PopupPassOb, &PopupStageOb,
                               &PopupRankUpOb, &PopupRankingsOb})
        battleui::Show(*o, false);
    autoPlayPopupOn = false;
    auto& store = core::Scrambled();
    if (store.GetInt("UserRankExp") >= idlehunt::RankNeed(store.GetInt("UserRank"))) GetRankExp(0);
}

void TitlePlayScript::sideROnOff() {
    Se("IE002");
    engine::Transform* arrow = buttonRob ? &buttonRob->transform() : nullptr;
    // The branches test the state before the tap; the flag flips only after them. From the initial
    // false, the first tap stretches the panel to 411, moves the arrow down to -370 and shows
    // maxUi_R.
    if (button2On) {
        if (sideUi_R) sideUi_R->sizeDelta = {97, 202};
        if (arrow) {
            arrow->SetLocalPosition({0, -160, 0});
            arrow->SetLocalEulerAngles({0, 0, 180});
        }
    } else {
        if (sideUi_R) sideUi_R->sizeDelta = {97, 411};
        if (arrow) {
            arrow->SetLocalPosition({0, -370, 0});
            arrow->SetLocalEulerAngles({0, 0, 0});
        }
    }
    button2On = !button2On;
    battleui::Show(maxUi_R, button2On);
}

void TitlePlayScript::AutoModeTime() {
    const int t = setTime = _TitleManager ? _TitleManager->autoModeTime : 0;
    const int picture = idlehunt::LootBoxPicture(t);
    // At most one of the four loot pictures is on, and a picture index outside 0 to 3 hides them
    // all. This runs even while the pop-up is closed; only the clock text waits for it.
    for (int k = 0; k < 4; ++k) battleui::Show(battleui::Child(autoSpoilImg, {k}), k == picture);
    if (!autoPlayPopupOn) return;
    // Hours, minutes and seconds are split by whole division: 3725 seconds give 01:02:05.
    const std::string clock = engine::format::Number(t / 3600, "D2") + ":" +
                              engine::format::Number((t % 3600) / 60, "D2") + ":" +
                              engine::format::Number(t % 60, "D2");
    battleui::SetText(AutoTimeTxt, (Korean() ? "사냥시간 " : "Hunt Time ") + clock + " (8 Hours)");
}

void TitlePlayScript::PopUpAutoPlay() {
    battleui::Show(PopupBg, true);
    battleui::Show(PopupAutoOb, true);
    autoPlayPopupOn = true;
    Se("IE001");
    const int t = setTime = _TitleManager ? _TitleManager->autoModeTime : 0;
    const int rank = core::Scrambled().GetInt("UserRank");
    // Whole minutes only, as in AutoModeGet: 119 seconds count as one minute.
    const float m = static_cast<float>(t / 60);
    auto slot = [&](int k, bool shown, const std::string& number) {
        engine::GameObject* o = k < static_cast<int>(autoInvenOb.size()) ? autoInvenOb[k].get() : nullptr;
        battleui::Show(battleui::Child(o, {0}), shown);
        battleui::SetText(battleui::Child(o, {1}), shown ? number : "");
    };
    const float rankExp = idlehunt::ExpRate(rank) * m;
    slot(0, rankExp > 0, engine::format::Number(static_cast<double>(rankExp), "#,###"));
    const float gold = idlehunt::GoldRate(rank) * m;
    // Amounts up to exactly 1 leave the slot blank, and larger ones are cut to whole numbers, so
    // 2.7 shows as 2.
    slot(1, gold > 1, engine::format::Thousands(static_cast<int>(gold)));
    const float exp = idlehunt::ExpRate(rank) * m;
    slot(2, exp > 1, engine::format::Thousands(static_cast<int>(exp)));
    // The stone yield is split evenly over six slots. At a rate of 0.5 a minute, 60 minutes make
    // 30, so each slot shows 5.
    const float q = idlehunt::StoneRate(rank) * m / 6.0f;
    for (int k = 3; k < 9; ++k) slot(k, q > 1, std::to_string(static_cast<int>(q)));
}

void TitlePlayScript::AutoModeGet() {
    TitleManager* hub = _TitleManager.get();
    const int t = setTime = hub ? hub->autoModeTime : 0;
    if (t <= 60) {
        PopUpClose();
        return;
    }
    auto& store = core::Scrambled();
    core::AddInt(core::keys::QuestDNum(9), 1);
    Se("IE001");
    // The yield is worked out with the rank held before GetRankExp runs, so a rank-up from this
    // very collection does not raise it.
    const idlehunt::Yield y = idlehunt::Collect(store.GetInt("UserRank"), t / 60);
    TitleReward* rw = _TitleReward.get();
    if (rw) rw->GetGold(y.gold);
    if (rw) rw->GetExp(y.exp);
    GetRankExp(y.exp);
    int icons = 3;
    if (y.stones > 0) {
        // Each of the six stone kinds receives the full y.stones, not a share of it.
        for (int k : {3, 4, 5, 0, 1, 2}) core::AddInt(core::keys::SmeltStorn(k), y.stones);
        for (int k = 0; k < 4; ++k) battleui::Show(battleui::Child(autoSpoilImg, {k}), false);
        // Three icons stand for the amounts that are not stones; the six stone icons join only
        // when stones were paid.
        icons = 9;
    }
    if (hub) hub->DayTimeSet(0);
    Se("IE011");

    // The fly-in of the collected icons toward the top bar.
    if (engine::GameObject* root = autoItmEffOb.get()) {
        engine::Engine& eng = engine::Engine::Current();
        const engine::Camera& cam = eng.input().camera();
        // Screen height in units where the width is 720, divided by 1.65: a 1080 x 2340 screen
        // gives 1560 / 1.65, about 945.
        const float height = static_cast<float>(cam.screenHeight) / static_cast<float>(cam.screenWidth) * 720.0f / 1.65f;
        const engine::Vector3 origin = root->transform().position();
        const auto& children = root->transform().children();
        for (int k = 0; k < icons && k < static_cast<int>(children.size()); ++k) {
            engine::GameObject& icon = children[k]->gameObject();
            auto* image = icon.GetComponent<engine::Image>();
            // The previous collection faded the icon to zero and left it at the path's end, so
            // opacity and position are restored first.
            if (image) image->color.a = 1;
            icon.transform().SetLocalPosition({0, 0, 0});
            const int f = eng.random().Range(0, 200);
            const int g = eng.random().Range(0, 400);
            const float delay = eng.random().Range(0.0f, 1.0f);
            // The path's points are offsets from the effect root.
            const engine::Vector3 mid{static_cast<float>(g - 200 + 150), height * 0.5f + static_cast<float>(f), 0};
            const engine::Vector3 end{300, height, 0};
            engine::DOPath(icon.transform(), {origin, origin + mid, origin + end}, 1)
                .SetEase(engine::Ease::Linear)
                .SetDelay(delay);
            // The fade starts 0.8 seconds into the one-second flight and lasts 0.2, so each icon
            // vanishes just as it arrives.
            if (image) engine::DOFade(*image, 0, 0.2f).SetDelay(delay + 0.8f);
        }
    }
    if (hub) {
        hub->WowOutPoint(8);
        Mark(hub->Server_Money, hub->Server_Quest);
    }
    PopUpClose();
}

void TitlePlayScript::FastAutoGet() {
    Se("IE001");
    setTime += 3600;
    PopUpAutoPlay();
}
