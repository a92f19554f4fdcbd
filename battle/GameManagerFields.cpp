// What the battle controller shows to the inspector: its field table.
#include "battle/GameManager.h"
#include "battle/MobileServicesBridge.h"
#include "platform/engine/GameObject.h"

void GameManager::Inspect(engine::FieldList& in) const {
    engine::ShowFields(in, *this, InspectedFields());
    in.Field("MonsAttackEnd", InvokeTimeLeft("MonsAttackEnd"));
}
