// The artifacts' rank-up prices and the artifact pop-up's texts: label columns, descriptions and the
// figures of each rank.
#pragma once
#include <string>

namespace artifactrules {

inline constexpr int kMaxRank = 6;
inline constexpr int kUnlockPieces = 5;

struct Price {
    int pieces = 0;
    int mithril = 0;
    int gold = 0;
};
// The rank-up from rank 1 to 5; all 0 for any other rank.
Price RankUpPrice(int rank);

// The three-line label column of artifact 1 to 15 (rank, active figure, passive damage); empty otherwise.
std::string LabelColumn(int id, bool korean);
// The active and passive skill of artifact 1 to 15 under their coloured headings; empty otherwise.
std::string Description(int id, bool korean);
// The active figure of an artifact at rank 1 to 6 as the pop-up writes it: "50%", "2.5s", "+3" or "260".
std::string ActiveFigure(int id, int rank);
// The passive damage figure at rank 1 to 6: "5%" to "30%".
std::string PassiveFigure(int rank);
// A value column: the rank name, then "\n" + active figure + "\n" + passive figure ("\n-\n-" at rank 0);
// past rank 6 it is "-\n-\n-". Empty for ids outside 1 to 15 or ranks above 7.
std::string ValueColumn(int id, int rank, const std::string& rankName);

}  // namespace artifactrules
