// The artifacts' literal tables (ArtifactTablesData.cpp), read through ArtifactRules.
#pragma once
#include <array>
#include <string_view>

#include "heroes/ArtifactRules.h"

namespace artifactrules::data {

// How an active figure is written: "50%", "5s", "+3", or the bare number (mana).
enum class FigureUnit { Percent, Seconds, Levels, None };
struct Labels {
    std::string_view ko;
    std::string_view en;
};
struct Row {
    Labels labels;
    FigureUnit unit;
};

// Rank-up prices from rank 1 to 5.
extern const std::array<Price, 5> kRankUp;
// Artifacts 1 to 15.
extern const std::array<Row, 15> kRows;

}  // namespace artifactrules::data
