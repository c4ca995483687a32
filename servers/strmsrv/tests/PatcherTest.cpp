/*
 * Tests the patcher with real ports inside one process. The fixture serves a model built from
 * lists of groups, and connecting two ports changes a status in that model. Ports added as groups
 * follow those changes, and a second patcher on the same manager works on the same model. The
 * tests read the outcome back from the model, from the ports and from a sink that records its
 * notes.
 */
#include "servers/evtsrv/ConBehave.h"
#include "servers/evtsrv/EventPortManager.h"
#include "servers/evtsrv/EvtResult.h"
#include "servers/strmsrv/Patcher.h"
#include "servers/strmsrv/StreamModel.h"
#include "servers/strmsrv/StreamPortMIDI.h"
#include "servers/strmsrv/StrmResult.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace StrmSrv_vst_kelta_keltb;
using namespace EvtSrv_vst_kelta_keltb;

namespace {

constexpr unsigned short keyboard = 10, metronome = 3, partChannel = 8;

class NoteSink : public StreamPortMIDI {
public:
    using StreamPortMIDI::StreamPortMIDI;
    void receiveNoteOn(unsigned char note, unsigned char, unsigned short groupId) override
    {
        // Packs both values into one int, note 60 for group 10 giving 60010; the two stay
        // distinguishable as long as the group id is below 1000.
        notes.push_back(note * 1000 + groupId);
    }
    std::vector<int> notes;
};

// A serving MIDI patcher with sources keyboard (2 ports), metronome (1)
// and sinks part channel (4).
struct PatcherTest : testing::Test {
    // Declared before the patcher, which is given its address, so that it is destroyed after it.
    EventPortManager manager{ConBehave_UseDirectOnly};
    std::unique_ptr<Patcher> patcher;

    void SetUp() override
    {
        std::vector<Patcher::_PortInfo> sources{{keyboard, 2}, {metronome, 1}};
        std::vector<Patcher::_PortInfo> sinks{{partChannel, 4}};
        patcher = std::make_unique<Patcher>(&manager, 0, sources, sinks);
        // A fatal failure here skips the test body, so the tests can dereference the model without
        // checking it again.
        ASSERT_NE(patcher->getModel(), nullptr);
    }
};

} // namespace

TEST(PatcherNames, StreamPortsAreNamedByTypeGroupIndexAndKind)
{
    EXPECT_EQ(Patcher::makeStreamPortName(0, 10, 0, false), "MIDI_Keyboard_0_Src");
    EXPECT_EQ(Patcher::makeStreamPortName(1, 8, 12, true), "Audio_Part_Channel_12_Snk");
}

TEST_F(PatcherTest, StatusesStartDisconnectedAndAnswerTheirQueries)
{
    StreamModel& model = *patcher->getModel();
    EXPECT_EQ(model.getSrcGroupSum(), 2);
    // Starts at 9 so that a get that wrote nothing could not pass for a status of 0.
    unsigned char value = 9;
    model.statuses(1, 1, 0)->get(value, 3, false);
    EXPECT_EQ(value, 0);

    EXPECT_EQ(patcher->connect(metronome, 0, partChannel, 2), StrmRes_Success);
    model.statuses(1, 0, 0)->get(value, 2, false);
    EXPECT_EQ(value, 1);
    EXPECT_TRUE(patcher->isConnected(metronome, 0, partChannel, 2));
    std::vector<Patcher::_PortInfo> sinks, sources;
    EXPECT_EQ(patcher->getConnectSinkPorts(metronome, 0, sinks), StrmRes_Success);
    ASSERT_EQ(sinks.size(), 1u);
    EXPECT_EQ(sinks[0].groupId, partChannel);
    EXPECT_EQ(sinks[0].value, 2);
    EXPECT_EQ(patcher->getConnectSourcePorts(partChannel, 2, sources), StrmRes_Success);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0].groupId, metronome);

    EXPECT_EQ(patcher->connect(33, 0, partChannel, 2), StrmRes_InvalidId);
    EXPECT_FALSE(patcher->isConnected(keyboard, 0, partChannel, 2));
    // No ports were added in this test, so there is no group to remove.
    EXPECT_EQ(patcher->removeGroup(false, 0), StrmRes_DoNothing);

    std::ostringstream text;
    PortStatuses& statuses = *model.statuses(1, 0, 0);
    unsigned char one = 1, zero = 0;
    statuses.toStringChild(text, &one, 0);
    statuses.toStringChild(text, &zero, 1);
    EXPECT_EQ(text.str(), "connect\ndisconnect\n");
    std::istringstream word("maybe");
    EXPECT_NE(statuses.fromStringChild(word, &one, 0), StrmRes_Success);
}

