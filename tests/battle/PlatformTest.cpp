// Tests of the hero platform: recording a hero with its level, block sprite and attribute; the markers.
#include <gtest/gtest.h>

#include "battle/Platform.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Widgets.h"
#include "tests/battle/BattleFixture.h"

namespace {

// Builds a tile with a sprite renderer and two child markers, then calls Platform directly.
// SettingUnit records a hero and derives the tile's sprite and attribute from its id and level,
// while the colour methods switch the two markers.
struct PlatformFixture : BattleTest {
    engine::GameObject& tile = engine::GameObject::Create("Platform1");
    engine::SpriteRenderer& sprite = tile.AddComponent<engine::SpriteRenderer>();
    Platform& platform = tile.AddComponent<Platform>();
    engine::GameObject& green = engine::GameObject::Create("PossibleOb", &tile);
    engine::GameObject& red = engine::GameObject::Create("ImPossibleOb", &tile);

    PlatformFixture() {
        // The markers must be linked before a colour method is called, since the tests watch these
        // two objects.
        platform.PossibleOb = green.ref();
        platform.ImPossibleOb = red.ref();
    }
};

TEST_F(PlatformFixture, SettingUnitCapsTheLevelAndSetsSpriteAndAttribute) {
    struct Case {
        int id, lv;
        int level;
        const char* sprite;
        int attribute;
    };
    // The level is capped at 12, and the sprite number is 29 plus the capped level: 15 becomes 12
    // and Bg_Block41, 6 gives Bg_Block35.
    const Case cases[] = {
        {52, 15, 12, "Sprite/Bg_Block41", 1},
        {3, 1, 1, "Sprite/Bg_Block30", 2},
        {101, 12, 12, "Sprite/Bg_Block41", 0},
        {104, 6, 6, "Sprite/Bg_Block35", 2},
    };
    // One platform serves all rows, so each call also has to replace what the row before left.
    for (const Case& c : cases) {
        platform.SettingUnit(c.id, c.lv);
        EXPECT_EQ(platform.ArmyLv, c.level);
        EXPECT_EQ(platform.ArmyInfo, c.id);
        EXPECT_EQ(sprite.sprite, c.sprite);
        EXPECT_EQ(platform.hero_attribute, c.attribute);
    }
    // An id outside the table keeps the attribute it had.
    platform.SettingUnit(666, 2);
    // The id is recorded even so; the attribute 2 is left from hero 104, the last row.
    EXPECT_EQ(platform.ArmyInfo, 666);
    EXPECT_EQ(platform.hero_attribute, 2);
}

TEST_F(PlatformFixture, MarkersShowOneColourOrNone) {
    platform.colorGreen();
    EXPECT_TRUE(green.activeSelf());
    EXPECT_FALSE(red.activeSelf());
    platform.colorRed();
    EXPECT_FALSE(green.activeSelf());
    EXPECT_TRUE(red.activeSelf());
    platform.colorDefult();
    EXPECT_FALSE(green.activeSelf());
    EXPECT_FALSE(red.activeSelf());
}

}  // namespace
