/*
 * Tests the parameter sender without a manager, by filling its address queue, starting it and
 * answering through the fake port. Requests go out through writeMIDI and wait for the matching
 * answer, while most values for the instrument go to receiveMIDI and count as done at once. The
 * progress list shows when an entry is finished, and the message lists show what was sent for it.
 */
#include "console/midi/AddressConstants.h"
#include "console/syncmanagers/CSyncParamSender.h"
#include "console/syncmanagers/SyncFeatures.h"
#include "console/syncmanagers/tests/SyncManagerFakes.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace SyncManagerTest;

class SyncParamSenderTest : public ::testing::Test {
protected:
    SyncParamSenderTest()
    {
        ensureSyncApplication();
        // The device number forms the low four bits of the third byte, hence 0x33 and 0x43 in the
        // expectations.
        sender.setDeviceNumber(3);
        QObject::connect(&sender, &CSyncParamSender::progress, [this](int p) {
            // The lambda runs on the emitting thread, which is the receive thread in the first
            // test. That test reads the list only after the join.
            std::lock_guard lock(progressMutex);
            progress.push_back(p);
        });
    }

    void setQueue(const std::vector<Address>& addresses, SyncDirection direction)
    {
        std::deque<SSendAdrs> queue;
        for (const Address& address : addresses)
            queue.push_back({address, direction});
        sender.setAddressQueue(queue);
    }

    FakeSyncPort port;
    CSyncParamSender sender{port};
    std::mutex progressMutex;
    std::vector<int> progress;
};

TEST_F(SyncParamSenderTest, RequestsOneParameterAfterTheOtherAndIgnoresAnswersAfterTheLast)
{
    const std::vector<Address> addresses = syncFeatureAddresses(kSyncSystemParameters, true);
    ASSERT_EQ(addresses.size(), 16U);
    setQueue(addresses, kInstrumentToComputer);
    ASSERT_TRUE(sender.start());

    // The answers come on the receive thread.
    std::thread receiveThread([&] {
        for (std::size_t i = 0; i < addresses.size(); ++i) {
            const auto written = port.writtenMessages();
            // The sender handles an answer inside answer() on this thread, so the next request is
            // already written when the loop comes round.
            ASSERT_EQ(written.size(), i + 1);
            const auto& request = written.back();
            EXPECT_EQ(request.size(), 10U);
            EXPECT_EQ(request[2], 0x33);
            EXPECT_EQ(writtenAddress(request), addresses[i]);
            port.answer(kMasterVolumeAdrs, 1); // not the awaited address: ignored
            port.answer(addresses[i], 0);
        }
    });
    receiveThread.join();

    std::vector<int> expected;
    // Integer division: 1 * 100 / 16 = 6, 2 * 100 / 16 = 12, and the sixteenth answer gives 100.
    for (int done = 1; done <= 16; ++done)
        expected.push_back(done * 100 / 16);
    EXPECT_EQ(progress, expected);
    EXPECT_EQ(progress.front(), 6);
    EXPECT_EQ(sender.total(), 0);
    EXPECT_FALSE(port.listening());
    EXPECT_EQ(port.referenceTimes, 1);
    // One start for each request and one stop for each awaited answer; the master volume changes
    // in between must not stop the timer.
    EXPECT_EQ(port.timerStarts, 16);
    EXPECT_EQ(port.timerStops, 16);

    port.answer(addresses.back(), 0);
    EXPECT_EQ(progress.size(), 16U);
    EXPECT_EQ(port.writtenMessages().size(), 16U);
}

TEST_F(SyncParamSenderTest, ARunOfChangesIsTakenInOrderAndEndsAtTheLastAnswer)
{
    // The answers to both requests and one more come in one run of the
    // receive thread, with a change that answers nothing before them: the
    // second answer counts only after the first asked for it, and the
    // sender, done at the second, no longer listens to the run's rest.
    setQueue({kMasterVolumeAdrs, kMasterTuneAdrs}, kInstrumentToComputer);
    ASSERT_TRUE(sender.start());
    ASSERT_TRUE(port.listening());
    const ReceivedChange run[] = {
        {kMuteAdrs, 1}, {kMasterVolumeAdrs, 0}, {kMasterTuneAdrs, 0}, {kMasterVolumeAdrs, 0}, {kMasterTuneAdrs, 0}};
    // The mute change is skipped, the first volume answer gives 50 and writes the second request,
    // and the tune answer gives 100. The last two entries find the queue finished.
    sender.parameterChangesReceived(run);

    EXPECT_EQ(progress, (std::vector<int>{50, 100}));
    EXPECT_EQ(port.writtenMessages().size(), 2U);
    EXPECT_EQ(port.timerStops, 2);
    EXPECT_EQ(sender.total(), 0);
    EXPECT_FALSE(port.listening());
}

