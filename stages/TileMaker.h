// The map builder of the battle: fills the shared monster path and creates road, marker and platform tiles.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/FieldTable.h"
#include "platform/engine/Math.h"
#include "platform/engine/Resources.h"
#include "stages/MapGrid.h"
#include "stages/MovePath.h"

class TileMaker : public engine::Behaviour {
  public:
    using MovePath = ::MovePath;

    static constexpr float startX = MapGrid::startX;  // world x of grid column 0
    static constexpr float startY = MapGrid::startY;  // world y of grid row 0

    // The five tile templates by kind: road connector, road node, platform, start marker, end marker.
    std::array<engine::Template, 5> tileTemplates;

    // The monster path of the current battle in walk order. One list for the whole process: the battle
    // controller and every monster hold this very list; only remove() empties it.
    static std::vector<MovePath> movePath;

    std::string TypeName() const override { return "TileMaker"; }
    void Inspect(engine::FieldList& in) const override;

    // Builds the map of the registered battle controller's stage code.
    void InTile();
    // Builds the path and every tile of the layout the code selects; a code without a layout builds nothing.
    void CreateTileLevel(int _stage);
    // Creates one tile of kind num at grid position path, as a child of this object.
    void makeTile(engine::Vector2 path, int num);
    // Empties the shared path and destroys this object with every tile.
    void remove();

    // Empties the shared path (tests start every case from a fresh process state).
    static void ResetForTests() { movePath.clear(); }

  private:
    int stageNum = 0;
    int platformNum = 0;

  public:
    // The inspector's list: every field of the class (platform/engine/FieldTable.h); a new field goes here
    // too.
    ENGINE_INSPECTED(TileMaker, tileTemplates, movePath, stageNum, platformNum, startX, startY)
};
