// A card of the battle hand: a hero card or an artifact card that is dragged, tapped, merged and placed.
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Widgets.h"

class GameManager;
class Platform;

// How a card moves: resting in its slot, held, sliding to its slot, selected by a tap, flying into a target.
enum class CardState { none = 0, move = 1, up = 2, click = 3, dead = 4 };

class Card : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using SpriteRef = engine::Ref<engine::SpriteRenderer>;

    ObjectRef skeletonAnimation;  // the hero model, shown instead of the face while held over the field
    ObjectRef cardObject;         // the card face
    CardState currentState = CardState::none;
    engine::Vector3 defaultPosition;  // end point of the current movement
    engine::Vector3 targetPosition;   // start point of the current movement
    engine::Ref<engine::Text> LvTxt;
    int cardNum = 0;  // hero id, or 1000 + artifact id
    engine::Vector3 MdownPosition;
    engine::Vector3 MupPosition;
    ObjectRef nameCanvas;
    engine::Ref<engine::Text> HeroNameTxt;
    SpriteRef CardBgSprite;
    SpriteRef CardChSprite;
    SpriteRef FrontSprite;
    SpriteRef PropertySprite;
    SpriteRef StarSprite;
    ObjectRef StarSprite2;
    ObjectRef attackCircle;
    ObjectRef PossibleOb, ImPossibleOb;
    ObjectRef attackRange;
    float fTime = 0;
    int cardLv = 1;                // no upper limit on a card
    int cardRank = 1;              // picks the frame and the artifact parameters
    int myPosNum = 0;              // slot in the hand, 0 = leftmost
    std::string CurrentAnimation;  // input label: "ST", "MV", "UP", "CK", "DT"
    ObjectRef PlatformOb;          // platform last hovered while dragging
    float hero_attribute = 0;
    float hero_atkRng = 0, hero_atkRngX = 0, hero_atkRngY = 0;
    // Artifact parameters by artifact and rank; the artifact cards fill them in.
    float af_mon_allDamage = 0, af_mon_tickDamage = 0, af_mon_mvDown = 0, af_hero_manaRecovery = 0,
          af_hero_coolDown = 0, af_durationTime = 0, af_hero_strHeroEnhance = 0, af_hero_dexHeroEnhance = 0,
          af_hero_intHeroEnhance = 0, af_hero_strHeroSummon = 0, af_hero_dexHeroSummon = 0,
          af_hero_intHeroSummon = 0;

    // The inspector's list: every field above (platform/engine/FieldTable.h); a new field goes here too.
    ENGINE_INSPECTED(Card, skeletonAnimation, cardObject, currentState, defaultPosition, targetPosition,
                     LvTxt, cardNum, MdownPosition, MupPosition, nameCanvas, HeroNameTxt, CardBgSprite,
                     CardChSprite, FrontSprite, PropertySprite, StarSprite, StarSprite2, attackCircle,
                     PossibleOb, ImPossibleOb, attackRange, fTime, cardLv, cardRank, myPosNum,
                     CurrentAnimation, PlatformOb, hero_attribute, hero_atkRng, hero_atkRngX, hero_atkRngY,
                     af_mon_allDamage, af_mon_tickDamage, af_mon_mvDown, af_hero_manaRecovery,
                     af_hero_coolDown, af_durationTime, af_hero_strHeroEnhance, af_hero_dexHeroEnhance,
                     af_hero_intHeroEnhance, af_hero_strHeroSummon, af_hero_dexHeroSummon,
                     af_hero_intHeroSummon)

    // Where a new card is dealt from, and the hand's row.
    static constexpr engine::Vector3 kDealPoint{4, -5, 0};
    static constexpr float kHandY = -5.5f;
    // World x of slot i in a hand of n cards.
    static float SlotX(int slot, int handCount);

    Card();
    std::string TypeName() const override { return "Card"; }
    void Inspect(engine::FieldList& in) const override;
    void Start() override;
    void Update() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const engine::PointerEvent& e) override;
    void OnDrag(const engine::PointerEvent& e) override;
    void OnPointerUp(const engine::PointerEvent& e) override;

    // Slot num, card id and level of a new card, which then slides from where it was made into its slot.
    void InitCard(int num, int _cardNum, int _Lv);
    // Range and attribute of a hero card; the parameters of an artifact card.
    void StateSetting();
    void CardOrderLayerReset();
    void CardOrderLayerPosition();
    // One slot to the left / slide to the slot's position.
    void CradReSet();
    void CradReSet2();
    // Merges with an equal card or the same hero on the field once the card has settled in its slot.
    void SumCardAuto();
    // Resolves a released (or tapped and then targeted) card where it stands.
    void CardSumSet();
    void removeCard();
    void cardLvUp(int _lv);
    void CardColor();
    void PlatformColor();
    void AllColorDefult();
    void colorDefult();
    void colorRed();
    void colorGreen();
    // Fires an artifact card played on the artifact area; true when the artifact declines (the card then
    // goes back to its slot). The artifact cards bring the effects.
    bool ArtifactStart();
    // Artifact 1: every monster takes the heroes' summed base damage raised by af_mon_allDamage %.
    void ArmySumMonsAttack();

    bool IsHeroCard() const { return cardNum < 1000; }
    // The three enhancer artifacts, played on a hero of their attribute (cardNum - 1004).
    bool IsEnhancer() const { return cardNum >= 1004 && cardNum <= 1006; }
    // Where this card's slot lies in the hand as it is now.
    engine::Vector3 SlotPosition() const;

  private:
    void Press(engine::Vector3 pointer);
    void GoHome();
    void FlyInto(engine::Vector3 target);
    void ShowHeld(bool overField);
    // Levels an enhancer adds, taken as an integer.
    int EnhanceBonus() const;
    void ArtifactStateSetting();
    bool FitsPlatform(const Platform& platform) const;
    // The card joins the same hero of the same level on the platform: the hero goes up a level.
    void MergeIntoHero(GameManager& gm, Platform& platform);
    // The card's hero outranks the one on the platform: they trade levels, the card keeps the lower one + 1.
    void TradeWithHero(GameManager& gm, Platform& platform);
    static GameManager* Controller();

    int clickFrame_ = -1;   // frame in which the card was selected by a tap
    bool removed_ = false;  // left the hand; gone at the end of the frame
};
