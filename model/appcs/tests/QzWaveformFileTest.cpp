#include "model/appcs/QzWaveformFile.h"
#include "model/appcs/tests/LegacyFileFixture.h"
#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Data.h"
#include "servers/contsrv/project/tests/ScriptedProjectHost.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using namespace ContSrv_vst_kelta_keltb;
using namespace LegacyFiles;

class QzWaveformFileTest : public testing::Test {
protected:
    std::unique_ptr<QzWaveformFile> open(const Bytes& bytes, uint32_t& result)
    {
        return std::make_unique<QzWaveformFile>(files.write("older.T5", bytes).c_str(), result);
    }

    // The wave-image entry of waveform 0, with wave id 7 for every image.
    ProjectFile::EntryElement imageEntry(const QzWaveformFile& file)
    {
        ProjectFile::EntryElement entry;
        EXPECT_EQ(file.setWaveInfoList(0, entry), ContRes_Success);
        for (ProjectFile::_WaveInfo& wave : entry.waveInfos)
            wave.waveId = 7;
        return entry;
    }

    ScratchFiles files;
    ScriptedProjectHost host{"/appcs/legacy/"};
};

TEST_F(QzWaveformFileTest, HeadersAndInfoTablesAreCheckedAgainstTheFile)
{
    Bytes magicAt48(100, 0);
    std::copy_n("WSFC", 4, magicAt48.begin() + 48);
    Bytes noEnd = WaveformFileBuilder().bytes(false);
    for (uint32_t i = 0; i < 1100; ++i) {
        put32(noEnd, 512 + 16 * i);
        put32(noEnd, 0);
        zeros(noEnd, 8);
    }
    Bytes wrongMagic = WaveformFileBuilder().bytes();
    wrongMagic[48] = 'X';
    struct Case {
        const char* what;
        Bytes bytes;
        uint32_t result;
        size_t infos;
    };
    const Case cases[] = {
        {"47 bytes", Bytes(47, 0), ContRes_BadFileFormat, 0},
        {"48 bytes", Bytes(48, 0), ContRes_ReadError, 0},
        {"magic in 100 bytes", magicAt48, ContRes_BadFileFormat, 0},
        {"wrong magic", wrongMagic, ContRes_BadFileFormat, 0},
        {"end mark first", WaveformFileBuilder().bytes(), ContRes_Success, 0},
        {"no end mark", noEnd, ContRes_Success, 1024},
        {"no record", WaveformFileBuilder().bytes(false), ContRes_ReadError, 0},
    };
    for (const Case& c : cases) {
        uint32_t result = ContRes_Void;
        const auto file = open(c.bytes, result);
        EXPECT_EQ(result, c.result) << c.what;
        EXPECT_EQ(file->waveInfoList().size(), c.infos) << c.what;
    }
    // Neither a missing file nor a FIFO in its place (which must not block).
    const std::string fifo = files.directory() + "/fifo.T5";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    for (const std::string& path : {files.directory() + "/missing.T5", fifo}) {
        uint32_t result = ContRes_Void;
        EXPECT_EQ(QzWaveformFile(path.c_str(), result).result(), ContRes_FileNotFound);
        EXPECT_EQ(result, ContRes_FileNotFound);
    }
}

TEST_F(QzWaveformFileTest, WaveInfoListsGiveEachBlockItsSizeAndCheckEveryBlockAgainstTheFile)
{
    uint32_t result = ContRes_Void;
    const auto file = open(WaveformFileBuilder()
                               .add({{imageHeader(0, 0, 0, 0), Bytes(100, 1)}, {imageHeader(0, 0, 0, 0), Bytes(8, 2)}})
                               .bytes(),
                           result);
    ASSERT_EQ(result, ContRes_Success);
    ProjectFile::EntryElement entry;
    ASSERT_EQ(file->setWaveInfoList(0, entry), ContRes_Success);
    EXPECT_EQ(entry.dataOffset, 512u + 32u);
    EXPECT_EQ(entry.dataSize, 84u + 112u + 84u + 16u);
    ASSERT_EQ(entry.waveInfos.size(), 2u);
    EXPECT_EQ(entry.waveInfos[0], (ProjectFile::_WaveInfo{106, WaveId_Void, WaveAddress_Void}));
    EXPECT_EQ(entry.waveInfos[1].size, 14u);
    EXPECT_EQ(file->setWaveInfoList(1, entry), ContRes_BadFileFormat);

    // A block whose length runs past the end of the file, and a count of
    // blocks beyond the file.
    Bytes longBlock = WaveformFileBuilder().add({{imageHeader(0, 0, 0, 0), Bytes(16, 0)}}).bytes();
    set32(longBlock, 512 + 32 + 4, 0xFFFFFFF0);
    Bytes manyBlocks = WaveformFileBuilder().add({{imageHeader(0, 0, 0, 0), Bytes(16, 0)}}).bytes();
    set32(manyBlocks, 512 + 4, 3);
    Bytes hugeLength = WaveformFileBuilder().add({{imageHeader(0, 0, 0, 0), Bytes(16, 0)}}).bytes();
    set32(hugeLength, 512 + 32, 0xFFFFFFFF);
    set32(hugeLength, 512 + 32 + 4, 0xFFFFFFFF);
    Bytes farPosition = WaveformFileBuilder().add({{imageHeader(0, 0, 0, 0), Bytes(16, 0)}}).bytes();
    set32(farPosition, 512, 0x7FFFFFFF);
    for (const Bytes& bytes : {longBlock, manyBlocks, hugeLength, farPosition}) {
        const auto broken = open(bytes, result);
        ASSERT_EQ(result, ContRes_Success);
        ProjectFile::EntryElement image;
        EXPECT_NE(broken->setWaveInfoList(0, image), ContRes_Success);
    }
}

