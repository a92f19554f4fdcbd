// Rich-text tags of UI texts turned into styled runs; what is not a tag stays text.
#include <gtest/gtest.h>

#include "platform/desktop/RichText.h"

using desktop::ParseRichText;
using desktop::TextRun;

namespace {

// Joins the runs' texts and drops their styles, so a test can check which characters survive
// parsing without depending on where the runs are split.
std::string Plain(const std::vector<TextRun>& runs) {
    std::string s;
    for (auto& r : runs) s += r.text;
    return s;
}

TEST(RichText, ColourAndSizeTagsStyleTheirRuns) {
    auto runs = ParseRichText("골드 <color=#FFD700>1,500</color> <size=40>획득</size>");
    // The space between the two tags makes a run of its own, hence four. The check must be fatal
    // because the lines below index the runs.
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "골드 ");
    EXPECT_FALSE(runs[0].hasColor);
    EXPECT_EQ(runs[1].text, "1,500");
    EXPECT_TRUE(runs[1].hasColor);
    EXPECT_EQ(runs[1].color, engine::Color::FromHex("FFD700"));
    EXPECT_EQ(runs[2].text, " ");
    EXPECT_EQ(runs[3].text, "획득");
    EXPECT_EQ(runs[3].size, 40);
    EXPECT_FALSE(runs[3].hasColor);
}

TEST(RichText, NestedTagsCombineAndCloseInOrder) {
    auto runs = ParseRichText("<b><color=red>A<size=20>B</size></color>C</b>D");
    ASSERT_EQ(runs.size(), 4u);
    // A size of 0 means that no size tag applies to the run.
    EXPECT_TRUE(runs[0].bold && runs[0].hasColor && runs[0].size == 0);
    EXPECT_EQ(runs[0].color, engine::Color::red());
    EXPECT_TRUE(runs[1].bold && runs[1].hasColor && runs[1].size == 20);
    // Closing a tag brings back the style around it: C loses the colour and size but stays bold
    // until its own tag closes.
    EXPECT_TRUE(runs[2].bold && !runs[2].hasColor);
    EXPECT_EQ(runs[2].text, "C");
    EXPECT_FALSE(runs[3].bold);
    EXPECT_EQ(runs[3].text, "D");
}

TEST(RichText, AlphaAndQuotedValues) {
    auto runs = ParseRichText("<color=\"#00FF0080\">x</color><color=#0f0>y</color>");
    ASSERT_EQ(runs.size(), 2u);
    // The last two of eight hex digits are the alpha: 80 is 128, about 0.502. The quotes are not
    // part of the value.
    EXPECT_NEAR(runs[0].color.a, 128 / 255.0f, 1e-3f);
    EXPECT_EQ(runs[1].color, engine::Color(0, 1, 0, 1));  // #rgb spelt short
}

TEST(RichText, WhatIsNotATagIsShownAsWritten) {
    // Each entry pairs by index with the one in shown, so both arrays must keep the same order and
    // length. A rejected opening tag opens nothing, which is why its closing tag stays as text
    // too. In the out-of-order case only the stray tag is shown, and the bold pair around it is
    // still consumed.
    const char* cases[] = {
        "a < b",                      // a lone bracket
        "<color=#GGGGGG>x</color>",   // bad colour: both tags stay text
        "<size=big>x</size>",         // bad size
        "<u>x</u>",                   // unknown tag
        "x</color>",                  // closing what is not open
        "<b>x</i></b>",               // closing out of order: the stray one stays
        "open <color=#ff0000 never",  // no closing bracket
    };
    const char* shown[] = {
        "a < b", "<color=#GGGGGG>x</color>",  "<size=big>x</size>", "<u>x</u>", "x</color>",
        "x</i>", "open <color=#ff0000 never",
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(Plain(ParseRichText(cases[i])), shown[i]) << cases[i];
}

TEST(RichText, UnclosedTagStylesToTheEnd) {
    auto runs = ParseRichText("<color=#ff0000>빨강");
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs[0].hasColor);
    EXPECT_EQ(runs[0].text, "빨강");
}

TEST(RichText, LineBreaksStayInTheText) {
    EXPECT_EQ(Plain(ParseRichText("첫 줄\n<size=30>둘째</size>")), "첫 줄\n둘째");
    // Empty input gives no runs at all, not a single empty one.
    EXPECT_TRUE(ParseRichText("").empty());
}

}  // namespace
