// The dungeon page's scene content: mode buttons with lock overlays, the dungeon, sanctuary, trial-tower,
// rankings, phantasm-tower and battle-field pop-ups (with the boards the hub draws), wired to the page.
#include "play/TitleDungeonScene.h"

#include <functional>
#include <string>

#include "core/SceneBuilders.h"
#include "lobby/AccountPopups.h"
#include "lobby/ScrollScript.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Widgets.h"
#include "play/ChallengeTables.h"
#include "play/TitleDungeonScript.h"
#include "play/TitleStageBt.h"

using engine::GameObject;
using scenebuild::Decoration;
using scenebuild::Label;
using scenebuild::NamedControl;
using scenebuild::Picture;
using scenebuild::Ui;

namespace {

// Builds the dungeon page's objects in code and connects them to TitleDungeonScript.
// BuildTitleDungeon is the entry: it adds the script, then each builder creates one part of the
// page, stores references to it in the script and gives the controls callbacks into it. References
// to the boards and player photos go to TitleManager instead. The callbacks hold the script by
// reference, so it has to live as long as the controls. The lists are filled by push_back in index
// order, so building twice on one script would double them.
std::string Num(int v) { return std::to_string(v); }

// The name serves twice, as the object's name and as the end of its picture's path, so renaming a
// pop-up also changes the picture it asks for.
GameObject& Popup(const std::string& name, GameObject& canvas, float h = 900) {
    return Picture(name, canvas, 0, 0, 640, h, "UI/Popup_" + name, false).gameObject();
}

// A hero's portrait, level text and rank frame (with its second mark), children 0, 1 and 2 of `parent`.
void HeroFace(GameObject& parent, const std::string& name) {
    // The portrait, like the frame below, starts with a fixed picture that stands until a hero is
    // put in. Creation order fixes the child numbers, so new parts belong at the end.
    Decoration(name + "Portrait", parent, 0, 10, 90, 90, "Army/Hero_Ch001");
    Label(name + "Lv", parent, 0, -50, 110, 28, "", 18);
    GameObject& frame = Decoration(name + "Frame", parent, 0, 10, 100, 100, "Sprite/Hero_Slot00").gameObject();
    // Hangs on the frame and not on `parent`, which therefore keeps three children.
    Decoration(name + "FrameMark", frame, 0, 40, 30, 20, "Sprite/Hero_SlotMark", false);
}

// One wave box: 0 picture, 1 to 3 grade marks, 4 wave text, 5 amount text, 6 claim highlight, 7 claimed mark.
void WaveBox(GameObject& box, const std::string& name) {
    Decoration(name + "Icon", box, 0, 20, 100, 90, "Icon/TreasureChestS11");
    // Three marks lie on the same spot, one for each grade, and take child numbers 1 to 3.
    for (int g = 0; g < 3; ++g)
        Decoration(name + "Grade" + Num(g), box, 0, -20, 60, 20, "UI/Box_Grade" + Num(g), false);
    Label(name + "Wave", box, 0, 70, 160, 28, "", 18);
    Label(name + "Amount", box, 0, -55, 160, 28, "", 18);
    Decoration(name + "Highlight", box, 0, 0, 170, 170, "UI/Box_Highlight", false);
    Decoration(name + "Claimed", box, 0, 0, 120, 120, "UI/Box_Claimed", false);
}

// The window of a floor list between a pop-up's title and its rewards: floors outside it are not seen or hit,
// and a drag between the floors scrolls the list.
GameObject& FloorMask(const std::string& name, GameObject& popup, float y, float h, float span,
                      engine::Ref<engine::ScrollRect>& view) {
    GameObject& mask = Picture(name, popup, 0, y, 600, h, "").gameObject();
    // Alpha 0 hides the window's own picture, while the picture itself stays in place for drags
    // that start between floors.
    mask.GetComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0);
    mask.AddComponent<engine::RectMask2D>();
    // `view` is an output: the caller's reference is set here, before the position below is
    // written through it.
    view = mask.AddComponent<engine::ScrollRect>();
    view->verticalNormalizedPosition = 0;
    // The scroll script has to be told the height of the whole list, since the window itself is
    // only `h` high.
    mask.AddComponent<ScrollScript>().contentHeight = span;
    return mask;
}

