#pragma once

#include "servers/contsrv/clients/Work.h"
#include "servers/contsrv/formats/Configuration.h"
#include "servers/contsrv/server/tests/ServerFixture.h"

#include <memory>
#include <vector>

namespace WorkTest {

using namespace ServerTest;

// A Work that records the hooks the server's events run.
class RecordingWork : public Work {
public:
    using Work::Work;
    void postCopyVoiceInMultiStore() override { hooks.push_back("copy check"); }
    void postLoadSystem(const char* path, _LoadSystemType kind) override
    {
        hooks.push_back(std::string("system ") + path + " " + std::to_string(kind));
    }
    void postLoadWaveform() override { hooks.push_back("waveform"); }
    std::vector<std::string> hooks;
};

// The content server's test station with three preset voices (one sharing
// its number with user voice 0x3F0901) and two preset arpeggios, and a
// Work connected to it as "Port_WorkTest".
class WorkFixture : public ServerFixture {
protected:
    static constexpr uint32_t PresetVoice = 0x3F4000;
    static constexpr uint32_t SharedVoice = 0x3F0901;
    // Slots of "UserVoices": normal 0-3, drum 4-5, mixing 6-8, sample 9-12.
    static constexpr uint16_t FirstMixing = 6;
    static constexpr uint16_t FirstSample = 9;

    void SetUp() override
    {
        ServerFixture::SetUp();
        client.reset();
        server.reset();
        writePresetIndex(ContType_Voice, {{PresetVoice, "272:Piano", "p0.vce", 0, {}},
                                          {SharedVoice, "272:Shared", "p1.vce", 0, {}},
                                          {PresetVoice + 1, "272:Organ", "p2.vce", 0, {}}});
        writePresetIndex(ContType_PresetArpeggio,
                         {{1, "Up", "001-Arpeggio.arp", 0, {}}, {2, "Down", "002-Arpeggio.arp", 0, {}}});
        server = std::make_unique<TestServer>(manager.get(), base);
        client = std::make_unique<TestClient>(manager.get(), "Port_TestClient");
        work = std::make_unique<RecordingWork>(manager.get(), "Port_WorkTest");
    }

    void TearDown() override
    {
        work.reset();
        ServerFixture::TearDown();
    }

    void writePresetIndex(uint32_t type, std::vector<_ContentInfo> records)
    {
        const std::string path = base + "/contents/" + Interface::getConfigurationName(type);
        Configuration_vst_kelta_keltb index(path.c_str(), OpenMode_Write, &records);
        index.writeConfigurationFile();
    }

    // Stores `bytes` as the data file of a content the model holds.
    void putBytes(uint32_t type, uint32_t number, size_t bytes)
    {
        std::string path;
        ASSERT_EQ(work->getDataFilePath(type, number, path), ContRes_Success);
        std::vector<unsigned char> data(bytes, 0x5A);
        File::remove(path.c_str());
        File::setFile(path.c_str(), data.data(), data.size());
    }

    // A buffer of `bytes` payload bytes.
    static std::unique_ptr<Data> filled(size_t bytes)
    {
        auto data = std::make_unique<Data>(OpenMode_Write, static_cast<uint32_t>(bytes));
        const std::vector<unsigned char> payload(bytes, 0xA5);
        data->write(payload.data(), payload.size());
        return data;
    }

    std::unique_ptr<RecordingWork> work;
};

} // namespace WorkTest
