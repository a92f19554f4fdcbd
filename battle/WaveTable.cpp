// Lookup of a wave's monster list by stage code and wave.
#include "battle/WaveTable.h"

#include "battle/WaveTableData.h"
#include "core/StageCode.h"

namespace {

namespace data = wave_table_data;

// Turns a stage code and a wave into one index over all stored lists, then cuts that list out of a
// shared code array. ListIndex tries the code ranges family by family and yields kNoList when none
// fits; Find passes the result on to StoredList, whose bounds check turns kNoList into an empty
// span. GetList copies what Find sees, and HasList stops at the index.
constexpr int kNoList = -1;

constexpr int kEliteOffset = stagecode::kEliteOffset;
constexpr int kCampaignStages = 600;
constexpr int kCampaignBaseStages = 200;
constexpr int kCampaignWaves = 3;
constexpr int kSanctuaryBase = stagecode::kSanctuaryBase;
constexpr int kSanctuaryFloors = 50;
constexpr int kExperienceBase = stagecode::kExpDungeonBase;
constexpr int kGoldBase = stagecode::kGoldDungeonBase;
constexpr int kSmeltingBase = stagecode::kSmeltDungeonBase;
constexpr int kDungeonLevels = 40;
constexpr int kBattleFieldCode = stagecode::kBattleFieldCode;
constexpr int kBattleFieldWaves = 27;
// A reference to the array rather than a pointer, so std::size still works on it and a change in
// the number of codes fails to compile.
constexpr const int (&kPhantasmCodes)[3] = stagecode::kPhantasmCodes;
constexpr int kPhantasmWaves = 20;
constexpr const int (&kTrialBases)[4] = stagecode::kTrialTowerBases;
constexpr int kTrialFloors = 40;

// Position 1 to count of a code in the range just above base, or 0 outside it (no overflow for any code).
int IndexAbove(int stageCode, int base, int count) {
    // Subtracts only once the code is known to lie above base. With base 50000 and count 600,
    // 50001 gives 1, 50600 gives 600 and 50601 gives 0.
    return (stageCode > base && stageCode <= base + count) ? stageCode - base : 0;
}

// Index of the stored list for a key, or kNoList.
int ListIndex(int stageCode, int wave) {
    // The elite campaign replays the campaign's waves.
    if (IndexAbove(stageCode, kEliteOffset, kCampaignStages) != 0) stageCode -= kEliteOffset;

    if (stageCode >= 1 && stageCode <= kCampaignStages) {
        if (wave < 1 || wave > kCampaignWaves) return kNoList;
        // The 600 stages repeat the lists of the first 200. Stage 437 wave 2 has base (436 % 200)
        // + 1 = 37, so its index is 0 + 36 * 3 + 1 = 109.
        const int base = (stageCode - 1) % kCampaignBaseStages + 1;
        return data::kCampaignFirst + (base - 1) * kCampaignWaves + (wave - 1);
    }
    if (const int floor = IndexAbove(stageCode, kSanctuaryBase, kSanctuaryFloors); floor != 0) {
        // The wave is not looked at here, nor for the dungeons and trial towers below: every wave
        // number gets the same list.
        return data::kSanctuaryFirst + (floor - 1);
    }
    if (const int level = IndexAbove(stageCode, kExperienceBase, kDungeonLevels); level != 0) {
        return data::kExperienceFirst + data::kExperienceListOfLevel[level - 1];
    }
    if (const int level = IndexAbove(stageCode, kGoldBase, kDungeonLevels); level != 0) {
        return data::kGoldFirst + data::kGoldListOfLevel[level - 1];
    }
    if (const int level = IndexAbove(stageCode, kSmeltingBase, kDungeonLevels); level != 0) {
        return data::kSmeltingFirst + data::kSmeltingListOfLevel[level - 1];
    }
    if (stageCode == kBattleFieldCode) {
        if (wave < 1 || wave > kBattleFieldWaves) return kNoList;
        return data::kBattleFieldFirst + (wave - 1);
    }
    for (int tower = 0; tower < static_cast<int>(std::size(kPhantasmCodes)); ++tower) {
        if (stageCode != kPhantasmCodes[tower]) continue;
        if (wave < 1 || wave > kPhantasmWaves) return kNoList;
        // Code 510001 is tower 1, so its wave 5 is list 744 + 1 * 20 + 4 = 768.
        return data::kPhantasmFirst + tower * kPhantasmWaves + (wave - 1);
    }
    for (const int base : kTrialBases) {
        if (const int floor = IndexAbove(stageCode, base, kTrialFloors); floor != 0) {
            // All four bases lead to the same 40 lists; only the floor counts.
            return data::kTrialFirst + (floor - 1);
        }
    }
    return kNoList;
}

}  // namespace

std::span<const int> WaveTable::Find(int stageCode, int wave) {
    return StoredList(ListIndex(stageCode, wave));
}

std::vector<int> WaveTable::GetList(int stageCode, int wave) {
    const std::span<const int> list = Find(stageCode, wave);
    return std::vector<int>(list.begin(), list.end());
}

// Tells a missing key from a stored list that is empty, which Find alone cannot.
bool WaveTable::HasList(int stageCode, int wave) { return ListIndex(stageCode, wave) != kNoList; }

int WaveTable::StoredListCount() { return data::kListCount; }

std::span<const int> WaveTable::StoredList(int index) {
    if (index < 0 || index >= data::kListCount) return {};
    const int first = data::kListStart[index];
    // The last list needs this entry too, which is why kListStart holds kListCount + 1 values.
    const int last = data::kListStart[index + 1];
    return std::span<const int>(data::kCodes + first, static_cast<std::size_t>(last - first));
}
