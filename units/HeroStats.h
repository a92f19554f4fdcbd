// The stat computation of a battle hero: stored progress plus the battle's buffs in, every combat number out.
#pragma once
#include <array>

#include "platform/engine/FieldTable.h"

namespace units {

// What the hero's stats are computed from. The caller reads the stores; every integer key reads 0 when
// absent. id3 is the hero id written with three digits ("Hero001Lv", "Hero051GearLv0").
struct HeroStatInputs {
    int heroNum = 0;   // hero id
    int ArmyStar = 1;  // star S, the merge level of the hero's card (stored as at most 12)
    int heroLv = 0;    // L, scrambled "Hero" + id3 + "Lv"
    int heroRank = 0;  // R, scrambled "Hero" + id3 + "Rank"; 0 = not owned
    int gearLv0 = 0;   // W, scrambled "Hero" + id3 + "GearLv0" (weapon)
    int gearLv1 = 0;   // M, scrambled "Hero" + id3 + "GearLv1" (armour)
    // B1 to B3, scrambled BlessingKeyPrefix(HeroTreeOf(heroNum)) + "1" to "3": "HbLv" for heroes 1 to 49,
    // "FbLv" for 50 and 100 up, "EbLv" for the rest. Stats 4 and 5 are not read in battle.
    std::array<int, 3> blessLv{};
    // GameManager's tribe buffs, %; they apply to every hero whatever its tree (0 on the lobby stat sheet).
    float tribeBuff_hm_atkSpd = 0;
    float tribeBuff_ef_atkCri = 0;
    float tribeBuff_wb_cri = 0;
    // GameManager's artifact passives, damage % for heroes of attribute 0, 1, 2 (0 on the lobby stat sheet).
    float af_passive_strHeroAtkUp = 0;
    float af_passive_dexHeroAtkUp = 0;
    float af_passive_intHeroAtkUp = 0;
};

// Which mana-regeneration bonus field of GameManager the hero writes hero_cSkill_SA_manaRecoveryTime into.
enum class HeroManaBonus { None, MpGet004, MpGet103 };

// Every combat number of a battle hero, named as the Army fields. Skill gauges (hero_aSkill_coolTime,
// hero_bSkill_coolTime) and the spawn number belong to the hero object and are not part of the computation.
struct HeroStats {
    int heroNum = 0;
    int ArmyStar = 0;

    float df_hero_atkSpd = 0, df_hero_atkRng = 0, df_hero_damage = 0, df_hero_cri = 0, df_hero_atkCri = 0,
          df_hero_pierce = 0, df_hero_aSkill_coolTimeMax = 0;

    float bl_hm_atk = 0, bl_ef_atk = 0, bl_wb_atk = 0;
    float bl_hm_pierce = 0, bl_ef_pierce = 0, bl_wb_pierce = 0;
    float bl_hm_atkCri = 0;
    float bl_ef_cri = 0;
    float bl_wb_atkSpd = 0;

    float wp_atk = 0, wp_atkCri = 0, wp_atkSpd = 0, wp_cri = 0;
    float am_coolTimeMinus = 0, am_damagePlus = 0, am_atkRng = 0, am_pierce = 0;

    float hero_specialAbility = 0;
    float hero_cSkill_damageP = 0, hero_cSkill_atkSpdP = 0, hero_cSkill_criP = 0, hero_cSkill_atkCriP = 0,
          hero_cSkill_pierceP = 0;
    float hero_cSkill_aSkillCoolTimeMinus = 0;
    float hero_cSkill_SA_chance = 0, hero_cSkill_SA_durationTime = 0;
    float hero_cSkill_SA_rng = 0, hero_cSkill_SA_rngX = 0, hero_cSkill_SA_rngY = 0;
    float hero_cSkill_SA_manaDrainNum = 0;
    float hero_cSkill_SA_manaRecoveryTime = 0;

    float hero_aSkill_specialAbility = 0;
    float hero_aSkill_atk = 0;
    float hero_aSkill_rng = 0, hero_aSkill_rngX = 0, hero_aSkill_rngY = 0;
    float hero_aSkill_bombRng = 0, hero_aSkill_bombRngX = 0, hero_aSkill_bombRngY = 0;
    float hero_aSkill_durationTime = 0, hero_aSkill_SA_durationTime = 0;
    float hero_aSkill_SA_heartGuardian = 0, hero_aSkill_SA_teleportNum = 0, hero_aSkill_SA_manaRecovery = 0,
          hero_aSkill_SA_defDown = 0, hero_aSkill_SA_mvDown = 0;

    float hero_bSkill_specialAbility = 0;
    float hero_bSkill_durationTime = 0;
    float hero_bSkill_rng = 0, hero_bSkill_rngX = 0, hero_bSkill_rngY = 0;
    float hero_bSkill_team_damageP = 0, hero_bSkill_team_atkRngP = 0, hero_bSkill_team_atkCriP = 0,
          hero_bSkill_team_pierceP = 0;
    float hero_bSkill_mon_defMinus = 0, hero_bSkill_mon_mvSpdMinus = 0;
    float hero_bSkill_team_coolTimeMinus = 0;

