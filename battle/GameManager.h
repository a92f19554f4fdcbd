// The battle scene's controller: stage code, team, map, clock, waves, mana, hand, towers and results.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Widgets.h"
#include "stages/MapGrid.h"
#include "stages/MovePath.h"

namespace engine {
class GameObject;
}
class MobileServicesBridge;

class GameManager : public engine::Behaviour {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Text>;
    using ImageRef = engine::Ref<engine::Image>;

    // World position of grid point (0, 0), used when something is placed on a path point.
    static constexpr float startX = MapGrid::startX;
    static constexpr float startY = MapGrid::startY;

    // ---- Stage and scene set-up ----
    ObjectRef BuffOb;  // tribe badges: child 0 Human, 1 Elf, 2 Werebeast, each with a text as first child
    TextRef TimeTxt;
    TextRef WaveTxt;
    TextRef StageTxt;
    TextRef NextWaveTxt;
    ObjectRef ScoreKillBgOb;
    ObjectRef TitleMakerOb;  // carries the TileMaker
    ObjectRef bg1, bg2, bg3, bg4, bg5, bg6, bg7, bg8, bg9, bg10;
    ObjectRef bg100001, bg200001, bg210001, bg220001, bg400001, bg500001, bg510001, bg520001, bg600001;
    int gi_Stage = 1;
    // The monster path: the tile maker's own class-wide list, shared, never copied. Empty (nullptr) until the
    // map is built.
    std::vector<MovePath>* movePath = nullptr;
    std::vector<ObjectRef> platformObjs;  // index = platform number - 1
    int _Language = 0;

    // ---- Templates and lists ----
    std::vector<engine::Template> spawnEnemyObjs;  // 0: monster
    std::vector<engine::Template> spawnCardObjs;   // 0: card
    std::vector<engine::Template> spawnArmyObjs;   // 0: hero, 5: gate
    std::vector<engine::Template> spawnTowerObjs;  // 1: blocker tower
    std::vector<engine::Template> effObjs;         // effects by number
    ObjectRef artifactOb;                          // the artifact bar
    std::vector<ObjectRef> atifactObjs;            // the artifact slots

    // ---- Team and passives ----
    std::vector<int> HeroArray;
    int HeroArrayMax = 0;
    float tribeBuff_hm_atkSpd = 0;
    float tribeBuff_ef_atkCri = 0;
    float tribeBuff_wb_cri = 0;
    std::vector<int> ArtiArray;
    int ArtiArrayMax = 0;
    float af_passive_strHeroAtkUp = 0;
    float af_passive_dexHeroAtkUp = 0;
    float af_passive_intHeroAtkUp = 0;

    // ---- Run state, clock, pause and exits ----
    ObjectRef loadingOb;
    engine::Ref<engine::Slider> loadingBar;
    TextRef loadingTxt;
    TextRef EnurgyTxt;
    ObjectRef speedButtonOb, speedImg, speedImgLi;
    bool gameSpeedX2 = false;
    int timeMin = 0, timeSec = 0;
    ObjectRef gamePause;
    bool GamePauseOk = false;
    ObjectRef gameOver;
    bool gameOverOn = false;
    ObjectRef gameOverLvUpOb;
    bool GameStartOn = false;
    bool b_GameClearOn = false;
    float timer = 0;
    bool bPaused = false;

    // ---- Waves, counters and score ----
    TextRef MonKillTxt;
    TextRef ScoreTxt;
    TextRef ScoreKillTxt;
    ObjectRef ScoreBonusOb;
    bool waveMonEnd = false;
    int monKillNum = 0;
    int monLiveNum = 0;
    int monLiveKillNum = 0;
    int ScoreNum = 0;
    int BonusTimeNum = 0;
    ObjectRef gameStartButton;
    ObjectRef gameRestartButton;
    ObjectRef gameDeckButton;
    ObjectRef stageNextUI;
    engine::Ref<engine::SpriteRenderer> WaveSprite, Wave1Sprite, Wave2Sprite, WaveF1Sprite;  // world banners
    int waveArrayNum = 0;
    std::vector<int> waveMonNum;
    int mon_num = 0;
    int gi_Wave = 0;
    int gi_WaveMon = 0;

