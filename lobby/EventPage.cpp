// The events page's objects: the four track panels with their step buttons and marks, the tabs, the banner.
#include "lobby/EventPage.h"

#include <string>

#include "core/SceneBuilders.h"
#include "lobby/EventTrackTable.h"
#include "lobby/Exclamation.h"
#include "lobby/RewardTypes.h"
#include "lobby/TitleEventScript.h"
#include "lobby/TitleManager.h"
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

// A step button: child 0 the reward icon, 1 the amount, 2 the step's caption, 3 the frame, 4 the claimed
// mark, 5 the claimable mark.
GameObject& StepButton(TitleEventScript& script, GameObject& parent, int arg, float x, float y, float w, float h,
                       eventtracks::StepReward reward, const std::string& kr, const std::string& en) {
    // The argument doubles as the object's name, so it must be unique over all tracks.
    const std::string name = "GetEvent_" + std::to_string(arg);
    // The handler refers to the script component itself, which must outlive the button, and keeps
    // its own copy of the argument.
    GameObject& b = scenebuild::Control(name, parent, x, y, w, h, "UI/Btn_EventStep",
                                        [&script, arg] { script.GetEvent(arg); })
                        .gameObject();
    // A step starts out unable to be pressed; it stays so until other code turns interactable on.
    b.GetComponent<engine::Button>()->interactable = false;
    Picture(name + "Icon", b, 0, 8, w * 0.6f, w * 0.6f, rewardtypes::Lookup(reward.code).icon).raycastTarget = false;
    // With an amount of 0 the text is empty, but the object is still made, so the children after
    // it keep their positions.
    Label(name + "Num", b, 0, -h * 0.5f + 14, w, 24, reward.amount > 0 ? std::to_string(reward.amount) : "", 16)
        .raycastTarget = false;
    LocalLabel(name + "Step", b, 0, h * 0.5f - 12, w, 22, kr, en, 14).raycastTarget = false;
    Decoration(name + "Frame", b, 0, 0, w, h, "UI/Frame_EventStep");
    Decoration(name + "Claimed", b, 0, 0, w, h, "UI/Mark_EventClaimed", false);
    Decoration(name + "Claimable", b, 0, 0, w, h, "UI/Mark_EventClaimable", false);
    return b;
}

// A seven-step track: six steps in a row, the seventh apart.
GameObject& SevenStepPanel(TitleEventScript& script, GameObject& menu, const std::string& name, int track, float y,
                           const std::string& kr, const std::string& en, const char* stepKr, const char* stepEn) {
    // The panel's sprite is found by its object name, so renaming a panel also changes the picture
    // it asks for.
    GameObject& panel = Picture(name, menu, 0, y, 700, 230, "UI/Panel_" + name).gameObject();
    LocalLabel(name + "Title", panel, -200, 85, 280, 40, kr, en, 24);
    Decoration(name + "Line", panel, 0, 62, 660, 4, "UI/Line_Event");
    // Holds the first six steps only. The seventh hangs on the panel itself, where its y of -20
    // puts it level with this row.
    GameObject& row = Ui(name + "Steps", panel, -45, -20, 600, 150);
    const int first = eventtracks::Info(track).firstArg;
    for (int i = 0; i < 7; ++i) {
        const std::string k = std::to_string(i + 1);
        GameObject& parent = i < 6 ? row : panel;
        const float x = i < 6 ? -255.0f + 100.0f * i : 290.0f;
        // Two countings meet here: the button argument runs from the track's firstArg with i from
        // 0, while Reward and the caption count steps from 1. For i = 2 the caption is "Day 3" on
        // a day track, with the Korean unit placed after the number instead.
        StepButton(script, parent, first + i, x, i < 6 ? 0.0f : -20.0f, i < 6 ? 90.0f : 100.0f, 140,
                   eventtracks::Reward(track, i + 1), k + stepKr, std::string(stepEn) + k);
    }
    return panel;
}

}  // namespace

