// Small helpers of the battle controller for showing panels and texts and reaching children by index;
// missing parts are skipped.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Widgets.h"

namespace battleui {

// The object at the path of child indexes below obj, or nullptr when a step is missing.
inline engine::GameObject* Child(engine::GameObject* obj, std::initializer_list<int> path) {
    for (int index : path) {
        if (obj == nullptr) return nullptr;
        engine::Transform* child = obj->transform().ChildOrNull(index);
        obj = child ? &child->gameObject() : nullptr;
    }
    return obj;
}
inline engine::GameObject* Child(const engine::Ref<engine::GameObject>& obj,
                                 std::initializer_list<int> path) {
    return Child(obj.get(), path);
}

// The first object named name in the tree below root (root included), depth first.
inline engine::GameObject* FindDeep(engine::GameObject& root, std::string_view name) {
    if (root.name == name) return &root;
    for (engine::Transform* child : root.transform().children())
        if (engine::GameObject* found = FindDeep(child->gameObject(), name)) return found;
    return nullptr;
}

template <class T>
T* Part(engine::GameObject* obj) {
    return obj ? obj->GetComponent<T>() : nullptr;
}

inline void Show(engine::GameObject* obj, bool shown) {
    if (obj) obj->SetActive(shown);
}
inline void Show(const engine::Ref<engine::GameObject>& obj, bool shown) { Show(obj.get(), shown); }

inline void SetText(engine::GameObject* obj, const std::string& value) {
    if (auto* t = Part<engine::Text>(obj)) t->text = value;
}
inline void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* t = text.get()) t->text = value;
}

inline void SetSprite(engine::GameObject* obj, const std::string& sprite) {
    if (auto* image = Part<engine::Image>(obj)) image->sprite = sprite;
}

// Makes the button on obj answer no more taps.
inline void Disable(engine::GameObject* obj) {
    if (auto* button = Part<engine::Button>(obj)) button->interactable = false;
}

}  // namespace battleui
