// The play page's scene content: the campaign map with its thirty chapter pages, the header and mode
// controls, the star-key button, and the stage and rankings pop-ups, every control wired where it is made.
#include "play/TitlePlayPage.h"

#include <functional>
#include <string>

#include "battle/MobileServicesBridge.h"
#include "core/SceneBuilders.h"
#include "lobby/AccountPopups.h"
#include "lobby/ScrollScript.h"
#include "lobby/TitleManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "play/BgStageBtScript.h"
#include "play/CampaignMapRules.h"
#include "play/TitlePlayPanels.h"
#include "play/TitlePlayScript.h"
#include "play/TitleStageBt_Hunt.h"

using engine::GameObject;
using scenebuild::Decoration;
using scenebuild::Label;
using scenebuild::NamedControl;
using scenebuild::Picture;
using scenebuild::Ui;

namespace {

void BuildMap(TitlePlayScript& play, GameObject& frame) {
    // Each of the seven frames carries a normal and an elite overlay of the same size as its
    // children, in that order.
    for (int k = 0; k < 7; ++k) {
        GameObject& f = Decoration("StageOb" + std::to_string(k), frame, 0, 0, 720, 760,
                                   "Bg/Map_Frame0" + std::to_string(k)).gameObject();
        Decoration("StageOb" + std::to_string(k) + "Normal", f, 0, 0, 720, 760, "Bg/Map_Normal");
        Decoration("StageOb" + std::to_string(k) + "Elite", f, 0, 0, 720, 760, "Bg/Map_Elite", false);
        play.StageOb.push_back(f.ref());
    }
    GameObject& viewObject = Picture("MapView", frame, 0, 30, 720, 760, "").gameObject();
    // Fully transparent, so that the view does not paint over the frames built beneath it.
    viewObject.GetComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0);
    viewObject.AddComponent<engine::RectMask2D>();  // chapter pages show and take presses only inside the view
    auto& view = viewObject.AddComponent<engine::ScrollRect>();
    // Zero is the bottom of the scroll range, where chapter 1 lies.
    view.verticalNormalizedPosition = 0;
    viewObject.AddComponent<ScrollScript>().contentHeight = TitlePlayScript::kScrollSpan;
    play.MapView = view;
    GameObject& content = Ui("MapContent", viewObject, 0, 0, 720, 30 * TitlePlayScript::kPageHeight);
    // With the pivot on the bottom edge, heights inside the content count upwards from chapter 1.
    content.GetComponent<engine::RectTransform>()->pivot = {0.5f, 0};
    view.content = &content.transform();
    play.MapContent = content.ref();
    // The three layers share one origin. Each page is placed by its chapter number over the whole
    // content, not by its place in the layer, so chapter 11 starts ten page heights up.
    for (int layer = 0; layer < 3; ++layer) {
        GameObject& mapLayer = Ui("MapOb" + std::to_string(layer), content, 0, 0, 720, 10 * TitlePlayScript::kPageHeight);
        play.MapOb.push_back(mapLayer.ref());
        // Child k of a layer is chapter layer x 10 + 10 - k: chapter 1 is the bottom of layer 0.
        for (int k = 0; k < 10; ++k) {
            // For layer 2 and k = 3 this gives 20 + 10 - 3 = 27. The descending order matters to
            // code that reaches a page by its child index.
            const int chapter = layer * 10 + 10 - k;
            GameObject& page = Ui("BgStageBtScript" + std::to_string(chapter), mapLayer, -360,
                                  (chapter - 1) * TitlePlayScript::kPageHeight, 720, TitlePlayScript::kPageHeight,
                                  false);
            // The pivot is the lower left corner, so x = -360 centres the 720 wide page, and the
            // art's 360, 500 is measured from that corner.
            page.GetComponent<engine::RectTransform>()->pivot = {0, 0};
            // Ten pictures serve thirty chapters: chapter 10 uses picture 10, chapter 11 starts
            // again at 1, and chapter 30 ends on 10.
            Decoration("MapArt" + std::to_string(chapter), page, 360, 500, 720, 1000,
                       "Bg/Map_Chapter" + std::to_string((chapter - 1) % 10 + 1));
            page.AddComponent<BgStageBtScript>().mapChapter = chapter;
        }
    }
    GameObject& barObject = Ui("scrollbar", frame, 350, 30, 8, 760);
    play.scrollbar = barObject.AddComponent<engine::Scrollbar>();
}

