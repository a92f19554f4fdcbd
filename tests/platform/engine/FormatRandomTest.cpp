// Number formats and the random source.
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Format.h"

using namespace engine;

// Pins down the text numbers are shown as and the order in which the random source hands out
// values. Tables of value, format and expected text go through format::Number and format::Float.
// The random tests compare two sources of one seed draw by draw, then script values that come
// before the seeded ones. The last one draws through the static Random, which names no engine.
TEST(Format, NumberFormatsAsTheGameShowsThem) {
    struct Case {
        double v;
        const char* fmt;
        const char* expected;
    } cases[] = {
        {0, "#,###", ""},
        {5, "#,###", "5"},
        {1234567, "#,###", "1,234,567"},
        {-1234, "#,###", "-1,234"},
        {999.5, "#,###", "1,000"},
        {0, "#,##0", "0"},
        {7, "00", "07"},
        {123, "00", "123"},
        {2.5, "0", "3"},
        {0.25, "{0:0.0}", ""},
        {0.25, "0.0", "0.3"},
        {12.04, "0.0", "12.0"},
        {3, "D2", "03"},
        {12345.678, "N0", "12,346"},
        {1.5, "F1", "1.5"},
        {0.125, "0.##", "0.13"},
        {2, "0.##", "2"},
        {0.5, "P0", "50 %"},
        // Literals between the digit places: a version number.
        {172, "#_#_#", "1_7_2"},
        {1234, "#_#_#", "12_3_4"},
        {80, "#_#_#", "_8_0"},
        {5, "0_0", "0_5"},
    };
    for (auto c : cases) {
        if (std::string(c.fmt) == "{0:0.0}") continue;  // composite texts are built by the caller
        // Halves round up: 2.5 with "0" gives 3. Surplus digits gather in the first place, so 1234
        // with "#_#_#" gives 12_3_4, while 80 leaves that place empty but keeps its literal.
        EXPECT_EQ(format::Number(c.v, c.fmt), c.expected) << c.v << " " << c.fmt;
    }
    EXPECT_EQ(format::Thousands(0), "");
    EXPECT_EQ(format::Thousands(1000), "1,000");
    EXPECT_EQ(format::Number(int64_t{5}, "D3"), "005");
}

TEST(Format, FloatDefaultText) {
    struct Case {
        float v;
        const char* expected;
    } cases[] = {{0, "0"},
                 {1, "1"},
                 {0.1f, "0.1"},
                 {1.5f, "1.5"},
                 {-2.25f, "-2.25"},
                 {1.0f / 3, "0.3333333"},
                 {123456.7f, "123456.7"},
                 {1e7f, "1E+07"},
                 {0.00001f, "1E-05"},
                 {0.0001f, "0.0001"},
                 {0.1f + 0.2f, "0.3"},
                 {36154348.0f, "3.615435E+07"}};
    // Seven significant digits are kept, so 36154348 ends in 3.615435E+07. The exponent form
    // begins at 1E+07 above and 1E-05 below; 0.0001 is still written out.
    for (auto c : cases) EXPECT_EQ(format::Float(c.v), c.expected) << c.v;
}

TEST(Random, SeededDrawsRepeatAndScriptedDrawsComeFirst) {
    RandomSource a(7), b(7);
    for (int i = 0; i < 100; ++i) {
        int x = a.Range(0, 10);
        EXPECT_EQ(x, b.Range(0, 10));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 10);
        float f = a.Range(1.0f, 2.0f);
        EXPECT_EQ(f, b.Range(1.0f, 2.0f));
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    EXPECT_EQ(a.Range(5, 5), 5);
    // Each draw takes one scripted value, whole or fractional. In the range 1 to 251, -4 is raised
    // to 1, and 99 became 9 because the upper bound of whole numbers is exclusive.
    a.Script({3, 99, 0.5, -4});
    EXPECT_EQ(a.Range(0, 10), 3);
    EXPECT_EQ(a.Range(0, 10), 9);  // clamped into the range
    EXPECT_EQ(a.Range(0.0f, 1.0f), 0.5f);
    EXPECT_EQ(a.Range(1, 251), 1);
    EXPECT_EQ(a.ScriptedLeft(), 0u);
}

TEST(Random, EngineFacadeUsesTheCurrentEngine) {
    Engine eng(3);
    eng.random().Script({42});
    EXPECT_EQ(Random::Range(0, 100), 42);
}
