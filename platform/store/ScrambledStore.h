// The scrambled key-value store: int and string entries kept inside the plain store, each with an integrity
// tag.
#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "platform/store/InstallKey.h"
#include "platform/store/PlainStore.h"

namespace store {

class ScrambledStore {
  public:
    // Keeps its entries in plain's scrambled key space, keyed by the install key (shared with the plain
    // store's commit guard, so that nothing is committed under a key that is not on disk).
    ScrambledStore(PlainStore& plain, std::shared_ptr<InstallKey> key);
    ~ScrambledStore();
    ScrambledStore(const ScrambledStore&) = delete;
    ScrambledStore& operator=(const ScrambledStore&) = delete;

    // An absent entry, one written with the other type, or one whose tag fails reads as the default.
    int GetInt(std::string_view key, int def = 0) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;
    void SetInt(std::string_view key, int value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);

    // Entries by their own key, sorted.
    std::vector<std::pair<std::string, Value>> Entries() const;

  private:
    struct Crypto;
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    void Sync() const;
    const Value* Find(std::string_view key) const;
    void Set(std::string_view key, Value value);

    PlainStore& plain_;
    std::shared_ptr<InstallKey> key_;
    std::unique_ptr<Crypto> crypto_;
    // Decoded entries, rebuilt from the plain store whenever its generation moves.
    mutable std::unordered_map<std::string, Value, Hash, std::equal_to<>> entries_;
    mutable uint64_t generation_ = 0;
    mutable std::unordered_set<std::string> reported_;  // stored keys already logged as failing their tag
};

}  // namespace store
