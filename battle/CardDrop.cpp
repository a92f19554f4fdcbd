// Hand cards under the player's finger: press, drag over the field, release or tap, and what a drop does.
#include <algorithm>
#include <cmath>

#include "battle/BattleUi.h"
#include "battle/Card.h"
#include "battle/GameManager.h"
#include "battle/Platform.h"
#include "core/Stores.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics2D.h"

using battleui::Show;

namespace {

// World units, tested on x and y separately, so the tap zone is a square reaching 0.3 each way
// from the press point.
constexpr float kTapReach = 0.3f;

// Shown when two hand cards of one hero differ in level, or when the hero on the platform is above
// the card's level. A hero below it trades levels instead.
const char* SameLevelMessage() {
    return core::Korean() ? "스피릿 레벨이 동일한 영웅들만 합체할 수 있습니다."
                          : "You can only combine heroes of the identical Spirit Level.";
}

const char* DeployedMessage() {
    return core::Korean() ? "이미 동일한 영웅이 배치되어 있습니다." : "An identical hero is already deployed.";
}

bool Near(engine::Vector3 a, engine::Vector3 b) {
    return std::fabs(a.x - b.x) <= kTapReach && std::fabs(a.y - b.y) <= kTapReach;
}

}  // namespace

// Levels an enhancer card adds. Cards 1004, 1005 and 1006 serve attributes 0, 1 and 2 (cardNum -
// 1004), and the cast drops any fraction of the stored float. Other cards give 0.
int Card::EnhanceBonus() const {
    switch (cardNum) {
        case 1004:
            return static_cast<int>(af_hero_strHeroEnhance);
        case 1005:
            return static_cast<int>(af_hero_dexHeroEnhance);
        case 1006:
            return static_cast<int>(af_hero_intHeroEnhance);
        default:
            return 0;
    }
}

// ---- Pointer input ----

void Card::OnPointerDown(const engine::PointerEvent& e) {
    GameManager* gm = Controller();
    // Only a card at rest ("ST") can be picked up. "ST" becomes "MV" here, and drag and release
    // both require "MV", so a refused press also disables the rest of the gesture.
    if ((gm && gm->gameOverOn) || CurrentAnimation != "ST") return;
    Press(e.world);
}

void Card::Press(engine::Vector3 pointer) {
    currentState = CardState::move;
    CurrentAnimation = "MV";
    for (auto* sprite : gameObject().GetComponentsInChildren<engine::SpriteRenderer>(true))
        sprite->sortingOrder = 11;
    CardOrderLayerPosition();
    // OnPointerUp measures the release against this point to tell a tap from a drop.
    MdownPosition = pointer;
    CardColor();
    if (!IsHeroCard())
        if (GameManager* gm = Controller()) gm->artifactSlotOn(cardNum);
}

