// The lobby scenery: the 200 monster lists and their rules, the list a stage shows, the heroes' formation,
// the monsters' scale, walk and death, and the heroes' attack poses.
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "lobby/SceneryMonsterLists.h"
#include "lobby/TitleArmy.h"
#include "lobby/TitleEnemy.h"
#include "lobby/TitleMonster.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Skeleton.h"
#include "tests/lobby/LobbyFixture.h"
#include "units/MonsterTable.h"

namespace {

using scenerylists::List;
using List7 = scenerylists::MonsterList;

// One row for each chapter of 20 lists. The order matters: kinds stand as they first appear in the
// chapter, and the fourth is the one kept for the end of every fifth list.
const std::vector<std::vector<int>> kRosters = {
    {112, 113, 114, 117, 9, 3, 115, 116}, {3, 111, 4, 77, 40, 43, 44},   {35, 10, 53, 37, 36, 34, 67},
    {41, 25, 26, 27, 108, 42, 77},        {18, 19, 60, 132, 61, 22, 20}, {9, 51, 95, 97, 96, 83, 102},
    {106, 117, 28, 30, 29, 64, 107},      {85, 86, 103, 73, 74, 87, 75}, {13, 39, 38, 15, 56, 14, 68},
    {6, 88, 31, 33, 32, 71, 76},
};

}  // namespace

TEST(SceneryMonsterLists, KeepTheirRostersAndRows) {
    const std::map<int, List7> telling = {
        {1, {112, 112, 112, 112, 112, 112, 112}}, {2, {112, 113, 112, 113, 112, 113, 112}},
        {4, {112, 113, 114, 112, 113, 114, 112}}, {5, {112, 113, 114, 112, 113, 114, 117}},
        {20, {112, 113, 114, 115, 116, 117, 117}}, {21, {3, 3, 3, 3, 3, 3, 3}},
        {62, {41, 25, 41, 25, 41, 25, 25}},       {100, {18, 19, 22, 20, 60, 61, 132}},
        {101, {9, 9, 9, 9, 9, 9, 9}},             {200, {6, 88, 71, 76, 31, 32, 33}},
    };
    for (auto& [n, row] : telling) EXPECT_EQ(List(n), row) << "list " << n;

    // The binary search below relies on this list being sorted.
    const auto kinds = MonsterTable::Kinds();
    for (int c = 0; c < 10; ++c) {
        const std::vector<int>& roster = kRosters[c];
        const int fourth = roster[3];
        std::vector<int> seen;  // kinds in order of first appearance
        for (int j = 1; j <= 20; ++j) {
            // Chapter index 0 covers lists 1 to 20, and index 9 covers 181 to 200.
            const int n = 20 * c + j;
            const List7& l = List(n);
            if (j == 1) {
                // A chapter opens with a list of its first kind alone, in all seven places.
                EXPECT_EQ(std::count(l.begin(), l.end(), roster[0]), 7) << "list " << n;
            }
            const bool ending = j % 5 == 0;
            // Comparing the two booleans checks both directions: list 5 must end with 117, and
            // list 4 must not.
            EXPECT_EQ(l.back() == fourth, ending) << "list " << n;
            for (int k : l) {
                EXPECT_NE(std::find(roster.begin(), roster.end(), k), roster.end()) << "list " << n << " kind " << k;
                EXPECT_TRUE(std::binary_search(kinds.begin(), kinds.end(), k)) << k;
                if (!ending) {
                    // In the other lists the fourth kind may not stand in any place, not just the
                    // last.
                    EXPECT_NE(k, fourth) << "list " << n;
                }
                if (std::find(seen.begin(), seen.end(), k) == seen.end()) seen.push_back(k);
            }
        }
        // Equality also proves that each roster kind is used somewhere in the chapter.
        EXPECT_EQ(seen, roster) << "chapter " << c + 1;
    }

    // 197 different lists: only 7 and 8, 51 and 54, 68 and 74 are the same.
    std::set<List7> distinct;
    // The set drops repeats, so the three equal pairs leave 200 - 3 = 197.
    for (int n = 1; n <= scenerylists::kLists; ++n) distinct.insert(List(n));
    EXPECT_EQ(distinct.size(), 197u);
    EXPECT_EQ(List(7), List(8));
    EXPECT_EQ(List(51), List(54));
    EXPECT_EQ(List(68), List(74));
}

