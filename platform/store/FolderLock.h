// The data folder's lock: one process at a time uses a data folder.
#pragma once
#include <filesystem>
#include <memory>
#include <string>

namespace store {

class FolderLock {
  public:
    // Makes the folder when it is missing and takes an exclusive OS lock on it, which the system releases when
    // the process ends, however it ends. Null when another process holds it or the folder cannot be made or
    // locked; error then says why, naming the folder. Once held, the folder and its files are made owner-only
    // and the temporary files a killed process left behind are removed.
    static std::unique_ptr<FolderLock> Acquire(const std::filesystem::path& dir, std::string* error);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    const std::filesystem::path& path() const { return dir_; }

  private:
    FolderLock(std::filesystem::path dir, int fd) : dir_(std::move(dir)), fd_(fd) {}

    std::filesystem::path dir_;
    int fd_;
};

}  // namespace store
