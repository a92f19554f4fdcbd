// Tests of the gate and the blocker towers: hit points, stars, the defeat, the periodic attack, the fall.
#include <string>
#include <vector>

#include "battle/Tower.h"
#include "battle/TowerClick.h"
#include "core/PhysicsLayers.h"
#include "platform/engine/Physics2D.h"
#include "tests/battle/BattleFixture.h"
#include "units/IDamageable.h"
#include "units/tanScript.h"

namespace {

// A monster that only records the hits it takes.
class TestMonster : public engine::Behaviour, public IDamageable {
  public:
    // Damage only appends here, so the monster has no hit points to lose and the count keeps
    // growing with each attack that reaches it.
    std::vector<std::pair<float, int>> hits;
    void Damage(float damageTaken, int state) override { hits.emplace_back(damageTaken, state); }
};

class TowerTest : public BattleTest {
  protected:
    // Looks the gate up afresh by its tag on each call, so it needs a launched battle; neither the
    // object nor the component is checked for null.
    static Tower& Gate() { return *engine::GameObject::FindWithTag("Goddess")->GetComponent<Tower>(); }

    static TestMonster& Monster(float x, float y) {
        engine::GameObject& o = engine::GameObject::Create("TestMonster");
        o.tag = "Enemy";
        o.SetLayer(layers::kMonster);
        o.transform().SetLocalPosition({x, y, 0});
        auto& box = o.AddComponent<engine::BoxCollider2D>();
        // Half of 0.4 reaches out on each side, so a monster at x 0.5 covers x 0.3 to 0.7.
        box.size = {0.4f, 0.4f};
        box.isTrigger = true;
        return o.AddComponent<TestMonster>();
    }
    // The blocker placed last.
    static Tower* Blocker() {
        // Relies on the tag search listing objects in the order they were placed; null tells the
        // caller that no tower stands.
        std::vector<engine::GameObject*> towers = engine::GameObject::FindGameObjectsWithTag("Tower");
        return towers.empty() ? nullptr : towers.back()->GetComponent<Tower>();
    }
};

TEST_F(TowerTest, GateHitsLowerTheStarsAndItsFallLosesTheBattle) {
    GameManager& gm = Launch(6);
    Tower& gate = Gate();
    ASSERT_EQ(gate.TowerNum, 666);
    EXPECT_EQ(gate.currentHP, 5);
    EXPECT_EQ(gm.ClearStar, 3);

    // The gate starts at 5 hit points with 3 stars: the first hit already costs a star, 4 and 3
    // points both keep 2 stars, and 2 and 1 keep the last one.
    const struct {
        float hp;
        int stars;
        const char* text;
    } steps[] = {{4, 2, "4"}, {3, 2, "3"}, {2, 1, "2"}, {1, 1, "1"}};
    for (const auto& step : steps) {
        gate.Damage(1, HitNormal);
        EXPECT_EQ(gate.currentHP, step.hp);
        EXPECT_EQ(gm.ClearStar, step.stars);
        EXPECT_EQ(TextOf(gate.HpText), step.text);
        EXPECT_FALSE(gm.gameOverOn);
    }
    Frames(1);
    EXPECT_TRUE(Played("etfx_target_hit"));

    // One point is left, so this hit would reach -0.5; both the value and the label must stop at
    // 0.
    gate.Damage(1.5f, HitNormal);
    EXPECT_EQ(gate.currentHP, 0);
    EXPECT_EQ(TextOf(gate.HpText), "0");
    EXPECT_EQ(gate.currentState, TowerState::dead);
    // The state name changes to "DT" while the skeleton goes on with "ST". A blocker differs: its
    // skeleton does play "DT".
    EXPECT_EQ(gate.CurrentAnimation, "DT");
    EXPECT_EQ(gate.skeletonAnimation->current(0), "ST");  // the gate keeps its pose
    EXPECT_TRUE(gm.gameOverOn);
    EXPECT_TRUE(gm.gameOver->activeSelf());

    // A fallen gate takes no more hits, and stays on screen while the defeat freezes the battle.
    gate.Damage(3, HitNormal);
    EXPECT_EQ(gate.currentHP, 0);
    // Two seconds is longer than the one second after which a fallen blocker is removed, so a gate
    // treated the same way would be gone by the next check.
    Run(2);
    EXPECT_NE(engine::GameObject::FindWithTag("Goddess"), nullptr);
}

TEST_F(TowerTest, AHalfPointHitShowsTheFraction) {
    Launch(6);
    Gate().Damage(0.5f, HitSkill);
    EXPECT_EQ(TextOf(Gate().HpText), "4.5");
}

TEST_F(TowerTest, BlockerKeepsTheSkillsNumbersAndHitsMonstersInItsBoxOnceASecond) {
    GameManager& gm = Launch(6);
    // The two numbers become hit points (300) and attack (57), as the label and tower_atk confirm.
    gm.SetSumTower({0, 1, 0}, 300, 57);
    Tower* blocker = Blocker();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->gameObject().tag, "Tower");
    EXPECT_EQ(TextOf(blocker->HpText), "300");
    // The tower stands at x 0 with a range of 2. The far monster's box only begins at 2.5 - 0.2 =
    // 2.3, so it must stay unhit throughout.
    TestMonster& near = Monster(0.5f, 1.5f);
    TestMonster& far = Monster(2.5f, 1);

