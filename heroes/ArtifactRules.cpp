// The artifact pop-up's texts and the rank-up prices; the figures are the battle's artifact-card values.
#include "heroes/ArtifactRules.h"

#include "battle/CardArtifactTable.h"
#include "battle/GameManagerStartRules.h"
#include "core/CatalogueTextsData.h"
#include "heroes/ArtifactTablesData.h"
#include "platform/engine/Format.h"

namespace artifactrules {
namespace {

namespace cat = core::catalogue;

// Turns an artifact id and rank into pop-up text and rank-up prices. Known and RowOf map the
// one-based id onto the zero-based kRows, and RowOf checks nothing itself, so callers test Known
// first. ValueColumn stacks the rank name, ActiveFigure and PassiveFigure in the same three-line
// order as LabelColumn, so the two columns line up side by side.
bool Known(int id) { return id >= 1 && id <= static_cast<int>(data::kRows.size()); }
const data::Row& RowOf(int id) { return data::kRows[static_cast<size_t>(id - 1)]; }

}  // namespace

Price RankUpPrice(int rank) {
    // Rank 1 reads entry 0 and rank 5 entry 4, the last; at rank 6 there is nothing left to buy,
    // so the price is all zeros.
    return rank >= 1 && rank < kMaxRank ? data::kRankUp[static_cast<size_t>(rank - 1)] : Price{};
}

std::string LabelColumn(int id, bool korean) {
    if (!Known(id)) return {};
    const data::Labels& l = RowOf(id).labels;
    return std::string(korean ? l.ko : l.en);
}

std::string Description(int id, bool korean) {
    const cat::IdText* active = cat::Find(cat::ArtifactInfos(), id);
    if (!Known(id) || active == nullptr) return {};
    // The passive text is chosen by the artifact's attribute, not its id, so artifacts of one
    // attribute share it.
    const cat::IdText& passive = cat::kArtifactPassives[static_cast<size_t>(startrules::ArtifactAttribute(id))];
    std::string text(korean ? cat::kActiveSkillKorean : cat::kActiveSkillEnglish);
    text += korean ? active->ko : active->en;
    text += "\n";
    text += korean ? cat::kPassiveSkillKorean : cat::kPassiveSkillEnglish;
    text += korean ? passive.ko : passive.en;
    return text;
}

std::string ActiveFigure(int id, int rank) {
    if (!Known(id) || rank < 1 || rank > kMaxRank) return {};
    const std::string value =
        engine::format::Float(artifacttable::Value(id, startrules::ArtifactRankCode(rank)));
    switch (RowOf(id).unit) {
        case data::FigureUnit::Percent:
            return value + "%";
        case data::FigureUnit::Seconds:
            return value + "s";
        case data::FigureUnit::Levels:
            return "+" + value;
        case data::FigureUnit::None:
            break;
    }
    return value;
}

std::string PassiveFigure(int rank) {
    if (rank < 1 || rank > kMaxRank) return {};
    return engine::format::Float(startrules::ArtifactPassiveBonus(startrules::ArtifactRankCode(rank))) + "%";
}

std::string ValueColumn(int id, int rank, const std::string& rankName) {
    if (!Known(id) || rank < 0 || rank > kMaxRank + 1) return {};
    // Rank 7 stands for the step after the last rank; the dashes keep three lines.
    if (rank > kMaxRank) return "-\n-\n-";
    // ActiveFigure and PassiveFigure return empty text at rank 0, so dashes are written here
    // instead.
    if (rank == 0) return rankName + "\n-\n-";
    return rankName + "\n" + ActiveFigure(id, rank) + "\n" + PassiveFigure(rank);
}

}  // namespace artifactrules
