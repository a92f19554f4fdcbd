// A monster's contacts, the damage rule with dodge, defence, block and shields, death with its payout, the
// leak.
#include <cmath>
#include <limits>

#include "battle/GameManager.h"
#include "battle/Tower.h"
#include "core/GameData.h"
#include "core/SoundManager.h"
#include "core/StageCode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Random.h"
#include "platform/engine/Skeleton.h"
#include "units/Enemy.h"
#include "units/MonsterDefence.h"
#include "units/MonsterSetup.h"
#include "units/damageFont.h"
#include "units/effScriot.h"

namespace {

void PlaySe(const char* name) { SoundManager::instance().PlaySe(name); }

// A label shows the damage cut to a whole number.
int LabelValue(float d) {
    // NaN is the one value unequal to itself. It becomes 0 here because converting it to int is
    // undefined.
    if (!(d == d)) return 0;
    // Half the int range is a limit that float can hold and that converts back without overflow,
    // even after float rounds it up by one.
    constexpr float kMax = static_cast<float>(std::numeric_limits<int>::max() / 2);
    if (d >= kMax) return static_cast<int>(kMax);
    if (d <= -kMax) return -static_cast<int>(kMax);
    // The cast drops the fraction toward zero, so 12.9 shows 12 and a hit of 0.7 shows 0.
    return static_cast<int>(d);
}

}  // namespace

// Puts a label at the x and y of the given point, with z fixed at -7. With no label prefab it does
// nothing, and an instance without a damageFont is destroyed again.
void Enemy::ShowLabel(engine::Vector3 at, int value, int code, float delay) {
    if (!damageOb.valid()) return;
    engine::GameObject& label = engine::Instantiate(damageOb, engine::Vector3(at.x, at.y, -7));
    if (auto* font = label.GetComponent<damageFont>()) {
        if (delay > 0) {
            font->initDamage(value, code, delay);
        } else {
            font->initDamage(value, code);
        }
    } else {
        engine::Destroy(label);
    }
}

void Enemy::OnTriggerEnter2D(engine::Collider2D& other) {
    // A monster that has died or left the field touches nothing any more.
    if (Death) return;
    engine::GameObject& obj = other.gameObject();
    if (obj.tag == "Tower") {
        if (auto* tower = obj.GetComponent<IDamageable>()) tower->Damage(mon_damageTower, HitSkill);
        const Tower* blocker = obj.GetComponent<Tower>();
        // A contact hurts both sides. The monster takes the tower's attack as HitSkill, which
        // defence reduces but which rolls neither dodge nor block. Without a Tower component the
        // damage is 0, yet the hit still goes through Damage and can spend a shield charge.
        Damage(blocker ? blocker->tower_atk : 0.0f, HitSkill);
        ShowLabel(obj.transform().position(), LabelValue(mon_damageTower), HitArmourBreak);
        NuckBack(0.02f);
    } else if (obj.tag == "Goddess") {
        // AttackOk must come first, as DeadKillEnd marks this monster dead and destroys it.
        AttackOk(other);
        DeadKillEnd();
    }
}

// Checks run in a fixed order: dead, bound, perfect shield, shield charges, then the damage rule.
// The first protection that holds ends the call with HP untouched.
void Enemy::Damage(float damageTaken, int state) {
    if (currentState == EnemyState::dead) return;
    if (mon_Bondage) {
        // A bound monster loses its block and dodge, buffs and debuffs included, until the bondage ends.
        mon_block = 0;
        mon_dodge = 0;
        timed.BlockDown = timed.BlockUp = timed.DodgeDown = timed.DodgeUp = 0;
    }
    const engine::Vector3 here = transform().position();
    // Tested before the charges, so a hit during the perfect shield spends none of them.
    if (mon_P_Shield) {
        ShowLabel(here, 0, 202);
        return;
    }
    // One charge absorbs one hit of whatever size. With 2 charges the first hit shows 1 and the
    // second shows 0 and removes the shield object.
    if (ShieldHp >= 1) {
        ShieldHp -= 1;
        ShowLabel(here, ShieldHp, 203);
        if (ShieldHp < 1) {
            if (engine::GameObject* shield = shieldOb.get()) {
                if (auto* eff = shield->GetComponent<effScriot>()) {
                    eff->deadTime(0.1f);
                } else {
                    engine::Destroy(shield, 0.1f);
                }
            }
        }
        return;
    }

    float d = damageTaken;
    const float factor = MonsterDefenceFactor(mon_def);
    switch (state) {
        // Pierce and percent hits keep the full amount: no defence, no dodge, no block.
        case HitPierce:
            PlaySe("PE005");
            break;
        case HitPercent:
            PlaySe("PE004");
            break;
        case HitSkill:
            d = d * factor;
            break;
        default: {
            const int r = engine::Random::Range(1, 1001);
            // The stat is a percentage compared in tenths: a dodge of 12.5 avoids the hit on a
            // roll up to 125. The roll starts at 1, so a dodge of 0 cannot succeed.
            if (mon_dodge * 10 >= static_cast<float>(r)) {
                PlaySe("PE007");
                // The changed state selects the label below. The zero damage still runs through
                // the bars and label, and the break skips the block roll.
                state = HitDodged;
                d = 0;
                break;
            }
            // Fainting switches defence off for ordinary hits: with a factor of 0.6, a hit of 100
            // deals 100 instead of 60.
            d = d * (mon_Faint ? 1.0f : factor);
            const int r2 = engine::Random::Range(1, 1001);
            // Block has its own roll and works on the damage left after defence, so 60 becomes 12.
            // It replaces a critical state, so a blocked critical shows and sounds as a block.
            if (mon_block * 10 >= static_cast<float>(r2)) {
                PlaySe("PE006");
                state = HitBlocked;
                d = d * 0.2f;
            } else if (state == HitCritical) {
                PlaySe("PE004");
            }
            break;
        }
    }

    currentHP -= d;
    SetScale(hpBarBG, {1, 1, 0});
    // The bar width is the share of HP left, 30 of 120 giving 0.25. The test avoids dividing by a
    // zero maximum.
    SetScale(hpBar, {maxHP != 0 ? currentHP / maxHP : 0, 1, 0});
    if (mon_aSkill_coolTime > 0) {
        SetShown(spBarPos, true);
        SetScale(spBarBG, {1, 1, 0});
    }
    ShowLabel(here, LabelValue(d), state);
    MonHit = 0;
    // Comes last, so the killing hit still shows its number and MonDead can clear the bars that
    // were just drawn.
    if (currentHP <= 0) MonDead();
}

