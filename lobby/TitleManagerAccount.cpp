// The account side of the lobby hub: portrait and frames, the avatar, the profile tab, the nickname, the
// settings pop-up and its actions, and linking a guest account to game services or an e-mail account.
#include <string>

#include "battle/BattleUi.h"
#include "core/GameData.h"
#include "core/LocalizerManager.h"
#include "core/SoundManager.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "lobby/BoardLabels.h"
#include "lobby/LobbyTexts.h"
#include "lobby/LobbyUi.h"
#include "lobby/TitleManager.h"
#include "platform/backend/Backend.h"
#include "platform/backend/GameServicesProvider.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldList.h"
#include "platform/services/Device.h"
#include "platform/services/MobileServices.h"
#include "play/TitlePlayScript.h"

using lobbyui::Korean;
using lobbyui::Se;

namespace {

// Null when no engine is current, so callers test the result before use; the account steps below
// then do nothing or show an empty text.
template <class T>
T* Service() {
    engine::Engine* e = engine::Engine::TryCurrent();
    return e ? e->Get<T>() : nullptr;
}

// A portrait with its frame (child 0) and the frame's mark (child 1).
void DrawPhoto(engine::GameObject* photo, const std::string& portrait, const std::string& frame, bool mark) {
    battleui::SetSprite(photo, portrait);
    battleui::SetSprite(battleui::Child(photo, {0}), frame);
    battleui::Show(battleui::Child(photo, {1}), mark);
}

}  // namespace

void TitleManager::InspectAccount(engine::FieldList& f) const {
    f.Field("b_rankOn", b_rankOn);
    f.Field("b_ErankOn", b_ErankOn);
    f.Field("b_sanctuaryrankOn", b_sanctuaryrankOn);
    f.Field("b_BF01rankOn", b_BF01rankOn);
    f.Field("b_MtowerrankOn", b_MtowerrankOn);
    f.Field("emailStr", emailStr);
    // A password is never shown: only whether one is held.
    f.Put("pwStr", pwStr.empty() ? "" : "(hidden)");
    f.Field("LoginSigninNum", LoginSigninNum);
}

// Draws the chosen portrait in the top bar, the settings tab and the four own-rank rows from one
// stored number, hero x 1000 + rank. 101007 gives hero 101 and rank 7. Ranks 2 to 12 pick their
// own frame and may carry a mark; any other remainder falls back to frame 1 without a mark.
void TitleManager::TopPhotoSetting() {
    const int p = core::Plain().GetInt("ProfileIcon");
    // A number whose hero part KnownHero rejects is drawn as hero 52, so there is a portrait to
    // show even before a usable choice is stored.
    const int hero = boardlabels::KnownHero(p / 1000) ? p / 1000 : 52;
    const int r = p % 100;
    const bool framed = r >= 2 && r <= 12;
    for (const ObjectRef* o : {&Top_UserPhotoOb, &setting_UserPhotoOb})
        DrawPhoto(o->get(), boardlabels::Portrait("Main", hero), boardlabels::Frame("Main", framed ? r : 1),
                  framed && boardlabels::FrameMark(r));
    for (const ObjectRef* o : {&MyRankIconOb, &SanctuaryIconOb, &BFIconOb, &MtowerIconOb})
        DrawPhoto(o->get(), boardlabels::Portrait("Rank", hero), boardlabels::Frame("Rank", framed ? r : 1),
                  framed && boardlabels::FrameMark(r));
}

// Sends the portrait number to the backend as the avatar text. PlayFabIcon takes the new value
// only on success, so after a failed request it still differs from "ProfileIcon" and the next
// PopUp_Close tries again.
void TitleManager::updateUserAvatar(int icon) {
    auto* api = Service<backend::Backend>();
    if (api == nullptr) return;
    const std::string text = std::to_string(icon);
    api->UpdateAvatarUrl(
        backend::AvatarRequest{text}, [text](const backend::AvatarResult&) { GameData::Instance().PlayFabIcon = text; },
        [](const backend::Error&) {}, lifeToken());
}

