// The blessing trees' rules: the 22 nodes of a tree with their unlocks, the level bands of a stat, the price
// of the next level, the catalogue ids and icon of a node, and the values its pop-up shows.
#pragma once
#include <array>
#include <string>

namespace blessing {

inline constexpr int kTrees = 3;  // 0 Human, 1 Elf, 2 Werebeast
inline constexpr int kStats = 5;
inline constexpr int kNodes = 22;
inline constexpr int kLines = 12;
inline constexpr int kStatIcons = 7;

// "Stat k has level n or more"; stat 0 is no requirement.
struct Requirement {
    int stat = 0;
    int level = 0;
};

// One node of a tree: its code (10 x (band - 1) + stat), the user rank it needs, its prerequisites, the
// scroll position it moves the tree's scroll bar to, and the connecting line it lights (-1 none; branch -1
// for a single line, 0 or 1 for the first or second branch of a forked line).
struct Node {
    int code = 0;
    int userRank = 0;
    std::array<Requirement, 2> needs{};
    float scroll = 0;
    int line = -1;
    int branch = -1;
};

// The 22 nodes in tree order, the same in all three trees.
const std::array<Node, kNodes>& Nodes();
// Whether line 0 to 11 has two branches (lines 3, 6, 7, 10 and 11).
bool LineForks(int line);

constexpr int StatOf(int code) { return code % 10; }
constexpr int BandOf(int code) { return code / 10 + 1; }
// Levels in one band: 20 for stats 1 to 3, 10 for stats 4 and 5.
constexpr int BandSize(int stat) { return stat <= 3 ? 20 : 10; }
constexpr int BandStart(int stat, int band) { return BandSize(stat) * (band - 1); }
// The level within the node's band, 0 to the band size: levels past the band read full, levels below its
// start read 0 (never negative, so a price is never taken from a level the band does not hold).
int InBandLevel(int code, int level);
// A node can be levelled while its stat stands inside the band: at or past its start and not yet full.
bool Levelable(int code, int level);
// Unlocked with this user rank and the tree's five levels (index 0 = stat 1).
bool Unlocked(const Node& node, int userRank, const std::array<int, kStats>& levels);

struct Price {
    int seeds = 0;
    int exp = 0;
};
// The price of in-band level n (1 up) of the node: seeds and hero experience, the same in every tree.
Price NextPrice(int code, int n);

// Catalogue ids: the description by stat and tree (GameData.BlessingInfoSet), and the name id of the node
// (BlessingNameSet, BlessingIconNameSet, BlessingLvUpSet).
constexpr int InfoId(int stat, int tree) { return 3 * (stat - 1) + tree + 1; }
int NameId(int code, int tree);
// The pop-up's stat icon 0 to 6 of the node's stat in the tree.
int IconIndex(int stat, int tree);
// What in-band level x of the node adds, as the pop-up shows it: attack, a percentage, or the gear cap.
std::string ValueText(int code, int tree, int x);

// The tree's stored keys and background colour.
const char* SeedKey(int tree);
std::string LevelKey(int tree, int stat);
std::array<int, 3> TreeColour(int tree);

}  // namespace blessing
