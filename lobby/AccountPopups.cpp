// The rows of the lobby's leaderboards and the lobby's account side: settings, profile, nickname, coupons,
// sign-in.
#include "lobby/AccountPopups.h"

#include <algorithm>
#include <functional>
#include <string>

#include "core/SceneBuilders.h"
#include "lobby/BoardLabels.h"
#include "lobby/ScrollScript.h"
#include "lobby/TitleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Widgets.h"

using engine::GameObject;
using scenebuild::Label;
using scenebuild::LocalLabel;
using scenebuild::NamedControl;
using scenebuild::Picture;
using scenebuild::Ui;

namespace {

// A captioned control whose caption follows the language.
engine::Button& Captioned(const std::string& name, GameObject& parent, float x, float y, float w, float h,
                          const std::string& kr, const std::string& en, std::function<void()> onClick) {
    // The caption is a child stretched over the whole control, so it gives up its raycast target;
    // otherwise it would lie over the button and take the presses meant for it.
    engine::Button& b = NamedControl(name, parent, x, y, w, h, std::move(onClick));
    LocalLabel(name + "Txt", b.gameObject(), 0, 0, w, h, kr, en, 22).raycastTarget = false;
    return b;
}

}  // namespace

// Frame and mark are placed relative to the portrait's centre and scale with its size. The frame
// reaches 4 units past each edge, and the 24-unit mark ends flush with the frame's corner: at size
// 56 the mark sits at 20, its outer edge at 32, which is half of the 64-unit frame.
GameObject& BuildPhoto(const std::string& name, GameObject& parent, float x, float y, float size,
                       const std::string& kind) {
    // The portrait starts with hero 052's picture, the same hero that boardlabels::AvatarNumber
    // falls back to; callers swap the sprite once they know the real hero, as the profile grid
    // below does.
    GameObject& photo = Picture(name, parent, x, y, size, size, "Icon/" + kind + "_Photo_052").gameObject();
    scenebuild::Decoration(name + "Frame", photo, 0, 0, size + 8, size + 8, "Icon/" + kind + "_Photo_C01");
    scenebuild::Decoration(name + "Mark", photo, size / 2 - 8, size / 2 - 8, 24, 24, "Icon/" + kind + "_Photo_Mark",
                           false);
    return photo;
}

namespace {

GameObject& Photo(const std::string& name, GameObject& parent, float x, float y, float size,
                  const std::string& kind) {
    return BuildPhoto(name, parent, x, y, size, kind);
}

// Hands back the text it was given, so that it can wrap a Label call in the middle of an
// expression. With rich text off, a name holding markup such as <b> appears with its tags instead
// of being styled by them.
engine::Text& PlainName(engine::Text& t) {
    t.supportRichText = false;  // other players' names are shown as typed
    return t;
}

}  // namespace

// Nests three levels: a fixed view that clips and takes the drag, the list that moves inside it,
// and the row objects. Texts start empty and portraits show the default, so the returned list has
// to be filled by the caller's side.
GameObject& BuildBoardRows(GameObject& popup, const std::string& name, float y, float height) {
    // The view shows the rows that fall inside it; a drag on it scrolls them (the hub moves the rows).
    engine::Image& catcher = Picture(name + "View", popup, 0, y, 600, height, "");
    // Zero alpha hides the image but leaves it in place as the surface a drag can land on,
    // including the gaps between rows.
    catcher.color = engine::Color(0, 0, 0, 0);
    GameObject& view = catcher.gameObject();
    GameObject& rows = Ui(name, view, 0, 0, 600, height);
    view.AddComponent<engine::ScrollRect>().content = &rows.transform();
    view.AddComponent<engine::RectMask2D>();
    // Despite its name this is the overflow, not the full height of the list: rows taking 3600 in
    // a view of 640 would give 2960. If everything fits, the result would be zero or negative, so
    // it is held at 1 or more.
    view.AddComponent<ScrollScript>().contentHeight =
        std::max(1.0f, TitleManager::kBoardRows * TitleManager::kBoardRowStep - height);
    for (int i = 0; i < TitleManager::kBoardRows; ++i) {
        const std::string row = name + "Row" + std::to_string(i);
        // Row centres count down from the top of the list, whose origin is its middle. With a
        // height of 640 the first row is at 280, and being 64 high it leaves 8 units above it.
        GameObject& r = Ui(row, rows, 0, height / 2 - 40 - TitleManager::kBoardRowStep * i, 600, 64);
        // The first three rows carry rank marks in place of numbers.
        if (i < 3)
            scenebuild::Decoration(row + "Rank", r, -260, 0, 50, 50, "UI/Rank_Mark" + std::to_string(i + 1));
        else
            Label(row + "Rank", r, -260, 0, 60, 50, "", 22);
        // Each row gets its parts in the same order: rank, score, name, photo. Both branches above
        // add one rank object, so the parts after it hold the same child positions in every row;
        // keep this when changing either branch.
        Label(row + "Score", r, 200, 0, 180, 50, "", 22);
        PlainName(Label(row + "Name", r, 20, 0, 200, 50, "", 22));
        // Rows only show: presses go through them to the pop-up's controls.
        Photo(row + "Photo", r, -170, 0, 56, "Rank").GetComponent<engine::Image>()->raycastTarget = false;
    }
    return rows;
}

