// Tests of the tutorials of stages 1 and 5, the refusal message box, the effect spawners and the banner.
#include <string>

#include "platform/engine/Skeleton.h"
#include "tests/battle/BattleFixture.h"

namespace {

class BattleMessagesTest : public BattleTest {
  protected:
    // Steps to the first frame at or after t, and does nothing if t has passed. The small
    // tolerance keeps a rounding error from costing an extra frame. The overshoot stays below 1/64
    // s, well inside the 0.05 s margins of the tests.
    void RunUntil(double t) {
        while (eng.time() < t - 1e-9) eng.Step(kFrame);
    }
    // The speech text and the hand are found by child order under TutorialOb, so reordering those
    // children breaks these helpers.
    static engine::Text& Speech(GameManager& gm) {
        return *gm.TutorialOb->transform().GetChild(0).GetChild(0).gameObject().GetComponent<engine::Text>();
    }
    static engine::GameObject& Hand(GameManager& gm) {
        return gm.TutorialOb->transform().GetChild(1).gameObject();
    }
    static std::string HandAnimation(GameManager& gm) {
        return Hand(gm).GetComponent<engine::SkeletonAnimation>()->current(0);
    }
};

// One speech of the tutorial; the text is complete once typing seconds have passed after at.
struct Line {
    double at;  // seconds after the start step
    const char* text;
    double typing;
};

TEST_F(BattleMessagesTest, StageOneTutorialFollowsItsTimetable) {
    GameManager& gm = Launch(1);
    const double t0 = eng.time();
    const Line lines[] = {
        {1, "Monsters are coming soon. Summon the heroes.", 1.5},
        {4, "Deploy the hero onto the battlefield.", 1.5},
        {10.2, "Please set the location according to the hero's ability.", 1.5},
        {14.2, "If you choose a hero, you can check the attack distance.", 1.5},
        {18.2, "Heroes with the same Spirit Level can be combined.", 1.5},
        {23.2, "When you're ready, start the monster wave.", 2},
        {27.7, "Good luck!", 1},
    };
    RunUntil(t0 + 0.95);
    EXPECT_FALSE(gm.TutorialOb->activeSelf());
    // Each line is probed three times: just before its start, just after it, while the text is
    // incomplete, and once typing is over. For the first line that is 0.95 s, 1.05 s and 2.55 s.
    for (const Line& line : lines) {
        RunUntil(t0 + line.at - 0.05);
        EXPECT_NE(Speech(gm).text, line.text) << line.at;
        RunUntil(t0 + line.at + 0.05);
        EXPECT_TRUE(gm.TutorialOb->activeSelf()) << line.at;
        EXPECT_NE(Speech(gm).text, line.text) << line.at << " is still being typed";
        RunUntil(t0 + line.at + line.typing + 0.05);
        EXPECT_EQ(Speech(gm).text, line.text) << line.at;

        // The pointing hand of the steps.
        if (line.at == 4) {
            EXPECT_EQ(HandAnimation(gm), "MV03");
            // Three hand movements of 1.6 s end at 8.8 s, still before the next line at 10.2 s.
            RunUntil(t0 + 4 + 3 * 1.6 + 0.05);
            EXPECT_EQ(Hand(gm).transform().localPosition(), (engine::Vector3{125, 60, 0}));
        }
        if (line.at == 10.2) {
            EXPECT_FALSE(Hand(gm).activeSelf());
        }
        if (line.at == 14.2) {
            EXPECT_TRUE(Hand(gm).activeSelf());
            EXPECT_EQ(HandAnimation(gm), "MV01");
        }
        if (line.at == 23.2) {
            EXPECT_EQ(Hand(gm).transform().localPosition(), (engine::Vector3{200, -200, 0}));
        }
        if (line.at == 27.7) {
            EXPECT_FALSE(Hand(gm).activeSelf());
        }
    }
    // The panel closes at 30.2 s, 1.5 s after the last line has been typed out.
    RunUntil(t0 + 30.15);
    EXPECT_TRUE(gm.TutorialOb->activeSelf());
    RunUntil(t0 + 30.25);
    EXPECT_FALSE(gm.TutorialOb->activeSelf());
}

TEST_F(BattleMessagesTest, StageFiveWarnsOfTheBossInTheStoredLanguage) {
    core::Plain().SetInt("Language", 2);
    GameManager& gm = Launch(5);
    const double t0 = eng.time();
    RunUntil(t0 + 1.05);
    EXPECT_TRUE(gm.TutorialOb->activeSelf());
    // The first warning starts at 1 s and takes 3.5 s to type, so it is read at 4.55 s; the second
    // starts at 7 s and is read at 8.55 s.
    RunUntil(t0 + 1 + 3.5 + 0.05);
    EXPECT_EQ(
        Speech(gm).text,
        "조심하세요. 저 편에서 보스 몬스터의 기운이 느껴져요.\n스킬을 잘 사용한다면 이겨 낼 수 있을거에요.");
    RunUntil(t0 + 7 + 1.5 + 0.05);
    EXPECT_EQ(Speech(gm).text, "※ 5 스테이지마다 보스 몬스터가 등장합니다.");
    EXPECT_EQ(Speech(gm).color, engine::Color(0, 248.0f / 255, 31.0f / 255, 1));
    EXPECT_FALSE(Hand(gm).activeSelf());
    RunUntil(t0 + 9.95);
    EXPECT_TRUE(gm.TutorialOb->activeSelf());
    RunUntil(t0 + 10.05);
    EXPECT_FALSE(gm.TutorialOb->activeSelf());
}

TEST_F(BattleMessagesTest, TutorialsFreezeWithThePauseAndOtherStagesHaveNone) {
    GameManager& gm = Launch(1);
    gm.GamePause();
    // Three seconds under pause would be enough for the first line, due after 1 s. After the
    // resume it still takes that full second.
    Run(3);
    EXPECT_FALSE(gm.TutorialOb->activeSelf());
    gm.GamePauseOut();
    Run(1.05);
    EXPECT_TRUE(gm.TutorialOb->activeSelf());

    GameManager& other = Launch(6);
    // Longer than the stage 5 tutorial, which is over after 10 s.
    Run(12);
    EXPECT_FALSE(other.TutorialOb->activeSelf());
    EXPECT_EQ(Speech(other).text, "");
}

TEST_F(BattleMessagesTest, EachMessageClosesTwoSecondsAfterItWasShown) {
    GameManager& gm = Launch(6);
    gm.wrongMessage("first");
    // The first message closes the box at 2 s, although the second was shown at 1 s. The box is
    // therefore still up at 1.95 s and gone at 2.05 s.
    Run(1);
    gm.wrongMessage("second");
    EXPECT_EQ(TextOf(gm.WrongText), "second");
    Run(0.95);
    EXPECT_TRUE(gm.WrongMessageGb->activeSelf());
    Run(0.1);  // the first message's close hides the second one too
    EXPECT_FALSE(gm.WrongMessageGb->activeSelf());
}

TEST_F(BattleMessagesTest, EffectsAppearUnderTheControllerAndGoAgain) {
    GameManager& gm = Launch(6);
    ClearSounds();
    gm.effSting("Eff/MagicBuffYellow", {1, 2, -3});
    gm.effSting("Eff/MagicCircleYellow", {1, 2, -3});
    engine::Transform* flash = gm.transform().Find("MagicBuffYellow");
    engine::Transform* circle = gm.transform().Find("MagicCircleYellow");
    ASSERT_NE(flash, nullptr);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(flash->localPosition(), (engine::Vector3{1, 2, -3}));
    EXPECT_EQ(flash->localEulerAngles(), (engine::Vector3{-90, 0, 0}));
    EXPECT_EQ(circle->localEulerAngles(), (engine::Vector3{0, 0, 0}));
    Frames(2);
    // Two effects were spawned, but only one clip is expected. They also differ in rotation: the
    // flash is turned by -90 degrees about x, the circle is not.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{"PE002"}));

    // Skill 53 must not bring up NovaBlue and 54 must. The aura follows the nova a second later,
    // hence the probes at 0.95 s and 1.05 s.
    gm.ActiveSkillEff(53);
    EXPECT_EQ(gm.transform().Find("NovaBlue"), nullptr);
    gm.ActiveSkillEff(54);
    ASSERT_NE(gm.transform().Find("NovaBlue"), nullptr);
    EXPECT_EQ(gm.transform().Find("NovaBlue")->localPosition(), (engine::Vector3{0, 0, -7}));
    Run(0.95);
    EXPECT_EQ(gm.transform().Find("AuraSoftBlue"), nullptr);
    Run(0.1);
    EXPECT_NE(gm.transform().Find("AuraSoftBlue"), nullptr);
    EXPECT_TRUE(Played("etfx_explosion_plasma"));
    // About three seconds after the nova, the effects have to be gone without any call to remove
    // them.
    Run(2);
    for (const char* effect : {"MagicBuffYellow", "MagicCircleYellow", "NovaBlue", "AuraSoftBlue"})
        EXPECT_EQ(gm.transform().Find(effect), nullptr) << effect;
}

TEST_F(BattleMessagesTest, SkillBannerShowsOnlyTheHerosCutInInTheBattlesLanguage) {
    for (int language : {0, 2}) {
        core::Plain().SetInt("Language", language);
        GameManager& gm = Launch(6);
        // Hero 4 has no cut-in, so all three children stay hidden; hero 52 shows the middle one
        // alone.
        gm.SkillSpine(4);
        for (int i = 0; i < 3; ++i)
            EXPECT_FALSE(gm.SkillAniOb->transform().GetChild(i).gameObject().activeSelf());
        gm.SkillSpine(52);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(gm.SkillAniOb->transform().GetChild(i).gameObject().activeSelf(), i == 1);
        auto* model =
            gm.SkillAniOb->transform().GetChild(1).gameObject().GetComponent<engine::SkeletonAnimation>();
        EXPECT_EQ(model->current(0), language == 2 ? "MV_Ko" : "MV_En");
        // The cut-in plays once and must not start over.
        EXPECT_FALSE(model->track(0)->loop);
    }
}

}  // namespace
