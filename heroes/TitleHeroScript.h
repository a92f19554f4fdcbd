// The lobby's hero page: the three teams and the artifact row, the hero and artifact grids, the hero detail
// view with its stat sheet and texts, and the level, rank, gear, reset and unlock upgrades.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "heroes/ArtifactPopupParts.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Widgets.h"
#include "units/HeroStats.h"

class TitleManager;
class TitleMonster;
class TitleReward;

// Sits on the hero page's frame. TitleHeroScript.cpp: start-up, tabs, teams, grids and the detail view;
// TitleHeroScriptSheet.cpp: the stat sheet, the info and story pop-ups and the hero texts;
// TitleHeroScriptUpgrades.cpp: level, rank, gear, reset and unlock; TitleHeroArtifacts.cpp: the artifact pop-up,
// rank-up and unlock; TitleHeroBlessings.cpp: the blessing trees.
class TitleHeroScript : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Text>;

    TitleHeroScript();
    std::string TypeName() const override { return "TitleHeroScript"; }
    void Inspect(engine::FieldList& in) const override;
    void Start() override;
    // Closes the info pop-up on every press of the primary pointer button.
    void Update() override;

    // ---- Screen state ----
    bool HeroLayerOn = true;
    int selectTeamNum = 1;
    int selectSlotNum = 0;
    int selectHeroNum = 0;
    int selectGearNum = 0;
    int selectBlessing = 0;
    int selectBlessingNum = 0;             // code of the blessing node last opened
    int BlessingMoney1 = 0, BlessingMoney2 = 0;  // seeds and experience the node last shown costs
    int PopUp_StoryNum = 0;
    engine::Ref<TitleReward> _TitleReward;
    engine::Ref<TitleManager> _TitleManager;
    // The lobby scenery's driver: its heroes follow the shown team.
    engine::Ref<TitleMonster> TitleArmy;

    // The stat sheet of the hero on view (its fields bear the battle hero's names); hero_attribute among them.
    units::HeroStats sheet;
    // The refund of the open reset pop-up.
    int returnSumGold = 0, returnSumEXP = 0, returnSumHeroShard = 0, returnSumEvolveStone = 0,
        returnSumWSmeltingStone = 0, returnSumASmeltingStone = 0;

    // The inspector's list (platform/engine/FieldTable.h); the stat sheet's fields follow under their own
    // names, with the sheet's three always-zero terms (hero_cSkill_atkRngP, hero_cSkill_hitP, hero_hit).
    ENGINE_INSPECTED(TitleHeroScript, HeroLayerOn, selectTeamNum, selectSlotNum, selectHeroNum, selectGearNum,
                     selectBlessing, selectBlessingNum, BlessingMoney1, BlessingMoney2, PopUp_StoryNum, _TitleReward,
                     _TitleManager, TitleArmy, returnSumGold, returnSumEXP, returnSumHeroShard, returnSumEvolveStone,
                     returnSumWSmeltingStone, returnSumASmeltingStone)

    // ---- Scene parts ----
    std::array<ObjectRef, 3> TeamButtons, TabButtons, TabLayers;
    ObjectRef ArtifactLockOb, BlessingLockOb;
    std::array<ObjectRef, 5> HeroSlotOb, ArtiSlotOb, ArtiSlotLockOb;
    ObjectRef SlotMarkerOb, ArtiSlotMarkerOb, RosterMarkerOb, ArtiRosterMarkerOb;
    std::array<ObjectRef, 12> HeroCellOb;
    std::array<ObjectRef, 15> ArtiCellOb;
    engine::Ref<engine::ScrollRect> HeroGridView, ArtiGridView;
    ObjectRef ChoiceBgOb, InButtonOb, OutButtonOb;
    ObjectRef HeroModelOb, HeroModelSlot;
    TextRef HeroNameTxt, HeroRankTxt, HeroLevelTxt;
    std::array<TextRef, 2> GearLvTxt;
    std::array<ObjectRef, 2> GearIconOb, GearReadyOb, GearButtonOb;
    ObjectRef GearRowOb;
    std::array<ObjectRef, 3> SkillIconOb;
    std::array<TextRef, 3> SkillLvTxt;
    std::array<ObjectRef, 6> GroupIconOb;  // race Human, Elf, Werebeast, then strength, dexterity, intelligence
    ObjectRef LevelUpPanel, RankUpPanel, UnlockPanel, UnlockButtonOb;
    TextRef LvUpPieceTxt, LvUpExpTxt, RankUpPieceTxt, RankUpEvolveTxt, RankUpExpTxt, UnlockPieceTxt;
    ObjectRef HeroStoryOb;
    TextRef HeroStoryTxt;
    // Artifact tab.
    ObjectRef ArtiActionButtonOb, ArtiInfoOb;
    TextRef ArtiActionTxt, ArtiNameTxt, ArtiInfoTxt;
    // Blessing tab: tree tab markers, the trees (each with its lines and nodes), bars and background; the
    // node pop-up's texts, icons, badges, cost panel and seed counts.
    ObjectRef BlessingTapHOb, BlessingTapEOb, BlessingTapFOb, Blessing_HOb, Blessing_EOb, Blessing_BOb;
    engine::Ref<engine::Scrollbar> Blessing_scrollbar;
    engine::Ref<engine::Slider> Blessing_rankBar;
    engine::Ref<engine::Image> Blessing_Bg;
    TextRef BlessingNameTxt, BlessingInfoTxt, BlessingIconNameTxt, BlessingLvUpSetTxt, BlessingLvTxt, BlessingNowTxt,
        BlessingNextTxt, BlessingMoney1Txt, BlessingMoney2Txt;
    std::array<TextRef, 3> BlessingSeedTxt;
    std::array<ObjectRef, 7> BlessingIconOb;
    std::array<ObjectRef, 3> BlessingBadgeOb, BlessingSeedIconOb;
    ObjectRef BlessingCostOb, BlessingLvUpOb;
    // Pop-ups.
    ObjectRef PopupBg, PopupInfoOb, PopupGearOb, PopupStoryOb, PopupRankUpOb, PopupResetOb, PopupArtifactOb,
        PopupArtifactBg, B_PopUp_UpOb, B_PopUp_Bg;
    ObjectRef PopupInfoTitleOb;
    std::array<TextRef, 3> InfoBodyTxt;
    TextRef InfoTitleTxt;
    ObjectRef PopupModelOb, PopupModelSlotStory, PopupModelSlotRank, PopupModelSlotReset;
    TextRef StoryNameTxt, StoryPageTxt, StoryTxt;
    TextRef RankOwnPieceTxt, RankOwnEvolveTxt, RankNameTxt, RankPieceTxt, RankEvolveTxt, RankExpTxt, RankLeftTxt,
        RankRightTxt, RankSkillLeftTxt, RankSkillRightTxt;
    std::array<ObjectRef, 2> RankSkillImgOb;
    ObjectRef RankUpAnimeOb, RankUpAnimeModelOb;
    TextRef GearTitleTxt, GearTopTxt, GearLevelTxt, GearStoneTxt, GearGoldTxt, GearNamesTxt, GearLeftTxt,
        GearRightTxt;
    std::array<ObjectRef, 6> GearStoneIconOb, GearTopIconOb;
    ObjectRef GearImageOb, GearUpButtonOb;
    TextRef ResetNameTxt, ResetLeftTxt, ResetRightTxt, ResetEggTxt;
    std::array<ObjectRef, 2> ResetStoneIconOb;
    ArtifactPopupParts artifactPopup;

    // ---- Frame (TitleHeroScript.cpp) ----
    void teamSetting(int _teamNum);
    void LayerOn(int _num);
    void armySetting(int _HeroNum);
    void slotLoadSetting(int _slotNum);
    void slotSetting();
    void slotArmyInSet();
    void slotArmyOutSet();
    void Hero_StoryON(int _heroNum);
    void Hero_StoryEnd();
    void Crt_Animation();
    void Crt_AnimationEnd();
    void PopUp_End();
    void PopUp_Closed();

    // ---- Stat sheet and texts (TitleHeroScriptSheet.cpp) ----
    void HeroStateSetting(int _heroNum);
    void PopUp_Info(int _Num);
    std::string HeroSkillNameSet(int _HeroNum, int _Num) const;
    std::string HeroSkillInfoSet(int _HeroNum, int _Num) const;
    std::string GearNameSet(int _HeroNum, int _num) const;
    void PopUp_Story();
    void PopUp_StoryNext(int _num);
    std::string StorySet(int _HeroNum, int _Num) const;

    // ---- Upgrades (TitleHeroScriptUpgrades.cpp) ----
    void HeroLvUp();
    void HeroRankPopUp();
    void HeroRankLvUp();
    void HeroRankLvUpAnime();
    void HeroRankLvUpAnime2();
    void HeroRankLvUpAnimeEndButton();
    void PopUp_GearLvUp(int num);
    void HeroGearLvUp();
    void HeroResetPopUp();
    void ResetMoneySetting();
    void HeroResetReturn();
    void HeroBuy();
    void HeroBuyEnd();

    // ---- Artifacts (TitleHeroArtifacts.cpp) ----
    void ArtifactPopUp();
    void ArtifactRankLvUp();
    void ArtiRankLvUpAnime();
    void ArtiRankLvUpAnime2();
    void ArtiRankLvUpAnimeEndButton();
    void ArtifactBuy();
    void ArtifactBuyEnd();

    // ---- Blessing trees (TitleHeroBlessings.cpp) ----
    void onBlessing(int num);
    void BlessingSetting(int num);
    void PopUp_Blessing(int num);
    void BlessingLvUp();

  private:
    // The level-up glow at a local position of its parent: removed after 1.5 s.
    static void LevelUpEffect(engine::GameObject* parent, engine::Vector3 at);
    // The scenery's heroes become the shown team again.
    void RestartScenery();
    void ArmySettingHero(int id);
    void ArmySettingArtifact(int id);
    void ReplacePopupModel(engine::GameObject* slot, int id);
    int resetHero_ = 0;  // the hero whose reset pop-up was opened
};
