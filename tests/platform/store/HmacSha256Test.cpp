// Tests of the keyed hash: the published test vectors, and agreement with the library's generic MAC for keys
// and messages around the block size.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <string>
#include <vector>

#include "platform/store/HmacSha256.h"

namespace {

// Checks the keyed hash in two ways: fixed keys and messages against published tags, then
// generated ones against OpenSSL's HMAC. The tests compare tags as hex text, so a failure prints
// both values readably. The first test builds a new object for each case, while the second keeps
// one object per key and tags many messages with it, so it also notices state left over from an
// earlier message.
std::string Hex(const uint8_t* p, size_t n) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < n; ++i) out += {digits[p[i] >> 4], digits[p[i] & 15]};
    return out;
}

// The object is a temporary that lives until the end of its statement, so the tag is already in
// out when Hex reads it. The parts are views, so the caller's strings must outlive the call.
std::string TagHex(const std::string& key, std::initializer_list<std::string_view> parts) {
    uint8_t out[store::HmacSha256::kSize];
    store::HmacSha256(reinterpret_cast<const uint8_t*>(key.data()), key.size()).Tag(parts, out);
    return Hex(out, sizeof out);
}

// RFC 4231, test cases 1 to 4, 6 and 7 (case 5 checks a truncated output, which this class does not make).
TEST(HmacSha256Test, PublishedVectors) {
    struct Case {
        std::string key, data, tag;
    };
    const Case cases[] = {
        {std::string(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {std::string(20, '\xaa'), std::string(50, '\xdd'),
         "773ea91e36800e46854db8ebd09181a72959098b3ef8c122d9635514ced565fe"},
        {std::string("\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10\x11\x12\x13\x14\x15\x16"
                     "\x17\x18\x19"),
         std::string(50, '\xcd'), "82558a389a443c0ea4cc819899f2083a85f0faa3e578f8077a2e3ff46729665b"},
        {std::string(131, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
        {std::string(131, '\xaa'),
         "This is a test using a larger than block-size key and a larger than block-size data. The key needs to "
         "be hashed before being used by the HMAC algorithm.",
         "9b09ffa71b942fcb27635fbcd5b0e944bfdc63644f0713938a7f51535c3a35e2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.data);
        EXPECT_EQ(TagHex(c.key, {c.data}), c.tag);
    }
}

// Keys and messages of every length around the 64-byte block, whole and in parts, against the generic MAC.
TEST(HmacSha256Test, AgreesWithTheGenericMacAroundTheBlockSize) {
    // HMAC uses a key of up to 64 bytes as it is and hashes a longer one first, so 64 and 65 fall
    // on either side of that choice. Length 0 covers the empty key.
    for (size_t keyLen : {0, 1, 32, 63, 64, 65, 128}) {
        std::string key(keyLen, '\0');
        for (size_t i = 0; i < keyLen; ++i) key[i] = static_cast<char>(i * 31 + 7);
        // Built once per key and used for twenty tags, so a Tag call that changed the keyed state
        // would make the next comparison fail.
        store::HmacSha256 mac(reinterpret_cast<const uint8_t*>(key.data()), key.size());
        // SHA-256 padding needs at least 9 bytes: 55 + 9 = 64 still fits one block, while 56
        // spills into another. 119 and 120 are the same edge one block later.
        for (size_t msgLen : {0, 1, 55, 56, 63, 64, 65, 119, 120, 200}) {
            SCOPED_TRACE("key " + std::to_string(keyLen) + ", message " + std::to_string(msgLen));
            std::string msg(msgLen, '\0');
            for (size_t i = 0; i < msgLen; ++i) msg[i] = static_cast<char>(i * 13 + keyLen);
            unsigned char want[EVP_MAX_MD_SIZE];
            unsigned int wantLen = 0;
            ASSERT_NE(HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
                           reinterpret_cast<const unsigned char*>(msg.data()), msg.size(), want, &wantLen),
                      nullptr);
            uint8_t got[store::HmacSha256::kSize];
            mac.Tag({msg}, got);
            EXPECT_EQ(Hex(got, sizeof got), Hex(want, wantLen));
            std::string_view v(msg);
            // The cut falls at a third: 200 bytes become 66 and 134, so the second part starts in
            // the middle of a block. For length 1 the first part is empty, and for length 0 both
            // are.
            mac.Tag({v.substr(0, msgLen / 3), v.substr(msgLen / 3)}, got);
            EXPECT_EQ(Hex(got, sizeof got), Hex(want, wantLen)) << "in two parts";
        }
    }
}

}  // namespace
