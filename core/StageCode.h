// The stage code's range tests: which mode a stage code belongs to.
#pragma once

namespace stagecode {

constexpr bool In(int code, int lo, int hi) { return code >= lo && code <= hi; }

// Campaign, normal and elite: stage number = code mod 50000.
constexpr bool IsCampaignCode(int code) { return In(code, 1, 99999); }
constexpr bool IsEliteCode(int code) { return In(code, 50001, 99999); }
constexpr bool IsSanctuaryCode(int code) { return In(code, 100001, 199999); }
constexpr bool IsExpDungeonCode(int code) { return In(code, 200001, 209999); }
constexpr bool IsGoldDungeonCode(int code) { return In(code, 210001, 219999); }
constexpr bool IsSmeltDungeonCode(int code) { return In(code, 220001, 229999); }
constexpr bool IsBattleFieldCode(int code) { return In(code, 400001, 499999); }
constexpr bool IsPhantasmCode(int code) { return In(code, 500001, 599999); }
constexpr bool IsTrialTowerCode(int code) { return In(code, 600001, 699999); }

}  // namespace stagecode