    // ---- Mana, summoning, hand, platforms and deck ----
    bool atifactOn = false;
    ObjectRef atifectSlotEff;
    TextRef atifectNameTxt;
    TextRef atifectInfoTxt;
    ObjectRef manaSumOb;
    TextRef manaSumTxt;
    TextRef MpTxt;
    bool SumButtonOk = false;
    float SumButtonTime = 0;
    ObjectRef SumButtonOb;
    ImageRef SumBarImage;
    engine::Ref<engine::Button> SumButtonImage;
    ObjectRef artifactButton;
    ObjectRef sumMaxEff, sumMaxEff2;
    ObjectRef firstSumOb;
    int cardNum = 0;
    int cardStartNum = 1;
    int ArtifactNum = 0;
    int spawnArmyNum = 0;
    float mpPoint = 100;
    float manaTimer = 0;
    std::array<int, 5> setArmy{};
    std::array<int, 10> ArmyInfo{};
    std::array<int, 10> ArmyLv{};
    float MpGet103 = 0;
    float MpGet004 = 0;
    bool ArmySkillOk = true;
    int timeSumHero = 0;
    int timeSumHeroLv = 0;
    float af_durationTime = 0;
    float af_mon_tickDamage = 0;
    ObjectRef AutoSkillButtonOb;
    bool isAutoSkill = false;
    std::array<int, 5> setDeckNum{};

    // ---- Results, rewards and leaderboards ----
    engine::Ref<MobileServicesBridge> MobileServices;
    ObjectRef gameClear;
    ObjectRef dungenClear;
    ObjectRef dungenClearButton1, dungenClearButton2;
    ObjectRef BattleFieldClear;
    int ClearStar = 3;
    ObjectRef RewardMainStar;
    ObjectRef RewardLayer0, RewardLayer1, RewardLayer2, RewardLayer3, RewardLayer4;
    ObjectRef RewardClearButtonLayer;
    engine::Ref<engine::SkeletonAnimation> Rewardskeleton;
    ObjectRef RewardStar;
    std::vector<ObjectRef> RewardItemObjs;
    ObjectRef PopupItemInfoOb;
    ObjectRef PopupBuffInfoOb;
    TextRef ClearGoldTxt;
    TextRef ClearExpTxt;
    ObjectRef AdRewardOb;
    std::array<int, 6> gi_RewardItem{};
    int rewardBoxNum = 1;

    // ---- Messages and tutorial ----
    ObjectRef WrongMessageGb;
    TextRef WrongText;
    ObjectRef cardInfoTr;
    ObjectRef skillInfoTr;
    TextRef SkillNameTxt;
    TextRef SkillInfoTxt;
    ObjectRef TutorialOb;
    ObjectRef SkillAniOb;

