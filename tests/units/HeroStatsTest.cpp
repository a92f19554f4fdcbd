// Tests of the battle hero stat computation and the hero balance tables.
#include <gtest/gtest.h>

#include "units/HeroStats.h"
#include "units/HeroTables.h"

namespace units {
namespace {

// Pins hero stats to numbers worked out by hand, so a change to a formula or a balance table shows
// up as a failing value. The HeroStats tests build their inputs through Hero(), set gear,
// blessings or buffs on top where needed, run ComputeHeroStats and read single fields of the
// result, while the HeroTables tests call the curves and lookups directly. No fixture is shared,
// but several tests keep one input object and change only heroNum, so gear and buffs set earlier
// carry over. Hero() leaves all other inputs at their defaults.
HeroStatInputs Hero(int id, int level = 1, int rank = 1, int star = 1) {
    HeroStatInputs in;
    in.heroNum = id;
    in.heroLv = level;
    in.heroRank = rank;
    in.ArmyStar = star;
    return in;
}

TEST(HeroStats, WorkedValuesHero1) {
    HeroStats s = ComputeHeroStats(Hero(1));
    // The attack is basicAtk plus the level-0 weapon: 350 + 250 = 600. The skill deals three times
    // the damage, 1800, and the cooldown of 20 loses 1 % even without armour levels, giving 19.8.
    EXPECT_FLOAT_EQ(s.hero_basicAtk, 350);
    EXPECT_FLOAT_EQ(s.hero_atk, 600);
    EXPECT_FLOAT_EQ(s.hero_damage, 600);
    EXPECT_FLOAT_EQ(s.hero_aSkill_atk, 1800);
    EXPECT_FLOAT_EQ(s.hero_aSkill_coolTimeMax, 19.8f);
    EXPECT_FLOAT_EQ(s.df_hero_aSkill_coolTimeMax, 19.8f);

    s = ComputeHeroStats(Hero(1, 1, 12));
    // Rank 12 scales basicAtk by 2.1, so 350 becomes 735, and the weapon's 250 stays unscaled:
    // 985. The passive's 40 % then gives 985 x 1.4 = 1379, and the top skill tier 1379 x 6 = 8274.
    EXPECT_FLOAT_EQ(s.hero_basicAtk, 735);
    EXPECT_FLOAT_EQ(s.hero_atk, 985);
    EXPECT_FLOAT_EQ(s.hero_damage, 1379);
    EXPECT_FLOAT_EQ(s.hero_atkCri, 85);
    EXPECT_FLOAT_EQ(s.hero_aSkill_atk, 8274);

    // Star 12 adds 220 % damage.
    s = ComputeHeroStats(Hero(1, 1, 1, 12));
    EXPECT_FLOAT_EQ(s.hero_damage, 1920);
    // The chance grows by 3.5 a star: hero 1 has 12 at star 3, 22.5 at star 6 and 43.5 at star 12
    // in these tests.
    EXPECT_FLOAT_EQ(s.hero_specialAtk_chance, 43.5f);
}

TEST(HeroStats, WorkedValuesRank12Passives) {
    HeroStats s = ComputeHeroStats(Hero(2, 1, 12));
    EXPECT_FLOAT_EQ(s.hero_cri, 25);
    EXPECT_FLOAT_EQ(s.hero_pierce, 11);

    s = ComputeHeroStats(Hero(52, 1, 12));
    // The speed of 120 rises by 20 % to 144. The cooldown takes its percentage cut first and the
    // flat 4 after; the other order would give (20 - 4) x 0.99 = 15.84.
    EXPECT_FLOAT_EQ(s.hero_atkSpd, 144);
    EXPECT_FLOAT_EQ(s.hero_aSkill_coolTimeMax, 15.8f);  // 20 x 0.99 - 4
}

TEST(HeroStats, WeaponAndArmourGear) {
    HeroStatInputs in = Hero(1);
    in.gearLv0 = 10;
    HeroStats s = ComputeHeroStats(in);
    // Weapon attack fits 250 x (level + 1), so level 10 gives 2750 and level 0 still gives the 250
    // seen in the ungeared values. The damage is 350 + 2750.
    EXPECT_FLOAT_EQ(s.wp_atk, 2750);
    EXPECT_FLOAT_EQ(s.wp_atkCri, 8);
    EXPECT_FLOAT_EQ(s.hero_atkCri, 48);
    EXPECT_FLOAT_EQ(s.hero_damage, 3100);

    in = Hero(1);
    in.gearLv1 = 10;
    s = ComputeHeroStats(in);
    // Armour level 10 raises the cooldown cut from 1 % to 3 %, so 20 x 0.97 = 19.4, and adds 4 %
    // damage: 600 x 1.04 = 624.
    EXPECT_FLOAT_EQ(s.am_coolTimeMinus, 3);
    EXPECT_FLOAT_EQ(s.hero_aSkill_coolTimeMax, 19.4f);
    EXPECT_FLOAT_EQ(s.hero_damage, 624);
}

TEST(HeroStats, GearExtrasFollowTheAttribute) {
    HeroStatInputs in = Hero(52);  // dexterity
    in.gearLv0 = 10;
    in.gearLv1 = 10;
    HeroStats s = ComputeHeroStats(in);
    EXPECT_FLOAT_EQ(s.wp_atk, 2310);
    // Both extras are percentages of the hero's own value: 120 x 1.04 speed from the weapon and
    // 500 x 1.04 range from the armour.
    EXPECT_FLOAT_EQ(s.hero_atkSpd, 124.8f);
    EXPECT_FLOAT_EQ(s.hero_atkRng, 520);
    EXPECT_FLOAT_EQ(s.hero_atkRngX, 5.2f);
    EXPECT_FLOAT_EQ(s.hero_damage, 290 + 2310);  // armour damage is for strength heroes only
    EXPECT_FLOAT_EQ(s.wp_atkCri, 0);
    EXPECT_FLOAT_EQ(s.am_damagePlus, 0);

    // Only heroNum changes, so both gear levels stay at 10 and now pay out as cri and pierce;
    // speed and range fall back to the hero's plain 110 and 400.
    in.heroNum = 3;  // intelligence
    s = ComputeHeroStats(in);
    EXPECT_FLOAT_EQ(s.wp_atk, 2530);
    EXPECT_FLOAT_EQ(s.hero_cri, 6);
    EXPECT_FLOAT_EQ(s.hero_pierce, 3);
    EXPECT_FLOAT_EQ(s.hero_atkSpd, 110);
    EXPECT_FLOAT_EQ(s.hero_atkRng, 400);
}

// Expected value of each curve at one blessing level, in the order the loop checks them.
struct CurveCase {
    int level;
    float attack, humanAtkCri, elfCri, werebeastAtkSpd, pierce;
};

// The curves are linear within bands of 20 levels, and the cases sit on both sides of each edge.
// Attack gains 200, 500, 1000 and 2000 a level in turn, so level 41 is 4000 + 20 x 500 + 1000 =
// 15000. A level outside 1 to 80 yields 0 rather than the nearest valid value, so 81 loses
// everything.
TEST(HeroTables, BlessingCurvesAtBandEdges) {
    const CurveCase cases[] = {
        {0, 0, 0, 0, 0, 0},          {1, 200, 0.4f, 0.1f, 0.2f, 0.1f},
        {20, 4000, 8, 2, 4, 2},      {21, 4500, 8.8f, 2.2f, 4.4f, 2.2f},
        {40, 14000, 24, 6, 12, 6},   {41, 15000, 25.2f, 6.3f, 12.6f, 6.3f},
        {60, 34000, 48, 12, 24, 12}, {61, 36000, 49.6f, 12.4f, 24.8f, 12.4f},
        {80, 74000, 80, 20, 40, 20}, {81, 0, 0, 0, 0, 0},
        {-5, 0, 0, 0, 0, 0},
    };
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(BlessingLevelValid(c.level), c.level >= 1 && c.level <= 80);
        EXPECT_FLOAT_EQ(BlessingAttack(c.level), c.attack);
        EXPECT_FLOAT_EQ(BlessingHumanAtkCri(c.level), c.humanAtkCri);
        EXPECT_FLOAT_EQ(BlessingElfCri(c.level), c.elfCri);
        EXPECT_FLOAT_EQ(BlessingWerebeastAtkSpd(c.level), c.werebeastAtkSpd);
        EXPECT_FLOAT_EQ(BlessingPierce(c.level), c.pierce);
    }
}

TEST(HeroStats, BlessingsWriteOnlyTheHerosOwnTree) {
    HeroStatInputs in = Hero(1);
    // The three slots are attack, the tree's own stat and pierce, each read from its own curve.
    in.blessLv = {20, 41, 20};
    HeroStats s = ComputeHeroStats(in);
    EXPECT_FLOAT_EQ(s.bl_hm_atk, 4000);
    EXPECT_FLOAT_EQ(s.bl_hm_atkCri, 25.2f);
    EXPECT_FLOAT_EQ(s.bl_hm_pierce, 2);
    // Adding up the other trees' fields checks them all at once; the expected curve values are
    // never negative, so they can't cancel out.
    EXPECT_FLOAT_EQ(s.bl_ef_atk + s.bl_wb_atk + s.bl_ef_cri + s.bl_wb_atkSpd, 0);
    EXPECT_FLOAT_EQ(s.hero_atk, 600 + 4000);
    EXPECT_FLOAT_EQ(s.hero_atkCri, 40 + 25.2f);
    EXPECT_FLOAT_EQ(s.hero_pierce, 3);

    in.heroNum = 51;
    s = ComputeHeroStats(in);
    EXPECT_FLOAT_EQ(s.bl_ef_atk, 4000);
    EXPECT_FLOAT_EQ(s.bl_ef_cri, 6.3f);
    EXPECT_FLOAT_EQ(s.bl_hm_atk, 0);
    EXPECT_FLOAT_EQ(s.hero_cri, 3 + 6.3f);
    // The Elf slot raises cri, so atkCri stays at the hero's own 40.
    EXPECT_FLOAT_EQ(s.hero_atkCri, 40);

    in.heroNum = 101;
    in.blessLv = {81, 61, 0};
    s = ComputeHeroStats(in);
    EXPECT_FLOAT_EQ(s.bl_wb_atk, 0);  // level 81 gives nothing
    EXPECT_FLOAT_EQ(s.bl_wb_atkSpd, 24.8f);
    // The Werebeast blessing is a percentage of the hero's speed, unlike the Human and Elf ones,
    // which are added as points.
    EXPECT_FLOAT_EQ(s.hero_atkSpd, 110 * 1.248f);
    EXPECT_FLOAT_EQ(s.hero_pierce, 1);
}

TEST(HeroStats, TribeBuffsApplyAcrossTrees) {
    HeroStatInputs in = Hero(101);
    in.tribeBuff_hm_atkSpd = 10;
    in.tribeBuff_ef_atkCri = 20;
    in.tribeBuff_wb_cri = 15;
    HeroStats s = ComputeHeroStats(in);
    // Speed is a percentage again, 110 x 1.1 = 121, while the other two buffs are points: 40 + 20
    // and 3 + 15.
    EXPECT_FLOAT_EQ(s.hero_atkSpd, 121);
    EXPECT_FLOAT_EQ(s.hero_atkCri, 60);
    EXPECT_FLOAT_EQ(s.hero_cri, 18);
    EXPECT_FLOAT_EQ(s.tribeBuff_hm_atkSpd, 10);
    EXPECT_FLOAT_EQ(s.tribeBuff_ef_atkCri, 20);
    EXPECT_FLOAT_EQ(s.tribeBuff_wb_cri, 15);

    in.heroNum = 2;  // a Human hero takes the Werebeast and Elf buffs too
    s = ComputeHeroStats(in);
    EXPECT_FLOAT_EQ(s.hero_cri, 20);
    EXPECT_FLOAT_EQ(s.hero_atkCri, 40);
}

TEST(HeroStats, ArtifactPassiveMatchesTheAttribute) {
    HeroStatInputs in = Hero(1);
    in.af_passive_strHeroAtkUp = 40;
    in.af_passive_dexHeroAtkUp = 100;
    in.af_passive_intHeroAtkUp = 100;
    // Only the bonus for the hero's own attribute counts: strength hero 1 deals 600 x 1.4 = 840,
    // and the two bonuses of 100 are ignored.
    EXPECT_FLOAT_EQ(ComputeHeroStats(in).hero_damage, 840);
    in.heroNum = 52;
    EXPECT_FLOAT_EQ(ComputeHeroStats(in).hero_damage, 1000);
    // With its own bonus gone, hero 52 falls back to a plain 500 although the other two are still
    // set.
    in.af_passive_dexHeroAtkUp = 0;
    EXPECT_FLOAT_EQ(ComputeHeroStats(in).hero_damage, 500);
    in.heroNum = 104;
    EXPECT_FLOAT_EQ(ComputeHeroStats(in).hero_damage, 1060);
}

// Every hero at level 40, rank 7, star 3, weapon 12, armour 9, blessings 25 / 45 / 65, no battle buffs.
struct HeroRow {
    int id;
    // aSkillAtk is 0 for heroes 3 and 104, whose active skill deals no damage.
    float damage, atkSpd, atkRng, cri, atkCri, pierce, chance, aSkillAtk, aSkillCoolTime;
};

// Mixes level, rank, star, gear and blessings, so a change in the order of the steps shows. For
// hero 1, basicAtk is 350 x 1.6 = 560, level 40 multiplies it by 4.9 to 2744, the weapon adds 250
// x 13 = 3250 and the blessing 6500, making 12494. The damage percentages are summed before they
// are applied: 40 for star 3, 20 for rank 7 and 3.6 for the armour give 12494 x 1.636 = 20440.184.
TEST(HeroStats, EveryHeroAtMidProgress) {
    const HeroRow rows[] = {
        {1, 20440.184f, 100, 300, 3, 94.6f, 15, 12, 91980.83f, 19.44f},
        {2, 15995.28f, 115.28f, 621.60004f, 15, 50, 15, 10, 167950.44f, 21.384f},
        {3, 16798.32f, 110, 400, 6.4f, 60, 16.8f, 8.5f, 0, 24.3f},
        {4, 16688.56f, 90, 460, 6.4f, 60, 16.8f, 10, 75098.52f, 21.384f},
        {51, 17941.385f, 140, 300, 20.5f, 49.6f, 15, 14, 94192.27f, 17.496f},
        {52, 16105.039f, 125.759995f, 518, 12.5f, 20, 15, 10, 96630.234f, 17.44f},
        {53, 16688.56f, 70, 460, 13.9f, 30, 16.8f, 7, 87614.945f, 22.356f},
        {54, 16798.32f, 80, 400, 13.9f, 30, 16.8f, 10, 100789.92f, 21.384f},
        {101, 21081.494f, 126.5f, 320, 3, 49.6f, 15, 12, 189733.45f, 17.496f},
        {102, 16324.561f, 107.81999f, 414.4f, 10, 50, 15, 10, 73460.52f, 21.384f},
        {103, 16908.08f, 115, 460, 6.4f, 30, 16.8f, 8.5f, 88767.42f, 19.44f},
        {104, 16578.799f, 92, 400, 6.4f, 30, 16.8f, 8.5f, 0, 19.44f},
    };
    for (const HeroRow& r : rows) {
        SCOPED_TRACE(r.id);
        HeroStatInputs in = Hero(r.id, 40, 7, 3);
        in.gearLv0 = 12;
        in.gearLv1 = 9;
        in.blessLv = {25, 45, 65};
        const HeroStats s = ComputeHeroStats(in);
        EXPECT_FLOAT_EQ(s.hero_damage, r.damage);
        EXPECT_FLOAT_EQ(s.hero_atkSpd, r.atkSpd);
        EXPECT_FLOAT_EQ(s.hero_atkRng, r.atkRng);
        EXPECT_FLOAT_EQ(s.hero_cri, r.cri);
        EXPECT_FLOAT_EQ(s.hero_atkCri, r.atkCri);
        EXPECT_FLOAT_EQ(s.hero_pierce, r.pierce);
        EXPECT_FLOAT_EQ(s.hero_specialAtk_chance, r.chance);
        EXPECT_FLOAT_EQ(s.hero_aSkill_atk, r.aSkillAtk);
        EXPECT_FLOAT_EQ(s.hero_aSkill_coolTimeMax, r.aSkillCoolTime);
        // Base copies take the fresh values.
        EXPECT_EQ(s.df_hero_damage, s.hero_damage);
        EXPECT_EQ(s.df_hero_atkSpd, s.hero_atkSpd);
        EXPECT_EQ(s.df_hero_atkRng, s.hero_atkRng);
        EXPECT_EQ(s.df_hero_cri, s.hero_cri);
        EXPECT_EQ(s.df_hero_atkCri, s.hero_atkCri);
        EXPECT_EQ(s.df_hero_pierce, s.hero_pierce);
        EXPECT_EQ(s.hero_rank, 7);
    }
}

// The active skill has four tiers, ranks 1 to 3, 4 to 6, 7 to 9 and 10 to 12, and the ranks listed
// are the first and last of each tier.
TEST(HeroStats, ActiveSkillTiers) {
    const int ranks[] = {1, 3, 4, 6, 7, 9, 10, 12};
    const float multiplier[] = {3, 3, 3.6f, 3.6f, 4.5f, 4.5f, 6, 6};
    const float heart[] = {5, 5, 10, 10, 15, 15, 20, 20};
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(ranks[i]);
        const HeroStats s = ComputeHeroStats(Hero(1, 1, ranks[i]));
        // Checked as a ratio, because hero_damage itself changes with rank.
        EXPECT_FLOAT_EQ(s.hero_aSkill_atk, s.hero_damage * multiplier[i]);
        EXPECT_FLOAT_EQ(s.hero_aSkill_SA_heartGuardian, heart[i]);
        EXPECT_FLOAT_EQ(s.hero_aSkill_specialAbility, 13);
        EXPECT_FLOAT_EQ(s.hero_aSkill_rng, 1100);
        EXPECT_FLOAT_EQ(s.hero_aSkill_rngX, 11);
    }
    HeroStats s = ComputeHeroStats(Hero(2, 1, 10));
    EXPECT_FLOAT_EQ(s.hero_aSkill_bombRng, 400);
    EXPECT_FLOAT_EQ(s.hero_aSkill_bombRngX, 4);
    EXPECT_FLOAT_EQ(s.hero_aSkill_atk, s.hero_damage * 14);

