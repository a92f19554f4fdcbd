// Battle hero stat computation: blessings, gear, rank passive, core stats, multi-shot and the three skills.
#include "units/HeroStats.h"

#include <algorithm>

#include "units/HeroTables.h"

namespace units {

// Compares counts only: a field added without a list entry stops the build, but one listed twice
// in place of another would pass.
static_assert(engine::AggregateArity<HeroStats>() == engine::InspectedCount(HeroStats::InspectedFields()),
              "every HeroStats field belongs in its inspector list");

namespace {

// Fills only the fields of the hero's own tree; the other trees' stay 0. Each level is checked on
// its own, so one invalid level loses just its own bonus.
void SetBlessings(const HeroStatInputs& in, HeroTree tree, HeroStats& s) {
    const int b1 = in.blessLv[0], b2 = in.blessLv[1], b3 = in.blessLv[2];
    switch (tree) {
        case HeroTree::Human:
            if (BlessingLevelValid(b1)) s.bl_hm_atk = BlessingAttack(b1);
            if (BlessingLevelValid(b2)) s.bl_hm_atkCri = BlessingHumanAtkCri(b2);
            if (BlessingLevelValid(b3)) s.bl_hm_pierce = BlessingPierce(b3);
            break;
        case HeroTree::Elf:
            if (BlessingLevelValid(b1)) s.bl_ef_atk = BlessingAttack(b1);
            if (BlessingLevelValid(b2)) s.bl_ef_cri = BlessingElfCri(b2);
            if (BlessingLevelValid(b3)) s.bl_ef_pierce = BlessingPierce(b3);
            break;
        case HeroTree::Werebeast:
            if (BlessingLevelValid(b1)) s.bl_wb_atk = BlessingAttack(b1);
            if (BlessingLevelValid(b2)) s.bl_wb_atkSpd = BlessingWerebeastAtkSpd(b2);
            if (BlessingLevelValid(b3)) s.bl_wb_pierce = BlessingPierce(b3);
            break;
    }
}

// w is the weapon level and m the armour level. Level 0 still counts: the weapon gives one step of
// attack and the armour 1% off the active cooldown. Armour 5 gives 1 + 0.2 * 5 = 2%.
void SetGear(int attribute, int w, int m, HeroStats& s) {
    s.am_coolTimeMinus = 1.0f + 0.2f * m;
    s.wp_atk = WeaponAtkPerLevel(attribute) * (w + 1);
    // Secondary bonuses depend on the attribute and are 0 at level 0. For strength, weapon 10 adds
    // 8 to atkCri and armour 10 adds 4% damage.
    switch (attribute) {
        case kAttrStrength:
            s.wp_atkCri = 0.8f * w;
            s.am_damagePlus = 0.4f * m;
            break;
        case kAttrDexterity:
            s.wp_atkSpd = 0.4f * w;
            s.am_atkRng = 0.4f * m;
            break;
        case kAttrIntelligence:
            s.wp_cri = 0.2f * w;
            s.am_pierce = 0.2f * m;
            break;
    }
}

void SetPassive(const HeroPassiveRow& p, int rank, HeroStats& s) {
    s.hero_specialAbility = p.procKind;
    s.hero_cSkill_SA_durationTime = p.saDuration;
    // The two values above are set at any rank; the rest need a tier, and a negative one leaves
    // them at 0.
    const int t = PassiveTier(rank);
    if (t < 0) return;
    s.hero_cSkill_damageP = p.damageP[t];
    s.hero_cSkill_atkSpdP = p.atkSpdP[t];
    s.hero_cSkill_criP = p.criP[t];
    s.hero_cSkill_atkCriP = p.atkCriP[t];
    s.hero_cSkill_pierceP = p.pierceP[t];
    s.hero_cSkill_aSkillCoolTimeMinus = p.aSkillCoolTimeMinus[t];
    s.hero_cSkill_SA_chance = p.saChance[t];
    s.hero_cSkill_SA_manaDrainNum = p.manaDrainNum[t];
    s.hero_cSkill_SA_manaRecoveryTime = p.manaRecoveryTime[t];
    s.hero_cSkill_SA_rng = p.saRng[t];
    // One table value serves both axes and is stored as it is, unlike the ranges in SetCore, which
    // are divided by 100.
    s.hero_cSkill_SA_rngX = p.saRngXY[t];
    s.hero_cSkill_SA_rngY = p.saRngXY[t];
}

// Reads what SetBlessings stored, so it gives 0 if that hasn't run or the level was invalid.
float TreeBlessingAtk(HeroTree tree, const HeroStats& s) {
    switch (tree) {
        case HeroTree::Human:
            return s.bl_hm_atk;
        case HeroTree::Elf:
            return s.bl_ef_atk;
        case HeroTree::Werebeast:
            return s.bl_wb_atk;
    }
    return 0;
}

float TreeBlessingPierce(HeroTree tree, const HeroStats& s) {
    switch (tree) {
        case HeroTree::Human:
            return s.bl_hm_pierce;
        case HeroTree::Elf:
            return s.bl_ef_pierce;
        case HeroTree::Werebeast:
            return s.bl_wb_pierce;
    }
    return 0;
}

float ArtifactPassive(int attribute, const HeroStatInputs& in) {
    switch (attribute) {
        case kAttrStrength:
            return in.af_passive_strHeroAtkUp;
        case kAttrDexterity:
            return in.af_passive_dexHeroAtkUp;
        case kAttrIntelligence:
            return in.af_passive_intHeroAtkUp;
    }
    return 0;
}

// Runs after SetBlessings, SetGear and SetPassive, whose results it adds up, and before
// SetActiveSkill, which needs hero_damage.
void SetCore(const HeroCoreRow& c, const HeroStatInputs& in, int star, HeroStats& s) {
    const int rank = in.heroRank;
    const int level = in.heroLv;
    const HeroTree tree = c.tree;
    const int attribute = c.attribute;

    // Rank adds 10% of the base per step above 1: base 100 at rank 3 gives 120.
    s.hero_basicAtk = c.baseAtk * (1.0f + 0.1f * (rank - 1));
    // Level scales only the basic attack; weapon and blessing are added flat afterwards. From 120,
    // level 11 gives 240 before those two.
    s.hero_atk = s.hero_basicAtk * (1.0f + 0.1f * (level - 1)) + s.wp_atk + TreeBlessingAtk(tree, s);

    // All damage percentages are summed before they multiply once. Star 3 gives 40; with 10 from
    // the artifact, an attack of 240 becomes 240 * 1.5 = 360.
    float damageP = ArtifactPassive(attribute, in) + 20 * (star - 1);
    if (attribute == kAttrStrength) damageP += s.am_damagePlus;
    damageP += s.hero_cSkill_damageP;
    s.hero_damage = s.hero_atk * (1.0f + damageP / 100);

    float cri = BaseCri(attribute);
    if (attribute == kAttrIntelligence) cri += s.wp_cri;
    // The tribe buff applies to every hero, whereas the weapon part needs the right attribute and
    // the blessing the right tree. The same pattern holds for atkCri and attack speed below.
    cri += in.tribeBuff_wb_cri;
    cri += s.hero_cSkill_criP;
    if (tree == HeroTree::Elf) cri += s.bl_ef_cri;
    s.hero_cri = cri;

    float atkCri = BaseAtkCri(attribute);
    if (attribute == kAttrStrength) atkCri += s.wp_atkCri;
    atkCri += in.tribeBuff_ef_atkCri;
    atkCri += s.hero_cSkill_atkCriP;
    if (tree == HeroTree::Human) atkCri += s.bl_hm_atkCri;
    s.hero_atkCri = atkCri;

    float atkSpdP = in.tribeBuff_hm_atkSpd + s.hero_cSkill_atkSpdP;
    if (attribute == kAttrDexterity) atkSpdP += s.wp_atkSpd;
    if (tree == HeroTree::Werebeast) atkSpdP += s.bl_wb_atkSpd;
    // The bonuses are added together, not compounded: 10 and 15 give 25%, so a base of 0.8 becomes
    // 1.0.
    s.hero_atkSpd = c.baseAtkSpd * (1.0f + atkSpdP / 100);

    const float rngP = attribute == kAttrDexterity ? s.am_atkRng : 0.0f;
    s.hero_atkRng = c.baseRng * (1.0f + rngP / 100);
    // The X and Y reaches are a hundredth of the range: 250 becomes 2.5.
    s.hero_atkRngX = s.hero_atkRng / 100;
    s.hero_atkRngY = s.hero_atkRng / 100;

    // Pierce starts from 1, so a hero without any bonus still has 1.
    float pierce = 1.0f + s.hero_cSkill_pierceP + TreeBlessingPierce(tree, s);
    if (attribute == kAttrIntelligence) pierce += s.am_pierce;
    s.hero_pierce = pierce;

    // Star 1 has the base chance alone; each further star adds one step.
    s.hero_specialAtk_chance = c.multiShotAtStar1 + c.multiShotPerStar * (star - 1);
    s.hero_specialAtk_bulletMax = c.shots;
    s.hero_specialAtk_count = c.followUps;
    if (c.shotBlast > 0) {
        s.hero_specialAtk_bombRng = c.shotBlast;
        s.hero_specialAtk_bombRngX = c.shotBlast / 100;
        s.hero_specialAtk_bombRngY = c.shotBlast / 100;
    }

    // Kept for reference: the totals above already contain these buffs, so adding them again would
    // count them twice.
    s.tribeBuff_hm_atkSpd = in.tribeBuff_hm_atkSpd;
    s.tribeBuff_ef_atkCri = in.tribeBuff_ef_atkCri;
    s.tribeBuff_wb_cri = in.tribeBuff_wb_cri;
}

// Returns the active-skill cooldown.
float SetActiveSkill(const HeroActiveSkillRow& a, int rank, HeroStats& s) {
    s.hero_aSkill_specialAbility = a.kind;
    // A row without a reach or blast radius leaves all three of its fields at 0.
    if (a.rng > 0) {
        s.hero_aSkill_rng = a.rng;
        s.hero_aSkill_rngX = a.rng / 100;
        s.hero_aSkill_rngY = a.rng / 100;
    }
    if (a.bombRng > 0) {
        s.hero_aSkill_bombRng = a.bombRng;
        s.hero_aSkill_bombRngX = a.bombRng / 100;
        s.hero_aSkill_bombRngY = a.bombRng / 100;
    }
    s.hero_aSkill_durationTime = a.duration;
    s.hero_aSkill_SA_durationTime = a.saDuration;
    s.hero_aSkill_SA_defDown = a.defDown;
    s.hero_aSkill_SA_mvDown = a.mvDown;
    const int t = ActiveSkillTier(rank);
    if (t >= 0) {
        // Built on the final hero_damage, so star, gear, passive and artifact bonuses carry over
        // into the skill.
        s.hero_aSkill_atk = s.hero_damage * a.damageMultiplier[t];
        s.hero_aSkill_SA_heartGuardian = a.heartGuardian[t];
        s.hero_aSkill_SA_teleportNum = a.teleportNum[t];
        s.hero_aSkill_SA_manaRecovery = a.manaRecovery[t];
    }
    // Armour takes a percentage first, then the passive takes whole units: base 20 with 2% and 1.5
    // gives 19.6 - 1.5 = 18.1.
    return a.baseCoolTime * (1.0f - s.am_coolTimeMinus / 100) - s.hero_cSkill_aSkillCoolTimeMinus;
}

// Returns the auto-skill cooldown.
float SetAutoSkill(const HeroAutoSkillRow& b, int rank, HeroStats& s) {
    s.hero_bSkill_specialAbility = b.kind;
    s.hero_bSkill_rng = b.rng;
    // Duration, reach and effect each have their own tier function of the rank, so one part can be
    // active while another is still at 0.
    if (const int t = AutoDurationTier(rank); t >= 0) s.hero_bSkill_durationTime = b.duration[t];
    if (const int t = AutoReachTier(rank); t >= 0) {
        s.hero_bSkill_rngX = b.rngXY[t];
        s.hero_bSkill_rngY = b.rngXY[t];
    }
    if (const int t = AutoEffectTier(rank); t >= 0) {
        // A row has a single effect, so its value lands in one field and the other effect fields
        // stay 0.
        const float v = b.effectValues[t];
        switch (b.effect) {
            case AutoSkillEffect::None:
                break;
            case AutoSkillEffect::MonDefMinus:
                s.hero_bSkill_mon_defMinus = v;
                break;
            case AutoSkillEffect::MonMvSpdMinus:
                s.hero_bSkill_mon_mvSpdMinus = v;
                break;
            case AutoSkillEffect::TeamDamageP:
                s.hero_bSkill_team_damageP = v;
                break;
            case AutoSkillEffect::TeamAtkRngP:
                s.hero_bSkill_team_atkRngP = v;
                break;
            case AutoSkillEffect::TeamAtkCriP:
                s.hero_bSkill_team_atkCriP = v;
                break;
            case AutoSkillEffect::TeamPierceP:
                s.hero_bSkill_team_pierceP = v;
                break;
            case AutoSkillEffect::TeamCoolTimeMinus:
                s.hero_bSkill_team_coolTimeMinus = v;
                break;
        }
    }
    // Unlike the active skill's, this cooldown is returned straight from the table: armour and
    // passive don't shorten it.
    return b.coolTime;
}

}  // namespace

HeroStats ComputeHeroStats(const HeroStatInputs& in) {
    HeroStats s;
    s.heroNum = in.heroNum;
    // Only the upper end is limited. Later steps use this capped star, not the one in the input.
    s.ArmyStar = std::min(in.ArmyStar, 12);
    s.hero_rank = in.heroRank;

    const HeroCoreRow* core = FindHeroCore(in.heroNum);
    const HeroPassiveRow* passive = FindHeroPassive(in.heroNum);
    const HeroActiveSkillRow* active = FindHeroActiveSkill(in.heroNum);
    const HeroAutoSkillRow* autoSkill = FindHeroAutoSkill(in.heroNum);
    // All four rows are needed, so a hero lacking even one gets no partial numbers.
    if (!core || !passive || !active || !autoSkill) return s;

    // The order matters: each step reads fields stored by earlier ones, and a step moved up would
    // silently work with zeros.
    SetBlessings(in, core->tree, s);
    s.hero_attribute = static_cast<float>(core->attribute);
    SetGear(core->attribute, in.gearLv0, in.gearLv1, s);
    SetPassive(*passive, in.heroRank, s);
    SetCore(*core, in, s.ArmyStar, s);
    const float aCoolTime = SetActiveSkill(*active, in.heroRank, s);
    const float bCoolTime = SetAutoSkill(*autoSkill, in.heroRank, s);

    s.hero_aSkill_coolTimeMax = aCoolTime;
    // The df_ fields are copies of the finished values, so they must be taken after every step.
    // The auto skill's cooldown has no such copy.
    s.df_hero_aSkill_coolTimeMax = aCoolTime;
    s.hero_bSkill_coolTimeMax = bCoolTime;
    s.df_hero_atkRng = s.hero_atkRng;
    s.df_hero_atkSpd = s.hero_atkSpd;
    s.df_hero_damage = s.hero_damage;
    s.df_hero_cri = s.hero_cri;
    s.df_hero_atkCri = s.hero_atkCri;
    s.df_hero_pierce = s.hero_pierce;

    // This names only the destination; the amount itself is in hero_cSkill_SA_manaRecoveryTime.
    if (in.heroNum == 4) s.manaBonus = HeroManaBonus::MpGet004;
    if (in.heroNum == 103) s.manaBonus = HeroManaBonus::MpGet103;
    return s;
}

}  // namespace units
