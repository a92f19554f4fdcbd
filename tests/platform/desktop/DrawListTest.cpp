// What the window draws from the engine's state: placeholders by path, drawing order, hidden things left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/desktop/DrawList.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/Placeholder.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Widgets.h"

using desktop::BuildDrawList;
using desktop::DrawItem;
using desktop::ShapeKind;
using engine::GameObject;

namespace {

// Builds small scenes of world sprites, models, texts and UI panels, and checks the flat list
// BuildDrawList makes from them: which objects appear, in what order, and with what place, size,
// colour and clip. Each scene test makes its Engine before any object, as the objects are created
// without being handed one. Names reduces a list to object names so that order can be compared at
// a glance. Other tests cover the placeholder shapes and colours chosen from a path, the fonts,
// and the decoding of text.
GameObject& Sprite(const std::string& name, const std::string& path, engine::Vector3 pos, int order = 0,
                   GameObject* parent = nullptr) {
    GameObject& o = GameObject::Create(name, parent);
    o.transform().SetLocalPosition(pos);
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.sprite = path;
    r.sortingOrder = order;
    return o;
}

GameObject& MakeCanvas(const std::string& name, int order) {
    GameObject& c = GameObject::Create(name);
    c.AddComponent<engine::Canvas>().sortingOrder = order;
    return c;
}

// The object gets a RectTransform and an Image with no sprite, so it is drawn as a plain panel of
// the given size, placed at its parent's centre unless moved.
GameObject& Panel(const std::string& name, GameObject& parent, engine::Vector2 size = {100, 50}) {
    GameObject& o = GameObject::Create(name, &parent);
    o.AddComponent<engine::RectTransform>().sizeDelta = size;
    o.AddComponent<engine::Image>();
    return o;
}

// Adds ":text" to text items, so the result also shows which kind of item an object produced.
std::vector<std::string> Names(const std::vector<DrawItem>& items) {
    std::vector<std::string> out;
    for (auto& d : items) out.push_back(d.object->name + (d.type == DrawItem::Type::Text ? ":text" : ""));
    return out;
}

TEST(DrawList, WorldByDepthThenSortingOrderThenCreation) {
    engine::Engine e;
    Sprite("front", "Army/CH_001", {0, 0, -1});
    Sprite("lowA", "Monster/MO_001", {0, 0, 0});
    Sprite("back", "Tile/Road", {0, 0, 5}, 10);
    Sprite("high", "Eff/Hit", {0, 0, 0}, 3);
    Sprite("lowB", "Tan/Arrow", {0, 0, 0});
    // Larger z is farther away and drawn first, so "back" leads despite its sorting order of 10.
    // At z 0 the order decides, and "lowA" comes before "lowB" only because it was made first.
    EXPECT_EQ(Names(BuildDrawList(e)), (std::vector<std::string>{"back", "lowA", "lowB", "high", "front"}));
}

TEST(DrawList, UiFollowsTheWorldByCanvasOrderThenHierarchy) {
    engine::Engine e;
    GameObject& top = MakeCanvas("top", 5);
    GameObject& a1 = Panel("a1", top);
    Panel("a1child", a1);
    Panel("a2", top);
    GameObject& bottom = MakeCanvas("bottom", 0);
    GameObject& b1 = Panel("b1", bottom);
    auto& caption = GameObject::Create("caption", &b1);
    caption.AddComponent<engine::RectTransform>();
    caption.AddComponent<engine::Text>().text = "확인";
    Sprite("world", "Army/CH_002", {0, 0, 0});  // made last, still drawn first
    // The canvas of order 0 precedes the one of order 5 although it was made later. Within a
    // canvas a parent comes before its children, and those before the parent's next sibling.
    EXPECT_EQ(Names(BuildDrawList(e)),
              (std::vector<std::string>{"world", "b1", "caption:text", "a1", "a1child", "a2"}));
}

TEST(DrawList, CanvasesBelowZeroAreBackdropsBehindTheWorld) {
    engine::Engine e;
    GameObject& ui = MakeCanvas("ui", 0);
    Panel("button", ui);
    GameObject& far = MakeCanvas("far", -20);
    Panel("sky", far);
    GameObject& bg = MakeCanvas("bg", -10);
    Panel("ground", bg);
    Sprite("hero", "Army/CH_001", {0, 0, 0});
    // Negative canvases are drawn from the lowest up, then the world; a canvas of order 0 already
    // counts as in front of it.
    EXPECT_EQ(Names(BuildDrawList(e)), (std::vector<std::string>{"sky", "ground", "hero", "button"}));
}

TEST(DrawList, LeavesOutWhatCannotBeSeen) {
    engine::Engine e;
    GameObject& off = Sprite("offParent", "Army/CH_001", {0, 0, 0});
    Sprite("childOfOff", "Army/CH_001", {0, 0, 0}, 0, &off);
    // Switching off the parent must hide the child too, although the child's own flag stays on.
    off.SetActive(false);
    Sprite("clear", "Army/CH_001", {0, 0, 0}).GetComponent<engine::SpriteRenderer>()->color =
        engine::Color::clear();
    GameObject& canvas = MakeCanvas("canvas", 0);
    Panel("blocker", canvas).GetComponent<engine::Image>()->color = {1, 1, 1, 0};  // a tap catcher, unseen
    GameObject& faded = Panel("faded", canvas);
    // The group's zero alpha hides its own panel as well as everything below it.
    faded.AddComponent<engine::CanvasGroup>().alpha = 0;
    Panel("underFaded", faded);
    Panel("hidden", canvas).SetActive(false);
    auto& empty = GameObject::Create("emptyText", &canvas);
    empty.AddComponent<engine::RectTransform>();
    // A text component with nothing to write yields no item.
    empty.AddComponent<engine::Text>();
    Panel("shown", canvas);
    GameObject& offCanvas = MakeCanvas("offCanvas", 9);
    Panel("onOffCanvas", offCanvas);
    offCanvas.SetActive(false);
    // One object survives, so each hidden case above is covered by this single comparison.
    EXPECT_EQ(Names(BuildDrawList(e)), (std::vector<std::string>{"shown"}));
}

TEST(DrawList, WorldPlaceholderTakesPathPositionScaleAndCamera) {
    engine::Engine e;
    GameObject& parent = GameObject::Create("parent");
    parent.transform().SetLocalScale({2, 2, 1});
    GameObject& mon = Sprite("mon", "Monster/MO_014", {0.5f, 1, 0}, 0, &parent);  // world (1, 2)
    mon.GetComponent<engine::SpriteRenderer>()->color = {1, 1, 1, 0.5f};
    auto items = BuildDrawList(e);
    ASSERT_EQ(items.size(), 1u);
    const DrawItem& d = items[0];
    EXPECT_EQ(d.shape, ShapeKind::Monster);
    EXPECT_EQ(d.label, "MO_014");
    // The view's centre is pixel (360, 640), a unit is 100 pixels and y grows upwards, so world
    // (1, 2) lands at 360 + 100 and 640 + 200.
    EXPECT_EQ(d.centre, (engine::Vector2{460, 840}));
    EXPECT_FLOAT_EQ(d.size.x, 140);  // 0.7 units, scale 2, 100 pixels a unit
    engine::Color want = desktop::PlaceholderColor("Monster/MO_014");
    EXPECT_FLOAT_EQ(d.color.r, want.r);
    // The renderer's colour multiplies the placeholder's: white leaves the red as it is, and the
    // alpha of 0.5 comes through.
    EXPECT_FLOAT_EQ(d.color.a, 0.5f);

    e.input().camera().position = {1, 2, -10};
    // With the camera over the object, the object moves to the centre of the view.
    EXPECT_EQ(BuildDrawList(e)[0].centre, (engine::Vector2{360, 640}));
}

TEST(DrawList, SkeletonShowsItsModelAndAnimation) {
    engine::Engine e;
    GameObject& hero = GameObject::Create("hero");
    auto& skel = hero.AddComponent<engine::SkeletonAnimation>();
    skel.skeleton = "Army/B_CH_007";
    skel.SetAnimation(0, "AK", false);
    auto items = BuildDrawList(e);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].shape, ShapeKind::Hero);
    // The label is the last part of the model's path, followed by the name of the animation that
    // is playing.
    EXPECT_EQ(items[0].label, "B_CH_007 AK");
    // A model faces left as drawn; a negative x scale or the model's own flip turns it right, both turn it
    // back.
    struct Case {
        bool flip;
        float scaleX;
        bool facesLeft;
    };
    for (Case c : {Case{false, 1, true}, Case{false, -1, false}, Case{true, 1, false}, Case{true, -1, true}}) {
        skel.flipX = c.flip;
        hero.transform().SetLocalScale({c.scaleX, 1, 1});
        // The item's flipX is true when the model faces left, so it is true when both turns apply
        // or neither does, and false when just one does.
        EXPECT_EQ(BuildDrawList(e)[0].flipX, c.facesLeft) << c.flip << " " << c.scaleX;
    }
}

