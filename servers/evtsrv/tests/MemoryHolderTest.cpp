/*
 * Checks the buffer an event travels in: a 32-byte header, whose byte 0 gives the byte order,
 * followed by a payload in slots of four bytes. Writing and reading move one shared position, so
 * most tests write, seek back to 32 and then read. Peers of the other byte order are imitated by
 * putting raw bytes behind a header of that order. The text decoding and the header field tests
 * work on the same buffer, while the result names are checked on their own.
 */
#include "servers/evtsrv/MemoryHolder.h"
#include "servers/evtsrv/Convertor.h"
#include "servers/evtsrv/EventHeader.h"
#include "servers/evtsrv/EvtResult.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

using namespace EvtSrv_vst_kelta_keltb;

namespace {

// Puts the bytes down one by one, with neither padding nor byte swapping, so a test controls the
// exact wire image.
void putBytes(MemoryHolder& holder, std::initializer_list<unsigned char> bytes)
{
    for (unsigned char byte : bytes)
        holder.writeBytes(&byte, 1);
}

} // namespace

TEST(MemoryHolderTest, NewHolderHasHeaderOnlyAndGrowsBySteps)
{
    MemoryHolder holder(0);
    EXPECT_EQ(holder.getCapacity(), 32u);
    EXPECT_EQ(holder.getGrowthStep(), 32u);
    EXPECT_EQ(holder.getPosition(), 32u);
    EXPECT_EQ(holder.getUsedSize(), 32u);
    EXPECT_EQ(holder.getByteOrder(), MemoryHolder::ByteOrder_Little);

    // One byte still takes a whole slot, 32 + 4 = 36. That exceeds the capacity of 32, so the
    // buffer grows by one step to 64.
    holder.write<uint8_t>(7);
    EXPECT_EQ(holder.getPosition(), 36u);
    EXPECT_EQ(holder.getCapacity(), 64u);

    MemoryHolder big(MemoryHolder::ByteOrder_Big, 10);
    EXPECT_EQ(big.getByteOrder(), MemoryHolder::ByteOrder_Big);
    // The size asked for comes on top of the header: 32 + 10.
    EXPECT_EQ(big.getCapacity(), 42u);
}

TEST(MemoryHolderTest, ReservationRoundsOnlyForSlots)
{
    MemoryHolder holder(64);
    EXPECT_EQ(holder.getCurrentOffset(0), 32u);
    EXPECT_EQ(holder.getPosition(), 32u);
    // Returns the position before the reservation and rounds the size up to whole slots: 5 becomes
    // 8, so 32 moves to 40. currentOffset below takes the 5 as it is and ends at 45.
    EXPECT_EQ(holder.getCurrentOffset(5), 32u);
    EXPECT_EQ(holder.getPosition(), 40u);
    EXPECT_EQ(holder.currentOffset(5), 40u);
    EXPECT_EQ(holder.getPosition(), 45u);
    EXPECT_EQ(holder.getUsedSize(), 45u);
}

