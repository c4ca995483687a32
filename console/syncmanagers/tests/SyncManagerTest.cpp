/*
 * Drives the automatic and the data synchronisation managers through runs against a fake port and
 * checks step order, percentages, errors and the shared transfer flag. A test typically sets the
 * options, attaches a record to the signals, starts the manager and then plays the instrument,
 * either with playInstrument or with single answers and bulk progress. An automatic run also needs
 * an identity answer before its first step, while a data run is in its first step when start()
 * returns. The fake appends to its lists as the managers call it, so the expectations compare
 * those lists with the recorded signals.
 */
#include "console/midi/AddressConstants.h"
#include "console/syncmanagers/CAutoSyncManager.h"
#include "console/syncmanagers/CDataSyncManager.h"
#include "console/syncmanagers/tests/SyncManagerFakes.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace SyncManagerTest;

// What a run reported through its signals.
struct RunRecord {
    std::vector<int> progress;
    // syncAbort also reports the ordinary end of a run: 100 for a complete one, less for one cut
    // short.
    std::vector<int> aborts;
    std::vector<int> errors;
    // The first step of a run has an entry too, so a data run shows one right after start().
    std::vector<std::pair<int, int>> next;

    // The lambdas keep this, so the record must stay at its address while the manager can still
    // emit. They have no context object and run directly on the emitting thread.
    explicit RunRecord(CSyncManager& manager)
    {
        QObject::connect(&manager, &CSyncManager::syncProgress, [this](int p) { progress.push_back(p); });
        QObject::connect(&manager, &CSyncManager::syncAbort, [this](int p) { aborts.push_back(p); });
        QObject::connect(&manager, &CSyncManager::syncError, [this](int e) { errors.push_back(e); });
        QObject::connect(&manager, &CSyncManager::syncNext,
                         [this](SyncFeature f, SyncDirection d) { next.emplace_back(f, d); });
    }
};

// Each test gets a port of its own. The managers are locals of the test bodies, so they are made
// after SetUp has provided the application and destroyed before the port they refer to.
class SyncManagerTest : public ::testing::Test {
protected:
    void SetUp() override { ensureSyncApplication(); }

    // Starts the automatic manager and reports the firmware version.
    void startAutomatic(CAutoSyncManager& manager, int version = 4)
    {
        // A failed ASSERT leaves only this helper and the test goes on, with no version reported.
        // Version 4 lets the steps begin; 5 is refused with error 4.
        ASSERT_TRUE(manager.start());
        manager.recieveMachineVer(version);
    }

    FakeSyncPort port;
};

TEST_F(SyncManagerTest, StepWeightsFollowTheTableAndUnknownStepsWeighNothing)
{
    CDataSyncManager manager(port);
    // Indexed by the feature's number. The percentages expected in the other tests follow from
    // these values, so a changed weight changes them as well.
    const int weights[] = {1, 1, 2, 1, 3, 3, 5, 1, 50, 10, 10, 10, 8, 10};
    for (int feature = 0; feature < 14; ++feature)
        EXPECT_EQ(manager.getWeight(static_cast<SyncFeature>(feature)), weights[feature]) << feature;
    // 14 is the first number past the table and must yield 0.
    EXPECT_EQ(manager.getWeight(static_cast<SyncFeature>(14)), 0);
}

