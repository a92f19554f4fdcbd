// Choice of a stage layout by stage code, and the path, connectors and platforms an entry stands for.
#include "stages/StageLayouts.h"

namespace StageLayouts {

namespace {

// Maps a stage code to one entry of the layout table and expands that entry into path points,
// connector positions and platforms. Choose takes off the elite offset before LayoutFor tests the
// code families in turn, so an elite code shares its entry with the normal one. ConnectorsOf works
// on the points PathOf produces, while PlatformsOf only picks one of two lists.
constexpr int kTrialFloors = 40;

const StageLayout* LayoutFor(int stageNum) {
    // Codes 1 to 600 run through the 40 campaign layouts three times, five stages per layout: 7
    // gives 6 / 5 + 1 = 2, 200 gives 40, and 201 starts again at 1.
    if (stageNum >= 1 && stageNum <= 600) return Campaign((stageNum - 1) % 200 / 5 + 1);
    if (stagecode::IsSanctuaryCode(stageNum) && stagecode::SanctuaryFloor(stageNum) <= 50)
        return Sanctuary((stagecode::SanctuaryFloor(stageNum) - 1) % 5 + 1);
    if (stagecode::IsExpDungeonCode(stageNum)) return &ExperienceDungeon();
    if (stagecode::IsGoldDungeonCode(stageNum)) return &GoldDungeon();
    if (stagecode::IsSmeltDungeonCode(stageNum)) return &SmeltingDungeon();
    if (stagecode::IsBattleFieldCode(stageNum)) return &BattleField();
    if (const StageLayout* phantasm = Phantasm(stageNum)) return phantasm;
    // The base itself is excluded; the 40 codes after it share one entry, looked up by the first
    // of them.
    for (int floor0 : stagecode::kTrialTowerBases)
        if (stageNum > floor0 && stageNum <= floor0 + kTrialFloors) return Trial(floor0 + 1);
    return nullptr;
}

}  // namespace

LayoutChoice Choose(int stageCode) {
    LayoutChoice choice;
    choice.elite = IsEliteCode(stageCode);
    choice.stageNum = choice.elite ? stageCode - kEliteOffset : stageCode;
    choice.layout = LayoutFor(choice.stageNum);
    return choice;
}

std::vector<MovePath> PathOf(const StageLayout& layout) {
    if (!layout.listedPath.empty()) return {layout.listedPath.begin(), layout.listedPath.end()};
    // The start counts as a point, so "R5 U3 L5" gives 1 + 13 = 14 points.
    std::vector<MovePath> path{layout.start};
    MovePath at = layout.start;
    std::string_view walk = layout.walk;
    std::size_t i = 0;
    while (i < walk.size()) {
        const char dir = walk[i++];
        int count = 0;
        while (i < walk.size() && walk[i] >= '0' && walk[i] <= '9') count = count * 10 + (walk[i++] - '0');
        int dx = 0, dy = 0;
        switch (dir) {
            case 'R':
                dx = 1;
                break;
            case 'L':
                dx = -1;
                break;
            case 'U':
                dy = 1;
                break;
            case 'D':
                dy = -1;
                break;
            default:
                continue;  // the space between runs
        }
        for (int step = 0; step < count; ++step) {
            at = {at.x + dx, at.y + dy};
            path.push_back(at);
        }
    }
    return path;
}

std::vector<GridPos> ConnectorsOf(const StageLayout& layout) {
    if (layout.connectorRule == ConnectorRule::Listed)
        return {layout.listedConnectors.begin(), layout.listedConnectors.end()};
    if (layout.connectorRule == ConnectorRule::None) return {};
    const std::vector<MovePath> path = PathOf(layout);
    // Steps p(first) -> p(first+1) up to p(last-1) -> p(last).
    const std::size_t first = 1;
    // With 14 points, SkipFirstAndLast gives 11 connectors and SkipFirst 12. For a one-point path
    // size() - 2 wraps to a huge value, and only the i + 1 < path.size() test keeps the loop
    // inside the path.
    const std::size_t last =
        layout.connectorRule == ConnectorRule::SkipFirstAndLast ? path.size() - 2 : path.size() - 1;
    std::vector<GridPos> connectors;
    for (std::size_t i = first; i < last && i + 1 < path.size(); ++i) {
        connectors.push_back({(path[i].x + path[i + 1].x) * 0.5f, (path[i].y + path[i + 1].y) * 0.5f});
    }
    return connectors;
}

std::span<const GridPos> PlatformsOf(const StageLayout& layout, bool elite) {
    if (elite && !layout.elitePlatforms.empty()) return layout.elitePlatforms;
    return layout.platforms;
}

}  // namespace StageLayouts
