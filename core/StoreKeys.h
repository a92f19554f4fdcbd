// Store key builders of the key families, and the store wipe done by every start-up login.
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "platform/store/CredentialStore.h"
#include "platform/store/PlainStore.h"

namespace core::keys {

// The twelve hero ids and the fifteen artifact numbers that key families are built from.
inline constexpr std::array<int, 12> kHeroIds = {1, 2, 3, 4, 51, 52, 53, 54, 101, 102, 103, 104};
inline constexpr int kArtifactCount = 15;

// Zero-padded decimal numbers of key families: Pad3(51) "051", Pad2(3) "03".
std::string Pad3(int n);
std::string Pad2(int n);

// Heroes and artifacts: three digits.
std::string HeroLv(int heroId);                // "Hero051Lv"
std::string HeroRank(int heroId);              // "Hero051Rank"
std::string HeroGearLv(int heroId, int part);  // "Hero051GearLv0" weapon, "...GearLv1" armour
std::string HeroPiece(int heroId);             // "HeroPiece051"
std::string ArtiLv(int artifact);              // "Arti007Lv"
std::string ArtiRank(int artifact);            // "Arti007Rank"
std::string ArtiPiece(int artifact);           // "ArtiPiece007"

// Item, smelting-stone, seed, gift, dungeon-ticket and pass-level slots: two digits.
std::string ItemInven(int slot);     // "ItemInven03"
std::string SmeltStorn(int slot);    // "smeltStorn00"
std::string Seed(int slot);          // "Seed00"
std::string Gift(int n);             // "Gift01"
std::string Dungeon(int n);          // "Dungeon01" gold, "Dungeon02" experience, "Dungeon03" smelting
std::string FamePassOk(int level);   // "FamePassOk07"
std::string FamePass2Ok(int level);  // "FamePass2Ok07"

// Everything else: plain decimal.
std::string StageStar(int stageCode);          // "StageStar12"
std::string E_StageStar(int stage);            // "E_StageStar12"
std::string HeroSlot(int team, int slot);      // "HeroSlot2_4"
std::string ArtiSlot(int slot);                // "ArtiSlot1_4"
std::string HeroMSlot(int n);                  // "HeroMSlot_8": tower x 3 + slot
std::string DG_Stage(int dungeon);             // "DG_Stage1" gold, 2 experience, 3 smelting
std::string MtWave(int tower);                 // "Mt1Wave"
std::string MtBest(int tower);                 // "Mt1Best"
std::string MtBox(int tower);                  // "Mt1Box"
std::string QuestDay(int i);                   // "QuestDay0"
std::string QuestDNum(int i);                  // "QuestDNum0"
std::string QuestWeek(int i);                  // "QuestWeek0"
std::string QuestWNum(int i);                  // "QuestWNum9"
std::string QuestDayBox(int i);                // "QuestDayBox0"
std::string QuestWeekBox(int i);               // "QuestWeekBox0"
std::string ShopPackage(int n);                // "ShopPackage8"
std::string DaySlot(int n);                    // "DaySlot6"
std::string TShop(int n);                      // "TShop1"
std::string HbLv(int k);                       // "HbLv5" Human blessings
std::string EbLv(int k);                       // "EbLv5" Elf blessings
std::string FbLv(int k);                       // "FbLv5" Werebeast blessings
std::string Coupon(int k);                     // "Coupon5"
std::string SCoupon(int k);                    // "SCoupon2"
std::string ServerCoupon(int k);               // "ServerCoupon3"
std::string ServerCouponReward(int k, int j);  // "ServerCoupon3_4"

// The credential that holds the e-mail login's password.
inline constexpr std::string_view kPasswordCredential = "EmailPassword";

// Store wipe of a start-up login: clears both stores but keeps the settings kept by every login, then
// a guest login sets "Login" 1 (and forgets "Em" and the stored password), an account login keeps the
// earlier "Login" and stores the account name in "Em".
void LoginWipeGuest(store::PlainStore& plain, store::CredentialStore* credentials);
void LoginWipeAccount(store::PlainStore& plain, std::string_view accountName);
// The same on the running engine's stores.
void LoginWipeGuest();
void LoginWipeAccount(std::string_view accountName);

}  // namespace core::keys
