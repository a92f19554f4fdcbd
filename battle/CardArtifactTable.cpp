// The artifact cards' values, artifact by artifact, for the card ranks 2, 4, 6, 8, 10 and 12.
#include "battle/CardArtifactTable.h"

namespace artifacttable {

namespace {

// clang-format off
constexpr float kValues[15][6] = {
    {50, 80, 110, 140, 170, 200},          // 1: damage to every monster, % over the heroes' base damage
    {5, 6, 7, 8, 9, 10},                   // 2: sleep, s
    {30, 40, 50, 60, 70, 80},              // 3: slow, %
    {1, 2, 3, 4, 5, 6},                    // 4: strength hero, levels
    {1, 2, 3, 4, 5, 6},                    // 5: dexterity hero, levels
    {1, 2, 3, 4, 5, 6},                    // 6: intelligence hero, levels
    {2.5f, 3, 3.5f, 4, 4.5f, 5},           // 7: faint, s
    {2.5f, 3, 3.5f, 4, 4.5f, 5},           // 8: damage each second, % of the maximum hit points
    {2.5f, 3, 3.5f, 4, 4.5f, 5},           // 9: fear, s
    {1, 2, 3, 4, 5, 6},                    // 10: strength hero card, extra levels
    {1, 2, 3, 4, 5, 6},                    // 11: dexterity hero card, extra levels
    {1, 2, 3, 4, 5, 6},                    // 12: intelligence hero card, extra levels
    {5, 6, 7, 8, 9, 10},                   // 13: silence, s
    {5, 6, 7, 8, 9, 10},                   // 14: active-skill gauge, s
    {200, 260, 320, 380, 440, 500},        // 15: mana
};
// clang-format on

}  // namespace

float Value(int artifact, int cardRank) {
    if (artifact < 1 || artifact > 15 || cardRank < 2 || cardRank > 12 || cardRank % 2 != 0) return 0;
    return kValues[artifact - 1][cardRank / 2 - 1];
}

}  // namespace artifacttable
