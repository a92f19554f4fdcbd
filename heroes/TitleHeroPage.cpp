// The hero page's scene content: tabs and locks, teams, the hero and artifact grids, the detail view with
// its panels, and the info, gear, story, rank-up and reset pop-ups, every control wired where it is made.
#include "heroes/TitleHeroPage.h"

#include <functional>
#include <string>

#include "core/SceneBuilders.h"
#include "core/StoreKeys.h"
#include "heroes/ArtifactPopupScene.h"
#include "heroes/TitleHeroBlessingPage.h"
#include "heroes/TitleHeroScript.h"
#include "lobby/TitleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Widgets.h"

using engine::GameObject;
using scenebuild::Decoration;
using scenebuild::Label;
using scenebuild::LocalLabel;
using scenebuild::NamedControl;
using scenebuild::Picture;
using scenebuild::Ui;

namespace {

using Hero = TitleHeroScript;

// Creates the hero page's objects in code and stores the parts that change later as references on
// one TitleHeroScript. BuildHeroPage adds that script to the hub's frame, then runs the builders;
// BuildTabs has to lead, because the detail view, the rows, the artifact tab and the blessing page
// are built into the layers it stores. Buttons capture the script by reference and call one of its
// methods, often with a fixed number. The script later reaches slot and cell parts by child index
// and repeats the slot and grid positions in its own tables, so creation order and coordinates
// here must stay in step with it.
engine::Text& Caption(GameObject& on, const std::string& kr, const std::string& en, int size = 22) {
    // The label takes the width of its control; 120 is used only when the object has no
    // RectTransform.
    auto rt = on.GetComponent<engine::RectTransform>();
    return LocalLabel(on.name + "Txt", on, 0, 0, rt ? rt->sizeDelta.x : 120, 40, kr, en, size);
}

// Tabs sit at x -220, 0 and 220, and the index k is the number LayerOn receives: 0 heroes, 1
// artifacts, 2 blessings. TabButtons, TabLayers and LayerOn all rely on that same numbering.
void BuildTabs(Hero& h, GameObject& frame) {
    const char* kr[3] = {"영웅", "아티팩트", "축복"};
    const char* en[3] = {"Heroes", "Artifacts", "Blessings"};
    for (int k = 0; k < 3; ++k) {
        // k is captured by value because the loop variable is gone by the time the button is
        // pressed; h is captured by reference and so must outlive the button.
        GameObject& tab = NamedControl("LayerOn_" + std::to_string(k), frame, -220.0f + 220 * k, 505, 200, 60,
                                       [&h, k] { h.LayerOn(k); }).gameObject();
        Caption(tab, kr[k], en[k], 24);
        h.TabButtons[static_cast<size_t>(k)] = tab.ref();
    }
    // The locks are children of the tab buttons, so the loop above must have filled TabButtons
    // first. Both are built showing, and the script's Start hides them according to the stored
    // LastStage.
    h.ArtifactLockOb =
        Decoration("ArtifactLockOb", *h.TabButtons[1], 70, 0, 40, 40, "UI/Icon_Lock").gameObject().ref();
    h.BlessingLockOb =
        Decoration("BlessingLockOb", *h.TabButtons[2], 70, 0, 40, 40, "UI/Icon_Lock").gameObject().ref();
    const char* layers[3] = {"HeroLayer", "ArtifactLayer", "BlessingLayer"};
    // Only layer 0 starts active, which matches the hero tab being the one that Start fills in.
    for (int k = 0; k < 3; ++k)
        h.TabLayers[static_cast<size_t>(k)] = Ui(layers[k], frame, 0, 0, 720, 1000, k == 0).ref();
}

// Builds the controls that ArmySettingHero fills each time a hero is picked. Texts and sprites
// that depend on the hero are left empty here, so nothing meaningful shows in them until that
// method has run.
void BuildDetail(Hero& h, GameObject& layer) {
    // Team numbers run from 1 to 3 but TeamButtons is indexed from 0, hence t - 1 for both the
    // array and the position: team 3 sits at x 200 in entry 2.
    for (int t = 1; t <= 3; ++t) {
        GameObject& team = NamedControl("teamSetting_" + std::to_string(t), layer, -200.0f + 200 * (t - 1),
                                        440, 180, 50, [&h, t] { h.teamSetting(t); }).gameObject();
        LocalLabel(team.name + "Txt", team, 0, 0, 180, 40, "팀 " + std::to_string(t), "Team " + std::to_string(t), 22);
        h.TeamButtons[static_cast<size_t>(t - 1)] = team.ref();
    }
    h.HeroNameTxt = Label("HeroNameTxt", layer, 0, 390, 500, 40, "", 28);
    h.HeroRankTxt = Label("HeroRankTxt", layer, 0, 355, 300, 30, "", 24);
    h.HeroLevelTxt = Label("HeroLevelTxt", layer, 0, 322, 300, 34, "", 26);
    GameObject& tapArea = NamedControl("Crt_Animation", layer, 0, 210, 220, 200, [&h] { h.Crt_Animation(); }).gameObject();
    // Zero alpha makes the tap area invisible, so it can lie over the hero model without covering
    // it.
    tapArea.GetComponent<engine::Image>()->color = engine::Color(1, 1, 1, 0);
    // An empty anchor: ArmySettingHero instantiates the hero's model under it and destroys the
    // previous one, so its 10 by 10 size does not limit the model.
    h.HeroModelSlot = Ui("HeroModelSlot", layer, 0, 150, 10, 10).ref();
    // Starts hidden; Hero_StoryON shows and scales it, and Hero_StoryEnd hides it again.
    GameObject& bubble = Decoration("HeroStoryOb", layer, 150, 290, 300, 90, "UI/Bubble", false).gameObject();
    h.HeroStoryOb = bubble.ref();
    h.HeroStoryTxt = Label("HeroStoryTxt", bubble, 0, 0, 280, 80, "", 18);

    for (int k = 1; k <= 3; ++k) {
        // Skills are numbered 1 to 3 for PopUp_Info, at y 330, 250 and 170, while their icon and
        // level arrays count from 0. Number 0 is taken by the stats button below.
        GameObject& skill = NamedControl("PopUp_Info_" + std::to_string(k), layer, -300,
                                         330.0f - 80 * (k - 1), 70, 70, [&h, k] { h.PopUp_Info(k); }).gameObject();
        h.SkillIconOb[static_cast<size_t>(k - 1)] = skill.ref();
        h.SkillLvTxt[static_cast<size_t>(k - 1)] = Label("SkillLvTxt" + std::to_string(k), skill, 0, -30, 80, 24, "", 16);
    }
    GameObject& stat = NamedControl("PopUp_Info_0", layer, 300, 330, 80, 60, [&h] { h.PopUp_Info(0); }).gameObject();
    Caption(stat, "능력치", "Stats", 18);
    // The codes share PopUp_Info with the skills, so they must not collide with 0 to 3. Their
    // order also matters: ArmySettingHero shows entry BlessingTree(id) for the first three and 3 +
    // attribute for the last three, so attribute 1 shows entry 4, which is code 22.
    const int groups[6] = {11, 12, 13, 21, 22, 23};
    for (int k = 0; k < 6; ++k) {
        const int code = groups[k];
        // The first three icons all lie at y 250 and the last three all at y 170, so no more than
        // one of each group may be active at a time.
        GameObject& icon = NamedControl("PopUp_Info_" + std::to_string(code), layer, 300,
                                        k < 3 ? 250.0f : 170.0f, 70, 70, [&h, code] { h.PopUp_Info(code); }).gameObject();
        // Hidden until a hero is picked; left active, the icons in each group would lie on top of
        // one another.
        icon.SetActive(false);
        h.GroupIconOb[static_cast<size_t>(k)] = icon.ref();
    }

    GameObject& gears = Ui("GearRowOb", layer, 0, 60, 600, 100);
    h.GearRowOb = gears.ref();
    for (int g = 0; g < 2; ++g) {
        // Gear 0 is on the left and gear 1 on the right. The script uses the same number for the
        // stored gear level, with 0 for the weapon picture and 1 for the armor picture.
        GameObject& b = NamedControl("PopUp_GearLvUp_" + std::to_string(g), gears, g == 0 ? -150.0f : 150.0f,
                                     0, 120, 90, [&h, g] { h.PopUp_GearLvUp(g); }).gameObject();
        h.GearButtonOb[static_cast<size_t>(g)] = b.ref();
        h.GearIconOb[static_cast<size_t>(g)] =
            Decoration("GearIconOb" + std::to_string(g), b, 0, 8, 70, 70, "").gameObject().ref();
        h.GearLvTxt[static_cast<size_t>(g)] = Label("GearLvTxt" + std::to_string(g), b, 0, -35, 100, 24, "", 20);
        // The exclamation mark starts hidden and is shown only while the stored stones and gold
        // cover the next gear level.
        h.GearReadyOb[static_cast<size_t>(g)] =
            Decoration("GearReadyOb" + std::to_string(g), b, 50, 35, 26, 26, "UI/Icon_Exclamation", false)
                .gameObject()
                .ref();
    }

    // The level-up, rank-up and unlock panels share one position and all start hidden.
    // ArmySettingHero shows at most one of them: unlock for a hero not yet owned, level-up below
    // the level cap, and rank-up at the cap unless the rank is already the highest.
    GameObject& lv = Ui("LevelUpPanel", layer, 0, -40, 600, 80, false);
    h.LevelUpPanel = lv.ref();
    Decoration("LvUpPieceIcon", lv, -230, 0, 40, 40, "Icon/Common_Cash_HeroShard");
    h.LvUpPieceTxt = Label("LvUpPieceTxt", lv, -160, 0, 100, 36, "", 22);
    Decoration("LvUpExpIcon", lv, -80, 0, 40, 40, "Icon/Common_Cash_Exp");
    h.LvUpExpTxt = Label("LvUpExpTxt", lv, 20, 0, 160, 36, "", 22);
    Caption(NamedControl("HeroLvUp", lv, 200, 0, 160, 70, [&h] { h.HeroLvUp(); }).gameObject(), "레벨업",
            "Level Up");
    GameObject& rk = Ui("RankUpPanel", layer, 0, -40, 600, 80, false);
    h.RankUpPanel = rk.ref();
    h.RankUpPieceTxt = Label("RankUpPieceTxt", rk, -230, 0, 100, 36, "", 20);
    h.RankUpEvolveTxt = Label("RankUpEvolveTxt", rk, -120, 0, 100, 36, "", 20);
    h.RankUpExpTxt = Label("RankUpExpTxt", rk, -10, 0, 100, 36, "", 20);
    Caption(NamedControl("HeroRankPopUp", rk, 200, 0, 160, 70, [&h] { h.HeroRankPopUp(); }).gameObject(),
            "승급", "Rank Up");
    GameObject& un = Ui("UnlockPanel", layer, 0, -40, 600, 80, false);
    h.UnlockPanel = un.ref();
    h.UnlockPieceTxt = Label("UnlockPieceTxt", un, -120, 0, 200, 36, "", 22);
    // The button itself is kept as a reference because it is disabled, not hidden, while the hero
    // has too few pieces.
    h.UnlockButtonOb = NamedControl("HeroBuy", un, 150, 0, 180, 70, [&h] { h.HeroBuy(); }).gameObject().ref();
    Caption(*h.UnlockButtonOb, "영웅 획득", "Unlock");

    Caption(
        NamedControl("HeroResetPopUp", layer, -250, -120, 150, 60, [&h] { h.HeroResetPopUp(); }).gameObject(),
        "초기화", "Reset", 20);
    Caption(NamedControl("PopUp_Story", layer, 250, -120, 150, 60, [&h] { h.PopUp_Story(); }).gameObject(),
            "이야기", "Story", 20);
}

// The put-in and take-out buttons and the choice shade serve both the hero and the artifact tab.
void BuildChoice(Hero& h, GameObject& frame) {
    // These three hang on the frame and not on a tab layer, so hiding a layer does not hide them;
    // LayerOn has to do so itself for the blessing tab. The two buttons share one position, so the
    // script shows one and hides the other whenever it switches them.
    h.ChoiceBgOb = Decoration("ChoiceBgOb", frame, 0, -120, 220, 70, "UI/Choice_Bg").gameObject().ref();
    h.InButtonOb = NamedControl("slotArmyInSet", frame, 0, -120, 200, 60, [&h] { h.slotArmyInSet(); })
                       .gameObject()
                       .ref();
    Caption(*h.InButtonOb, "배치", "Put In");
    h.OutButtonOb = NamedControl("slotArmyOutSet", frame, 0, -120, 200, 60, [&h] { h.slotArmyOutSet(); })
                        .gameObject()
                        .ref();
    Caption(*h.OutButtonOb, "해제", "Take Out");
}

// Builds the team row and the hero grid. Both are filled by slotSetting, which finds the parts of
// a slot or cell by child index, so adding a child anywhere but at the end shifts what it writes
// to.
void BuildHeroRows(Hero& h, GameObject& layer) {
    GameObject& row = Ui("HeroTeamRow", layer, 0, -350, 720, 10);
    // Slot centres run from -260 to 260 in steps of 130 at y 155. The script's kHeroSlotX and
    // kHeroSlotY hold the same values for moving the marker, so change both together.
    for (int k = 0; k < 5; ++k) {
        GameObject& slot = NamedControl("slotLoadSetting_" + std::to_string(k), row, -260.0f + 130 * k, 155,
                                        110, 110, [&h, k] { h.slotLoadSetting(k); }).gameObject();
        // HeroSlotOb refers to this inner object and not to the button around it. Hiding it for an
        // empty slot therefore leaves the button in place, and the empty slot can still be picked.
        GameObject& shown = Ui("HeroSlotOb" + std::to_string(k), slot, 0, 0, 110, 110, false);
        // Child order read by slotSetting: 0 level, 1 portrait, 2 frame, 3 plus mark.
        Label("HeroSlotLv" + std::to_string(k), shown, 0, -45, 100, 22, "", 18);
        Decoration("HeroSlotPortrait" + std::to_string(k), shown, 0, 5, 90, 90, "");
        Decoration("HeroSlotFrame" + std::to_string(k), shown, 0, 5, 100, 100, "Sprite/Hero_Slot01");
        Decoration("HeroSlotPlus" + std::to_string(k), shown, 40, 40, 24, 24, "Sprite/Hero_SlotPlus", false);
        h.HeroSlotOb[static_cast<size_t>(k)] = shown.ref();
    }
    h.SlotMarkerOb =
        Decoration("SlotMarkerOb", row, -260, 155, 120, 120, "UI/Slot_Marker").gameObject().ref();

    GameObject& viewObject = Ui("HeroGridView", layer, 0, -420, 720, 220);
    h.HeroGridView = viewObject.AddComponent<engine::ScrollRect>();
    GameObject& grid = Ui("HeroGrid", viewObject, 0, 177, 720, 600);
    // The grid is drawn at half size, so positions inside it are in unscaled units: a 150 by 160
    // cell covers 75 by 80, and the 170 column step becomes 85. The marker is a child of the grid
    // and so shares these units.
    grid.transform().SetLocalScale({0.5f, 0.5f, 1});
    const auto& ids = core::keys::kHeroIds;
    // ArmySettingHero repeats both tables to place the roster marker. Three rows of four hold
    // twelve heroes; a thirteenth id would index past kRowY.
    static constexpr float kRowY[3] = {-114, -294, -474};
    static constexpr float kColX[4] = {-250, -80, 90, 260};
    // Cells fill row by row in kHeroIds order. Position k = 6 gives column 2 and row 1, so x 90
    // and y -294. The button passes the hero id and not k, since ids are not consecutive.
    for (size_t k = 0; k < ids.size(); ++k) {
        const int id = ids[k];
        GameObject& cell = NamedControl("armySetting_" + std::to_string(id), grid, kColX[k % 4], kRowY[k / 4],
                                        150, 160, [&h, id] { h.armySetting(id); }).gameObject();
        // Child order read by slotSetting: 0 level, 1 pieces, 2 frame, 3 plus mark, 4 portrait.
        Label("HeroCellLv" + std::to_string(id), cell, 0, -65, 140, 28, "", 24);
        Label("HeroCellPiece" + std::to_string(id), cell, 40, 60, 80, 28, "", 22);
        Decoration("HeroCellFrame" + std::to_string(id), cell, 0, 0, 150, 160, "Sprite/Hero_Slot00");
        Decoration("HeroCellPlus" + std::to_string(id), cell, -55, 60, 30, 30, "Sprite/Hero_SlotPlus", false);
        Decoration("HeroCellPortrait" + std::to_string(id), cell, 0, 10, 120, 120,
                   "Army/Hero_Ch" + core::keys::Pad3(id));
        h.HeroCellOb[k] = cell.ref();
    }
    h.RosterMarkerOb =
        Decoration("RosterMarkerOb", grid, kColX[0], kRowY[0], 160, 170, "UI/Slot_Marker").gameObject().ref();
}

// Mirrors the hero tab with five equip slots and a grid. There is one artifact row for all teams,
// so nothing here depends on the team number.
void BuildArtifactTab(Hero& h, GameObject& layer) {
    GameObject& row = Ui("ArtiRow", layer, 0, 150, 720, 10);
    for (int k = 0; k < 5; ++k) {
        // The handler is the same one the hero row uses; slotLoadSetting looks at HeroLayerOn to
        // decide which row the number refers to. Positions must match kArtiSlotX and kArtiSlotY in
        // the script.
        GameObject& slot = NamedControl("slotLoadSetting_" + std::to_string(k), row, -280.0f + 140 * k, 147,
                                        120, 160, [&h, k] { h.slotLoadSetting(k); }).gameObject();
        // The card is child 0 of the slot, holding art, property and frame as its children 0, 1
        // and 2. Unlike the hero row, ArtiSlotOb refers to the slot itself, and the script hides
        // only the card when the slot is empty.
        GameObject& card = Ui("ArtiSlotOb" + std::to_string(k), slot, 0, 0, 120, 160, false);
        Decoration("ArtiSlotArt" + std::to_string(k), card, 0, 0, 110, 150, "");
        Decoration("ArtiSlotProperty" + std::to_string(k), card, 40, 60, 30, 30, "");
        Decoration("ArtiSlotFrame" + std::to_string(k), card, 0, 0, 120, 160, "");
        // The name is child 1 of the slot, outside the card, so it does not vanish with the card;
        // slotSetting blanks its text instead.
        Label("ArtiSlotName" + std::to_string(k), slot, 0, -95, 130, 40, "", 16);
        h.ArtiSlotOb[static_cast<size_t>(k)] = slot.ref();
        // Slot 0 is open from the start, so its lock entry stays empty. The lock is created after
        // the card and the name, which keeps their child indices at 0 and 1.
        if (k > 0)
            h.ArtiSlotLockOb[static_cast<size_t>(k)] =
                Decoration("ArtiSlotLockOb" + std::to_string(k), slot, 0, 0, 120, 160, "UI/Icon_Lock")
                    .gameObject()
                    .ref();
    }
    h.ArtiSlotMarkerOb =
        Decoration("ArtiSlotMarkerOb", row, -280, 147, 130, 170, "UI/Slot_Marker").gameObject().ref();
    GameObject& info = Ui("ArtiInfoOb", layer, 0, 60, 640, 120);
    h.ArtiInfoOb = info.ref();
    h.ArtiNameTxt = Label("ArtiNameTxt", info, 0, 40, 600, 36, "", 26);
    h.ArtiInfoTxt = Label("ArtiInfoTxt", info, 0, -20, 600, 80, "", 18);
    GameObject& action = NamedControl("ArtifactPopUp", layer, 0, -155, 180, 60, [&h] { h.ArtifactPopUp(); }).gameObject();
    h.ArtiActionButtonOb = action.ref();
    // Not a fixed caption, because ArmySettingArtifact switches the wording between ranking up and
    // information depending on ownership.
    h.ArtiActionTxt = Label("ArtiActionTxt", action, 0, 0, 180, 40, "", 22);

    GameObject& viewObject = Ui("ArtiGridView", layer, 0, -380, 720, 300);
    h.ArtiGridView = viewObject.AddComponent<engine::ScrollRect>();
    GameObject& grid = Ui("ArtiGrid", viewObject, 0, 130, 720, 1400);
    // Scaling differs per axis: a 180 by 250 cell covers 72 by 50, and the steps of 200 and 270
    // become 80 and 54.
    grid.transform().SetLocalScale({0.4f, 0.2f, 1});
    // ArmySettingArtifact repeats these tables for its marker. They have room for fifteen
    // artifacts, so a larger kArtifactCount needs more rows in both places.
    static constexpr float kColX[3] = {-200, 0, 200};
    static constexpr float kRowY[5] = {-199, -469, -739, -1009, -1279};
    // Artifact ids start at 1, so every lookup uses id - 1: id 8 lands in column 1 and row 2, at x
    // 0 and y -739.
    for (int id = 1; id <= core::keys::kArtifactCount; ++id) {
        GameObject& cell = NamedControl("armySetting_" + std::to_string(id), grid, kColX[(id - 1) % 3],
                                        kRowY[(id - 1) / 3], 180, 250, [&h, id] { h.armySetting(id); }).gameObject();
        // Child order read by slotSetting: 0 pieces, 1 name, 2 frame, 3 art, 4 owned mark.
        Label("ArtiCellPiece" + std::to_string(id), cell, 50, 100, 80, 30, "", 24);
        Label("ArtiCellName" + std::to_string(id), cell, 0, -100, 180, 50, "", 20);
        Decoration("ArtiCellFrame" + std::to_string(id), cell, 0, 0, 180, 250, "Card/Play_Card00");
        Decoration("ArtiCellArt" + std::to_string(id), cell, 0, 0, 160, 230,
                   "Card/Play_CardOb" + core::keys::Pad3(id));
        Decoration("ArtiCellOwned" + std::to_string(id), cell, -60, 100, 30, 30, "UI/Icon_Owned", false);
        h.ArtiCellOb[static_cast<size_t>(id - 1)] = cell.ref();
    }
    h.ArtiRosterMarkerOb =
        Decoration("ArtiRosterMarkerOb", grid, kColX[0], kRowY[0], 190, 260, "UI/Slot_Marker")
            .gameObject()
            .ref();
}

// Every pop-up starts hidden and takes its background from its own object name, so renaming the
// object also changes the sprite path.
GameObject& Popup(const std::string& name, GameObject& canvas, float h) {
    return Picture(name, canvas, 0, 0, 640, h, "UI/Popup_" + name, false).gameObject();
}
// The close buttons all share one handler that hides the whole set of pop-ups, so a button need
// not know which one it belongs to.
void CloseButton(Hero& h, GameObject& pop, float y) {
    NamedControl("PopUp_Closed", pop, 280, y, 70, 70, [&h] { h.PopUp_Closed(); });
}

void BuildPopups(Hero& h, GameObject& canvas) {
    // This pop-up gets no close button: the script's Update hides it on the next press anywhere.
    GameObject& info = Popup("PopupInfoOb", canvas, 700);
    h.PopupInfoOb = info.ref();
    GameObject& box = Ui("PopupInfoTitleOb", info, 0, 180, 681, 340);
    h.PopupInfoTitleOb = box.ref();
    h.InfoTitleTxt = Label("InfoTitleTxt", box, 0, 120, 640, 60, "", 22);
    for (int k = 0; k < 3; ++k)
        h.InfoBodyTxt[static_cast<size_t>(k)] =
            Label("InfoBodyTxt" + std::to_string(k), info, 0, 100.0f - 180 * k, 600, 170, "", 18);

    GameObject& gear = Popup("PopupGearOb", canvas, 800);
    h.PopupGearOb = gear.ref();
    h.GearTitleTxt = Label("GearTitleTxt", gear, 0, 350, 560, 40, "", 28);
    h.GearImageOb = Decoration("GearImageOb", gear, 0, 250, 120, 120, "").gameObject().ref();
    // The six stone icons lie on top of each other in both places and start hidden, so only one
    // per place may be shown. The array index is also the digit in the sprite name.
    for (int k = 0; k < 6; ++k) {
        h.GearTopIconOb[static_cast<size_t>(k)] =
            Decoration("GearTopIconOb" + std::to_string(k), gear, -220, 350, 40, 40,
                       "Icon/Common_Cash_Stone0" + std::to_string(k), false)
                .gameObject()
                .ref();
        h.GearStoneIconOb[static_cast<size_t>(k)] =
            Decoration("GearStoneIconOb" + std::to_string(k), gear, -200, -230, 40, 40,
                       "Icon/Common_Cash_Stone0" + std::to_string(k), false)
                .gameObject()
                .ref();
    }
    h.GearTopTxt = Label("GearTopTxt", gear, -150, 350, 100, 30, "", 20);
    h.GearLevelTxt = Label("GearLevelTxt", gear, 0, 160, 300, 40, "", 26);
    h.GearNamesTxt = Label("GearNamesTxt", gear, -200, 30, 220, 140, "", 20);
    h.GearLeftTxt = Label("GearLeftTxt", gear, 20, 30, 140, 140, "", 20);
    h.GearRightTxt = Label("GearRightTxt", gear, 200, 30, 140, 140, "", 20);
    h.GearStoneTxt = Label("GearStoneTxt", gear, -120, -230, 120, 36, "", 22);
    Decoration("GearGoldIcon", gear, 20, -230, 40, 40, "Icon/Common_Cash_Gold");
    h.GearGoldTxt = Label("GearGoldTxt", gear, 120, -230, 160, 36, "", 22);
    h.GearUpButtonOb =
        NamedControl("HeroGearLvUp", gear, 0, -320, 220, 80, [&h] { h.HeroGearLvUp(); }).gameObject().ref();
    Caption(*h.GearUpButtonOb, "강화", "Enhance", 26);
    CloseButton(h, gear, 360);

    GameObject& story = Popup("PopupStoryOb", canvas, 900);
    h.PopupStoryOb = story.ref();
    // Empty anchor for a hero model; the rank-up and reset pop-ups have their own, so the models
    // do not share a parent.
    h.PopupModelSlotStory = Ui("PopupModelSlotStory", story, 0, 170, 10, 10).ref();
    h.StoryNameTxt = Label("StoryNameTxt", story, 0, 400, 560, 40, "", 28);
    h.StoryPageTxt = Label("StoryPageTxt", story, 0, -380, 200, 36, "", 22);
    h.StoryTxt = Label("StoryTxt", story, 0, -150, 580, 300, "", 20);
    // The left button passes 0 and the right button passes 1; the page label stands between them.
    NamedControl("PopUp_StoryNext_0", story, -200, -380, 80, 60, [&h] { h.PopUp_StoryNext(0); });
    NamedControl("PopUp_StoryNext_1", story, 200, -380, 80, 60, [&h] { h.PopUp_StoryNext(1); });
    CloseButton(h, story, 410);

    GameObject& rank = Popup("PopupRankUpOb", canvas, 900);
    h.PopupRankUpOb = rank.ref();
    h.PopupModelSlotRank = Ui("PopupModelSlotRank", rank, 0, 170, 10, 10).ref();
    h.RankNameTxt = Label("RankNameTxt", rank, 0, 400, 560, 40, "", 28);
    h.RankOwnPieceTxt = Label("RankOwnPieceTxt", rank, -200, 350, 120, 30, "", 20);
    h.RankOwnEvolveTxt = Label("RankOwnEvolveTxt", rank, 200, 350, 120, 30, "", 20);
    h.RankLeftTxt = Label("RankLeftTxt", rank, -160, -20, 220, 200, "", 20);
    h.RankRightTxt = Label("RankRightTxt", rank, 160, -20, 220, 200, "", 20);
    // The picture is made twice, at x -160 and 160, to go with the left and right texts. Both
    // sprites are empty until they are filled.
    for (int k = 0; k < 2; ++k)
        h.RankSkillImgOb[static_cast<size_t>(k)] = Decoration("RankSkillImgOb" + std::to_string(k), rank,
                                                              k == 0 ? -160.0f : 160.0f, -170, 60, 60, "")
                                                       .gameObject()
                                                       .ref();
    h.RankSkillLeftTxt = Label("RankSkillLeftTxt", rank, -80, -170, 100, 30, "", 20);
    h.RankSkillRightTxt = Label("RankSkillRightTxt", rank, 240, -170, 100, 30, "", 20);
    h.RankPieceTxt = Label("RankPieceTxt", rank, -200, -260, 140, 30, "", 20);
    h.RankEvolveTxt = Label("RankEvolveTxt", rank, 0, -260, 140, 30, "", 20);
    h.RankExpTxt = Label("RankExpTxt", rank, 200, -260, 140, 30, "", 20);
    Caption(NamedControl("HeroRankLvUp", rank, 0, -360, 220, 80, [&h] { h.HeroRankLvUp(); }).gameObject(),
            "승급", "Rank Up", 26);
    CloseButton(h, rank, 410);

    GameObject& reset = Popup("PopupResetOb", canvas, 800);
    h.PopupResetOb = reset.ref();
    h.PopupModelSlotReset = Ui("PopupModelSlotReset", reset, 0, 170, 10, 10).ref();
    h.ResetNameTxt = Label("ResetNameTxt", reset, 0, 350, 560, 40, "", 28);
    h.ResetEggTxt = Label("ResetEggTxt", reset, -200, 300, 120, 30, "", 20);
    h.ResetLeftTxt = Label("ResetLeftTxt", reset, -150, -120, 200, 120, "", 22);
    h.ResetRightTxt = Label("ResetRightTxt", reset, 150, -120, 200, 120, "", 22);
    // The two icons are stacked at y -120 and -160, beside the right-hand text.
    for (int k = 0; k < 2; ++k)
        h.ResetStoneIconOb[static_cast<size_t>(k)] =
            Decoration("ResetStoneIconOb" + std::to_string(k), reset, 60, -120.0f - 40 * k, 36, 36, "")
                .gameObject()
                .ref();
    Caption(
        NamedControl("HeroResetReturn", reset, 0, -320, 220, 80, [&h] { h.HeroResetReturn(); }).gameObject(),
        "초기화", "Reset", 26);
    CloseButton(h, reset, 360);

    // Covers the 720 by 1280 screen and sits directly on the canvas. PopUp_Closed does not list
    // it, so closing the other pop-ups leaves it as it is.
    GameObject& anime = Decoration("RankUpAnimeOb", canvas, 0, 0, 720, 1280, "Anime/HRankUp", false).gameObject();
    Decoration("RankUpAnimeCard", anime, 0, 0, 200, 280, "");
    h.RankUpAnimeOb = anime.ref();
}

}  // namespace

// Wires the script to the hub before building. The script is added to the frame first because each
// button lambda keeps a reference to it.
void BuildHeroPage(TitleManager& tm, GameObject& canvas) {
    GameObject* frame = tm._TitleHero.get();
    // Without a hero frame on the hub nothing is built, and the lobby simply has no hero page.
    if (!frame) return;
    Hero& h = frame->AddComponent<TitleHeroScript>();
    h._TitleManager = tm;
    h._TitleReward = tm._TitleReward;
    // The shade belongs to the lobby and is shared, so the page only borrows the reference and
    // builds none of its own.
    h.PopupBg = tm.PopupBg;
    BuildTabs(h, *frame);
    // TabLayers is dereferenced from here on, so BuildTabs must already have run.
    BuildDetail(h, *h.TabLayers[0]);
    BuildHeroRows(h, *h.TabLayers[0]);
    BuildArtifactTab(h, *h.TabLayers[1]);
    BuildChoice(h, *frame);
    BuildPopups(h, canvas);
    BuildArtifactPopup(h, canvas);
    BuildBlessingPage(h, *h.TabLayers[2], canvas);
}
