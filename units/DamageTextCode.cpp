// The floating combat labels by text code: their words in both languages, size and colour.
#include "units/DamageTextCode.h"

#include <algorithm>
#include <array>

namespace {

// Maps a numeric text code to a floating combat label: its words, size and colour. Text and Colour
// both go through Find, a binary search over this table, and fall back to defaults when the code
// has no row; FontSize works from the number alone. The rows must stay in rising code order
// without duplicates, or Find misses labels. The array size must equal the row count: a larger
// size would append zeroed rows with code 0 and null words after 1002, breaking that order.
constexpr std::array<DamageTextRow, 54> kRows{{
    {0, "-", "-", true, "", 255, 255, 255},
    {1, "치명타\n-", "Critical\n-", true, "", 255, 192, 57},
    {2, "관통\n-", "Pierce\n-", true, "", 255, 125, 247},
    {3, "블럭\n-", "Blocked\n-", true, "", 117, 192, 255},
    {4, "회피", "Dodged", false, "", 120, 255, 228},
    {5, "필살기\n-", "Skill Dmg\n-", true, "", 255, 66, 57},
    {6, "아머 브레이크\n-", "Armor Break\n-", true, "", 117, 192, 255},
    {7, "필살기\n-", "Skill Dmg\n-", true, "", 255, 66, 57},
    {11, "침묵", "Silence", false, "", 255, 255, 255},
    {12, "속박", "Chain", false, "", 250, 77, 226},
    {13, "기절", "Stun", false, "", 255, 129, 64},
    {14, "슬립", "Sleep", false, "", 129, 255, 67},
    {15, "공포", "Fear", false, "", 207, 136, 228},
    {16, "텔레포트", "Teleport", false, "", 207, 136, 228},
    {101, "피해량\n+", "Damage\n+", true, "%", 253, 255, 114},
    {102, "공격속도\n+", "Atk Spd\n+", true, "%", 253, 255, 114},
    {103, "공격거리\n+", "Atk Rng\n+", true, "%", 253, 255, 114},
    {104, "치명타율\n+", "Critical\n+", true, "%", 253, 255, 114},
    {105, "치명피해\n+", "Cri Dmg\n+", true, "%", 253, 255, 114},
    {106, "관통률\n+", "Pierce\n+", true, "%", 253, 255, 114},
    {107, "쿨타임\n-", "CoolTime\n-", true, "s", 253, 255, 114},
    {111, "이동속도\n+", "Mv Spd\n+", true, "%", 253, 255, 114},
    {112, "방어도\n+", "Def\n+", true, "%", 253, 255, 114},
    {113, "블럭율\n+", "Block\n+", true, "%", 253, 255, 114},
    {114, "회피율\n+", "Agi\n+", true, "%", 253, 255, 114},
    {201, "무적", "Perfect\nShield", false, "", 255, 255, 0},
    {202, "보호막\n-", "Shield\n-", true, "", 136, 145, 255},
    {203, "보호막\n+", "Shield\n+", true, "", 136, 145, 255},
    {204, "상태이상\n면역", "CC\nProtection", false, "", 106, 255, 81},
    {205, "마나회복\n+", "Mana\n+", true, "", 136, 145, 255},
    {206, "침묵\n면역", "Silence\nProtection", false, "", 106, 255, 81},
    {207, "속박\n면역", "Chain\nProtection", false, "", 106, 255, 81},
    {208, "기절\n면역", "Stun\nProtection", false, "", 106, 255, 81},
    {209, "슬립\n면역", "Sleep\nProtection", false, "", 106, 255, 81},
    {210, "공포\n면역", "Fear\nProtection", false, "", 106, 255, 81},
    {211, "디버프\n면역", "Debuff\nProtection", false, "", 106, 255, 81},
    {301, "원형베기", "Slash", false, "", 255, 192, 57},
    {302, "더블샷", "Double\nShot", false, "", 255, 192, 57},
    {303, "멀티샷", "Multy\nShot", false, "", 255, 192, 57},
    {304, "더블어택", "Double\nSting", false, "", 255, 192, 57},
    {305, "마나폭발", "Mana\nExplosion", false, "", 255, 192, 57},
    {306, "폭탄폭발", "Bomb\nExplosion", false, "", 255, 192, 57},
    {401, "피해량\n-", "Damage\n-", true, "%", 255, 112, 112},
    {402, "이동속도\n-", "Mv Spd\n-", true, "%", 255, 112, 112},
    {403, "블럭율\n-", "Block\n-", true, "%", 255, 112, 112},
    {404, "회피율\n-", "Agi\n-", true, "%", 255, 112, 112},
    {405, "공격속도\n-", "Atk Spd\n-", true, "%", 255, 112, 112},
    {406, "공격거리\n-", "Atk Rng\n-", true, "%", 255, 112, 112},
    {407, "적 방어\n-", "Enemy Def\n-", true, "%", 255, 112, 112},
    {408, "방어\n-", "Def\n-", true, "%", 255, 112, 112},
    {501, "적 공포\n", "Enemy Fear\n", true, "s", 207, 136, 228},
    {700, "회복\n+", "Heal\n+", true, "", 106, 255, 81},
    {1001, "오토스킬", "Auto\nSkill", false, "", 79, 239, 35},
    {1002, "액티브\n스킬", "Active\nSkill", false, "", 255, 211, 0},
}};

// Scales 0 to 255 onto 0 to 1 with full opacity: 255 gives 1.0 and 57 gives about 0.224. Dividing
// by a float keeps the fraction.
constexpr engine::Color FromBytes(unsigned char r, unsigned char g, unsigned char b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            1.0f};
}

}  // namespace

