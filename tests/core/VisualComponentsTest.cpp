// The small scene components: the camera's 9:16 fit, spins, pulses, hops, the pressed button, the spawner
// and the explosion of fragments.
#include <gtest/gtest.h>

#include "core/Visual/CameraMovement.h"
#include "core/Visual/CellExplosion.h"
#include "core/Visual/Fx_ImgScript.h"
#include "core/Visual/ObjectInstance.h"
#include "core/Visual/TweenFade.h"
#include "core/Visual/TweenJump.h"
#include "core/Visual/buttonScale.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Rigidbody.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Widgets.h"
#include "platform/services/Services.h"

using engine::GameObject;

namespace {

// Runs small visual components on a real engine with services installed, stepping it by hand at 60
// frames a second. Each test builds its objects, adds the component, lets frames or seconds pass
// and then reads back transforms, colours, velocities or the camera rect. Expected values follow
// from the elapsed time, so the order and length of the waits are part of each check. Most fields
// are set after AddComponent but before the first frame.
class VisualTest : public ::testing::Test {
  protected:
    VisualTest() { services::Install(eng_); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) eng_.Step(1.0f / 60);
    }
    // The tiny margin keeps a rounding shortfall in the summed frame times from costing an extra
    // frame; half a second is about 30 steps.
    void Wait(double seconds) {
        double end = eng_.time() + seconds - 1e-9;
        while (eng_.time() < end) eng_.Step(1.0f / 60);
    }
    int Live(const std::string& name) {
        int n = 0;
        // Skips objects already marked destroyed, even if the engine still lists them.
        for (GameObject* o : eng_.objects()) n += !o->destroyed() && o->name == name ? 1 : 0;
        return n;
    }
    engine::Engine eng_;
};

TEST_F(VisualTest, CameraKeepsTallScreensAndLetterboxesWideOnes) {
    // For the 4:3 case, a 9:16 picture 2048 high is 2048 * 9 / 16 = 1152 wide. That is 1152 / 1536
    // = 0.75 of the screen, leaving 0.125 on each side.
    struct Case {
        int w, h;
        float x, y, width, height;
    } cases[] = {
        {1080, 1920, 0, 0, 1, 1},           // exactly 16:9
        {1080, 2016, 0, 0, 1, 1},           // taller
        {1080, 2160, 0, 0, 1, 1},           // taller still
        {1536, 2048, 0.125f, 0, 0.75f, 1},  // 4:3: bars left and right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        engine::Camera& camera = eng_.input().camera();
        // The cases share the engine's one camera, so the rect fitted for the previous screen is
        // cleared first.
        camera.rect = {};
        camera.screenWidth = c.w;
        camera.screenHeight = c.h;
        GameObject& o = GameObject::Create("Main Camera");
        // The screen size has to be set before this line: the rect is checked without a frame in
        // between, so the fit happens as the component is added.
        o.AddComponent<CameraMovement>();
        EXPECT_NEAR(camera.rect.x, c.x, 1e-5f);
        EXPECT_NEAR(camera.rect.y, c.y, 1e-5f);
        EXPECT_NEAR(camera.rect.width, c.width, 1e-5f);
        EXPECT_NEAR(camera.rect.height, c.height, 1e-5f);
        engine::Destroy(o);
        Frames(1);
    }
    EXPECT_EQ(eng_.Get<services::Device>()->sleepTimeout(), services::Device::kNeverSleep);
}

TEST_F(VisualTest, SpinTurnsSixtyDegreesASecondWithoutEnd) {
    GameObject& o = GameObject::Create("Glow");
    o.AddComponent<Fx_ImgScript>();
    Frames(1);
    // At 60 degrees a second, 1.5 s gives 90 and the further 3 s below give 4.5 * 60 = 270. One
    // frame is one degree, so the tolerance forgives a single frame of offset.
    Wait(1.5);
    EXPECT_NEAR(o.transform().localEulerAngles().z, 90, 1.5f);
    Wait(3);
    EXPECT_NEAR(o.transform().localEulerAngles().z, 270, 1.5f);
}

TEST_F(VisualTest, FadePulsesAndItsDestructionStopsOnlyItsOwnAnimations) {
    GameObject& pulse = GameObject::Create("Pulse");
    auto& image = pulse.AddComponent<engine::Image>();
    pulse.AddComponent<TweenFade>();
    GameObject& other = GameObject::Create("Other");
    // Ten seconds long, so it is still running when the pulse is destroyed a little over two
    // seconds in.
    engine::DOMoveX(other.transform(), 10, 10);
    Frames(1);
    Wait(0.3 + 0.8);
    EXPECT_NEAR(image.color.a, 0, 0.05f);
    Wait(0.8);
    EXPECT_NEAR(image.color.a, 0.5f, 0.05f);
    Wait(0.4);  // the loop restarts from the first step
    EXPECT_LT(image.color.a, 0.5f);
    float x = other.transform().localPosition().x;
    engine::Destroy(pulse);
    Frames(2);
    EXPECT_GT(other.transform().localPosition().x, x);  // someone else's tween runs on
}

