/*
 * Checks the byte layouts of the system-exclusive message classes and how they recognise received
 * messages. Builders are compared byte for byte with written-out messages, while the recognising
 * functions run over tables of valid, altered, short and null input. Where the same question can
 * be put to a message object, a static function or a ParameterChangeView, the tests require the
 * same answer. The tests share no state, only the identifier constants and the length helper.
 */
#include "console/midi/SysExMessages.h"
#include "console/midi/AddressConstants.h"
#include "console/midi/ParameterChangeView.h"

#include "model/cma/transmit/SysExIds.h"

#include <gtest/gtest.h>

#include <vector>

using namespace J7REditorMidi_vst_kelta_keltb;
using CMA_vst_kelta_keltb::sysExManufacturerId;
using CMA_vst_kelta_keltb::sysExModelId1;
using CMA_vst_kelta_keltb::sysExModelId2;

namespace {

using Bytes = std::vector<unsigned char>;

// Taken from the transmit code's constants, so the expected bytes below follow if an identifier
// changes.
constexpr unsigned char MM = sysExManufacturerId;
constexpr unsigned char ID1 = sysExModelId1;
constexpr unsigned char ID2 = sysExModelId2;

// The message functions take an int length ahead of the pointer, hence the cast from size_t.
int lengthOf(const Bytes& bytes)
{
    return static_cast<int>(bytes.size());
}

} // namespace

