// The device: system language, model and OS texts, opening links, quitting and the screen's sleep time-out.
#pragma once
#include <functional>
#include <string>
#include <vector>

namespace services {

// Headless it records what it is asked; the desktop build hands links and quitting to its window.
class Device {
  public:
    static constexpr int kNeverSleep = -1;
    static constexpr int kSystemSetting = -2;

    Device();

    // The system language by name ("Korean", "English", ...); from the environment's locale at start.
    const std::string& SystemLanguage() const { return language_; }
    const std::string& DeviceModel() const { return model_; }
    const std::string& OperatingSystem() const { return os_; }
    // The kind of device the game runs on: "Desktop" here, "iPhone" or "Android" on a phone.
    const std::string& Platform() const { return platform_; }
    bool IsIPhone() const { return platform_ == "iPhone"; }

    void OpenUrl(const std::string& url);
    const std::vector<std::string>& Links() const { return links_; }
    // Asks the app to quit: recorded, then the quit handler (the app's loop) runs if one is set.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    void SetQuitHandler(std::function<void()> handler) { quitHandler_ = std::move(handler); }
    void SetLinkHandler(std::function<void(const std::string&)> handler) {
        linkHandler_ = std::move(handler);
    }
    // Seconds before the screen dims, or kNeverSleep / kSystemSetting.
    void SetSleepTimeout(int timeout);
    int sleepTimeout() const { return sleepTimeout_; }
    // Everything asked, a line each: "link URL", "quit", "sleep N".
    const std::vector<std::string>& Records() const { return records_; }

    // Test controls.
    void SetSystemLanguage(std::string language) { language_ = std::move(language); }
    void SetDeviceModel(std::string model) { model_ = std::move(model); }
    void SetOperatingSystem(std::string os) { os_ = std::move(os); }
    void SetPlatform(std::string platform) { platform_ = std::move(platform); }

  private:
    std::string language_, model_, os_, platform_ = "Desktop";
    std::vector<std::string> links_, records_;
    bool quitRequested_ = false;
    std::function<void()> quitHandler_;
    std::function<void(const std::string&)> linkHandler_;
    int sleepTimeout_ = kSystemSetting;
};

}  // namespace services