TEST_F(SyncManagerTest, AutomaticRunWithEveryGroupRunsTheStepsInOrderAndLeavesTheEditorReady)
{
    port.setMode(0);
    CAutoSyncManager manager(port);
    ASSERT_EQ(port.identityListener, &manager);
    manager.setOption(kGroupGlobal, true, kInstrumentToComputer);
    manager.setOption(kGroupCurrent, true, kInstrumentToComputer);
    manager.setOption(kGroupAllVoices, true, kInstrumentToComputer);
    // Has to come before the start: the number is handed to the port there and ends up in the low
    // four bits of each request's third byte.
    manager.setDeviceNumber(5);
    RunRecord record(manager);

    startAutomatic(manager);
    EXPECT_EQ(port.handshakes, 1);
    EXPECT_EQ(port.assistantDeviceNumber, 5);
    EXPECT_EQ(manager.state(), CAutoSyncManager::kSynchronising);
    playInstrument(port, manager);

    // The order is not numeric: 3 runs before 2, 5 before 4 and 7 before 6. Steps 0, 1, 3 and 2
    // run even without a group; the other five come from the three options.
    EXPECT_EQ(port.steps, (std::vector<int>{0, 1, 3, 2, 5, 4, 7, 6, 8}));
    EXPECT_EQ(port.prepared,
              (std::vector<Bulk_vst_kelta_keltb::BulkType>{
                  Bulk_vst_kelta_keltb::kQuickSetupTables, Bulk_vst_kelta_keltb::kUserWaveNames,
                  Bulk_vst_kelta_keltb::kUserArpeggioNames, Bulk_vst_kelta_keltb::kSystemBlock,
                  Bulk_vst_kelta_keltb::kCurrentVoice, Bulk_vst_kelta_keltb::kUserVoiceBank1,
                  Bulk_vst_kelta_keltb::kUserVoiceBank2, Bulk_vst_kelta_keltb::kUserVoiceBank3,
                  Bulk_vst_kelta_keltb::kUserDrumVoices, Bulk_vst_kelta_keltb::kPresetFavoriteFlags}));
    EXPECT_EQ(record.aborts, std::vector<int>{100});
    EXPECT_TRUE(record.errors.empty());
    EXPECT_EQ(record.progress.back(), 99);
    EXPECT_EQ(port.online(), 2);
    EXPECT_EQ(manager.state(), CAutoSyncManager::kEnded);
    EXPECT_FALSE(port.flag.taken());
    EXPECT_EQ(port.bulkListener, nullptr);
    EXPECT_EQ(port.undoFlushes, 1);
    // Every written request carries the device number.
    for (const auto& message : port.writtenMessages())
        EXPECT_EQ(message[2] & 0x0F, 5);
}

TEST_F(SyncManagerTest, OverallProgressCountsFinishedStepsFullyAndTheCurrentOneByItsShare)
{
    // No group: steps 0, 1, 3 and 2 (weights 1, 1, 1, 2; total 5).
    CAutoSyncManager manager(port);
    RunRecord record(manager);
    startAutomatic(manager);

    // Step 0: the mode request.
    port.answer(kModeChangeAdrs, 0);
    ASSERT_TRUE(processUntil([&] { return manager.currentFeature() == kSyncSystemParameters; }));
    // Weight 1 of 5 is done: 1 * 100 / 5 = 20.
    EXPECT_EQ(record.progress.back(), 20);
    for (std::size_t i = 1; i <= 16; ++i) {
        // The mode message plus i requests: the next request goes out only after the answer to the
        // one before, so a single request is open at a time.
        ASSERT_EQ(port.writtenMessages().size(), 1 + i);
        port.answer(writtenAddress(port.writtenMessages().back()), 0);
        drainEvents();
    }
    ASSERT_TRUE(processUntil([&] { return manager.currentFeature() == kSyncQuickSetupTables; }));
    EXPECT_EQ(record.progress.back(), 40);
    // Weights 1 and 1 are done and half of a step of weight 1 is added: (2 + 0.5) * 100 / 5 = 50.
    manager.progressed(50);
    EXPECT_EQ(record.progress.back(), 50);
    // The fake reports 100 and then the bulk's end. The 100 already moves the manager on to the
    // user names, so the end that follows belongs to the finished step and must not end the run.
    port.emitBulkProgress(100);
    EXPECT_EQ(record.progress.back(), 60);
    EXPECT_EQ(manager.currentFeature(), kSyncUserNames);
    EXPECT_TRUE(record.aborts.empty());

    // The last step's 100 reports 99; the run ends with the bulk's end.
    manager.progressed(100);
    EXPECT_EQ(record.progress.back(), 99);
    EXPECT_TRUE(record.aborts.empty());
    port.endBulk(true);
    EXPECT_EQ(record.aborts, std::vector<int>{100});
    EXPECT_EQ(port.online(), 2);
}

TEST_F(SyncManagerTest, UserAbortFinishesTheCurrentBankSkipsTheRestAndReportsBelowHundred)
{
    CDataSyncManager manager(port);
    for (SyncOptionGroup group : {kGroupBank1, kGroupBank2, kGroupBank3, kGroupDrumVoices, kGroupFavorites})
        manager.setOption(group, true, kInstrumentToComputer);
    RunRecord record(manager);
    ASSERT_TRUE(manager.start());
    EXPECT_EQ(manager.currentFeature(), kSyncUserVoiceBank1);

    manager.abort();
    // A progress of 0 makes the manager report while nothing of the current bank counts yet, which
    // shows how the skipped banks enter the percentage.
    manager.progressed(0);
    // The weights 10, 10, 10, 8 and 10 add up to 48. The four skipped banks count as finished and
    // the current one as 0: 38 * 100 / 48 = 79.
    EXPECT_EQ(record.progress.back(), 79);
    port.emitBulkProgress(100);

    EXPECT_EQ(port.steps, std::vector<int>{9});
    // The current bank was transferred completely, yet the end is held at 99 so that a listener
    // can tell it from a full run.
    EXPECT_EQ(record.aborts, std::vector<int>{99});
    EXPECT_FALSE(port.flag.taken());
}