    float hero_attribute = 0;
    float hero_basicAtk = 0;
    float hero_atk = 0;
    float hero_damage = 0;
    float hero_atkSpd = 0;
    float hero_atkRng = 0, hero_atkRngX = 0, hero_atkRngY = 0;
    float hero_cri = 0;
    float hero_atkCri = 0;
    float hero_pierce = 0;
    float hero_specialAtk_chance = 0;
    float hero_specialAtk_bulletMax = 0, hero_specialAtk_count = 0;
    float hero_specialAtk_bombRng = 0, hero_specialAtk_bombRngX = 0, hero_specialAtk_bombRngY = 0;
    float hero_aSkill_coolTimeMax = 0, hero_bSkill_coolTimeMax = 0;
    float tribeBuff_hm_atkSpd = 0, tribeBuff_ef_atkCri = 0, tribeBuff_wb_cri = 0;
    int hero_rank = 0;

    // Hero 4 writes hero_cSkill_SA_manaRecoveryTime into GameManager.MpGet004, hero 103 into MpGet103.
    HeroManaBonus manaBonus = HeroManaBonus::None;

    // The inspector's list: every field above, checked against the member count (HeroStats.cpp).
    ENGINE_INSPECTED(
        HeroStats, heroNum, ArmyStar, df_hero_atkSpd, df_hero_atkRng, df_hero_damage, df_hero_cri,
        df_hero_atkCri, df_hero_pierce, df_hero_aSkill_coolTimeMax, bl_hm_atk, bl_ef_atk, bl_wb_atk,
        bl_hm_pierce, bl_ef_pierce, bl_wb_pierce, bl_hm_atkCri, bl_ef_cri, bl_wb_atkSpd, wp_atk, wp_atkCri,
        wp_atkSpd, wp_cri, am_coolTimeMinus, am_damagePlus, am_atkRng, am_pierce, hero_specialAbility,
        hero_cSkill_damageP, hero_cSkill_atkSpdP, hero_cSkill_criP, hero_cSkill_atkCriP, hero_cSkill_pierceP,
        hero_cSkill_aSkillCoolTimeMinus, hero_cSkill_SA_chance, hero_cSkill_SA_durationTime,
        hero_cSkill_SA_rng, hero_cSkill_SA_rngX, hero_cSkill_SA_rngY, hero_cSkill_SA_manaDrainNum,
        hero_cSkill_SA_manaRecoveryTime, hero_aSkill_specialAbility, hero_aSkill_atk, hero_aSkill_rng,
        hero_aSkill_rngX, hero_aSkill_rngY, hero_aSkill_bombRng, hero_aSkill_bombRngX, hero_aSkill_bombRngY,
        hero_aSkill_durationTime, hero_aSkill_SA_durationTime, hero_aSkill_SA_heartGuardian,
        hero_aSkill_SA_teleportNum, hero_aSkill_SA_manaRecovery, hero_aSkill_SA_defDown,
        hero_aSkill_SA_mvDown, hero_bSkill_specialAbility, hero_bSkill_durationTime, hero_bSkill_rng,
        hero_bSkill_rngX, hero_bSkill_rngY, hero_bSkill_team_damageP, hero_bSkill_team_atkRngP,
        hero_bSkill_team_atkCriP, hero_bSkill_team_pierceP, hero_bSkill_mon_defMinus,
        hero_bSkill_mon_mvSpdMinus, hero_bSkill_team_coolTimeMinus, hero_attribute, hero_basicAtk, hero_atk,
        hero_damage, hero_atkSpd, hero_atkRng, hero_atkRngX, hero_atkRngY, hero_cri, hero_atkCri, hero_pierce,
        hero_specialAtk_chance, hero_specialAtk_bulletMax, hero_specialAtk_count, hero_specialAtk_bombRng,
        hero_specialAtk_bombRngX, hero_specialAtk_bombRngY, hero_aSkill_coolTimeMax, hero_bSkill_coolTimeMax,
        tribeBuff_hm_atkSpd, tribeBuff_ef_atkCri, tribeBuff_wb_cri, hero_rank, manaBonus)
};

// Computes a hero's stats from scratch. The star is taken as at most 12. An id that names none of the twelve
// heroes gets only heroNum, ArmyStar and hero_rank; every other number stays 0.
//
// The battle hero copies every field (current values and base copies alike), keeps its two skill gauges as
// they were, writes the mana bonus to GameManager and, for hero 104 with hero_cSkill_SA_rngX above 0, starts
// its area passive. The lobby stat sheet passes ArmyStar = HeroCardStartLevel(rank) (its spirit level) with
// no tribe buffs and no artifact passives, and shows none of the skill values.
HeroStats ComputeHeroStats(const HeroStatInputs& in);

// A hero's inputs read from the scrambled store (level, rank, gear, blessings 1 to 3 of its tree) at a star,
// with no tribe buffs and no artifact passives.
HeroStatInputs StoredHeroStatInputs(int heroNum, int star);
// The lobby's stat sheet: the stored hero at its spirit level, without tribe buffs or artifact passives.
HeroStats ComputeHeroSheet(int heroNum);

}  // namespace units