// Fills the profile tab: name, rank and account line, then the twelve portrait cells. It reads the
// stores afresh on each call, so it has to run again after a rename or a new link for the tab to
// show the change.
void TitleManager::ProfileSetting() {
    const GameData& data = GameData::Instance();
    auto& plain = core::Plain();
    auto& store = core::Scrambled();
    std::string account;
    // 3 is an e-mail link and 2 a game-services link, as PlayFabLogin stores them; any other value
    // is shown as a guest.
    const int login = plain.GetInt("Login");
    if (login == 3) {
        account = plain.GetString("Em");
    } else if (login == 2) {
        auto* mobile = Service<services::MobileServices>();
        account = "Google Login : " + (mobile ? mobile->LocalPlayerId() : std::string());
    } else {
        account = "Guest : " + data.PlayFabID;
    }
    battleui::SetText(setting_PhotosInfoTxt,
                      data.PlayFabName + "\nRank. " + std::to_string(store.GetInt("UserRank")) + "\n" + account);
    // Bounded by both the scene's cell list and kPhotoHeroes, so a scene with fewer cells than
    // heroes is still drawn without reading past either.
    for (size_t i = 0; i < setting_PhotosOb.size() && i < std::size(kPhotoHeroes); ++i) {
        engine::GameObject* cell = setting_PhotosOb[i].get();
        auto* portrait = battleui::Part<engine::Image>(cell);
        // Back to white first, because a cell darkened on an earlier call would otherwise stay
        // dark after its hero is gained.
        if (portrait) portrait->color = engine::Color::white();
        const int rank = store.GetInt(core::keys::HeroRank(kPhotoHeroes[i]));
        // Rank 0 means the hero is not owned: plain frame, dark portrait, no mark. Ranks 1 to 12
        // get their frame; a rank outside 0 to 12 leaves the cell's frame and mark as they were.
        if (rank == 0) {
            battleui::SetSprite(battleui::Child(cell, {0}), "Icon/Main_Photo_C00");
            if (portrait) portrait->color = engine::Color(0.2f, 0.2f, 0.2f, 1);
            battleui::Show(battleui::Child(cell, {1}), false);
        } else if (rank >= 1 && rank <= 12) {
            battleui::SetSprite(battleui::Child(cell, {0}), boardlabels::Frame("Main", rank));
            battleui::Show(battleui::Child(cell, {1}), boardlabels::FrameMark(rank));
        }
    }
}

// Picks a hero's portrait, refused with a sound when the hero has no rank yet. The choice is
// stored and drawn at once but not sent: PopUp_Close compares it with the last accepted avatar, so
// trying several portraits costs at most one request per closing.
void TitleManager::PopUp_ProfileSet(int heroId) {
    const int rank = core::Scrambled().GetInt(core::keys::HeroRank(heroId));
    if (rank < 1) {
        Se("IE007");
        return;
    }
    Se("IE001");
    // The rank is packed in with the hero, so hero 52 at rank 3 becomes 52003. TopPhotoSetting
    // unpacks this same layout; change both together.
    core::Plain().SetInt("ProfileIcon", heroId * 1000 + rank);
    TopPhotoSetting();
}

// The nickname pop-up's steps: 0 opens it, 1 submits the typed name, any other number closes it
// and lets the play screen go on with TutorianStart. A submitted name does not close the pop-up
// here; the backend's success reply does, by calling this with 2.
void TitleManager::OnUserNamePopUp(int num) {
    const char* hint = lobbytexts::kNameHint.Pick(Korean());
    if (num == 0) {
        Se("IE001");
        battleui::Show(PopUpUserNameOb, true);
        battleui::SetText(infoUserNameTxt, hint);
        return;
    }
    if (num == 1) {
        // A missing input field counts as an empty name. The accepted length is 2 to 7 by
        // CharacterCount; outside that the hint is shown again and nothing is sent.
        const int length = boardlabels::CharacterCount(inputUserName ? inputUserName->text() : std::string());
        if (length >= 2 && length <= 7) {
            UpdateUserTitleDisplayName();
            Se("IE001");
        } else {
            Se("IE007");
            battleui::SetText(infoUserNameTxt, hint);
        }
        return;
    }
    battleui::Show(PopUpUserNameOb, false);
    if (auto* play = battleui::Part<TitlePlayScript>(_TitlePlay.get())) play->TutorianStart();
}

