// Hashes and secrets of the emulated backend: salted slow password hashes and keyed secrets.
#include "platform/backend/Crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <stdexcept>

#include "platform/store/FileUtil.h"
#include "platform/store/HmacSha256.h"

namespace backend::crypto {

// Hashes passwords, tags messages with a key and converts bytes to and from hex. HashPassword
// draws a fresh salt and has Derive stretch password and salt into 32 bytes; VerifyPassword
// repeats Derive with the stored salt and iteration count and compares. No state is kept between
// calls, so a PasswordHash carries what a later check needs. A missing random source or a failed
// derivation throws, while malformed hex gives an empty result.
Bytes RandomBytes(size_t count) {
    Bytes out(count);
    // The kernel's source first: the library's generator costs a start-up milliseconds to set up.
    if (count && !store::detail::RandomBytes(out.data(), count)) throw std::runtime_error("no random source");
    return out;
}

std::string ToHex(const Bytes& bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (unsigned char b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

Bytes FromHex(std::string_view hex) {
    auto value = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    if (hex.size() % 2) return {};
    Bytes out;
    out.reserve(hex.size() / 2);
    for (size_t i = 0; i < hex.size(); i += 2) {
        int hi = value(hex[i]), lo = value(hex[i + 1]);
        // One bad digit discards the whole text, and the result then looks like that of an empty
        // text. For "1f", hi is 1 and lo is 15, giving 31.
        if (hi < 0 || lo < 0) return {};
        out.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return out;
}

namespace {
Bytes Derive(std::string_view password, const Bytes& salt, int iterations) {
    Bytes out(32);
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), salt.data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(),
                          static_cast<int>(out.size()), out.data()) != 1)
        throw std::runtime_error("password hash failed");
    return out;
}
}  // namespace

PasswordHash HashPassword(std::string_view password, int iterations) {
    PasswordHash h;
    // VerifyPassword refuses counts below 1, so the raised count is both used and stored.
    h.iterations = iterations < 1 ? 1 : iterations;
    h.salt = RandomBytes(16);
    h.hash = Derive(password, h.salt, h.iterations);
    return h;
}

bool VerifyPassword(std::string_view password, const PasswordHash& stored) {
    // The compare below reads 32 bytes from the stored hash, so no other size may pass.
    if (stored.iterations < 1 || stored.salt.empty() || stored.hash.size() != 32) return false;
    Bytes h = Derive(password, stored.salt, stored.iterations);
    return CRYPTO_memcmp(h.data(), stored.hash.data(), h.size()) == 0;
}

std::string HmacSha256Hex(const Bytes& key, std::string_view message) {
    Bytes out(store::HmacSha256::kSize);
    store::HmacSha256(key.data(), key.size()).Tag({message}, out.data());
    return ToHex(out);
}

bool ConstantTimeEquals(std::string_view a, std::string_view b) {
    // The compare reads a.size() bytes from both texts, so the lengths must match first.
    if (a.size() != b.size()) return false;
    return a.empty() || CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace backend::crypto
