// A monster's frame step: the skill gauge, the hit flash and the walk along the stage path by state.
#include <cmath>
#include <string>

#include "core/StageCode.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Skeleton.h"
#include "units/Enemy.h"

namespace {

// Battle field and trial tower: monsters walk the path round and round.
bool LoopsThePath(int stage) {
    // Update asks this only on reaching the last point: true sends the monster round again, false
    // ends its walk through DeadKillEnd.
    return stagecode::IsBattleFieldCode(stage) || stagecode::IsTrialTowerCode(stage);
}

// Whether the pose is the two-letter one named ("AK", "MV"), without a library compare each frame.
bool IsPose(const std::string& current, const char (&pose)[3]) {
    // The size test comes first, so both indexed letters exist. The array type admits only
    // two-letter literals (two letters and the terminator).
    return current.size() == 2 && current[0] == pose[0] && current[1] == pose[1];
}

}  // namespace

// nowCount is the path point the monster last reached and fTime its progress, 0 to 1, towards the
// neighbouring one. The gauge and the flash run before the state switch because several states
// return early from it.
void Enemy::Update() {
    if (BattlePaused() || Death) return;
    const float dt = engine::Time::deltaTime();

    // Skill gauge: whole seconds up to the cooldown; it fires on a path point.
    if (mon_aSkill_coolTime > 0) {
        // aTime restarts from 0 at each tick, so the excess is dropped: with frames of 0.3 s a
        // tick takes 1.2 s. Under silence or faint the tick passes without filling the gauge.
        aTime += dt;
        if (aTime >= 1) {
            aTime = 0;
            if (!mon_Silence && !mon_Faint) skillTime += 1;
        }
        if (mon_horror) skillTime = 0;
        if (skillTime >= mon_aSkill_coolTime) {
            if (mon_Bondage || mon_horror || mon_Sleep) {
                // The full gauge is held, so the cast waits for the effect to end instead of being
                // lost.
                skillTime = mon_aSkill_coolTime;
            } else if (fTime == 0) {
                // fTime is set to exactly 0 on reaching a point, so the equality test holds on the
                // next frame. Between points a full gauge waits.
                skillTime = 0;
                skillOnTime();
            }
        }
        SetScale(spBar, {skillTime / mon_aSkill_coolTime, 1, 0});
    }

    // Hit flash: red back to white in tenths.
    HitTime += dt;
    // MonHit is the green and blue share of the tint, so 0 is full red. One step is taken per pass
    // over 0.02 s: at 60 frames a second that is every second frame, and ten steps take about a
    // third of a second.
    if (HitTime > 0.02f) {
        if (MonHit < 1) {
            MonHit += 0.1f;
            if (engine::SkeletonAnimation* skeleton = Skeleton()) skeleton->color = {1, MonHit, MonHit, 1};
        }
        HitTime = 0;
    }

    const float speed = mon_mvSpd;
    bool backToWalkPose = false;
    switch (currentState) {
        case EnemyState::move: {
            if (mon_Faint || mon_Sleep) {
                // The pose is recorded as "AK" although "MV" is played once without looping. When
                // the effect ends, the check after the switch sees "AK" and starts the walking
                // loop again.
                CurrentAnimation = "AK";
                PlayAnimation("MV", false);
                return;
            }
            if (mon_Bondage) return;
            // A path with no segment left ahead: the monster stands.
            if (nowCount + 1 >= maxCount) return;
            // Speed counts segments per second, not distance: at 0.5 every segment takes 2 s,
            // however long it is.
            fTime += dt * speed;
            nowPos = PathPoint(nowCount);
            targetPos = PathPoint(nowCount + 1);
            ApplyFacing(nowCount);
            PlaceOnSegment();
            if (fTime >= 1) {
                fTime = 0;
                nowCount += 1;
                // With 5 points, arriving at point 4 ends the lap. A looping stage continues from
                // point 1, so point 0 serves only as the entry.
                if (nowCount >= maxCount - 1) {
                    if (LoopsThePath(StageNum)) {
                        nowCount = 1;
                    } else {
                        DeadKillEnd();
                        return;  // the monster has left the field
                    }
                }
                // The turn is made at a path point, with fTime at 0, so the way back starts
                // exactly where the monster stands.
                if (mon_horror) currentState = EnemyState::horror;
            }
            backToWalkPose = true;
            break;
        }
        case EnemyState::attack:
            // fTime is left untouched here, so the walk resumes from the same spot once AttackEnd2
            // changes the state.
            if (IsPose(CurrentAnimation, "MV")) {
                CurrentAnimation = "AK";
                PlayAnimation("AK", false);
            }
            break;
        case EnemyState::horror: {
            fTime += dt * speed * 0.5f;
            // At point 0 there is nothing behind, so the monster stays put; fTime still runs,
            // because the state is left only when it reaches 1.
            if (nowCount >= 1) {
                nowPos = PathPoint(nowCount);
                targetPos = PathPoint(nowCount - 1);
                ApplyFacing(nowCount);
                if (engine::GameObject* model = tempMonObj.get()) {
                    engine::Transform& t = model->transform();
                    t.SetLocalScaleX(-std::fabs(t.localScale().x));
                }
                PlaceOnSegment();
            }
            if (fTime >= 1) {
                fTime = 0;
                if (nowCount > 0) nowCount -= 1;
                if (!mon_horror) currentState = EnemyState::move;
            }
            backToWalkPose = true;
            break;
        }
        case EnemyState::nuckback: {
            // Five times the walking speed: at 0.5 a segment takes 0.4 s. Facing is not updated,
            // so the monster slides back without turning.
            fTime += dt * speed * 5;
            if (nowCount >= 1) {
                nowPos = PathPoint(nowCount);
                targetPos = PathPoint(nowCount - 1);
                PlaceOnSegment();
            }
            if (fTime >= 1) {
                fTime = 0;
                if (nowCount > 0) nowCount -= 1;
                // Checked only at a path point: the push goes on segment by segment until
                // NuckBackEnd has cleared the flag.
                if (!mon_nuckback) currentState = mon_horror ? EnemyState::horror : EnemyState::move;
            }
            break;
        }
        case EnemyState::damaged:
        case EnemyState::dead:
            break;
    }
    // Only an "AK" pose is replaced, so the walking loop isn't restarted every frame.
    if (backToWalkPose && IsPose(CurrentAnimation, "AK")) {
        CurrentAnimation = "MV";
        PlayAnimation("MV", true);
    }
}

