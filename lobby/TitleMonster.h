// The lobby scenery's driver: monsters of the current stage every 2.5 s, and the chosen team's heroes.
#pragma once
#include <array>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Ref.h"

class TitleMonster : public engine::Behaviour {
  public:
    static constexpr const char* kArmyTemplate = "TitlePrefab/titleArmy";
    static constexpr const char* kMonsterTemplate = "TitlePrefab/T_Mon";
    static constexpr float kRegenSeconds = 2.5f;

    float regenTime = 0;  // seconds since the last monster
    engine::Ref<engine::GameObject> armyObj1, armyObj2, armyObj3, armyObj4, armyObj5;
    int countNum = 0;  // team slots looked at by the last hero spawn
    int LastStage = 0;
    std::array<int, 7> monNumA{};
    ENGINE_INSPECTED(TitleMonster, regenTime, armyObj1, armyObj2, armyObj3, armyObj4, armyObj5, countNum, LastStage,
                     monNumA)

    std::string TypeName() const override { return "TitleMonster"; }
    void Inspect(engine::FieldList& in) const override;
    void Start() override;
    void Update() override;

    // Replaces the scenery heroes by the heroes of the chosen team.
    void armyStart();
    // The hero of formation place 0 to 4.
    engine::Ref<engine::GameObject>& armyObj(int place);
    const engine::Ref<engine::GameObject>& armyObj(int place) const;

  private:
    void SpawnMonster();
    bool armyStarted_ = false;
};