void Card::OnDrag(const engine::PointerEvent& e) {
    GameManager* gm = Controller();
    if ((gm && gm->gameOverOn) || CurrentAnimation != "MV") return;
    CardOrderLayerPosition();
    float x = e.world.x;
    float y = e.world.y;
    // y follows the finger and picks the zone below. drawnY is where the card is drawn, lifted so
    // that it stays visible above the finger.
    float drawnY = y;
    engine::Transform& t = transform();
    if (IsHeroCard()) {
        // Hero cards are kept within 2.6 of the centre and not below -5.3. Other cards follow the
        // finger freely.
        x = std::clamp(x, -2.6f, 2.6f);
        y = std::max(y, -5.3f);
        drawnY = y;
    }
    if (IsHeroCard() || IsEnhancer()) {
        if (y > -3.5f && y < -2.5f) {
            // Between -3.5 and -2.5 the card shrinks from full size to two thirds while it rises.
            // At y = -3 shrink is 0.5 / 3 = 0.167, so the scale is 0.833 and the card is drawn at
            // -2.667.
            const float shrink = (y + 3.5f) / 3;
            t.SetLocalScale({1 - shrink, 1 - shrink, 1});
            drawnY = y + 2 * shrink;
        } else if (y >= -2.5f) {
            if (IsHeroCard()) {
                // Over the field a hero card returns to full size in its held look, 0.7 above the
                // finger.
                t.SetLocalScale({1, 1, 1});
                ShowHeld(true);
                drawnY = y + 0.7f;
            } else {
                // Same scale and lift as the shrinking zone reaches at -2.5, so an enhancer does
                // not jump when it crosses that line.
                t.SetLocalScale({0.6666666f, 0.6666666f, 1});
                drawnY = y + 0.6666667f;
            }
        } else if (IsHeroCard() && !(t.localScale() == engine::Vector3(1, 1, 1))) {
            // A hero card brought back below -3.5 gets its hand look again. The scale test skips
            // this work while the card has not left full size.
            t.SetLocalScale({1, 1, 1});
            ShowHeld(false);
        }
    }
    if (y > -4.3f && gm) gm->artifactSumOn();
    t.SetLocalPosition({x, drawnY, 0});

    Platform* hovered = nullptr;
    if (IsHeroCard() || IsEnhancer()) {
        // The overlap is taken at the drawn point, not at the finger, so the highlighted platform
        // is the one under the picture of the card.
        for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll({x, drawnY})) {
            engine::GameObject& o = hit->gameObject();
            if (o.tag != "Platform") continue;
            Platform* p = o.GetComponent<Platform>();
            // Platforms marked 666 get no fit colour. CardSumSet removes a card dropped on one
            // instead of deploying it.
            if (!p || p->ArmyInfo == 666) continue;
            if (FitsPlatform(*p))
                p->colorGreen();
            else
                p->colorRed();
            hovered = p;
        }
    }
    Platform* remembered = PlatformOb ? PlatformOb->GetComponent<Platform>() : nullptr;
    // Colours are reset only when the hovered platform changes. This also covers leaving the last
    // platform, when hovered is null and the reference is cleared.
    if (hovered != remembered) {
        if (remembered) remembered->colorDefult();
        PlatformOb = hovered ? hovered->gameObject().ref() : ObjectRef{};
    }
}

void Card::OnPointerUp(const engine::PointerEvent& e) {
    GameManager* gm = Controller();
    if ((gm && gm->gameOverOn) || CurrentAnimation != "MV") return;
    MupPosition = e.world;
    // A release near the press point counts as a tap and leaves the card selected ("CK"). Anything
    // farther away is a drop, and CardSumSet decides the outcome.
    if (Near(MupPosition, MdownPosition)) {
        currentState = CardState::click;
        CurrentAnimation = "CK";
        MdownPosition = e.world;
        clickFrame_ = static_cast<int>(engine::Time::frameCount());
        CardColor();
        PlatformColor();
        // Blocks hero skill taps while the card is selected. The drop branch goes the other way,
        // as CardSumSet calls ArmySkillTrue.
        if (gm) gm->ArmySkillOk = false;
    } else {
        CardSumSet();
    }
    if (gm) gm->artifactSumOff();
    if (!IsHeroCard()) {
        if (gm) gm->atrifactSlotOff();
        CardOrderLayerReset();
    }
}

// ---- Where a card goes ----

void Card::FlyInto(engine::Vector3 target) {
    currentState = CardState::dead;
    CurrentAnimation = "DT";
    // Despite the names, targetPosition holds the start of the flight and defaultPosition its end.
    // GoHome fills them the same way.
    targetPosition = transform().position();
    defaultPosition = target;
    fTime = 0;
}

void Card::GoHome() {
    GameManager* gm = Controller();
    engine::Transform& t = transform();
    // A tapped card is put straight onto its slot, so its flight starts and ends at the same
    // point.
    if (CurrentAnimation == "CK") t.SetLocalPosition(SlotPosition());
    if (IsEnhancer() && gm) gm->atrifactSlotOff();
    targetPosition = t.position();
    defaultPosition = SlotPosition();
    fTime = 0;
    currentState = CardState::up;
    CurrentAnimation = "UP";
    t.SetLocalScale({1, 1, 1});
    ShowHeld(false);
    Show(cardObject, true);
    CardOrderLayerReset();
    if (gm) gm->RangeCardReSetting();
}

