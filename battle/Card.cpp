// Hand cards: what a card shows, its slot in the hand, its movement, layering, level-ups and markers.
#include "battle/Card.h"

#include <algorithm>
#include <cmath>

#include "battle/BattleUi.h"
#include "battle/CardTables.h"
#include "battle/GameManager.h"
#include "battle/GameManagerStartRules.h"
#include "battle/Platform.h"
#include "core/GameData.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"

using battleui::Show;

namespace {

// Carries a hand card from dealing to removal. InitCard dresses the card and starts its first
// slide; Update then moves it from targetPosition, the start, to defaultPosition, the end, and on
// arrival either settles it and tries a merge or removes it. A card selected by a tap waits in
// Update for the next press, which picks its target. The marker methods find cards and platforms
// by tag and show where the card may go.
constexpr float kSlideSpeed = 7;    // slots reached in 1/7 s
constexpr float kFlightSpeed = 15;  // targets reached in 1/15 s
constexpr int kPressedOrder = 11;

}  // namespace

Card::Card() = default;

// Looked up afresh at each use and may be null, so callers test it.
GameManager* Card::Controller() { return GameData::Instance().gameManager; }

// Up to five cards keep a fixed step of 1.2, so slot 4 lies at 2.4. Larger hands squeeze into the
// same width: six cards step by 4.8 / 5 = 0.96, and slot 5 lies at 2.4 again. The first branch
// also keeps a one-card hand from dividing by zero.
float Card::SlotX(int slot, int handCount) {
    if (handCount <= 5) return -2.4f + 1.2f * static_cast<float>(slot);
    return -2.4f + 4.8f * static_cast<float>(slot) / static_cast<float>(handCount - 1);
}

engine::Vector3 Card::SlotPosition() const {
    // Without a controller the card counts as the last of its hand, so the hand size is myPosNum +
    // 1.
    const GameManager* gm = Controller();
    return {SlotX(myPosNum, gm ? gm->cardNum : myPosNum + 1), kHandY, 0};
}

void Card::Inspect(engine::FieldList& in) const { engine::ShowFields(in, *this, InspectedFields()); }

void Card::Start() { CurrentAnimation = "ST"; }

void Card::InitCard(int num, int _cardNum, int _Lv) {
    myPosNum = num;
    cardNum = _cardNum;
    // This end point uses the five-card step whatever the hand size: slot 2 gives x = 0.
    // CradReSet2 can still re-aim the card during the slide, as it accepts the state up.
    defaultPosition = {1.2f * static_cast<float>(num) - 2.4f, kHandY, 0};
    // The slide starts where the object stands now, so the caller places it before calling
    // InitCard.
    targetPosition = transform().position();
    currentState = CardState::up;
    CurrentAnimation = "UP";
    gameObject().name = "Card" + core::keys::Pad3(_cardNum);

    auto& scrambled = core::Scrambled();
    std::string model;
    if (IsHeroCard()) {
        if (HeroNameTxt) HeroNameTxt->text = GameData::Instance().HeroNameSet3(cardNum);
        if (CardChSprite) CardChSprite->sprite = cardtables::HeroPortrait(cardNum);
        model = cardtables::HeroModel(cardNum);
        cardRank = scrambled.GetInt(core::keys::HeroRank(cardNum));
    } else {
        const int artifact = cardNum - 1000;
        if (HeroNameTxt) HeroNameTxt->text = GameData::Instance().ArtifactNameSet(artifact);
        if (CardChSprite) CardChSprite->sprite = cardtables::ArtifactPortrait(artifact);
        model = cardtables::HeroModel(1);
        // StateSetting below looks the artifact's values up by this code, so it has to be set
        // first.
        cardRank = startrules::ArtifactRankCode(scrambled.GetInt(core::keys::ArtiRank(artifact)));
        if (StarSprite) StarSprite->gameObject().SetActive(false);
    }
    // A hero card shows the plus overlay at ranks 2, 4, 6, 8, 10 and 12, so rank 3 hides it; an
    // artifact card shows it at any rank.
    const bool evenRank = cardRank >= 2 && cardRank <= 12 && cardRank % 2 == 0;
    if (FrontSprite) FrontSprite->gameObject().SetActive(!IsHeroCard() || evenRank);
    if (CardBgSprite) CardBgSprite->sprite = cardtables::FrameSprite(cardRank);
    cardLv = _Lv;
    if (LvTxt) LvTxt->text = std::to_string(cardLv);

    engine::GameObject& body = engine::Instantiate(model, &transform());
    body.transform().SetLocalPosition({0, 0, 1});
    auto& skeleton = body.GetOrAddComponent<engine::SkeletonAnimation>();
    if (skeleton.skeleton.empty()) skeleton.skeleton = model;
    skeleton.SetAnimation(0, "MV", true);
    // The model stays hidden until ShowHeld swaps it with the card face.
    body.SetActive(false);
    skeletonAnimation = body.ref();
    Show(attackCircle, false);

    CardOrderLayerReset();
    // Has to come before the icon and colours below, which are picked by the hero_attribute it
    // fills in.
    StateSetting();
    if (PropertySprite) PropertySprite->sprite = cardtables::PropertySprite(static_cast<int>(hero_attribute));
    const engine::Color attributeColour = cardtables::PropertyColour(static_cast<int>(hero_attribute));
    for (engine::SpriteRenderer* part : {PropertySprite.get(), CardChSprite.get()})
        if (part) part->standIn.color = attributeColour;
}

