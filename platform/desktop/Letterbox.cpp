// The 9:16 letterbox of the window and the mapping of window pixels to canvas pixels and world points.
#include "platform/desktop/Letterbox.h"

#include <algorithm>

namespace desktop {

using engine::Camera;
using engine::Vector2;

ViewportRect CameraViewport(int screenWidth, int screenHeight) {
    ViewportRect v;
    Camera::FitNineBySixteen(v, screenWidth, screenHeight);
    return v;
}

CanvasMapping MapCanvas(int windowWidth, int windowHeight) {
    CanvasMapping m;
    // The guard also keeps zero sizes out of the divisions of callers that map points back.
    if (windowWidth <= 0 || windowHeight <= 0) return m;  // a minimised window: keep the identity
    float w = static_cast<float>(windowWidth), h = static_cast<float>(windowHeight);
    ViewportRect v = CameraViewport(windowWidth, windowHeight);
    m.viewLeft = v.x * w;
    m.viewWidth = v.width * w;
    m.viewHeight = v.height * h;
    // With h = 1000, v.y = 0.2 and v.height = 0.7, the top is 1000 - (200 + 700) = 100.
    m.viewTop = h - (v.y * h + m.viewHeight);  // the viewport's y counts from the bottom
    // The smaller ratio lets the whole canvas fit. A 720 x 1600 viewport gives min(1, 1.25) = 1,
    // and the spare 320 pixels are split into 160 above and 160 below.
    m.scale = std::min(m.viewWidth / Camera::kWidth, m.viewHeight / Camera::kHeight);
    m.left = m.viewLeft + (m.viewWidth - Camera::kWidth * m.scale) / 2;
    m.top = m.viewTop + (m.viewHeight - Camera::kHeight * m.scale) / 2;
    return m;
}

Vector2 WindowToCanvas(const CanvasMapping& m, float windowX, float windowY) {
    // A scale of zero would divide by zero, so it is read as 1. For positive scales this is the
    // exact inverse of CanvasToWindow, and the two must change together.
    float s = m.scale > 0 ? m.scale : 1;
    return {(windowX - m.left) / s, Camera::kHeight - (windowY - m.top) / s};
}

Vector2 CanvasToWindow(const CanvasMapping& m, Vector2 canvas) {
    return {m.left + canvas.x * m.scale, m.top + (Camera::kHeight - canvas.y) * m.scale};
}

engine::Vector3 WindowToWorld(const CanvasMapping& m, const Camera& camera, float windowX, float windowY) {
    return camera.ScreenToWorldPoint(WindowToCanvas(m, windowX, windowY));
}

bool InViewport(const CanvasMapping& m, float windowX, float windowY) {
    // The left and top edges count as inside, the right and bottom ones as outside, so a viewport
    // 720 wide from 0 covers pixels 0 to 719.
    return windowX >= m.viewLeft && windowX < m.viewLeft + m.viewWidth && windowY >= m.viewTop &&
           windowY < m.viewTop + m.viewHeight;
}

}  // namespace desktop
