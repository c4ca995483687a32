#include "MemAPIFixture.h"

#include "console/addresses/InsideAddresses.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"

#include "framework/memapi/MemAPIResults.h"

#include <gtest/gtest.h>

using namespace ConsoleMemAPITest;
using namespace ConsoleAddresses_vst_kelta_keltb;
using namespace MemAPI_vst_kelta_keltb;

namespace {

using MidiHooksTest::RecordingMidiProxy;

// A memory API on the real stack with recording proxies on both ports.
class MemAPIMidiTest : public testing::Test {
protected:
    MemAPIMidiTest()
    {
        memapi->MAPI_associate(&hostSide, nullptr, 0, nullptr);
        memapi->MAPI_associate(&instrumentSide, nullptr, 1, nullptr);
    }

    void setOnline(int state)
    {
        memapi->MAPI_setIndParam(EditorState::element, EditorState::kOnline, 0, state, 0xFFFFFFFF,
                                 IMemAPI::kPostDefault);
    }
    // An edit of the third part's volume.
    void edit(int value) { memapi->MAPI_setIndParam(37, 12, 2, value, 0xFFFFFFFF, IMemAPI::kPostDefault); }

    MemAPIHolder memapi = makeMemAPI();
    RecordingMidiProxy hostSide;
    RecordingMidiProxy instrumentSide;
};

} // namespace

TEST_F(MemAPIMidiTest, TwoProxiesOneForEachSide)
{
    EXPECT_EQ(2, memapi->MAPI_proxiesNeeded());
    EXPECT_EQ(&hostSide, memapi->MAPI_ioProxy(0));
    EXPECT_EQ(&instrumentSide, memapi->MAPI_ioProxy(1));
    EXPECT_EQ(nullptr, memapi->MAPI_ioProxy(2));
    EXPECT_EQ(std::optional<bool>(true), hostSide.channelMessages);
    EXPECT_EQ(std::optional<bool>(false), instrumentSide.channelMessages);
    EXPECT_EQ(MemAPI_BadArgument, memapi->MAPI_associate(nullptr, nullptr, 2, nullptr));
    EXPECT_EQ(&hostSide, memapi->MAPI_ioProxy(0));
}

TEST_F(MemAPIMidiTest, AnEditReachesTheInstrumentOnlyWhileOnlineAndReady)
{
    setOnline(Online::Online);
    edit(40);
    EXPECT_TRUE(instrumentSide.written.empty());

    setOnline(Online::Ready);
    edit(41);
    ASSERT_EQ(1u, instrumentSide.written.size());
    const std::vector<unsigned char>& message = instrumentSide.written.front();
    EXPECT_EQ(0xF0, message.front());
    EXPECT_EQ(0xF7, message.back());
    EXPECT_EQ(41, message[message.size() - 2]);
    EXPECT_TRUE(hostSide.written.empty());

    memapi->MAPI_setStopSendMidi(true);
    edit(42);
    EXPECT_EQ(1u, instrumentSide.written.size());
}
