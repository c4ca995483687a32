#include "model/appcs/tests/StationFixture.h"

#include "model/appcs/GenericWaveSaveLoader.h"
#include "servers/contsrv/clients/ContentTypes.h"
#include "servers/contsrv/formats/WaveformData.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>

namespace StationTest {

using ServerTest::readU32;
using ServerTest::Request;
using ServerTest::TestClient;

namespace {

// The load and save request codes of WAV files.
constexpr uint32_t LoadWav = 12;
constexpr uint32_t SaveWav = 9;

// A station whose every request counts as cancelled.
class CancellingStation : public StationServer {
public:
    using StationServer::StationServer;
    bool getCancelFlag(uint32_t) override { return true; }
};

std::vector<unsigned char> diskBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<unsigned char> storeBytes(const std::string& path)
{
    File file(path.c_str(), OpenMode_Read, false);
    std::vector<unsigned char> bytes(file.length());
    file.fread(bytes.data(), bytes.size());
    return bytes;
}

// The sample bytes of a WAV file's data chunk.
std::vector<unsigned char> wavSamples(const std::string& path)
{
    const std::vector<unsigned char> bytes = storeBytes(path);
    const unsigned char tag[] = {'d', 'a', 't', 'a'};
    const auto at = std::search(bytes.begin(), bytes.end(), std::begin(tag), std::end(tag));
    if (bytes.end() - at < 8)
        return {};
    uint32_t size = 0;
    std::memcpy(&size, &*(at + 4), 4);
    return {at + 8, at + 8 + std::min<ptrdiff_t>(size, bytes.end() - at - 8)};
}

} // namespace

class StationSampleTest : public StationFixture {
protected:
    void SetUp() override
    {
        StationFixture::SetUp();
        client = std::make_unique<TestClient>(manager.get(), "Port_TestClient");
    }
    void TearDown() override
    {
        server.reset();
        client.reset();
        StationFixture::TearDown();
    }
    // A 16-bit WAV of `frames` frames of a sine, made by sox and put into
    // the store's storage directory.
    std::string soxWav(const std::string& name, int channels, int frames)
    {
        const std::string disk = base + "/sox-" + name;
        const std::string command = "sox -q -r 44100 -c " + std::to_string(channels) + " -n -b 16 " + disk +
                                    " synth " + std::to_string(frames) + "s sine 440 2>/dev/null";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        const std::vector<unsigned char> bytes = diskBytes(disk);
        const std::string path = server->storageDirectoryPath() + name;
        File::remove(path.c_str());
        EXPECT_TRUE(File::setFile(path.c_str(), bytes.data(), bytes.size()));
        return path;
    }
    TestClient::Event load(const std::string& path, uint32_t waveformNumber, uint32_t key)
    {
        Request request;
        request.text(path).u32(LoadWav).u32(waveformNumber).u32(key).u32(0);
        MemoryHolder& reply = client->ask(EvtTyp_LoadGenericFormat, request);
        EXPECT_EQ(readU32(reply), ContRes_Success);
        TestClient::Event event = client->finalProgress(EvtTyp_ProgressLoad, readU32(reply));
        event.words.resize(std::max<size_t>(event.words.size(), 5));
        return event;
    }
    std::unique_ptr<WaveformData> waveform(uint32_t number)
    {
        const uint16_t row = server->getContentId(ContType_Waveform, number);
        std::string path = server->workDirectoryPath() + Interface::getSubDirectoryName(ContType_Waveform);
        if (row == ModelSrv_vst_kelta_keltb::ModelPartId_Void ||
            server->getFilename(ContType_Waveform, row, path) != ContRes_Success)
            return nullptr;
        WaveformFile file(path.c_str(), OpenMode_Read);
        return file.isOpen() ? file.makeData<WaveformData>(file.length(), 0, 0) : nullptr;
    }

    std::unique_ptr<TestClient> client;
};

TEST_F(StationSampleTest, ASoxWavLoadsIntoANewWaveformAndExportsAsSilenceOfItsLength)
{
    const std::string wav = soxWav("take.wav", 2, 3000);
    const TestClient::Event loaded = load(wav, 3, 60);
    EXPECT_EQ(loaded.words[1], ProgressValue_End);
    EXPECT_EQ(loaded.words[3], ContRes_Success);

    const std::unique_ptr<WaveformData> data = waveform(3);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->getKeybankSum(), 1);
    WaveformData::Keybank keybank;
    ASSERT_EQ(data->getKeybank(keybank, 0), ContRes_Success);
    EXPECT_EQ(keybank.channels, 2);
    EXPECT_EQ(keybank.sampleLength, 3000u);
    EXPECT_EQ(keybank.sampleRate, 44100u);
    EXPECT_EQ(keybank.lowKey, 60);
    EXPECT_EQ(keybank.highKey, 60);
    EXPECT_EQ(keybank.centerKey, 60);
    EXPECT_EQ(keybank.waveId[0], 6000u);
    EXPECT_EQ(keybank.waveId[1], 6000u);
    EXPECT_EQ(keybank.waveAddress[0], 6000u);
    _ContentInfo info;
    ASSERT_EQ(server->getContentInformation(ContType_Waveform, server->getContentId(ContType_Waveform, 3), info),
              ContRes_Success);
    EXPECT_EQ(info.name, "take.wav");

