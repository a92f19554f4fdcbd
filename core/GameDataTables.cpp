// The catalogue's number operations of GameData: gear costs, dungeon and sanctuary rewards, summon draws.
#include <array>

#include "core/CatalogueTablesData.h"
#include "core/GameData.h"
#include "core/StageCode.h"
#include "platform/engine/Random.h"

namespace {

namespace cat = core::catalogue;

// Entry r (1 to 250) of a draw table; 0 for an r outside it.
int DrawEntry(const std::array<int, 250>& table, int r) {
    if (r < 1 || r > static_cast<int>(table.size())) return 0;
    return table[static_cast<size_t>(r - 1)];
}

// Sanctuary floor of stage code 100000 + floor, 0 when the code is no sanctuary floor 1 to 50.
int SanctuaryFloor(int stageCode) {
    const int floor = stagecode::SanctuaryFloor(stageCode);
    return floor >= 1 && floor <= 50 ? floor : 0;
}

}  // namespace

int GameData::HeroGearUpStone(int _HeroGearLv) const {
    const auto& costs = cat::HeroGearUpStones();
    if (_HeroGearLv < 0 || _HeroGearLv >= static_cast<int>(costs.size())) return 0;
    return costs[static_cast<size_t>(_HeroGearLv)];
}

int GameData::rewardDungeon(int gi_Stage) const {
    // Levels 1 to 40 of the experience, gold and smelting dungeons.
    const int k = stagecode::DungeonLevel(gi_Stage);
    if (k < 1 || k > 40) return 0;
    if (stagecode::IsExpDungeonCode(gi_Stage)) return 1140 + 76 * k * (k - 1);
    if (stagecode::IsGoldDungeonCode(gi_Stage)) return 1170 + 195 * k * (k - 1) / 2;
    return 30 * k;
}

int GameData::rewardSanctuary1(int gi_Stage) const {
    const int floor = SanctuaryFloor(gi_Stage);
    return floor == 0 ? 0 : cat::SanctuaryCrystals()[static_cast<size_t>(floor - 1)];
}

int GameData::rewardSanctuary2(int gi_Stage) const {
    const int floor = SanctuaryFloor(gi_Stage);
    return floor == 0 ? 0 : cat::SanctuarySands()[static_cast<size_t>(floor - 1)];
}

int GameData::HeroRandom() const { return DrawEntry(cat::HeroDrawTable(), engine::Random::Range(1, 251)); }

int GameData::ArtifactRandom() const {
    return DrawEntry(cat::ArtifactDrawTable(), engine::Random::Range(1, 251));
}