// A model on the UI (a reward box) fills its rectangle in the hierarchy's order; a world text goes in the
// world by its depth, over the shapes of its depth.
TEST(DrawList, UiModelsAndWorldTextsTakeTheirPlaces) {
    engine::Engine e;
    GameObject& canvas = MakeCanvas("canvas", 0);
    Panel("under", canvas);
    GameObject& box = GameObject::Create("box", &canvas);
    box.AddComponent<engine::RectTransform>().sizeDelta = {240, 240};
    box.AddComponent<engine::SkeletonAnimation>().skeleton = "UI/RewardBox";
    Panel("over", canvas);
    GameObject& label = GameObject::Create("label");
    label.transform().SetLocalPosition({0, 0, -7});
    label.AddComponent<engine::Text>().text = "-608";
    Sprite("monster", "Monster/MO_001", {0, 0, -7});
    Sprite("far", "Monster/MO_002", {0, 0, -6});
    auto items = BuildDrawList(e);
    // "far" at z -6 lies behind the two objects at -7. Of those, the shape goes before the text
    // although the text was made first, so a number is not covered by its monster.
    EXPECT_EQ(Names(items),
              (std::vector<std::string>{"far", "monster", "label:text", "under", "box", "over"}));
    // On the UI a model takes the size of its rectangle and not one worked out from its scale.
    EXPECT_EQ(items[4].size, (engine::Vector2{240, 240}));
    EXPECT_EQ(items[4].label, "RewardBox");
}

