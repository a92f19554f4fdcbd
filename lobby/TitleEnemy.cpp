// A lobby scenery monster: its model at its kind's scale, the walk to an end point and the death there.
#include "lobby/TitleEnemy.h"

#include "lobby/LobbyScenery.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Skeleton.h"
#include "units/MonsterSetup.h"
#include "units/MonsterTable.h"

namespace {

// Where the walk ends, in the parent's units, each as likely.
constexpr engine::Vector3 kWalkEnds[3] = {{64, 310, -1}, {62, 300, -1}, {130, 250, -1}};

}  // namespace

// Update schedules the removal by this name, so both strings must stay the same.
TitleEnemy::TitleEnemy() { Bind("MonDead", [this] { MonDead(); }); }

void TitleEnemy::Inspect(engine::FieldList& in) const { engine::ShowFields(in, *this, InspectedFields()); }

// Picks the end point as well as the model, so it belongs before the first Update; until then
// tanTarget isn't one of the three ends.
void TitleEnemy::initMon(int _MonNum) {
    const float factor = MonsterTable::ModelFactor(_MonNum);
    tanTarget = kWalkEnds[engine::Random::Range(0, 3)];
    const std::string path = MonsterSetup::ModelPath(_MonNum);
    engine::GameObject& model = engine::Instantiate(path, engine::Vector3::zero());
    auto& skeleton = model.GetOrAddComponent<engine::SkeletonAnimation>();
    // The path is a fallback for a model that brings no skeleton of its own.
    if (skeleton.skeleton.empty()) skeleton.skeleton = path;
    skeleton.SetAnimation(0, "MV", true);
    model.transform().SetParent(&transform(), false);
    model.transform().SetLocalPosition(engine::Vector3::zero());
    // A factor of 20 gives scale 1, a factor of 10 gives 0.5.
    const float scale = factor / 20;
    model.transform().SetLocalScale({scale, scale, scale});
    // One above the order 2 that TitleArmy gives its heroes.
    SetModelSortingOrder(model, 3);
    tempMonObj = model.ref();
}

void TitleEnemy::Update() {
    // Once dying, the monster stands still, and the death below is started a single time.
    if (MonState != 0) return;
    engine::Transform& t = transform();
    // Moves in local space because the end points are in the parent's units.
    t.SetLocalPosition(
        engine::Vector3::MoveTowards(t.localPosition(), tanTarget, kWalkSpeed * engine::Time::deltaTime()));
    if (t.localPosition().x != tanTarget.x || t.localPosition().y != tanTarget.y ||
        t.localPosition().z != tanTarget.z)
        return;
    MonState = 1;
    // A missing model skips the animation, but the removal is still scheduled.
    if (auto* model = tempMonObj ? tempMonObj->GetComponent<engine::SkeletonAnimation>() : nullptr)
        model->SetAnimation(0, "DT", false);
    Invoke("MonDead", kDeathSeconds);
}

// The model was made a child of this object, so it goes too.
void TitleEnemy::MonDead() { engine::Destroy(gameObject()); }
