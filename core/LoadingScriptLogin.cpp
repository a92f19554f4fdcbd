// The start-up logins: device (guest), game services and e-mail with its registration fallback; the wipe.
#include "core/GameData.h"
#include "core/LoadingScript.h"
#include "core/LoadingScriptTexts.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/backend/Backend.h"
#include "platform/backend/GameServicesProvider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Widgets.h"
#include "platform/services/MobileServices.h"
#include "platform/store/DataFolder.h"

namespace {

// Game-services authentication is retried every 0.3 s, at most this many times.
constexpr int kGamesRetries = 10;

backend::Backend* TheBackend() { return engine::Engine::Current().Get<backend::Backend>(); }
services::MobileServices* TheMobile() { return engine::Engine::Current().Get<services::MobileServices>(); }

// The request or its answer did not get through: nothing was decided about the account.
bool Unreachable(const backend::Error& e) {
    // Only these two codes leave the account question open. Any other error counts as a decision,
    // which makes PlayFabLogin try a registration and makes PlayFabRegister treat the sign-in as
    // refused.
    return e.code == backend::ErrorCode::ServiceUnavailable || e.code == backend::ErrorCode::ServerError;
}

void SetActive(const engine::Ref<engine::GameObject>& o, bool active) {
    if (o) o->SetActive(active);
}

}  // namespace

// The answer comes later through one of the two callbacks. Success goes on according to the stored
// mode or a waiting guest choice; failure only reports and leaves the player to try again.
void LoadingScript::Login() {
    auto* b = TheBackend();
    auto* folder = engine::Engine::Current().Get<store::DataFolder>();
    if (!b || !folder) {
        LoginUnreachable();
        return;
    }
    phase_ = Phase::LoggingIn;
    b->LoginWithDeviceId(
        {folder->DeviceId(), true},
        [this](const backend::LoginResult& r) {
            // The phase has to leave LoggingIn before the handler runs, because guestLogin turns
            // back while a login is under way and a stored guest mode would then go nowhere.
            phase_ = Phase::Stopped;
            PlayFabAuthService_OnLoginSuccess(r);
        },
        [this](const backend::Error&) {
            phase_ = Phase::Stopped;
            // The guest choice lapses with the failed login; otherwise a later device login made
            // for another reason would enter as guest.
            guestWaitsForDevice_ = false;
            LoginUnreachable();
        },
        lifeToken());
}

// A waiting guest choice wins over the stored mode. Without one, mode 1 enters as guest and mode 0
// opens the terms; other modes only gain the device session.
void LoadingScript::PlayFabAuthService_OnLoginSuccess(const backend::LoginResult& result) {
    GameData::Instance().PlayFabID = result.playerId;
    deviceSession_ = true;
    if (guestWaitsForDevice_) {
        guestWaitsForDevice_ = false;
        EnterGuest();
        return;
    }
    int login = core::Plain().GetInt("Login");
    if (login == 1)
        guestLogin();
    else if (login == 0)
        OnEULAPopUp(0);
}

void LoadingScript::guestLogin() {
    if (entered_ || phase_ == Phase::LoggingIn) return;
    SoundManager::instance().PlaySe("IE001");
    SetActive(LoginOb, false);
    if (!deviceSession_) {
        // No device login in this flow (after a logout, or after another way failed): log in afresh.
        guestWaitsForDevice_ = true;
        // The success handler finds the flag set and calls EnterGuest directly, so the choice is
        // neither repeated nor its sound played twice.
        Login();
        return;
    }
    EnterGuest();
}

void LoadingScript::EnterGuest() {
    // Set ahead of the wipe and the title data so that further login choices return at once.
    entered_ = true;
    core::keys::LoginWipeGuest();  // "Login" 1; the e-mail account and its password are forgotten
    ClientGetTitleData();
}

