// A hero's stat inputs from the stores, and the lobby's stat sheet built from them.
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "units/HeroStats.h"
#include "units/HeroTables.h"

namespace units {

// Gathers a hero's stored level, rank, gear and blessing levels into one input struct, which the
// sheet function below hands to ComputeHeroStats. The star comes from the caller and is not read
// from the store.
HeroStatInputs StoredHeroStatInputs(int heroNum, int star) {
    auto& scrambled = core::Scrambled();
    HeroStatInputs in;
    in.heroNum = heroNum;
    in.ArmyStar = star;
    in.heroLv = scrambled.GetInt(core::keys::HeroLv(heroNum));
    in.heroRank = scrambled.GetInt(core::keys::HeroRank(heroNum));
    in.gearLv0 = scrambled.GetInt(core::keys::HeroGearLv(heroNum, 0));
    in.gearLv1 = scrambled.GetInt(core::keys::HeroGearLv(heroNum, 1));
    const std::string tree = BlessingKeyPrefix(HeroTreeOf(heroNum));
    // Keys count the stats from 1, the array from 0: hero 51 is Elf, so k = 0 reads "EbLv1".
    for (int k = 0; k < 3; ++k) in.blessLv[static_cast<size_t>(k)] = scrambled.GetInt(tree + std::to_string(k + 1));
    return in;
}

HeroStats ComputeHeroSheet(int heroNum) {
    // The rank stands in for the star: rank 5 gives star 3.
    const int rank = core::Scrambled().GetInt(core::keys::HeroRank(heroNum));
    return ComputeHeroStats(StoredHeroStatInputs(heroNum, HeroCardStartLevel(rank)));
}

}  // namespace units