TEST_F(SyncManagerTest, UserAbortOfTheAutomaticRunNeverMarksTheEditorReady)
{
    CAutoSyncManager manager(port);
    RunRecord record(manager);
    startAutomatic(manager);
    // Step 0 is under way here. playInstrument answers its mode request so that the step can
    // finish, and no further step may follow.
    manager.abort();
    playInstrument(port, manager);

    EXPECT_EQ(port.steps, std::vector<int>{0});
    ASSERT_EQ(record.aborts.size(), 1U);
    EXPECT_LT(record.aborts[0], 100);
    // Online state 2 marks the editor ready. A complete automatic run sets it; one cut short must
    // not.
    EXPECT_NE(port.online(), 2);
    EXPECT_EQ(manager.state(), CAutoSyncManager::kEnded);
}

TEST_F(SyncManagerTest, ErrorEndsTheRunWithThePercentageReachedAndLateErrorsChangeNothing)
{
    CAutoSyncManager manager(port);
    manager.setOption(kGroupCurrent, true, kComputerToInstrument);
    RunRecord record(manager);
    startAutomatic(manager);
    // With the current group going to the instrument, three addresses are ignored during the run.
    // The end has to release them after an error too, or changes at these addresses would stay
    // ignored.
    EXPECT_EQ(port.ignored.size(), 3U);
    port.answer(kModeChangeAdrs, 0);
    // Waits for a first percentage, because the abort value is compared with the last one reported
    // and back() needs a non-empty list.
    ASSERT_TRUE(processUntil([&] { return !record.progress.empty(); }));

    manager.errorOccured(2);
    EXPECT_EQ(record.errors, std::vector<int>{2});
    EXPECT_EQ(record.aborts, std::vector<int>{record.progress.back()});
    EXPECT_FALSE(port.flag.taken());
    EXPECT_EQ(port.bulkAborts, 1);
    EXPECT_TRUE(port.ignored.empty());
    EXPECT_NE(port.online(), 2);
    EXPECT_EQ(manager.state(), CAutoSyncManager::kEnded);

    manager.errorOccured(1);
    port.flag.set(true); // another transfer holds the flag now
    // The run is over, so this call may neither report again nor reset the flag, which would
    // release it under the other transfer.
    manager.errorOccured(1);
    EXPECT_EQ(record.errors.size(), 1U);
    EXPECT_TRUE(port.flag.taken());
}

TEST_F(SyncManagerTest, AutomaticStartRefusals)
{
    // A refused start must leave the flag as it was: taken while another transfer holds it, free
    // in the other two cases. Only the taken flag is refused without an error signal.
    struct Case {
        const char* name;
        bool flagTaken, editorPort, identity;
        std::vector<int> errors;
    };
    const Case cases[] = {
        {"another transfer", true, true, true, {}},
        {"no editor port", false, false, true, {5}},
        {"no identity request", false, true, false, {3}},
    };
    for (const Case& c : cases) {
        // A fresh port for each case keeps the flag and the handshake count of one case out of the
        // next.
        FakeSyncPort fake;
        fake.flag.set(c.flagTaken);
        fake.editorPort = c.editorPort;
        fake.identity = c.identity;
        CAutoSyncManager manager(fake);
        RunRecord record(manager);
        EXPECT_FALSE(manager.start()) << c.name;
        EXPECT_EQ(record.errors, c.errors) << c.name;
        EXPECT_EQ(fake.flag.taken(), c.flagTaken) << c.name;
        EXPECT_EQ(fake.handshakes, 0) << c.name;
    }
}

