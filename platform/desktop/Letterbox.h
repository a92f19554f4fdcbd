// The 9:16 letterbox of the window and the mapping of window pixels to canvas pixels and world points.
#pragma once
#include "platform/engine/Input.h"
#include "platform/engine/Math.h"

namespace desktop {

using engine::ViewportRect;

// The camera's rule on a whole-screen viewport: screens 16:9 or taller keep the whole screen; wider ones get
// bars so that a 9:16 area remains (engine::Camera::FitNineBySixteen).
ViewportRect CameraViewport(int screenWidth, int screenHeight);

// Where the 720 x 1280 canvas lies in a window: window pixel = corner + canvas pixel * scale (y downwards).
struct CanvasMapping {
    float left = 0, top = 0;  // window pixel of the canvas's top-left corner
    float scale = 1;          // window pixels per canvas pixel
    // The camera viewport in window pixels (what is drawn; the rest is bars).
    float viewLeft = 0, viewTop = 0, viewWidth = engine::Camera::kWidth, viewHeight = engine::Camera::kHeight;
};

// Fits the canvas into the camera viewport of a window of that size, centred.
CanvasMapping MapCanvas(int windowWidth, int windowHeight);

// A window pixel (origin top-left) as a canvas pixel (origin bottom-left), the engine's screen point.
engine::Vector2 WindowToCanvas(const CanvasMapping& m, float windowX, float windowY);
// A canvas pixel (origin bottom-left) as a window pixel (origin top-left).
engine::Vector2 CanvasToWindow(const CanvasMapping& m, engine::Vector2 canvas);
// The world point under a window pixel.
engine::Vector3 WindowToWorld(const CanvasMapping& m, const engine::Camera& camera, float windowX,
                              float windowY);
// Whether a window pixel lies inside the camera viewport (not on a bar).
bool InViewport(const CanvasMapping& m, float windowX, float windowY);

}  // namespace desktop