TEST(DrawList, SmallModelsStayVisibleAndShrunkThingsGo) {
    engine::Engine e;
    GameObject& root = GameObject::Create("root");
    root.transform().SetLocalScale({0.1f, 0.1f, 1});  // models in skeleton units under a small root
    GameObject& small = GameObject::Create("small", &root);
    small.AddComponent<engine::SkeletonAnimation>().skeleton = "Monster/MO_001";
    GameObject& boss = GameObject::Create("boss", &root);
    // Multiplies with the root's 0.1 to a world scale of 1.5, against 0.1 for "small".
    boss.transform().SetLocalScale({15, 15, 1});
    boss.AddComponent<engine::SkeletonAnimation>().skeleton = "Monster/MO_002";
    GameObject& bar = Sprite("bar", "UI/MonHpBar", {0, 0, 0}, 0, &root);
    bar.transform().SetLocalScale({0, 1, 1});  // a bar hidden by a zero scale
    auto items = BuildDrawList(e);
    // The minimum size must not bring back something scaled to zero, so the bar is missing here
    // while the tiny model stays.
    ASSERT_EQ(Names(items), (std::vector<std::string>{"small", "boss"}));
    EXPECT_GE(items[0].size.x, 50);               // not a 7-pixel speck
    EXPECT_GT(items[1].size.x, items[0].size.x);  // a bigger model still looks bigger
}