TEST_F(VisualTest, JumpHopsInPlaceEndlessly) {
    GameObject& o = GameObject::Create("Hopper");
    // Starts away from the origin, so a hop that ignored the object's own place would show in x or
    // y.
    o.transform().SetLocalPosition({1, 2, 0});
    o.AddComponent<TweenJump>();
    Frames(1);
    Wait(0.4);
    EXPECT_GT(o.transform().localPosition().y, 2.5f);
    Wait(0.4);
    EXPECT_NEAR(o.transform().localPosition().y, 2, 0.5f);
    // A hop takes 0.8 s. These 2.8 s bring the total to 3.6 s, or 4.5 hops, so the object is at
    // the top of its fifth.
    Wait(0.4 + 0.8 * 3);
    EXPECT_GT(o.transform().localPosition().y, 2.5f);  // still hopping
    EXPECT_FLOAT_EQ(o.transform().localPosition().x, 1);
}

TEST_F(VisualTest, PressedButtonGrowsAndReturnsToExactlyItsRestingScale) {
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    GameObject& b = GameObject::Create("Button", &canvas);
    b.AddComponent<engine::RectTransform>().sizeDelta = {200, 100};
    b.AddComponent<engine::Image>();
    b.AddComponent<engine::Button>();
    // Unequal scales show that a press adds 0.2 to each axis instead of multiplying: 0.9 becomes
    // 1.1 and 0.7 becomes 0.9.
    b.transform().SetLocalScale({0.9f, 0.7f, 1});
    b.AddComponent<buttonScale>().buttonImg = b.ref();
    Frames(1);
    auto& in = eng_.input();
    engine::Vector2 at = in.ScreenPointOf(b);
    // The second press would catch a resting scale taken from the grown button, which would then
    // reach 1.3.
    for (int i = 0; i < 2; ++i) {
        in.PointerDown(at);
        Frames(1);
        EXPECT_NEAR(b.transform().localScale().x, 1.1f, 1e-6f);
        EXPECT_NEAR(b.transform().localScale().y, 0.9f, 1e-6f);
        in.PointerUp(at);
        Frames(1);
    }
    // Exact equality on purpose: subtracting the growth again could miss the resting scale by a
    // rounding error.
    EXPECT_EQ(b.transform().localScale(), (engine::Vector3{0.9f, 0.7f, 1}));
}

TEST_F(VisualTest, SpawnerMakesCopiesOnItsBeatEachLivingItsDelay) {
    // The template path used below resolves to this builder, and the name it sets is what Live
    // counts.
    eng_.resources().Register("Eff/Spark", [](GameObject& o) { o.name = "Spark"; });
    GameObject& o = GameObject::Create("Spawner");
    o.transform().SetLocalPosition({3, 4, 0});
    auto& spawner = o.AddComponent<ObjectInstance>();
    spawner._template = engine::Template{"Eff/Spark"};
    Frames(2);
    EXPECT_EQ(Live("Spark"), 1);  // at 0
    Wait(1.9);
    EXPECT_EQ(Live("Spark"), 1);
    Wait(0.2);  // 2.1 s: the first is gone, the second is there
    EXPECT_EQ(Live("Spark"), 1);
    Wait(2);
    EXPECT_EQ(Live("Spark"), 1);
    for (GameObject* s : eng_.objects()) {
        if (!s->destroyed() && s->name == "Spark") {
            EXPECT_EQ(s->transform().position(), (engine::Vector3{3, 4, 0}));
        }
    }

    // No period: one copy only; spawning off: none.
    GameObject& once = GameObject::Create("Once");
    auto& single = once.AddComponent<ObjectInstance>();
    single._template = engine::Template{"Eff/Spark"};
    single.RepeatTime = 0;
    // Outlasts the 3 s wait below, so the single copy is still there to be counted.
    single.DestroyTimeDelay = 10;
    GameObject& off = GameObject::Create("Off");
    auto& none = off.AddComponent<ObjectInstance>();
    none._template = engine::Template{"Eff/Spark"};
    none.Repeating = false;
    // Stops the first spawner; its last copy expires during the wait, leaving only the one made by
    // "Once".
    engine::Destroy(o);
    Wait(3);
    EXPECT_EQ(Live("Spark"), 1);
}

TEST_F(VisualTest, ExplosionPushesFragmentsApartAndShrinksThemToNothing) {
    GameObject& blast = GameObject::Create("Blast");
    auto& cell = blast.AddComponent<CellExplosion>();
    cell.minForce = 100;
    cell.maxForce = 200;
    cell.radious = 5;
    GameObject& left = GameObject::Create("Left", &blast);
    left.transform().SetLocalPosition({-1, 0, 0});
    auto& leftBody = left.AddComponent<engine::Rigidbody>();
    // Without gravity, the blast is the only thing that moves the fragments.
    leftBody.useGravity = false;
    GameObject& right = GameObject::Create("Right", &blast);
    right.transform().SetLocalPosition({1, 0, 0});
    right.AddComponent<engine::Rigidbody>().useGravity = false;
    GameObject& plain = GameObject::Create("Plain", &blast);  // no rigid body: left alone
    Frames(2);
    EXPECT_FLOAT_EQ(cell.size, 0.005f);
    EXPECT_LT(leftBody.velocity.x, 0);
    EXPECT_GT(right.GetComponent<engine::Rigidbody>()->velocity.x, 0);
    Frames(100);
    // Scale drops by 0.005 a frame, so 100 frames take off 0.5; the tolerance covers the two
    // frames already run. It reaches zero after 200, and the 150 further frames below go past that
    // point.
    EXPECT_NEAR(left.transform().localScale().x, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(plain.transform().localScale().x, 1);
    Frames(150);
    EXPECT_EQ(left.transform().localScale(), (engine::Vector3{0, 0, 0}));  // stops at nothing
    EXPECT_LT(left.transform().position().x, -1);
}

}  // namespace