// Runs up to three ways: from the player's choice, from the sign-in event after Initialise, and by
// name from the retry timer. Each run starts from the top, so the guard also stops a late retry
// once another login has entered.
void LoadingScript::GoogleLogin() {
    if (entered_ || phase_ == Phase::LoggingIn) return;
    SoundManager::instance().PlaySe("IE001");
    gamesChosen_ = true;
    auto* mobile = TheMobile();
    if (!mobile) {
        LoginUnreachable();
        return;
    }
    if (!mobile->IsInitialised()) {
        // Raised before Initialise so that an event arriving during that call can still clear it,
        // and busy() reports the wait.
        awaitingSignIn_ = true;
        mobile->Initialise();  // its sign-in event runs this again
        return;
    }
    phase_ = Phase::LoggingIn;
    mobile->Authenticate(
        [this](bool ok) {
            phase_ = Phase::Stopped;
            if (ok) {
                gamesRetries_ = 0;
                GoogleLoginIn();
            } else if (gamesRetries_ < kGamesRetries) {
                // The counter goes from 0 to 10, so the first attempt and ten retries may fail
                // before the eleventh failure gives up, after about 3 s of waiting. Success and
                // giving up both reset it for the next choice.
                ++gamesRetries_;
                Invoke("GoogleLogin", 0.3f);
            } else {
                // Give up for now and let the player choose again; the stored mode stays.
                gamesRetries_ = 0;
                gamesChosen_ = false;
                LoginUnreachable();
                SetActive(LoginOb, true);
                phase_ = Phase::LoginChoice;
            }
        },
        lifeToken());
}

// Between two game-services attempts the phase is Stopped, so the pending GoogleLogin timer has to
// be asked for separately. A title-data or restore retry keeps its own phase while it waits.
bool LoadingScript::busy() const {
    return awaitingSignIn_ || phase_ == Phase::LoggingIn || phase_ == Phase::TitleData ||
           phase_ == Phase::Restoring || IsInvoking("GoogleLogin") || IsInvoking("ClientGetTitleData");
}

void LoadingScript::OnUserLoginSucceeded() {
    // Cleared before GoogleLogin, which may raise it again if the services still need starting.
    awaitingSignIn_ = false;
    // Only the sign-in the player asked for (or the stored game-services mode) goes on to a login.
    if (gamesChosen_) GoogleLogin();
}

void LoadingScript::OnUserLoginFailed() {
    awaitingSignIn_ = false;
    if (gamesChosen_ && !entered_) serverFail();
}

void LoadingScript::GoogleLoginIn() {
    auto* mobile = TheMobile();
    if (!mobile) return;
    // The backend account is the e-mail account of the platform player; the platform's issued secret, never
    // the public player id, is its password.
    emailStr = backend::GameServicesEmail(mobile->LocalPlayerId());
    pwStr = mobile->IssuedSecret();
    // The old mode is kept before 2 replaces it, so LoginUnreachable can put it back. Mode 2 must
    // be stored before PlayFabLogin, since the later steps read it to tell this path from the
    // e-mail one.
    modeBefore_ = core::Plain().GetInt("Login");
    core::Plain().SetInt("Login", 2);
    PlayFabLogin();
}

// Repeats a login from the stored account without writing a mode, so there is none to restore.
// With no stored password the request carries an empty one.
void LoadingScript::EmailLoginIn() {
    emailStr = core::Plain().GetString("Em");
    pwStr = core::Credentials().Get(core::keys::kPasswordCredential).value_or("");
    PlayFabLogin();
}

void LoadingScript::emailLogin() {
    if (entered_) return;
    SoundManager::instance().PlaySe("IE001");
    SetActive(PupUp_SigninOb, true);
    // A login already on its way keeps its phase, so opening the pop-up cannot let a second login
    // start beside it.
    if (phase_ != Phase::LoggingIn) phase_ = Phase::LoginChoice;
}

void LoadingScript::EmailSignin() {
    SignInWithEmail(inputSigninEmail ? inputSigninEmail->text() : std::string(),
                    inputSigninPw ? inputSigninPw->text() : std::string());
}

void LoadingScript::SignInWithEmail(const std::string& email, const std::string& password) {
    if (entered_ || phase_ == Phase::LoggingIn) return;
    emailStr = email;
    pwStr = password;
    auto& plain = core::Plain();
    modeBefore_ = plain.GetInt("Login");
    plain.SetString("Em", emailStr);
    plain.SetInt("Login", 3);
    // The password goes to the credential store only once a login with it has succeeded.
    PlayFabLogin();
}