// The window of a wave box list in its pop-up: boxes outside it are not seen or hit.
GameObject& BoxMask(const std::string& name, GameObject& popup) {
    // At 600 wide the window holds three boxes of 170 set 180 apart, plus the edge of a fourth.
    GameObject& mask = Ui(name, popup, 0, 0, 600, 240);
    mask.AddComponent<engine::RectMask2D>();
    return mask;
}

void BuildModeButtons(TitleDungeonScript& d, GameObject& page) {
    // Creates a mode's button with its lock overlay as a child and returns both references, which
    // std::tie below unpacks into the script's fields. The overlay has the button's full size.
    auto mode = [&](const std::string& name, const std::string& lock, float x, float y, std::function<void()> open) {
        GameObject& b = NamedControl(name, page, x, y, 200, 110, std::move(open)).gameObject();
        return std::make_pair(b.ref(), Decoration(lock, b, 0, 0, 200, 110, "UI/Lock_Mode").gameObject().ref());
    };
    auto text = [](const std::string& name, GameObject& o, float y) {
        return engine::Ref<engine::Text>(Label(name, o, 0, y, 190, 30, "", 18));
    };
    // The number passed on is the dungeon mode from the challenge tables, not the place on the
    // page: 3 is gold, 2 experience and 4 smelting stones.
    std::tie(d.DungeonButton3Ob, d.Dungeon3LockOb) = mode("DungeonButton3Ob", "Dungeon3LockOb", -220, 140, [&d] { d.PopUpStage(3); });
    std::tie(d.DungeonButton2Ob, d.Dungeon2LockOb) = mode("DungeonButton2Ob", "Dungeon2LockOb", 0, 140, [&d] { d.PopUpStage(2); });
    std::tie(d.DungeonButton4Ob, d.Dungeon4LockOb) = mode("DungeonButton4Ob", "Dungeon4LockOb", 220, 140, [&d] { d.PopUpStage(4); });
    std::tie(d.BF01ButtonOb, d.BF01LockOb) = mode("BF01ButtonOb", "BF01LockOb", -220, -60, [&d] { d.PopUpBattleField01(); });
    std::tie(d.MtowerButtonOb, d.MtowerLockOb) = mode("MtowerButtonOb", "MtowerLockOb", 0, -60, [&d] { d.PopUpMtower(); });
    std::tie(d.TtowerButtonOb, d.TtowerLockOb) = mode("TtowerButtonOb", "TtowerLockOb", 220, -60, [&d] { d.PopupTtower(); });
    std::tie(d.SanctuaryButtonOb, d.SanctuaryLockOb) =
        mode("SanctuaryButtonOb", "SanctuaryLockOb", -220, -320, [&d] { d.PopUpSanctuary(); });
    // The texts are children of the buttons, so they can only be made once the references above
    // are set; dereferencing them earlier would find nothing.
    d.Dungeon3LvTxt = text("Dungeon3LvTxt", *d.DungeonButton3Ob, 30);
    d.Dungeon3TicketTxt = text("Dungeon3TicketTxt", *d.DungeonButton3Ob, -30);
    d.Dungeon2LvTxt = text("Dungeon2LvTxt", *d.DungeonButton2Ob, 30);
    d.Dungeon2TicketTxt = text("Dungeon2TicketTxt", *d.DungeonButton2Ob, -30);
    d.Dungeon4LvTxt = text("Dungeon4LvTxt", *d.DungeonButton4Ob, 30);
    d.Dungeon4TicketTxt = text("Dungeon4TicketTxt", *d.DungeonButton4Ob, -30);
    d.BF01BestTxt = text("BF01BestTxt", *d.BF01ButtonOb, 0);
    d.MtowerBestTxt = text("MtowerBestTxt", *d.MtowerButtonOb, 0);
    d.SanctuaryFTxt = text("SanctuaryFTxt", *d.SanctuaryButtonOb, 0);
    d.TtowerFTxt = text("TtowerFTxt", *d.TtowerButtonOb, 35);
    d.TtowerPartyTxt = text("TtowerPartyTxt", *d.TtowerButtonOb, -35);
    // Heroes in groups of three by party number, the same trios as in the challenge tables but in
    // another order. Season 0 there is party 4, so its heroes 4, 104 and 102 are elements 9 to 11
    // here. A change to one table has to be made in the other.
    static constexpr int kTrioHeroes[12] = {52, 2, 103, 1, 101, 51, 54, 53, 3, 4, 104, 102};
    // The four trios share three places, x = -60, 0 and 60, because only k % 3 counts. Just one
    // trio can show at a time without overlapping. The "000" format pads the hero number, so 2
    // becomes "002".
    for (int k = 0; k < 12; ++k)
        d.TtowerTrioOb.push_back(Decoration("TtowerTrioOb" + Num(k), *d.TtowerButtonOb, -60.0f + 60.0f * (k % 3), 0,
                                            50, 50, "Army/Hero_Ch" + engine::format::Number(int64_t{kTrioHeroes[k]}, "000"))
                                     .gameObject()
                                     .ref());
}

