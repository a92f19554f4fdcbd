// Overlap queries, trigger contacts and pointer delivery.
#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Widgets.h"
#include "tests/platform/engine/EngineTestSupport.h"

using namespace engine;
using enginetest::Frames;

namespace {
// Places colliders and UI objects in an Engine, then checks what overlap queries return, which
// trigger enters are heard and which object a pointer press reaches. A test that needs an Engine
// builds it before any object, sets up its scene, and steps it with Frames. Contacts and pointer
// callbacks are checked after a frame has run, while queries and hit tests answer at once. Small
// recording behaviours turn callbacks into strings, so one vector comparison covers both content
// and order. The largest test keeps its own pair-by-pair model of the contacts and compares it
// with the engine's after each frame.
GameObject& Circle(const char* name, Vector3 at, float r, bool trigger = false) {
    auto& o = GameObject::Create(name);
    o.transform().SetLocalPosition(at);
    auto& c = o.AddComponent<CircleCollider2D>();
    c.radius = r;
    c.isTrigger = trigger;
    return o;
}
GameObject& Box(const char* name, Vector3 at, Vector2 size, bool trigger = false) {
    auto& o = GameObject::Create(name);
    o.transform().SetLocalPosition(at);
    auto& c = o.AddComponent<BoxCollider2D>();
    c.size = size;
    c.isTrigger = trigger;
    return o;
}
// Keeps the order of the query result, so comparing these lists checks ordering as well as
// membership.
std::vector<std::string> Names(const std::vector<Collider2D*>& cs) {
    std::vector<std::string> out;
    for (auto* c : cs) out.push_back(c->gameObject().name);
    return out;
}

struct Counter : Behaviour {
    std::vector<std::string> hits;
    // Appends without filtering duplicates, so a contact reported again on a later frame shows up
    // as an extra entry.
    void OnTriggerEnter2D(Collider2D& other) override { hits.push_back(other.gameObject().name); }
};
}  // namespace

TEST(Physics, OverlapQueriesByShapeInCreationOrder) {
    Engine eng;
    Box("far", {3, 0, 0}, {1, 1});
    Circle("c1", {1.2f, 0, 0}, 0.5f);
    Box("b1", {0, 1.4f, 0}, {2, 1});  // bottom edge at y 0.9
    Circle("c2", {0, 0, 0}, 0.1f);
    // Radius 1 at the origin would put this circle in the results below if it were active, so each
    // expected list also shows that inactive objects are skipped.
    auto& off = Circle("off", {0, 0, 0}, 1);
    off.SetActive(false);
    // The left edge of c1 is at 1.2 - 0.5 = 0.7 and b1 starts at 0.9, both within radius 1, while
    // far starts at 2.5. The result follows creation order, not distance: c2 is nearest but comes
    // last.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1)), (std::vector<std::string>{"c1", "b1", "c2"}));
    // 0.65 stops just short of c1's edge at 0.7, which leaves only c2.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 0.65f)), (std::vector<std::string>{"c2"}));
    // The box is given by centre and full size, so it spans x 1 to 3 and y -0.1 to 0.1. It meets
    // far from 2.5 on and c1 up to 1.7.
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({2, 0}, {2, 0.2f})), (std::vector<std::string>{"far", "c1"}));
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.5f, 1.0f})), (std::vector<std::string>{"b1"}));
    EXPECT_TRUE(Physics2D::OverlapPointAll({0.5f, 0.5f}).empty());
}

TEST(Physics, ScaledCollidersGrow) {
    Engine eng;
    auto& c = Circle("c", {0, 0, 0}, 0.5f);
    c.transform().SetLocalScale({2, 2, 1});
    // Scale 2 turns radius 0.5 into 1, so x 0.9 is inside; unscaled, the point would miss.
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
    // Runs one frame with the mover well clear of the gate, so the move that follows is a real
    // change from apart to touching.
    Frames(eng, 1);
    mover.transform().SetLocalPosition({0, 0, 0});
    // Three frames of unbroken contact must still give one enter on each side.
    Frames(eng, 3);
    EXPECT_EQ(mc.hits, (std::vector<std::string>{"gate"}));
    EXPECT_EQ(gc.hits, (std::vector<std::string>{"mover"}));
    mover.transform().SetLocalPosition({-2, 0, 0});
    // This frame must run before time stops: it lets the engine see the pair apart, without which
    // the return to the gate would be the old contact continuing and not a new enter.
    Frames(eng, 1);
    eng.SetTimeScale(0);
    mover.transform().SetLocalPosition({0, 0, 0});
    Frames(eng, 3);
    EXPECT_EQ(mc.hits.size(), 1u);
    eng.SetTimeScale(1);
    // The overlap set up while time stood still is reported by the first frame with running time,
    // so it was delayed and not lost.
    Frames(eng, 1);
    EXPECT_EQ(mc.hits.size(), 2u);
}

