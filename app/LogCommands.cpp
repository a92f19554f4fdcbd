// The driver's log command: what the sound player and the device services recorded, a line each.
#include <ostream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameCommands.h"
#include "core/SoundManagerLog.h"

namespace app {

void RegisterLogCommands(Driver& driver) {
    driver.Register("log", 1, "log sounds|analytics|links|notifications", [](Driver& d, const std::vector<std::string>& a) {
        std::vector<std::string> lines;
        if (a[0] == "sounds") {
            lines = SoundLogLines(d.engine());
        } else {
            d.Error("log: \"" + a[0] + "\" is not one of sounds, analytics, links, notifications");
            return false;
        }
        for (auto& l : lines) d.out() << l << "\n";
        return true;
    });
}

}  // namespace app
