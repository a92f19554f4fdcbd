// Tests of the wave table: totals, lookups, list shapes, shared lists and codes without a list.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "battle/WaveTable.h"

namespace {

// Expands "112x3 2112" into {112, 112, 112, 2112}.
std::vector<int> Codes(const std::string& text) {
    std::vector<int> out;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        // Without an 'x' find gives npos, so substr takes the whole token and the count is 1:
        // "2112" adds one code, while "112x3" splits into 112 and 3.
        const auto x = token.find('x');
        const int code = std::stoi(token.substr(0, x));
        const int count = x == std::string::npos ? 1 : std::stoi(token.substr(x + 1));
        out.insert(out.end(), count, code);
    }
    return out;
}

// Gives a list that can be compared by value and edited. Tests that ask whether two keys share the
// same stored list compare the data() addresses from Find instead.
std::vector<int> Get(int stageCode, int wave) { return WaveTable::GetList(stageCode, wave); }

// One letter a monster: o ordinary, E elite, B boss, F field boss, ? anything else.
std::string Shape(std::span<const int> list) {
    // The ranges leave gaps on purpose of the check: 0, negative codes, 2000, 3000 and anything
    // from 4000 up become '?'. For example 112 gives o, 541 gives F, 2111 gives E and 3117 gives
    // B.
    std::string s;
    for (const int c : list) {
        if (c >= 1 && c <= 500)
            s += 'o';
        else if (c >= 501 && c <= 1999)
            s += 'F';
        else if (c > 2000 && c < 3000)
            s += 'E';
        else if (c > 3000 && c < 4000)
            s += 'B';
        else
            s += '?';
    }
    return s;
}

std::string Ordinary(int n) { return std::string(n, 'o'); }

// Every key that has a list, by family.
std::vector<std::pair<int, int>> AllKeys() {
    // Builds 1800 campaign keys, 50 + 120 + 27 + 60 + 160 for the other families, 2217 in all.
    // Codes 50001 to 50600 are not included; they play the lists of 1 to 600 and so would reach
    // nothing new.
    std::vector<std::pair<int, int>> keys;
    for (int code = 1; code <= 600; ++code)
        for (int wave = 1; wave <= 3; ++wave) keys.emplace_back(code, wave);
    for (int floor = 1; floor <= 50; ++floor) keys.emplace_back(100000 + floor, 1);
    for (int base : {200000, 210000, 220000})
        for (int level = 1; level <= 40; ++level) keys.emplace_back(base + level, 1);
    for (int wave = 1; wave <= 27; ++wave) keys.emplace_back(400001, wave);
    for (int tower : {500001, 510001, 520001})
        for (int wave = 1; wave <= 20; ++wave) keys.emplace_back(tower, wave);
    for (int base : {600000, 610000, 620000, 630000})
        for (int floor = 1; floor <= 40; ++floor) keys.emplace_back(base + floor, 1);
    return keys;
}

}  // namespace

TEST(WaveTableTest, StoredTotals) {
    // An assert, because the loop and the index checks at the end build on this count.
    ASSERT_EQ(WaveTable::StoredListCount(), 844);
    int codes = 0;
    std::size_t longest = 0;
    std::set<int> distinct;
    for (int i = 0; i < WaveTable::StoredListCount(); ++i) {
        const auto list = WaveTable::StoredList(i);
        ASSERT_FALSE(list.empty()) << "list " << i;
        // A '?' means a code outside the four known ranges, which the shape tests could not
        // classify.
        EXPECT_EQ(Shape(list).find('?'), std::string::npos) << "list " << i;
        codes += static_cast<int>(list.size());
        longest = std::max(longest, list.size());
        distinct.insert(list.begin(), list.end());
    }
    // The sum follows from the shapes: campaign 7820, sanctuary 1900, experience 775, gold 600,
    // smelting 90, battle field 810, phantasm 1080 and trial 1200. Adding or cutting a single
    // monster changes it.
    EXPECT_EQ(codes, 14275);
    EXPECT_EQ(distinct.size(), 225u);
    // The longest lists belong to sanctuary floors divisible by 5: 39 ordinary monsters and a
    // field boss.
    EXPECT_EQ(longest, 40u);
    // Valid indexes run from 0 to 843; one step outside on either side must give an empty list.
    EXPECT_TRUE(WaveTable::StoredList(-1).empty());
    EXPECT_TRUE(WaveTable::StoredList(844).empty());
}

