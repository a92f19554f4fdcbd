// The lobby scene "TitleScene": hub, pager and its five pages, top bar, tab bar, pop-ups and reward panel.
#include "lobby/TitleScene.h"

#include <functional>
#include <string>

#include "core/SceneBuilders.h"
#include "lobby/EventPage.h"
#include "lobby/AccountPopups.h"
#include "lobby/Exclamation.h"
#include "lobby/LobbyScenery.h"
#include "lobby/NestedScrollManager.h"
#include "lobby/ScrollScript.h"
#include "lobby/ServerSavePopup.h"
#include "lobby/ShopScene.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleMonster.h"
#include "lobby/TitleReward.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Widgets.h"
#include "heroes/TitleHeroPage.h"
#include "heroes/TitleHeroScript.h"
#include "play/TitleDungeonScene.h"
#include "play/TitlePlayPage.h"

using engine::GameObject;
using engine::Ref;
using scenebuild::Label;
using scenebuild::NamedControl;
using scenebuild::Picture;
using scenebuild::Ui;

namespace {

// A marker badge in the corner of a button; presses go through it to the button.
Ref<GameObject> Marker(const std::string& name, GameObject& parent, float x, float y) {
    return scenebuild::Decoration(name, parent, x, y, 36, 36, "UI/Icon_Exclamation").gameObject().ref();
}

// Carries the shared objects from one build step to the next. The builders use pager and reward
// without a null check, so BuildTitleScene must fill both before it calls the first of them.
struct Scene {
    TitleManager& tm;
    Exclamation& marks;
    NestedScrollManager* pager = nullptr;
    TitleReward* reward = nullptr;
    GameObject* canvas = nullptr;
};

// A feature button's frame on a page with its marker; the feature's own screen wires it.
GameObject& FeatureFrame(Scene& s, GameObject& page, const std::string& name, const std::string& kr,
                         const std::string& en, float x, float y, int marker) {
    // The name also selects the picture and names the caption: "Pass" loads "UI/Btn_Pass" and gets
    // a label called "PassTxt".
    GameObject& frame = Picture(name, page, x, y, 150, 110, "UI/Btn_" + name).gameObject();
    scenebuild::LocalLabel(name + "Txt", frame, 0, -40, 150, 28, kr, en, 18);
    // A negative marker means a frame without a badge. Any other value is an index into
    // ExclamationOb, which must already be large enough, since nothing is appended here.
    if (marker >= 0) s.marks.ExclamationOb[marker] = Marker("ExclamationOb" + std::to_string(marker), frame, 60, 40);
    return frame;
}

// Fills label references on both the hub and the reward service, so s.reward must exist although
// the rest of the reward panel is built later.
void BuildTopBar(Scene& s, GameObject& canvas) {
    TitleManager& tm = s.tm;
    TitleReward& rw = *s.reward;
    GameObject& bar = Picture("TopBar", canvas, 0, 590, 720, 100, "UI/Bar_Top").gameObject();
    tm.Top_UserPhotoOb = Picture("Top_UserPhotoOb", bar, -310, 0, 80, 80, "Icon/Main_Photo_052").gameObject().ref();
    tm.NickName = Label("NickName", bar, -200, 20, 150, 36, "", 22);
    GameObject& energy = Picture("TopEnergy", bar, -40, 20, 160, 40, "Icon/top_status_icon_energy").gameObject();
    tm.EnurgyTxt = Label("EnurgyTxt", energy, 10, 0, 140, 36, "0 / 45", 22);
    tm.EnergyTimeTxt = Label("EnergyTimeTxt", bar, -40, -22, 160, 30, "( 0 : 00 )", 18);

    // The three money sets lie on the same spot of the bar, so only one should be active at a
    // time; the first one starts active.
    auto set = [&](const std::string& name, bool active) {
        return Ui(name, bar, 190, 0, 340, 100, active).ref();
    };
    Ref<GameObject> set1 = set("TopMoneySet1", true), set2 = set("TopMoneySet2", false),
                    set3 = set("TopMoneySet3", false);
    // General: gold and gems; hero page: gold and hero experience; play page: gems.
    rw.TopGoldTxt1 = Label("TopGoldTxt1", *set1, -80, 20, 150, 36, "0", 22);
    rw.TopGemTxt = Label("TopGemTxt", *set1, 80, 20, 150, 36, "0", 22);
    NamedControl("OnPopUP_GoldInfo_51", *set1, -80, -22, 150, 30, [&tm] { tm.OnPopUP_GoldInfo(51); });
    NamedControl("OnPopUP_GoldInfo_58", *set1, 80, -22, 150, 30, [&tm] { tm.OnPopUP_GoldInfo(58); });
    rw.TopGoldTxt2 = Label("TopGoldTxt2", *set2, -80, 20, 150, 36, "0", 22);
    rw.TopExpTxt = Label("TopExpTxt", *set2, 80, 20, 150, 36, "0", 22);
    rw.TopGemTxt3 = Label("TopGemTxt3", *set3, 0, 20, 150, 36, "0", 22);
    NamedControl("ShopBuyPage_0", *set3, -120, -22, 90, 30, "+", [&tm] { tm.ShopBuyPage(0); });
    NamedControl("ShopBuyPage_1", *set3, 120, -22, 90, 30, "+", [&tm] { tm.ShopBuyPage(1); });
    // The pager was created before the bar, so it receives the sets only now.
    s.pager->TopMoneySet1 = set1;
    s.pager->TopMoneySet2 = set2;
    s.pager->TopMoneySet3 = set3;
}

// Tab k must match page k of BuildPages: the same number goes to TabClick and is the position in
// BtnRect, BtnImageRect and MenuExclamationOb. All three lists are filled by appending, so the
// loops have to run in tab order.
void BuildTabBar(Scene& s, GameObject& canvas) {
    static constexpr const char* kTabs[5][2] = {
        {"SHOP", "상점"}, {"DUNGEON", "던전"}, {"PLAY", "모험"}, {"HEROES", "영웅"}, {"EVENTS", "이벤트"}};
    GameObject& bar = Picture("TabBar", canvas, 0, -590, 720, 100, "UI/Bar_Tab").gameObject();
    GameObject& sliderObject = Ui("tabSlider", bar, 0, 48, 720, 6);
    s.pager->tabSlider = sliderObject.AddComponent<engine::Slider>();
    NestedScrollManager& pager = *s.pager;
    for (int k = 0; k < 5; ++k) {
        // Each tab takes a fifth of the 720 wide bar, 144 units: tab 0 is centred at -288, tab 2
        // at 0 and tab 4 at 288. The press handler copies k, so every button keeps its own number
        // after the loop moves on.
        engine::Button& tab = NamedControl("TabClick_" + std::to_string(k), bar, -288.0f + 144.0f * k, 0, 133,
                                           96, [&pager, k] { pager.TabClick(k); });
        pager.BtnRect.push_back(tab.gameObject().GetComponent<engine::RectTransform>());
        s.marks.MenuExclamationOb.push_back(
            Marker("MenuExclamationOb" + std::to_string(k), tab.gameObject(), 50, 34));
    }
    // The icons over the buttons: the selected one rises and shows its caption.
    GameObject& icons = Ui("TabIcons", bar, 0, 50, 720, 100);
    // The icons hang in their own container and not under the buttons, so moving an icon leaves
    // the press area where it is. The container is at 50 and the icon at -66, which puts the icon
    // 16 below the middle of the bar.
    for (int k = 0; k < 5; ++k) {
        GameObject& icon = scenebuild::Decoration("TabIcon" + std::to_string(k), icons, -288.0f + 144.0f * k, -66,
                                                  80, 60, "UI/Tab_Icon" + std::to_string(k))
                               .gameObject();
        // The label takes Korean first and English second, while the table holds English first;
        // hence column 1 before column 0.
        scenebuild::LocalLabel("TabIcon" + std::to_string(k) + "On", icon, 0, -34, 140, 26, kTabs[k][1],
                               kTabs[k][0], 18);
        scenebuild::Ui("TabIcon" + std::to_string(k) + "Off", icon, 0, 0, 10, 10);
        pager.BtnImageRect.push_back(icon.GetComponent<engine::RectTransform>());
    }
}

// The five pages side by side in the pager's content; each holds the frame of its screen.
void BuildPages(Scene& s, GameObject& canvas) {
    TitleManager& tm = s.tm;
    NestedScrollManager& pager = *s.pager;
    // Five pages of 720 give the width of 3600; a further page would need a wider content as well
    // as another tab.
    GameObject& content = Ui("Content", pager.gameObject(), 0, 0, 3600, 1080);
    pager.content = content.ref();
    // Relies on the ScrollRect that BuildTitleScene adds to the pager object before calling this
    // function; without it the pointer would be null.
    pager.gameObject().GetComponent<engine::ScrollRect>()->content = &content.transform();
    auto page = [&](const std::string& name, int k) {
        GameObject& o = Ui(name, content, k * NestedScrollManager::kPageWidth, 0, 720, 1080);
        return &o;
    };
    // Speech bubbles start hidden and with empty text.
    auto bubble = [&](const std::string& name, GameObject& parent) {
        GameObject& b = Picture(name, parent, -150, 300, 360, 120, "UI/Bubble_Talk", false).gameObject();
        Label(name + "Txt", b, 0, 0, 340, 100, "", 22);
        return b.ref();
    };
    auto timer = [](const std::string& name, GameObject& parent, float x, float y) {
        return Ref<engine::Text>(Label(name, parent, x, y, 220, 30, "", 18));
    };
    // Adds one gift button and returns its object so that the caller can hang a timer below it.
    // GiftButtons grows by appending, so the calls must come in the order 0, 1, 2 for the list
    // position to equal the number given to FreeGift.
    auto gift = [&](GameObject& parent, int k, float x, float y) {
        engine::Button& b = NamedControl("FreeGift_" + std::to_string(k), parent, x, y, 150, 110,
                                         [&tm, k] { tm.FreeGift(k); });
        scenebuild::LocalLabel("FreeGift_" + std::to_string(k) + "Txt", b.gameObject(), 0, 0, 150, 40, "선물", "GIFT", 22);
        tm.GiftButtons.push_back(b.gameObject().ref());
        // Marker slots are shared out over the whole function: 0 for the free chest, 1 to 3 for
        // the gifts, 4 to 8 for the play page features and 9 for free energy. A new badge needs a
        // slot outside these.
        s.marks.ExclamationOb[k + 1] = Marker("ExclamationOb" + std::to_string(k + 1), b.gameObject(), 60, 40);
        return &b.gameObject();
    };

    // 0 shop
    GameObject* shop = page("Layer0", 0);
    pager.Layer0 = shop->ref();
    // Only the frame is made here; BuildShopPage runs after all pages exist.
    tm._TitleShop = Ui("TitleShopScript", *shop, 0, 0, 720, 1080).ref();
    GameObject& list = Ui("ShopScroll", *tm._TitleShop, 0, -80, 720, 800);
    // The clear image gives the list a surface that takes touches, so a drag can also start in the
    // gaps between its entries.
    list.AddComponent<engine::Image>().color = engine::Color(0, 0, 0, 0);
    list.AddComponent<engine::ScrollRect>();
    list.AddComponent<ScrollScript>();
    // The chest belongs to the page and not to ShopScroll, so it stays in place while the list
    // scrolls.
    GameObject& freeBox = FeatureFrame(s, *shop, "FreeBox", "무료 상자", "Free Chest", -250, 380, 0);
    tm.FreeBoxTimeTxt = timer("FreeBoxTimeTxt", freeBox, 0, -70);
    // The timer is a child of the gift button and moves with it. At -70 it lies just below the
    // button, whose lower edge is at -55.
    tm.Gift01Time = timer("Gift01Time", *gift(*shop, 0, -80, 380), 0, -70);
    tm.DayShopTime = timer("DayShopTime", *shop, 200, 380);
    s.reward->ShopExpTxt = Label("ShopExpTxt", *shop, 200, 440, 200, 30, "0", 20);
    pager.CrtMessge1 = bubble("CrtMessge1", *shop);

    // 1 dungeon
    GameObject* dungeon = page("Layer1", 1);
    pager.Layer1 = dungeon->ref();
    tm._TitleDungeon = Ui("TitleDungeonScript", *dungeon, 0, 0, 720, 1080).ref();
    // Runs before the top bar, the tab bar and the pop-ups exist, so it cannot look them up on the
    // canvas.
    BuildTitleDungeon(tm, *s.reward, *tm._TitleDungeon, canvas);
    tm.Gift02Time = timer("Gift02Time", *gift(*dungeon, 1, -250, 380), 0, -70);
    tm.Dungeon01Time = timer("Dungeon01Time", *dungeon, -200, 200);
    tm.Dungeon02Time = timer("Dungeon02Time", *dungeon, 0, 200);
    tm.Dungeon03Time = timer("Dungeon03Time", *dungeon, 200, 200);
    tm.DungeonPopUpTime = timer("DungeonPopUpTime", *dungeon, 0, 150);
    tm.BattleField01Time = timer("BattleField01Time", *dungeon, -200, 0);
    tm.BattleField01Time2 = timer("BattleField01Time2", *dungeon, -200, -40);
    tm.MtowerTime = timer("MtowerTime", *dungeon, 0, 0);
    tm.MtowerTime2 = timer("MtowerTime2", *dungeon, 0, -40);
    tm.TtowerTime = timer("TtowerTime", *dungeon, 200, 0);
    tm.TtowerTime1 = timer("TtowerTime1", *dungeon, 200, -40);
    tm.TtowerTime2 = timer("TtowerTime2", *dungeon, 200, -80);
    tm.SanctuaryRankTxt = Label("SanctuaryRankTxt", *dungeon, 0, -200, 220, 60, "", 20);
    pager.CrtMessge2 = bubble("CrtMessge2", *dungeon);

    // 2 play
    GameObject* play = page("Layer2", 2);
    pager.Layer2 = play->ref();
    tm._TitlePlay = Ui("TitlePlayScript", *play, 0, 0, 720, 1080).ref();
    tm.MyRankTxt = Label("MyRankTxt", *play, 250, 380, 180, 60, "", 20);
    tm.QuestDTime = timer("QuestDTime", *play, -200, -300);
    tm.QuestWTime = timer("QuestWTime", *play, 0, -300);
    // The order of this table fixes the marker slots, since row k gets slot 4 + k: StarKey has 4,
    // Quest 6 and AutoHunt 8. Moving a row would move its badge to another feature's slot.
    const char* features[5][3] = {{"StarKey", "별 열쇠", "Star Key"},
                                  {"Pass", "패스", "Pass"},
                                  {"Quest", "퀘스트", "Quests"},
                                  {"Inventory", "인벤토리", "Inventory"},
                                  {"AutoHunt", "자동 사냥", "Idle Hunt"}};
    for (int k = 0; k < 5; ++k)
        FeatureFrame(s, *play, features[k][0], features[k][1], features[k][2], -280.0f + 140.0f * k, -400, 4 + k);

    // 3 heroes: three sub-layers, the first is the default
    GameObject* heroes = page("Layer3", 3);
    pager.Layer3_1 = Ui("Layer3_1", *heroes, 0, 0, 720, 1080).ref();
    pager.Layer3_2 = Ui("Layer3_2", *heroes, 0, 0, 720, 1080).ref();
    pager.Layer3_3 = Ui("Layer3_3", *heroes, 0, 0, 720, 1080).ref();
    // The hero screen sits in the first sub-layer, so hiding Layer3_1 hides it too. The pager and
    // the hub refer to the same object.
    tm._TitleHero = Ui("TitleHeroScript", *pager.Layer3_1, 0, 0, 720, 1080).ref();
    pager.HeroScript = tm._TitleHero;

    // 4 events
    GameObject* events = page("Layer4", 4);
    pager.Layer4 = events->ref();
    tm._TitleEvent = Ui("TitleEventScript", *events, 0, 0, 720, 1080).ref();
    tm.Gift03Time = timer("Gift03Time", *gift(*events, 2, -250, 380), 0, -70);
    GameObject& freeEnergy = FeatureFrame(s, *events, "FreeEnergy", "무료 행동력", "Free Energy", -80, 380, 9);
    tm.FreeEnergyTimeTxt = timer("FreeEnergyTimeTxt", freeEnergy, 0, -70);
    BuildEventPage(*events, *tm._TitleEvent, tm, *s.reward, s.marks);
    pager.CrtMessge3 = bubble("CrtMessge3", *events);

    // Decorations that rise in around the play and hero pages: drawn behind the pages, so they never hide a
    // page's own content.
    GameObject& battle = Ui("contentBattle", canvas, 0, 350, 720, 300);
    engine::Image& battleOb = Picture("contentBattleOb", battle, 0, 0, 600, 260, "UI/Lobby_Battle");
    battleOb.raycastTarget = false;
    pager.contentBattle = battle.ref();
    pager.contentBattleOb = battleOb.gameObject().ref();
    pager.BattlerectTransform = battle.GetComponent<engine::RectTransform>();
    GameObject& hero = Ui("contentHero", canvas, 0, -300, 720, 300, false);
    Picture("contentHeroOb", hero, 0, 0, 600, 260, "UI/Lobby_Hero").raycastTarget = false;
    pager.contentHero = hero.ref();
    pager.HeroTransform = hero.GetComponent<engine::RectTransform>();
    // The second call wins the rearmost place: the battle picture ends up first among the canvas
    // children, the hero picture second, and the pages follow in front of both.
    hero.transform().SetAsFirstSibling();
    battle.transform().SetAsFirstSibling();
}

// Runs after the pages and bars so that its windows are later children of the canvas and draw over
// them. The dimmer is created first for the same reason: the windows made after it stand in front
// of it. The dimmers and the windows made here all start hidden.
void BuildPopups(Scene& s, GameObject& canvas) {
    TitleManager& tm = s.tm;
    GameObject& bg = Picture("PopupBg", canvas, 0, 0, 720, 1280, "UI/Popup_Dim", false).gameObject();
    bg.GetComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0.6f);
    tm.PopupBg = bg.ref();
    // The name is both the object's name and the end of its picture path. These windows are
    // siblings of PopupBg, not its children, so the dimmer and a window have to be shown and
    // hidden separately.
    auto popup = [&](const std::string& name, float h = 360) {
        return &Picture(name, canvas, 0, 0, 600, h, "UI/Popup_" + name, false).gameObject();
    };

