// The driver's start-up commands: the device's language, and the start-up's own login path run to where it
// settles.
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/GameCommands.h"
#include "core/LoadingScript.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/services/Device.h"

namespace app {
namespace {

// The start-up controller of the open scene, if it has one.
LoadingScript* SceneController(engine::Engine& e) {
    for (engine::GameObject* o : e.objects())
        if (!o->destroyed())
            if (auto* ls = o->GetComponent<LoadingScript>()) return ls;
    return nullptr;
}

}  // namespace

void RegisterStartupCommands(Driver& driver) {
    // Before the start-up scene opens, so that a first run takes it.
    driver.Register(
        "device", 2, "device language NAME | platform NAME",
        [](Driver& d, const std::vector<std::string>& a) {
            auto* device = d.engine().Get<services::Device>();
            if ((a[0] != "language" && a[0] != "platform") || !device) {
                d.Error(
                    "device: \"device language NAME\" (Korean, English, ...) or \"device platform NAME\" "
                    "(Desktop, iPhone, Android)");
                return false;
            }
            a[0] == "language" ? device->SetSystemLanguage(a[1]) : device->SetPlatform(a[1]);
            return true;
        });
    driver.RegisterQuery(
        "login", 1, "login guest|email ADDRESS PASSWORD|games",
        [](Driver& d, const std::vector<std::string>& a) -> std::optional<std::string> {
            const std::string& mode = a[0];
            if (mode != "guest" && mode != "games" && !(mode == "email" && a.size() == 3)) {
                d.Error("login: guest, email ADDRESS PASSWORD or games");
                return std::nullopt;
            }
            // In the start-up scene its own controller logs in; elsewhere one made for the purpose, which
            // goes when it is done and leaves the scene as it is.
            engine::Engine& e = d.engine();
            LoadingScript* ls = SceneController(e);
            engine::GameObject* own = nullptr;
            if (!ls) {
                own = &engine::GameObject::Create("LoginDriver");
                ls = &own->AddComponent<LoadingScript>();
                ls->SetDriven();
            }
            engine::Ref<LoadingScript> script(ls);
            if (mode == "guest")
                ls->guestLogin();
            else if (mode == "games")
                ls->GoogleLogin();
            else
                ls->SignInWithEmail(a[1], a[2]);
            double end = e.unscaledTime() + 60;
            do d.Frames(1);
            while (script && script->busy() && e.unscaledTime() < end);
            std::string reached = script ? LoadingScript::PhaseName(script->phase()) : "gone";
            if (own) engine::Destroy(own);
            return reached;
        },
        [](const std::vector<std::string>& a, const std::string& v) { return "login " + a[0] + " = " + v; });
}

}  // namespace app