TEST(SceneryMonsterLists, ListByLastStage) {
    // Stages up to 600 go round the 200 lists, so 201 and 401 give list 1 and 599 gives 199.
    // Beyond 600 the last list stays, and stages below 1 use the first.
    for (auto [stage, list] : std::vector<std::pair<int, int>>{{1, 1},     {201, 1},   {401, 1},  {200, 200},
                                                               {400, 200}, {600, 200}, {601, 200}, {0, 1},
                                                               {-3, 1},    {35, 35},   {599, 199}, {9999, 200}})
        EXPECT_EQ(scenerylists::ListNumber(stage), list) << stage;
}

class LobbySceneryTest : public LobbyTest {
  protected:
    TitleMonster& scenery() { return *engine::GameObject::Find("TitleMonster")->GetComponent<TitleMonster>(); }
    void Reload() {
        eng.scenes().LoadScene("TitleScene");
        eng.Step(kFrame);
        eng.Step(kFrame);
    }
    // Makes a monster of the given kind by hand, without waiting for the scenery to bring one. The
    // reference is valid only until the monster is destroyed.
    TitleEnemy& NewMonster(int kind, int walkEnd) {
        // Scripted before initMon, which draws the walk's end from the random source: index 2
        // leads to x = 130.
        eng.random().Script({static_cast<double>(walkEnd)});
        engine::GameObject& o = engine::Instantiate(TitleMonster::kMonsterTemplate, engine::Vector3{320, 200, -1});
        o.transform().SetParent(&scenery().transform());
        // Set after the parent, so that the position counts from the scenery and not from the
        // world origin.
        o.transform().SetLocalPosition({270, 300, -1});
        TitleEnemy& e = *o.GetComponent<TitleEnemy>();
        e.initMon(kind);
        return e;
    }
};

TEST_F(LobbySceneryTest, TheStageListIsTakenWhenTheLobbyStarts) {
    for (auto [stage, list] : std::vector<std::pair<int, int>>{{601, 200}, {222, 22}, {5, 5}}) {
        SetStore("LastStage", stage);
        Reload();
        // The scenery keeps the real stage, 601, although the list number stops at 200.
        EXPECT_EQ(scenery().LastStage, stage);
        EXPECT_EQ(scenery().monNumA, List(list)) << stage;
    }
}

TEST_F(LobbySceneryTest, FormationSkipsEmptySlotsAndANewTeamReplacesIt) {
    // The selected team is in the plain store, the hero slots in the scrambled one. A slot key is
    // made of the team and the place, as in HeroSlot2_4.
    core::Plain().SetInt("SelectTeam", 2);
    SetStore("HeroSlot2_0", 1);
    SetStore("HeroSlot2_2", 52);
    SetStore("HeroSlot2_4", 103);
    // Belongs to team 3, so it must not fill place 1 while team 2 is shown.
    SetStore("HeroSlot3_1", 2);
    scenery().armyStart();
    eng.Step(kFrame);
    TitleMonster& m = scenery();
    // Counts the places, the two empty ones included, not the three heroes.
    EXPECT_EQ(m.countNum, 5);
    const std::map<int, std::pair<int, engine::Vector3>> placed = {
        {0, {1, {-55, 265, -0.1f}}}, {2, {52, {-150, 225, -0.2f}}}, {4, {103, {-250, 225, -0.2f}}}};
    for (int p = 0; p < 5; ++p) {
        engine::GameObject* o = m.armyObj(p).get();
        auto it = placed.find(p);
        // Stops on a mismatch, because the lines below read the expected entry through the
        // iterator.
        ASSERT_EQ(o != nullptr, it != placed.end()) << "place " << p;
        if (!o) continue;
        TitleArmy& a = *o->GetComponent<TitleArmy>();
        EXPECT_EQ(a.heroNum, it->second.first);
        EXPECT_FALSE(a.moveOk);
        // The walk starts one world unit left of and half a unit below the place.
        const engine::Vector3 w = m.transform().TransformPoint(it->second.second);
        EXPECT_NEAR(a.moveTarget.x, w.x, 1e-4);
        EXPECT_NEAR(a.moveTarget.y, w.y, 1e-4);
        // Slightly less than the full unit, since the hero has already walked for a frame.
        EXPECT_LT(o->transform().position().x, w.x - 0.9f);
        engine::GameObject* model = a.skeletonAnimation.get();
        EXPECT_EQ(model->GetComponent<engine::SkeletonAnimation>()->current(0), "MV");
        EXPECT_FLOAT_EQ(model->transform().localScale().x, -0.8f);
        EXPECT_EQ(model->GetComponent<engine::SkeletonAnimation>()->sortingOrder, 2);
    }
    // At 2 units a second the walk of about 1.12 units is over in 0.6 s: the hero stands.
    Run(0.6f);
    TitleArmy& first = *m.armyObj(0)->GetComponent<TitleArmy>();
    EXPECT_TRUE(first.moveOk);
    EXPECT_EQ(first.skeletonAnimation->GetComponent<engine::SkeletonAnimation>()->current(0), "ST");

    // Another team: the standing heroes go, the new team walks in.
    engine::Ref<engine::GameObject> old = m.armyObj(0);
    core::Plain().SetInt("SelectTeam", 3);
    m.armyStart();
    eng.Step(kFrame);
    EXPECT_FALSE(old);
    // Place 0 was filled in team 2 but is empty in team 3, so nothing of the old team may remain
    // there.
    EXPECT_EQ(m.armyObj(0).get(), nullptr);
    ASSERT_NE(m.armyObj(1).get(), nullptr);
    EXPECT_EQ(m.armyObj(1)->GetComponent<TitleArmy>()->heroNum, 2);
}

