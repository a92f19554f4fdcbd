// Tests of the hero text tables: skill names with their figures, descriptions built from the hero tables.
#include <gtest/gtest.h>

#include "core/GameData.h"
#include "heroes/HeroTexts.h"
#include "platform/engine/Engine.h"
#include "platform/store/StoreInstall.h"

using namespace herotexts;

// Checks the hero text lookups by exact strings in English and Korean: skill and gear names, skill
// descriptions and story pages. The last argument picks the language, true for Korean. Ids, kinds
// and pages outside the tables must give an empty string.
TEST(HeroTexts, SkillNamesCarryTheirFigures) {
    EXPECT_EQ(SkillName(1, 2, false),
              "Shield Break<color=#00ff36>        Cooltime : 12s        Duration : 5s        Range : 2</color>");
    EXPECT_EQ(SkillName(1, 2, true), "쉴드 브레이크<color=#00ff36>    쿨타임 : 12초    지속시간 : 5초    범위 : 2</color>");
    // A skill lists just the figures it has, so this one goes from cooltime straight to range.
    // English sets eight spaces before each figure, Korean four.
    EXPECT_EQ(SkillName(3, 2, false),
              "Skill Accelerator<color=#00ff36>        Cooltime : 15s        Range : 1.5</color>");
    EXPECT_EQ(SkillName(104, 1, false), "Lai Shamut<color=#00ff36>        Cooltime : 20s</color>");
    EXPECT_EQ(SkillName(51, 1, true), "플라워 댄스<color=#00ff36>    쿨타임 : 18초    범위 : 2.5</color>");
    // With no figures at all, the colour tag is left out too.
    EXPECT_EQ(SkillName(2, 3, false), "Wheel of Revenge");
    EXPECT_EQ(SkillName(2, 4, false), "");
    EXPECT_EQ(SkillName(5, 1, false), "");
    EXPECT_EQ(GearName(103, 0, false), "Anacallas's Eye");
    EXPECT_EQ(GearName(104, 1, true), "초롱꽃 드레스");
    EXPECT_EQ(GearName(1, 2, false), "");
}

TEST(HeroTexts, PassiveDescriptionListsEachLevel) {
    EXPECT_EQ(SkillInfo(2, 3, false),
              "<color=#ffaef8>Passive Skill\n</color>Increases your critical chance.\n\nLv 1. Increase critical "
              "chance by 5%.\nLv 2. Increase critical chance by 10%.\nLv 3. Increase critical chance by 15% and "
              "pierce chance by 5%.\nLv 4. Increase critical chance by 20% and pierce chance by 10%.\n");
    EXPECT_EQ(SkillInfo(2, 3, true),
              "<color=#ffaef8>패시브 스킬\n</color>자신의 치명타율이 증가한다.\n\nLv 1. 치명타율이 5% 증가한다.\nLv 2. "
              "치명타율이 10% 증가한다.\nLv 3. 치명타율이 15% 증가한다. 추가로 관통률이 5% 증가한다.\nLv 4. 치명타율이 "
              "20% 증가한다. 추가로 관통률이 10% 증가한다.\n");
    // Every hero's three skills must reach a fourth level line; a text cut short in the table
    // would fail here.
    for (int id : {1, 2, 3, 4, 51, 52, 53, 54, 101, 102, 103, 104})
        for (int kind = 1; kind <= 3; ++kind) EXPECT_NE(SkillInfo(id, kind, false).find("Lv 4. "), std::string::npos);
}

TEST(HeroTexts, StoryOpensWithTheQuote) {
    engine::Engine eng;
    store::InstallInMemory(eng);
    const std::string page = StoryPage(2, 0, false);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the page begins with this text.
    EXPECT_EQ(page.rfind("<color=#ffea00> " + GameData::Instance().HeroStory(2) + "\n\n</color> The last princess "
                         "of the long-standing Edel Empire",
                         0),
              0u);
    EXPECT_EQ(StoryPage(2, 3, false), "");
    EXPECT_EQ(StoryPage(7, 0, false), "");
}
