// Title data, player records merged by key, the read-only suspension and malformed requests.
#include <nlohmann/json.hpp>

#include "BackendTestSupport.h"

namespace backendtest {
namespace {

// Sends title data, player record and malformed requests to the local backend and checks both the
// answer and what a later read returns. Most tests log in first, send through Run or the shorter
// Write, Read and Submit, and then read back, because a refusal counts as correct only if the
// stored data is unchanged. Restart and the direct calls on the server stand for changes made
// outside the client, which the client then sees through ordinary reads.
TEST_F(BackendTest, TitleDataIsSeededWithTheVersionAndThreeReadableServerCoupons) {
    DeviceLogin("dev");
    auto all = Run(&Backend::GetTitleData, TitleDataRequest{});
    ASSERT_TRUE(all.ok());
    EXPECT_EQ(all.value->data.at("GameVer_And"), "172");
    // "CP" is JSON text whose slots are themselves strings of JSON, so each coupon has to be
    // parsed a second time.
    auto cp = nlohmann::json::parse(all.value->data.at("CP"));
    for (const char* slot : {"Coupon1", "Coupon2", "Coupon3"}) {
        ASSERT_TRUE(cp.contains(slot) && cp[slot].is_string()) << slot;
        auto coupon = nlohmann::json::parse(cp[slot].get<std::string>());
        EXPECT_EQ(coupon["N"].get<std::string>().size(), 6u) << "the lobby compares six-character codes";
        for (const char* k : {"R1", "R1w", "R2", "R2w"}) EXPECT_TRUE(coupon[k].is_number_integer()) << k;
    }

    local_->SetTitleData("GameVer_And", "180");
    local_->SetTitleData("CP", "not json");
    auto some = Run(&Backend::GetTitleData, TitleDataRequest{{"GameVer_And", "Missing"}});
    ASSERT_TRUE(some.ok());
    // A requested key that does not exist is left out of the answer and is no error: two names
    // were asked for and one comes back.
    EXPECT_EQ(some.value->data.size(), 1u);
    EXPECT_EQ(some.value->data.at("GameVer_And"), "180");
    Restart();
    DeviceLogin("dev");
    auto after = Run(&Backend::GetTitleData, TitleDataRequest{});
    EXPECT_EQ(after.value->data.at("CP"), "not json") << "the seeds do not come back over a change";
}

TEST_F(BackendTest, RecordsAreMergedByKeyAndRemovedOnlyWhenAsked) {
    DeviceLogin("dev");
    UpdateUserDataRequest first;
    first.data = {{"Inventory", R"({"a":"1"})"}, {"Map", R"({"b":"2"})"}};
    auto v1 = Run(&Backend::UpdateUserData, first);
    ASSERT_TRUE(v1.ok());
    auto v2 = Write("Map", R"({"b":"3"})");
    ASSERT_TRUE(v2.ok());
    // Only growth is required, so the test does not depend on how far the version moves with each
    // write.
    EXPECT_GT(v2.value->dataVersion, v1.value->dataVersion);

    auto all = Run(&Backend::GetUserData, GetUserDataRequest{});
    ASSERT_TRUE(all.ok());
    // The second write named only "Map", so "Inventory" must still be there from the first.
    EXPECT_EQ(all.value->data.size(), 2u);
    EXPECT_EQ(all.value->data.at("Inventory").value, R"({"a":"1"})");
    EXPECT_EQ(all.value->data.at("Map").value, R"({"b":"3"})");

    auto only = Run(&Backend::GetUserData, GetUserDataRequest{"", {"Map"}});
    ASSERT_TRUE(only.ok());
    EXPECT_EQ(only.value->data.size(), 1u);

    UpdateUserDataRequest remove;
    // A request that only removes keys is valid with its data left empty.
    remove.keysToRemove = {"Inventory"};
    ASSERT_TRUE(Run(&Backend::UpdateUserData, remove).ok());
    EXPECT_FALSE(Read("Inventory"));
    EXPECT_TRUE(Read("Map"));
}

TEST_F(BackendTest, SuspensionIsReadOnlyAndAnUploadedBenIsIgnored) {
    std::string me = DeviceLogin("dev");
    // "Option" is a string holding JSON, so "Ben" sits two levels deep and is reached only by
    // parsing that inner text.
    const std::string dex = R"({"HeroSlot":"{\"_0\":1}","Option":"{\"Ver\":172,\"Ben\":0}"})";
    ASSERT_TRUE(Write("DexOption", dex).ok());
    auto read = Run(&Backend::GetUserData, GetUserDataRequest{});
    ASSERT_TRUE(read.ok());
    // This value comes from the server's own suspension state and not from the "Ben" in the
    // uploaded record.
    EXPECT_EQ(read.value->readOnlyData.at("Ben"), "0");
    EXPECT_EQ(read.value->data.at("DexOption").value,
              R"({"HeroSlot":"{\"_0\":1}","Option":"{\"Ver\":172}"})");