void BuildHeader(TitlePlayScript& play, GameObject& frame) {
    GameObject& header = Decoration("MapInfoUIOb", frame, 0, 470, 720, 110, "UI/Map_Header").gameObject();
    // The badge holds both variants at one place, normal as child 0 and elite as child 1.
    GameObject& badge = Decoration("MapInfoUIObBadge", header, -300, 0, 90, 90, "").gameObject();
    Decoration("MapInfoUIObNormal", badge, 0, 0, 90, 90, "UI/Map_BadgeNormal");
    Decoration("MapInfoUIObElite", badge, 0, 0, 90, 90, "UI/Map_BadgeElite", false);
    play.MapTitleTxt = Label("MapTitleTxt", header, 20, 20, 460, 44, "", 28);
    play.MapProgressTxt = Label("MapProgressTxt", header, 20, -24, 460, 40, "", 24);
    play.MapInfoUIOb = header.ref();

    // The children here are elite, glow, normal, while the badge above has normal first and
    // BattleOb has just elite and normal. An index that fits one of them does not fit the others.
    GameObject& hard = Decoration("HardModeOb", frame, -280, 380, 100, 60, "").gameObject();
    Decoration("HardModeObElite", hard, 0, 0, 100, 60, "UI/Map_HardElite", false);
    Decoration("HardModeObEliteGlow", hard, 0, 0, 100, 60, "UI/Map_HardEliteGlow", false);
    Decoration("HardModeObNormal", hard, 0, 0, 100, 60, "UI/Map_HardNormal");
    play.HardModeOb = hard.ref();
    GameObject& battle = Decoration("BattleOb", frame, -160, 380, 100, 60, "").gameObject();
    Decoration("BattleObElite", battle, 0, 0, 100, 60, "UI/Map_BattleElite", false);
    Decoration("BattleObNormal", battle, 0, 0, 100, 60, "UI/Map_BattleNormal");
    play.BattleOb = battle.ref();

    // The buttons keep a copy of this pointer after the function has returned, so the script
    // component must live as long as they do.
    TitlePlayScript* p = &play;
    // Placed at the same spot as HardModeOb, which supplies the artwork, while this control takes
    // the press and carries the label and the lock.
    GameObject& mode =
        NamedControl("stageSetting", frame, -280, 380, 110, 70, [p] { p->stageSetting(); }).gameObject();
    scenebuild::LocalLabel("stageSettingTxt", mode, 0, 0, 110, 40, "엘리트", "Elite", 22);
    play.EliteLockOb = Decoration("EliteLockOb", mode, 0, 0, 110, 70, "UI/Icon_Lock").gameObject().ref();
    GameObject& rankings =
        NamedControl("PopUpRankings", frame, 100, 380, 110, 70, [p] { p->PopUpRankings(); }).gameObject();
    scenebuild::LocalLabel("PopUpRankingsTxt", rankings, 0, 0, 110, 40, "랭킹", "Rank", 22);
}