// Looks ahead for the first point whose x differs, so on a vertical stretch the monster already
// faces its next sideways move. For x values 2, 2, 5 from point 0 it finds 5 and sets a negative
// scale, the facing for growing x. If no x differs, the facing stays.
void Enemy::ApplyFacing(int from) {
    engine::GameObject* model = tempMonObj.get();
    if (model == nullptr || movePath == nullptr) return;
    const int count = static_cast<int>(movePath->size());
    if (from < 0 || from >= count) return;
    const int x = (*movePath)[static_cast<size_t>(from)].x;
    for (int i = from + 1; i < count; ++i) {
        const int later = (*movePath)[static_cast<size_t>(i)].x;
        if (later == x) continue;
        engine::Transform& t = model->transform();
        const float sx = t.localScale().x;
        const float facing = later > x ? -std::fabs(sx) : std::fabs(sx);
        // Most frames it already faces that way: the transform is left as it is.
        if (facing != sx || std::signbit(facing) != std::signbit(sx)) t.SetLocalScaleX(facing);
        return;
    }
}

// Needs nowPos and targetPos set beforehand. The clamp puts an overshoot such as 1.04 exactly on
// the target, and z takes y so that depth follows height.
void Enemy::PlaceOnSegment() {
    const float t = engine::Mathf::Clamp01(fTime);
    const float x = nowPos.x + (targetPos.x - nowPos.x) * t;
    const float y = nowPos.y + (targetPos.y - nowPos.y) * t;
    transform().SetPosition({x, y, y});
}

void Enemy::NuckBack(float endTime) {
    if (currentState == EnemyState::dead) return;
    currentState = EnemyState::nuckback;
    mon_nuckback = true;
    Invoke("NuckBackEnd", endTime);
}

// Clears only the flag; Update leaves the state at the next path point, so the push may outlast
// endTime.
void Enemy::NuckBackEnd() { mon_nuckback = false; }

void Enemy::AttackOk(engine::Collider2D& coll) {
    currentState = EnemyState::attack;
    CurrentAnimation = "AK";
    PlayAnimation("AK", false);
    // A collider without IDamageable takes no damage, but the monster still stops for the half
    // second.
    if (auto* target = coll.gameObject().GetComponent<IDamageable>()) target->Damage(mon_damage, HitNormal);
    Invoke("AttackEnd2", 0.5f);
}

void Enemy::AttackEnd2() {
    // The delayed call can arrive after death; without this check it would set a dead monster
    // walking.
    if (currentState == EnemyState::dead) return;
    currentState = mon_horror ? EnemyState::horror : EnemyState::move;
}

void Enemy::SkillOk() {
    if (currentState == EnemyState::dead) return;
    currentState = EnemyState::attack;
    CurrentAnimation = "AK";
    PlayAnimation("AK", false);
    Invoke("AttackEnd2", 0.5f);
}

void Enemy::GoStart() {
    if (currentState == EnemyState::dead) return;
    currentState = EnemyState::attack;
    // Only the record changes, no animation is played; it makes Update start the walking loop when
    // the monster moves again.
    CurrentAnimation = "AK";
    Invoke("GoStart2", 0.5f);
}

void Enemy::GoStart2() {
    if (currentState == EnemyState::dead) return;
    nowPos = PathPoint(0);
    transform().SetPosition(nowPos);
    // Progress and point are reset along with the position, or the next Update would put the
    // monster back on its old segment.
    fTime = 0;
    nowCount = 0;
    currentState = EnemyState::move;
}