    // The inspector's list: every field of the controller, wherever it is declared in the class
    // (platform/engine/FieldTable.h); a new field goes here too.
    ENGINE_INSPECTED(GameManager, BuffOb, TimeTxt, WaveTxt, StageTxt, NextWaveTxt, ScoreKillBgOb,
                     TitleMakerOb, bg1, bg2, bg3, bg4, bg5, bg6, bg7, bg8, bg9, bg10, bg100001, bg200001,
                     bg210001, bg220001, bg400001, bg500001, bg510001, bg520001, bg600001, gi_Stage, movePath,
                     platformObjs, _Language, spawnEnemyObjs, spawnCardObjs, spawnArmyObjs, spawnTowerObjs,
                     effObjs, artifactOb, atifactObjs, HeroArray, HeroArrayMax, tribeBuff_hm_atkSpd,
                     tribeBuff_ef_atkCri, tribeBuff_wb_cri, ArtiArray, ArtiArrayMax, af_passive_strHeroAtkUp,
                     af_passive_dexHeroAtkUp, af_passive_intHeroAtkUp, loadingOb, loadingBar, loadingTxt,
                     EnurgyTxt, speedButtonOb, speedImg, speedImgLi, gameSpeedX2, timeMin, timeSec, gamePause,
                     GamePauseOk, gameOver, gameOverOn, gameOverLvUpOb, GameStartOn, b_GameClearOn, timer,
                     bPaused, MonKillTxt, ScoreTxt, ScoreKillTxt, ScoreBonusOb, waveMonEnd, monKillNum,
                     monLiveNum, monLiveKillNum, ScoreNum, BonusTimeNum, gameStartButton, gameRestartButton,
                     gameDeckButton, stageNextUI, WaveSprite, Wave1Sprite, Wave2Sprite, WaveF1Sprite,
                     waveArrayNum, waveMonNum, mon_num, gi_Wave, gi_WaveMon, atifactOn, atifectSlotEff,
                     atifectNameTxt, atifectInfoTxt, manaSumOb, manaSumTxt, MpTxt, SumButtonOk, SumButtonTime,
                     SumButtonOb, SumBarImage, SumButtonImage, artifactButton, sumMaxEff, sumMaxEff2,
                     firstSumOb, cardNum, cardStartNum, ArtifactNum, spawnArmyNum, mpPoint, manaTimer,
                     setArmy, ArmyInfo, ArmyLv, MpGet103, MpGet004, ArmySkillOk, timeSumHero, timeSumHeroLv,
                     af_durationTime, af_mon_tickDamage, AutoSkillButtonOb, isAutoSkill, setDeckNum,
                     MobileServices, gameClear, dungenClear, dungenClearButton1, dungenClearButton2,
                     BattleFieldClear, ClearStar, RewardMainStar, RewardLayer0, RewardLayer1, RewardLayer2,
                     RewardLayer3, RewardLayer4, RewardClearButtonLayer, Rewardskeleton, RewardStar,
                     RewardItemObjs, PopupItemInfoOb, PopupBuffInfoOb, ClearGoldTxt, ClearExpTxt, AdRewardOb,
                     gi_RewardItem, rewardBoxNum, WrongMessageGb, WrongText, cardInfoTr, skillInfoTr,
                     SkillNameTxt, SkillInfoTxt, TutorialOb, SkillAniOb, bGameExit, endedResults, resultCode,
                     rewardKindGranted, rewardBoxAmounts, rewardHeroNum, rewardArtifactNum, rewardShards,
                     rewardOpened, adRewardTaken, dungenAdRewardTaken, startX, startY)

    // Binds every named delayed call of the controller (its one table, GameManagerStart.cpp).
    GameManager();
    std::string TypeName() const override { return "GameManager"; }
    void Inspect(engine::FieldList& in) const override;

    // ---- Start-up (GameManagerStart.cpp) ----
    // Creation step: registration, stage code, background, team, tribe buffs, artifacts.
    void Awake() override;
    // Start step: music, caption, the map, the end of the path, the deck button, GameStart.
    void Start() override;
    // Clears GameData's pointer to the controller, whatever it holds.
    void OnDestroy() override;
    // Resets stars, waves and clock and shows the first captions.
    void GameStart();
    // Adds one artifact's passive attack bonus; _artifactNum is 1000 + artifact number.
    void ArtifactSetting(int _artifactNum, int af_rank);

    // Clock, pause, speed, defeat and exits (GameManagerFlow.cpp)
    // Set when the first way out of the battle starts; from then on the back key, pause, speed, the exits and
    // a late defeat are ignored. Not a scene field: the exits keep it.
    bool bGameExit = false;
    // Per frame: back key, the one-second clock, the mana tick, the summon-button pulse, the speed light.
    void Update() override;
    // The app goes to the background (true) or comes back (false): the return opens the pause menu.
    void OnApplicationPause(bool paused) override;
    // One second of the clock: a defeat (or the next wave in the battle field and phantasm towers) at 0.
    void TimeUp();
    // The defeat panel; in the phantasm towers the tower's result.
    void GameOver();
    void GamePause();
    void GamePauseOut();
    // Double speed on or off (refused on stage codes 1 to 5), stored as "GameX2".
    void SpeedButton();
    // To the lobby behind the loading screen.
    void GamePauseExit();
    engine::Coroutine LoadAsyncScene();
    // Restarts the stage, counting a play.
    void GamePauseRestart();
    // Restarts the stage without counting a play.
    void GameRestart();
    // _num 1 replays the stage just played, any other value plays the stored "Stage"; checks the energy.
    void GameNextStage(int _num);

    // Blocker towers of hero skills (GameManagerCards.cpp)
    // Places a blocker tower with that many hit points and that attack (hero skills).
    void SetSumTower(engine::Vector3 _startpos, float _hp, float _attack);