void Enemy::MonDead() {
    currentState = EnemyState::dead;
    currentHP = 0;
    CurrentAnimation = "DT";
    SetScale(hpBarBG, engine::Vector3::zero());
    SetScale(hpBar, engine::Vector3::zero());
    SetShown(spBarPos, false);
    SetShown(monIcon1, false);
    SetShown(monIcon2, false);
    SetShown(monIcon3, false);
    SetShown(effGameObject, false);

    CancelInvoke("NuckBackEnd");
    PlayAnimation("DT", false);
    // From here contacts and DeadKillEnd return early, so this monster cannot be counted a second
    // time as a leak.
    Death = true;
    if (engine::GameObject* model = tempMonObj.get())
        if (engine::Transform* first = model->transform().ChildOrNull(0))
            first->gameObject().SetActive(false);

    DeadPointEnd();
    // The object stays for 1.5 seconds, which leaves time for the effect parented to it below and
    // for MonDeadSound at 0.2 seconds.
    Invoke("DeadEnd", 1.5f);

    const char* sound = "etfx_explosion_poof";
    const char* effect = "Eff/GenericDeath";
    if (monBoss == MonsterSetup::kElite) {
        sound = "etfx_explosion_fireball";
        effect = "Eff/FireDeath";
    } else if (monBoss == MonsterSetup::kBoss || monBoss == MonsterSetup::kFieldBoss) {
        sound = "etfx_explosion_rocket";
        effect = "Eff/SuperEvilDeath";
    }
    PlaySe(sound);
    engine::GameObject& eff = engine::Instantiate(effect, engine::Vector3::zero());
    eff.transform().SetParent(&transform(), false);
    eff.transform().SetLocalPosition({0, 0, -7});
    eff.transform().SetLocalScale(eff.transform().localScale() * (mon_sizeScale / 100.0f));
    Invoke("MonDeadSound", 0.2f);
}

void Enemy::DeadPointEnd() {
    // Outside a battle a death pays nobody.
    GameManager* gm = GameData::Instance().gameManager;
    if (gm == nullptr) return;
    // The payout grows with the wave number: at gi_Wave 3 it is 5 * 3 + 5 = 20.
    gm->MpPointUp(static_cast<float>(5 * gm->gi_Wave + 5));
    if (stagecode::IsBattleFieldCode(StageNum)) {
        gm->GameScore(MonScore);
        gm->MonLive(-1);
        gm->MonLiveMonKill();
    } else if (stagecode::IsPhantasmCode(StageNum)) {
        gm->GameScore(MonScore);
        gm->MonLive(-1);
        gm->MonKill();
    } else {
        gm->MonKill();
    }
    if (monBoss == MonsterSetup::kFieldBoss && stagecode::IsGoldDungeonCode(StageNum))
        gm->DungenClearTimeOn();
}

void Enemy::MonDeadSound() { PlaySe(monNum >= 112 && monNum <= 117 ? "ME001" : "ME002"); }

void Enemy::DeadEnd() {
    if (engine::GameObject* model = tempMonObj.get()) {
        model->SetActive(false);
        engine::Destroy(model);
    }
    engine::Destroy(gameObject());
}

void Enemy::DeadKillEnd() {
    // A monster leaves the field once: it is dead to every later hit, contact and step.
    if (Death) return;
    Death = true;
    currentState = EnemyState::dead;
    if (GameManager* gm = GameData::Instance().gameManager) {
        // This test comes first, so a stage code at or above the first trial tower base skips the
        // phantasm and gold dungeon rules.
        if (StageNum >= stagecode::kTrialTowerBases[0]) {
            gm->MonKill();
        } else if (stagecode::IsPhantasmCode(StageNum)) {
            gm->MonLive(-1);
            gm->MonKill();
        } else if (monBoss == MonsterSetup::kFieldBoss && stagecode::IsGoldDungeonCode(StageNum)) {
            // A field boss that gets through in a gold dungeon ends the game instead of counting
            // as a kill.
            gm->GameOver();
        } else {
            gm->MonKill();
        }
    }
    // A leak removes the monster at once, without the death animation, score or point payout of
    // MonDead.
    DeadEnd();
}
