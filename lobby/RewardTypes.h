// The reward-type codes every lobby grant goes through: the store key, the icon and the top-bar refresh.
#pragma once
#include <string>

namespace rewardtypes {

// What a grant refreshes besides its key.
enum class Refresh { None, Gold, Exp, Gem, Shop, Energy, HeroArti };

struct RewardType {
    std::string key;   // scrambled-store key; empty: shown only, nothing stored
    std::string icon;  // sprite path; empty: the cell shows no icon
    Refresh refresh = Refresh::None;
};

// The entry of a reward-type code; an unknown code has neither key nor icon.
RewardType Lookup(int code);

}  // namespace rewardtypes
