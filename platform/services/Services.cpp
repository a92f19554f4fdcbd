// Installs the device services (mobile services, analytics, social SDK, device) as engine services.
#include "platform/services/Services.h"

#include <memory>

#include "platform/engine/Engine.h"

namespace services {

Installed Install(engine::Engine& engine) {
    auto& mobile = engine.Provide<MobileServices>(std::make_unique<MobileServices>(engine));
    auto& analytics = engine.Provide<Analytics>(std::make_unique<Analytics>());
    auto& social = engine.Provide<SocialSdk>(std::make_unique<SocialSdk>(engine));
    auto& device = engine.Provide<Device>(std::make_unique<Device>());
    return {mobile, analytics, social, device};
}

}  // namespace services
