/*
 * Checks how an older effect type and its sixteen parameters are turned into the newer type, in
 * place. A type pair with a row is rewritten, and each parameter is then kept, moved, rescaled or
 * filled from the template value that the node gives for the new type. TemplateNode and Block use
 * values that reveal their origin, so an expected list reads as a map of where each parameter came
 * from. The scale functions and the parameter storage are also tested alone.
 */
#include "model/appcs/EffectConverter.h"

#include "servers/contsrv/files/ContResult.h"

#include <gtest/gtest.h>

#include <vector>

namespace StationTest {

using namespace ContSrv_vst_kelta_keltb;

namespace {

// A node whose template value of parameter k (index k + 4) for type
// (msb, lsb) is 1000 + 10 × k, and notes the type it was asked for.
struct TemplateNode {
    struct Spec {
        uint16_t initial(uint16_t index, uint16_t msb, uint16_t lsb, uint16_t preset)
        {
            // Holds only the latest request, which is enough because a conversion asks for one
            // type.
            asked = {msb, lsb, preset};
            return static_cast<uint16_t>(1000 + 10 * (index - 4));
        }
        std::vector<uint16_t> asked;
    } spec16;
};

// The template value of parameter `number`: t(3) is 1030, which the node returns for index 7. It
// lies far from the 1 to 16 of a default Block, so the two can't be confused.
int16_t t(uint16_t number)
{
    return static_cast<int16_t>(1000 + 10 * number);
}

// A block of sixteen parameters p1..p16 = 1..16 unless given.
struct Block {
    explicit Block(std::vector<std::pair<uint16_t, int16_t>> values = {})
    {
        // Parameter numbers start at 1, the indices of the area at 0.
        for (uint16_t number = 1; number <= 16; ++number)
            area.set(number - 1, static_cast<int16_t>(number));
        for (auto [number, value] : values)
            area.set(number - 1, value);
    }
    std::vector<int16_t> values() const
    {
        std::vector<int16_t> out;
        for (uint16_t index = 0; index < 16; ++index)
            out.push_back(area.get(index));
        return out;
    }
    unsigned char bytes[32] = {};
    // Works on `bytes` directly, so values() sees what a conversion wrote through the raw byte
    // pointer.
    EffectParameterArea area{bytes};
};

} // namespace

TEST(EffectConverterTest, TypesAreRewrittenAndTheirParametersFollowTheRowsKind)
{
    struct Case {
        uint8_t msb, lsb;
        std::vector<std::pair<uint16_t, int16_t>> given;
        uint8_t newMsb, newLsb;
        std::vector<int16_t> expected;
    };
    const std::vector<int16_t> plain = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    // Type 5/9 shows a move: old p2 to p4 (10, 20, 30) land in p3 to p5, and p2 takes its template
    // value 1020. Type 15/0 also rescales: old p1 = 64 becomes the gain 180 in p2, p2 = 35 the
    // frequency 74 in p7, p4 = 10 the Q 12 in p6, and p6 = 0 the frequency 4 in p1. Old values
    // must therefore be read before the moves overwrite them.
    const Case cases[] = {
        {1, 0, {}, 1, 2, plain},
        {1, 48, {}, 1, 32, {t(1), t(2), t(3), t(4), t(5), t(6), t(7), t(8), t(9), t(10), t(11), t(12), t(13), t(14), t(15), t(16)}},
        {5, 9, {{2, 10}, {3, 20}, {4, 30}}, 3, 0, {1, t(2), 10, 20, 30, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {11, 1, {}, 13, 64, {1, 3, 2, 5, t(5), 4, t(7), t(8), 9, 10, 11, 12, 13, 14, 15, 16}},
        {15, 0, {{1, 64}, {2, 35}, {3, 52}, {4, 10}, {5, 76}, {6, 0}, {7, 60}}, 13, 0,
         {4, 180, t(3), t(4), t(5), 12, 74, 60, t(9), t(10), t(11), 124, 300, t(14), 15, 16}},
        {15, 1, {{1, 36}, {2, 52}, {3, 56}, {4, 76}}, 13, 0,
         {75, 60, t(3), t(4), t(5), t(6), t(7), t(8), t(9), t(10), t(11), 115, 300, t(14), 15, 16}},
        {9, 0, {}, 7, 32, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, t(12), t(13), t(14), 0, 16}},
        {9, 48, {}, 7, 32, {1, t(2), t(3), 3, 4, 6, t(7), t(8), t(9), 10, 11, t(12), t(13), t(14), 0, 16}},
        {9, 64, {{6, 127}}, 7, 48, {100, t(2), t(3), t(4), t(5), 1, 2, 3, 4, 10, t(11), t(12), t(13), 14, 15, 16}},
        {10, 64, {{4, 64}}, 7, 48, {50, t(2), t(3), t(4), t(5), 1, 1, 1, 2, 10, t(11), t(12), 13, 14, 15, 16}},
        {2, 32, {}, 0, 0, plain},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.msb) << "/" << int(c.lsb));
        Block block(c.given);
        TemplateNode node;
        uint8_t msb = c.msb, lsb = c.lsb;
        EXPECT_EQ(EffectConverter::convert(&msb, &lsb, block.bytes, &node), ContRes_Success);
        EXPECT_EQ(msb, c.newMsb);
        EXPECT_EQ(lsb, c.newLsb);
        // The node is asked for the new type, not the old one, and this holds even for rows that
        // keep all sixteen parameters.
        EXPECT_EQ(node.spec16.asked, (std::vector<uint16_t>{c.newMsb, c.newLsb, 0}));
        EXPECT_EQ(block.values(), c.expected);
    }
}

