// The daily shop's roll: six slot codes drawn by weighted families, stored, and the shop redrawn.
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleShopScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Random.h"

namespace {

// A whole number from 0 to n - 1.
int R(int n) { return engine::Random::Range(0, n); }

int BaseFamily() { return R(15); }  // evolution stones
int HundredFamily() { return 100 + R(15); }  // mithril
// Gives 1000 to 2114 in steps the two draws set. The low part has a statement of its own so that
// the order of the draws is fixed: 4, then 3, gives 1304.
int HeroFamily() {
    const int low = R(15);
    return 1000 + low + 100 * R(12);
}
int ArtifactFamily() {
    const int low = R(5);
    return 5000 + low + 100 * R(15);
}

int Slot1() {
    const int a = R(10);
    if (a == 7) return HeroFamily();
    if (a == 2) return HundredFamily();
    return BaseFamily();
}

// The 1 in 25 chance comes first; after it, 5 of 19 values give an artifact code and the other 14
// a hero code.
int Slot2() {
    if (R(25) == 13) return HundredFamily();
    const int d = R(19);
    if (d == 1 || d == 5 || d == 10 || d == 15 || d == 18) return ArtifactFamily();
    return HeroFamily();
}

int Slot4() {
    const int r = R(10);
    if (r == 1 || r == 9) return HundredFamily();
    if (r == 3 || r == 7) return BaseFamily();
    return HeroFamily();
}

// Of the 100 values, 15 give a hero code (2, 7 and so on up to 72), 25 an artifact code and the
// other 60 a HundredFamily code; 77 is past the first limit and lands there.
int Slot5() {
    const int r = R(100);
    if (r % 5 == 2 && r <= 72) return HeroFamily();
    if ((r < 25 && (r % 5 == 3 || r % 5 == 4)) || (r % 5 == 3 && r >= 28)) return ArtifactFamily();
    return HundredFamily();
}

int Slot6() {
    const int r = R(100);
    // Without r >= 3 the values 0 to 2 would pass too, since their remainder is negative. 40 of
    // the 100 values pass, such as 3, 4, 8 and 9.
    if (r >= 3 && (r - 3) % 5 <= 1) return HeroFamily();
    return ArtifactFamily();
}

}  // namespace

void TitleManager::ResetDayShop() {
    auto& store = core::Scrambled();
    // A braced list is evaluated left to right, so the slots draw in order.
    const int codes[6] = {Slot1(), Slot2(), 400 + R(15), Slot4(), Slot5(), Slot6()};
    for (int k = 0; k < 6; ++k) store.SetInt(core::keys::DaySlot(k + 1), codes[k]);
    Server_ShopTime = true;
    if (engine::GameObject* shop = _TitleShop.get())
        if (auto* script = shop->GetComponent<TitleShopScript>()) script->initDayShop();
}