    GameObject* info = popup("PopupInfoOb");
    Label("PopupInfoName", *info, 0, 120, 560, 50, "", 30);
    Label("PopupInfoText", *info, 0, 0, 560, 160, "", 22);
    // OK calls the same method as the two info buttons of the top bar, with 0 in place of their 51
    // and 58.
    NamedControl("OnPopUP_GoldInfo_0", *info, 0, -140, 200, 70, "OK", [&tm] { tm.OnPopUP_GoldInfo(0); });
    tm.PopupInfoOb = info->ref();

    // This window has no button of its own, so it has to be closed from code.
    GameObject* unlock = popup("PopupMapOpenOb", 200);
    Label("PopupMapOpenTxt", *unlock, 0, 0, 560, 160, "", 26);
    tm.PopupMapOpenOb = unlock->ref();

    GameObject* review = popup("PupUp_Review");
    scenebuild::LocalLabel("PupUp_ReviewTxt", *review, 0, 80, 560, 120,
          "게임이 즐거우신가요? 평가를 남겨주세요!", "Do you enjoy the game? Please rate it!");
    // The buttons here have no caption of their own; a separate label at the same position
    // supplies the text in both languages.
    NamedControl("OnReviewPopUp_1", *review, -130, -120, 220, 80, [&tm] { tm.OnReviewPopUp(1); });
    scenebuild::LocalLabel("OnReviewPopUp_1Txt", *review, -130, -120, 220, 60, "평가하기", "RATE");
    NamedControl("OnReviewPopUp_2", *review, 130, -120, 220, 80, [&tm] { tm.OnReviewPopUp(2); });
    scenebuild::LocalLabel("OnReviewPopUp_2Txt", *review, 130, -120, 220, 60, "나중에", "LATER");
    tm.PupUp_Review = review->ref();

