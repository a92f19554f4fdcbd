// The hand's part of the battle scene: the card and hero templates, the summon, auto, deck and artifact
// buttons.
#include "battle/GameSceneCards.h"

#include <functional>
#include <string>
#include <string_view>

#include "battle/Card.h"
#include "battle/GameManager.h"
#include "battle/GameScene.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Widgets.h"
#include "units/Army.h"

// Builds the cards' share of the battle: BuildGameSceneCards registers the templates, puts their
// paths in the controller's spawn lists, binds named calls and hooks up buttons. The Part helpers
// create the child objects from which the card template is assembled. The controller's button
// references must be set before the build, because Wire passes over an empty one without a
// message. The assertion stops compilation if the path declared by Army and the one stored in
// spawnArmyObjs ever differ.
static_assert(std::string_view(Army::kTemplatePath) == battlescene::kArmyTemplate);

namespace {

// The position is relative to the parent, so a card's pieces keep their layout wherever the card
// is moved.
engine::GameObject& Part(const std::string& name, engine::GameObject& parent, engine::Vector3 local) {
    engine::GameObject& o = engine::GameObject::Create(name, &parent);
    o.transform().localPosition = local;
    return o;
}

engine::SpriteRenderer& SpritePart(const std::string& name, engine::GameObject& parent, engine::Vector3 local,
                                   const std::string& sprite) {
    auto& s = Part(name, parent, local).AddComponent<engine::SpriteRenderer>();
    s.sprite = sprite;
    return s;
}

engine::Text& TextPart(const std::string& name, engine::GameObject& parent, engine::Vector3 local, int size) {
    auto& t = Part(name, parent, local).AddComponent<engine::Text>();
    t.fontSize = size;
    return t;
}

void RegisterCardTemplate(engine::Resources& resources) {
    // The lambda captures nothing and works only on the root it receives, so the references it
    // stores in Card point at that same card's children.
    resources.Register(battlescene::kCardTemplate, [](engine::GameObject& root) {
        root.name = "Card";
        root.tag = "Card";
        auto& body = root.AddComponent<engine::BoxCollider2D>();
        body.size = {1.0f, 1.4f};
        body.isTrigger = true;
        auto& card = root.AddComponent<Card>();

        // The artwork hangs under this child, while the range circle and the two coloured overlays
        // hang under the root, so switching cardObject off does not hide them.
        engine::GameObject& face = Part("cardObject", root, {});
        card.cardObject = &face;
        card.CardBgSprite = SpritePart("CardBgSprite", face, {0, 0, 0}, "Card/Play_Card00");
        card.CardChSprite = SpritePart("CardChSprite", face, {0, 0, -1}, "Card/Play_CardCh001");
        card.FrontSprite = SpritePart("FrontSprite", face, {0, 0, -2}, "Card/Play_CardFront");
        card.FrontSprite->gameObject().SetActive(false);
        card.PropertySprite = SpritePart("PropertySprite", face, {-0.35f, 0.55f, -3}, "Card/Play_Property01");
        card.StarSprite = SpritePart("StarSprite", face, {0.35f, 0.55f, -3}, "Card/Play_Star");
        // Being a child of the star, this layer adds its offset to the star's: z is -3 and -3, so
        // the level text sits at -6 relative to the face.
        engine::GameObject& starLayer = Part("StarSprite2", card.StarSprite->gameObject(), {0, 0, -3});
        card.StarSprite2 = &starLayer;
        card.LvTxt = TextPart("LvTxt", starLayer, {}, 24);
        engine::GameObject& nameLayer = Part("nameCanvas", face, {0, -0.55f, -3});
        card.nameCanvas = &nameLayer;
        card.HeroNameTxt = TextPart("HeroNameTxt", nameLayer, {}, 18);

        engine::GameObject& circle = Part("attackCircle", root, {0, 0, 1});
        card.attackCircle = &circle;
        card.attackRange = &SpritePart("attackRange", circle, {}, "Sprite/AttackRange").gameObject();
        // Only the parent circle is switched off; attackRange stays active in itself, so
        // activating the circle is enough to show it.
        circle.SetActive(false);
        engine::GameObject& green =
            SpritePart("PossibleOb", root, {0, 0, -4}, "Card/Play_CardGreen").gameObject();
        engine::GameObject& red =
            SpritePart("ImPossibleOb", root, {0, 0, -4}, "Card/Play_CardRed").gameObject();
        green.SetActive(false);
        red.SetActive(false);
        card.PossibleOb = &green;
        card.ImPossibleOb = &red;
    });
}

// Wires a button of the scene to a controller operation.
void Wire(const engine::Ref<engine::GameObject>& object, GameManager& gm, void (GameManager::*operation)()) {
    // An empty reference, or an object without a Button, is left unwired and the build goes on.
    if (!object) return;
    auto* button = object->GetComponent<engine::Button>();
    if (!button) return;
    // The listener holds a Ref instead of a plain reference, so a click after the controller is
    // gone finds null and does nothing.
    engine::Ref<GameManager> controller(gm);
    button->onClick.AddListener([controller, operation] {
        if (GameManager* g = controller.get()) (g->*operation)();
    });
}

}  // namespace

void BuildGameSceneCards(GameManager& gm, engine::GameObject& /*canvas*/) {
    engine::Resources& resources = engine::Engine::Current().resources();
    RegisterCardTemplate(resources);
    Army::RegisterTemplate(resources);
    gm.spawnCardObjs = {engine::Template{battlescene::kCardTemplate}};
    // Other slots of this list belong to other templates, such as the gate in slot 5, so only slot
    // 0 is written. Assigning a whole new list, as done for the cards, would drop them.
    if (gm.spawnArmyObjs.empty()) gm.spawnArmyObjs.resize(1);
    gm.spawnArmyObjs[0] = engine::Template{battlescene::kArmyTemplate};

    // Delayed calls find their operation by these strings, so a renamed method may change freely
    // but the text must stay equal to the name used by the caller.
    gm.Bind("AutoSummoning", [&gm] { gm.AutoSummoning(); });
    gm.Bind("SumHeroNext", [&gm] { gm.SumHeroNext(); });
    gm.Bind("ArmySkillTrue2", [&gm] { gm.ArmySkillTrue2(); });

    // This field refers to a component, not an object, so it has to be tested before its
    // gameObject is reached.
    if (gm.SumButtonImage) Wire(gm.SumButtonImage->gameObject().ref(), gm, &GameManager::SumButton);
    Wire(gm.AutoSkillButtonOb, gm, &GameManager::AutoInButton);
    Wire(gm.gameDeckButton, gm, &GameManager::HeroAutoSetting);
    Wire(gm.artifactButton, gm, &GameManager::ArtifactCardSetting);
}
