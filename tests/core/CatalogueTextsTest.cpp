// Tests of the catalogue's text operations: texts by id in both languages, id domains, composed texts.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameData.h"
#include "platform/engine/Engine.h"
#include "platform/store/StoreInstall.h"

namespace {

using TextOp = std::string (GameData::*)(int) const;

// Calls the text operations of GameData through member pointers and compares what they return in
// Korean and English. The language is no argument: it is the Language key of the in-memory store
// that SetUp installs, and the operations follow it at each call. Korean and English therefore
// write the key first and then make the call. A table pins exact texts, further tests cover other
// language values and switching, and the last one sweeps a range of ids to find where each
// operation has a text and where it has none.
class CatalogueTexts : public ::testing::Test {
  protected:
    // Runs before each test, and gtest builds a new fixture every time, so every test starts with
    // its own engine and an installed store. No language is set here; a test that needs one must
    // set it.
    void SetUp() override { store_ = store::InstallInMemory(eng_).plain; }
    // Writes the key through the store, not through GameData, so the tests exercise the same
    // lookup that the text operations make.
    void SetLanguage(int language) { store_->SetInt("Language", language); }
    // The text in Korean (stored language 2) and in English (stored language 1).
    std::string Korean(TextOp op, int id) {
        // The key must be written before the call, since the text is chosen during it. It stays at
        // 2 afterwards, so a direct call to GameData that follows is answered in Korean too.
        SetLanguage(2);
        return (GameData::Instance().*op)(id);
    }
    std::string English(TextOp op, int id) {
        // Stored language 1 stands for English here, but OnlyLanguageTwoIsKorean shows that other
        // values lead to the same texts.
        SetLanguage(1);
        return (GameData::Instance().*op)(id);
    }