// Works from the card's id and, for artifacts, its rank; cardLv plays no part in it.
void Card::StateSetting() {
    if (!IsHeroCard()) {
        ArtifactStateSetting();
        return;
    }
    hero_atkRng = cardtables::BaseRange(cardNum);
    hero_atkRngX = hero_atkRng / 100;
    hero_atkRngY = hero_atkRng / 100;
    // A base range of 300 makes hero_atkRngX 3 and the scale 3 / 10 * 0.33333, about 0.1.
    if (attackRange)
        attackRange->transform().SetLocalScale(
            {hero_atkRngX / 10 * 0.33333f, hero_atkRngY / 10 * 0.33333f, 0});
    // A negative result means no attribute was found, and hero_attribute keeps the value it had.
    if (const int attribute = Platform::AttributeOf(cardNum); attribute >= 0)
        hero_attribute = static_cast<float>(attribute);
}

// All sprites of one card share the slot number as their order, so the order separates cards but
// not the parts of one card; the depths set afterwards do that.
void Card::CardOrderLayerReset() {
    for (auto* sprite : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->sortingOrder = myPosNum;
    CardOrderLayerPosition();
}

void Card::CardOrderLayerPosition() {
    // The face's parts stand in front of each other: frame, portrait, plus overlay, then icon, star and name.
    const std::pair<SpriteRef, float> parts[] = {
        {CardBgSprite, 0}, {CardChSprite, -1}, {FrontSprite, -2}, {PropertySprite, -3}, {StarSprite, -3}};
    for (const auto& [sprite, depth] : parts)
        if (sprite) sprite->transform().SetLocalPositionZ(depth);
    // These two are object references, not sprites, so they cannot go in the table above.
    if (StarSprite2) StarSprite2->transform().SetLocalPositionZ(-3);
    if (nameCanvas) nameCanvas->transform().SetLocalPositionZ(-3);
}

// Changes the number alone; the slide to the new slot starts with CradReSet2, which reads myPosNum
// through SlotPosition.
void Card::CradReSet() { --myPosNum; }

void Card::CradReSet2() {
    if (removed_) return;
    // A held, selected or vanishing card keeps what it is doing; it finds its new slot when it goes home.
    if (currentState != CardState::none && currentState != CardState::up) return;
    // Restarting from the present position with fTime at 0 lets a card caught in mid-slide change
    // course without a jump.
    targetPosition = transform().position();
    defaultPosition = SlotPosition();
    fTime = 0;
    currentState = CardState::up;
    CurrentAnimation = "UP";
}

void Card::Update() {
    GameManager* gm = Controller();
    // Game over freezes the card where it is, even halfway through a slide.
    if (gm && gm->gameOverOn) return;
    switch (currentState) {
        case CardState::up:
        case CardState::dead: {
            fTime += engine::Time::deltaTime();
            const float speed = currentState == CardState::up ? kSlideSpeed : kFlightSpeed;
            // After 0.1 s a slide has t = 0.7, while a flight would have 1.5 and is held at 1, its
            // end point.
            const float t = std::min(1.0f, speed * fTime);
            engine::Vector3 p = engine::Vector3::Lerp(targetPosition, defaultPosition, t);
            // The depth is kept from the transform, since the end points carry a z of their own
            // that would replace it.
            p.z = transform().localPosition().z;
            transform().SetLocalPosition(p);
            if (t < 1) return;
            fTime = 0;
            if (currentState == CardState::up) {
                // The card is put to rest before SumCardAuto runs, so a state set by that call is
                // not overwritten here.
                currentState = CardState::none;
                CurrentAnimation = "ST";
                SumCardAuto();
            } else {
                if (gm) gm->effStart(0, {p.x, p.y - 1, p.z});
                removeCard();
            }
            return;
        }
        case CardState::click: {
            auto& input = engine::Engine::Current().input();
            // The frame of the selecting tap is skipped, so that same press cannot also choose the
            // target.
            if (!input.GetMouseButtonDown() || engine::Time::frameCount() == clickFrame_) return;
            const engine::Vector3 p = engine::Input::MouseWorldPosition();
            // A press within 0.3 of MdownPosition on both axes counts as a new press on the card
            // itself: with (0, -5.5) stored, (0.2, -5.4) goes to Press and (0.5, -5.5) is taken as
            // a target.
            if (std::fabs(p.x - MdownPosition.x) <= 0.3f && std::fabs(p.y - MdownPosition.y) <= 0.3f) {
                fTime = 0;
                currentState = CardState::none;
                CurrentAnimation = "ST";
                Press(p);
                return;
            }
            AllColorDefult();
            // CardSumSet judges the card by where it stands, so the move to the pressed point
            // comes first.
            transform().SetLocalPosition({p.x, p.y, 0});
            CardSumSet();
            return;
        }
        case CardState::none:
        case CardState::move:
            return;
    }
}

void Card::removeCard() {
    // Keeps a second call from reporting the same slot to the controller again.
    if (removed_) return;
    removed_ = true;
    // Stops the colour and scale tweens that cardLvUp may have left running on these objects
    // before they are destroyed.
    if (LvTxt) engine::Tweens::Kill(LvTxt->gameObject());
    if (StarSprite) engine::Tweens::Kill(StarSprite->gameObject());
    // Out of every search of the hand at once; the object itself goes at the end of the frame.
    gameObject().tag = "Untagged";
    for (auto* collider : gameObject().GetComponentsInChildren<engine::Collider2D>(true))
        collider->enabled = false;
    if (GameManager* gm = Controller()) {
        gm->RangeCard(myPosNum);
        gm->ArmySkillTrue();
    }
    engine::Destroy(gameObject());
}

void Card::cardLvUp(int _lv) {
    cardLv += _lv;
    if (LvTxt) {
        LvTxt->text = std::to_string(cardLv);
        engine::DOColor(*LvTxt, engine::Color(0, 1, 0), 0.35f);
        // Each delay equals the length of the tween before it, so the way back starts as the way
        // out ends; change them together. Text and star both finish after 0.45 s.
        engine::DOColor(*LvTxt, engine::Color::white(), 0.1f).SetDelay(0.35f);
    }
    if (StarSprite) {
        engine::Transform& star = StarSprite->transform();
        engine::DOScale(star, engine::Vector3(1.5f, 1.5f, 1.5f), 0.3f).SetEase(engine::Ease::OutQuad);
        engine::DOScale(star, engine::Vector3(1, 1, 1), 0.15f).SetDelay(0.3f).SetEase(engine::Ease::InQuad);
    }
    StateSetting();
}

void Card::ShowHeld(bool overField) {
    Show(cardObject, !overField);
    Show(skeletonAnimation, overField);
    Show(attackCircle, overField);
}

// ---- Markers ----

void Card::colorDefult() {
    // The three colour methods set both markers each time, so at most one is left showing.
    Show(PossibleOb, false);
    Show(ImPossibleOb, false);
}

void Card::colorRed() {
    Show(PossibleOb, false);
    Show(ImPossibleOb, true);
}

void Card::colorGreen() {
    Show(PossibleOb, true);
    Show(ImPossibleOb, false);
}

namespace {

template <class T, class Fn>
void ForEachTagged(const char* tag, Fn fn) {
    // Objects that carry the tag but lack the component T are passed over.
    for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag(tag))
        if (T* t = o->GetComponent<T>()) fn(*t);
}

}  // namespace