// Asks the backend for the typed name. Nothing local changes until it agrees; on an error the
// pop-up stays open with a message, so another name can be tried.
void TitleManager::UpdateUserTitleDisplayName() {
    auto* api = Service<backend::Backend>();
    if (api == nullptr || !inputUserName) return;
    api->UpdateUserTitleDisplayName(
        backend::DisplayNameRequest{inputUserName->text()},
        [this](const backend::DisplayNameResult& r) {
            // The name is taken from the reply rather than from the input field, which the player
            // may have edited while the request was on its way.
            GameData::Instance().PlayFabName = r.displayName;
            battleui::SetText(NickName, r.displayName);
            // The profile tab shows the name as well, but needs redrawing only while the settings
            // are open.
            if (SettingOn) ProfileSetting();
            OnUserNamePopUp(2);
        },
        [this](const backend::Error&) { battleui::SetText(infoUserNameTxt, lobbytexts::kNameTaken.Pick(Korean())); },
        lifeToken());
}

void TitleManager::ShowSignButton() {
    // The same test as action 2 of PopUp_SettingNum, so the label matches what the button does: up
    // to 1 it offers the sign-in, above that the logout.
    const bool guest = core::Plain().GetInt("Login") <= 1;
    battleui::SetText(settingSignTxt, (guest ? lobbytexts::kSignIn : lobbytexts::kLogout).Pick(Korean()));
}

void TitleManager::ShowPushSwitch() {
    // Child 0 of the switch is its off state.
    battleui::Show(battleui::Child(setPushOb, {0}), core::Plain().GetInt("Push") == 1);
}

// Opens the settings on the profile tab and loads each control from the stores. The volumes are
// written back only by PopUp_Close, so the two must agree on the slider's offset.
void TitleManager::PopUp_Setting() {
    Se("IE001");
    battleui::Show(PopupBg, true);
    battleui::Show(settingOb, true);
    PopUp_SettingNum(100);
    auto& plain = core::Plain();
    // The stored volume is the slider's value minus 1: the default 0 puts the slider at 1, and a
    // stored -0.25 at 0.75. Setting it without notification keeps this load from counting as a
    // change by the player.
    if (musicSlider) musicSlider->SetValueWithoutNotify(plain.GetFloat("OptionBgm", 0) + 1);
    if (soundSlider) soundSlider->SetValueWithoutNotify(plain.GetFloat("OptionSe", 0) + 1);
    const GameData& data = GameData::Instance();
    battleui::SetText(settingInfoTxt, "ID : " + data.PlayFabID + " / " + data.ClientGameVerStr);
    SettingOn = true;
    ShowSignButton();
    const bool korean = Korean();
    // The button names the current language and the list's single entry the other one, which is
    // what action 1 switches to. The list starts closed.
    battleui::SetText(setLocalizerTxt, korean ? "한국어" : "English");
    battleui::SetText(battleui::Child(setLocalizerOb, {0}), korean ? "English" : "한국어");
    battleui::Show(setLocalizerOb, false);
    ShowPushSwitch();
}

// Closes the settings and commits what was only held by the controls: the two volumes, and the
// portrait if it differs from the avatar the backend last accepted.
void TitleManager::PopUp_Close() {
    Se("IE002");
    battleui::Show(PopupBg, false);
    battleui::Show(settingOb, false);
    SettingOn = false;
    auto& plain = core::Plain();
    // Undoes the +1 of PopUp_Setting, so a slider at 0.75 is stored as -0.25. Both writes must
    // come before ApplyStoredVolume, which works from the stored values. Without a slider the
    // stored volume stays as it is.
    if (musicSlider) plain.SetFloat("OptionBgm", musicSlider->value() - 1);
    if (soundSlider) plain.SetFloat("OptionSe", soundSlider->value() - 1);
    SoundManager::instance().ApplyStoredVolume();
    const int icon = plain.GetInt("ProfileIcon");
    if (std::to_string(icon) != GameData::Instance().PlayFabIcon) updateUserAvatar(icon);
}

