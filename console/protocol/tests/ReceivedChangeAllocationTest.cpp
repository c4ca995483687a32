#include "console/protocol/tests/AllocationCount.h"

#include "console/protocol/tests/EditingMemAPI.h"
#include "console/protocol/tests/ReceivingMemAPI.h"
#include "framework/memapi/tests/support/AppServerEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

using ReceiveSideTest::ReceivingMemAPI;

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new MemAPITest::AppServerEnvironment);

TEST(ReceivedChangeAllocationTest, AThousandReceivedParameterChangesThroughTheThreadsAllocateNothing)
{
    // The threads on the receive path are counted: this one, which hands
    // the messages over as the transport's input thread does, and the
    // receive threads. The process's other threads (the application
    // server's event loop, its timers) allocate now and then on their own,
    // more often under load.
    AllocationCount::countThisThread();
    ReceivingMemAPI receiving(AllocationCount::countThisThread);
    // The first messages start the threads and fill what fills on first use.
    receiving.send(100);
    ASSERT_TRUE(receiving.waitHeard(100));
    // A per-message allocation shows in every window as a thousand or more;
    // the quietest of three windows counts.
    std::uint64_t fewest = UINT64_MAX;
    for (int window = 1; window <= 3 && fewest != 0; ++window) {
        std::uint64_t const before = AllocationCount::allocationsOnChosenThreads();
        receiving.send(1000);
        ASSERT_TRUE(receiving.waitHeard(100 + 1000 * window));
        fewest = std::min(fewest, AllocationCount::allocationsOnChosenThreads() - before);
    }
    EXPECT_EQ(fewest, 0u);
    EXPECT_EQ(receiving.modelPan(), receiving.lastValue());
    // The instrument's own change is not sent back to it.
    EXPECT_TRUE(receiving.instrumentSide.written.empty());
}

// A user's edit from MAPI_setIndParam to the bytes handed to the MIDI
// service's driver, through the model, its transmission, the memory API's
// MIDI output and the shell's transport: no heap allocation on the way.
// The whole path runs on the editing thread (the driver has the bytes when
// the edit returns), so that thread's allocations are counted: the
// process's other threads (the application server's event loop, its
// timers) allocate now and then on their own, more often under load.
TEST(EditAllocationTest, AThousandEditsToTheMidiDriverAllocateNothing)
{
    EditPathTest::EditingMemAPI editing;
    // The first edits fill what fills on first use.
    for (int i = 0; i < 100; ++i)
        editing.edit();
    ASSERT_EQ(editing.driver->packets.load(), 100);
    std::uint64_t const before = AllocationCount::allocationsOnThisThread();
    for (int i = 0; i < 1000; ++i)
        editing.edit();
    EXPECT_EQ(AllocationCount::allocationsOnThisThread() - before, 0u);
    ASSERT_EQ(editing.driver->packets.load(), 1100);
    const std::vector<unsigned char>& last = editing.driver->last;
    ASSERT_GE(last.size(), 2u);
    EXPECT_EQ(last[last.size() - 2], editing.value());
}

} // namespace