namespace DamageTextCode {

// The span views the static table without copying it, so it stays valid for the whole run.
std::span<const DamageTextRow> Rows() { return kRows; }

// The returned pointer leads into the static table, so callers may keep it and must not free it.
const DamageTextRow* Find(int code) {
    auto it = std::lower_bound(kRows.begin(), kRows.end(), code,
                               [](const DamageTextRow& row, int c) { return row.code < c; });
    // lower_bound gives the first row whose code is not below the one asked for, so both tests are
    // needed. Code 8 lands on row 11 and fails the comparison; code 2000 lands on the end, which
    // must not be dereferenced.
    return it != kRows.end() && it->code == code ? &*it : nullptr;
}

// The sign comes from the row's words, not from value: code 101 with 20 in English gives "Damage",
// a line break and "+20%".
std::string Text(int code, int value, bool korean) {
    const DamageTextRow* row = Find(code);
    if (row == nullptr) {
        std::string text = "-";
        text += std::to_string(value);
        return text;
    }
    std::string text = korean ? row->korean : row->english;
    // Labels without a value ignore the argument: code 4 with 35 still reads "Dodged".
    if (row->withValue) {
        text += std::to_string(value);
        text += row->suffix;
    }
    return text;
}

// Does not consult the table, so a code without a row can still get the large size: 10 gives 50,
// while 0 gives 40.
int FontSize(int code) {
    if ((code >= 1 && code <= 19) || (code >= 201 && code <= 209)) return 50;
    if (code == 1001) return 30;
    return 40;
}

// A listed row wins over the ranges below, which serve codes without one: 150 takes the yellow of
// the 101 to 199 range, 409 the red of its range, and 999 the final orange.
engine::Color Colour(int code) {
    if (const DamageTextRow* row = Find(code)) return FromBytes(row->r, row->g, row->b);
    if (code >= 101 && code <= 199) return FromBytes(253, 255, 114);
    if (code >= 401 && code <= 409) return FromBytes(255, 112, 112);
    if (code == 0) return FromBytes(255, 255, 255);
    return FromBytes(255, 192, 57);
}

}  // namespace DamageTextCode
