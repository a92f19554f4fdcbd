// The window's 9:16 letterbox and the mapping of window pixels to canvas pixels and world points.
#include <gtest/gtest.h>

#include "platform/desktop/Letterbox.h"

using desktop::CameraViewport;
using desktop::MapCanvas;
using desktop::WindowToCanvas;

namespace {

// The fractions checked are shares of the window. A window wider than 9:16 keeps its full height,
// and its width share is 0.5625 divided by width/height, centred. For 1536x2048 the ratio is 0.75,
// so the width is 0.5625 / 0.75 = 0.75 and each bar takes 0.125. Taller windows get no bars at
// all.
TEST(CameraViewport, KeepsTallScreensAndBarsWideOnes) {
    struct Case {
        int w, h;
        float x, y, width, height;
    };
    const Case cases[] = {
        {1080, 1920, 0, 0, 1, 1},           // exactly 16:9
        {1080, 2016, 0, 0, 1, 1},           // taller
        {1080, 2160, 0, 0, 1, 1},           // taller still
        {1536, 2048, 0.125f, 0, 0.75f, 1},  // 4:3: bars left and right
        {1280, 1280, 0.21875f, 0, 0.5625f, 1},
        {1920, 1080, 0.341796875f, 0, 0.31640625f, 1},
    };
    for (const Case& c : cases) {
        auto v = CameraViewport(c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_NEAR(v.x, c.x, 1e-5f);
        EXPECT_NEAR(v.y, c.y, 1e-5f);
        EXPECT_NEAR(v.width, c.width, 1e-5f);
        EXPECT_NEAR(v.height, c.height, 1e-5f);
    }
}

TEST(CameraViewport, BarsAboveAndBelowJustWiderThanNineBySixteen) {
    // Ratio 1.7780: below the 1.779 cut, and a = (1000 / 1778) / 0.5625 just under 1.
    auto v = CameraViewport(1000, 1778);
    // Width over height is about 0.56243, which makes a about 0.99988. The height shrinks by that
    // factor while the width stays full.
    float a = (1000.0f / 1778.0f) / 0.5625f;
    // Without this check the case could stop covering the bars unnoticed, since an a of 1 or more
    // leaves none to measure.
    ASSERT_LT(a, 1.0f);
    EXPECT_FLOAT_EQ(v.height, a);
    EXPECT_FLOAT_EQ(v.y, (1 - a) / 2);
    EXPECT_FLOAT_EQ(v.width, 1);
    EXPECT_FLOAT_EQ(v.x, 0);
}

// A window of no size has no ratio to divide by, so the whole viewport has to come back instead of
// a NaN.
TEST(CameraViewport, EmptyScreenKeepsTheWholeViewport) {
    auto v = CameraViewport(0, 0);
    EXPECT_EQ(v.width, 1);
    EXPECT_EQ(v.height, 1);
}

TEST(MapCanvas, NineBySixteenWindowScalesTheCanvas) {
    auto m = MapCanvas(900, 1600);
    EXPECT_FLOAT_EQ(m.scale, 1.25f);
    EXPECT_FLOAT_EQ(m.left, 0);
    EXPECT_FLOAT_EQ(m.top, 0);
    // Window y grows downwards, canvas y upwards.
    EXPECT_EQ(WindowToCanvas(m, 0, 0), (engine::Vector2{0, 1280}));
    // 450 / 1.25 = 360 across, and 1280 - 800 / 1.25 = 640 up.
    EXPECT_EQ(WindowToCanvas(m, 450, 800), (engine::Vector2{360, 640}));
    EXPECT_EQ(WindowToCanvas(m, 900, 1600), (engine::Vector2{720, 0}));
}

TEST(MapCanvas, SquareWindowGetsBarsAndIgnoresThem) {
    auto m = MapCanvas(1280, 1280);
    EXPECT_FLOAT_EQ(m.scale, 1);
    // At scale 1 the 720-wide canvas leaves 560 pixels, 280 on each side.
    EXPECT_FLOAT_EQ(m.left, 280);
    EXPECT_FLOAT_EQ(m.viewLeft, 280);
    EXPECT_FLOAT_EQ(m.viewWidth, 720);
    EXPECT_EQ(WindowToCanvas(m, 280, 1280), (engine::Vector2{0, 0}));
    EXPECT_EQ(WindowToCanvas(m, 640, 640), (engine::Vector2{360, 640}));
    // The view spans x from 280 to 1000, so 100 and 1100 fall in the bars and 281 is just inside.
    EXPECT_FALSE(desktop::InViewport(m, 100, 640));
    EXPECT_FALSE(desktop::InViewport(m, 1100, 640));
    EXPECT_TRUE(desktop::InViewport(m, 281, 640));
}

TEST(MapCanvas, TallWindowFitsTheWidthAndShowsMoreAboveAndBelow) {
    auto m = MapCanvas(720, 1600);
    EXPECT_FLOAT_EQ(m.scale, 1);
    EXPECT_FLOAT_EQ(m.top, 160);
    EXPECT_FLOAT_EQ(m.viewHeight, 1600);
    EXPECT_EQ(WindowToCanvas(m, 360, 160), (engine::Vector2{360, 1280}));
    // Points below the canvas are not clamped: 1280 - (1500 - 160) = -60. They still count as
    // inside the viewport, which here covers the full window height.
    EXPECT_EQ(WindowToCanvas(m, 360, 1500), (engine::Vector2{360, -60}));
    EXPECT_TRUE(desktop::InViewport(m, 360, 1500));
}

TEST(MapCanvas, WindowAndCanvasPointsRoundTrip) {
    // The first element names std::pair so that the type of the braced ones after it can be
    // deduced.
    for (auto [w, h] : {std::pair{450, 800}, {1024, 768}, {500, 1200}, {1000, 1778}}) {
        auto m = MapCanvas(w, h);
        engine::Vector2 c{123.5f, 987.25f};
        auto win = desktop::CanvasToWindow(m, c);
        auto back = WindowToCanvas(m, win.x, win.y);
        EXPECT_NEAR(back.x, c.x, 1e-3f);
        EXPECT_NEAR(back.y, c.y, 1e-3f);
    }
}

TEST(WindowToWorld, FollowsTheCamera) {
    auto m = MapCanvas(450, 800);  // 0.625 window pixels a canvas pixel
    engine::Camera cam;
    auto centre = desktop::WindowToWorld(m, cam, 225, 400);
    EXPECT_NEAR(centre.x, 0, 1e-5f);
    EXPECT_NEAR(centre.y, 0, 1e-5f);
    // 100 canvas pixels a unit: 62.5 window pixels right and up is (1, 1).
    auto p = desktop::WindowToWorld(m, cam, 225 + 62.5f, 400 - 62.5f);
    EXPECT_NEAR(p.x, 1, 1e-5f);
    EXPECT_NEAR(p.y, 1, 1e-5f);
    // The window's centre maps to the camera's own x and y, so moving the camera shifts the result
    // by the same amount.
    cam.position = {2, -3, -10};
    auto moved = desktop::WindowToWorld(m, cam, 225, 400);
    EXPECT_NEAR(moved.x, 2, 1e-5f);
    EXPECT_NEAR(moved.y, -3, 1e-5f);
}

}  // namespace
