// The painter, in process: draws an engine world off-screen and looks at the pixels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "platform/desktop/Placeholder.h"
#include "platform/desktop/Screenshot.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Widgets.h"

namespace fs = std::filesystem;
using desktop::Picture;
using engine::GameObject;

namespace {

class Render : public ::testing::Test {
  protected:
    Picture Draw() {
        // ctest runs the tests of this file side by side: each draws to a file of its own.
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        fs::path file = fs::path(::testing::TempDir()) / ("herotd-render-" + std::string(info->name()) + "-" +
                                                          std::to_string(::getpid()) + ".png");
        std::string error;
        EXPECT_TRUE(desktop::SaveScreenshot(e, file.string(), 720, 1280, error)) << error;
        Picture p = desktop::LoadPicture(file.string());
        fs::remove(file);
        return p;
    }
    GameObject& Canvas() {
        if (!canvas_) {
            canvas_ = &GameObject::Create("canvas");
            canvas_->AddComponent<engine::Canvas>();
        }
        return *canvas_;
    }
    GameObject& Sprite(const std::string& path, engine::Vector3 pos, int order = 0) {
        GameObject& o = GameObject::Create(path);
        o.transform().SetLocalPosition(pos);
        auto& r = o.AddComponent<engine::SpriteRenderer>();
        r.sprite = path;
        r.sortingOrder = order;
        return o;
    }
    engine::Text& Label(const std::string& text, engine::Vector2 at, engine::Vector2 size, int fontSize) {
        GameObject& o = GameObject::Create("label", &Canvas());
        o.AddComponent<engine::RectTransform>().sizeDelta = size;
        o.transform().SetLocalPosition({at.x, at.y, 0});
        auto& t = o.AddComponent<engine::Text>();
        t.text = text;
        t.fontSize = fontSize;
        return t;
    }

