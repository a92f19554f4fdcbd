// The plain key-value store: typed entries in memory, committed to SQLite in one transaction a frame.
#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/store/Value.h"

namespace store {

// The two key spaces inside the one data file: the game's plain keys and the scrambled store's entries.
enum class Space : uint8_t { Plain = 0, Scrambled = 1 };

class PlainStore {
  public:
    static constexpr const char* kFileName = "store.db";

    // Opens (or creates) "store.db" in dataDir and loads it. An empty path keeps the store in memory only.
    // A damaged file is moved aside and the store starts empty; an unwritable folder keeps writes in memory.
    explicit PlainStore(std::filesystem::path dataDir);
    ~PlainStore();  // commits what is pending
    PlainStore(const PlainStore&) = delete;
    PlainStore& operator=(const PlainStore&) = delete;

    // A key that is absent, or was written with another type, reads as the default.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    // Removes every entry of this store and of the scrambled store kept inside it.
    void DeleteAll();

    // Writes every change since the last commit in one transaction. False when changes stay in memory (the
    // file cannot be written, or the scrambled entries' key is not on disk); they go with a later commit.
    bool Commit();
    // Commit, then makes the committed state durable on the device (app to background, quit).
    bool CommitDurable();
    bool HasPendingChanges() const;
    // The data file is open for writing (false in memory-only mode and while the folder cannot be written).
    bool writable() const;
    const std::filesystem::path& dataDir() const;

    // Plain entries, sorted by key.
    std::vector<std::pair<std::string, Value>> Entries() const;

    // Access to a key space by the store's own key (the scrambled store keeps its entries in
    // Space::Scrambled).
    const Value* FindRaw(Space space, std::string_view key) const;
    void SetRaw(Space space, std::string_view key, Value value);
    void DeleteRaw(Space space, std::string_view key);
    void ForEachRaw(Space space, const std::function<void(const std::string&, const Value&)>& fn) const;
    // Changes whenever entries appear or vanish other than through SetRaw/DeleteRaw (DeleteAll, a late load).
    uint64_t generation() const;

    // Asked before a commit that has scrambled changes; returning false keeps those in memory (their key is
    // not on disk) while the plain changes are written.
    void SetCommitGuard(std::function<bool()> guard);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace store
