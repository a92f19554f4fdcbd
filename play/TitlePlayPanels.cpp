// The play page's scene content for the rank, idle hunting, quests, passes, inventory and the new-player guides.
#include "play/TitlePlayPanels.h"

#include <functional>
#include <string>

#include "battle/BattleUi.h"
#include "core/GameData.h"
#include "core/SceneBuilders.h"
#include "lobby/Exclamation.h"
#include "lobby/ScrollScript.h"
#include "lobby/TitleManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Widgets.h"
#include "play/TitlePlayScript.h"

using engine::GameObject;
using scenebuild::Decoration;
using scenebuild::Label;
using scenebuild::LocalLabel;
using scenebuild::NamedControl;
using scenebuild::Picture;
using scenebuild::Ui;

namespace {

using Ref = engine::Ref<GameObject>;

// Builds a slider whose fill picture is made first, so the fill is child 0 and whatever a caller
// hangs on the bar next becomes child 1. The quest rows count on that for their progress label.
// The range is the slider's default unless the caller sets maxValue.
engine::Slider& Bar(const std::string& name, GameObject& parent, float x, float y, float w, float h) {
    GameObject& o = Ui(name, parent, x, y, w, h);
    Decoration(name + "Fill", o, 0, 0, w, h, "UI/Bar_Fill");
    return o.AddComponent<engine::Slider>();
}
std::string N(int k) { return std::to_string(k); }

// The rank bar, the side menu and the feature buttons over the lobby's frames.
void BuildPageControls(TitleManager& tm, TitlePlayScript& p, GameObject& page) {
    GameObject& rank = Picture("TopRank", page, -200, 470, 300, 70, "UI/Bar_Rank").gameObject();
    p.TopRankTxt = Label("TopRankTxt", rank, -90, 0, 110, 40, "", 22);
    p.TopRankSlider = Bar("TopRankSlider", rank, 50, 0, 160, 20);
    p.TopRank_PTxt = Label("TopRank_PTxt", rank, 50, -26, 160, 26, "", 18);

    // The side menu grows downwards from its top edge. Its buttons explain what the page's own progress is
    // made of: the user rank's experience, and when it is opened the two contributions and the reputation.
    GameObject& side = Picture("sideUi_R", page, 310, 250, 97, 202, "UI/Side_Menu").gameObject();
    p.sideUi_R = side.GetComponent<engine::RectTransform>();
    // With the pivot on the top edge, a change of height moves the bottom edge and leaves the top
    // where it is. A centred pivot would make the menu grow both ways.
    p.sideUi_R->pivot = {0.5f, 1};
    // This holder starts hidden and carries the entries for items 19 to 21, so the menu can be
    // extended or cut back by switching one object instead of three buttons.
    GameObject& more = Ui("maxUi_R", side, 0, 0, 97, 10, false);
    p.maxUi_R = more.ref();
    const GameData& data = GameData::Instance();
    // Adds one explanation button under the given parent. The item number is captured by value
    // because the parameter is gone once the lambda returns, while the tap comes much later; the
    // hub is captured by reference, so it must live as long as the button.
    auto info = [&](GameObject& parent, int item, float y) {
        engine::Button& b = NamedControl("OnPopUP_GoldInfo_" + N(item), parent, 0, y, 88, 56,
                                    [&tm, item] { tm.OnPopUP_GoldInfo(item); });
        Label("OnPopUP_GoldInfo_" + N(item) + "Txt", b.gameObject(), 0, 0, 88, 56, data.ItemNameSet(item), 14);
    };
    info(side, 18, -70);
    for (int k = 0; k < 3; ++k) info(more, 19 + k, -195.0f - 60.0f * k);
    TitlePlayScript* s = &p;
    engine::Button& arrow = NamedControl("sideROnOff", side, 0, -160, 60, 40, [s] { s->sideROnOff(); });
    arrow.gameObject().transform().SetLocalEulerAngles({0, 0, 180});
    p.buttonRob = arrow.gameObject().ref();

    // The lobby's feature frames beside the page's frame get their taps.
    engine::Transform* layer = page.transform().parent();
    // The feature frames lie beside the page, so the search starts at its parent. If there is no
    // parent it falls back to the page itself.
    GameObject& frames = layer ? layer->gameObject() : page;
    // The first member is the name of the frame to look for, the second its tap. The order has to
    // match kOps below, which names the buttons: entry k of both is used together.
    const std::pair<const char*, std::function<void()>> features[] = {
        {"Pass", [s] { s->PopUpPass(); }},
        {"Quest", [s] { s->PopUpQuest(); }},
        {"Inventory", [s] { s->PopUpInven(); }},
        {"AutoHunt", [s] { s->PopUpAutoPlay(); }},
    };
    static constexpr const char* kOps[4] = {"PopUpPass", "PopUpQuest", "PopUpInven", "PopUpAutoPlay"};
    // A frame that is not found gets no button. The button becomes child 0 of its frame, ahead of
    // the children already there, which shifts their indices up by one for code that reaches them
    // by number.
    for (int k = 0; k < 4; ++k)
        if (GameObject* frame = battleui::FindDeep(frames, features[k].first))
            NamedControl(kOps[k], *frame, 0, 0, 150, 110, features[k].second).gameObject().transform().SetAsFirstSibling();
}

// Dresses a pop-up the lobby already built with a title and a close button. The field is
// dereferenced at once, so BuildPlayPanels has to copy the hub's references into the script before
// this runs.
GameObject& Popup(TitlePlayScript& p, Ref& field, const std::string& name, const std::string& kr,
                  const std::string& en) {
    GameObject& pop = *field;
    LocalLabel(name + "Title", pop, 0, 410, 560, 50, kr, en, 32);
    TitlePlayScript* s = &p;
    NamedControl("PopUpClose", pop, 270, 410, 70, 70, "X", [s] { s->PopUpClose(); }, 20);
    return pop;
}

void BuildAutoPopup(TitlePlayScript& p) {
    GameObject& pop = Popup(p, p.PopupAutoOb, "PopupAutoOb", "자동 사냥", "IDLE HUNT");
    TitlePlayScript* s = &p;
    p.autoLvTxt = Label("autoLvTxt", pop, -220, 330, 120, 40, "", 24);
    p.AutoTimeTxt = Label("AutoTimeTxt", pop, 0, 280, 560, 40, "", 24);
    GameObject& spoil = Ui("autoSpoilImg", pop, 0, 130, 240, 200);
    for (int k = 0; k < 4; ++k) Decoration("autoSpoilImg" + N(k), spoil, 0, 0, 240, 200, "UI/Hunt_Box" + N(k), false);
    p.autoSpoilImg = spoil.ref();
    static constexpr const char* kIcons[9] = {"Icon/Rank_Exp",      "Icon/Reward_Gold",     "Icon/Reward_Exp",
                                              "Icon/Stone_Weapon0", "Icon/Stone_Weapon1",   "Icon/Stone_Weapon2",
                                              "Icon/Stone_Armour0", "Icon/Stone_Armour1",   "Icon/Stone_Armour2"};
    // Five slots fill the upper row and four the lower. Slot 7, for example, has 7 % 5 = 2 and
    // lands at x 0, y -170. In a slot, child 0 is the icon, hidden at first, and child 1 the text.
    for (int k = 0; k < 9; ++k) {
        GameObject& slot = Ui("autoInvenOb" + N(k), pop, -240.0f + 120.0f * (k % 5), k < 5 ? -40.0f : -170.0f, 110, 120);
        Decoration("autoInvenOb" + N(k) + "Icon", slot, 0, 15, 80, 80, kIcons[k], false);
        Label("autoInvenOb" + N(k) + "Txt", slot, 0, -45, 110, 28, "", 20);
        p.autoInvenOb.push_back(slot.ref());
    }
    // These icons are stacked on the centre of the spoil picture, also at y 130, and use the same
    // kIcons order as the slots, so index k means the same item in both.
    GameObject& fly = Ui("autoItmEffOb", pop, 0, 130, 10, 10);
    for (int k = 0; k < 9; ++k) Decoration("autoItmEffOb" + N(k), fly, 0, 0, 60, 60, kIcons[k]);
    p.autoItmEffOb = fly.ref();
    NamedControl("AutoModeGet", pop, -130, -340, 220, 80, [s] { s->AutoModeGet(); });
    // The label is hung on the button by looking it up under the name given one line above. The
    // result is used without a test, so the two names have to stay identical.
    LocalLabel("AutoModeGetTxt", *battleui::FindDeep(pop, "AutoModeGet"), 0, 0, 220, 60, "받기", "COLLECT", 24);
    NamedControl("FastAutoGet", pop, 130, -340, 220, 80, [s] { s->FastAutoGet(); });
    LocalLabel("FastAutoGetTxt", *battleui::FindDeep(pop, "FastAutoGet"), 0, 0, 220, 60, "1시간", "1 HOUR", 24);
}

// A quest row: 0 frame, 1 name, 2 claim button, 3 progress bar (its child 1 the label), 4 done mark.
void QuestRows(TitlePlayScript& p, GameObject& layer, bool weekly) {
    TitlePlayScript* s = &p;
    auto& rows = weekly ? p.WeekQuestOb : p.DayQuestOb;
    const std::string base = weekly ? "WeekQuestOb" : "DayQuestOb";
    for (int k = 0; k < 10; ++k) {
        // Ten rows run from y 300 down to 300 - 62 * 9 = -258. Being 58 high, they leave gaps of 4
        // and end at -287, above the points bar at -340.
        GameObject& row = Ui(base + N(k), layer, 0, 300.0f - 62.0f * k, 600, 58);
        Decoration(base + N(k) + "Frame", row, 0, 0, 600, 58, "UI/Quest_Row");
        Label(base + N(k) + "Name", row, -140, 10, 300, 30, "", 18);
        // The claim button starts hidden and appears when QuestListOf finds the target reached and
        // the quest unclaimed. k and weekly are copied into the handler, since it outlives the
        // loop.
        NamedControl(weekly ? "QuestWeek_" + N(k) : "QuestDay_" + N(k), row, 240, 0, 100, 50, [s, k, weekly] {
            weekly ? s->QuestWeek(k) : s->QuestDay(k);
        }).gameObject().SetActive(false);
        engine::Slider& bar = Bar(base + N(k) + "Bar", row, -140, -15, 300, 14);
        Label(base + N(k) + "BarTxt", bar.gameObject(), 0, 0, 300, 20, "", 14);
        Decoration(base + N(k) + "Done", row, 240, 0, 90, 50, "UI/Quest_Done", false);
        rows.push_back(row.ref());
    }
    // The points bar and its five boxes: 0 box picture, 1 ready glow, 2 closed look, 3 button.
    GameObject& barObject = Ui(base + "Bar", layer, 0, -340, 560, 20);
    engine::Image& fill = Picture(weekly ? "WeekQuestBar" : "DayQuestBar", barObject, 0, 0, 560, 20, "UI/Bar_Fill");
    // This is a filled picture, not a slider: QuestListOf sets fillAmount to points / 100, so 40
    // points fill 0.4 of it.
    fill.fillAmount = 0;
    (weekly ? p.WeekQuestBar : p.DayQuestBar) = fill;
    auto& boxes = weekly ? p.WeekQuestBoxOb : p.DayQuestBoxOb;
    const std::string boxBase = weekly ? "WeekQuestBoxOb" : "DayQuestBoxOb";
    for (int i = 0; i < 5; ++i) {
        // The 560 wide bar splits into five parts of 112, and each box is centred under its own
        // part: x -224, -112, 0, 112 and 224. Box i is earned at 20 * (i + 1) points, which is the
        // right end of its part.
        GameObject& box = Ui(boxBase + N(i), layer, -224.0f + 112.0f * i, -390, 100, 80);
        Decoration(boxBase + N(i) + "Img", box, 0, 0, 80, 70, "Icon/Quest_Box");
        Decoration(boxBase + N(i) + "Glow", box, 0, 0, 100, 80, "UI/Glow", false);
        Decoration(boxBase + N(i) + "Closed", box, 0, 0, 80, 70, "UI/Quest_BoxClosed");
        NamedControl(weekly ? "QuestWeekBox_" + N(i) : "QuestDayBox_" + N(i), box, 0, 0, 100, 80,
                [s, i, weekly] { weekly ? s->QuestWeekBox(i) : s->QuestDayBox(i); })
            .gameObject()
            .SetActive(false);
        boxes.push_back(box.ref());
    }
}

void BuildQuestPopup(TitlePlayScript& p) {
    GameObject& pop = Popup(p, p.PopupQuestOb, "PopupQuestOb", "퀘스트", "QUESTS");
    TitlePlayScript* s = &p;
    static constexpr const char* kTabs[3][2] = {{"일일", "DAILY"}, {"주간", "WEEKLY"}, {"패스", "PASS"}};
    for (int k = 0; k < 3; ++k) {
        engine::Button& tab = NamedControl("PopUpQuestLayer_" + N(k), pop, -200.0f + 200.0f * k, 350, 180, 50,
                                      [s, k] { s->PopUpQuestLayer(k); });
        LocalLabel("PopUpQuestLayer_" + N(k) + "Txt", tab.gameObject(), 0, 0, 180, 40, kTabs[k][0], kTabs[k][1], 22);
        if (k < 2) {
            GameObject& dot = Decoration(k == 0 ? "QuestDayPointOb" : "QuestWeekPointOb", tab.gameObject(), 80, 20, 20,
                                   20, "UI/Icon_Dot", false).gameObject();
            (k == 0 ? p.QuestDayPointOb : p.QuestWeekPointOb) = dot.ref();
        }
    }
    GameObject& day = Ui("DayQuestLayer1", pop, 0, 0, 620, 700);
    GameObject& week = Ui("DayQuestLayer2", pop, 0, 0, 620, 700, false);
    GameObject& third = Ui("DayQuestLayer3", pop, 0, 0, 620, 700, false);
    // The pass tab: one row a pass, with its level reached; a row opens the pass pop-up on its pass.
    static constexpr const char* kPasses[2][2] = {{"퀘스트 패스", "QUEST PASS"}, {"랭크 패스", "RANK PASS"}};
    for (int k = 0; k < 2; ++k) {
        GameObject& row = NamedControl("PopUpPass_" + N(k), third, 0, 200.0f - 220.0f * k, 560, 190,
                                  [s, k] {
                                      // PopUpPass ends on the quest pass, so the rank pass has to
                                      // be picked after it. In the other order the choice would be
                                      // overwritten.
                                      s->PopUpPass();
                                      if (k == 1) s->PassTap(1);
                                  })
                              .gameObject();
        Decoration("PopUpPass_" + N(k) + "Img", row, -200, 0, 120, 120,
             k == 0 ? "Icon/TreasureChest21" : "Icon/TreasureChest31");
        LocalLabel("PopUpPass_" + N(k) + "Txt", row, 60, 50, 360, 44, kPasses[k][0], kPasses[k][1], 28);
        TitlePlayScript::TextRef& lv = k == 0 ? p.FamePassLvTxt : p.RankPassLvTxt;
        TitlePlayScript::TextRef& of = k == 0 ? p.FamePassTxt : p.RankPassTxt;
        lv = Label(k == 0 ? "FamePassLvTxt" : "RankPassLvTxt", row, 60, 0, 360, 40, "", 24);
        of = Label(k == 0 ? "FamePassTxt" : "RankPassTxt", row, 60, -50, 360, 36, "", 20);
    }
    p.DayQuestLayer1 = day.ref();
    p.DayQuestLayer2 = week.ref();
    p.DayQuestLayer3 = third.ref();
    QuestRows(p, day, false);
    QuestRows(p, week, true);
}

// A pass list: a view that scrolls 25 rows (only the rows inside it are shown). A row: columns 0 to 2 (0 frame,
// 1 picture, 2 amount, 3 claimed mark, 4 lock, 5 glow); the first row also carries the progress bar as
// child 3, running down the level track beside the rows; then the row's level number.
GameObject& PassRows(TitlePlayScript& p, GameObject& pop, bool rankPass) {
    TitlePlayScript* s = &p;
    constexpr float kRow = TitlePlayScript::kPassRowHeight, kView = TitlePlayScript::kPassViewHeight;
    GameObject& view = Picture(rankPass ? "PassList2Ob" : "PassList1Ob", pop, 0, -20, 620, kView, "").gameObject();
    view.GetComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0);
    view.AddComponent<engine::ScrollRect>();
    view.AddComponent<ScrollScript>().contentHeight = TitlePlayScript::kPassScrollSpan;
    // This has to stay the first child of the view, because PassScroll takes child 0 as the
    // content and moves it. Its 10 by 10 size does not bound the list; the rows are placed by
    // offset and reach far beyond it.
    GameObject& content = Ui(rankPass ? "PassContent2" : "PassContent1", view, 0, 0, 10, 10);
    auto& rows = rankPass ? p.PassButtonOb2 : p.PassButtonOb;
    const std::string base = rankPass ? "PassButtonOb2_" : "PassButtonOb";
    for (int i = 0; i < 25; ++i) {
        // The row sits on its level number at the left; a press between the columns or on the level track
        // drags the list (the view's centre falls between columns 0 and 1).
        GameObject& row = Ui(base + N(i), content, -240, kView / 2 - kRow / 2 - kRow * i, 100, kRow - 10);
        for (int j = 0; j < 3; ++j) {
            // Packs level and column into one number: level index 7, column 2 becomes 72.
            // PassClaim takes it apart again with / 10 and % 10, which works as long as a row has
            // no more than ten columns.
            const int num = i * 10 + j;
            const std::string name = (rankPass ? "Pass2Get_" : "PassGet_") + N(num);
            // The row stands at x -240, so the offsets 162, 318 and 474 put the columns at -78, 78
            // and 234 in the content, outside the row's own 100 wide box.
            GameObject& column = NamedControl(name, row, 162.0f + 156.0f * j, 0, 150, kRow - 10,
                                         [s, num, rankPass] { rankPass ? s->Pass2Get(num) : s->PassGet(num); })
                                     .gameObject();
            Decoration(name + "Frame", column, 0, 0, 150, kRow - 10, "UI/Pass_Cell");
            Decoration(name + "Img", column, 0, 12, 60, 60, "");
            Label(name + "Txt", column, 0, -32, 140, 26, "", 18);
            Decoration(name + "Claimed", column, 55, 25, 36, 36, "UI/Pass_Check", false);
            // The lock and the glow lie over the cell, light enough to show its picture and amount.
            Decoration(name + "Lock", column, 0, 0, 150, kRow - 10, "UI/Pass_Lock", false).gameObject()
                .GetComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.35f);
            Decoration(name + "Glow", column, 0, 0, 150, kRow - 10, "UI/Glow", false).gameObject()
                .GetComponent<engine::Image>()->color = engine::Color(1, 0.9f, 0.3f, 0.3f);
        }
        if (i == 0) {
            // From level 1's number down to the view's bottom edge: 0 to the last level's fame or rank. It
            // goes with the first row when the list is scrolled.
            const float length = kView - kRow / 2;
            // Made after the three columns and before the level label, so that it is child 3. The
            // length is the distance from the first row's centre, kView / 2 - kRow / 2, to the
            // view's lower edge at -kView / 2.
            engine::Slider& bar = Bar(rankPass ? "RankPassBar" : "QuestPassBar", row, 0, -length / 2, 12, length);
            // PassListOf feeds the rank bar with the user rank minus 5: rank 5, which opens level
            // 1, gives 0, and rank 125, which opens level 25, gives the full 120. The quest bar
            // takes the total fame as it is.
            bar.maxValue = rankPass ? 120 : 16800;
        }
        Label(base + N(i) + "Lv", row, 0, 0, 80, 40, N(i + 1), 26);
        rows.push_back(row.ref());
    }
    return view;
}

