// Small file helpers of the store layer: owner-only atomic writes, moving bad files aside, random bytes.
#pragma once
#include <filesystem>
#include <functional>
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
// Makes the folder (and its parents) when missing; the folder itself is made owner-only (0700) whether it
// was there or not. False when it could not be made.
bool EnsureFolder(const std::filesystem::path& dir, std::string* error = nullptr);
enum class CreateResult { Created, Exists, Failed };
// Writes a new file owner-only through a temporary and a link, so that a file someone else made meanwhile is
// never replaced (Exists). Without sync the new file is on the device when it returns; with sync it is only in
// place, and *sync is set to the call that puts it on the device (SyncFileAndFolder), which may run on
// another thread.
CreateResult CreateFileOnce(const std::filesystem::path& path, std::string_view data, std::string* error = nullptr,
                            std::function<bool()>* sync = nullptr);
// Flushes a file and then its folder to the device; false when the file's flush failed.
bool SyncFileAndFolder(const std::filesystem::path& path);
// Takes the group's and others' permissions off a file or folder that has them; true when it is owner-only.
bool MakeOwnerOnly(const std::filesystem::path& path);
// Removes the "<name>.tmp.<pid>" files that a process killed in the middle of a write left in dir, and makes
// every other file in it owner-only.
void TidyDataFolder(const std::filesystem::path& dir);
// Cryptographically random bytes; false when the system source failed.
bool RandomBytes(void* out, size_t n);
std::string Hex(const unsigned char* data, size_t n);

}  // namespace store::detail
