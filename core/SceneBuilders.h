// Builders of the UI objects scenes are authored from: boxes, labels, images, wired controls, panels.
#pragma once
#include <functional>
#include <string>

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace scenebuild {

// A UI element at a canvas position with a size; hidden when not active.
engine::GameObject& Ui(const std::string& name, engine::GameObject& parent, float x, float y, float w,
                       float h, bool active = true);
engine::Text& Label(const std::string& name, engine::GameObject& parent, float x, float y, float w, float h,
                    const std::string& text = "", int fontSize = 28);
// A label whose text follows the language: Korean and English.
engine::Text& LocalLabel(const std::string& name, engine::GameObject& parent, float x, float y, float w,
                         float h, const std::string& kr, const std::string& en, int fontSize = 28);
engine::Image& Picture(const std::string& name, engine::GameObject& parent, float x, float y, float w,
                       float h, const std::string& sprite, bool active = true);
// A button with its image, its caption (when given) as its last child, and what a tap on it does.
engine::Button& Control(const std::string& name, engine::GameObject& parent, float x, float y, float w,
                        float h, const std::string& sprite, std::function<void()> onClick);
// A control named after the operation a tap on it calls, its image "UI/Btn_<name>"; with a caption when one
// is given (a label "<name>Caption" over it, fixed or following the language).
engine::Button& NamedControl(const std::string& name, engine::GameObject& parent, float x, float y, float w,
                             float h, std::function<void()> onClick);
engine::Button& NamedControl(const std::string& name, engine::GameObject& parent, float x, float y, float w,
                             float h, const std::string& caption, std::function<void()> onClick,
                             int fontSize = 28);
engine::Button& NamedControl(const std::string& name, engine::GameObject& parent, float x, float y, float w,
                             float h, const std::string& kr, const std::string& en,
                             std::function<void()> onClick, int fontSize = 28);
// An image drawn over or beside a control (a glow, a badge, a marker): it lets presses through.
engine::Image& Decoration(const std::string& name, engine::GameObject& parent, float x, float y, float w,
                          float h, const std::string& sprite, bool active = true);
// A full-screen panel with its image, hidden until its feature shows it.
engine::GameObject& Panel(const std::string& name, engine::GameObject& parent, const std::string& sprite);

// A button the scene builds but no operation answers is a fault of the scene: it is logged as an error.
void ReportUnwiredButtons(const std::string& scene, engine::GameObject& root);

}  // namespace scenebuild
