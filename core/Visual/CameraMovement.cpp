// Keeps the screen awake and fits the camera's viewport to a 9:16 area on screens wider than 16:9.
#include "core/Visual/CameraMovement.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/services/Device.h"

void CameraMovement::Awake() {
    engine::Engine& e = engine::Engine::Current();
    if (auto* device = e.Get<services::Device>()) device->SetSleepTimeout(services::Device::kNeverSleep);
    engine::Camera& camera = e.input().camera();
    engine::Camera::FitNineBySixteen(camera.rect, camera.screenWidth, camera.screenHeight);
}

void CameraMovement::Inspect(engine::FieldList& in) const {
    const engine::Camera& camera = engine::Engine::Current().input().camera();
    in.Field("rect.x", camera.rect.x);
    in.Field("rect.y", camera.rect.y);
    in.Field("rect.width", camera.rect.width);
    in.Field("rect.height", camera.rect.height);
}
