// The lobby scenery's driver: the stage's monster list, a monster every 2.5 s, the team in formation.
#include "lobby/TitleMonster.h"

#include "core/StoreKeys.h"
#include "core/Stores.h"
#include "lobby/SceneryMonsterLists.h"
#include "lobby/TitleArmy.h"
#include "lobby/TitleEnemy.h"
#include "platform/engine/Engine.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/Random.h"
#include "platform/engine/Resources.h"

namespace {

// Formation places 0 to 4 in the scenery's units; team slot k stands at place k.
constexpr engine::Vector3 kPlaces[5] = {
    {-55, 265, -0.1f}, {-150, 305, 0}, {-150, 225, -0.2f}, {-250, 305, 0}, {-250, 225, -0.2f}};
// The slots in the order their heroes come in.
constexpr int kSlotOrder[5] = {0, 1, 3, 2, 4};

}  // namespace

void TitleMonster::Inspect(engine::FieldList& in) const { engine::ShowFields(in, *this, InspectedFields()); }

engine::Ref<engine::GameObject>& TitleMonster::armyObj(int place) {
    engine::Ref<engine::GameObject>* all[5] = {&armyObj1, &armyObj2, &armyObj3, &armyObj4, &armyObj5};
    return *all[place];
}
const engine::Ref<engine::GameObject>& TitleMonster::armyObj(int place) const {
    return const_cast<TitleMonster*>(this)->armyObj(place);
}

void TitleMonster::Start() {
    LastStage = core::Scrambled().GetInt("LastStage");
    monNumA = scenerylists::List(scenerylists::ListNumber(LastStage));
    // The hero screen sets the team up when it starts; until it has, the scenery does so itself.
    if (!armyStarted_) armyStart();
}

void TitleMonster::Update() {
    regenTime += engine::Time::deltaTime();
    if (regenTime > kRegenSeconds) SpawnMonster();
}

void TitleMonster::SpawnMonster() {
    const int slot = engine::Random::Range(0, 7);
    engine::GameObject& mon = engine::Instantiate(kMonsterTemplate, engine::Vector3{320, 200, -1});
    mon.transform().SetParent(&transform());
    mon.transform().SetLocalPosition({270, 300, -1});
    mon.name = std::string("T_Mon") + core::keys::Pad3(monNumA[slot]);
    if (auto* enemy = mon.GetComponent<TitleEnemy>()) enemy->initMon(monNumA[slot]);
    regenTime = 0;
}

void TitleMonster::armyStart() {
    armyStarted_ = true;
    countNum = 0;
    for (int p = 0; p < 5; ++p) {
        if (engine::GameObject* old = armyObj(p).get()) engine::Destroy(old);
        armyObj(p) = {};
    }
    const int team = core::Plain().GetInt("SelectTeam");
    for (int slot : kSlotOrder) {
        ++countNum;
        const int hero = core::Scrambled().GetInt(core::keys::HeroSlot(team, slot));
        if (hero == 0) continue;
        engine::GameObject& o = engine::Instantiate(kArmyTemplate, engine::Vector3::zero());
        o.transform().SetParent(&transform(), false);
        o.transform().SetLocalPosition(kPlaces[slot]);
        o.name = "titleArmy" + core::keys::Pad3(hero);
        armyObj(slot) = o.ref();
        if (auto* army = o.GetComponent<TitleArmy>()) army->initArmy(hero);
    }
}