void BuildPassPopup(TitlePlayScript& p) {
    GameObject& pop = Popup(p, p.PopupPassOb, "PopupPassOb", "패스", "PASS");
    TitlePlayScript* s = &p;
    p.PassTitleTxt = Label("PassTitleTxt", pop, -220, 360, 160, 70, "", 22);
    p.PassInfoTxt = Label("PassInfoTxt", pop, 60, -420, 520, 40, "", 16);
    // The tab buttons lie under the tab object, whose children are the two highlights and the two dots.
    for (int k = 0; k < 2; ++k) {
        // The tabs stand at x -30 and 150. The tab object below is centred at 60 and its
        // highlights at -90 and 90 from there, so they meet the same two positions.
        engine::Button& tab = NamedControl("PassTap_" + N(k), pop, -30.0f + 180.0f * k, 360, 170, 56,
                                      [s, k] { s->PassTap(k); });
        LocalLabel("PassTap_" + N(k) + "Txt", tab.gameObject(), 0, 0, 170, 40, k == 0 ? "퀘스트" : "랭크",
                   k == 0 ? "QUEST" : "RANK", 20);
    }
    GameObject& taps = Ui("PassTapOb", pop, 60, 360, 360, 60);
    // The highlights underline their tabs, so the tab names stay readable.
    Decoration("PassTapOb0", taps, -90, -30, 170, 8, "UI/Tab_On");
    Decoration("PassTapOb1", taps, 90, -30, 170, 8, "UI/Tab_On", false);
    Decoration("PassTapOb2", taps, -10, 20, 20, 20, "UI/Icon_Dot", false);
    Decoration("PassTapOb3", taps, 170, 20, 20, 20, "UI/Icon_Dot", false);
    p.PassTapOb = taps.ref();
    p.PassList1Ob = PassRows(p, pop, false).ref();
    GameObject& list2 = PassRows(p, pop, true);
    list2.SetActive(false);
    p.PassList2Ob = list2.ref();
}

