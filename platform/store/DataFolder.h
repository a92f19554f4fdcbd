// The data folder of the install and the guest login's device id kept in it.
#pragma once
#include <filesystem>
#include <string>

namespace store {

// $XDG_DATA_HOME/herotd, or ~/.local/share/herotd; the override (the app's --data-dir) when it is not empty.
std::filesystem::path ResolveDataFolder(const std::filesystem::path& override = {});

class DataFolder {
  public:
    static constexpr const char* kDeviceIdFile = "device-id";

    // Makes the folder when it is missing (owner-only). An empty path: nothing is kept on disk.
    explicit DataFolder(std::filesystem::path dir);

    const std::filesystem::path& path() const { return dir_; }
    // The guest login's device id: made once at random and kept in its own file, outside the stores, so that
    // the login wipe leaves it alone. Stays the same for the process even when the file cannot be written.
    const std::string& DeviceId();

  private:
    std::filesystem::path dir_;
    std::string deviceId_;
    bool deviceIdSaved_ = false;
    bool deviceIdErrorLogged_ = false;
};

}  // namespace store
