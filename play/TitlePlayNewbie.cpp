// The play page's hero-levelling tutorial and the newcomer quest chain with its analytics events.
#include <string>

#include "battle/BattleUi.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/Stores.h"
#include "heroes/TitleHeroScript.h"
#include "lobby/Exclamation.h"
#include "lobby/LobbyUi.h"
#include "lobby/NestedScrollManager.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Tween.h"
#include "platform/services/Analytics.h"
#include "play/NewbieQuestTable.h"
#include "play/TitlePlayScript.h"

using lobbyui::Korean;
using lobbyui::Se;

namespace {

// One line of the tutorial. TutorianStart picks the entry by gi_Tutorial and moves on by one each
// time it is called.
struct TutorialStep {
    const char* kr;
    const char* en;
    float handDelay;  // 0: no hand
};
constexpr TutorialStep kTutorial[5] = {
    {"이제는 영웅들의 레벨을 올려볼거에요. 함께 가볼까요?", "Now I'm going to level up the heroes. Shall we go together?", 1},
    {"골드와 영웅 경험치를 사용하여 영웅들의 레벨을 올릴 수 있어요.",
     "The level of heroes can be raised using Gold and Hero-EXP.", 1.5f},
    {"레벨이 오르면 영웅들이 강해진답니다.", "As the level goes up, heroes become stronger.", 0.5f},
    {"그럼, 영웅들이 얼마나 강해 졌는지 확인해 볼까요?", "Then shall we check how strong the heroes have become?", 0.5f},
    {"다음 스테이지에 도전해보도록 해요.", "Let's try the next stage.", 0},
};
// The hand of each step: down hand or not, and its place.
struct Hand {
    bool down;
    float x, y;
};
// One entry fewer than kTutorial: its last step has a handDelay of 0 and so never asks for a hand.
constexpr Hand kTutorialHands[4] = {{true, 150, 100}, {false, 150, -440}, {false, 125, -245}, {true, -20, 100}};
}  // namespace

void TitlePlayScript::ShowHand(bool down, float x, float y) {
    const ObjectRef& hand = down ? NewbieHandDownOb : NewbieHandOb;
    // The hand object itself stays put; its child 0 is moved, in coordinates local to that object.
    if (engine::GameObject* point = battleui::Child(hand, {0}))
        point->transform().SetLocalPosition({x, y, 0});
    battleui::Show(hand, true);
}

void TitlePlayScript::TutorianStart() {
    battleui::Show(TutorialOb, true);
    engine::GameObject* textObject = battleui::Child(TutorialOb, {0, 0});
    battleui::SetText(textObject, "");
    // Removes the hand left by the previous step, since the next one may need the other hand
    // object or none.
    TutorianHandEnd();
    engine::Tweens::Kill("3");
    const int step = gi_Tutorial;
    // After the five steps the next call just closes the tutorial. The counter still goes up, from
    // 5 to 6.
    if (step >= 5) {
        TutorianEnd();
        ++gi_Tutorial;
        return;
    }
    NestedScrollManager* pager = nestedScrollManager.get();
    if (step == 1 && pager) pager->TabClick(3);
    if (step == 4 && pager) pager->TabClick(2);
    TitleHeroScript* hero = _TitleManager && _TitleManager->_TitleHero
                                ? _TitleManager->_TitleHero->GetComponent<TitleHeroScript>()
                                : nullptr;
    // The hero page is driven directly by the tutorial: step 2 performs a level-up, and step 3
    // opens the information of entry 0. Step 1 has already turned to tab 3.
    if (step == 2 && hero) hero->HeroLvUp();
    if (step == 3 && hero) hero->PopUp_Info(0);
    if (kTutorial[step].handDelay > 0) Invoke("TutorianHand", kTutorial[step].handDelay);
    if (auto* text = battleui::Part<engine::Text>(textObject)) {
        text->supportRichText = true;
        engine::DOText(*text, Korean() ? kTutorial[step].kr : kTutorial[step].en, 1.5f).SetId(3);
    }
    // Raised before the delayed TutorianHand runs, which therefore looks one entry back.
    ++gi_Tutorial;
}

void TitlePlayScript::TutorianHand() {
    if (gi_Tutorial < 1 || gi_Tutorial > 4) return;
    // For step 0 the counter already reads 1, so entry 0 is used: the down hand at 150, 100. The
    // range test above keeps the index within the four entries.
    const Hand& h = kTutorialHands[gi_Tutorial - 1];
    ShowHand(h.down, h.x, h.y);
}

void TitlePlayScript::TutorianHandEnd() {
    battleui::Show(NewbieHandOb, false);
    battleui::Show(NewbieHandDownOb, false);
}

void TitlePlayScript::TutorianEnd() { battleui::Show(TutorialOb, false); }