    engine::Engine e;
    GameObject* canvas_ = nullptr;
};

bool Is(Picture::Pixel p, int r, int g, int b, int tol = 8) {
    return std::abs(p.r - r) <= tol && std::abs(p.g - g) <= tol && std::abs(p.b - b) <= tol;
}
bool Is(Picture::Pixel p, engine::Color c) {
    return Is(p, static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
              static_cast<int>(std::lround(c.b * 255)));
}
bool Backdrop(Picture::Pixel p) { return Is(p, 28, 32, 40, 1); }

// Pixel of a canvas point given from the canvas centre.
Picture::Pixel AtCanvas(const Picture& pic, float x, float y) {
    return pic.at(static_cast<int>(std::lround(360 + x)), static_cast<int>(std::lround(640 - y)));
}

// Rows (top, bottom) and count of the pixels of a colour inside a box of the canvas.
struct Extent {
    int top = 1 << 20, bottom = -1, count = 0;
};
Extent Find(const Picture& pic, float cx, float cy, float w, float h, int r, int g, int b) {
    Extent ex;
    for (int y = static_cast<int>(640 - cy - h / 2); y < static_cast<int>(640 - cy + h / 2); ++y)
        for (int x = static_cast<int>(360 + cx - w / 2); x < static_cast<int>(360 + cx + w / 2); ++x)
            if (Is(pic.at(x, y), r, g, b, 40)) {
                ++ex.count;
                ex.top = std::min(ex.top, y);
                ex.bottom = std::max(ex.bottom, y);
            }
    return ex;
}

TEST_F(Render, HigherZIsBehindThenSortingOrderDecides) {
    Sprite("Monster/back", {0, 0, 1});
    Sprite("Army/front", {0, 0, 0});
    Sprite("Tile/under", {2, 0, 0}, 5);
    Sprite("Eff/over", {2, 0, 0}, 6);
    Sprite("Army/hidden", {-2, 0, 0}).SetActive(false);
    Picture pic = Draw();
    ASSERT_TRUE(pic.ok());
    EXPECT_TRUE(Is(AtCanvas(pic, 0, 0), desktop::PlaceholderColor("Army/front")));
    EXPECT_TRUE(Is(AtCanvas(pic, 200, 0), desktop::PlaceholderColor("Eff/over")));
    EXPECT_TRUE(Backdrop(AtCanvas(pic, -200, 0)));
}

TEST_F(Render, ShapesAreFilledOnEverySide) {
    Sprite("Monster/diamond", {0, 0, 0}).transform().SetLocalScale({-1, 1, 1});  // mirrored, facing left
    Sprite("Eff/star", {2, 0, 0});
    Picture pic = Draw();
    engine::Color mon = desktop::PlaceholderColor("Monster/diamond");
    for (auto [dx, dy] : {std::pair{12.0f, 12.0f}, {-12.0f, 12.0f}, {12.0f, -12.0f}, {-12.0f, -12.0f}})
        EXPECT_TRUE(Is(AtCanvas(pic, dx, dy), mon)) << dx << "," << dy;
    engine::Color eff = desktop::PlaceholderColor("Eff/star");
    for (auto [dx, dy] : {std::pair{0.0f, 20.0f}, {0.0f, -8.0f}, {8.0f, 0.0f}, {-8.0f, 0.0f}})
        EXPECT_TRUE(Is(AtCanvas(pic, 200 + dx, dy), eff)) << dx << "," << dy;
}

TEST_F(Render, UiIsDrawnOverTheWorldWithItsFill) {
    Sprite("Army/hero", {0, 0, 0});
    GameObject& bar = GameObject::Create("bar", &Canvas());
    bar.AddComponent<engine::RectTransform>().sizeDelta = {400, 100};
    auto& img = bar.AddComponent<engine::Image>();
    img.color = {0, 1, 0, 1};
    img.fillAmount = 0.5f;
    Picture pic = Draw();
    EXPECT_TRUE(Is(AtCanvas(pic, -100, 0), 0, 255, 0));  // the filled half, over the hero
    EXPECT_FALSE(Is(AtCanvas(pic, 100, 0), 0, 255, 0));  // the empty half
    EXPECT_TRUE(Is(AtCanvas(pic, 20, 0), desktop::PlaceholderColor("Army/hero")));  // seen through it
    EXPECT_TRUE(Backdrop(AtCanvas(pic, 150, 0)));
}

TEST_F(Render, RichTextColourAndSizeAreHonoured) {
    Label("<color=#ff0000>HHHH</color> <color=#0000ff>HHHH</color>", {0, 300}, {600, 200}, 40);
    Label("<color=#00ff00><size=20>HH</size></color>", {-200, -300}, {300, 200}, 40);
    Label("<color=#00ff00><size=80>HH</size></color>", {200, -300}, {300, 200}, 40);
    Picture pic = Draw();
    EXPECT_GT(Find(pic, 0, 300, 600, 200, 255, 0, 0).count, 200);
    EXPECT_GT(Find(pic, 0, 300, 600, 200, 0, 0, 255).count, 200);
    EXPECT_EQ(Find(pic, 0, 300, 600, 200, 255, 255, 255).count, 0);  // the text's own white is overridden
    Extent small = Find(pic, -200, -300, 300, 200, 0, 255, 0),
           big = Find(pic, 200, -300, 300, 200, 0, 255, 0);
    ASSERT_GT(small.count, 0);
    ASSERT_GT(big.count, 0);
    EXPECT_GT(big.bottom - big.top, 3 * (small.bottom - small.top));
}

TEST_F(Render, TextWrapsInsideItsRectangleAndAligns) {
    auto& t = Label("HHHH HHHH HHHH HHHH", {0, 0}, {200, 400}, 40);
    t.color = {1, 0, 0, 1};
    t.alignment = engine::Text::Align::UpperLeft;
    Picture pic = Draw();
    Extent ex = Find(pic, 0, 0, 720, 1280, 255, 0, 0);
    ASSERT_GT(ex.count, 0);
    EXPECT_GE(ex.top, 440);  // starts at the rectangle's top (row 440)
    EXPECT_LT(ex.top, 470);
    EXPECT_GT(ex.bottom - ex.top, 100);                           // several lines, not one wide one
    EXPECT_EQ(Find(pic, 250, 0, 200, 1280, 255, 0, 0).count, 0);  // nothing far right of the box
}

TEST_F(Render, FadedAndInactiveUiIsNotDrawn) {
    GameObject& off = GameObject::Create("off", &Canvas());
    off.AddComponent<engine::RectTransform>().sizeDelta = {200, 200};
    off.AddComponent<engine::Image>().color = {1, 0, 0, 1};
    off.SetActive(false);
    GameObject& faded = GameObject::Create("faded", &Canvas());
    faded.AddComponent<engine::RectTransform>().sizeDelta = {200, 200};
    faded.transform().SetLocalPosition({0, 300, 0});
    faded.AddComponent<engine::Image>().color = {1, 0, 0, 1};
    faded.AddComponent<engine::CanvasGroup>().alpha = 0;
    Picture pic = Draw();
    EXPECT_TRUE(Backdrop(AtCanvas(pic, 0, 0)));
    EXPECT_TRUE(Backdrop(AtCanvas(pic, 0, 300)));
}

}  // namespace

