// The leaderboards' labels, the avatar numbers and the character count of names, by table.
#include <gtest/gtest.h>

#include "lobby/BoardLabels.h"
#include "lobby/TitleManager.h"

using namespace boardlabels;

// Checks the text helpers of the leaderboards and the lobby through tables of inputs and expected
// strings: score and season labels, avatar numbers with their portraits and frames, name lengths
// and URL escaping.
TEST(BoardLabels, CampaignChapterAndStage) {
    // From 2 upwards, take 2 off and divide by twenty stages a chapter: 42 gives 40, two full
    // chapters and no rest, so "3 - 1"; 41 gives 39, so "2 - 20".
    const std::pair<int, const char*> cases[] = {{22, "2 - 1"}, {21, "1 - 20"}, {601, "30 - 20"}, {2, "1 - 1"},
                                                 {41, "2 - 20"}, {42, "3 - 1"}, {582, "30 - 1"}, {1, "1 - 20"}};
    for (const auto& [v, label] : cases) EXPECT_EQ(CampaignScore(v), label) << v;
}

TEST(BoardLabels, ScoresAndSeasonsInBothLanguages) {
    EXPECT_EQ(SanctuaryScore(7, true), "성역 7 계층");
    EXPECT_EQ(SanctuaryScore(7, false), "Sanctuary 7F");
    EXPECT_EQ(Points(1234567, false), "1,234,567");
    EXPECT_EQ(Points(0, false), "0");
    // Negative points are shown as 0.
    EXPECT_EQ(Points(-5, true), "0 점");
    EXPECT_EQ(Points(1500, true), "1,500 점");
    EXPECT_EQ(PreviousSeason(3, 10, true), "지난 시즌\n3위");
    EXPECT_EQ(PreviousSeason(9999, 0, false), "Prev Season\n-");
    EXPECT_EQ(Season(4, false), "Season 4");
    EXPECT_EQ(Season(4, true), "시즌 4");
}

// Another player's avatar text draws a portrait only for a hero the game has.
TEST(BoardLabels, AvatarNumbersAndFrames) {
    // The thousands are the hero id, so 99001 and 50001 fall back to 52001 for want of such a
    // hero. "52003x" names a real one but fails on its trailing letter.
    const std::pair<const char*, int> cases[] = {{"104012", 104012}, {"1001", 1001},  {"", 52001},
                                                 {"abc", 52001},     {"99001", 52001}, {"50001", 52001},
                                                 {"-3001", 52001},   {"52003x", 52001}};
    for (const auto& [text, n] : cases) EXPECT_EQ(AvatarNumber(text), n) << text;
    EXPECT_EQ(Portrait("Rank", 1), "Icon/Rank_Photo_001");
    EXPECT_EQ(Portrait("Main", 104), "Icon/Main_Photo_104");
    EXPECT_EQ(Frame("Rank", 1), "Icon/Rank_Photo_C01");
    EXPECT_EQ(Frame("Main", 12), "Icon/Main_Photo_C06");
    EXPECT_EQ(Frame("Rank", 13), "");
    EXPECT_FALSE(FrameMark(1));
    EXPECT_TRUE(FrameMark(12));
    EXPECT_FALSE(FrameMark(14));
}

TEST(BoardLabels, NamesCountCharactersNotBytes) {
    // Each of these syllables takes three bytes in UTF-8, so a byte count would give 21.
    EXPECT_EQ(CharacterCount("가나다라마바사"), 7);
    EXPECT_EQ(CharacterCount("Abcdefgh"), 8);
    EXPECT_EQ(CharacterCount(""), 0);
}

TEST(BoardLabels, SupportMailEscaping) {
    EXPECT_EQ(TitleManager::EscapeURL("Help Morvane Ver. 1.7.2"), "Help%20Morvane%20Ver.%201.7.2");
    EXPECT_EQ(TitleManager::EscapeURL("a+b\n"), "a%2Bb%0A");
    // One character becomes three escapes, one for each UTF-8 byte.
    EXPECT_EQ(TitleManager::EscapeURL("문"), "%EB%AC%B8");
}