// Resolves a drop at the card's drawn position. Overlaps are tried in the order the physics query
// returns them: a target that takes the card returns, one that refuses it continues to the next,
// and with no taker the card goes home.
void Card::CardSumSet() {
    GameManager* gm = Controller();
    if (!gm || removed_) return;
    gm->ArmySkillTrue();
    AllColorDefult();
    const engine::Vector3 at = transform().position();
    const bool fieldCard = IsHeroCard() || IsEnhancer();
    for (engine::Collider2D* hit : engine::Physics2D::OverlapPointAll(at.xy())) {
        engine::GameObject& o = hit->gameObject();
        // The card itself, however it overlaps, is never its own target.
        if (&o == &gameObject()) continue;
        if (o.tag == "artifactButton") {
            if (IsEnhancer()) {
                // An enhancer stays where it was let go; a released one rests there and can be picked up
                // again.
                if (currentState == CardState::move) {
                    currentState = CardState::none;
                    CurrentAnimation = "ST";
                }
                return;
            }
            // Hero cards skip ArtifactStart and fly into the button. For an artifact card, a true
            // result sends it back to the hand and false uses it up.
            if (!IsHeroCard() && ArtifactStart()) {
                GoHome();
                return;
            }
            FlyInto(o.transform().position());
            return;
        }
        if (o.tag == "sumButton") {
            FlyInto(o.transform().position());
            // The mana refund is paid only while atifactOn is false.
            if (!gm->atifactOn) gm->CardMpGet();
            return;
        }
        if (o.tag == "Card") {
            Card* other = o.GetComponent<Card>();
            // A card already flying into a merge or leaving the hand takes no part in another one.
            if (!other || other->removed_ || other->currentState == CardState::dead) continue;
            // The card lying in the hand survives and gains a level, while the dropped one is used
            // up: 3 onto 3 leaves one card of level 4.
            if (IsHeroCard() && other->IsHeroCard() && other->cardNum == cardNum) {
                if (other->cardLv != cardLv) {
                    gm->wrongMessage(SameLevelMessage());
                    continue;
                }
                other->cardLvUp(1);
                FlyInto(o.transform().position());
                return;
            }
            // An enhancer works only on a hero of its own attribute; card 1005, for example, needs
            // attribute 1.
            if (IsEnhancer() && other->IsHeroCard() &&
                Platform::AttributeOf(other->cardNum) == cardNum - 1004) {
                other->cardLvUp(EnhanceBonus());
                FlyInto(o.transform().position());
                gm->artifactSumOff();
                gm->atrifactSlotOff();
                return;
            }
            continue;
        }
        if (o.tag == "Platform" && fieldCard) {
            Platform* p = o.GetComponent<Platform>();
            if (!p) continue;
            if (p->ArmyInfo == 666) {
                removeCard();
                return;
            }
            const engine::Vector3 platformAt = o.transform().position();
            if (IsEnhancer()) {
                // Empty platforms and heroes of another attribute are passed over without a
                // message, so the enhancer can still return to the hand.
                if (p->ArmyInfo <= 0 || p->hero_attribute != cardNum - 1004) continue;
                // The platform record is updated first, then LvUpUnit passes the level to the hero
                // itself, found by id and spawn number. The sum is capped at kMaxLevel.
                p->SettingUnit(p->ArmyInfo, std::min(Platform::kMaxLevel, p->ArmyLv + EnhanceBonus()));
                p->colorDefult();
                gm->LvUpUnit(p->ArmyInfo, p->ArmyLv, p->ArmySpwnNum);
                gm->artifactSumOff();
                gm->atrifactSlotOff();
                CardOrderLayerReset();
                removeCard();
                return;
            }
            if (p->ArmyInfo == cardNum) {
                if (p->ArmyLv == cardLv) {
                    MergeIntoHero(*gm, *p);
                    return;
                }
                // After a trade the card still exists with the hero's former level, so the search
                // goes on and normally ends in GoHome.
                if (p->ArmyLv < cardLv) {
                    TradeWithHero(*gm, *p);
                    continue;
                }
                gm->wrongMessage(SameLevelMessage());
                continue;
            }
            if (p->ArmyInfo != 0) continue;
            auto& field = gm->setArmy;
            // setArmy lists the deployed hero ids, with 0 for a free place. A hero already listed
            // cannot be deployed twice.
            if (std::find(field.begin(), field.end(), cardNum) != field.end()) {
                gm->wrongMessage(DeployedMessage());
                continue;
            }
            // With all five places taken the platform is passed over silently.
            auto free = std::find(field.begin(), field.end(), 0);
            if (free == field.end()) continue;
            *free = cardNum;
            currentState = CardState::dead;
            CurrentAnimation = "DT";
            // The number must be on the platform before SpawnUnit runs. Later level changes use it
            // to find this hero.
            p->ArmySpwnNum = gm->spawnArmyNum + 1;
            p->SettingUnit(cardNum, cardLv);
            p->colorDefult();
            gm->SpawnUnit(o, cardNum, cardLv);
            gm->effSting("Eff/MagicBuffYellow", platformAt);
            gm->effSting("Eff/MagicCircleYellow", platformAt);
            removeCard();
            return;
        }
    }
    GoHome();
}

