// Named secrets (the e-mail login's password, the game-services secret) in an owner-only file of their own.
#include "platform/store/CredentialStore.h"

#include <sys/stat.h>

#include "platform/engine/Log.h"
#include "platform/store/FileUtil.h"

namespace store {
namespace {

// Keeps the secrets in a map that is loaded once at construction and written out whole by Save.
// The file is this header followed by a record per entry, name then secret, written by Put, read
// back by Take and ended by a newline. The store starts empty when the file is damaged, and a file
// that cannot be read blocks writing for the run. Set and Remove change the map before saving, so
// memory stays current even when the write fails.
constexpr std::string_view kHeader = "herotd-credentials-1\n";

// Each name and secret is written as its length, a colon and its bytes, so any byte may appear in either.
void Put(std::string& out, std::string_view s) {
    out += std::to_string(s.size());
    out += ':';
    out += s;
}

// Cuts one field off the front of the input: 3:abcX gives abc and leaves X. After a false return
// the input may be partly consumed, so the caller must give up on the whole of it.
bool Take(std::string_view& in, std::string& out) {
    size_t colon = in.find(':');
    // At most nine digits, so n stays at or below 999999999 and cannot overflow.
    if (colon == std::string_view::npos || colon == 0 || colon > 9) return false;
    size_t n = 0;
    for (char c : in.substr(0, colon)) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + static_cast<size_t>(c - '0');
    }
    in.remove_prefix(colon + 1);
    if (n > in.size()) return false;
    out.assign(in.substr(0, n));
    in.remove_prefix(n);
    return true;
}

}  // namespace

CredentialStore::CredentialStore(std::filesystem::path dataDir) {
    if (dataDir.empty()) return;
    file_ = dataDir / kFileName;
    std::string error;
    auto content = detail::ReadFile(file_, &error);
    if (!content) {
        if (!error.empty()) {
            // Never written over while it cannot be read: the secrets in it would be lost.
            unreadable_ = true;
            engine::log::Error("store: cannot read the credential file " + file_.string() +
                               "; it is left as it is and no secret is saved this run");
        }
        return;
    }
    // The mask 077 covers the group and other bits: mode 0644 leaves 044 and is tightened, 0600
    // leaves 0 and is not touched.
    struct stat st {};
    if (::stat(file_.c_str(), &st) == 0 && (st.st_mode & 077) != 0) {
        ::chmod(file_.c_str(), 0600);
        engine::log::Warn("store: the credential file " + file_.string() +
                          " was readable by others; made owner-only");
    }
    std::string_view in = *content;
    if (in.substr(0, kHeader.size()) != kHeader) {
        std::filesystem::path moved = detail::MoveAside(file_);
        engine::log::Error("store: the credential file " + file_.string() + " is damaged" +
                           (moved.empty() ? std::string() : "; moved to " + moved.string()));
        return;
    }
    in.remove_prefix(kHeader.size());
    // Filled apart from secrets_, so damage found halfway leaves no partial set behind.
    std::map<std::string, std::string, std::less<>> read;
    while (!in.empty()) {
        std::string name, secret;
        if (!Take(in, name) || !Take(in, secret) || in.empty() || in[0] != '\n') {
            std::filesystem::path moved = detail::MoveAside(file_);
            engine::log::Error("store: the credential file " + file_.string() + " is damaged" +
                               (moved.empty() ? std::string() : "; moved to " + moved.string()));
            return;
        }
        in.remove_prefix(1);
        read[std::move(name)] = std::move(secret);
    }
    secrets_ = std::move(read);
}

bool CredentialStore::Set(std::string_view name, std::string_view secret) {
    secrets_.insert_or_assign(std::string(name), std::string(secret));
    return Save();
}

std::optional<std::string> CredentialStore::Get(std::string_view name) const {
    auto it = secrets_.find(name);
    if (it == secrets_.end()) return std::nullopt;
    return it->second;
}

bool CredentialStore::Remove(std::string_view name) {
    auto it = secrets_.find(name);
    // Nothing to erase, yet an earlier failed save may have left the file behind memory, so it is
    // tried again.
    if (it == secrets_.end()) return !unsaved_ || Save();
    secrets_.erase(it);
    return Save();
}

bool CredentialStore::Save() {
    // Without a folder, memory is the whole store and a change counts as saved.
    if (file_.empty()) return true;
    if (unreadable_) {
        unsaved_ = true;
        return false;
    }
    std::string data(kHeader);
    for (const auto& [name, secret] : secrets_) {
        Put(data, name);
        Put(data, secret);
        data += '\n';
    }
    detail::EnsureFolder(file_.parent_path());
    std::string error;
    bool ok = detail::WriteFileAtomic(file_, data, &error);
    unsaved_ = !ok;
    if (!ok)
        engine::log::Error("store: cannot write the credential file " + file_.string() + " (" + error + ")");
    return ok;
}

}  // namespace store
