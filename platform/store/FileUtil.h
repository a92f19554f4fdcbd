// Small file helpers of the store layer: owner-only atomic writes, moving bad files aside, random bytes.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace store::detail {

// Writes the whole file through a temporary and a rename, owner-only (0600). False when it could not.
bool WriteFileAtomic(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr);
// The whole content of a file; nothing when it is absent or cannot be read (error says why, empty when
// absent).
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::string* error = nullptr);
// Renames a damaged file to "<name>.bad-<stamp>[-n]" beside it; the new path, or empty when it could not.
std::filesystem::path MoveAside(const std::filesystem::path& path);
// Makes the folder (and its parents) when missing; the folder itself owner-only. False when it could not.
bool EnsureFolder(const std::filesystem::path& dir, std::string* error = nullptr);
// Cryptographically random bytes; false when the system source failed.
bool RandomBytes(void* out, size_t n);
std::string Hex(const unsigned char* data, size_t n);

}  // namespace store::detail