    // Tutorial and battle messages (GameManagerMessages.cpp)
    // The tutorials of stage codes 1 and 5: steps run as named delayed calls.
    void TutorianStart();
    void Tutorian01_01();
    void Tutorian01_02();
    void Tutorian01_03();
    void Tutorian01_04();
    void Tutorian01_05();
    void Tutorian01_06();
    void Tutorian02_01();
    void Tutorian02_02();
    void TutorianEnd();
    // Shows a refusal message for 2 s; the caller passes the text in the stored language.
    void wrongMessage(const std::string& str);
    void wrongMessageEnd();
    void CardInfoOn();
    void CardInfoOff();
    void SkillInfoOn();
    void SkillInfoOff();
    // Creates the effect at that resource path under the controller, at local position pos.
    void effSting(const std::string& _str, engine::Vector3 pos);
    // Creates effect template num of effObjs at world position pos.
    void effStart(int num, engine::Vector3 pos);
    // The full-screen effect of hero 54's active skill.
    void ActiveSkillEff(int _armyNum);
    void ActiveSkillEff2();
    // The active-skill cut-in banner of heroes 3, 52 and 102.
    void SkillSpine(int _hero);

    // Waves, spawning and counters (GameManagerWaves.cpp)
    // The start button: starts wave 1, applies the stored double speed and shows the speed button.
    void GameStartWave();
    // Starts the next wave: number, caption, music, time bonus and banner; its list comes 2.5 s later.
    void WaveStart();
    void WaveStartUiEnd();
    // Takes the wave's list and spawns it, or ends the battle field and the phantasm towers after their last.
    void WaveMonsterStart();
    engine::Coroutine Wave1FadeIn();
    engine::Coroutine WaveMonsterIn();
    // Seconds left on a wiped-out wave's clock turned into a score bonus at the next wave start.
    void TimeBonus();
    // One monster of the wave killed or through the gate.
    void MonKill();
    void MonLive(int _num);
    void MonLiveMonKill();
    void GameScore(int _num);
    void DungenClearTimeOn();
    // Schedules a result call by name, unless an end panel is already up.
    void ScheduleResult(const char* result, float delay);
    // The result operations that have run in this battle (at most one, GameManagerResults.cpp).
    std::vector<std::string> endedResults;

    // Mana, summoning and the hand (GameManagerCards.cpp)
    // The summon button: pays the cost and deals the next hero card of the team.
    void SumButton();
    // The auto toggle: summons (and deals waiting artifact cards) every 0.3 s while on.
    void AutoInButton();
    void AutoSummoning();
    // Deals the artifact card that waits; refused while the hand holds more than 8 cards.
    void ArtifactCardSetting();
    // The deck button: puts the team back on the platforms saved in "MapDeck".
    void HeroAutoSetting();
    // Refreshes the mana text, the summon button, its bar and the refund text.
    void SumButtonInfo();
    void MpPointUp(float up);
    // Refund of a card thrown into the summon button.
    void CardMpGet();
    // Counts one summon towards the artifact slots.
    void ArtifactPintGet();
    // Deals hero card num at level lv; SumHero2 deals it 0.3 s later ("SumHeroNext").
    void SumHero(int num, int lv);
    void SumHero2(int num, int lv);
    void SumHeroNext();
    // Creates hero num at level Lv on the platform; the caller has set the platform's ArmySpwnNum.
    void SpawnUnit(engine::GameObject& PlatformOb, int num, int Lv);
    // Sets the level of the hero on the field with that id and spawn number; nothing when none matches.
    void LvUpUnit(int num, int Lv, int spawnNum);
    // Hand bookkeeping: the card of slot num left / re-lay every card / depth by slot.
    void RangeCard(int num);
    void RangeCard2();
    void RangeCardReSetting();
    // Allows hero skill taps again 0.5 s later ("ArmySkillTrue2").
    void ArmySkillTrue();
    void ArmySkillTrue2();
    // Writes the saved deck "MapDeck" from setDeckNum.
    void SetDeckSave();
    // Shows / hides the refund hint over the summon button.
    void artifactSumOn();
    void artifactSumOff();
    // Mana regeneration and the summon button's pulse; the per-frame update runs them while not paused.
    void ManaRegen(float deltaTime);
    void SumButtonPulse(float deltaTime);
    // Price of the next summon and refund of a card thrown into the summon button, for the current counter.
    int SummonCost() const { return 5 * cardStartNum + 5; }
    int CardRefund() const { return (2 * cardStartNum + 8) / 5; }
    // Level a hero card is dealt at, from the hero's stored rank.
    static int HeroStartLevel(int heroId);
    // The artifact panel shown while an artifact card is held; it comes with the artifact cards.
    void artifactSlotOn(int _num);
    void atrifactSlotOff();