TEST_F(LobbySceneryTest, MonsterScaleByKindAndDeathAtTheWalkEnd) {
    for (auto [kind, scale] : std::vector<std::pair<int, float>>{{13, 0.5f}, {3, 0.05f}}) {
        TitleEnemy& e = NewMonster(kind, 0);
        EXPECT_FLOAT_EQ(e.tempMonObj->transform().localScale().x, scale) << kind;
        EXPECT_FLOAT_EQ(e.tempMonObj->transform().localScale().z, scale) << kind;
        EXPECT_EQ(e.tempMonObj->GetComponent<engine::SkeletonAnimation>()->sortingOrder, 3);
        // Removed so that the next case does not share the scene with it.
        engine::Destroy(e.gameObject());
    }
    // End (130, 250): 150.7 units away at 100 a second is 1.51 s; gone 0.8 s after it arrives.
    TitleEnemy& e = NewMonster(112, 2);
    // The handle is needed for the last checks, when e itself no longer refers to a living object.
    engine::Ref<engine::GameObject> mon = e.gameObject().ref();
    EXPECT_EQ(e.tanTarget.x, 130);
    // In whole frames the four runs end at about 1.45, 1.56, 2.27 and 2.42 s. They enclose the
    // arrival at 1.51 s and the removal at about 2.31 s.
    Run(1.45f);
    EXPECT_EQ(e.MonState, 0);
    Run(0.1f);
    EXPECT_EQ(e.MonState, 1);
    EXPECT_EQ(e.tempMonObj->GetComponent<engine::SkeletonAnimation>()->current(0), "DT");
    Run(0.7f);
    EXPECT_TRUE(mon);
    Run(0.15f);
    EXPECT_FALSE(mon);
}

TEST_F(LobbySceneryTest, HeroesStrikeAtAMonsterOnlyWhenOneIsThere) {
    core::Plain().SetInt("SelectTeam", 1);
    SetStore("HeroSlot1_0", 1);
    scenery().armyStart();
    scenery().regenTime = -100;  // no monster of the driver's own
    // Longer than the walk to the place, which takes about 0.56 s, so the hero stands before the
    // attack.
    Run(1.0f);
    TitleArmy& hero = *scenery().armyObj(0)->GetComponent<TitleArmy>();
    auto& model = *hero.skeletonAnimation->GetComponent<engine::SkeletonAnimation>();
    ASSERT_TRUE(hero.moveOk);
    // Called directly, so the test does not depend on when the hero's own timer fires.
    hero.Attack();
    EXPECT_EQ(hero.target.get(), nullptr);
    EXPECT_EQ(model.current(0), "ST");
    // Finding no target must not end the cycle: the next attempt is already scheduled.
    EXPECT_TRUE(hero.IsInvoking("Attack"));

    TitleEnemy& mon = NewMonster(3, 1);
    // Gives the new monster a frame in the scene before the hero looks for a target.
    eng.Step(kFrame);
    hero.Attack();
    // A missing target becomes null here, so the check fails instead of crashing.
    EXPECT_EQ(hero.target.get() ? &hero.target->gameObject() : nullptr, &mon.gameObject());
    EXPECT_EQ(model.current(0), "AK");
    EXPECT_FLOAT_EQ(model.timeScale, 2);
    EXPECT_FLOAT_EQ(hero.skeletonAnimation->transform().localScale().x, -1);  // facing right, at full size
}
