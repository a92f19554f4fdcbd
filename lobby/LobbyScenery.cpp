// The lobby scenery's templates and driver object, and the sorting of its models.
#include "lobby/LobbyScenery.h"

#include "lobby/TitleArmy.h"
#include "lobby/TitleEnemy.h"
#include "lobby/TitleMonster.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Skeleton.h"
#include "platform/engine/Widgets.h"

namespace {

// Registers builders for the scenery's hero and monster under the keys TitleMonster declares,
// creates the driver object that carries TitleMonster, and sets the drawing order of models. Both
// renderer kinds are tried here, so callers need not know whether an object is drawn by a skeleton
// or a sprite.
void SetOrder(engine::GameObject& o, int order) {
    if (auto* s = o.GetComponent<engine::SkeletonAnimation>()) s->sortingOrder = order;
    if (auto* s = o.GetComponent<engine::SpriteRenderer>()) s->sortingOrder = order;
}

}  // namespace

// Goes one level deep and takes the first child alone; further children and grandchildren keep
// their order. A model without children is fine.
void SetModelSortingOrder(engine::GameObject& model, int order) {
    SetOrder(model, order);
    if (engine::Transform* first = model.transform().ChildOrNull(0)) SetOrder(first->gameObject(), order);
}

void RegisterLobbySceneryTemplates(engine::Engine& engine) {
    engine.resources().Register(TitleMonster::kArmyTemplate, [](engine::GameObject& o) {
        o.name = "titleArmy";
        o.AddComponent<TitleArmy>();
    });
    engine.resources().Register(TitleMonster::kMonsterTemplate, [](engine::GameObject& o) {
        o.name = "T_Mon";
        o.tag = "Enemy";
        // In the scenery's units: a monster's body, 100 pixels across.
        o.AddComponent<engine::CircleCollider2D>().radius = 50;
        o.AddComponent<TitleEnemy>();
    });
}

engine::GameObject& BuildLobbyScenery() {
    engine::GameObject& o = engine::GameObject::Create("TitleMonster");
    // With the scale below, a child at local y 100 sits at 0.6 + 100 * 0.01 = 1.6 in this object's
    // parent space.
    o.transform().SetLocalPosition({0, 0.6f, 0});
    o.transform().SetLocalScale({0.01f, 0.01f, 1});
    o.AddComponent<TitleMonster>();
    return o;
}
