// Balance tables of the content catalogue: gear reinforcement costs, sanctuary rewards and the summon draw
// tables.
#pragma once
#include <array>

namespace core::catalogue {

// Smelting stones to raise a weapon or armour from level L (the index, 0 to 99) to L + 1.
const std::array<int, 100>& HeroGearUpStones();
// Evolution crystals and Sands of Time (Hero EXP) of sanctuary floors 1 to 50 (index floor - 1).
const std::array<int, 50>& SanctuaryCrystals();
const std::array<int, 50>& SanctuarySands();
// What a summon draw of r = 1 to 250 gives (index r - 1): a hero id, an artifact number.
const std::array<int, 250>& HeroDrawTable();
const std::array<int, 250>& ArtifactDrawTable();

}  // namespace core::catalogue
