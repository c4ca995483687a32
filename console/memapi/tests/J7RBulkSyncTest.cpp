/*
 * Tests bulk transfers between editor and instrument, the flag that admits one transfer at a time,
 * and the commands that depend on the online state or the preferences. A transfer is prepared
 * first and then driven step by step by the test, which requests or sends the next piece. The
 * fixture records four things to compare: the MIDI messages, the calls made to the synchronisation
 * protocol, the progress numbers and the reports of errors and ends. Tests clear the recorded
 * messages before the step they examine, so that earlier traffic is not counted.
 */
#include "MemAPIFixture.h"

#include "console/addresses/InsideAddresses.h"
#include "console/memapi/J7RMemAPIEngine.h"
#include "console/midihooks/tests/RecordingMidiProxy.h"
#include "console/qobject/J7RQObject.h"

#include "framework/memapi/IPrefsQuery.h"
#include "framework/memapi/MemAPIResults.h"
#include "model/cma/transmit/SysExIds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace ConsoleMemAPITest;
using namespace MemAPI_vst_kelta_keltb;

namespace {

using Bytes = std::vector<unsigned char>;

class J7RBulkSyncTest : public ::testing::Test {
protected:
    J7RBulkSyncTest()
    {
        // The holder gives up its ownership here, so the fixture has a plain pointer and one
        // reference to return. The options make the memory API use a recording protocol, which is
        // reached through the protocol member.
        memapi = makeMemAPI(quietProbe(recordingOptions(log, &protocol))).release();
        memapi->MAPI_associate(&instrumentSide, nullptr, 1, nullptr);
        memapi->MAPI_associate(nullptr, &preferences, 0, nullptr);
        J7RQObject* object = memapi->qObject();
        // Errors and ends share one list, which also shows the order in which they came; progress
        // has its own.
        QObject::connect(object, &J7RQObject::bulkProgress, [this](int percent) { progress.push_back(percent); });
        QObject::connect(object, &J7RQObject::bulkError, [this](int error) { reports.push_back("error " + std::to_string(error)); });
        QObject::connect(object, &J7RQObject::bulkEnd, [this](bool complete) { reports.push_back(complete ? "end" : "incomplete"); });
    }
    ~J7RBulkSyncTest() override
    {
        memapi->MAPI_associate(nullptr, nullptr, 0, nullptr);
        // Gives back the reference taken over in the constructor. This runs in the destructor's
        // body, when the log, the preferences and the port still exist.
        memapi->Release();
    }
    void setOnline(int state)
    {
        memapi->MAPI_setIndParam(ConsoleAddresses_vst_kelta_keltb::EditorState::element,
                                 ConsoleAddresses_vst_kelta_keltb::EditorState::kOnline, 0, state, 0xFFFFFFFF,
                                 IMemAPI::kPostDefault);
    }

    std::vector<std::string> log;
    RecordingProtocol* protocol = nullptr;
    ItemPreferences preferences;
    // The instrument's side of the MIDI port, recording the memory API's output.
    MidiHooksTest::RecordingMidiProxy instrumentSide;
    J7RIMemAPI* memapi = nullptr;
    std::vector<int> progress;
    std::vector<std::string> reports;
};

TEST_F(J7RBulkSyncTest, TheMultiIsRequestedFromTheInstrumentWithItsProgress)
{
    ASSERT_EQ(memapi->MAPI_prepareBulk(Bulk_vst_kelta_keltb::kCurrentMulti), 0);
    // Drops whatever the preparation sent, so the first message below belongs to the first
    // request.
    instrumentSide.written.clear();
    for (int step = 0; step < 3; ++step)
        ASSERT_EQ(memapi->MAPI_requestNextBulk(), 0);
    // One progress report for each of the three steps, made of 19 messages in all, so a step may
    // send several.
    EXPECT_EQ(progress, (std::vector<int>{0, 5, 18}));
    ASSERT_EQ(instrumentSide.written.size(), 19u);
    EXPECT_EQ(instrumentSide.written.front(), (Bytes{0xF0, CMA_vst_kelta_keltb::sysExManufacturerId, 0x20,
                                              CMA_vst_kelta_keltb::sysExModelId1, CMA_vst_kelta_keltb::sysExModelId2,
                                              0x00, 0x0E, 0x5F, 0x00, 0xF7}));
    EXPECT_EQ(protocol->expectedReplies, 1);

    EXPECT_EQ(memapi->MAPI_abortBulk(), 0);
    // The abort sets the expected replies from 1 to -1, and the next request then returns 1
    // instead of 0: nothing is left to ask for.
    EXPECT_EQ(protocol->expectedReplies, -1);
    EXPECT_EQ(memapi->MAPI_requestNextBulk(), 1);
}

TEST_F(J7RBulkSyncTest, ATimeOutAbortsTheTransferAndEndsItIncomplete)
{
    ASSERT_EQ(memapi->MAPI_prepareBulk(Bulk_vst_kelta_keltb::kUserVoiceBank1), 0);
    ASSERT_EQ(memapi->MAPI_requestNextBulk(), 0);
    // Raised by hand, so the test need not sit through a real time-out. The error is reported
    // before the end, and the end is marked incomplete.
    memapi->qObject()->bulkTimeOut();
    EXPECT_TRUE(waitFor([this] { return !reports.empty(); }));
    EXPECT_EQ(reports, (std::vector<std::string>{"error 1", "incomplete"}));
    EXPECT_EQ(protocol->expectedReplies, -1);
    EXPECT_EQ(log.back(), "bulkFailed");
}

TEST_F(J7RBulkSyncTest, TheSyncReadyFlagGatesTransfers)
{
    // The first caller gets the flag and a second one is turned down until it is given back. The
    // pair of calls further down releases it through the end of a transfer, the last line
    // directly.
    EXPECT_TRUE(memapi->MAPI_trySetSyncReadyFlag());
    EXPECT_TRUE(memapi->isBulkTransmitting());
    EXPECT_FALSE(memapi->MAPI_trySetSyncReadyFlag());
    memapi->MAPI_resetSyncReadyFlagByBulkEnd();
    memapi->engine().emitBulkEnd(true);
    EXPECT_TRUE(memapi->isSyncReady());
    EXPECT_TRUE(memapi->MAPI_trySetSyncReadyFlag());
    memapi->MAPI_resetSyncReadyFlag();
}

TEST_F(J7RBulkSyncTest, StoreToFlashWhileOnlineAndReady)
{
    instrumentSide.written.clear();
    // Returns 1 while the editor is not yet ready and 0 after the state is set. The messages are
    // cleared again after that change, so that those counted belong to the store command.
    EXPECT_EQ(memapi->MAPI_sendStoreToFlash(), 1);
    setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Ready);
    instrumentSide.written.clear();
    EXPECT_EQ(memapi->MAPI_sendStoreToFlash(), 0);
    ASSERT_EQ(instrumentSide.written.size(), 1u);
    const Bytes& store = instrumentSide.written.front();
    ASSERT_EQ(store.size(), 13u);
    EXPECT_EQ(store[11], 0x6F);
    EXPECT_EQ(store[12], 0xF7);
}

