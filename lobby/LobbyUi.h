// Small calls every lobby screen makes: the player's language, a sound, a stored count, a price's refusal
// flash, a button's interactable switch.
#pragma once
#include <string>

#include "core/Stores.h"
#include "platform/engine/Ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace lobbyui {

// Whether the player plays in Korean.
using core::Korean;
// Plays a sound clip once.
void Se(const char* clip);
// A count kept in the scrambled store (0 when none is kept).
int Stored(const std::string& key);
// A price the player cannot pay: its label turns red in 0.2 s, and after 0.5 s back to white in 0.2 s.
void Flash(engine::Text* label);
// Lets the button on an object take taps or not (nothing when the object has no button).
void SetInteractable(engine::GameObject* o, bool on);
inline void SetInteractable(const engine::Ref<engine::GameObject>& o, bool on) {
    SetInteractable(o.get(), on);
}

}  // namespace lobbyui