// Gives the timed call a method without arguments; passing 0 means redraw without acting.
void TitlePlayScript::NewbieQuestList() { NewbieQuest(0); }

void TitlePlayScript::NewbieQuest(int _Qnum) {
    const int a = core::Scrambled().GetInt("NewbieQ");
    // The stored number is the index of the current quest, 0 to 17. Once it passes 17 the chain is
    // finished, so the panel is hidden and the scheduled refresh is cancelled. This also guards
    // the index into kChain.
    if (a > 17 || a < 0) {
        battleui::Show(NewbieQuestOb, false);
        CancelInvoke("NewbieQuestList");
        return;
    }
    const newbie::Step& step = newbie::kChain[a];
    battleui::SetText(battleui::Child(NewbieQuestOb, {1}),
                      (Korean() ? "뉴비 퀘스트 [" : "Newbie Quest [") + std::to_string(a + 1) + "/18]");
    for (int k = 0; k < 4; ++k) battleui::Show(battleui::Child(NewbieQuestOb, {5, k}), k == step.icon);
    battleui::SetText(battleui::Child(NewbieQuestOb, {3}), step.label);
    const int p = newbie::Progress(a);
    const bool done = p >= step.goal;
    std::string goal = GameData::Instance().NewbieQuestName(a + 1);
    // The last two quests, 16 and 17, show their name without a progress count.
    if (a < 16) goal += " (" + std::to_string(p) + "/" + std::to_string(step.goal) + ")";
    battleui::SetText(battleui::Child(NewbieQuestOb, {2}), goal);
    battleui::Show(battleui::Child(NewbieQuestOb, {0}), done);
    if (TitleManager* hub = _TitleManager.get())
        if (Exclamation* marks = hub->_Exclamation.get()) {
            if (done)
                marks->WowIn(10);
            else
                marks->WowOut(10);
        }
    // A refresh ends here. Only a press, with a positive number, goes on to claim the reward or
    // guide the player.
    if (_Qnum <= 0) return;
    if (done) {
        NewbieQuestGet();
        return;
    }
    // Quests 16 and 17 have no guidance to give, so an unfinished press on them does nothing more.
    if (a > 15) return;
    if (step.page >= 0)
        if (NestedScrollManager* pager = nestedScrollManager.get()) pager->TabClick(step.page);
    // These two quests point at something in the shop list, so it is scrolled there: 1 is the top,
    // 0.59 somewhat above the middle. The true argument also finds the list while it is inactive.
    if (a == 3 || a == 7)
        if (engine::GameObject* shop = titleShop.get())
            if (auto* list = shop->GetComponentInChildren<engine::ScrollRect>(true))
                list->verticalNormalizedPosition = a == 3 ? 1.0f : 0.59f;
    if (step.handDelay > 0) Invoke("NewbieQuestHand", step.handDelay);
    if (step.handsEnd > 0) Invoke("NewbieQuestHandEnd", step.handsEnd);
}

void TitlePlayScript::NewbieQuestGet() {
    Se("IE001");
    // Checks the range but not the progress; NewbieQuest has compared progress with the goal
    // before it calls this.
    const int a = core::Scrambled().GetInt("NewbieQ");
    if (a < 0 || a > 17) return;
    const newbie::Step& step = newbie::kChain[a];
    if (TitleReward* rw = _TitleReward.get()) {
        // Quest 16 pays with an artifact draw in place of the type and amount in its table entry.
        if (a == 16) {
            rw->ShowRewardsArtifact();
        } else {
            rw->Reward(step.rewardType, step.amount);
            rw->ShowReward();
        }
    }
    core::Scrambled().SetInt("NewbieQ", a + 1);
    // Redraws with the next quest. It must pass 0: a positive number would claim again at once if
    // that quest were already complete.
    NewbieQuest(0);
    if (auto* analytics = engine::Engine::Current().Get<services::Analytics>())
        analytics->LogEvent("NewbieQuest", "Clear", a + 1);
    if (TitleManager* hub = _TitleManager.get()) {
        Mark(hub->Server_Event, hub->Server_Money);
        hub->SarverSaveTime = 0;
    }
}

void TitlePlayScript::NewbieQuestHand() {
    // Reads the quest again when the delay runs out, so the hand fits the quest current at that
    // moment. Quests without a case get no hand.
    switch (core::Scrambled().GetInt("NewbieQ")) {
        case 0: ShowHand(false, -240, -610); break;
        case 2: ShowHand(true, 0, 270); break;
        case 4:
        case 15: ShowHand(false, 150, -440); break;
        case 5: ShowHand(false, 280, -200); break;
        case 11: ShowHand(false, 260, -320); break;
        case 12: ShowHand(false, 260, -420); break;
        default: break;
    }
}

void TitlePlayScript::NewbieQuestHandEnd() {
    battleui::Show(NewbieHandOb, false);
    battleui::Show(NewbieHandDownOb, false);
}
