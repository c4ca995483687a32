#include "model/appcs/tests/StationFixture.h"

#include "servers/contsrv/clients/tests/StorageFixture.h"
#include "servers/contsrv/formats/WavFile.h"

#include <algorithm>
#include <atomic>

namespace StationTest {
namespace {

using ServerTest::WorkerGate;
using StorageTest::RecordingStorage;

constexpr uint32_t ClientLoadWav = 12;
constexpr uint32_t ClientSaveWav = 9;
constexpr uint32_t Frames = 10000;

// A 16-bit mono 44.1 kHz WAV of `frames` frames of a rising ramp.
std::vector<unsigned char> rampWav(uint32_t frames)
{
    std::vector<unsigned char> bytes;
    const auto text = [&](const char* id) { bytes.insert(bytes.end(), id, id + 4); };
    const auto number = [&](uint32_t value, int width) {
        for (int i = 0; i < width; ++i)
            bytes.push_back(static_cast<unsigned char>(value >> (8 * i)));
    };
    text("RIFF");
    number(36 + 2 * frames, 4);
    text("WAVE");
    text("fmt ");
    number(16, 4);
    number(1, 2);
    number(1, 2);
    number(44100, 4);
    number(88200, 4);
    number(2, 2);
    number(16, 2);
    text("data");
    number(2 * frames, 4);
    for (uint32_t frame = 0; frame < frames; ++frame)
        number(frame, 2);
    return bytes;
}

// A station whose wave memory transfers first pass the gate set, if any.
class GatedStation : public StationServer {
public:
    using StationServer::StationServer;
    uint32_t receiveWaveImageFromMemory(void* bytes, unsigned long size, uint32_t waveId,
                                        unsigned long offset) override
    {
        passGate();
        return StationServer::receiveWaveImageFromMemory(bytes, size, waveId, offset);
    }
    uint32_t sendWaveImageToMemory(void* bytes, unsigned long size, uint32_t waveId, unsigned long offset) override
    {
        passGate();
        return StationServer::sendWaveImageToMemory(bytes, size, waveId, offset);
    }
    std::atomic<WorkerGate*> gate{nullptr};

private:
    void passGate()
    {
        if (WorkerGate* held = gate.load())
            held->pass();
    }
};

// A storage client of a gated station that holds a ramp loaded from
// "take.wav" into waveform 3.
class StationStorageClientTest : public StationFixture {
protected:
    void SetUp() override
    {
        StationFixture::SetUp();
        server.reset();
        auto gated = std::make_unique<GatedStation>(manager.get(), TestCapacities, base.c_str(), base.c_str(), true,
                                                    0, nullptr, &runner);
        station = gated.get();
        server = std::move(gated);
        storage = std::make_unique<RecordingStorage>(manager.get(), true);
        const std::vector<unsigned char> wav = rampWav(Frames);
        ASSERT_TRUE(File::setFile(path("take.wav").c_str(), wav.data(), wav.size()));
        unsigned int requestId = 0;
        ASSERT_EQ(storage->loadGenericFormat("take.wav", ClientLoadWav, requestId, 3, 60, 0), ContRes_Success);
        ASSERT_TRUE(storage->waitFor("load " + std::to_string(requestId) + " end 1"));
    }
    void TearDown() override
    {
        server.reset();
        storage.reset();
        StationFixture::TearDown();
    }

    std::string path(const std::string& name) const { return server->storageDirectoryPath() + name; }
    std::vector<unsigned char> stored(const std::string& name) const
    {
        File file(path(name).c_str(), OpenMode_Read, false);
        std::vector<unsigned char> bytes(file.length());
        file.fread(bytes.data(), bytes.size());
        return bytes;
    }

