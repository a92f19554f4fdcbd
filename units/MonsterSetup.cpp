// Monster set-up: level by stage code and wave, stats, size, score, bars and model of a monster code.
#include "units/MonsterSetup.h"

#include <cstdlib>

#include "stages/MapGrid.h"
#include "units/MonsterTable.h"

namespace {

// Turns a monster code, a stage code and a wave into a filled MonsterSetup. Compute settles the
// level first, because hit points and score grow with it, then reads the stat row, reduces elite
// and boss codes to their kind and derives bars and model from the outcome. Level chooses a rule
// by stage-code range and falls back to this constant. A code without a stat row still gets a
// level, score and model path, but keeps known false and zero hit points.
constexpr int kOtherLevel = 5;

// Example: code 27 at wave 2 is chapter 2, index 6, k = 1, so the level is 26 + 18 + 1 + 1 = 46.
int CampaignLevel(int code, int wave) {
    const int chapter = (code - 1) / 20 + 1;
    const int index = (code - 1) % 20;
    // Chapter 1 climbs one level per stage and per wave: code 5 at wave 3 is level 7.
    if (chapter == 1) return code + wave - 1;
    const int k = chapter - 1;
    return MonsterSetup::ChapterStartLevel(chapter) + 3 * k * index + k * (index / 5) + k * (wave - 1);
}

// Offset of a trial-tower stage code from its season base plus one, or 0 outside the four bases.
int TrialFloor(int code) {
    for (int base : stagecode::kTrialTowerBases) {
        // The base itself is not a floor, which leaves 0 free to mean "no trial tower".
        if (code > base && code <= base + 40) return code - base;
    }
    return 0;
}

bool IsPhantasm(int code) {
    for (int base : stagecode::kPhantasmCodes) {
        if (code >= base && code <= base + 9998) return true;
    }
    return false;
}

}  // namespace

int MonsterSetup::ChapterStartLevel(int chapter) {
    if (chapter < 2 || chapter > 30) return 0;
    int start = 26;
    // Chapter 3 starts at 26 + 70 = 96 and chapter 4 at 96 + 136 = 232. Chapter 2 tops out at 88,
    // so each start must stay above the previous chapter's last wave.
    for (int c = 2; c < chapter; ++c) start += 66 * (c - 1) + 4;
    return start;
}

// The first rule that matches wins, so the order of the blocks matters wherever code ranges could
// meet.
int MonsterSetup::Level(int stageCode, int wave) {
    if (stageCode >= 1 && stageCode <= 600) {
        if (wave >= 1 && wave <= 3) return CampaignLevel(stageCode, wave);
        return kOtherLevel;
    }
    const int floor = stagecode::SanctuaryFloor(stageCode);
    // A floor above 50 does not return here but goes on to the later rules.
    if (stagecode::IsSanctuaryCode(stageCode) && floor <= 50) return MonsterTable::SanctuaryLevel(floor);
    const int level = stagecode::DungeonLevel(stageCode);
    if (level >= 1 && level <= 40) {
        if (stagecode::IsExpDungeonCode(stageCode)) return MonsterTable::DungeonLevel(level);
        if (stagecode::IsGoldDungeonCode(stageCode)) return MonsterTable::DungeonLevel(level) - 4;
        // Taken by dungeon codes that are neither experience nor gold: 3 levels above the
        // experience dungeon, and 7 above gold.
        return MonsterTable::DungeonLevel(level) + 3;
    }
    if (stagecode::IsBattleFieldCode(stageCode)) {
        if (wave >= 1 && wave <= 27) return MonsterTable::BattleFieldLevel(wave);
        return kOtherLevel;
    }
    if (IsPhantasm(stageCode)) {
        if (wave >= 1 && wave <= 20) return MonsterTable::PhantasmLevel(wave);
        return kOtherLevel;
    }
    if (const int floor = TrialFloor(stageCode); floor > 0) return MonsterTable::TrialLevel(floor);
    return kOtherLevel;
}

// Level 1 is worth 8 steps and each further level one more: a step of 10 at level 5 gives 40 + 80
// = 120. Regrouping the float operations could change the rounding.
float MonsterSetup::HitPoints(float hpStep, int level) {
    const float perLevel = hpStep * static_cast<float>(level - 1);
    const float base = 8.0f * hpStep;
    return perLevel + base;
}

int MonsterSetup::Score(int monBoss, int level) {
    switch (monBoss) {
        case kElite:
            return 10 * level;
        case kBoss:
            return 20 * level;
        case kFieldBoss:
            return 50 * level;
        default:
            return level;
    }
}

std::string MonsterSetup::ModelPath(int code) {
    // Widened before abs because the smallest int has no positive counterpart in int.
    std::string digits = std::to_string(std::abs(static_cast<long long>(code)));
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    // The sign goes before the padded digits: 7 gives "007" and -7 gives "-007".
    return std::string("Monster/MO_") + (code < 0 ? "-" : "") + digits;
}