namespace {
// Records each pointer callback with its world x cut to a whole number by the int cast, which
// keeps the expected strings free of float noise.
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
    button.transform().SetLocalPosition({200, 0, 0});
    button.AddComponent<Image>();
    int clicks = 0;
    button.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });

    // The card covers 0.5 units either side of the origin and the button is centred 200 canvas
    // units to the right, so the two points hit different objects.
    Vector2 cardScreen = in.camera().WorldToScreenPoint({0, 0, 0});
    EXPECT_EQ(in.HitTest(cardScreen), &card);
    Vector2 buttonScreen = InputSystem::CanvasToScreen({200, 0});
    EXPECT_EQ(in.HitTest(buttonScreen), &button);

    in.PointerDown(cardScreen);
    // Pointer calls are followed by a frame before anything is checked; GetMouseButtonDown is true
    // for the frame that takes the press and false again after the next one.
    Frames(eng, 1);
    EXPECT_TRUE(in.GetMouseButtonDown());
    in.PointerMove(buttonScreen);  // dragged over the button: still the card's drag
    Frames(eng, 1);
    EXPECT_FALSE(in.GetMouseButtonDown());
    in.PointerUp(buttonScreen);
    Frames(eng, 1);
    // The press fixes the receiver, so the card hears the drag and the release even though both
    // happen over the button at world x 2. There is no "click" because the release was not over
    // the card, and the button counts none because it never got the press.
    EXPECT_EQ(d.events, (std::vector<std::string>{"down 0", "drag 2", "up 2"}));
    EXPECT_EQ(clicks, 0);

    // Press and release both arrive before one frame runs and must still make a full click.
    in.PointerDown(buttonScreen);
    in.PointerUp(buttonScreen);
    Frames(eng, 1);
    EXPECT_EQ(clicks, 1);
    // A button that is not interactable ignores the same press and release, so the count stays at
    // 1.
    button.GetComponent<Button>()->interactable = false;
    in.PointerDown(buttonScreen);
    in.PointerUp(buttonScreen);
    Frames(eng, 1);
    EXPECT_EQ(clicks, 1);
}

TEST(Input, ScreenAndWorldPoints) {
    Camera cam;
    EXPECT_EQ(cam.ScreenToWorldPoint({360, 640}), (Vector3{0, 0, 0}));
    // The view centre (360, 640) maps to the world origin, and 100 pixels on either axis make one
    // unit, with y growing upwards on both sides.
    EXPECT_EQ(cam.ScreenToWorldPoint({460, 740}), (Vector3{1, 1, 0}));
    Vector2 s = cam.WorldToScreenPoint({-2.4f, -1.6f, 0});
    // -2.4 * 100 + 360 = 120, and below -1.6 * 100 + 640 = 480. The tolerance is there because
    // -2.4 and -1.6 have no exact float form.
    EXPECT_NEAR(s.x, 120, 1e-3f);
    EXPECT_NEAR(s.y, 480, 1e-3f);
}

TEST(Input, CanvasesBehindTheWorldTakeOnlyWhatTheWorldDoesNot) {
    Engine eng;
    auto& in = eng.input();
    auto& backdrop = GameObject::Create("BgCanvas");
    // The negative order puts this canvas behind the world, so its full-screen image is asked only
    // after the colliders.
    backdrop.AddComponent<Canvas>().sortingOrder = -10;
    auto& bg = GameObject::Create("bg", &backdrop);
    bg.AddComponent<RectTransform>().sizeDelta = {720, 1280};
    bg.AddComponent<Image>();
    auto& platform = Box("platform", {1, 1, 0}, {0.8f, 0.8f});
    // The platform spans 0.6 to 1.4 on both axes and covers this point, so it wins over the image
    // behind it. At (-2, -2) there is no collider and the image takes the hit.
    EXPECT_EQ(in.HitTest(in.camera().WorldToScreenPoint({1, 1, 0})), &platform);
    EXPECT_EQ(in.HitTest(in.camera().WorldToScreenPoint({-2, -2, 0})), &bg);
}

