// The battle's physics layers and which of them meet: monsters touch the blocker towers and the gate only.
#pragma once

namespace engine {
class Physics2DWorld;
}

namespace layers {

constexpr int kMonster = 8;
constexpr int kTower = 9;
constexpr int kGate = 10;
// What the heroes and the towers search for their targets.
constexpr int kMonsterMask = 1 << kMonster;

// Monsters meet towers and the gate and nothing else; towers and the gate meet monsters only.
void SetBattleContacts(engine::Physics2DWorld& world);

}  // namespace layers