    ASSERT_TRUE(local_->server().SetSuspension(me, 1));
    // A client that uploads "Ben" 0 does not lift the suspension, and one that uploads 1 does not set it.
    ASSERT_TRUE(Write("DexOption", R"({"Option":"{\"Ver\":172,\"Ben\":0}"})").ok());
    EXPECT_EQ(Run(&Backend::GetUserData, GetUserDataRequest{}).value->readOnlyData.at("Ben"), "1");
    ASSERT_TRUE(local_->server().SetSuspension(me, 0));
    // Here "Option" is a plain object and not a string. "Ben" is removed from this form too, and
    // the record keeps the form it was sent in.
    ASSERT_TRUE(Write("DexOption", R"({"Option":{"Ver":172,"Ben":5}})").ok());
    auto again = Run(&Backend::GetUserData, GetUserDataRequest{});
    EXPECT_EQ(again.value->readOnlyData.at("Ben"), "0");
    EXPECT_EQ(again.value->data.at("DexOption").value, R"({"Option":{"Ver":172}})");
}

TEST_F(BackendTest, MalformedRequestsGetAnErrorAndChangeNothing) {
    DeviceLogin("dev");
    ASSERT_TRUE(Write("Map", R"({"keep":"1"})").ok());
    // Seventeen records are one more than the sixteen that a single request may carry, as the
    // batches in the last test show.
    auto many = [] {
        UpdateUserDataRequest r;
        for (int i = 0; i < 17; ++i) r.data.emplace(std::to_string(100 + i), "{}");
        return r;
    }();
    // Writing and removing the same key in one request has no clear result, so the whole request
    // is refused.
    auto both = [] {
        UpdateUserDataRequest r;
        r.data.emplace("Map", "{}");
        r.keysToRemove = {"Map"};
        return r;
    }();
    // Each entry breaks one rule: unclosed JSON, bare text, a byte that is not valid UTF-8, a
    // value over 100000 bytes, an empty key, a key with a space, a 65-character key, too many
    // records, and a key both written and removed.
    const UpdateUserDataRequest bad[] = {
        {{{"Map", "{\"unclosed\":"}}, {}},
        {{{"Map", "plain text"}}, {}},
        {{{"Map", std::string("{\"a\":\"\xff\"}")}}, {}},
        {{{"Map", "{\"a\":\"" + std::string(100001, 'x') + "\"}"}}, {}},
        {{{"", "{}"}}, {}},
        {{{"bad key", "{}"}}, {}},
        {{{std::string(65, 'k'), "{}"}}, {}},
        many,
        both,
    };
    for (const auto& req : bad)
        EXPECT_EQ(Run(&Backend::UpdateUserData, req).code(), ErrorCode::InvalidRequest);
    // Several of the bad requests name "Map", so the old value shows that none of them was applied
    // in part.
    EXPECT_EQ(Read("Map"), R"({"keep":"1"})");

    EXPECT_EQ(Submit("no_such_board", 1).code(), ErrorCode::StatisticNotFound);
    EXPECT_EQ(Run(&Backend::UpdatePlayerStatistics, UpdateStatisticsRequest{}).code(),
              ErrorCode::InvalidRequest);
    // The range checks refuse a count of 0, a start of -1 and a count of 101, while an unknown
    // board has an error code of its own.
    EXPECT_EQ(Run(&Backend::GetLeaderboard, LeaderboardRequest{"hunter", 0, 0, {}}).code(),
              ErrorCode::InvalidRequest);
    EXPECT_EQ(Run(&Backend::GetLeaderboard, LeaderboardRequest{"hunter", -1, 10, {}}).code(),
              ErrorCode::InvalidRequest);
    EXPECT_EQ(Run(&Backend::GetLeaderboard, LeaderboardRequest{"hunter", 0, 101, {}}).code(),
              ErrorCode::InvalidRequest);
    EXPECT_EQ(Run(&Backend::GetLeaderboard, LeaderboardRequest{"nope", 0, 10, {}}).code(),
              ErrorCode::StatisticNotFound);
    EXPECT_EQ(Run(&Backend::UpdateAvatarUrl, AvatarRequest{std::string(300, '1')}).code(),
              ErrorCode::InvalidRequest);
    EXPECT_EQ(Run(&Backend::UpdateUserTitleDisplayName, DisplayNameRequest{std::string("a\nb")}).code(),
              ErrorCode::InvalidDisplayName);
    EXPECT_EQ(Run(&Backend::RedeemCoupon, RedeemCouponRequest{std::string(200, 'C'), "1"}).code(),
              ErrorCode::InvalidRequest);
    EXPECT_EQ(Run(&Backend::GetTitleData, TitleDataRequest{{std::string(100, 'k')}}).code(),
              ErrorCode::InvalidRequest);
    EXPECT_EQ(Run(&Backend::LoginWithDeviceId, DeviceLoginRequest{std::string(500, 'd'), true}).code(),
              ErrorCode::InvalidRequest);
    EXPECT_EQ(Run(&Backend::LoginWithEmail, EmailLoginRequest{std::string(300, 'e'), "pw"}).code(),
              ErrorCode::InvalidRequest);
    EXPECT_TRUE(api().IsLoggedIn()) << "refused logins keep the session";
}

TEST_F(BackendTest, APlayerKeepsAtMostSixtyFourRecords) {
    DeviceLogin("dev");
    for (int batch = 0; batch < 4; ++batch) {
        UpdateUserDataRequest r;
        // Four batches of sixteen use the keys 1000 to 1063, 64 in all, without any request
        // passing the limit for a single call.
        for (int i = 0; i < 16; ++i) r.data.emplace(std::to_string(1000 + batch * 16 + i), "1");
        ASSERT_TRUE(Run(&Backend::UpdateUserData, r).ok());
    }
    auto over = Write("OneMore", "1");
    EXPECT_EQ(over.code(), ErrorCode::InvalidRequest);
    EXPECT_FALSE(Read("OneMore"));
    // The limit counts distinct keys, so a full player can still overwrite a record.
    EXPECT_TRUE(Write("1000", "2").ok()) << "rewriting a kept record is fine";
}

}  // namespace
}  // namespace backendtest