// Merges without a drag: first with an equal card in the hand, then with the same hero on the
// field. It never deploys to an empty platform and shows no refusal messages.
void Card::SumCardAuto() {
    GameManager* gm = Controller();
    if (!gm || removed_) return;
    if (IsHeroCard()) {
        for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag("Card")) {
            Card* other = o->GetComponent<Card>();
            if (!other || other == this || other->removed_ || other->currentState == CardState::dead)
                continue;
            if (other->cardNum != cardNum || other->cardLv != cardLv) continue;
            // Here this card survives and the other is used up, the reverse of a drop. One call
            // makes at most one merge in the hand.
            cardLvUp(1);
            other->currentState = CardState::dead;
            other->CurrentAnimation = "DT";
            return;
        }
    } else {
        return;
    }
    for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag("Platform")) {
        Platform* p = o->GetComponent<Platform>();
        if (!p || p->ArmyInfo != cardNum) continue;
        if (p->ArmyLv == cardLv) {
            MergeIntoHero(*gm, *p);
            return;
        }
        if (p->ArmyLv < cardLv) TradeWithHero(*gm, *p);
    }
}

// Callers check first that both levels are equal, because the new level comes from the card alone:
// 3 and 3 give 4.
void Card::MergeIntoHero(GameManager& gm, Platform& p) {
    currentState = CardState::dead;
    CurrentAnimation = "DT";
    p.SettingUnit(cardNum, cardLv + 1);
    p.colorDefult();
    gm.LvUpUnit(cardNum, p.ArmyLv, p.ArmySpwnNum);
    removeCard();
}

// Swaps levels between card and hero: a level 5 card on a level 2 hero leaves the hero at 5 and
// the card at 2.
void Card::TradeWithHero(GameManager& gm, Platform& p) {
    // Must be read before SettingUnit receives the card's level, or the hero's old level would be
    // lost.
    const int former = p.ArmyLv;
    p.SettingUnit(cardNum, cardLv);
    p.colorDefult();
    gm.LvUpUnit(cardNum, cardLv, p.ArmySpwnNum);
    // Set one below the wanted level so that cardLvUp(1) lands on it: a former level of 2 is
    // stored as 1, then raised to 2.
    cardLv = former - 1;
    cardLvUp(1);
    CardOrderLayerReset();
}
