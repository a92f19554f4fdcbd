// Tests of the cloud-save records: the writer's texts, the round trip of every key, the reader's checks.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "core/LoadingScript.h"
#include "core/SaveRecord.h"
#include "core/StoreKeySchema.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/backend/RequestLimits.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/store/StoreInstall.h"

namespace {

using core::keys::ForEachKey;
using core::keys::SchemaKey;

class SaveRecordTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::log::SetEcho(false);
        engine::log::Clear();
        store::InstallInMemory(eng);
    }
    void TearDown() override { engine::log::SetEcho(true); }
    store::ScrambledStore& S() { return core::Scrambled(); }
    void Wipe() { core::Plain().DeleteAll(); }
    // Every key of the scrambled store, by its own key.
    std::map<std::string, std::string> Entries() {
        std::map<std::string, std::string> out;
        for (auto& [k, v] : S().Entries())
            out[k] =
                std::holds_alternative<int>(v) ? std::to_string(std::get<int>(v)) : std::get<std::string>(v);
        return out;
    }
    static bool Logged(const std::string& part) {
        for (const auto& l : engine::log::Lines())
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    // The member of a nested record, parsed from its inner text.
    static nlohmann::ordered_json Sub(const std::string& record, const std::string& member) {
        auto outer = nlohmann::ordered_json::parse(record);
        return nlohmann::ordered_json::parse(outer.at(member).get<std::string>());
    }
    engine::Engine eng;
};

// Sets every key a record carries to a value of its own (hero levels above 0, stars 0 to 3, all 600 campaign
// stars and 37 elite ones), builds the eight records, wipes the store and restores them into it.
TEST_F(SaveRecordTest, EveryRecordCarriesEveryKeyThereAndBack) {
    std::map<std::string, std::string> expected;
    int n = 0;
    ForEachKey(
        [&](const SchemaKey& k) {
            if (k.family->record.empty() || k.key == "Ben") return;
            ++n;
            if (k.family->type == store::ValueType::String) {
                std::string code = "쿠폰" + std::to_string(n);
                S().SetString(k.key, code);
                expected[k.key] = code;
                return;
            }
            int v = k.member.empty() ? n % 4 : n * 7 - 1000;  // stars are digits, other values any int
            if (k.key == "LastStage") v = 600;
            if (k.key == "E_LastStage") v = 37;
            S().SetInt(k.key, v);
            expected[k.key] = std::to_string(v);
        },
        [](std::string_view upTo) { return upTo == "LastStage" ? 600 : 37; });
    ASSERT_GT(expected.size(), 1000u);
    // Elite stars past the last elite stage never travel.
    S().SetInt("E_StageStar38", 3);
    // Hero levels above 0 (the four keys of a hero travel back only then).
    for (int id : core::keys::kHeroIds) {
        S().SetInt(core::keys::HeroLv(id), id + 1);
        expected[core::keys::HeroLv(id)] = std::to_string(id + 1);
    }
    S().SetInt("Ben", 1);  // never uploaded

    std::map<std::string, std::string> records;
    for (auto key : SaveRecord::kKeys) records[std::string(key)] = SaveRecord::Build(key);
    EXPECT_EQ(records["DexOption"].find("Ben"), std::string::npos);

    Wipe();
    for (auto& [key, text] : records) EXPECT_TRUE(SaveRecord::Restore(key, text)) << key;
    auto restored = Entries();
    for (auto& [key, value] : expected) EXPECT_EQ(restored[key], value) << key;
    EXPECT_EQ(restored.count("E_StageStar38"), 0u);
    EXPECT_EQ(restored.count("Ben"), 0u);
    // Nothing beyond what the records carry.
    EXPECT_EQ(restored.size(), expected.size());
    // And the same texts again.
    for (auto& [key, text] : records) EXPECT_EQ(SaveRecord::Build(key), text) << key;
}

