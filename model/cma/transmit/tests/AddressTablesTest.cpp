#include "model/cma/transmit/SysExAddressTable.h"
#include "model/cma/transmit/SysExMessageBuffer.h"

#include <gtest/gtest.h>

using namespace CMA_vst_kelta_keltb;

namespace {

// What the receive side relies on: within each table every address leads
// back to exactly one parameter (a packed group to its first member), and
// every entry is a well-formed parameter address.
TEST(AddressTablesTest, EveryAddressDecodesBackToItsParameter)
{
    for (const NamedSysExTable& table : allSysExTables()) {
        SCOPED_TRACE(table.name);
        ASSERT_FALSE(table.entries.empty());
        bool anySent = false;
        for (std::size_t index = 0; index < table.entries.size(); ++index) {
            const SysExAddress& entry = table.entries[index];
            if (!entry.sent)
                continue;
            anySent = true;
            EXPECT_LT(entry.high, 0x80);
            EXPECT_LT(entry.mid, 0x80);
            EXPECT_LT(entry.low, 0x80);
            EXPECT_GE(entry.dataSize, 1);
            EXPECT_LE(entry.dataSize + SysExMessageBuffer::ParameterChangeHeaderSize + 1, SysExMessageBuffer::SharedCapacity);
            const int decoded = findSysExParameter(table.entries, entry.high, entry.mid, entry.low);
            ASSERT_GE(decoded, 0) << "index " << index;
            if (entry.packed)
                EXPECT_LT(static_cast<std::size_t>(decoded), index) << "packed index " << index;
            else
                EXPECT_EQ(static_cast<std::size_t>(decoded), index);
        }
        EXPECT_TRUE(anySent);
    }
}

TEST(AddressTablesTest, AnAddressNoParameterHasDecodesToNothing)
{
    const NamedSysExTable& any = allSysExTables().front();
    EXPECT_EQ(findSysExParameter(any.entries, 0x7F, 0x7F, 0x7F), -1);
}

} // namespace