    s = ComputeHeroStats(Hero(3, 1, 8));
    EXPECT_FLOAT_EQ(s.hero_aSkill_SA_teleportNum, 7);
    EXPECT_FLOAT_EQ(s.hero_aSkill_atk, 0);

    s = ComputeHeroStats(Hero(52, 1, 5));
    EXPECT_FLOAT_EQ(s.hero_aSkill_durationTime, 4);
    EXPECT_FLOAT_EQ(s.hero_aSkill_SA_durationTime, 5);
    EXPECT_FLOAT_EQ(s.hero_aSkill_SA_defDown, 20);

    s = ComputeHeroStats(Hero(54, 1, 5));
    EXPECT_FLOAT_EQ(s.hero_aSkill_durationTime, 7);
    EXPECT_FLOAT_EQ(s.hero_aSkill_SA_mvDown, 20);

    s = ComputeHeroStats(Hero(104, 1, 11));
    EXPECT_FLOAT_EQ(s.hero_aSkill_SA_manaRecovery, 300);
    EXPECT_FLOAT_EQ(s.hero_aSkill_rng, 0);
    EXPECT_FLOAT_EQ(s.hero_aSkill_rngX, 0);
}

TEST(HeroStats, AutoSkillTiers) {
    struct Case {
        int id, rank;
        // effect is the total of the three fields summed in the loop, so one column serves heroes
        // whose skills fill different ones; 0 means the hero gets none of them at that rank.
        float duration, rngX, effect;
    };
    // Many rows straddle an unlock rank: hero 1 lasts 5 at rank 7 but 8 at rank 8, and hero 2
    // reaches 4 at rank 10 but 6 at rank 11.
    const Case cases[] = {
        {1, 1, 5, 5, 0},      {1, 2, 5, 5, 20},      {1, 7, 5, 5, 40},  {1, 8, 8, 5, 40},
        {1, 11, 8, 5, 60},    {2, 10, 6, 4, 15},     {2, 11, 6, 6, 15}, {53, 7, 5, 5, 40},
        {53, 8, 5, 7.5f, 40}, {53, 12, 6, 7.5f, 60}, {54, 5, 3, 5, 0},  {104, 12, 5, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " rank " << c.rank);
        const HeroStats s = ComputeHeroStats(Hero(c.id, 1, c.rank));
        EXPECT_FLOAT_EQ(s.hero_bSkill_durationTime, c.duration);
        EXPECT_FLOAT_EQ(s.hero_bSkill_rngX, c.rngX);
        EXPECT_FLOAT_EQ(s.hero_bSkill_rngY, c.rngX);
        const float effect =
            s.hero_bSkill_mon_defMinus + s.hero_bSkill_team_pierceP + s.hero_bSkill_mon_mvSpdMinus;
        EXPECT_FLOAT_EQ(effect, c.effect);
    }
    // An enlarged X and Y leaves the reach itself alone; the auto cooldown ignores gear.
    HeroStatInputs in = Hero(53, 1, 12);
    in.gearLv1 = 30;
    HeroStats s = ComputeHeroStats(in);
    EXPECT_FLOAT_EQ(s.hero_bSkill_rng, 500);
    EXPECT_FLOAT_EQ(s.hero_bSkill_coolTimeMax, 15);
    EXPECT_FLOAT_EQ(s.hero_bSkill_specialAbility, 9);

    s = ComputeHeroStats(Hero(3, 1, 12));
    EXPECT_FLOAT_EQ(s.hero_bSkill_team_coolTimeMinus, 5);
    EXPECT_FLOAT_EQ(s.hero_bSkill_durationTime, 0);
    s = ComputeHeroStats(Hero(52, 1, 11));
    EXPECT_FLOAT_EQ(s.hero_bSkill_team_atkRngP, 40);
    s = ComputeHeroStats(Hero(101, 1, 8));
    EXPECT_FLOAT_EQ(s.hero_bSkill_team_atkCriP, 45);
    s = ComputeHeroStats(Hero(4, 1, 5));
    EXPECT_FLOAT_EQ(s.hero_bSkill_team_damageP, 20);
}