// An enhancer needs an occupied platform of its attribute: 1005 fits attribute 1. A hero card fits
// an empty platform or its own hero at the same or a lower level: a level 3 card fits levels 2 and
// 3, not 4.
bool Card::FitsPlatform(const Platform& platform) const {
    if (IsEnhancer()) return platform.ArmyInfo > 0 && platform.hero_attribute == cardNum - 1004;
    return platform.ArmyInfo == 0 || (platform.ArmyInfo == cardNum && platform.ArmyLv <= cardLv);
}

void Card::CardColor() {
    engine::Vector3 slot = SlotPosition();
    slot.z = transform().localPosition().z;
    transform().SetLocalPosition(slot);
    // Red goes on the whole hand first and the exceptions are painted over it, so this pass must
    // stay ahead of the others. Artifacts other than enhancers leave the hand red.
    ForEachTagged<Card>("Card", [](Card& c) { c.colorRed(); });
    if (IsHeroCard()) {
        // The partners are cards of the same hero and level; a level 2 card does not mark a level
        // 3 one.
        ForEachTagged<Card>("Card", [this](Card& c) {
            if (&c == this)
                c.colorDefult();
            else if (c.cardNum == cardNum && c.cardLv == cardLv)
                c.colorGreen();
        });
    } else if (IsEnhancer()) {
        ForEachTagged<Card>("Card", [this](Card& c) {
            if (c.IsHeroCard() && Platform::AttributeOf(c.cardNum) == cardNum - 1004) c.colorGreen();
        });
    }
}

void Card::PlatformColor() {
    if (IsHeroCard()) {
        ForEachTagged<Platform>("Platform", [this](Platform& p) {
            if (p.ArmyInfo == 666) return;
            if (FitsPlatform(p))
                p.colorGreen();
            else
                p.colorRed();
        });
    } else if (IsEnhancer()) {
        ForEachTagged<Platform>("Platform", [this](Platform& p) {
            if (FitsPlatform(p))
                p.colorGreen();
            else
                p.colorRed();
        });
    }
}

void Card::AllColorDefult() {
    ForEachTagged<Platform>("Platform", [](Platform& p) {
        if (p.ArmyInfo != 666) p.colorDefult();
    });
    ForEachTagged<Card>("Card", [](Card& c) { c.colorDefult(); });
}
