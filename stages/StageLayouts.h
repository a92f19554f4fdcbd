// The stage layouts of every mode (path, connectors, platforms, markers) and which stage code builds which.
#pragma once
#include <span>
#include <string_view>
#include <vector>

#include "core/StageCode.h"
#include "stages/GridPos.h"
#include "stages/MovePath.h"

// Where a layout's road connectors stand: on the midpoints of the path's steps, in walk order.
enum class ConnectorRule {
    SkipFirstAndLast,  // every step but the first and the last: n - 3 (layouts with an end marker)
    SkipFirst,         // every step but the first: n - 2 (looping layouts, no end marker)
    Listed,            // the layout lists its own
    None,              // no connectors at all
};

// One entry of the layout table. Fixed data; nothing changes it at run time.
struct StageLayout {
    std::string_view name;  // "campaign 7", "trial 630001", ... (logs and tests)
    MovePath start;         // first path point
    std::string_view walk;  // runs of unit steps from start: "R5 U3 L5" (R x+1, L x-1, U y+1, D y-1)
    std::span<const MovePath> listedPath;  // the whole path, for the one layout that jumps (walk then empty)
    std::span<const GridPos> platforms;    // creation and numbering order
    std::span<const GridPos> elitePlatforms;  // campaign layouts: the set elite codes use instead
    ConnectorRule connectorRule;
    std::span<const GridPos> listedConnectors;  // ConnectorRule::Listed only
    bool hasStartMarker;
    GridPos startMarker;
    bool hasEndMarker;  // the end marker stands on the last path point
};

// What a stage code builds: the entry (none for a code outside every family), the code with 50000 taken off
// elite codes, and whether the elite platform set applies.
struct LayoutChoice {
    const StageLayout* layout = nullptr;
    int stageNum = 0;
    bool elite = false;
};

namespace StageLayouts {

inline constexpr int kCampaignLayoutCount = 40;
inline constexpr int kSanctuaryLayoutCount = 5;
inline constexpr int kEliteOffset = stagecode::kEliteOffset;

// The table itself; a number outside the table gives nullptr.
const StageLayout* Campaign(int layoutNumber);   // 1 to 40
const StageLayout* Sanctuary(int layoutNumber);  // 1 to 5
const StageLayout* Phantasm(int base);           // 500001, 510001, 520001
const StageLayout* Trial(int base);              // 600001, 610001, 620001, 630001
const StageLayout& ExperienceDungeon();
const StageLayout& GoldDungeon();
const StageLayout& SmeltingDungeon();
const StageLayout& BattleField();
// All 56 entries, campaign 1 to 40 first, then sanctuary 1 to 5, then the others.
std::vector<const StageLayout*> All();

// Elite campaign codes are 50001 to 99999.
constexpr bool IsEliteCode(int stageCode) { return stagecode::IsEliteCode(stageCode); }
// Selects the entry for a stage code; elite codes look up code - 50000 and take the elite platforms.
LayoutChoice Choose(int stageCode);

// The path points in walk order.
std::vector<MovePath> PathOf(const StageLayout& layout);
// The road connectors in creation order.
std::vector<GridPos> ConnectorsOf(const StageLayout& layout);
// The platforms in creation order: the elite set when asked for and the entry has one.
std::span<const GridPos> PlatformsOf(const StageLayout& layout, bool elite);

}  // namespace StageLayouts