TEST(HeroStats, PassiveProcsAndFixedValues) {
    HeroStats s = ComputeHeroStats(Hero(3, 1, 2));
    EXPECT_FLOAT_EQ(s.hero_specialAbility, 2);  // bondage at every rank
    EXPECT_FLOAT_EQ(s.hero_cSkill_SA_durationTime, 2);
    // The ability number and duration are set before the proc can happen: at rank 2 the chance is
    // still 0, at rank 9 it is 12.
    EXPECT_FLOAT_EQ(s.hero_cSkill_SA_chance, 0);
    s = ComputeHeroStats(Hero(3, 1, 9));
    EXPECT_FLOAT_EQ(s.hero_cSkill_SA_chance, 12);

    s = ComputeHeroStats(Hero(54, 1, 12));
    EXPECT_FLOAT_EQ(s.hero_specialAbility, 6);
    EXPECT_FLOAT_EQ(s.hero_cSkill_SA_chance, 50);
    EXPECT_FLOAT_EQ(s.hero_cSkill_SA_manaDrainNum, 8);

    // Hero 104's area passive reaches from rank 3.
    s = ComputeHeroStats(Hero(104, 1, 2));
    EXPECT_FLOAT_EQ(s.hero_specialAbility, 16);
    EXPECT_FLOAT_EQ(s.hero_cSkill_SA_rngX, 0);
    s = ComputeHeroStats(Hero(104, 1, 6));
    EXPECT_FLOAT_EQ(s.hero_cSkill_SA_rng, 490);
    EXPECT_FLOAT_EQ(s.hero_cSkill_SA_rngX, 4.9f);
    EXPECT_FLOAT_EQ(s.hero_cSkill_SA_rngY, 4.9f);

    s = ComputeHeroStats(Hero(102, 1, 6));
    EXPECT_FLOAT_EQ(s.hero_atkCri, 20 + 30);
    EXPECT_FLOAT_EQ(s.hero_cri, 5 + 5);
}

