// The battle results' rules and tables: clear costs and pay, trial-tower trios and fees, reward boxes, rank
// lines.
#include "battle/GameManagerResultRules.h"

#include <string>

namespace resultrules {

// Elite codes pass the campaign test too, so 10 or 1 is chosen inside that branch. GameClearOn,
// BattleFieldClearOn and MtowerClearOn pass 1, 10, 20 and 30 as literals and the bonus payouts
// compare against these numbers, so a change here must be repeated there.
int ResultCode(int code) {
    if (IsCampaignCode(code)) return IsEliteCode(code) ? 10 : 1;
    if (IsSanctuaryCode(code)) return 2;
    if (IsExpDungeonCode(code)) return 3;
    if (IsGoldDungeonCode(code)) return 4;
    if (IsSmeltDungeonCode(code)) return 5;
    if (IsTrialTowerCode(code)) return 50;
    if (IsBattleFieldCode(code)) return 20;
    if (IsPhantasmCode(code)) return 30;
    return 0;
}

std::string CampaignCaption(int n, bool korean) {
    // Index 47 gives 3-7. Index 40 gives 2-20, since Chapter counts from n - 1 and so keeps a
    // twentieth stage in its own chapter.
    return std::to_string(Chapter(n)) + "-" + std::to_string(StageInChapter(n)) +
           (korean ? " 스테이지 클리어" : " STAGE CLEAR");
}

int RewardBoxCode(int code, int current) {
    const bool elite = stagecode::IsEliteCode(code) && stagecode::CampaignNumber(code) <= 600;
    if (!elite && (code < 1 || code > 600)) return current;
    const int n = stagecode::CampaignNumber(code);
    const int c = Chapter(n);
    const int s = StageInChapter(n);
    const bool last = s == 20;
    // Stages 5, 10 and 15; stage 20 is kept apart because the last stage has its own column in the
    // rows below.
    const bool fifth = s % 5 == 0 && !last;
    // Example: elite index 130 is chapter 7, stage 10, a fifth stage, so its tier is 7 + 4 = 11;
    // its neighbour 129 gives 10.
    if (elite) {
        if (c == 1) return last ? 0 : (fifth ? 5 : 4);
        if (c == 2) return last ? 0 : (fifth ? 6 : 5);
        if (c <= 15) return last ? 1000 : (fifth ? c + 4 : c + 3);
        return current;
    }
    if (c == 1) {
        if (last || s == 5) return 0;
        return fifth ? 2 : 1;
    }
    if (c <= 10) return last ? 0 : (fifth ? c + 1 : c);
    if (c <= 15) return last ? 1000 : (fifth ? 12 : 11);
    if (c <= 20) return last ? 1000 : (fifth ? 13 : 12);
    if (c <= 25) return last ? 1000 : (fifth ? 0 : 13);
    return last ? 1000 : (fifth ? 0 : 14);
}

RewardKind FirstThreeStarReward(int code) {
    const bool elite = code >= stagecode::kEliteOffset;
    const int c = Chapter(stagecode::CampaignNumber(code));
    if (code % 20 == 0) {
        if (elite) return RewardKind::ArtifactBook;
        return c <= 10 ? RewardKind::HeroBook : RewardKind::ArtifactBook;
    }
    // Must come before the general fifth-stage rule, which would give stage 5 a box because its
    // chapter is not above 20.
    if (code == 5) return RewardKind::HeroBook;
    if (code % 5 == 0) {
        if (elite) return RewardKind::Box;
        return c <= 20 ? RewardKind::Box : RewardKind::HeroBook;
    }
    return RewardKind::Box;
}

std::string PreviewIcon(int code) {
    if (code == 0) return "Icon/TreasureChest92";
    if (code == 1000) return "Icon/TreasureChest91";
    // Three tiers share a chest picture: 4 to 6 give 11, 10 to 12 give 31. The same sum would give
    // tiers 1 to 3 the default 01.
    if (code >= 4 && code <= 18) return "Icon/TreasureChest" + std::to_string((code - 1) / 3) + "1";
    return "Icon/TreasureChest01";
}

std::string BoxShowAnimation(int tier) {
    if (tier < 1 || tier > 18) return "";
    return "box0" + std::to_string((tier - 1) / 3 + 1) + "_show";
}

std::string BoxOpenAnimation(int tier) {
    if (tier < 1 || tier > 18) return "";
    return "box0" + std::to_string((tier - 1) / 3 + 1) + "_open";
}

namespace {

constexpr std::array<int, 15> kBoxGems = {5, 10, 15, 30, 50, 70, 90, 110, 130, 150, 170, 190, 210, 230, 250};

}  // namespace

BoxBases RewardBoxBases(int t) {
    BoxBases b;
    const int cube = t * t * t;
    const bool small = t < 4;
    b.gold = cube * (small ? 10 : 20) + 90;
    b.exp = cube * (small ? 5 : 10) + 45;
    b.stones = t + (cube + 100) / (small ? 10 : 5) - 4;
    b.evolve = t + (cube + 100) / (small ? 20 : 10) - 4;
    b.hasMithril = t >= 5;
    // Tier 5 comes to 5 + 125 / 10 - 17 = 0 in whole numbers, so its mithril is just the random
    // extra of 0 or 1.
    if (b.hasMithril) b.mithril = t + (t * t + 100) / 10 - 17;
    b.gems = t >= 1 && t <= 15 ? kBoxGems[static_cast<size_t>(t - 1)] : 0;
    return b;
}

int RandomExtraMax(int base) {
    // Each step rounds to single precision, as the box was balanced with.
    const float b = static_cast<float>(base);
    const float scaled = b * 1.3f;
    const float extra = scaled - b;
    const float plusOne = extra + 1.0f;
    // Base 100 gives 31 and base 0 gives 1: the added 1 lets even an empty base pay something.
    return static_cast<int>(plusOne);
}

std::array<int, 3> StoneSplit(int stones) {
    const int u = stones / 3;
    // The third cell takes the remainder, so the sum stays exact: 46 splits into 15, 15 and 16.
    return {u, u, stones - 2 * u};
}

std::string BoxStoneKey(int attribute, int kind) {
    // Slots 0 to 2 are weapon stones and 3 to 5 armour stones: attribute 1 of kind 2 gives
    // smeltStorn04.
    const int slot = attribute + (kind == 2 ? 3 : 0);
    return "smeltStorn0" + std::to_string(slot);
}

std::string RankText(int rank, int previous, bool korean) {
    const std::string r = std::to_string(rank);
    // Tested first, since any rank compared with a missing 0 would read as a drop.
    if (previous <= 0) return korean ? r + "위\n(New!)" : "Rank " + r + "\n(New!)";
    // A smaller number is the better rank: 3 after 7 shows a rise of 4.
    if (rank < previous) {
        const std::string d = std::to_string(previous - rank);
        return korean ? r + "위\n(▲" + d + "단계 상승)" : "Rank " + r + "(▲" + d + "up!)";
    }
    if (rank > previous) {
        const std::string d = std::to_string(rank - previous);
        return korean ? r + "위\n(▼" + d + "단계 하락)" : "Rank " + r + "(▼" + d + "drop!)";
    }
    return korean ? r + "위" : "Rank " + r;
}

}  // namespace resultrules