void BuildStagePopup(TitleDungeonScript& d, GameObject& canvas) {
    // Covers the whole canvas area and is the parent of the pop-up, so hiding it hides the pop-up
    // as well.
    GameObject& bg = Picture("PopupBgOb", canvas, 0, 0, 720, 1280, "UI/Popup_Dim", false).gameObject();
    bg.GetComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.6f);
    d.PopupBgOb = bg.ref();
    GameObject& p = Popup("PopupStageOb", bg);
    // The pop-up is switched off separately from its dimmed background, so both have to be
    // switched on before it can be seen.
    p.SetActive(false);
    d.PopupStageOb = p.ref();
    // The headers lie on top of each other, so the page should show one at a time.
    for (int k = 0; k < 3; ++k)
        d.StageHeaderOb.push_back(Decoration("StageHeaderOb" + Num(k), p, 0, 330, 600, 180, "UI/Dungeon_Header" + Num(k), false)
                                      .gameObject()
                                      .ref());
    d.StageNameTxt = Label("StageNameTxt", p, 0, 200, 600, 50, "", 30);
    d.StageInfoTxt = Label("StageInfoTxt", p, 0, 110, 600, 100, "", 22);
    d.StageLvTxt = Label("StageLvTxt", p, 0, -150, 300, 50, "", 28);
    d.StageTicketTxt = Label("StageTicketTxt", p, 200, -350, 150, 40, "", 22);
    // The order has to match a dungeon's rewardGroup: 0 gold, 1 experience, 2 smelting stones.
    const char* groups[3] = {"Gold", "Exp", "Stone"};
    for (int k = 0; k < 3; ++k) {
        // The three groups share one place in the pop-up; the index in StageRewardOb is the reward
        // group.
        GameObject& g = Ui(std::string("StageReward") + groups[k], p, 0, -20, 600, 140, false);
        d.StageRewardOb.push_back(g.ref());
        if (k == 0) d.StageRewardGoldTxt = Label("StageRewardGoldTxt", g, 0, -50, 200, 30, "", 20);
        if (k == 1) d.StageRewardExpTxt = Label("StageRewardExpTxt", g, 0, -50, 200, 30, "", 20);
        if (k == 2)
            for (int s = 0; s < 6; ++s) {
                // Six stones 100 apart, from x = -250 to 250, which centres the row.
                GameObject& stone = Decoration("StageRewardStone" + Num(s), g, -250.0f + 100.0f * s, 0, 90, 90,
                                               "Icon/Reward_Stone" + Num(s)).gameObject();
                // Pushed in stone order, so entry s of the list belongs to stone s. The text hangs
                // on its stone and is hidden along with it.
                d.StageRewardStoneTxt.push_back(Label("StageRewardStone" + Num(s) + "Txt", stone, 0, -50, 90, 30, "", 18));
            }
    }
    // 0 is the control left of the level text, 1 the one to its right.
    NamedControl("PopUpStageNext_0", p, -200, -150, 90, 90, [&d] { d.PopUpStageNext(0); });
    NamedControl("PopUpStageNext_1", p, 200, -150, 90, 90, [&d] { d.PopUpStageNext(1); });
    GameObject& start = NamedControl("ModeStart", p, 0, -350, 240, 90, [&d] { d.ModeStart(); }).gameObject();
    // Keeps the Button component rather than its object, unlike the tower's start control, which
    // is kept as an object.
    d.StageStartButton = start.GetComponent<engine::Button>();
    NamedControl("PopUpClose", p, 280, 410, 70, 70, [&d] { d.PopUpClose(); });
}