// The bonus fits 25 x (rank / 3) in integer division, so it steps at ranks 3, 6, 9 and 12.
// manaBonus names the hero's bonus even while the amount is 0, at ranks 0 and 2, so the kind alone
// doesn't tell whether anything is gained.
TEST(HeroStats, ManaBonusOfHeroes4And103) {
    const int ranks[] = {0, 2, 3, 5, 6, 8, 9, 11, 12};
    const float bonus[] = {0, 0, 25, 25, 50, 50, 75, 75, 100};
    for (int i = 0; i < 9; ++i) {
        SCOPED_TRACE(ranks[i]);
        EXPECT_FLOAT_EQ(HeroManaRecoveryBonus(ranks[i]), bonus[i]);
        HeroStats s = ComputeHeroStats(Hero(4, 1, ranks[i]));
        EXPECT_EQ(s.manaBonus, HeroManaBonus::MpGet004);
        EXPECT_FLOAT_EQ(s.hero_cSkill_SA_manaRecoveryTime, bonus[i]);
        s = ComputeHeroStats(Hero(103, 1, ranks[i]));
        EXPECT_EQ(s.manaBonus, HeroManaBonus::MpGet103);
        EXPECT_FLOAT_EQ(s.hero_cSkill_SA_manaRecoveryTime, bonus[i]);
    }
    for (int id : HeroIds()) {
        // The other heroes are tested at rank 12, where a bonus given to the wrong hero would be
        // at its largest.
        if (id == 4 || id == 103) continue;
        const HeroStats s = ComputeHeroStats(Hero(id, 1, 12));
        EXPECT_EQ(s.manaBonus, HeroManaBonus::None) << id;
        EXPECT_FLOAT_EQ(s.hero_cSkill_SA_manaRecoveryTime, 0) << id;
    }
}

