// The selection circle's toggle.
#include "battle/TowerClick.h"

#include "battle/GameManager.h"
#include "core/GameData.h"
#include "platform/engine/GameObject.h"

// Keeps CicleOn and the object's active state in step: Start hides the circle, select flips both,
// and the hiding branch closes the info panels if a GameManager is set.
void TowerClick::Start() {
    CicleOn = false;
    gameObject().SetActive(false);
}

void TowerClick::select() {
    if (CicleOn) {
        CicleOn = false;
        gameObject().SetActive(false);
        if (GameManager* gm = GameData::Instance().gameManager) {
            gm->CardInfoOff();
            gm->SkillInfoOff();
        }
        return;
    }
    CicleOn = true;
    gameObject().SetActive(true);
}
