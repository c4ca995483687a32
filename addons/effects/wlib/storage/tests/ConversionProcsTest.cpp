#include "addons/effects/wlib/storage/ConversionProcs.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

using namespace WLib_vst_kelta_keltb;

namespace {

std::string textOf(TextConvProc proc, float v)
{
    char text[kKVP_TextBufferSize] = {};
    proc(v, text);
    return text;
}

// Switches the process to a locale with a decimal comma while it lives,
// when the machine has one.
class CommaLocale {
public:
    CommaLocale() : m_saved(std::setlocale(LC_ALL, nullptr))
    {
        m_active = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    }
    ~CommaLocale() { std::setlocale(LC_ALL, m_saved.c_str()); }
    bool active() const { return m_active; }

private:
    std::string m_saved;
    bool m_active = false;
};

struct TextCase {
    TextConvProc proc;
    float value;
    const char* text;
};

const TextCase textCases[] = {
    {Float2Str10_3, 2.5f, "     2.500"},
    {Float2Str10_2, -1.005f, "     -1.00"},
    {Float2Str6_2, 3.14159f, "  3.14"},
    {Float2Str5_2, 0.1f, " 0.10"},
    {Float2Str5_1, 12.34f, " 12.3"},
    {Float2StrShort, 70000.0f, "4464"},
    {Float2StrShort, -3.9f, "-3"},
    {Float2StrShort3_0, 7.0f, "007"},
    {Float2StrShort3_0, -5.0f, "-05"},
    {Float2StrShort2_, 5.0f, " 5"},
    {Float2Str5_2_x10, 0.5f, " 5.00"},
    {Float2Str5_2_Bix10, 1.0f, "10.00"},
    {Float2Str10_3_x10, 0.25f, "     2.500"},
    {Float2Str10_3_Bix10, 0.0f, "     1.000"},
    {Float2Str10_3_Vol, -54.0f, "[]"},
    {Float2Str10_3_Vol, -53.999f, "   -53.999"},
};

TEST(ConversionProcsTest, TextProceduresWriteTheirFormatsWithAPointInEveryLocale)
{
    for (const TextCase& c : textCases)
        EXPECT_EQ(textOf(c.proc, c.value), c.text) << c.value;
    CommaLocale comma;
    if (!comma.active())
        GTEST_SKIP() << "no de_DE.UTF-8 locale on this machine";
    for (const TextCase& c : textCases)
        EXPECT_EQ(textOf(c.proc, c.value), c.text) << c.value << " under de_DE.UTF-8";
}

TEST(ConversionProcsTest, SpeedConversionSpansATenthToTenAndInvertsExactly)
{
    EXPECT_NEAR(ToSpeedConvVSTtoWLIB(0.0f, 0, 0), 0.1f, 1e-6);
    EXPECT_NEAR(ToSpeedConvVSTtoWLIB(0.5f, 0, 0), 1.0f, 1e-6);
    EXPECT_NEAR(ToSpeedConvVSTtoWLIB(1.0f, 0, 0), 10.0f, 1e-5);
    EXPECT_NEAR(ToSpeedConvVSTtoWLIB(0.75f, 0, 0), 3.1622777f, 1e-6);
    EXPECT_NEAR(ToSpeedConvWLIBtoVST(3.1622777f, 0, 0), 0.75f, 1e-6);
}

TEST(ConversionProcsTest, MappingPairsGoThereAndBack)
{
    struct Pair {
        const KVP_ConvProcTable* table;
        float min, max;
    };
    const Pair pairs[] = {{&NormalConv, -12.0f, 12.0f}, {&LogConv, 20.0f, 20000.0f},
                          {&ToBiSpeedConv, 0.05f, 20.0f}, {&ToSStoneSpeedConv, 0.1f, 10.0f}};
    for (const Pair& p : pairs) {
        for (float n : {0.0f, 0.3f, 1.0f}) {
            float const w = p.table->normalizedToWLib(n, p.min, p.max);
            EXPECT_NEAR(p.table->wlibToNormalized(w, p.min, p.max), n, 1e-5) << p.min << " " << n;
        }
        EXPECT_NEAR(p.table->normalizedToWLib(0.0f, p.min, p.max), p.min, 1e-5);
        EXPECT_NEAR(p.table->normalizedToWLib(1.0f, p.min, p.max), p.max, 1e-2);
    }
}

TEST(ConversionProcsTest, ShortConversionTruncatesAtZeroAndRoundsHalfAwayElsewhere)
{
    EXPECT_EQ(ShortConvVSTtoWLIB(0.0f, -0.6f, 10.0f), 0.0f);
    EXPECT_EQ(ShortConvVSTtoWLIB(0.5f, -5.0f, 0.0f), -3.0f); // y = -2.5
    EXPECT_EQ(ShortConvVSTtoWLIB(0.5f, 0.0f, 5.0f), 3.0f);   // y = 2.5
}

TEST(ConversionProcsTest, RangesWithoutAMappingGiveTheBottomNeverNaN)
{
    struct Case {
        const KVP_ConvProcTable* table;
        float min, max;
    };
    const Case cases[] = {{&NormalConv, 5.0f, 5.0f},    {&IntConv, 3.0f, 3.0f},       {&LogConv, 10.0f, 10.0f},
                          {&LogConv, 0.0f, 100.0f},     {&LogConv, -1.0f, 100.0f},    {&ToBiSpeedConv, 0.0f, 8.0f},
                          {&ToSStoneSpeedConv, 2.0f, 2.0f}, {&LogConv5_2, 0.0f, 0.0f}};
    for (const Case& c : cases) {
        for (float x : {0.0f, 0.5f, 1.0f}) {
            EXPECT_EQ(c.table->normalizedToWLib(x, c.min, c.max), c.min) << c.min << ".." << c.max << " at " << x;
            EXPECT_EQ(c.table->wlibToNormalized(x, c.min, c.max), 0.0f) << c.min << ".." << c.max << " at " << x;
        }
    }
    EXPECT_EQ(LogConvWLIBtoVST(-3.0f, 1.0f, 10.0f), 0.0f);
}

} // namespace
