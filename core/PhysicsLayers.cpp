// The battle's contact matrix.
#include "core/PhysicsLayers.h"

#include "platform/engine/Physics2D.h"

namespace layers {

// Sweeps the layers once, setting each pair that involves a monster, tower or gate; the monster
// row passes false for layers 9 and 10, keeping those contacts.
void SetBattleContacts(engine::Physics2DWorld& world) {
    for (int layer = 0; layer < engine::Physics2DWorld::kLayers; ++layer) {
        world.IgnoreLayerCollision(kMonster, layer, layer != kTower && layer != kGate);
        if (layer != kMonster) {
            world.IgnoreLayerCollision(kTower, layer);
            world.IgnoreLayerCollision(kGate, layer);
        }
    }
}

}  // namespace layers
