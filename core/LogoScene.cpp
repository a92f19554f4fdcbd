// The start-up scene "LogoScene": logo, status line, loading bar, login panel, pop-ups and the intro story.
#include "core/LogoScene.h"

#include <string>

#include "core/GameData.h"
#include "core/LoadingScript.h"
#include "core/LoadingScriptStoryTable.h"
#include "core/LoadingScriptTexts.h"
#include "core/SceneBuilders.h"
#include "core/Visual/CameraMovement.h"
#include "core/Visual/Fx_ImgScript.h"
#include "core/Visual/buttonScale.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Widgets.h"

using engine::GameObject;
using scenebuild::Control;
using scenebuild::Label;
using scenebuild::Picture;
using scenebuild::Ui;

namespace {

// Builds the start-up scene in code and connects it to its LoadingScript. BuildLogoScene creates
// that controller first, then one canvas, and passes both to the Build functions, which add
// objects, store references to some of them in the controller and give the buttons lambdas that
// call its methods. The lambdas hold the controller by reference, so it has to live as long as the
// buttons can be pressed. Later siblings lie over earlier ones, and some children are found by
// index, so the order of creation matters.
engine::Text& Caption(const std::string& name, GameObject& parent, float x, float y, float w, float h,
                      const loadingtexts::Pair& text, int fontSize = 28) {
    // LocalLabel takes Korean before English; as both are strings, swapped arguments would still
    // compile.
    return scenebuild::LocalLabel(name, parent, x, y, w, h, std::string(text.kr), std::string(text.en),
                                  fontSize);
}

// A control with its caption that grows while pressed.
engine::Button& CaptionedControl(const std::string& name, GameObject& parent, float x, float y, float w,
                                 float h, const std::string& sprite, const loadingtexts::Pair& caption,
                                 std::function<void()> onClick) {
    engine::Button& button = Control(name, parent, x, y, w, h, sprite, std::move(onClick));
    GameObject& o = button.gameObject();
    // The scale effect works on the button's own object, and the caption is its child, so both
    // grow together.
    o.AddComponent<buttonScale>().buttonImg = o.ref();
    Caption(name + "Caption", o, 0, 0, w, h, caption);
    return button;
}

// A pop-up: a dimmed full screen that holds the taps, with its panel as child 1.
GameObject& Popup(const std::string& name, GameObject& canvas, const std::string& panelName, float w, float h,
                  const std::string& sprite) {
    GameObject& o = Ui(name, canvas, 0, 0, 720, 1280, false);
    // The dim goes in first, so that it lies behind the panel and leaves the panel as child 1.
    Picture(name + "Dim", o, 0, 0, 720, 1280, "UI/Popup_Dim").color = engine::Color(0, 0, 0, 0.6f);
    Picture(panelName, o, 0, 0, w, h, sprite);
    return o;
}

// Goes by position, not name, so the object must come from Popup with nothing put in front of its
// panel.
GameObject& PanelOf(GameObject& popup) { return popup.transform().GetChild(1).gameObject(); }

void BuildLogo(LoadingScript& ls, GameObject& canvas) {
    Picture("LogoBg", canvas, 0, 0, 720, 1280, "Bg/Logo_Bg");
    Picture("LogoGlow", canvas, 0, 330, 440, 440, "Eff/Logo_Glow").gameObject().AddComponent<Fx_ImgScript>();
    GameObject& logo = Picture("LogoOb", canvas, 0, 330, 520, 260, "UI/Logo").gameObject();
    // Starts at scale zero, so the logo takes no space on screen until something scales it up.
    logo.transform().SetLocalScale({0, 0, 0});
    ls.LogoOb = logo.ref();
    // The version is read once, while the scene is built, so it has to be set before then.
    Label("VersionTxt", canvas, 250, -610, 200, 36, GameData::Instance().ClientGameVerStr, 20);
    ls.InfoTxt = Label("InfoTxt", canvas, 0, -380, 660, 90, "", 24);

    GameObject& bar = Picture("loadingBar", canvas, 0, -500, 600, 30, "UI/Bar_Loading", false).gameObject();
    ls.loadingBar = bar.AddComponent<engine::Slider>();
    ls.loadingTxt = Label("loadingTxt", bar, 0, 40, 400, 40, "", 24);
}

void BuildLogin(LoadingScript& ls, GameObject& canvas) {
    GameObject& login = Ui("LoginOb", canvas, 0, -200, 600, 420, false);
    CaptionedControl("guestLogin", login, 0, 120, 480, 96, "UI/Btn_Guest", loadingtexts::kLoginGuest,
                     [&ls] { ls.guestLogin(); });
    CaptionedControl("GoogleLogin", login, 0, 0, 480, 96, "UI/Btn_GameServices", loadingtexts::kLoginGames,
                     [&ls] { ls.GoogleLogin(); });
    CaptionedControl("emailLogin", login, 0, -120, 480, 96, "UI/Btn_Email", loadingtexts::kLoginEmail,
                     [&ls] { ls.emailLogin(); });
    ls.LoginOb = login.ref();

    // The sign-in pop-up: the message line is child 5 of the panel, its child 1.
    GameObject& signin = Popup("PupUp_SigninOb", canvas, "SigninPanel", 620, 620, "UI/Popup_Signin");
    GameObject& panel = PanelOf(signin);
    Caption("SigninTitle", panel, 0, 250, 560, 60, loadingtexts::kSigninTitle, 32);
    // Makes an input picture in the panel and returns a reference to its field, so that the two
    // inputs differ in name, height and content type alone.
    auto field = [&](const std::string& name, float y, engine::InputField::ContentType type) {
        GameObject& o = Picture(name, panel, 60, y, 400, 70, "UI/Box_Input").gameObject();
        auto& input = o.AddComponent<engine::InputField>();
        input.contentType = type;
        input.characterLimit = 100;
        return engine::Ref<engine::InputField>(input);
    };
    ls.inputSigninEmail = field("inputSigninEmail", 140, engine::InputField::ContentType::EmailAddress);
    ls.inputSigninPw = field("inputSigninPw", 40, engine::InputField::ContentType::Password);
    CaptionedControl("EmailSignin", panel, -130, -130, 220, 80, "UI/Btn_Ok", loadingtexts::kSigninConfirm,
                     [&ls] { ls.EmailSignin(); });
    CaptionedControl("emailLoginExit", panel, 130, -130, 220, 80, "UI/Btn_Close", loadingtexts::kClose,
                     [&ls] { ls.emailLoginExit(); });
    // Title, two inputs and two buttons come before it as children 0 to 4, which makes this child
    // 5; the labels below are added afterwards so as not to shift it.
    Label("SigninMessageTxt", panel, 0, -240, 580, 90, "", 22);
    Caption("SigninEmailLabel", panel, -220, 140, 140, 70, loadingtexts::kSigninEmail, 24);
    Caption("SigninPwLabel", panel, -220, 40, 140, 70, loadingtexts::kSigninPassword, 24);
    ls.PupUp_SigninOb = signin.ref();
}

void BuildPopups(LoadingScript& ls, GameObject& canvas) {
    GameObject& eula = Popup("PupUp_EULA", canvas, "EULAPanel", 620, 700, "UI/Popup_Terms");
    GameObject& terms = PanelOf(eula);
    Caption("EULATitle", terms, 0, 280, 560, 60, loadingtexts::kTermsTitle, 32);
    Caption("EULABody", terms, 0, 100, 560, 260, loadingtexts::kTermsBody, 24);
    // The number tells the controller which button was pressed: 2 for view, 1 for agree, 3 for
    // decline. The order of creation differs from the numbers.
    CaptionedControl("OnEULAPopUp_2", terms, 0, -110, 400, 80, "UI/Btn_Terms", loadingtexts::kTermsView,
                     [&ls] { ls.OnEULAPopUp(2); });
    CaptionedControl("OnEULAPopUp_1", terms, 130, -240, 220, 90, "UI/Btn_Agree", loadingtexts::kTermsAgree,
                     [&ls] { ls.OnEULAPopUp(1); });
    CaptionedControl("OnEULAPopUp_3", terms, -130, -240, 220, 90, "UI/Btn_Decline",
                     loadingtexts::kTermsDecline, [&ls] { ls.OnEULAPopUp(3); });
    ls.PupUp_EULA = eula.ref();

    GameObject& update = Popup("UpdateOb", canvas, "UpdatePanel", 620, 480, "UI/Popup_Update");
    GameObject& box = PanelOf(update);
    Caption("UpdateTitle", box, 0, 170, 560, 60, loadingtexts::kUpdateTitle, 30);
    ls.UpdateVerTxt = Label("UpdateVerTxt", box, 0, 70, 560, 50, "", 28);
    ls.UpdateVerTxt2 = Label("UpdateVerTxt2", box, 0, 10, 560, 50, "", 24);
    CaptionedControl("UpdateButton", box, 0, -150, 300, 90, "UI/Btn_Update", loadingtexts::kUpdate,
                     [&ls] { ls.UpdateButton(); });
    ls.UpdateOb = update.ref();
}

void BuildStory(LoadingScript& ls, GameObject& canvas) {
    // The pages are the first things added to this object, so page p is its child p, and the text
    // and buttons after them lie on top.
    GameObject& storyOb = Picture("StoryOb", canvas, 0, 0, 720, 1280, "Story/Story_Bg", false).gameObject();
    for (int p = 0; p < story::kPages; ++p) {
        GameObject& page = Ui("Page" + std::to_string(p), storyOb, 0, 0, 720, 1280, false);
        for (int i = 0; i < story::kImages[static_cast<size_t>(p)]; ++i) {
            // Four large panels down the page, the small pictures in rows below them.
            bool large = i < 4;
            // Small pictures stand five to a row, 140 apart: image 4 gets x -280, image 8 gets 280
            // and image 9 starts again at -280.
            float x = large ? 0 : -280.0f + 140.0f * static_cast<float>((i - 4) % 5);
            // Large panels step down by 250, from 420 for image 0 to -330 for image 3. For small
            // ones the division by 5 is done on integers before the cast, giving whole rows:
            // images 4 to 8 lie at -430 and 9 to 13 at -540.
            float y = large ? 420.0f - 250.0f * static_cast<float>(i)
                            : -430.0f - 110.0f * static_cast<float>((i - 4) / 5);
            // Sprite names count pages from 1 and images from 0, while object names count both
            // from 0: p 0 and i 3 give "Page0Image3" with "Story/Story1_3". Image i becomes child
            // i of its page, the number Step::image refers to.
            Picture("Page" + std::to_string(p) + "Image" + std::to_string(i), page, x, y, large ? 600 : 120,
                    large ? 230 : 100, "Story/Story" + std::to_string(p + 1) + "_" + std::to_string(i));
        }
    }
    ls.storyPageTxt = Label("storyPageTxt", storyOb, 0, 590, 400, 50, "", 28);
    ls.StoryButton_N = CaptionedControl("StoryButton_N", storyOb, 240, -590, 200, 80, "UI/Btn_StoryNext",
                                        loadingtexts::kStoryNext, [&ls] { ls.StaryPageNext(1); })
                           .gameObject()
                           .ref();
    CaptionedControl("StaryPageNext_0", storyOb, -240, -590, 200, 80, "UI/Btn_StoryBack",
                     loadingtexts::kStoryBack, [&ls] { ls.StaryPageNext(0); });
    // 777 marks the close button, as 1 does Next and 0 Back; it is no page index.
    CaptionedControl("StaryPageNext_777", storyOb, 290, 590, 120, 60, "UI/Btn_StoryClose",
                     loadingtexts::kStoryClose, [&ls] { ls.StaryPageNext(777); });
    ls.StoryOb = storyOb.ref();
}

void BuildExitPopup(LoadingScript& ls, GameObject& canvas) {
    GameObject& exit = Popup("EndPopUpOb", canvas, "EndPanel", 560, 360, "UI/Popup_Exit");
    GameObject& box = PanelOf(exit);
    Caption("EndPopUpTxt", box, 0, 60, 500, 120, loadingtexts::kExitQuestion, 30);
    CaptionedControl("endPopupClose", box, -120, -100, 200, 80, "UI/Btn_Close", loadingtexts::kExitCancel,
                     [&ls] { ls.endPopupClose(); });
    CaptionedControl("endPopupExit", box, 120, -100, 200, 80, "UI/Btn_Exit", loadingtexts::kExitQuit,
                     [&ls] { ls.endPopupExit(); });
    ls.EndPopUpOb = exit.ref();
}

}  // namespace

void BuildLogoScene() {
    // The controller first: it chooses the language before the scene's texts wake.
    LoadingScript& ls = GameObject::Create("LoadingScript").AddComponent<LoadingScript>();
    GameObject::Create("Main Camera").AddComponent<CameraMovement>();

    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    BuildLogo(ls, canvas);
    BuildLogin(ls, canvas);
    BuildPopups(ls, canvas);
    BuildStory(ls, canvas);
    BuildExitPopup(ls, canvas);  // over everything: the back key opens it at every step
}

void RegisterLogoScene(engine::Engine& engine) {
    // Nothing is built here: the lambda is handed over under the scene's name and makes the
    // objects when it is run.
    engine.scenes().Register("LogoScene", [] { BuildLogoScene(); });
}
