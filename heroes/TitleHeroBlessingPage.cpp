// The blessing tab's scene: tree buttons with their markers, the three trees (twelve lines, 22 nodes each),
// the ranks of the rows with the user-rank bar, the scroll bar, the background, and the node pop-up with its
// texts, icons, badges, seed counts, cost panel and level-up button, every control wired where it is made.
#include "heroes/TitleHeroBlessingPage.h"

#include <string>

#include "core/GameData.h"
#include "core/SceneBuilders.h"
#include "heroes/BlessingTable.h"
#include "heroes/TitleHeroScript.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Widgets.h"

using engine::GameObject;
using scenebuild::Control;
using scenebuild::Decoration;
using scenebuild::Label;
using scenebuild::LocalLabel;
using scenebuild::Ui;

namespace {

using Hero = TitleHeroScript;
using ObjectRefs = std::array<TitleHeroScript::ObjectRef*, blessing::kTrees>;

// Rows of a tree from the top: node 0 alone, then one row for each line; a row's nodes share its line.
constexpr float kTopRowY = 380, kRowStep = 64;
constexpr float kPairX = 130;
float RowY(int line) { return kTopRowY - kRowStep * static_cast<float>(line + 1); }
// Where node k stands in its row: alone in the middle, or left and right of a pair.
float NodeX(int k) {
    const auto& nodes = blessing::Nodes();
    const int line = nodes[static_cast<size_t>(k)].line;
    const bool before = k > 0 && nodes[static_cast<size_t>(k - 1)].line == line;
    const bool after = k + 1 < blessing::kNodes && nodes[static_cast<size_t>(k + 1)].line == line;
    return before ? kPairX : after ? -kPairX : 0;
}

// Line k joins the row above to the row of the nodes that light it. A single line is one bar whose child 0 is
// its highlight; a forked line holds two branch bars, each with its highlight as child 0.
void BuildLines(GameObject& tree) {
    GameObject& lines = Ui("BlessingLines", tree, 0, 0, 600, 900);
    for (int line = 0; line < blessing::kLines; ++line) {
        const std::string id = std::to_string(line);
        const float y = RowY(line) + kRowStep / 2;
        if (!blessing::LineForks(line)) {
            GameObject& bar = Decoration("BlessingLine" + id, lines, 0, y, 12, 16, "UI/Blessing_Line").gameObject();
            Decoration("BlessingLineOn" + id, bar, 0, 0, 12, 16, "UI/Blessing_LineOn", false);
            continue;
        }
        GameObject& fork = Ui("BlessingLine" + id, lines, 0, y, 300, 16);
        for (int b = 0; b < 2; ++b) {
            const std::string bid = id + "_" + std::to_string(b);
            GameObject& branch = Decoration("BlessingBranch" + bid, fork, b == 0 ? -kPairX : kPairX, 0, 12, 16,
                                            "UI/Blessing_Line").gameObject();
            Decoration("BlessingLineOn" + bid, branch, 0, 0, 12, 16, "UI/Blessing_LineOn", false);
        }
    }
}

// Node k: its open marker (a halo behind the button), its button bound to the node's code, its level label.
void BuildNodes(Hero& h, GameObject& tree, int treeIndex) {
    GameObject& nodes = Ui("BlessingNodes", tree, 0, 0, 600, 900);
    const GameData& data = GameData::Instance();
    for (int k = 0; k < blessing::kNodes; ++k) {
        const blessing::Node& node = blessing::Nodes()[static_cast<size_t>(k)];
        const int code = node.code, stat = blessing::StatOf(code);
        const std::string id = std::to_string(k);
        GameObject& holder = Ui("BlessingNode" + id, nodes, NodeX(k), node.line < 0 ? kTopRowY : RowY(node.line), 210, 62);
        Decoration("BlessingNodeOpen" + id, holder, 0, 0, 210, 62, "UI/Blessing_NodeOpen", false);
        engine::Button& control = Control("PopUp_Blessing_" + std::to_string(code), holder, 0, 0, 196, 52,
                                          "UI/Blessing_Node0" + std::to_string(stat), [&h, code] { h.PopUp_Blessing(code); });
        control.interactable = false;  // until the tree is drawn and finds the node open
        GameObject& button = control.gameObject();
        Label("BlessingNodeName" + id, button, -20, 0, 150, 44, data.BlessingIconNameSet(blessing::NameId(code, treeIndex)), 18);
        Label("BlessingNodeLv" + id, holder, 70, 0, 70, 40, "", 18);
    }
}

void BuildTrees(Hero& h, GameObject& layer) {
    h.Blessing_Bg = Decoration("Blessing_Bg", layer, 0, -30, 720, 940, "UI/Blessing_Bg");
    static constexpr const char* kKr[blessing::kTrees] = {"인간", "엘프", "수인"};
    static constexpr const char* kEn[blessing::kTrees] = {"Human", "Elf", "Werebeast"};
    static constexpr const char* kMarkers[blessing::kTrees] = {"BlessingTapHOb", "BlessingTapEOb", "BlessingTapFOb"};
    static constexpr const char* kTrees[blessing::kTrees] = {"Blessing_HOb", "Blessing_EOb", "Blessing_BOb"};
    ObjectRefs markers = {&h.BlessingTapHOb, &h.BlessingTapEOb, &h.BlessingTapFOb};
    ObjectRefs trees = {&h.Blessing_HOb, &h.Blessing_EOb, &h.Blessing_BOb};
    for (int t = 0; t < blessing::kTrees; ++t) {
        GameObject& button = Control("onBlessing_" + std::to_string(t), layer, -220.0f + 220 * t, 445, 200, 56,
                                     "UI/Btn_onBlessing", [&h, t] { h.onBlessing(t); })
                                 .gameObject();
        *markers[t] = Decoration(kMarkers[t], button, 0, 0, 206, 62, "UI/Blessing_TapOn", false).gameObject().ref();
        LocalLabel("onBlessingTxt" + std::to_string(t), button, 0, 0, 200, 40, kKr[t], kEn[t], 24);
        GameObject& tree = Ui(kTrees[t], layer, 0, 0, 600, 900, false);
        BuildLines(tree);
        BuildNodes(h, tree, t);
        *trees[t] = tree.ref();
    }

    // The ranks the rows need beside the tree; below it the user rank from 15 to 75.
    for (int line = -1; line < blessing::kLines; ++line) {
        int rank = 0;
        for (const blessing::Node& node : blessing::Nodes())
            if (node.line == line) rank = node.userRank;
        Label("BlessingRankTxt" + std::to_string(line + 1), layer, -290, line < 0 ? kTopRowY : RowY(line), 50, 30,
              std::to_string(rank), 16);
    }
    GameObject& rankBar = Decoration("Blessing_rankBar", layer, 0, -455, 520, 22, "UI/Blessing_RankBar").gameObject();
    engine::Slider& slider = rankBar.AddComponent<engine::Slider>();
    slider.minValue = 0;
    slider.maxValue = 60;
    slider.wholeNumbers = true;
    h.Blessing_rankBar = slider;
    Label("BlessingRankMinTxt", layer, -290, -455, 50, 30, "15", 16);
    Label("BlessingRankMaxTxt", layer, 290, -455, 50, 30, "75", 16);
    GameObject& scroll = Decoration("Blessing_scrollbar", layer, 330, kTopRowY - 6 * kRowStep, 12, 12 * kRowStep,
                                    "UI/Blessing_Scrollbar")
                             .gameObject();
    h.Blessing_scrollbar = scroll.AddComponent<engine::Scrollbar>();
}

void BuildPopup(Hero& h, GameObject& canvas) {
    h.B_PopUp_Bg = scenebuild::Picture("B_PopUp_Bg", canvas, 0, 0, 720, 1280, "UI/Popup_Shade", false).gameObject().ref();
    GameObject& pop = scenebuild::Picture("B_PopUp_UpOb", canvas, 0, 0, 640, 880, "UI/Popup_Blessing", false).gameObject();
    h.B_PopUp_UpOb = pop.ref();
    for (int t = 0; t < blessing::kTrees; ++t)
        h.BlessingBadgeOb[static_cast<size_t>(t)] =
            Decoration("BlessingBadgeOb" + std::to_string(t), pop, -250, 380, 70, 70, "UI/Blessing_Badge0" + std::to_string(t), false)
                .gameObject()
                .ref();
    h.BlessingNameTxt = Label("BlessingNameTxt", pop, 0, 380, 420, 44, "", 28);
    for (int k = 0; k < blessing::kStatIcons; ++k)
        h.BlessingIconOb[static_cast<size_t>(k)] =
            Decoration("BlessingIconOb" + std::to_string(k), pop, 0, 270, 110, 110, "UI/Blessing_Icon0" + std::to_string(k), false)
                .gameObject()
                .ref();
    h.BlessingLvTxt = Label("BlessingLvTxt", pop, 160, 270, 120, 40, "", 24);
    h.BlessingIconNameTxt = Label("BlessingIconNameTxt", pop, 0, 195, 400, 36, "", 22);
    h.BlessingInfoTxt = Label("BlessingInfoTxt", pop, 0, 140, 580, 60, "", 20);
    h.BlessingLvUpSetTxt = Label("BlessingLvUpSetTxt", pop, -200, 30, 200, 110, "", 22);
    h.BlessingNowTxt = Label("BlessingNowTxt", pop, 0, 30, 160, 110, "", 22);
    Decoration("BlessingArrowOb", pop, 100, 30, 40, 40, "UI/Icon_Arrow");
    h.BlessingNextTxt = Label("BlessingNextTxt", pop, 200, 30, 160, 110, "", 22);
    for (int t = 0; t < blessing::kTrees; ++t) {
        const float x = -200.0f + 200 * t;
        Decoration("BlessingSeedCountIcon" + std::to_string(t), pop, x - 50, -90, 40, 40,
                   "Icon/Common_Cash_Seed0" + std::to_string(t + 1));
        h.BlessingSeedTxt[static_cast<size_t>(t)] = Label("BlessingSeedTxt" + std::to_string(t), pop, x + 20, -90, 110, 36, "0", 22);
    }
    GameObject& cost = Ui("BlessingCostOb", pop, 0, -200, 600, 70);
    h.BlessingCostOb = cost.ref();
    for (int t = 0; t < blessing::kTrees; ++t)
        h.BlessingSeedIconOb[static_cast<size_t>(t)] =
            Decoration("BlessingSeedIconOb" + std::to_string(t), cost, -220, 0, 44, 44,
                       "Icon/Common_Cash_Seed0" + std::to_string(t + 1), false)
                .gameObject()
                .ref();
    h.BlessingMoney1Txt = Label("BlessingMoney1Txt", cost, -130, 0, 120, 40, "", 24);
    Decoration("BlessingExpIcon", cost, 20, 0, 44, 44, "Icon/Common_Cash_Exp");
    h.BlessingMoney2Txt = Label("BlessingMoney2Txt", cost, 150, 0, 200, 40, "", 24);
    GameObject& lvUp = Control("BlessingLvUp", pop, 0, -320, 240, 80, "UI/Btn_BlessingLvUp", [&h] { h.BlessingLvUp(); })
                           .gameObject();
    LocalLabel("BlessingLvUpTxt", lvUp, 0, 0, 240, 44, "레벨업", "Level Up", 26);
    h.BlessingLvUpOb = lvUp.ref();
    Control("PopUp_Closed", pop, 280, 400, 70, 70, "UI/Btn_PopUp_Closed", [&h] { h.PopUp_Closed(); });
}

}  // namespace

void BuildBlessingPage(TitleHeroScript& h, GameObject& layer, GameObject& canvas) {
    BuildTrees(h, layer);
    BuildPopup(h, canvas);
}
