// The artifact pop-up's scene content, every control wired where it is made.
#include "heroes/ArtifactPopupScene.h"

#include <string>

#include "core/SceneBuilders.h"
#include "heroes/TitleHeroScript.h"
#include "lobby/TitleReward.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Widgets.h"

using engine::GameObject;
using scenebuild::Decoration;
using scenebuild::Label;
using scenebuild::LocalLabel;
using scenebuild::Picture;
using scenebuild::Ui;

namespace {

// Builds the artifact pop-up on the canvas and stores references to the parts that change in the
// hero script, so its operations can fill, show or hide them later. Fixed icons are made without
// keeping a reference. The button and close callbacks hold the script by reference, so it must
// outlive the controls. Once built, the pop-up is moved behind the reward panels if these exist.
GameObject& Button(const std::string& name, GameObject& parent, float x, float y, float w, float h,
                   const std::string& kr, const std::string& en, std::function<void()> onClick) {
    GameObject& b = scenebuild::NamedControl(name, parent, x, y, w, h, std::move(onClick)).gameObject();
    LocalLabel(name + "Txt", b, 0, 0, w, 40, kr, en, 26);
    return b;
}

}  // namespace

void BuildArtifactPopup(TitleHeroScript& h, GameObject& canvas) {
    ArtifactPopupParts& p = h.artifactPopup;
    // The shade is a sibling of the pop-up, not its parent, so hiding one does not hide the other;
    // each has its own reference.
    h.PopupArtifactBg = Picture("A_PopUp_Bg", canvas, 0, 0, 720, 1280, "UI/Popup_Dim", false).gameObject().ref();
    GameObject& pop = Picture("PopupArtifactOb", canvas, 0, 0, 640, 940, "UI/Popup_PopupArtifactOb", false).gameObject();
    h.PopupArtifactOb = pop.ref();

    p.ArtiPopNameTxt = Label("ArtiPopNameTxt", pop, 0, 420, 520, 40, "", 28);
    Decoration("ArtiPopPieceIcon", pop, -260, 360, 36, 36, "Icon/Common_Cash_ArtiShard");
    p.ArtiPopPieceTxt = Label("ArtiPopPieceTxt", pop, -180, 360, 120, 30, "", 20);
    Decoration("ArtiPopMithrilIcon", pop, 100, 360, 36, 36, "Icon/Common_Cash_Mithril");
    p.ArtiPopMithrilTxt = Label("ArtiPopMithrilTxt", pop, 190, 360, 140, 30, "", 20);

    GameObject& card = Ui("ArtiPopCard", pop, -170, 190, 180, 250);
    // The art is 20 smaller than the frame on both axes, which leaves a border of 10 on each side.
    p.ArtiPopCardArtOb = Decoration("ArtiPopCardArtOb", card, 0, 0, 160, 230, "").gameObject().ref();
    p.ArtiPopCardFrameOb = Decoration("ArtiPopCardFrameOb", card, 0, 0, 180, 250, "Card/Play_Card00").gameObject().ref();
    p.ArtiPopCardNameTxt = Label("ArtiPopCardNameTxt", card, 0, -90, 170, 70, "", 20);
    // Ordered to match the slots for strength, dexterity and intelligence, so the picture numbers
    // run 02, 03, 01. All three sit at the same place on the card and would overlap if shown
    // together.
    static constexpr const char* kAttribute[3] = {"Card/Play_Property02", "Card/Play_Property03",
                                                  "Card/Play_Property01"};
    for (int k = 0; k < 3; ++k)
        p.ArtiPopAttributeOb[static_cast<size_t>(k)] =
            Decoration("ArtiPopAttributeOb" + std::to_string(k), card, 65, 100, 36, 36, kAttribute[k], false)
                .gameObject()
                .ref();
    p.ArtiPopInfoTxt = Label("ArtiPopInfoTxt", pop, 110, 190, 360, 250, "", 18);

    // The three texts share y, height and text size, so their lines stand side by side as long as
    // they break in the same places.
    p.ArtiPopLabelTxt = Label("ArtiPopLabelTxt", pop, -200, -50, 200, 150, "", 22);
    p.ArtiPopLeftTxt = Label("ArtiPopLeftTxt", pop, 10, -50, 180, 150, "", 22);
    Decoration("ArtiPopArrow", pop, 110, -50, 30, 30, "UI/Icon_Arrow");
    p.ArtiPopRightTxt = Label("ArtiPopRightTxt", pop, 210, -50, 180, 150, "", 22);

    GameObject& rankUp = Ui("ArtiRankUpPanel", pop, 0, -230, 600, 60, false);
    p.ArtiRankUpPanel = rankUp.ref();
    Decoration("ArtiPiecePriceIcon", rankUp, -250, 0, 36, 36, "Icon/Common_Cash_ArtiShard");
    p.ArtiPiecePriceTxt = Label("ArtiPiecePriceTxt", rankUp, -180, 0, 100, 30, "", 22);
    Decoration("ArtiMithrilPriceIcon", rankUp, -90, 0, 36, 36, "Icon/Common_Cash_Mithril");
    p.ArtiMithrilPriceTxt = Label("ArtiMithrilPriceTxt", rankUp, -10, 0, 110, 30, "", 22);
    Decoration("ArtiGoldPriceIcon", rankUp, 90, 0, 36, 36, "Icon/Common_Cash_Gold");
    p.ArtiGoldPriceTxt = Label("ArtiGoldPriceTxt", rankUp, 170, 0, 110, 30, "", 22);
    // A child of the pop-up rather than of the rank-up panel, so switching the panel does not
    // switch the button. It starts hidden.
    p.ArtiRankUpButtonOb =
        Button("ArtifactRankLvUp", pop, 0, -340, 220, 80, "승급", "Rank Up", [&h] { h.ArtifactRankLvUp(); }).ref();
    p.ArtiRankUpButtonOb->SetActive(false);

    GameObject& unlock = Ui("ArtiUnlockPanel", pop, 0, -280, 600, 160, false);
    p.ArtiUnlockPanel = unlock.ref();
    Decoration("ArtiUnlockPieceIcon", unlock, -100, 50, 36, 36, "Icon/Common_Cash_ArtiShard");
    p.ArtiUnlockPieceTxt = Label("ArtiUnlockPieceTxt", unlock, 20, 50, 180, 30, "", 22);
    // This button is inside its panel and goes with it, unlike the rank-up button, whose area it
    // overlaps.
    p.ArtiUnlockButtonOb =
        Button("ArtifactBuy", unlock, 0, -40, 220, 80, "획득", "Unlock", [&h] { h.ArtifactBuy(); }).ref();

    scenebuild::NamedControl("PopUp_Closed", pop, 280, 430, 70, 70, [&h] { h.PopUp_Closed(); });

    // The unlock's card reveal opens over the pop-up: the pop-up and its shade go behind the reward panels.
    if (TitleReward* reward = h._TitleReward.get())
        if (GameObject* rewardShade = reward->RewardbgOb.get()) {
            // The index is read before anything moves. With the reward shade at 5, the pop-up's
            // shade takes 5 and pushes it to 6, then the pop-up takes 6 and pushes it to 7. This
            // relies on both coming after the reward shade beforehand.
            const int at = rewardShade->transform().GetSiblingIndex();
            h.PopupArtifactBg->transform().SetSiblingIndex(at);
            pop.transform().SetSiblingIndex(at + 1);
        }
}
