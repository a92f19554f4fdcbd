// The newcomer chain's goals, rewards and guidance, and the store reads behind each goal.
#include "play/NewbieQuestTable.h"

#include "core/StoreKeys.h"
#include "lobby/LobbyUi.h"

using lobbyui::Stored;

namespace newbie {

// Defines the newcomer chain and reads how far the player is in a step. A step's position in this
// table is the number Progress switches on, so inserting or moving a row means renumbering the
// cases too. The label repeats the amount as text, and the two have to be changed together.
const std::array<Step, kSteps> kChain = {{
    {1, 4, 3000, 0, "3,000", 4, 1.5f, 5},
    {3, 1, 3000, 1, "3,000", -1, 0, 0},
    {1, 5, 500, 2, "500", -1, 0.5f, 4},
    {1, 4, 6000, 0, "6,000", 0, 0, 0},
    {5, 1, 6000, 1, "6,000", 3, 1.5f, 5},
    {3, 5, 500, 2, "500", -1, 0.5f, 4},
    {1, 4, 9000, 0, "9,000", -1, 0, 0},
    {1, 1, 9000, 1, "9,000", 0, 0, 0},
    {1, 5, 500, 2, "500", 1, 0, 5},
    {1, 4, 12000, 0, "12,000", 1, 0, 5},
    {1, 1, 12000, 1, "12,000", 1, 0, 5},
    {1, 5, 500, 2, "500", 3, 1.5f, 5},
    {1, 4, 15000, 0, "15,000", 3, 1.5f, 5},
    {1, 1, 15000, 1, "15,000", 1, 0, 5},
    {1, 5, 500, 2, "500", 1, 0, 5},
    {1, 5, 500, 2, "500", 3, 1.5f, 5},
    {1, 0, 1, 3, "  x 1", -1, 0, 0},
    {1, 5, 500, 2, "500", -1, 0, 0},
}};

namespace {
// Adds up one gear part over heroes 3, 52 and 102, so a level on one of them is enough for a goal
// of 1.
int GearSum(int part) {
    return Stored(core::keys::HeroGearLv(3, part)) + Stored(core::keys::HeroGearLv(52, part)) +
           Stored(core::keys::HeroGearLv(102, part));
}
}  // namespace

int Progress(int a) {
    using namespace core::keys;
    switch (a) {
        case 0: return Stored("DayEvent");
        case 1: return Stored(QuestDNum(0));
        case 2: return Stored(QuestDNum(9));
        case 3: return Stored("NewbieQ_3");
        case 4: return Stored(QuestDNum(5));
        case 5: return Stored(QuestWNum(9));
        case 6: return Stored(FamePassOk(0)) > 0 ? 1 : 0;
        // The stored value is cut to 0 or 1, because the step only asks whether anything was
        // claimed.
        case 7: return Stored(QuestDNum(8));
        case 8: return Stored(QuestWNum(2));
        case 9: return Stored(QuestWNum(3));
        case 10: return Stored(QuestWNum(4));
        case 11: return GearSum(0);
        case 12: return GearSum(1);
        case 13: return Stored("TtowerF");
        case 14: return Stored("BF01Best") > 0 ? 1 : 0;
        case 15: return Stored(QuestWNum(6));
        case 16: return Stored("LastStage") > 50 ? 1 : 0;
        // Step 17, the last, lands here and meets its goal of 1 at once.
        default: return 1;
    }
}

}  // namespace newbie
