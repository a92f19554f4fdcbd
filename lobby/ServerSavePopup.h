// The cloud save's waiting pop-up, built for the lobby scene and wired to its hub.
#pragma once

namespace engine {
class GameObject;
}
class TitleManager;

// Builds "PopupServerSaveOb" under the canvas, hidden: child 0 the dimmed background, child 1 the waiting
// panel (child 0 the spinning icon), child 2 the retry panel with the "ServerSaveRestart" control. Sets
// hub.PopupServerSaveOb.
engine::GameObject& BuildServerSavePopup(engine::GameObject& canvas, TitleManager& hub);
