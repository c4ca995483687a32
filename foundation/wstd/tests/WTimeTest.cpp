/*
 * Checks the time value's arithmetic, comparison, assignment and text, and the millisecond clock
 * built on it. Most tests walk a table of cases and run each operation inside errorsOf(), which
 * returns the error text written meanwhile, so the value and the message are checked together. A
 * time is a 32-bit number with a unit: results saturate at 0 and kMax, and units are never
 * converted into one another.
 */
#include "foundation/wstd/WTime.h"
#include "foundation/wstd/MSecCount.h"
#include "foundation/wstd/ObjectAddress.h"
#include "foundation/wstd/tests/CapturedErrors.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sstream>
#include <sys/time.h>

using namespace WSTD_vst_kelta_keltb;

namespace {

constexpr unsigned int kMax = 0xFFFFFFFF;
constexpr auto US = WTime::WTIME_UNIT_USEC;
constexpr auto MS = WTime::WTIME_UNIT_MSEC;
constexpr auto SEC = WTime::WTIME_UNIT_SEC;
constexpr auto MIN = WTime::WTIME_UNIT_MIN;

// The format must hold exactly one conversion, for the object's address. Text beyond 63 characters
// would be cut off, and the messages used here are well below that.
std::string withAddress(const char* format, const void* object)
{
    char text[64];
    std::snprintf(text, sizeof text, format, objectAddress(object));
    return text;
}

} // namespace

