/*
 * Checks the object that owns the managers and the bulk sender: what its calls do before the
 * objects are made, how it turns start options into manager settings, and how a forced end stops a
 * run. The second test follows one life cycle, from creation through start, identity answer and
 * abort to deletion, with the fake port playing the instrument.
 */
#include "console/midi/AddressConstants.h"
#include "console/syncmanagers/CAutoSyncManager.h"
#include "console/syncmanagers/CSynchronousBulkSender.h"
#include "console/syncmanagers/CTotalRecall.h"
#include "console/syncmanagers/SyncObjects.h"
#include "console/syncmanagers/tests/SyncManagerFakes.h"

#include <gtest/gtest.h>

namespace {

using namespace SyncManagerTest;

class SyncObjectsTest : public ::testing::Test {
protected:
    SyncObjectsTest() { ensureSyncApplication(); }

    FakeSyncPort port;
    SyncObjects objects{port};
};

TEST_F(SyncObjectsTest, NothingRunsBeforeTheObjectsAreMade)
{
    EXPECT_EQ(objects.autoSyncManager(), nullptr);
    EXPECT_FALSE(objects.abortSynchronisation());
    EXPECT_EQ(objects.startSynchronousBulkSend(), kFailure);
    // Without a sender or a manager these two calls have nothing to act on and must simply return,
    // leaving the flag free.
    objects.bulkEnded(true);
    objects.startAutoSync({});
    EXPECT_FALSE(port.flag.taken());
}

TEST_F(SyncObjectsTest, AutomaticStartTakesTheOptionsAndAForcedEndStopsItBelowHundred)
{
    objects.createBulkSender();
    objects.createManagers();
    ASSERT_NE(objects.totalRecall(), nullptr);
    CAutoSyncManager& manager = *objects.autoSyncManager();
    EXPECT_EQ(port.identityListener, &manager);
    std::vector<int> aborts;
    QObject::connect(&manager, &CSyncManager::syncAbort, [&](int p) { aborts.push_back(p); });

    ConsoleSync_vst_kelta_keltb::AutoSyncOptions options;
    // The entries stand for the global, current and all-voices groups in that order. In direction,
    // false becomes kComputerToInstrument and true kInstrumentToComputer.
    options.on = {true, false, true};
    options.direction = {false, true, true};
    options.deviceNumber = 9;
    objects.startAutoSync(options);
    EXPECT_EQ(port.handshakes, 1);
    EXPECT_EQ(port.assistantDeviceNumber, 9);
    EXPECT_TRUE(manager.isOptionEnabled(kGroupGlobal));
    EXPECT_FALSE(manager.isOptionEnabled(kGroupCurrent));
    EXPECT_EQ(manager.optionDirection(kGroupGlobal), kComputerToInstrument);
    EXPECT_EQ(manager.optionDirection(kGroupAllVoices), kInstrumentToComputer);
    manager.recieveMachineVer(4);
    port.answer(kModeChangeAdrs, 0);
    // Stops the run inside the second step, where a parameter request is open. That request's
    // address is the one answered late further down.
    ASSERT_TRUE(processUntil([&] { return manager.currentFeature() == kSyncSystemParameters; }));

    EXPECT_TRUE(objects.abortSynchronisation());
    EXPECT_FALSE(manager.isRunning());
    EXPECT_FALSE(port.flag.taken());
    ASSERT_EQ(aborts.size(), 1U);
    EXPECT_LT(aborts[0], 100);
    EXPECT_NE(port.online(), 2);
    // A late answer of the instrument sends nothing more.
    const std::size_t written = port.writtenMessages().size();
    port.answer(writtenAddress(port.writtenMessages().back()), 0);
    drainEvents();
    EXPECT_EQ(port.writtenMessages().size(), written);

    // The sender drops a batch while the editor is not ready.
    EXPECT_EQ(objects.startSynchronousBulkSend(), CSynchronousBulkSender::kDropped);
    objects.deleteManagers();
    EXPECT_EQ(objects.autoSyncManager(), nullptr);
}

} // namespace
