// Literal texts of the content catalogue: names, descriptions and quotes by id, in Korean and English.
#pragma once
#include <array>
#include <span>
#include <string_view>

namespace core::catalogue {

// One catalogue entry: an id and its Korean and English texts.
struct IdText {
    int id;
    std::string_view ko;
    std::string_view en;
};

// The entry of that id in a table, or nullptr when the table has none.
const IdText* Find(std::span<const IdText> table, int id);

// Tables listed entry by entry, ids rising.
std::span<const IdText> BlessingNames();       // blessing ids 1-4, 11-14, 21-24, 31-34, 41-44, 51-55, 61-65
std::span<const IdText> BlessingIconNames();   // same ids
std::span<const IdText> BlessingInfos();       // blessing types 1 to 15
std::span<const IdText> BlessHeroNames();      // blessing groups 11-13, 21-23
std::span<const IdText> BlessHeroInfos();      // same groups
std::span<const IdText> ItemNames();           // items 1-21, 41-42, 51-58, 100, 200
std::span<const IdText> ItemInfos();           // same items
std::span<const IdText> HeroShardInfos();      // items 101 to 112
std::span<const IdText> ArtifactShardInfos();  // items 201 to 215
std::span<const IdText> DailyBoxLabels();      // description lines 1 to 5 of boxes 501-505
std::span<const IdText> WeeklyBoxLabels();     // description lines 1 to 5 of boxes 506-510
std::span<const IdText> StageBaseNames();      // campaign maps 1 to 10
std::span<const IdText> HeroClasses();         // hero grades 0 to 12
std::span<const IdText> ArtifactNames2();      // artifacts 1 to 15, one line
std::span<const IdText> ArtifactNames();       // artifacts 1 to 15, card form
std::span<const IdText> ArtifactInfos();       // artifacts 1 to 15, active skill
std::span<const IdText> HeroEpicPartyNames();  // trial-tower parties 1 to 4
std::span<const IdText> HeroNames();           // heroes 1-4, 51-54, 101-104
std::span<const IdText> HeroNames3();          // same heroes
std::span<const IdText> HeroStories();         // same heroes
std::span<const IdText> DayQuestNames();       // daily quests 1 to 10
std::span<const IdText> WeekQuestNames();      // weekly quests 1 to 10
std::span<const IdText> NewbieQuestNames();    // newcomer quests 1 to 18

// Amounts of the five description lines of reward boxes 501 to 510 (row = box - 501).
const std::array<std::array<int, 5>, 10>& RewardBoxAmounts();

// Fragments of the texts that are composed from the tables.
inline constexpr std::string_view kLevelCaptionEnglish = "Level\n";
inline constexpr std::string_view kLevelCaptionKorean = "레벨\n";
inline constexpr std::string_view kLevelCaptionAwakeningEnglish = "Level\nMaximum\nreinforcement";
// Korean level caption of each blessing tier code 0 to 6.
inline constexpr std::array<std::string_view, 7> kLevelCaptionsKorean = {
    "레벨\n공격력", "레벨\n치명피해",    "레벨\n치명타율",    "레벨\n공격속도",
    "레벨\n관통률", "레벨\n최대 강화도", "레벨\n최대 강화도",
};

inline constexpr std::string_view kHeroShardNameKoreanSuffix = "의 영웅 조각";
inline constexpr std::string_view kHeroShardNameEnglishPrefix = "Hero Shards - ";
inline constexpr std::string_view kHeroShardInfoEnglish = "Used for rank up hero.";
inline constexpr std::string_view kArtifactShardNameKoreanSuffix = "의 아티팩트 조각";
inline constexpr std::string_view kArtifactShardNameEnglishPrefix = "Artifact Shards - ";
inline constexpr std::string_view kArtifactShardInfoEnglish = "Used for rank up artifact.";

inline constexpr std::string_view kDailyBoxNameKorean = "일일 보상상자 ";
inline constexpr std::string_view kDailyBoxNameEnglish = "Daily Reward Box ";
inline constexpr std::string_view kWeeklyBoxNameKorean = "주간 보상상자 ";
inline constexpr std::string_view kWeeklyBoxNameEnglish = "Weekly Reward Box ";
inline constexpr std::string_view kBoxLineOpen = "<color=#ffffff>";
inline constexpr std::string_view kBoxLineAmount = " </color><color=#00ff36>x";
inline constexpr std::string_view kBoxLineClose = "</color>";

inline constexpr std::string_view kCorruptMapKorean = "오염된 ";
inline constexpr std::string_view kCorruptMapEnglish = "Corrupt ";
inline constexpr std::string_view kBurningMapKorean = "불타는 ";
inline constexpr std::string_view kBurningMapEnglish = "Burning ";

inline constexpr std::string_view kActiveSkillKorean = "<color=#ffae00>(액티브 스킬) </color>";
inline constexpr std::string_view kActiveSkillEnglish = "<color=#ffae00>(Active Skill) </color>";
inline constexpr std::string_view kPassiveSkillKorean = "\n<color=#ffaef8>(패시브 스킬) </color>";
inline constexpr std::string_view kPassiveSkillEnglish = "\n<color=#ffaef8>(Passive Skill) </color>";
// Passive skill of an artifact by its attribute: 0 strength, 1 dexterity, 2 intelligence.
inline constexpr std::array<IdText, 3> kArtifactPassives = {{
    {0, "모든 힘 영웅의 피해량 증가", "Increases all STR Hero's damage."},
    {1, "모든 민첩 영웅의 피해량 증가", "Increases all DEX Hero's damage."},
    {2, "모든 지능 영웅의 피해량 증가", "Increases all INT Hero's damage."},
}};

}  // namespace core::catalogue
