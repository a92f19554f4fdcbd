// The lobby's shop page and the summoning screen on the reward panel: every object and control they show.
#include "lobby/ShopScene.h"

#include <functional>
#include <string>

#include "battle/BattleUi.h"
#include "battle/MobileServicesBridge.h"
#include "core/SceneBuilders.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "lobby/TitleShopScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Widgets.h"

using engine::GameObject;
using scenebuild::Label;
using scenebuild::LocalLabel;
using scenebuild::NamedControl;
using scenebuild::Picture;
using scenebuild::Ui;

namespace {

// Creates the objects of the shop page and the summoning screen and ties their controls to
// TitleShopScript and TitleReward. BuildShopPage puts the shop component on the hub's shop object,
// links it to the hub and the reward panel, and lets one helper fill each of the four menus before
// it adds tabs, pop-ups and the offer bridge. BuildSummoningScreen works apart from it, under the
// reward panel's own object. The builders store refs to what they make in the shop's and the
// panel's fields, and a press comes back as a call with a number. Buying and paying are left to
// those two classes.
constexpr float kTenX[10] = {-350, 0, 350, -350, 0, 350, -350, 0, 350, 0};
// Read in pairs with kTenX: three rows of three and a tenth place centred below. Index 4 is the
// middle of the second row, (0, -100).
constexpr float kTenY[10] = {300, 300, 300, -100, -100, -100, -500, -500, -500, -900};

// The summon controls call the reward panel directly, while More Goods goes through the shop as
// ShopBuy(301). The two locks are built last, after the controls they cover.
void BuildSummonMenu(TitleShopScript& shop, TitleReward& rw, GameObject& menu) {
    struct Summon {
        const char* name;
        int count;
        bool hero;
        const char* kr;
        const char* en;
        const char* price;  // the gems a summon takes
        float x, y;
    };
    // The prices are display text; the handler passes just the count, so a change of cost must be
    // made here as well. A ten costs nine singles: 9 x 50 = 450 and 9 x 150 = 1,350.
    const Summon summons[4] = {{"SummoningHero_1", 1, true, "영웅 소환 1회", "Hero x1", "50", -170, 150},
                               {"SummoningHero_10", 10, true, "영웅 소환 10회", "Hero x10", "450", 170, 150},
                               {"SummoningArtifact_1", 1, false, "유물 소환 1회", "Artifact x1", "150", -170, -120},
                               {"SummoningArtifact_10", 10, false, "유물 소환 10회", "Artifact x10", "1,350", 170,
                                -120}};
    TitleReward* service = &rw;
    for (const Summon& s : summons) {
        const int count = s.count;
        // Two lambdas have different types, so one branch is wrapped in std::function to give the
        // conditional a common type. Pointer and count are captured by value because the array and
        // the loop variable are gone when a press arrives.
        std::function<void()> call = s.hero ? std::function<void()>([service, count] { service->SummoningHero(count); })
                                            : [service, count] { service->SummoningArtifact(count); };
        engine::Button& b = NamedControl(s.name, menu, s.x, s.y, 300, 200, std::move(call));
        LocalLabel(std::string(s.name) + "Txt", b.gameObject(), 0, 40, 280, 40, s.kr, s.en, 22);
        Label(std::string(s.name) + "Price", b.gameObject(), 0, -50, 200, 40, s.price, 24);
    }
    NamedControl(
        "ShopBuy_301", menu, 0, -280, 300, 60, "상품 보러가기", "More Goods", [&shop] { shop.ShopBuy(301); },
        20);
    // As large as the whole menu, so it covers both summon rows; its caption is a child and is
    // shown or hidden with it.
    GameObject& lock = Picture("SummoningLock", menu, 0, 0, 720, 640, "UI/Lock_Summoning").gameObject();
    LocalLabel("SummoningLockTxt", lock, 0, 150, 600, 40, "스테이지 50 클리어 시 오픈", "Opens after stage 50", 24);
    shop.SummoningLock = lock.ref();
    // Covers the artifact row alone: centred on -120 and 220 high, it spans -230 to -10, while the
    // artifact controls span -220 to -20.
    shop.ShopMenuArtifactLock = Picture("ShopMenuArtifactLock", menu, 0, -120, 720, 220, "UI/Lock_Artifact")
                                    .gameObject()
                                    .ref();
}

// Lists three key boxes and the free one. A row's position k ties together its key icon, its sale
// number and the tier whose contents are shown, so the arrays must keep the same order.
void BuildBoxMenu(TitleShopScript& shop, GameObject& menu) {
    GameObject& boxes = Ui("Shop2_Ob", menu, 0, 0, 720, 640);
    shop.Shop2_Ob = boxes.ref();
    const char* kr[3] = {"C급 보물상자", "B급 보물상자", "A급 보물상자"};
    const char* en[3] = {"C-Rank Treasure Box", "B-Rank Treasure Box", "A-Rank Treasure Box"};
    const int tiers[3] = {4, 7, 12};
    for (int k = 0; k < 3; ++k) {
        const std::string name = "KeyBox" + std::to_string(k);
        GameObject& entry = Ui(name, boxes, 0, 200.0f - 170.0f * k, 680, 150);
        // Row 0 sells as 46 and shows tier 4, row 1 is 47 with tier 7, and row 2 is 48 with tier
        // 12.
        const int n = 46 + k;
        NamedControl(
            "ShopBuy_" + std::to_string(n), entry, -60, 0, 420, 140, kr[k], en[k],
            [&shop, n] { shop.ShopBuy(n); }, 20);
        Label(name + "Count", entry, 100, -40, 160, 30, "1 (0)", 20);
        Picture(name + "Mark", entry, -230, 40, 40, 40, "Icon/Common_Cash_Key" + std::to_string(k), false);
        const int tier = tiers[k];
        NamedControl(
            "InfoPopUp_" + std::to_string(tier), entry, 260, 0, 120, 60, "정보", "INFO",
            [&shop, tier] { shop.InfoPopUp(tier); }, 20);
    }
    // The free box has just its contents control here, for tier 1; the control that opens it is
    // laid over the FreeBox frame by BuildShopPage.
    NamedControl(
        "InfoPopUp_1", boxes, 260, -300, 120, 60, "정보", "INFO", [&shop] { shop.InfoPopUp(1); }, 20);
    LocalLabel("FreeBoxInfoTxt", boxes, -60, -300, 420, 40, "D급 보물상자 (무료)", "D-Rank Treasure Box (free)", 20);
}

// Lays out eight fixed sales in two columns and, below them, the four 30-day claims. Sale numbers
// go to ShopBuy, claim positions to Get_30Day.
void BuildGoodsMenu(TitleShopScript& shop, GameObject& menu) {
    struct Good {
        int n;
        const char* kr;
        const char* en;
        const char* price;  // what the sale takes
    };
    // Place on the page follows the order here, not the sale number, so rows can be moved freely.
    // The texts are not passed on to ShopBuy and must match what the sale number really gives and
    // takes.
    const Good goods[8] = {{50, "골드 20,000", "Gold 20,000", "보석 100 / Gem 100"},
                           {51, "골드 50,000", "Gold 50,000", "보석 200 / Gem 200"},
                           {52, "골드 135,000", "Gold 135,000", "보석 450 / Gem 450"},
                           {80, "영웅 경험치 10,000", "Hero-EXP 10,000", "골드 20,000 / Gold 20,000"},
                           {81, "영웅 경험치 25,000", "Hero-EXP 25,000", "골드 50,000 / Gold 50,000"},
                           {82, "영웅 경험치 67,500", "Hero-EXP 67,500", "골드 135,000 / Gold 135,000"},
                           {302, "행동력 100", "Energy 100", "보석 100 / Gem 100"},
                           {61, "피닉스의 알", "Phoenix's Egg", "보석 3,000 / Gem 3,000"}};
    for (int k = 0; k < 8; ++k) {
        const int n = goods[k].n;
        // Even k goes left, odd k right, and the integer division moves down a row after two: k =
        // 6 (sale 302) lands at x -175, y 250 - 110 x 3 = -80. The lambda's shop refers to the
        // component itself, not to the parameter, so it holds after this function returns for as
        // long as the component lives.
        engine::Button& b =
            NamedControl("ShopBuy_" + std::to_string(n), menu, k % 2 == 0 ? -175.0f : 175.0f,
                         250.0f - 110.0f * (k / 2), 330, 100, [&shop, n] { shop.ShopBuy(n); });
        LocalLabel("ShopBuy_" + std::to_string(n) + "Txt", b.gameObject(), 0, 20, 320, 36, goods[k].kr, goods[k].en,
                   20);
        Label("ShopBuy_" + std::to_string(n) + "Price", b.gameObject(), 0, -25, 320, 30, goods[k].price, 18);
    }
    shop.Gold2Txt = Label("Gold2Txt", menu, -175, -200, 300, 30, "0", 20);
    const char* names[4] = {"Day30GoldButton", "Day30ExpButton", "Day30GemButton", "Day30Gem2Button"};
    const char* kr[4] = {"골드 15,000", "영웅 경험치 7,500", "보석 300", "보석 100"};
    const char* en[4] = {"Gold 15,000", "Hero-EXP 7,500", "Gem 300", "Gem 100"};
    // Pointers to the shop's fields, in the same order as the names and texts: k = 2 is the 300
    // gem claim, stored in Day30GemButton and claimed with Get_30Day(2).
    TitleShopScript::ObjectRef* buttons[4] = {&shop.Day30GoldButton, &shop.Day30ExpButton, &shop.Day30GemButton,
                                              &shop.Day30Gem2Button};
    for (int k = 0; k < 4; ++k) {
        engine::Button& b = NamedControl(
            names[k], menu, -270.0f + 180.0f * k, -270, 170, 80, kr[k], en[k],
            [&shop, k] { shop.Get_30Day(k); }, 20);
        *buttons[k] = b.gameObject().ref();
    }
}

// Builds six slots whose totals, prices and discounts start blank, to be filled in later by name,
// plus the reset row. Slot k buys as 1000 + k, which leaves 1000 itself for the reset.
void BuildDayShopMenu(TitleShopScript& shop, GameObject& menu) {
    GameObject& day = Ui("Shop5_Ob", menu, 0, 0, 720, 640);
    shop.Shop5_Ob = day.ref();
    for (int k = 1; k <= 6; ++k) {
        const std::string name = "DayShopSlot" + std::to_string(k);
        // Slots count from 1, hence the k - 1: slot 5 gives (5 - 1) % 3 = 1, the middle column at
        // x 0, and lies in the lower row at y -110.
        GameObject& entry =
            Picture(name, day, -230.0f + 230.0f * ((k - 1) % 3), k <= 3 ? 170.0f : -110.0f, 210, 260, "UI/Slot_Day")
                .gameObject();
        Picture(name + "Icon", entry, 0, 40, 100, 100, "Icon/Common_Cash_EvolvePiece");
        // Icon and card share the centre (0, 40), so they are alternatives: a slot that shows one
        // needs the other hidden. The picture is made after both frames and a little smaller,
        // which leaves a frame's edge visible around it.
        GameObject& card = Ui(name + "Card", entry, 0, 40, 100, 130, false);
        Picture(name + "HeroFrame", card, 0, 0, 100, 130, "UI/Frame_Hero", false);
        Picture(name + "ArtifactFrame", card, 0, 0, 100, 130, "UI/Frame_Artifact", false);
        Picture(name + "Picture", card, 0, 0, 90, 120, "");
        Label(name + "Total", entry, 0, -40, 200, 30, "", 20);
        Label(name + "Price", entry, 0, -72, 200, 30, "", 20);
        Label(name + "DC", entry, 70, 110, 70, 30, "", 18);
        const int n = 1000 + k;
        NamedControl(
            "ShopBuy_" + std::to_string(n), entry, 0, -108, 190, 36, "구매", "BUY",
            [&shop, n] { shop.ShopBuy(n); }, 20);
    }
    GameObject& reset = Ui("DayShopReset", day, 0, -290, 600, 60);
    Label("DayShopResetPrice", reset, -80, 0, 160, 40, "", 22);
    Label("DayShopResetCount", reset, 60, 0, 120, 40, "", 22);
    NamedControl(
        "ShopBuy_1000", reset, 220, 0, 150, 56, "초기화", "RESET", [&shop] { shop.ShopBuy(1000); }, 20);
}

// The confirmation pop-up, the box-contents pop-up and the bonus panel.
void BuildShopPopups(TitleShopScript& shop, TitleManager& tm, GameObject& canvas) {
    // These refs are copied from the hub as they are now, so the hub's pop-up fields must be set
    // before the shop page is built.
    shop.bgOb = tm.PopupBg;
    shop.buyPopUpOb = tm.PopupbuyPopUpOb;
    // With no pop-up in the hub, its labels and controls are skipped and the rest is still built.
    if (GameObject* popup = tm.PopupbuyPopUpOb.get()) {
        Label("buyPopUpTitle", *popup, 0, 120, 560, 50, "", 30);
        Label("buyPopUpMessage", *popup, 0, 20, 560, 120, "", 24);
        LocalLabel("buyPopUpNotice", *popup, 0, -60, 560, 40, "", "", 18).gameObject().SetActive(false);
        NamedControl(
            "BuyButton", *popup, -130, -130, 220, 80, "구매", "BUY", [&shop] { shop.BuyButton(); }, 20);
        NamedControl(
            "EndButton", *popup, 130, -130, 220, 80, "닫기", "CLOSE", [&shop] { shop.EndButton(); }, 20);
    }
    shop.ShopInfoOb = tm.PopupShopInfoOb;
    // Labels, chances and ranges are three columns of one table, with the same height, position
    // and text size. Their rows line up as long as the three texts have the same number of lines.
    if (GameObject* info = tm.PopupShopInfoOb.get()) {
        Label("ShopInfoLabels", *info, -170, 30, 220, 200, "", 20);
        Label("ShopInfoChances", *info, -20, 30, 100, 200, "", 20);
        Label("ShopInfoRanges", *info, 160, 30, 240, 200, "", 20);
        Label("ShopInfoNotice", *info, 0, -100, 560, 30, "", 18);
        NamedControl(
            "InfoPopUpClose", *info, 0, -140, 200, 60, "닫기", "CLOSE", [&shop] { shop.InfoPopUpClose(); },
            20);
    }
    // Hangs on the canvas rather than the shop page. The shop stores the panel alone; the ten
    // pictures share one spot and are told apart by the number that ends their names.
    GameObject& ad = Picture("AdRewardOb", canvas, 0, 0, 600, 800, "UI/Panel_AdReward", false).gameObject();
    for (int k = 0; k < 10; ++k)
        Picture("AdRewardOb" + std::to_string(k), ad, 0, 80, 500, 500, "UI/AdReward_" + std::to_string(k), false);
    // Both controls of this panel call onAdRewardBuy, so the number is all that tells them apart:
    // 777 takes the bonus, 0 closes.
    NamedControl(
        "onAdRewardBuy_777", ad, -130, -300, 220, 80, "받기", "TAKE", [&shop] { shop.onAdRewardBuy(777); },
        20);
    NamedControl(
        "onAdRewardBuy_0", ad, 130, -300, 220, 80, "닫기", "CLOSE", [&shop] { shop.onAdRewardBuy(0); }, 20);
    shop.AdRewardOb = ad.ref();
}

}  // namespace