    GatedStation* station = nullptr;
    std::unique_ptr<RecordingStorage> storage;
};

TEST_F(StationStorageClientTest, AKeybankSavedThroughTheClientIsAWavOfItsLengthInSilence)
{
    const unsigned char earlier[] = {'o', 'l', 'd'};
    ASSERT_TRUE(File::setFile(path("out.wav").c_str(), earlier, sizeof earlier));
    unsigned int requestId = 0;
    ASSERT_EQ(storage->saveGenericFormat("out.wav", ClientSaveWav, requestId, 3, 0), ContRes_Success);
    EXPECT_TRUE(storage->waitFor("save " + std::to_string(requestId) + " end 1"));

    WavFile out(path("out.wav").c_str(), OpenMode_Read, 0);
    ASSERT_EQ(out.result(), ContRes_Success);
    EXPECT_EQ(out.getSampleLength(), Frames);
    EXPECT_EQ(out.getSampleBlockCount(), 1);
    EXPECT_EQ(out.getSampleRate(), 44100u);
    out.initImageReadWrite();
    std::vector<unsigned char> samples(2 * Frames + 100, 0xEE);
    size_t length = samples.size();
    ASSERT_EQ(out.readImage(samples.data(), length, Endian::Little), ContRes_Success);
    ASSERT_EQ(length, 2 * Frames);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.begin() + length, [](unsigned char b) { return b == 0; }));
    EXPECT_EQ(File::list((path("") + "*").c_str()), (std::vector<std::string>{path("out.wav"), path("take.wav")}));
}

TEST_F(StationStorageClientTest, ASampleSaveCancelledOrFailedLeavesNoFileAndKeepsTheOneThatWasThere)
{
    const std::vector<unsigned char> kept{'k', 'e', 'p', 't'};
    ASSERT_TRUE(File::setFile(path("kept.wav").c_str(), kept.data(), kept.size()));
    struct Case {
        const char* what;
        const char* name;
        uint32_t keybank;
        const char* end;
    };
    const Case cases[] = {
        {"cancelled over a file", "kept.wav", 0, "cancel 1"},
        {"cancelled", "new.wav", 0, "cancel 1"},
        {"failed over a file", "kept.wav", 5, "error 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkerGate gate;
        const bool cancels = c.keybank == 0;
        if (cancels)
            station->gate = &gate;
        unsigned int requestId = 0;
        ASSERT_EQ(storage->saveGenericFormat(c.name, ClientSaveWav, requestId, 3, c.keybank), ContRes_Success);
        if (cancels) {
            // The worker is inside the first block of the export.
            gate.waitUntilEntered();
            EXPECT_EQ(storage->cancelSaveContent(requestId), ContRes_Success);
            gate.open();
        }
        EXPECT_TRUE(storage->waitFor("save " + std::to_string(requestId) + " " + c.end));
        station->gate = nullptr;
        EXPECT_EQ(stored("kept.wav"), kept);
        EXPECT_EQ(File::list((path("") + "*").c_str()),
                  (std::vector<std::string>{path("kept.wav"), path("take.wav")}));
    }
}

TEST_F(StationStorageClientTest, ASampleLoadCancelledWhileItRunsLeavesNoWaveformBehind)
{
    const auto storeFiles = [&] { return File::list((server->workDirectoryPath() + "*").c_str()); };
    const std::vector<std::string> before = storeFiles();
    WorkerGate gate;
    station->gate = &gate;
    unsigned int requestId = 0;
    ASSERT_EQ(storage->loadGenericFormat("take.wav", ClientLoadWav, requestId, 4, 60, 0), ContRes_Success);
    // The worker is inside the first block of the load.
    gate.waitUntilEntered();
    EXPECT_EQ(storage->cancelLoadContent(requestId), ContRes_Success);
    gate.open();
    EXPECT_TRUE(storage->waitFor("load " + std::to_string(requestId) + " cancel 1"));
    station->gate = nullptr;
    _ContentInfo info;
    EXPECT_NE(server->getContentInformation(ContType_Waveform, server->getContentId(ContType_Waveform, 4), info),
              ContRes_Success);
    EXPECT_EQ(storeFiles(), before);
}

} // namespace
} // namespace StationTest
