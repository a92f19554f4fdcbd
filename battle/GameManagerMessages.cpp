// The battle's small presentation services: tutorials, refusal messages, info panels, effects and banners.
#include <string>

#include "battle/BattleUi.h"
#include "battle/GameManager.h"
#include "core/SoundManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"
#include "units/UnitParts.h"
#include "units/tanScript.h"

using battleui::Show;

using unitparts::Effect;

namespace {

// Where the hand starts each pointing run, where it points, and how long one run takes.
constexpr engine::Vector3 kHandFrom{-100, -400, 0};
constexpr engine::Vector3 kHandTo{125, 60, 0};
// Three runs take 4.8 seconds and two take 3.2, which fits the 6.2 and 5 seconds their steps last.
// A much longer run would reach into the next step.
constexpr float kHandRun = 1.6f;

}  // namespace

// ---- Tutorials ----
// The overlay's child 0 holds the speech text as its own child 0; child 1 is the pointing hand.

namespace {

// Null when the overlay, a child or the text component is missing; callers then skip the text and
// the tutorial goes on.
engine::Text* SpeechText(const GameManager& gm) {
    if (!gm.TutorialOb) return nullptr;
    engine::Transform* talk = gm.TutorialOb->transform().ChildOrNull(0);
    engine::Transform* line = talk ? talk->ChildOrNull(0) : nullptr;
    return line ? line->gameObject().GetComponent<engine::Text>() : nullptr;
}

engine::GameObject* Hand(const GameManager& gm) {
    if (!gm.TutorialOb) return nullptr;
    engine::Transform* hand = gm.TutorialOb->transform().ChildOrNull(1);
    return hand ? &hand->gameObject() : nullptr;
}

void HandAnimation(const GameManager& gm, const char* animation) {
    if (engine::GameObject* hand = Hand(gm))
        if (auto* model = hand->GetComponent<engine::SkeletonAnimation>())
            model->SetAnimation(0, animation, true);
}

void ShowHand(const GameManager& gm, bool shown) {
    if (engine::GameObject* hand = Hand(gm)) hand->SetActive(shown);
}

// The hand moves from its start point to the map, runs times, each run from the start point.
void PointHand(const GameManager& gm, int runs) {
    engine::GameObject* hand = Hand(gm);
    if (hand == nullptr) return;
    // The tween starts from where the hand is and returns there for each run, so the start point
    // has to be set first.
    hand->transform().SetLocalPosition(kHandFrom);
    engine::DOLocalMove(hand->transform(), kHandTo, kHandRun).SetLoops(runs, engine::LoopType::Restart);
}

// Empties the speech text, types the line of the battle's language, and schedules the next step.
void Say(GameManager& gm, const char* english, const char* korean, float typing, const char* next,
         float after) {
    if (engine::Text* text = SpeechText(gm)) {
        // DOText types over what the text already holds, so the old line is emptied first.
        text->text.clear();
        engine::DOText(*text, gm._Language == 2 ? korean : english, typing);
    }
    // Runs even without a speech text, so the chain still reaches TutorianEnd and the overlay
    // closes. Steps are found by name: renaming one means changing the string passed for it.
    gm.Invoke(next, after);
}

}  // namespace

// Starts a chain of timed steps, each scheduling the next through Say. The delays add up to 3 +
// 6.2 + 4 + 4 + 5 + 4.5 + 2.5 = 29.2 seconds until the overlay closes.
void GameManager::TutorianStart() {
    Show(TutorialOb, true);
    Say(*this, "Monsters are coming soon. Summon the heroes.",
        "몬스터들이 곧 몰려올거에요. 영웅을 소환하세요.", 1.5f, "Tutorian01_01", 3);
}

void GameManager::Tutorian01_01() {
    HandAnimation(*this, "MV03");
    PointHand(*this, 3);
    Say(*this, "Deploy the hero onto the battlefield.", "소환 된 영웅들을 전장에 배치 할 수 있어요.", 1.5f,
        "Tutorian01_02", 6.2f);
}

void GameManager::Tutorian01_02() {
    ShowHand(*this, false);
    Say(*this, "Please set the location according to the hero's ability.",
        "영웅의 능력에 맞게 위치를 잘 정해주세요.", 1.5f, "Tutorian01_03", 4);
}

void GameManager::Tutorian01_03() {
    // The previous step hid the hand. Its pointing runs have ended by now, so it reappears at
    // kHandTo.
    ShowHand(*this, true);
    HandAnimation(*this, "MV01");
    Say(*this, "If you choose a hero, you can check the attack distance.",
        "영웅을 선택하면 공격 거리를 확인 할 수 있답니다.", 1.5f, "Tutorian01_04", 4);
}

void GameManager::Tutorian01_04() {
    HandAnimation(*this, "MV03");
    PointHand(*this, 2);
    Say(*this, "Heroes with the same Spirit Level can be combined.",
        "스피릿 레벨이 같은 영웅들은 합체해서 더욱 강해질 수 있답니다.", 1.5f, "Tutorian01_05", 5);
}

