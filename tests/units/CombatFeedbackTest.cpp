// Checks of the combat feedback: label texts, sizes and colours, the label's life, effect lifetimes,
// projectiles.
#include <gtest/gtest.h>

#include <string>

#include "core/GameData.h"
#include "core/Stores.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/store/StoreInstall.h"
#include "tests/battle/BattleFixture.h"
#include "units/DamageTextCode.h"
#include "units/damageFont.h"
#include "units/effScriot.h"
#include "units/tanScript.h"
#include "units/tanScript2.h"

namespace {

// Takes channels from 0 to 255 and scales them to the engine's 0 to 1, with full opacity: 125
// becomes about 0.49.
engine::Color Rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

TEST(DamageTextCode, LabelsInBothLanguages) {
    // One code and value with the expected text in both languages. The value may be dropped (16
    // ignores its 40), carry a unit (107 adds "s", 402 adds "%") or get a plus sign (203).
    struct Case {
        int code, value;
        const char* korean;
        const char* english;
    } cases[] = {
        {0, 123, "-123", "-123"},
        {1, 50, "치명타\n-50", "Critical\n-50"},
        {3, 7, "블럭\n-7", "Blocked\n-7"},
        {4, 999, "회피", "Dodged"},
        {6, 3, "아머 브레이크\n-3", "Armor Break\n-3"},
        {7, 12, "필살기\n-12", "Skill Dmg\n-12"},
        {16, 40, "텔레포트", "Teleport"},
        {107, 2, "쿨타임\n-2s", "CoolTime\n-2s"},
        {203, 0, "보호막\n+0", "Shield\n+0"},
        {303, 0, "멀티샷", "Multy\nShot"},
        {402, 30, "이동속도\n-30%", "Mv Spd\n-30%"},
        {501, 4, "적 공포\n4s", "Enemy Fear\n4s"},
        {1001, 0, "오토스킬", "Auto\nSkill"},
        // Codes the table does not list show the value alone, a negative one with both signs.
        {8, 5, "-5", "-5"},
        {999, -5, "--5", "--5"},
    };
    for (const Case& c : cases) {
        // The last argument picks the language: true for Korean, false for English.
        EXPECT_EQ(DamageTextCode::Text(c.code, c.value, true), c.korean) << c.code;
        EXPECT_EQ(DamageTextCode::Text(c.code, c.value, false), c.english) << c.code;
    }
}

TEST(DamageTextCode, SizesAndColoursByRange) {
    // The range rule gives every listed label its size; 1001 alone is 30.
    for (const DamageTextRow& row : DamageTextCode::Rows()) {
        // Codes 1 to 19 and 201 to 209 are the large labels, so 203 gets 50 while 303 gets 40. The
        // exception for 1001 is tested first in the next line because that code lies outside both
        // ranges.
        const bool big = (row.code >= 1 && row.code <= 19) || (row.code >= 201 && row.code <= 209);
        EXPECT_EQ(DamageTextCode::FontSize(row.code), row.code == 1001 ? 30 : big ? 50 : 40) << row.code;
    }
    // Sweeps unlisted and negative codes too, so size 30 cannot turn up anywhere else between -5
    // and 2000.
    for (int code = -5; code <= 2000; ++code) {
        if (code != 1001) {
            EXPECT_NE(DamageTextCode::FontSize(code), 30) << code;
        }
    }
    // 210 is the first code past the second large range, and -1 lies below the first one; both
    // must fall back to 40.
    EXPECT_EQ(DamageTextCode::FontSize(210), 40);
    EXPECT_EQ(DamageTextCode::FontSize(-1), 40);

    EXPECT_EQ(DamageTextCode::Colour(0), Rgb(255, 255, 255));
    EXPECT_EQ(DamageTextCode::Colour(2), Rgb(255, 125, 247));
    EXPECT_EQ(DamageTextCode::Colour(301), Rgb(255, 192, 57));
    // Unlisted codes take their range's colour.
    EXPECT_EQ(DamageTextCode::Colour(150), Rgb(253, 255, 114));
    EXPECT_EQ(DamageTextCode::Colour(409), Rgb(255, 112, 112));
    // Codes outside the coloured ranges, 8 and negative ones among them, share the colour that 301
    // has.
    EXPECT_EQ(DamageTextCode::Colour(8), Rgb(255, 192, 57));
    EXPECT_EQ(DamageTextCode::Colour(-3), Rgb(255, 192, 57));
}

// No battle controller: labels speak the stored language.
class FeedbackTest : public BattleTest {
  protected:
    // An engine reference turns false once its object is destroyed, so a test can ask about a
    // removed object without touching it. A raw pointer or the component could not be used for
    // that.
    static bool Alive(const engine::Ref<engine::GameObject>& o) { return static_cast<bool>(o); }
};

TEST_F(FeedbackTest, LabelPopsRisesAndGoesAfterOneSecond) {
    core::Plain().SetInt("Language", 1);
    engine::GameObject& obj = engine::Instantiate(damageFont::kTemplatePath, engine::Vector3(1, 2, -7));
    engine::Ref<engine::GameObject> ref(obj);
    auto* font = obj.GetComponent<damageFont>();
    ASSERT_NE(font, nullptr);
    // The value comes first and the code second, the reverse of DamageTextCode::Text. Swapped
    // arguments would still compile and show another label.
    font->initDamage(123, 0);
    EXPECT_EQ(font->ScriptTxt->text, "-123");
    EXPECT_EQ(font->ScriptTxt->fontSize, 40);
    EXPECT_EQ(font->ScriptTxt->color, Rgb(255, 255, 255));
    // The scale is checked at 0.5 s. The next two runs bracket the one-second life: 30 + 25 frames
    // are about 0.92 s and the label still exists, 10 more make about 1.08 s and it is gone.
    Run(0.5);
    EXPECT_NEAR(obj.transform().localScale().x, 25, 0.01);
    Run(25 / 60.0);
    ASSERT_TRUE(Alive(ref));
    EXPECT_GT(obj.transform().position().y, 2.5f);
    Run(10 / 60.0);
    EXPECT_FALSE(Alive(ref));
}

TEST_F(FeedbackTest, DelayedLabelIsHiddenUntilItsTime) {
    core::Plain().SetInt("Language", 2);
    engine::GameObject& obj = engine::Instantiate(damageFont::kTemplatePath, engine::Vector3(0, 0, -7));
    auto* font = obj.GetComponent<damageFont>();
    // Value 0, code 13, delay 0.3 s. After 17 frames (0.283 s) the label is still at zero scale;
    // after 19 (0.317 s) it shows.
    font->initDamage(0, 13, 0.3f);
    EXPECT_EQ(obj.transform().localScale(), engine::Vector3::zero());
    Run(17 / 60.0);  // 0.283 s
    EXPECT_EQ(obj.transform().localScale(), engine::Vector3::zero());
    // The text is still empty here, so it is filled in when the delay ends and not when initDamage
    // is called.
    EXPECT_EQ(font->ScriptTxt->text, "");
    Run(2 / 60.0);
    EXPECT_EQ(font->ScriptTxt->text, "기절");
    EXPECT_GT(obj.transform().localScale().x, 0);
}

TEST_F(FeedbackTest, EffectLivesUntilTheFirstEnd) {
    engine::GameObject& obj = engine::GameObject::Create("Eff");
    obj.transform().SetPosition({1, 2, 5});
    auto& eff = obj.AddComponent<effScriot>();
    engine::Ref<engine::GameObject> ref(obj);
    eff.deadTime(2);
    // The shorter time must win although the longer one was set first. One frame plus 29 make 30
    // frames, exactly the 0.5 s of this call.
    eff.deadTime(0.5f);
    Frames(1);
    // By the first frame z has gone from 5 to -2 while x and y are unchanged.
    EXPECT_EQ(obj.transform().position(), engine::Vector3(1, 2, -2));
    Run(29 / 60.0);
    EXPECT_FALSE(Alive(ref));
}

TEST_F(FeedbackTest, ProjectileFliesHitsAndReleasesItsTrail) {
    // The factory gives the impact a name of its own, so Find below can tell it from the other
    // objects.
    eng.resources().Register("Eff/TestHit", [](engine::GameObject& o) { o.name = "TestImpact"; });
    engine::GameObject& shot = engine::GameObject::Create("Shot");
    engine::GameObject& trail = engine::GameObject::Create("Trail", &shot);
    auto& tan = shot.AddComponent<tanScript>();
    tan.tanTarget = {3.75f, 0, 0};
    tan.hit = engine::Template{"Eff/TestHit"};
    tan.hitScaleNum = 0.6f;
    tan.rotationOffset = {0, 0, 90};
    // The trail is a child of the shot and would be destroyed with it. Listing it here makes the
    // projectile let go of it first, hence the null parent below.
    tan.Detached = {trail.ref()};
    engine::Ref<engine::GameObject> shotRef(shot), trailRef(trail);

    Run(0.05);  // 37.5 units a second from the first frame on
    // Three frames at 37.5 units a second cover 1.875, half of the 3.75 to the target. The whole
    // flight takes 6 frames, so 4 more are enough for the hit.
    EXPECT_NEAR(shot.transform().position().x, 3 * kFrame * 37.5f, 1e-4);
    Run(4 / 60.0);
    EXPECT_FALSE(Alive(shotRef));
    ASSERT_TRUE(Alive(trailRef));
    EXPECT_EQ(trail.transform().parent(), nullptr);
    engine::GameObject* impact = engine::GameObject::Find("TestImpact");
    ASSERT_NE(impact, nullptr);
    EXPECT_EQ(impact->transform().position(), engine::Vector3(3.75f, 0, 0));
    // The hit scale goes to x and y alone; z becomes 0.
    EXPECT_EQ(impact->transform().localScale(), engine::Vector3(0.6f, 0.6f, 0));
    EXPECT_EQ(impact->transform().localEulerAngles(), engine::Vector3(0, 0, 90));
}

TEST_F(FeedbackTest, ProjectileStillFlyingAfterFiveSecondsIsRemovedWithoutImpact) {
    engine::GameObject& shot = engine::GameObject::Create("Shot");
    auto& tan = shot.AddComponent<tanScript>();
    tan.speed = 0.1f;
    // Far enough, at this speed, that the time limit ends the flight and not the target.
    tan.tanTarget = {100, 0, 0};
    tan.hit = engine::Template{"Eff/NeverShown"};
    tan.SoundNum = 1;
    engine::Ref<engine::GameObject> ref(shot);
    const auto before = eng.liveObjects();
    Run(5 + 2 / 60.0);
    EXPECT_FALSE(Alive(ref));
    // The count taken earlier includes the shot. An impact left in its place would make the two
    // numbers equal, so a strictly lower count shows that nothing replaced it.
    EXPECT_LT(eng.liveObjects(), before);
    for (engine::GameObject* o : eng.objects()) EXPECT_NE(o->name, "NeverShown");
}

TEST_F(FeedbackTest, PlainMoverStopsAndGoesAtItsTarget) {
    engine::GameObject& shot = engine::GameObject::Create("Shot");
    auto& mover = shot.AddComponent<tanScript2>();
    mover.tanTarget = {0, 1, 0};
    engine::Ref<engine::GameObject> ref(shot);
    Run(2 / 60.0);
    // At 15 units a second a frame moves it 0.25, so two frames give 0.5 and the target at 1 is
    // reached in the fourth. The next run ends after the fifth.
    EXPECT_NEAR(shot.transform().position().y, 2 * 15 * kFrame, 1e-4);
    Run(0.05);
    EXPECT_FALSE(Alive(ref));
}

}  // namespace