// The level fits (rank + 1) / 2 in integer division, held between 1 and 6: rank 5 gives 3, ranks 0
// and -1 are raised to 1, and rank 13 would give 7 but stays at 6.
TEST(HeroTables, CardStartLevelFromRank) {
    const int expected[] = {1, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 6};
    for (int rank = 0; rank <= 13; ++rank) EXPECT_EQ(HeroCardStartLevel(rank), expected[rank]) << rank;
    EXPECT_EQ(HeroCardStartLevel(-1), 1);
}

TEST(HeroStats, NotOwnedHeroStillGetsStats) {
    // Level 0 and rank 0 turn both growth factors into 0.9; rank 0 has no active-skill damage.
    const HeroStats s = ComputeHeroStats(Hero(1, 0, 0));
    EXPECT_FLOAT_EQ(s.hero_basicAtk, 315);
    // Rank and level are separate factors: 350 x 0.9 = 315, then 315 x 0.9 + 250 = 533.5. The
    // weapon part is not reduced.
    EXPECT_FLOAT_EQ(s.hero_atk, 315 * 0.9f + 250);
    EXPECT_FLOAT_EQ(s.hero_damage, s.hero_atk);
    EXPECT_FLOAT_EQ(s.hero_aSkill_atk, 0);
    EXPECT_FLOAT_EQ(s.hero_aSkill_SA_heartGuardian, 0);
    EXPECT_FLOAT_EQ(s.hero_aSkill_specialAbility, 13);
    EXPECT_FLOAT_EQ(s.hero_aSkill_coolTimeMax, 19.8f);
    EXPECT_FLOAT_EQ(s.hero_bSkill_coolTimeMax, 12);
    EXPECT_FLOAT_EQ(s.hero_bSkill_mon_defMinus, 0);
    EXPECT_FLOAT_EQ(s.hero_cSkill_damageP, 0);
    EXPECT_EQ(s.hero_rank, 0);
}