void BuildSanctuaryPopup(TitleDungeonScript& d, GameObject& canvas) {
    GameObject& p = Popup("PopupSanctuaryOb", canvas, 1000);
    d.PopupSanctuaryOb = p.ref();
    GameObject& mask = FloorMask("SanctuaryMask", p, 55, 690, d.FloorSpan(1), d.SanctuaryView);
    // Subtracting 55 cancels the window's own offset, so the list stands at -825 measured from the
    // pop-up. Moving the window means changing this number too.
    GameObject& view = Ui("SanctuaryView", mask, 0, -825 - 55, 600, 10);
    GameObject& content = Ui("PopupSanctuaryBgOb", view, 0, 0, 600, 10);
    d.PopupSanctuaryBgOb = content.ref();
    // The same object is kept twice: as an object for the floors and as a RectTransform for its
    // position.
    d.SanctuaryScrollTr = content.GetComponent<engine::RectTransform>();
    d.SanctuaryNameTxt = Label("SanctuaryNameTxt", p, 0, 440, 500, 50, "", 30);
    d.SanctuaryReward1Txt = Label("SanctuaryReward1Txt", p, -150, -330, 200, 30, "", 20);
    d.SanctuaryReward2Txt = Label("SanctuaryReward2Txt", p, 0, -330, 200, 30, "", 20);
    NamedControl("PopUpRankings", p, -220, -420, 150, 70, [&d] { d.PopUpRankings(); });
    // Five pop-ups have a control of this name, and none passes a mode to ModeStart. The script
    // has to know by itself which mode is open.
    NamedControl("ModeStart", p, 80, -420, 240, 80, [&d] { d.ModeStart(); });
    NamedControl("PopUpClose", p, 280, 460, 70, 70, [&d] { d.PopUpClose(); });
}

void BuildTtowerPopup(TitleDungeonScript& d, GameObject& canvas) {
    GameObject& p = Popup("PopupTtowerOb", canvas, 1000);
    d.PopupTtowerOb = p.ref();
    GameObject& mask = FloorMask("TtowerMask", p, 25, 530, d.FloorSpan(30), d.TtowerView);
    // As in the sanctuary, the window's offset, here 25, is taken off again, which leaves the list
    // at 2331 from the pop-up.
    GameObject& view = Ui("TtowerView", mask, 0, 2331 - 25, 600, 10);
    GameObject& content = Ui("PopupTtowerBgOb", view, 0, 0, 600, 10);
    d.PopupTtowerBgOb = content.ref();
    d.TtowerScrollTr = content.GetComponent<engine::RectTransform>();
    GameObject& title = Ui("TtowerTitleOb", p, 0, 430, 600, 100);
    Label("TtowerTitleTxt", title, 0, 20, 600, 50, "", 30);
    Label("TtowerTitleTxt2", title, 0, -25, 600, 36, "", 22);
    d.TtowerTitleOb = title.ref();
    GameObject& rewards = Ui("TtowerRewardOb", p, 0, -300, 600, 110);
    // Four rewards 150 apart, from x = -225 to 225.
    for (int k = 0; k < 4; ++k) {
        GameObject& e = Ui("TtowerReward" + Num(k), rewards, -225.0f + 150.0f * k, 0, 120, 110);
        Decoration("TtowerReward" + Num(k) + "Icon", e, 0, 10, 90, 90, k == 3 ? "Icon/Reward_Evolve" : "Army/Hero_Ch001");
        Label("TtowerReward" + Num(k) + "Txt", e, 0, -45, 120, 28, "", 18);
    }
    d.TtowerRewardOb = rewards.ref();
    GameObject& party = Ui("TtowerPartyOb", p, 200, 330, 200, 60);
    // One mark for each party, all on the same spot. The object's number counts from 0, while its
    // picture counts from 1 like the party numbers.
    for (int k = 0; k < 4; ++k) Decoration("TtowerPartyOb" + Num(k), party, -60, 0, 50, 50, "UI/Party" + Num(k + 1), false);
    Label("TtowerPartyTxt2", party, 30, 0, 150, 30, "", 18);
    d.TtowerPartyOb = party.ref();
    d.TtowerRankTxt = Label("TtowerRankTxt", p, -220, 330, 180, 60, "", 20);
    GameObject& start = NamedControl("ModeStart", p, 0, -420, 240, 80, [&d] { d.ModeStart(); }).gameObject();
    // A child of the start control, so the cost disappears with it.
    Label("TtowerCostTxt", start, 0, 0, 220, 40, "", 24);
    d.TtowerStartOb = start.ref();
    NamedControl("PopUpClose", p, 280, 460, 70, 70, [&d] { d.PopUpClose(); });
}

