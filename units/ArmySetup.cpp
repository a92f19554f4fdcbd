// A battle hero's set-up: the model, the stat computation from the stores and the buffs, the star-up show.
#include <algorithm>
#include <string>

#include "battle/GameManager.h"
#include "core/GameData.h"
#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Tween.h"
#include "platform/engine/Widgets.h"
#include "units/Army.h"
#include "units/Enemy.h"
#include "units/HeroTables.h"
#include "units/UnitParts.h"
#include "units/damageFont.h"

namespace {

using unitparts::kRootScale;
using unitparts::Part;

}  // namespace

// Names are bound in the constructor so that they exist before Start, InitArmy or a buff schedules
// a call by name. The two helpers add the buff ends and the skill steps.
Army::Army() {
    Bind("searchingMonAttack", [this] { searchingMonAttack(); });
    Bind("AttackAnimationEnd", [this] { AttackAnimationEnd(); });
    Bind("delayDamage", [this] { delayDamage(); });
    Bind("ArmyLvUpEND", [this] { ArmyLvUpEND(); });
    BindBuffCalls();
    BindSkillCalls();
}

// The computed stats come first, then the hero's own fields, then the times left on pending calls,
// which no field holds.
void Army::Inspect(engine::FieldList& in) const {
    engine::ShowFields(in, *this, units::HeroStats::InspectedFields());
    engine::ShowFields(in, *this, InspectedFields());
    in.Field("SkillEnd", InvokeTimeLeft("SkillEnd"));  // above 0 while a cast's circle is up
    InspectBuffs(in);
}

void Army::Start() {
    hero_aSkill_coolTime = 0;
    hero_bSkill_coolTime = 0;
    CurrentAnimation = "ST";
}

// Turns a bare hero object into a particular hero. The number is padded to three digits for the
// resource names, so hero 4 loads Army/CH_004. Number and star have to be stored before the
// closing ArmyLvUp, because the stat computation reads both.
void Army::InitArmy(int _armyNum, int _lv) {
    const std::string id3 = core::keys::Pad3(_armyNum);
    const std::string model = "Army/CH_" + id3;
    engine::GameObject& body = engine::Instantiate(model, engine::Vector3::zero());
    auto& skeleton = body.GetOrAddComponent<engine::SkeletonAnimation>();
    // A model that brings its own skeleton keeps it; otherwise the model's path doubles as the
    // skeleton's name.
    if (skeleton.skeleton.empty()) skeleton.skeleton = model;
    skeleton.SetAnimation(0, "ST", true);
    // Attached without keeping its world placement, so the body takes on the root's scale and sits
    // exactly on the hero.
    body.transform().SetParent(&transform(), false);
    body.transform().SetLocalPosition(engine::Vector3::zero());
    skeletonAnimation = skeleton;

    heroNum = _armyNum;
    ArmyStar = _lv;
    gameObject().name = "Army" + id3;
    // The template carries one hero's icon for all, so the right one is set here and kept hidden
    // until the skill is ready.
    if (auto* icon = skillIcon.get()) {
        icon->sprite = "Army/Hero_SkillCh" + id3 + "_01";
        icon->gameObject().SetActive(false);
    }
    // The first set-up takes the same path as a later star-up, so a new hero gets its stats and
    // plays the show too.
    ArmyLvUp(ArmyStar);
}

// The star is capped at kMaxStar before the stats are computed, so a higher request yields the
// stats of the top star.
void Army::ArmyLvUp(int Lv) {
    ArmyStar = std::min(Lv, kMaxStar);
    StateSetting();

    if (auto* label = ScriptTxt.get()) {
        label->text = std::to_string(ArmyStar);
        // The second tween's delay equals the first one's length, so they run in turn: green by
        // 0.35 seconds, white again by 0.45.
        engine::DOColor(*label, engine::Color(0, 1, 0), 0.35f);
        engine::DOColor(*label, engine::Color::white(), 0.1f).SetDelay(0.35f);
    }
    if (auto* badge = LvOb.get()) {
        // Swells from the template's scale of 10 to 15 and returns to 10, over the same 0.45
        // seconds as the text.
        engine::DOScale(badge->transform(), engine::Vector3(15, 15, 1), 0.3f).SetEase(engine::Ease::OutQuad);
        engine::DOScale(badge->transform(), engine::Vector3(10, 10, 1), 0.15f)
            .SetDelay(0.3f)
            .SetEase(engine::Ease::InQuad);
    }
    if (auto* levelUp = lvUpskeletonAnimation.get()) {
        // Switched on before the animation is set; ArmyLvUpEND hides the object again after 1.5
        // seconds.
        levelUp->SetActive(true);
        if (auto* animation = levelUp->GetComponent<engine::SkeletonAnimation>())
            animation->SetAnimation(0, "MV", false);
    }
    Invoke("ArmyLvUpEND", 1.5f);
}

void Army::ArmyLvUpEND() {
    if (auto* levelUp = lvUpskeletonAnimation.get()) levelUp->SetActive(false);
}

