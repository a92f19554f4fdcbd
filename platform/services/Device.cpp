// The device: system language, model and OS texts, opening links, quitting and the screen's sleep time-out.
#include "platform/services/Device.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <string_view>

namespace services {
namespace {
// Reads the starting language and OS text from the host, then keeps what the game asks for as
// records. Link and quit requests are recorded before their handler runs, and with no handler set
// the record is all that happens.
std::string LanguageFromLocale() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        if (!v || !*v) continue;
        std::string_view locale(v);
        // The first non-empty variable decides alone: LC_ALL=en_US with LANG=ko_KR gives English.
        return locale.substr(0, 2) == "ko" ? "Korean" : "English";
    }
    return "English";
}
}  // namespace

Device::Device() : language_(LanguageFromLocale()), model_("PC") {
    utsname u{};
    os_ = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "Unknown";
}

void Device::OpenUrl(const std::string& url) {
    links_.push_back(url);
    records_.push_back("link " + url);
    if (linkHandler_) linkHandler_(url);
}

void Device::Quit() {
    quitRequested_ = true;
    records_.push_back("quit");
    if (quitHandler_) quitHandler_();
}

void Device::SetSleepTimeout(int timeout) {
    sleepTimeout_ = timeout;
    records_.push_back("sleep " + std::to_string(timeout));
}

}  // namespace services