TEST_F(SyncParamSenderTest, ModeRequestCarriesTheEditorsModeAndIsRepeatedForAModeNotServed)
{
    port.setMode(2);
    // The mode is written and awaited even in this direction. Its message has eleven bytes instead
    // of ten because byte 9 carries the value.
    setQueue({kModeChangeAdrs}, kComputerToInstrument);
    ASSERT_TRUE(sender.start());
    const std::vector<unsigned char> request = port.writtenMessages().at(0);
    ASSERT_EQ(request.size(), 11U);
    EXPECT_EQ(request[2], 0x43);
    EXPECT_EQ(writtenAddress(request), kModeChangeAdrs);
    EXPECT_EQ(request[9], 2);

    // An answer at kModeWithoutChangeAdrs also counts for the request at kModeChangeAdrs. Modes 1
    // and 4 each bring the same message again, so one request and two repeats make three.
    for (int unserved : {1, 4}) {
        port.answer(kModeWithoutChangeAdrs, unserved);
        EXPECT_TRUE(progress.empty());
        EXPECT_EQ(port.writtenMessages().back(), request) << unserved;
    }
    EXPECT_EQ(port.writtenMessages().size(), 3U);
    port.answer(kModeWithoutChangeAdrs, 2);
    EXPECT_EQ(progress, std::vector<int>{100});
}

TEST_F(SyncParamSenderTest, ValuesTowardsTheInstrumentGoThroughTheModelWithoutWaiting)
{
    port.model[{35, 3, 0}] = 17;
    // Each entry is passed to receiveMIDI in the ten-byte form of a request and is done without an
    // answer, so start() returns with the queue finished: 33, 66, 100.
    setQueue({kMasterVolumeAdrs, kAssignableSwitchAdrs, kMuteAdrs}, kComputerToInstrument);
    ASSERT_TRUE(sender.start());
    EXPECT_TRUE(port.writtenMessages().empty());
    ASSERT_EQ(port.received.size(), 3U);
    EXPECT_EQ(port.received[0].size(), 10U);
    EXPECT_EQ(port.received[0][2], 0x33);
    EXPECT_EQ(writtenAddress(port.received[2]), kMuteAdrs);
    EXPECT_EQ(progress, (std::vector<int>{33, 66, 100}));

    // The voice number is sent with the first part's program and awaited.
    setQueue({kVoiceModeVoiceNumberAdrs}, kComputerToInstrument);
    ASSERT_TRUE(sender.start());
    ASSERT_EQ(port.writtenMessages().size(), 1U);
    // Byte 9 is the 17 stored in the model under {35, 3, 0}.
    EXPECT_EQ(port.writtenMessages()[0][9], 17);
    port.answer(kVoiceModeVoiceNumberAdrs, 17);
    EXPECT_EQ(progress.back(), 100);
    EXPECT_EQ(progress.size(), 4U);
}

TEST_F(SyncParamSenderTest, FailedWriteOrRefusedValueStopsTheQueue)
{
    // The first write fails, so start() returns false and the second address is not tried: one
    // timer start, not two.
    port.writeResult = -1;
    setQueue({kQuickSetupAdrs, kMasterTuneAdrs}, kInstrumentToComputer);
    EXPECT_FALSE(sender.start());
    EXPECT_EQ(port.timerStarts, 1);

    port.receiveResult = static_cast<int>(0x80000008);
    setQueue({kMasterVolumeAdrs, kMuteAdrs}, kComputerToInstrument);
    EXPECT_FALSE(sender.start());
    // The fake records a message before it returns the refusal, so a single entry means the queue
    // stopped before kMuteAdrs.
    EXPECT_EQ(port.received.size(), 1U);
}

} // namespace