// Texts in the world are drawn where they stand, over the shapes of their depth, at their font size, and not
// at all while scaled to nothing (a label waiting to pop up).
TEST_F(Render, WorldTextsAreDrawnWhereTheyStand) {
    Sprite("Monster/target", {0, 0, 0});
    auto text = [&](const char* name, engine::Vector3 at, engine::Color colour) -> GameObject& {
        GameObject& o = GameObject::Create(name);
        o.transform().SetLocalPosition(at);
        auto& t = o.AddComponent<engine::Text>();
        t.text = "-608";
        t.fontSize = 40;
        t.color = colour;
        return o;
    };
    text("hit", {0, 0, -7}, {0, 1, 1, 1});
    text("waiting", {0, -3, -7}, {1, 1, 0, 1}).transform().SetLocalScale({0, 0, 0});
    Picture pic = Draw();
    Extent hit = Find(pic, 0, 0, 200, 80, 0, 255, 255);
    EXPECT_GT(hit.count, 60);
    EXPECT_GT(hit.bottom - hit.top, 15);  // forty pixels of font, not a speck
    EXPECT_EQ(Find(pic, 0, -300, 200, 80, 255, 255, 0).count, 0);
}

// A bar's stand-in takes the size, pivot and colour the game gave it: scaled down along x it shrinks towards
// its pivot end; the caption is drawn on a stand-in.
TEST_F(Render, StandInsTakeTheirSizePivotColourAndCaption) {
    auto bar = [&](float fill, float y) {
        GameObject& o = Sprite("UI/HpBar", {-1, y, 0});
        auto& look = o.GetComponent<engine::SpriteRenderer>()->standIn;
        look.size = {2, 0.2f};
        look.pivot = {0, 0.5f};
        look.color = {0, 1, 0, 1};
        o.transform().SetLocalScale({fill, 1, 1});
    };
    bar(1, 2);
    bar(0.25f, -2);
    GameObject& badge = Sprite("UI/Badge", {0, 0, 0});
    badge.GetComponent<engine::SpriteRenderer>()->standIn = {
        {1.2f, 0.5f}, {0.5f, 0.5f}, {0, 0, 1, 1}, "BOSS"};
    Picture pic = Draw();
    auto span = [&](float y) {
        int left = 1 << 20, right = -1;
        for (int x = 0; x < 720; ++x)
            if (Is(AtCanvas(pic, static_cast<float>(x) - 360, y), 0, 255, 0)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        return std::pair{left - 360, right - 360};
    };
    auto full = span(200), quarter = span(-200);
    EXPECT_NEAR(full.first, -100, 3);
    EXPECT_NEAR(full.second, 100, 3);
    EXPECT_NEAR(quarter.first, -100, 3);  // the left end stays
    EXPECT_NEAR(quarter.second, -50, 3);
    EXPECT_GT(Find(pic, 0, 0, 120, 50, 0, 0, 255).count, 2000);    // the badge's own colour and size
    EXPECT_GT(Find(pic, 0, 0, 120, 50, 255, 255, 255).count, 20);  // and its word
    EXPECT_EQ(Find(pic, 0, 40, 120, 20, 0, 0, 255).count, 0);      // half a unit high, no more
}
