// Every benchmarked battle plays out as it always has: frames, waves, kills, result and the final stores.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "bench/BattlePlay.h"
#include "platform/engine/Log.h"

namespace {

// Plays each battle of battleplay::kBattles through battleplay::Play and compares the outcome with
// the kExpected row of the same name. Counters, the result and two hashes must all match exactly,
// so a change in how a battle runs shows up even when it ends the same way. Rows are found by
// name, so their order in the table is free, but every battle in kBattles needs one.
struct Expected {
    const char* name;
    int64_t frames;
    int waves, kills, liveKills, score, liveAtEnd, result;
    uint64_t storeHash, soundHash;
};

// Recorded before the engine's contact layers, transform caches and type-id lookups came in. A change that
// is meant to change how a battle plays records the new row, which a failure prints whole.
constexpr Expected kExpected[] = {
    {"BattleField", 2586, 1, 0, 0, 0, 30, 2, 0x3462d213724c8fb4ull, 0x2a80b4746ef189ddull},
    {"BattleFieldHeroes", 36073, 10, 0, 254, 581183, 30, 2, 0xa295ad2366f48133ull, 0xdf5a0129ced94d2cull},
    {"Campaign1", 1846, 1, 5, 0, 0, 0, 1, 0xecc32f575bdd491cull, 0x49afaddb60af9c21ull},
    {"Campaign1Heroes", 3465, 3, 0, 0, 0, 0, 2, 0xe9c958c741e58a8eull, 0x471c996a2d8d4eeeull},
    {"Campaign20", 1797, 1, 5, 0, 0, 0, 1, 0x250e387114c2c431ull, 0x77f5b07d2f16470cull},
    {"Campaign20Heroes", 5026, 3, 0, 0, 0, 0, 2, 0x4a424d4f3699efb3ull, 0x18f72ead331e7fb6ull},
    {"Campaign600", 2491, 1, 5, 0, 0, 0, 1, 0x252a83470338233full, 0x9c4774d2f4ccd4d7ull},
    {"Campaign600Heroes", 2491, 1, 5, 0, 0, 0, 1, 0x964036c6092ace3eull, 0x1e00244ad3037d8ull},
    {"PhantasmTower", 2367, 1, 5, 0, 0, 14, 1, 0xc0e07a8dc2cdec17ull, 0xc3264281eea5a175ull},
    {"PhantasmTowerHeroes", 10778, 5, 14, 0, 249828, 5, 1, 0x5ae196362a55cc07ull, 0xfb7b6e3afbacbe77ull},
    {"Campaign20AutoSkills", 4981, 3, 0, 0, 0, 0, 2, 0x4a424d4f3699efb3ull, 0xd3d181ba0bc4781cull},
    {"Campaign600AutoSkills", 2827, 1, 5, 0, 0, 0, 1, 0x964036c6092ace3eull, 0x46278d7b04300d13ull},
    {"BattleFieldAutoSkills", 54000, 18, 0, 528, 11457429, 12, 0, 0x6e564adb981cda6bull, 0xc7849e0c76d61130ull},
    {"PhantasmTowerAutoSkills", 28068, 16, 15, 0, 21437768, 4, 1, 0x1c13a1e98d1f7e34ull, 0x39b5c2d7268a0014ull},
};

class BattleReplay : public testing::TestWithParam<battleplay::Battle> {};

TEST_P(BattleReplay, PlaysAsRecorded) {
    engine::log::SetEcho(false);
    {
        const battleplay::Battle& b = GetParam();
        const battleplay::Outcome o = battleplay::Play(b);
        char line[256];
        // Writes the outcome in the form of a kExpected row, ready to paste. The casts make the
        // 64-bit values fit %lld and %llx on every platform. Hashes print without leading zeros,
        // so one may have 15 digits, as in 0x1e00244ad3037d8.
        std::snprintf(line, sizeof line, "{\"%s\", %lld, %d, %d, %d, %d, %d, %d, 0x%llxull, 0x%llxull},", b.name,
                      static_cast<long long>(o.frames), o.waves, o.kills, o.liveKills, o.score, o.liveAtEnd,
                      static_cast<int>(o.result), static_cast<unsigned long long>(o.storeHash),
                      static_cast<unsigned long long>(o.soundHash));
        const Expected* want = nullptr;
        // Names are compared as strings, since equal names may sit at different addresses. The
        // loop runs to the end, so the last of two rows with one name would win.
        for (const Expected& e : kExpected)
            if (std::string(e.name) == b.name) want = &e;
        // This must be an ASSERT: it leaves the test before the null row is read below.
        ASSERT_NE(want, nullptr) << "not recorded: " << line;
        EXPECT_EQ(o.frames, want->frames) << line;
        EXPECT_EQ(o.waves, want->waves) << line;
        EXPECT_EQ(o.kills, want->kills) << line;
        EXPECT_EQ(o.liveKills, want->liveKills) << line;
        EXPECT_EQ(o.score, want->score) << line;
        EXPECT_EQ(o.liveAtEnd, want->liveAtEnd) << line;
        EXPECT_EQ(static_cast<int>(o.result), want->result) << line;
        // The hashes are not interchangeable with the counters: Campaign20Heroes and
        // Campaign20AutoSkills share a store hash but take 5026 and 4981 frames.
        EXPECT_EQ(o.storeHash, want->storeHash) << line;
        EXPECT_EQ(o.soundHash, want->soundHash) << line;
        engine::log::Clear();
    }
}

// The battle's name becomes part of the test's name, so it must be unique and hold only characters
// that gtest accepts.
INSTANTIATE_TEST_SUITE_P(Battles, BattleReplay, testing::ValuesIn(battleplay::kBattles),
                         [](const testing::TestParamInfo<battleplay::Battle>& i) { return i.param.name; });

}  // namespace
