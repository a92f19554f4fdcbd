// Store key builders of the key families, and the store wipe done by every start-up login.
#include "core/StoreKeys.h"

#include <cstdio>
#include <variant>
#include <vector>

#include "core/StoreKeySchema.h"
#include "core/Stores.h"

namespace core::keys {

// Builds the text keys that game values are stored under, and clears the store at login while
// carrying chosen settings across. The builders only join a fixed prefix, a decimal number and
// sometimes a suffix. Spelling and padding belong to the saved data: with another prefix or width,
// earlier values would stay under keys the builders no longer produce. Both login wipes share one
// path: copy the settings the schema marks as kept, clear, put them back, then write what that
// kind of login needs.
std::string Pad3(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d", n);
    return buf;
}
// The width is a minimum, so no digit is cut off: 7 gives "07", but 123 gives "123".
std::string Pad2(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

namespace {
// Takes one number, so keys with two append the second after the call: HeroGearLv(51, 1) gets
// "Hero051GearLv" here, then "1".
std::string Cat(std::string_view a, const std::string& n, std::string_view b = {}) {
    std::string out(a);
    out += n;
    out += b;
    return out;
}
std::string Num(int n) { return std::to_string(n); }
}  // namespace

std::string HeroLv(int heroId) { return Cat("Hero", Pad3(heroId), "Lv"); }
std::string HeroRank(int heroId) { return Cat("Hero", Pad3(heroId), "Rank"); }
std::string HeroGearLv(int heroId, int part) { return Cat("Hero", Pad3(heroId), "GearLv") + Num(part); }
std::string HeroPiece(int heroId) { return Cat("HeroPiece", Pad3(heroId)); }
std::string ArtiLv(int artifact) { return Cat("Arti", Pad3(artifact), "Lv"); }
std::string ArtiRank(int artifact) { return Cat("Arti", Pad3(artifact), "Rank"); }
std::string ArtiPiece(int artifact) { return Cat("ArtiPiece", Pad3(artifact)); }

std::string ItemInven(int slot) { return Cat("ItemInven", Pad2(slot)); }
std::string SmeltStorn(int slot) { return Cat("smeltStorn", Pad2(slot)); }
std::string Seed(int slot) { return Cat("Seed", Pad2(slot)); }
std::string Gift(int n) { return Cat("Gift", Pad2(n)); }
std::string Dungeon(int n) { return Cat("Dungeon", Pad2(n)); }
std::string FamePassOk(int level) { return Cat("FamePassOk", Pad2(level)); }
std::string FamePass2Ok(int level) { return Cat("FamePass2Ok", Pad2(level)); }

std::string StageStar(int stageCode) { return Cat("StageStar", Num(stageCode)); }
std::string E_StageStar(int stage) { return Cat("E_StageStar", Num(stage)); }
// The underscore keeps the numbers apart: team 1, slot 12 and team 11, slot 2 would otherwise both
// give "HeroSlot112".
std::string HeroSlot(int team, int slot) { return Cat("HeroSlot", Num(team), "_") + Num(slot); }
std::string ArtiSlot(int slot) { return Cat("ArtiSlot1_", Num(slot)); }
std::string HeroMSlot(int n) { return Cat("HeroMSlot_", Num(n)); }
std::string DG_Stage(int dungeon) { return Cat("DG_Stage", Num(dungeon)); }
std::string MtWave(int tower) { return Cat("Mt", Num(tower), "Wave"); }
std::string MtBest(int tower) { return Cat("Mt", Num(tower), "Best"); }
std::string MtBox(int tower) { return Cat("Mt", Num(tower), "Box"); }
std::string QuestDay(int i) { return Cat("QuestDay", Num(i)); }
std::string QuestDNum(int i) { return Cat("QuestDNum", Num(i)); }
std::string QuestWeek(int i) { return Cat("QuestWeek", Num(i)); }
std::string QuestWNum(int i) { return Cat("QuestWNum", Num(i)); }
std::string QuestDayBox(int i) { return Cat("QuestDayBox", Num(i)); }
std::string QuestWeekBox(int i) { return Cat("QuestWeekBox", Num(i)); }
std::string ShopPackage(int n) { return Cat("ShopPackage", Num(n)); }
std::string DaySlot(int n) { return Cat("DaySlot", Num(n)); }
std::string TShop(int n) { return Cat("TShop", Num(n)); }
std::string HbLv(int k) { return Cat("HbLv", Num(k)); }
std::string EbLv(int k) { return Cat("EbLv", Num(k)); }
std::string FbLv(int k) { return Cat("FbLv", Num(k)); }
std::string Coupon(int k) { return Cat("Coupon", Num(k)); }
std::string SCoupon(int k) { return Cat("SCoupon", Num(k)); }
std::string ServerCoupon(int k) { return Cat("ServerCoupon", Num(k)); }
// Shares its prefix with ServerCoupon; without the underscore, coupon 3 with reward 4 would take
// the key of coupon 34.
std::string ServerCouponReward(int k, int j) { return Cat("ServerCoupon", Num(k), "_") + Num(j); }

namespace {

// Clears both stores, keeping the settings every login keeps; returns the earlier "Login".
int WipeKeepingSettings(store::PlainStore& plain) {
    // Values are copied out before the clear, using the getter for the schema type. The prefix
    // serves as the whole key, so a kept family has to be a single key without a number.
    std::vector<std::pair<std::string_view, store::Value>> kept;
    for (const KeyFamily& f : Schema()) {
        if (f.store != StoreKind::Plain || f.wipe != WipeRule::Kept) continue;
        switch (f.type) {
            case store::ValueType::Int:
                kept.emplace_back(f.prefix, plain.GetInt(f.prefix));
                break;
            case store::ValueType::Float:
                kept.emplace_back(f.prefix, plain.GetFloat(f.prefix));
                break;
            case store::ValueType::String:
                kept.emplace_back(f.prefix, plain.GetString(f.prefix));
                break;
        }
    }
    // Must be read before DeleteAll, or the account login could not restore it.
    int login = plain.GetInt("Login");
    plain.DeleteAll();
    for (auto& [key, value] : kept) {
        // The type held in the variant picks the setter. A kept setting that was not stored before
        // is written as well, with whatever its getter returned.
        if (const int* i = std::get_if<int>(&value))
            plain.SetInt(key, *i);
        else if (const float* f = std::get_if<float>(&value))
            plain.SetFloat(key, *f);
        else
            plain.SetString(key, std::get<std::string>(value));
    }
    return login;
}

}  // namespace

void LoginWipeGuest(store::PlainStore& plain, store::CredentialStore* credentials) {
    WipeKeepingSettings(plain);
    plain.SetInt("Login", 1);
    // The password is in the credential store, so it needs its own removal; a null pointer skips
    // this step.
    if (credentials) credentials->Remove(kPasswordCredential);
}

// The name is written after the clear, so its text must stay valid through the wipe. The stored
// password is left alone.
void LoginWipeAccount(store::PlainStore& plain, std::string_view accountName) {
    int login = WipeKeepingSettings(plain);
    plain.SetInt("Login", login);
    plain.SetString("Em", accountName);
}

void LoginWipeGuest() { LoginWipeGuest(Plain(), &Credentials()); }
void LoginWipeAccount(std::string_view accountName) { LoginWipeAccount(Plain(), accountName); }

}  // namespace core::keys
