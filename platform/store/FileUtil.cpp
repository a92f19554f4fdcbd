// Small file helpers of the store layer: owner-only atomic writes, moving bad files aside, random bytes.
#include "platform/store/FileUtil.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

namespace store::detail {
namespace fs = std::filesystem;

namespace {
std::string ErrnoText(int err) { return std::strerror(err); }
}  // namespace

namespace {

// The process id keeps two processes that write the same target from sharing a temporary:
// "store.key" in process 42 goes through "store.key.tmp.42". TidyDataFolder finds leftovers by
// this ending, so the two must change together. Being beside the target keeps both names on one
// file system, which rename and link need.
fs::path TemporaryOf(const fs::path& path) {
    fs::path tmp = path;
    tmp += ".tmp." + std::to_string(::getpid());
    return tmp;
}

// Writes data to tmp owner-only and, with sync, flushes it to the device; errno-style code, 0 when it worked.
int WriteTemporary(const fs::path& tmp, std::string_view data, bool sync = true) {
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return errno;
    // open applies its mode just to a file it creates; a leftover temporary keeps its old
    // permissions, so they are set again before any data goes in.
    int err = ::fchmod(fd, 0600) == 0 ? 0 : errno;
    size_t done = 0;
    // write may take fewer bytes than asked, so done marks where the next call goes on. An
    // interrupted call is repeated, and a return of 0 counts as EIO, since the loop could
    // otherwise spin.
    while (err == 0 && done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            err = n < 0 ? errno : EIO;
            break;
        }
        done += static_cast<size_t>(n);
    }
    if (err == 0 && sync && ::fsync(fd) != 0) err = errno;
    // close can still report a failed write. An earlier error is kept, as it is nearer to the
    // cause.
    if (::close(fd) != 0 && err == 0) err = errno;
    return err;
}

// Makes a rename or link into the folder durable.
void SyncFolderOf(const fs::path& path) {
    // A bare file name has an empty parent path, which means the current folder.
    int dfd = ::open(path.parent_path().empty() ? "." : path.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

}  // namespace

bool WriteFileAtomic(const fs::path& path, std::string_view data, std::string* error) {
    fs::path tmp = TemporaryOf(path);
    // The data is flushed before the rename; the other way round, a power loss could leave the
    // final name on a file without its content.
    int err = WriteTemporary(tmp, data);
    if (err == 0 && ::rename(tmp.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) {
        ::unlink(tmp.c_str());
        if (error) *error = ErrnoText(err);
        return false;
    }
    SyncFolderOf(path);
    return true;
}

CreateResult CreateFileOnce(const fs::path& path, std::string_view data, std::string* error,
                            std::function<bool()>* sync) {
    fs::path tmp = TemporaryOf(path);
    // When the caller asks for the sync function, the flush is left out here and becomes the
    // caller's task.
    int err = WriteTemporary(tmp, data, sync == nullptr);
    // link never replaces an existing file, unlike rename.
    if (err == 0 && ::link(tmp.c_str(), path.c_str()) != 0) err = errno;
    ::unlink(tmp.c_str());
    // EEXIST comes from link, as the temporary is opened without O_EXCL. Losing that race is a
    // result of its own, so error is not filled in.
    if (err == EEXIST) return CreateResult::Exists;
    if (err != 0) {
        if (error) *error = ErrnoText(err);
        return CreateResult::Failed;
    }
    if (sync)
        *sync = [path] { return SyncFileAndFolder(path); };
    else
        SyncFolderOf(path);
    return CreateResult::Created;
}

bool SyncFileAndFolder(const fs::path& path) {
    // A sync through any descriptor flushes the file's data, whoever wrote it.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    if (ok) SyncFolderOf(path);
    return ok;
}

bool MakeOwnerOnly(const fs::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    if ((st.st_mode & 077) == 0) return true;
    // The owner's bits stay as they are: 0644 becomes 0600 and 0755 becomes 0700.
    return ::chmod(path.c_str(), st.st_mode & 07700) == 0;
}

// The process id in a name is not checked for being alive, so this must run while nobody else
// writes in dir; FolderLock::Acquire calls it once it holds the lock.
void TidyDataFolder(const fs::path& dir) {
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc)) continue;
        std::string name = it->path().filename().string();
        size_t at = name.rfind(".tmp.");
        // The 5 is the length of ".tmp.". A name is needed before it and nothing but digits after
        // it: "a.tmp.42" is removed, while ".tmp.42" and "a.tmp.x" are kept and made owner-only.
        bool temporary = at != std::string::npos && at > 0 && at + 5 < name.size() &&
                         name.find_first_not_of("0123456789", at + 5) == std::string::npos;
        if (temporary)
            ::unlink(it->path().c_str());
        else
            MakeOwnerOnly(it->path());
    }
}

