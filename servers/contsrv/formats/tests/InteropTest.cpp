/*
 * Exchanges sample files with sox and libsndfile in both directions and compares samples, rates,
 * channel counts and loops. The outside tools need real files while the readers and writers under
 * test use the fixture's store, so load() and save() carry the bytes between the two. A name
 * stands for the same file on both sides: path() gives its place in the store and disk() its place
 * in a temporary directory made for each test.
 */
#include "servers/contsrv/formats/AifFile.h"
#include "servers/contsrv/formats/WavFile.h"
#include "servers/contsrv/formats/tests/StoreFixture.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

using namespace ContSrv_vst_kelta_keltb;

namespace {

using Bytes = std::vector<unsigned char>;

// Sample files exchanged with tools written elsewhere: sox and libsndfile.
class InteropTest : public StoreFixture {
protected:
    void SetUp() override
    {
        // mkdtemp writes the chosen name over the six X's, so the pattern must be a writable
        // array.
        char pattern[] = "/tmp/contsrv-interop-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override
    {
        std::system(("rm -rf " + dir).c_str());
        StoreFixture::TearDown();
    }
    std::string disk(const std::string& name) const { return dir + "/" + name; }

    // Loads a file from disk into the store under `name`.
    void load(const std::string& name)
    {
        std::ifstream in(disk(name), std::ios::binary);
        put(name, Bytes(std::istreambuf_iterator<char>(in), {}));
    }
    void save(const std::string& name)
    {
        const Bytes bytes = content(name);
        std::ofstream(disk(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }

    // The file's samples through libsndfile, as 16-bit values.
    std::vector<int16_t> sndfileSamples(const std::string& name, SF_INFO& info)
    {
        // libsndfile wants the format field zero when it opens a file for reading, so values left
        // from an earlier call must go.
        info = {};
        SNDFILE* file = sf_open(disk(name).c_str(), SFM_READ, &info);
        // EXPECT and not ASSERT, because an ASSERT cannot leave a function that returns a value;
        // the check below does that.
        EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
        if (!file)
            return {};
        std::vector<int16_t> samples(info.frames * info.channels);
        // This call counts frames, not samples: a stereo file of 441 frames fills 882 values.
        sf_readf_short(file, samples.data(), info.frames);
        sf_close(file);
        return samples;
    }

    // The whole image through our reader, as little-endian 16-bit values.
    static std::vector<int16_t> ourSamples(GenericWaveFile& file)
    {
        std::vector<int16_t> samples(file.getImageDataSize() / 2);
        file.initImageReadWrite();
        size_t length = samples.size() * 2;
        // The bytes land directly in int16_t values, so asking for little-endian gives true
        // numbers on a little-endian host. The length goes in as the room available and comes back
        // as the bytes read.
        EXPECT_EQ(file.readImage(samples.data(), length, Endian::Little), ContRes_Success);
        EXPECT_EQ(length, samples.size() * 2);
        return samples;
    }

    std::string dir;
};

TEST_F(InteropTest, ReadsWhatSoxWrites)
{
    const struct {
        const char* name;
        int rate;
        int channels;
    } cases[] = {{"sox.wav", 44100, 2}, {"sox.aif", 96000, 1}, {"sox22.aif", 22050, 2}};
    for (const auto& c : cases) {
        const std::string command = "sox -q -n -r " + std::to_string(c.rate) + " -c " +
                                    std::to_string(c.channels) + " -b 16 " + disk(c.name) +
                                    " synth 0.01 sine 440 2>/dev/null";
        // The test needs sox on the search path; without it the command fails here.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        load(c.name);
        const bool aiff = std::string(c.name).find(".aif") != std::string::npos;
        std::unique_ptr<GenericWaveFile> file;
        if (aiff)
            file = std::make_unique<AifFile>(path(c.name).c_str(), OpenMode_Read);
        else
            file = std::make_unique<WavFile>(path(c.name).c_str(), OpenMode_Read);
        SF_INFO info;
        // Must come before the checks below, since it also fills in the frame count they use.
        const std::vector<int16_t> expected = sndfileSamples(c.name, info);
        EXPECT_TRUE(file->isLoadableFormat()) << c.name;
        EXPECT_EQ(file->getSampleRate(), uint32_t(c.rate)) << c.name;
        EXPECT_EQ(file->getSampleBlockCount(), c.channels) << c.name;
        EXPECT_EQ(file->getSampleLength(), uint32_t(info.frames)) << c.name;
        EXPECT_EQ(ourSamples(*file), expected) << c.name;
    }
}

// libsndfile counts a loop's end one past the last frame; the "smpl" chunk
// stores the last frame itself, which is what the reader gives.
TEST_F(InteropTest, ReadsTheFirstOfTheLoopsThatLibsndfileWrites)
{
    SF_INFO info{};
    info.samplerate = 48000;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* out = sf_open(disk("loops.wav").c_str(), SFM_WRITE, &info);
    ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
    SF_INSTRUMENT instrument{};
    instrument.basenote = 57;
    instrument.loop_count = 2;
    // The end 900 is libsndfile's count; the file holds 899, which is expected below. The second
    // loop has other bounds, so picking the wrong one would show.
    instrument.loops[0] = {SF_LOOP_FORWARD, 100, 900, 0};
    instrument.loops[1] = {SF_LOOP_FORWARD, 200, 300, 0};
    ASSERT_EQ(sf_command(out, SFC_SET_INSTRUMENT, &instrument, sizeof instrument), SF_TRUE);
    std::vector<int16_t> samples(2000);
    // Neighbours differ by 31, so a shifted or swapped sample shows. From index 1703 on the value
    // passes 32767 and the cast wraps it, which brings in the lowest negative values too.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(i * 31 - 20000);
    sf_writef_short(out, samples.data(), 1000);
    // Closing completes the file on disk, so it must come before the load.
    sf_close(out);
    load("loops.wav");

    WavFile file(path("loops.wav").c_str(), OpenMode_Read);
    EXPECT_EQ(file.getSampleRate(), 48000u);
    EXPECT_EQ(file.getSampleLength(), 1000u);
    EXPECT_EQ(file.getLoopType(), GenericWaveFile::LoopType_Forward);
    EXPECT_EQ(file.getLoopStartPoint(), 100u);
    EXPECT_EQ(file.getLoopEndPoint(), 899u);
    EXPECT_EQ(ourSamples(file), samples);
}

TEST_F(InteropTest, LibsndfileReadsWhatWeWrite)
{
    for (const char* name : {"ours.wav", "ours.aif"}) {
        const bool aiff = std::string(name).find(".aif") != std::string::npos;
        std::unique_ptr<GenericWaveFile> file;
        if (aiff)
            file = std::make_unique<AifFile>(path(name).c_str(), OpenMode_Write);
        else
            file = std::make_unique<WavFile>(path(name).c_str(), OpenMode_Write);
        // Two channels of 16 bits make a 4-byte frame, so the 500 frames set below match the 1000
        // samples written. A note and a loop are set so that the instrument data has something to
        // carry.
        file->setSampleBlockCount(2);
        file->setBitsPerSample(16);
        file->setSampleRate(96000);
        file->setCenterNote(70);
        file->setNoteLow(10);
        file->setLoopType(GenericWaveFile::LoopType_Forward);
        file->setLoopStartPoint(12);
        file->setLoopEndPoint(345);
        file->setSampleLength(500);
        file->initImageReadWrite();
        std::vector<int16_t> samples(1000);
        for (size_t i = 0; i < samples.size(); ++i)
            samples[i] = static_cast<int16_t>(i * 61 - 30000);
        // writeImage takes a buffer it may change, so it gets a copy and the original stays for
        // the comparison.
        std::vector<int16_t> buffer = samples;
        size_t length = buffer.size() * 2;
        ASSERT_EQ(file->writeImage(buffer.data(), length, Endian::Little), ContRes_Success) << name;
        // Closes the file before its bytes are copied to disk.
        file.reset();
        save(name);

        SF_INFO info;
        EXPECT_EQ(sndfileSamples(name, info), samples) << name;
        EXPECT_EQ(info.samplerate, 96000) << name;
        EXPECT_EQ(info.channels, 2) << name;
        SNDFILE* in = sf_open(disk(name).c_str(), SFM_READ, &info);
        ASSERT_NE(in, nullptr);
        SF_INSTRUMENT instrument{};
        ASSERT_EQ(sf_command(in, SFC_GET_INSTRUMENT, &instrument, sizeof instrument), SF_TRUE) << name;
        sf_close(in);
        ASSERT_EQ(instrument.loop_count, 1) << name;
        EXPECT_EQ(instrument.loops[0].mode, SF_LOOP_FORWARD) << name;
        EXPECT_EQ(instrument.loops[0].start, 12u) << name;
        // Loop end 345 is the last frame. libsndfile adds one for WAV, but gives the AIFF marker
        // position as it stands.
        EXPECT_EQ(instrument.loops[0].end, aiff ? 345u : 346u) << name;
    }
}

} // namespace