// Fills one layer with the summon animation, the single result, the ten-fold result and the
// controls, and stores the parts that change in rw. Call it once per panel, since it creates a new
// set of objects and overwrites the refs on a second call.
void BuildSummoningScreen(TitleReward& rw) {
    GameObject& panel = rw.gameObject();
    GameObject& layer = Ui("LotteryOb", panel, 0, 0, 720, 1280, false);
    rw.LotteryOb = layer.ref();
    TitleReward* service = &rw;

    GameObject& ani = Ui("LotteryAni", layer, 0, 100, 600, 600, false);
    Picture("LotteryAniBg", ani, 0, 0, 600, 600, "UI/Summon_Bg");
    Ui("LotteryAniModel", ani, 0, 0, 400, 400).AddComponent<engine::SkeletonAnimation>().skeleton = "UI/Summon";
    rw.LotteryAni = ani.ref();

    GameObject& one = Ui("LotteryGet01", layer, 0, 100, 700, 900, false);
    Picture("LotteryGet01Bg", one, 0, 0, 700, 900, "UI/Summon_Result");
    // Name and shard line have a parent of their own, so they can be shown apart from the card.
    GameObject& oneTexts = Ui("LotteryGet01Texts", one, 0, -420, 600, 100);
    Label("LotteryGet01Name", oneTexts, 0, 20, 600, 44, "", 30);
    Label("LotteryGet01Shard", oneTexts, 0, -24, 600, 36, "", 24);
    Picture("LotteryGet01Card", one, 0, -100, 240, 330, "Card/Play_CardOb001", false);
    rw.LotteryGet01 = one.ref();

    GameObject& ten = Ui("LotteryGet10", layer, 0, 300, 700, 900, false);
    // Has no image and no visible part. It keeps the child order equal to that of LotteryGet01:
    // background at 0, texts at 1, cards at 2.
    Ui("LotteryGet10Bg", ten, 0, 0, 10, 10);
    GameObject& texts = Ui("LotteryGet10Texts", ten, 0, 0, 700, 900);
    GameObject& names = Ui("LotteryGet10Names", texts, 0, 0, 700, 900);
    GameObject& lines = Ui("LotteryGet10Shards", texts, 0, 0, 700, 900);
    GameObject& cards = Ui("LotteryGet10Cards", ten, 0, 0, 700, 900, false);
    // Names, shard lines and cards sit under three parents, so a group can be switched as a whole,
    // and child i of each belongs to the same draw. For i = 4 the name is at y -170, the shard
    // line at -200 and the card at -40.
    for (int i = 0; i < 10; ++i) {
        Label("LotteryName" + std::to_string(i), names, kTenX[i], kTenY[i] - 70, 320, 30, "", 20);
        Label("LotteryShard" + std::to_string(i), lines, kTenX[i], kTenY[i] - 100, 320, 28, "", 18);
        Picture("LotteryCard" + std::to_string(i), cards, kTenX[i], kTenY[i] + 60, 110, 150, "Card/Play_CardOb001",
                false);
    }
    rw.LotteryGet10 = ten.ref();

    // The controls belong to the layer, not to a result, so the single and the ten-fold result
    // share them. No count is passed here, unlike on the shop page, so rw itself has to know which
    // summon to repeat.
    NamedControl(
        "SummoningGet", layer, -230, -470, 200, 80, "소환", "SUMMON", [service] { service->SummoningGet(); },
        20);
    NamedControl(
        "ContinueSummoningGet", layer, 0, -470, 200, 80, "연속 소환", "AUTO",
        [service] { service->ContinueSummoningGet(); }, 20);
    NamedControl(
        "SummoningEnd", layer, 230, -470, 200, 80, "닫기", "CLOSE", [service] { service->SummoningEnd(); },
        20);
    // The stop control and the cash count are children of the bar, so they come and go with it.
    GameObject& bar = Picture("ContinueSummoningOb", layer, 0, -570, 700, 90, "UI/Bar_Continue", false).gameObject();
    rw.ContinueSum_CashTxt = Label("ContinueSum_CashTxt", bar, -150, 0, 300, 40, "0", 24);
    NamedControl(
        "ContinueSummoningEnd", bar, 200, 0, 200, 70, "중지", "STOP",
        [service] { service->ContinueSummoningEnd(); }, 20);
    rw.ContinueSummoningOb = bar.ref();
}

