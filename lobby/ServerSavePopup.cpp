// The cloud save's waiting pop-up, built for the lobby scene and wired to its hub.
#include "lobby/ServerSavePopup.h"

#include <string>

#include "core/Stores.h"
#include "lobby/LobbyUi.h"
#include "lobby/TitleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Widgets.h"

using lobbyui::Korean;

namespace {

// Builds the cloud save's pop-up in code and hands it to the hub. BuildServerSavePopup makes the
// tree from the top down with Ui and Caption, connects the retry control to the hub's
// ServerSaveRestart, then hides the result and stores it in the hub. Nothing here shows it again.
engine::GameObject& Ui(const std::string& name, engine::GameObject& parent, float x, float y, float w,
                       float h) {
    engine::GameObject& o = engine::GameObject::Create(name, &parent);
    o.AddComponent<engine::RectTransform>().sizeDelta = {w, h};
    o.transform().SetLocalPosition({x, y, 0});
    return o;
}

void Caption(engine::GameObject& parent, const std::string& name, float y, const std::string& text) {
    Ui(name, parent, 0, y, 400, 60).AddComponent<engine::Text>().text = text;
}

}  // namespace

engine::GameObject& BuildServerSavePopup(engine::GameObject& canvas, TitleManager& hub) {
    // The language is read once here, so the captions keep it even if the setting changes later.
    bool korean = Korean();
    engine::GameObject& popup = Ui("PopupServerSaveOb", canvas, 0, 0, 720, 1280);
    // The background takes every press, so nothing behind the pop-up can be used while it waits.
    auto& dim = Ui("Background", popup, 0, 0, 720, 1280).AddComponent<engine::Image>();
    dim.color = {0, 0, 0, 0.6f};
    // The header gives the children by index, so Background, WaitPanel and RetryPanel must be
    // created in this order.
    engine::GameObject& waiting = Ui("WaitPanel", popup, 0, 0, 400, 300);
    Ui("Icon", waiting, 0, 30, 96, 96).AddComponent<engine::Image>().sprite = "UI/Icon_Loading";
    Caption(waiting, "WaitTxt", -70, korean ? "저장 중..." : "Saving...");
    engine::GameObject& retry = Ui("RetryPanel", popup, 0, -220, 400, 160);
    Caption(retry, "RetryTxt", 40, korean ? "응답이 없습니다" : "No reply from the server");
    engine::GameObject& button = Ui("ServerSaveRestart", retry, 0, -30, 240, 70);
    button.AddComponent<engine::Image>().sprite = "UI/Btn_Retry";
    // The click handler outlives this call, so it holds a Ref and checks it at each press; with no
    // hub behind it, a press does nothing.
    engine::Ref<TitleManager> owner(hub);
    button.AddComponent<engine::Button>().onClick.AddListener([owner] {
        if (TitleManager* t = owner.get()) t->ServerSaveRestart();
    });
    Caption(button, "ServerSaveRestartTxt", 0, korean ? "다시 시도" : "Retry");
    // Switched off on its own, so that showing the pop-up brings up the waiting panel without the
    // retry panel.
    retry.SetActive(false);
    popup.SetActive(false);
    hub.PopupServerSaveOb = popup;
    return popup;
}