TEST_F(J7RBulkSyncTest, WithoutPreferencesNoCommandOrTransferStarts)
{
    memapi->MAPI_associate(nullptr, nullptr, 0, nullptr);
    instrumentSide.written.clear();
    EXPECT_EQ(memapi->MAPI_prepareBulk(Bulk_vst_kelta_keltb::kCurrentVoice), MemAPI_Failure);
    EXPECT_EQ(memapi->MAPI_sendModeChange(), MemAPI_Failure);
    // Without an audio port this call succeeds with nothing to do, so the missing preferences show
    // only once the port is reported present.
    EXPECT_EQ(memapi->MAPI_VSTNoScreenSync(), 0); // no audio-port connection
    protocol->audioPort = true;
    EXPECT_EQ(memapi->MAPI_VSTNoScreenSync(), MemAPI_Failure);
    EXPECT_TRUE(instrumentSide.written.empty());
}

TEST_F(J7RBulkSyncTest, TheWindowlessSynchronisationStartsWithThePreferencesOptions)
{
    protocol->audioPort = true;
    // Item 0 is the device number and must reach the protocol unchanged as 7; the other two are
    // options that are switched on.
    preferences.items = {{0, 7}, {560, 1}, {566, 1}};
    EXPECT_EQ(memapi->MAPI_VSTNoScreenSync(), 0);
    ASSERT_EQ(protocol->autoSyncStarts.size(), 1u);
    EXPECT_EQ(protocol->autoSyncStarts.front().deviceNumber, 7);
    EXPECT_TRUE(protocol->autoSyncStarts.front().on[0]);
}

TEST_F(J7RBulkSyncTest, AParameterIsResentByTheModelWhileReady)
{
    EXPECT_EQ(memapi->MAPI_parameterChangeSend({0x00, 0x00, 0x02}), MemAPI_Failure);
    setOnline(ConsoleAddresses_vst_kelta_keltb::Online::Ready);
    instrumentSide.written.clear();
    EXPECT_EQ(memapi->MAPI_parameterChangeSend({0x00, 0x00, 0x02}), 0);
    ASSERT_EQ(instrumentSide.written.size(), 1u);
    // The mask keeps the upper four bits, so the check does not depend on the lower four.
    EXPECT_EQ(instrumentSide.written.front()[2] & 0xF0, 0x10);
}

} // namespace

TEST_F(J7RBulkSyncTest, AForcedEndOfATransferToTheInstrumentStoresToFlash)
{
    EXPECT_FALSE(memapi->MAPI_syncForcedEnd()); // nothing runs
    ASSERT_TRUE(memapi->MAPI_trySetSyncReadyFlag());
    // As the synchronisation manager does, the abort ends the transfer.
    protocol->onAbort = [this] { memapi->MAPI_abortBulk(); };

    // Receiving from the instrument: the forced end sends nothing.
    ASSERT_EQ(memapi->MAPI_prepareBulk(Bulk_vst_kelta_keltb::kCurrentMulti), 0);
    ASSERT_EQ(memapi->MAPI_requestNextBulk(), 0);
    instrumentSide.written.clear();
    // The forced end looks at the direction: after a request it writes nothing, while after a sent
    // piece, as below, it writes the store message.
    EXPECT_TRUE(memapi->MAPI_syncForcedEnd());
    EXPECT_TRUE(instrumentSide.written.empty());

    ASSERT_EQ(memapi->MAPI_prepareBulk(Bulk_vst_kelta_keltb::kCurrentMulti), 0);
    ASSERT_EQ(memapi->MAPI_sendNextBulk(), 0);
    instrumentSide.written.clear();
    EXPECT_TRUE(memapi->MAPI_syncForcedEnd());
    ASSERT_EQ(instrumentSide.written.size(), 1u);
    const Bytes& store = instrumentSide.written.front();
    ASSERT_EQ(store.size(), 13u);
    EXPECT_EQ(Bytes(store.end() - 2, store.end()), (Bytes{0x6F, 0xF7}));
    // Two and not three: the forced end at the start, with nothing running, must not reach the
    // protocol.
    EXPECT_EQ(std::count(log.begin(), log.end(), "abortSynchronisation"), 2);
    memapi->MAPI_resetSyncReadyFlag();
}
