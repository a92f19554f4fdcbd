// The hero page's stat sheet against the battle: a hero of a one-hero team, dealt at its spirit level, has
// the sheet's numbers, for a table of heroes, levels, ranks, gear and blessings.
#include "heroes/TitleHeroScript.h"
#include "tests/battle/BattleFixture.h"
#include "units/HeroTables.h"

namespace {

// Compares two separate routes to a hero's numbers: the hero page's sheet, filled by
// HeroStateSetting from the store, and the unit that a launched battle spawns from the same store.
// Each table case writes the store first, then reads the page, then launches and spawns, so a
// change to one calculation without the other fails here. The second test pins the sheet alone to
// fixed figures.
class HeroSheetBattleTest : public BattleTest {};

TEST_F(HeroSheetBattleTest, SheetAndBattleAgree) {
    struct Case {
        int id, level, rank, weapon, armour;
        std::array<int, 3> bless;
    };
    // Each of the twelve heroes appears once. Ranks run from 1 to 12, gear from 0 to 100 and
    // blessings from 0 to 80, so bare heroes and strongly raised ones are both compared.
    const Case cases[] = {
        {1, 1, 1, 0, 0, {0, 0, 0}},     {2, 49, 1, 3, 0, {5, 0, 2}},     {3, 150, 3, 10, 12, {0, 0, 0}},
        {4, 300, 6, 40, 40, {10, 10, 10}}, {51, 100, 4, 5, 5, {3, 4, 5}}, {52, 250, 5, 50, 20, {0, 7, 0}},
        {53, 350, 8, 60, 70, {0, 0, 0}},  {54, 450, 9, 1, 99, {80, 80, 80}}, {101, 600, 12, 100, 100, {20, 0, 1}},
        {102, 500, 10, 25, 0, {0, 30, 0}}, {103, 550, 11, 0, 25, {1, 1, 1}},  {104, 300, 12, 20, 10, {5, 0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        // The test framework has already run SetUp once and will run TearDown at the end, so each
        // case tears down first and sets up again. This keeps the pairs balanced and stops one
        // case's store from reaching the next.
        TearDown();
        SetUp();
        SetStore(core::keys::HeroLv(c.id), c.level);
        SetStore(core::keys::HeroRank(c.id), c.rank);
        SetStore(core::keys::HeroGearLv(c.id, 0), c.weapon);
        SetStore(core::keys::HeroGearLv(c.id, 1), c.armour);
        const std::string tree = units::BlessingKeyPrefix(units::HeroTreeOf(c.id));
        // Blessing keys count from 1 but the array from 0, so bless[0] goes under the prefix plus
        // "1".
        for (int k = 0; k < 3; ++k) SetStore(tree + std::to_string(k + 1), c.bless[static_cast<size_t>(k)]);

        engine::GameObject& page = engine::GameObject::Create("TitleHeroScript");
        TitleHeroScript& screen = page.AddComponent<TitleHeroScript>();
        screen.HeroStateSetting(c.id);
        const units::HeroStats sheet = screen.sheet;

        Team({c.id});
        GameManager& gm = Launch(6);
        // The sheet assumes the spirit level that the rank deals, so the unit must be spawned at
        // that same level for the numbers to be comparable.
        gm.SpawnUnit(*gm.platformObjs[0], c.id, units::HeroCardStartLevel(c.rank));
        Army* hero = Hero(c.id);
        // An assertion, since the pointer is dereferenced below; a failure ends the whole test,
        // remaining cases included.
        ASSERT_NE(hero, nullptr);
        EXPECT_EQ(hero->ArmyStar, units::HeroCardStartLevel(c.rank));
        EXPECT_FLOAT_EQ(hero->hero_damage, sheet.hero_damage);
        EXPECT_FLOAT_EQ(hero->hero_atkSpd, sheet.hero_atkSpd);
        EXPECT_FLOAT_EQ(hero->hero_atkRng, sheet.hero_atkRng);
        EXPECT_FLOAT_EQ(hero->hero_cri, sheet.hero_cri);
        EXPECT_FLOAT_EQ(hero->hero_atkCri, sheet.hero_atkCri);
        EXPECT_FLOAT_EQ(hero->hero_pierce, sheet.hero_pierce);
        EXPECT_FLOAT_EQ(hero->hero_specialAtk_chance, sheet.hero_specialAtk_chance);
        EXPECT_FLOAT_EQ(hero->am_coolTimeMinus, sheet.am_coolTimeMinus);
        // The attribute is held against the hero table, not against the unit.
        EXPECT_EQ(static_cast<int>(sheet.hero_attribute), units::FindHeroCore(c.id)->attribute);
    }
}

// The sheet's spirit level: no damage bonus at rank 1, 100 % at rank 12; heroes 1 and 101 show the slash at
// 5 % and 22.5 %.
TEST_F(HeroSheetBattleTest, SpiritLevelOfTheSheet) {
    engine::GameObject& page = engine::GameObject::Create("TitleHeroScript");
    TitleHeroScript& screen = page.AddComponent<TitleHeroScript>();
    SetStore(core::keys::HeroLv(1), 1);
    SetStore(core::keys::HeroRank(1), 1);
    screen.HeroStateSetting(1);
    EXPECT_FLOAT_EQ(screen.sheet.hero_damage, screen.sheet.hero_atk);
    EXPECT_FLOAT_EQ(screen.sheet.hero_specialAtk_chance, 5);
    SetStore(core::keys::HeroRank(101), 12);
    SetStore(core::keys::HeroLv(101), 1);
    screen.HeroStateSetting(101);
    EXPECT_FLOAT_EQ(screen.sheet.hero_specialAtk_chance, 22.5f);
    // At rank 12 the bonuses add up before they multiply: 100 + 40 is 140 percent, so damage is
    // 2.4 times the attack.
    EXPECT_FLOAT_EQ(screen.sheet.hero_damage, screen.sheet.hero_atk * (1 + (100 + 40) / 100.0f));
    screen.HeroStateSetting(7);  // no such hero: nothing
    // The sheet still held hero 101 before this call, so 0 shows that an unknown id clears it.
    EXPECT_EQ(screen.sheet.hero_damage, 0);
}

}  // namespace
