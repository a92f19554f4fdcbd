// The monsters' literal balance data: stat rows by monster code, level lists, size classes and model factors.
#pragma once
#include <array>
#include <cstdint>
#include <span>

// Immunity flags of a stat row.
enum MonsterImmunity : uint8_t {
    kImmuneSilence = 1 << 0,
    kImmuneBondage = 1 << 1,
    kImmuneFaint = 1 << 2,
    kImmuneSleep = 1 << 3,
    kImmuneFear = 1 << 4,
    kImmuneAllControl = 1 << 5,  // every crowd control (bCCProtection)
    kImmuneDebuffs = 1 << 6,     // every debuff (bDebuffProtection)
};

// One monster code's own values. Ranges of 0 are unset.
struct MonsterStatRow {
    int code;
    float hpStep;  // hit points per level
    float def;
    float block;  // percent
    float dodge;  // percent
    float mvSpd;  // path segments per second
    float sizeNum;
    float aSkillCoolTime;  // 0: no skill
    float debuffAtkBulletMax;
    float damage;       // to the gate
    float damageTower;  // to a blocker tower on contact
    float atkRng;
    float aSkillRng;
    uint8_t immunity;  // MonsterImmunity flags
    float modelFactor;
};

// The display values of one size class.
struct MonsterSizeRow {
    int monBoss;
    int sizeNum;  // 0: every size class
    float sizePosY;
    float ccEfPosY;
    float sizeScale;
    float sizeMultiplier;
};

struct MonsterModelFactorRow {
    int code;
    float factor;
};

namespace monster_table_data {
extern const std::array<int, 88> kKinds;
extern const std::array<int, 19> kFieldBossCodes;
extern const std::array<MonsterStatRow, 283> kStatRows;
extern const std::array<int, 50> kSanctuaryLevels;
extern const std::array<int, 40> kDungeonLevels;
extern const std::array<int, 27> kBattleFieldLevels;
extern const std::array<int, 20> kPhantasmLevels;
extern const std::array<int, 40> kTrialLevels;
extern const std::array<MonsterSizeRow, 14> kSizeRows;
extern const std::array<MonsterModelFactorRow, 71> kModelFactorRows;
}  // namespace monster_table_data

namespace MonsterTable {

// Monster code ranges: kind, kind + 2000 elite, kind + 3000 boss, 501 to 1999 field bosses.
inline constexpr int kEliteOffset = 2000;
inline constexpr int kBossOffset = 3000;
inline constexpr int kFieldBossFirst = 501;
inline constexpr int kFieldBossLast = 1999;

// The 88 monster kinds and the 19 field-boss codes, ascending.
std::span<const int> Kinds();
std::span<const int> FieldBossCodes();

// Every stat row, sorted by code.
std::span<const MonsterStatRow> StatRows();

// The row of a monster code, or nullptr for a code that names no monster.
const MonsterStatRow* FindStats(int code);

// Model scale factor of a kind or field-boss code (1 for codes not listed); elites and bosses use their
// kind's.
float ModelFactor(int code);

// Size-class display values of a boss kind, or nullptr where the defaults stay.
const MonsterSizeRow* FindSize(int monBoss, int sizeNum);

// Level lists, entry 1 first; 0 outside the list.
int SanctuaryLevel(int floor);
int DungeonLevel(int level);
int BattleFieldLevel(int wave);
int PhantasmLevel(int wave);
int TrialLevel(int floor);

}  // namespace MonsterTable