TEST_F(SyncManagerTest, UnsupportedFirmwareOrForeignInstrumentEndsBeforeAnyStep)
{
    struct Case {
        std::function<void(CAutoSyncManager&)> identityAnswer;
        int error;
    };
    const Case cases[] = {
        {[](CAutoSyncManager& m) { m.recieveMachineVer(5); }, 4},
        {[](CAutoSyncManager& m) { m.receiveIncorrectHardware(); }, 6},
    };
    for (const Case& c : cases) {
        FakeSyncPort fake;
        CAutoSyncManager manager(fake);
        RunRecord record(manager);
        // The start itself succeeds, so the refusal comes with the identity answer and has to end
        // a run: one error, a syncAbort with 0 because no step was done, and the flag free again.
        ASSERT_TRUE(manager.start());
        c.identityAnswer(manager);
        EXPECT_EQ(record.errors, std::vector<int>{c.error});
        EXPECT_EQ(record.aborts, std::vector<int>{0});
        EXPECT_TRUE(fake.steps.empty());
        EXPECT_TRUE(fake.writtenMessages().empty());
        EXPECT_FALSE(fake.flag.taken());
    }
}

TEST_F(SyncManagerTest, DataRunTakesOnlyTheEnabledBanks)
{
    CDataSyncManager manager(port);
    // The two groups are steps 9 and 12, with a gap between them and opposite directions: the
    // direction belongs to the group, not to the run.
    manager.setOption(kGroupBank1, true, kInstrumentToComputer);
    manager.setOption(kGroupDrumVoices, true, kComputerToInstrument);
    RunRecord record(manager);
    ASSERT_TRUE(manager.start());
    playInstrument(port, manager);

    EXPECT_EQ(port.steps, (std::vector<int>{9, 12}));
    EXPECT_EQ(port.bulkStarts, (std::vector<SyncDirection>{kInstrumentToComputer, kComputerToInstrument}));
    // Bank 1 done (weight 10 of 18): 55.
    EXPECT_EQ(record.progress, (std::vector<int>{55, 99}));
    EXPECT_EQ(record.aborts, std::vector<int>{100});
}

// A step's 100 goes on only once the receive queue is worked off, without
// the GUI thread waiting for it: what the manager is told meanwhile (the
// bulk's end, a late progress, an error) runs after the step went on, in
// its order, as it did when the thread waited.
TEST_F(SyncManagerTest, AStepGoesOnOnceTheReceiveQueueIsWorkedOffAndWhatCameMeanwhileFollows)
{
    CDataSyncManager manager(port);
    manager.setOption(kGroupBank1, true, kInstrumentToComputer);
    manager.setOption(kGroupBank2, true, kInstrumentToComputer);
    RunRecord record(manager);
    ASSERT_TRUE(manager.start());
    ASSERT_EQ(manager.currentFeature(), kSyncUserVoiceBank1);

    // isAllReceivedProcessed() now answers false, so the manager can begin the drain but not
    // complete the step.
    port.drainPending = true;
    manager.progressed(100);
    // This end belongs to bank 1 and waits behind the drain. By the time it is handled, bank 2 is
    // current and is the last step, and the end must not be taken for that step's own.
    manager.slotBulkEnd(true);
    EXPECT_EQ(port.drains, 1);
    EXPECT_EQ(record.next.size(), 1u) << "went on before the queue was worked off";
    // Running the event loop alone must not carry the step on while the queue is still pending.
    drainEvents();
    EXPECT_EQ(manager.currentFeature(), kSyncUserVoiceBank1);
    port.drainPending = false;
    ASSERT_TRUE(processUntil([&] { return record.next.size() == 2; }));
    EXPECT_EQ(manager.currentFeature(), kSyncUserVoiceBank2);
    EXPECT_TRUE(record.aborts.empty()) << "the first step's bulk end ended the run";

    // The last step: the run ends with the bulk's end, after the drain.
    port.drainPending = true;
    manager.progressed(100);
    port.endBulk(true);
    // Follows the bulk's end in the order of arrival: that ends the run with 100 first, and the
    // error then finds no run to stop.
    manager.errorOccured(1);
    drainEvents();
    EXPECT_TRUE(record.aborts.empty()) << "ended before the queue was worked off";
    port.drainPending = false;
    ASSERT_TRUE(processUntil([&] { return !record.aborts.empty(); }));
    EXPECT_EQ(record.aborts, std::vector<int>{100});
    EXPECT_TRUE(record.errors.empty()) << "the error after the end changes nothing";
    // One drain for each of the two steps; waiting for a pending one does not begin another.
    EXPECT_EQ(port.drains, 2);
}