namespace {
// Writes "self<other" for every trigger enter, in the order they are heard.
struct ContactLog : Behaviour {
    // Not owned and not checked for null: it must be set right after AddComponent, before a frame
    // can report an enter. Sharing one vector between objects is what makes the order across them
    // visible.
    std::vector<std::string>* log = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override {
        log->push_back(gameObject().name + "<" + other.gameObject().name);
    }
};
}  // namespace

TEST(Physics, LayersThatAreIgnoredNeverMeetAndMaskedQueriesKeepCreationOrder) {
    Engine eng;
    std::vector<std::string> log;
    auto& mover = Circle("mover", {0, 0, 0}, 0.5f);
    mover.AddComponent<Rigidbody2D>();
    mover.AddComponent<ContactLog>().log = &log;
    mover.SetLayer(8);
    auto& wall = Box("wall", {0.5f, 0, 0}, {1, 1}, true);
    wall.AddComponent<ContactLog>().log = &log;
    auto& post = Box("post", {-0.5f, 0, 0}, {1, 1}, true);
    post.SetLayer(9);
    post.AddComponent<ContactLog>().log = &log;
    auto& late = Circle("late", {0, 0.2f, 0}, 0.5f, true);
    late.SetLayer(8);
    // Set with (8, 0) and read back as (0, 8): the rule holds for the pair whichever way round it
    // is given.
    eng.physics().IgnoreLayerCollision(8, 0);
    EXPECT_TRUE(eng.physics().GetIgnoreLayerCollision(0, 8));
    Frames(eng, 1);
    // Wall (layer 0) is ignored; the post and the other layer-8 trigger meet the mover, lower ids first.
    EXPECT_EQ(log, (std::vector<std::string>{"mover<post", "post<mover", "mover<late"}));

    // The mask has one bit per layer, so 1 << 8 selects layer 8 alone.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1, 1 << 8)), (std::vector<std::string>{"mover", "late"}));
    mover.SetLayer(9);  // moved between layer lists: still found where it was made
    // mover now shares layer 9 with post while late is on 8. Results gathered layer by layer would
    // put late first or last by layer; the expected order is that of creation across both layers.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({0, 0}, 1, (1 << 8) | (1 << 9))),
              (std::vector<std::string>{"mover", "post", "late"}));
    // Mask 1 is bit 0, which is layer 0, where only wall lives. A mask of 0 selects no layer, so
    // the next query is empty although colliders cover the point.
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0.5f, 0}, 1)), (std::vector<std::string>{"wall"}));
    EXPECT_TRUE(Physics2D::OverlapPointAll({0, 0}, 0).empty());
    mover.SetLayer(40);  // no such layer: refused
    EXPECT_EQ(mover.layer(), 9);
}