TEST(EffectConverterTest, PairsWithoutARowAndNullPointersChangeNothing)
{
    TemplateNode node;
    // 2/8 and 1/3 share their MSB with types that are converted, so a row must match on both
    // bytes.
    for (auto [m, l] : {std::pair{0, 0}, {2, 8}, {16, 0}, {1, 3}}) {
        Block block;
        uint8_t msb = static_cast<uint8_t>(m), lsb = static_cast<uint8_t>(l);
        EXPECT_EQ(EffectConverter::convert(&msb, &lsb, block.bytes, &node), ContRes_DoNothing);
        EXPECT_EQ(msb, m);
        EXPECT_EQ(lsb, l);
        EXPECT_EQ(block.values(), Block().values());
    }
    Block block;
    // Type 1/0 does have a row, so DoNothing below can come only from the null argument.
    uint8_t msb = 1, lsb = 0;
    EXPECT_EQ(EffectConverter::convert(&msb, nullptr, block.bytes, &node), ContRes_DoNothing);
    EXPECT_EQ(EffectConverter::convert(&msb, &lsb, nullptr, &node), ContRes_DoNothing);
    // The node type is a template argument, and a bare nullptr would give the compiler nothing to
    // deduce it from.
    EXPECT_EQ(EffectConverter::convert(&msb, &lsb, block.bytes, static_cast<TemplateNode*>(nullptr)),
              ContRes_DoNothing);
    EXPECT_EQ(msb, 1);
}

TEST(EffectConverterTest, ScalesMapToTheNearestEntry)
{
    struct Case {
        int16_t (*convert)(int16_t);
        int16_t older;
        int16_t expected;
    };
    // Frequencies are defined for 0 to 60; 61 and -1 give 0. Gains move by 10 per step around 64:
    // 52 is 12 steps down, 180 - 120 = 60. Percentages are rounded: 1 of 127 is 0.79 percent and
    // gives 1.
    const Case cases[] = {
        {EffectConverter::convertEqFreq, 0, 4},     {EffectConverter::convertEqFreq, 1, 6},
        {EffectConverter::convertEqFreq, 35, 74},   {EffectConverter::convertEqFreq, 36, 75},
        {EffectConverter::convertEqFreq, 56, 115},  {EffectConverter::convertEqFreq, 60, 124},
        {EffectConverter::convertEqFreq, 61, 0},    {EffectConverter::convertEqFreq, -1, 0},
        {EffectConverter::convertEqQ, 7, 6},        {EffectConverter::convertEqQ, 10, 12},
        {EffectConverter::convertEqQ, 50, 40},      {EffectConverter::convertEqQ, 200, 60},
        {EffectConverter::convertEqGain, 64, 180},  {EffectConverter::convertEqGain, 52, 60},
        {EffectConverter::convertEqGain, 76, 300},  {EffectConverter::convertPercent, 127, 100},
        {EffectConverter::convertPercent, 64, 50},  {EffectConverter::convertPercent, 1, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.convert(c.older), c.expected) << c.older;
}

TEST(EffectConverterTest, AParameterIsAHighAndALowByte)
{
    Block block;
    // Each byte carries 7 bits: 300 = 2 * 128 + 44.
    block.area.set(0, 300);
    EXPECT_EQ(block.bytes[0], 2);
    EXPECT_EQ(block.bytes[1], 44);
    EXPECT_EQ(block.area.get(0), 300);
    // Index 16 would begin at byte 32, just past the block. The write is dropped and the read
    // gives 0, as does an area without memory.
    block.area.set(16, 5);
    EXPECT_EQ(block.area.get(16), 0);
    EXPECT_EQ(EffectParameterArea(nullptr).get(0), 0);
}

} // namespace StationTest