    Frames(1);  // the tower starts, then searches
    EXPECT_EQ(blocker->tower_atk, 57);
    EXPECT_EQ(blocker->tower_atkSpd, 1);
    EXPECT_EQ(blocker->tower_atkRangeX, 2);
    ASSERT_EQ(near.hits.size(), 1u);
    EXPECT_EQ(near.hits[0], (std::pair<float, int>{57, HitNormal}));
    EXPECT_TRUE(far.hits.empty());
    EXPECT_EQ(blocker->currentState, TowerState::attack);
    EXPECT_EQ(blocker->skeletonAnimation->current(0), "AK");
    engine::Transform* shot = blocker->transform().Find("Projectile 23");
    ASSERT_NE(shot, nullptr);
    // The aim keeps the monster's x, lies 0.2 above its y of 1.5, and has z -9 although the
    // monster stands at z 0.
    const engine::Vector3 aim = shot->gameObject().GetComponent<tanScript>()->tanTarget;
    EXPECT_FLOAT_EQ(aim.x, 0.5f);
    EXPECT_FLOAT_EQ(aim.y, 1.7f);
    EXPECT_FLOAT_EQ(aim.z, -9);

    // Each attack re-arms a second later, then takes a frame to stand and one to search again.
    Frames(65);
    // A full cycle is 66 frames: after 65 the count has not moved, the next frame lands the second
    // hit, and another 66 land the third. The figure depends on the fixture's frame length.
    EXPECT_EQ(near.hits.size(), 1u);
    Frames(1);
    EXPECT_EQ(near.hits.size(), 2u);
    Frames(66);
    EXPECT_EQ(near.hits.size(), 3u);
    EXPECT_TRUE(far.hits.empty());
}

TEST_F(TowerTest, BlockerCrumblesAtZeroAndIsRemovedASecondLater) {
    GameManager& gm = Launch(6);
    gm.SetSumTower({-1, 0, 0}, 300, 57);
    Frames(1);
    // The Ref turns false once the tower is destroyed, which the last checks need; a raw pointer
    // could not tell.
    engine::Ref<Tower> blocker(Blocker());
    blocker->Damage(120, HitSkill);
    EXPECT_EQ(TextOf(blocker->HpText), "180");
    // 300 - 120 leaves 180, so 200 overshoots by 20 and the label must show 0, not -20.
    blocker->Damage(200, HitSkill);
    EXPECT_EQ(TextOf(blocker->HpText), "0");
    EXPECT_EQ(blocker->currentState, TowerState::dead);
    EXPECT_EQ(blocker->skeletonAnimation->current(0), "DT");
    EXPECT_FALSE(gm.gameOverOn);
    // 0.9 s and then 1.1 s in total bracket the removal at one second.
    Run(0.9);
    EXPECT_TRUE(blocker);
    Run(0.2);
    EXPECT_FALSE(blocker);
}

TEST_F(TowerTest, FacingRightMirrorsTheModelWhateverItsSign) {
    GameManager& gm = Launch(6);
    gm.SetSumTower({0, 0, 0}, 10, 1);
    Tower& tower = *Blocker();
    engine::Transform& model = tower.skeletonAnimation->transform();
    // Held by reference, so each comparison reads the model's current scale.
    const engine::Vector3& scale = model.localScale();
    // Both signs must end at -0.8: the call sets the sign from the size and does not flip it, so
    // repeating it changes nothing. It also takes z from 1 to 0.
    for (float start : {0.8f, -0.8f}) {
        model.SetLocalScale({start, 0.8f, 1});
        tower.initTowerPosX(true);
        EXPECT_EQ(scale, (engine::Vector3{-0.8f, 0.8f, 0}));
    }
    tower.initTowerPosX(false);
    EXPECT_EQ(scale, (engine::Vector3{0.8f, 0.8f, 0}));
}

TEST_F(TowerTest, SelectionCircleTogglesAndClosesTheInfoPanels) {
    GameManager& gm = Launch(6);
    engine::GameObject& circle = engine::GameObject::Create("SelectCircle");
    auto& click = circle.AddComponent<TowerClick>();
    Frames(1);
    EXPECT_FALSE(circle.activeSelf());
    // Both panels are opened first, because the first select must leave the card panel open and
    // only the second, which hides the circle, closes them.
    gm.CardInfoOn();
    gm.SkillInfoOn();
    click.select();
    EXPECT_TRUE(click.CicleOn);
    EXPECT_TRUE(circle.activeSelf());
    EXPECT_TRUE(gm.cardInfoTr->activeSelf());
    click.select();
    EXPECT_FALSE(click.CicleOn);
    EXPECT_FALSE(circle.activeSelf());
    EXPECT_FALSE(gm.cardInfoTr->activeSelf());
    EXPECT_FALSE(gm.skillInfoTr->activeSelf());
}

}  // namespace
