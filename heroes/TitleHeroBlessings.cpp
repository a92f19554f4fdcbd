// The hero page's blessing tab: the three trees drawn with their unlocks by user rank and levels, the node
// pop-up with its values and price, and the level-up paid in seeds and hero experience.
#include <algorithm>

#include "battle/BattleUi.h"
#include "core/GameData.h"
#include "core/Stores.h"
#include "heroes/BlessingTable.h"
#include "heroes/TitleHeroScript.h"
#include "lobby/LobbyUi.h"
#include "lobby/TitleManager.h"
#include "lobby/TitleReward.h"
#include "platform/engine/Format.h"

using battleui::Child;
using battleui::SetText;
using battleui::Show;
using lobbyui::Flash;
using lobbyui::Se;
using lobbyui::SetInteractable;
using lobbyui::Stored;

namespace {

// Guards every use of a tree number as an index into the three-entry arrays below.
bool ValidTree(int tree) { return tree >= 0 && tree < blessing::kTrees; }
// Linear search by node code, null when no node has it. Both callers use it only to test that a
// code exists.
const blessing::Node* FindNode(int code) {
    for (const blessing::Node& node : blessing::Nodes())
        if (node.code == code) return &node;
    return nullptr;
}
// Stats count from 1 but the array from 0, so stat 3 is kept at index 2.
std::array<int, blessing::kStats> TreeLevels(int tree) {
    std::array<int, blessing::kStats> levels{};
    for (int s = 1; s <= blessing::kStats; ++s) levels[static_cast<size_t>(s - 1)] = Stored(blessing::LevelKey(tree, s));
    return levels;
}
// A seed count of the pop-up: "{0:#,###}", or "0" below 1.
std::string SeedCount(int v) { return v < 1 ? "0" : engine::format::Thousands(v); }

}  // namespace

// Switches the tab to a tree. The markers are cleared before the number is checked, so an invalid
// one leaves no marker lit and the trees as they were.
void TitleHeroScript::onBlessing(int num) {
    Se("IE001");
    // The order must match the tree numbers, as num indexes this array directly.
    const ObjectRef* markers[blessing::kTrees] = {&BlessingTapHOb, &BlessingTapEOb, &BlessingTapFOb};
    for (const ObjectRef* marker : markers) Show(*marker, false);
    if (!ValidTree(num)) return;
    Show(*markers[num], true);
    BlessingSetting(num);
}

// A tree object holds its twelve lines (child 0) and its 22 nodes (child 1). A single line's highlight is
// its child 0; a forked line holds two branches, each with its highlight as child 0. A node holds its open
// marker, its button and its level label, in that order.
void TitleHeroScript::BlessingSetting(int num) {
    // Draws one tree from the stored user rank and stat levels. It runs on a tab change and again
    // after each level-up, so it must first undo whatever the last drawing lit.
    if (!ValidTree(num)) return;
    const int userRank = Stored("UserRank");
    // The bar's 0 to 60 stands for user ranks 15 to 75: rank 40 sets 25, rank 10 is held at 0 and
    // rank 80 at 60.
    if (engine::Slider* bar = Blessing_rankBar.get()) bar->SetValue(static_cast<float>(std::clamp(userRank - 15, 0, 60)));
    const ObjectRef* trees[blessing::kTrees] = {&Blessing_HOb, &Blessing_EOb, &Blessing_BOb};
    for (int t = 0; t < blessing::kTrees; ++t)
        if (t != num) Show(*trees[t], false);
    // PopUp_Blessing and BlessingLvUp take their tree from this field, so a tree has to be drawn
    // before a node can be opened.
    selectBlessing = num;
    if (engine::Image* bg = Blessing_Bg.get()) {
        const auto c = blessing::TreeColour(num);
        bg->color = engine::Color(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f);
    }
    const auto levels = TreeLevels(num);
    engine::GameObject* tree = trees[num]->get();
    Show(tree, true);
    engine::GameObject* lines = Child(tree, {0});
    engine::GameObject* nodes = Child(tree, {1});
    // A branch below 0 means a single line, whose highlight sits one level higher than that of a
    // forked line.
    auto highlight = [lines](int line, int branch) {
        return branch < 0 ? Child(lines, {line, 0}) : Child(lines, {line, branch, 0});
    };
    // Everything is switched off in full passes before anything is lit. Nodes can share a line, so
    // in a single pass a locked node could put out a highlight its neighbour had just lit.
    for (int line = 0; line < blessing::kLines; ++line) {
        if (blessing::LineForks(line)) {
            Show(highlight(line, 0), false);
            Show(highlight(line, 1), false);
        } else {
            Show(highlight(line, -1), false);
        }
    }
    for (int k = 0; k < blessing::kNodes; ++k) {
        Show(Child(nodes, {k, 0}), false);
        SetInteractable(Child(nodes, {k, 1}), false);
    }
    for (int k = 0; k < blessing::kNodes; ++k) {
        const blessing::Node& node = blessing::Nodes()[static_cast<size_t>(k)];
        // A locked node is skipped whole, so its level label keeps the text it had.
        if (!blessing::Unlocked(node, userRank, levels)) continue;
        Show(Child(nodes, {k, 0}), true);
        SetInteractable(Child(nodes, {k, 1}), true);
        if (node.line >= 0) Show(highlight(node.line, node.branch), true);
        const int level = levels[static_cast<size_t>(blessing::StatOf(node.code) - 1)];
        SetText(Child(nodes, {k, 2}), "Lv. " + std::to_string(blessing::InBandLevel(node.code, level)));
        // Set again for each unlocked node, so the bar ends at the position of the last unlocked
        // one in table order.
        if (engine::Scrollbar* bar = Blessing_scrollbar.get()) bar->SetValue(node.scroll);
    }
}

