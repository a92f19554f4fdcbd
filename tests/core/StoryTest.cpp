// The intro story: page turns, labels, music, the timings of its images, and the close into the login.
#include "core/LoadingScriptStoryTable.h"
#include "core/SoundManager.h"
#include "tests/core/StartupFixture.h"

using Phase = LoadingScript::Phase;

namespace {

class StoryTest : public StartupTest {
  protected:
    // A first run with the story up on its first page.
    void OpenStory(int language = 1) {
        plain().SetInt("Language", language);
        Open();
        for (int i = 0; i < 200 && !Shown("StoryOb"); ++i) Frames(1);
        ASSERT_TRUE(Shown("StoryOb"));  // this frame showed the first page
    }
    engine::GameObject& Image(int page, int image) {
        return *Find("Page" + std::to_string(page) + "Image" + std::to_string(image));
    }
    float Alpha(int page, int image) { return Image(page, image).GetComponent<engine::Image>()->color.a; }
    float Scale(int page, int image) { return Image(page, image).transform().localScale().x; }
    engine::Vector3 At(int page, int image) { return Image(page, image).transform().position(); }
    std::string Music() {
        auto* source = SoundManager::instance().bgmSource;
        return source ? source->clip.name : "";
    }
    int PageShown() {
        for (int p = 0; p < story::kPages; ++p)
            if (Shown("Page" + std::to_string(p))) return p;
        return -1;
    }
    void Turn(int value) {
        Script().StaryPageNext(value);
        Frames(1);
    }
};

TEST_F(StoryTest, PagesHaveTheirImagesAndEveryImageIsScheduledOnce) {
    OpenStory();
    for (int p = 0; p < story::kPages; ++p) {
        int count = 0;
        for (const story::Step& s : story::Schedule()) count += s.page == p ? 1 : 0;
        EXPECT_EQ(count, story::kImages[static_cast<size_t>(p)]) << p;
        EXPECT_EQ(Find("Page" + std::to_string(p))->transform().childCount(),
                  story::kImages[static_cast<size_t>(p)]);
    }
}

TEST_F(StoryTest, ImagesAnimateInOnTheirSchedule) {
    OpenStory();
    // Page 1: image 0 pops at once, image 1 fades in from the right after 1 s, image 4 fades after 0.25 s.
    EXPECT_NEAR(At(0, 1).x, 100, 1e-3);  // one world unit to the right
    EXPECT_EQ(Alpha(0, 1), 0);
    EXPECT_EQ(Alpha(0, 4), 0);
    Wait(0.2);
    EXPECT_GT(Scale(0, 0), 0.2f);
    EXPECT_EQ(Alpha(0, 4), 0);
    Wait(0.2);
    EXPECT_GT(Alpha(0, 4), 0);
    Wait(0.55);  // 0.95 s: image 1 has not started
    EXPECT_NEAR(At(0, 1).x, 100, 1e-3);
    Wait(0.6);  // 1.55 s: image 1 is in place and whole
    EXPECT_NEAR(At(0, 1).x, 0, 1e-3);
    EXPECT_FLOAT_EQ(Alpha(0, 1), 1);
    EXPECT_NEAR(Scale(0, 0), 1.1f, 1e-4);

    // Page 2 shows image 5 before image 4; page 3's image 1 comes from one unit above its place.
    Script().StaryPageNext(1);
    Wait(0.35);
    EXPECT_GT(Alpha(1, 5), 0);
    EXPECT_EQ(Alpha(1, 4), 0);
    Wait(0.5);
    EXPECT_FLOAT_EQ(Alpha(1, 4), 1);
    float rest = At(2, 1).y;
    Script().StaryPageNext(1);
    EXPECT_NEAR(At(2, 1).y, rest + 100, 1e-3);
    EXPECT_NEAR(Scale(2, 0), 1.5f, 1e-3);  // shrink-in starts large
    Wait(1.6);
    EXPECT_NEAR(At(2, 1).y, rest, 1e-3);
    EXPECT_NEAR(Scale(2, 0), 1.1f, 1e-3);
}

TEST_F(StoryTest, PageShownAgainMidAnimationStartsFromRest) {
    OpenStory();
    float rest = At(2, 1).y;
    Turn(1);
    Turn(1);    // page 3
    Wait(1.2);  // image 1 is moving down to its place
    Turn(0);
    Turn(1);  // page 3 again
    EXPECT_NEAR(At(2, 1).y, rest + 100, 1e-3);
    Wait(1.6);
    EXPECT_NEAR(At(2, 1).y, rest, 1e-3);
}

TEST_F(StoryTest, TurningPagesLabelsMusicAndButtons) {
    OpenStory(2);
    EXPECT_EQ(TextOf("storyPageTxt"), "페이지 1 / 7");
    EXPECT_EQ(Music(), "BGM003");
    int turns = Sounds("IE003");
    // Previous on the first page shows it again and leaves the music alone.
    Turn(0);
    EXPECT_EQ(Script().storyPage, 0);
    EXPECT_EQ(PageShown(), 0);
    EXPECT_EQ(Music(), "BGM003");
    EXPECT_EQ(Sounds("BGM003"), 1);
    struct Step {
        int button;
        int page;
        const char* music;
        bool next;
    } steps[] = {
        {1, 1, "BGM003", true},  {1, 2, "BGM003", true}, {1, 3, "BGM004", true}, {0, 2, "BGM004", true},
        {1, 3, "BGM004", true},  {1, 4, "BGM004", true}, {1, 5, "BGM011", true}, {1, 6, "BGM011", false},
        {1, 6, "BGM011", false},  // next on the last page replays it
        {0, 5, "BGM011", true},  {0, 4, "BGM011", true}, {0, 3, "BGM004", true}, {0, 2, "BGM004", true},
        {0, 1, "BGM004", true},  {0, 0, "BGM003", true},
    };
    for (const Step& s : steps) {
        Turn(s.button);
        SCOPED_TRACE("page " + std::to_string(s.page));
        EXPECT_EQ(Script().storyPage, s.page);
        EXPECT_EQ(PageShown(), s.page);
        EXPECT_EQ(TextOf("storyPageTxt"), "페이지 " + std::to_string(s.page + 1) + " / 7");
        EXPECT_EQ(Music(), s.music);
        EXPECT_EQ(Shown("StoryButton_N"), s.next);
    }
    EXPECT_EQ(Sounds("IE003"), turns + 1 + static_cast<int>(std::size(steps)));
    EXPECT_EQ(Sounds("BGM004"), 2);  // started when first reached and again after page 1's music
}

TEST_F(StoryTest, EnglishLabel) {
    OpenStory(1);
    Turn(1);
    Turn(1);
    EXPECT_EQ(TextOf("storyPageTxt"), "Page 3 / 7");
}

TEST_F(StoryTest, ClosingStoresTheStoryAsSeenBeforeTheLoginStartsAndOnlyOnce) {
    OpenStory();
    Turn(1);
    EXPECT_EQ(Calls("devicelogin"), 0);
    Script().StaryPageNext(777);
    EXPECT_EQ(plain().GetInt("Story"), 1);
    EXPECT_FALSE(Shown("StoryOb"));
    Script().StaryPageNext(777);  // a second close starts no second login
    Wait(0.5);
    EXPECT_EQ(Calls("devicelogin"), 1);
    EXPECT_TRUE(Shown("PupUp_EULA"));
    // The failure timer starts with the login.
    Wait(4);
    EXPECT_EQ(TextOf("InfoTxt"), "");  // cancelled by the terms pop-up
}

TEST_F(StoryTest, LeavingDuringTheStoryShowsItAgainNextTime) {
    OpenStory();
    Turn(1);
    Restart();
    Open();
    Wait(1.6);
    EXPECT_TRUE(Shown("StoryOb"));
    EXPECT_EQ(Script().storyPage, 0);
    EXPECT_EQ(plain().GetInt("Story"), 0);
}

}  // namespace
