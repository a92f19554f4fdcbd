// Literal tables of the dungeon page: unlocks, dungeon texts, trial-tower trios, phantasm towers, season rewards.
#pragma once
#include <array>

namespace challengetables {

// The campaign stages ("LastStage") a mode needs cleared beyond: a mode opens when "LastStage" is above it.
inline constexpr int kGoldDungeonOpen = 5, kExpDungeonOpen = 10, kSmeltDungeonOpen = 15, kTtowerOpen = 20,
                     kBattleFieldOpen = 30, kSanctuaryOpen = 60, kMtowerOpen = 80;

inline constexpr int kDungeonLevels = 40;  // levels of each daily dungeon
inline constexpr int kTickets = 3;         // daily tickets of each dungeon

// One daily dungeon of the pop-up: mode 2, 3 or 4.
struct Dungeon {
    int mode;
    const char* englishName;
    const char* koreanName;
    const char* englishInfo;
    const char* koreanInfo;
    int rewardGroup;        // 0 gold, 1 experience, 2 smelting stones
    const char* progress;   // levels cleared
    const char* quest;      // the daily quest counter a launch adds to
    int rewardBase;         // reward stage code of level 0
};
// The dungeon of mode 2, 3 or 4, nullptr for any other.
const Dungeon* DungeonOf(int mode);

// The trial-tower season: the three heroes it pays and the party, by Ttower_Ver mod 4.
struct Trio {
    std::array<int, 3> heroes;
    int party;  // HeroEpicPartyName; trio elements 3 (party - 1) to 3 (party - 1) + 2 on the menu button
};
const Trio& TrioOf(int ttowerVer);

// Phantasm tower t (0, 1, 2): names and the wave text, the seed code of its boxes, its best/wave/box keys.
struct Tower {
    const char* englishName;
    const char* koreanName;
    int seedCode;
    const char* best;
    const char* wave;
    const char* box;
    int firstHero;  // candidates firstHero to firstHero + 3
};
const Tower& TowerOf(int t);

inline constexpr int kTowerBoxes = 20;
inline constexpr int kBattleFieldBoxes = 27;

// Season rank rewards by the previous season's rank (0 for a rank of 0 or less): phantasm seed pockets, and
// the battle field's gems (one schedule for what the pop-up shows and what the claim grants).
int MtowerSeasonReward(int rank);
int BattleFieldSeasonReward(int rank);

}  // namespace challengetables
