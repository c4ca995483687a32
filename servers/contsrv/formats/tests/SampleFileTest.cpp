/*
 * Checks the WAV and AIFF readers and writers at the level of bytes: chunk sizes, rates, loops,
 * tuning, byte order and damaged input. Most tests write a file with writeFile(), look at its
 * bytes, and open it again to see that the getters give back what was set. The others put chunks
 * together by hand, with odd sizes, false counts or cut ends, to pin down what the readers accept.
 * Result codes matter throughout: a writer reports missing trailing chunks although the image is
 * written, and a reader reports a file cut short.
 */
#include "servers/contsrv/formats/AifFile.h"
#include "servers/contsrv/formats/FineTune.h"
#include "servers/contsrv/formats/WavFile.h"
#include "servers/contsrv/formats/tests/StoreFixture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <numeric>

using namespace ContSrv_vst_kelta_keltb;

namespace {

using Bytes = std::vector<unsigned char>;

uint32_t le32(const Bytes& bytes, size_t at)
{
    // Needs four bytes from `at` on. The top byte is widened to unsigned first, since shifting
    // 0x80 or more by 24 would overflow an int.
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | uint32_t(bytes[at + 3]) << 24;
}

uint32_t be32(const Bytes& bytes, size_t at)
{
    return uint32_t(bytes[at]) << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
}

std::vector<int16_t> ramp(size_t samples)
{
    std::vector<int16_t> values(samples);
    // Starts below zero so that both signs occur: 200 samples run from -500 to -301, and 2000 run
    // up to 1499.
    std::iota(values.begin(), values.end(), int16_t(-500));
    return values;
}

class SampleFileTest : public StoreFixture {
protected:
    // Writes a 16-bit file of `frames` frames from a little-endian buffer.
    template <typename SampleFile>
    uint32_t writeFile(const std::string& name, uint16_t channels, uint32_t rate, uint32_t frames,
                       const std::function<void(SampleFile&)>& extra = {})
    {
        // The order counts: format first, then the length, then initImageReadWrite, then the
        // image. The file closes on return, so callers can look at the finished bytes at once.
        SampleFile file(path(name).c_str(), OpenMode_Write);
        file.setSampleBlockCount(channels);
        file.setBitsPerSample(16);
        file.setSampleRate(rate);
        // Runs before the image is written, so that the loop, note or level it sets can go into
        // the chunks behind the image.
        if (extra)
            extra(file);
        file.setSampleLength(frames);
        file.initImageReadWrite();
        std::vector<int16_t> samples = ramp(size_t(frames) * channels);
        size_t length = samples.size() * 2;
        return file.writeImage(samples.data(), length, Endian::Little);
    }
};

TEST_F(SampleFileTest, WavSizesWithAndWithoutInstrumentChunks)
{
    // Without "inst" the writer stops after the image and says so.
    ASSERT_EQ(writeFile<WavFile>("plain.wav", 2, 44100, 1000), ContRes_DoNothing);
    Bytes bytes = content("plain.wav");
    // 12 bytes of RIFF header, 24 of "fmt ", 8 of "data" header and 4000 of image. The RIFF size
    // leaves out its own first 8 bytes, hence 4036.
    EXPECT_EQ(bytes.size(), 4044u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    EXPECT_EQ(le32(bytes, 4), 4036u);
    // Bytes per second: 44100 frames of 4 bytes. The frame size itself is at offset 32.
    EXPECT_EQ(le32(bytes, 28), 176400u);
    EXPECT_EQ(bytes[32], 4);
    EXPECT_EQ(le32(bytes, 40), 4000u);

    const auto withLoop = [](WavFile& file) {
        file.setCenterNote(62);
        file.setLoopType(GenericWaveFile::LoopType_Forward);
        file.setLoopStartPoint(10);
        file.setLoopEndPoint(900);
    };
    ASSERT_EQ(writeFile<WavFile>("loop.wav", 2, 44100, 1000, withLoop), ContRes_Success);
    bytes = content("loop.wav");
    EXPECT_EQ(le32(bytes, 4), 4120u);
    // The trailers add 84 bytes to 4044: "inst" takes 8 + 7 and a pad byte, "smpl" takes 8 + 36
    // and 24 for its one loop.
    EXPECT_EQ(bytes.size(), 4128u);

    WavFile file(path("loop.wav").c_str(), OpenMode_Read);
    EXPECT_TRUE(file.isLoadableFormat());
    EXPECT_EQ(file.getSampleLength(), 1000u);
    EXPECT_EQ(file.getCenterNote(), 62);
    EXPECT_EQ(file.getLoopType(), GenericWaveFile::LoopType_Forward);
    EXPECT_EQ(file.getLoopStartPoint(), 10u);
    EXPECT_EQ(file.getLoopEndPoint(), 900u);
}

TEST_F(SampleFileTest, WavWriteNeedsItsLeadingChunksAndReportsMissingTrailers)
{
    {
        WavFile file(path("nofmt.wav").c_str(), OpenMode_Write);
        file.setSampleLength(10);
        file.initImageReadWrite();
        int16_t samples[10] = {};
        size_t length = sizeof samples;
        // No channel count, sample size or rate was set, so there is no format to write ahead of
        // the image and no byte of it is taken.
        EXPECT_EQ(file.writeImage(samples, length, Endian::Little), ContRes_DoNothing);
        EXPECT_EQ(length, 0u);
    }
    // Setting a loop type, even none, does not bring in instrument data, so the writer still
    // reports a missing trailer.
    const auto samplerOnly = [](WavFile& file) { file.setLoopType(GenericWaveFile::LoopType_None); };
    EXPECT_EQ(writeFile<WavFile>("noinst.wav", 1, 8000, 10, samplerOnly), ContRes_DoNothing);
    // The header and ten 2-byte samples, with no trailing chunk behind them.
    EXPECT_EQ(content("noinst.wav").size(), 44u + 20u);
}

TEST_F(SampleFileTest, WavLevelsAndTuning)
{
    const auto tuned = [](WavFile& file) {
        file.setVolume(100);
        file.setFineTune(95);
    };
    writeFile<WavFile>("tuned.wav", 1, 8000, 4, tuned);
    WavFile file(path("tuned.wav").c_str(), OpenMode_Read);
    // The gain is a signed byte, so the cast is needed to see it as negative.
    EXPECT_EQ(static_cast<int8_t>(file.getInstrumentChunk().gain), -20);
    EXPECT_EQ(file.getVolume(), 100);
    EXPECT_EQ(file.getInstrumentChunk().fineTune, 50);
    EXPECT_EQ(file.getFineTune(), 95);
    EXPECT_EQ(file.getPan(), 64);

    // Fine tune runs from 32 to 95 with 64 in the middle, for cents from -50 to 50. Cents outside
    // are limited: -51 gives 32, just as -50 does. The 64 steps cover 101 cents, so neighbouring
    // cents can share a step and not each cent value comes back exactly.
    const struct {
        int8_t cents;
        uint8_t fine;
    } fromCent[] = {{0, 64}, {-51, 32}, {-50, 32}, {50, 95}, {49, 94}, {-1, 63}};
    for (const auto& c : fromCent)
        EXPECT_EQ(FineTune::fromCent(c.cents), c.fine) << int(c.cents);
    // The other way also takes the nearest end for values outside 32 to 95: 0 gives -50 and 200
    // gives 50.
    const struct {
        uint8_t fine;
        int8_t cents;
    } toCent[] = {{64, 0}, {0, -50}, {32, -50}, {33, -49}, {63, -1}, {95, 50}, {200, 50}};
    for (const auto& c : toCent)
        EXPECT_EQ(FineTune::toCent(c.fine), c.cents) << int(c.fine);
    EXPECT_EQ(FineTune::mCentTable[2], -47);
}

TEST_F(SampleFileTest, AiffRateBytesAndSizes)
{
    // Sign and exponent in two bytes, then the mantissa with its top bit set. Exponent 0x400E
    // leaves 0xAC44 as 44100. One more doubles: 0x400F with 0xBB80 (48000) is 96000, and 0x4010 is
    // 192000. One less halves: 0x400D with 0xAC44 is 22050.
    const struct {
        uint32_t rate;
        Bytes bytes;
    } rates[] = {
        {44100, {0x40, 0x0E, 0xAC, 0x44, 0, 0, 0, 0, 0, 0}},
        {96000, {0x40, 0x0F, 0xBB, 0x80, 0, 0, 0, 0, 0, 0}},
        {192000, {0x40, 0x10, 0xBB, 0x80, 0, 0, 0, 0, 0, 0}},
        {22050, {0x40, 0x0D, 0xAC, 0x44, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : rates) {
        ASSERT_EQ(writeFile<AifFile>("rate.aif", 1, c.rate, 1000), ContRes_DoNothing);
        const Bytes bytes = content("rate.aif");
        // The rate lies behind the 12-byte form header, the 8-byte chunk header, and the channels,
        // frames and bits, which take 2, 4 and 2 bytes.
        EXPECT_EQ(Bytes(bytes.begin() + 28, bytes.begin() + 38), c.bytes) << c.rate;
        EXPECT_EQ(be32(bytes, 4), 2046u);
        // The sound chunk counts 8 bytes of offset and block size besides the 2000 of image.
        EXPECT_EQ(be32(bytes, 42), 2008u);
        AifFile file(path("rate.aif").c_str(), OpenMode_Read);
        EXPECT_EQ(file.getSampleRate(), c.rate);
        File::remove(path("rate.aif").c_str());
    }
    // An unnormalised rate as older writers store it reads the same.
    ExtendedRate::Bytes legacy{0x40, 0x0E, 0x56, 0x22};
    EXPECT_EQ(ExtendedRate::decode(legacy), 22050u);

    const auto withLoop = [](AifFile& file) {
        file.setLoopType(GenericWaveFile::LoopType_Forward);
        file.setLoopStartPoint(5);
        file.setLoopEndPoint(700);
    };
    ASSERT_EQ(writeFile<AifFile>("loop.aif", 1, 44100, 1000, withLoop), ContRes_Success);
    const Bytes bytes = content("loop.aif");
    // 70 bytes more than the 2046 of the same file without a loop, for the chunks behind the
    // image.
    EXPECT_EQ(be32(bytes, 4), 2116u);
    AifFile file(path("loop.aif").c_str(), OpenMode_Read);
    EXPECT_EQ(file.getLoopType(), GenericWaveFile::LoopType_Forward);
    EXPECT_EQ(file.getLoopStartPoint(), 5u);
    EXPECT_EQ(file.getLoopEndPoint(), 700u);
    // Neither value was set, so these are the defaults that reach the file together with the loop.
    EXPECT_EQ(file.getVelocityLow(), 1);
    EXPECT_EQ(file.getCenterNote(), 64);
}

TEST_F(SampleFileTest, ImagesConvertToTheCallersByteOrder)
{
    writeFile<WavFile>("image.wav", 2, 8000, 100);
    writeFile<AifFile>("image.aif", 2, 8000, 100);
    const std::vector<int16_t> expected = ramp(200);
    for (const char* name : {"image.wav", "image.aif"}) {
        const bool aiff = std::strstr(name, ".aif");
        std::unique_ptr<GenericWaveFile> file;
        if (aiff)
            file = std::make_unique<AifFile>(path(name).c_str(), OpenMode_Read);
        else
            file = std::make_unique<WavFile>(path(name).c_str(), OpenMode_Read);
        file->initImageReadWrite();
        std::vector<int16_t> samples(200);
        // Seven bytes hold three whole samples and a half, so six are given and the position stays
        // on a sample boundary.
        size_t length = 3 * 2 + 1;
        // Whole samples only, in pieces.
        ASSERT_EQ(file->readImage(samples.data(), length, Endian::Little), ContRes_Success);
        EXPECT_EQ(length, 6u);
        length = 400;
        // The image has 400 bytes and 6 are read, so the reader must cut this request to 394. That
        // is also all the room left in the vector.
        ASSERT_EQ(file->readImage(samples.data() + 3, length, Endian::Little), ContRes_Success);
        EXPECT_EQ(length, 394u);
        EXPECT_EQ(samples, expected) << name;

        // Positions count frames: the last of 100 stereo frames holds samples 198 and 199.
        ASSERT_EQ(file->seekImage(99), ContRes_Success);
        int16_t last[2] = {};
        length = sizeof last;
        ASSERT_EQ(file->readImageForPlay(last, length, Endian::Big), ContRes_Success);
        // The bytes were asked for in big-endian order, so on a little-endian host the value has
        // to be swapped back before comparing.
        EXPECT_EQ(int16_t(__builtin_bswap16(last[1])), expected[199]) << name;
        // Seeking past the end is no error. The read that follows succeeds too and reports the end
        // with a length of 0.
        EXPECT_EQ(file->seekImage(5000), ContRes_Success);
        length = sizeof last;
        EXPECT_EQ(file->readImageForPlay(last, length, Endian::Little), ContRes_Success);
        EXPECT_EQ(length, 0u);
    }
}

TEST_F(SampleFileTest, MalformedFilesNeverReadOutside)
{
    writeFile<WavFile>("good.wav", 1, 8000, 50);
    const Bytes good = content("good.wav");
    // Overwrites four bytes in the host's order, which is the file's order on a little-endian
    // host. A patch at 32 covers two 16-bit fields, the frame size and the bits per sample.
    const auto patched = [&](size_t at, uint32_t value) {
        Bytes bytes = good;
        std::memcpy(bytes.data() + at, &value, 4);
        return bytes;
    };
    // A chunk that runs past the end of the file is a file cut short: the
    // open says so. A header without chunks and a few stray bytes behind the
    // last chunk are no such failure.
    Bytes trailing = good;
    // Seven bytes are one short of a chunk header, so no chunk starts here.
    trailing.insert(trailing.end(), {'j', 'u', 'n', 'k', 0, 0, 0});
    const struct {
        const char* what;
        Bytes bytes;
        uint32_t opened;
    } cases[] = {
        {"data size beyond the file", patched(40, 0x7FFFFFF0), ContRes_BadFileFormat},
        {"format size beyond the file", patched(16, 0xFFFFFFF0), ContRes_BadFileFormat},
        {"truncated image", Bytes(good.begin(), good.begin() + 60), ContRes_BadFileFormat},
        {"header only", Bytes(good.begin(), good.begin() + 12), ContRes_Success},
        {"short", Bytes(good.begin(), good.begin() + 7), ContRes_ReadError},
        {"zero bits", patched(32, 0), ContRes_Success},
        {"stray bytes behind the image", trailing, ContRes_Success},
    };
    for (const auto& c : cases) {
        put("bad.wav", c.bytes);
        WavFile file(path("bad.wav").c_str(), OpenMode_Read);
        EXPECT_EQ(file.result(), c.opened) << c.what;
        file.initImageReadWrite();
        std::vector<unsigned char> image(256);
        // The buffer is larger than each of these files, so the length that comes back is limited
        // by the file and not by the room given.
        size_t length = image.size();
        const uint32_t code = file.readImage(image.data(), length, Endian::Little);
        EXPECT_LE(length, c.bytes.size()) << c.what;
        if (code != ContRes_Success) {
            // A caller may go by the length alone, so a failed read must not leave the size of the
            // buffer in it.
            EXPECT_EQ(length, 0u) << c.what;
        }
        File::remove(path("bad.wav").c_str());
    }
}

TEST_F(SampleFileTest, TruncatedImagesAreBadFiles)
{
    // The image chunk claims more bytes than the file holds: reading or
    // seeking the image reports a bad file instead of an empty image.
    writeFile<WavFile>("full.wav", 1, 8000, 50);
    writeFile<AifFile>("full.aif", 1, 8000, 50);
    for (const char* name : {"full.wav", "full.aif"}) {
        const Bytes full = content(name);
        // 70 bytes end inside both images: the WAV image starts at 44 and keeps 26 of its 100
        // bytes, the AIFF image starts at 54 and keeps 16.
        put("cut", Bytes(full.begin(), full.begin() + 70));
        std::unique_ptr<GenericWaveFile> file;
        if (std::strstr(name, ".aif"))
            file = std::make_unique<AifFile>(path("cut").c_str(), OpenMode_Read);
        else
            file = std::make_unique<WavFile>(path("cut").c_str(), OpenMode_Read);
        file->initImageReadWrite();
        std::vector<unsigned char> image(256);
        size_t length = image.size();
        EXPECT_EQ(file->readImage(image.data(), length, Endian::Little), ContRes_BadFileFormat) << name;
        EXPECT_EQ(length, 0u) << name;
        EXPECT_EQ(file->seekImage(1), ContRes_BadFileFormat) << name;
        File::remove(path("cut").c_str());
    }
}

TEST_F(SampleFileTest, OddChunksPadAndSeveralLoops)
{
    // RIFF with an odd "note" chunk (pad byte), "fmt " of 18 bytes, a 7-byte
    // "inst" and a "smpl" with two loops; the first loop is used.
    Bytes bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    const auto chunk = [&](const char* id, Bytes body) {
        bytes.insert(bytes.end(), id, id + 4);
        // The size written is that of the body without the pad byte, as RIFF has it; the reader
        // must add the pad byte itself to find the next chunk.
        const uint32_t size = body.size();
        bytes.insert(bytes.end(), reinterpret_cast<const unsigned char*>(&size),
                     reinterpret_cast<const unsigned char*>(&size) + 4);
        bytes.insert(bytes.end(), body.begin(), body.end());
        if (size % 2)
            bytes.push_back(0);
    };
    const auto words = [](std::initializer_list<uint32_t> values) {
        Bytes body;
        for (uint32_t value : values)
            body.insert(body.end(), reinterpret_cast<const unsigned char*>(&value),
                        reinterpret_cast<const unsigned char*>(&value) + 4);
        return body;
    };
    chunk("note", Bytes{'a', 'b', 'c'});
    // PCM, one channel, 0x1F40 = 8000 frames and 0x3E80 = 16000 bytes per second, 2-byte frames of
    // 16 bits, and an empty 2-byte extension.
    chunk("fmt ", Bytes{1, 0, 1, 0, 0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0, 2, 0, 16, 0, 0, 0});
    chunk("inst", Bytes{61, 0, 0, 10, 100, 1, 127});
    // Nine words of header, with the loop count 2 in the eighth, then six words for each loop: the
    // first runs from 4 to 8, the second from 1 to 3. The note 60 here differs from the 61 in
    // "inst", so the check below shows that "inst" wins.
    chunk("smpl", words({0, 0, 0, 60, 0, 0, 0, 2, 0, 1, 0, 4, 8, 0, 0, 2, 0, 1, 3, 0, 0}));
    // Comes last, so the reader must find the instrument chunks ahead of the image as well as
    // behind it.
    chunk("data", Bytes(20, 0));
    put("odd.wav", bytes);

    WavFile file(path("odd.wav").c_str(), OpenMode_Read);
    EXPECT_EQ(file.getSampleRate(), 8000u);
    EXPECT_EQ(file.getSampleLength(), 10u);
    EXPECT_EQ(file.getCenterNote(), 61);
    EXPECT_EQ(file.getNoteHigh(), 100);
    EXPECT_EQ(file.getLoopType(), GenericWaveFile::LoopType_Forward);
    EXPECT_EQ(file.getLoopStartPoint(), 4u);
    EXPECT_EQ(file.getLoopEndPoint(), 8u);
}

TEST_F(SampleFileTest, AiffMarkersWithCountedNames)
{
    // "ANNO" of odd size (pad byte), three markers with names of odd and even
    // length; the sustain loop uses the first two.
    Bytes bytes{'F', 'O', 'R', 'M', 0, 0, 0, 0, 'A', 'I', 'F', 'F'};
    const auto chunk = [&](const char* id, const Bytes& body) {
        bytes.insert(bytes.end(), id, id + 4);
        const uint32_t size = body.size();
        // AIFF sizes are big-endian, so the bytes go out from the highest down.
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes.push_back(static_cast<unsigned char>(size >> shift));
        bytes.insert(bytes.end(), body.begin(), body.end());
        if (size % 2)
            bytes.push_back(0);
    };
    chunk("ANNO", Bytes{'x'});
    chunk("COMM", Bytes{0, 1, 0, 0, 0, 10, 0, 16, 0x40, 0x0E, 0xAC, 0x44, 0, 0, 0, 0, 0, 0});
    // The count byte and the name together are padded to an even size: 1 + 3 needs nothing, 1 + 2
    // needs one byte. Missing that pad would put the third marker one byte off.
    chunk("MARK", Bytes{0, 3,                               // three markers
                        0, 1, 0, 0, 0, 2, 3, 'a', 'b', 'c', // odd name: no pad
                        0, 2, 0, 0, 0, 7, 2, 'd', 'e', 0,   // even name: pad
                        0, 3, 0, 0, 0, 9, 0, 0});
    // Bytes 8 to 13 are the sustain loop: play mode 1, begin marker 1 and end marker 2. These are
    // marker IDs, so the loop points come from the markers' positions, 2 and 7.
    chunk("INST", Bytes{60, 0, 0, 127, 1, 127, 0, 0, 0, 1, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0});
    chunk("SSND", Bytes(8 + 20, 0));
    put("markers.aif", bytes);

    AifFile file(path("markers.aif").c_str(), OpenMode_Read);
    EXPECT_EQ(file.getSampleRate(), 44100u);
    EXPECT_EQ(file.getSampleLength(), 10u);
    // The chunk's 28 bytes less the 8 for offset and block size.
    EXPECT_EQ(file.getImageDataSize(), 20u);
    EXPECT_EQ(file.getLoopType(), GenericWaveFile::LoopType_Forward);
    EXPECT_EQ(file.getLoopStartPoint(), 2u);
    EXPECT_EQ(file.getLoopEndPoint(), 7u);
}

TEST_F(SampleFileTest, AiffLengthIsLimitedToTheSoundDataPresent)
{
    // "COMM" counts the frames; "SSND" holds them. A count beyond the data
    // present must not size a buffer.
    const struct {
        uint16_t channels;
        uint32_t frames;
        uint16_t bits;
        uint32_t imageBytes;
        uint32_t length;
    } cases[] = {
        {1, 0x80000000, 16, 4000, 2000}, {2, 0xFFFFFFFF, 16, 4000, 1000}, {1, 10, 16, 4000, 10},
        {2, 1000, 8, 2000, 1000},        {1, 50, 0, 100, 0},
    };
    for (const auto& c : cases) {
        Bytes bytes{'F', 'O', 'R', 'M', 0, 0, 0, 0, 'A', 'I', 'F', 'F', 'C', 'O', 'M', 'M', 0, 0, 0, 18};
        // Appends the lowest `width` bytes of the value, highest first; the fields here are 2 or 4
        // bytes wide.
        const auto be = [&](uint32_t value, int width) {
            for (int shift = 8 * (width - 1); shift >= 0; shift -= 8)
                bytes.push_back(static_cast<unsigned char>(value >> shift));
        };
        be(c.channels, 2);
        be(c.frames, 4);
        be(c.bits, 2);
        bytes.insert(bytes.end(), {0x40, 0x0E, 0xAC, 0x44, 0, 0, 0, 0, 0, 0});
        bytes.insert(bytes.end(), {'S', 'S', 'N', 'D'});
        be(8 + c.imageBytes, 4);
        // Zeros for offset and block size and for the image, so that the chunk's size is true and
        // the frame count is the one false claim.
        bytes.resize(bytes.size() + 8 + c.imageBytes);
        put("long.aif", bytes);

        AifFile file(path("long.aif").c_str(), OpenMode_Read);
        EXPECT_EQ(file.result(), ContRes_Success) << c.frames;
        EXPECT_EQ(file.getSampleLength(), c.length) << c.frames;
        // A caller that sizes its buffer by the reported length never asks for more than the file
        // holds.
        EXPECT_LE(file.getImageBufferSize(file.getSampleLength()), c.imageBytes) << c.frames;
        File::remove(path("long.aif").c_str());
    }
}

} // namespace
