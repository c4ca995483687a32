/*
 * Checks the byte layout `Data` writes, its limits when reading and its refusal to write in read
 * mode, then reads such a buffer through `MemFile`. Expected payloads are spelled out byte by
 * byte, so a change of encoding or byte order shows up here.
 */
#include "servers/contsrv/files/Data.h"
#include "servers/contsrv/files/ContConstants.h"
#include "servers/contsrv/files/MemFile.h"

#include <gtest/gtest.h>

#include <vector>

using namespace ContSrv_vst_kelta_keltb;

namespace {

std::vector<unsigned char> payloadOf(const Data& data)
{
    return std::vector<unsigned char>(data.payload(), data.payload() + data.payloadSize());
}

// Seven bits go into each byte, highest group first, with the top bit set on every byte but the
// last. So 128 becomes 0x81 0x00, 0x3FFF just fits two bytes, and 32 one-bits need five, the first
// with four of them.
TEST(DataTest, VariableLengthEncodings)
{
    const struct {
        uint32_t value;
        std::vector<unsigned char> bytes;
    } cases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x81, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0xFFFFFFFF, {0x8F, 0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& c : cases) {
        Data data(OpenMode_Write, 0);
        EXPECT_EQ(data.writeVarData(c.value), c.bytes.size()) << c.value;
        EXPECT_EQ(payloadOf(data), c.bytes) << c.value;
    }
}

TEST(DataTest, NumbersAreBigEndian)
{
    Data data(OpenMode_Write, 4);
    const uint16_t shorts[] = {0x1234};
    const uint32_t words[] = {0xA1B2C3D4};
    EXPECT_EQ(data.write(shorts, 1), 1u);
    EXPECT_EQ(data.write(words, 1), 1u);
    // An `unsigned long` is written as its low 32 bits, so the upper half 0x11223344 does not
    // appear below. The payload also outgrows the 4 bytes asked for at construction.
    EXPECT_EQ(data.write(0x1122334455667788ul), 1u);
    EXPECT_EQ(data.write("abc", Data::TextWithNul), 4u);
    EXPECT_EQ(payloadOf(data), (std::vector<unsigned char>{0x12, 0x34, 0xA1, 0xB2, 0xC3, 0xD4, 0x55, 0x66,
                                                           0x77, 0x88, 'a', 'b', 'c', 0}));
    // A count of zero writes nothing, text included; it does not stand for "up to the terminator"
    // as `TextWithNul` does.
    EXPECT_EQ(data.write(words, 0), 0u);
    EXPECT_EQ(data.write("abc", 0), 0u);

    // Two bytes of the short and four of the word come first, so offset 6 is where the `unsigned
    // long` starts. It reads back as the 32 bits that were stored.
    ASSERT_TRUE(data.seekPayload(6));
    unsigned long value = 0;
    EXPECT_EQ(data.read(value), 1u);
    EXPECT_EQ(value, 0x55667788ul);
}

TEST(DataTest, ReadsNeverPassTheEnd)
{
    Data data(OpenMode_ReadWrite, 3);
    data.payload()[0] = 1;
    data.payload()[1] = 2;
    data.payload()[2] = 3;
    uint32_t word = 0;
    // Three bytes hold no whole 32-bit word, so nothing is read and the position stays at 0.
    EXPECT_EQ(data.read(&word, 1), 0u);
    EXPECT_EQ(data.payloadPosition(), 0u);
    uint16_t shorts[2] = {};
    // One whole short fits and the second does not, so a single odd byte is left. The byte read at
    // the end asks for four and gets that one.
    EXPECT_EQ(data.read(shorts, 2), 1u);
    EXPECT_EQ(shorts[0], 0x0102);
    EXPECT_EQ(data.payloadPosition(), 2u);
    unsigned long value = 0;
    EXPECT_EQ(data.read(value), 0u);
    unsigned char bytes[4];
    EXPECT_EQ(data.read(bytes, 4), 1u);
}

TEST(DataTest, ReadModeRefusesWrites)
{
    Data data(OpenMode_Read, 2);
    const uint32_t word = 1;
    const uint16_t half = 1;
    const unsigned char byte = 1;
    EXPECT_EQ(data.write(&word, 1), 0u);
    EXPECT_EQ(data.write(&half, 1), 0u);
    EXPECT_EQ(data.write(&byte, 1), 0u);
    EXPECT_EQ(data.write(7ul), 0u);
    EXPECT_EQ(data.writeVarData(5), 0u);
    // The refused writes moved neither the size nor the position.
    EXPECT_EQ(data.payloadSize(), 2u);
    EXPECT_EQ(data.payloadPosition(), 0u);
}

TEST(MemFileTest, MakeDataAndSixtyFourBitReads)
{
    Data source(OpenMode_Write, 0);
    const uint32_t words[] = {0x01020304, 0x05060708, 0x0A0B0C0D};
    source.write(words, 3);
    source.seekPayload(0);

    MemFile file(source, OpenMode_Read);
    unsigned long values[2] = {};
    // The buffer has 12 bytes: one 64-bit value and half of another.
    EXPECT_EQ(file.fread<unsigned long>(values, 2), 1u);
    EXPECT_EQ(values[0], 0x0102030405060708ul);
    EXPECT_EQ(file.result(), ContRes_ReadError);

    // Payload bytes 9 and 10 lie in the third word, 0A 0B 0C 0D at bytes 8 to 11. One byte is left
    // afterwards, so asking for two more from there fails.
    auto part = file.makeData<Data>(2, 9, 0);
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(payloadOf(*part), (std::vector<unsigned char>{0x0B, 0x0C}));
    EXPECT_EQ(file.makeData<Data>(2, 0, 1), nullptr);
    EXPECT_EQ(file.result(), ContRes_BadFileFormat);
    EXPECT_EQ(file.makeData<Data>(1, -1, 0), nullptr);
}

} // namespace
