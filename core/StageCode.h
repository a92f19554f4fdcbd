// The stage code: which mode a code belongs to, and where each mode's codes start.
#pragma once

namespace stagecode {

constexpr bool In(int code, int lo, int hi) { return code >= lo && code <= hi; }

// Where the modes' codes start: elite stage n is kEliteOffset + n, sanctuary floor f is kSanctuaryBase + f,
// dungeon level l is its dungeon's base + l, trial-tower floor f of a season is that season's base + f.
inline constexpr int kEliteOffset = 50000;
inline constexpr int kSanctuaryBase = 100000;
inline constexpr int kExpDungeonBase = 200000;
inline constexpr int kGoldDungeonBase = 210000;
inline constexpr int kSmeltDungeonBase = 220000;
inline constexpr int kBattleFieldCode = 400001;
inline constexpr int kPhantasmCodes[3] = {500001, 510001, 520001};            // towers 1 to 3
inline constexpr int kTrialTowerBases[4] = {600000, 610000, 620000, 630000};  // by season mod 4: 1, 2, 3, 0

// Campaign, normal and elite: stage number = code mod 50000.
constexpr bool IsCampaignCode(int code) { return In(code, 1, 99999); }
constexpr bool IsEliteCode(int code) { return In(code, 50001, 99999); }
constexpr bool IsSanctuaryCode(int code) { return In(code, 100001, 199999); }
constexpr bool IsExpDungeonCode(int code) { return In(code, 200001, 209999); }
constexpr bool IsGoldDungeonCode(int code) { return In(code, 210001, 219999); }
constexpr bool IsSmeltDungeonCode(int code) { return In(code, 220001, 229999); }
// The dungeons' family of codes (experience, gold and smelting dungeon, and codes after them).
constexpr bool IsDungeonCode(int code) { return In(code, 200001, 299999); }
constexpr bool IsBattleFieldCode(int code) { return In(code, 400001, 499999); }
constexpr bool IsPhantasmCode(int code) { return In(code, 500001, 599999); }
// The battle field and the phantasm towers: runs of waves against the clock, scored.
constexpr bool IsWaveRunCode(int code) { return In(code, 400001, 599999); }
constexpr bool IsTrialTowerCode(int code) { return In(code, 600001, 699999); }

// The campaign stage number of a campaign or elite code.
constexpr int CampaignNumber(int code) { return code % kEliteOffset; }
// The floor of a sanctuary code.
constexpr int SanctuaryFloor(int code) { return code - kSanctuaryBase; }
// The level of an experience, gold or smelting dungeon code; 0 for any other code.
constexpr int DungeonLevel(int code) {
    if (IsExpDungeonCode(code)) return code - kExpDungeonBase;
    if (IsGoldDungeonCode(code)) return code - kGoldDungeonBase;
    if (IsSmeltDungeonCode(code)) return code - kSmeltDungeonBase;
    return 0;
}

}  // namespace stagecode
