// The campaign map's rules and its literal tables.
#include "play/CampaignMapRules.h"

#include <algorithm>
#include <limits>

namespace campaignmap {
namespace {

// Works out what the campaign map displays from a stage index, a chapter and stage pair, the
// stored "LastStage" or the scroll position. The functions keep no state of their own: they read
// their arguments, the constant tables here and the shared result rules. Chapters and stages count
// from 1. The reward marker and the drop row interpret the same reward box code, so a change to
// its meaning has to reach both. CullingAt first picks the active layers, then looks up each
// active layer's bands.
constexpr std::array<std::array<float, 2>, 20> kButtonPositions = {{
    {481, 107}, {375, 125}, {260, 109}, {168, 150}, {175, 243},  //
    {258, 297}, {362, 328}, {360, 420}, {253, 442}, {167, 489},  //
    {147, 585}, {210, 650}, {320, 660}, {418, 634}, {547, 636},  //
    {571, 733}, {473, 766}, {357, 763}, {288, 827}, {362, 888},
}};

// One band of the culling table: from `lo` (included) the set of children to keep active.
struct Band {
    float lo;
    std::vector<int> set;
};
// Open lower end, so a scroll value below 0 still falls into layer 0's first band.
constexpr float kLow = -std::numeric_limits<float>::infinity();

// Each layer's bands in rising order; a band ends where the next begins, the last at `end`.
struct LayerBands {
    std::vector<Band> bands;
    float end;
};

// Neighbouring bands share their boundary number, so moving one `lo` also moves the end of the
// band before it.
const std::array<LayerBands, 3>& CullingBands() {
    static const std::array<LayerBands, 3> kBands = {{
        {{{kLow, {9, 8}},
          {0.035f, {9, 8, 7}},
          {0.069f, {8, 7, 6}},
          {0.103f, {7, 6, 5}},
          {0.137f, {6, 5, 4}},
          {0.171f, {5, 4, 3}},
          {0.205f, {4, 3, 2}},
          {0.239f, {3, 2, 1}},
          {0.27f, {2, 1, 0}},
          {0.304f, {1, 0}},
          {0.338f, {0}}},
         std::numeric_limits<float>::infinity()},
        {{{0.304f, {9, 8}},
          {0.338f, {9, 8, 7}},
          {0.406f, {8, 7, 6}},
          {0.44f, {7, 6, 5}},
          {0.474f, {6, 5, 4}},
          {0.505f, {5, 4, 3}},
          {0.54f, {4, 3, 2}},
          {0.573f, {3, 2, 1}},
          {0.607f, {2, 1, 0}},
          {0.641f, {1, 0}}},
         0.675f},
        {{{0.641f, {9}},
          {0.675f, {9, 8}},
          {0.707f, {9, 8, 7}},
          {0.741f, {8, 7, 6}},
          {0.775f, {7, 6, 5}},
          {0.809f, {6, 5, 4}},
          {0.84f, {5, 4, 3}},
          {0.874f, {4, 3, 2}},
          {0.908f, {3, 2, 1}},
          {0.942f, {2, 1, 0}}},
         std::numeric_limits<float>::infinity()},
    }};
    return kBands;
}

}  // namespace

std::string DifficultyName(int chapter, bool korean) {
    if (chapter <= 10) return korean ? "노말 모드  " : "Normal  ";
    if (chapter <= 20) return korean ? "하드 모드  " : "Hard  ";
    return korean ? "악몽 모드  " : "Nightmare  ";
}

// The chapter limits have to stay the same as in DifficultyName, or name and colour disagree.
std::array<int, 3> DifficultyColour(int chapter) {
    if (chapter <= 10) return {164, 240, 131};
    if (chapter <= 20) return {255, 136, 0};
    return {220, 145, 242};
}

HeaderStage HeaderOf(int lastStage) {
    const int l = std::clamp(lastStage < 2 ? 1 : lastStage, 1, 600);
    HeaderStage h;
    h.chapter = (l - 1) / 20 + 1;
    // A multiple of 20 is the last stage of its chapter: 40 gives chapter 39 / 20 + 1 = 2, stage
    // 20, while 41 gives chapter 3, stage 1.
    h.stage = l % 20 == 0 ? 20 : l % 20;
    return h;
}

float ScrollValueOf(HeaderStage h) {
    // This starting value is what stages 16 to 20 keep.
    float r = 0.025f;
    if (h.stage <= 4)
        r = 0;
    else if (h.stage <= 7)
        r = 0.008f;
    else if (h.stage <= 10)
        r = 0.015f;
    else if (h.stage <= 15)
        r = 0.02f;
    // Chapter 3, stage 8 gives 2 x 0.0334 + 0.015 = 0.0818.
    return static_cast<float>(h.chapter - 1) * 0.0334f + r;
}

std::string SpotSprite(int kind) { return "Sprite/Main_Stage_Spot0" + std::to_string(kind); }
std::string StarSprite(int stars) { return "Sprite/Main_Stage_Star0" + std::to_string(stars); }

std::array<float, 2> StageButtonPosition(int stage) {
    // A stage outside 1 to 20 takes the position of the nearest end instead of reading past the
    // table.
    return kButtonPositions[static_cast<size_t>(std::clamp(stage, 1, 20) - 1)];
}

bool HasHeroOrArtifactReward(int chapter, int stage) {
    const int code = resultrules::RewardBoxCode(StageIndex(chapter, stage), -1);
    return code == 0 || code == 1000;
}

DropRow DropRowOf(int chapter, int stage) {
    DropRow row;
    // A negative code matches no branch below and leaves the default row: a box numbered 0 without
    // pictures.
    const int code = resultrules::RewardBoxCode(StageIndex(chapter, stage), -1);
    if (code == 0) {
        row.kind = DropRow::Hero;
    } else if (code == 1000) {
        row.kind = DropRow::Artifact;
    } else if (code > 0) {
        static constexpr const char* kChests[] = {"01", "11", "21", "31", "41"};
        row.box = code;
        // Three codes share a chest and the badge counts within them: code 8 gives 7 / 3 = 2,
        // chest "21", and 7 % 3 + 1 = 2, badge 2. Codes above 15 stay on the last chest.
        row.chest = std::string("Icon/TreasureChest") + kChests[std::min((code - 1) / 3, 4)];
        row.badge = "Icon/Result_BlueStar0" + std::to_string((code - 1) % 3 + 1);
    }
    return row;
}

std::string StarKeyLabel(int sum, int milestone) {
    // Reaching the milestone exactly already turns the sum green.
    const char* colour = sum < milestone ? "<color=#FF1300>" : "<color=#00FF37>";
    return colour + std::to_string(sum) + "</color> / " + std::to_string(milestone);
}

std::string RankingsProgress(int lastStage) {
    if (lastStage <= 0) return "--";
    int chapter = 1;
    // The stored value runs one ahead of the stage shown, so chapter 2 covers 22 to 41: 22 reads
    // "2 - 1" and 41 reads "2 - 20".
    for (int c = 1; c <= kChapters; ++c)
        if (20 * (c - 1) + 2 <= lastStage && lastStage <= 20 * c + 1) chapter = c;
    const int s = (lastStage - 1) % 20;
    return std::to_string(chapter) + " - " + std::to_string(s == 0 ? 20 : s);
}

Culling CullingAt(float v) {
    Culling out;
    // The ranges overlap, so two layers are active from 0.27 to 0.39 and from 0.62 to 0.73.
    out.layerActive = {v < 0.39f, v >= 0.27f && v < 0.73f, v >= 0.62f};
    std::vector<int> set = {9, 0};
    // Layer 1 is active up to 0.73 but its bands end at 0.675; in between it keeps this child 0.
    if (!out.layerActive[0]) set = {0};
    const auto& bands = CullingBands();
    for (size_t layer = 0; layer < 3; ++layer) {
        if (!out.layerActive[layer]) continue;
        const LayerBands& lb = bands[layer];
        for (size_t b = 0; b < lb.bands.size(); ++b) {
            const float hi = b + 1 < lb.bands.size() ? lb.bands[b + 1].lo : lb.end;
            if (v >= lb.bands[b].lo && v < hi) set = lb.bands[b].set;
        }
        // `set` carries over when no band matches: at 0.28 layer 1 has no band yet and takes layer
        // 0's {2, 1, 0}.
        out.children[layer] = set;
    }
    return out;
}

}  // namespace campaignmap