void BuildInvenPopup(TitlePlayScript& p) {
    GameObject& pop = Popup(p, p.PopupInvenOb, "PopupInvenOb", "인벤토리", "INVENTORY");
    TitlePlayScript* s = &p;
    const std::pair<TitlePlayScript::TextRef*, const char*> currencies[] = {
        {&p.GoldTxt, "GoldTxt"}, {&p.EvolveTxt, "EvolveTxt"}, {&p.MithrilTxt, "MithrilTxt"},
        {&p.ExpTxt, "ExpTxt"},   {&p.GemTxt, "GemTxt"},       {&p.Key_BTxt, "Key_BTxt"},
        {&p.Key_STxt, "Key_STxt"}, {&p.Key_GTxt, "Key_GTxt"}};
    for (int k = 0; k < 8; ++k)
        *currencies[k].first =
            Label(currencies[k].second, pop, -225.0f + 150.0f * (k % 4), k < 4 ? 340.0f : 300.0f, 140, 30, "0", 18);
    static constexpr const char* kTabs[3][2] = {{"아이템", "ITEMS"}, {"영웅", "HEROES"}, {"유물", "ARTIFACTS"}};
    for (int k = 0; k < 3; ++k) {
        engine::Button& tab = NamedControl("PopUpInvenOn_" + N(k), pop, -200.0f + 200.0f * k, 250, 180, 50,
                                      [s, k] { s->PopUpInvenOn(k); });
        LocalLabel("PopUpInvenOn_" + N(k) + "Txt", tab.gameObject(), 0, 0, 180, 40, kTabs[k][0], kTabs[k][1], 20);
    }
    // Builds one inventory tab and appends its slots to the given vector. The lambda captures by
    // reference because it is used only inside this function; the tap handler within it copies s
    // and k, since it lives on afterwards.
    auto grid = [&](const std::string& tabName, bool active, const std::string& slotBase, int count, bool items,
                    std::vector<Ref>& slots) {
        GameObject& tab = Ui(tabName, pop, 0, -100, 620, 620, active);
        for (int k = 0; k < count; ++k) {
            // Slot 16, the last item, has 16 % 5 = 1 and 16 / 5 = 3 in whole numbers, which gives
            // x -120, y -135.
            const float x = -240.0f + 120.0f * (k % 5), y = 240.0f - 125.0f * (k / 5);
            GameObject* slot;
            if (items)
                slot = &NamedControl("PopUpInvenButton_" + N(k), tab, x, y, 110, 115,
                                     [s, k] { s->PopUpInvenButton(k); })
                            .gameObject();
            else
                slot = &Ui(slotBase + N(k), tab, x, y, 110, 115);
            // The sprite path is built from the slot base and index, such as Icon/heroInvenOb3, so
            // renaming a base also changes which sprites are asked for.
            Decoration(slotBase + N(k) + "Icon", *slot, 0, 10, 80, 80, "Icon/" + slotBase + N(k));
            Label(slotBase + N(k) + "Txt", *slot, 0, -45, 110, 26, "", 18);
            if (items && k < 6) Decoration(slotBase + N(k) + "Use", *slot, 40, 40, 30, 30, "UI/Icon_Use", false);
            slots.push_back(slot->ref());
        }
        return tab.ref();
    };
    p.itemInven = grid("itemInven", true, "itemInvenOb", 17, true, p.itemInvenOb);
    p.heroInven = grid("heroInven", false, "heroInvenOb", 12, false, p.heroInvenOb);
    p.atifactInven = grid("atifactInven", false, "atifactInvenOb", 15, false, p.atifactInvenOb);
    GameObject& info = Picture("PopupInvenInfoOb", pop, 0, 0, 520, 320, "UI/Popup_Info", false).gameObject();
    Label("PopupInvenInfoName", info, 0, 100, 480, 40, "", 26);
    Label("PopupInvenInfoText", info, 0, 0, 480, 160, "", 18);
    NamedControl("InvenInfo_0", info, 0, -120, 180, 60, "OK", [s] { s->InvenInfo(0); }, 20);
    p.PopupInvenInfoOb = info.ref();
}

