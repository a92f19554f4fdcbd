// The analytics event log: an event name with an optional integer parameter.
#include "platform/services/Analytics.h"

namespace services {

void Analytics::LogEvent(const std::string& name) {
    events_.push_back({name, std::nullopt, 0});
    records_.push_back(name);
}

void Analytics::LogEvent(const std::string& name, const std::string& parameter, int value) {
    events_.push_back({name, parameter, value});
    records_.push_back(name + " " + parameter + "=" + std::to_string(value));
}

}  // namespace services