void GameManager::Tutorian01_05() {
    // Moving the hand directly works because the two pointing runs ended after 3.2 of the 5
    // seconds; a running tween would pull it away again.
    if (engine::GameObject* hand = Hand(*this)) hand->transform().SetLocalPosition({200, -200, 0});
    HandAnimation(*this, "MV01");
    Say(*this, "When you're ready, start the monster wave.", "준비가 끝났으면, 몬스터 웨이브를 시작하세요.",
        2, "Tutorian01_06", 4.5f);
}

void GameManager::Tutorian01_06() {
    ShowHand(*this, false);
    Say(*this, "Good luck!", "행운을 빌어요.", 1, "TutorianEnd", 2.5f);
}

// A separate chain of two steps, lasting 6 and 3 seconds, that shares TutorianEnd with the first.
void GameManager::Tutorian02_01() {
    Show(TutorialOb, true);
    Say(*this, "Be careful. I can feel the energy of Boss Monster over there.\nUse your skills well.",
        "조심하세요. 저 편에서 보스 몬스터의 기운이 느껴져요.\n스킬을 잘 사용한다면 이겨 낼 수 있을거에요.",
        3.5f, "Tutorian02_02", 6);
}

void GameManager::Tutorian02_02() {
    ShowHand(*this, false);
    if (engine::Text* text = SpeechText(*this)) text->color = engine::Color(0, 248.0f / 255, 31.0f / 255, 1);
    Say(*this, "※ Boss Monster appears every five stages.", "※ 5 스테이지마다 보스 몬스터가 등장합니다.",
        1.5f, "TutorianEnd", 3);
}

void GameManager::TutorianEnd() { Show(TutorialOb, false); }

// ---- Messages and info panels ----

void GameManager::wrongMessage(const std::string& str) {
    Show(WrongMessageGb, true);
    if (WrongText) WrongText->text = str;
    Invoke("wrongMessageEnd", 2);
}

void GameManager::wrongMessageEnd() { Show(WrongMessageGb, false); }

void GameManager::CardInfoOn() { Show(cardInfoTr, true); }
void GameManager::CardInfoOff() { Show(cardInfoTr, false); }
void GameManager::SkillInfoOn() { Show(skillInfoTr, true); }
void GameManager::SkillInfoOff() { Show(skillInfoTr, false); }

// ---- Effects and banners ----

void GameManager::effSting(const std::string& _str, engine::Vector3 pos) {
    engine::GameObject& eff = Effect(_str, &transform());
    // The position is local, while callers such as LvUpUnit pass world positions; the two agree as
    // long as the controller sits unrotated and unscaled at the origin.
    eff.transform().SetLocalPosition(pos);
    // HeroAutoSetting plays two effects on one spot; just this one brings the sound, so it is
    // heard once.
    if (_str == "Eff/MagicBuffYellow") {
        SoundManager::instance().PlaySe("PE002");
        eff.transform().SetLocalEulerAngles({-90, 0, 0});
    }
}

// An index outside effObjs or an empty entry is ignored without a message. Entry 0 gets the same
// sound and tilt as the yellow buff in effSting.
void GameManager::effStart(int num, engine::Vector3 pos) {
    if (num < 0 || num >= static_cast<int>(effObjs.size()) || !effObjs[static_cast<size_t>(num)].valid())
        return;
    engine::GameObject& eff = engine::Instantiate(effObjs[static_cast<size_t>(num)], pos);
    engine::Destroy(eff, tanScript::kEffectDuration);
    if (num == 0) {
        SoundManager::instance().PlaySe("PE002");
        eff.transform().SetLocalEulerAngles({-90, 0, 0});
    }
}

// Number 54 alone has effects here: a burst with its sound now and the aura of ActiveSkillEff2 one
// second later.
void GameManager::ActiveSkillEff(int _armyNum) {
    if (_armyNum != 54) return;
    Effect("Eff/NovaBlue", &transform()).transform().SetLocalPosition({0, 0, -7});
    SoundManager::instance().PlaySe("etfx_explosion_plasma");
    Invoke("ActiveSkillEff2", 1);
}

void GameManager::ActiveSkillEff2() {
    Effect("Eff/AuraSoftBlue", &transform()).transform().SetLocalPosition({0, 0, -7});
}

// Heroes 3, 52 and 102 use children 0, 1 and 2 of SkillAniOb; another number leaves the children
// as they were.
void GameManager::SkillSpine(int _hero) {
    int shown = -1;
    switch (_hero) {
        case 3:
            shown = 0;
            break;
        case 52:
            shown = 1;
            break;
        case 102:
            shown = 2;
            break;
        default:
            return;
    }
    if (!SkillAniOb) return;
    for (int i = 0; i < 3; ++i) {
        engine::Transform* child = SkillAniOb->transform().ChildOrNull(i);
        if (child == nullptr) continue;
        // The other two children go off in the same pass, so an earlier hero's animation does not
        // stay beside the new one, which plays once without looping.
        child->gameObject().SetActive(i == shown);
        if (i != shown) continue;
        if (auto* model = child->gameObject().GetComponent<engine::SkeletonAnimation>())
            model->SetAnimation(0, _Language == 2 ? "MV_Ko" : "MV_En", false);
    }
}