// Percent-encodes text byte by byte for a link. Letters, digits and - _ . ~ pass through; any
// other byte becomes % and two hex digits, so "&" (0x26) turns into "%26" and a line break into
// "%0A". A multi-byte character yields one group per byte.
std::string TitleManager::EscapeURL(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // Bytes are read as unsigned: from 0x80 up a signed char could be negative, and c >> 4 would
    // then index outside kHex.
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += "%20";
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

// Runs one control of the settings pop-up, chosen by number; 100 and 200 switch between the two
// tabs. Unknown numbers only play the sound.
void TitleManager::PopUp_SettingNum(int action) {
    Se("IE001");
    auto& plain = core::Plain();
    // Read once before the switch, so action 1 keeps working from the old language while it stores
    // the new one.
    const bool korean = Korean();
    auto* device = Service<services::Device>();
    switch (action) {
        case 0:
            if (auto* list = setLocalizerOb.get()) list->SetActive(!list->activeSelf());
            break;
        case 1:
            battleui::Show(setLocalizerOb, false);
            // Switches to the other of the two languages: 1 goes with "en", 2 with "kr". The
            // stored number and the localizer's code must be changed together.
            plain.SetInt("Language", korean ? 1 : 2);
            Localizer::LocalizerManager::SetLanguage(korean ? "en" : "kr");
            // Leaves the lobby only after dirty records have been saved, or at once when there are
            // none.
            LeaveAfterSave("TitleScene");
            break;
        case 2:
            if (plain.GetInt("Login") <= 1) {
                PopUp_SigninNum(2);
            } else {
                plain.SetInt("Login", 444);
                LeaveAfterSave("LogoScene");
            }
            break;
        case 3:
            if (device) device->OpenUrl(korean ? lobbytexts::kCommunityPage : lobbytexts::kSocialPage);
            break;
        case 4:
            if (device) device->OpenUrl(korean ? lobbytexts::kTermsKorean : lobbytexts::kTermsEnglish);
            break;
        case 5: {
            const GameData& data = GameData::Instance();
            const std::string version = data.ClientGameVerStr;
            // Subject and body are escaped separately, before the link is put together. The "?",
            // "&" and "=" that divide the link have to stay unescaped, while the same characters
            // inside a name or version must not split it.
            const std::string subject = EscapeURL(lobbytexts::kMailSubject.Pick(korean) + version);
            const std::string body =
                EscapeURL(std::string(lobbytexts::kMailApology.Pick(korean)) + (device ? device->DeviceModel() : "") +
                          "\n\nDevice OS : " + (device ? device->OperatingSystem() : "") + "\n\nGameVer : " +
                          version + "\nID : " + data.PlayFabID + "\nName : " + data.PlayFabName + "\n********");
            if (device)
                device->OpenUrl(std::string("mailto:") + lobbytexts::kSupportAddress + "?subject=" + subject +
                                "&body=" + body);
            break;
        }
        case 10:
            // "Push" is inverted: 1 means notifications are off, matching the off state drawn by
            // ShowPushSwitch. Turning them off also cancels those already scheduled; turning them
            // on schedules nothing here.
            if (plain.GetInt("Push") == 1) {
                plain.SetInt("Push", 0);
            } else {
                plain.SetInt("Push", 1);
                if (auto* mobile = Service<services::MobileServices>()) mobile->CancelAllNotifications();
            }
            ShowPushSwitch();
            break;
        case 20:
            plain.SetInt("Story", 0);
            LeaveAfterSave("LogoScene");
            break;
        case 100:
            ProfileSetting();
            battleui::Show(setting01Ob, true);
            battleui::Show(setting02Ob, false);
            break;
        case 200:
            battleui::Show(setting02Ob, true);
            battleui::Show(setting01Ob, false);
            if (device && device->IsIPhone()) battleui::Show(setSigninOb, false);
            break;
        default:
            break;
    }
}

// Steps of the sign-in chooser: 2 opens it, 1 opens the e-mail form with its message cleared, 0
// starts the game-services link.
void TitleManager::PopUp_SigninNum(int num) {
    Se("IE001");
    switch (num) {
        case 0: {
            auto* mobile = Service<services::MobileServices>();
            if (mobile == nullptr) return;
            // Set before Initialise, because the listener from OnEnable checks it when the sign-in
            // event arrives and only then calls this step again. On that second pass the services
            // are initialised, and it goes on to Authenticate and GoogleLogin.
            linkAsked_ = true;
            if (!mobile->IsInitialised()) {
                // Their sign-in event comes back here.
                mobile->Initialise();
                return;
            }
            mobile->Authenticate(
                [this](bool ok) {
                    if (ok) GoogleLogin();
                },
                lifeToken());
            break;
        }
        case 1:
            battleui::Show(PupUp_SigninOb2, true);
            battleui::SetText(signinInfoTxt, "");
            break;
        case 2:
            battleui::Show(PupUp_SigninOb, true);
            break;
        case 444:
            core::Plain().SetInt("Login", 444);
            LeaveAfterSave("LogoScene");
            break;
        default:
            break;
    }
}

// Prepares a link with the signed-in game-services player; called once Authenticate has succeeded.
void TitleManager::GoogleLogin() {
    auto* mobile = Service<services::MobileServices>();
    if (mobile == nullptr) return;
    // The request has been taken up, so a later sign-in event does not start another link.
    linkAsked_ = false;
    // The account's password is the secret the platform issued for this player, never its public id.
    emailStr = backend::GameServicesEmail(mobile->LocalPlayerId());
    pwStr = mobile->IssuedSecret();
    LoginSigninNum = 2;
    PlayFabLogin();
}

// Prepares a link with the typed address and password; a missing input field counts as empty text.
void TitleManager::EmailSignin() {
    emailStr = inputSigninEmail ? inputSigninEmail->text() : std::string();
    pwStr = inputSigninPw ? inputSigninPw->text() : std::string();
    LoginSigninNum = 3;
    PlayFabLogin();
}

// Adds the prepared e-mail and password to the current account, identified by PlayFabID. Both link
// paths end here, and each must set emailStr, pwStr and LoginSigninNum first. The success reply
// reads these members again, so they have to keep their values until the answer arrives.
void TitleManager::PlayFabLogin() {
    auto* api = Service<backend::Backend>();
    if (api == nullptr) return;
    backend::AddUsernamePasswordRequest request{GameData::Instance().PlayFabID, emailStr, pwStr};
    api->AddUsernamePassword(
        request,
        [this](const backend::AddUsernamePasswordResult&) {
            Se("IE010");
            auto& plain = core::Plain();
            plain.SetInt("Login", LoginSigninNum == 3 ? 3 : 2);
            if (LoginSigninNum == 3) {
                // The e-mail account's later logins read the address here and the password from the
                // credential store only.
                plain.SetString("Em", emailStr);
                core::Credentials().Set(core::keys::kPasswordCredential, pwStr);
            }
            // Cleared only after the credential store has its copy; earlier, an empty password
            // would be stored. The error reply clears it too, so the member does not outlive the
            // request.
            pwStr.clear();
            if (inputSigninPw) inputSigninPw->SetText("");
            // Marks all eight records and lets the next clock tick send them, instead of waiting
            // for the countdown.
            FullSave();
            battleui::Show(PupUp_SigninOb, false);
            battleui::Show(PupUp_SigninOb2, false);
            // Redraws the profile tab, whose account line depends on "Login", so this must follow
            // the write above. ShowSignButton then turns the label to logout for the same reason.
            PopUp_SettingNum(100);
            ShowSignButton();
        },
        [this](const backend::Error&) {
            // A refused link leaves "Login" and the stored credentials untouched and the sign-in
            // pop-ups open, with the message in the form.
            pwStr.clear();
            Se("IE007");
            battleui::SetText(signinInfoTxt, lobbytexts::kLinkRefused.Pick(Korean()));
        },
        lifeToken());
}

void TitleManager::PopUp_Signin_Close() {
    Se("IE002");
    // Closing the chooser withdraws the wish to link: a sign-in event that arrives afterwards is
    // ignored by the listener.
    linkAsked_ = false;
    battleui::Show(PupUp_SigninOb, false);
    battleui::Show(PupUp_SigninOb2, false);
}

// Registers for the sign-in events while the hub is enabled. An id of 0 means not registered, so a
// second call without an OnDisable between does not add the listeners twice.
void TitleManager::OnEnable() {
    auto* mobile = Service<services::MobileServices>();
    if (mobile == nullptr || signInListener_ != 0) return;
    // Only a sign-in the player asked for in the chooser goes on to a link.
    signInListener_ = mobile->AddSignInSucceededListener(
        [this] {
            if (linkAsked_) PopUp_SigninNum(0);
        },
        lifeToken());
    signInFailedListener_ = mobile->AddSignInFailedListener([] {}, lifeToken());
}

void TitleManager::OnDisable() {
    auto* mobile = Service<services::MobileServices>();
    if (mobile == nullptr) return;
    if (signInListener_ != 0) mobile->RemoveListener(signInListener_);
    if (signInFailedListener_ != 0) mobile->RemoveListener(signInFailedListener_);
    // Back to 0 so that the next OnEnable registers again.
    signInListener_ = signInFailedListener_ = 0;
}
