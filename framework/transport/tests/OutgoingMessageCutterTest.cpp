/*
 * Feeds byte packets to an OutgoingMessageCutter and compares the events it hands to its callback
 * with a table of expected ones. A case may spread one system-exclusive message over several
 * calls, and each call then gives an event for the piece it holds. A separate test checks that a
 * callback returning false ends the cut.
 */
#include "TransportTestSupport.h"

#include "framework/transport/OutgoingMessageCutter.h"

#include <gtest/gtest.h>

using namespace TransportTest;

namespace {

struct CutCase {
    const char* name;
    std::vector<QByteArray> calls;
    std::vector<QByteArray> events;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CutCase; failures then show the case's name.
void PrintTo(const CutCase& c, std::ostream* os)
{
    *os << c.name;
}

class OutgoingMessageCutterTest : public testing::TestWithParam<CutCase> {};

TEST_P(OutgoingMessageCutterTest, EveryEventHoldsOneMessageOrOnePieceOfSysEx)
{
    // One cutter serves the calls of a case, so that an F0 left open by one call is still open in
    // the next.
    OutgoingMessageCutter cutter;
    std::vector<QByteArray> events;
    for (const QByteArray& call : GetParam().calls)
        EXPECT_TRUE(cutter.cut(reinterpret_cast<const unsigned char*>(call.constData()), int(call.size()),
                               [&](const unsigned char* data, int length) {
                                   // The bytes are copied at once: B0 0A 40, expanded from running
                                   // status, does not stand in the packet in that form.
                                   events.emplace_back(reinterpret_cast<const char*>(data), length);
                                   return true;
                               }));
    EXPECT_EQ(events, GetParam().events);
}

INSTANTIATE_TEST_SUITE_P(
    Packets, OutgoingMessageCutterTest,
    testing::Values(CutCase{"TwoNotes",
                            {bytes({0x90, 0x3C, 0x40, 0x80, 0x3C, 0x00})},
                            {bytes({0x90, 0x3C, 0x40}), bytes({0x80, 0x3C, 0x00})}},
                    CutCase{"RunningStatusExpanded",
                            {bytes({0xB0, 0x07, 0x64, 0x0A, 0x40, 0xC0, 0x05})},
                            {bytes({0xB0, 0x07, 0x64}), bytes({0xB0, 0x0A, 0x40}), bytes({0xC0, 0x05})}},
                    CutCase{"SysExBetweenMessages",
                            {bytes({0xF8, 0xF0, 0x01, 0xF7, 0xF2, 0x01, 0x02})},
                            {bytes({0xF8}), bytes({0xF0, 0x01, 0xF7}), bytes({0xF2, 0x01, 0x02})}},
                    CutCase{"SysExInPiecesOverCalls",
                            {bytes({0xF0, 0x01, 0x02}), bytes({0x03, 0x04}),
                             bytes({0x05, 0xF7, 0x90, 0x3C, 0x40})},
                            {bytes({0xF0, 0x01, 0x02}), bytes({0x03, 0x04}), bytes({0x05, 0xF7}),
                             bytes({0x90, 0x3C, 0x40})}},
                    CutCase{"NoMessageGoesOutAsItIs",
                            {bytes({0x90, 0x3C}), bytes({0x01, 0x02})},
                            {bytes({0x90, 0x3C}), bytes({0x01, 0x02})}}),
    [](const testing::TestParamInfo<CutCase>& info) { return info.param.name; });

TEST(OutgoingMessageCutterStopTest, StopsAtTheFirstFailingEvent)
{
    OutgoingMessageCutter cutter;
    const QByteArray notes = bytes({0x90, 0x3C, 0x40, 0x90, 0x3E, 0x40});
    int calls = 0;
    // The callback fails for the first event and would succeed for the second, so a cutter that
    // went on would raise calls to 2 and could return true.
    EXPECT_FALSE(cutter.cut(reinterpret_cast<const unsigned char*>(notes.constData()), int(notes.size()),
                            [&](const unsigned char*, int) { return ++calls > 1; }));
    EXPECT_EQ(calls, 1);
}

} // namespace