TEST(WTime, AddAndSubSaturateAndReportWithTheirAddress)
{
    struct Case {
        const char* name;
        unsigned int time;
        bool add;
        unsigned int n;
        unsigned int expected;
        int result;
        const char* message; // with the object's address; empty: none
    };
    // Saturation is reported only when the exact result does not fit: kMax - 5 plus 10 stops at
    // kMax with result 1 and a message, while kMax - 5 plus 5 lands on kMax with result 0 and
    // none.
    const Case cases[] = {
        {"add past the top", kMax, true, 1, kMax, 1, "[WTime] Overflow : adr=%X\n"},
        {"add far past the top", kMax - 5, true, 10, kMax, 1, "[WTime] Overflow : adr=%X\n"},
        {"add nothing at the top", kMax, true, 0, kMax, 0, ""},
        {"add to the top", kMax - 5, true, 5, kMax, 0, ""},
        {"sub below zero", 3, false, 5, 0, 1, "[WTime] Underflow : adr=%X\n"},
        {"sub to zero", 3, false, 3, 0, 0, ""},
        {"sub within", 10, false, 4, 6, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WTime t(c.time, SEC);
        // Neither of the expected results is -1, so a result that was never assigned would show.
        int result = -1;
        const std::string errors = errorsOf([&] { result = c.add ? t.add(c.n) : t.sub(c.n); });
        EXPECT_EQ(c.expected, t.getTime());
        EXPECT_EQ(SEC, t.getUnit());
        EXPECT_EQ(c.result, result);
        EXPECT_EQ(*c.message ? withAddress(c.message, &t) : "", errors);
    }
}

TEST(WTime, ArithmeticGivesMillisecondsSaturatesAndRefusesMixedUnits)
{
    struct Case {
        const char* name;
        // A function rather than a finished value, so that the operation and its message happen
        // inside errorsOf() and not while the table is built.
        std::function<WTime()> compute;
        unsigned int time;
        WTime::WTIME_UNIT unit;
        const char* message; // a pattern; empty: none
    };
    // With one unit, or a plain number, the sum keeps its number but is labelled milliseconds: 5
    // sec plus 1 gives 6 ms, not 5001. Mixed units give back the left operand, number and unit,
    // with a message. The addresses are matched by pattern because the objects are temporaries;
    // with the number on the left the message has no address.
    const Case cases[] = {
        {"value plus number", [] { return WTime(5, SEC) + 1u; }, 6, MS, ""},
        {"value plus number past the top", [] { return WTime(kMax, US) + 1u; }, kMax, MS,
         "\\[WTime\\] Overflow : adr=[0-9A-F]+\n"},
        {"value minus number", [] { return WTime(5, SEC) - 2u; }, 3, MS, ""},
        {"value minus number below zero", [] { return WTime(2, SEC) - 3u; }, 0, MS,
         "\\[WTime\\] Underflow : adr=[0-9A-F]+\n"},
        {"sum of one unit", [] { return WTime(5, SEC) + WTime(7, SEC); }, 12, MS, ""},
        {"sum past the top", [] { return WTime(kMax - 1, SEC) + WTime(2, SEC); }, kMax, MS,
         "\\[WTime\\] Overflow : adr=[0-9A-F]+\n"},
        {"difference of one unit", [] { return WTime(7, MIN) - WTime(5, MIN); }, 2, MS, ""},
        {"difference below zero", [] { return WTime(5, SEC) - WTime(7, SEC); }, 0, MS,
         "\\[WTime\\] Underflow : adr=[0-9A-F]+\n"},
        {"sum of two units", [] { return WTime(5, SEC) + WTime(5, MIN); }, 5, SEC,
         "\\[WTime\\] Different unit : adr=[0-9A-F]+\n"},
        {"difference of two units", [] { return WTime(5, SEC) - WTime(1, MS); }, 5, SEC,
         "\\[WTime\\] Different unit : adr=[0-9A-F]+\n"},
        {"number plus value", [] { return 3u + WTime(4, SEC); }, 7, MS, ""},
        {"number plus value past the top", [] { return 1u + WTime(kMax, SEC); }, kMax, MS,
         "\\[WTime\\] Overflow\n"},
        {"number minus equal value", [] { return 7u - WTime(7, MS); }, 0, MS, ""},
        {"number minus larger value", [] { return 7u - WTime(8, MS); }, 0, MS, "\\[WTime\\] Underflow\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // No case expects this unit, so a result left unassigned cannot pass.
        WTime result(0, WTime::WTIME_UNIT_TIMES);
        const std::string errors = errorsOf([&] { result = c.compute(); });
        EXPECT_EQ(c.time, result.getTime());
        EXPECT_EQ(c.unit, result.getUnit());
        if (*c.message)
            EXPECT_TRUE(testing::internal::RE::FullMatch(errors, c.message)) << errors;
        else
            EXPECT_EQ("", errors);
    }
}

TEST(WTime, OperandsOfArithmeticStayUnchanged)
{
    const WTime t(kMax, SEC);
    // The sum overflows, which would show if the operator saturated its operand in place. The
    // message is captured and dropped.
    errorsOf([&] { (void)(t + 1u); });
    EXPECT_EQ(kMax, t.getTime());
    EXPECT_EQ(SEC, t.getUnit());
}

TEST(WTime, ComparisonsOfDifferentUnitsAreFalseAndOnlyOrderingReportsThem)
{
    struct Case {
        WTime a;
        WTime b;
        bool less;
        bool greater;
        bool equal;
    };
    // In the last three rows the units differ, so every comparison is false: 7 ms is not greater
    // than 5 sec, and 5 ms does not equal 5 sec.
    const Case cases[] = {
        {WTime(5, MS), WTime(7, MS), true, false, false},
        {WTime(7, MS), WTime(5, MS), false, true, false},
        {WTime(5, MS), WTime(5, MS), false, false, true},
        {WTime(5, MS), WTime(7, SEC), false, false, false},
        {WTime(7, MS), WTime(5, SEC), false, false, false},
        {WTime(5, MS), WTime(5, SEC), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.getString() + " vs " + c.b.getString());
        bool less = false;
        bool greater = false;
        const std::string orderingErrors = errorsOf([&] {
            less = c.a < c.b;
            greater = c.a > c.b;
        });
        bool equal = false;
        const std::string equalityErrors = errorsOf([&] { equal = c.a == c.b; });
        EXPECT_EQ(c.less, less);
        EXPECT_EQ(c.greater, greater);
        EXPECT_EQ(c.equal, equal);
        // The address is that of the left operand. The text is expected twice because < and > each
        // report once; equality stays silent.
        const std::string refusal = withAddress("[WTime] Different unit : adr=%X\n", &c.a);
        EXPECT_EQ(c.a.getUnit() == c.b.getUnit() ? "" : refusal + refusal, orderingErrors);
        EXPECT_EQ("", equalityErrors);
    }
}

TEST(WTime, SettersKeepTheUnitAndCopyAssignmentTakesIt)
{
    WTime t(1, SEC);
    // Only the number 9 is taken over; the unit stays seconds. Assigning a plain number below does
    // the same, whereas assigning a whole time brings its unit along.
    t.setTime(WTime(9, MIN));
    EXPECT_EQ(9u, t.getTime());
    EXPECT_EQ(SEC, t.getUnit());
    t = 4u;
    EXPECT_EQ(4u, static_cast<unsigned int>(t));
    EXPECT_EQ(SEC, t.getUnit());
    t = WTime(2, MIN);
    EXPECT_EQ(2u, t.getTime());
    EXPECT_EQ(MIN, t.getUnit());
}

TEST(WTime, ElapseWrapsAround)
{
    // The difference is taken modulo 2^32: from 0xFFFFFFFE to 3 is five steps, through 0xFFFFFFFF,
    // 0, 1 and 2.
    EXPECT_EQ(5u, WTime(0xFFFFFFFE, MS).getElapse(3));
    EXPECT_EQ(2u, WTime(1, MS).getElapse(3));
}

TEST(WTime, StringIsTheNumberFollowedByTheUnitWord)
{
    struct Case {
        unsigned int unit;
        const char* text;
    };
    // The units are given as numbers, which also pins the numeric value of each enumerator.
    const Case cases[] = {{0, "100time(s)"}, {1, "100us"},  {2, "100ms"},
                          {3, "100sec"},     {4, "100min"}, {5, "100hour"}};
    for (const Case& c : cases) {
        const WTime t(100, static_cast<WTime::WTIME_UNIT>(c.unit));
        EXPECT_EQ(c.text, t.getString());
        std::ostringstream out;
        out << t;
        EXPECT_EQ(c.text, out.str());
    }
}

TEST(WTime, StringOfAnUnknownUnitIsTheNumberAloneWithAMessage)
{
    // 9 lies outside the units 0 to 5 that have a word.
    const WTime t(100, static_cast<WTime::WTIME_UNIT>(9));
    std::string text;
    const std::string errors = errorsOf([&] { text = t.getString(); });
    EXPECT_EQ("100", text);
    EXPECT_EQ(withAddress("[WTime] Unknown unit : adr=%X\n", &t), errors);
}

TEST(MSecCount, IsTheWallClockInMillisecondsKeptTo32Bits)
{
    timeval before{};
    gettimeofday(&before, nullptr);
    const WTime now = getMSecCount();
    // The product is formed in 64 bits because seconds since the epoch times 1000 exceed 32 bits;
    // the outer cast then keeps the low 32 bits.
    const auto expected =
        static_cast<uint32_t>(static_cast<uint64_t>(before.tv_sec) * 1000 + before.tv_usec / 1000);
    EXPECT_EQ(MS, now.getUnit());
    // getElapse() wraps, so the check holds even if the 32-bit count rolls over between the two
    // readings. Up to 999 ms may pass between them.
    EXPECT_LT(WTime(expected, MS).getElapse(now.getTime()), 1000u);
}