// The sanctuary's rankings: the top 50 the hub draws, and the player's own row.
void BuildRankingsPopup(TitleDungeonScript& d, TitleManager& tm, GameObject& canvas) {
    GameObject& p = Popup("PopupRankingsOb", canvas, 1000);
    d.PopupRankingsOb = p.ref();
    // The board goes to the hub, which draws the rows; the page keeps only the pop-up around it.
    tm.SanctuaryBoardOb = BuildBoardRows(p, "SanctuaryBoardOb").ref();
    // The two tab pictures stand at x = -150 and 150, and their index in the list is the tab's
    // number.
    for (int k = 0; k < 2; ++k)
        d.RankingsTabOb.push_back(Decoration("RankingsTabOb" + Num(k), p, -150.0f + 300.0f * k, 440, 280, 60, "UI/Tab_On").gameObject().ref());
    GameObject& own = Ui("RankingsOwnRow", p, 0, -400, 600, 80);
    d.RankingsRankTxt = Label("RankingsRankTxt", own, -260, 0, 80, 40, "", 22);
    tm.SanctuaryIconOb = BuildPhoto("SanctuaryIconOb", own, -170, 0, 56, "Rank").ref();
    d.RankingsNameTxt = Label("RankingsNameTxt", own, 10, 0, 200, 40, "", 22);
    // A player's name is shown letter for letter, so markup typed into it does not change how the
    // row looks.
    d.RankingsNameTxt->supportRichText = false;
    d.RankingsFloorTxt = Label("RankingsFloorTxt", own, 220, 0, 180, 40, "", 22);
    // Has a close call of its own, separate from the PopUpClose used by the mode pop-ups.
    NamedControl("PopUpRankingClose", p, 280, 460, 70, 70, [&d] { d.PopUpRankingClose(); });
}

// A seasonal board inside its mode's pop-up: the rows, the own row below them, this season's text at the top
// and the previous season's rank at the foot.
void BuildSeasonBoard(GameObject& p, const std::string& prefix, float seasonY, float rowsY, float rowsHeight,
                      float ownY, TitleManager::ObjectRef& rows, engine::Ref<engine::Text>& rank,
                      TitleManager::ObjectRef& icon, engine::Ref<engine::Text>& name,
                      engine::Ref<engine::Text>& score, engine::Ref<engine::Text>& season,
                      engine::Ref<engine::Text>& previous) {
    // The reference parameters are outputs: each one given by the caller is set to the object made
    // here. Names start with `prefix`, so the two boards do not share any.
    rows = BuildBoardRows(p, prefix + "BoardOb", rowsY, rowsHeight).ref();
    BuildOwnBoardRow(p, prefix, ownY, rank, icon, name, score);
    season = Label(prefix + "SeasonTxt", p, -200, seasonY, 200, 40, "", 24);
    // This height is fixed for both boards, while the other parts are placed by the caller.
    previous = Label(prefix + "PrevSeasonTxt", p, -200, -340, 220, 60, "", 22);
}