TEST(DrawList, UiRectsCarryParentsFadesAndFill) {
    engine::Engine e;
    GameObject& canvas = MakeCanvas("canvas", 0);
    GameObject& group = GameObject::Create("group", &canvas);
    group.AddComponent<engine::RectTransform>();
    group.AddComponent<engine::CanvasGroup>().alpha = 0.5f;
    group.transform().SetLocalPosition({100, -200, 0});
    group.transform().SetLocalScale({2, 2, 1});
    GameObject& bar = Panel("bar", group, {50, 10});
    bar.transform().SetLocalPosition({10, 0, 0});
    auto* img = bar.GetComponent<engine::Image>();
    img->sprite = "Sprite/Bar";
    img->color = {0.5f, 1, 1, 1};
    img->fillAmount = 0.25f;
    GameObject& label = GameObject::Create("label", &bar);
    label.AddComponent<engine::RectTransform>().sizeDelta = {50, 10};
    auto& t = label.AddComponent<engine::Text>();
    t.text = "<color=#ff0000>HP</color>";
    t.fontSize = 20;
    auto items = BuildDrawList(e);
    ASSERT_EQ(items.size(), 2u);
    const DrawItem& p = items[0];
    EXPECT_EQ(p.type, DrawItem::Type::Panel);
    // The bar's own offset of 10 is doubled by the group's scale before the group's position is
    // added.
    EXPECT_EQ(p.centre, (engine::Vector2{360 + 120, 640 - 200}));  // (100 + 2 * 10, -200) from the centre
    // The group's scale of 2 doubles the 50 by 10 rectangle. The size is that of the whole bar,
    // and the quarter fill is passed on separately.
    EXPECT_EQ(p.size, (engine::Vector2{100, 20}));
    EXPECT_FLOAT_EQ(p.fill, 0.25f);
    EXPECT_FLOAT_EQ(p.color.a, 0.5f);
    // The image's red of 0.5 multiplies the placeholder's red, while the group affects only the
    // alpha.
    EXPECT_FLOAT_EQ(p.color.r, desktop::PlaceholderColor("Sprite/Bar").r * 0.5f);
    const DrawItem& tx = items[1];
    EXPECT_EQ(tx.type, DrawItem::Type::Text);
    EXPECT_EQ(tx.text, "<color=#ff0000>HP</color>");  // tags are read when drawn
    EXPECT_EQ(tx.fontSize, 20);
    // The scale travels beside the font size and is not multiplied into it, so fontSize keeps the
    // value set on the component.
    EXPECT_FLOAT_EQ(tx.fontScale, 2);
    EXPECT_FLOAT_EQ(tx.color.a, 0.5f);
}

TEST(DrawList, ButtonsShowWhenTheyCannotBePressed) {
    engine::Engine e;
    GameObject& canvas = MakeCanvas("canvas", 0);
    GameObject& b = Panel("button", canvas);
    auto& button = b.AddComponent<engine::Button>();
    float normal = BuildDrawList(e)[0].color.r;
    button.interactable = false;
    // Only compares with the colour before, so the amount of dimming can change without breaking
    // the test.
    EXPECT_LT(BuildDrawList(e)[0].color.r, normal);
}

TEST(Placeholder, KindsByFirstFolderAndColoursApart) {
    struct Case {
        const char* path;
        ShapeKind kind;
    };
    // The first folder decides, whatever its letter case. Under "Sprite" the name decides instead:
    // "Bg_Block" gives a platform and "Bg_Road02" a tile, while "Bg_Start" has no kind of its own.
    const Case cases[] = {
        {"Army/CH_001", ShapeKind::Hero},      {"Monster/MO_003", ShapeKind::Monster},
        {"Tile/Road", ShapeKind::Tile},        {"Platform/Slot", ShapeKind::Platform},
        {"Eff/Eff_Hit01", ShapeKind::Effect},  {"Tan/Projectile01", ShapeKind::Projectile},
        {"Card/Play_CardOb", ShapeKind::Card}, {"Sprite/Bg_Block", ShapeKind::Platform},
        {"Sprite/Bg_Road02", ShapeKind::Tile}, {"Sprite/Bg_Start", ShapeKind::Other},
        {"army/lowercase", ShapeKind::Hero},   {"NoFolder", ShapeKind::Other},
    };
    for (auto& c : cases) EXPECT_EQ(desktop::KindOfPath(c.path), c.kind) << c.path;
    const char* known[] = {"Army/a", "Monster/a", "Tile/a", "Platform/a", "Eff/a", "Tan/a", "Card/a"};
    // Compares each pair of the seven folders once, 21 pairs, so a new colour that repeats an old
    // one is caught.
    for (size_t i = 0; i < std::size(known); ++i)
        for (size_t j = i + 1; j < std::size(known); ++j)
            EXPECT_NE(desktop::PlaceholderColor(known[i]), desktop::PlaceholderColor(known[j]));
    // Other sprites: one path keeps one colour; names and folders tell them apart.
    EXPECT_EQ(desktop::PlaceholderColor("Sprite/Bg_Start"), desktop::PlaceholderColor("Sprite/Bg_Start"));
    EXPECT_NE(desktop::PlaceholderColor("Sprite/Bg_Start"), desktop::PlaceholderColor("Sprite/Bg_End"));
    // The same name in two folders must differ, so the folder has to count towards the colour and
    // not just the name.
    EXPECT_NE(desktop::PlaceholderColor("Icon/A"), desktop::PlaceholderColor("Sprite/A"));
    EXPECT_EQ(desktop::ShortName("Army/Hero_Ch104"), "Hero_Ch104");
}