// Uses the same x positions as BuildBoardRows (-260, -170, 20, 200), so the player's own row lines
// up with the columns of the list; move them together. The rank is a text here whatever its value,
// while the list draws marks for its first three rows. The four reference parameters receive the
// handles.
void BuildOwnBoardRow(GameObject& popup, const std::string& prefix, float y, engine::Ref<engine::Text>& rank,
                      TitleManager::ObjectRef& icon, engine::Ref<engine::Text>& name,
                      engine::Ref<engine::Text>& score) {
    rank = Label(prefix + "MyRankTxt", popup, -260, y, 80, 50, "", 22);
    icon = Photo(prefix + "IconOb", popup, -170, y, 56, "Rank").ref();
    name = PlainName(Label(prefix + "MyNameTxt", popup, 20, y, 200, 50, "", 22));
    score = Label(prefix + "MyScoreTxt", popup, 200, y, 180, 50, "", 22);
}

// Builds the objects and stores handles to them in the hub; the controls hold no logic and only
// call hub methods. Top_UserPhotoOb and NickName must be set before this runs, because their steps
// are skipped without notice when they are empty.
void BuildAccountPopups(GameObject& canvas, GameObject& topBar, TitleManager& tm) {
    // Every click handler below keeps its own copy of this pointer, so the hub has to outlive the
    // controls.
    TitleManager* hub = &tm;
    // The top bar: the portrait's frame and mark, the name as typed, and the settings button.
    if (GameObject* photo = tm.Top_UserPhotoOb.get()) {
        // The portrait exists already, so only its two children are added, in BuildPhoto's order.
        // The numbers are what BuildPhoto would work out for a size of 80: a frame of 88 and a
        // mark at 32.
        scenebuild::Decoration("Top_UserPhotoFrame", *photo, 0, 0, 88, 88, "Icon/Main_Photo_C01");
        scenebuild::Decoration("Top_UserPhotoMark", *photo, 32, 32, 24, 24, "Icon/Main_Photo_Mark", false);
    }
    if (tm.NickName) tm.NickName->supportRichText = false;
    Captioned("PopUp_Setting", topBar, -200, -22, 150, 34, "설정", "Settings", [hub] { hub->PopUp_Setting(); });

    // Settings: child 0 the profile tab, child 1 the options tab.
    GameObject& setting = Picture("settingOb", canvas, 0, 0, 640, 1000, "UI/Popup_settingOb", false).gameObject();
    tm.settingOb = setting.ref();
    // Both tabs are created before any button of the pop-up, which is what gives them child
    // positions 0 and 1. At 860 high and 40 below the centre they end at 390, clear of the tab
    // buttons whose lower edge is at 415.
    GameObject& profile = Ui("setting01Ob", setting, 0, -40, 620, 860);
    GameObject& options = Ui("setting02Ob", setting, 0, -40, 620, 860, false);
    tm.setting01Ob = profile.ref();
    tm.setting02Ob = options.ref();
    // One hub method serves all the numbered controls of this pop-up: 100 and 200 come from the
    // tabs, the smaller numbers from the options. A new control needs a number not yet taken, with
    // a matching case in the hub.
    Captioned("PopUp_SettingNum_100", setting, -150, 450, 260, 70, "프로필", "Profile",
              [hub] { hub->PopUp_SettingNum(100); });
    Captioned("PopUp_SettingNum_200", setting, 150, 450, 260, 70, "설정", "Options",
              [hub] { hub->PopUp_SettingNum(200); });
    NamedControl("PopUp_Close", setting, 290, 480, 60, 60, [hub] { hub->PopUp_Close(); });

    tm.setting_UserPhotoOb = Photo("setting_UserPhotoOb", profile, -200, 320, 120, "Main").ref();
    tm.setting_PhotosInfoTxt = PlainName(Label("setting_PhotosInfoTxt", profile, 80, 320, 380, 140, "", 22));
    Captioned("OnUserNamePopUp_0", profile, 200, 220, 180, 60, "이름 변경", "Rename",
              [hub] { hub->OnUserNamePopUp(0); });
    // Four columns by three rows at a pitch of 150, filled left to right and then downward: i = 5
    // is column 1, row 1, at x -75 and y -30.
    for (int i = 0; i < 12; ++i) {
        const int id = TitleManager::kPhotoHeroes[i];
        GameObject& cell = Photo("setting_PhotosOb" + std::to_string(i), profile, -225.0f + 150.0f * (i % 4),
                                 120.0f - 150.0f * (i / 4), 110, "Main");
        // Added after the frame and the mark, so those keep child positions 0 and 1 and the
        // control lies on top to take the press. Its name and its handler carry the hero id, not
        // the cell index.
        NamedControl("PopUp_ProfileSet_" + std::to_string(id), cell, 0, 0, 110, 110, [hub, id] { hub->PopUp_ProfileSet(id); });
        // Replaces the default picture from BuildPhoto; id 52 gives "Icon/Main_Photo_052".
        cell.GetComponent<engine::Image>()->sprite = boardlabels::Portrait("Main", id);
        // Entry i belongs to kPhotoHeroes[i]. Entries are appended, so building a second time on
        // the same hub would add twelve more and break that pairing.
        tm.setting_PhotosOb.push_back(cell.ref());
    }

    LocalLabel("musicSliderTxt", options, -220, 330, 140, 50, "배경음", "Music", 22);
    tm.musicSlider = Ui("musicSlider", options, 60, 330, 380, 40).AddComponent<engine::Slider>();
    LocalLabel("soundSliderTxt", options, -220, 250, 140, 50, "효과음", "Sound", 22);
    tm.soundSlider = Ui("soundSlider", options, 60, 250, 380, 40).AddComponent<engine::Slider>();
    engine::Button& push = NamedControl("PopUp_SettingNum_10", options, -150, 160, 260, 60,
                                   [hub] { hub->PopUp_SettingNum(10); });
    tm.setPushOb = push.gameObject().ref();
    // Child 0 of the switch: its off state.
    scenebuild::Decoration("setPushOff", push.gameObject(), 100, 0, 50, 50, "UI/Switch_Off", false);
    LocalLabel("PopUp_SettingNum_10Txt", push.gameObject(), 0, 0, 260, 60, "알림", "Reminders", 22).raycastTarget =
        false;
    engine::Button& language = NamedControl("PopUp_SettingNum_0", options, 150, 160, 260, 60,
                                       [hub] { hub->PopUp_SettingNum(0); });
    // A plain label, left empty: its text does not come from a fixed language pair but is written
    // through the hub's handle.
    tm.setLocalizerTxt = Label("setLocalizerTxt", language.gameObject(), 0, 0, 260, 60, "", 22);
    tm.setLocalizerTxt->raycastTarget = false;
    // Centred 60 below the 60-unit language button, so the two edges meet at y 130 and the entry
    // reads as a drop-down.
    GameObject& list = Ui("setLocalizerOb", options, 150, 100, 260, 60, false);
    tm.setLocalizerOb = list.ref();
    engine::Button& other = NamedControl("PopUp_SettingNum_1", list, 0, 0, 260, 60, [hub] { hub->PopUp_SettingNum(1); });
    Label("setLocalizerOtherTxt", other.gameObject(), 0, 0, 260, 60, "", 22).raycastTarget = false;
    engine::Button& sign = NamedControl("PopUp_SettingNum_2", options, -150, 60, 260, 60, [hub] { hub->PopUp_SettingNum(2); });
    tm.settingSignTxt = Label("settingSignTxt", sign.gameObject(), 0, 0, 260, 60, "", 22);
    tm.settingSignTxt->raycastTarget = false;
    Captioned("PopUp_SettingNum_20", options, 150, 60, 260, 60, "스토리", "Story", [hub] { hub->PopUp_SettingNum(20); });
    Captioned("PopUp_SettingNum_3", options, -150, -40, 260, 60, "커뮤니티", "Community",
              [hub] { hub->PopUp_SettingNum(3); });
    Captioned("PopUp_SettingNum_4", options, 150, -40, 260, 60, "이용약관", "Terms", [hub] { hub->PopUp_SettingNum(4); });
    Captioned("PopUp_SettingNum_5", options, -150, -140, 260, 60, "문의하기", "Support",
              [hub] { hub->PopUp_SettingNum(5); });
    Captioned("PopUp_Coupon", options, 150, -140, 260, 60, "쿠폰", "Coupon", [hub] { hub->PopUp_Coupon(); });
    // Makes the same call as the first button of the sign-in chooser, so this shortcut skips the
    // chooser.
    tm.setSigninOb = Captioned("setSigninOb", options, 0, -240, 400, 60, "게임 서비스로 연결",
                               "Link game services", [hub] { hub->PopUp_SigninNum(0); })
                         .gameObject()
                         .ref();
    tm.settingInfoTxt = PlainName(Label("settingInfoTxt", options, 0, -380, 600, 40, "", 20));

    // The nickname pop-up.
    GameObject& name = Picture("PopUpUserNameOb", canvas, 0, 0, 600, 420, "UI/Popup_PopUpUserNameOb", false).gameObject();
    tm.PopUpUserNameOb = name.ref();
    tm.infoUserNameTxt = Label("infoUserNameTxt", name, 0, 110, 560, 100, "", 22);
    // The OK handler passes only a number and no text, so the hub needs this handle to read what
    // was typed.
    tm.inputUserName = Ui("inputUserName", name, 0, 0, 460, 70).AddComponent<engine::InputField>();
    // OnUserNamePopUp covers the whole exchange by number: 0 from the profile's Rename button, 1
    // for OK, 2 for Close.
    Captioned("OnUserNamePopUp_1", name, -130, -130, 220, 80, "확인", "OK", [hub] { hub->OnUserNamePopUp(1); });
    Captioned("OnUserNamePopUp_2", name, 130, -130, 220, 80, "닫기", "Close", [hub] { hub->OnUserNamePopUp(2); });

    // The coupon pop-up: the code is checked when the player confirms it.
    GameObject& coupon = Picture("PopUpCouponOb", canvas, 0, 0, 600, 420, "UI/Popup_PopUpCouponOb", false).gameObject();
    tm.PopUpCouponOb = coupon.ref();
    tm.infoCouponTxt = Label("infoCouponTxt", coupon, 0, 110, 560, 100, "", 22);
    tm.inputCoupon = Ui("inputCoupon", coupon, 0, 0, 460, 70).AddComponent<engine::InputField>();
    // Bound to the press of OK, not to edits of the field, whatever the name suggests.
    Captioned("InputValueChangedCoupon", coupon, -130, -130, 220, 80, "확인", "OK",
              [hub] { hub->InputValueChangedCoupon(); });
    Captioned("PopUp_Coupon_Close", coupon, 130, -130, 220, 80, "닫기", "Close", [hub] { hub->PopUp_Coupon_Close(); });

    // The sign-in chooser and the e-mail form.
    GameObject& chooser = Picture("PupUp_SigninOb", canvas, 0, 0, 600, 460, "UI/Popup_PupUp_SigninOb", false).gameObject();
    // The two sign-in objects and their sprites are spelt "PupUp" while their controls use
    // "PopUp"; a lookup by name has to match each spelling exactly.
    tm.PupUp_SigninOb = chooser.ref();
    Captioned("PopUp_SigninNum_0", chooser, 0, 100, 460, 80, "게임 서비스로 연결", "Link game services",
              [hub] { hub->PopUp_SigninNum(0); });
    Captioned("PopUp_SigninNum_1", chooser, 0, 0, 460, 80, "이메일로 연결", "Link an e-mail",
              [hub] { hub->PopUp_SigninNum(1); });
    NamedControl("PopUp_Signin_Close", chooser, 270, 200, 60, 60, [hub] { hub->PopUp_Signin_Close(); });
    GameObject& form = Picture("PupUp_SigninOb2", canvas, 0, 0, 620, 620, "UI/Popup_PupUp_SigninOb2", false).gameObject();
    tm.PupUp_SigninOb2 = form.ref();
    LocalLabel("SigninEmailLabel", form, -220, 140, 140, 70, "이메일", "E-mail", 24);
    tm.inputSigninEmail = Ui("inputSigninEmail", form, 60, 140, 400, 70).AddComponent<engine::InputField>();
    tm.inputSigninEmail->contentType = engine::InputField::ContentType::EmailAddress;
    LocalLabel("SigninPwLabel", form, -220, 40, 140, 70, "비밀번호", "Password", 24);
    tm.inputSigninPw = Ui("inputSigninPw", form, 60, 40, 400, 70).AddComponent<engine::InputField>();
    tm.inputSigninPw->contentType = engine::InputField::ContentType::Password;
    tm.signinInfoTxt = Label("signinInfoTxt", form, 0, -240, 580, 90, "", 22);
    Captioned("EmailSignin", form, -130, -130, 220, 80, "확인", "OK", [hub] { hub->EmailSignin(); });
    // Calls the same close method as the chooser's button; the "2" only keeps the two object names
    // apart.
    NamedControl("PopUp_Signin_Close2", form, 280, 280, 60, 60, [hub] { hub->PopUp_Signin_Close(); });
}
