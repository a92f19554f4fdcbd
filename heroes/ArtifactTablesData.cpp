// The artifacts' literal tables: rank-up prices, the label columns of the pop-up and the unit of each
// artifact's active figure.
#include "heroes/ArtifactTablesData.h"

namespace artifactrules::data {

// Holds the constant rows that ArtifactRules reads by position: rank minus one for prices, id
// minus one for artifacts. Neither table stores its key, so inserting or reordering a row shifts
// the meaning of those after it. In each price row mithril is 20 times the pieces and gold 800
// times the mithril: 5, 100, 80000.
const std::array<Price, 5> kRankUp = {{
    {5, 100, 80000},
    {10, 200, 160000},
    {30, 600, 480000},
    {60, 1200, 960000},
    {100, 2000, 1600000},
}};

namespace {
// Each label has exactly three lines, to sit beside the three lines of ValueColumn.
constexpr Labels kPlusDamage{"등급\n추가 데미지\n피해량", "Rank\nPlus Damage\nDamage"};
constexpr Labels kDuration{"등급\n지속 시간\n피해량", "Rank\nDuration\nDamage"};
constexpr Labels kSlow{"등급\n이동속도 감소\n피해량", "Rank\nMv Spd Down\nDamage"};
constexpr Labels kSpirit{"등급\n스피릿 레벨\n피해량", "Rank\nSpirit Level\nDamage"};
constexpr Labels kRatio{"등급\n비례 데미지\n피해량", "Rank\nDamage\nDamage"};
constexpr Labels kCoolDown{"등급\n쿨타임 감소\n피해량", "Rank\nCool Down\nDamage"};
constexpr Labels kMana{"등급\n마나 회복\n피해량", "Rank\nMana Recovery\nDamage"};
}  // namespace

// The unit must suit the label's middle line, as ActiveFigure uses it to format that figure.
const std::array<Row, 15> kRows = {{
    {kPlusDamage, FigureUnit::Percent},  // 1
    {kDuration, FigureUnit::Seconds},    // 2
    {kSlow, FigureUnit::Percent},        // 3
    {kSpirit, FigureUnit::Levels},       // 4
    {kSpirit, FigureUnit::Levels},       // 5
    {kSpirit, FigureUnit::Levels},       // 6
    {kDuration, FigureUnit::Seconds},    // 7
    {kRatio, FigureUnit::Percent},       // 8
    {kDuration, FigureUnit::Seconds},    // 9
    {kSpirit, FigureUnit::Levels},       // 10
    {kSpirit, FigureUnit::Levels},       // 11
    {kSpirit, FigureUnit::Levels},       // 12
    {kDuration, FigureUnit::Seconds},    // 13
    {kCoolDown, FigureUnit::Seconds},    // 14
    {kMana, FigureUnit::None},           // 15
}};

}  // namespace artifactrules::data