    GameObject* quit = popup("EndPopUpOb");
    scenebuild::LocalLabel("EndPopUpTxt", *quit, 0, 80, 560, 120, "게임을 종료하시겠습니까?", "Quit the game?", 26);
    // The answers count from 0 here, 0 to quit and 1 to stay, whereas the rating window above uses
    // 1 and 2.
    NamedControl("OnEndPopUp_0", *quit, -130, -120, 220, 80, [&tm] { tm.OnEndPopUp(0); });
    scenebuild::LocalLabel("OnEndPopUp_0Txt", *quit, -130, -120, 220, 60, "종료", "QUIT");
    NamedControl("OnEndPopUp_1", *quit, 130, -120, 220, 80, [&tm] { tm.OnEndPopUp(1); });
    scenebuild::LocalLabel("OnEndPopUp_1Txt", *quit, 130, -120, 220, 60, "취소", "STAY");
    tm.EndPopUpOb = quit->ref();

    tm.PopupShopInfoOb = popup("PopupShopInfoOb")->ref();
    tm.PopupbuyPopUpOb = popup("PopupbuyPopUpOb")->ref();
    // Finds the bar by its object name, so this depends on BuildTopBar having run and on the name
    // "TopBar" staying the same. If the bar is not found, the account pop-ups are left out without
    // any message.
    if (engine::Transform* bar = canvas.transform().Find("TopBar")) BuildAccountPopups(canvas, bar->gameObject(), tm);