TEST(WaveTableTest, EveryStoredListIsPlayedBySomeKey) {
    // Holds addresses, not contents, so keys that share a stored list count once and two equal
    // lists stored apart count twice.
    std::set<const int*> reached;
    for (const auto& [code, wave] : AllKeys()) {
        const auto list = WaveTable::Find(code, wave);
        ASSERT_FALSE(list.empty()) << code << " wave " << wave;
        EXPECT_TRUE(WaveTable::HasList(code, wave));
        reached.insert(list.data());
    }
    // The 844 lists split into 600 campaign, 50 sanctuary, 31 experience, 30 gold, 6 smelting, 27
    // battle field, 60 phantasm and 40 trial. A smaller result means that some stored list is
    // never played.
    EXPECT_EQ(reached.size(), 844u);
}

TEST(WaveTableTest, ListsTranscribedExactly) {
    struct Case {
        int code, wave;
        const char* codes;
    };
    // Compares codes in exact order, which catches a swapped pair that the shape tests would let
    // pass. Where a text is split over several literals, each piece but the last ends in a space;
    // without it two neighbouring codes would run together.
    const Case cases[] = {
        {1, 1, "112x10"},
        {5, 3, "112 114 112 114 112 114 112x2 113x2 112 114 112 114 113x3 3117"},
        {25, 2, "3x3 111x2 3x3 111x2 4 3x2 4 2111"},
        {37, 2, "44 111x3 44 40 3x3 40x2 44"},
        {100, 3, "61x3 19x3 72 20 72x2 20x2 19x3 20x2 22x4 541"},
        {200, 3, "6 88 6 88 6 88 71 76 32 71 76 6 32 88 76x2 6 88 71 32x2 515"},
        {100025, 1,
         "61x2 22 72 22 57 71 57 61x2 72 22 61 22 71 57 22 72 71 57 71 57 61x2 72 22 61 22 71 57 22 72 71 "
         "57x2 22 "
         "72x3 541"},
        {200001, 1, "3x11 2003 3x12 3003"},
        {200040, 1, "44x3 42 26x2 43 2077 43 44x2 42 26x2 43 3027 43 42 26x2 44 43x2 42 509"},
        {210001, 1, "547 112x3 84 112x8 84 112x5 84"},
        {210040, 1, "2117 117x2 83 117x2 83 547 83 114x2 83 114x2 3084 84x2 83 84x2"},
        {220040, 1, "12 2047 12 47 12 47 2012 47 12 47 12 47 3078 47 512"},
        {400001, 27, "515 31x2 32 31x3 32 76 31x2 33 31 32 76 31x2 33 31 32 76 31x2 33 31x2 32x4"},
        {510001, 15, "2047 84x3 2117 3077 2102 8 2034 3042 116x2 2078 8x3 3008 514"},
        {600025, 1, "13x2 14 39 2039 39x2 38 14 13 39 14 13 14 3015 15x2 39 13 39 13 38 14x2 548 15x3 38x2"},
        {600037, 1, "61x3 72 61x2 72 61x3 72 61 72 61x4 72 61x2 72 61x3 2072 72x3 61x2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Get(c.code, c.wave), Codes(c.codes)) << c.code << " wave " << c.wave;
}

TEST(WaveTableTest, SharedLists) {
    // Campaign codes 201 to 600 replay base stages 1 to 200.
    for (int code = 1; code <= 200; ++code) {
        for (int wave = 1; wave <= 3; ++wave) {
            // Equal addresses prove that the list is shared and not copied: 220 and 420 both lead
            // to stage 20.
            EXPECT_EQ(WaveTable::Find(code + 200, wave).data(), WaveTable::Find(code, wave).data());
            EXPECT_EQ(WaveTable::Find(code + 400, wave).data(), WaveTable::Find(code, wave).data());
        }
    }
    const auto stage20 = Get(20, 3);
    // Stage 20 is a multiple of 20, so its third wave has 21 ordinary monsters and a field boss.
    ASSERT_EQ(stage20.size(), 22u);
    EXPECT_EQ(stage20.back(), 537);
    EXPECT_EQ(Get(220, 3), stage20);
    EXPECT_EQ(Get(420, 3), stage20);
    EXPECT_EQ(Get(201, 1), Codes("112x10"));
    EXPECT_EQ(Get(401, 1), Codes("112x10"));

    // Levels 31 to 39 repeat 21 to 29. Level 40 is left out of this loop, as its last code differs
    // from level 30's; the gold loop below has no such exception and runs to 40.
    for (int level = 31; level <= 39; ++level) EXPECT_EQ(Get(200000 + level, 1), Get(200000 + level - 10, 1));
    for (int level = 31; level <= 40; ++level) EXPECT_EQ(Get(210000 + level, 1), Get(210000 + level - 10, 1));
    auto level30 = Get(200030, 1);
    auto level40 = Get(200040, 1);
    EXPECT_EQ(level30.back(), 531);
    EXPECT_EQ(level40.back(), 509);
    // With the closing field bosses 531 and 509 removed, the two lists must match completely.
    level30.pop_back();
    level40.pop_back();
    EXPECT_EQ(level30, level40);

    const auto smelt1 = Get(220001, 1);
    EXPECT_EQ(smelt1, Codes("47 12 47 12 47 12 47 12 47 12 47 12 47 12 47"));
    for (int level = 2; level <= 20; ++level) EXPECT_EQ(Get(220000 + level, 1), smelt1) << level;
    std::set<const int*> smelting;
    for (int level = 1; level <= 40; ++level) smelting.insert(WaveTable::Find(220000 + level, 1).data());
    // Forty levels draw on just six lists. The shapes differ between levels 1 to 20, 21 to 30, 31
    // to 39 and 40, so no list crosses those bounds; the equal pairs checked below always have the
    // same parity, such as 23 with 29.
    EXPECT_EQ(smelting.size(), 6u);
    EXPECT_EQ(Get(220023, 1), Get(220029, 1));
    EXPECT_EQ(Get(220022, 1), Get(220030, 1));
    EXPECT_EQ(Get(220031, 1), Get(220039, 1));
    EXPECT_EQ(Get(220032, 1), Get(220038, 1));
    EXPECT_NE(Get(220039, 1), Get(220038, 1));

    // The four trial-tower seasons share one list per floor index.
    for (int floor = 1; floor <= 40; ++floor)
        for (int base : {610000, 620000, 630000})
            EXPECT_EQ(WaveTable::Find(base + floor, 1).data(), WaveTable::Find(600000 + floor, 1).data());
    EXPECT_EQ(Get(630005, 1), Get(600005, 1));
}

TEST(WaveTableTest, SingleWaveModesIgnoreTheWave) {
    for (int code : {100001, 100050, 200017, 210040, 220040, 600001, 630040}) {
        // The address found for wave 1 is the yardstick. Zero, negative and huge waves must give
        // that same list, so the wave may not be used as an index or range-checked in these modes.
        const auto first = WaveTable::Find(code, 1).data();
        for (int wave : {0, 2, 3, 28, -1, INT_MAX})
            EXPECT_EQ(WaveTable::Find(code, wave).data(), first) << code;
    }
}

TEST(WaveTableTest, CampaignShapes) {
    for (int code = 1; code <= 600; ++code) {
        std::string want[3];
        // Multiples of 20 are multiples of 5 too, so this case has to come first. Stage 25 falls
        // to the second one: its wave 2 is 14 ordinary monsters and an elite. Codes above 200 keep
        // the pattern because 200 is itself a multiple of 20.
        if (code % 20 == 0)
            want[0] = Ordinary(14) + 'B', want[1] = Ordinary(17) + 'B', want[2] = Ordinary(21) + 'F';
        else if (code % 5 == 0)
            want[0] = Ordinary(11) + 'E', want[1] = Ordinary(14) + 'E', want[2] = Ordinary(17) + 'B';
        else
            want[0] = Ordinary(10), want[1] = Ordinary(12), want[2] = Ordinary(14) + 'E';
        for (int wave = 1; wave <= 3; ++wave)
            EXPECT_EQ(Shape(WaveTable::Find(code, wave)), want[wave - 1]) << code << " wave " << wave;
    }
}

TEST(WaveTableTest, SingleWaveModeShapes) {
    for (int floor = 1; floor <= 50; ++floor) {
        // Indexed by floor % 5, so the first entry serves floors 5, 10 and so on. Floor 1 has 35
        // ordinary monsters and an elite, floor 4 has 38 and a boss, floor 5 has 39 and a field
        // boss.
        const char last[] = {'F', 'E', 'E', 'E', 'B'};
        EXPECT_EQ(Shape(WaveTable::Find(100000 + floor, 1)), Ordinary(35 + (floor + 4) % 5) + last[floor % 5])
            << "sanctuary " << floor;
    }
    for (int level = 1; level <= 40; ++level) {
        // Level 10 keeps the plain shape; only 20, 30 and 40 get the field boss. Either way the
        // list has 25 monsters.
        const std::string exp = level % 10 == 0 && level >= 20
                                    ? Ordinary(7) + 'E' + Ordinary(7) + 'B' + Ordinary(8) + 'F'
                                    : Ordinary(11) + 'E' + Ordinary(12) + 'B';
        EXPECT_EQ(Shape(WaveTable::Find(200000 + level, 1)), exp) << "experience " << level;

        const std::string gold =
            level <= 20 ? 'F' + Ordinary(19) : 'E' + Ordinary(6) + 'F' + Ordinary(6) + 'B' + Ordinary(5);
        EXPECT_EQ(Shape(WaveTable::Find(210000 + level, 1)), gold) << "gold " << level;
        // The field boss opens the list up to level 20. Later it follows one elite and six
        // ordinary monsters, which puts it at index 7.
        EXPECT_EQ(Get(210000 + level, 1)[level <= 20 ? 0 : 7], 547) << "gold " << level;

        // The long literal covers levels 31 to 39; level 40 also falls into it and is then
        // replaced below. All these shapes have 15 monsters.
        std::string smelt = level <= 20 ? Ordinary(15) : level <= 30 ? Ordinary(14) + 'B' : "oooEooooEoooooB";
        if (level == 40) smelt = "oEooooEoooooBoF";
        EXPECT_EQ(Shape(WaveTable::Find(220000 + level, 1)), smelt) << "smelting " << level;

        // The later lines override the default for floors ending in 4 or 9, then 5 or 0. Each
        // version adds up to 30 monsters, so only the mix changes.
        std::string trial = Ordinary(24) + 'E' + Ordinary(5);
        if (level % 5 == 4) trial = Ordinary(14) + 'E' + Ordinary(9) + 'B' + Ordinary(5);
        if (level % 5 == 0) trial = Ordinary(4) + 'E' + Ordinary(9) + 'B' + Ordinary(9) + 'F' + Ordinary(5);
        EXPECT_EQ(Shape(WaveTable::Find(600000 + level, 1)), trial) << "trial " << level;
    }
}

TEST(WaveTableTest, ManyWaveModeShapes) {
    for (int wave = 1; wave <= 27; ++wave) {
        // Indexed by wave % 3: waves 3, 6 and so on up to 27 open with a field boss, wave 1 ends
        // with an elite and wave 2 with a boss.
        const std::string want[] = {'F' + Ordinary(29), Ordinary(29) + 'E', Ordinary(29) + 'B'};
        EXPECT_EQ(Shape(WaveTable::Find(400001, wave)), want[wave % 3]) << "battle field " << wave;
    }
    // Each block of five phantasm waves: elites, bosses, field bosses, and what closes the wave.
    struct Block {
        int elites, bosses, fieldBosses;
        char last;
    };
    // A last of 0 means the closing monster is not checked. Wave 15 takes row (15 - 1) % 5 = 4: 5
    // elites, 3 bosses and a closing field boss, leaving 9 ordinary monsters out of 18.
    const Block blocks[] = {{1, 0, 0, 'E'}, {2, 0, 0, 0}, {3, 1, 0, 'B'}, {4, 2, 0, 0}, {5, 3, 1, 'F'}};
    for (int tower : {500001, 510001, 520001}) {
        for (int wave = 1; wave <= 20; ++wave) {
            const std::string s = Shape(WaveTable::Find(tower, wave));
            const Block& b = blocks[(wave - 1) % 5];
            ASSERT_EQ(s.size(), 18u) << tower << " wave " << wave;
            EXPECT_EQ(std::count(s.begin(), s.end(), 'E'), b.elites) << tower << " wave " << wave;
            EXPECT_EQ(std::count(s.begin(), s.end(), 'B'), b.bosses) << tower << " wave " << wave;
            EXPECT_EQ(std::count(s.begin(), s.end(), 'F'), b.fieldBosses) << tower << " wave " << wave;
            if (b.last != 0) {
                EXPECT_EQ(s.back(), b.last) << tower << " wave " << wave;
            }
        }
    }
}

TEST(WaveTableTest, EliteCampaignPlaysTheCampaignLists) {
    // The offset of 50000 maps onto the full campaign range, including the codes that are shared
    // themselves: 50420 leads to 420 and so to stage 20.
    for (int code = 1; code <= 600; ++code)
        for (int wave = 1; wave <= 3; ++wave)
            EXPECT_EQ(WaveTable::Find(50000 + code, wave).data(), WaveTable::Find(code, wave).data());
    EXPECT_EQ(Get(50001, 1), Codes("112x10"));
    EXPECT_EQ(Get(50420, 3), Get(20, 3));
    EXPECT_FALSE(WaveTable::HasList(50001, 4));
    EXPECT_FALSE(WaveTable::HasList(50001, 0));
}

TEST(WaveTableTest, KeysWithoutAListGiveNothing) {
    // Mostly the neighbours just outside each family's range, such as 100000 and 100051 around the
    // 50 floors. The INT_MIN and INT_MAX keys catch a lookup that subtracts from the code or wave
    // before checking its range, since that could overflow.
    const std::pair<int, int> none[] = {
        {1, 0},       {1, 4},       {600, 4},           {1, INT_MIN},       {0, 1},       {-1, 1},
        {601, 1},     {50000, 1},   {50601, 1},         {99999, 1},         {100000, 1},  {100051, 1},
        {200000, 1},  {200041, 1},  {210000, 1},        {210041, 1},        {220000, 1},  {220041, 1},
        {230001, 1},  {300001, 1},  {400000, 1},        {400001, 0},        {400001, 28}, {400002, 1},
        {500000, 1},  {500001, 0},  {500001, 21},       {500002, 1},        {510001, 21}, {520001, 21},
        {530001, 1},  {600000, 1},  {600041, 1},        {609999, 1},        {630041, 1},  {640001, 1},
        {INT_MIN, 1}, {INT_MAX, 1}, {INT_MIN, INT_MIN}, {INT_MAX, INT_MAX},
    };
    // The three lookups must agree that a key has no list.
    for (const auto& [code, wave] : none) {
        EXPECT_FALSE(WaveTable::HasList(code, wave)) << code << " wave " << wave;
        EXPECT_TRUE(WaveTable::Find(code, wave).empty()) << code << " wave " << wave;
        EXPECT_TRUE(WaveTable::GetList(code, wave).empty()) << code << " wave " << wave;
    }
}