TEST(MemoryHolderTest, EventBytesHoldNothingButWhatWasWritten)
{
    MemoryHolder fresh(0);
    // Byte 0 is left out because it holds the byte order and is not zero.
    EXPECT_EQ(std::vector<unsigned char>(MemoryHolder::Header_Size - 1, 0),
              std::vector<unsigned char>(fresh.getBuffer() + 1, fresh.getBuffer() + MemoryHolder::Header_Size));

    struct Case {
        char const* what;
        std::function<void(MemoryHolder&)> write;
        std::vector<unsigned char> payload;
    } const cases[] = {
        {"u8", [](MemoryHolder& h) { h.write<uint8_t>(0xAB); }, {0xAB, 0, 0, 0}},
        {"u16", [](MemoryHolder& h) { h.write<uint16_t>(0xBEEF); }, {0xEF, 0xBE, 0, 0}},
        {"counted text", [](MemoryHolder& h) { h.writeString("abc"); }, {4, 0, 0, 0, 'a', 'b', 'c', 0}},
        {"bare text",
         [](MemoryHolder& h) { h.writeString("abcde", false); },
         {5, 0, 0, 0, 'a', 'b', 'c', 'd', 'e', 0, 0, 0}},
        {"reserved only", [](MemoryHolder& h) { h.getCurrentOffset(6); }, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // The count in front of a text includes the closing zero unless false is passed: "abc" counts
    // 4, bare "abcde" counts 5. Padding up to the slot's end has to be zeroed.
    for (Case const& c : cases) {
        SCOPED_TRACE(c.what);
        // Room for 16 bytes covers the longest payload of 12, so no growth swaps the prepared
        // buffer for another one.
        MemoryHolder holder(16);
        // Stale bytes where the payload goes.
        std::memset(holder.getBuffer() + MemoryHolder::Header_Size, 0xAA,
                    holder.getCapacity() - MemoryHolder::Header_Size);
        c.write(holder);
        EXPECT_EQ(c.payload, std::vector<unsigned char>(holder.getBuffer() + MemoryHolder::Header_Size,
                                                        holder.getBuffer() + holder.getUsedSize()));
    }
}

TEST(MemoryHolderTest, EverySlotWidthRoundTripsInBothByteOrders)
{
    MemoryHolder holder(0);
    holder.write<uint8_t>(0xAB);
    holder.write<uint16_t>(0xBEEF);
    holder.write<uint32_t>(0xDEADBEEF);
    holder.write<int32_t>(-5);
    holder.write<float>(1.5f);
    EXPECT_EQ(holder.getUsedSize(), 32u + 5 * 4);

    // Offset 32 from the start is the first payload byte. The reads must follow in the order of
    // the writes, since slots carry no type.
    holder.seek(32, 0);
    uint8_t u8 = 0;
    uint16_t u16 = 0;
    uint32_t u32 = 0;
    int32_t i32 = 0;
    float f = 0;
    ASSERT_TRUE(holder.read(u8) && holder.read(u16) && holder.read(u32) && holder.read(i32) &&
                holder.read(f));
    EXPECT_EQ(u8, 0xAB);
    EXPECT_EQ(u16, 0xBEEF);
    EXPECT_EQ(u32, 0xDEADBEEFu);
    EXPECT_EQ(i32, -5);
    EXPECT_EQ(f, 1.5f);

    // The same slots written by a big-endian peer.
    MemoryHolder wire(MemoryHolder::ByteOrder_Big, 0);
    // A narrow value sits in the first bytes of its slot, here BE EF 00 00, so a reader that
    // swapped all four bytes would get 0. FF FF FF FB is -5.
    putBytes(wire, {0xAB, 0, 0, 0, 0xBE, 0xEF, 0, 0, 0xDE, 0xAD, 0xBE, 0xEF, 0xFF, 0xFF, 0xFF, 0xFB});
    wire.seek(32, 0);
    ASSERT_TRUE(wire.read(u8) && wire.read(u16) && wire.read(u32) && wire.read(i32));
    EXPECT_EQ(u8, 0xAB);
    EXPECT_EQ(u16, 0xBEEF);
    EXPECT_EQ(u32, 0xDEADBEEFu);
    EXPECT_EQ(i32, -5);
}

TEST(MemoryHolderTest, ByteZeroDecidesHowTwoBytesAreRead)
{
    // The bytes 12 34 are the same both times: 1 in byte 0 gives 0x1234, 2 gives 0x3412.
    for (auto [order, expected] : {std::pair<unsigned char, uint16_t>{1, 0x1234}, {2, 0x3412}}) {
        MemoryHolder holder(order, 0);
        putBytes(holder, {0x12, 0x34, 0, 0});
        holder.seek(32, 0);
        uint16_t value = 0;
        ASSERT_TRUE(holder.read(value));
        EXPECT_EQ(value, expected) << int(order);
    }
}

TEST(MemoryHolderTest, ReadPastUsedSizeIsReportedAndMovesNothing)
{
    MemoryHolder holder(64);
    // Fills one slot, so the used size is 36 and the first read below consumes all of it.
    holder.write<uint16_t>(1);
    holder.seek(32, 0);
    uint32_t value = 1;
    ASSERT_TRUE(holder.read(value));

    testing::internal::CaptureStderr();
    EXPECT_FALSE(holder.read(value));
    char raw[8];
    EXPECT_FALSE(holder.readBytes(raw, 1));
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("MemoryHolder::read::"), std::string::npos);
    // A failed read sets the value to 0, where the read before had left 1, while position and size
    // stay as they were.
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(holder.getPosition(), 36u);
    EXPECT_EQ(holder.getUsedSize(), 36u);
    // 36 + 0xFFFFFFFF wraps round to 35 in 32 bits, which would look like a place inside the data.
    EXPECT_EQ(holder.getReadOffset(0xFFFFFFFF), MemoryHolder::Offset_Invalid);
}

TEST(MemoryHolderTest, SeekAndSetCurrentOffsetStayInsideTheData)
{
    MemoryHolder holder(64);
    holder.currentOffset(16);
    struct Case {
        long off;
        int whence;
        unsigned int result;
        unsigned int position;
    };
    // The cases share one holder, so each starts where the last one ended. With 48 bytes used,
    // positions 32 to 48 are allowed: -8 from 40 gives 32, then -1 would enter the header and is
    // refused. A whence of 3 is refused too.
    const Case cases[] = {
        {0, 0, 0xFFFFFFFF, 48}, {0, 2, 0, 48},           {4, 2, 0xFFFFFFFF, 48}, {40, 0, 0, 40},
        {-8, 1, 0, 32},         {-1, 1, 0xFFFFFFFF, 32}, {8, 3, 0xFFFFFFFF, 32}, {-16, 2, 0, 32},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(holder.seek(c.off, c.whence), c.result) << c.off << "/" << c.whence;
        EXPECT_EQ(holder.getPosition(), c.position) << c.off << "/" << c.whence;
    }

    // 50 lies past the 48 used bytes, so nothing changes and the old position comes back. An
    // accepted offset also cuts the used size, here to 40. 31 lies in the header and is refused.
    EXPECT_EQ(holder.setCurrentOffset(50), 32u);
    EXPECT_EQ(holder.getUsedSize(), 48u);
    EXPECT_EQ(holder.setCurrentOffset(40), 40u);
    EXPECT_EQ(holder.getUsedSize(), 40u);
    EXPECT_EQ(holder.setCurrentOffset(31), 40u);
}

TEST(MemoryHolderTest, ClearDetachesASharedBuffer)
{
    MemoryHolder sender(MemoryHolder::ByteOrder_Big, 8);
    putBytes(sender, {0, 0, 0, 42});
    MemoryHolder kept(0);
    // Both holders now use one buffer, with the reader placed at the start of the payload.
    kept.share(sender);
    EXPECT_EQ(sender.getReferenceCount(), 2u);

    // Clearing in place would destroy what kept still reads, so the sender moves to a new buffer
    // of one growth step and carries its byte order over.
    sender.clear();
    sender.write<uint32_t>(7);
    EXPECT_EQ(sender.getCapacity(), sender.getGrowthStep());
    EXPECT_EQ(sender.getByteOrder(), MemoryHolder::ByteOrder_Big);
    EXPECT_EQ(kept.getReferenceCount(), 1u);

    uint32_t value = 0;
    ASSERT_TRUE(kept.read(value));
    EXPECT_EQ(value, 42u);

    // An unshared buffer keeps its capacity.
    kept.write<uint32_t>(1);
    kept.write<uint32_t>(2);
    const unsigned int capacity = kept.getCapacity();
    kept.clear();
    EXPECT_EQ(kept.getCapacity(), capacity);
    EXPECT_EQ(kept.getUsedSize(), 32u);
}

TEST(MemoryHolderTest, DuplicateCopiesTheUsedBytesOnly)
{
    MemoryHolder holder(100);
    holder.write<uint32_t>(1);
    holder.write<uint32_t>(2);
    // The original has room for 132 bytes but uses 40, so the copy gets 40 as both capacity and
    // step. Its position is back at 32, ready for reading, and the caller owns it.
    std::unique_ptr<MemoryHolder> copy(holder.duplicate());
    EXPECT_EQ(copy->getCapacity(), 40u);
    EXPECT_EQ(copy->getGrowthStep(), 40u);
    EXPECT_EQ(copy->getUsedSize(), 40u);
    EXPECT_EQ(copy->getPosition(), 32u);
    EXPECT_EQ(copy->getReferenceCount(), 1u);
    EXPECT_EQ(std::memcmp(copy->getBuffer(), holder.getBuffer(), 40), 0);
}

TEST(MemoryHolderTest, DerivedHolderSetsItselfUpWithAllocProperties)
{
    struct Derived : MemoryHolder {
        Derived()
        {
            // Both sizes have to be set before the call. Byte 0 is written again after each call
            // because the buffer is a new one.
            m_capacity = 64;
            m_growthStep = 64;
            allocProperties();
            m_buffer[0] = ByteOrder_Big;
            allocProperties(); // a second call replaces the first buffer
            m_buffer[0] = ByteOrder_Big;
        }
    } derived;
    EXPECT_EQ(derived.getReferenceCount(), 1u);
    derived.write<uint32_t>(3);
    EXPECT_EQ(derived.getCapacity(), 64u);
}

TEST(ConvertorTest, DecodeTakesExactlyTheCountedBytes)
{
    MemoryHolder holder(0);
    // The count 4 takes in the closing zero, so decoding ends at 32 + 4 + 4 = 40 and leaves 0xEE
    // untouched.
    putBytes(holder, {4, 0, 0, 0, 'a', 'b', 'c', 0, 0xEE});
    holder.seek(32, 0);
    std::string text;
    ASSERT_TRUE(Convertor::decode(holder, text));
    EXPECT_EQ(text, std::string("abc\0", 4));
    EXPECT_EQ(holder.getPosition(), 40u);

    MemoryHolder written(0);
    written.writeString("hello");
    written.writeString("xy", false);
    written.seek(32, 0);
    ASSERT_TRUE(Convertor::decode(written, text));
    EXPECT_EQ(text, std::string("hello\0", 6));
    // The first text takes 4 + 6 bytes and two of padding. Decoding has to skip that padding, or
    // the second count would be read from it.
    ASSERT_TRUE(Convertor::decode(written, text));
    EXPECT_EQ(text, "xy");
    EXPECT_EQ(written.getPosition(), written.getUsedSize());
}

TEST(ConvertorTest, CountBeyondTheDataIsRefused)
{
    MemoryHolder holder(MemoryHolder::ByteOrder_Big, 0);
    putBytes(holder, {0x7F, 0xFF, 0xFF, 0xFF, 'a', 'b', 'c', 'd'});
    holder.seek(32, 0);
    std::string text = "old";
    testing::internal::CaptureStderr();
    // The count claims 0x7FFFFFFF bytes where four follow. The text is emptied and the position
    // returns to before the count.
    EXPECT_FALSE(Convertor::decode(holder, text));
    EXPECT_FALSE(testing::internal::GetCapturedStderr().empty());
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(holder.getPosition(), 32u);
    EXPECT_EQ(holder.getUsedSize(), 40u);
}

TEST(EvtResultTest, NamesFollowTheCodes)
{
    EXPECT_STREQ(cvn_get_result_message(EvtRes_Retry), "Retry");
    EXPECT_STREQ(cvn_get_result_message(0x80100037), "Retry");
    EXPECT_STREQ(cvn_get_result_message(EvtRes_Void), "Void");
    EXPECT_STREQ(cvn_get_result_message(EvtRes_Terminated), "Terminated");
    // Codes without a name give an empty text, not a null pointer.
    EXPECT_STREQ(cvn_get_result_message(0), "");
    EXPECT_STREQ(cvn_get_result_message(0x80100001), "");
}

TEST(EventHeaderTest, FieldsFollowTheHeadersByteOrder)
{
    for (unsigned char order : {MemoryHolder::ByteOrder_Big, MemoryHolder::ByteOrder_Little}) {
        MemoryHolder holder(order, 0);
        EventHeader::setCommand(holder, 0x0102);
        EventHeader::setType(holder, 0x01020304);
        EventHeader::setBehave(holder, 8);
        EventHeader::setPayloadLength(holder, 12);
        EventHeader::setReceiver(holder, 0x1122334455667788ull);
        EventHeader::setSender(holder, 7);
        EXPECT_EQ(EventHeader::getCommand(holder), 0x0102);
        EXPECT_EQ(EventHeader::getType(holder), 0x01020304u);
        EXPECT_EQ(EventHeader::getBehave(holder), 8u);
        EXPECT_EQ(EventHeader::getPayloadLength(holder), 12u);
        EXPECT_EQ(EventHeader::getReceiver(holder), 0x1122334455667788ull);
        EXPECT_EQ(EventHeader::getSender(holder), 7u);
        // The setters work inside the existing header, so neither the byte order nor the used size
        // may change.
        EXPECT_EQ(holder.getByteOrder(), order);
        EXPECT_EQ(holder.getUsedSize(), 32u);
        if (order == MemoryHolder::ByteOrder_Big) {
            EXPECT_EQ(std::memcmp(holder.getBuffer() + EventHeader::Type_Offset, "\x01\x02\x03\x04", 4), 0);
        }
    }
}
