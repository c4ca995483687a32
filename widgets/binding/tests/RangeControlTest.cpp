/*
 * Checks the integer range behind a control: its mapping between values and pixels, its bounds,
 * and the notifications its setters and steps raise. The mapping tests query constant ranges,
 * while the others drive a recording subclass whose hooks log each change. Steps within a test
 * build on the value left by the one before, so their order matters.
 */
#include "widgets/binding/RangeControl.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using Widgets_vst_kelta_keltb::RangeControl;

namespace {

// Counts the notifications and keeps the value each valueChange saw.
class CountingRange : public RangeControl {
public:
    using RangeControl::RangeControl;

    // Entry i here and entry i of previous describe the same change: the hook runs when value() is
    // already the new value and prevValue() still gives the old one.
    std::vector<int> values;
    std::vector<int> previous;
    int rangeChanges = 0;
    int stepChanges = 0;

protected:
    void valueChange() override
    {
        values.push_back(value());
        previous.push_back(prevValue());
    }
    void rangeChange() override { ++rangeChanges; }
    void stepChange() override { ++stepChanges; }
};

} // namespace

TEST(RangeControl, ValuesAndPixelPositionsMapBothWaysRoundedToTheNearest)
{
    // Halves round up on the way back: position 50 of 100 over 0..16383 is 8191.5, which must
    // return 8192.
    struct Case {
        int minimum, maximum, span, value, position;
    };
    // position = round((value - minimum) * span / (maximum - minimum))
    const std::vector<Case> cases = {
        {0, 127, 127, 64, 64}, {0, 127, 254, 64, 128}, {0, 16383, 100, 8192, 50}, {-64, 63, 127, 0, 64},
        {0, 1, 100, 1, 100},   {0, 127, 0, 64, 0},     {5, 5, 100, 5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << ".." << c.maximum << " over " << c.span);
        const RangeControl range(c.minimum, c.maximum, 1, 10, c.minimum);
        EXPECT_EQ(c.position, range.positionFromValue(c.value, c.span));
        // With no travel or a single-value range every value maps to position 0, so the way back
        // can't recover it.
        if (c.span > 0 && c.maximum > c.minimum) {
            EXPECT_EQ(c.value, range.valueFromPosition(c.position, c.span));
        }
    }
}

TEST(RangeControl, PositionsAndValuesOutsideTheTravelStopAtItsEnds)
{
    const RangeControl range(10, 20, 1, 5, 10);
    EXPECT_EQ(0, range.positionFromValue(-100, 50));
    EXPECT_EQ(50, range.positionFromValue(100, 50));
    EXPECT_EQ(10, range.valueFromPosition(-3, 50));
    EXPECT_EQ(20, range.valueFromPosition(80, 50));
    // Without travel there is nothing to divide by, and the minimum is the answer.
    EXPECT_EQ(10, range.valueFromPosition(25, 0));
}

TEST(RangeControl, TheWidestRangeMapsWithoutOverflow)
{
    // The distance from INT_MIN to 0 is 2147483648, already beyond int before it is multiplied by
    // the span.
    const RangeControl range(INT_MIN, INT_MAX, 1, 10, 0);
    EXPECT_EQ(500, range.positionFromValue(0, 1000));
    EXPECT_EQ(INT_MAX, range.valueFromPosition(1000, 1000));
    // One pixel covers about 4.3 million values here, so the tolerance is less than a pixel's
    // worth.
    EXPECT_NEAR(0.0, static_cast<double>(range.valueFromPosition(500, 1000)), 3e6);
}

TEST(RangeControl, AValueIsBoundedAndOnlyARealChangeIsAnnounced)
{
    // 200 is cut to 127 and announced, the second 127 is silent, then a page of 10 gives 117 and a
    // line of 1 gives 118.
    CountingRange range(0, 127, 1, 10, 0);
    range.setValue(200);
    range.setValue(127);
    range.subtractPage();
    range.addLine();
    EXPECT_EQ((std::vector<int>{127, 117, 118}), range.values);
    EXPECT_EQ((std::vector<int>{0, 127, 117}), range.previous);
}

TEST(RangeControl, NarrowingTheRangeMovesTheValueInsideAfterAnnouncingTheRange)
{
    CountingRange range(0, 127, 1, 10, 100);
    range.setRange(0, 127);
    EXPECT_EQ(0, range.rangeChanges);
    range.setMaxValue(50);
    EXPECT_EQ(1, range.rangeChanges);
    EXPECT_EQ((std::vector<int>{50}), range.values);
    range.setMinValue(80); // above the maximum: the range becomes that one value
    EXPECT_EQ(80, range.minValue());
    EXPECT_EQ(80, range.maxValue());
    EXPECT_EQ(80, range.value());
    // With the ends reversed the minimum holds and the maximum is raised to it.
    range.setRange(30, 10);
    EXPECT_EQ(30, range.maxValue());
}

TEST(RangeControl, StepsAreAnnouncedOnChangeAndSaturateAtTheEndsOfInt)
{
    // One below INT_MAX, a page of INT_MAX would overflow a plain int sum; the value must stop at
    // the end instead.
    CountingRange range(INT_MIN, INT_MAX, 1, INT_MAX, INT_MAX - 1);
    range.setSteps(1, INT_MAX);
    EXPECT_EQ(0, range.stepChanges);
    range.addPage();
    EXPECT_EQ(INT_MAX, range.value());
    range.setSteps(2, INT_MAX);
    EXPECT_EQ(1, range.stepChanges);
    range.setValue(INT_MIN + 1);
    range.subtractPage();
    EXPECT_EQ(INT_MIN, range.value());
}