void BuildMtowerPopups(TitleDungeonScript& d, TitleManager& tm, GameObject& canvas) {
    GameObject& p = Popup("PopUpMtowerOb", canvas, 1000);
    d.PopUpMtowerOb = p.ref();
    // The four numbers are the season text's y, the rows' y and height, and the own row's y. The
    // references that follow are matched by position, and several have the same type, so a swapped
    // pair would still compile.
    BuildSeasonBoard(p, "Mtower", 370, -90, 200, -250, tm.MtowerBoardOb, tm.MtowerMyRankTxt, tm.MtowerIconOb,
                     tm.MtowerMyNameTxt, tm.MtowerMyScoreTxt, tm.MtowerSeasonTxt, tm.MtowerPrevSeasonTxt);
    for (int t = 0; t < 3; ++t) {
        // `t` is captured by value because the loop variable is gone by the time the tab is
        // tapped.
        GameObject& tab = NamedControl("PopUpMtowerScore_" + Num(t), p, -200.0f + 200.0f * t, 430, 190, 70,
                                  [&d, t] { d.PopUpMtowerScore(t); }).gameObject();
        d.MtowerTabOb.push_back(Decoration("MtowerTabOb" + Num(t), tab, 0, 0, 190, 70, "UI/Tab_On", false).gameObject().ref());
        // Panel: 0 score, 1 wave text, 2 to 4 the team slots, 5 the box marker.
        GameObject& panel = Ui("PopUpMtowerScoreOb" + Num(t), p, 0, 0, 600, 700, false);
        Label("MtowerScoreTxt" + Num(t), panel, 0, 300, 500, 50, "", 28);
        Label("MtowerWaveTxt" + Num(t), panel, 0, 240, 500, 40, "", 22);
        for (int k = 0; k < 3; ++k) {
            // Slots are numbered through all three towers, 0 to 8: tower 2, place 1 is slot 7.
            const int s = 3 * t + k;
            GameObject& slot = NamedControl("PopUpMtowerHeroSet_" + Num(s), panel, -180.0f + 180.0f * k, 120, 150,
                                       130, [&d, s] { d.PopUpMtowerHeroSet(s); }).gameObject();
            // The face sits on its own object inside the control, so it can be hidden for an empty
            // slot while the control stays there to tap.
            GameObject& face = Ui("MtowerSlot" + Num(s), slot, 0, 0, 150, 130, false);
            HeroFace(face, "MtowerSlot" + Num(s));
        }
        // Has to be made after the slots, because the panel's parts are numbered by creation order
        // and this one is child 5.
        Decoration("MtowerBoxMark" + Num(t), panel, 250, 240, 40, 40, "UI/Icon_Exclamation", false);
        d.PopUpMtowerScoreOb.push_back(panel.ref());
    }
    NamedControl("PopUpMtowerRward_0", p, 30, -340, 160, 70, [&d] { d.PopUpMtowerRward(0); });
    NamedControl("PopUpMtowerRanking", p, 220, -340, 160, 70, [&d] { d.PopUpMtowerRanking(); });
    NamedControl("ModeStart", p, 0, -430, 240, 70, [&d] { d.ModeStart(); });
    NamedControl("PopUpClose", p, 280, 460, 70, 70, [&d] { d.PopUpClose(); });

    GameObject& pick = Popup("PopUpMtowerHeroSetOb", canvas, 400);
    // Four candidates, as many as a tower offers from its firstHero on. The control passes the
    // place, 0 to 3, and not a hero number.
    for (int i = 0; i < 4; ++i) {
        GameObject& c = NamedControl("MtowerHeroSetting_" + Num(i), pick, -225.0f + 150.0f * i, 20, 130, 150,
                                [&d, i] { d.MtowerHeroSetting(i); }).gameObject();
        HeroFace(c, "MtowerCandidate" + Num(i));
    }
    NamedControl("PopUpMtowerHeroSetClose", pick, 280, 160, 70, 70, [&d] { d.PopUpMtowerHeroSetClose(); });
    d.PopUpMtowerHeroSetOb = pick.ref();

    GameObject& boxes = Popup("PopUpMtowerRwardOb", canvas, 500);
    d.PopUpMtowerRwardOb = boxes.ref();
    // Pointers to the script's three references, so that one loop can fill them all.
    engine::Ref<GameObject>* lists[3] = {&d.PopUpMtowerBox1Ob, &d.PopUpMtowerBox2Ob, &d.PopUpMtowerBox3Ob};
    for (int t = 0; t < 3; ++t) {
        // Each tower has its own window and list, all in the same place. The reference kept is the
        // list's, so switching towers leaves the windows alone.
        GameObject& list = Ui("PopUpMtowerBox" + Num(t + 1) + "Ob",
                              BoxMask("MtowerBoxMask" + Num(t + 1), boxes), 0, -20, 10, 200, false);
        for (int i = 0; i < challengetables::kTowerBoxes; ++i) {
            // Control names repeat in the three lists and the callback passes only the box number,
            // so the script has to know which tower's list is open. Box 19 stands at x = 3240, far
            // outside the window, and is reached by moving the list.
            GameObject& box = NamedControl("PopUpMtowerBox_" + Num(i), list, -180.0f + 180.0f * i, 0, 170, 200,
                                      [&d, i] { d.PopUpMtowerBox(i); }).gameObject();
            WaveBox(box, "MtowerBox" + Num(t + 1) + "_" + Num(i));
        }
        *lists[t] = list.ref();
    }
    NamedControl("PopUpMtowerRwardClose", boxes, 280, 210, 70, 70, [&d] { d.PopUpMtowerRwardClose(); });
}