void LoadingScript::emailLoginExit() {
    SetActive(PupUp_SigninOb, false);
    // While the terms are up the login panel stays hidden, as the terms choice comes first.
    if (entered_ || (PupUp_EULA && PupUp_EULA->activeSelf())) return;
    SetActive(LoginOb, true);
    if (phase_ != Phase::LoggingIn) phase_ = Phase::LoginChoice;
}

// Takes the account from emailStr and pwStr, which must stay filled until PlayFabLoginOk, because
// the login is sent again after a registration.
void LoadingScript::PlayFabLogin() {
    auto* b = TheBackend();
    if (!b) {
        LoginUnreachable();
        return;
    }
    phase_ = Phase::LoggingIn;
    b->LoginWithEmail(
        {emailStr, pwStr},
        [this](const backend::LoginResult& r) {
            phase_ = Phase::Stopped;
            GameData::Instance().PlayFabID = r.playerId;
            PlayFabLoginOk();
        },
        [this](const backend::Error& e) {
            phase_ = Phase::Stopped;
            // A refusal does not tell a new address from a wrong password here: both try the
            // registration, and its answer settles what the player sees.
            if (Unreachable(e))
                LoginUnreachable();
            else
                PlayFabRegister();
        },
        lifeToken());
}

void LoadingScript::PlayFabRegister() {
    auto* b = TheBackend();
    if (!b) {
        LoginUnreachable();
        return;
    }
    phase_ = Phase::LoggingIn;
    // The id left by the last successful login, normally the device login, fills both remaining
    // fields of the registration.
    const std::string& id = GameData::Instance().PlayFabID;
    b->RegisterUser(
        {emailStr, pwStr, id, id},
        [this](const backend::RegisterResult&) {
            phase_ = Phase::Stopped;
            // Registering does not enter by itself; a second login with the same account sets the
            // player id and runs the wipe.
            PlayFabLogin();
        },
        [this](const backend::Error& e) {
            phase_ = Phase::Stopped;
            if (Unreachable(e)) {
                LoginUnreachable();
                return;
            }
            // The refusal is final, so the earlier mode is dropped. This must precede Login(),
            // whose own failure would otherwise write the earlier mode over the 0 stored below.
            modeBefore_ = -1;
            auto& plain = core::Plain();
            if (plain.GetInt("Login") == 3) {
                SoundManager::instance().PlaySe("IE007");
                int code = e.number();
                // With these three codes the mode stays 3 and the pop-up simply opens again. With
                // another code the mode falls to 0 and a device login starts, whose success leads
                // to the terms.
                if (code != 1005 && code != 1006 && code != 1008) {
                    plain.SetInt("Login", 0);
                    Login();
                }
                SetActive(PupUp_SigninOb, true);
            } else {
                plain.SetInt("Login", 0);
                Login();
            }
            ShowSigninMessage(loadingtexts::Pick(loadingtexts::kSigninRefused));
        },
        lifeToken());
}

void LoadingScript::PlayFabLoginOk() {
    SetActive(LoginOb, false);
    SetActive(PupUp_SigninOb, false);
    entered_ = true;
    modeBefore_ = -1;
    // Read before the wipe so that the choice below does not depend on what the wipe leaves
    // stored.
    int login = core::Plain().GetInt("Login");
    core::keys::LoginWipeAccount(emailStr);
    // Stored after the wipe so that the wipe cannot take it away. Only mode 3 keeps a password;
    // game services ask the platform for the secret at each login.
    if (login == 3) core::Credentials().Set(core::keys::kPasswordCredential, pwStr);
    pwStr.clear();
    ClientGetTitleData();
}

void LoadingScript::LoginUnreachable() {
    // A login that never reached a decision leaves the login mode as it was before the attempt.
    if (modeBefore_ >= 0) core::Plain().SetInt("Login", modeBefore_);
    modeBefore_ = -1;
    CancelInvoke("serverFail");
    serverFail();
    // An open login choice stays open, since the player can still pick another way.
    if (phase_ != Phase::LoginChoice) phase_ = Phase::Stopped;
}

void LoadingScript::ShowSigninMessage(const std::string& text) {
    if (!PupUp_SigninOb) return;
    engine::Transform* panel = PupUp_SigninOb->transform().ChildOrNull(1);
    engine::Transform* line = panel ? panel->ChildOrNull(5) : nullptr;
    if (!line) return;
    if (auto* t = line->gameObject().GetComponent<engine::Text>()) t->text = text;
}