std::optional<MonsterSetup::NodeRange> MonsterSetup::SmeltingNodeRange(int pathCount) {
    if (pathCount <= 0) return std::nullopt;
    // With one or two nodes the range holds just the last one: a count of 2 gives 1 to 2, which is
    // node 1.
    if (pathCount < 3) return NodeRange{pathCount - 1, pathCount};
    return NodeRange{1, pathCount - 1};
}

MonsterSetup::Position MonsterSetup::PathPoint(int x, int y) {
    const WorldPos world = MapGrid::MonsterWorld(MovePath{x, y});
    return {world.x, world.y};
}

MonsterSetup MonsterSetup::Compute(int monNum, int stageCode, int wave) {
    MonsterSetup s;
    s.StageNum = stageCode;
    s.level = Level(stageCode, wave);
    s.monNum = monNum;

    // Searched with the full code, before the elite or boss offset is taken off.
    const MonsterStatRow* row = MonsterTable::FindStats(monNum);
    if (row) {
        s.known = true;
        s.mon_hp = HitPoints(row->hpStep, s.level);
        s.mon_def = row->def;
        s.mon_block = row->block;
        s.mon_dodge = row->dodge;
        s.mon_mvSpd = row->mvSpd;
        s.mon_aSkill_coolTime = row->aSkillCoolTime;
        s.mon_sizeNum = row->sizeNum;
        s.mon_debuffAtk_bulletMax = row->debuffAtkBulletMax;
        s.mon_damage = row->damage;
        s.mon_damageTower = row->damageTower;
    }
    // The df_ copies are taken once the row is read, so both sets start equal; without a row both
    // stay 0.
    s.df_mon_def = s.mon_def;
    s.df_mon_block = s.mon_block;
    s.df_mon_dodge = s.mon_dodge;
    s.df_mon_mvSpd = s.mon_mvSpd;
    s.currentHP = s.mon_hp;
    s.maxHP = s.mon_hp;

    if (row) {
        // Tests the code as passed in. Field bosses keep their full code, while bosses and elites
        // are reduced to the kind.
        if (monNum >= MonsterTable::kBossOffset) {
            s.monBoss = kBoss;
            s.monNum = monNum - MonsterTable::kBossOffset;
        } else if (monNum >= MonsterTable::kEliteOffset) {
            s.monBoss = kElite;
            s.monNum = monNum - MonsterTable::kEliteOffset;
        } else if (monNum >= MonsterTable::kFieldBossFirst) {
            s.monBoss = kFieldBoss;
        }
        // If no size row is found, the defaults in the struct stand, such as a multiplier of 1.
        if (const MonsterSizeRow* size = MonsterTable::FindSize(s.monBoss, static_cast<int>(row->sizeNum))) {
            s.mon_sizePosY = size->sizePosY;
            s._ccEfPosY = size->ccEfPosY;
            s.mon_sizeScale = size->sizeScale;
            s.sizeMultiplier = size->sizeMultiplier;
        }

        s.mon_atk_rng = row->atkRng;
        s.mon_atk_rngX = row->atkRng / 100.0f;
        s.mon_atk_rngY = row->atkRng / 100.0f;
        s.mon_aSkill_rng = row->aSkillRng;
        s.mon_aSkill_rngX = row->aSkillRng / 100.0f;
        s.mon_aSkill_rngY = row->aSkillRng / 100.0f;
        // Each flag is one bit of the immunity mask; any nonzero result becomes true.
        s.bSilence = row->immunity & kImmuneSilence;
        s.bBondage = row->immunity & kImmuneBondage;
        s.bFaint = row->immunity & kImmuneFaint;
        s.bSleep = row->immunity & kImmuneSleep;
        s.bFear = row->immunity & kImmuneFear;
        s.bCCProtection = row->immunity & kImmuneAllControl;
        s.bDebuffProtection = row->immunity & kImmuneDebuffs;
    }

    // Has to follow the size lookup, which may replace mon_sizePosY.
    s.barPosY = 7.0f * s.mon_sizePosY;
    if (s.monBoss != kNormal) {
        s.badge = s.monBoss;
        s.showHpBar = true;
        s.showSkillBar = s.mon_aSkill_coolTime > 0.0f;
    }

    s.MonScore = Score(s.monBoss, s.level);

    // Uses the reduced code, so an elite or boss shows the model of its ordinary kind.
    s.modelPath = ModelPath(s.monNum);
    s.modelLocalY = (s.monNum >= 50 && s.monNum <= 99) ? -3.0f : -5.0f;
    s.modelFactor = MonsterTable::ModelFactor(s.monNum);
    s.modelScale = s.sizeMultiplier * s.modelFactor;

    // Comes last so that it overrides the speed from the stat row; both the current and the df_
    // speed must be cleared.
    if (IsSmeltingDungeon(stageCode)) {
        s.mon_mvSpd = 0.0f;
        s.df_mon_mvSpd = 0.0f;
        s.standsOnPath = true;
    }
    return s;
}