void BuildStagePopup(TitlePlayScript& play, TitleManager& tm) {
    // Without the hub's pop-up nothing is wired, and the stage texts, stars and drops of the play
    // script stay unset.
    GameObject* pop = tm.PopupStageOb.get();
    if (!pop) return;
    TitlePlayScript* p = &play;
    // The play script shares the hub's own pop-up and shade and does not create second ones.
    play.PopupStageOb = tm.PopupStageOb;
    play.PopupBg = tm.PopupPlayBg;
    play.StageTitleTxt = Label("StageTitleTxt", *pop, 0, 390, 560, 50, "", 34);
    play.StageNameTxt = Label("StageNameTxt", *pop, 0, 340, 560, 40, "", 24);
    // Stars stand at x = -90, 0 and 90, and their order in StageStarOb runs from left to right.
    for (int k = 0; k < 3; ++k)
        play.StageStarOb.push_back(Decoration("StageStarOb" + std::to_string(k), *pop, -90.0f + 90 * k, 270,
                                              70, 70, "Sprite/Main_Stage_Star01")
                                       .gameObject()
                                       .ref());
    // The two energy badges lie on the same spot as alternatives, so one should be visible at a
    // time.
    play.StageNormalBadge =
        Decoration("StageNormalBadge", *pop, -200, 180, 60, 60, "Icon/Common_Energy").gameObject().ref();
    play.StageOtherBadge =
        Decoration("StageOtherBadge", *pop, -200, 180, 60, 60, "Icon/Common_EnergyElite", false)
            .gameObject()
            .ref();
    play.StageChargeTxt = Label("StageChargeTxt", *pop, -80, 180, 160, 40, "", 26);
    Decoration("StageGoldIcon", *pop, -200, 90, 60, 60, "Icon/Common_Cash_Gold");
    play.StageGoldTxt = Label("StageGoldTxt", *pop, -90, 90, 160, 40, "", 26);
    Decoration("StageExpIcon", *pop, 60, 90, 60, 60, "Icon/Common_Cash_Exp");
    play.StageExpTxt = Label("StageExpTxt", *pop, 170, 90, 160, 40, "", 26);
    const char* drops[5] = {"Icon/TreasureChest01", "Icon/Result_BlueStar01", "Icon/Common_Cash_Hero",
                            campaignmap::kArtifactRewardIcon, "Sprite/Main_Stage_Star03"};
    // Entry k of both arrays describes the same drop, and DropOb keeps that order. The two zeros
    // put the hero and artifact icons on one spot; the star at index 1 is raised and shifted to
    // overlap the chest's corner.
    const float dropX[5] = {-160, -130, 0, 0, 160};
    for (int k = 0; k < 5; ++k)
        play.DropOb.push_back(Decoration("DropOb" + std::to_string(k), *pop, dropX[k], k == 1 ? -40 : -70, 90,
                                         90, drops[k], false)
                                  .gameObject()
                                  .ref());
    NamedControl("GameStart", *pop, 0, -220, 260, 90, [p] { p->GameStart(); });
    // The label lies on top of the button, so it must not catch the press meant for GameStart.
    scenebuild::LocalLabel("GameStartTxt", *pop, 0, -220, 260, 50, "전투 시작", "START", 30).raycastTarget = false;
    GameObject& skip = Ui("PopupStageSkipOb", *pop, 0, -350, 600, 110, false);
    play.PopupStageSkipOb = skip.ref();
    for (int k = 0; k < 2; ++k) {
        const float x = k == 0 ? -150.0f : 150.0f;
        // The index is captured by value because k is gone by the time the button is pressed.
        // Button 0 is the single skip, button 1 the double one.
        NamedControl("GameStartSkip_" + std::to_string(k), skip, x, 0, 260, 90,
                     [p, k] { p->GameStartSkip(k); });
        scenebuild::LocalLabel("GameStartSkip_" + std::to_string(k) + "Txt", skip, x, 15, 260, 40,
                               k == 0 ? "소탕" : "소탕 x2", k == 0 ? "Skip" : "Skip x2", 24)
            .raycastTarget = false;
        play.SkipCostTxt.push_back(Label("SkipCostTxt" + std::to_string(k), skip, x, -20, 200, 36, "", 22));
    }
    NamedControl(
        "PopUpStageClose", *pop, 280, 410, 70, 70, "X", [p] { p->PopUpStageClose(); }, 22);
}

