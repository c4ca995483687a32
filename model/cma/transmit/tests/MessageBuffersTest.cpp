/*
 * Checks the byte layout of the two outgoing buffers: the one holding a system exclusive message
 * and the one holding tone generator records. A message is built in order, header first, then
 * data, then the closing F7, and addMIDIData or addMIDIDataBulk completes it before a bridge sends
 * it. setParameterChange does all of this in one call and has to give the same bytes. Most tests
 * reuse one buffer for several messages, so they also show that a new header discards the previous
 * message.
 */
#include "model/cma/transmit/MeassageSpecInterface.h"
#include "model/cma/transmit/SysExMessageBuffer.h"
#include "model/cma/transmit/TGInterfaceBuffer.h"
#include "model/cma/transmit/tests/TransmitTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace TransmitTest;

namespace {

// Finishes a message whose header and data are already in the buffer and returns what the bridge
// recorded. It appends F7 itself, so callers must not have closed the message.
Bytes sentBytes(SysExMessageBuffer& buffer)
{
    RecordingBridge bridge;
    buffer.setData(static_cast<unsigned char>(0xF7));
    buffer.addMIDIData(SysExMessageBuffer::Kind_CommonMessage);
    bridge.sendMIDICommonMessage(buffer);
    return bridge.messages.at(0);
}

TEST(SysExMessageBufferTest, DataGoesOutAsSevenBitGroupsMostSignificantFirst)
{
    struct Case {
        uint32_t value;
        unsigned char count;
        Bytes data;
    };
    // 1000 is 7 * 128 + 104, hence 0x07 0x68, with leading zero groups when more bytes are asked
    // for. A count of 0 or 5 writes no data, yet the message around it stays whole.
    const Case cases[] = {
        {1000, 3, {0x00, 0x07, 0x68}}, {1000, 2, {0x07, 0x68}}, {1000, 4, {0x00, 0x00, 0x07, 0x68}},
        {127, 1, {0x7F}},              {1000, 0, {}},           {1000, 5, {}},
    };
    SysExMessageBuffer buffer(SysExMessageBuffer::SharedCapacity);
    for (const Case& c : cases) {
        buffer.setHeader(0x10, 0x33, 0x00, 0x1C);
        buffer.setData(c.value, c.count);
        EXPECT_EQ(sentBytes(buffer), parameterChange(0x33, 0x00, 0x1C, c.data)) << c.value << " in " << int(c.count);
    }
}

TEST(SysExMessageBufferTest, ASixteenBitValueGoesOutAsTwoGroups)
{
    SysExMessageBuffer buffer(SysExMessageBuffer::SharedCapacity);
    buffer.setHeader(0x10, 0x00, 0x21, 0x00);
    // The 16-bit overload splits by sevens, not by bytes: 0x0105 is 261, or 2 * 128 + 5.
    buffer.setData(uint16_t{0x0105});
    EXPECT_EQ(sentBytes(buffer), parameterChange(0x00, 0x21, 0x00, {0x02, 0x05}));
}

TEST(SysExMessageBufferTest, ABulkDumpHoldsItsCountAddressDataAndTrailerEvenPastTheCapacity)
{
    SysExMessageBuffer buffer(32);
    // With 13 bytes around the data, 3 data bytes make 16 and fit the 32 given, while 40 make 53
    // and force the buffer to grow.
    for (const unsigned char count : Bytes{3, 40}) {
        buffer.setHeader(0x10, count, 0x0E, 0x0F, 0x00);
        for (unsigned char d = 0; d < count; ++d)
            buffer.setReserved(d);
        buffer.setReserved(0x55); // checksum
        buffer.setReserved(0xF7);
        // The count covers the data only; the checksum and F7 written before this call are added
        // to the message length on top of it.
        buffer.addMIDIDataBulk(count, SysExMessageBuffer::Kind_CommonMessage);
        RecordingBridge bridge;
        bridge.sendMIDICommonMessage(buffer);
        Bytes expected = {0xF0, sysExManufacturerId, 0x10, sysExModelId1, sysExModelId2, 0x00, count, 0x00, 0x0E, 0x0F, 0x00};
        for (unsigned char d = 0; d < count; ++d)
            expected.push_back(d);
        expected.push_back(0x55);
        expected.push_back(0xF7);
        EXPECT_EQ(bridge.messages.at(0), expected) << int(count);
        EXPECT_EQ(buffer.messageLength(), count + 13u);
        // A parameter change afterwards is laid out as ever.
        buffer.setHeader(0x10, 0x33, 0x00, 0x1C);
        buffer.setData(1, 1);
        // Run after both dumps, this shows that a grown buffer still places a short message at the
        // usual offset with the right length.
        EXPECT_EQ(sentBytes(buffer), parameterChange(0x33, 0x00, 0x1C, {1}));
    }
}

TEST(SysExMessageBufferTest, PrefixesCountTheMessageAndKindAndEachMessageStartsAfresh)
{
    SysExMessageBuffer buffer(SysExMessageBuffer::SharedCapacity);
    buffer.setHeader(0x13, 0x00, 0x00, 0x00);
    buffer.setData(0x40, 1);
    buffer.setData(static_cast<unsigned char>(0xF7));
    buffer.addMIDIData(SysExMessageBuffer::Kind_CommonMessage);
    uint32_t length = 0;
    uint16_t kind = 0;
    std::memcpy(&length, buffer.getBuffer() + 32, 4);
    std::memcpy(&kind, buffer.getBuffer() + 36, 2);
    // The length prefix covers the 2 bytes of the kind as well as the 11 of the message: 9 header
    // bytes, 1 data byte and F7.
    EXPECT_EQ(length, 13u);
    EXPECT_EQ(kind, 9u);
    EXPECT_EQ(buffer.messageLength(), 11u);
    EXPECT_EQ(buffer.message()[2], 0x13);

    buffer.setHeader(0x10, 0x33, 0x00, 0x01);
    buffer.setData(0x05, 1);
    // The second message starts at the same offset again instead of following the first.
    EXPECT_EQ(buffer.message(), buffer.getBuffer() + SysExMessageBuffer::MessageOffset);
    EXPECT_EQ(sentBytes(buffer), parameterChange(0x33, 0x00, 0x01, {0x05}));
}

TEST(SysExMessageBufferTest, BytesBeyondTheCapacityAreDropped)
{
    SysExMessageBuffer buffer(12);
    buffer.setHeader(0x10, 0x00, 0x00, 0x00);
    buffer.setData(0xFFFFFFFu, 4);
    // The header takes 9 of the 12 bytes, so three of the four data groups fit and the last is
    // dropped.
    EXPECT_EQ(buffer.dataCount(), 3u);
}

// The bytes from the event header up to the message's end, prefixes included.
Bytes heldBytes(const SysExMessageBuffer& buffer)
{
    // Starting at the event header brings the length and kind into the comparison, which the bytes
    // seen by a bridge would not show.
    const unsigned char* from = buffer.getBuffer() + EvtSrv_vst_kelta_keltb::MemoryHolder::Header_Size;
    return Bytes(from, buffer.message() + buffer.messageLength());
}

TEST(SysExMessageBufferTest, AParameterChangeBuiltInPlaceIsTheOneBuiltStepByStep)
{
    struct Case {
        const char* reason;
        unsigned char capacity;
        uint32_t value;
        unsigned char count;
        bool afterBulk;
    };
    const Case cases[] = {
        {"one data byte", SysExMessageBuffer::SharedCapacity, 0x40, 1, false},
        {"four data bytes", SysExMessageBuffer::SharedCapacity, 0x0FFFFFFF, 4, false},
        {"a count outside 1 to 4 writes no data", SysExMessageBuffer::SharedCapacity, 5, 0, false},
        {"a bulk dump grew the buffer and moved nothing", 32, 0x1234, 2, true},
        {"bytes past a small room are dropped, F7 too", 12, 0x0FFFFFFF, 4, false},
    };
    for (const Case& c : cases) {
        SysExMessageBuffer stepwise(c.capacity);
        SysExMessageBuffer inPlace(c.capacity);
        // Both buffers go through the same history, so a difference afterwards can only come from
        // the way the last message was built. The earlier message has another kind, address and
        // data, which would show if the in-place build left a field unwritten.
        for (SysExMessageBuffer* buffer : {&stepwise, &inPlace}) {
            if (c.afterBulk) {
                // 60 data bytes need 73 in all, more than the 32 of this case, so the storage has
                // to grow before the compared message is built.
                buffer->setHeader(0x10, 60, 0x0E, 0x0F, 0x00);
                buffer->addMIDIDataBulk(60, SysExMessageBuffer::Kind_CommonMessage);
            }
            // An earlier, longer message leaves nothing behind.
            buffer->setHeader(0x10, 0x01, 0x02, 0x03);
            buffer->setData(0x7F7F7F7Fu, 4);
            buffer->setData(static_cast<unsigned char>(0xF7));
            buffer->addMIDIData(SysExMessageBuffer::Kind_PartMessage);
        }
        stepwise.setHeader(0x12, 0x37, 0x02, 0x0C);
        stepwise.setData(c.value, c.count);
        stepwise.setData(static_cast<unsigned char>(0xF7));
        stepwise.addMIDIData(SysExMessageBuffer::Kind_CommonMessage);
        inPlace.setParameterChange(0x12, 0x37, 0x02, 0x0C, c.value, c.count);
        EXPECT_EQ(heldBytes(inPlace), heldBytes(stepwise)) << c.reason;
        // The used size is compared as well because heldBytes stops at the end of the message.
        EXPECT_EQ(inPlace.getUsedSize(), stepwise.getUsedSize()) << c.reason;
        EXPECT_EQ(inPlace.dataCount(), stepwise.dataCount()) << c.reason;
    }
}

TEST(SysExMessageBufferTest, AParameterChangeLeavesAHolderThatSharesTheBufferAlone)
{
    SysExMessageBuffer buffer(SysExMessageBuffer::SharedCapacity);
    buffer.setParameterChange(0x10, 0x33, 0x00, 0x1C, 0x05, 1);
    EvtSrv_vst_kelta_keltb::MemoryHolder reader(0);
    reader.share(buffer);
    // A copy of the complete 11-byte message, kept apart from the storage that the reader and the
    // buffer share.
    const Bytes shared(reader.getBuffer(), reader.getBuffer() + SysExMessageBuffer::MessageOffset + 11);

    // The buffer has to write to storage of its own here; writing into the shared bytes would
    // change the message under the reader.
    buffer.setParameterChange(0x10, 0x37, 0x02, 0x0C, 0x40, 1);

    EXPECT_EQ(Bytes(reader.getBuffer(), reader.getBuffer() + shared.size()), shared);
    RecordingBridge bridge;
    bridge.sendMIDICommonMessage(buffer);
    EXPECT_EQ(bridge.messages.at(0), parameterChange(0x37, 0x02, 0x0C, {0x40}));
}

TEST(SysExDataTest, AValueWiderThanItsDataBytesIsRefusedNotCut)
{
    SysExMessageBuffer buffer(SysExMessageBuffer::SharedCapacity);
    buffer.setHeader(0x10, 0x00, 0x00, 0x00);
    // One data byte reaches 127, so 300 is refused and nothing is written. The header stays
    // usable: the retry with two bytes gives 2 * 128 + 44, or 0x02 0x2C.
    EXPECT_FALSE(writeSysExData(buffer, 300, 1));
    EXPECT_EQ(buffer.dataCount(), 0u);
    EXPECT_TRUE(writeSysExData(buffer, 300, 2));
    EXPECT_EQ(sentBytes(buffer), parameterChange(0x00, 0x00, 0x00, {0x02, 0x2C}));
}

TEST(TGInterfaceBufferTest, EachAppendEncodesItsDataWord)
{
    const TgCode code{0x01, 0x02, 0x03, 0x04};
    struct Case {
        const char* name;
        std::function<void(TGInterfaceBuffer&)> append;
        Bytes data;
    };
    // A record is four code bytes and four data bytes. The plain widths are written as whole
    // bytes, high byte first. Type 2 splits by sevens, so 200 becomes 0x01 0x48; the effect form
    // does the same and adds 0x80 to the third data byte when the flag is set. Type 3 puts one hex
    // digit in each byte.
    const Case cases[] = {
        {"8-bit", [&](TGInterfaceBuffer& b) { b.addParameInterface(code, uint8_t{0x45}); }, {0, 0, 0, 0x45}},
        {"16-bit", [&](TGInterfaceBuffer& b) { b.addParameInterface(code, uint16_t{0x1234}); }, {0, 0, 0x12, 0x34}},
        {"32-bit",
         [&](TGInterfaceBuffer& b) { b.addParameInterface(code, uint32_t{0x12345678}); },
         {0x12, 0x34, 0x56, 0x78}},
        {"type 2", [&](TGInterfaceBuffer& b) { b.addParameInterfaceType2(code, 200); }, {0, 0, 0x01, 0x48}},
        {"effect, flag set", [&](TGInterfaceBuffer& b) { b.addEffectParameInterface(code, 200, true); }, {0, 0, 0x81, 0x48}},
        {"effect, flag clear", [&](TGInterfaceBuffer& b) { b.addEffectParameInterface(code, 200, false); }, {0, 0, 0x01, 0x48}},
        {"type 3", [&](TGInterfaceBuffer& b) { b.addParameInterfaceType3(code, 0x1234); }, {0x01, 0x02, 0x03, 0x04}},
    };
    TGInterfaceBuffer buffer(12);
    for (const Case& c : cases) {
        c.append(buffer);
        Bytes expected(code.begin(), code.end());
        expected.insert(expected.end(), c.data.begin(), c.data.end());
        // currentRecord is the record just appended, so it has to be read before the next append.
        EXPECT_EQ(Bytes(buffer.currentRecord(), buffer.currentRecord() + 8), expected) << c.name;
    }
    EXPECT_EQ(buffer.recordCount(), std::size(cases));
    EXPECT_EQ(buffer.firstRecord(), buffer.getBuffer() + 32);

    // A record in the buffer can be rewritten in place.
    unsigned char* first = buffer.getBuffer() + 32;
    // These setters are static and work on a bare record pointer, so they change neither the
    // record count nor the current position.
    TGInterfaceBuffer::setParamCode(first, 9, 8, 7, 6);
    TGInterfaceBuffer::setParamData(first, 5, 4, 3, 2);
    EXPECT_EQ(Bytes(buffer.firstRecord(), buffer.firstRecord() + 8), (Bytes{9, 8, 7, 6, 5, 4, 3, 2}));
    buffer.reset();
    EXPECT_EQ(buffer.recordCount(), 0u);
}

} // namespace
