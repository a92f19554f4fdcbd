// A lobby scenery hero: its model, the walk into formation and the attack poses.
#include "lobby/TitleArmy.h"

#include <cmath>

#include "core/StoreKeys.h"
#include "lobby/LobbyScenery.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Skeleton.h"

namespace {

// Plays a lobby hero from its arrival to an endless run of attack poses. initArmy builds the model
// and clears moveOk, Start takes the current position as the goal and steps back from it, and
// Update walks there and then schedules Attack, which keeps rescheduling itself. The object must
// therefore stand in its formation place before Start runs. The model's own size, measured in
// initArmy, is used again by Attack when it turns the hero.
engine::SkeletonAnimation* Model(const engine::Ref<engine::GameObject>& o) {
    return o ? o->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

}  // namespace

// Invoke finds its call by this name, so the string must match the ones in Update and Attack.
TitleArmy::TitleArmy() { Bind("Attack", [this] { Attack(); }); }

void TitleArmy::Inspect(engine::FieldList& in) const { engine::ShowFields(in, *this, InspectedFields()); }

void TitleArmy::initArmy(int _num) {
    heroNum = _num;
    const std::string path = "Army/CH_" + core::keys::Pad3(_num);
    engine::GameObject& model = engine::Instantiate(path, engine::Vector3::zero());
    auto& skeleton = model.GetOrAddComponent<engine::SkeletonAnimation>();
    // A skeleton the prefab already carries is kept; the path fills in when there is none.
    if (skeleton.skeleton.empty()) skeleton.skeleton = path;
    skeleton.SetAnimation(0, "MV", true);
    // Read before the scale is overwritten below, and without its sign, since the sign is used for
    // facing.
    modelScale_ = std::abs(model.transform().localScale().x);
    model.transform().SetParent(&transform(), false);
    model.transform().SetLocalPosition({0, 0, -5});
    // A negative x turns the hero to face right, towards the monsters.
    model.transform().SetLocalScale({-0.8f * modelScale_, 0.8f * modelScale_, 1});
    SetModelSortingOrder(model, 2);
    skeletonAnimation = model.ref();
    moveOk = false;
}

void TitleArmy::Start() {
    moveTarget = transform().position();
    // One unit left and half a unit down is about 1.12 units, so at kWalkSpeed the walk takes
    // roughly 0.56 seconds.
    transform().SetPosition({moveTarget.x - 1, moveTarget.y - 0.5f, moveTarget.z});
}

void TitleArmy::Update() {
    if (moveOk) return;
    const engine::Vector3 at =
        engine::Vector3::MoveTowards(transform().position(), moveTarget, kWalkSpeed * engine::Time::deltaTime());
    transform().SetPosition(at);
    // Exact comparison works because MoveTowards ends on the goal itself instead of passing it.
    if (at.x != moveTarget.x || at.y != moveTarget.y || at.z != moveTarget.z) return;
    moveOk = true;
    if (auto* model = Model(skeletonAnimation)) model->SetAnimation(0, "ST", true);
    Invoke("Attack", 1);
}

void TitleArmy::Attack() {
    const engine::Vector3 at = transform().position();
    // Cleared first, so a search that finds nothing doesn't leave the previous monster as the
    // target.
    target = {};
    for (engine::Collider2D* c : engine::Physics2D::OverlapBoxAll({at.x, at.y}, {600, 100})) {
        if (c->gameObject().tag != "Enemy") continue;
        target = *c;
        if (engine::GameObject* model = skeletonAnimation.get()) {
            // Negative x faces right: a hero at x 5 with a monster at x 2 gets the positive scale
            // and looks left.
            const float x = at.x > c->transform().position().x ? modelScale_ : -modelScale_;
            model->transform().SetLocalScale({x, modelScale_, 1});
            if (auto* s = model->GetComponent<engine::SkeletonAnimation>()) {
                s->timeScale = 2;
                s->SetAnimation(0, "AK", false);
            }
        }
        break;
    }
    // Outside the loop, so the hero keeps looking even when no monster was found this time.
    Invoke("Attack", engine::Random::Range(0.5f, 1.5f));
}