TEST(Fonts, TheTextFontHasHangul) {
    std::string font = desktop::FindFont(false);
    // Stops here when no font is found, since the checks below need a font to look into.
    ASSERT_FALSE(font.empty()) << "no font installed (fonts-nanum)";
    EXPECT_TRUE(desktop::FontProvides(font, "게임 시작 페이지 1 / 7"));
    EXPECT_TRUE(desktop::FontProvides(desktop::FindFont(true), "획득"));
}

TEST(Fonts, Utf8DecodingSurvivesBrokenBytes) {
    std::string s = "가a\xff\xea\xb0";  // 가, a, a stray byte, a cut-off character
    size_t i = 0;
    // NextCodepoint moves i forward itself and has to do so on bad bytes too, or the loop below
    // would never end.
    std::vector<char32_t> cps;
    while (i < s.size()) cps.push_back(desktop::NextCodepoint(s, i));
    // Each bad byte gives one replacement mark: one for the stray byte and two for the cut-off
    // character, which has two of its three bytes.
    EXPECT_EQ(cps, (std::vector<char32_t>{0xAC00, 'a', 0xFFFD, 0xFFFD, 0xFFFD}));
}

}  // namespace

// A mask clips the UI below it: what lies wholly outside is left out, the rest is clipped to the mask (and to
// every mask above it); the mask itself and its siblings are not.
TEST(DrawList, MasksClipTheirChildren) {
    engine::Engine e;
    GameObject& canvas = MakeCanvas("canvas", 0);
    // Centred on the canvas, the mask covers 260 to 460 across and 540 to 740 up, which are the
    // clip bounds expected below.
    GameObject& mask = Panel("mask", canvas, {200, 200});
    mask.AddComponent<engine::RectMask2D>();
    Panel("inside", mask, {100, 100});
    GameObject& across = Panel("across", mask, {100, 100});
    // Raised by 90 it spans 680 to 780 up, so it crosses the mask's upper edge at 740 and is kept
    // but clipped.
    across.transform().SetLocalPosition({0, 90, 0});
    // Raised by 250 it starts at 840, wholly above the mask, and so yields no item.
    Panel("outside", mask, {100, 100}).transform().SetLocalPosition({0, 250, 0});
    GameObject& inner = Panel("inner", mask, {100, 400});
    inner.AddComponent<engine::RectMask2D>();
    // Shifted by 80, this second mask covers 390 to 490 across and sticks out past the right edge
    // of the first at 460.
    inner.transform().SetLocalPosition({80, 0, 0});
    // Larger than both masks in width, so its clip has to be the area they share and not just that
    // of the nearer one.
    Panel("deep", inner, {300, 300});
    Panel("sibling", canvas, {100, 100}).transform().SetLocalPosition({0, 250, 0});
    auto items = BuildDrawList(e);
    EXPECT_EQ(Names(items), (std::vector<std::string>{"mask", "inside", "across", "inner", "deep", "sibling"}));
    EXPECT_FALSE(items[0].clipped);
    // "inside" fits wholly within the mask and still carries its clip. "inner" is clipped by the
    // outer mask alone, since a mask does not clip itself.
    for (int k : {1, 2, 3}) {
        EXPECT_TRUE(items[k].clipped) << items[k].object->name;
        EXPECT_EQ(items[k].clipMin, (engine::Vector2{260, 540}));
        EXPECT_EQ(items[k].clipMax, (engine::Vector2{460, 740}));
    }
    EXPECT_EQ(items[4].clipMin, (engine::Vector2{390, 540}));  // the inner mask's 390..490 within 260..460
    EXPECT_EQ(items[4].clipMax, (engine::Vector2{460, 740}));
    // It sits at the same height as "outside" but is no child of the mask, so it is drawn in full.
    EXPECT_FALSE(items[5].clipped);
}
