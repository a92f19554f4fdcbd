// Installs the device services (mobile services, analytics, social SDK, device) as engine services.
#pragma once
#include "platform/services/Analytics.h"
#include "platform/services/Device.h"
#include "platform/services/MobileServices.h"
#include "platform/services/SocialSdk.h"

namespace engine {
class Engine;
}

namespace services {

struct Installed {
    MobileServices& mobile;
    Analytics& analytics;
    SocialSdk& social;
    Device& device;
};

// Provides services::MobileServices, services::Analytics, services::SocialSdk and services::Device.
Installed Install(engine::Engine& engine);

}  // namespace services
