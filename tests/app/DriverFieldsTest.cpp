// The driver's inspector from a script: number ranges, waiting for an expectation, the K-th object or
// component, misspelt fields and the objects that are no game objects.
#include <gtest/gtest.h>

#include <string>

#include "InProcessDriver.h"

namespace {

TEST(DriverInspect, RangesUntilAndNames) {
    struct Case {
        const char* script;
        int status;
        const char* mustPrint;
    } cases[] = {
        // A range holds at both ends and inside, fails outside; LO above HI is a bad script.
        {"scene GameScene\nexpect inspect GameManager mpPoint 100..100\nexpect inspect GameManager mpPoint "
         "-5..100\nexpect inspect GameManager gi_Stage 1..2\n",
         0, ""},
        {"scene GameScene\nexpect inspect GameManager mpPoint 100.001..200\n", 1,
         "expected \"100.001..200\", got \"100\""},
        {"scene GameScene\nexpect inspect GameManager mpPoint 5..1\n", 2, "is no range LO..HI"},
        // A range of a text that is no number does not hold.
        {"scene GameScene\nexpect text StageTxt 1..9\n", 1, "expected \"1..9\""},
        // A misspelt field is a bad script, under expect, until and inspect alike.
        {"scene GameScene\nexpect inspect GameManager mpPiont 100\n", 2, "shows no field \"mpPiont\""},
        {"scene GameScene\nuntil inspect GameManager mpPiont 100 within 1\n", 2, "shows no field"},
        {"scene GameScene\ninspect Platform1 Enemy.monNum\n", 2, "shows no field \"Enemy.monNum\""},
        // until: holds at once, holds later, times out with both values.
        {"scene GameScene\nuntil inspect GameManager GameStartOn false\n", 0, ""},
        {"scene GameScene\ntap gameStartButton\nuntil inspect tag:Enemy Enemy.nowCount 3..99 within 20\n", 0,
         ""},
        {"scene GameScene\nuntil inspect Time frameCount 1000 within 1\n", 1,
         "FAIL: expect inspect Time frameCount: expected \"1000\""},
        // The K-th object of a name in tree order, and the K-th component of a type on one object.
        {"scene GameScene\nexpect inspect PossibleOb#3 parent Platform3\nexpect inspect tag:Platform#2 "
         "Platform.PlatformNum 2\nexpect inspect TitleMakerOb/Platform5/PossibleOb#1 parent Platform5\n",
         0, ""},
        {"scene GameScene\nexpect active PossibleOb#99 none\n", 0, ""},
        {"scene GameScene\nexpect inspect SoundManager AudioSource#1.loop true\nexpect inspect SoundManager "
         "AudioSource#2.loop false\nexpect inspect SoundManager AudioSource.clip BGM002\n",
         0, ""},
        {"scene GameScene\ninspect SoundManager AudioSource#18.clip\n", 2, "shows no field"},
        // The clocks, the shared data and the localiser are inspected by name.
        {"scene GameScene\nexpect inspect Time frameCount 2\nexpect inspect Time timeScale 1\nexpect inspect "
         "GameData ClientGameVer 172\nexpect inspect GameData gameManager set\nexpect inspect "
         "LocalizerManager Languages \"[en, kr]\"\n",
         0, ""},
    };
    drivertest::InProcessDriver driver;
    for (const auto& c : cases) {
        auto r = driver.Run(c.script);
        EXPECT_EQ(r.status, c.status) << c.script << r.output;
        EXPECT_NE(r.output.find(c.mustPrint), std::string::npos) << c.script << r.output;
    }
}

}  // namespace