// Fills the pop-up for the node with code num in the selected tree. It also records the node and
// its price in selectBlessingNum, BlessingMoney1 and BlessingMoney2, which BlessingLvUp later
// relies on.
void TitleHeroScript::PopUp_Blessing(int num) {
    if (!FindNode(num) || !ValidTree(selectBlessing)) {
        Se("IE007");
        return;
    }
    selectBlessingNum = num;
    Se("IE001");
    Show(B_PopUp_Bg, true);
    Show(B_PopUp_UpOb, true);
    for (int t = 0; t < blessing::kTrees; ++t)
        SetText(BlessingSeedTxt[static_cast<size_t>(t)], SeedCount(Stored(blessing::SeedKey(t))));
    // All icons are hidden first, as only the one for this stat and tree is shown further down.
    // The cost panel and button start visible and are hidden again by the cases that allow no
    // level-up.
    for (const ObjectRef& icon : BlessingIconOb) Show(icon, false);
    Show(BlessingCostOb, true);
    Show(BlessingLvUpOb, true);

    const int tree = selectBlessing;
    const int stat = blessing::StatOf(num);
    const int level = Stored(blessing::LevelKey(tree, stat));
    // The stored level belongs to the stat; c is the part of it that falls in this node's band,
    // and n is the level the next payment would reach.
    const int c = blessing::InBandLevel(num, level);
    const int n = c + 1;
    const GameData& data = GameData::Instance();
    const int nameId = blessing::NameId(num, tree);
    SetText(BlessingInfoTxt, data.BlessingInfoSet(blessing::InfoId(stat, tree)));
    SetText(BlessingNameTxt, data.BlessingNameSet(nameId));
    SetText(BlessingIconNameTxt, data.BlessingIconNameSet(nameId));
    SetText(BlessingLvUpSetTxt, data.BlessingLvUpSet(nameId));
    SetText(BlessingLvTxt, "Lv. " + std::to_string(c));
    SetText(BlessingNowTxt, std::to_string(c) + "\n" + blessing::ValueText(num, tree, c));
    SetText(BlessingNextTxt, std::to_string(n) + "\n" + blessing::ValueText(num, tree, n));
    Show(BlessingIconOb[static_cast<size_t>(blessing::IconIndex(stat, tree))], true);
    // With a band of 10, c = 10 makes n = 11 and the node is full. This must come after the
    // next-value text is set, since it overwrites it.
    if (n > blessing::BandSize(stat)) {
        Show(BlessingCostOb, false);
        Show(BlessingLvUpOb, false);
        SetText(BlessingNextTxt, "MAX\nMAX");
    } else if (!blessing::Levelable(num, level)) {
        // The stat has not reached this band yet: the node shows level 0 and cannot be levelled.
        Show(BlessingCostOb, false);
        Show(BlessingLvUpOb, false);
    }
    for (int t = 0; t < blessing::kTrees; ++t) {
        Show(BlessingBadgeOb[static_cast<size_t>(t)], t == tree);
        Show(BlessingSeedIconOb[static_cast<size_t>(t)], t == tree);
    }
    // The price is worked out even when its panel is hidden, so the two fields never keep the
    // price of a node opened earlier.
    const blessing::Price price = blessing::NextPrice(num, n);
    BlessingMoney1 = price.seeds;
    BlessingMoney2 = price.exp;
    SetText(BlessingMoney1Txt, std::to_string(BlessingMoney1));
    SetText(BlessingMoney2Txt, engine::format::Thousands(BlessingMoney2));
}

// Charges the price recorded by PopUp_Blessing but reads balances and level afresh. All checks
// come before the first write, so a refusal changes nothing.
void TitleHeroScript::BlessingLvUp() {
    const int tree = selectBlessing;
    if (!ValidTree(tree) || !FindNode(selectBlessingNum)) {
        Se("IE007");
        return;
    }
    const std::string seedKey = blessing::SeedKey(tree);
    // The level is stored by tree and stat, not by node, so nodes of one stat in a tree share this
    // single count.
    const std::string levelKey = blessing::LevelKey(tree, blessing::StatOf(selectBlessingNum));
    const int exp = Stored("Exp");
    const int seeds = Stored(seedKey);
    const int level = Stored(levelKey);
    // A price of nothing or less, or a stat outside the node's band, is never levelled.
    if (BlessingMoney1 <= 0 || BlessingMoney2 <= 0 || !blessing::Levelable(selectBlessingNum, level)) {
        Se("IE007");
        return;
    }
    if (seeds < BlessingMoney1 || exp < BlessingMoney2) {
        Se("IE007");
        // Only one label flashes; when both are short it is the seeds.
        Flash(seeds < BlessingMoney1 ? BlessingMoney1Txt.get() : BlessingMoney2Txt.get());
        return;
    }
    auto& store = core::Scrambled();
    store.SetInt(seedKey, seeds - BlessingMoney1);
    // As with gold in ArtifactRankLvUp, experience is taken by one route only, never both.
    if (TitleReward* reward = _TitleReward.get())
        reward->GetExp(-BlessingMoney2);
    else
        core::AddInt("Exp", -BlessingMoney2);
    store.SetInt(levelKey, level + 1);
    Se("PE002");
    LevelUpEffect(B_PopUp_UpOb.get(), {0, 280, -1});
    if (TitleManager* hub = _TitleManager.get()) {
        hub->Server_Money = true;
        hub->Server_HeroArti = true;
    }
    // Reopening the node recomputes its values and the recorded price for the new level; without
    // it the next press would pay the old price. The tree is then redrawn because the raised level
    // can unlock further nodes.
    PopUp_Blessing(selectBlessingNum);
    BlessingSetting(selectBlessing);
}
