// JSON texts from outside are bounded in nesting depth as in size: deeper records get a clear refusal and
// nothing walks them.
#include "BackendTestSupport.h"
#include "platform/backend/BoundedJson.h"

namespace {

using namespace backendtest;

std::string Nested(size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(BoundedJson, DepthCountsBracketsOutsideStringsOnly) {
    const size_t most = backend::json::kMaxDepth;
    struct Case {
        std::string text;
        bool within;
    } cases[] = {
        {Nested(most), true},
        {Nested(most + 1), false},
        {"{\"a\":" + Nested(most - 1) + "}", true},
        {"{\"a\":{\"b\":" + Nested(most - 1) + "}}", false},
        {"{\"a\":\"" + std::string(5000, '[') + "\"}", true},
        {"{\"a\":\"\\\"" + std::string(5000, '{') + "\"}", true},  // an escaped quote does not end the string
        {"]]]]" + Nested(most), true},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(backend::json::WithinBounds(c.text, 100000, &why), c.within) << c.text.substr(0, 40);
        if (!c.within) {
            EXPECT_NE(why.find("nests deeper than 64 levels"), std::string::npos) << why;
        }
    }
    std::string why;
    EXPECT_FALSE(backend::json::WithinBounds("[1,2]", 4, &why));
    EXPECT_NE(why.find("larger than 4 bytes"), std::string::npos);
    EXPECT_TRUE(backend::json::Parse(Nested(4000), 100000).is_discarded());
}

TEST_F(BackendTest, ADeeplyNestedRecordIsRefusedWithAClearError) {
    DeviceLogin("phone");
    const std::string deep = Nested(4000);  // 8 KB, well under the size cap
    for (const char* key : {"DexOption", "Map"}) {
        auto r = Write(key, deep);
        ASSERT_FALSE(r.ok()) << key;
        EXPECT_EQ(r.code(), ErrorCode::InvalidRequest);
        EXPECT_NE(r.error->message.find("nests deeper than 64 levels"), std::string::npos) << r.error->message;
        EXPECT_EQ(Read(key), std::nullopt);
    }
    // A deep inner record where the suspension member is stripped is kept as it is (the game reads it as
    // absent), and nothing overflows.
    const std::string option = R"({"Option":")" + deep + R"("})";
    ASSERT_TRUE(Write("DexOption", option).ok());
    EXPECT_EQ(Read("DexOption"), option);
    ASSERT_TRUE(Write("Map", Nested(backend::json::kMaxDepth)).ok());
}

}  // namespace