TEST(HeroStats, StarAboveTwelveCountsAsTwelve) {
    const HeroStats s = ComputeHeroStats(Hero(1, 1, 1, 20));
    // The capped star is also written to the result, so a reader of ArmyStar sees 12 and not the
    // 20 passed in.
    EXPECT_EQ(s.ArmyStar, 12);
    EXPECT_FLOAT_EQ(s.hero_damage, 1920);
    EXPECT_FLOAT_EQ(s.hero_specialAtk_chance, 43.5f);
}

TEST(HeroStats, UnknownIdGetsNoStats) {
    // Most of these ids sit just outside the heroes 1 to 4, 51 to 54 and 101 to 104. Gear,
    // blessings and a buff are set so that one of them leaking past the id check would make the
    // sum below non-zero.
    for (int id : {0, 5, 50, 55, 100, 105, 999, -1}) {
        HeroStatInputs in = Hero(id, 10, 5, 3);
        in.gearLv0 = 5;
        in.blessLv = {10, 10, 10};
        in.tribeBuff_hm_atkSpd = 10;
        const HeroStats s = ComputeHeroStats(in);
        // The id, star and rank are still copied from the input for an unknown hero.
        EXPECT_EQ(s.heroNum, id);
        EXPECT_EQ(s.ArmyStar, 3);
        EXPECT_EQ(s.hero_rank, 5);
        EXPECT_FLOAT_EQ(s.wp_atk + s.hero_damage + s.hero_atkSpd + s.bl_wb_atk + s.tribeBuff_hm_atkSpd, 0)
            << id;
        EXPECT_EQ(s.manaBonus, HeroManaBonus::None);
    }
}

