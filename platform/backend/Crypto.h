// Hashes and secrets of the emulated backend: salted slow password hashes and keyed secrets.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace backend::crypto {

using Bytes = std::vector<unsigned char>;

// Cryptographically random bytes (std::runtime_error when the system has no random source).
Bytes RandomBytes(size_t count);
std::string ToHex(const Bytes& bytes);
// Empty when the text is not an even number of hex digits.
Bytes FromHex(std::string_view hex);

struct PasswordHash {
    Bytes salt;
    Bytes hash;
    int iterations = 0;
};

// PBKDF2-HMAC-SHA256 with a fresh 16-byte salt.
PasswordHash HashPassword(std::string_view password, int iterations);
bool VerifyPassword(std::string_view password, const PasswordHash& stored);

// HMAC-SHA256 of the message under the key, as 64 lower-case hex digits.
std::string HmacSha256Hex(const Bytes& key, std::string_view message);

// Compares in time that does not depend on where the texts differ.
bool ConstantTimeEquals(std::string_view a, std::string_view b);

}  // namespace backend::crypto
