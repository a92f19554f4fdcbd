// The controller's part in the towers: placing a blocker tower for a hero's skill.
#include "battle/GameManager.h"
#include "battle/Tower.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"

void GameManager::SetSumTower(engine::Vector3 _startpos, float _hp, float _attack) {
    if (spawnTowerObjs.size() <= 1 || !spawnTowerObjs[1].valid()) return;
    engine::GameObject& placed = engine::Instantiate(spawnTowerObjs[1], _startpos);
    if (auto* tower = placed.GetComponent<Tower>()) tower->HpAttackSetting(_hp, _attack);
}