void BuildBattleFieldPopup(TitleDungeonScript& d, TitleManager& tm, GameObject& canvas) {
    GameObject& p = Popup("PopUpBattleField01Ob", canvas, 1000);
    d.PopUpBattleField01Ob = p.ref();
    // The same order of numbers as for the tower board: season text at 450, rows at 220 with a
    // height of 280, own row at -180.
    BuildSeasonBoard(p, "BF01", 450, 220, 280, -180, tm.BF01BoardOb, tm.BF01MyRankTxt, tm.BFIconOb,
                     tm.BF01MyNameTxt, tm.BF01MyScoreTxt, tm.BF01SeasonTxt, tm.BF01PrevSeasonTxt);
    d.BattleFieldWaveTxt = Label("BattleFieldWaveTxt", p, 0, 400, 500, 50, "", 28);
    GameObject& list = Ui("PopUpBattleFieldBoxOb", BoxMask("BattleFieldBoxMask", p), 0, -20, 10, 200);
    for (int i = 0; i < challengetables::kBattleFieldBoxes; ++i) {
        // Unlike the tower boxes there is a single list here, so the box number alone identifies
        // the box. The last one, number 26, stands at x = 4500.
        GameObject& box = NamedControl("PopUpBattleFieldBox_" + Num(i), list, -180.0f + 180.0f * i, 0, 170, 200,
                                  [&d, i] { d.PopUpBattleFieldBox(i); }).gameObject();
        WaveBox(box, "BattleFieldBox" + Num(i));
    }
    d.PopUpBattleFieldBoxOb = list.ref();
    NamedControl("PopUpBFRanking", p, 200, -340, 180, 70, [&d] { d.PopUpBFRanking(); });
    NamedControl("ModeStart", p, 0, -430, 240, 70, [&d] { d.ModeStart(); });
    NamedControl("PopUpClose", p, 280, 460, 70, 70, [&d] { d.PopUpClose(); });
}

