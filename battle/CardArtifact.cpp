// Artifact cards: their parameters by rank, and what each of the fifteen does when it is played.
#include <vector>

#include "battle/Card.h"
#include "battle/CardArtifactTable.h"
#include "battle/GameManager.h"
#include "battle/Platform.h"
#include "core/GameData.h"
#include "core/PhysicsLayers.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Random.h"
#include "units/Army.h"
#include "units/Enemy.h"

namespace {

// Gives artifact cards their strength and plays their effects. ArtifactStateSetting turns artifact
// and rank into af_ fields, and ArtifactStart later reads them, so the first must have run before
// the card is played. Effects on monsters and heroes go through lists gathered by a circle search
// around the card; the rest are handed to the game controller. A true result from ArtifactStart
// means that nothing was done.
constexpr float kWholeField = 100;  // the radius that takes every monster and hero of the battle

// Every live monster, or every hero, of the battle.
std::vector<engine::Ref<Enemy>> Monsters(engine::Vector2 at) {
    // The layer mask narrows the search, then tag, component and Death decide. References are
    // returned instead of raw pointers so that callers can test each one again just before using
    // it.
    std::vector<engine::Ref<Enemy>> out;
    for (engine::Collider2D* hit : engine::Physics2D::OverlapCircleAll(at, kWholeField, layers::kMonsterMask))
        if (hit->gameObject().tag == "Enemy")
            if (Enemy* e = hit->gameObject().GetComponent<Enemy>(); e && !e->Death) out.emplace_back(e);
    return out;
}

// No layer mask here: the tag and the Army component alone pick the heroes out of the colliders
// found.
std::vector<engine::Ref<Army>> Heroes(engine::Vector2 at) {
    std::vector<engine::Ref<Army>> out;
    for (engine::Collider2D* hit : engine::Physics2D::OverlapCircleAll(at, kWholeField))
        if (hit->gameObject().tag == "Player")
            if (Army* a = hit->gameObject().GetComponent<Army>()) out.emplace_back(a);
    return out;
}

}  // namespace

void Card::ArtifactStateSetting() {
    const int artifact = cardNum - 1000;
    if (artifact < 1) return;
    // Attributes repeat in threes: artifacts 4, 5 and 6 give 0, 1 and 2, the same numbers
    // FitsPlatform gets from cardNum - 1004.
    hero_attribute = static_cast<float>((artifact - 1) % 3);
    // Artifact 3 at rank 6 reads row 2, column 2 of the table, which is 50. An odd rank or one
    // outside 2 to 12 gives 0, so the effect has no strength.
    const float v = artifacttable::Value(artifact, cardRank);
    switch (artifact) {
        case 1:
            af_mon_allDamage = v;
            break;
        case 2:
        case 7:
        case 9:
        case 13:
            af_durationTime = v;
            break;
        // The table has one value per artifact and rank. A slow needs a strength and a duration,
        // so the duration is a constant; artifact 8 does the same.
        case 3:
            af_mon_mvDown = v;
            af_durationTime = artifacttable::kFixedDuration;
            break;
        case 4:
            af_hero_strHeroEnhance = v;
            break;
        case 5:
            af_hero_dexHeroEnhance = v;
            break;
        case 6:
            af_hero_intHeroEnhance = v;
            break;
        case 8:
            af_mon_tickDamage = v;
            af_durationTime = artifacttable::kFixedDuration;
            break;
        case 10:
            af_hero_strHeroSummon = v;
            break;
        case 11:
            af_hero_dexHeroSummon = v;
            break;
        case 12:
            af_hero_intHeroSummon = v;
            break;
        case 14:
            af_hero_coolDown = v;
            break;
        case 15:
            af_hero_manaRecovery = v;
            break;
        default:
            break;
    }
}

void Card::ArmySumMonsAttack() {
    const engine::Vector2 at = transform().position().xy();
    float sum = 0;
    // The sum is complete before the first monster is hit, so all of them take the same damage.
    // Without heroes it stays 0.
    for (auto& ref : Heroes(at))
        if (Army* hero = ref.get()) sum += hero->df_hero_damage;
    // With a sum of 400 and af_mon_allDamage at 80, each monster takes 400 + 4 * 80 = 720.
    for (auto& ref : Monsters(at))
        if (Enemy* monster = ref.get()) monster->Damage(sum + sum / 100 * af_mon_allDamage, HitSkill);
}

bool Card::ArtifactStart() {
    GameManager* gm = Controller();
    const engine::Vector2 at = transform().position().xy();
    const int artifact = cardNum - 1000;
    switch (artifact) {
        case 1:
            ArmySumMonsAttack();
            break;
        case 2:
        case 3:
        case 7:
        case 9:
        case 13:
            // The five status effects share one pass over the monsters; the artifact number picks
            // the call, and the strengths come from the card's fields.
            for (auto& ref : Monsters(at)) {
                Enemy* monster = ref.get();
                if (!monster) continue;
                if (artifact == 2) monster->SleepMode(af_durationTime);
                if (artifact == 3) monster->SpeedDown(af_mon_mvDown, af_durationTime);
                if (artifact == 7) monster->FaintMode(af_durationTime);
                if (artifact == 9) monster->HorrorMode(af_durationTime);
                if (artifact == 13) monster->SilenceMode(af_durationTime);
            }
            break;
        case 8:
            // The controller gets the duration and the tick damage, as the card itself does not
            // stay to time them.
            if (gm) gm->artifactSkillMonsAttack(af_durationTime, af_mon_tickDamage);
            break;
        case 10:
        case 11:
        case 12: {
            // A hero of the team of the artifact's attribute; with none the artifact declines.
            if (!gm) return true;
            std::vector<int> candidates;
            // Artifacts 10, 11 and 12 stand for attributes 0, 1 and 2, so a negative attribute
            // matches none of them. A hero listed twice in HeroArray would be twice as likely to
            // be drawn.
            for (int hero : gm->HeroArray)
                if (Platform::AttributeOf(hero) == artifact - 10) candidates.push_back(hero);
            if (candidates.empty()) return true;
            // Indexing with this result relies on Range leaving out its upper bound: three
            // candidates must give 0, 1 or 2.
            const int hero = candidates[static_cast<size_t>(
                engine::Random::Range(0, static_cast<int>(candidates.size())))];
            const float extra = artifact == 10   ? af_hero_strHeroSummon
                                : artifact == 11 ? af_hero_dexHeroSummon
                                                 : af_hero_intHeroSummon;
            // At rank 6 the extra is 3, so a hero with start level 1 is dealt at level 4.
            gm->SumHero2(hero, GameManager::HeroStartLevel(hero) + static_cast<int>(extra));
            break;
        }
        case 14:
            for (auto& ref : Heroes(at))
                if (Army* hero = ref.get()) hero->AskillCoolTimeDown(af_hero_coolDown);
            break;
        case 15:
            if (gm) gm->MpPointUp(af_hero_manaRecovery);
            break;
        default:
            break;  // a hero card released on the artifact area, or an enhancer: nothing
    }
    // The artifact counts as played, even if it found no target or had no controller to call.
    return false;
}
