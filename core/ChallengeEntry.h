// The entry rules of the challenge modes, shared by the lobby's launch and the battle's next and retry.
#pragma once

namespace challengeentry {

// Gems the trial tower asks before a floor is played (taken when it is cleared): floor 1 free, floors 2 to 19
// five per floor cleared, 20 to 40 from 100 up in tens, none beyond.
constexpr int TrialTowerFee(int floor) {
    if (floor >= 2 && floor <= 19) return 5 * (floor - 1);
    if (floor >= 20 && floor <= 40) return 10 * (floor - 10);
    return 0;
}

// Whether the mode of this code (1 sanctuary, 2/3/4 the experience, gold and smelting dungeons, 30 and above
// the trial tower; any other mode has no check) may be entered now: a floor left, a ticket, the entry gems.
bool EntryAllowed(int mode);

// The ticket key of dungeon mode 2, 3 or 4 ("Dungeon02", "Dungeon01", "Dungeon03"), nullptr for another mode.
const char* TicketKey(int mode);

}  // namespace challengeentry