    // Artifact cards (GameManagerArtifacts.cpp)
    // Artifact 8: every monster loses _dam % of its maximum hit points each second for _time seconds.
    void artifactSkillMonsAttack(float _time, float _dam);
    void MonsAttack();
    void MonsAttackEnd();

    // Results (GameManagerResults.cpp)
    // The defeat panel's hero level-up button: "GameOverOn" 1, then the way out to the lobby.
    void GameOverLvUp();
    // The result of the battle once written; each battle has at most one (a later call does nothing).
    bool ResultWritten() const { return !endedResults.empty(); }
    int resultCode = 0;  // what the result wrote to "GameClearOn"

    // Results by mode (GameManagerResults.cpp)
    // Campaign and elite clear.
    void GameClearOn();
    // Sanctuary, experience, gold and smelting dungeon, trial tower clear.
    void DungenClearOn();
    // Battle-field run (30 monsters alive or the last wave played).
    void BattleFieldClearOn();
    // Phantasm-tower run (last wave played or a defeat).
    void MtowerClearOn();

    // Result screens, stars and reward boxes (GameManagerResults.cpp)
    // The campaign panel's reward part after a clear, given the stars the stage had before it.
    void RewardPanelSetup(int previousStars);
    // Reward code of the current stage (1 to 19 box tier, 0 hero book, 1000 artifact book), kept in
    // rewardBoxNum.
    int RewardsBoxNum();
    void RewardsBoxStart();
    void DoStarOn1();
    void DoStarOn2();
    void DoStarOn3();
    // Open buttons of the box and the books; the second step of each shows what was granted.
    void RewardsButton();
    void RewardsButton2();
    void RewardsHeroButton();
    void RewardsHeroButton2();
    void RewardsArtifactButton();
    void RewardsArtifactButton2();
    // Tribe and attribute info pop-up (11 to 13 tribes, 21 to 23 attributes); 0 closes it.
    void BlessingInfo(int _Num);
    // Item info pop-up of a box cell; 0 closes it.
    void InvenInfo(int _num);
    // What the stage's first three-star clear granted, kept for the open buttons to show.
    int rewardKindGranted = -1;  // -1 none, 0 box, 1 hero book, 2 artifact book
    // Gold, experience, strength, dexterity and intelligence stones, evolution crystals, gems, mithril.
    std::array<int, 8> rewardBoxAmounts{};
    int rewardHeroNum = 0;
    int rewardArtifactNum = 0;
    bool rewardShards = false;  // the book gave shards of an owned hero or artifact
    bool rewardOpened = false;

    // Battle leaderboards (GameManagerResults.cpp)
    // Sends the statistic; on success the own position is asked for 0.5 s later.
    void SubmitScore(int playerScore, const std::string& _name);
    // Asks for the own position on the board of the current stage code and shows it on the result panel.
    void GetLeaderboardAroundPlayer();

    // Bonus offers of the result panels (GameManagerResults.cpp)
    // The campaign panel's bonus button (offer 100) and its payout.
    void AdReward();
    void AdRewardGet();
    // The dungeon panel's bonus button (offer 200) and its payout.
    void DungenAdReward();
    void DungenAdRewardGet();
    bool adRewardTaken = false;
    bool dungenAdRewardTaken = false;

  private:
    // Start-up steps.
    void ShowBackground();
    void ReadHeroTeam();
    void SetTribeBuffs();
    void ReadArtifacts();
    void ShowStageCaption();
    void PlacePathEnd();
    void HideDeckButtonIfUnused();
    ObjectRef BackgroundObject(int number) const;
};