TEST_F(PatcherTest, StatusChangesConnectTheSourcePortsAndRemovalDisconnectsThem)
{
    NoteSink sink(&manager);
    // The false leaves ownership with the test: the sink lives on the stack and dies before the
    // fixture's patcher, which is why its group is removed at the end.
    ASSERT_EQ(patcher->addGroup(true, partChannel, {&sink}, false), StrmRes_Success);
    auto* source = new StreamPortMIDI(&manager);
    ASSERT_EQ(patcher->addGroup(false, keyboard, {source}, true), StrmRes_Success);

    EXPECT_EQ(patcher->connect(keyboard, 0, partChannel, 0), StrmRes_Success);
    ASSERT_EQ(source->getServerPortsSum(), 1u);
    EXPECT_STREQ(source->getServerPortName(0u), "MIDI_Part_Channel_0_Snk");
    source->sendNoteOn(60, 100, 0);
    // The test sets no group id on the source, yet a note sent with 0 arrives under keyboard,
    // because the port got its id from the patcher.
    EXPECT_EQ(sink.notes, std::vector<int>{60 * 1000 + keyboard});

    EXPECT_EQ(patcher->disconnect(keyboard, 0, partChannel, 0), StrmRes_Success);
    EXPECT_EQ(source->getServerPortsSum(), 0u);

    patcher->connect(keyboard, 0, partChannel, 0);
    EXPECT_EQ(patcher->removeGroup(false, keyboard), StrmRes_Success); // deletes the owned port
    // source is dangling by now, so the check asks the patcher instead.
    EXPECT_FALSE(patcher->isConnected(keyboard, 0, partChannel, 0));
    EXPECT_EQ(patcher->removeGroup(true, partChannel), StrmRes_Success);
}

TEST_F(PatcherTest, ClientPatchersShareTheServedModel)
{
    Patcher client(&manager, 0);
    ASSERT_EQ(client.getModel(), patcher->getModel());
    EXPECT_EQ(client.connect(keyboard, 1, partChannel, 3), StrmRes_Success);
    EXPECT_TRUE(patcher->isConnected(keyboard, 1, partChannel, 3));
    EXPECT_EQ(client.subscribeGroup(false, keyboard), StrmRes_Success);
    EXPECT_EQ(client.subscribeGroup(true, 99), StrmRes_InvalidId);
    EXPECT_EQ(client.unsubscribeGroup(false, 0), StrmRes_Success);

    // Set just while this manager is built, so that managers built later do not see it.
    setenv("EVTSRV_CONNECT_RETRY_SLEEP_TIME", "1", 1);
    EventPortManager elsewhere{ConBehave_UseDirectOnly};
    unsetenv("EVTSRV_CONNECT_RETRY_SLEEP_TIME");
    testing::internal::CaptureStderr();
    // The model is served on the other manager, so this patcher gets none. Its calls must then
    // answer with an error code, false or null and not touch a model.
    Patcher orphan(&elsewhere, 0);
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(orphan.addGroup(false, keyboard, {}, false), StrmRes_CanNotConnect);
    EXPECT_FALSE(orphan.isConnected(keyboard, 0, partChannel, 0));
    EXPECT_EQ(orphan.getStreamModelStatuses(keyboard, 0, partChannel), nullptr);
}
