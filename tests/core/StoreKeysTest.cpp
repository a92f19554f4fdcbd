// Tests of the store key builders, the key schema table and the login wipe.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/StoreKeySchema.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/engine/Engine.h"
#include "platform/store/StoreInstall.h"

namespace {

using namespace core::keys;

// Checks the store keys from three sides. Builder calls are compared with literal spellings, then
// ForEachKey walks the schema and each listed key goes back through FindKey, which must return the
// very family that produced it, and the same walk is grouped by record to check member order. The
// login wipe tests share a fixture that fills in-memory plain, scrambled and credential stores
// before each test, run one wipe and compare the whole set of plain keys left, so an unexpected
// survivor fails as surely as a lost setting.
TEST(StoreKeysTest, FamiliesSpellTheirNumbers) {
    // Each pair is a built key and its literal spelling. Padding differs by family: hero and arti
    // numbers take three digits (51 gives "Hero051Lv"), ItemInven and FamePassOk two (3 gives
    // "ItemInven03"), StageStar none. The number can also sit mid-name, as in "Mt3Best".
    const std::pair<std::string, std::string> cases[] = {
        {HeroLv(51), "Hero051Lv"},
        {HeroRank(51), "Hero051Rank"},
        {HeroPiece(51), "HeroPiece051"},
        {HeroPiece(104), "HeroPiece104"},
        {HeroLv(1), "Hero001Lv"},
        {HeroGearLv(1, 1), "Hero001GearLv1"},
        {ArtiRank(7), "Arti007Rank"},
        {ArtiRank(15), "Arti015Rank"},
        {ArtiLv(15), "Arti015Lv"},
        {ArtiPiece(7), "ArtiPiece007"},
        {ItemInven(3), "ItemInven03"},
        {SmeltStorn(0), "smeltStorn00"},
        {FamePassOk(7), "FamePassOk07"},
        {FamePassOk(24), "FamePassOk24"},
        {FamePass2Ok(0), "FamePass2Ok00"},
        {Seed(0), "Seed00"},
        {Gift(1), "Gift01"},
        {Dungeon(3), "Dungeon03"},
        {StageStar(1), "StageStar1"},
        {StageStar(600), "StageStar600"},
        {E_StageStar(12), "E_StageStar12"},
        {HeroSlot(2, 4), "HeroSlot2_4"},
        {HeroSlot(1, 0), "HeroSlot1_0"},
        {ArtiSlot(4), "ArtiSlot1_4"},
        {HeroMSlot(8), "HeroMSlot_8"},
        {QuestDay(0), "QuestDay0"},
        {QuestWNum(9), "QuestWNum9"},
        {DaySlot(6), "DaySlot6"},
        {ShopPackage(8), "ShopPackage8"},
        {HbLv(5), "HbLv5"},
        {MtBest(3), "Mt3Best"},
        {MtWave(1), "Mt1Wave"},
        {Coupon(5), "Coupon5"},
        {SCoupon(2), "SCoupon2"},
        {ServerCouponReward(3, 4), "ServerCoupon3_4"},
        {DG_Stage(2), "DG_Stage2"},
    };
    for (const auto& [got, want] : cases) EXPECT_EQ(got, want);
}

// Every key the schema lists is found again by name, with its own family, in its own store; none twice.
TEST(StoreKeysTest, SchemaKeysAreUniqueAndFoundByName) {
    // The store is part of the entry because the same text may be a key in both stores, as
    // "OptionEstage" is; only a repeat within one store counts as a duplicate.
    std::set<std::pair<StoreKind, std::string>> seen;
    int count = 0;
    ForEachKey([&](const SchemaKey& k) {
        ++count;
        EXPECT_TRUE(seen.insert({k.family->store, k.key}).second) << "twice: " << k.key;
        // Fresh for each key, so a number left by the previous lookup can't pass for this one's.
        int n = -1, m = -1;
        // Compares addresses: the lookup must return the same table entry the walk came from, not
        // one that merely looks alike.
        EXPECT_EQ(FindKey(k.family->store, k.key, &n, &m), k.family) << k.key;
        // A literal family has no number in its name, so there is nothing to read back.
        if (!k.family->literal()) {
            EXPECT_EQ(n, k.number) << k.key;
        }
    });
    // Guards the checks inside the callback: a walk that listed nothing would otherwise pass
    // without running them.
    EXPECT_GT(count, 1000);
    // Spellings outside the schema's forms and ranges.
    for (const char* bad :
         {"Hero51Lv", "Hero005Lv", "Hero0051Lv", "HeroPiece51", "ItemInven3", "ItemInven06", "StageStar0",
          "StageStar01", "StageStar601", "HeroSlot4_0", "HeroSlot1_5", "Arti016Rank", "gold", "FamePassOk25",
          "Coupon6", "ServerCoupon1_5", "Mt4Best", "Language"})
        EXPECT_EQ(FindKey(StoreKind::Scrambled, bad), nullptr) << bad;
    // Rejected above for the scrambled store but found here, since a lookup only considers the
    // store it is given.
    EXPECT_NE(FindKey(StoreKind::Plain, "Language"), nullptr);
    // "OptionEstage" is a key of both stores.
    EXPECT_NE(FindKey(StoreKind::Plain, "OptionEstage"), nullptr);
    EXPECT_NE(FindKey(StoreKind::Scrambled, "OptionEstage"), nullptr);
}

// The members of each record, as the table lists them, against the record layouts.
TEST(StoreKeysTest, RecordMembersInOrder) {
    std::map<std::string, std::vector<std::string>> members;  // "record/sub" -> members in order
    std::map<std::string, std::string> keyOfMember;
    // The second callback answers 3 to whatever name it is asked for, which is why MapStar and
    // EMapStar come out with three members below.
    ForEachKey(
        [&](const SchemaKey& k) {
            if (k.family->record.empty()) return;
            // The slash stays even when the sub-record is empty, hence lookups such as "UserRank/"
            // and "Event/" further down.
            std::string where = std::string(k.family->record) + "/" + k.subRecord;
            members[where].push_back(k.member);
            // A member name repeated within one record overwrites the earlier key, so this map
            // suits only records with distinct names; the vector above keeps every repeat.
            keyOfMember[where + "/" + k.member] = k.key;
        },
        [](std::string_view) { return 3; });
    EXPECT_EQ(members["Inventory/Money"],
              (std::vector<std::string>{"Gold", "Cash", "Exp", "Evolve", "Mithril", "KeyB", "KeyS", "KeyG"}));
    EXPECT_EQ(members["Inventory/ItemInven"].size(), 18u);
    // Member numbers need not match key numbers: se3 is stored under "Seed00" and se0 under
    // "Seed01", so neither can be derived from the other by copying the digit.
    EXPECT_EQ(keyOfMember["Inventory/ItemInven/se3"], "Seed00");
    EXPECT_EQ(keyOfMember["Inventory/ItemInven/se0"], "Seed01");
    EXPECT_EQ(keyOfMember["Inventory/ItemInven/It3"], "ItemInven03");
    EXPECT_EQ(members["Inventory/HeroPiece"].size(), 12u);
    EXPECT_EQ(keyOfMember["Inventory/HeroPiece/_51"], "HeroPiece051");
    EXPECT_EQ(members["Inventory/ArtiPiece"].size(), 15u);
    // Stops the test on a wrong size, because front, back and the index 9 below would read outside
    // a shorter vector.
    ASSERT_EQ(members["Map/Map"].size(), 26u);
    EXPECT_EQ(members["Map/Map"].front(), "LastStage");
    EXPECT_EQ(members["Map/Map"][9], "BF1W");
    EXPECT_EQ(members["Map/Map"].back(), "TtowerF");
    // One digit each, up to the stored "LastStage" / "E_LastStage".
    EXPECT_EQ(members["Map/MapStar"], (std::vector<std::string>{"", "", ""}));
    EXPECT_EQ(members["Map/EMapStar"].size(), 3u);
    EXPECT_EQ(members["ShopTime/Shop"].size(), 20u);
    ASSERT_EQ(members["ShopTime/time"].size(), 18u);
    EXPECT_EQ(members["ShopTime/time"][10], "Energy");
    EXPECT_EQ(members["UserRank/"], (std::vector<std::string>{"UserRank", "UserRankExp", "StarGetKey"}));
    EXPECT_EQ(members["Event/"].size(), 12u);
    EXPECT_EQ(members["Event/"][8], "NewbieQ");
    EXPECT_EQ(members["Event/"].back(), "NewbieQ_3");
    EXPECT_EQ(members["Quest/FamePassOk"].size(), 54u);
    // Pass numbers run from 0 to 24. With _0 at position 3, those 25 members fill 3 to 27,
    // FamePass2 follows at 28, and 25 more for the second pass end at 53, giving the 54 above.
    EXPECT_EQ(members["Quest/FamePassOk"][3], "_0");
    EXPECT_EQ(members["Quest/FamePassOk"][28], "FamePass2");
    EXPECT_EQ(keyOfMember["Quest/FamePassOk/S7"], "FamePass2Ok07");
    EXPECT_EQ(members["HeroArti/H51"], (std::vector<std::string>{"Lv", "Rank", "Gear0", "Gear1"}));
    EXPECT_EQ(keyOfMember["HeroArti/H51/Gear1"], "Hero051GearLv1");
    EXPECT_EQ(keyOfMember["HeroArti/A7/Rank"], "Arti007Rank");
    EXPECT_EQ(members["HeroArti/HB"].size(), 5u);
    ASSERT_EQ(members["DexOption/HeroSlot"].size(), 15u);
    // Slots are numbered straight through groups of five: group 2, slot 4 is (2 - 1) * 5 + 4 = 9.
    // Three groups make the 15 members.
    EXPECT_EQ(keyOfMember["DexOption/HeroSlot/_9"], "HeroSlot2_4");
    EXPECT_EQ(members["DexOption/MtowerSlot"].size(), 9u);
    EXPECT_EQ(members["DexOption/Coupon"].size(), 6u);
    EXPECT_EQ(members["DexOption/Option"], (std::vector<std::string>{"Ver", "Ben"}));
    EXPECT_EQ(FindKey(StoreKind::Scrambled, "SCoupon1")->type, store::ValueType::String);
    // Keys no record carries.
    for (const char* key : {"ShopPackage6", "OptionEstage", "Stage", "Mode", "DG_Stage_S",
                            "GameClearOn", "GameOverOn", "ServerCoupon2", "ServerCoupon2_3"})
        EXPECT_TRUE(FindKey(StoreKind::Scrambled, key)->record.empty()) << key;
}

class LoginWipeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        stores = store::InstallInMemory(eng);
        store::PlainStore& p = *stores.plain;
        // A value other than the default, so a wipe that reset the key instead of keeping it would
        // show. "OptionSe" and "Push" are left unset on purpose to see them written by the wipe.
        p.SetFloat("OptionBgm", -0.5f);
        p.SetInt("Language", 2);
        p.SetInt("Review", 10);
        p.SetInt("Story", 1);
        p.SetInt("GameX2", 1);
        p.SetInt("ProfileIcon", 51012);
        p.SetInt("SelectTeam", 3);
        p.SetInt("OptionEstage", 1);
        // This key, "Em" and "Stray" are outside kKept, so both wipes have to drop the values set
        // here.
        p.SetInt("MapDeck", 30512);
        p.SetString("Em", "old@example.com");
        p.SetInt("Stray", 4);
        stores.scrambled->SetInt("Gold", 100);
        // Shares its name with a kept plain key, yet must go: the scrambled store is emptied
        // whole.
        stores.scrambled->SetInt("OptionEstage", 1);
        stores.credentials->Set(kPasswordCredential, "pw");
    }
    // The plain store's keys after the wipe.
    std::set<std::string> PlainKeys() const {
        // A set makes the comparison independent of the order in which the store lists its
        // entries.
        std::set<std::string> keys;
        for (const auto& [k, v] : stores.plain->Entries()) keys.insert(k);
        return keys;
    }
    // Plain keys present after either wipe. "Login" is missing because each test adds it itself,
    // and the account test adds "Em" as well.
    const std::set<std::string> kKept = {"OptionBgm",   "OptionSe",  "OptionEstage", "Language",
                                         "Review",      "Story",     "GameX2",       "Push",
                                         "ProfileIcon", "SelectTeam"};
    engine::Engine eng;
    store::Stores stores;
};

