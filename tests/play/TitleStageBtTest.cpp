// The stage button of the floor lists and its campaign variants: what each set-up shows.
#include <gtest/gtest.h>

#include <string>

#include "battle/BattleUi.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Resources.h"
#include "play/TitleStageBt.h"

namespace {

// Runs a table of button set-ups and compares the finished button with what each row expects. The
// Op of a row picks one of four set-up methods, which is called on a button freshly instantiated
// from the registered template, so a mark left by one row cannot show up in the next. Sprites are
// compared even where their object is hidden, so a row must also state the picture that a hidden
// star or item carries.
enum class Op { Set, SetE, Set2, Point };

struct Case {
    const char* what;
    Op op;
    // Arguments of the set-up call. The rows expect star and spot to pick the numbered sprites, so
    // star 2 gives Star02 and spot 3 gives Spot03. Set2 is handed neither chapter nor star, and
    // its rows keep both at 0.
    int chapter, stage, spot, star;
    bool last, cleared;
    // What the button shows afterwards.
    bool labelOn, starOn;
    const char* starSprite;
    const char* spotSprite;
    // Stars alone can decide this: chapter 1 stage 5 shows the item at 2 stars and hides it at 3.
    bool itemOn;
    const char* itemIcon;
    bool currentOn, clearOn, tappable;
};

// An empty reference counts as off, so a missing mark satisfies a row that expects it hidden but
// fails one that expects it shown.
bool On(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }

TEST(TitleStageBt, EachSetUpShowsItsMarks) {
    const char* hero = "Icon/Common_Cash_Hero";
    const char* arti = "Icon/Common_Cash_Artifact";
    const char* star0 = "Sprite/Main_Stage_Star00";
    const Case cases[] = {
        {"chapter 1 stage 5 below 3 stars", Op::Set, 1, 5, 2, 2, false, false,  //
         true, true, "Sprite/Main_Stage_Star02", "Sprite/Main_Stage_Spot02", true, hero, false, false, true},
        {"chapter 1 stage 5 at 3 stars", Op::Set, 1, 5, 2, 3, false, false,  //
         true, true, "Sprite/Main_Stage_Star03", "Sprite/Main_Stage_Spot02", false, hero, false, false, true},
        {"stage 5 of another chapter", Op::Set, 2, 5, 2, 0, false, false,  //
         true, true, star0, "Sprite/Main_Stage_Spot02", false, hero, false, false, true},
        {"stage 20 keeps the hero picture", Op::Set, 12, 20, 3, 2, true, false,  //
         true, true, "Sprite/Main_Stage_Star02", "Sprite/Main_Stage_Spot03", true, hero, true, false, true},
        {"elite stage 20 shows the artifact", Op::SetE, 12, 20, 3, 1, false, false,  //
         true, true, "Sprite/Main_Stage_Star01", "Sprite/Main_Stage_Spot03", true, arti, false, false, true},
        {"elite chapter 1 stage 5", Op::SetE, 1, 5, 2, 0, false, false,  //
         true, true, star0, "Sprite/Main_Stage_Spot02", true, arti, false, false, true},
        {"elite stage 10", Op::SetE, 3, 10, 2, 0, false, false,  //
         true, true, star0, "Sprite/Main_Stage_Spot02", false, hero, false, false, true},
        {"locked stage", Op::Set, 4, 7, 0, 0, false, false,  //
         true, true, star0, "Sprite/Main_Stage_Spot00", false, hero, false, false, true},
        {"cleared floor", Op::Set2, 0, 4, 2, 0, false, true,  //
         true, false, star0, "Sprite/Main_Stage_Spot02", false, hero, false, true, true},
        {"current floor", Op::Set2, 0, 5, 3, 0, true, false,  //
         true, false, star0, "Sprite/Main_Stage_Spot03", false, hero, true, false, true},
        {"blank spot", Op::Point, 0, 0, 0, 0, false, false,  //
         false, false, star0, "Sprite/Bg_Spot3", false, hero, false, false, false},
    };
    engine::Engine eng;
    // Instantiate looks the button up by template path, so the registration has to come before the
    // loop.
    TitleStageBt::RegisterTemplate(eng);
    for (const Case& c : cases) {
        engine::GameObject& o = engine::Instantiate(TitleStageBt::kTemplatePath);
        TitleStageBt& bt = *o.GetComponent<TitleStageBt>();
        switch (c.op) {
            case Op::Set: bt.initSet(c.chapter, c.stage, c.spot, c.star, c.last); break;
            case Op::SetE: bt.initSetE(c.chapter, c.stage, c.spot, c.star, c.last); break;
            // Here cleared goes before last, the reverse of their order in Case. Both are bool, so
            // a swap would compile and exchange the clear mark with the current marks.
            case Op::Set2: bt.initSet2(c.stage, c.spot, c.cleared, c.last); break;
            case Op::Point: bt.initSetPoint(); break;
        }
        SCOPED_TRACE(c.what);
        EXPECT_EQ(bt._StageNum, c.stage);
        EXPECT_EQ(bt._chapterNum, c.chapter);
        EXPECT_EQ(bt._StarNum, c.star);
        EXPECT_EQ(bt.ScriptTxt->gameObject().activeSelf(), c.labelOn);
        // The blank spot hides its label, so its text is left unchecked.
        if (c.labelOn) {
            EXPECT_EQ(bt.ScriptTxt->text, std::to_string(c.stage));
        }
        EXPECT_EQ(bt.starImg->gameObject().activeSelf(), c.starOn);
        EXPECT_EQ(bt.starImg->sprite, c.starSprite);
        EXPECT_EQ(bt.stageImg->sprite, c.spotSprite);
        EXPECT_EQ(On(bt.ItemOb), c.itemOn);
        EXPECT_EQ(battleui::Part<engine::Image>(battleui::Child(bt.ItemOb, {0}))->sprite, c.itemIcon);
        EXPECT_EQ(On(bt.LastPointOb), c.currentOn);
        EXPECT_EQ(On(bt.LastPointOb2), c.currentOn);
        EXPECT_EQ(On(bt.ClearOb), c.clearOn);
        EXPECT_EQ(bt.stageImg->raycastTarget, c.tappable);
        engine::Destroy(&o);
    }
}

}  // namespace
