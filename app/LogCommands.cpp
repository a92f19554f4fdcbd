// The driver's log command: what the sound player and the device services recorded, a line each.
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameCommands.h"
#include "core/SoundManagerLog.h"
#include "platform/engine/Engine.h"
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/MobileServices.h"

namespace app {

namespace {

// The lines one service recorded; false (with the error) for an unknown kind.
bool LinesOf(Driver& d, const std::string& kind, std::vector<std::string>& lines) {
    auto& e = d.engine();
    if (kind == "sounds") {
        lines = SoundLogLines(e);
    } else if (kind == "analytics") {
        if (auto* s = e.Get<services::Analytics>()) lines = s->Records();
    } else if (kind == "links") {
        if (auto* s = e.Get<services::Device>()) lines = s->Links();
    } else if (kind == "notifications") {
        if (auto* s = e.Get<services::MobileServices>()) lines = s->Records();
    } else {
        d.Error("log: \"" + kind + "\" is not one of sounds, analytics, links, notifications");
        return false;
    }
    return true;
}

}  // namespace

void RegisterLogCommands(Driver& driver) {
    driver.Register("log", 1, "log sounds|analytics|links|notifications",
                    [](Driver& d, const std::vector<std::string>& a) {
                        std::vector<std::string> lines;
                        if (!LinesOf(d, a[0], lines)) return false;
                        for (auto& l : lines) d.out() << l << "\n";
                        return true;
                    });
    // The last line a service recorded ("none" before the first).
    driver.RegisterQuery(
        "lastlog", 1, "lastlog sounds|analytics|links|notifications",
        [](Driver& d, const std::vector<std::string>& a) -> std::optional<std::string> {
            std::vector<std::string> lines;
            if (!LinesOf(d, a[0], lines)) return std::nullopt;
            return lines.empty() ? std::string("none") : lines.back();
        });
    // Whether any line a service recorded contains the text.
    driver.RegisterQuery(
        "haslog", 2, "haslog sounds|analytics|links|notifications TEXT",
        [](Driver& d, const std::vector<std::string>& a) -> std::optional<std::string> {
            std::vector<std::string> lines;
            if (!LinesOf(d, a[0], lines)) return std::nullopt;
            for (const auto& l : lines)
                if (l.find(a[1]) != std::string::npos) return std::string("true");
            return std::string("false");
        });
}

}  // namespace app
