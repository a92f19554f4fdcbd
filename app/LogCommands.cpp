// The driver's log command: what the sound player and the device services recorded, a line each.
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

void RegisterLogCommands(Driver& driver) {
    driver.Register(
        "log", 1, "log sounds|analytics|links|notifications",
        [](Driver& d, const std::vector<std::string>& a) {
            std::vector<std::string> lines;
            auto& e = d.engine();
            if (a[0] == "sounds") {
                lines = SoundLogLines(e);
            } else if (a[0] == "analytics") {
                if (auto* s = e.Get<services::Analytics>()) lines = s->Records();
            } else if (a[0] == "links") {
                if (auto* s = e.Get<services::Device>()) lines = s->Links();
            } else if (a[0] == "notifications") {
                if (auto* s = e.Get<services::MobileServices>()) lines = s->Records();
            } else {
                d.Error("log: \"" + a[0] + "\" is not one of sounds, analytics, links, notifications");
                return false;
            }
            for (auto& l : lines) d.out() << l << "\n";
            return true;
        });
}

}  // namespace app
