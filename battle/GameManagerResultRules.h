// The battle results' rules and tables: clear costs and pay, trial-tower trios and fees, reward boxes, rank
// lines.
#pragma once
#include <array>
#include <string>

#include "core/ChallengeEntry.h"
#include "core/StageCode.h"

namespace resultrules {

// ---- Stage-code families of the four result operations ----
using stagecode::IsBattleFieldCode;
using stagecode::IsCampaignCode;
using stagecode::IsEliteCode;
using stagecode::IsExpDungeonCode;
using stagecode::IsGoldDungeonCode;
using stagecode::IsPhantasmCode;
using stagecode::IsSanctuaryCode;
using stagecode::IsSmeltDungeonCode;
using stagecode::IsTrialTowerCode;
// The codes whose clear is DungenClearOn.
constexpr bool IsDungenCode(int code) {
    return IsSanctuaryCode(code) || IsExpDungeonCode(code) || IsGoldDungeonCode(code) ||
           IsSmeltDungeonCode(code) || IsTrialTowerCode(code);
}

// Result code a clear writes to "GameClearOn"; 0 for a code outside the result families.
int ResultCode(int stageCode);

// ---- Campaign and elite clears, by campaign index n (code modulo 50000) ----
constexpr int Chapter(int n) { return (n - 1) / 20 + 1; }
constexpr int StageInChapter(int n) { return n - 20 * (Chapter(n) - 1); }
// Energy a clear takes: chapter + 4 up to chapter 20, then 25; elite 7 up to index 100, then 10.
constexpr int ClearEnergyCost(int n, bool elite) {
    if (elite) return n <= 100 ? 7 : 10;
    const int c = Chapter(n);
    return c <= 20 ? c + 4 : 25;
}
constexpr int ClearGold(int n) { return 10 * n + 90; }
constexpr int ClearExp(int n) { return 8 * n + 72; }
// The clear caption of a campaign stage: "3-7 STAGE CLEAR".
std::string CampaignCaption(int n, bool korean);

// ---- Trial tower ----
// Gems taken at the clear of a floor (what the lobby asks before that floor's launch).
using challengeentry::TrialTowerFee;

// ---- Phantasm towers ----
// Tower 1, 2 or 3 of a phantasm code (500001, 510001, 520001).
constexpr int PhantasmTower(int code) {
    const int k = (code - stagecode::kPhantasmCodes[0]) /
                      (stagecode::kPhantasmCodes[1] - stagecode::kPhantasmCodes[0]) +
                  1;
    return k < 1 ? 1 : (k > 3 ? 3 : k);
}

// ---- The campaign reward of a stage ----
// Reward code of a stage: 1 to 19 a box tier, 0 the hero book, 1000 the artifact book; `current` for a code
// the tables leave unchanged.
int RewardBoxCode(int stageCode, int current);
enum class RewardKind { Box, HeroBook, ArtifactBook };
// What a first three-star clear of the stage hands out.
RewardKind FirstThreeStarReward(int stageCode);
// Which of the three tier markers a reward code shows (0 to 2).
constexpr int SubTierMarker(int code) { return ((code - 1) % 3 + 3) % 3; }
// The preview icon of a reward code, and the box group's looping and opening animations ("" for none).
std::string PreviewIcon(int code);
std::string BoxShowAnimation(int tier);
std::string BoxOpenAnimation(int tier);

// Base amounts of a reward box tier (before the random extra); mithril is paid from tier 5 on.
struct BoxBases {
    int gold = 0;
    int exp = 0;
    int stones = 0;
    int evolve = 0;
    bool hasMithril = false;
    int mithril = 0;
    int gems = 0;
};
BoxBases RewardBoxBases(int tier);
// Largest random extra on a base: the whole part of base x 1.3 - base + 1, in single precision.
int RandomExtraMax(int base);
// Stone cells of the strength, dexterity and intelligence stones: u, u and S - 2u with u = S / 3.
std::array<int, 3> StoneSplit(int stones);
// Store key of the box's stone of an attribute (0 to 2): weapon (kind 1) or armour (kind 2).
std::string BoxStoneKey(int attribute, int kind);

// ---- Own-position line of the battle field and the phantasm towers ----
// The rank text for a 1-based rank against the position stored last time (0 or less: none).
std::string RankText(int rank, int previous, bool korean);

}  // namespace resultrules
