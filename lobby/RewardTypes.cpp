// The reward-type codes every lobby grant goes through: the store key, the icon and the top-bar refresh.
#include "lobby/RewardTypes.h"

#include "core/StoreKeys.h"

namespace rewardtypes {

namespace {

// Turns a reward-type code into the store key, icon path and refresh that go with it. Lookup tries
// the fixed table first, then two number ranges for hero and artifact pieces, and ends with an
// empty entry. It reads constants alone and keeps no state, so calls may come in any order.
struct Fixed {
    int code;
    const char* key;
    const char* icon;
    Refresh refresh;
};

// Codes must stay unique, as the first match wins, and outside 1001 to 1999 and 2001 to 2999, as a
// row in there would hide a piece.
constexpr Fixed kFixed[] = {
    {1, "Gold", "Icon/Common_Cash_Gold", Refresh::Gold},
    {2, "Evolve", "Icon/Common_Cash_EvolvePiece", Refresh::None},
    {3, "Mithril", "Icon/Common_Cash_Mithril", Refresh::None},
    {4, "Exp", "Icon/Common_Cash_Exp", Refresh::Exp},
    {5, "Cash", "Icon/Common_Cash_Gem", Refresh::Gem},
    {6, "KeyB", "Icon/Common_Cash_KeyBronze", Refresh::Shop},
    {7, "KeyS", "Icon/Common_Cash_KeySilver", Refresh::Shop},
    {8, "KeyG", "Icon/Common_Cash_KeyGold", Refresh::Shop},
    {9, "", "Icon/Common_Cash_Fame", Refresh::None},
    {10, "", "Icon/Common_Cash_DailyContribution", Refresh::None},
    {11, "", "Icon/Common_Cash_WeekContribution", Refresh::None},
    {20, "ItemInven00", "Icon/Common_Cash_SandGold", Refresh::None},
    {21, "ItemInven01", "Icon/Common_Cash_SandExp", Refresh::None},
    {22, "ItemInven02", "Icon/Common_Cash_SandWeapon", Refresh::None},
    {23, "ItemInven03", "Icon/Common_Cash_SandArmor", Refresh::None},
    {24, "ItemInven04", "Icon/Common_Cash_Hero", Refresh::None},
    {25, "ItemInven05", "Icon/Common_Cash_Artifact", Refresh::None},
    {26, "smeltStorn00", "Icon/Common_Cash_WeaponStr", Refresh::None},
    {27, "smeltStorn01", "Icon/Common_Cash_WeaponAgi", Refresh::None},
    {28, "smeltStorn02", "Icon/Common_Cash_WeaponInt", Refresh::None},
    {29, "smeltStorn03", "Icon/Common_Cash_ArmorStr", Refresh::None},
    {30, "smeltStorn04", "Icon/Common_Cash_ArmorAgi", Refresh::None},
    {31, "smeltStorn05", "Icon/Common_Cash_ArmorInt", Refresh::None},
    {100, "Energy", "Icon/top_status_icon_energy", Refresh::Energy},
    {101, "Seed01", "Icon/Common_Cash_Seed01", Refresh::None},
    {102, "Seed02", "Icon/Common_Cash_Seed02", Refresh::None},
    {103, "Seed03", "Icon/Common_Cash_Seed03", Refresh::None},
    {110, "Seed00", "Icon/Common_Cash_SeedPocket", Refresh::None},
    {120, "Egg", "Icon/Common_Cash_PhoenixEgg", Refresh::None},
    {200, "E_Battery", "Icon/Common_Cash_Battery", Refresh::None},
};

}  // namespace

RewardType Lookup(int code) {
    for (const Fixed& f : kFixed)
        if (f.code == code) return {f.key, f.icon, f.refresh};
    // Code 1012 passes 12 to Pad3, and the text that comes back ends both the key and the icon
    // path. 1000 itself is left out, as it would mean piece 0.
    if (code >= 1001 && code <= 1999) {
        const std::string id = core::keys::Pad3(code - 1000);
        return {"HeroPiece" + id, "Icon/Common_Cash_C" + id, Refresh::HeroArti};
    }
    // Same scheme for artifacts: 2012 means piece 12, while 2000 falls through to the empty entry.
    if (code >= 2001 && code <= 2999) {
        const std::string id = core::keys::Pad3(code - 2000);
        return {"ArtiPiece" + id, "Icon/Common_Cash_A" + id, Refresh::HeroArti};
    }
    // Refresh stays None through its default, so an unknown code asks for no refresh either.
    return {};
}

}  // namespace rewardtypes
