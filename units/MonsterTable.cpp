// Look-ups into the monsters' literal balance data.
#include "units/MonsterTable.h"

#include <algorithm>

namespace MonsterTable {

namespace {

template <size_t N>
int ListEntry(const std::array<int, N>& list, int entry) {
    // Entries count from 1, so of the 40 dungeon levels entry 40 reads index 39, while 0 and 41
    // both give 0. The test has to come before the cast, where an entry of 0 would wrap to a huge
    // index.
    if (entry < 1 || entry > static_cast<int>(N)) return 0;
    return list[static_cast<size_t>(entry - 1)];
}

}  // namespace

std::span<const int> Kinds() { return monster_table_data::kKinds; }

std::span<const int> FieldBossCodes() { return monster_table_data::kFieldBossCodes; }

std::span<const MonsterStatRow> StatRows() { return monster_table_data::kStatRows; }

const MonsterStatRow* FindStats(int code) {
    const auto& rows = monster_table_data::kStatRows;
    // The binary search relies on kStatRows ascending by code; a row out of order could be missed.
    auto it = std::lower_bound(rows.begin(), rows.end(), code,
                               [](const MonsterStatRow& row, int c) { return row.code < c; });
    // For an unlisted code the search stops at the next higher row, hence the equality check. The
    // end test goes first because end cannot be dereferenced.
    if (it == rows.end() || it->code != code) return nullptr;
    return &*it;
}

float ModelFactor(int code) {
    for (const auto& row : monster_table_data::kModelFactorRows) {
        // The code is compared as passed, with no elite or boss offset taken off.
        if (row.code == code) return row.factor;
    }
    return 1.0f;
}

const MonsterSizeRow* FindSize(int monBoss, int sizeNum) {
    for (const auto& row : monster_table_data::kSizeRows) {
        // The first match wins, so a sizeNum 0 row hides later rows of the same monBoss.
        if (row.monBoss == monBoss && (row.sizeNum == 0 || row.sizeNum == sizeNum)) return &row;
    }
    return nullptr;
}

int SanctuaryLevel(int floor) { return ListEntry(monster_table_data::kSanctuaryLevels, floor); }
int DungeonLevel(int level) { return ListEntry(monster_table_data::kDungeonLevels, level); }
int BattleFieldLevel(int wave) { return ListEntry(monster_table_data::kBattleFieldLevels, wave); }
int PhantasmLevel(int wave) { return ListEntry(monster_table_data::kPhantasmLevels, wave); }
int TrialLevel(int floor) { return ListEntry(monster_table_data::kTrialLevels, floor); }

}  // namespace MonsterTable