TEST_F(LoginWipeTest, GuestKeepsTheSettingsAndForgetsTheAccount) {
    // Starts from 3 so that the 1 expected afterwards must have been written by the wipe.
    stores.plain->SetInt("Login", 3);
    LoginWipeGuest();
    std::set<std::string> want = kKept;
    want.insert("Login");
    EXPECT_EQ(PlainKeys(), want);
    const store::PlainStore& p = *stores.plain;
    EXPECT_EQ(p.GetInt("Login"), 1);
    EXPECT_EQ(p.GetFloat("OptionBgm"), -0.5f);
    EXPECT_EQ(p.GetFloat("OptionSe"), 0.0f);  // absent before: written with its default
    // The 0 read above would not by itself prove that the key exists.
    EXPECT_TRUE(p.HasKey("OptionSe"));
    EXPECT_EQ(p.GetInt("Push"), 0);
    EXPECT_EQ(p.GetInt("Language"), 2);
    EXPECT_EQ(p.GetInt("ProfileIcon"), 51012);
    EXPECT_EQ(p.GetInt("SelectTeam"), 3);
    EXPECT_EQ(p.GetInt("OptionEstage"), 1);
    EXPECT_FALSE(p.HasKey("MapDeck"));
    EXPECT_FALSE(p.HasKey("Em"));
    EXPECT_TRUE(stores.scrambled->Entries().empty());
    // The guest wipe also removes the saved password, whereas the account wipe keeps it.
    EXPECT_FALSE(stores.credentials->Get(kPasswordCredential).has_value());
}