TEST(HeroStats, StatSheetUsesTheSpiritLevel) {
    // The lobby passes the spirit level as the star and no battle buffs.
    HeroStatInputs in = Hero(1, 1, 12, HeroCardStartLevel(12));
    HeroStats s = ComputeHeroStats(in);
    // Star 6 gives 100 % and the rank passive 40 %. They are added, so the factor is 2.4 and not 2
    // x 1.4 = 2.8.
    EXPECT_FLOAT_EQ(s.hero_damage, 985 * (1 + (100 + 40) / 100.0f));
    EXPECT_FLOAT_EQ(s.hero_specialAtk_chance, 22.5f);
    s = ComputeHeroStats(Hero(101, 1, 1, HeroCardStartLevel(1)));
    EXPECT_FLOAT_EQ(s.hero_specialAtk_chance, 5);
    EXPECT_FLOAT_EQ(s.hero_damage, 650);
}

TEST(HeroTables, TreesAndLookups) {
    EXPECT_EQ(HeroIds().size(), 12u);
    for (int id : HeroIds()) {
        SCOPED_TRACE(id);
        // ASSERT rather than EXPECT, as the core pointer is dereferenced below and a null one
        // would crash the test run.
        ASSERT_NE(FindHeroCore(id), nullptr);
        ASSERT_NE(FindHeroActiveSkill(id), nullptr);
        ASSERT_NE(FindHeroAutoSkill(id), nullptr);
        ASSERT_NE(FindHeroPassive(id), nullptr);
        EXPECT_EQ(FindHeroCore(id)->tree, HeroTreeOf(id));
    }
    EXPECT_EQ(FindHeroCore(5), nullptr);
    // The tree follows from the id range, also for ids that have no hero. Id 50 is the odd one: it
    // counts as Werebeast although it lies between the Human and Elf ranges.
    EXPECT_EQ(HeroTreeOf(49), HeroTree::Human);
    EXPECT_EQ(HeroTreeOf(50), HeroTree::Werebeast);
    EXPECT_EQ(HeroTreeOf(99), HeroTree::Elf);
    EXPECT_EQ(HeroTreeOf(100), HeroTree::Werebeast);
    EXPECT_STREQ(BlessingKeyPrefix(HeroTreeOf(4)), "HbLv");
    EXPECT_STREQ(BlessingKeyPrefix(HeroTreeOf(54)), "EbLv");
    // The Werebeast prefix starts with F, so a prefix can't be built from the tree's first letter.
    EXPECT_STREQ(BlessingKeyPrefix(HeroTreeOf(104)), "FbLv");
}

}  // namespace
}  // namespace units
