// HMAC-SHA256 (RFC 2104) over the library's plain SHA-256 functions: the same tags as its generic MAC
// interface, without that interface's provider and configuration set-up, which cost a start-up about 5
// million instructions.
#include "platform/store/HmacSha256.h"

// The plain SHA-256 functions are marked deprecated in favour of the generic interface; they stay supported
// and are what that interface runs underneath.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/crypto.h>
#include <openssl/sha.h>

#include <cstring>

namespace store {

// The hash states after the key's inner and outer pad blocks: each tag starts from copies of them.
struct HmacSha256::Pads {
    SHA256_CTX inner, outer;
};

HmacSha256::HmacSha256(const uint8_t* key, size_t keyLen) : pads_(std::make_unique<Pads>()) {
    constexpr size_t kBlock = 64;
    uint8_t block[kBlock] = {};
    if (keyLen > kBlock) {
        // A long key is hashed first (by hand: the one-call SHA256() goes through the generic interface).
        SHA256_CTX c;
        SHA256_Init(&c);
        SHA256_Update(&c, key, keyLen);
        SHA256_Final(block, &c);
        OPENSSL_cleanse(&c, sizeof c);
    } else if (keyLen > 0) {
        std::memcpy(block, key, keyLen);
    }
    uint8_t pad[kBlock];
    for (size_t i = 0; i < kBlock; ++i) pad[i] = block[i] ^ 0x36;
    SHA256_Init(&pads_->inner);
    SHA256_Update(&pads_->inner, pad, kBlock);
    for (size_t i = 0; i < kBlock; ++i) pad[i] = block[i] ^ 0x5c;
    SHA256_Init(&pads_->outer);
    SHA256_Update(&pads_->outer, pad, kBlock);
    OPENSSL_cleanse(block, sizeof block);
    OPENSSL_cleanse(pad, sizeof pad);
}

HmacSha256::~HmacSha256() { OPENSSL_cleanse(pads_.get(), sizeof(Pads)); }

void HmacSha256::Tag(std::initializer_list<std::string_view> parts, uint8_t* out) const {
    SHA256_CTX c = pads_->inner;
    for (std::string_view p : parts) SHA256_Update(&c, p.data(), p.size());
    uint8_t inner[kSize];
    SHA256_Final(inner, &c);
    c = pads_->outer;
    SHA256_Update(&c, inner, kSize);
    SHA256_Final(out, &c);
    OPENSSL_cleanse(&c, sizeof c);
    OPENSSL_cleanse(inner, sizeof inner);
}

}  // namespace store