// The tabs and the banner go on the page, the two menus on the script's object. The script
// component is created first because every handler refers to it, and its handles are filled in as
// the objects appear. Each call adds another component, so a page should be built once.
void BuildEventPage(GameObject& page, GameObject& scriptObject, TitleManager& hub, TitleReward& reward,
                    Exclamation& marks) {
    TitleEventScript& script = scriptObject.AddComponent<TitleEventScript>();
    script._TitleManager = hub;
    script._TitleReward = reward;

    // The tabs, in the top row of the page, with the markers of their tracks.
    for (int k = 0; k < 2; ++k) {
        // Tabs are numbered from 0 in their names and in onEvent, but the glows and menus from 1:
        // onEvent(0) belongs with EventMenuTap1 and EventMenu1.
        const std::string name = "onEvent_" + std::to_string(k);
        GameObject& tab =
            scenebuild::NamedControl(name, page, 100.0f + 160.0f * k, 380, 150, 110, [&script, k] {
                script.onEvent(k);
            }).gameObject();
        LocalLabel(name + "Txt", tab, 0, -40, 150, 28, k == 0 ? "이벤트" : "스테이지 이벤트",
                   k == 0 ? "Events" : "Stage Event", 18)
            .raycastTarget = false;
        // The last argument is true for the first tab only, in step with EventMenu2 being built
        // with false further down. To open on the other tab, change both.
        engine::Image& glow = Decoration(k == 0 ? "EventMenuTap1" : "EventMenuTap2", tab, 0, 0, 150, 110,
                                         "UI/Glow_EventTab", k == 0);
        (k == 0 ? script.EventMenuTap1 : script.EventMenuTap2) = glow.gameObject().ref();
        // Slots 11 and 12 of the shared markers belong to these two tabs, so the Exclamation
        // object can reach markers that are built here.
        const int marker = 11 + k;
        marks.ExclamationOb[marker] =
            Decoration("ExclamationOb" + std::to_string(marker), tab, 60, 40, 36, 36, "UI/Icon_Exclamation")
                .gameObject()
                .ref();
    }

    // First tab: attendance, summon and newbie tracks.
    GameObject& menu1 = Ui("EventMenu1", scriptObject, 0, -80, 720, 760);
    script.EventMenu1 = menu1.ref();
    GameObject& day = SevenStepPanel(script, menu1, "DayEventOb", eventtracks::kDay, 250, "출석 이벤트",
                                     "Attendance", "일", "Day ");
    // Added once the panel is complete, so the children that all three seven-step panels share
    // keep equal positions.
    GameObject& days = Ui("DayEventDays", day, 200, 85, 240, 40);
    Label("DayEventDaysTxt", days, 0, 0, 240, 40, "", 22);
    script.DayEventOb = day.ref();
    script.SumEventOb =
        SevenStepPanel(script, menu1, "SumEventOb", eventtracks::kSum, 0, "소환 이벤트", "Summon Event", "명",
                       "Hero ")
            .ref();
    script.NewbieEventOb = SevenStepPanel(script, menu1, "NewbieEventOb", eventtracks::kNewbie, -250,
                                          "신규 이벤트", "Newbie Event", "일", "Day ")
                               .ref();

    // Second tab: the stage-progress track, sixty steps of ten stages and the completion button.
    GameObject& menu2 = Ui("EventMenu2", scriptObject, 0, -80, 720, 760, false);
    script.EventMenu2 = menu2.ref();
    GameObject& hunt = Picture("HuntEventOb", menu2, 0, 0, 700, 740, "UI/Panel_HuntEventOb").gameObject();
    LocalLabel("HuntEventObTitle", hunt, 0, 335, 500, 40, "스테이지 이벤트", "Stage Event", 24);
    Decoration("HuntEventObLine", hunt, 0, 312, 660, 4, "UI/Line_Event");
    GameObject& grid = Ui("HuntEventObSteps", hunt, 0, 30, 680, 570);
    const int first = eventtracks::Info(eventtracks::kHunt).firstArg;
    // Ten columns by six rows. For i = 25 the step is in column 5, row 2, at x 33 and y 47.5, and
    // its caption is stage 260.
    for (int i = 0; i < 60; ++i) {
        const std::string stage = std::to_string(10 * (i + 1));
        StepButton(script, grid, first + i, -297.0f + 66.0f * (i % 10), 237.5f - 95.0f * (i / 10), 62, 90,
                   eventtracks::Reward(eventtracks::kHunt, i + 1), stage, stage);
    }
    // The completion button takes the argument right after the sixty steps and has the same six
    // children as they do. Its reward of {0, 0} leaves the amount text empty.
    StepButton(script, hunt, first + 60, 0, -315, 300, 80, {0, 0}, "완료", "Complete");
    script.HuntEventOb = hunt.ref();

    // The promotion banner.
    GameObject& banner = Picture("VantrelLinkOb", page, 0, -470, 600, 80, "UI/Banner_Promotion").gameObject();
    scenebuild::Control("VantrelLink", banner, 0, 0, 600, 80, "UI/Btn_VantrelLink", [&script] { script.VantrelLink(); });
    // A child of the banner, created after the control and so lying over it; without giving up its
    // raycast target it would block the press.
    LocalLabel("VantrelLinkTxt", banner, 0, 0, 600, 60, "이벤트 페이지 바로가기", "Go to the event page", 24)
        .raycastTarget = false;
    script.VantrelLinkOb = banner.ref();
}