void BuildRankingsPopup(TitlePlayScript& play, TitleManager& tm) {
    // The rankings pop-up is built as a child of the hub's shade, so without a shade there is
    // none.
    GameObject* shade = tm.PopupPlayBg.get();
    if (!shade) return;
    TitlePlayScript* p = &play;
    GameObject& pop = Picture("PopupRankingsOb", *shade, 0, 0, 640, 900, "UI/Popup_PopupRankingsOb", false).gameObject();
    play.PopupRankingsOb = pop.ref();
    // Kept as references so that the script can restyle the tabs; the numbers 0 and 1 passed to
    // PopUpRankingboard stand for the normal and elite boards.
    play.RankTabNormal =
        NamedControl("PopUpRankingboard_0", pop, -150, 390, 260, 70, [p] { p->PopUpRankingboard(0); })
            .gameObject()
            .ref();
    scenebuild::LocalLabel("PopUpRankingboard_0Txt", pop, -150, 390, 260, 40, "노말", "Normal", 24).raycastTarget = false;
    play.RankTabElite =
        NamedControl("PopUpRankingboard_1", pop, 150, 390, 260, 70, [p] { p->PopUpRankingboard(1); })
            .gameObject()
            .ref();
    scenebuild::LocalLabel("PopUpRankingboard_1Txt", pop, 150, 390, 260, 40, "엘리트", "Elite", 24).raycastTarget = false;
    play.RankMyRankTxt = Label("RankMyRankTxt", pop, -220, -380, 120, 40, "", 24);
    play.RankMyNameTxt = Label("RankMyNameTxt", pop, 0, -380, 240, 40, "", 24);
    play.RankMyStageTxt = Label("RankMyStageTxt", pop, 220, -380, 140, 40, "", 24);
    // The hub draws the two campaign boards' rows here, and the player's portrait beside the own row.
    tm.RankingBoardOb = BuildBoardRows(pop, "RankingBoardOb").ref();
    tm.MyRankIconOb = BuildPhoto("MyRankIconOb", pop, -140, -380, 56, "Rank").ref();
    // Uses the same handler as the stage pop-up's close button, so PopUpStageClose has to serve
    // both pop-ups.
    NamedControl(
        "PopUpStageClose", pop, 280, 410, 70, 70, "X", [p] { p->PopUpStageClose(); }, 22);
}

}  // namespace

void BuildPlayPage(TitleManager& tm) {
    GameObject* frame = tm._TitlePlay.get();
    if (!frame) return;
    TitleStageBt_Hunt::RegisterTemplate(engine::Engine::Current());
    TitlePlayScript& play = frame->AddComponent<TitlePlayScript>();
    // The links to the hub, the rewards and the energy text are set before the builders run, so
    // the script already has them while its controls are being made.
    play._TitleManager = tm;
    play._TitleReward = tm._TitleReward;
    play.EnurgyTxt = tm.EnurgyTxt;
    BuildMap(play, *frame);
    BuildHeader(play, *frame);
    BuildStagePopup(play, tm);
    BuildRankingsPopup(play, tm);
    BuildPlayPanels(tm, play);

    // The star-key frame the hub put on the page takes the claim button and the label.
    engine::Transform* page = frame->transform().parent();
    // StarKey is looked up beside the frame, under the common parent, not inside it. If the parent
    // or the key is absent, the page is still built, without the claim button and its label.
    if (engine::Transform* key = page ? page->Find("StarKey") : nullptr) {
        TitlePlayScript* p = &play;
        NamedControl("StarGetKey_1", key->gameObject(), 0, 0, 150, 110, [p] { p->StarGetKey(1); });
        play.StarGetKeyTxt = Label("StarGetKeyTxt", key->gameObject(), 0, 10, 150, 30, "", 18);
    }

    // The lobby's bonus offers are granted by its own bridge; offer 90 pays the doubled skip.
    GameObject& bridgeObject = GameObject::Create("MobileServicesBridge", &frame->transform());
    auto& bridge = bridgeObject.AddComponent<MobileServicesBridge>();
    TitlePlayScript* p = &play;
    // Reacts to code 90 and ignores other codes. The argument 1 is the same index as the double
    // skip button in the stage pop-up.
    bridge.onLobbyOffer = [p](int code) {
        if (code == 90) p->GameSkipReward(1);
    };
    play._MobileServicesBridge = bridge;
}
