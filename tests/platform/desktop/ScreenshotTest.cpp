// The off-screen picture: the built game draws a scene into a PNG without a display, placeholders where the
// objects are.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "platform/desktop/DesktopApp.h"
#include "platform/desktop/Placeholder.h"
#include "platform/desktop/Screenshot.h"
#include "platform/engine/Input.h"

namespace fs = std::filesystem;
using desktop::Picture;

namespace {

struct Outcome {
    int status = -1;
    std::string out;
};

class Screenshot : public ::testing::Test {
  protected:
    void SetUp() override {
        // Other checkouts on the machine run these tests too: each run draws in a folder of its own.
        dir_ = fs::path(::testing::TempDir()) /
               ("herotd-shot-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                "-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ASSERT_TRUE(fs::exists(HEROTD_BINARY)) << "build the herotd binary first";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Runs the game off-screen: the script, then `after` seconds of frames, then the picture.
    Outcome Shoot(const std::string& script, double after, const std::string& png) {
        fs::path scriptFile = dir_ / "script.txt";
        std::ofstream(scriptFile) << script;
        fs::path outFile = dir_ / "out.txt";
        std::ostringstream cmd;
        cmd << "env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '"
            << HEROTD_BINARY << "' --screenshot '" << (dir_ / png).string() << "' --after " << after
            << " --script '" << scriptFile.string() << "' --data-dir '" << (dir_ / "data").string()
            << "' --seed 1 > '" << outFile.string() << "' 2>&1";
        Outcome r;
        int raw = std::system(cmd.str().c_str());
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::ifstream in(outFile);
        std::stringstream ss;
        ss << in.rdbuf();
        r.out = ss.str();
        return r;
    }
    std::string Png(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

// The world position the driver's tree printed for an object.
bool TreePosition(const std::string& out, const std::string& name, float& x, float& y) {
    std::smatch m;
    std::regex re("(^|\\n) *" + name + " tag=\\S+ active=true x=(\\S+) y=(\\S+)");
    if (!std::regex_search(out, m, re)) return false;
    x = std::stof(m[2].str());
    y = std::stof(m[3].str());
    return true;
}

// Picture pixel of a canvas point (origin bottom-left).
void CanvasToPixel(engine::Vector2 c, int& px, int& py) {
    px = static_cast<int>(std::lround(c.x));
    py = static_cast<int>(std::lround(engine::Camera::kHeight - c.y));
}

bool Near(Picture::Pixel p, engine::Color c, int tolerance = 6) {
    auto ch = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    return std::abs(p.r - ch(c.r)) <= tolerance && std::abs(p.g - ch(c.g)) <= tolerance &&
           std::abs(p.b - ch(c.b)) <= tolerance;
}

// Whether the colour covers most of a small square around a pixel.
bool ColourAround(const Picture& pic, int x, int y, engine::Color c, int half = 4) {
    int hits = 0, total = 0;
    for (int dy = -half; dy <= half; ++dy)
        for (int dx = -half; dx <= half; ++dx, ++total) hits += Near(pic.at(x + dx, y + dy), c) ? 1 : 0;
    return hits * 4 >= total * 3;
}

engine::Vector2 WorldToCanvas(float x, float y) { return engine::Camera{}.WorldToScreenPoint({x, y, 0}); }

TEST_F(Screenshot, EngineTestSceneShowsItsObjectsWhereTheyAre) {
    Outcome r = Shoot("scene EngineTest\ntree\n", 0, "engine.png");
    ASSERT_EQ(r.status, 0) << r.out;
    Picture pic = desktop::LoadPicture(Png("engine.png"));
    ASSERT_TRUE(pic.ok());
    EXPECT_EQ(pic.width, desktop::kScreenshotWidth);
    EXPECT_EQ(pic.height, desktop::kScreenshotHeight);

    struct Expect {
        const char* name;
        const char* path;
    };
    for (Expect ex :
         {Expect{"Walker", "Army/CH_001"}, Expect{"Post", "Tile/Post"}, Expect{"Spinner", "Eff/Spinner"}}) {
        float x = 0, y = 0;
        ASSERT_TRUE(TreePosition(r.out, ex.name, x, y)) << r.out;
        int px, py;
        CanvasToPixel(WorldToCanvas(x, y), px, py);
        EXPECT_TRUE(ColourAround(pic, px, py, desktop::PlaceholderColor(ex.path)))
            << ex.name << " at " << px << "," << py;
    }
    // A different kind is not drawn there: the post is a tile, not a hero.
    int postX, postY;
    CanvasToPixel(WorldToCanvas(1.5f, 0), postX, postY);
    EXPECT_FALSE(ColourAround(pic, postX, postY, desktop::PlaceholderColor("Army/CH_001")));

    // The button's image, to the side of its caption: canvas (0, -400), 240 x 100.
    int bx, by;
    CanvasToPixel(engine::InputSystem::CanvasToScreen({-90, -400 + 30}), bx, by);
    EXPECT_TRUE(ColourAround(pic, bx, by, desktop::PlaceholderColor("UI/Button")));

    // The counter's white text is drawn inside its 400 x 60 rectangle at (0, 400).
    int lx, ly;
    CanvasToPixel(engine::InputSystem::CanvasToScreen({0, 400}), lx, ly);
    int white = 0;
    for (int y = ly - 30; y <= ly + 30; ++y)
        for (int x = lx - 200; x <= lx + 200; ++x)
            white += Near(pic.at(x, y), engine::Color::white(), 30) ? 1 : 0;
    EXPECT_GT(white, 40);

    // Empty world is the backdrop.
    EXPECT_TRUE(Near(pic.at(40, 40), {28 / 255.0f, 32 / 255.0f, 40 / 255.0f, 1}, 1));
}

TEST_F(Screenshot, FramesRunBeforeThePictureIsTaken) {
    Outcome r = Shoot("scene EngineTest\ntree Walker\n", 0.5, "later.png");
    ASSERT_EQ(r.status, 0) << r.out;
    float x0 = 0, y0 = 0;
    ASSERT_TRUE(TreePosition(r.out, "Walker", x0, y0)) << r.out;
    Picture pic = desktop::LoadPicture(Png("later.png"));
    ASSERT_TRUE(pic.ok());
    // The walker moves right at a unit a second: half a unit on after the script.
    engine::Color hero = desktop::PlaceholderColor("Army/CH_001");
    int px, py, oldX, oldY;
    CanvasToPixel(WorldToCanvas(x0 + 0.5f, y0), px, py);
    CanvasToPixel(WorldToCanvas(x0 - 0.05f, y0), oldX, oldY);
    EXPECT_TRUE(ColourAround(pic, px, py, hero));
    EXPECT_FALSE(ColourAround(pic, oldX, oldY, hero));
}

// The "KEY = VALUE" lines the driver printed, in order.
std::vector<std::string> Values(const std::string& out) {
    std::vector<std::string> v;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (auto eq = line.find(" = "); eq != std::string::npos) v.push_back(line.substr(eq + 3));
    return v;
}

TEST_F(Screenshot, BattleSceneDrawsItsMapOverTheBackdrop) {
    // The map objects, each with where it is and what it shows, read through the driver.
    const char* mapObjects[] = {"Platform1", "RoadConnector"};
    std::string script = "scene GameScene\n";
    for (const char* p : mapObjects)
        for (const char* f : {"GameObject.position.x", "GameObject.position.y", "SpriteRenderer.sprite"})
            script += std::string("inspect ") + p + " " + f + "\n";
    Outcome r = Shoot(script, 0.25, "battle.png");
    if (r.status == 2 && r.out.find("no scene named") != std::string::npos)
        GTEST_SKIP() << "no battle scene yet";
    ASSERT_EQ(r.status, 0) << r.out;
    auto v = Values(r.out);
    ASSERT_EQ(v.size(), 3 * std::size(mapObjects)) << r.out;
    Picture pic = desktop::LoadPicture(Png("battle.png"));
    ASSERT_TRUE(pic.ok());
    for (size_t i = 0; i < std::size(mapObjects); ++i) {
        float x = std::stof(v[3 * i]), y = std::stof(v[3 * i + 1]);
        const std::string& sprite = v[3 * i + 2];
        int px, py;
        CanvasToPixel(WorldToCanvas(x, y), px, py);
        EXPECT_TRUE(ColourAround(pic, px, py, desktop::PlaceholderColor(sprite)))
            << mapObjects[i] << " (" << sprite << ") at " << px << "," << py;
    }
    EXPECT_EQ(desktop::KindOfPath(v[2]), desktop::ShapeKind::Platform) << v[2];
    EXPECT_EQ(desktop::KindOfPath(v[5]), desktop::ShapeKind::Tile) << v[5];
}

TEST_F(Screenshot, ReportsScriptFailuresAndBadScripts) {
    Outcome failed = Shoot("scene EngineTest\nexpect active Walker false\n", 0, "failed.png");
    EXPECT_EQ(failed.status, 1) << failed.out;
    EXPECT_TRUE(fs::exists(Png("failed.png")));  // the picture is still taken
    Outcome bad = Shoot("scene NoSuchScene\n", 0, "bad.png");
    EXPECT_EQ(bad.status, 2) << bad.out;
    EXPECT_FALSE(fs::exists(Png("bad.png")));
}

TEST_F(Screenshot, UnwritablePictureFails) {
    Outcome r = Shoot("scene EngineTest\n", 0, "no/such/folder/x.png");
    EXPECT_EQ(r.status, 1) << r.out;
}

}  // namespace

// Near-white pixels (drawn text) inside a canvas rectangle.
int TextPixels(const Picture& pic, engine::Vector2 centre, engine::Vector2 size) {
    int cx, cy, n = 0;
    CanvasToPixel(engine::InputSystem::CanvasToScreen(centre), cx, cy);
    for (int y = cy - static_cast<int>(size.y / 2); y <= cy + static_cast<int>(size.y / 2); ++y)
        for (int x = cx - static_cast<int>(size.x / 2); x <= cx + static_cast<int>(size.x / 2); ++x)
            n += Near(pic.at(x, y), engine::Color::white(), 40) ? 1 : 0;
    return n;
}

TEST_F(Screenshot, StartUpTermsPopUpReadsInThePlayersLanguage) {
    // A player back from a logout meets the terms pop-up at once.
    auto shoot = [&](int language, const std::string& png) {
        Outcome r = Shoot("set plain Story int 1\nset plain Login int 444\nset plain Language int " +
                              std::to_string(language) + "\nframes 1\ntext OnEULAPopUp_1Caption\n",
                          0.6, png);
        EXPECT_EQ(r.status, 0) << r.out;
        return std::make_pair(desktop::LoadPicture(Png(png)), r.out);
    };
    auto [korean, krOut] = shoot(2, "kr.png");
    auto [english, enOut] = shoot(1, "en.png");
    ASSERT_TRUE(korean.ok());
    ASSERT_TRUE(english.ok());
    EXPECT_NE(krOut.find("동의"), std::string::npos) << krOut;
    EXPECT_NE(enOut.find("Agree"), std::string::npos) << enOut;
    // The terms panel covers the middle of the screen, under its texts.
    int px, py;
    CanvasToPixel(engine::InputSystem::CanvasToScreen({-290, -320}), px, py);
    for (const Picture* pic : {&korean, &english})
        EXPECT_TRUE(ColourAround(*pic, px, py, desktop::PlaceholderColor("UI/Popup_Terms")));
    // The agree button's caption is drawn in each language, and the two read differently.
    engine::Vector2 agree{130, -240}, box{160, 50};
    EXPECT_GT(TextPixels(korean, agree, box), 40);
    EXPECT_GT(TextPixels(english, agree, box), 40);
    int differ = 0, cx, cy;
    CanvasToPixel(engine::InputSystem::CanvasToScreen(agree), cx, cy);
    for (int y = cy - 25; y <= cy + 25; ++y)
        for (int x = cx - 80; x <= cx + 80; ++x)
            differ += std::abs(korean.at(x, y).r - english.at(x, y).r) +
                                  std::abs(korean.at(x, y).g - english.at(x, y).g) >
                              60
                          ? 1
                          : 0;
    EXPECT_GT(differ, 40);
}

// White-ish pixels (text) in a box of the picture around a pixel.
int BrightAround(const Picture& pic, int x, int y, int halfWidth, int halfHeight, engine::Color c) {
    int n = 0;
    for (int py = y - halfHeight; py <= y + halfHeight; ++py)
        for (int px = x - halfWidth; px <= x + halfWidth; ++px) n += Near(pic.at(px, py), c, 40) ? 1 : 0;
    return n;
}

// The text a `tree` line printed for an object.
std::string TreeText(const std::string& out, const std::string& name) {
    std::smatch m;
    std::regex re("(^|\\n) *" + name + " tag=\\S+ active=true x=\\S+ y=\\S+ text=\"([^\"]*)\"");
    return std::regex_search(out, m, re) ? m[2].str() : "";
}

// A running battle in Korean, as a player sees it: the damage number over the monster that was hit, the
// card's hero name and level, the hit monster's health bar.
TEST_F(Screenshot, BattleShowsDamageNumbersHealthBarsAndCardNames) {
    const std::string moves =
        "set plain Language int 2\n"
        "set store HeroSlot1_0 int 2\nset store HeroSlot1_1 int 1\n"
        "scene GameScene\n"
        "tap SumButtonImage\ntap SumButtonImage\nframes 20\n"
        "drag Card002 0.48 -0.32\nframes 10\n"
        "tap SumButtonImage\nframes 20\n"
        "tap gameStartButton\nwait 6\n";
    Outcome r =
        Shoot(moves + "tree damageFont\ninspect damageFont Text.color\ntree tag:Card\n", 0, "battle.png");
    ASSERT_EQ(r.status, 0) << r.out;
    Picture pic = desktop::LoadPicture(Png("battle.png"));
    ASSERT_TRUE(pic.ok());

    float x = 0, y = 0;
    int px, py;
    ASSERT_TRUE(TreePosition(r.out, "damageFont", x, y)) << r.out;
    ASSERT_FALSE(TreeText(r.out, "damageFont").empty()) << r.out;
    std::smatch colour;
    ASSERT_TRUE(std::regex_search(r.out, colour, std::regex("Text.color = ([0-9A-F]{8})"))) << r.out;
    CanvasToPixel(WorldToCanvas(x, y), px, py);
    EXPECT_GT(BrightAround(pic, px, py, 80, 30, engine::Color::FromHex(colour[1].str())), 40)
        << "damage label at " << px << "," << py;

    // The name is the catalogue's, in Korean, under the card; the level on its star.
    std::string name = TreeText(r.out, "HeroNameTxt");
    ASSERT_FALSE(name.empty()) << r.out;
    EXPECT_GT(static_cast<unsigned char>(name[0]), 0x7f) << name;
    ASSERT_TRUE(TreePosition(r.out, "HeroNameTxt", x, y)) << r.out;
    CanvasToPixel(WorldToCanvas(x, y), px, py);
    EXPECT_GT(BrightAround(pic, px, py, 70, 14, engine::Color::white()), 30) << "name at " << px << "," << py;
    ASSERT_TRUE(TreePosition(r.out, "LvTxt", x, y)) << r.out;
    CanvasToPixel(WorldToCanvas(x, y), px, py);
    EXPECT_GT(BrightAround(pic, px, py, 14, 14, engine::Color::white()), 10)
        << "level at " << px << "," << py;

    // Half a second on, the label has risen off the monster's health bar, which shows what is left of it.
    Outcome later = Shoot(moves, 0.5, "later.png");
    ASSERT_EQ(later.status, 0) << later.out;
    Picture on = desktop::LoadPicture(Png("later.png"));
    ASSERT_TRUE(on.ok());
    EXPECT_GT(BrightAround(on, 360, 640, 360, 640, {0.2f, 0.9f, 0.25f, 1}), 30);
}

// The result's stars appear one by one: an earned one is gold, one still to come shows its dim frame.
TEST_F(Screenshot, ResultStarsAreDrawnOnOrOff) {
    std::ifstream in(std::string(HEROTD_SOURCE_DIR) + "/tests/scenarios/heroes_stage1.txt");
    std::string script, line;
    // The scenario's moves up to the start of the waves, then the clear as its first star has come.
    while (std::getline(in, line)) {
        if (line.rfind("expect", 0) == 0 || line.rfind("wait", 0) == 0) continue;
        script += line + "\n";
        if (line == "tap gameStartButton") break;
    }
    script +=
        "wait 90.2\nactive gameClear\ninspect RewardStarOn1 localScale.x\ninspect RewardStarOn3 "
        "localScale.x\n"
        "tree RewardMainStar\n";
    Outcome r = Shoot(script, 0, "stars.png");
    ASSERT_EQ(r.status, 0) << r.out;
    ASSERT_NE(r.out.find("true\nlocalScale.x = 1\nlocalScale.x = 0\n"), std::string::npos) << r.out;
    Picture pic = desktop::LoadPicture(Png("stars.png"));
    ASSERT_TRUE(pic.ok());
    const engine::Color gold{1, 0.8f, 0.15f, 1}, dim{0.25f, 0.25f, 0.3f, 1};
    float x = 0, y = 0;
    int px, py;
    ASSERT_TRUE(TreePosition(r.out, "RewardStarOn1", x, y)) << r.out;
    CanvasToPixel(engine::InputSystem::CanvasToScreen({x, y}), px, py);
    EXPECT_TRUE(ColourAround(pic, px, py, gold)) << px << "," << py;
    ASSERT_TRUE(TreePosition(r.out, "RewardStarOn3", x, y)) << r.out;
    CanvasToPixel(engine::InputSystem::CanvasToScreen({x, y}), px, py);
    EXPECT_TRUE(ColourAround(pic, px, py, dim)) << px << "," << py;
    EXPECT_FALSE(ColourAround(pic, px, py, gold));
}

// The lobby in both languages: the same scene, its texts drawn in the stored language.
TEST_F(Screenshot, LobbyDrawsItsTextsInTheStoredLanguage) {
    auto shoot = [&](int language, const std::string& png) {
        std::string script = "set plain Language int " + std::to_string(language) +
                             "\nset store LastStage int 5\nset store Ver int 172\nscene TitleScene\nwait 1.5\n"
                             "expect inspect NestedScrollManager targetIndex 2\ntext TabIcon2On\n";
        return Shoot(script, 0.1, png);
    };
    Outcome en = shoot(1, "lobby-en.png"), kr = shoot(2, "lobby-kr.png");
    ASSERT_EQ(en.status, 0) << en.out;
    ASSERT_EQ(kr.status, 0) << kr.out;
    EXPECT_NE(en.out.find("PLAY"), std::string::npos) << en.out;
    EXPECT_NE(kr.out.find("모험"), std::string::npos) << kr.out;
    Picture a = desktop::LoadPicture(Png("lobby-en.png")), b = desktop::LoadPicture(Png("lobby-kr.png"));
    ASSERT_TRUE(a.ok());
    ASSERT_TRUE(b.ok());
    // The play tab's caption under its icon: canvas (0, -590 + 50 - 35 - 34), 140 x 26. Both draw text there,
    // and not the same text.
    const engine::Vector2 caption{0, -609}, box{140, 26};
    EXPECT_GT(TextPixels(a, caption, box), 20);
    EXPECT_GT(TextPixels(b, caption, box), 20);
    int cx, cy, differ = 0;
    CanvasToPixel(engine::InputSystem::CanvasToScreen(caption), cx, cy);
    for (int y = cy - 13; y <= cy + 13; ++y)
        for (int x = cx - 70; x <= cx + 70; ++x)
            differ += std::abs(a.at(x, y).r - b.at(x, y).r) + std::abs(a.at(x, y).g - b.at(x, y).g) > 60 ? 1 : 0;
    EXPECT_GT(differ, 20);
    // The pager's page backdrop is drawn where the page is.
    int px, py;
    CanvasToPixel(engine::InputSystem::CanvasToScreen({-330, 100}), px, py);
    EXPECT_TRUE(ColourAround(a, px, py, desktop::PlaceholderColor("Bg/Lobby")));
}

// The battle behind the lobby is drawn over the lobby's backdrop and under its pages: on the dungeon page the
// starter hero of the back row and the stage's monster on its way show where the driver says they stand.
TEST_F(Screenshot, LobbySceneryShowsItsHeroesAndMonstersOverTheBackdrop) {
    Outcome r = Shoot("set plain Language int 1\nset store LastStage int 1\nset store Ver int 172\nscene TitleScene\n"
                      "tap TabClick_1\nuntil active T_Mon112 true within 4\nframes 30\ntree TitleMonster\n",
                      0, "scenery.png");
    ASSERT_EQ(r.status, 0) << r.out;
    Picture pic = desktop::LoadPicture(Png("scenery.png"));
    ASSERT_TRUE(pic.ok());
    for (const char* path : {"Army/CH_003", "Monster/MO_112"}) {
        float x = 0, y = 0;
        const std::string name = desktop::ShortName(path);
        ASSERT_TRUE(TreePosition(r.out, name, x, y)) << r.out;
        int px, py;
        CanvasToPixel(WorldToCanvas(x, y), px, py);
        EXPECT_TRUE(ColourAround(pic, px, py, desktop::PlaceholderColor(path))) << name << " at " << px << "," << py;
    }
}
