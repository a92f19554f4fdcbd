// The one process-wide shared data object: battle pointer, identity, versions, caps, boards, catalogue.
#pragma once
#include <array>
#include <atomic>
#include <mutex>
#include <string>

#include "platform/engine/FieldTable.h"

class GameManager;

class GameData {
  public:
    // The one GameData of the process, created on first use.
    static GameData& Instance() {
        GameData* instance = uniqueInstance.load(std::memory_order_acquire);
        return instance ? *instance : Create();
    }
    // Puts the instance back to its defaults (tests only; the object itself stays the same).
    static void ResetForTests();
    // How many times Instance() has built the object in this process (tests check it happens once).
    static int ConstructionCount();

    GameData(const GameData&) = delete;
    GameData& operator=(const GameData&) = delete;

    using Board = std::array<std::string, 50>;

    GameManager* gameManager = nullptr;
    bool isPrepareGame = false;
    bool useResurrection = false;
    std::string PlayFabID;
    std::string PlayFabName;
    std::string PlayFabIcon;
    int ClientGameVer = 172;
    std::string ClientGameVerStr = "Ver. 1.7.2";
    int ServerGameVer = 0;
    int AdventureMax = 600;
    int SanctuaryFMax = 50;
    int TtowerFMax = 40;
    int MyRanking = 9999;
    int MyE_Ranking = 9999;
    int MySanctuary_Ranking = 9999;
    int MyBF01_Ranking = 9999;
    int MyMtower_Ranking = 9999;
    int MyTtower_Ranking = 9999;
    int BF01_Ver = 1;
    int BF01_setVer = 1;
    int Mtower_Ver = 1;
    int Mtower_setVer = 1;
    int Ttower_Ver = 1;
    Board sRankingsName{};
    Board sE_RankingsName{};
    Board sSanctuary_RankingsName{};
    Board sBF01_RankingsName{};
    Board sMtower_RankingsName{};
    Board sRankings{};
    Board sE_Rankings{};
    Board sSanctuary_Rankings{};
    Board sBF01_Rankings{};
    Board sMtower_Rankings{};
    Board sRankingsAvatar{};
    Board sE_RankingsAvatar{};
    Board sSanctuary_RankingsAvatar{};
    Board sBF01_RankingsAvatar{};
    Board sMtower_RankingsAvatar{};
    int BF01previousRank = 9999;
    int BF01previousScore = 0;
    int MtowerpreviousRank = 9999;
    int MtowerpreviousScore = 0;

    // The inspector's list (`inspect GameData`): every field above (platform/engine/FieldTable.h) but
    // gameManager, which Inspect shows itself.
    ENGINE_INSPECTED(GameData, isPrepareGame, useResurrection, PlayFabID, PlayFabName, PlayFabIcon,
                     ClientGameVer, ClientGameVerStr, ServerGameVer, AdventureMax, SanctuaryFMax, TtowerFMax,
                     MyRanking, MyE_Ranking, MySanctuary_Ranking, MyBF01_Ranking, MyMtower_Ranking,
                     MyTtower_Ranking, BF01_Ver, BF01_setVer, Mtower_Ver, Mtower_setVer, Ttower_Ver,
                     sRankingsName, sE_RankingsName, sSanctuary_RankingsName, sBF01_RankingsName,
                     sMtower_RankingsName, sRankings, sE_Rankings, sSanctuary_Rankings, sBF01_Rankings,
                     sMtower_Rankings, sRankingsAvatar, sE_RankingsAvatar, sSanctuary_RankingsAvatar,
                     sBF01_RankingsAvatar, sMtower_RankingsAvatar, BF01previousRank, BF01previousScore,
                     MtowerpreviousRank, MtowerpreviousScore)
    void Inspect(engine::FieldList& in) const;

    // Catalogue: texts (GameDataTexts.cpp)
    // Each gives the text of an id in the stored language (Korean for "Language" 2, English otherwise), or
    // the empty text for an id outside its table.
    std::string BlessingNameSet(int _BlessingNum) const;
    std::string BlessingIconNameSet(int _BlessingNum) const;
    // Two-line level caption of a blessing; a bare "Level" caption for other ids 0 to 70.
    std::string BlessingLvUpSet(int _BlessingNum) const;
    std::string BlessingInfoSet(int _BlessingNum) const;  // blessing types 1 to 15
    std::string BlessHeroNameSet(int _Num) const;         // groups 11-13 (races), 21-23 (attributes)
    std::string BlessHeroInfoSet(int _Num) const;
    std::string ItemNameSet(int _ItemNum) const;
    std::string ItemInfoSet(int _ItemNum) const;
    std::string StageNameSet(int _mapNum) const;        // campaign maps 1 to 30
    std::string HeroClassSet(int _classNum) const;      // hero ranks 0 to 12
    std::string ArtifactNameSet(int _ArtiNum) const;    // card form, with line breaks
    std::string ArtifactNameSet2(int _ArtiNum) const;   // one line
    std::string ArtifactInfoSet(int _ArtiNum) const;    // active skill
    std::string ArtifactInfoSet2(int _ArtiNum) const;   // active and passive skill
    std::string HeroEpicPartyName(int _HeroNum) const;  // trial-tower parties 1 to 4
    std::string HeroNameSet(int _HeroNum) const;
    std::string HeroNameSet3(int _HeroNum) const;
    std::string HeroStory(int _HeroSpeech) const;
    std::string DayQuestName(int _QuestNum) const;
    std::string WeekQuestName(int _QuestNum) const;
    std::string NewbieQuestName(int _QuestNum) const;

    // Catalogue: number tables and draws (GameDataTables.cpp)
    // Smelting stones to raise gear of that level by one; 0 outside levels 0 to 99.
    int HeroGearUpStone(int _HeroGearLv) const;
    // Reward of a dungeon level's stage code; 0 for any other code.
    int rewardDungeon(int gi_Stage) const;
    // Evolution crystals / Sands of Time (Hero EXP) of a sanctuary floor's stage code; 0 for any other code.
    int rewardSanctuary1(int gi_Stage) const;
    int rewardSanctuary2(int gi_Stage) const;
    // A hero id / artifact number drawn by weight from the engine's random source.
    int HeroRandom() const;
    int ArtifactRandom() const;

  private:
    GameData();
    // Builds the instance on first use.
    static GameData& Create();

    static std::atomic<GameData*> uniqueInstance;
    static std::mutex _lock;
};