std::optional<std::string> ReadFile(const fs::path& path, std::string* error) {
    if (error) error->clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Leaving error empty for a missing file lets InstallKey tell a first start from a key
        // that is there but cannot be read.
        if (error && errno != ENOENT) *error = ErrnoText(errno);
        return std::nullopt;
    }
    std::string out;
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if (error) *error = ErrnoText(errno);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

fs::path MoveAside(const fs::path& path) {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    ::localtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &tm);
    // The stamp counts whole seconds, so a second file moved within one second gets a number:
    // ".bad-<stamp>", then ".bad-<stamp>-1".
    for (int n = 0; n < 1000; ++n) {
        fs::path target = path;
        std::string suffix = ".bad-";
        suffix += stamp;
        if (n > 0) {
            suffix += '-';
            suffix += std::to_string(n);
        }
        target += suffix;
        std::error_code ec;
        if (fs::exists(target, ec) || ec) continue;
        // link + unlink never replaces an existing file, unlike rename.
        if (::link(path.c_str(), target.c_str()) == 0) {
            // If the old name cannot be removed, the new one is taken back, so the file keeps its
            // one original name and the empty result tells the caller that the path is not free.
            if (::unlink(path.c_str()) == 0) return target;
            ::unlink(target.c_str());
            return {};
        }
        if (errno == EEXIST) continue;
        // Reached when link fails for another reason, such as a file system without hard links.
        if (::rename(path.c_str(), target.c_str()) == 0) return target;
        return {};
    }
    return {};
}

bool EnsureFolder(const fs::path& dir, std::string* error) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        // Parents made here get the default permissions. An error is not looked at, because mkdir
        // then fails as well and reports it.
        if (dir.has_parent_path()) fs::create_directories(dir.parent_path(), ec);
        // EEXIST passes, since another process may have made the folder meanwhile; the test after
        // it catches a plain file of that name.
        if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) {
            if (error) *error = ErrnoText(errno);
            return false;
        }
        if (!fs::is_directory(dir, ec)) {
            if (error) *error = "not a folder";
            return false;
        }
    }
    MakeOwnerOnly(dir);
    return true;
}

bool RandomBytes(void* out, size_t n) {
    // The kernel's generator answers at once; the library's is set up on first use, which costs a start-up
    // a few milliseconds, and is the way left when the kernel's is not there.
    auto* bytes = static_cast<unsigned char*>(out);
    size_t got = 0;
    while (got < n) {
        const ssize_t r = getrandom(bytes + got, n - got, 0);
        if (r <= 0) break;
        got += static_cast<size_t>(r);
    }
    // A short fill is not patched up: RAND_bytes then writes the whole buffer again from its
    // start.
    return got == n || RAND_bytes(bytes, static_cast<int>(n)) == 1;
}

std::string Hex(const unsigned char* data, size_t n) {
    static const char digits[] = "0123456789abcdef";
    std::string out(n * 2, '0');
    for (size_t i = 0; i < n; ++i) {
        // The high half comes first: byte 0x3f becomes "3f".
        out[2 * i] = digits[data[i] >> 4];
        out[2 * i + 1] = digits[data[i] & 15];
    }
    return out;
}

}  // namespace store::detail
