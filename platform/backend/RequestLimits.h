// What the emulated backend accepts in a request: sizes, characters and the shapes of names and addresses.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace backend::limits {

inline constexpr size_t kMaxDeviceId = 128;
inline constexpr size_t kMaxEmail = 254;
inline constexpr size_t kMaxPassword = 100;
inline constexpr size_t kMaxKey = 64;
inline constexpr size_t kMaxKeysPerRequest = 16;
inline constexpr size_t kMaxRecordsPerPlayer = 64;
inline constexpr size_t kMaxRecordBytes = 100000;
inline constexpr size_t kMaxAvatar = 256;
inline constexpr int kMaxBoardRows = 100;
inline constexpr int kMaxBoardStart = 1000000;

// Well-formed UTF-8; without allowControls also free of control characters.
bool ValidUtf8(std::string_view text, bool allowControls);
size_t CodePoints(std::string_view text);
// At most maxBytes, well-formed UTF-8, no control characters (may be empty).
bool ValidText(std::string_view text, size_t maxBytes);
// 1 to maxBytes visible ASCII characters.
bool ValidToken(std::string_view text, size_t maxBytes);
bool ValidRecordKey(std::string_view key);
bool ValidEmail(std::string_view email);
bool ValidPassword(std::string_view password);            // 6 to 100 bytes of text
bool ValidUsername(std::string_view username);            // 3 to 20 of A-Z a-z 0-9 _ . -
bool ValidDisplayName(std::string_view name);             // 2 to 25 characters, not blank
bool ValidGameServicesPlayer(std::string_view playerId);  // 1 to 64 of A-Z a-z 0-9 _ . -
std::string AsciiLower(std::string_view text);

}  // namespace backend::limits