TEST_F(SaveRecordTest, TextsInTheMemberOrder) {
    S().SetInt("UserRank", 3);
    S().SetInt("UserRankExp", 40);
    S().SetInt("StarGetKey", 5);
    EXPECT_EQ(SaveRecord::Build("UserRank"), R"({"UserRank":3,"UserRankExp":40,"StarGetKey":5})");

    S().SetInt("Gold", 1200);
    S().SetInt("KeyG", 2);
    std::string inventory = SaveRecord::Build("Inventory");
    EXPECT_TRUE(inventory.starts_with(
        R"({"Money":"{\"Gold\":1200,\"Cash\":0,\"Exp\":0,\"Evolve\":0,\"Mithril\":0,\"KeyB\":0,\"KeyS\":0,\"KeyG\":2}","ItemInven":)"))
        << inventory;
    std::vector<std::string> members;
    auto parsed = nlohmann::ordered_json::parse(inventory);
    for (auto& [name, value] : parsed.items()) members.push_back(name);
    EXPECT_EQ(members, (std::vector<std::string>{"Money", "ItemInven", "HeroPiece", "ArtiPiece"}));

    // "Seed00" travels as "se3", "Seed01" as "se0".
    S().SetInt("Seed00", 4);
    S().SetInt("Seed01", 1);
    auto items = Sub(SaveRecord::Build("Inventory"), "ItemInven");
    EXPECT_EQ(items["se0"], 1);
    EXPECT_EQ(items["se3"], 4);
    EXPECT_EQ(items.size(), 18u);

    // The coupons carry six members; "Option" carries the version marker only.
    S().SetInt("Coupon6", 1);
    S().SetInt("Ver", 3);
    S().SetInt("Ben", 1);
    std::string dex = SaveRecord::Build("DexOption");
    EXPECT_EQ(Sub(dex, "Coupon").dump(), R"({"_0":0,"_1":0,"_2":0,"_3":0,"_4":0,"_5":0})");
    EXPECT_EQ(Sub(dex, "Option").dump(), R"({"Ver":3})");
    EXPECT_EQ(Sub(dex, "SCoupon").dump(), R"({"_0":"","_1":"","_2":""})");

    // The first-summon flag is the Event record's last member.
    S().SetInt("NewbieQ_3", 1);
    EXPECT_TRUE(SaveRecord::Build("Event").ends_with(R"("NewbieEventNum":0,"NewbieQ_3":1})"));
    EXPECT_EQ(SaveRecord::Build("Nothing"), "");
}

TEST_F(SaveRecordTest, StarStrings) {
    // No stage cleared: empty strings, and nothing written back.
    std::string map = SaveRecord::Build("Map");
    EXPECT_EQ(nlohmann::json::parse(map)["MapStar"], "");
    EXPECT_EQ(nlohmann::json::parse(map)["EMapStar"], "");
    Wipe();
    ASSERT_TRUE(SaveRecord::Restore("Map", map));
    EXPECT_FALSE(S().HasKey("StageStar1"));

    // Three stages with 3, 0 and 2 stars.
    S().SetInt("LastStage", 3);
    S().SetInt("StageStar1", 3);
    S().SetInt("StageStar3", 2);
    S().SetInt("StageStar4", 1);  // past the last stage
    map = SaveRecord::Build("Map");
    EXPECT_EQ(nlohmann::json::parse(map)["MapStar"], "302");
    Wipe();
    ASSERT_TRUE(SaveRecord::Restore("Map", map));
    EXPECT_EQ(S().GetInt("StageStar1"), 3);
    EXPECT_EQ(S().GetInt("StageStar2"), 0);
    EXPECT_TRUE(S().HasKey("StageStar2"));
    EXPECT_EQ(S().GetInt("StageStar3"), 2);
    EXPECT_FALSE(S().HasKey("StageStar4"));

    // A damaged star value keeps the later stages in place.
    S().SetInt("StageStar2", 12);
    EXPECT_EQ(nlohmann::json::parse(SaveRecord::Build("Map"))["MapStar"], "332");

    // Only '0' to '3' count; the others write nothing.
    auto outer = nlohmann::ordered_json::parse(map);
    outer["MapStar"] = "3x92";
    Wipe();
    ASSERT_TRUE(SaveRecord::Restore("Map", outer.dump()));
    EXPECT_EQ(S().GetInt("StageStar1"), 3);
    EXPECT_FALSE(S().HasKey("StageStar2"));
    EXPECT_FALSE(S().HasKey("StageStar3"));
    EXPECT_EQ(S().GetInt("StageStar4"), 2);
}

TEST_F(SaveRecordTest, HeroLevelRuleAndOptionalSubRecords) {
    S().SetInt("Hero052Lv", 0);
    S().SetInt("Hero052Rank", 4);
    S().SetInt("Hero004Lv", 7);
    std::string heroes = SaveRecord::Build("HeroArti");
    EXPECT_EQ(Sub(heroes, "H52").dump(), R"({"Lv":0,"Rank":4,"Gear0":0,"Gear1":0})");
    Wipe();
    ASSERT_TRUE(SaveRecord::Restore("HeroArti", heroes));
    EXPECT_FALSE(S().HasKey("Hero052Rank"));
    EXPECT_FALSE(S().HasKey("Hero052Lv"));
    EXPECT_EQ(S().GetInt("Hero004Lv"), 7);
    EXPECT_TRUE(S().HasKey("Hero004GearLv1"));
    EXPECT_TRUE(S().HasKey("Arti015Rank"));  // artifacts always

    // Without the blessing trees, the trees' keys stay as they are.
    auto h = nlohmann::ordered_json::parse(heroes);
    h.erase("HB");
    h.erase("FB");
    Wipe();
    S().SetInt("HbLv1", 9);
    ASSERT_TRUE(SaveRecord::Restore("HeroArti", h.dump()));
    EXPECT_EQ(S().GetInt("HbLv1"), 9);
    EXPECT_FALSE(S().HasKey("FbLv1"));
    EXPECT_TRUE(S().HasKey("EbLv1"));

    // "DexOption" without the tower teams, the server coupons and "Option".
    S().SetInt("HeroSlot2_4", 52);
    S().SetString("SCoupon1", "ABC123");
    auto dex = nlohmann::ordered_json::parse(SaveRecord::Build("DexOption"));
    dex.erase("MtowerSlot");
    dex.erase("SCoupon");
    dex.erase("Option");
    Wipe();
    S().SetInt("Ver", 5);
    ASSERT_TRUE(SaveRecord::Restore("DexOption", dex.dump()));
    EXPECT_EQ(S().GetInt("HeroSlot2_4"), 52);
    EXPECT_TRUE(S().HasKey("Coupon5"));
    EXPECT_FALSE(S().HasKey("HeroMSlot_0"));
    EXPECT_FALSE(S().HasKey("SCoupon1"));
    EXPECT_EQ(S().GetInt("Ver"), 0);
    EXPECT_FALSE(S().HasKey("Ben"));

    // A server-coupon slot the text lacks stays unset; "Ben" in a record is not the game's to take.
    ASSERT_TRUE(SaveRecord::Restore(
        "DexOption", R"({"HeroSlot":"{}","ArtiSlot":"{}","Coupon":"{}","SCoupon":"{\"_1\":\"XY\"}",)"
                     R"("Option":"{\"Ver\":2,\"Ben\":1}"})"));
    EXPECT_EQ(S().GetString("SCoupon1"), "XY");
    EXPECT_FALSE(S().HasKey("SCoupon0"));
    EXPECT_EQ(S().GetInt("Ver"), 2);
    EXPECT_FALSE(S().HasKey("Ben"));

    // An Event record of an older client, without the first-summon flag, reads it as 0.
    S().SetInt("NewbieQ_3", 1);
    ASSERT_TRUE(SaveRecord::Restore("Event", R"({"DayEvent":2})"));
    EXPECT_EQ(S().GetInt("NewbieQ_3"), 0);
    EXPECT_EQ(S().GetInt("DayEvent"), 2);
}

// Records outside the format change nothing and are logged.
TEST_F(SaveRecordTest, MalformedRecordsChangeNothing) {
    S().SetInt("Gold", 1);
    S().SetInt("LastStage", 2);
    S().SetInt("UserRank", 1);
    std::string goodInventory = SaveRecord::Build("Inventory");
    std::string goodMap = SaveRecord::Build("Map");
    auto without = [](std::string text, const char* member) {
        auto j = nlohmann::ordered_json::parse(text);
        j.erase(member);
        return j.dump();
    };
    auto with = [](std::string text, const char* member, nlohmann::ordered_json value) {
        auto j = nlohmann::ordered_json::parse(text);
        j[member] = value;
        return j.dump();
    };
    struct Case {
        const char* why;
        const char* record;
        std::string text;
    };
    std::string bigGold = R"({"Gold":1)" + std::string(backend::limits::kMaxRecordBytes, '0') + "}";
    const Case cases[] = {
        {"not JSON", "UserRank", "{\"UserRank\":"},
        {"an array", "UserRank", "[1,2,3]"},
        {"a text where an integer belongs", "UserRank", R"({"UserRank":"7"})"},
        {"a fraction", "UserRank", R"({"UserRank":7.5})"},
        {"beyond 32 bits", "UserRank", R"({"UserRank":2147483648})"},
        {"oversized", "UserRank",
         R"({"UserRankExp":5,"pad":")" + std::string(backend::limits::kMaxRecordBytes, 'x') + "\"}"},
        {"a sub-record that is not a text", "Inventory", with(goodInventory, "Money", {{"Gold", 9}})},
        {"a sub-record text that is not JSON", "Inventory", with(goodInventory, "Money", "{Gold:9}")},
        {"an oversized sub-record", "Inventory", with(goodInventory, "Money", bigGold)},
        {"a required sub-record missing", "Inventory", without(goodInventory, "HeroPiece")},
        {"a star string too long", "Map", with(goodMap, "MapStar", std::string(602, '3'))},
        {"a star string that is not a text", "Map", with(goodMap, "MapStar", 33)},
    };
    auto before = Entries();
    for (const auto& c : cases) {
        engine::log::Clear();
        EXPECT_FALSE(SaveRecord::Restore(c.record, c.text)) << c.why;
        EXPECT_EQ(Entries(), before) << c.why;
        EXPECT_TRUE(Logged("cloud save: record")) << c.why;
    }

    // Members the format does not know name no key: skipped and logged, the rest applied.
    engine::log::Clear();
    ASSERT_TRUE(SaveRecord::Restore("UserRank", R"({"UserRank":4,"Gold":99,"../x":1})"));
    EXPECT_EQ(S().GetInt("UserRank"), 4);
    EXPECT_EQ(S().GetInt("Gold"), 1);
    EXPECT_FALSE(S().HasKey("../x"));
    EXPECT_TRUE(Logged("unknown member \"Gold\""));
    ASSERT_TRUE(SaveRecord::Restore("Inventory",
                                    with(with(goodInventory, "H5", "{}"), "Money", R"({"Gold":8,"Ben":1})")));
    EXPECT_EQ(S().GetInt("Gold"), 8);
    EXPECT_FALSE(S().HasKey("Ben"));
    EXPECT_FALSE(S().HasKey("H5"));
    // A star string of 601 digits is read, the digit past the last stage of the schema names nothing.
    ASSERT_TRUE(SaveRecord::Restore("Map", with(goodMap, "MapStar", std::string(601, '1'))));
    EXPECT_EQ(S().GetInt("StageStar600"), 1);
    EXPECT_FALSE(S().HasKey("StageStar601"));
}

// The record readers of the start-up fill by member name.
TEST_F(SaveRecordTest, ReadersFillByMemberName) {
    LoadingScript::LodeMoney money;
    ASSERT_TRUE(money.Fill(R"({"KeyS":3,"Gold":12,"Other":5})"));
    EXPECT_EQ(money.Int("Gold"), 12);
    EXPECT_EQ(money.Int("KeyS"), 3);
    EXPECT_EQ(money.Int("Cash"), 0);
    EXPECT_FALSE(money.Has("Cash"));
    EXPECT_EQ(money.unknown(), (std::vector<std::string>{"Other"}));
    LoadingScript::LoadHero hero(51);
    ASSERT_TRUE(hero.Fill(R"({"Lv":3,"Gear1":2})"));
    EXPECT_EQ(hero.Int("Gear1"), 2);
    LoadingScript::LoadSCoupon coupons;
    EXPECT_FALSE(coupons.Fill(R"({"_0":5})"));
    LoadingScript::TotleMap map;
    ASSERT_TRUE(map.Fill(R"({"MapStar":"12","Map":"{}"})"));
    EXPECT_EQ(map.Text("MapStar"), "12");
}

TEST_F(SaveRecordTest, ServerCoupons) {
    std::string cp = R"({"Coupon1":"{\"N\":\"HERO01\",\"R1\":5,\"R1w\":100,\"R2\":1,\"R2w\":5000}",)"
                     R"("Coupon2":"{\"N\":\"SPRING\",\"R1\":100,\"R1w\":30,\"R2\":5,\"R2w\":50}",)"
                     R"("Coupon3":"{\"N\":\"쿠폰쿠폰\"}"})";
    ASSERT_TRUE(SaveRecord::StoreServerCoupons(cp));
    EXPECT_EQ(S().GetString("ServerCoupon1"), "HERO01");
    EXPECT_EQ(S().GetInt("ServerCoupon1_2"), 100);
    EXPECT_EQ(S().GetInt("ServerCoupon1_4"), 5000);
    EXPECT_EQ(S().GetInt("ServerCoupon2_3"), 5);
    EXPECT_EQ(S().GetString("ServerCoupon3"), "쿠폰쿠폰");
    EXPECT_EQ(S().GetInt("ServerCoupon3_1"), 0);

    Wipe();
    for (const std::string& bad :
         {std::string(), std::string("not json"), std::string(R"({"Coupon1":"{}"})"),
          std::string(R"({"Coupon1":"{}","Coupon2":"{}","Coupon3":"{\"R1\":\"5\"}"})"),
          std::string(R"({"Coupon1":{},"Coupon2":"{}","Coupon3":"{}"})")}) {
        EXPECT_FALSE(SaveRecord::StoreServerCoupons(bad)) << bad;
        EXPECT_TRUE(Entries().empty()) << bad;
    }
    EXPECT_TRUE(Logged("no server coupons"));
}

}  // namespace
