// The entry rules of the challenge modes: floors left, dungeon tickets and the trial tower's entry gems.
#include "core/ChallengeEntry.h"

#include "core/GameData.h"
#include "core/Stores.h"

namespace challengeentry {

const char* TicketKey(int mode) {
    switch (mode) {
        case 2: return "Dungeon02";
        case 3: return "Dungeon01";
        case 4: return "Dungeon03";
        default: return nullptr;
    }
}

bool EntryAllowed(int mode) {
    const auto& store = core::Scrambled();
    const GameData& data = GameData::Instance();
    if (mode == 1) return store.GetInt("SanctuaryF") < data.SanctuaryFMax;
    if (const char* ticket = TicketKey(mode)) return store.GetInt(ticket) >= 1;
    if (mode >= 30) {
        const int floors = store.GetInt("TtowerF");
        return floors < data.TtowerFMax && store.GetInt("Cash") >= TrialTowerFee(floors + 1);
    }
    return true;
}

}  // namespace challengeentry
