// The battle scene "GameScene": canvas, backgrounds, panels, templates and the controller, authored in code.
#include "battle/GameScene.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/Card.h"
#include "battle/GameManager.h"
#include "battle/GameSceneCaptions.h"
#include "battle/MobileServicesBridge.h"
#include "battle/Platform.h"
#include "battle/Tower.h"
#include "core/Localizer/TextLocalizer.h"
#include "core/LocalizerManager.h"
#include "core/PhysicsLayers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Resources.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Widgets.h"
#include "stages/TileMaker.h"
#include "units/Army.h"
#include "units/Enemy.h"

using engine::GameObject;

// The spawn lists below use the battlescene paths, while Army and Enemy register their templates
// under their own kTemplatePath. Comparing as string_view compares the characters, not the
// pointers, so a path changed on one side only stops the build instead of leaving a list pointing
// at an unregistered template.
static_assert(std::string_view(Army::kTemplatePath) == battlescene::kArmyTemplate);
static_assert(std::string_view(Enemy::kTemplatePath) == battlescene::kEnemyTemplate);

namespace {

// ---- Small builders for canvas and world objects ----

GameObject& Ui(const std::string& name, GameObject& parent, float x, float y, float w, float h,
               bool active = true) {
    // Positions are local to the parent and measured from its centre, in canvas pixels: a 720 by
    // 1280 object at (0, 0) fills the screen, so y = 610 lies near the top edge at 640. The
    // reference returned is good for a hidden object too, so callers can go on adding children to
    // it.
    GameObject& o = GameObject::Create(name, &parent);
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.sizeDelta = {w, h};
    o.transform().SetLocalPosition({x, y, 0});
    if (!active) o.SetActive(false);
    return o;
}

// A text; a caption of the scene's own switches with the language.
engine::Text& Label(const std::string& name, GameObject& parent, float x, float y, float w, float h,
                    const std::string& text = "", int fontSize = 28) {
    GameObject& o = Ui(name, parent, x, y, w, h);
    auto& t = o.AddComponent<engine::Text>();
    t.text = text;
    t.fontSize = fontSize;
    // The English text itself is the lookup key, so rewording a caption here also needs its entry
    // in the captions table changed, or the label quietly loses its Korean form. A text without an
    // entry gets no localizer and keeps whatever is written to it.
    if (std::string_view kr = battlescene::KoreanCaption(text); !kr.empty())
        o.AddComponent<Localizer::TextLocalizer>(std::vector<Localizer::TextLocalizer::LocalizerItem>{
            {"en", text, "", 1}, {"kr", std::string(kr), "", 1}});
    return t;
}

engine::Image& Picture(const std::string& name, GameObject& parent, float x, float y, float w, float h,
                       const std::string& sprite, bool active = true) {
    auto& image = Ui(name, parent, x, y, w, h, active).AddComponent<engine::Image>();
    image.sprite = sprite;
    return image;
}

// An image drawn over or beside a control (a glow, a badge, a marker): it lets presses through.
engine::Image& Decoration(const std::string& name, GameObject& parent, float x, float y, float w, float h,
                          const std::string& sprite, bool active = true) {
    // Matters most when the picture covers its whole control: speedImg is 90 by 60 on a button of
    // 90 by 60, and would otherwise take every tap meant for the button.
    engine::Image& image = Picture(name, parent, x, y, w, h, sprite, active);
    image.raycastTarget = false;
    return image;
}

// A button with its image and, when given, a caption as its last child.
engine::Button& ButtonAt(const std::string& name, GameObject& parent, float x, float y, float w, float h,
                         const std::string& sprite, const std::string& caption = "", bool active = true) {
    // The image has to exist first because the button is added to the same object. The caption is
    // a child with the button's own size, so hiding the button hides it as well; an empty caption
    // creates no child at all.
    engine::Image& image = Picture(name, parent, x, y, w, h, sprite, active);
    GameObject& o = image.gameObject();
    auto& button = o.AddComponent<engine::Button>();
    if (!caption.empty()) Label(name + "Caption", o, 0, 0, w, h, caption);
    return button;
}

// The one way a control of the scene is wired: a tap on the button runs the controller's operation while
// the controller lives. Every button of the scene is wired here, where it is built.
engine::Button& Wire(engine::Button& button, GameManager& gm, std::function<void(GameManager&)> op) {
    // The listener keeps a Ref by value instead of the gm reference, which would dangle if the
    // button outlived the controller. With the Ref, get() gives null once the controller is gone
    // and the tap does nothing.
    engine::Ref<GameManager> controller(gm);
    button.onClick.AddListener([controller, op = std::move(op)] {
        if (GameManager* g = controller.get()) op(*g);
    });
    // Handing the same button back lets callers chain from ButtonAt through Wire to
    // gameObject().ref() in one expression. As op is a std::function taking GameManager&, both a
    // member function pointer such as &GameManager::GamePause and a lambda with a fixed argument
    // fit.
    return button;
}

// A full-screen panel, hidden until its feature shows it.
GameObject& Panel(const std::string& name, GameObject& parent, const std::string& sprite) {
    // Only the panel's own object is switched off. Its children are created active, so a single
    // SetActive(true) on the panel brings up the whole screen except the parts that were hidden on
    // their own.
    GameObject& o = Ui(name, parent, 0, 0, 720, 1280);
    o.AddComponent<engine::Image>().sprite = sprite;
    o.SetActive(false);
    return o;
}

// Takes world units, not the canvas pixels that Ui takes; 100 canvas pixels correspond to one
// world unit here. A null parent makes a root object of the scene.
GameObject& World(const std::string& name, GameObject* parent, float x, float y, float z = 0) {
    GameObject& o = GameObject::Create(name, parent);
    o.transform().SetLocalPosition({x, y, z});
    return o;
}

engine::SpriteRenderer& WorldSprite(const std::string& name, GameObject* parent, float x, float y,
                                    const std::string& sprite) {
    auto& s = World(name, parent, x, y).AddComponent<engine::SpriteRenderer>();
    s.sprite = sprite;
    return s;
}

// ---- Templates ----

void TileTemplate(engine::Engine& engine, const char* path, const char* sprite, int sortingOrder) {
    // The builder runs later, each time the resources need the template, and it captures sprite as
    // a bare pointer. Pass only strings that live as long as the registration, such as the
    // literals used in RegisterTemplates.
    engine.resources().Register(path, [sprite, sortingOrder](GameObject& o) {
        auto& s = o.AddComponent<engine::SpriteRenderer>();
        s.sprite = sprite;
        s.sortingOrder = sortingOrder;
    });
}

// The template counterpart of World: it takes a full vector because the card's parts are layered
// by z as well as placed by x and y.
engine::GameObject& Part(const std::string& name, engine::GameObject& parent, engine::Vector3 local) {
    engine::GameObject& o = engine::GameObject::Create(name, &parent);
    o.transform().SetLocalPosition(local);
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

// A card of the hand (spawnCardObjs[0]).
void RegisterCardTemplate(engine::Resources& resources) {
    // The builder fills a bare root object: it adds the Card component first, then creates each
    // child and stores it in the matching Card field. A part that is added without setting its
    // field would be drawn but out of the card's reach.
    resources.Register(battlescene::kCardTemplate, [](engine::GameObject& root) {
        root.name = "Card";
        root.tag = "Card";
        auto& body = root.AddComponent<engine::BoxCollider2D>();
        body.size = {1.0f, 1.4f};
        // A trigger, like the drop areas in BuildWorld: dropping a card on something is a question
        // of overlap, and the card should not push what it touches.
        body.isTrigger = true;
        auto& card = root.AddComponent<Card>();

        // All the artwork hangs under this one child, while the collider, the attack circle and
        // the two tints stay on the root. The face can therefore be hidden or moved without losing
        // the card's touch area.
        engine::GameObject& face = Part("cardObject", root, {});
        card.cardObject = &face;
        // The stand-ins nest as the art does: the portrait inside the frame, the attribute and the level
        // star as small badges in the top corners, the front frame see-through.
        card.CardBgSprite = SpritePart("CardBgSprite", face, {0, 0, 0}, "Card/Play_Card00");
        // The z values run from the back to the front: background 0, portrait -1, front frame -2,
        // badges and name -3, and the tints on the root at -4.
        card.CardChSprite = SpritePart("CardChSprite", face, {0, 0, -1}, "Card/Play_CardCh001");
        card.CardChSprite->standIn.size = {0.72f, 0.72f};
        card.FrontSprite = SpritePart("FrontSprite", face, {0, 0, -2}, "Card/Play_CardFront");
        card.FrontSprite->standIn.color = {1, 0.85f, 0.4f, 0.22f};
        // The sprite's object is hidden, not just its renderer, so showing the frame again takes
        // SetActive(true) on that object.
        card.FrontSprite->gameObject().SetActive(false);
        card.PropertySprite = SpritePart("PropertySprite", face, {-0.35f, 0.55f, -3}, "Card/Play_Property01");
        card.PropertySprite->standIn.size = {0.26f, 0.26f};
        card.StarSprite = SpritePart("StarSprite", face, {0.35f, 0.55f, -3}, "Card/Play_Star");
        card.StarSprite->standIn.size = {0.34f, 0.34f};
        card.StarSprite->standIn.color = {0.95f, 0.75f, 0.15f, 1};
        // A child of the star, so the level text moves and hides with it. Its z adds to the star's
        // own: -3 on the face and -3 here place the text at -6, in front of the star picture.
        engine::GameObject& starLayer = Part("StarSprite2", card.StarSprite->gameObject(), {0, 0, -3});
        card.StarSprite2 = &starLayer;
        card.LvTxt = TextPart("LvTxt", starLayer, {}, 24);
        engine::GameObject& nameLayer = Part("nameCanvas", face, {0, -0.55f, -3});
        card.nameCanvas = &nameLayer;
        card.HeroNameTxt = TextPart("HeroNameTxt", nameLayer, {}, 18);

        // Stays on the root at z = 1, behind the face, so that the range disc does not cover the
        // artwork. The sprite sits one level further down: the circle is switched on and off as a
        // whole, while attackRange can be handled separately.
        engine::GameObject& circle = Part("attackCircle", root, {0, 0, 1});
        card.attackCircle = &circle;
        engine::SpriteRenderer& range = SpritePart("attackRange", circle, {}, "Sprite/AttackRange");
        range.standIn.color = {1, 1, 1, 0.16f};
        card.attackRange = &range.gameObject();
        circle.SetActive(false);
        // Green and red lie at the same place and depth and both start hidden. They are meant as
        // alternatives: showing one should go with hiding the other, or the two tints blend.
        engine::SpriteRenderer& greenSprite =
            SpritePart("PossibleOb", root, {0, 0, -4}, "Card/Play_CardGreen");
        greenSprite.standIn.color = {0.2f, 1, 0.3f, 0.3f};
        engine::SpriteRenderer& redSprite = SpritePart("ImPossibleOb", root, {0, 0, -4}, "Card/Play_CardRed");
        redSprite.standIn.color = {1, 0.2f, 0.2f, 0.3f};
        engine::GameObject& green = greenSprite.gameObject();
        engine::GameObject& red = redSprite.gameObject();
        green.SetActive(false);
        red.SetActive(false);
        card.PossibleOb = &green;
        card.ImPossibleOb = &red;
    });
}

// The blocker tower a hero's skill places (spawnTowerObjs[1]).
void RegisterBlockerTemplate(engine::Resources& resources) {
    // The builder gives the root its tag, layer and collider, puts the model and the hit point
    // text in children, and adds the Tower component last, once the parts it refers to exist.
    resources.Register(battlescene::kTowerTemplate, [](GameObject& o) {
        o.tag = "Tower";
        o.SetLayer(layers::kTower);
        auto& collider = o.AddComponent<engine::BoxCollider2D>();
        collider.size = {0.8f, 0.8f};
        collider.isTrigger = true;
        GameObject& model = GameObject::Create("TowerModel", &o);
        // Scales the model child only, so the collider on the root keeps its 0.8 by 0.8 size and
        // the hit point text its own scale.
        model.transform().SetLocalScale({0.8f, 0.8f, 0});
        auto& skeleton = model.AddComponent<engine::SkeletonAnimation>();
        skeleton.skeleton = "Army/HeartGuardian";
        skeleton.SetAnimation(0, "ST", true);
        GameObject& hp = GameObject::Create("HpText", &o);
        hp.transform().SetLocalPosition({0, 0.6f, 0});
        auto& hpText = hp.AddComponent<engine::Text>();
        auto& tower = o.AddComponent<Tower>();
        tower.TowerNum = 1;
        tower.skeletonAnimation = skeleton;
        tower.HpText = hpText;
        // Has to follow AddComponent<Tower>, because the number shown is the component's own
        // starting currentHP; this template does not set one. A change of that default shows up
        // here without further edits.
        hpText.text = engine::format::Float(tower.currentHP);
    });
}

// Every template of the scene's lists, registered once per engine.
void RegisterTemplates(engine::Engine& engine) {
    using namespace battlescene;
    // The sorting orders stack the road: nodes at 0 lie lowest, connectors at 1 cover the joints,
    // and the start and end markers at 2 stay on top of both.
    TileTemplate(engine, kRoadConnectorTemplate, "Sprite/Bg_Road02", 1);
    TileTemplate(engine, kRoadNodeTemplate, "Sprite/Bg_Road01", 0);
    TileTemplate(engine, kStartMarkerTemplate, "Sprite/Bg_Start", 2);
    TileTemplate(engine, kEndMarkerTemplate, "Sprite/Bg_End", 2);
    engine.resources().Register(kPlatformTemplate, [](GameObject& o) {
        o.tag = "Platform";
        auto& sprite = o.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = "Sprite/Bg_Block";
        auto& collider = o.AddComponent<engine::BoxCollider2D>();
        collider.size = {0.9f, 0.9f};
        collider.isTrigger = true;
        auto& platform = o.AddComponent<Platform>();
        // The two tints are children at the platform's own origin, so they follow it wherever the
        // tile is placed. Both start hidden, and the Platform component gets refs to them below so
        // that it can switch them.
        GameObject& green = World("PossibleOb", &o, 0, 0);
        auto& greenSprite = green.AddComponent<engine::SpriteRenderer>();
        greenSprite.sprite = "Sprite/Bg_BlockGreen";
        greenSprite.standIn.color = {0.2f, 1, 0.3f, 0.45f};
        green.SetActive(false);
        GameObject& red = World("ImPossibleOb", &o, 0, 0);
        auto& redSprite = red.AddComponent<engine::SpriteRenderer>();
        redSprite.sprite = "Sprite/Bg_BlockRed";
        redSprite.standIn.color = {1, 0.2f, 0.2f, 0.45f};
        red.SetActive(false);
        platform.PossibleOb = green.ref();
        platform.ImPossibleOb = red.ref();
    });
    // The gate at the path's end: a tower of kind 666 with 5 hit points that monsters walk into.
    engine.resources().Register(kGateTemplate, [](GameObject& o) {
        o.tag = "Goddess";
        // A layer of its own, apart from the blocker's kTower, lets the contact rules set up by
        // layers::SetBattleContacts treat the gate and the blocker towers differently although
        // both carry a Tower component.
        o.SetLayer(layers::kGate);
        auto& collider = o.AddComponent<engine::BoxCollider2D>();
        collider.size = {0.8f, 0.8f};
        collider.isTrigger = true;
        GameObject& model = World("GoddessModel", &o, 0, 0);
        model.transform().SetLocalScale({0.8f, 0.8f, 0});
        auto& skeleton = model.AddComponent<engine::SkeletonAnimation>();
        skeleton.skeleton = "Army/Goddess";
        skeleton.SetAnimation(0, "ST", true);
        GameObject& hp = World("HpText", &o, 0, 0.6f);
        auto& hpText = hp.AddComponent<engine::Text>();
        // Written out separately from currentHP = 5 below: change both together, or the gate shows
        // a wrong number until the text is next refreshed. The blocker template avoids this by
        // formatting currentHP.
        hpText.text = "5";
        auto& tower = o.AddComponent<Tower>();
        tower.TowerNum = Tower::kGateNum;
        tower.currentHP = 5;
        tower.skeletonAnimation = skeleton;
        tower.HpText = hpText;
    });
    RegisterBlockerTemplate(engine.resources());
    RegisterCardTemplate(engine.resources());
    // Army and Enemy build their own templates; the static_asserts at the top tie their paths to
    // the ones used in the spawn lists.
    Army::RegisterTemplate(engine.resources());
    Enemy::RegisterTemplate(engine.resources());
}

// ---- The scene ----

// The result panels' next button plays the stored "Stage"; retry replays the stage just played.
void NextStage(GameManager& g) { g.GameNextStage(0); }
void RetryStage(GameManager& g) { g.GameNextStage(1); }

// Item codes of the opened box's cells for the item info: gold, hero experience, the weapon stones of
// strength, dexterity and intelligence (armour when the box gave one), evolution crystals, gems, mithril.
constexpr std::array<int, 8> kBoxCellItems = {51, 57, 7, 8, 9, 52, 58, 53};

// A button the scene builds but no operation answers is a fault of the scene: it is reported as it is built.
void ReportUnwiredButtons(GameObject& root) {
    // Checks the object itself, then goes down through its children, so one call on a root covers
    // the whole tree. It only logs: the scene still opens with the dead button in it, and the
    // message carries the object's name to search for.
    if (auto* button = root.GetComponent<engine::Button>(); button && button->onClick.count() == 0)
        engine::log::Error("GameScene: button " + root.name + " is wired to nothing");
    for (engine::Transform* child : root.transform().children()) ReportUnwiredButtons(child->gameObject());
}

void BuildBackgrounds(GameManager& gm) {
    // Its own canvas at sorting order -10 keeps the backgrounds behind the main canvas, whose
    // order is left at its default.
    GameObject& bgCanvas = GameObject::Create("BgCanvas");
    bgCanvas.AddComponent<engine::Canvas>().sortingOrder = -10;
    // The number gives both the object name and the sprite path: bg(100001) creates "bg100001"
    // showing "Bg/bg100001". A new background needs its picture under that name and a field of its
    // own on the controller.
    auto bg = [&](int number) {
        const std::string name = "bg" + std::to_string(number);
        GameObject& o = Picture(name, bgCanvas, 0, 0, 720, 1280, "Bg/" + name).gameObject();
        // Exactly one background starts visible. All of them fill the screen at the same place, so
        // switching means hiding the old one as well as showing the new one.
        if (number != 1) o.SetActive(false);
        return o.ref();
    };
    gm.bg1 = bg(1);
    gm.bg2 = bg(2);
    gm.bg3 = bg(3);
    gm.bg4 = bg(4);
    gm.bg5 = bg(5);
    gm.bg6 = bg(6);
    gm.bg7 = bg(7);
    gm.bg8 = bg(8);
    gm.bg9 = bg(9);
    gm.bg10 = bg(10);
    gm.bg100001 = bg(100001);
    gm.bg200001 = bg(200001);
    gm.bg210001 = bg(210001);
    gm.bg220001 = bg(220001);
    gm.bg400001 = bg(400001);
    gm.bg500001 = bg(500001);
    gm.bg510001 = bg(510001);
    gm.bg520001 = bg(520001);
    gm.bg600001 = bg(600001);
}

void BuildWorld(GameManager& gm) {
    using namespace battlescene;
    GameObject& maker = World("TitleMakerOb", nullptr, 0, 0);
    auto& tiles = maker.AddComponent<TileMaker>();
    // Entries 0 to 4 are connector, node, platform, start and end. They carry no labels, so
    // putting a new template in the middle shifts the index of each one after it; append instead.
    tiles.tileTemplates = {engine::Template{kRoadConnectorTemplate}, engine::Template{kRoadNodeTemplate},
                           engine::Template{kPlatformTemplate}, engine::Template{kStartMarkerTemplate},
                           engine::Template{kEndMarkerTemplate}};
    gm.TitleMakerOb = maker.ref();

    // Wave banners: world sprites that rise as they fade.
    GameObject& banners = World("stageNextUI", nullptr, 0, 1.5f);
    // Builds one banner as a sprite with its text as a child, both at the group's origin. The
    // banners lie on top of each other and are told apart only by which one is made visible.
    auto banner = [&](const std::string& name, const std::string& caption) {
        auto& sprite = WorldSprite(name, &banners, 0, 0, "UI/" + name);
        // Alpha 0 makes the sprite invisible even when the group is shown, so a banner appears
        // only once its colour is animated.
        sprite.color = engine::Color(0, 0, 0, 0);
        // The text is added directly and not through Label, so it gets no localizer: the wave
        // captions stay the same in each language.
        World(name + "Txt", &sprite.gameObject(), 0, 0).AddComponent<engine::Text>().text = caption;
        return engine::Ref<engine::SpriteRenderer>(sprite);
    };
    gm.WaveSprite = banner("WaveSprite", "WAVE 1");
    gm.Wave1Sprite = banner("Wave1Sprite", "WAVE 1");
    gm.Wave2Sprite = banner("Wave2Sprite", "WAVE 2");
    gm.WaveF1Sprite = banner("WaveF1Sprite", "FINAL WAVE");
    // Hides the group after its members are built. The refs stored on the controller stay usable,
    // but no banner can be seen until stageNextUI is active again.
    banners.SetActive(false);
    gm.stageNextUI = banners.ref();

    // Drop areas of the cards: the summon button refunds, the strip above the map plays artifacts.
    GameObject& sumArea = World("sumButtonArea", nullptr, kSummonButtonX / 100, kSummonButtonY / 100);
    sumArea.tag = "sumButton";
    auto& sumBox = sumArea.AddComponent<engine::BoxCollider2D>();
    // The same size as the summon button on the canvas: 180 by 90 pixels at 100 pixels to a unit
    // is 1.8 by 0.9. The position comes from the button's constants divided by 100, so moving the
    // button moves the drop area, but resizing it needs a change here.
    sumBox.size = {1.8f, 0.9f};
    sumBox.isTrigger = true;
    GameObject& artifactArea = World("artifactArea", nullptr, 0, 5.9f);
    artifactArea.tag = "artifactButton";
    auto& artifactBox = artifactArea.AddComponent<engine::BoxCollider2D>();
    // The canvas shows this strip as atifectAreaMark in BuildMessagePanels, 600 by 80 pixels. The
    // two are separate numbers and have to be moved or resized together.
    artifactBox.size = {6.0f, 0.8f};
    artifactBox.isTrigger = true;

    gm.spawnEnemyObjs = {engine::Template{kEnemyTemplate}};
    gm.spawnCardObjs = {engine::Template{kCardTemplate}};
    // The index is the kind to spawn, so the empty templates are placeholders: entry 0 is the
    // ordinary army unit and entry 5 the gate. Removing the blanks would move the gate to index 1.
    gm.spawnArmyObjs = {engine::Template{kArmyTemplate}, {}, {}, {}, {}, engine::Template{kGateTemplate}};
    // Entry 0 is left empty so that the blocker stands at index 1, the same number its template
    // puts in TowerNum.
    gm.spawnTowerObjs = {{}, engine::Template{kTowerTemplate}};
    gm.effObjs = {engine::Template{kCardEffectTemplate}};
}

void BuildTopBar(GameManager& gm, GameObject& canvas) {
    // Texts given here are starting values that stand until the controller writes the real ones;
    // labels without a text begin blank.
    gm.StageTxt = Label("StageTxt", canvas, 0, 610, 420, 44, "STAGE 1 - 1", 30);
    gm.TimeTxt = Label("TimeTxt", canvas, -250, 560, 180, 40, "00 : 00");
    gm.WaveTxt = Label("WaveTxt", canvas, 0, 560, 260, 40);
    gm.MonKillTxt = Label("MonKillTxt", canvas, 250, 560, 180, 40);
    gm.NextWaveTxt = Label("NextWaveTxt", canvas, -250, 525, 200, 30, "Next Wave", 20);
    Wire(ButtonAt("pauseButton", canvas, 320, 615, 60, 60, "UI/Btn_Pause", "II"), gm,
         &GameManager::GamePause);

    GameObject& buffs = Ui("BuffOb", canvas, -230, 480, 200, 60);
    const char* tribes[3] = {"BuffHuman", "BuffElf", "BuffWerebeast"};
    for (int i = 0; i < 3; ++i) {
        // The badges stand 65 pixels apart, at x = -65, 0 and 65 for i = 0, 1 and 2, and start
        // hidden. The button is added to the picture's own object, so a hidden badge cannot be
        // tapped either.
        engine::Image& badge = Picture(tribes[i], buffs, -65.0f + 65.0f * i, 0, 60, 60,
                                       std::string("UI/Icon_") + tribes[i], false);
        // Gives 11, 12 and 13 in the order of the tribes array, so reordering the names changes
        // which pop-up opens. The lambda copies the constant, so each badge keeps its own code
        // after the loop has moved on.
        const int tribeInfo = 11 + i;  // the tribe's info pop-up
        Wire(badge.gameObject().AddComponent<engine::Button>(), gm,
             [tribeInfo](GameManager& g) { g.BlessingInfo(tribeInfo); });
        Label(std::string(tribes[i]) + "Txt", badge.gameObject(), 0, -35, 60, 24, "", 20);
    }
    gm.BuffOb = buffs.ref();

    GameObject& scoreKill = Ui("ScoreKillBgOb", canvas, 150, 480, 300, 60, false);
    gm.ScoreTxt = Label("ScoreTxt", scoreKill, 0, 14, 300, 30, "Score ");
    gm.ScoreKillTxt = Label("ScoreKillTxt", scoreKill, 0, -16, 300, 30, "0 Kill");
    gm.ScoreKillBgOb = scoreKill.ref();

    // The controller gets a ref to the parent only. Code that fills the two texts has to reach
    // them through it, so treat their names and their order as part of the contract; the same goes
    // for other labels here that are not stored in a field.
    GameObject& bonus = Ui("ScoreBonusOb", canvas, 0, 420, 400, 70, false);
    Label("ScoreBonusTimeTxt", bonus, 0, 16, 400, 30);
    Label("ScoreBonusPercentTxt", bonus, 0, -16, 400, 30);
    gm.ScoreBonusOb = bonus.ref();
}

void BuildBottomBar(GameManager& gm, GameObject& canvas) {
    using namespace battlescene;
    // The controller stores the object rather than the button, since what it has to do with it is
    // show and hide it; the tap is already wired.
    gm.gameStartButton =
        Wire(ButtonAt("gameStartButton", canvas, 240, -260, 180, 80, "UI/Btn_Start", "START"), gm,
             &GameManager::GameStartWave)
            .gameObject()
            .ref();
    gm.gameRestartButton =
        Wire(ButtonAt("gameRestartButton", canvas, -240, -260, 180, 80, "UI/Btn_Restart", "RESTART"), gm,
             &GameManager::GameRestart)
            .gameObject()
            .ref();
    gm.gameDeckButton = Wire(ButtonAt("gameDeckButton", canvas, 0, -260, 180, 80, "UI/Btn_Deck", "DECK"), gm,
                             &GameManager::HeroAutoSetting)
                            .gameObject()
                            .ref();

    GameObject& speed =
        Wire(ButtonAt("speedButtonOb", canvas, 290, -330, 90, 60, "UI/Btn_Speed", "x2", false), gm,
             &GameManager::SpeedButton)
            .gameObject();
    // The lit state is a separate picture over the button instead of a swapped sprite. Both
    // overlays are children of the speed button, so they vanish with it whatever their own state.
    gm.speedImg = Decoration("speedImg", speed, 0, 0, 90, 60, "UI/Btn_SpeedOn", false).gameObject().ref();
    gm.speedImgLi =
        Decoration("speedImgLi", speed, 0, 0, 60, 60, "UI/Btn_SpeedLight", false).gameObject().ref();
    gm.speedButtonOb = speed.ref();

    GameObject& auto_ = Wire(ButtonAt("AutoSkillButtonOb", canvas, 290, -420, 90, 60, "UI/Btn_Auto", "AUTO"),
                             gm, &GameManager::AutoInButton)
                            .gameObject();
    // Not stored on the controller, unlike speedImg: it is reached as a child of
    // AutoSkillButtonOb, so its name and parent should be kept.
    Decoration("AutoSkillOn", auto_, 0, 0, 90, 60, "UI/Btn_AutoOn", false);
    gm.AutoSkillButtonOb = auto_.ref();

    // The summon button; a card dropped on it is refunded (see the drop area in the world).
    GameObject& sum = Ui("SumButtonOb", canvas, kSummonButtonX, kSummonButtonY, 180, 90);
    // The button has no caption of its own, because the fill bar and the MP text are laid over it
    // as siblings under SumButtonOb. That keeps them independent of the button while hiding
    // SumButtonOb still hides everything.
    engine::Button& sumButton =
        Wire(ButtonAt("SumButtonImage", sum, 0, 0, 180, 90, "UI/Btn_Summon"), gm, &GameManager::SumButton);
    // The button is wired but starts disabled, so a tap does nothing until the controller sets
    // interactable. The bar's fillAmount of 0 matches this state.
    sumButton.interactable = false;
    gm.SumButtonImage = sumButton;
    engine::Image& bar = Decoration("SumBarImage", sum, 0, -36, 170, 14, "UI/Bar_Summon");
    bar.fillAmount = 0;
    gm.SumBarImage = bar;
    gm.MpTxt = Label("MpTxt", sum, 0, 6, 170, 36, "100 / 10");
    // Both glows are centred on the button and larger than its 180 by 90, so they show as rims
    // around it: 200 by 110 stands out by 10 pixels on each side, 220 by 130 by 20.
    gm.sumMaxEff = Decoration("sumMaxEff", sum, 0, 0, 200, 110, "Eff/SumMax", false).gameObject().ref();
    gm.sumMaxEff2 = Decoration("sumMaxEff2", sum, 0, 0, 220, 130, "Eff/SumMax2", false).gameObject().ref();
    GameObject& refund = Decoration("manaSumOb", sum, 0, 70, 120, 40, "UI/Bubble_Mana", false).gameObject();
    gm.manaSumTxt = Label("manaSumTxt", refund, 0, 0, 120, 36, "(2)");
    gm.manaSumOb = refund.ref();
    gm.SumButtonOb = sum.ref();
    // Hangs on the canvas and not on SumButtonOb, which is why the button's position is added by
    // hand, 80 pixels higher. It starts visible, and hiding the button does not hide the hint.
    gm.firstSumOb =
        Decoration("firstSumOb", canvas, kSummonButtonX, kSummonButtonY + 80, 160, 50, "UI/Hint_FirstSummon")
            .gameObject()
            .ref();

    // The artifact bar: five slot markers that fill one per counted summon.
    GameObject& bar2 = Ui("artifactOb", canvas, -250, -420, 200, 50, false);
    // Slots stand 40 pixels apart, from x = -80 for i = 0 to x = 80 for i = 4, centred on the bar.
    for (int i = 0; i < 5; ++i) {
        GameObject& slot =
            Picture("atifactObjs" + std::to_string(i), bar2, -80.0f + 40.0f * i, 0, 36, 36, "UI/Arti_Slot")
                .gameObject();
        // A slot counts as filled when this hidden child is shown; the empty marker under it stays
        // as it is.
        Decoration("atifactObjs" + std::to_string(i) + "On", slot, 0, 0, 36, 36, "UI/Arti_SlotOn", false);
        // Appended in order, so the index in atifactObjs is the slot's place from the left. As the
        // list only grows here, running this builder twice on one controller would leave ten
        // entries.
        gm.atifactObjs.push_back(slot.ref());
    }
    gm.artifactOb = bar2.ref();
    // Placed on the canvas, not in the bar, so the button and the bar can be shown independently
    // of each other; both start hidden.
    gm.artifactButton =
        Wire(ButtonAt("artifactButton", canvas, -250, -350, 160, 60, "UI/Btn_Artifact", "ARTIFACT", false),
             gm, &GameManager::ArtifactCardSetting)
            .gameObject()
            .ref();
}

void BuildMessagePanels(GameManager& gm, GameObject& canvas) {
    GameObject& wrong =
        Picture("WrongMessageGb", canvas, 0, 150, 600, 90, "UI/Box_Message", false).gameObject();
    gm.WrongText = Label("WrongText", wrong, 0, 0, 580, 80, "", 24);
    gm.WrongMessageGb = wrong.ref();

    // Takes the same place and size as skillInfoTr below. They are two alternatives for one spot,
    // so showing one calls for hiding the other.
    gm.cardInfoTr =
        Picture("cardInfoTr", canvas, 0, -120, 640, 200, "UI/Panel_UnitInfo", false).gameObject().ref();
    GameObject& skill =
        Picture("skillInfoTr", canvas, 0, -120, 640, 200, "UI/Panel_SkillInfo", false).gameObject();
    gm.SkillNameTxt = Label("SkillNameTxt", skill, 0, 60, 600, 40);
    gm.SkillInfoTxt = Label("SkillInfoTxt", skill, 0, -20, 600, 110, "", 22);
    gm.skillInfoTr = skill.ref();

    GameObject& arti =
        Picture("atifectSlotEff", canvas, 0, 250, 640, 220, "UI/Panel_Artifact", false).gameObject();
    // Positions add up through the parent: the panel is at y = 250 and the mark at 340 within it,
    // which gives 590 on the canvas, or 5.9 in world units, the height of artifactArea. Moving the
    // panel moves the mark off the drop area unless this offset is corrected.
    Decoration("atifectAreaMark", arti, 0, 340, 600, 80, "Eff/ArtifactArea");  // over the drop area
    Decoration("atifectAreaArrow", arti, 0, 250, 80, 80, "Eff/ArtifactArrow");
    gm.atifectNameTxt = Label("atifectNameTxt", arti, 0, 70, 600, 40);
    gm.atifectInfoTxt = Label("atifectInfoTxt", arti, 0, -20, 600, 130, "", 22);
    gm.atifectSlotEff = arti.ref();

    // A holder without a picture of its own, so hiding it removes the talk box and the hand at
    // once and showing it leaves the battle visible behind them.
    GameObject& tutorial = Ui("TutorialOb", canvas, 0, 0, 720, 1280, false);
    GameObject& talk = Picture("TutorialTalk", tutorial, 0, 300, 640, 160, "UI/Box_Tutorial").gameObject();
    Label("TutorialText", talk, 0, 0, 600, 140, "", 24);
    GameObject& hand = Ui("TutorialHand", tutorial, -100, -400, 100, 100);
    hand.AddComponent<engine::SkeletonAnimation>().skeleton = "UI/TutorialHand";
    gm.TutorialOb = tutorial.ref();

    // This holder stays active and only the cuts inside start hidden, so playing a skill's
    // animation needs just the one child switched on.
    GameObject& banner = Ui("SkillAniOb", canvas, 0, 200, 720, 300);
    // Each name serves as both the object name and, after "UI/", the skeleton path, so an entry
    // added here needs an asset of the same name.
    for (const char* name : {"SkillAni003", "SkillAni052", "SkillAni102"}) {
        GameObject& cut = Ui(name, banner, 0, 0, 720, 300, false);
        cut.AddComponent<engine::SkeletonAnimation>().skeleton = std::string("UI/") + name;
    }
    gm.SkillAniOb = banner.ref();
}

void BuildRunPanels(GameManager& gm, GameObject& canvas) {
    GameObject& pause = Panel("gamePause", canvas, "UI/Panel_Pause");
    Label("gamePauseTxt", pause, 0, 250, 500, 60, "PAUSE", 40);
    Wire(ButtonAt("pauseResumeButton", pause, 0, 80, 300, 90, "UI/Btn_Resume", "RESUME"), gm,
         &GameManager::GamePauseOut);
    Wire(ButtonAt("pauseRestartButton", pause, 0, -40, 300, 90, "UI/Btn_Restart", "RESTART"), gm,
         &GameManager::GamePauseRestart);
    Wire(ButtonAt("pauseExitButton", pause, 0, -160, 300, 90, "UI/Btn_Exit", "EXIT"), gm,
         &GameManager::GamePauseExit);
    gm.gamePause = pause.ref();

    GameObject& over = Panel("gameOver", canvas, "UI/Panel_Defeat");
    Label("gameOverTxt", over, 0, 200, 600, 120, "", 28);
    // Hidden apart from its panel: showing gameOver alone leaves this offer out, and the
    // controller has to switch it on itself when it applies.
    gm.gameOverLvUpOb =
        Wire(ButtonAt("gameOverLvUpOb", over, 0, 20, 300, 90, "UI/Btn_HeroLvUp", "LEVEL UP", false), gm,
             &GameManager::GameOverLvUp)
            .gameObject()
            .ref();
    Wire(ButtonAt("gameOverExitButton", over, 0, -110, 300, 90, "UI/Btn_Exit", "EXIT"), gm,
         &GameManager::GamePauseExit);
    gm.gameOver = over.ref();
}

void BuildCampaignResult(GameManager& gm, GameObject& canvas) {
    GameObject& clear = Panel("gameClear", canvas, "UI/Panel_Clear");
    Label("gameClearTitle", clear, 0, 470, 600, 60, "CLEAR", 40);
    GameObject& caption = Ui("gameClearCaption", clear, 0, 400, 600, 50);
    Label("gameClearStageTxt", caption, 0, 0, 600, 50);

    GameObject& stars = Ui("RewardMainStar", clear, 0, 300, 420, 120);
    // An earned star is gold over a dim empty frame.
    for (int i = 0; i < 3; ++i)
        Picture("RewardStarFrame" + std::to_string(i + 1), stars, -130.0f + 130.0f * i, 0, 110, 110,
                "UI/Star_Empty")
            .standIn.color = {0.25f, 0.25f, 0.3f, 1};
    // A second loop, not one shared with the frames, so that all frames come before all gold stars
    // among the children: frames at 0 to 2, gold at 3 to 5. The gold is then drawn over the
    // frames, and the three earned stars are neighbours.
    for (int i = 0; i < 3; ++i) {
        engine::Image& gold = Picture("RewardStarOn" + std::to_string(i + 1), stars, -130.0f + 130.0f * i, 0,
                                      110, 110, "UI/Star_Gold");
        gold.standIn.color = {1, 0.8f, 0.15f, 1};
        GameObject& star = gold.gameObject();
        // The gold star is active but shrunk to nothing, so awarding it means growing its scale;
        // SetActive has no visible effect on it.
        star.transform().SetLocalScale({0, 0, 0});
    }
    gm.RewardMainStar = stars.ref();

    gm.ClearGoldTxt = Label("ClearGoldTxt", clear, -120, 200, 220, 40, "0");
    gm.ClearExpTxt = Label("ClearExpTxt", clear, 120, 200, 220, 40, "0");
    gm.EnurgyTxt = Label("EnurgyTxt", clear, 0, 150, 300, 36, "0");
    gm.AdRewardOb = Wire(ButtonAt("AdRewardOb", clear, 250, 200, 140, 70, "UI/Btn_AdReward", "x2"), gm,
                         &GameManager::AdReward)
                        .gameObject()
                        .ref();

    // The first of five reward layers that share the panel's centre. Only this one starts visible;
    // the others would overlap it, so moving on to the next step means hiding the one before.
    GameObject& preview = Ui("RewardLayer0", clear, 0, 0, 600, 240);
    GameObject& markers = Ui("RewardTierMarkers", preview, 0, 90, 200, 40);
    for (int i = 0; i < 3; ++i)
        Picture("RewardTierMarker" + std::to_string(i + 1), markers, -60.0f + 60.0f * i, 0, 40, 40,
                "UI/Tier_Marker", false);
    Picture("RewardPreviewIcon", preview, 0, 0, 140, 140, "Icon/TreasureChest01");
    Picture("RewardDoneMark", preview, 80, 0, 80, 80, "UI/Mark_Done", false);
    Label("RewardHintTxt", preview, 0, -100, 600, 60, "", 22);
    gm.RewardLayer0 = preview.ref();

    GameObject& box = Ui("RewardLayer1", clear, 0, 0, 600, 300, false);
    GameObject& boxMarkers = Ui("RewardStar", box, 0, 120, 200, 40);
    for (int i = 0; i < 3; ++i)
        Picture("RewardBoxMarker" + std::to_string(i + 1), boxMarkers, -60.0f + 60.0f * i, 0, 40, 40,
                "UI/Tier_Marker", false);
    gm.RewardStar = boxMarkers.ref();
    GameObject& boxModel = Ui("Rewardskeleton", box, 0, 0, 240, 240);
    auto& boxSkeleton = boxModel.AddComponent<engine::SkeletonAnimation>();
    boxSkeleton.skeleton = "UI/RewardBox";
    gm.Rewardskeleton = boxSkeleton;
    Wire(ButtonAt("RewardBoxOpenButton", box, 0, -130, 240, 80, "UI/Btn_Open", "OPEN"), gm,
         &GameManager::RewardsButton);
    gm.RewardLayer1 = box.ref();

    GameObject& opened = Ui("RewardLayer2", clear, 0, 0, 640, 300, false);
    // The order has to match kBoxCellItems entry by entry, because the same i picks the name here
    // and the item code below: i = 0 is RewardGold with 51, i = 7 is RewardMithril with 53.
    const char* cells[8] = {"RewardGold",     "RewardExp",    "RewardStrStone", "RewardDexStone",
                            "RewardIntStone", "RewardEvolve", "RewardGem",      "RewardMithril"};
    for (int i = 0; i < 8; ++i) {
        // Two rows of four: i % 4 gives the column and i < 4 the row. For i = 5 that is x = -240 +
        // 160 = -80 and y = -70.
        GameObject& cell = Picture(cells[i], opened, -240.0f + 160.0f * (i % 4), i < 4 ? 70.0f : -70.0f, 140,
                                   120, std::string("Icon/") + cells[i], false)
                               .gameObject();
        const int item = kBoxCellItems[static_cast<size_t>(i)];
        Wire(cell.AddComponent<engine::Button>(), gm, [item](GameManager& g) { g.InvenInfo(item); });
        Label(std::string(cells[i]) + "Txt", cell, 0, -50, 140, 30, "0", 22);
        // The cells 2 to 4 are the three stones, which can stand for weapon or armour. Both
        // pictures are built hidden, so one of them has to be chosen when the box is opened.
        if (i >= 2 && i <= 4) {
            Picture(std::string(cells[i]) + "Weapon", cell, 0, 10, 80, 80, "Icon/Stone_Weapon", false);
            Picture(std::string(cells[i]) + "Armour", cell, 0, 10, 80, 80, "Icon/Stone_Armour", false);
        }
        // Pushed in loop order, so an index into RewardItemObjs means the same item as in cells
        // and kBoxCellItems.
        gm.RewardItemObjs.push_back(cell.ref());
    }
    gm.RewardLayer2 = opened.ref();

    // Builds a book layer for either kind of reward. The prefix goes into each child's name and
    // the skeleton path, "HeroBook" giving "HeroBookAni" and "UI/HeroBook", which keeps the two
    // layers' parts apart; open is the operation run by its button.
    auto book = [&](const std::string& layer, const std::string& prefix, bool artifact,
                    void (GameManager::*open)()) {
        GameObject& o = Ui(layer, clear, 0, 0, 600, 400, false);
        Picture(prefix + "Bg", o, 0, 0, 600, 400, "UI/Panel_Book");
        Ui(prefix + "Ani", o, 0, 40, 260, 260).AddComponent<engine::SkeletonAnimation>().skeleton =
            "UI/" + prefix;
        Wire(ButtonAt(prefix + "OpenButton", o, 0, -150, 240, 80, "UI/Btn_Open", "OPEN"), gm, open);
        // The name, the result picture and the shard count start hidden, so the closed book shows
        // only its animation and the open button, and the reward is not given away early.
        Label(prefix + "NameTxt", o, 0, -60, 500, 40, "", 28).gameObject().SetActive(false);
        Picture(prefix + "Result", o, 0, 40, 300, 300, "UI/Book_Result", false);
        Label(prefix + "Shards", o, 0, -100, 500, 36, artifact ? "+5" : "+50", 22)
            .gameObject()
            .SetActive(false);
        // Only the artifact book needs a card frame and its image; the hero book has no such
        // children, so code shared by both layers must allow for their absence.
        if (artifact) {
            Picture(prefix + "Frame", o, 0, 40, 200, 280, "Card/Play_Card01", false);
            Picture(prefix + "CardImage", o, 0, 40, 180, 260, "Card/Play_CardOb001", false);
        }
        return o.ref();
    };
    gm.RewardLayer3 = book("RewardLayer3", "HeroBook", false, &GameManager::RewardsHeroButton);
    gm.RewardLayer4 = book("RewardLayer4", "ArtiBook", true, &GameManager::RewardsArtifactButton);

    // One holder for the three buttons, so the controller can show or hide the row as a whole. At
    // 190 pixels wide and 210 apart they leave gaps of 20.
    GameObject& row = Ui("RewardClearButtonLayer", clear, 0, -380, 640, 100);
    Wire(ButtonAt("clearExitButton", row, -210, 0, 190, 80, "UI/Btn_Exit", "EXIT"), gm,
         &GameManager::GamePauseExit);
    Wire(ButtonAt("clearNextButton", row, 0, 0, 190, 80, "UI/Btn_Next", "NEXT"), gm, NextStage);
    Wire(ButtonAt("clearRetryButton", row, 210, 0, 190, 80, "UI/Btn_Retry", "RETRY"), gm, RetryStage);
    gm.RewardClearButtonLayer = row.ref();
    gm.gameClear = clear.ref();
}

void BuildModeResults(GameManager& gm, GameObject& canvas) {
    GameObject& dungeon = Panel("dungenClear", canvas, "UI/Panel_DungeonClear");
    GameObject& title = Ui("dungenClearTitle", dungeon, 0, 420, 600, 60);
    Label("dungenClearCaption", title, 0, 0, 600, 60, "", 32);
    Picture("dungenClearDeco", dungeon, 0, 330, 400, 80, "UI/Deco_Clear");
    GameObject& cells = Ui("dungenClearCells", dungeon, 0, 100, 640, 320);
    // Fourteen cells in rows of four, all hidden until they are given a reward. The row relies on
    // integer division: for i = 13, i % 4 = 1 and i / 4 = 3, so the cell lands at x = -80, y = 110
    // - 330 = -220.
    for (int i = 0; i < 14; ++i) {
        GameObject& cell = Ui("dungenRewardCell" + std::to_string(i), cells, -240.0f + 160.0f * (i % 4),
                              110.0f - 110.0f * (i / 4), 140, 100, false);
        Label("dungenRewardCell" + std::to_string(i) + "Txt", cell, 0, -36, 140, 28, "0", 22);
        Picture("dungenRewardCell" + std::to_string(i) + "Icon", cell, 0, 10, 70, 70, "Icon/Item");
    }
    GameObject& offer = Ui("dungenClearBonus", dungeon, 0, -150, 300, 90);
    Wire(ButtonAt("dungenBonusButton", offer, 0, 0, 260, 80, "UI/Btn_AdReward", "x2"), gm,
         &GameManager::DungenAdReward);
    // Two button rows take the same place: this one with retry starts visible, the next one
    // without it starts hidden. The controller gets both and should show just one, as their
    // buttons overlap.
    GameObject& row1 = Ui("dungenClearButton1", dungeon, 0, -300, 640, 100);
    Wire(ButtonAt("dungenExitButton1", row1, -210, 0, 190, 80, "UI/Btn_Exit", "EXIT"), gm,
         &GameManager::GamePauseExit);
    Wire(ButtonAt("dungenNextButton1", row1, 0, 0, 190, 80, "UI/Btn_Next", "NEXT"), gm, NextStage);
    Wire(ButtonAt("dungenRetryButton1", row1, 210, 0, 190, 80, "UI/Btn_Retry", "RETRY"), gm, RetryStage);
    GameObject& row2 = Ui("dungenClearButton2", dungeon, 0, -300, 640, 100, false);
    Wire(ButtonAt("dungenExitButton2", row2, -110, 0, 190, 80, "UI/Btn_Exit", "EXIT"), gm,
         &GameManager::GamePauseExit);
    Wire(ButtonAt("dungenNextButton2", row2, 110, 0, 190, 80, "UI/Btn_Next", "NEXT"), gm, NextStage);
    gm.dungenClearButton1 = row1.ref();
    gm.dungenClearButton2 = row2.ref();
    gm.dungenClear = dungeon.ref();

    // The battlefield result offers only the exit, with no next or retry. Its texts start blank
    // and are reached through the panel, since the controller stores nothing else of it.
    GameObject& field = Panel("BattleFieldClear", canvas, "UI/Panel_BattleFieldClear");
    GameObject& wave = Ui("bfClearTitle", field, 0, 420, 600, 60);
    Label("bfClearWaveTxt", wave, 0, 0, 600, 60, "", 32);
    Picture("bfClearDeco", field, 0, 330, 400, 80, "UI/Deco_Clear");
    Label("bfClearScoreTxt", field, 0, 220, 500, 60, "", 36);
    Picture("bfClearDeco2", field, 0, 150, 400, 20, "UI/Deco_Line");
    // Hidden on its own, so the mark appears only if it is switched on in addition to the panel.
    Picture("bfClearNewBest", field, 200, 220, 120, 60, "UI/Mark_NewBest", false);
    Label("bfClearBestTxt", field, 0, 80, 500, 40);
    Label("bfClearRankTxt", field, 0, 20, 500, 40);
    Wire(ButtonAt("bfClearExitButton", field, 0, -300, 240, 80, "UI/Btn_Exit", "EXIT"), gm,
         &GameManager::GamePauseExit);
    gm.BattleFieldClear = field.ref();
}

void BuildPopups(GameManager& gm, GameObject& canvas) {
    // The name is the prefix for each child, so the name, info and close parts of the two pop-ups
    // stay distinct. The close operation is passed in because each pop-up is closed by a different
    // method; it is moved into Wire, as this is its last use.
    auto popup = [&](const std::string& name, std::function<void(GameManager&)> close) {
        GameObject& o = Picture(name, canvas, 0, 0, 600, 360, "UI/Popup_Info", false).gameObject();
        Label(name + "Name", o, 0, 120, 560, 50, "", 30);
        Label(name + "Info", o, 0, 0, 560, 160, "", 22);
        Wire(ButtonAt(name + "Close", o, 0, -140, 200, 70, "UI/Btn_Close", "OK"), gm, std::move(close));
        return o.ref();
    };
    // Code 0 is the closing call of the same method that opens the pop-up for an item. It cannot
    // clash with a box cell, whose codes run from 7 to 58; BlessingInfo uses 0 in the same way
    // beside its 11 to 13.
    gm.PopupItemInfoOb = popup("PopupItemInfoOb", [](GameManager& g) { g.InvenInfo(0); });
    gm.PopupBuffInfoOb = popup("PopupBuffInfoOb", [](GameManager& g) { g.BlessingInfo(0); });

    GameObject& loading = Panel("loadingOb", canvas, "UI/Panel_Loading");
    GameObject& barObject = Ui("loadingBar", loading, 0, -400, 600, 30);
    // Only the slider is stored for the progress, and its text beside it is a separate label, so
    // both have to be updated as loading goes on.
    auto& slider = barObject.AddComponent<engine::Slider>();
    gm.loadingBar = slider;
    gm.loadingTxt = Label("loadingTxt", loading, 0, -350, 400, 40, "Loading...0%");
    gm.loadingOb = loading.ref();
}

}  // namespace

// The order matters: the language is chosen before any caption is made, and the controller is
// created before the builders, since they store refs in it and bind the buttons to it. The check
// for unwired buttons comes last.
void BuildGameScene() {
    // The scene's captions follow the stored language.
    Localizer::LocalizerManager::SelectStoredLanguage();
    // The controller's scene references are still unset at this point and are filled in step by
    // step by the builders below, so nothing should call its operations before this function has
    // finished.
    GameObject& managerObject = GameObject::Create("GameManager");
    GameManager& gm = managerObject.AddComponent<GameManager>();

    BuildBackgrounds(gm);
    BuildWorld(gm);

    // The main canvas is separate from BgCanvas. Objects built later are drawn over earlier ones,
    // so the order of the calls below puts the pop-ups above the result panels and the loading
    // screen, built last, above everything.
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    BuildTopBar(gm, canvas);
    BuildBottomBar(gm, canvas);
    BuildMessagePanels(gm, canvas);
    BuildRunPanels(gm, canvas);
    BuildCampaignResult(gm, canvas);
    BuildModeResults(gm, canvas);
    BuildPopups(gm, canvas);

    // The bridge of the result panels' bonus offers.
    GameObject& bridgeObject = GameObject::Create("MobileServices");
    auto& bridge = bridgeObject.AddComponent<MobileServicesBridge>();
    // The link goes both ways: the bridge needs the controller to report back to, and the
    // controller needs the bridge to start an offer. Setting only one side would break that round
    // trip.
    bridge._GameManager = gm;
    gm.MobileServices = bridge;

    // Runs after all the panels are built, since a button counts as wired only once its listener
    // is added. It walks the main canvas alone, so a button put on BgCanvas or in the world would
    // go unchecked.
    ReportUnwiredButtons(canvas);
}

// Builds no objects itself: it prepares the templates and the layer contacts, then registers the
// builder under the scene's name. It has to run before "GameScene" is loaded, and the spawn lists
// rely on the templates being registered by then.
void RegisterGameScene(engine::Engine& engine) {
    RegisterTemplates(engine);
    layers::SetBattleContacts(engine.physics());
    // The builder runs each time the scene is loaded, so a restart begins with fresh objects and a
    // new controller, while the templates registered above are kept and used again.
    engine.scenes().Register("GameScene", [] { BuildGameScene(); });
}