TEST(SysExMessagesTest, FreshMessagesFollowTheirLayouts)
{
    struct Case {
        const char* name;
        Bytes built;
        Bytes expected;
    };
    // The device number fills the low half of the third byte and the kind of message the high
    // half: device 3 turns a change's 0x10 into 0x13, and device 15 turns a parameter request's
    // 0x30 into 0x3F.
    CParameterChange change;
    change.setAddress({0x37, 0x05, 0x0E});
    change.setDeviceNumber(3);
    change.insertData(0x64);
    CParameterChangeRequest changeRequest;
    changeRequest.setDeviceNumber(1);
    CParameterRequest request;
    request.setAddress(kActiveSenseAdrs);
    request.setDeviceNumber(15);
    CBulkDumpRequest bulkRequest;
    bulkRequest.setAddress(kEditBufferFooterAdrs);
    CBulkDump dump;
    dump.setAddress(kEditBufferFooterAdrs);
    // The footer dump carries no data, so its byte count is 4: one identifier byte and three
    // address bytes. Their sum is 0x00 + 0x0F + 0x30 + 0x00 = 0x3F, and the checksum 0x80 - 0x3F =
    // 0x41 brings it to a multiple of 128.
    dump.updateCheckSum();
    const Case cases[] = {
        {"parameter change", change.bytes(), {0xF0, MM, 0x13, ID1, ID2, 0, 0x37, 0x05, 0x0E, 0x64, 0xF7}},
        {"change request", changeRequest.bytes(), {0xF0, MM, 0x41, ID1, ID2, 0, 0, 0, 0, 0xF7}},
        {"parameter request", request.bytes(), {0xF0, MM, 0x3F, ID1, ID2, 0, 0x70, 0x00, 0x06, 0xF7}},
        {"bulk request", bulkRequest.bytes(), {0xF0, MM, 0x20, ID1, ID2, 0, 0x0F, 0x30, 0x00, 0xF7}},
        {"footer dump",
         dump.bytes(),
         {0xF0, MM, 0x00, ID1, ID2, 0x00, 0x04, 0x00, 0x0F, 0x30, 0x00, static_cast<unsigned char>((0x80 - 0x3F) & 0x7F),
          0xF7}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.built, c.expected) << c.name;
}

TEST(SysExMessagesTest, ParameterChangeDataGrowsBeforeTheEndAndIsOverwrittenInPlace)
{
    CParameterChange change;
    change.insertData(1);
    change.insertData(2);
    // The value comes first, then the position counted from 0: this replaces the second data byte,
    // 2, with 9.
    change.setData(9, 1);
    change.setData(7, 2); // no third data byte: nothing changes
    EXPECT_EQ(change.bytes(), (Bytes{0xF0, MM, 0x10, ID1, ID2, 0, 0, 0, 0, 1, 9, 0xF7}));

    CParameterChange copy(change);
    EXPECT_EQ(copy.bytes(), change.bytes());
    // Drops the data bytes again: 12 bytes shrink to the 10 of a message without data, six of
    // header, three of address and the closing F7.
    change.initialize();
    EXPECT_EQ(change.size(), 10);
}

TEST(SysExMessagesTest, KindTestsNeedTheLengthAndAcceptAnyDeviceAndTheEditorId)
{
    // Left at their defaults, device 0 and address 00 00 00, so a match on device 5 or address 01
    // 02 03 shows that the kind test looks at neither.
    const CParameterChange change;
    const CParameterRequest request;
    const CParameterChangeRequest changeRequest;
    struct Case {
        const char* name;
        Bytes message;
        bool change;
        bool request;
        bool changeRequest;
    };
    // Ten bytes is the least a message of these kinds can have, and the sixth byte may be 0 or 1
    // but not 2. No row expects more than one kind, since the high half of the third byte, 1, 3 or
    // 4, tells them apart.
    const Case cases[] = {
        {"change, one data byte", {0xF0, MM, 0x15, ID1, ID2, 0, 1, 2, 3, 4, 0xF7}, true, false, false},
        {"change without data", {0xF0, MM, 0x10, ID1, ID2, 0, 1, 2, 3, 0xF7}, true, false, false},
        {"nine bytes", {0xF0, MM, 0x10, ID1, ID2, 0, 1, 2, 3}, false, false, false},
        {"editor identifier", {0xF0, MM, 0x10, ID1, ID2, 1, 1, 2, 3, 0xF7}, true, false, false},
        {"model ID with 02", {0xF0, MM, 0x10, ID1, ID2, 2, 1, 2, 3, 0xF7}, false, false, false},
        {"request on device 9", {0xF0, MM, 0x39, ID1, ID2, 0, 1, 2, 3, 0xF7}, false, true, false},
        {"change request", {0xF0, MM, 0x40, ID1, ID2, 0, 1, 2, 3, 0xF7}, false, false, true},
        {"other maker", {0xF0, static_cast<unsigned char>(MM ^ 1), 0x10, ID1, ID2, 0, 1, 2, 3, 0xF7}, false, false,
         false},
        {"not exclusive", {0x90, MM, 0x10, ID1, ID2, 0, 1, 2, 3, 0xF7}, false, false, false},
        {"empty", {}, false, false, false},
    };
    for (const Case& c : cases) {
        const int length = lengthOf(c.message);
        EXPECT_EQ(change.compareMessageKind(length, c.message.data()), c.change) << c.name;
        EXPECT_EQ(request.compareMessageKind(length, c.message.data()), c.request) << c.name;
        EXPECT_EQ(changeRequest.compareMessageKind(length, c.message.data()), c.changeRequest) << c.name;
        // The view reads the message in place and has to agree with the message class on each row.
        EXPECT_EQ(ParameterChangeView(length, c.message.data()).isParameterChange(), c.change) << c.name;
    }
    // The length alone would pass here, so the null pointer must be caught before any byte is
    // read.
    EXPECT_FALSE(change.compareMessageKind(10, nullptr));
    EXPECT_FALSE(ParameterChangeView(10, nullptr).isParameterChange());
}

TEST(SysExMessagesTest, AddressTestsReadOnlyTheBytesTheMessageHolds)
{
    CParameterChange volume;
    volume.setAddress(kPartVolumeAdrs);
    // Sent by device 2 while volume is set to device 0: the address comparison ignores the device
    // number.
    const Bytes matching = {0xF0, MM, 0x12, ID1, ID2, 0, 0x37, 0x00, 0x0E, 0x40, 0xF7};
    const Bytes otherAddress = {0xF0, MM, 0x12, ID1, ID2, 0, 0x37, 0x01, 0x0E, 0x40, 0xF7};
    EXPECT_TRUE(volume.compareAddress(lengthOf(matching), matching.data()));
    EXPECT_FALSE(volume.compareAddress(lengthOf(otherAddress), otherAddress.data()));
    EXPECT_EQ(volume.getAddress(lengthOf(otherAddress), otherAddress.data()), (Address{0x37, 0x01, 0x0E}));
    // Without arguments the object's own address is returned; reading a received message's address
    // just before has not altered it.
    EXPECT_EQ(volume.getAddress(), kPartVolumeAdrs);
    // Seen in place, the same.
    EXPECT_TRUE(ParameterChangeView(lengthOf(matching), matching.data()).isOf(kPartVolumeAdrs));
    EXPECT_FALSE(ParameterChangeView(lengthOf(otherAddress), otherAddress.data()).isOf(kPartVolumeAdrs));
    EXPECT_EQ(ParameterChangeView(lengthOf(otherAddress), otherAddress.data()).address(), (Address{0x37, 0x01, 0x0E}));

    // Too short for the address: reads as 00 00 00, not past the end.
    const Bytes cut = {0xF0, MM, 0x12, ID1, ID2, 0, 0x37, 0x01};
    // Eight bytes hold two of the three address bytes. The result is all zeros, not a partial 37
    // 01 00.
    EXPECT_EQ(volume.getAddress(lengthOf(cut), cut.data()), Address{});
    EXPECT_EQ(ParameterChangeView(lengthOf(cut), cut.data()).address(), Address{});
    // A bulk dump's address lies in bytes 8 to 10, behind the two count bytes, so it needs 11
    // bytes. The given length of 10 decides, although the buffer is one byte longer.
    EXPECT_EQ(CBulkDump().getAddress(10, matching.data()), Address{});
    EXPECT_EQ(CBulkDump::receivedAddress(10, matching.data()), Address{});
    EXPECT_EQ(volume.getAddress(3, nullptr), Address{});
}

TEST(SysExMessagesTest, BulkDumpCountsItsDataAndKeepsItsChecksum)
{
    CBulkDump dump;
    dump.setAddress({0x0E, 0x5F, 0x00});
    for (unsigned char b : {0x10, 0x20, 0x7F})
        dump.insertData(b);
    // Thirteen bytes without data plus three. The byte count is 4 + 3 = 7, held in bytes 5 and 6.
    ASSERT_EQ(dump.size(), 16);
    EXPECT_EQ(dump.getByteCount(), 7);
    EXPECT_EQ(dump.at(5), 0x00);
    EXPECT_EQ(dump.at(6), 0x07);
    const unsigned sum = 0x00 + 0x0E + 0x5F + 0x00 + 0x10 + 0x20 + 0x7F;
    // The sum is 0x11C, its low seven bits 0x1C, and the checksum so 0x64. No updateCheckSum() was
    // called: insertData() keeps count and checksum current by itself.
    EXPECT_EQ(dump.at(14), (0u - sum) & 0x7F);
    EXPECT_EQ(dump.at(15), 0xF7);
    const Bytes bytes = dump.bytes();
    EXPECT_TRUE(CBulkDump::testCheckSum(lengthOf(bytes), bytes.data()));
    Bytes damaged = bytes;
    // Byte 12 is the second data byte. Flipping its lowest bit turns 0x20 into 0x21, which shifts
    // the sum by one.
    damaged[12] ^= 1;
    EXPECT_FALSE(CBulkDump::testCheckSum(lengthOf(damaged), damaged.data()));

    // The count is split into two seven-bit halves: one more than 127 carries into the high byte,
    // giving 01 00 for 128. insertData() adds to the count as it stands and does not recount the
    // data, of which there are only four bytes here.
    dump.setByteCount(127);
    dump.insertData(0);
    EXPECT_EQ(dump.at(5), 0x01);
    EXPECT_EQ(dump.at(6), 0x00);
}

TEST(SysExMessagesTest, ShortChecksumMessagesAreSafe)
{
    const Bytes tiny = {0xF0, 0x00, 0xF7};
    EXPECT_TRUE(CBulkDump::testCheckSum(lengthOf(tiny), tiny.data())); // below 10 bytes the sum is 0
    // One byte leaves no place for a checksum before the end, and the next call has no bytes at
    // all; both must fail without reading outside the message.
    EXPECT_FALSE(CBulkDump::testCheckSum(1, tiny.data()));
    EXPECT_FALSE(CBulkDump::testCheckSum(0, nullptr));
}

TEST(SysExMessagesTest, BulkDumpKindRefusesTheEditorIdentifier)
{
    const CBulkDump dump;
    Bytes received = dump.bytes();
    received[2] = 0x05;
    EXPECT_TRUE(dump.compareMessageKind(lengthOf(received), received.data()));
    // In a dump this identifier byte comes after the two count bytes, at index 7. Parameter
    // changes accept a 1 in their identifier byte, dumps do not.
    received[7] = 0x01;
    EXPECT_FALSE(dump.compareMessageKind(lengthOf(received), received.data()));
    EXPECT_FALSE(dump.compareMessageKind(12, received.data()));
}

TEST(SysExMessagesTest, ReceivedDumpsAreClassifiedByTheirAddress)
{
    // Builds the smallest dump, 13 bytes with no data.
    auto dumpAt = [](Address address) {
        CBulkDump dump;
        dump.setAddress(address);
        dump.updateCheckSum();
        return dump.bytes();
    };
    struct Case {
        const char* name;
        Bytes message;
        // The last four flags narrow down bulk: they are true only in rows where bulk is true too.
        bool bulk, system, favorite, footer, file;
    };
    Bytes withData = dumpAt({0x0F, 0x30, 0x00});
    // Inserted ahead of the checksum, with the count raised from 4 to 5 to match. A zero byte adds
    // nothing to the sum, so the checksum stays right and the data byte alone keeps this from
    // being a footer.
    withData.insert(withData.begin() + 11, 0x00);
    withData[6] = 5;
    const Case cases[] = {
        {"master volume block", dumpAt({0, 0, 0}), true, false, false, false, false},
        {"quick setup table 6", dumpAt({0, 0x55, 0}), true, true, false, false, false},
        {"master EQ", dumpAt(kSystemMasterEQAdrs), true, true, false, false, false},
        {"favourite flags", dumpAt(kDrumVoiceUserAdrs), true, false, true, false, false},
        {"edit buffer footer", dumpAt(kEditBufferFooterAdrs), true, false, false, true, false},
        {"footer address with data", withData, true, false, false, false, false},
        {"file dump", dumpAt({0x0C, 0, 0}), true, false, false, false, true},
        {"parameter change", CParameterChange().bytes(), false, false, false, false, false},
        {"twelve bytes", Bytes(12, 0xF0), false, false, false, false, false},
    };
    for (const Case& c : cases) {
        const int length = lengthOf(c.message);
        EXPECT_EQ(CBulkDump::isBulkDump(length, c.message.data()), c.bulk) << c.name;
        EXPECT_EQ(CBulkDump::isSystemBulkDump(length, c.message.data()), c.system) << c.name;
        // The static and the member function must agree on rows that are no bulk dump as well,
        // including the one too short to hold a whole dump.
        EXPECT_EQ(CBulkDump::receivedAddress(length, c.message.data()), CBulkDump().getAddress(length, c.message.data()))
            << c.name;
        EXPECT_EQ(CBulkDump::isFavoriteFlagDump(length, c.message.data()), c.favorite) << c.name;
        EXPECT_EQ(CBulkDump::isFooter(length, c.message.data()), c.footer) << c.name;
        EXPECT_EQ(CBulkDump::isFileDump(length, c.message.data()), c.file) << c.name;
    }
    EXPECT_FALSE(CBulkDump::isBulkDump(13, nullptr));
}

TEST(SysExMessagesTest, AcknowledgeIsExactlyFiveBytes)
{
    struct Case {
        Bytes message;
        bool acknowledge;
    };
    // The third byte needs a high half of 6 and may have any device in the low half, so 0x60 and
    // 0x6A pass and 0x50 fails. With six bytes the first five still match, but the length must be
    // exactly five.
    const Case cases[] = {
        {{0xF0, MM, 0x60, 0x02, 0xF7}, true},
        {{0xF0, MM, 0x6A, 0x02, 0xF7}, true},
        {{0xF0, MM, 0x60, 0x02, 0xF7, 0x00}, false},
        {{0xF0, MM, 0x60, 0x02}, false},
        {{0xF0, MM, 0x50, 0x02, 0xF7}, false},
        {{0xF0, MM, 0x60, 0x03, 0xF7}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAcknowledge::isAcknowledge(lengthOf(c.message), c.message.data()), c.acknowledge);
}

TEST(SysExMessagesTest, AddressesCompareAllTheirParts)
{
    EXPECT_EQ(kHasBulkTypeDrumVoiceDataAdrs.getAddress(), kStoreToFlashAdrs);
    EXPECT_EQ(AddressHasBulktype().getBulkType(), Bulk_vst_kelta_keltb::kPlainAddress);
    // The same address with another bulk type is not equal: both parts count.
    EXPECT_NE(kVoiceNormalDataAdrs,
              AddressHasBulktype(kVoiceNormalDataAdrs.getAddress(), Bulk_vst_kelta_keltb::kCurrentMulti));
    AddressHasBulktype moved = kMultiDataAdrs;
    // Replaces the address only; the bulk type taken over from kMultiDataAdrs stays.
    moved.setAddress(kVoiceDrumDataAdrs.getAddress());
    EXPECT_EQ(moved.getBulkType(), Bulk_vst_kelta_keltb::kCurrentMulti);
    EXPECT_NE(kMuteAdrs, kSoloAdrs);
    // The direction is part of the comparison: the same address sent the other way, as in the next
    // line, is unequal.
    EXPECT_EQ((SSendAdrs{kMuteAdrs, kInstrumentToComputer}), (SSendAdrs{kMuteAdrs, kInstrumentToComputer}));
    EXPECT_NE((SSendAdrs{kMuteAdrs, kInstrumentToComputer}), (SSendAdrs{kMuteAdrs, kComputerToInstrument}));
}