    GameObject& playBg = Picture("PopupPlayBg", canvas, 0, 0, 720, 1280, "UI/Popup_Dim", false).gameObject();
    tm.PopupPlayBg = playBg.ref();
    // Unlike the windows above, these are children of their dimmer: one shows only while
    // PopupPlayBg is active too, and hiding the dimmer hides whichever is open.
    auto playPopup = [&](const std::string& name) {
        return Picture(name, playBg, 0, 0, 640, 900, "UI/Popup_" + name, false).gameObject().ref();
    };
    tm.PopupQuestOb = playPopup("PopupQuestOb");
    tm.PopupInvenOb = playPopup("PopupInvenOb");
    tm.PopupAutoOb = playPopup("PopupAutoOb");
    tm.PopupPassOb = playPopup("PopupPassOb");
    tm.PopupStageOb = playPopup("PopupStageOb");

    BuildServerSavePopup(canvas, tm);
}

// Fills the panel that BuildTitleScene created empty, then adds three further reward layers
// directly to the canvas, so that they can be shown without the panel.
void BuildReward(Scene& s, GameObject& canvas) {
    TitleReward& rw = *s.reward;
    GameObject& bg = Picture("RewardbgOb", canvas, 0, 0, 720, 1280, "UI/Popup_Dim", false).gameObject();
    rw.RewardbgOb = bg.ref();

    // The panel: child 0 backdrop, 1 title, 2 the ten cells, 3 close button, 4 the summoning layer.
    GameObject& panel = rw.gameObject();
    // The order of the next calls matters: OpenSummoning hides children 1 to 3 by index and leaves
    // only this backdrop behind the summoning layer. A child inserted between them would shift
    // those numbers.
    Picture("RewardPanelBg", panel, 0, 0, 700, 700, "UI/Panel_Reward");
    scenebuild::LocalLabel("RewardPanelTitle", panel, 0, 280, 600, 60, "보상", "REWARD", 36);
    GameObject& cells = Ui("itemOb", panel, 0, 0, 660, 300);
    for (int k = 0; k < TitleReward::kCells; ++k) {
        const std::string name = "itemOb" + std::to_string(k);
        // Two rows of five hidden cells. Cell 7, for example, is in column 2 of the lower row, at
        // x = -260 + 260 = 0 and y = -80.
        GameObject& cell = Ui(name, cells, -260.0f + 130.0f * (k % 5), k < 5 ? 70.0f : -80.0f, 120, 140, false);
        Picture(name + "Icon", cell, 0, 10, 90, 90, "");
        Picture(name + "Frame", cell, 0, 10, 100, 100, "UI/Frame_Item");
        Label(name + "Txt", cell, 0, -55, 120, 30, "0", 22);
    }
    rw.itemOb = cells.ref();
    // The button handlers copy this pointer, so they stay valid after the function returns, as
    // long as the TitleReward component lives.
    TitleReward* service = &rw;
    NamedControl("EndButton", panel, 0, -280, 240, 80, "OK", [service] { service->EndButton(); });
    BuildSummoningScreen(rw);

    GameObject& box = Ui("RewardLayer1", canvas, 0, 0, 600, 600, false);
    GameObject& model = Ui("Rewardskeleton", box, 0, 0, 300, 300);
    auto& skeleton = model.AddComponent<engine::SkeletonAnimation>();
    skeleton.skeleton = "UI/RewardBox";
    rw.Rewardskeleton = skeleton;
    GameObject& stars = Ui("RewardStar", box, 0, 200, 300, 60);
    // Three alternative badges at the same place, 60, 120 and 180 wide for one, two and three
    // stars. They all start hidden, and only one is meant to show at a time.
    for (int k = 0; k < 3; ++k)
        Picture("RewardStar" + std::to_string(k + 1), stars, 0, 0, 60.0f * (k + 1), 60,
                "UI/Badge_Star" + std::to_string(k + 1), false);
    rw.RewardStar = stars.ref();
    rw.RewardLayer1 = box.ref();

    GameObject& contents = Ui("RewardLayer2", canvas, 0, 0, 660, 520, false);
    // The position in this list is the index into RewardItemObjs, so reordering it changes which
    // cell an amount appears in.
    static constexpr const char* kContents[8] = {"Gold", "Exp", "StrStone", "DexStone",
                                                 "IntStone", "Evolve", "Gem", "Mithril"};
    for (int k = 0; k < 8; ++k) {
        const std::string name = std::string("RewardItemObjs") + std::to_string(k);
        GameObject& cell = Picture(name, contents, -240.0f + 160.0f * (k % 4), k < 4 ? 100.0f : -60.0f, 140, 130,
                                   std::string("Icon/Reward_") + kContents[k])
                               .gameObject();
        Label(name + "Txt", cell, 0, -50, 140, 30, "0", 22);
        // Only the three stone cells, 2 to 4, get the two hidden overlays that tell weapon stones
        // from armour stones. They are added after the amount label, so the label stays child 0 in
        // all eight cells.
        if (k >= 2 && k <= 4) {
            Picture(name + "Weapon", cell, 0, 10, 80, 80, "Icon/Stone_Weapon", false);
            Picture(name + "Armour", cell, 0, 10, 80, 80, "Icon/Stone_Armour", false);
        }
        rw.RewardItemObjs.push_back(cell.ref());
    }
    NamedControl("RewardEndButton", contents, 0, -220, 240, 80, "OK",
                 [service] { service->RewardEndButton(); });
    rw.RewardLayer2 = contents.ref();

    // The selection book and unlock layer, children in this order (the service reaches them by index).
    GameObject& book = Ui("RewardLayer3", canvas, 0, 0, 700, 1000, false);
    Picture("RewardLayer3Bg", book, 0, 0, 700, 1000, "UI/Panel_Book");
    GameObject& bookModel = Ui("RewardBook", book, 0, 100, 300, 300);
    bookModel.AddComponent<engine::SkeletonAnimation>().skeleton = "UI/RewardBook";
    NamedControl("RewardsHeroButton", book, 0, -150, 240, 80, "OPEN",
                 [service] { service->RewardsHeroButton(); });
    // Hidden children still count for the index: the background is 0, this label 3, the card 7,
    // the hero list 8, the artifact list 9 and the closing button 10. New children therefore
    // belong at the end.
    Label("RewardName", book, 0, -260, 500, 50, "", 30).gameObject().SetActive(false);
    Picture("RewardNameDeco", book, 0, -260, 520, 70, "UI/Deco_Name", false);
    Picture("RewardResult", book, 0, 100, 500, 500, "UI/Book_Result", false);
    Label("RewardNotice", book, 0, -330, 600, 60, "", 22).gameObject().SetActive(false);
    Picture("RewardCard", book, 0, 100, 200, 280, "Card/Play_CardOb001", false);
    GameObject& heroes = Ui("RewardHeroList", book, 0, 0, 680, 600, false);
    int i = 0;
    // The hero numbers have gaps, so a separate counter places the buttons. Hero 51 is the fifth
    // entry, i = 4, and starts the second row at x = -240, y = 40.
    for (int h : {1, 2, 3, 4, 51, 52, 53, 54, 101, 102, 103, 104}) {
        NamedControl("RewardsHeroButton3_" + std::to_string(h), heroes, -240.0f + 160.0f * (i % 4),
                     200.0f - 160.0f * (i / 4), 140, 140, [service, h] { service->RewardsHeroButton3(h); });
        ++i;
    }
    GameObject& artifacts = Ui("RewardArtifactList", book, 0, 0, 680, 600, false);
    // Artifacts go to the same handler as heroes, with 100 added. Codes 101 to 104 therefore occur
    // in both lists, and the number alone does not tell a hero from an artifact. Artifact 7 lands
    // in column 1 of the second row, at (-130, 40).
    for (int a = 1; a <= 15; ++a)
        NamedControl("RewardsHeroButton3_" + std::to_string(100 + a), artifacts,
                     -260.0f + 130.0f * ((a - 1) % 5), 200.0f - 160.0f * ((a - 1) / 5), 120, 140,
                     [service, a] { service->RewardsHeroButton3(100 + a); });
    NamedControl("RewardsHeroEndButton", book, 0, -420, 240, 80, "OK",
                 [service] { service->RewardsHeroEndButton(); });
    rw.RewardLayer3 = book.ref();
}

}  // namespace

