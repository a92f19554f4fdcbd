// The start-up controller's language, start step, terms pop-up, failure line, back key and exit pop-up.
#include "core/LoadingScript.h"

#include "core/LoadingScriptTexts.h"
#include "core/LocalizerManager.h"
#include "core/SoundManager.h"
#include "core/Stores.h"
#include "platform/backend/Backend.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Widgets.h"
#include "platform/services/Device.h"
#include "platform/services/MobileServices.h"

namespace {

// Looked up at each use and may be null; callers then skip the device action, or fall back to
// English in Awake.
services::Device* TheDevice() { return engine::Engine::Current().Get<services::Device>(); }

void SetActive(const engine::Ref<engine::GameObject>& o, bool active) {
    if (o) o->SetActive(active);
}

}  // namespace

LoadingScript::LoadingScript() {
    // These names are the strings that Invoke and CancelInvoke use, so a renamed entry must be
    // changed there too.
    const std::pair<const char*, void (LoadingScript::*)()> calls[] = {
        {"StoryStart", &LoadingScript::StoryStart},
        {"serverFail", &LoadingScript::serverFail},
        {"GoogleLogin", &LoadingScript::GoogleLogin},
        {"ClientGetTitleData", &LoadingScript::ClientGetTitleData},
    };
    // The member pointer is captured by value because the array is gone once the constructor ends.
    for (const auto& [name, op] : calls) Bind(name, [this, op] { (this->*op)(); });
    BindRestoreCalls();
}

const char* LoadingScript::PhaseName(Phase p) {
    switch (p) {
        case Phase::Logo:
            return "Logo";
        case Phase::Story:
            return "Story";
        case Phase::LoggingIn:
            return "LoggingIn";
        case Phase::Terms:
            return "Terms";
        case Phase::LoginChoice:
            return "LoginChoice";
        case Phase::TitleData:
            return "TitleData";
        case Phase::UpdateRequired:
            return "UpdateRequired";
        case Phase::Restoring:
            return "Restoring";
        case Phase::Suspended:
            return "Suspended";
        case Phase::Loading:
            return "Loading";
        case Phase::Stopped:
            return "Stopped";
    }
    // Reached only by a value that none of the cases names.
    return "?";
}

std::string loadingtexts::Pick(const Pair& p) {
    return std::string(core::Korean() ? p.kr : p.en);
}

// Settles the language before any text is picked by the start step. Stored 2 means Korean, 0 means
// not chosen yet, and other values mean English.
void LoadingScript::Awake() {
    auto& plain = core::Plain();
    int language = plain.GetInt("Language");
    if (language == 2) {
        Localizer::LocalizerManager::SetLanguage("kr");
    } else if (language == 0) {
        services::Device* device = TheDevice();
        // With no device service the choice falls to English. The result is stored as 2 or 1, so
        // later starts no longer ask the device.
        bool korean = device && device->SystemLanguage() == "Korean";
        plain.SetInt("Language", korean ? 2 : 1);
        Localizer::LocalizerManager::SetLanguage(korean ? "kr" : "en");
    } else {
        Localizer::LocalizerManager::SetLanguage("en");
    }
}

void LoadingScript::Start() {
    // With driven_ set, nothing starts by itself and RunStartStep has to be called directly.
    if (!driven_) RunStartStep();
}

void LoadingScript::RunStartStep() {
    if (LogoOb) engine::DOScale(LogoOb->transform(), 1, 0.5f).SetEase(engine::Ease::OutBounce);
    auto& plain = core::Plain();
    // Until the story is marked as seen, it replaces the login: the return skips both the login
    // choice and the failure timer. The 1.5 seconds outlast the logo's half-second bounce.
    if (plain.GetInt("Story") <= 0) {
        phase_ = Phase::Story;
        Invoke("StoryStart", 1.5f);
        return;
    }
    int login = plain.GetInt("Login");
    // The stored value selects the login route: 3 is email, 2 is Google, and values not named here
    // go to Login. 444 marks a logout and is reset to 0, so it acts only once.
    if (login == 444) {
        // A logout: the session is forgotten, so a guest choice logs in afresh with the device.
        plain.SetInt("Login", 0);
        if (auto* b = engine::Engine::Current().Get<backend::Backend>()) b->ForgetSession();
        OnEULAPopUp(0);
    } else if (login == 3) {
        EmailLoginIn();
    } else if (login == 2) {
        GoogleLogin();
    } else {
        Login();
    }
    // Shows the failure line after four seconds unless a later call cancels it, as OnEULAPopUp
    // does.
    Invoke("serverFail", 4);
}