TEST_F(QzWaveformFileTest, ExtractionSendsSwappedSamplesAndKeepsTheHeadersOfPlayableImages)
{
    Bytes samples(4096 + 4, 0);
    samples[0] = 0x12;
    samples[1] = 0x34;
    samples[4094] = 0xAB;
    samples[4095] = 0xCD;
    samples[4096] = 0x56;
    samples[4097] = 0x78;
    const Bytes playable = imageHeader(0, 0x100, 0x10, 0x103);
    uint32_t result = ContRes_Void;
    const auto file = open(WaveformFileBuilder().add({{playable, samples}, {imageHeader(1, 0, 0, 0), Bytes(32, 9)}}).bytes(),
                           result);
    ASSERT_EQ(result, ContRes_Success);
    const ProjectFile::EntryElement entry = imageEntry(*file);
    Data destination(OpenMode_Write, 0);
    ASSERT_EQ(file->extractWaveImage(entry, host, destination), ContRes_Success);

    EXPECT_EQ(destination.payloadPosition(), 0u);
    ASSERT_EQ(destination.payloadSize(), 2u + 64u);
    EXPECT_EQ(destination.payload()[1], 2) << "the count holds the image of format code 1";
    EXPECT_TRUE(std::equal(playable.begin(), playable.end(), destination.payload() + 2));
    const std::vector<unsigned char>& memory = host.waveMemory[7];
    ASSERT_EQ(memory.size(), samples.size());
    EXPECT_EQ((Bytes{memory[0], memory[1], memory[4094], memory[4095], memory[4096], memory[4097]}),
              (Bytes{0x34, 0x12, 0xCD, 0xAB, 0x78, 0x56}));
}

TEST_F(QzWaveformFileTest, ShortLoopsRepeatTheirFirstSixBytesAfterTheirEnd)
{
    struct Case {
        uint32_t format;
        uint32_t c;
        size_t copiedTo; // 0: nothing copied
    };
    const Case cases[] = {{0, 0x50, 0x220}, {2, 0x50, 0x110}, {0, 0x103, 0}};
    for (const Case& c : cases) {
        Bytes samples(0x240, 0);
        for (size_t k = 0; k < samples.size(); ++k)
            samples[k] = static_cast<uint8_t>(k * 7);
        uint32_t result = ContRes_Void;
        const auto file = open(WaveformFileBuilder().add({{imageHeader(c.format, 0x100, 0x10, c.c), samples}}).bytes(),
                               result);
        ASSERT_EQ(result, ContRes_Success);
        host.waveMemory.clear();
        Data destination(OpenMode_Write, 0);
        ASSERT_EQ(file->extractWaveImage(imageEntry(*file), host, destination), ContRes_Success);
        const std::vector<unsigned char> memory = host.waveMemory[7];
        Bytes swapped = samples;
        for (size_t k = 0; k + 1 < swapped.size(); k += 2)
            std::swap(swapped[k], swapped[k + 1]);
        if (c.copiedTo != 0) {
            const size_t from = c.format == 0 ? 0x20 : 0x10;
            std::copy_n(swapped.begin() + from, 6, swapped.begin() + c.copiedTo);
        }
        EXPECT_EQ(memory, swapped) << c.format << " " << c.c;
    }
}

TEST_F(QzWaveformFileTest, ExtractionRefusesImagesThatDoNotMatchTheirEntry)
{
    uint32_t result = ContRes_Void;
    const auto file = open(WaveformFileBuilder().add({{imageHeader(0, 0, 0, 0), Bytes(16, 0)}}).bytes(), result);
    ASSERT_EQ(result, ContRes_Success);
    ProjectFile::EntryElement entry = imageEntry(*file);
    entry.waveInfos[0].size = 99;
    Data destination(OpenMode_Write, 0);
    EXPECT_EQ(file->extractWaveImage(entry, host, destination), ContRes_BadFileFormat);
    entry = imageEntry(*file);
    entry.dataOffset = 0x7FFFFFFF;
    EXPECT_EQ(file->extractWaveImage(entry, host, destination), ContRes_BadFileFormat);
    entry = imageEntry(*file);
    entry.waveInfos.push_back(entry.waveInfos[0]);
    EXPECT_EQ(file->extractWaveImage(entry, host, destination), ContRes_ReadError);
}

} // namespace