// Builds the whole scene in dependency order: the hub and its markers, the pager, an empty reward
// panel, then the pages, bars, pop-ups and reward contents, and after them the screens that fill
// the page frames. The order also decides what is drawn in front, since later children of the
// canvas cover earlier ones.
void BuildTitleScene() {
    GameObject& hub = GameObject::Create("TitleManager");
    TitleManager& tm = hub.AddComponent<TitleManager>();
    Exclamation& marks = hub.AddComponent<Exclamation>();
    // The slots must exist before any page is built, because FeatureFrame and the gift buttons
    // assign to them by index. Slot 9 is used, so kFeatures has to be at least 10.
    marks.ExclamationOb.resize(Exclamation::kFeatures);
    tm._Exclamation = marks;
    // Lives only during the build. The button handlers hold on to the components themselves and
    // not to this struct, so it may go out of scope at the end.
    Scene s{tm, marks};

    // The backdrop lies behind the world, so the scenery's battle shows over it and under the pages.
    GameObject& bgCanvas = GameObject::Create("BgCanvas");
    bgCanvas.AddComponent<engine::Canvas>().sortingOrder = -10;
    scenebuild::Decoration("LobbyBg", bgCanvas, 0, -10, 720, 1080, "Bg/Lobby");

    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<engine::Canvas>();
    s.canvas = &canvas;

    // The pager's own image is clear: it only catches the swipes between pages.
    engine::Image& pagerImage = Picture("NestedScrollManager", canvas, 0, -10, 720, 1080, "");
    pagerImage.color = engine::Color(0, 0, 0, 0);
    GameObject& pagerObject = pagerImage.gameObject();
    pagerObject.tag = "NestedScrollManager";
    auto& view = pagerObject.AddComponent<engine::ScrollRect>();
    // Pages move sideways only, and vertical movement is left to lists inside the pages.
    view.horizontal = true;
    view.vertical = false;
    NestedScrollManager& pager = pagerObject.AddComponent<NestedScrollManager>();
    GameObject& barObject = Ui("scrollbar", pagerObject, 0, -540, 720, 4);
    auto& bar = barObject.AddComponent<engine::Scrollbar>();
    // Five evenly spaced pages lie at 0, 0.25, 0.5, 0.75 and 1, so the middle value stands for
    // page 2, the play page.
    bar.SetValue(0.5f);
    pager.scrollbar = bar;
    s.pager = &pager;
    tm._NestedScroll = pager;

    // The reward panel is built now so that the top bar can hand it its labels; it is drawn in front.
    GameObject& panel = Ui("TitleReward", canvas, 0, 0, 700, 700, false);
    TitleReward& reward = panel.AddComponent<TitleReward>();
    reward.titleManager = tm;
    tm._TitleReward = reward;
    s.reward = &reward;

    // The pages come first because the later steps use what they store: the hub's screen
    // references, the marker slots and the content of the pager.
    BuildPages(s, canvas);
    BuildTopBar(s, canvas);
    BuildTabBar(s, canvas);
    BuildPopups(s, canvas);
    BuildReward(s, canvas);
    BuildPlayPage(tm);
    BuildHeroPage(tm, canvas);
    BuildShopPage(tm, reward, canvas);
    // These two references are empty until BuildPages has run, so they cannot be set where the
    // reward component is created.
    reward.titleHeroScript = tm._TitleHero;
    reward.titleShop = tm._TitleShop;
    // The panel was created before the pages and would otherwise be drawn behind them and behind
    // the pop-ups.
    panel.transform().SetAsLastSibling();
    // The scrollbar draws over the pages.
    barObject.transform().SetAsLastSibling();
    // Runs after all the builders, because a feature button is created on its page and wired later
    // by its own screen; an earlier check would report buttons that are still to be wired.
    scenebuild::ReportUnwiredButtons("TitleScene", canvas);
    GameObject& scenery = BuildLobbyScenery();
    // BuildPages creates the hero object without this component, so the lookup has to follow the
    // page builders. If either is absent, the link to the scenery is skipped.
    if (auto* hero = tm._TitleHero ? tm._TitleHero->GetComponent<TitleHeroScript>() : nullptr)
        hero->TitleArmy = scenery.GetComponent<TitleMonster>();
}

// Nothing is built here; the scene is made when the registered function is called. The scenery
// templates are registered first so that they are there by the time BuildLobbyScenery runs.
void RegisterTitleScene(engine::Engine& engine) {
    RegisterLobbySceneryTemplates(engine);
    engine.scenes().Register("TitleScene", [] { BuildTitleScene(); });
}
