/*
 * Tests ParamSpecInterface over a fixture of four rows that cover a range not starting at 0, a row
 * without names, a list shorter than its count and a list with a gap. Each test builds its own
 * spec on this constant table and asks it for limits, names, conversions or corrections.
 * Conversions pass through three forms: a value, its position counted from the row's minimum, and
 * its name.
 */
#include "model/cma/specs/ParamSpecInterface.h"
#include "model/cma/specs/ValueNameLists.h"

#include <gtest/gtest.h>

#include <string>

using namespace CMA_vst_kelta_keltb;

namespace {

// The null in the middle is an entry without a name. It has to read as empty text and must not
// stop a search from reaching "two".
constexpr const char* sparse[] = {"zero", nullptr, "two"};
constexpr ValueNames sparseStrings = valueNames(sparse);

// A pan, a plain number, a row whose count runs past its short list, and a
// list with a value that has no name.
constinit const Param8Spec fixture[4] = {
    {"Pan", 127, 127, 1, 64, 64, &PanValueStrings},
    {"Volume", 128, 127, 0, 0, 100, nullptr},
    {"Channel", 128, 127, 0, 0, 0, &ReceiveChannelStrings},
    {"Sparse", 3, 2, 0, 0, 0, &sparseStrings},
};

using FixtureSpec = ParamSpecInterface<unsigned char, &fixture, 4>;
using Block = FixtureSpec::Block;

// The stepping and correcting defaults never touch the block.
Block& unusedBlock()
{
    // The bytes only give the reference something to bind to. No Block is constructed in them, so
    // a spec that uses its block needs a real one.
    alignas(16) static char storage[16];
    return reinterpret_cast<Block&>(storage);
}

TEST(ParamSpecInterface, AnswersFromTheRecords)
{
    FixtureSpec spec;
    EXPECT_EQ(spec.parameterSum(), 4);
    EXPECT_STREQ(spec.parameterName(0, 255), "Pan");
    // The answers show the field order of a fixture row: name, count, maximum, minimum, center,
    // initial value and names. Here sum is the count, 127 for the values 1 to 127.
    EXPECT_EQ(spec.sum(0), 127u);
    EXPECT_EQ(spec.maximum(0), 127);
    EXPECT_EQ(spec.minimum(0), 1);
    EXPECT_EQ(spec.center(0), 64);
    EXPECT_EQ(spec.initial(1), 100);
    EXPECT_TRUE(spec.isNeedConvertName(0));
    EXPECT_FALSE(spec.isNeedConvertName(1));
    EXPECT_TRUE(spec.isEnableUpdate(1));
}

TEST(ParamSpecInterface, HasNoTypesNorInitialSets)
{
    FixtureSpec spec;
    unsigned char value = 3;
    EXPECT_FALSE(spec.changeType(value, 0, nullptr));
    EXPECT_FALSE(spec.isChangeTypeTriggerParameter(0));
    EXPECT_EQ(spec.changeTypeParameterSum(), 0);
    EXPECT_EQ(spec.typeSum(), 0);
    EXPECT_EQ(spec.currentType(), 0);
    EXPECT_EQ(spec.initialSum(), 0);
    EXPECT_EQ(spec.currentInitial(), 0);
    // Having no types gives empty text and not a null pointer, so the result can be read as a
    // string.
    ASSERT_NE(spec.typeName(0, 0), nullptr);
    EXPECT_STREQ(spec.typeName(0, 0), "");
    ASSERT_NE(spec.initialName(0, 0), nullptr);
    EXPECT_STREQ(spec.initialName(0, 0), "");
}

TEST(ParamSpecInterface, ConvertsBetweenValuePositionAndName)
{
    FixtureSpec spec;
    const unsigned char one = 1, centre = 64, top = 127;
    EXPECT_STREQ(spec.nameFromValue(0, 255, 0, one), "L63");
    EXPECT_STREQ(spec.nameFromValue(0, 255, 0, centre), "C");
    EXPECT_STREQ(spec.nameFromValue(0, 255, 0, top), "R63");
    // A position is the value minus the row's minimum of 1, so 64 becomes 63. The name still
    // belongs to the value: "R63" is position 126 but value 127.
    EXPECT_EQ(spec.indexFromValue(0, centre), 63u);
    EXPECT_EQ(spec.valueFromIndex(0, 63), 64);

    uint32_t position = 0;
    EXPECT_TRUE(spec.indexFromName(0, 255, 0, "C", &position));
    EXPECT_EQ(position, 63u);
    EXPECT_TRUE(spec.indexFromName(0, 255, 0, "R63", &position));
    EXPECT_EQ(position, 126u);
    unsigned char value = 0;
    EXPECT_TRUE(spec.valueFromName(0, 255, 0, "R63", &value));
    EXPECT_EQ(value, 127);
}

TEST(ParamSpecInterface, NameSearchWalksOnlyTheCountedPositions)
{
    FixtureSpec spec;
    // A start value that no failed search may overwrite; it is compared again at the end.
    unsigned char value = 9;
    EXPECT_FALSE(spec.valueFromName(0, 255, 0, "L64", &value)); // below the minimum
    EXPECT_FALSE(spec.valueFromName(0, 255, 0, "c", &value));   // case matters
    EXPECT_FALSE(spec.valueFromName(1, 255, 0, "100", &value)); // no value names
    EXPECT_EQ(value, 9);
}

TEST(ParamSpecInterface, ValuesWithoutANameGiveAnEmptyText)
{
    FixtureSpec spec;
    const unsigned char sixteen = 16, seventeen = 17, top = 127, one = 1;
    // The row counts 128 values but its names end at 16, so 17 and 127 are valid values with empty
    // text.
    EXPECT_STREQ(spec.nameFromValue(2, 255, 0, sixteen), "off");
    EXPECT_STREQ(spec.nameFromValue(2, 255, 0, seventeen), "");
    EXPECT_STREQ(spec.nameFromValue(2, 255, 0, top), "");
    EXPECT_STREQ(spec.nameFromIndex(2, 255, 0, 127), "");
    EXPECT_STREQ(spec.nameFromValue(3, 255, 0, one), "");
    EXPECT_STREQ(spec.nameFromIndex(1, 255, 0, 5), "");
    unsigned char value = 0;
    EXPECT_TRUE(spec.valueFromName(3, 255, 0, "two", &value));
    EXPECT_EQ(value, 2);
}

// The empty text stands for "no name"; it is never read back as a value.
TEST(ParamSpecInterface, AnEmptyTextNamesNoValue)
{
    FixtureSpec spec;
    unsigned char value = 9;
    uint32_t position = 7;
    EXPECT_FALSE(spec.valueFromName(2, 255, 0, "", &value)); // past the list
    EXPECT_FALSE(spec.valueFromName(3, 255, 0, "", &value)); // an unnamed entry
    EXPECT_FALSE(spec.indexFromName(2, 255, 0, "", &position));
    EXPECT_EQ(value, 9);
    EXPECT_EQ(position, 7u);
}

TEST(ParamSpecInterface, AnIndexBeyondTheBlockReadsAsAnAbsentParameter)
{
    FixtureSpec spec;
    // Index 4 is the first one past the four rows. A count of zero, an empty name and no
    // conversion are what a caller sees.
    EXPECT_EQ(spec.sum(4), 0u);
    EXPECT_STREQ(spec.parameterName(200, 255), "");
    EXPECT_FALSE(spec.isNeedConvertName(4));
}

TEST(ParamSpecInterface, StepsAndCorrectsWithinTheRange)
{
    FixtureSpec spec;
    unsigned char value = 127;
    spec.increase(unusedBlock(), 0, value);
    EXPECT_EQ(value, 127);
    value = 1;
    spec.decrease(unusedBlock(), 0, value);
    EXPECT_EQ(value, 1);
    // 200 is above the maximum of 127 and 0 further down is below the minimum of 1. Each moves to
    // the nearer limit, and correct returns true.
    value = 200;
    EXPECT_TRUE(spec.correct(unusedBlock(), 1, value));
    EXPECT_EQ(value, 127);
    value = 0;
    EXPECT_TRUE(spec.correct(unusedBlock(), 0, value));
    EXPECT_EQ(value, 1);
}

} // namespace
