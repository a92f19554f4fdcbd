// Small calls every lobby screen makes: the player's language, a sound, a stored count, a price's refusal
// flash, a button's interactable switch.
#include "lobby/LobbyUi.h"

#include "battle/BattleUi.h"
#include "core/SoundManager.h"
#include "core/Stores.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Widgets.h"

namespace lobbyui {

void Se(const char* clip) { SoundManager::instance().PlaySe(clip); }

int Stored(const std::string& key) { return core::Scrambled().GetInt(key); }

void Flash(engine::Text* label) {
    if (label == nullptr) return;
    engine::DOColor(*label, engine::Color::red(), 0.2f);
    engine::DOColor(*label, engine::Color::white(), 0.2f).SetDelay(0.5f);
}

void SetInteractable(engine::GameObject* o, bool on) {
    if (auto* b = battleui::Part<engine::Button>(o)) b->interactable = on;
}

}  // namespace lobbyui