void BuildRankUpPopup(TitlePlayScript& p, GameObject& shade) {
    GameObject& pop = Picture("PopupRankUpOb", shade, 0, 0, 500, 400, "UI/Popup_RankUp", false).gameObject();
    p.PopupRankUpOb = pop.ref();
    LocalLabel("PopupRankUpTitle", pop, 0, 140, 460, 50, "랭크 업!", "RANK UP!", 32);
    p.RankUpNumTxt = Label("RankUpNumTxt", pop, 0, 40, 200, 80, "", 48);
    p.RankUpLvTxt = Label("RankUpLvTxt", pop, 0, -40, 200, 40, "", 24);
    TitlePlayScript* s = &p;
    NamedControl("PopUpClose", pop, 0, -140, 200, 70, "OK", [s] { s->PopUpClose(); }, 20);
}

// The talk box (child 0 the box, its child 0 the text), the chain panel and the two pointing hands.
void BuildGuides(TitleManager& tm, TitlePlayScript& p, GameObject& page, GameObject& canvas) {
    TitlePlayScript* s = &p;
    GameObject& talk = Ui("TutorialOb", canvas, 0, -380, 680, 200, false);
    engine::Button& box = NamedControl("TutorianStart", talk, 0, 0, 680, 200, [s] { s->TutorianStart(); });
    Label("TutorialTxt", box.gameObject(), 0, 0, 640, 180, "", 24).gameObject().transform().SetAsFirstSibling();
    p.TutorialOb = talk.ref();

    GameObject& panel = Picture("NewbieQuestOb", page, -200, 250, 300, 120, "UI/Newbie_Panel").gameObject();
    Decoration("NewbieQuestMark", panel, 130, 40, 40, 40, "UI/Icon_Check", false);
    Label("NewbieQuestTitle", panel, 0, 40, 280, 30, "", 18);
    Label("NewbieQuestGoal", panel, 0, 5, 280, 36, "", 16);
    Label("NewbieQuestReward", panel, 40, -35, 160, 30, "", 18);
    NamedControl("NewbieQuest_1", panel, 0, 0, 300, 120, [s] { s->NewbieQuest(1); });
    GameObject& icons = Ui("NewbieQuestIcons", panel, -60, -35, 40, 40);
    static constexpr const char* kIcons[4] = {"Icon/Reward_Exp", "Icon/Reward_Gold", "Icon/Reward_Gem",
                                              "Icon/Item_ArtifactBook"};
    for (int k = 0; k < 4; ++k) Decoration("NewbieQuestIcon" + N(k), icons, 0, 0, 40, 40, kIcons[k], false);
    // The panel's exclamation mark goes into entry 10 of the lobby's shared marks, so that entry
    // must already exist. If the hub has no Exclamation, no mark is made.
    if (Exclamation* marks = tm._Exclamation.get())
        marks->ExclamationOb[10] = Decoration("ExclamationOb10", panel, 130, 50, 36, 36, "UI/Icon_Exclamation").gameObject().ref();
    p.NewbieQuestOb = panel.ref();

    auto hand = [&](const std::string& name, const std::string& sprite) {
        GameObject& h = Ui(name, canvas, 0, 0, 10, 10, false);
        Decoration(name + "Img", h, 0, 0, 90, 90, sprite);
        return h.ref();
    };
    p.NewbieHandOb = hand("NewbieHandOb", "UI/Tutorial_Hand");
    p.NewbieHandDownOb = hand("NewbieHandDownOb", "UI/Tutorial_HandDown");
}

}  // namespace

// Fills in the script's references first, because the pop-up builders dereference them, and then
// builds the parts. A missing canvas costs just the guides.
void BuildPlayPanels(TitleManager& tm, TitlePlayScript& p) {
    GameObject* page = tm._TitlePlay.get();
    GameObject* shade = tm.PopupPlayBg.get();
    // Without the page or the shade nothing is built and the script's fields stay as they were.
    if (!page || !shade) return;
    GameObject* canvas = GameObject::Find("Canvas");
    p.nestedScrollManager = tm._NestedScroll;
    p.titleShop = tm._TitleShop;
    p.PopupQuestOb = tm.PopupQuestOb;
    p.PopupInvenOb = tm.PopupInvenOb;
    p.PopupAutoOb = tm.PopupAutoOb;
    p.PopupPassOb = tm.PopupPassOb;
    BuildPageControls(tm, p, *page);
    BuildAutoPopup(p);
    BuildQuestPopup(p);
    BuildPassPopup(p);
    BuildInvenPopup(p);
    BuildRankUpPopup(p, *shade);
    if (canvas) BuildGuides(tm, p, *page, *canvas);
}