    engine::Engine eng_;
    // Points at the plain store that InstallInMemory returned. The fixture never deletes it and
    // uses it only to set or delete the language key.
    store::PlainStore* store_ = nullptr;
};

// One row holds an operation, an id and the exact text in each language. An empty text in both
// means that the id has no entry. BlessingLvUpSet differs: ids 0, 5, 56 and 70 still give the
// level heading with nothing after it, while -1 and 71 give an empty text.
struct TextCase {
    // Serves only as the label in failure messages; the call itself goes through the member
    // pointer.
    const char* op;
    TextOp fn;
    int id;
    // The two languages need not follow one pattern, so neither text can be derived from the
    // other. HeroNameSet3 gives hero 1 with his title in Korean but only as Reuben in English, and
    // BlessingLvUpSet keeps the tier numeral only in English.
    const char* ko;
    const char* en;
};

// Expands to two initialisers, the name as a string and the pointer to the method of that name, so
// label and call cannot drift apart. It therefore fits only structs whose first two fields are
// those two in this order, as in TextCase and Domain. The pointer must match TextOp, which leaves
// out operations that return a number or take no id.
#define OP(name) #name, &GameData::name

// Ends of each id range, a few ids in between, and the typos, blanks and tags as the game shows them.
const TextCase kTextCases[] = {
    {OP(BlessingNameSet), 1, "공격력 증가 Ⅰ", "Attack Increase Ⅰ"},
    {OP(BlessingNameSet), 31, "공격속도 증가 Ⅰ", "Attkack Speed Increase Ⅰ"},
    {OP(BlessingNameSet), 44, "관통률 증가 Ⅳ", "Pierce Increase Ⅳ"},
    {OP(BlessingNameSet), 55, "무기 강화 Ⅴ", "Weapon Awakening Ⅴ"},
    {OP(BlessingNameSet), 65, "방어구 강화 Ⅴ", "Armor Awakening Ⅴ"},
    {OP(BlessingIconNameSet), 1, "공격력 Ⅰ", "Attack Ⅰ"},
    {OP(BlessingIconNameSet), 24, "치명타율 Ⅳ", "Critical Chance Ⅳ"},
    {OP(BlessingIconNameSet), 34, "공격속도 Ⅳ", "Attkack Speed Ⅳ"},
    {OP(BlessingIconNameSet), 61, "방어구 강화 Ⅰ", "Armor Awakening Ⅰ"},
    {OP(BlessingLvUpSet), 1, "레벨\n공격력", "Level\nAttack Ⅰ"},
    {OP(BlessingLvUpSet), 14, "레벨\n치명피해", "Level\nCritical Damage Ⅳ"},
    {OP(BlessingLvUpSet), 23, "레벨\n치명타율", "Level\nCritical Chance Ⅲ"},
    {OP(BlessingLvUpSet), 32, "레벨\n공격속도", "Level\nAttkack Speed Ⅱ"},
    {OP(BlessingLvUpSet), 44, "레벨\n관통률", "Level\nPierce Ⅳ"},
    {OP(BlessingLvUpSet), 51, "레벨\n최대 강화도", "Level\nMaximum\nreinforcement"},
    {OP(BlessingLvUpSet), 65, "레벨\n최대 강화도", "Level\nMaximum\nreinforcement"},
    {OP(BlessingLvUpSet), 0, "레벨\n", "Level\n"},
    {OP(BlessingLvUpSet), 5, "레벨\n", "Level\n"},
    {OP(BlessingLvUpSet), 56, "레벨\n", "Level\n"},
    {OP(BlessingLvUpSet), 70, "레벨\n", "Level\n"},
    {OP(BlessingLvUpSet), 71, "", ""},
    {OP(BlessingLvUpSet), -1, "", ""},
    {OP(BlessingInfoSet), 1, "모든 인간 영웅의 공격력 증가", "Increases attack of all Human heroes."},
    {OP(BlessingInfoSet), 6, "모든 수인 영웅의 공격속도 증가",
     "Increases attack speed of all Werebeast heroes."},
    {OP(BlessingInfoSet), 15, "모든 수인 영웅 방어구의 최대 강화도 증가",
     "Increases the maximum reinforcement of all Werebeast hero armors."},
    {OP(BlessHeroNameSet), 11, "인간 종족", "Human"},
    {OP(BlessHeroNameSet), 13, "수인 종족", "Werebeast"},
    {OP(BlessHeroNameSet), 21, "힘 영웅", "STR Hero"},
    {OP(BlessHeroNameSet), 23, "지능 영웅", "INT Hero"},
    {OP(BlessHeroInfoSet), 13,
     "파티 내 수인 영웅 수에 따라 치명타율이 증가합니다.\n\n<color=#00ff36>(수인 2명) 치명타율 +5%\n(수인 "
     "3명) 치명타율 "
     "+10%\n(수인 4명) 치명타율 +15%</color>",
     "The critical chance increases with the number of Werebeast heroes in the "
     "party.\n\n<color=#00ff36>(2-Werebeast) "
     "Cri +5%\n(3-Werebeast ) Cri +10%\n(4-Werebeast) Cri +15%</color>"},
    {OP(BlessHeroInfoSet), 23,
     "지능 영웅은 장비에 치명타율, 관통률 증가 옵션이 추가됩니다.\n지능 속성 아티팩트의 패시브 능력의 영향을 "
     "받습니다. ",
     "The INT hero adds the option of increasing the amount of critical rate and pierce rate to the "
     "equipment.\nAnd it "
     "is affected by the passive ability of the INT attribute artifacts."},
    {OP(ItemNameSet), 1, "시간의 모래 (골드)", "Sands of Time (Gold)"},
    {OP(ItemNameSet), 21, "명성도", "Reputation"},
    {OP(ItemNameSet), 41, "무기 제련석", "Weapon Smelting Stone"},
    {OP(ItemNameSet), 42, "방어구 제련석", "Armor Smelting Stone"},
    {OP(ItemNameSet), 51, "골드", "Gold"},
    {OP(ItemNameSet), 58, "보석", "Gem"},
    {OP(ItemNameSet), 100, "영웅 조각", "Hero Shards"},
    {OP(ItemNameSet), 101, "빛의 기사 루벤의 영웅 조각", "Hero Shards - Knight of Light Reuben"},
    {OP(ItemNameSet), 109, "대지의 용사 아스란의 영웅 조각", "Hero Shards - The Warrior of the earth Aslan"},
    {OP(ItemNameSet), 112, "샤무트의 무녀 라비의 영웅 조각", "Hero Shards - Shamut's Sibyl Lavi"},
    {OP(ItemNameSet), 200, "아티팩트 조각", "Artifact Shards"},
    {OP(ItemNameSet), 201, "피닉스의 불꽃의 아티팩트 조각", "Artifact Shards - Phoenix Fire"},
    {OP(ItemNameSet), 215, "얼음정령의 지팡이의 아티팩트 조각", "Artifact Shards - Ice Spirit's Cane"},
    {OP(ItemNameSet), 501, "일일 보상상자 1", "Daily Reward Box 1"},
    {OP(ItemNameSet), 505, "일일 보상상자 5", "Daily Reward Box 5"},
    {OP(ItemNameSet), 506, "주간 보상상자 1", "Weekly Reward Box 1"},
    {OP(ItemNameSet), 510, "주간 보상상자 5", "Weekly Reward Box 5"},
    {OP(ItemNameSet), 0, "", ""},
    {OP(ItemNameSet), 22, "", ""},
    {OP(ItemNameSet), 113, "", ""},
    {OP(ItemNameSet), 216, "", ""},
    {OP(ItemNameSet), 511, "", ""},
    {OP(ItemInfoSet), 7,
     "힘 영웅의 무기 제련에 사용됩니다.\n<color=#00ff36>모험, (던전)버려진 파라미르의 드워프 광산, 자동 "
     "사냥, 보물 상자, 교역소 등을 통해 획득할 수 있습니다.</color>",
     "Used for weapon smelting (STR Heores)\n<color=#00ff36>Can be obtained through Adventure, "
     "(Dungeon)Dwerf Mine "
     "Abandoned Paramir, Auto-hunt, Treasure chests, and Shop.</color>"},
    {OP(ItemInfoSet), 1,
     "빠른 사냥 2시간 분량의 골드를 획득합니다.\n<color=#00ff33>자동 사냥, 퀘스트 등을 통해 획득할 수 "
     "있습니다.</color>",
     "You can obtain Gold worth 2 hours of a Quick Hunt.\n<color=#00ff33>Can be obtained through Auto-hunt, "
     "and "
     "Quests.</color>"},
    {OP(ItemInfoSet), 101, "루벤을 승급 시키는데 사용됩니다.", "Used for rank up hero."},
    {OP(ItemInfoSet), 112, "라비를 승급 시키는데 사용됩니다.", "Used for rank up hero."},
    {OP(ItemInfoSet), 201, "피닉스의 불꽃을 승급 시키는데 사용됩니다.", "Used for rank up artifact."},
    {OP(ItemInfoSet), 215, "얼음정령의 지팡이를 승급 시키는데 사용됩니다.", "Used for rank up artifact."},
    {OP(ItemInfoSet), 501,
     "<color=#ffffff>시간의 모래(골드) </color><color=#00ff36>x1</color>\n<color=#ffffff>시간의 모래(영웅 "
     "경험치) "
     "</color><color=#00ff36>x1</color>\n<color=#ffffff>명성도 "
     "</color><color=#00ff36>x20</color>\n<color=#ffffff>동열쇠 "
     "</color><color=#00ff36>x1</color>\n<color=#ffffff>보석 </color><color=#00ff36>x20</color>",
     "<color=#ffffff>Sands of Time (Gold) </color><color=#00ff36>x1</color>\n<color=#ffffff>Sands of Time "
     "(Hero EXP) "
     "</color><color=#00ff36>x1</color>\n<color=#ffffff>Reputation "
     "</color><color=#00ff36>x20</color>\n<color=#ffffff>"
     "Bronze Key </color><color=#00ff36>x1</color>\n<color=#ffffff>Gem </color><color=#00ff36>x20</color>"},
    {OP(ItemInfoSet), 510,
     "<color=#ffffff>시간의 모래(무기 제련석) </color><color=#00ff36>x3</color>\n<color=#ffffff>시간의 "
     "모래(방어구 제련석) "
     "</color><color=#00ff36>x3</color>\n<color=#ffffff>명성도 "
     "</color><color=#00ff36>x500</color>\n<color=#ffffff>은열쇠 "
     "</color><color=#00ff36>x1</color>\n<color=#ffffff>보석 </color><color=#00ff36>x500</color>",
     "<color=#ffffff>Sands of Time (Weapon Smelting Stone) "
     "</color><color=#00ff36>x3</color>\n<color=#ffffff>Sands of "
     "Time (Armor Smelting Stone) </color><color=#00ff36>x3</color>\n<color=#ffffff>Reputation "
     "</color><color=#00ff36>x500</color>\n<color=#ffffff>Silver Key "
     "</color><color=#00ff36>x1</color>\n<color=#ffffff>"
     "Gem </color><color=#00ff36>x500</color>"},
    {OP(ItemInfoSet), 22, "", ""},
    {OP(StageNameSet), 1, "그라이센 호수", "Greyson Lake"},
    {OP(StageNameSet), 5, "죽음의 설원", "Death Mountine"},
    {OP(StageNameSet), 10, "암흑의 땅", "Dark Land"},
    {OP(StageNameSet), 11, "오염된 그라이센 호수", "Corrupt Greyson Lake"},
    {OP(StageNameSet), 17, "오염된 거인의 등뼈", "Corrupt Giant's backbone"},
    {OP(StageNameSet), 20, "오염된 암흑의 땅", "Corrupt Dark Land"},
    {OP(StageNameSet), 21, "불타는 그라이센 호수", "Burning Greyson Lake"},
    {OP(StageNameSet), 30, "불타는 암흑의 땅", "Burning Dark Land"},
    {OP(StageNameSet), 0, "", ""},
    {OP(StageNameSet), 31, "", ""},
    {OP(HeroClassSet), 0, "-", "-"},
    {OP(HeroClassSet), 9, "레전드", "Legendary"},
    {OP(HeroClassSet), 12, "에인션트+", "Ancient+"},
    {OP(HeroClassSet), 13, "", ""},
    {OP(HeroClassSet), -1, "", ""},
    {OP(ArtifactNameSet), 2, "페가수스\n의 숨결", "Pegasus\nBreath"},
    {OP(ArtifactNameSet), 4, "용의 반지", "Dragon\nRing"},
    {OP(ArtifactNameSet), 15, "얼음정령의\n지팡이", "Ice\nSpirit's\nCane"},
    {OP(ArtifactNameSet2), 1, "피닉스의 불꽃", "Phoenix Fire"},
    {OP(ArtifactNameSet2), 3, "레비아탄의 냉기", "Leviathon Chill"},
    {OP(ArtifactNameSet2), 15, "얼음정령의 지팡이", "Ice Spirit's Cane"},
    {OP(ArtifactNameSet2), 16, "", ""},
    {OP(ArtifactInfoSet), 1, "모든 몬스터에게 영웅들의 총 피해량에 추가 비례 데미지를 입힌다.",
     "Add additional damage to the total damage of the heroes to all monsters."},
    {OP(ArtifactInfoSet), 15, "마나를 즉시 회복한다.", "Recover Mana"},
    {OP(ArtifactInfoSet), 0, "", ""},
    {OP(ArtifactInfoSet2), 1,
     "<color=#ffae00>(액티브 스킬) </color>모든 몬스터에게 영웅들의 총 피해량에 추가 비례 데미지를 "
     "입힌다.\n<color=#ffaef8>(패시브 스킬) </color>모든 힘 영웅의 피해량 증가",
     "<color=#ffae00>(Active Skill) </color>Add additional damage to the total damage of the heroes to all "
     "monsters.\n<color=#ffaef8>(Passive Skill) </color>Increases all STR Hero's damage."},
    {OP(ArtifactInfoSet2), 5,
     "<color=#ffae00>(액티브 스킬) </color>민첩 영웅의 스피릿 레벨을 증가시킨다.\n<color=#ffaef8>(패시브 "
     "스킬) </color>모든 "
     "민첩 영웅의 피해량 증가",
     "<color=#ffae00>(Active Skill) </color>Increase a DEX Hero's spirit level.\n<color=#ffaef8>(Passive "
     "Skill) "
     "</color>Increases all DEX Hero's damage."},
    {OP(ArtifactInfoSet2), 15,
     "<color=#ffae00>(액티브 스킬) </color>마나를 즉시 회복한다.\n<color=#ffaef8>(패시브 스킬) </color>모든 "
     "지능 영웅의 "
     "피해량 증가",
     "<color=#ffae00>(Active Skill) </color>Recover Mana\n<color=#ffaef8>(Passive Skill) </color>Increases "
     "all INT "
     "Hero's damage."},
    {OP(ArtifactInfoSet2), 16, "", ""},
    {OP(HeroEpicPartyName), 1, "왕녀들의 티타임", "The Princess' Tea Time"},
    {OP(HeroEpicPartyName), 4, "파티의 아이돌", "Party's Pretty Star"},
    {OP(HeroEpicPartyName), 5, "", ""},
    {OP(HeroNameSet), 1, "빛의 기사  루벤", "Knight of Light  Reuben"},
    {OP(HeroNameSet), 54, "황천의 마녀  파티마", "Witch of the Afterlife  Fatima"},
    {OP(HeroNameSet), 104, "샤무트의 무녀  라비", "Shamut's Sibyl  Lavi"},
    {OP(HeroNameSet), 5, "", ""},
    {OP(HeroNameSet3), 1, "빛의 기사 루벤", "Reuben"},
    {OP(HeroNameSet3), 103, "바다의 왕녀 카트린느", "Catherine"},
    {OP(HeroNameSet3), 50, "", ""},
    {OP(HeroStory), 1, "빛이 있는한 끝까지 악과 맞서리라!",
     "As long as there is light, we must fight against evil!"},
    {OP(HeroStory), 104, "저도... 도움이 되어드릴 수 있을까요?", "Is there... something I can do to help?"},
    {OP(HeroStory), 105, "", ""},
    {OP(DayQuestName), 1, "모험 스테이지 3회 도전", "Attempt Adventure stage 3 times"},
    {OP(DayQuestName), 5, "버려진 파라미르의 드워프 광산 1회 도전",
     "Attempt Dwerf Mine, Aband1d Paramir 1-time"},
    {OP(DayQuestName), 10, "사냥 전리품 2회 받기", "Receive Hunt Loot Box 2 times"},
    {OP(DayQuestName), 0, "", ""},
    {OP(WeekQuestName), 1, "모험 스테이지 100회 도전", "Attempt Adventure stage 100 times"},
    {OP(WeekQuestName), 2, "모험에서 몬스터 5,000마리 사냥", "Hunt 5,000 monsters in Adventure"},
    {OP(WeekQuestName), 10, "일일 퀘스트 완료 40회", "Complete 40 Daily Quests"},
    {OP(WeekQuestName), 11, "", ""},
    {OP(NewbieQuestName), 1, "출석 보상 받기 1회", "Receive Login Events Reward 1-time"},
    {OP(NewbieQuestName), 3, "사냥 전리품  획득 1회", "Receive Hunt Loot Box 1-time"},
    {OP(NewbieQuestName), 17,
     "아티팩트 컨텐츠 오픈\n<color=#00ff36>모험 3-10 스테이지 클리어 시 오픈</color>",
     "Open Artifact Page\n<color=#00ff36>Clear stage 3-10.</color>"},
    {OP(NewbieQuestName), 18, "뉴비 퀘스트 완료", "Complete Newbie Quests"},
    {OP(NewbieQuestName), 19, "", ""},
};

TEST_F(CatalogueTexts, TextsByIdInBothLanguages) {
    for (const TextCase& c : kTextCases) {
        // Adds the operation and id, such as BlessingNameSet 31, to any failure in this pass of
        // the loop, because the comparisons below do not show which row they belong to.
        SCOPED_TRACE(std::string(c.op) + " " + std::to_string(c.id));
        // The comparison is by content and exact, so a doubled blank or a line break counts:
        // HeroNameSet has two blanks between title and name, where HeroNameSet3 has one in Korean.
        EXPECT_EQ(Korean(c.fn, c.id), c.ko);
        EXPECT_EQ(English(c.fn, c.id), c.en);
    }
}

TEST_F(CatalogueTexts, OnlyLanguageTwoIsKorean) {
    const GameData& data = GameData::Instance();
    // The values surround 2 and include zero, a negative number and 22, which merely begins with
    // the same digit. A plain name and an item description are both read for each value.
    for (int language : {0, 1, 3, -1, 22}) {
        SetLanguage(language);
        EXPECT_EQ(data.HeroNameSet(52), "Windwalker  Triss") << language;
        EXPECT_EQ(data.ItemInfoSet(110), "Used for rank up hero.") << language;
    }
    // With the key gone the texts are English as well, so a store without a chosen language is a
    // valid state. Setting 2 afterwards creates the key again and brings Korean back.
    store_->DeleteKey("Language");
    EXPECT_EQ(data.HeroClassSet(1), "Normal");
    SetLanguage(2);
    EXPECT_EQ(data.HeroClassSet(1), "노말");
}

TEST_F(CatalogueTexts, LanguageSwitchTakesEffectAtTheNextCall) {
    // The same reference is used across all the switches, so the texts must follow the store
    // without GameData being fetched again.
    const GameData& data = GameData::Instance();
    SetLanguage(2);
    EXPECT_EQ(data.ArtifactNameSet2(9), "파로고트의 악마서");
    SetLanguage(1);
    EXPECT_EQ(data.ArtifactNameSet2(9), "Paragot's Tome");
    SetLanguage(2);
    // Item 209 is the shard of artifact 9, and its text contains that artifact's name. After the
    // switch from English back to Korean, the inner name and the words around it must both have
    // changed.
    EXPECT_EQ(data.ItemNameSet(209), "파로고트의 악마서의 아티팩트 조각");
}

// Every id of an operation's domain has a text in both languages; every id around it has none.
TEST_F(CatalogueTexts, IdDomains) {
    std::vector<int> blessings, heroes, items;
    // A blessing id is the code times ten plus the tier. Codes 0 to 4 have four tiers and codes 5
    // and 6 have five, so the ids run 1 to 4, 11 to 14 and so on up to 61 to 65, which makes 30.
    // The numbers between, such as 5, 10 or 56, belong to no blessing.
    for (int code = 0; code <= 6; ++code) {
        for (int tier = 1; tier <= (code >= 5 ? 5 : 4); ++tier) blessings.push_back(code * 10 + tier);
    }
    // Hero ids come in three blocks of four, 1 to 4, 51 to 54 and 101 to 104, so a lookup cannot
    // treat them as one continuous range.
    for (int race : {0, 50, 100}) {
        for (int k = 1; k <= 4; ++k) heroes.push_back(race + k);
    }
    // Appends the ids from the first bound to the last, both included. It adds to what the vector
    // already holds, which lets the item ids be put together from several pieces.
    auto range = [](std::vector<int>& v, int from, int to) {
        for (int id = from; id <= to; ++id) v.push_back(id);
    };
    range(items, 1, 21);
    range(items, 41, 42);
    range(items, 51, 58);
    // Item 100 is the general hero shard, and 101 to 112 are the twelve heroes by position rather
    // than by hero id: item 112 belongs to hero 104.
    range(items, 100, 112);
    // Item 200 is the general artifact shard; from 201 on, the artifact id is the item id minus
    // 200, so 215 belongs to artifact 15.
    range(items, 200, 215);
    range(items, 501, 510);
    std::vector<int> types, groups = {11, 12, 13, 21, 22, 23}, maps, grades, artifacts, parties, days,
                            newbies;
    range(types, 1, 15);
    range(maps, 1, 30);
    // Grades start at 0, unlike the other ranges here. Grade 0 shows a dash, which counts as a
    // text.
    range(grades, 0, 12);
    range(artifacts, 1, 15);
    range(parties, 1, 4);
    range(days, 1, 10);
    range(newbies, 1, 18);

    struct Domain {
        const char* op;
        TextOp fn;
        // A reference, so operations with the same ids share one vector. The vectors must be
        // filled before the sweep and must outlive the table.
        const std::vector<int>& ids;
    };
    // BlessingLvUpSet has no row because its level heading makes the text non-empty even for ids
    // without a blessing, such as 5, so the emptiness test below would fail. Its edges are pinned
    // in kTextCases instead. Daily and weekly quests share one list, as both have ids 1 to 10.
    const Domain domains[] = {
        {OP(BlessingNameSet), blessings},  {OP(BlessingIconNameSet), blessings},
        {OP(BlessingInfoSet), types},      {OP(BlessHeroNameSet), groups},
        {OP(BlessHeroInfoSet), groups},    {OP(ItemNameSet), items},
        {OP(ItemInfoSet), items},          {OP(StageNameSet), maps},
        {OP(HeroClassSet), grades},        {OP(ArtifactNameSet), artifacts},
        {OP(ArtifactNameSet2), artifacts}, {OP(ArtifactInfoSet), artifacts},
        {OP(ArtifactInfoSet2), artifacts}, {OP(HeroEpicPartyName), parties},
        {OP(HeroNameSet), heroes},         {OP(HeroNameSet3), heroes},
        {OP(HeroStory), heroes},           {OP(DayQuestName), days},
        {OP(WeekQuestName), days},         {OP(NewbieQuestName), newbies},
    };
    for (const Domain& d : domains) {
        // The sweep starts below zero and ends ten past the highest item id, 510, so it crosses
        // every gap and both ends of each domain. A domain that grows beyond 520 needs a higher
        // bound here.
        for (int id = -3; id <= 520; ++id) {
            const bool inDomain = std::find(d.ids.begin(), d.ids.end(), id) != d.ids.end();
            SCOPED_TRACE(std::string(d.op) + " " + std::to_string(id));
            // Comparing the two flags checks both directions at once: an id in the domain without
            // a text fails, and so does an id outside it that has one. The wording does not matter
            // here, only whether there is any.
            EXPECT_EQ(!Korean(d.fn, id).empty(), inDomain);
            EXPECT_EQ(!English(d.fn, id).empty(), inDomain);
        }
    }
}

}  // namespace
