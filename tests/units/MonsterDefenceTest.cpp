// Checks of the damage factor a monster's defence leaves.
#include <gtest/gtest.h>

#include "units/MonsterDefence.h"

namespace {

// Checks the share of damage that defence leaves, (def + 30000) / (10 x def + 30000), which falls
// from 1 towards 0.1; 1000 gives 31000 / 40000 = 0.775.
TEST(MonsterDefence, Factor) {
    EXPECT_EQ(MonsterDefenceFactor(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(MonsterDefenceFactor(1000.0f), 0.775f);
    EXPECT_NEAR(MonsterDefenceFactor(10000.0f), 0.3077f, 1e-4f);
    EXPECT_NEAR(MonsterDefenceFactor(1e9f), 0.1f, 1e-4f);
    EXPECT_GT(MonsterDefenceFactor(375.0f), MonsterDefenceFactor(570.0f));
}

TEST(MonsterDefence, SinglePrecisionOrder) {
    const float def = 857.0f;
    const float kept = 100.0f * (def + 30000.0f) / (10.0f * def + 30000.0f);
    // Compared exactly, so the factor must take these same float steps through the percentage.
    EXPECT_EQ(MonsterDefenceFactor(def), 1.0f - (100.0f - kept) / 100.0f);
}

TEST(MonsterDefence, NegativeDefenceCountsAsNone) {
    for (float def : {-1.0f, -3000.0f, -1e6f}) EXPECT_EQ(MonsterDefenceFactor(def), 1.0f) << def;
}

}  // namespace