    const std::string out = server->storageDirectoryPath() + "out.wav";
    Request save;
    save.text(out).u32(SaveWav).u32(3).u32(0);
    MemoryHolder& reply = client->ask(EvtTyp_SaveGenericFormat, save);
    ASSERT_EQ(readU32(reply), ContRes_Success);
    const TestClient::Event saved = client->finalProgress(EvtTyp_ProgressSave, readU32(reply));
    ASSERT_GE(saved.words.size(), 2u);
    EXPECT_EQ(saved.words[1], ProgressValue_End);
    const std::vector<unsigned char> samples = wavSamples(out);
    EXPECT_EQ(samples.size(), 3000u * 4);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](unsigned char b) { return b == 0; }));
}

TEST_F(StationSampleTest, AMonoLoadAddsItsKeybankInFrontOfAnExistingWaveform)
{
    ASSERT_EQ(load(soxWav("a.wav", 1, 100), 5, ContentNumber_All).words[1], ProgressValue_End);
    ASSERT_EQ(load(soxWav("b.wav", 1, 50), 5, 72).words[1], ProgressValue_End);
    const std::unique_ptr<WaveformData> data = waveform(5);
    ASSERT_TRUE(data);
    ASSERT_EQ(data->getKeybankSum(), 2);
    WaveformData::Keybank first, second;
    data->getKeybank(first, 0);
    data->getKeybank(second, 1);
    EXPECT_EQ(first.sampleLength, 50u);
    EXPECT_EQ(first.lowKey, 72);
    EXPECT_EQ(second.sampleLength, 100u);
    EXPECT_EQ(second.lowKey, 0);
    EXPECT_EQ(second.highKey, 127);
    EXPECT_EQ(second.channels, 1);
}

TEST_F(StationSampleTest, ExportingAKeybankThatIsNotThereFailsAndLeavesNoFile)
{
    ASSERT_EQ(load(soxWav("a.wav", 1, 100), 5, 60).words[1], ProgressValue_End);
    for (uint32_t waveformNumber : {5u, 6u}) {
        SCOPED_TRACE(waveformNumber);
        const std::string out = server->storageDirectoryPath() + "none.wav";
        Request save;
        save.text(out).u32(SaveWav).u32(waveformNumber).u32(1);
        MemoryHolder& reply = client->ask(EvtTyp_SaveGenericFormat, save);
        ASSERT_EQ(readU32(reply), ContRes_Success);
        const TestClient::Event saved = client->finalProgress(EvtTyp_ProgressSave, readU32(reply));
        ASSERT_GE(saved.words.size(), 2u);
        EXPECT_EQ(saved.words[1], ProgressValue_ErrorEnd);
        EXPECT_FALSE(File::exists(out.c_str()));
    }
}

TEST_F(StationSampleTest, ACancelledLoadIntoANewWaveformLeavesNothingBehind)
{
    const std::string wav = soxWav("take.wav", 1, 100);
    client.reset();
    server.reset();
    server = std::make_unique<CancellingStation>(manager.get(), TestCapacities, base.c_str(), base.c_str(), true, 0,
                                                 nullptr, &runner);
    client = std::make_unique<TestClient>(manager.get(), "Port_TestClient");
    const TestClient::Event loaded = load(wav, 4, 60);
    EXPECT_EQ(loaded.words[1], ProgressValue_CancelEnd);
    _ContentInfo info;
    EXPECT_NE(server->getContentInformation(ContType_Waveform, server->getContentId(ContType_Waveform, 4), info),
              ContRes_Success);
    std::string name;
    ASSERT_EQ(server->createDataFilename(ContType_Waveform, 4, name), ContRes_Success);
    EXPECT_FALSE(File::exists(
        (server->workDirectoryPath() + Interface::getSubDirectoryName(ContType_Waveform) + name).c_str()));
}

TEST(GenericWaveSaveLoaderTest, ProgressIsTheShareTransferredOfTheRange)
{
    struct Case {
        uint64_t total;
        uint64_t remainder;
        uint32_t range;
        uint32_t value;
    };
    const Case cases[] = {{8192, 4096, 950, 475}, {8192, 0, 900, 900}, {8192, 8192, 950, 0},
                          {8192, 9000, 950, 950}, {0, 0, 950, 950},    {3, 1, 1000, 666}};
    for (const Case& c : cases)
        EXPECT_EQ(GenericWaveSaveLoader::progressValue(c.total, c.remainder, c.range), c.value)
            << c.total << " " << c.remainder;
}

TEST(GenericWaveSaveLoaderTest, StereoImagesInterleaveAndSeparateSampleBySample)
{
    const unsigned char left[] = {1, 2, 3, 4};
    const unsigned char right[] = {5, 6, 7, 8};
    unsigned char mixed[8] = {};
    GenericWaveSaveLoader::mixImage(mixed, left, right, 4);
    EXPECT_EQ(std::vector<unsigned char>(mixed, mixed + 8), (std::vector<unsigned char>{1, 2, 5, 6, 3, 4, 7, 8}));
    unsigned char l[4] = {}, r[4] = {};
    GenericWaveSaveLoader::separateStereoImage(l, r, mixed, 8);
    EXPECT_EQ(std::vector<unsigned char>(l, l + 4), std::vector<unsigned char>(left, left + 4));
    EXPECT_EQ(std::vector<unsigned char>(r, r + 4), std::vector<unsigned char>(right, right + 4));
}

} // namespace StationTest
