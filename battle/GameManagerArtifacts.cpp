// The controller's part in the artifact cards: the information panel and artifact 8's damage each second.
#include <vector>

#include "battle/BattleUi.h"
#include "battle/GameManager.h"
#include "core/GameData.h"
#include "core/PhysicsLayers.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Physics2D.h"
#include "units/Enemy.h"

void GameManager::artifactSlotOn(int _num) {
    battleui::Show(atifectSlotEff, true);
    // The two children that mark the artifact area: not for the enhancers, which are played on heroes.
    const bool onArea = _num < 1004 || _num > 1006;
    if (engine::GameObject* panel = atifectSlotEff.get())
        for (int i = 0; i < 2; ++i)
            if (engine::Transform* child = panel->transform().ChildOrNull(i))
                child->gameObject().SetActive(onArea);
    if (atifectNameTxt) atifectNameTxt->text = GameData::Instance().ArtifactNameSet2(_num - 1000);
    if (atifectInfoTxt) atifectInfoTxt->text = GameData::Instance().ArtifactInfoSet(_num - 1000);
}

void GameManager::atrifactSlotOff() { battleui::Show(atifectSlotEff, false); }

void GameManager::artifactSkillMonsAttack(float _time, float _dam) {
    af_durationTime = _time;
    af_mon_tickDamage = _dam;
    InvokeRepeating("MonsAttack", 0.9f, 1);
    Invoke("MonsAttackEnd", _time);
}

void GameManager::MonsAttack() {
    std::vector<engine::Ref<Enemy>> monsters;
    for (engine::Collider2D* hit :
         engine::Physics2D::OverlapCircleAll(transform().position().xy(), 100, layers::kMonsterMask))
        if (hit->gameObject().tag == "Enemy")
            if (Enemy* e = hit->gameObject().GetComponent<Enemy>(); e && !e->Death) monsters.emplace_back(e);
    for (auto& ref : monsters)
        if (Enemy* e = ref.get()) e->Damage(e->maxHP / 100 * af_mon_tickDamage, HitPercent);
}

void GameManager::MonsAttackEnd() { CancelInvoke("MonsAttack"); }