void LoadingScript::SetInfo(const std::string& text) {
    if (InfoTxt) InfoTxt->text = text;
}

// Only writes the message; the phase and a login still under way are left alone.
void LoadingScript::serverFail() { SetInfo(loadingtexts::Pick(loadingtexts::kServerFail)); }

// Serves all buttons of the terms pop-up through one number: 0 opens it, 1 goes on to the login
// choice, 2 opens the terms page, and any other number quits.
void LoadingScript::OnEULAPopUp(int num) {
    // Cancelled before the line is cleared, so a pending timer can't write the failure text over
    // it later.
    CancelInvoke("serverFail");
    SetInfo("");
    switch (num) {
        case 0:
            phase_ = Phase::Terms;
            SetActive(PupUp_EULA, true);
            break;
        case 1:
            SoundManager::instance().PlaySe("IE001");
            SetActive(PupUp_EULA, false);
            SetActive(LoginOb, true);
            // Moves on only from Terms, so a call made in another phase doesn't set the flow back.
            if (phase_ == Phase::Terms) phase_ = Phase::LoginChoice;
            break;
        case 2:
            if (auto* d = TheDevice()) d->OpenUrl(loadingtexts::Pick(loadingtexts::kTermsLink));
            break;
        default:
            if (auto* d = TheDevice()) d->Quit();
            break;
    }
}

void LoadingScript::UpdateButton() {
    if (auto* d = TheDevice()) d->OpenUrl(std::string(loadingtexts::kStorePage));
}

void LoadingScript::endPopupClose() {
    SoundManager::instance().PlaySe("IE002");
    SetActive(EndPopUpOb, false);
}

void LoadingScript::endPopupExit() {
    if (auto* d = TheDevice()) d->Quit();
}

void LoadingScript::Update() {
    // The back key is polled on each update, and a press toggles the exit pop-up: the first opens
    // it, the next closes it. The sound plays even when no pop-up is assigned.
    if (!engine::Input::GetBackKeyDown()) return;
    SoundManager::instance().PlaySe("IE002");
    if (EndPopUpOb) EndPopUpOb->SetActive(!EndPopUpOb->activeSelf());
}

void LoadingScript::OnEnable() {
    auto* mobile = engine::Engine::Current().Get<services::MobileServices>();
    // A non-zero handle means the listeners are already registered, so enabling twice doesn't make
    // one sign-in report twice.
    if (!mobile || signInListener_) return;
    signInListener_ = mobile->AddSignInSucceededListener([this] { OnUserLoginSucceeded(); }, lifeToken());
    signInFailedListener_ = mobile->AddSignInFailedListener([this] { OnUserLoginFailed(); }, lifeToken());
}

void LoadingScript::OnDisable() {
    auto* mobile = engine::Engine::Current().Get<services::MobileServices>();
    // Without the service there is nothing to remove, but the handles are still zeroed below.
    if (mobile) {
        if (signInListener_) mobile->RemoveListener(signInListener_);
        if (signInFailedListener_) mobile->RemoveListener(signInFailedListener_);
    }
    // OnEnable registers only when the handle is zero, so leaving it set would keep the listeners
    // off after the next enable.
    signInListener_ = signInFailedListener_ = 0;
}

void LoadingScript::Inspect(engine::FieldList& in) const {
    in.Field("phase", PhaseName(phase_));
    in.Field("storyPage", storyPage);
    in.Field("emailStr", emailStr);
    // Shows only whether a password has been entered, never its text.
    in.Field("pwStr", std::string(pwStr.empty() ? "" : "(hidden)"));
    in.Field("timeC", timeC);
    in.Field("loadingBar", loadingBar ? loadingBar->value() : 0.0f);
    in.Field("InfoTxt", InfoTxt ? InfoTxt->text : std::string());
    in.Field("gamesRetries", gamesRetries_);
}
