// Tests of the battle scene's start-up: the controller's creation and start steps on the authored scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/GameManager.h"
#include "battle/GameScene.h"
#include "battle/Platform.h"
#include "battle/Tower.h"
#include "core/GameData.h"
#include "core/Stores.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Widgets.h"
#include "platform/store/StoreInstall.h"
#include "stages/TileMaker.h"
#include "tests/battle/BattleFixture.h"

namespace {

using engine::GameObject;

// The keys a test needs are stored before Launch(), because the start steps read them there;
// changing them afterwards would not alter the battle under test.
class BattleStartTest : public BattleTest {
  protected:
    GameObject* Find(const std::string& path) { return GameObject::Find(path); }
    // The two placeholder texts let a failed comparison tell a missing object from an object
    // without a text component, and spare the tests a null check.
    std::string TextAt(const std::string& path) {
        GameObject* o = Find(path);
        if (!o) return "<none>";
        auto* t = o->GetComponent<engine::Text>();
        return t ? t->text : "<no text>";
    }
};

TEST_F(BattleStartTest, CampaignStageOneWaitsForTheStartButton) {
    SetStore("HeroSlot1_0", 1);
    GameManager& gm = Launch();
    EXPECT_EQ(gm.gi_Stage, 1);
    EXPECT_EQ(&gm.gameObject(), Find("GameManager"));
    EXPECT_EQ(TextAt("Canvas/StageTxt"), "STAGE 1 - 1");
    EXPECT_EQ(TextAt("Canvas/TimeTxt"), "03 : 00");
    EXPECT_EQ(TextAt("Canvas/WaveTxt"), "WAVE 0<color=#ffae00><size=26> / 3</size></color>");
    EXPECT_EQ(gm.gi_Wave, 0);
    EXPECT_EQ(gm.gi_WaveMon, 15);
    EXPECT_EQ(gm.ClearStar, 3);
    EXPECT_FALSE(gm.GameStartOn);
    // The tutorial step is still only scheduled at this point, so the checks here see the battle
    // before it has run.
    EXPECT_TRUE(gm.IsInvoking("TutorianStart"));

    // The controller holds the tile maker's own path list, not a copy.
    ASSERT_EQ(gm.movePath, &TileMaker::movePath);
    EXPECT_EQ(gm.movePath->size(), 22u);
    ASSERT_EQ(gm.platformObjs.size(), 7u);
    for (size_t i = 0; i < gm.platformObjs.size(); ++i) {
        ASSERT_TRUE(gm.platformObjs[i]);
        EXPECT_EQ(gm.platformObjs[i]->name, "Platform" + std::to_string(i + 1));
        // Platform numbers count from 1 while the list counts from 0, so index 0 holds platform 1.
        EXPECT_EQ(gm.platformObjs[i]->GetComponent<Platform>()->PlatformNum, static_cast<int>(i + 1));
        EXPECT_EQ(gm.platformObjs[i]->tag, "Platform");
    }

    // The gate stands at (5, 6) in one world unit per grid step, facing as the template does.
    GameObject* gate = GameObject::FindWithTag("Goddess");
    ASSERT_NE(gate, nullptr);
    // The path's end is shifted by the grid origin: y is -1.6 + 6 = 4.4. In this right half x also
    // moves 0.2 inward, -2.4 + 5 - 0.2 = 2.4; the gate in the left half has no such shift.
    EXPECT_NEAR(gate->transform().position().x, 2.4f, 1e-5);
    EXPECT_NEAR(gate->transform().position().y, 4.4f, 1e-5);
    ASSERT_NE(gate->GetComponent<Tower>(), nullptr);
    EXPECT_FLOAT_EQ(gate->GetComponent<Tower>()->skeletonAnimation->transform().localScale().x, 0.8f);

    EXPECT_FALSE(Find("Canvas/gameDeckButton"));  // no saved deck
    EXPECT_TRUE(Find("Canvas/gameStartButton"));
    EXPECT_TRUE(Find("BgCanvas/bg1"));
}

// The stored floor counts from 0, so 2 becomes code 100003 and is shown as 3F.
TEST_F(BattleStartTest, GateFacesRightWhenThePathEndsInTheLeftHalf) {
    SetStore("Mode", 1);  // the sanctuary's road ends in the left half
    SetStore("SanctuaryF", 2);
    GameManager& gm = Launch();
    EXPECT_EQ(gm.gi_Stage, 100003);
    EXPECT_EQ(TextAt("Canvas/StageTxt"), "Sanctuary 3F");
    EXPECT_EQ(TextAt("Canvas/TimeTxt"), "02 : 00");
    EXPECT_EQ(TextAt("Canvas/WaveTxt"), "");
    ASSERT_FALSE(gm.movePath->empty());
    const MovePath last = gm.movePath->back();
    // This guards the test's own premise: if the road's layout changes so that it ends further
    // right, the checks below no longer apply.
    ASSERT_LE(last.x, 2);
    GameObject* gate = GameObject::FindWithTag("Goddess");
    ASSERT_NE(gate, nullptr);
    EXPECT_NEAR(gate->transform().position().x, -2.4f + last.x, 1e-5);
    EXPECT_NEAR(gate->transform().position().y, -1.6f + last.y, 1e-5);
    Tower* tower = gate->GetComponent<Tower>();
    ASSERT_NE(tower, nullptr);
    EXPECT_EQ(tower->TowerNum, 666);
    // The negative x scale mirrors the gate; its size stays 0.8 as in the campaign.
    EXPECT_FLOAT_EQ(tower->skeletonAnimation->transform().localScale().x, -0.8f);
}

TEST_F(BattleStartTest, StageCodeFromTheLaunchKeys) {
    // Season 4 leaves remainder 0, which selects base 630001, the fourth trio and party 4. No hero
    // slot is stored, so the team can only come from the season.
    GameData::Instance().Ttower_Ver = 4;
    SetStore("Mode", 30);
    SetStore("TtowerF", 0);
    GameManager& gm = Launch();
    EXPECT_EQ(gm.gi_Stage, 630001);
    EXPECT_EQ(gm.HeroArray, (std::vector<int>{4, 104, 102}));
    // The wave label holds the party's name because the start rules give no wave caption for this
    // range.
    EXPECT_EQ(TextAt("Canvas/WaveTxt"), GameData::Instance().HeroEpicPartyName(4));
    EXPECT_EQ(TextAt("Canvas/StageTxt"), "Tower of Trial 1F");
    EXPECT_EQ(TextAt("Canvas/TimeTxt"), "01 : 30");
    EXPECT_EQ(GameObject::FindWithTag("Goddess"), nullptr);  // the tower loops: no gate
    EXPECT_TRUE(Find("BgCanvas/bg600001"));
    EXPECT_FALSE(Find("BgCanvas/bg1"));
}

TEST_F(BattleStartTest, EliteTintAndKoreanCaption) {
    core::Plain().SetInt("Language", 2);
    // 50140 is the last tinted elite code. Its stage 140 gives background 7, caption 7 - 20 and,
    // as a chapter's closing stage, the five-minute clock.
    SetStore("Stage", 50140);
    GameManager& gm = Launch();
    EXPECT_EQ(gm._Language, 2);
    GameObject* bg = Find("BgCanvas/bg7");
    ASSERT_NE(bg, nullptr);
    EXPECT_EQ(bg->GetComponent<engine::Image>()->color, engine::Color(1, 0.7f, 0.7f, 1));
    EXPECT_EQ(TextAt("Canvas/StageTxt"), "엘리트 스테이지 7 - 20");
    EXPECT_EQ(TextAt("Canvas/TimeTxt"), "05 : 00");
    EXPECT_EQ(gm.platformObjs.size(), 5u);
}

TEST_F(BattleStartTest, RepeatedTeamIdsAreDroppedAndTheirSlotsEmptied) {
    core::Plain().SetInt("SelectTeam", 2);
    // The first 3 stays, the second is dropped and its slot is written back as 0, and the empty
    // fourth slot is skipped without ending the row. Three heroes remain, one per tribe, so no
    // bonus and no badge appears.
    const int slots[5] = {3, 3, 52, 0, 101};
    for (int i = 0; i < 5; ++i) SetStore("HeroSlot2_" + std::to_string(i), slots[i]);
    SetStore("HeroSlot1_0", 4);  // another team is not read
    GameManager& gm = Launch();
    EXPECT_EQ(gm.HeroArray, (std::vector<int>{3, 52, 101}));
    EXPECT_EQ(gm.HeroArrayMax, 3);
    EXPECT_EQ(Store("HeroSlot2_1"), 0);
    EXPECT_EQ(Store("HeroSlot2_0"), 3);
    EXPECT_EQ(gm.tribeBuff_hm_atkSpd, 0);
    EXPECT_EQ(gm.tribeBuff_ef_atkCri, 0);
    EXPECT_EQ(gm.tribeBuff_wb_cri, 0);
    for (const char* badge :
         {"Canvas/BuffOb/BuffHuman", "Canvas/BuffOb/BuffElf", "Canvas/BuffOb/BuffWerebeast"})
        EXPECT_FALSE(Find(badge)) << badge;
}

TEST_F(BattleStartTest, TribeBadgesShowTheirBonus) {
    // Three Humans and two Elves both earn 10, by different steps of their tribes' tables. Without
    // a Werebeast the third badge stays away.
    const int slots[5] = {1, 2, 3, 51, 52};
    for (int i = 0; i < 5; ++i) SetStore("HeroSlot1_" + std::to_string(i), slots[i]);
    GameManager& gm = Launch();
    EXPECT_EQ(gm.tribeBuff_hm_atkSpd, 10);
    EXPECT_EQ(gm.tribeBuff_ef_atkCri, 10);
    EXPECT_EQ(TextAt("Canvas/BuffOb/BuffHuman/BuffHumanTxt"), "+10%");
    EXPECT_EQ(TextAt("Canvas/BuffOb/BuffElf/BuffElfTxt"), "+10%");
    EXPECT_FALSE(Find("Canvas/BuffOb/BuffWerebeast"));
}

TEST_F(BattleStartTest, PhantasmTowerTeamFromItsOwnSlots) {
    SetStore("Mode", 21);
    // Mode 21 is tower index 1 and reads slots 3 to 5. Slot 0 belongs to another tower; its hero 1
    // would show up in the team if the wrong group were read.
    SetStore("HeroMSlot_3", 2);
    SetStore("HeroMSlot_4", 2);  // no repeat check here
    SetStore("HeroMSlot_5", 0);
    SetStore("HeroMSlot_0", 1);
    // A deck is saved on purpose, so that the missing button below is due to the stage code and
    // not to an absent deck.
    core::Plain().SetInt("MapDeck", 12345);
    GameManager& gm = Launch();
    EXPECT_EQ(gm.gi_Stage, 510001);
    EXPECT_EQ(gm.HeroArray, (std::vector<int>{2, 2}));
    EXPECT_FALSE(Find("Canvas/gameDeckButton"));  // above 230000: no deck
    EXPECT_EQ(TextAt("Canvas/WaveTxt"), "WAVE 0<color=#ffae00><size=26> / 20</size></color>");
}

TEST_F(BattleStartTest, ArtifactRowPassivesRepeatsAndShuffle) {
    SetStore("ArtiSlot1_0", 4);
    SetStore("ArtiSlot1_1", 7);
    SetStore("ArtiSlot1_2", 4);  // repeated: dropped and emptied
    SetStore("ArtiSlot1_3", 8);
    SetStore("Arti004Rank", 7);
    SetStore("Arti007Rank", 2);
    SetStore("Arti008Rank", 0);
    // Three swaps: (0, 2), (1, 1), (2, 1).
    eng.random().Script({0, 2, 1, 1, 2, 1});
    GameManager& gm = Launch();
    EXPECT_EQ(gm.ArtiArrayMax, 3);
    EXPECT_EQ(Store("ArtiSlot1_2"), 0);
    // Artifacts 4 and 7 share the strength attribute, so their bonuses add up: rank 7 is capped at
    // code 12 for 30, rank 2 has code 4 for 10. The dropped second 4 must not add another 30.
    EXPECT_EQ(gm.af_passive_strHeroAtkUp, 40);  // 30 for rank 7, 10 for rank 2
    EXPECT_EQ(gm.af_passive_dexHeroAtkUp, 0);   // rank 0 adds nothing
    EXPECT_EQ(gm.af_passive_intHeroAtkUp, 0);
    // [4, 7, 8] -> [8, 7, 4] -> [8, 7, 4] -> [8, 4, 7]
    EXPECT_EQ(gm.ArtiArray, (std::vector<int>{8, 4, 7}));
    EXPECT_TRUE(Find("Canvas/artifactOb"));
}

// Nothing is stored here, so both rows are empty and the start has to cope with zero heroes and
// zero artifacts.
TEST_F(BattleStartTest, NoArtifactsKeepTheBarHiddenAndAnEmptyTeamStarts) {
    GameManager& gm = Launch();
    EXPECT_EQ(gm.ArtiArrayMax, 0);
    EXPECT_EQ(gm.HeroArrayMax, 0);
    EXPECT_FALSE(Find("Canvas/artifactOb"));
}

TEST_F(BattleStartTest, SavedDeckKeepsTheDeckButtonInTheCampaign) {
    core::Plain().SetInt("MapDeck", 30700);
    // Stage 61 is the first of chapter 4, which brings the clock back to three minutes.
    SetStore("Stage", 61);
    Launch();
    EXPECT_TRUE(Find("Canvas/gameDeckButton"));
    EXPECT_EQ(TextAt("Canvas/TimeTxt"), "03 : 00");
}

TEST_F(BattleStartTest, GoldPortalInTheGoldDungeonAndNothingInTheSmeltingDungeon) {
    SetStore("Mode", 3);
    GameManager& gm = Launch();
    EXPECT_EQ(gm.gi_Stage, 210001);
    EXPECT_EQ(GameObject::FindWithTag("Goddess"), nullptr);
    GameObject* portal = Find("SpinPortalGold");
    ASSERT_NE(portal, nullptr);
    const MovePath last = gm.movePath->back();
    // The portal takes the place of the gate at the path's end, with the same 0.2 shift to the
    // left as the gate of stage 1.
    EXPECT_NEAR(portal->transform().position().x, -2.4f + last.x - 0.2f, 1e-5);
    EXPECT_NEAR(portal->transform().position().y, -1.6f + last.y, 1e-5);
    EXPECT_EQ(TextAt("Canvas/StageTxt"), "Dungeon Lv.1");
}

TEST_F(BattleStartTest, StageWithoutLayoutBuildsNothingAndCrashesNothing) {
    // 601 is one past the last campaign stage. It has neither a layout nor a background, and with
    // an empty path there is no end at which a gate could stand.
    SetStore("Stage", 601);
    GameManager& gm = Launch();
    EXPECT_EQ(gm.gi_Stage, 601);
    EXPECT_TRUE(gm.movePath->empty());
    EXPECT_TRUE(gm.platformObjs.empty());
    EXPECT_EQ(GameObject::FindWithTag("Goddess"), nullptr);
    EXPECT_FALSE(Find("BgCanvas/bg1"));
}

TEST_F(BattleStartTest, LeavingTheSceneClearsTheControllerAndRemoveEmptiesThePath) {
    GameManager& gm = Launch();
    // The list is static and outlives both the tile maker and the scene, so this pointer may still
    // be read after remove().
    const std::vector<MovePath>* path = gm.movePath;
    ASSERT_FALSE(path->empty());
    gm.TitleMakerOb->GetComponent<TileMaker>()->remove();
    // The path is emptied at once, but the tile maker and its platforms are gone only after the
    // next frame, hence the step before the checks below.
    EXPECT_TRUE(path->empty());
    eng.Step(kFrame);
    EXPECT_FALSE(gm.TitleMakerOb);
    EXPECT_EQ(GameObject::FindWithTag("Platform"), nullptr);

    eng.scenes().LoadScene("GameScene");
    eng.Step(kFrame);  // the old scene goes, the new controller registers
    eng.Step(kFrame);
    // From here the new controller is reached through GameData, because gm refers to the one that
    // went with the old scene.
    ASSERT_NE(GameData::Instance().gameManager, nullptr);
    EXPECT_EQ(GameData::Instance().gameManager->movePath->size(), 22u);  // empty before the new build
    EXPECT_EQ(GameData::Instance().gameManager->platformObjs.size(), 7u);
}

TEST_F(BattleStartTest, DestroyedControllerUnregistersItself) {
    Launch();
    engine::Destroy(GameObject::Find("GameManager"));
    eng.Step(kFrame);
    // GameData outlives the scene, so a pointer left in it would dangle; destruction takes effect
    // with the frame step above.
    EXPECT_EQ(GameData::Instance().gameManager, nullptr);
}

}  // namespace
