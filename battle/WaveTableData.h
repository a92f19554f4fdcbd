// Layout of the stored monster lists that WaveTable looks up; the lists in WaveTableData.cpp are the
// source of truth, guarded by tests/battle/WaveTableTest.cpp.
#pragma once

namespace wave_table_data {

inline constexpr int kListCount = 844;
inline constexpr int kCodeCount = 14275;

// Index of the first stored list of each family.
inline constexpr int kCampaignFirst = 0;     // base stages 1 to 200, three waves each
inline constexpr int kSanctuaryFirst = 600;  // floors 1 to 50
inline constexpr int kExperienceFirst = 650;
inline constexpr int kGoldFirst = 681;
inline constexpr int kSmeltingFirst = 711;
inline constexpr int kBattleFieldFirst = 717;  // waves 1 to 27
inline constexpr int kPhantasmFirst = 744;     // towers 500001, 510001, 520001, 20 waves each
inline constexpr int kTrialFirst = 804;        // floor indexes 1 to 40

// Every stored list back to back: list i is kCodes[kListStart[i]] up to kCodes[kListStart[i + 1]].
extern const int kCodes[kCodeCount];
extern const int kListStart[kListCount + 1];

// Dungeon level 1 to 40 (entry level - 1): which of the family's stored lists it plays.
extern const unsigned char kExperienceListOfLevel[40];
extern const unsigned char kGoldListOfLevel[40];
extern const unsigned char kSmeltingListOfLevel[40];

}  // namespace wave_table_data