TEST_F(LoginWipeTest, AccountKeepsItsLoginModeAndStoresTheName) {
    for (int mode : {2, 3}) {
        SCOPED_TRACE(mode);
        stores.plain->SetInt("Login", mode);
        // Put back on each pass, because the first pass leaves the new address behind and the
        // second would then prove nothing about replacing it.
        stores.plain->SetString("Em", "old@example.com");
        LoginWipeAccount("new@example.com");
        std::set<std::string> want = kKept;
        want.insert("Login");
        want.insert("Em");
        EXPECT_EQ(PlainKeys(), want);
        EXPECT_EQ(stores.plain->GetInt("Login"), mode);
        EXPECT_EQ(stores.plain->GetString("Em"), "new@example.com");
        EXPECT_EQ(stores.plain->GetInt("Review"), 10);
        EXPECT_TRUE(stores.scrambled->Entries().empty());
        // The password is the login's to hand over; the wipe leaves it.
        EXPECT_EQ(stores.credentials->Get(kPasswordCredential), "pw");
    }
}

TEST_F(LoginWipeTest, GameSideAccessorsReachTheEngineStores) {
    // Compares addresses, so the accessors must hand out the installed stores themselves and not
    // copies.
    EXPECT_EQ(&core::Plain(), stores.plain);
    EXPECT_EQ(&core::Scrambled(), stores.scrambled);
    // Once a second engine exists, the accessors follow it instead of the fixture's engine, as the
    // last check of this test shows.
    engine::Engine bare;  // no stores installed: in-memory ones on first use
    core::Scrambled().SetInt("Gold", 5);
    EXPECT_EQ(core::Scrambled().GetInt("Gold"), 5);
    EXPECT_NE(&core::Plain(), stores.plain);
}

}  // namespace
