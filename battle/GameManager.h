// The battle scene's controller: stage code, team, map, clock, waves, mana, hand, towers and results.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Math.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Widgets.h"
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
    static constexpr float startX = -2.4f;
    static constexpr float startY = -1.6f;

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

    GameManager();
    std::string TypeName() const override { return "GameManager"; }
    void Inspect(engine::Inspector& in) const override;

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

    // Gate and blocker towers (GameManagerTowers.cpp)

    // Tutorial and battle messages (GameManagerMessages.cpp)

    // Waves, spawning and counters (GameManagerWaves.cpp)

    // Mana, summoning and the hand (GameManagerCards.cpp)

    // Results (GameManagerResults.cpp)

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
