// Named secrets (the e-mail login's password, the game-services secret) in an owner-only file of their own.
#pragma once
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace store {

class CredentialStore {
  public:
    static constexpr const char* kFileName = "credentials";

    // Reads "credentials" in dataDir; an empty path keeps the secrets in memory only. Nothing here is ever
    // logged.
    explicit CredentialStore(std::filesystem::path dataDir);

    // Set and Remove write the file at once (owner-only); false when it could not be written (kept in memory
    // and written with the next change).
    bool Set(std::string_view name, std::string_view secret);
    std::optional<std::string> Get(std::string_view name) const;
    bool Remove(std::string_view name);

  private:
    bool Save();

    std::filesystem::path file_;
    std::map<std::string, std::string, std::less<>> secrets_;
    bool unsaved_ = false;
    bool unreadable_ = false;  // the file exists but could not be read at start
};

}  // namespace store
