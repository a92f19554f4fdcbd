// The data folder's lock: one process at a time uses a data folder.
#include "platform/store/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/store/FileUtil.h"

namespace store {
namespace fs = std::filesystem;

std::unique_ptr<FolderLock> FolderLock::Acquire(const fs::path& dir, std::string* error) {
    auto fail = [&](const std::string& why) -> std::unique_ptr<FolderLock> {
        if (error) *error = why;
        return nullptr;
    };
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        std::string why;
        if (!detail::EnsureFolder(dir, &why))
            return fail("cannot make the data folder " + dir.string() + " (" + why + ")");
    }
    // The lock is on the folder itself, so that taking it writes nothing into the folder.
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return fail("cannot open the data folder " + dir.string() + " (" + std::strerror(errno) + ")");
    int rc;
    while ((rc = ::flock(fd, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
    }
    if (rc != 0) {
        int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            return fail("another instance of the game is using the data folder " + dir.string());
        return fail("cannot lock the data folder " + dir.string() + " (" + std::strerror(err) + ")");
    }
    detail::MakeOwnerOnly(dir);
    detail::TidyDataFolder(dir);
    return std::unique_ptr<FolderLock>(new FolderLock(dir, fd));
}

FolderLock::~FolderLock() { ::close(fd_); }

}  // namespace store
