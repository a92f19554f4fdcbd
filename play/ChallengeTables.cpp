// Literal tables of the dungeon page: dungeon texts, trial-tower trios, phantasm towers, season rewards.
#include "play/ChallengeTables.h"

namespace challengetables {

namespace {

// Holds the dungeon page's fixed data and the lookups that pick a row from it. Each lookup handles
// odd input in its own way: an unknown dungeon mode gives nullptr, a season number wraps round, a
// tower index falls back to the first tower. Results point into constant tables, so callers never
// free them.
constexpr Dungeon kDungeons[] = {
    {2, "Norun Canyon Goblin Legion", "노룬 협곡의 고블린 군단",
     "You can obtain EXP\nby defeating the Goblin Legion.", "고블린 군단을 쓰러트리고\n영웅 경험치를 획득하세요.", 1,
     "DG_Stage2", "QuestDNum3", 200000},
    {3, "Ancient Goldirose Ruins", "고대 골디로스 유적", "You can obtain Golds\nby defeating the Goldring.",
     "보스 골드링을 쓰러트리고\n골드를 획득하세요.", 0, "DG_Stage1", "QuestDNum2", 210000},
    {4, "Dwerf Mine Abandoned Paramir", "버려진 파라미르의 드워프 광산",
     "You can obtain Smelting Stones\nby hunting Rock Gnomes.", "바위 노움들을 사냥하고\n제련석을 획득하세요.", 2,
     "DG_Stage3", "QuestDNum4", 220000},
};

// By version mod 4: 0, 1, 2, 3.
constexpr Trio kTrios[4] = {
    {{4, 104, 102}, 4}, {{52, 2, 103}, 1}, {{1, 101, 51}, 2}, {{54, 53, 3}, 3}};

constexpr Tower kTowers[3] = {
    {"Illusion Lake", "환영의 호수", 101, "Mt1Best", "Mt1Wave", "Mt1Box", 1},
    {"Illusion Forest", "환영의 숲", 102, "Mt2Best", "Mt2Wave", "Mt2Box", 51},
    {"Illusion Snowy field", "환영의 설원", 103, "Mt3Best", "Mt3Wave", "Mt3Box", 101},
};

// Rank bands 1, 2, 3, 4-10, 11-50, 51-100, 101-200, 201-500, 501-1000, above 1000.
int Band(int rank) {
    // Needs a rank of 1 or more, since 0 would give index -1; both reward functions screen that
    // out first.
    if (rank <= 3) return rank - 1;
    if (rank <= 10) return 3;
    if (rank <= 50) return 4;
    if (rank <= 100) return 5;
    if (rank <= 200) return 6;
    if (rank <= 500) return 7;
    if (rank <= 1000) return 8;
    return 9;
}

// One entry for each band: rank 75 is band 5, which pays 215 pockets here and 860 gems below.
constexpr int kSeedPockets[10] = {500, 450, 400, 350, 280, 215, 155, 100, 50, 5};
constexpr int kBattleFieldGems[10] = {2000, 1800, 1600, 1400, 1120, 860, 620, 400, 200, 10};

}  // namespace

const Dungeon* DungeonOf(int mode) {
    for (const Dungeon& d : kDungeons)
        if (d.mode == mode) return &d;
    return nullptr;
}

// The second modulo brings a negative season into range: -1 % 4 is -1, plus 4 is 3.
const Trio& TrioOf(int ttowerVer) { return kTrios[((ttowerVer % 4) + 4) % 4]; }

const Tower& TowerOf(int t) { return kTowers[t < 0 || t > 2 ? 0 : t]; }

int MtowerSeasonReward(int rank) { return rank <= 0 ? 0 : kSeedPockets[Band(rank)]; }
int BattleFieldSeasonReward(int rank) { return rank <= 0 ? 0 : kBattleFieldGems[Band(rank)]; }

}  // namespace challengetables
