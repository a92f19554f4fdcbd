// Everything a monster fixes when it is set up from its monster code, the stage code and the wave.
#pragma once
#include <optional>
#include <string>

#include "core/StageCode.h"

// The values initMonSetting writes into an Enemy, computed without touching the scene.
struct MonsterSetup {
    // Boss kinds (monBoss).
    static constexpr int kNormal = 0;
    static constexpr int kElite = 1;
    static constexpr int kBoss = 2;
    static constexpr int kFieldBoss = 3;

    bool known = false;  // the code names a kind, an elite, a boss or a field boss
    int monNum = 0;      // the kind (elite and boss codes reduced), or the field-boss code
    int monBoss = kNormal;
    int StageNum = 0;
    int level = 0;
    int MonScore = 0;

    float mon_hp = 0;
    float currentHP = 0;
    float maxHP = 0;
    float mon_def = 0;
    float mon_block = 0;
    float mon_dodge = 0;
    float mon_mvSpd = 0;
    float df_mon_def = 0;
    float df_mon_block = 0;
    float df_mon_dodge = 0;
    float df_mon_mvSpd = 0;
    float mon_aSkill_coolTime = 0;
    float mon_sizeNum = 0;
    float mon_debuffAtk_bulletMax = 0;
    float mon_damage = 0;
    float mon_damageTower = 0;
    float mon_atk_rng = 0;
    float mon_atk_rngX = 0;
    float mon_atk_rngY = 0;
    float mon_aSkill_rng = 0;
    float mon_aSkill_rngX = 0;
    float mon_aSkill_rngY = 0;
    float _ccEfPosY = 1;
    float mon_sizeScale = 100;
    float mon_sizePosY = 1;

    bool bSilence = false;
    bool bBondage = false;
    bool bFaint = false;
    bool bSleep = false;
    bool bFear = false;
    bool bCCProtection = false;
    bool bDebuffProtection = false;

    // Scene set-up.
    float barPosX = 0.4f;
    float barPosY = 7;          // local y of BarPos: 7 x mon_sizePosY
    bool showHpBar = false;     // hpBarBG and hpBar at (1, 1, 0) from the start
    bool showSkillBar = false;  // spBarPos shown and spBarBG at (1, 1, 0)
    int badge = 0;              // 0 none, 1 monIcon1 (elite), 2 monIcon2 (boss), 3 monIcon3 (field boss)
    std::string modelPath;      // "Monster/MO_" + three-digit monNum
    float modelLocalY = -5;     // the model's local position is (0, modelLocalY, 0)
    float sizeMultiplier = 1;
    float modelFactor = 1;
    float modelScale = 1;       // uniform local scale of the model: sizeMultiplier x modelFactor
    bool standsOnPath = false;  // smelting dungeon: speed 0, placed on a random inner path node

    // The full set-up of monster code monNum in stage code stageCode at wave (1 for the first).
    static MonsterSetup Compute(int monNum, int stageCode, int wave);

    // Monster level of a stage code and wave; 5 for every combination without a rule.
    static int Level(int stageCode, int wave);

    // First-wave level of a campaign chapter's first stage, for chapters 2 to 30 (0 otherwise).
    static int ChapterStartLevel(int chapter);

    // Maximum hit points of a level, in single precision as the game has always computed them.
    static float HitPoints(float hpStep, int level);

    // Kill score of a boss kind at a level.
    static int Score(int monBoss, int level);

    // "Monster/MO_" followed by the code in at least three digits.
    static std::string ModelPath(int code);

    static bool IsSmeltingDungeon(int stageCode) { return stagecode::IsSmeltDungeonCode(stageCode); }

    // Path nodes a smelting-dungeon monster may stand on, for Random.Range(min, maxExclusive): the inner
    // nodes 1 to count - 2. A path too short for inner nodes gives its last node; an empty one none.
    struct NodeRange {
        int min;
        int maxExclusive;
    };
    static std::optional<NodeRange> SmeltingNodeRange(int pathCount);

    // World position of a path grid point for a monster (z 0).
    struct Position {
        float x;
        float y;
    };
    static Position PathPoint(int x, int y);
};
