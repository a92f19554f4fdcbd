// Literal texts of the content catalogue, transcribed entry by entry (Korean and English): the source of
// truth (nothing regenerates it), guarded by tests/core/CatalogueTextsTest.cpp.
#include "core/CatalogueTextsData.h"

namespace core::catalogue {
namespace {

// clang-format off
// Blessing names by blessing id (tier code x 10 + tier).
constexpr IdText kBlessingNames[] = {
    {1, "공격력 증가 Ⅰ", "Attack Increase Ⅰ"},
    {2, "공격력 증가 Ⅱ", "Attack Increase Ⅱ"},
    {3, "공격력 증가 Ⅲ", "Attack Increase Ⅲ"},
    {4, "공격력 증가 Ⅳ", "Attack Increase Ⅳ"},
    {11, "치명피해 증가 Ⅰ", "Critical Damage Increase Ⅰ"},
    {12, "치명피해 증가 Ⅱ", "Critical Damage Increase Ⅱ"},
    {13, "치명피해 증가 Ⅲ", "Critical Damage Increase Ⅲ"},
    {14, "치명피해 증가 Ⅳ", "Critical Damage Increase Ⅳ"},
    {21, "치명타율 증가 Ⅰ", "Critical Chance Increase Ⅰ"},
    {22, "치명타율 증가 Ⅱ", "Critical Chance Increase Ⅱ"},
    {23, "치명타율 증가 Ⅲ", "Critical Chance Increase Ⅲ"},
    {24, "치명타율 증가 Ⅳ", "Critical Chance Increase Ⅳ"},
    {31, "공격속도 증가 Ⅰ", "Attkack Speed Increase Ⅰ"},
    {32, "공격속도 증가 Ⅱ", "Attkack Speed Increase Ⅱ"},
    {33, "공격속도 증가 Ⅲ", "Attkack Speed Increase Ⅲ"},
    {34, "공격속도 증가 Ⅳ", "Attkack Speed Increase Ⅳ"},
    {41, "관통률 증가 Ⅰ", "Pierce Increase Ⅰ"},
    {42, "관통률 증가 Ⅱ", "Pierce Increase Ⅱ"},
    {43, "관통률 증가 Ⅲ", "Pierce Increase Ⅲ"},
    {44, "관통률 증가 Ⅳ", "Pierce Increase Ⅳ"},
    {51, "무기 강화 Ⅰ", "Weapon Awakening Ⅰ"},
    {52, "무기 강화 Ⅱ", "Weapon Awakening Ⅱ"},
    {53, "무기 강화 Ⅲ", "Weapon Awakening Ⅲ"},
    {54, "무기 강화 Ⅳ", "Weapon Awakening Ⅳ"},
    {55, "무기 강화 Ⅴ", "Weapon Awakening Ⅴ"},
    {61, "방어구 강화 Ⅰ", "Armor Awakening Ⅰ"},
    {62, "방어구 강화 Ⅱ", "Armor Awakening Ⅱ"},
    {63, "방어구 강화 Ⅲ", "Armor Awakening Ⅲ"},
    {64, "방어구 강화 Ⅳ", "Armor Awakening Ⅳ"},
    {65, "방어구 강화 Ⅴ", "Armor Awakening Ⅴ"},
};

// Short blessing names shown on the blessing icons.
constexpr IdText kBlessingIconNames[] = {
    {1, "공격력 Ⅰ", "Attack Ⅰ"},
    {2, "공격력 Ⅱ", "Attack Ⅱ"},
    {3, "공격력 Ⅲ", "Attack Ⅲ"},
    {4, "공격력 Ⅳ", "Attack Ⅳ"},
    {11, "치명피해 Ⅰ", "Critical Damage Ⅰ"},
    {12, "치명피해 Ⅱ", "Critical Damage Ⅱ"},
    {13, "치명피해 Ⅲ", "Critical Damage Ⅲ"},
    {14, "치명피해 Ⅳ", "Critical Damage Ⅳ"},
    {21, "치명타율 Ⅰ", "Critical Chance Ⅰ"},
    {22, "치명타율 Ⅱ", "Critical Chance Ⅱ"},
    {23, "치명타율 Ⅲ", "Critical Chance Ⅲ"},
    {24, "치명타율 Ⅳ", "Critical Chance Ⅳ"},
    {31, "공격속도 Ⅰ", "Attkack Speed Ⅰ"},
    {32, "공격속도 Ⅱ", "Attkack Speed Ⅱ"},
    {33, "공격속도 Ⅲ", "Attkack Speed Ⅲ"},
    {34, "공격속도 Ⅳ", "Attkack Speed Ⅳ"},
    {41, "관통률 Ⅰ", "Pierce Ⅰ"},
    {42, "관통률 Ⅱ", "Pierce Ⅱ"},
    {43, "관통률 Ⅲ", "Pierce Ⅲ"},
    {44, "관통률 Ⅳ", "Pierce Ⅳ"},
    {51, "무기 강화 Ⅰ", "Weapon Awakening Ⅰ"},
    {52, "무기 강화 Ⅱ", "Weapon Awakening Ⅱ"},
    {53, "무기 강화 Ⅲ", "Weapon Awakening Ⅲ"},
    {54, "무기 강화 Ⅳ", "Weapon Awakening Ⅳ"},
    {55, "무기 강화 Ⅴ", "Weapon Awakening Ⅴ"},
    {61, "방어구 강화 Ⅰ", "Armor Awakening Ⅰ"},
    {62, "방어구 강화 Ⅱ", "Armor Awakening Ⅱ"},
    {63, "방어구 강화 Ⅲ", "Armor Awakening Ⅲ"},
    {64, "방어구 강화 Ⅳ", "Armor Awakening Ⅳ"},
    {65, "방어구 강화 Ⅴ", "Armor Awakening Ⅴ"},
};

// Blessing descriptions by blessing type 1 to 15.
constexpr IdText kBlessingInfos[] = {
    {1, "모든 인간 영웅의 공격력 증가", "Increases attack of all Human heroes."},
    {2, "모든 엘프 영웅의 공격력 증가", "Increases attack of all Elf heroes."},
    {3, "모든 수인 영웅의 공격력 증가", "Increases attack of all Werebeast heroes."},
    {4, "모든 인간 영웅의 치명피해 증가", "Increases critical damage of all Human heroes."},
    {5, "모든 엘프 영웅의 치명타율 증가", "Increases critical chance of all Elf heroes."},
    {6, "모든 수인 영웅의 공격속도 증가", "Increases attack speed of all Werebeast heroes."},
    {7, "모든 인간 영웅의 관통률 증가", "Increases pierce of all Human heroes."},
    {8, "모든 엘프 영웅의 관통률 증가", "Increases pierce of all Elf heroes."},
    {9, "모든 수인 영웅의 관통률 증가", "Increases pierce of all Werebeast heroes."},
    {10, "모든 인간 영웅 무기의 최대 강화도 증가", "Increases the maximum reinforcement of all Human hero weapons."},
    {11, "모든 엘프 영웅 무기의 최대 강화도 증가", "Increases the maximum reinforcement of all Elf hero weapons."},
    {12, "모든 수인 영웅 무기의 최대 강화도 증가", "Increases the maximum reinforcement of all Werebeast hero weapons."},
    {13, "모든 인간 영웅 방어구의 최대 강화도 증가", "Increases the maximum reinforcement of all Human hero armors."},
    {14, "모든 엘프 영웅 방어구의 최대 강화도 증가", "Increases the maximum reinforcement of all Elf hero armors."},
    {15, "모든 수인 영웅 방어구의 최대 강화도 증가", "Increases the maximum reinforcement of all Werebeast hero armors."},
};

// Blessing group names: races 11-13, attributes 21-23.
constexpr IdText kBlessHeroNames[] = {
    {11, "인간 종족", "Human"},
    {12, "엘프 종족", "Elf"},
    {13, "수인 종족", "Werebeast"},
    {21, "힘 영웅", "STR Hero"},
    {22, "민첩 영웅", "DEX Hero"},
    {23, "지능 영웅", "INT Hero"},
};

// Blessing group descriptions.
constexpr IdText kBlessHeroInfos[] = {
    {11, "파티 내 인간 영웅 수에 따라 공격속도가 증가합니다.\n\n<color=#00ff36>(인간 2명) 공격속도 +5%\n(인간 3명) 공격속도 +10%\n(인간 4명) 공격속도 +15%</color>", "The attack speed increases with the number of Human heroes in the party.\n\n<color=#00ff36>(2-Human) Atk Spd +5%\n(3-Human) Atk Spd +10%\n(4-Human) Atk Spd +15%</color>"},
    {12, "파티 내 엘프 영웅 수에 따라 치명피해가 증가합니다.\n\n<color=#00ff36>(엘프 2명) 치명피해 +10%\n(엘프 3명) 치명피해 +20%\n(엘프 4명) 치명피해 +30%</color>", "The critical damage increases with the number of Elf heroes in the party.\n\n<color=#00ff36>(2-Elf) Cri Dmg +10%\n(3-Elf) Cri Dmg +20%\n(4-Elf) Cri Dmg +30%</color>"},
    {13, "파티 내 수인 영웅 수에 따라 치명타율이 증가합니다.\n\n<color=#00ff36>(수인 2명) 치명타율 +5%\n(수인 3명) 치명타율 +10%\n(수인 4명) 치명타율 +15%</color>", "The critical chance increases with the number of Werebeast heroes in the party.\n\n<color=#00ff36>(2-Werebeast) Cri +5%\n(3-Werebeast ) Cri +10%\n(4-Werebeast) Cri +15%</color>"},
    {21, "힘 영웅은 장비에 치명피해량, 피해량 증가 옵션이 추가됩니다.\n힘 속성 아티팩트의 패시브 능력의 영향을 받습니다.", "The STR hero adds the option of increasing the amount of critical damage and damage to the equipment.\nAnd it is affected by the passive ability of the STR attribute artifacts."},
    {22, "민첩 영웅은 장비에 공격속도, 공격거리 증가 옵션이 추가됩니다.\n민첩 속성 아티팩트의 패시브 능력의 영향을 받습니다. ", "The DEX hero adds the option of increasing the amount of attack speed and attack range to the equipment.\nAnd it is affected by the passive ability of the DEX attribute artifacts."},
    {23, "지능 영웅은 장비에 치명타율, 관통률 증가 옵션이 추가됩니다.\n지능 속성 아티팩트의 패시브 능력의 영향을 받습니다. ", "The INT hero adds the option of increasing the amount of critical rate and pierce rate to the equipment.\nAnd it is affected by the passive ability of the INT attribute artifacts."},
};

// Item names of the items listed one by one (shards and reward boxes are composed).
constexpr IdText kItemNames[] = {
    {1, "시간의 모래 (골드)", "Sands of Time (Gold)"},
    {2, "시간의 모래 (영웅 경험치)", "Sands of Time (Hero EXP)"},
    {3, "시간의 모래 (무기 제련석)", "Sands of Time (Weapon Smelting Stone)"},
    {4, "시간의 모래 (방어구 제련석)", "Sands of Time (Armor Smelting Stone)"},
    {5, "확정 영웅의 서", "Book of Heroes"},
    {6, "확정 유물의 서", "Book of Artifacts"},
    {7, "무기 제련석 (힘)", "Weapon Smelting Stone (STR)"},
    {8, "무기 제련석 (민첩)", "Weapon Smelting Stone (DEX)"},
    {9, "무기 제련석 (지능)", "Weapon Smelting Stone (INT)"},
    {10, "방어구 제련석 (힘)", "Armor Smelting Stone (STR)"},
    {11, "방어구 제련석 (민첩)", "Armor Smelting Stone (DEX)"},
    {12, "방어구 제련석 (지능)", "Armor Smelting Stone (INT)"},
    {13, "인간의 씨앗", "Human Seeds"},
    {14, "엘프의 씨앗", "Elf Seeds"},
    {15, "수인의 씨앗", "Werebeast Seeds"},
    {16, "씨앗 주머니", "Seed Pouch"},
    {17, "에너지 충전지", "Energy Battery"},
    {18, "유저 랭크 경험치", "User Rank EXP"},
    {19, "일일 공헌도", "Daily Contribution"},
    {20, "주간 공헌도", "Weekly Contribution"},
    {21, "명성도", "Reputation"},
    {41, "무기 제련석", "Weapon Smelting Stone"},
    {42, "방어구 제련석", "Armor Smelting Stone"},
    {51, "골드", "Gold"},
    {52, "진화의 결정", "Evolution Crystal"},
    {53, "미스릴 원석", "Mythril"},
    {54, "동열쇠 - C등급 보물상자", "Bronze Key - C-Rank Treasure Box"},
    {55, "은열쇠 - B등급 보물상자", "Silver Key - B-Rank Treasure Box"},
    {56, "황금열쇠 - A등급 보물상자", "Golden Key - A-Rank Treasure Box"},
    {57, "영웅 경험치", "Hero EXP"},
    {58, "보석", "Gem"},
    {100, "영웅 조각", "Hero Shards"},
    {200, "아티팩트 조각", "Artifact Shards"},
};

// Item descriptions of the same items.
constexpr IdText kItemInfos[] = {
    {1, "빠른 사냥 2시간 분량의 골드를 획득합니다.\n<color=#00ff33>자동 사냥, 퀘스트 등을 통해 획득할 수 있습니다.</color>", "You can obtain Gold worth 2 hours of a Quick Hunt.\n<color=#00ff33>Can be obtained through Auto-hunt, and Quests.</color>"},
    {2, "빠른 사냥 2시간 분량의 영웅 경험치를 획득합니다.\n<color=#00ff33>자동 사냥, 퀘스트 등을 통해 획득할 수 있습니다.</color>", "You can obtain Hero EXP worth 2 hours of a Quick Hunt.\n<color=#00ff33>Can be obtained through Auto-hunt, and Quests.</color>"},
    {3, "빠른 사냥 2시간 분량의 무기 제련석을 획득합니다.\n<color=#00ff33>자동 사냥, 퀘스트 등을 통해 획득할 수 있습니다.</color>", "You can obtain Weapon Smelting Stones worth 2 hours of a Quick Hunt.\n<color=#00ff33>Can be obtained through Auto-hunt, and Quests.</color>"},
    {4, "빠른 사냥 2시간 분량의 방어구 제련석을 획득합니다.\n<color=#00ff33>자동 사냥, 퀘스트 등을 통해 획득할 수 있습니다.</color>", "You can obtain Armor Smelting Stones worth 2 hours of a Quick Hunt.\n<color=#00ff33>Can be obtained through Auto-hunt, and Quests.</color>"},
    {5, "영웅을 선택하여 소환 할 수 있는 고서입니다.\n<color=#00ff36>모험, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used for summoning the selected hero.\n<color=#00ff36>Can be obtained through Adventure, and Shop.</color>"},
    {6, "아티팩트를 선택하여 소환 할 수 있는 고서입니다.\n<color=#00ff36>모험, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used for summoning the selected artifact.\n<color=#00ff36>Can be obtained through Adventure, and Shop.</color>"},
    {7, "힘 영웅의 무기 제련에 사용됩니다.\n<color=#00ff36>모험, (던전)버려진 파라미르의 드워프 광산, 자동 사냥, 보물 상자, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used for weapon smelting (STR Heores)\n<color=#00ff36>Can be obtained through Adventure, (Dungeon)Dwerf Mine Abandoned Paramir, Auto-hunt, Treasure chests, and Shop.</color>"},
    {8, "민첩 영웅의 무기 제련에 사용됩니다.\n<color=#00ff36>모험, (던전)버려진 파라미르의 드워프 광산, 자동 사냥, 보물 상자, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used for weapon smelting (DEX Heores)\n<color=#00ff36>Can be obtained through Adventure, (Dungeon)Dwerf Mine Abandoned Paramir, Auto-hunt, Treasure chests, and Shop.</color>"},
    {9, "지능 영웅의 무기 제련에 사용됩니다.\n<color=#00ff36>모험, (던전)버려진 파라미르의 드워프 광산, 자동 사냥, 보물 상자, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used for weapon smelting (INT Heores)\n<color=#00ff36>Can be obtained through Adventure, (Dungeon)Dwerf Mine Abandoned Paramir, Auto-hunt, Treasure chests, and Shop.</color>"},
    {10, "힘 영웅의 방어구 제련에 사용됩니다.\n<color=#00ff36>모험, (던전)버려진 파라미르의 드워프 광산, 자동 사냥, 보물 상자, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used for armor smelting (STR Heores)\n<color=#00ff36>Can be obtained through Adventure, (Dungeon)Dwerf Mine Abandoned Paramir, Auto-hunt, Treasure chests, and Shop.</color>"},
    {11, "민첩 영웅의 방어구 제련에 사용됩니다.\n<color=#00ff36>모험, (던전)버려진 파라미르의 드워프 광산, 자동 사냥, 보물 상자, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used for armor smelting (DEX Heores)\n<color=#00ff36>Can be obtained through Adventure, (Dungeon)Dwerf Mine Abandoned Paramir, Auto-hunt, Treasure chests, and Shop.</color>"},
    {12, "지능 영웅의 방어구 제련에 사용됩니다.\n<color=#00ff36>모험, (던전)버려진 파라미르의 드워프 광산, 자동 사냥, 보물 상자, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used for armor smelting (INT Heores)\n<color=#00ff36>Can be obtained through Adventure, (Dungeon)Dwerf Mine Abandoned Paramir, Auto-hunt, Treasure chests, and Shop.</color>"},
    {13, "인간족의 축복을 강화하는데 사용됩니다.\n<color=#00ff36>(던전)몽환의 탑, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used to enhance Human Blessing\n<color=#00ff36>Can be obtained through (Dungeon)Phantasm Tower, and Shop.</color>"},
    {14, "엘프족의 축복을 강화하는데 사용됩니다.\n<color=#00ff36>(던전)몽환의 탑, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used to enhance Elf Blessing\n<color=#00ff36>Can be obtained through (Dungeon)Phantasm Tower, and Shop.</color>"},
    {15, "수인족의 축복을 강화하는데 사용됩니다.\n<color=#00ff36>(던전)몽환의 탑, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used to enhance Werebeast Blessing\n<color=#00ff36>Can be obtained through (Dungeon)Phantasm Tower, and Shop.</color>"},
    {16, "인간, 엘프, 수인의 씨앗을 각 1개씩 얻습니다.\n<color=#00ff36>(던전)몽환의 탑, 교역소 등을 통해 획득할 수 있습니다.</color>", "If you open your Seed Pouch, you get one seed of Human, Elf, and Werebeast\n<color=#00ff36>Can be obtained through (Dungeon)Phantasm Tower, and Shop.</color>"},
    {17, "에너지를 50 충전합니다.\n<color=#00ff36>교역소 등을 통해 획득할 수 있습니다.</color>", "Used to charge Energy by 50.\n<color=#00ff36>Can be obtained through Shop.</color>"},
    {18, "유저 랭크업 하는데 사용된다.\n<color=#00ff36>자동 사냥을 통해 획득할 수 있습니다.</color>", "Used to User rank up.\n<color=#00ff36>Can be obtained through Auto-hunts.</color>"},
    {19, "일일 공헌 보상을 획득하는데 사용된다.\n<color=#00ff36>일일 퀘스트를 통해 획득할 수 있다.</color>", "Used to obtain Daily Contribution rewards.\n<color=#00ff36>Can be obtained through Daily Quests.</color>"},
    {20, "주간 공헌 보상을 획득하는데 사용된다.\n<color=#00ff36>주간 퀘스트를 통해 획득할 수 있다.</color>", "Used to obtain Weekly Contribution rewards.\n<color=#00ff36>Can be obtained through Weekly Quests.</color>"},
    {21, "패스 보상을 획득하는데 사용된다.\n<color=#00ff36>공헌 보상을 통해 획득할 수 있다.</color>", "Used to obtain Pass rewards.\n<color=#00ff36>Can be obtained through contribution rewards.</color>"},
    {41, "영웅의 무기 제련에 사용됩니다.\n<color=#00ff36>모험, (던전)버려진 파라미르의 드워프 광산, 자동 사냥, 보물 상자, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used for weapon smelting\n<color=#00ff36>Can be obtained through Adventure, (Dungeon)Dwerf Mine Abandoned Paramir, Auto-hunt, Treasure chests, and Shop.</color>"},
    {42, "영웅의 방어구 제련에 사용됩니다.\n<color=#00ff36>모험, (던전)버려진 파라미르의 드워프 광산, 자동 사냥, 보물 상자, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used for armor smelting\n<color=#00ff36>Can be obtained through Adventure, (Dungeon)Dwerf Mine Abandoned Paramir, Auto-hunt, Treasure chests, and Shop.</color>"},
    {51, "대륙에 사용되는 화폐입니다. 영웅 레벨업, 장비 강화, 아티팩트 승급 등에 사용됩니다.\n<color=#00ff36>모험, (던전)고대 골디로스 유적, 자동 사냥, 보물 상자, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used to level up heroes and equipment. And Used to rank up artifacts\n<color=#00ff36>Can be obtained through Adventure, (Dungeon)Ancient Goldirose Ruins, Auto-hunt, Treasure chests, and Shop.</color>"},
    {52, "세계수의 진액이 굳어진 마법 결정입니다. 영웅 승급 등에 사용됩니다.\n<color=#00ff36>(던전)성역 오리올, 보물 상자, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used to rank up heroes\n<color=#00ff36>Can be obtained through (Dungeon)Sanctuary Oriol, Treasure chests, and Shop.</color>"},
    {53, "희귀한 고대의 제련석입니다. 아티팩트 승급 등에 사용됩니다.\n<color=#00ff36>보물 상자, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used to rank up artifacts\n<color=#00ff36>Can be obtained through Treasure chests, and Shop.</color>"},
    {54, "(1성) C급 보물상자를 열 수 있는 열쇠입니다. 보물상자 상점에서 사용됩니다.\n<color=#00ff36>퀘스트, 이벤트, 교역소 등을 통해 획득할 수 있습니다.</color>", "This key opens C Grade treasure chests(1star)\n<color=#00ff36>Can be obtained through Quests, Events, and Shop.</color>"},
    {55, "(1성) B급 보물상자를 열 수 있는 열쇠입니다. 보물상자 상점에서 사용됩니다.\n<color=#00ff36>퀘스트, 이벤트, 교역소 등을 통해 획득할 수 있습니다.</color>", "This key opens B Grade treasure chests(1star)\n<color=#00ff36>Can be obtained through Quests, Events, and Shop.</color>"},
    {56, "(3성) A급 보물상자를 열 수 있는 열쇠입니다. 보물상자 상점에서 사용됩니다.\n<color=#00ff36>퀘스트, 이벤트, 교역소 등을 통해 획득할 수 있습니다.</color>", "This key opens A Grade treasure chests(3stars)\n<color=#00ff36>Can be obtained through Quests, Events, and Shop.</color>"},
    {57, "영웅의 전투 경험치입니다. 영웅 레벨업, 영웅 승급 등에 사용됩니다.\n<color=#00ff36>모험, (던전)노룬 협곡의 고블린 군단, 자동 사냥, 보물 상자, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used to level up heroes. And Used to rank up heroes\n<color=#00ff36>Can be obtained through Adventure, (Dungeon)Norun Canyon Goblin Legion, Auto-hunt, Treasure chests, and Shop.</color>"},
    {58, "마법의 재화입니다. 특별한 상품을 구매하는데 사용됩니다.\n<color=#00ff36>(던전)실마리온 고대 전장, 퀘스트, 이벤트, 선물, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used to purchase special items\n<color=#00ff36>Can be obtained through (Dungeon)Silmarion Battle Field, Quests, Events, Gifts, and Shop.</color>"},
    {100, "영웅을 승급 시키는데 사용됩니다.\n<color=#00ff36>보물 상자, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used for rank up hero.\n<color=#00ff36>Can be obtained through Treasure chests, and Shop.</color>"},
    {200, "아티팩트를 승급 시키는데 사용됩니다.\n<color=#00ff36>보물 상자, 교역소 등을 통해 획득할 수 있습니다.</color>", "Used for rank up artifact.\n<color=#00ff36>Can be obtained through Treasure chests, and Shop.</color>"},
};

// Korean descriptions of each hero's shards, item ids 101 to 112.
constexpr IdText kHeroShardInfos[] = {
    {101, "루벤을 승급 시키는데 사용됩니다.", kHeroShardInfoEnglish},
    {102, "이벨린을 승급 시키는데 사용됩니다.", kHeroShardInfoEnglish},
    {103, "아린을 승급 시키는데 사용됩니다.", kHeroShardInfoEnglish},
    {104, "샤를로트를 승급 시키는데 사용됩니다.", kHeroShardInfoEnglish},
    {105, "알테라를 승급 시키는데 사용됩니다.", kHeroShardInfoEnglish},
    {106, "트리스를 승급 시키는데 사용됩니다.", kHeroShardInfoEnglish},
    {107, "카르멜을 승급 시키는데 사용됩니다.", kHeroShardInfoEnglish},
    {108, "파티마를 승급 시키는데 사용됩니다.", kHeroShardInfoEnglish},
    {109, "아스란을 승급 시키는데 사용됩니다.", kHeroShardInfoEnglish},
    {110, "네모라를 승급 시키는데 사용됩니다.", kHeroShardInfoEnglish},
    {111, "카트린느를 승급 시키는데 사용됩니다.", kHeroShardInfoEnglish},
    {112, "라비를 승급 시키는데 사용됩니다.", kHeroShardInfoEnglish},
};

// Korean descriptions of each artifact's shards, item ids 201 to 215.
constexpr IdText kArtifactShardInfos[] = {
    {201, "피닉스의 불꽃을 승급 시키는데 사용됩니다.", kArtifactShardInfoEnglish},
    {202, "페가수스의 숨결을 승급 시키는데 사용됩니다.", kArtifactShardInfoEnglish},
    {203, "레비아탄의 냉기를 승급 시키는데 사용됩니다.", kArtifactShardInfoEnglish},
    {204, "용의 반지를 승급 시키는데 사용됩니다.", kArtifactShardInfoEnglish},
    {205, "정령의 반지를 승급 시키는데 사용됩니다.", kArtifactShardInfoEnglish},
    {206, "현자의 반지를 승급 시키는데 사용됩니다.", kArtifactShardInfoEnglish},
    {207, "악마왕의 분노를 승급 시키는데 사용됩니다.", kArtifactShardInfoEnglish},
    {208, "불사왕의 반지를 승급 시키는데 사용됩니다.", kArtifactShardInfoEnglish},
    {209, "파로고트의 악마서를 승급 시키는데 사용됩니다.", kArtifactShardInfoEnglish},
    {210, "용기의 귀걸이를 승급 시키는데 사용됩니다.", kArtifactShardInfoEnglish},
    {211, "믿음의 목걸이를 승급 시키는데 사용됩니다.", kArtifactShardInfoEnglish},
    {212, "지혜의 티아라를 승급 시키는데 사용됩니다.", kArtifactShardInfoEnglish},
    {213, "베레브의 환영석을 승급 시키는데 사용됩니다.", kArtifactShardInfoEnglish},
    {214, "세계수의 가지를 승급 시키는데 사용됩니다.", kArtifactShardInfoEnglish},
    {215, "얼음정령의 지팡이를 승급 시키는데 사용됩니다.", kArtifactShardInfoEnglish},
};

// Line labels of the daily (501-505) and weekly (506-510) reward box descriptions.
constexpr IdText kDailyBoxLabels[] = {
    {1, "시간의 모래(골드)", "Sands of Time (Gold)"},
    {2, "시간의 모래(영웅 경험치)", "Sands of Time (Hero EXP)"},
    {3, "명성도", "Reputation"},
    {4, "동열쇠", "Bronze Key"},
    {5, "보석", "Gem"},
};
constexpr IdText kWeeklyBoxLabels[] = {
    {1, "시간의 모래(무기 제련석)", "Sands of Time (Weapon Smelting Stone)"},
    {2, "시간의 모래(방어구 제련석)", "Sands of Time (Armor Smelting Stone)"},
    {3, "명성도", "Reputation"},
    {4, "은열쇠", "Silver Key"},
    {5, "보석", "Gem"},
};

// Amounts of the five description lines of reward boxes 501 to 510.
constexpr std::array<std::array<int, 5>, 10> kRewardBoxAmounts = {{
    {1, 1, 20, 1, 20},  // 501
    {1, 1, 40, 1, 40},  // 502
    {1, 1, 60, 1, 60},  // 503
    {2, 2, 80, 1, 80},  // 504
    {2, 2, 100, 1, 100},  // 505
    {1, 1, 100, 1, 100},  // 506
    {1, 1, 200, 1, 200},  // 507
    {2, 2, 300, 1, 300},  // 508
    {2, 2, 400, 1, 400},  // 509
    {3, 3, 500, 1, 500},  // 510
}};

// Base names of campaign maps 1 to 10 (maps 11-30 add a prefix).
constexpr IdText kStageBaseNames[] = {
    {1, "그라이센 호수", "Greyson Lake"},
    {2, "로웬 숲", "Lowen Forest"},
    {3, "스퐁퐁 늪지", "Sponpon Swamp"},
    {4, "붉은 협곡", "Crimson Canyon"},
    {5, "죽음의 설원", "Death Mountine"},
    {6, "요정의 숲", "Fairy Forest"},
    {7, "거인의 등뼈", "Giant's backbone"},
    {8, "용의 계곡", "Dragon's Valley"},
    {9, "고대의 숲", "Ancient Forest"},
    {10, "암흑의 땅", "Dark Land"},
};

// Hero grade names by hero rank 0 to 12.
constexpr IdText kHeroClasses[] = {
    {0, "-", "-"},
    {1, "노말", "Normal"},
    {2, "노말+", "Normal+"},
    {3, "레어", "Rare"},
    {4, "레어+", "Rare+"},
    {5, "에픽", "Epic"},
    {6, "에픽+", "Epic+"},
    {7, "유니크", "Unique"},
    {8, "유니크+", "Unique+"},
    {9, "레전드", "Legendary"},
    {10, "레전드+", "Legendary+"},
    {11, "에인션트", "Ancient"},
    {12, "에인션트+", "Ancient+"},
};

// One-line artifact names.
constexpr IdText kArtifactNames2[] = {
    {1, "피닉스의 불꽃", "Phoenix Fire"},
    {2, "페가수스의 숨결", "Pegasus Breath"},
    {3, "레비아탄의 냉기", "Leviathon Chill"},
    {4, "용의 반지", "Dragon Ring"},
    {5, "정령의 반지", "Spirit Ring"},
    {6, "현자의 반지", "Sage Ring"},
    {7, "악마왕의 분노", "Demon King Axe"},
    {8, "불사왕의 반지", "Immortal King Ring"},
    {9, "파로고트의 악마서", "Paragot's Tome"},
    {10, "용기의 귀걸이", "Courage Earrings"},
    {11, "믿음의 목걸이", "Faith Necklace"},
    {12, "지혜의 티아라", "Wisdom Tiara"},
    {13, "베레브의 환영석", "Berev's Stone"},
    {14, "세계수의 가지", "World Tree Branch"},
    {15, "얼음정령의 지팡이", "Ice Spirit's Cane"},
};

// Artifact names as shown on cards, with line breaks.
constexpr IdText kArtifactNames[] = {
    {1, "피닉스의\n불꽃", "Phoenix\nFire"},
    {2, "페가수스\n의 숨결", "Pegasus\nBreath"},
    {3, "레비아탄\n의 냉기", "Leviathon\nChill"},
    {4, "용의 반지", "Dragon\nRing"},
    {5, "정령의\n반지", "Spirit\nRing"},
    {6, "현자의\n반지", "Sage\nRing"},
    {7, "악마왕의\n분노", "Demon King\nAxe"},
    {8, "불사왕의\n반지", "Immortal King\nRing"},
    {9, "파로고트의\n악마서", "Paragot's\nTome"},
    {10, "용기의\n귀걸이", "Courage\nEarrings"},
    {11, "믿음의\n목걸이", "Faith\nNecklace"},
    {12, "지혜의\n티아라", "Wisdom\nTiara"},
    {13, "베레브의\n환영석", "Berev's\nStone"},
    {14, "세계수의\n가지", "World\nTree\nBranch"},
    {15, "얼음정령의\n지팡이", "Ice\nSpirit's\nCane"},
};

// Active skill of each artifact.
constexpr IdText kArtifactInfos[] = {
    {1, "모든 몬스터에게 영웅들의 총 피해량에 추가 비례 데미지를 입힌다.", "Add additional damage to the total damage of the heroes to all monsters."},
    {2, "모든 몬스터를 일시적으로 잠들게한다.", "Temporarily puts all monsters to sleep."},
    {3, "모든 몬스터의 이동속도를 10초 동안 감소시킨다.", "Reduce the movement speed of all monsters by 10 sec."},
    {4, "힘 영웅의 스피릿 레벨을 증가시킨다.", "Increase a STR Hero's spirit level."},
    {5, "민첩 영웅의 스피릿 레벨을 증가시킨다.", "Increase a DEX Hero's spirit level."},
    {6, "지능 영웅의 스피릿 레벨을 증가시킨다.", "Increase an INT Hero's spirit level."},
    {7, "모든 몬스터에게 충격파를 발생시켜 일시적으로 기절시킨다.", "Create a shockwave and temporarily stun all monsters."},
    {8, "모든 몬스터에게 10초 동안 초당 체력에 비례하는 데미지를 입힌다.", "Deal damage to all monsters proportionate to their HP by 10 sec."},
    {9, "모든 몬스터를 공포에 빠트린다.", "Puts fear in all monsters."},
    {10, "스피릿 레벨업 된 힘 영웅을 소환한다.", "Summons an enhanced STR Hero's spirit level."},
    {11, "스피릿 레벨업 된 민첩 영웅을 소환한다.", "Summons an enhanced DEX Hero's spirit level."},
    {12, "스피릿 레벨업 된 지능 영웅을 소환한다.", "Summons an enhanced INT Hero's spirit level."},
    {13, "모든 몬스터를 침묵 시킨다.", "Silence all monsters."},
    {14, "모든 영웅의 액티브 스킬의 쿨타임을 감소시킨다.", "Reduces all hero's active skill cooldown."},
    {15, "마나를 즉시 회복한다.", "Recover Mana"},
};

// Names of the four trial-tower hero parties.
constexpr IdText kHeroEpicPartyNames[] = {
    {1, "왕녀들의 티타임", "The Princess' Tea Time"},
    {2, "국가대표 기사들", "The National Best Knights"},
    {3, "괴짜 마법사 모임", "The Geek Wizard Group"},
    {4, "파티의 아이돌", "Party's Pretty Star"},
};

// Hero title and name, two blanks between them.
constexpr IdText kHeroNames[] = {
    {1, "빛의 기사  루벤", "Knight of Light  Reuben"},
    {2, "영광의 화살  이벨린", "Arrow of Glory  Evelyn"},
    {3, "시공의 마법사  아린", "Magician of Time  Arin"},
    {4, "엘루아의 태양  샤를로트", "Sun of Ellua  Charlotte"},
    {51, "꽃의 기사  알테라", "Flower Knight  Alterra"},
    {52, "윈드워커  트리스", "Windwalker  Triss"},
    {53, "잠자는 현자  카르멜", "Sleeping Sage  Carmel"},
    {54, "황천의 마녀  파티마", "Witch of the Afterlife  Fatima"},
    {101, "대지의 용사  아스란", "The Warrior of the earth  Aslan"},
    {102, "보물 사냥꾼  네모라", "Treasure Hunter  Nemora"},
    {103, "바다의 왕녀  카트린느", "Princess of the Seas  Catherine"},
    {104, "샤무트의 무녀  라비", "Shamut's Sibyl  Lavi"},
};

// Hero name: title and name in Korean, the bare name in English.
constexpr IdText kHeroNames3[] = {
    {1, "빛의 기사 루벤", "Reuben"},
    {2, "영광의 화살 이벨린", "Evelyn"},
    {3, "시공의 마법사 아린", "Arin"},
    {4, "엘루아의 태양 샤를로트", "Charlotte"},
    {51, "꽃의 기사 알테라", "Alterra"},
    {52, "윈드워커 트리스", "Triss"},
    {53, "잠자는 현자 카르멜", "Carmel"},
    {54, "황천의 마녀 파티마", "Fatima"},
    {101, "대지의 용사 아스란", "Aslan"},
    {102, "보물 사냥꾼 네모라", "Nemora"},
    {103, "바다의 왕녀 카트린느", "Catherine"},
    {104, "샤무트의 무녀 라비", "Lavi"},
};

// Quote line of each hero.
constexpr IdText kHeroStories[] = {
    {1, "빛이 있는한 끝까지 악과 맞서리라!", "As long as there is light, we must fight against evil!"},
    {2, "영광의 화살이 그대들과 함께 하리니, 네메시스여 진격하라!", "The Arrow of Glory will always be with you! Charge forth, Nemesis!"},
    {3, "뭔가 중요한 걸 잊고 있는 기분입니다. 뭐, 괜찮지 않을까요?", "I feel like I'm forgetting something important. Well, whatever."},
    {4, "빛나는 태양으로 여러분의 길을 밝혀드릴게요.", "I will light our path with the power of the bright sun."},
    {51, "사라진 왕녀님을 찾을 때까지 숲으로 돌아가지 않을 겁니다. 근데 여긴 어디죠?", "I won't return to the forest until we find our lost princess. Wait, where am I?"},
    {52, "얏호- 함께 모험을 떠나보자고-!", "Yahoo- Let's go on an adventure together-!"},
    {53, "하~암, 잠이야말로 진정한 세계 평화지요.", "Yawn~ Sleep truly is world peace."},
    {54, "후후훗, 안심하렴~ 지겹지 않은 동안은 널 도울테니~", "Hahaha, relax~ As long as you're not annoying, I'll offer you my help~"},
    {101, "크하하하, 나를 상대할 자는 누구인가?! 오라! 박살내주마!", "Ahahaha, who will face me?! Come! I'll crush you!"},
    {102, "히히히, 모라는 말이죠~ 반짝반짝 반짝돌이 너무너무- 좋은거야요~", "Hehehe, you see~ Mora loves shiny things~ So very, very much~"},
    {103, "소녀 앞에선 무릎을 꿇고 예의를 갖추란 말이에요!", "You should be getting down on your knees and act polite in front of a girl!"},
    {104, "저도... 도움이 되어드릴 수 있을까요?", "Is there... something I can do to help?"},
};

// Daily quest names 1 to 10.
constexpr IdText kDayQuestNames[] = {
    {1, "모험 스테이지 3회 도전", "Attempt Adventure stage 3 times"},
    {2, "모험에서 몬스터 100마리 사냥", "Hunt 100 monsters in Adventure"},
    {3, "고대 골디로스 유적 1회 도전", "Attempt Ancient Goldirose Ruins 1-time"},
    {4, "노룬 협곡 고블린 군단 1회 도전", "Attempt Norun Canyon Goblin Legion 1-time"},
    {5, "버려진 파라미르의 드워프 광산 1회 도전", "Attempt Dwerf Mine, Aband1d Paramir 1-time"},
    {6, "영웅 1회 레벨업", "Level up hero 1-time"},
    {7, "장비 1회 강화", "Enhance equipment 1-time"},
    {8, "무료 선물 2회 받기", "Receive Free Gift 2 times"},
    {9, "무료 보물상자 2회 받기", "Receive Free Treasure Chest 2 times"},
    {10, "사냥 전리품 2회 받기", "Receive Hunt Loot Box 2 times"},
};

// Weekly quest names 1 to 10.
constexpr IdText kWeekQuestNames[] = {
    {1, "모험 스테이지 100회 도전", "Attempt Adventure stage 100 times"},
    {2, "모험에서 몬스터 5,000마리 사냥", "Hunt 5,000 monsters in Adventure"},
    {3, "고대 골디로스 유적 5회 클리어", "Clear Ancient Goldirose Ruins 5 times"},
    {4, "노룬 협곡 고블린 군단 5회 클리어", "Clear Norun Canyon Goblin Legion 5 times"},
    {5, "버려진 파라미르의 드워프 광산 5회 클리어", "Clear Dwerf Mine, Aband1d Paramir 5 times"},
    {6, "영웅 조각 500개 획득", "Acquire 500 Hero shards"},
    {7, "영웅 승급 1회", "Rank up a hero 1-time"},
    {8, "유저 랭크업 1회", "Rank up the User Rank 1-time"},
    {9, "보물상자 12회 구매", "Purchase 12 Treasure Chests"},
    {10, "일일 퀘스트 완료 40회", "Complete 40 Daily Quests"},
};

// Newcomer quest names 1 to 18.
constexpr IdText kNewbieQuestNames[] = {
    {1, "출석 보상 받기 1회", "Receive Login Events Reward 1-time"},
    {2, "모험 스테이지 도전 3회", "Attempt Adventure stage 3 times"},
    {3, "사냥 전리품  획득 1회", "Receive Hunt Loot Box 1-time"},
    {4, "영웅 소환 1회", "Summon hero 1-time"},
    {5, "영웅 레벨업 5회", "Level up hero 5 times"},
    {6, "일일 퀘스트 완료 3회", "Complete 3 Daily Quests"},
    {7, "무료 패스 보상 받기 1회", "Receive Free Pass Reward 1-time"},
    {8, "교역소에서 D급 보물상자 열기 1회", "Open D-Rank Treasure Box at Shop 1-time"},
    {9, "고대 골디로스 유적 클리어 1회", "Clear Ancient Goldirose Ruins 1-time"},
    {10, "노룬 협곡의 고블린 군단 클리어 1회", "Clear Norun Canyon Goblin Legion 1-time"},
    {11, "버려진 파라미르의 드워프 광산 클리어 1회", "Clear Dwerf Mine, Aband1d Paramir 1-time"},
    {12, "무기 업그레이드 1회", "Enhance weapon 1-time"},
    {13, "방어구 업그레이드 1회", "Enhance armor 1-time"},
    {14, "시련의 탑 클리어 1회", "Attempt Tower of Trial 1-time"},
    {15, "실마리온 고대전장 도전 1회", "Attempt Silmarion Battle Field 1-time"},
    {16, "영웅 승급 1회\n<color=#00ff36>레벨 50을 달성하면 승급을 할 수 있습니다.</color>", "Rank up a hero 1-time\n<color=#00ff36>If you achieve level 50, you can rank up.</color>"},
    {17, "아티팩트 컨텐츠 오픈\n<color=#00ff36>모험 3-10 스테이지 클리어 시 오픈</color>", "Open Artifact Page\n<color=#00ff36>Clear stage 3-10.</color>"},
    {18, "뉴비 퀘스트 완료", "Complete Newbie Quests"},
};
// clang-format on

}  // namespace

// Looks an id up by a linear scan, because ids are keys and not positions: blessing ids jump from
// 4 to 11 and hero ids from 4 to 51. Find(BlessingNames(), 13) passes over ids 1 to 4, 11 and 12
// and returns the seventh entry, Critical Damage Increase Ⅲ. The result points into the table
// itself, so nothing is copied, the caller must not free it, and for the tables below it stays
// valid for the whole run.
const IdText* Find(std::span<const IdText> table, int id) {
    // The loop variable has to be a reference. A copy would make the address returned below point
    // at a local that is gone once the function returns. The span parameter itself may go, since
    // it merely refers to the table's storage.
    for (const IdText& e : table) {
        // The first match wins, so a second entry with the same id could never be reached. The
        // scan doesn't rely on ascending order, so a new entry may be placed wherever it reads
        // best.
        if (e.id == id) return &e;
    }
    // An id in a gap, such as blessing 5, a negative id and an empty table all end here. Callers
    // must test for null before they read a text from the result.
    return nullptr;
}

// The tables have internal linkage, so other source files reach them through these accessors. A
// span carries the address and the length taken from the array, so a new row needs no count
// changed here. The ids have gaps: 13 is code 1, tier 3, and codes 0 to 4 stop at tier 4 while
// codes 5 and 6 go on to tier 5. So 54 and 55 exist, but 44 is followed directly by 51.
std::span<const IdText> BlessingNames() { return kBlessingNames; }
// Holds the same 30 ids as BlessingNames, so an id found in one is found in the other; a new tier
// has to be added to both. Codes 0 to 4 drop the word for increase, so id 2 reads Attack Ⅱ instead
// of Attack Increase Ⅱ. Codes 5 and 6 repeat the long names unchanged.
std::span<const IdText> BlessingIconNames() { return kBlessingIconNames; }
// Keyed by blessing type, not by the blessing id of the two tables above, and the ranges overlap.
// Id 11 there is Critical Damage Increase Ⅰ, while type 11 here is the maximum reinforcement of
// Elf weapons, so a mixed-up key gives a wrong text and not null. The races repeat as Human, Elf,
// Werebeast: for type 8, (8 - 1) % 3 = 1, which is Elf, and the text is the Elf pierce bonus.
std::span<const IdText> BlessingInfos() { return kBlessingInfos; }
// The tens digit separates the two kinds of group, 1 for a race and 2 for an attribute, and the
// units digit runs from 1 to 3 in each. Ids 14 to 20 therefore have no entry. The six ids are the
// same as in BlessHeroInfos, so a name and its description are fetched with one key.
std::span<const IdText> BlessHeroNames() { return kBlessHeroNames; }
// These texts carry line breaks and color tags, so whatever displays them has to interpret the
// tags or they appear as plain characters. The bonus figures are part of the text: Human parties
// of 2, 3 and 4 read 5, 10 and 15 percent, Elf parties 10, 20 and 30. Nothing here computes them,
// so a changed bonus has to be rewritten by hand in both languages.
std::span<const IdText> BlessHeroInfos() { return kBlessHeroInfos; }
// Covers ids 1 to 21, 41, 42, 51 to 58, 100 and 200. The last two are the general shard items; the
// shards of a single hero (101 to 112) or artifact (201 to 215) and the reward boxes (501 to 510)
// have no row. Find gives null for 101, so a caller has to deal with those ranges separately.
std::span<const IdText> ItemNames() { return kItemNames; }
// Has exactly the ids of ItemNames, so an item added to one table needs a row in the other. Each
// text has two parts split by a line break: what the item is for, then where it is obtained,
// wrapped in a color tag. Item 17, for instance, first states the 50 Energy it restores and then
// names the shop. The closing tag ends the text, so added words belong before it.
std::span<const IdText> ItemInfos() { return kItemInfos; }
// The key is the item id, 100 plus the hero's place in the list of twelve, and not the hero id
// used by HeroNames. Item 105 is for the fifth hero, Alterra, whose hero id is 51. The two
// numberings overlap: 101 here means Reuben's shards, while hero id 101 is Aslan. The Korean text
// names the hero; the English side is one shared constant for all twelve rows.
std::span<const IdText> HeroShardInfos() { return kHeroShardInfos; }
// Here the item id is simply 200 plus the artifact number, since artifacts are numbered 1 to 15
// without gaps: item 207 belongs to artifact 7, Demon King Axe. The Korean rows spell the
// artifact's name out, so renaming an artifact means editing this table as well as ArtifactNames
// and ArtifactNames2. The English side is again one constant shared by all rows.
std::span<const IdText> ArtifactShardInfos() { return kArtifactShardInfos; }
// The id is the line's position in the description, and label n goes with column n - 1 of
// RewardBoxAmounts. For box 503 the amounts are 1, 1, 60, 1, 60, so label 3 gives 60 Reputation
// and label 5 gives 60 Gem. Reordering the labels without the columns would pair amounts with the
// wrong goods. The wording differs from ItemNames, where the key also names its treasure box, so
// the labels can't be taken from there.
std::span<const IdText> DailyBoxLabels() { return kDailyBoxLabels; }
// Pairs with the same columns as the daily labels, but for the rows of boxes 506 to 510. Box 508
// has the amounts 2, 2, 300, 1, 300, so it reads two of each smelting stone sands, 300 Reputation,
// one Silver Key and 300 Gem. Using the daily list for such a box would still find every label and
// show the wrong goods, so the box number has to decide which list is used.
std::span<const IdText> WeeklyBoxLabels() { return kWeeklyBoxLabels; }
// Has rows for 1 to 10 only. A later map number such as 11 gives null from Find, so it must be
// reduced to its base map before the lookup, and the prefix has to be added to the text
// afterwards.
std::span<const IdText> StageBaseNames() { return kStageBaseNames; }
// Rank 0 has a real entry, a dash, so Find returns a usable text for it and not null; ranks below
// 0 or above 12 do give null. From rank 1 on, an odd rank is the plain grade and the even rank
// after it is the same grade with a plus: 7 is Unique and 8 is Unique+. A grade inserted in the
// middle would shift every later rank.
std::span<const IdText> HeroClasses() { return kHeroClasses; }
// The single-line form is stored and not derived from ArtifactNames, because replacing each line
// break with a blank fails in Korean. For artifacts 2 and 3 the break on the card falls inside a
// word, so a blank there would split a word that this table writes without one.
std::span<const IdText> ArtifactNames2() { return kArtifactNames2; }
// The breaks are chosen by hand for each name and language. Artifact 14 takes three lines in
// English but two in Korean, and artifact 4 stays on one line in Korean but takes two in English.
// Code that measures or places these names can't assume a fixed number of lines. For running text,
// ArtifactNames2 has the same 15 ids without breaks.
std::span<const IdText> ArtifactNames() { return kArtifactNames; }
// Keyed by the same artifact numbers 1 to 15 as both name tables. Two runs of three follow the
// order STR, DEX, INT: 4 to 6 raise a spirit level and 10 to 12 summon a hero, so artifact 11 is
// the DEX summon. Durations such as the 10 seconds of artifacts 3 and 8 are plain words in the
// text and don't follow a value changed elsewhere.
std::span<const IdText> ArtifactInfos() { return kArtifactInfos; }
// Party numbers start at 1, so a zero-based index has to be raised by one first. Index 0 would
// give null, and index 1 would show the first party's name for the second party.
std::span<const IdText> HeroEpicPartyNames() { return kHeroEpicPartyNames; }
// Hero ids come in three blocks of four: 1 to 4, 51 to 54 and 101 to 104. A loop over 1 to 12
// would therefore find just the first four. The double blank is the one mark that separates title
// from name, as titles contain single blanks themselves: in "Knight of Light  Reuben" the name
// starts after the double one. Tidying it to a single blank would lose that boundary in both
// languages.
std::span<const IdText> HeroNames() { return kHeroNames; }
// The two languages differ in content here: hero 51 is the title and name in Korean but just
// Alterra in English. Text built around this entry can't count on a title being present. The
// Korean side has one blank where HeroNames has two, so it can't be split the same way. The ids
// match HeroNames, and a renamed hero has to be changed in both tables.
std::span<const IdText> HeroNames3() { return kHeroNames3; }
// Uses the same twelve hero ids as HeroNames and HeroNames3, with the same gaps. A new hero needs
// a row in all three, or one of the lookups gives null while the others succeed.
std::span<const IdText> HeroStories() { return kHeroStories; }
// The goal of each quest is written into its text, as in the 100 monsters of quest 2. Changing a
// goal therefore means editing the Korean and the English wording here as well as the place that
// counts progress.
std::span<const IdText> DayQuestNames() { return kDayQuestNames; }
// Numbered 1 to 10 like the daily quests, but the numbers aren't matching pairs throughout. Quest
// 3 is one attempt at the Goldirose ruins in the daily list and five clears in this one, while
// quest 6 is a hero level-up there and 500 hero shards here. An id has to travel together with the
// list it belongs to, since the wrong list still finds an entry.
std::span<const IdText> WeekQuestNames() { return kWeekQuestNames; }
// Runs to 18, so ids 11 to 18 exist in this quest list alone, while 1 to 10 overlap the daily and
// weekly ones. Entries 16 and 17 have a second line in a color tag that states the condition,
// level 50 or stage 3-10, so they need more height than the one-line names. Entry 18 stands for
// completing the newcomer quests as a whole.
std::span<const IdText> NewbieQuestNames() { return kNewbieQuestNames; }
const std::array<std::array<int, 5>, 10>& RewardBoxAmounts() { return kRewardBoxAmounts; }

}  // namespace core::catalogue
