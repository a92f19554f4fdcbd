// Tests of the battle's start-up rules: stage codes, backgrounds, captions, clocks, team trio and buffs.
#include <gtest/gtest.h>

#include <vector>

#include "battle/GameManagerStartRules.h"

namespace {

using namespace startrules;

// The second key is the campaign stage, and the rows for modes 1 to 30 set it to 9 only to show
// that these modes ignore it. Their code is a base plus a zero-based level: {30, 9, 0, 0, 7, 2}
// takes the season 2 base 610001 and adds 7, giving 610008. Modes 10 to 22 have one fixed code, so
// the 3s change nothing.
TEST(StageCodeTest, EveryModeAndTheLowerBound) {
    struct Case {
        LaunchKeys keys;
        int code;
    };
    // The lower bound applies to the finished sum, not to the key: 100001 - 100002 = -1 and 600001
    // - 700000 = -99999 both end as 1.
    const Case cases[] = {
        {{0, 45}, 45},
        {{0, 50140}, 50140},
        {{0, 0}, 1},  // missing "Stage": stage 1
        {{0, -7}, 1},
        {{7, 12}, 12},  // an unknown mode reads "Stage"
        {{1, 9, 0}, 100001},
        {{1, 9, 49}, 100050},
        {{1, 9, -100002}, 1},  // below 1 becomes 1
        {{2, 9, 0, 0}, 200001},
        {{2, 9, 0, 39}, 200040},
        {{3, 9, 0, 5}, 210006},
        {{4, 9, 0, 5}, 220006},
        {{4, 9, 0, -300000}, 1},
        {{10, 9, 3, 3, 3}, 400001},
        {{20, 9, 3, 3, 3}, 500001},
        {{21, 9}, 510001},
        {{22, 9}, 520001},
        {{30, 9, 0, 0, 0, 1}, 600001},
        {{30, 9, 0, 0, 7, 2}, 610008},
        {{30, 9, 0, 0, 39, 3}, 620040},
        {{30, 9, 0, 0, 0, 4}, 630001},  // season 4: remainder 0
        {{30, 9, 0, 0, 0, 5}, 600001},
        {{30, 9, 0, 0, 0, -1}, 630001},  // a negative remainder
        {{30, 9, 0, 0, -700000, 1}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(DecodeStageCode(c.keys), c.code);
    }
}

// The base follows the remainder of the season by 4, and whatever is not 1, 2 or 3 takes the
// 630001 base. C++ keeps the sign of the dividend, so -2 and -3 leave -2 and -3 and land there
// too, while 5 leaves 1 and returns to 600001.
TEST(StageCodeTest, TrialTowerBaseBySeason) {
    const int bases[][2] = {{1, 600001}, {2, 610001}, {3, 620001},  {4, 630001}, {0, 630001},
                            {5, 600001}, {8, 630001}, {-2, 630001}, {-3, 630001}};
    for (auto [season, base] : bases) EXPECT_EQ(TrialTowerBase(season), base) << season;
}

TEST(BackgroundTest, CampaignCycleModeBackgroundsAndEliteTint) {
    struct Case {
        int code;
        int background;
        bool tint;
    };
    // A campaign background lasts 20 stages and the ten of them repeat after 200: stage 200 gives
    // 199 / 20 + 1 = 10, and 201 starts again at 1. Elite codes use the stage left after 50000, so
    // 50140 is stage 140 with background 7. The tint stops right after it, at 50141. Background 0
    // means there is none.
    const Case cases[] = {
        {1, 1, false},           {20, 1, false},          {21, 2, false},          {200, 10, false},
        {201, 1, false},         {600, 10, false},        {50001, 1, true},        {50140, 7, true},
        {50141, 8, false},       {50600, 10, false},      {100001, 100001, false}, {100050, 100001, false},
        {200040, 200001, false}, {210001, 210001, false}, {220040, 220001, false}, {400001, 400001, false},
        {500001, 500001, false}, {510001, 510001, false}, {520001, 520001, false}, {600040, 600001, false},
        {630001, 600001, false}, {601, 0, false},         {50601, 0, false},       {300000, 0, false},
        {700001, 1, false},  // outside every range: the campaign rule on code mod 50000
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(BackgroundNumber(c.code), c.background);
        EXPECT_EQ(EliteTint(c.code), c.tint);
    }
}

// Campaign captions split the stage into chapters of 20, both parts counted from 1: for 45, 44 /
// 20 + 1 = 3 and 44 % 20 + 1 = 5. The three Phantasm Tower codes share one English caption but
// differ in Korean, so both languages are checked per row.
TEST(CaptionTest, StageCaptionsInBothLanguages) {
    struct Case {
        int code;
        const char* english;
        const char* korean;
    };
    const Case cases[] = {
        {1, "STAGE 1 - 1", "스테이지 1 - 1"},
        {20, "STAGE 1 - 20", "스테이지 1 - 20"},
        {45, "STAGE 3 - 5", "스테이지 3 - 5"},
        {600, "STAGE 30 - 20", "스테이지 30 - 20"},
        {50045, "ELITE STAGE 3 - 5", "엘리트 스테이지 3 - 5"},
        {100003, "Sanctuary 3F", "성역 3계층"},
        {200001, "Dungeon Lv.1", "던전 레벨.1"},
        {210040, "Dungeon Lv.40", "던전 레벨.40"},
        {220007, "Dungeon Lv.7", "던전 레벨.7"},
        {400001, "Silmarion Battle Field", "실마리온 고대전장"},
        {500001, "Phantasm Tower", "몽환의 탑 - 환영의 호수"},
        {510001, "Phantasm Tower", "몽환의 탑 - 환영의 숲"},
        {520001, "Phantasm Tower", "몽환의 탑 - 환영의 설원"},
        {610012, "Tower of Trial 12F", "시련의 탑 12층"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // No expected caption is "-", so a code that wrongly has no caption shows up as a plain
        // mismatch.
        EXPECT_EQ(StageCaption(c.code, false).value_or("-"), c.english);
        EXPECT_EQ(StageCaption(c.code, true).value_or("-"), c.korean);
    }
    // A mode's base without a level, such as 100000, has no caption, and 500002 shows that the
    // Phantasm Tower matches its exact code only.
    for (int code : {100000, 210000, 300000, 500002, 700000}) EXPECT_FALSE(StageCaption(code, false)) << code;
}

TEST(ClockTest, StartClockByRangeAndItsText) {
    struct Case {
        int code;
        const char* text;
    };
    // Stage 60 closes chapter 3 and gets five minutes, 61 opens the next chapter and falls back to
    // three. Elite 50020 is a closing stage as well. The pair 219999 and 220001 pins the border
    // between the two dungeon clocks.
    const Case cases[] = {{1, "03 : 00"},      {45, "04 : 00"},     {60, "05 : 00"},     {61, "03 : 00"},
                          {50020, "05 : 00"},  {100010, "02 : 00"}, {200001, "01 : 30"}, {219999, "01 : 30"},
                          {220001, "01 : 10"}, {400001, "02 : 00"}, {510001, "02 : 00"}, {600001, "01 : 30"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto clock = StartClock(c.code);
        // This must stop the test on an empty clock, because the next line dereferences it.
        ASSERT_TRUE(clock);
        EXPECT_EQ(ClockText(clock->minutes, clock->seconds), c.text);
    }
    // Codes between the known ranges yield no clock at all rather than 00 : 00.
    EXPECT_FALSE(StartClock(300000));
    EXPECT_FALSE(StartClock(230000));
}

TEST(CaptionTest, FirstWaveCaptionAndMusic) {
    EXPECT_EQ(*StartWaveCaption(7, false), "WAVE 0<color=#ffae00><size=26> / 3</size></color>");
    EXPECT_EQ(*StartWaveCaption(50007, true), "웨이브 0<color=#ffae00><size=26> / 3</size></color>");
    // An empty caption is not the same as none: the empty one blanks the label, while no value
    // leaves the label's text alone, as the trial tower needs below.
    EXPECT_EQ(*StartWaveCaption(100001, false), "");
    EXPECT_EQ(*StartWaveCaption(220001, false), "");
    EXPECT_EQ(*StartWaveCaption(400001, false), "WAVE 0<color=#ffae00><size=26> / 27</size></color>");
    EXPECT_EQ(*StartWaveCaption(520001, true), "웨이브 0<color=#ffae00><size=26> / 20</size></color>");
    EXPECT_FALSE(StartWaveCaption(600001, false));  // the trial tower keeps its party name
    EXPECT_STREQ(BattleMusic(400001), "BGM003");
    EXPECT_STREQ(BattleMusic(1), "BGM002");
    EXPECT_STREQ(BattleMusic(600001), "BGM002");
}

// Trio and party follow the same remainder by 4 as the tower base: season 7 leaves 3 and gets the
// third trio, season 4 leaves 0 and gets the fourth. Party numbers run from 1 to 4, with 4 also
// taking the negative season.
TEST(TeamTest, TrialTrioPartyAndPhantasmTower) {
    EXPECT_EQ(TrialTowerTrio(1), (std::array<int, 3>{52, 2, 103}));
    EXPECT_EQ(TrialTowerTrio(2), (std::array<int, 3>{1, 101, 51}));
    EXPECT_EQ(TrialTowerTrio(7), (std::array<int, 3>{54, 53, 3}));
    EXPECT_EQ(TrialTowerTrio(4), (std::array<int, 3>{4, 104, 102}));
    EXPECT_EQ(TrialTowerParty(5), 1);
    EXPECT_EQ(TrialTowerParty(0), 4);
    EXPECT_EQ(TrialTowerParty(-1), 4);
    EXPECT_EQ(PhantasmTowerIndex(500001), 0);
    EXPECT_EQ(PhantasmTowerIndex(510001), 1);
    EXPECT_EQ(PhantasmTowerIndex(520001), 2);
    // An unlisted code falls back to the first tower, so the result stays usable as an index.
    EXPECT_EQ(PhantasmTowerIndex(530001), 0);
}

TEST(TribeBuffTest, CountsAndBonuses) {
    struct Case {
        std::vector<int> team;
        float hm, ef, wb;
    };
    // One member of a tribe earns nothing, and the bonus then grows with the count at a rate that
    // differs by tribe: two Elves give 10, two Werebeasts 5. The second 51 counts as a fifth Elf,
    // so repeats must be removed before this call where they should not count.
    const Case cases[] = {
        {{3, 52, 101}, 0, 0, 0},         // one of each: nothing
        {{1, 2, 3, 51, 52}, 10, 10, 0},  // three Humans, two Elves
        {{1, 2, 3, 4}, 15, 0, 0},
        {{51, 52, 53, 54, 51}, 0, 30, 0},      // five Elves
        {{101, 102, 103, 104, 50}, 0, 0, 15},  // 50 counts as a Werebeast
        {{100, 999}, 0, 0, 5},                 // unknown ids are Werebeasts
        {{}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        TribeBuffs b = TribeBuffsFor(c.team);
        EXPECT_EQ(b.hm_atkSpd, c.hm);
        EXPECT_EQ(b.ef_atkCri, c.ef);
        EXPECT_EQ(b.wb_cri, c.wb);
    }
}

TEST(ArtifactPassiveTest, RankCodesBonusesAndAttributes) {
    // The code is twice the rank and stops at 12 from rank 6 on. A rank of -1 passes through
    // unchanged instead of becoming -2.
    const int codes[][2] = {{-1, -1}, {0, 0}, {1, 2}, {2, 4}, {5, 10}, {6, 12}, {9, 12}};
    for (auto [rank, code] : codes) EXPECT_EQ(ArtifactRankCode(rank), code) << rank;
    // Even codes from 2 to 12 give 2.5 times the code. Odd codes and those outside that range give
    // 0, so rank 0 adds no bonus.
    const float bonus[][2] = {{2, 5}, {4, 10}, {6, 15}, {8, 20}, {10, 25}, {12, 30}, {0, 0}, {3, 0}, {14, 0}};
    for (auto [code, b] : bonus) EXPECT_EQ(ArtifactPassiveBonus(static_cast<int>(code)), b) << code;
    // Only artifacts 1 to 15 have an attribute; -1 on either side of that range marks an unknown
    // id and must not be used as an index.
    EXPECT_EQ(ArtifactAttribute(1), 0);
    EXPECT_EQ(ArtifactAttribute(13), 0);
    EXPECT_EQ(ArtifactAttribute(14), 1);
    EXPECT_EQ(ArtifactAttribute(15), 2);
    EXPECT_EQ(ArtifactAttribute(0), -1);
    EXPECT_EQ(ArtifactAttribute(16), -1);
}

}  // namespace
