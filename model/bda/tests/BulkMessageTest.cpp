/*
 * Tests the free functions that frame bulk messages: splitting byte counts, computing and checking
 * checksums, and judging whether dumps and requests are well formed. The local dump helper builds
 * a valid message, which the tests then use as it is or spoil one byte at a time. Since the helper
 * calls calcCheckSum itself, the checksum rule is also pinned by literals and by an independent
 * sum.
 */
#include "model/bda/BulkMessage.h"

#include "model/cma/transmit/SysExIds.h"

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

namespace {

using namespace BDA_vst_kelta_keltb;
using Utility_vst_kelta_keltb::calcCheckSum;
using Utility_vst_kelta_keltb::isCorrectCheckSum;

// A dump of `data` to the address, with its checksum.
std::vector<unsigned char> dump(unsigned char hi, unsigned char mid, unsigned char lo, std::vector<unsigned char> data)
{
    // The count covers the data and four more bytes, the 0x00 and the address at 7 to 10. The
    // checksum and F7 are left out.
    const unsigned count = static_cast<unsigned>(data.size()) + 4;
    std::vector<unsigned char> message{0xF0, CMA_vst_kelta_keltb::sysExManufacturerId, 0x00,
                                       CMA_vst_kelta_keltb::sysExModelId1, CMA_vst_kelta_keltb::sysExModelId2,
                                       byteCountHigh(count), byteCountLow(count), 0x00, hi, mid, lo};
    message.insert(message.end(), data.begin(), data.end());
    // The checksum's place and F7 are added before calcCheckSum runs, because it takes the
    // complete message and refuses a length that disagrees with the byte count.
    message.push_back(0);
    message.push_back(0xF7);
    message[message.size() - 2] = calcCheckSum(message.data(), static_cast<unsigned>(message.size()));
    return message;
}

TEST(BulkMessage, ByteCountsTravelAsTwoSevenBitBytes)
{
    struct Case {
        unsigned dataSize;
        unsigned char high, low;
    };
    // The count is split into seven-bit halves: 448 + 4 = 452 = 3 * 128 + 68, so it travels as
    // 0x03 0x44. A size of 123 gives 127, the largest count that leaves the high byte zero.
    for (const Case& c : {Case{0, 0x00, 0x04}, Case{448, 0x03, 0x44}, Case{2560, 0x14, 0x04}, Case{123, 0x00, 0x7F}}) {
        const std::vector<unsigned char> message = dump(0x70, 0x20, 0x00, std::vector<unsigned char>(c.dataSize, 1));
        EXPECT_EQ(message[5], c.high) << c.dataSize;
        EXPECT_EQ(message[6], c.low) << c.dataSize;
        // The nine uncounted bytes are the seven before the counted range plus the checksum and
        // F7.
        EXPECT_EQ(message.size(), byteCountOf(message.data()) + 9u);
        EXPECT_TRUE(isCorrectCheckSum(message.data(), static_cast<unsigned>(message.size())));
    }
}

// For the header, 0x0E + 0x40 + 0x7F is 205, which is 77 past 128, so the checksum is 128 - 77 =
// 51, or 0x33. In the second case 5 + 123 is exactly 128 and nothing has to be added.
TEST(BulkMessage, ChecksumMakesTheCoveredBytesAMultipleOf128)
{
    // A header dump: the checksum of 00 0E 40 7F.
    EXPECT_EQ(dump(0x0E, 0x40, 0x7F, {})[11], 0x33);
    // Bytes summing to a multiple of 128 give 0.
    EXPECT_EQ(dump(0x00, 0x05, 0x00, {0x7B})[12], 0x00);
    // The covered range runs from byte 7 through the checksum and stops before F7. Here address
    // and data sum to 142, so the checksum is 114 and the total 256.
    const std::vector<unsigned char> message = dump(0x00, 0x05, 0x00, {1, 2, 3, 4, 0x7F});
    const unsigned covered = std::accumulate(message.begin() + 7, message.end() - 1, 0u);
    EXPECT_EQ(covered % 128, 0u);
}

TEST(BulkMessage, ChecksumOfAMessageWhoseLengthDisagreesIsRefused)
{
    // The message has 16 bytes, matching its count of 7 plus 9. Passing 15 makes calcCheckSum
    // return 0, which is also a possible real checksum, so 0 alone does not tell a caller that the
    // message was refused.
    std::vector<unsigned char> message = dump(0x00, 0x05, 0x00, {1, 2, 3});
    EXPECT_EQ(calcCheckSum(message.data(), static_cast<unsigned>(message.size() - 1)), 0);
    EXPECT_FALSE(isCorrectCheckSum(message.data(), static_cast<unsigned>(message.size() - 1)));
    // A byte count that puts the checksum past the end.
    message[6] = 0x7F;
    EXPECT_FALSE(isCorrectCheckSum(message.data(), static_cast<unsigned>(message.size())));
    // Built anew because byte 6 was spoiled above; now the flipped data bit is the one thing
    // wrong.
    message = dump(0x00, 0x05, 0x00, {1, 2, 3});
    message[12] ^= 1;
    EXPECT_FALSE(isCorrectCheckSum(message.data(), static_cast<unsigned>(message.size())));
    EXPECT_FALSE(isCorrectCheckSum(message.data(), 4));
}

TEST(BulkMessage, ADumpIsWellFormedOnlyWithItsFrameCountAndDataBytes)
{
    const std::vector<unsigned char> good = dump(0x00, 0x05, 0x00, {1, 2, 3});
    EXPECT_TRUE(isWellFormedDump(good.data(), static_cast<unsigned>(good.size())));

    struct Case {
        const char* what;
        unsigned at;
        unsigned char value;
    };
    // The positions refer to the 16-byte good message: 11 is the first data byte and 15 the F7.
    // Its true count is 7, so 8 and 6 are each off by one.
    for (const Case& c : {Case{"no F0", 0, 0xF1}, Case{"no F7 at the end", 15, 0x00}, Case{"8-bit data", 11, 0x81},
                          Case{"byte count one too many", 6, 0x08}, Case{"byte count one too few", 6, 0x06}}) {
        std::vector<unsigned char> bad = good;
        bad[c.at] = c.value;
        EXPECT_FALSE(isWellFormedDump(bad.data(), static_cast<unsigned>(bad.size()))) << c.what;
    }
    // Twelve bytes that agree with their own byte count of 3 are still too short.
    std::vector<unsigned char> shortDump = {0xF0, 0x7D, 0x00, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x00, 0xF7};
    EXPECT_FALSE(isWellFormedDump(shortDump.data(), 12));
    EXPECT_FALSE(isWellFormedDump(nullptr, 0));
}

TEST(BulkMessage, RequestsAreTenFramedBytes)
{
    // A request has no byte count and no checksum. Its address sits at bytes 6 to 8, and byte 2 is
    // 0x23 for device 3.
    const std::vector<unsigned char> request = makeBulkRequest(3, 0x0E, 0x7F, 0x00);
    const std::vector<unsigned char> expected{0xF0, CMA_vst_kelta_keltb::sysExManufacturerId, 0x23,
                                              CMA_vst_kelta_keltb::sysExModelId1, CMA_vst_kelta_keltb::sysExModelId2,
                                              0x00, 0x0E, 0x7F, 0x00, 0xF7};
    EXPECT_EQ(request, expected);
    EXPECT_TRUE(isWellFormedRequest(request.data(), 10));
    EXPECT_FALSE(isWellFormedRequest(request.data(), 9));
    std::vector<unsigned char> bad = request;
    // An address byte with its top bit set is refused even though the frame and length are right.
    bad[7] = 0x80;
    EXPECT_FALSE(isWellFormedRequest(bad.data(), 10));
}

} // namespace
