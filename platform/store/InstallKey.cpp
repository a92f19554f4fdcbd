// The per-install secret that keys the scrambled store, kept in a file of the data folder.
#include "platform/store/InstallKey.h"

#include <chrono>
#include <cstring>
#include <functional>
#include <string>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/store/FileUtil.h"

namespace store {
namespace {
constexpr char kMagic[] = "herotd-store-key-1\n";
constexpr size_t kMagicLen = sizeof kMagic - 1;
}  // namespace

InstallKey::InstallKey(std::filesystem::path dataDir) {
    if (!detail::RandomBytes(key_.data(), key_.size())) {
        // Extremely unlikely; a key from the clock still keeps this install's entries apart.
        uint64_t seed = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        for (auto& b : key_)
            b = static_cast<uint8_t>(seed = seed * 6364136223846793005ull + 1442695040888963407ull);
    }
    if (dataDir.empty()) {
        saved_ = true;
        constructed_ = true;
        return;
    }
    file_ = dataDir / kFileName;
    // A key that another process writes between the read and the creation is read in the second round.
    for (int round = 0; round < 2 && !saved_ && !written_ && !unreadable_; ++round) {
        if (Read()) break;
        if (!unreadable_) {
            detail::EnsureFolder(dataDir);
            EnsureSaved();
        }
    }
    constructed_ = true;
}

bool InstallKey::Read() {
    std::string error;
    auto content = detail::ReadFile(file_, &error);
    if (content) {
        if (content->size() == kMagicLen + key_.size() && content->compare(0, kMagicLen, kMagic) == 0) {
            std::memcpy(key_.data(), content->data() + kMagicLen, key_.size());
            saved_ = true;
            return true;
        }
        std::filesystem::path moved = detail::MoveAside(file_);
        engine::log::Error(
            "store: the key file " + file_.string() + " is not a key" +
            (moved.empty() ? std::string(" and cannot be moved aside") : "; moved to " + moved.string()) +
            "; scrambled entries written with the old key read as empty");
    } else if (!error.empty()) {
        // The key is there but cannot be read now: it is neither replaced nor moved, and nothing is committed
        // under another key (the store keeps those writes in memory), so the entries come back once it reads.
        unreadable_ = true;
        engine::log::Error("store: cannot read the key file " + file_.string() + " (" + error +
                           "); scrambled entries read as empty and cannot be saved this run (they are kept in "
                           "memory); plain entries are saved as usual");
    }
    return false;
}

bool InstallKey::EnsureSaved() {
    if (saved_) return true;
    if (unreadable_ || conflict_) return false;
    if (written_) {
        // The file is in place: wait for its flush (or, after a failed one, flush it again).
        saved_ = syncing_.valid() ? syncing_.get() : false;
        if (!saved_) saved_ = detail::SyncFileAndFolder(file_);
        return saved_;
    }
    std::string data(kMagic, kMagicLen);
    data.append(reinterpret_cast<const char*>(key_.data()), key_.size());
    // At construction the flush runs beside the start-up (its two disk syncs were the last ones before a
    // first start's first frame); later the file is flushed before this returns.
    std::function<bool()> sync;
    // Never replaces a key file that appeared meanwhile: entries may already be written under it.
    switch (detail::CreateFileOnce(file_, data, nullptr, constructed_ ? nullptr : &sync)) {
        case detail::CreateResult::Created:
            if (!sync) {
                saved_ = true;
                break;
            }
            written_ = true;
            try {
                syncing_ = std::async(std::launch::async, std::move(sync));
            } catch (const std::system_error&) {
                saved_ = detail::SyncFileAndFolder(file_);  // no thread to be had: flush it here
            }
            break;
        case detail::CreateResult::Exists:
            if (!constructed_) break;  // the constructor reads it
            conflict_ = true;
            engine::log::Error("store: another key file " + file_.string() +
                               " appeared while this one was unsaved; scrambled entries of this run are kept "
                               "in memory only");
            break;
        case detail::CreateResult::Failed:
            break;
    }
    return saved_;
}

}  // namespace store
