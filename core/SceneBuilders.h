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
// A full-screen panel with its image, hidden until its feature shows it.
engine::GameObject& Panel(const std::string& name, engine::GameObject& parent, const std::string& sprite);

}  // namespace scenebuild