// Expects the hub's _TitleShop to be set and adds a new shop component on each call, so it is
// meant to run once per scene.
void BuildShopPage(TitleManager& tm, TitleReward& rw, GameObject& canvas) {
    GameObject* root = tm._TitleShop.get();
    // Without a shop object nothing is built at all, and that includes the pop-ups and the bridge.
    if (root == nullptr) return;
    TitleShopScript& shop = root->AddComponent<TitleShopScript>();
    // Linked before any control exists, so that a press finds both partners in place.
    shop._TitleReward = rw;
    shop._TitleManager = tm;

    shop.GoldTxt = Label("GoldTxt", *root, -280, 480, 130, 30, "0", 20);
    shop.CashTxt = Label("CashTxt", *root, -140, 480, 130, 30, "0", 20);
    shop.ExpTxt = Label("ExpTxt", *root, 0, 480, 130, 30, "0", 20);

    // The menus go into the scroll area if the page has one, otherwise straight onto the page. The
    // tabs below are always put on the page itself, outside the scroll area.
    GameObject* list = battleui::FindDeep(*root, "ShopScroll");
    GameObject& menus = list ? *list : *root;
    const char* kr[4] = {"소환", "보물상자", "상품", "일일상점"};
    const char* en[4] = {"SUMMON", "BOXES", "GOODS", "DAILY"};
    // Index k picks the tab text, the ShopMenu entry and the builder, so a new menu order means
    // changing all of them. Object names count from 1: k = 0 is ShopMenu1.
    for (int k = 0; k < 4; ++k) {
        GameObject& menu = Ui("ShopMenu" + std::to_string(k + 1), menus, 0, -60, 720, 640, k == 0);
        shop.ShopMenu[k] = menu.ref();
        if (k == 0) BuildSummonMenu(shop, rw, menu);
        if (k == 1) BuildBoxMenu(shop, menu);
        if (k == 2) BuildGoodsMenu(shop, menu);
        if (k == 3) BuildDayShopMenu(shop, menu);
    }
    for (int k = 0; k < 4; ++k) {
        engine::Button& tab = NamedControl(
            "onShop_" + std::to_string(k), *root, -270.0f + 180.0f * k, 220, 170, 60, kr[k], en[k],
            [&shop, k] { shop.onShop(k); }, 20);
        // The highlight is given k == 0 just as the menu was, so the first menu and the first
        // highlight start as a pair; a different opening tab needs both changed.
        shop.ShopMenuTap[k] = scenebuild::Decoration("ShopMenuTap" + std::to_string(k + 1), tab.gameObject(), 0,
                                                     -34, 170, 8, "UI/Tab_Highlight", k == 0)
                                  .gameObject()
                                  .ref();
    }

    // The free box on the shop page and the free energy on the events page open the bonus panel.
    // Their controls lie over the feature frames unseen.
    auto overFrame = [&](const char* frame, int n) {
        // A frame that is not found is passed over silently, and that offer then has no control.
        if (GameObject* o = battleui::FindDeep(canvas, frame)) {
            engine::Button& b = NamedControl("ShopBuy_" + std::to_string(n), *o, 0, 0, 150, 110,
                                             [&shop, n] { shop.ShopBuy(n); });
            // Just the colour is cleared. Switching the object off instead would take the press
            // away with the picture.
            if (auto* image = b.gameObject().GetComponent<engine::Image>()) image->color = engine::Color(0, 0, 0, 0);
        }
    };
    overFrame("FreeBox", 45);
    overFrame("FreeEnergy", 300);
    BuildShopPopups(shop, tm, canvas);

    // The scene's one bridge (the play page makes it for offer 90) also pays the shop's offers 10 and 20.
    GameObject* bridgeObject = battleui::FindDeep(canvas, "MobileServicesBridge");
    // An existing bridge is reused so that the handler already set on it is kept; a new object is
    // made when the search finds none.
    if (bridgeObject == nullptr) bridgeObject = &GameObject::Create("MobileServicesBridge", root);
    MobileServicesBridge& bridge = bridgeObject->GetOrAddComponent<MobileServicesBridge>();
    TitleShopScript* payer = &shop;
    // The earlier handler is moved into the new one before the assignment replaces it. Code 10 is
    // paid by the shop, code 90 goes on to the earlier handler, and with no earlier handler it is
    // dropped. Code that later assigns onLobbyOffer without chaining in this way would cut off 10
    // and 20.
    bridge.onLobbyOffer = [payer, others = std::move(bridge.onLobbyOffer)](int code) {
        if (code == 10 || code == 20)
            payer->PayBonusOffer(code);
        else if (others)
            others(code);
    };
    shop.mobileServicesBridge = bridge;
}