// A season's rank-reward pop-up (POPUP + "RankRewardOb") with its trophy and claim button (POPUP +
// "TrophyOb", POPUP + "RankButtonOb", shown while a claim is due), the season, name, rank and reward texts
// (TEXTS + "Season2Txt", ...) and its close control.
struct RankReward {
    // The members are references to the script's own fields, so assigning to them in
    // BuildRankReward fills the script even though the struct is passed as const. They have no
    // default and must all be given when the struct is made.
    engine::Ref<GameObject>& popup;
    engine::Ref<GameObject>& trophy;
    engine::Ref<GameObject>& button;
    engine::Ref<engine::Text>& season;
    engine::Ref<engine::Text>& name;
    engine::Ref<engine::Text>& rank;
    engine::Ref<engine::Text>& reward;
};
void BuildRankReward(const std::string& popup, const std::string& texts, GameObject& canvas,
                     const RankReward& r, std::function<void()> onClaim, const std::string& close,
                     std::function<void()> onClose) {
    // `popup` also ends up in the picture's path through Popup, while `texts` only names the text
    // objects.
    GameObject& p = Popup(popup + "RankRewardOb", canvas, 600);
    r.popup = p.ref();
    r.trophy = Decoration(popup + "TrophyOb", p, 0, 180, 160, 160, "UI/Trophy", false).gameObject().ref();
    r.season = Label(texts + "Season2Txt", p, 0, 60, 400, 40, "", 26);
    r.name = Label(texts + "NameTxt", p, -150, 0, 260, 40, "", 22);
    r.rank = Label(texts + "RankTxt", p, 150, 0, 200, 40, "", 22);
    r.reward = Label(texts + "RewardTxt", p, 0, -70, 300, 40, "", 24);
    GameObject& button = NamedControl(popup + "RankButtonOb", p, 0, -200, 240, 80, std::move(onClaim)).gameObject();
    // Stays off until the page finds a claim due, so opening the pop-up alone does not offer one.
    button.SetActive(false);
    r.button = button.ref();
    NamedControl(close, p, 280, 260, 70, 70, std::move(onClose));
}

}  // namespace

void BuildTitleDungeon(TitleManager& tm, TitleReward& reward, GameObject& script, GameObject& canvas) {
    // Works on the current engine, so one has to exist before the page is built.
    TitleStageBt::RegisterTemplate(engine::Engine::Current());
    // The script has to exist before the builders run: they store into it, and two of them ask it
    // for the height of their floor lists.
    TitleDungeonScript& d = script.AddComponent<TitleDungeonScript>();
    d._TitleManager = tm;
    d._TitleReward = reward;
    BuildModeButtons(d, script);
    BuildStagePopup(d, canvas);
    BuildSanctuaryPopup(d, canvas);
    BuildTtowerPopup(d, canvas);
    // Made after the sanctuary pop-up it is opened from, so it comes later on the canvas.
    BuildRankingsPopup(d, tm, canvas);
    BuildMtowerPopups(d, tm, canvas);
    BuildBattleFieldPopup(d, tm, canvas);
    // The first prefix ends in an underscore, giving names such as "PopUpMtower_RankRewardOb",
    // while the texts become "MtowerSeason2Txt" and so on. The references in braces follow the
    // order of RankReward's members: pop-up, trophy, button, then season, name, rank and reward.
    BuildRankReward(
        "PopUpMtower_", "Mtower", canvas,
        {d.PopUpMtower_RankRewardOb, d.PopUpMtower_TrophyOb, d.PopUpMtower_RankButtonOb, d.MtowerSeason2Txt,
         d.MtowerNameTxt, d.MtowerRankTxt, d.MtowerRewardTxt},
        [&d] { d.PopUpMtowerRankingReward(); }, "PopUpMtowerRankRwardClose",
        [&d] { d.PopUpMtowerRankRwardClose(); });
    // The battle field's texts use the longer prefix "BattleField", which keeps them apart from
    // the "BF01" names of its board.
    BuildRankReward(
        "PopUpBF_", "BattleField", canvas,
        {d.PopUpBF_RankRewardOb, d.PopUpBF_TrophyOb, d.PopUpBF_RankButtonOb, d.BattleFieldSeason2Txt,
         d.BattleFieldNameTxt, d.BattleFieldRankTxt, d.BattleFieldRewardTxt},
        [&d] { d.PopUpBFRankingReward(); }, "PopUpBFRankingClose", [&d] { d.PopUpBFRankingClose(); });
}
