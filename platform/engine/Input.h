// Input: pointer events delivered to the front-most receiver, the back key, screen and world points.
#pragma once
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"

namespace engine {

class Engine;
class GameObject;
class InputField;

// A camera viewport as fractions of the screen, origin bottom-left.
struct ViewportRect {
    float x = 0, y = 0, width = 1, height = 1;
};

// The world camera: orthographic, 100 pixels a world unit on the 720 x 1280 canvas.
struct Camera {
    static constexpr float kWidth = 720, kHeight = 1280;
    Vector3 position{0, 0, -10};
    float orthographicSize = 6.4f;  // half the height in world units
    ViewportRect rect;              // the part of the screen the camera draws into
    // The device screen in pixels; the window sets it to its own size.
    int screenWidth = 720, screenHeight = 1280;
    // Fits a 9:16 area into a screen: screens 16:9 or taller keep the viewport; wider ones get bars above
    // and below (a = (width / height) / 0.5625 below 1) or left and right, and only the two values of that
    // side change. False when the viewport is kept.
    static bool FitNineBySixteen(ViewportRect& viewport, int screenWidth, int screenHeight);
    Vector3 ScreenToWorldPoint(Vector2 screen) const;
    Vector2 WorldToScreenPoint(Vector3 world) const;
};

class InputSystem {
  public:
    explicit InputSystem(Engine& e) : engine_(e) {}
    // Queued by the window or the driver; processed at the start of the next frame.
    void PointerDown(Vector2 screen);
    void PointerMove(Vector2 screen);
    void PointerUp(Vector2 screen);
    void BackKey();
    // Direct delivery to an object, skipping the hit test (the driver's press).
    void PointerDownOn(GameObject& target, Vector2 screen);
    // Keyboard text for the focused input field, queued like the pointer: typed UTF-8 text, the input
    // method's composition in progress, a backspace, and Enter (which ends the edit).
    void TypeText(const std::string& utf8);
    void ComposeText(const std::string& utf8);
    void Backspace();
    void SubmitText();
    // The input field that has the keyboard: a tap on a field gives it the keyboard, a press anywhere else
    // (or Enter) ends its edit (onEndEdit). Null when none.
    InputField* focusedField() const;
    void Focus(InputField* field);

    // Called by the engine at the start of each frame.
    void ProcessEvents();

    bool GetMouseButtonDown() const { return downThisFrame_; }
    bool GetMouseButton() const { return pressed_; }
    bool GetMouseButtonUp() const { return upThisFrame_; }
    bool GetBackKeyDown() const { return backThisFrame_; }
    Vector2 mousePosition() const { return mouse_; }
    Camera& camera() { return camera_; }

    // The front-most receiver under a screen point: UI of canvases with a sorting order of 0 or more first
    // (the last drawn in front), then world colliders (the lowest z in front, then the one made last), then
    // UI of canvases drawn behind the world (negative sorting order).
    // Graphics with raycastTarget off (glows, badges, labels) are passed through; any other graphic under the
    // point catches it, receiver or not, so a pop-up's backdrop blocks what lies behind it.
    GameObject* HitTest(Vector2 screen) const;
    // What a press at the point reaches: the hit object or its nearest ancestor that takes pointers.
    GameObject* ReceiverAt(Vector2 screen) const;
    // The object itself when it takes pointers, else its nearest ancestor that does, else the object.
    static GameObject* ReceiverOf(GameObject* hit);
    GameObject* pressedReceiver() const { return receiver_.get(); }
    static Vector2 ScreenToCanvas(Vector2 screen) {
        return {screen.x - Camera::kWidth / 2, screen.y - Camera::kHeight / 2};
    }
    static Vector2 CanvasToScreen(Vector2 canvas) {
        return {canvas.x + Camera::kWidth / 2, canvas.y + Camera::kHeight / 2};
    }
    // Where an object is on the screen (UI by its rectangle, world objects by their position).
    Vector2 ScreenPointOf(const GameObject& obj) const;

  private:
    struct Event {
        enum class Kind { Down, Move, Up, Back, DownOn, Text, Compose, Backspace, Submit } kind;
        Vector2 screen;
        Ref<GameObject> target;
        std::string text;
    };
    void Dispatch(const Event& e);
    Engine& engine_;
    std::vector<Event> queue_;
    Camera camera_;
    Vector2 mouse_;
    bool pressed_ = false, downThisFrame_ = false, upThisFrame_ = false, backThisFrame_ = false;
    Ref<GameObject> receiver_;
    Ref<InputField> focused_;
    bool direct_ = false;
};

// The current engine's input in the engine's usual call form.
struct Input {
    static bool GetMouseButtonDown(int);
    static bool GetMouseButton(int);
    static bool GetMouseButtonUp(int);
    static bool GetBackKeyDown();
    static Vector2 mousePosition();
    static Vector3 MouseWorldPosition();
};

}  // namespace engine
