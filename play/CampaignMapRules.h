// The campaign map's rules: stage indexes, launch and skip energy, the progress header, the drop row, the
// star-key milestones, the rankings line and which chapter pages the scroll position shows.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "battle/GameManagerResultRules.h"

namespace campaignmap {

inline constexpr int kChapters = 30;
inline constexpr int kStagesPerChapter = 20;

constexpr int StageIndex(int chapter, int stage) { return (chapter - 1) * kStagesPerChapter + stage; }
using resultrules::Chapter;
using resultrules::StageInChapter;

// Energy a launch needs (nothing is taken at the launch): normal 3 / 5, elite 7 / 10 for index up to 100 / above.
constexpr int LaunchEnergy(bool elite, int index) {
    if (elite) return index <= 100 ? 7 : 10;
    return index <= 100 ? 3 : 5;
}
// The clear charge the stage pop-up shows on the normal map ("- " and it); the battle takes it on a clear.
constexpr int ClearCharge(int index) { return resultrules::ClearEnergyCost(index, false); }
// Energy a skip takes, by the chapter of the index: 8 + 3 (chapter - 1) / 2 up to chapter 20, then 38.
constexpr int SkipCost(int index) {
    const int c = Chapter(index);
    return c <= 20 ? 8 + 3 * (c - 1) / 2 : 38;
}
// What a stage pays on a skip (and what its pop-up previews).
constexpr int StageGold(int index) { return resultrules::ClearGold(index); }
constexpr int StageExp(int index) { return resultrules::ClearExp(index); }

// The difficulty of a chapter: its name (ends in two blanks) and colour (0 to 255).
std::string DifficultyName(int chapter, bool korean);
std::array<int, 3> DifficultyColour(int chapter);

// The header's stage from stored "LastStage": raised to 1, lowered to 600; stage 0 read as 20.
struct HeaderStage {
    int chapter = 1;
    int stage = 1;
};
HeaderStage HeaderOf(int lastStage);
// The scroll value that brings the header's stage into view.
float ScrollValueOf(HeaderStage h);

// Spot kind of a stage button: 3 for stage 20, 2 for 5, 10, 15, 1 otherwise (0 is a locked stage).
constexpr int SpotKind(int stage) { return stage == 20 ? 3 : (stage % 5 == 0 ? 2 : 1); }
std::string SpotSprite(int kind);   // "Sprite/Main_Stage_Spot01"
std::string StarSprite(int stars);  // "Sprite/Main_Stage_Star03"
// Where stage 1 to 20 stands on its chapter page (local, at scale 100).
std::array<float, 2> StageButtonPosition(int stage);

// A stage whose first three-star clear pays a hero or an artifact (the button's reward marker).
bool HasHeroOrArtifactReward(int chapter, int stage);
// The marker's picture for that reward is the artifact's from chapter 11 on.
inline constexpr const char* kArtifactRewardIcon = "Icon/Common_Cash_Artifact";

// The stage pop-up's drop row: the hero-reward icon, the artifact-reward icon or a reward box.
struct DropRow {
    enum Kind { Box, Hero, Artifact } kind = Box;
    int box = 0;              // box number, for a box
    std::string chest;        // "Icon/TreasureChest31"
    std::string badge;        // "Icon/Result_BlueStar02"
};
DropRow DropRowOf(int chapter, int stage);

// Star keys: the next milestone after k claims, and the label of a star sum against it.
constexpr int StarKeyMilestone(int claimed) { return (claimed + 1) * 50; }
std::string StarKeyLabel(int sum, int milestone);

// The rankings pop-up's line on the last cleared stage of a stored "LastStage": "--", or "2 - 1".
std::string RankingsProgress(int lastStage);

// Chapter-page culling at scroll value v: which of the three map layers are active, and within each active
// layer the children (0 to 9) to keep active.
struct Culling {
    std::array<bool, 3> layerActive{};
    std::array<std::vector<int>, 3> children;
};
Culling CullingAt(float v);

}  // namespace campaignmap