TEST_F(SyncManagerTest, EndingOrAbortingWithNoRunUnderWayLeavesAnotherTransferAlone)
{
    CDataSyncManager manager(port);
    manager.setOption(kGroupBank1, true, kInstrumentToComputer);
    RunRecord record(manager);
    ASSERT_TRUE(manager.start());
    playInstrument(port, manager);
    ASSERT_EQ(record.aborts, std::vector<int>{100});
    // A baseline, so that the later check covers the late calls alone and not what the run itself
    // did.
    const int bulkAborts = port.bulkAborts;

    // A late stop from a dialog, once another transfer holds the flag.
    port.flag.set(true);
    manager.endSyncAbort(false);
    manager.abort();
    manager.endSyncAbort(true);

    // A reset flag or a bulk abort here would cut into the other transfer. The record still holds
    // just the 100 of the finished run.
    EXPECT_TRUE(port.flag.taken());
    EXPECT_EQ(port.bulkAborts, bulkAborts);
    EXPECT_EQ(record.aborts, std::vector<int>{100});
    EXPECT_FALSE(manager.isRunning());
}

TEST_F(SyncManagerTest, OutsideVoiceModeTheSystemBlockCompletesWithoutAMessage)
{
    port.setMode(2);
    CDataSyncManager manager(port);
    manager.setOption(kGroupGlobal, true, kComputerToInstrument);
    RunRecord record(manager);
    ASSERT_TRUE(manager.start());
    playInstrument(port, manager);

    // Step 4 is listed although no bulk was prepared, because the fake also records a step when
    // emitBulkProgress is called with 0.
    EXPECT_EQ(port.steps, (std::vector<int>{5, 4}));
    EXPECT_TRUE(port.prepared.empty());
    EXPECT_TRUE(port.writtenMessages().empty());
    // The global parameters went out through the model: mute, solo, part select among them.
    ASSERT_EQ(port.received.size(), 14U);
    // Bytes 6 to 8 hold the address in the messages given to receiveMIDI too, so the helper for
    // written messages serves here.
    EXPECT_EQ(writtenAddress(port.received[2]), kMuteAdrs);
    EXPECT_EQ(record.aborts, std::vector<int>{100});
}

TEST_F(SyncManagerTest, DataRunWithoutAnyGroupTakesNothing)
{
    CDataSyncManager manager(port);
    // Unlike the automatic run, a data run has no steps of its own. With no group the start is
    // refused and leaves neither a taken flag nor a bulk connection.
    EXPECT_FALSE(manager.start());
    EXPECT_FALSE(port.flag.taken());
    EXPECT_EQ(port.bulkListener, nullptr);
}

TEST_F(SyncManagerTest, UnsetDirectionAsksTheInstrument)
{
    port.setMode(0);
    CDataSyncManager manager(port);
    // The run treats 2 like kInstrumentToComputer: nothing goes to receiveMIDI, three requests
    // with 0x3n as third byte are written and one bulk is requested.
    manager.setOption(kGroupCurrent, true, static_cast<SyncDirection>(2));
    RunRecord record(manager);
    ASSERT_TRUE(manager.start());
    playInstrument(port, manager);

    EXPECT_TRUE(port.received.empty());
    ASSERT_EQ(port.writtenMessages().size(), 3U);
    EXPECT_EQ(port.writtenMessages()[0][2] & 0xF0, 0x30);
    EXPECT_EQ(port.bulkStarts, std::vector<SyncDirection>{kInstrumentToComputer});
    // The signal carries the direction actually used, not the 2 that was set.
    EXPECT_EQ(record.next, (std::vector<std::pair<int, int>>{{kSyncCurrentData, kInstrumentToComputer}}));
    EXPECT_TRUE(port.ignored.empty());
}

TEST_F(SyncManagerTest, ForcedErrorFromAnotherThreadArrivesOnTheManagersThread)
{
    CDataSyncManager manager(port);
    manager.setOption(kGroupBank1, true, kInstrumentToComputer);
    RunRecord record(manager);
    ASSERT_TRUE(manager.start());
    // The join makes sure the call has returned before the first check, while this thread has not
    // yet run its event loop.
    std::thread receiveThread([&] { manager.syncErrorForcibly(); });
    receiveThread.join();
    // The record's lambdas run directly, so an error emitted on the other thread would already be
    // listed. An empty list shows that the call was queued.
    EXPECT_TRUE(record.errors.empty());
    ASSERT_TRUE(processUntil([&] { return !record.errors.empty(); }));
    EXPECT_EQ(record.errors, std::vector<int>{3});
}

} // namespace
