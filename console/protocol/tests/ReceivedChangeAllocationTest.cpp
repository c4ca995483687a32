#include "console/protocol/tests/AllocationCount.h"

#include "console/protocol/tests/ReceivingMemAPI.h"
#include "framework/memapi/tests/AppServerEnvironment.h"

#include <gtest/gtest.h>

namespace {

using ReceiveSideTest::ReceivingMemAPI;

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new MemAPITest::AppServerEnvironment);

TEST(ReceivedChangeAllocationTest, AThousandReceivedParameterChangesThroughTheThreadsAllocateNothing)
{
    ReceivingMemAPI receiving;
    // The first messages start the threads and fill what fills on first use.
    receiving.send(100);
    ASSERT_TRUE(receiving.waitHeard(100));
    std::uint64_t const before = AllocationCount::allocations();
    receiving.send(1000);
    ASSERT_TRUE(receiving.waitHeard(1100));
    EXPECT_EQ(AllocationCount::allocations() - before, 0u);
    EXPECT_EQ(receiving.modelPan(), receiving.lastValue());
    // The instrument's own change is not sent back to it.
    EXPECT_TRUE(receiving.instrumentSide.written.empty());
}

} // namespace