// The sweep against every pair tested the plain way, on a crowded field of circles and boxes on a coarse grid
// (touching edges and equal extents are common), some moving, some triggers, three layers with one pair
// ignored, bodies leaving, coming back, changing layer and going: the same enters in the same order, frame
// after frame.
TEST(Physics, ContactSweepFindsWhatEveryPairWouldFind) {
    Engine eng;
    // The fixed seed gives the same field and the same moves on each run, so a failing frame can
    // be reproduced.
    RandomSource rng(7);
    std::vector<std::string> log, expected;
    // The model's view of one object. moving records whether a Rigidbody2D was added, so it has to
    // stay in step with the components.
    struct Body {
        GameObject* o;
        Collider2D* c;
        bool moving;
    };
    std::vector<Body> bodies;
    for (int i = 0; i < 80; ++i) {
        const std::string name = "b" + std::to_string(i);
        // Steps of 0.25 are exact in binary floating point, so edges that meet do so exactly and
        // the tie cases are really tested.
        Vector3 at{rng.Range(0, 16) * 0.25f, rng.Range(0, 16) * 0.25f, 0};
        const bool trigger = rng.Range(0, 2) == 1;
        GameObject& o = rng.Range(0, 2) == 1 ? Circle(name.c_str(), at, rng.Range(1, 4) * 0.25f, trigger)
                                             : Box(name.c_str(), at, {rng.Range(1, 4) * 0.25f, 0.5f}, trigger);
        const bool moving = rng.Range(0, 3) == 0;
        if (moving) o.AddComponent<Rigidbody2D>();
        o.SetLayer(rng.Range(0, 3));
        o.AddComponent<ContactLog>().log = &log;
        bodies.push_back({&o, o.GetComponent<Collider2D>(), moving});
    }
    eng.physics().IgnoreLayerCollision(1, 2);
    // Keys of the pairs that touched in the previous frame; a pair counts as an enter only if it
    // is missing here.
    std::vector<uint64_t> touching;
    for (int frame = 0; frame < 30; ++frame) {
        // Frames 2, 7, 12 and so on switch off the body with the frame's own index, and two frames
        // later the next line switches the same one back on. The erasures below start at index 35,
        // above those indices, so they do not shift them.
        if (frame % 5 == 2) bodies[static_cast<size_t>(frame)].o->SetActive(false);
        if (frame % 5 == 4) bodies[static_cast<size_t>(frame - 2)].o->SetActive(true);
        if (frame % 7 == 3) bodies[static_cast<size_t>(frame + 20)].o->SetLayer(frame % 3);
        if (frame % 9 == 5) {
            // Destroy needs the pointer, so it comes before the erase. Leaving the list at once
            // means the model expects no enter with this body from this very frame on.
            Destroy(bodies[static_cast<size_t>(frame + 30)].o);
            bodies.erase(bodies.begin() + frame + 30);
        }
        for (auto& b : bodies)
            if (b.moving)
                b.o->transform().SetLocalPosition({rng.Range(0, 16) * 0.25f, rng.Range(0, 16) * 0.25f, 0});
        std::vector<uint64_t> now;
        // Holds pointers into bodies, which stay valid because the vector is not changed between
        // here and their last use.
        std::vector<std::pair<uint64_t, std::pair<Body*, Body*>>> enters;
        for (auto& a : bodies)
            for (auto& b : bodies) {
                // Takes each pair once, with the lower id as a, and skips a body paired with
                // itself.
                if (a.c->id() >= b.c->id()) continue;
                // A contact needs at least one body that moves, at least one trigger, both
                // colliders live and a layer pair that is not ignored. A touching pair that fails
                // one of these drops out of now, so it enters afresh when it qualifies again.
                if (!a.moving && !b.moving) continue;
                if (!a.c->isTrigger && !b.c->isTrigger) continue;
                if (!a.c->live() || !b.c->live()) continue;
                if (eng.physics().GetIgnoreLayerCollision(a.o->layer(), b.o->layer())) continue;
                Vector2 amin, amax, bmin, bmax;
                a.c->Bounds(amin, amax);
                b.c->Bounds(bmin, bmax);
                // The strict comparison lets boxes that share an edge go on to Overlaps, which
                // decides the ties.
                if (amin.x > bmax.x || bmin.x > amax.x || !a.c->Overlaps(*b.c)) continue;
                // Lower id in the high 32 bits, higher id in the low ones: ids 3 and 7 give (3 <<
                // 32) | 7. Sorting by key therefore sorts by lower id, then by higher id.
                const uint64_t key = (uint64_t{a.c->id()} << 32) | b.c->id();
                now.push_back(key);
                if (std::find(touching.begin(), touching.end(), key) == touching.end())
                    enters.push_back({key, {&a, &b}});
            }
        // Keys are unique within a frame, so the sort never falls through to comparing the
        // pointers.
        std::sort(enters.begin(), enters.end());
        for (auto& [key, pair] : enters) {
            // Both bodies carry a ContactLog, so one enter makes two lines, with the lower id
            // hearing it first.
            expected.push_back(pair.first->o->name + "<" + pair.second->o->name);
            expected.push_back(pair.second->o->name + "<" + pair.first->o->name);
        }
        // Replaces the whole set, so pairs that have separated are forgotten and can enter again.
        touching = now;
        Frames(eng, 1);
        // Both lists grow over the whole run, so after one mismatch later frames would differ as
        // well; ASSERT stops at the first.
        ASSERT_EQ(log, expected) << "frame " << frame;
    }
    // Guards against a field so sparse that the comparison proves little: more than 100 lines
    // means more than 50 enters.
    EXPECT_GT(expected.size(), 100u);
}

