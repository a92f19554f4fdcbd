// The data folder of the install and the guest login's device id kept in it.
#include "platform/store/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/engine/Log.h"
#include "platform/store/FileUtil.h"

namespace store {
namespace fs = std::filesystem;

// Chooses the data folder, creates it, and hands out an id that stays the same for the run. The
// folder is the caller's override, else one under an absolute XDG_DATA_HOME, else under the home
// directory, else under the working directory. DeviceId looks for a saved id first and makes a
// random one when it gets none; later calls only retry the write until it succeeds.
fs::path ResolveDataFolder(const fs::path& override) {
    if (!override.empty()) return override;
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative path is ignored, as the XDG rules ask.
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "herotd";
    const char* home = std::getenv("HOME");
    std::string base = home && *home ? home : "";
    if (base.empty()) {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) base = pw->pw_dir;
    }
    if (base.empty()) return fs::current_path() / ".herotd";
    return fs::path(base) / ".local" / "share" / "herotd";
}

DataFolder::DataFolder(fs::path dir) : dir_(std::move(dir)) {
    if (dir_.empty()) return;
    std::string error;
    if (!detail::EnsureFolder(dir_, &error))
        engine::log::Error("store: cannot make the data folder " + dir_.string() + " (" + error + ")");
}

namespace {
bool ValidId(const std::string& s) {
    // Sixteen bytes at two lower-case hex digits each make 32 characters.
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}
}  // namespace

const std::string& DataFolder::DeviceId() {
    if (deviceIdSaved_) return deviceId_;
    fs::path file = dir_ / kDeviceIdFile;
    // An id still in memory after a failed write is kept; reading again could swap it mid-run.
    if (deviceId_.empty() && !dir_.empty()) {
        if (auto content = detail::ReadFile(file)) {
            std::string id = *content;
            while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
            if (ValidId(id)) {
                deviceId_ = id;
                deviceIdSaved_ = true;
                return deviceId_;
            }
            fs::path moved = detail::MoveAside(file);
            engine::log::Error("store: the device id file " + file.string() + " is damaged" +
                               (moved.empty() ? std::string() : "; moved to " + moved.string()));
        }
    }
    if (deviceId_.empty()) {
        unsigned char bytes[16];
        detail::RandomBytes(bytes, sizeof bytes);
        deviceId_ = detail::Hex(bytes, sizeof bytes);
    }
    if (dir_.empty()) {
        // There is no folder to write to, so the id lasts as long as this object.
        deviceIdSaved_ = true;
        return deviceId_;
    }
    std::string error;
    deviceIdSaved_ = detail::WriteFileAtomic(file, deviceId_ + "\n", &error);
    // The write is retried on each call while it fails, so the error is logged only the first
    // time.
    if (!deviceIdSaved_ && !deviceIdErrorLogged_) {
        deviceIdErrorLogged_ = true;
        engine::log::Error("store: cannot write the device id file " + file.string() + " (" + error + ")");
    }
    return deviceId_;
}

}  // namespace store