// Recomputes the stats from scratch rather than adjusting them, so repeated calls do not pile up.
// It is the place where new bases for the buffs come from.
void Army::StateSetting() {
    // The assignment below replaces the whole stats part, gauges included, so both are carried
    // across: a hero levelled up with its gauge at 8 goes on from 8.
    const float activeGauge = hero_aSkill_coolTime;
    const float autoGauge = hero_bSkill_coolTime;

    units::HeroStatInputs in = units::StoredHeroStatInputs(heroNum, ArmyStar);
    GameManager* gm = GameData::Instance().gameManager;
    // Tribe buffs and passives live on the battle's manager. Without one, these inputs keep what
    // StoredHeroStatInputs returned.
    if (gm) {
        in.tribeBuff_hm_atkSpd = gm->tribeBuff_hm_atkSpd;
        in.tribeBuff_ef_atkCri = gm->tribeBuff_ef_atkCri;
        in.tribeBuff_wb_cri = gm->tribeBuff_wb_cri;
        in.af_passive_strHeroAtkUp = gm->af_passive_strHeroAtkUp;
        in.af_passive_dexHeroAtkUp = gm->af_passive_dexHeroAtkUp;
        in.af_passive_intHeroAtkUp = gm->af_passive_intHeroAtkUp;
    }
    // The cast limits the assignment to the HeroStats base, leaving the members Army itself
    // declares, such as its references and target lists, untouched.
    static_cast<units::HeroStats&>(*this) = units::ComputeHeroStats(in);
    timed = {};  // the new stats drop every running buff and weakening; their ends restore the same bases
    hero_aSkill_coolTime = activeGauge;
    hero_bSkill_coolTime = autoGauge;

    // Has to follow the computation, since it publishes the freshly computed recovery time to the
    // manager field that matches the hero's bonus.
    if (gm) {
        if (manaBonus == units::HeroManaBonus::MpGet004) gm->MpGet004 = hero_cSkill_SA_manaRecoveryTime;
        if (manaBonus == units::HeroManaBonus::MpGet103) gm->MpGet103 = hero_cSkill_SA_manaRecoveryTime;
    }
    // One schedule of the area passive, however often the hero is levelled.
    if (heroNum == 104 && hero_cSkill_SA_rngX > 0 && !IsInvoking("hero104_PassiveSkill"))
        InvokeRepeating("hero104_PassiveSkill", 2, 2.5f);
    // Shows the white circle for a second, drawn with the newly computed attack range.
    rangeOn(0);
}

// Registers a builder that assembles the hero object in code. The label template is registered
// first if it is missing, because the hero refers to it by path.
void Army::RegisterTemplate(engine::Resources& resources) {
    if (!resources.Has(damageFont::kTemplatePath)) damageFont::RegisterTemplate(resources);
    resources.Register(kTemplatePath, [](engine::GameObject& root) {
        root.name = "Army";
        // The hero searches of the automatic skills and of the aura recognise a hero by this tag.
        root.tag = "Player";
        root.transform().SetLocalScale({kRootScale, kRootScale, 1});
        auto& body = root.AddComponent<engine::CircleCollider2D>();
        body.radius = 4;  // 0.4 world units
        body.isTrigger = true;

        engine::GameObject& badge = Part("LvOb", root, {-3, -3, -1}, "UI/HeroStarBadge");
        badge.transform().SetLocalScale({10, 10, 1});
        // A small badge at the hero's feet, the hero standing over it.
        badge.GetComponent<engine::SpriteRenderer>()->standIn.size = {0.32f, 0.32f};
        engine::GameObject& star = Part("ScriptTxt", root, {-3, -3, -2});
        auto& starText = star.AddComponent<engine::Text>();
        starText.fontSize = 24;
        engine::GameObject& levelUp = Part("lvUpskeletonAnimation", root, {0, 0, -3});
        levelUp.AddComponent<engine::SkeletonAnimation>().skeleton = "Eff/HeroLevelUp";
        levelUp.SetActive(false);
        engine::GameObject& icon = Part("skillIcon", root, {0, 8, -4}, "Army/Hero_SkillCh001_01");
        icon.transform().SetLocalScale({5.5f, 5.5f, 1});
        icon.SetActive(false);
        engine::GameObject& bar =
            unitparts::Bar("SkillBar", root, {0, -5, -1}, "UI/HeroSkillBar", {1, 0.85f, 0.2f, 1}, 0.5f);
        // Zero width makes both bars start empty, in step with the gauges that Start sets to 0.
        bar.transform().SetLocalScale({0, 1, 0});
        engine::GameObject& autoBar = unitparts::Bar("b_SkillBar", root, {0, -5.6f, -1},
                                                     "UI/HeroAutoSkillBar", {0.3f, 0.9f, 1, 1}, 0.5f);
        autoBar.transform().SetLocalScale({0, 1, 0});
        // The skill circle pulses while the skill is ready; the other two circles are only ever hidden.
        engine::GameObject& circle = Part("skillRange", root, {0, 0, -8}, "Army/SkillRange");
        circle.SetActive(false);
        engine::GameObject& attackCircle = Part("attackRange", root, {0, 0, -8}, "Army/AttackRange");
        attackCircle.SetActive(false);
        engine::GameObject& autoCircle = Part("autoskillRange", root, {0, 0, -8}, "Army/AutoSkillRange");
        autoCircle.SetActive(false);

        // Added after the parts, so its references can be filled in straight away; the methods
        // that use them tolerate an empty one.
        auto& army = root.AddComponent<Army>();
        army.skillRange = circle.GetComponent<engine::SpriteRenderer>();
        army.attackRange = &attackCircle;
        army.autoskillRange = &autoCircle;
        army.LvOb = &badge;
        army.ScriptTxt = starText;
        army.lvUpskeletonAnimation = &levelUp;
        army.skillIcon = icon.GetComponent<engine::SpriteRenderer>();
        army.SkillBar = &bar;
        army.b_SkillBar = &autoBar;
        army.damageOb = engine::Template{damageFont::kTemplatePath};
    });
}
