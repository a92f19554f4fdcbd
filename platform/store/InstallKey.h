// The per-install secret that keys the scrambled store, kept in a file of the data folder.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <future>

namespace store {

class InstallKey {
  public:
    static constexpr const char* kFileName = "store.key";

    // Reads the key file in dataDir, or makes a new random key and writes it owner-only, never over a key file
    // another process wrote meanwhile (that one is taken). A file that is not a key is moved aside and
    // replaced. An empty path (or a folder that cannot be written) gives a key that
    // lives in memory until EnsureSaved manages to write it.
    explicit InstallKey(std::filesystem::path dataDir);

    const std::array<uint8_t, 32>& bytes() const { return key_; }
    // True once the key is on disk (always true in memory-only mode); tries to write it when not. A key file
    // the constructor made is flushed to the device on a thread of its own while the game starts; this waits
    // for that (the stores call it before every commit, so no entry is committed under a key not on disk).
    bool EnsureSaved();

  private:
    bool Read();  // true when the file holds a key, which is then taken

    std::filesystem::path file_;
    std::array<uint8_t, 32> key_{};
    bool saved_ = false;
    bool written_ = false;       // the key file is in place, but not yet known to be on the device
    std::future<bool> syncing_;  // the flush of the key file the constructor made
    bool unreadable_ = false;  // the key file exists but could not be read: never overwrite it
    bool conflict_ = false;    // another key file appeared after this key was in use
    bool constructed_ = false;
};

}  // namespace store
