// Every component of a small battle shows the fields of its data model to the inspector, under their names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/Tower.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "platform/engine/FieldList.h"
#include "units/Enemy.h"
#include "units/damageFont.h"

namespace {

// The names a component's inspector list lacks.
std::vector<std::string> Missing(const engine::Component& c, const std::vector<std::string>& names) {
    // A new list for each call, so names shown by one component cannot hide a gap in another.
    engine::FieldList in;
    c.Inspect(in);
    // Names are kept in the order of the table, and an empty result means all were found. Fields
    // the component shows beyond the table are not reported.
    std::vector<std::string> missing;
    for (const auto& n : names)
        if (in.Find(n) == nullptr) missing.push_back(n);
    return missing;
}

// The text is copied out before returning, because the pointer from Find refers to the local list.
// An unknown name gives "<missing>", so a comparison fails with a readable message instead of
// dereferencing null.
std::string Shown(const engine::Component& c, const std::string& name) {
    engine::FieldList in;
    c.Inspect(in);
    const std::string* v = in.Find(name);
    return v ? *v : "<missing>";
}

// Objects that carry the tag but lack the component are passed over, and null comes back if none
// has it. The pointer is borrowed from the engine object, so it must not be deleted or kept after
// the battle is torn down.
template <class T>
T* First(const char* tag) {
    for (engine::GameObject* o : engine::GameObject::FindGameObjectsWithTag(tag))
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

// Searches all objects of the engine, for components that are not looked up by a tag. With several
// matches the first in the engine's order is returned, which is enough here since the tests ask
// for names that any instance must show.
template <class T>
T* AnyOf(engine::Engine& eng) {
    for (engine::GameObject* o : eng.objects())
        if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
}

using Names = std::vector<std::string>;

// The data models' names, component by component.
const Names kArmy = {
    "heroNum", "ArmyStar", "ArmySpawnNum", "tribeBuff_hm_atkSpd", "tribeBuff_ef_atkCri", "tribeBuff_wb_cri",
    "df_hero_atkSpd", "df_hero_atkRng", "df_hero_damage", "df_hero_cri", "df_hero_atkCri", "df_hero_pierce",
    "df_hero_aSkill_coolTimeMax", "hero_atkSpd", "hero_atkRng", "hero_damage", "hero_cri", "hero_atkCri",
    "hero_pierce", "hero_aSkill_coolTimeMax", "bl_hm_atk", "bl_ef_atk", "bl_wb_atk", "bl_hm_pierce",
    "bl_ef_pierce", "bl_wb_pierce", "bl_hm_atkCri", "bl_ef_cri", "bl_wb_atkSpd", "wp_atk", "wp_atkCri",
    "wp_atkSpd", "wp_cri", "am_coolTimeMinus", "am_damagePlus", "am_atkRng", "am_pierce",
    "hero_specialAbility", "hero_cSkill_damageP", "hero_cSkill_atkSpdP", "hero_cSkill_criP",
    "hero_cSkill_atkCriP", "hero_cSkill_pierceP", "hero_cSkill_aSkillCoolTimeMinus", "hero_cSkill_SA_chance",
    "hero_cSkill_SA_durationTime", "hero_cSkill_SA_rng", "hero_cSkill_SA_rngX", "hero_cSkill_SA_rngY",
    "hero_cSkill_SA_manaDrainNum", "hero_cSkill_SA_manaRecoveryTime", "hero_aSkill_specialAbility",
    "hero_aSkill_coolTime", "hero_aSkill_atk", "hero_aSkill_rng", "hero_aSkill_rngX", "hero_aSkill_rngY",
    "hero_aSkill_bombRng", "hero_aSkill_bombRngX", "hero_aSkill_bombRngY", "hero_aSkill_durationTime",
    "hero_aSkill_SA_durationTime", "hero_aSkill_SA_heartGuardian", "hero_aSkill_SA_teleportNum",
    "hero_aSkill_SA_manaRecovery", "hero_aSkill_SA_defDown", "hero_aSkill_SA_mvDown",
    "hero_bSkill_specialAbility", "hero_bSkill_coolTime", "hero_bSkill_durationTime", "hero_bSkill_rng",
    "hero_bSkill_rngX", "hero_bSkill_rngY", "hero_bSkill_team_damageP", "hero_bSkill_team_atkRngP",
    "hero_bSkill_team_atkCriP", "hero_bSkill_team_pierceP", "hero_bSkill_mon_defMinus",
    "hero_bSkill_mon_mvSpdMinus", "hero_bSkill_team_coolTimeMinus", "hero_attribute", "hero_basicAtk",
    "hero_atk", "hero_atkRngX", "hero_atkRngY", "hero_specialAtk_chance", "hero_specialAtk_bulletMax",
    "hero_specialAtk_count", "hero_specialAtk_bombRng", "hero_specialAtk_bombRngX",
    "hero_specialAtk_bombRngY", "hero_bSkill_coolTimeMax", "hero_rank", "skeletonAnimation",
    "lvUpskeletonAnimation", "ScriptTxt", "LvOb", "skillIcon",
    // The attack loop.
    "currentState", "CurrentAnimation", "targets", "criCount", "G_bulletMax", "G_demFontNum", "G_sumDam",
    "damageOb", "sTime", "asTime", "skillOn", "skillTime", "SkillBar", "b_SkillBar", "hero_Silence",
    "hero_Bondage", "hero_Faint", "hero_Sleep"};

// These are the texts passed to FieldList::Find, so spelling and case count, as in "_ccEfPosY" or
// "mon_nuckback". Renaming a shown field means changing its entry here too.
const Names kEnemy = {
    "monNum", "monBoss", "StageNum", "MonScore", "mon_hp", "mon_def", "mon_block", "mon_dodge", "mon_mvSpd",
    "df_mon_def", "df_mon_block", "df_mon_dodge", "df_mon_mvSpd", "mon_aSkill_coolTime", "mon_sizeNum",
    "mon_debuffAtk_bulletMax", "mon_damage", "mon_damageTower", "mon_atk_rng", "mon_atk_rngX", "mon_atk_rngY",
    "mon_aSkill_rng", "mon_aSkill_rngX", "mon_aSkill_rngY", "_ccEfPosY", "mon_sizeScale", "mon_sizePosY",
    "bSilence", "bBondage", "bFaint", "bSleep", "bFear", "bCCProtection", "bDebuffProtection", "tempMonObj",
    "BarPos", "hpBar", "hpBarBG", "spBarPos", "spBar", "spBarBG", "monIcon1", "monIcon2", "monIcon3",
    "effGameObject",
    // Its life.
    "damageOb", "shieldOb", "CurrentAnimation", "currentState", "currentHP", "maxHP", "ShieldHp", "MonHit",
    "movePath", "nowCount", "maxCount", "fTime", "aTime", "skillTime", "HitTime", "nowPos", "targetPos",
    "mon_horror", "mon_Silence", "mon_Bondage", "mon_Faint", "mon_Sleep", "mon_P_Shield", "mon_nuckback",
    "Death", "restartNum", "startX", "startY"};

// One flat list for the whole manager. The groups only help the reader; the check ignores order.
const Names kGameManager = {
    // Start-up.
    "BuffOb", "TimeTxt", "WaveTxt", "StageTxt", "NextWaveTxt", "ScoreKillBgOb", "TitleMakerOb", "bg1", "bg10",
    "bg100001", "bg200001", "bg210001", "bg220001", "bg400001", "bg500001", "bg510001", "bg520001",
    "bg600001", "gi_Stage", "movePath", "platformObjs", "_Language", "HeroArray", "HeroArrayMax",
    "tribeBuff_hm_atkSpd", "tribeBuff_ef_atkCri", "tribeBuff_wb_cri", "ArtiArray", "ArtiArrayMax",
    "af_passive_strHeroAtkUp", "af_passive_dexHeroAtkUp", "af_passive_intHeroAtkUp", "loadingOb",
    "loadingBar", "loadingTxt", "EnurgyTxt", "speedButtonOb", "speedImg", "speedImgLi", "gameSpeedX2",
    "timeMin", "timeSec", "gamePause", "GamePauseOk", "gameOver", "gameOverOn", "gameOverLvUpOb",
    "GameStartOn", "b_GameClearOn", "timer", "bPaused",
    // Clock, messages and waves.
    "manaTimer", "SumButtonOb", "TutorialOb", "WrongMessageGb", "WrongText", "cardInfoTr", "skillInfoTr",
    "effObjs", "SkillAniOb", "gi_Wave", "waveMonNum", "waveArrayNum", "waveMonEnd", "monKillNum",
    "monLiveNum", "monLiveKillNum", "ScoreNum", "BonusTimeNum", "spawnEnemyObjs",
    // Mana, the hand and the artifacts.
    "mpPoint", "MpGet004", "MpGet103", "cardNum", "cardStartNum", "ArtifactNum", "atifactOn", "SumButtonOk",
    "SumButtonTime", "timeSumHero", "timeSumHeroLv", "spawnArmyNum", "setArmy", "setDeckNum", "isAutoSkill",
    "ArmySkillOk", "MpTxt", "SumButtonImage", "SumBarImage", "sumMaxEff", "sumMaxEff2", "manaSumTxt",
    "firstSumOb", "gameDeckButton", "artifactButton", "atifactObjs", "AutoSkillButtonOb", "spawnCardObjs",
    "spawnArmyObjs", "af_durationTime", "af_mon_tickDamage", "atifectSlotEff", "atifectNameTxt",
    "atifectInfoTxt",
    // Results.
    "ClearStar", "gameClear", "dungenClear", "dungenClearButton1", "dungenClearButton2", "BattleFieldClear",
    "ClearGoldTxt", "ClearExpTxt", "AdRewardOb", "RewardClearButtonLayer", "MobileServices", "RewardMainStar",
    "RewardLayer0", "RewardLayer1", "RewardLayer2", "RewardLayer3", "RewardLayer4", "Rewardskeleton",
    "RewardStar", "RewardItemObjs", "gi_RewardItem", "PopupBuffInfoOb", "PopupItemInfoOb"};

// The card repeats several names of other components, such as "hero_atkRng" and "af_durationTime".
// That is no conflict, because each component is inspected into a list of its own.
const Names kCard = {"skeletonAnimation",
                     "cardObject",
                     "currentState",
                     "defaultPosition",
                     "targetPosition",
                     "LvTxt",
                     "cardNum",
                     "MdownPosition",
                     "MupPosition",
                     "nameCanvas",
                     "HeroNameTxt",
                     "CardBgSprite",
                     "CardChSprite",
                     "FrontSprite",
                     "PropertySprite",
                     "StarSprite",
                     "StarSprite2",
                     "attackCircle",
                     "PossibleOb",
                     "ImPossibleOb",
                     "attackRange",
                     "fTime",
                     "cardLv",
                     "cardRank",
                     "myPosNum",
                     "CurrentAnimation",
                     "PlatformOb",
                     "hero_attribute",
                     "hero_atkRng",
                     "hero_atkRngX",
                     "hero_atkRngY",
                     "af_mon_allDamage",
                     "af_mon_tickDamage",
                     "af_mon_mvDown",
                     "af_hero_manaRecovery",
                     "af_hero_coolDown",
                     "af_durationTime",
                     "af_hero_strHeroEnhance",
                     "af_hero_dexHeroEnhance",
                     "af_hero_intHeroEnhance",
                     "af_hero_strHeroSummon",
                     "af_hero_dexHeroSummon",
                     "af_hero_intHeroSummon"};

const Names kTower = {"skeletonAnimation", "TowerNum",     "currentHP",       "HpText",
                      "tower_atk",         "tower_atkSpd", "tower_atkRangeX", "tower_atkRangeY",
                      "CurrentAnimation",  "currentState"};
const Names kPlatform = {"ArmyLv",      "ArmyInfo",   "ArmySpwnNum", "hero_attribute",
                         "PlatformNum", "PossibleOb", "ImPossibleOb"};
const Names kDamageFont = {"ScriptTxt", "gi_damege", "gi_num"};
// The volume settings are expected as single entries with dotted names, "volume.bgm" and so on,
// not as one "volume" entry.
const Names kSoundManager = {"volume.bgm",     "volume.se",  "volume.mute", "seClips",   "bgmClips",
                             "seIndexes",      "bgmIndexes", "cNumChannel", "bgmSource", "seSources",
                             "seRequestQueue", "lastBgm",    "lastSe"};
// Checked apart from the component table, since GameData is reached through Instance() and not
// found on an engine object.
const Names kGameData = {
    "gameManager",     "isPrepareGame",    "useResurrection",   "PlayFabID",          "PlayFabName",
    "PlayFabIcon",     "ClientGameVer",    "ClientGameVerStr",  "ServerGameVer",      "AdventureMax",
    "SanctuaryFMax",   "TtowerFMax",       "MyRanking",         "MyE_Ranking",        "MySanctuary_Ranking",
    "MyBF01_Ranking",  "MyMtower_Ranking", "MyTtower_Ranking",  "BF01_Ver",           "BF01_setVer",
    "Mtower_Ver",      "Mtower_setVer",    "Ttower_Ver",        "sRankingsName",      "sRankings",
    "sRankingsAvatar", "BF01previousRank", "BF01previousScore", "MtowerpreviousRank", "MtowerpreviousScore"};

// Both tests start from the same battle because the lookups need live objects: a hero on a
// platform, a card still in the hand, a monster on the path and a damage label.
class InspectorTest : public BattleTest {
  protected:
    // Stage 1 with heroes 2 and 1: one hero placed, the first wave under way and a monster hit.
    GameManager& SmallBattle() {
        // The team is set before the launch, and its order matters: the second test expects
        // HeroArray to read [2, 1].
        Team({2, 1});
        GameManager& gm = Launch(1);
        // Brings the first card into the hand. Settle has to follow, since the drag below takes
        // card 0 and needs it to be there.
        gm.SumButton();
        Settle();
        DragOnto(*Hand().at(0), PlatformNo(gm, 3));
        // The first card was used up by the placement, so a second is drawn to leave one in the
        // hand for the Card checks.
        gm.SumButton();
        Settle();
        gm.GameStartWave();
        // Eight seconds of battle give the wave time to send a monster and the hero time to hit
        // it, which produces the damage label. A shorter run could leave the lookups with null.
        Run(8);
        return gm;
    }
};

TEST_F(InspectorTest, EveryComponentShowsItsDataModel) {
    GameManager& gm = SmallBattle();
    Army* hero = Hero(2);
    Enemy* monster = First<Enemy>("Enemy");
    // front() on an empty container is undefined, so an empty hand becomes null and is caught by
    // the assertion below.
    Card* card = Hand().empty() ? nullptr : Hand().front();
    Tower* gate = AnyOf<Tower>(eng);
    damageFont* label = AnyOf<damageFont>(eng);
    SoundManager* sound = AnyOf<SoundManager>(eng);
    // Stops the test if any part of the battle is absent, because the table below dereferences
    // these pointers.
    ASSERT_TRUE(hero && monster && card && gate && label && sound);

    const struct {
        const char* component;
        const engine::Component* c;
        // A reference to the lists above, so the table copies no names. Those lists live for the
        // whole program, so it cannot dangle.
        const Names& names;
    } cases[] = {{"Army", hero, kArmy},
                 {"Enemy", monster, kEnemy},
                 {"GameManager", &gm, kGameManager},
                 {"Card", card, kCard},
                 {"Tower", gate, kTower},
                 {"Platform", &PlatformNo(gm, 3), kPlatform},
                 {"damageFont", label, kDamageFont},
                 {"SoundManager", sound, kSoundManager}};
    // Comparing with an empty list makes a failure print the missing names themselves, and the
    // component's name is added to the message.
    for (const auto& c : cases) EXPECT_EQ(Missing(*c.c, c.names), Names{}) << c.component;

    engine::FieldList shared;
    GameData::Instance().Inspect(shared);
    // One check per name, so a failure names the entry and the rest are still tested.
    for (const auto& n : kGameData) EXPECT_NE(shared.Find(n), nullptr) << "GameData." << n;
}

// Covers the text of the values, where the test above covers only the names. Some values are set
// by hand so that the expected text does not depend on how the fight went.
TEST_F(InspectorTest, ValuesAreTheCurrentOnesListsShowTheirElements) {
    GameManager& gm = SmallBattle();
    Enemy* monster = First<Enemy>("Enemy");
    ASSERT_NE(monster, nullptr);
    // The current values, in the shortest text that reads back to the same float.
    monster->mon_hp = 12497800;
    // Both numbers are chosen for their formatting. Default stream output would turn 12497800 into
    // 1.24978e+07, and nine digits would turn 0.1f into 0.100000001; neither is accepted here.
    monster->df_mon_mvSpd = 0.1f;
    EXPECT_EQ(Shown(*monster, "mon_hp"), "12497800");
    EXPECT_EQ(Shown(*monster, "df_mon_mvSpd"), "0.1");
    // An enum is shown as its number. The state is read from the monster itself, as it depends on
    // the moment the battle was stopped.
    EXPECT_EQ(Shown(*monster, "currentState"), std::to_string(static_cast<int>(monster->currentState)));
    // Lists by element: the platforms by name, the path by point, the team by id.
    EXPECT_EQ(Shown(gm, "platformObjs"),
              "[Platform1, Platform2, Platform3, Platform4, Platform5, Platform6, Platform7]");
    // rfind with position 0 can only match at the start, so this tests the first two points and
    // leaves the rest of the path open.
    const std::string path = Shown(gm, "movePath");
    EXPECT_EQ(path.rfind("[(0, 0), (1, 0), ", 0), 0u) << path;
    // The monster has to show the same path as the manager, point for point.
    EXPECT_EQ(Shown(*monster, "movePath"), path);
    EXPECT_EQ(Shown(gm, "HeroArray"), "[2, 1]");
    // Five slots, with the one placed hero, number 2, in the first. Hero 1 is in the team but was
    // never put on a platform, so the other slots read 0.
    EXPECT_EQ(Shown(gm, "setArmy"), "[2, 0, 0, 0, 0]");
    // References by the object's name, "none" when unset.
    EXPECT_EQ(Shown(*Hero(2), "LvOb"), "LvOb");
    // An unset reference must give the word "none", which differs from the "<missing>" that Shown
    // returns for a field not in the list.
    EXPECT_EQ(Shown(*monster, "shieldOb"), "none");
}

// A new stat of the hero cannot be left out of its list: the table is checked against the struct.
static_assert(engine::AggregateArity<units::HeroStats>() ==
              engine::InspectedCount(units::HeroStats::InspectedFields()));

}  // namespace
