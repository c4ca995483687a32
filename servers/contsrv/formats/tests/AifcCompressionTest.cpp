/*
 * Builds small AIFF and AIFF-C images byte by byte and checks which compression types the reader
 * takes. The put helpers append big-endian fields to a byte vector, aifc() nests them into chunks,
 * and the test stores each image, opens it and reads it back. Refused types end after the checks
 * on the result code and isLoadableFormat(); accepted ones go on to have their samples read.
 */
#include "servers/contsrv/formats/AifFile.h"
#include "servers/contsrv/formats/tests/StoreFixture.h"

#include <string>
#include <vector>

using namespace ContSrv_vst_kelta_keltb;

namespace {

void put32(std::vector<unsigned char>& bytes, uint32_t value)
{
    for (int i = 3; i >= 0; --i)
        bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

void put16(std::vector<unsigned char>& bytes, uint16_t value)
{
    bytes.push_back(static_cast<unsigned char>(value >> 8));
    bytes.push_back(static_cast<unsigned char>(value));
}

void putId(std::vector<unsigned char>& bytes, const std::string& id)
{
    bytes.insert(bytes.end(), id.begin(), id.end());
}

// A mono 16-bit file of two frames whose image bytes are 01 02 03 04: an
// AIFF-C file with the given compression type, or a plain AIFF without one.
std::vector<unsigned char> aifc(const std::string& compression)
{
    std::vector<unsigned char> common;
    put16(common, 1);
    put32(common, 2);
    put16(common, 16);
    // The rate as an 80-bit extended number: exponent 0x400E less the bias 16383 is 15, so the
    // mantissa 0xAC44 keeps its value, 44100.
    common.insert(common.end(), {0x40, 0x0E, 0xAC, 0x44, 0, 0, 0, 0, 0, 0});
    if (!compression.empty()) {
        putId(common, compression);
        common.insert(common.end(), {2, 'n', 'm', 0}); // a counted name, padded
    }
    std::vector<unsigned char> body;
    putId(body, compression.empty() ? "AIFF" : "AIFC");
    putId(body, "COMM");
    // The size follows from the bytes collected: 18 without a compression type, 26 with the type
    // and its padded name.
    put32(body, static_cast<uint32_t>(common.size()));
    body.insert(body.end(), common.begin(), common.end());
    putId(body, "SSND");
    // Eight bytes of offset and block size, both zero, and four image bytes.
    put32(body, 12);
    put32(body, 0);
    put32(body, 0);
    body.insert(body.end(), {1, 2, 3, 4});
    std::vector<unsigned char> file;
    putId(file, "FORM");
    put32(file, static_cast<uint32_t>(body.size()));
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

using AifcCompressionTest = StoreFixture;

TEST_F(AifcCompressionTest, OnlyUncompressedImagesAreRead)
{
    struct Case {
        const char* compression;
        uint32_t result;
        // The image's first sample, read as big-endian: 0 when refused.
        uint16_t firstSample;
    };
    const Case cases[] = {
        {"", ContRes_Success, 0x0102},     {"NONE", ContRes_Success, 0x0102}, {"twos", ContRes_Success, 0x0102},
        {"sowt", ContRes_Success, 0x0201}, {"ulaw", ContRes_BadFileFormat, 0}, {"alaw", ContRes_BadFileFormat, 0},
        {"fl32", ContRes_BadFileFormat, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.compression);
        put(c.compression, aifc(c.compression));
        AifFile file(path(c.compression).c_str(), OpenMode_Read, 1);
        EXPECT_EQ(file.result(), c.result);
        EXPECT_EQ(file.isLoadableFormat(), c.result == ContRes_Success);
        if (c.result != ContRes_Success)
            continue;
        EXPECT_EQ(file.getSampleLength(), 2u);
        file.initImageReadWrite();
        unsigned char image[4] = {};
        size_t length = sizeof image;
        ASSERT_EQ(file.readImage(image, length, Endian::Big), ContRes_Success);
        // For "sowt" the stored bytes 01 02 are the little-endian sample 0x0201, so a big-endian
        // read must hand out 02 01.
        EXPECT_EQ(image[0] << 8 | image[1], c.firstSample);
    }
}

} // namespace