// A press reaches the button under a glow and a caption image drawn over it, but not one behind a pop-up.
TEST(Input, DecorationsLetPressesThroughAndBackdropsBlockThem) {
    Engine eng;
    auto& in = eng.input();
    auto& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    // Elements keep the default position, so they all lie over the canvas centre, where the test
    // presses.
    auto ui = [&](const char* name, GameObject& parent, Vector2 size) -> GameObject& {
        auto& o = GameObject::Create(name, &parent);
        o.AddComponent<RectTransform>().sizeDelta = size;
        o.AddComponent<Image>();
        return o;
    };
    auto& button = ui("button", canvas, {100, 100});
    int clicks = 0;
    button.AddComponent<Button>().onClick.AddListener([&] { ++clicks; });
    ui("icon", button, {80, 80});                                                 // a child image: bubbles up
    ui("glow", canvas, {140, 140}).GetComponent<Image>()->raycastTarget = false;  // a sibling drawn over it
    Vector2 at = InputSystem::CanvasToScreen({0, 0});
    // The topmost hit is the icon, which has no Button of its own; ReceiverAt climbs from it to
    // the parent that handles the press.
    EXPECT_EQ(in.HitTest(at)->name, "icon");
    EXPECT_EQ(in.ReceiverAt(at), &button);
    in.PointerDown(at);
    in.PointerUp(at);
    Frames(eng, 1);
    EXPECT_EQ(clicks, 1);

    auto& popup = ui("popup", canvas, {720, 1280});
    // The popup has no Button either, nor a parent with one, yet it is returned itself and the
    // search does not go on to what lies behind. That is how it blocks the press.
    EXPECT_EQ(in.ReceiverAt(at), &popup);
    in.PointerDown(at);
    in.PointerUp(at);
    Frames(eng, 1);
    EXPECT_EQ(clicks, 1);
    popup.SetActive(false);
    EXPECT_EQ(in.ReceiverAt(at), &button);
}

// A list under a mask: only the part inside the mask's rectangle takes presses; what lies outside lets them
// reach what is behind it.
TEST(Input, MasksHideTheirChildrenFromPressesOutsideThem) {
    Engine eng;
    auto& in = eng.input();
    auto& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    auto ui = [&](const char* name, GameObject& parent, Vector2 pos, Vector2 size) -> GameObject& {
        auto& o = GameObject::Create(name, &parent);
        o.AddComponent<RectTransform>().sizeDelta = size;
        o.transform().SetLocalPosition({pos.x, pos.y, 0});
        return o;
    };
    auto& behind = ui("behind", canvas, {0, 0}, {720, 1280});
    behind.AddComponent<Image>();
    auto& mask = ui("mask", canvas, {0, 0}, {200, 200});
    mask.AddComponent<RectMask2D>();
    auto& list = ui("list", mask, {0, 150}, {10, 10});  // scrolled: the content's origin sits above the mask
    // Positions add up through the parents: 150 - 150 = 0, so inside spans y -50 to 50. In the
    // same way across is centred at 90 and spans 40 to 140, and outside spans 200 to 300. The mask
    // covers -100 to 100.
    auto& inside = ui("inside", list, {0, -150}, {100, 100});
    inside.AddComponent<Image>();
    auto& across = ui("across", list, {0, -60}, {100, 100});  // half in, half out
    across.AddComponent<Image>();
    auto& outside = ui("outside", list, {0, 100}, {100, 100});
    outside.AddComponent<Image>();
    EXPECT_EQ(in.HitTest(InputSystem::CanvasToScreen({0, -20})), &inside);
    // 80 is on across and within the mask; 120 is still on across but past the mask's edge at 100,
    // so the press goes to behind.
    EXPECT_EQ(in.HitTest(InputSystem::CanvasToScreen({0, 80})), &across);
    EXPECT_EQ(in.HitTest(InputSystem::CanvasToScreen({0, 120})), &behind);
    EXPECT_EQ(in.HitTest(InputSystem::CanvasToScreen({0, 250})), &behind);
}
