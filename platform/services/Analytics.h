// The analytics event log: an event name with an optional integer parameter.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace services {

struct AnalyticsEvent {
    std::string name;
    std::optional<std::string> parameter;  // the integer parameter's name, when the event has one
    int value = 0;
};

// Headless it records the events; nothing leaves the device.
class Analytics {
  public:
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameter, int value);
    const std::vector<AnalyticsEvent>& Events() const { return events_; }
    // A line each: "NAME" or "NAME PARAMETER=VALUE".
    const std::vector<std::string>& Records() const { return records_; }

  private:
    std::vector<AnalyticsEvent> events_;
    std::vector<std::string> records_;
};

}  // namespace services
