// A hero platform of the battle map: which hero stands on it, at which level, and its placement markers.
#pragma once
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Ref.h"

class Platform : public engine::Behaviour {
  public:
    int ArmyLv = 0;       // level of the hero standing here, 0 while empty; at most 12
    int ArmyInfo = 0;     // hero id standing here, 0 while empty; 666 swallows cards
    int ArmySpwnNum = 0;  // spawn number of that hero
    int hero_attribute = 0;
    int PlatformNum = 0;                           // 1-based number in the stage's creation order
    engine::Ref<engine::GameObject> PossibleOb;    // green marker
    engine::Ref<engine::GameObject> ImPossibleOb;  // red marker

    // The inspector's list: every field above (platform/engine/FieldTable.h); a new field goes here too.
    ENGINE_INSPECTED(Platform, PlatformNum, ArmyLv, ArmyInfo, ArmySpwnNum, hero_attribute, PossibleOb,
                     ImPossibleOb)

    static constexpr int kMaxLevel = 12;

    // Attribute code of a hero id: 0 strength, 1 dexterity, 2 intelligence; -1 for an id that names no hero.
    static constexpr int AttributeOf(int heroId) {
        switch (heroId) {
            case 1:
            case 51:
            case 101:
                return 0;
            case 2:
            case 52:
            case 102:
                return 1;
            case 3:
            case 4:
            case 53:
            case 54:
            case 103:
            case 104:
                return 2;
            default:
                return -1;
        }
    }
    // Block sprite of a platform carrying a hero of that level: "Sprite/Bg_Block30" for level 1.
    static std::string BlockSprite(int level) { return "Sprite/Bg_Block" + std::to_string(level + 29); }

    // Records hero UnitNum at level Lv (capped at 12) and shows the matching block.
    void SettingUnit(int UnitNum, int Lv);
    void colorGreen();
    void colorRed();
    void colorDefult();

    // Kept in the header so that the map builder can find platforms without linking the battle library.
    std::string TypeName() const override { return "Platform"; }
    void Inspect(engine::FieldList& in) const override { engine::ShowFields(in, *this, InspectedFields()); }
};
