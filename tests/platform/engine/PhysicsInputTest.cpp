// Overlap queries, trigger contacts and pointer delivery.
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Widgets.h"
#include "tests/platform/engine/EngineTestSupport.h"

using namespace engine;
using enginetest::Frames;

namespace {
GameObject& Circle(const char* name, Vector3 at, float r, bool trigger = false) {
    auto& o = GameObject::Create(name);
    o.transform().localPosition = at;
    auto& c = o.AddComponent<CircleCollider2D>();
    c.radius = r;
    c.isTrigger = trigger;
    return o;
}
GameObject& Box(const char* name, Vector3 at, Vector2 size, bool trigger = false) {
    auto& o = GameObject::Create(name);
    o.transform().localPosition = at;
    auto& c = o.AddComponent<BoxCollider2D>();
    c.size = size;
    c.isTrigger = trigger;
    return o;
}
std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject().name);
    return out;
}

struct Counter : Behaviour {
    std::vector<std::string> hits;
    void OnTriggerEnter2D(Collider2D& other) override { hits.push_back(other.gameObject().name); }
};
}  // namespace

TEST(Physics, OverlapQueriesByShapeInCreationOrder) {
    Engine eng;
    Box("far", {3, 0, 0}, {1, 1});
    Circle("c1", {1.2f, 0, 0}, 0.5f);
    Box("b1", {0, 1.4f, 0}, {2, 1});  // bottom edge at y 0.9
    Circle("c2", {0, 0, 0}, 0.1f);
    auto& off = Circle("off", {0, 0, 0}, 1);
    off.SetActive(false);
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1)), (std::vector<std::string>{"c1", "b1", "c2"}));
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.65f)), (std::vector<std::string>{"c2"}));
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({2, 0}, {2, 0.2f})), (std::vector<std::string>{"far", "c1"}));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.5f, 1.0f})), (std::vector<std::string>{"b1"}));
    EXPECT_TRUE(Physics2D::OverlapPointAll({0.5f, 0.5f}).empty());
}

TEST(Physics, ScaledCollidersGrow) {
    Engine eng;
    auto& c = Circle("c", {0, 0, 0}, 0.5f);
    c.transform().localScale = {2, 2, 1};
    EXPECT_EQ(Physics2D::OverlapPointAll({0.9f, 0}).size(), 1u);
}

TEST(Physics, TriggerEnterOncePerContactAndNoneAtScaleZero) {
    Engine eng;
    auto& mover = Circle("mover", {-2, 0, 0}, 0.25f);
    mover.AddComponent<Rigidbody2D>();
    auto& mc = mover.AddComponent<Counter>();
    auto& gate = Box("gate", {0, 0, 0}, {1, 1}, true);
    auto& gc = gate.AddComponent<Counter>();
    Box("wall", {0, 3, 0}, {1, 1}, true);  // static pairs never touch each other
    Frames(eng, 1);
    mover.transform().localPosition = {0, 0, 0};
    Frames(eng, 3);
    EXPECT_EQ(mc.hits, (std::vector<std::string>{"gate"}));
    EXPECT_EQ(gc.hits, (std::vector<std::string>{"mover"}));
    mover.transform().localPosition = {-2, 0, 0};
    Frames(eng, 1);
    eng.SetTimeScale(0);
    mover.transform().localPosition = {0, 0, 0};
    Frames(eng, 3);
    EXPECT_EQ(mc.hits.size(), 1u);
    eng.SetTimeScale(1);
    Frames(eng, 1);
    EXPECT_EQ(mc.hits.size(), 2u);
}

namespace {
struct Dragger : Behaviour {
    std::vector<std::string> events;
    bool HandlesPointer() const override { return true; }
    void OnPointerDown(const PointerEvent& e) override {
        events.push_back("down " + std::to_string(int(e.world.x)));
    }
    void OnDrag(const PointerEvent& e) override {
        events.push_back("drag " + std::to_string(int(e.world.x)));
    }
    void OnPointerUp(const PointerEvent& e) override {
        events.push_back("up " + std::to_string(int(e.world.x)));
    }
    void OnPointerClick(const PointerEvent&) override { events.push_back("click"); }
};
}  // namespace

TEST(Input, UiInFrontOfTheWorldAndDragsStayWithTheReceiver) {
    Engine eng;
    auto& in = eng.input();
    auto& card = Box("card", {0, 0, 0}, {1, 1});
    auto& d = card.AddComponent<Dragger>();
    auto& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    auto& button = GameObject::Create("button", &canvas);
    button.AddComponent<RectTransform>().sizeDelta = {100, 100};
    button.transform().localPosition = {200, 0, 0};
    button.AddComponent<Image>();
    int clicks = 0;
    button.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });

    Vector2 cardScreen = in.camera().WorldToScreenPoint({0, 0, 0});
    EXPECT_EQ(in.HitTest(cardScreen), &card);
    Vector2 buttonScreen = InputSystem::CanvasToScreen({200, 0});
    EXPECT_EQ(in.HitTest(buttonScreen), &button);

    in.PointerDown(cardScreen);
    Frames(eng, 1);
    EXPECT_TRUE(in.GetMouseButtonDown());
    in.PointerMove(buttonScreen);  // dragged over the button: still the card's drag
    Frames(eng, 1);
    EXPECT_FALSE(in.GetMouseButtonDown());
    in.PointerUp(buttonScreen);
    Frames(eng, 1);
    EXPECT_EQ(d.events, (std::vector<std::string>{"down 0", "drag 2", "up 2"}));
    EXPECT_EQ(clicks, 0);

    in.PointerDown(buttonScreen);
    in.PointerUp(buttonScreen);
    Frames(eng, 1);
    EXPECT_EQ(clicks, 1);
    button.GetComponent<Button>()->interactable = false;
    in.PointerDown(buttonScreen);
    in.PointerUp(buttonScreen);
    Frames(eng, 1);
    EXPECT_EQ(clicks, 1);
}

TEST(Input, ScreenAndWorldPoints) {
    Camera cam;
    EXPECT_EQ(cam.ScreenToWorldPoint({360, 640}), (Vector3{0, 0, 0}));
    EXPECT_EQ(cam.ScreenToWorldPoint({460, 740}), (Vector3{1, 1, 0}));
    Vector2 s = cam.WorldToScreenPoint({-2.4f, -1.6f, 0});
    EXPECT_NEAR(s.x, 120, 1e-3f);
    EXPECT_NEAR(s.y, 480, 1e-3f);
}

TEST(Input, CanvasesBehindTheWorldTakeOnlyWhatTheWorldDoesNot) {
    Engine eng;
    auto& in = eng.input();
    auto& backdrop = GameObject::Create("BgCanvas");
    backdrop.AddComponent<Canvas>().sortingOrder = -10;
    auto& bg = GameObject::Create("bg", &backdrop);
    bg.AddComponent<RectTransform>().sizeDelta = {720, 1280};
    bg.AddComponent<Image>();
    auto& platform = Box("platform", {1, 1, 0}, {0.8f, 0.8f});
    EXPECT_EQ(in.HitTest(in.camera().WorldToScreenPoint({1, 1, 0})), &platform);
    EXPECT_EQ(in.HitTest(in.camera().WorldToScreenPoint({-2, -2, 0})), &bg);
}
