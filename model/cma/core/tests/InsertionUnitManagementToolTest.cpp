/*
 * Checks the table that records which part holds each insertion unit: searching, reassigning,
 * releasing, and numbers outside the unit count. A failed search returns false and leaves the unit
 * count in the output argument, which is 8 for the standard table.
 */
#include "model/cma/core/InsertionUnitManagementTool.h"

#include <gtest/gtest.h>

using namespace CMA_vst_kelta_keltb;

namespace {

InsertionUnitManagementTool standardTool()
{
    return InsertionUnitManagementTool(tgiEffectInsParamUnitNumber, tgiEffectInsSwitchUnitNumber,
                                       insertionUnitSum, insertionUnitFreeMarker);
}

} // namespace

TEST(InsertionUnitManagementTool, HandsOutTheLowestFreeUnit)
{
    InsertionUnitManagementTool tool = standardTool();
    uint8_t unit = 99;
    ASSERT_TRUE(tool.seekUnUsed(unit));
    EXPECT_EQ(unit, 0);
    // The unit comes first and the part second: unit 0 goes to part 5, so the next free unit is 1.
    tool.use(0, 5);
    ASSERT_TRUE(tool.seekUnUsed(unit));
    EXPECT_EQ(unit, 1);
    ASSERT_TRUE(tool.seekUsed(5, unit));
    EXPECT_EQ(unit, 0);
    EXPECT_FALSE(tool.seekUsed(6, unit));
    EXPECT_EQ(unit, 8);
}

TEST(InsertionUnitManagementTool, FullToolAndReleasedUnits)
{
    InsertionUnitManagementTool tool = standardTool();
    for (uint8_t u = 0; u < 8; ++u)
        tool.use(u, u);
    uint8_t unit = 0;
    EXPECT_FALSE(tool.seekUnUsed(unit));
    EXPECT_EQ(unit, 8);

    // Moving unit 3 to part 12 leaves part 3 without a unit. Storing the free marker as the part
    // is what releases a unit.
    tool.use(3, 12);
    EXPECT_EQ(tool.seekPart(3), 12);
    EXPECT_FALSE(tool.seekUsed(3, unit));
    tool.use(3, insertionUnitFreeMarker);
    ASSERT_TRUE(tool.seekUnUsed(unit));
    EXPECT_EQ(unit, 3);
}

TEST(InsertionUnitManagementTool, CodesAndUnitsOutsideTheCount)
{
    InsertionUnitManagementTool tool = standardTool();
    EXPECT_EQ(tool.sum(), 8);
    EXPECT_EQ(tool.tgiParameterCode(3), 3);
    EXPECT_EQ(tool.tgiSwitchCode(7), 7);
    // Unit 9 is past the eight units, so nothing is stored and part 4 still has no unit.
    tool.use(9, 4);
    uint8_t unit = 0;
    EXPECT_FALSE(tool.seekUsed(4, unit));
    EXPECT_EQ(tool.seekPart(20), 0);

    InsertionUnitManagementTool empty(tgiEffectInsParamUnitNumber, tgiEffectInsSwitchUnitNumber, 0, 127);
    // The failed search above left 8 in unit, so the 0 read below was really written: it is the
    // count of this empty table.
    EXPECT_FALSE(empty.seekUsed(1, unit));
    EXPECT_EQ(unit, 0);
}
