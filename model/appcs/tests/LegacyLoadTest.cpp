// An older project file loaded through the content server, as a client asks
// for it, into contents that read back.
#include "model/appcs/QzProjectFile.h"
#include "model/appcs/tests/LegacyStationFixture.h"
#include "servers/contsrv/clients/Storage.h"
#include "servers/contsrv/clients/Work.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

namespace {

using namespace LegacyFiles;

// Opens ".T4" files with the older-line reader.
class OlderProjectStation : public StationServer {
public:
    using StationServer::StationServer;
    ProjectFile* createProjectFile(const char* path, uint32_t mode, uint32_t request, uint32_t& result) override
    {
        if (mode != OpenMode_Read || !std::string(path).ends_with(".T4"))
            return StationServer::createProjectFile(path, mode, request, result);
        auto* file = new QzProjectFile(path, mode, *this, request, result);
        if (result == ContRes_Success)
            return file;
        delete file;
        return nullptr;
    }
};

// A storage client that waits for the final progress of its load.
class LoadingStorage : public Storage {
public:
    using Storage::Storage;
    void progressLoad(unsigned int, unsigned int progress, unsigned int result, unsigned int) override
    {
        if (progress != ProgressValue_End && progress != ProgressValue_ErrorEnd && progress != ProgressValue_CancelEnd)
            return;
        std::lock_guard<std::mutex> lock(m_mutex);
        m_final = progress;
        m_result = result;
        m_ended.notify_all();
    }
    // The final progress and its result, or nothing after 30 s.
    std::pair<uint32_t, uint32_t> waitForEnd()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_ended.wait_for(lock, std::chrono::seconds(30), [&] { return m_final != 0; });
        return {m_final, m_result};
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    uint32_t m_final = 0;
    uint32_t m_result = 0;
};

class LegacyLoadTest : public LegacyStationFixture {
protected:
    std::string writeStored(const std::string& name, const Bytes& bytes)
    {
        const std::string path = server->storageDirectoryPath() + name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    void SetUp() override
    {
        LegacyStationFixture::SetUp();
        auto conversions = std::make_unique<CopyingConversions>();
        copying = conversions.get();
        server = std::make_unique<OlderProjectStation>(manager.get(), StationTest::TestCapacities, base.c_str(),
                                                       base.c_str(), true, 0, std::move(conversions), &runner);
    }
};

TEST_F(LegacyLoadTest, MultisOfAnOlderFileLoadIntoContentsThatReadBack)
{
    const Bytes first = record(40, 0, 0, 0x21);
    const Bytes second = record(40, 0, 0, 0x22);
    const std::string path =
        writeStored("older.T4", QzFileBuilder().add("MLT", {{"Strings 1", 0, first, 7}, {"Brass/2", 1, second, 8}}).bytes());
    LoadingStorage storage(manager.get(), true);
    unsigned int project = 0;
    ASSERT_EQ(storage.openProject(path.c_str(), project), ContRes_Success);
    ASSERT_EQ(storage.loadContent(project, ContType_MultiTemplate, ContentNumber_All, ContentNumber_All),
              ContRes_Success);
    EXPECT_EQ(storage.waitForEnd(), std::make_pair(ProgressValue_End, ContRes_Success));
    EXPECT_EQ(copying->conversions, (std::vector<Conversion>{Conversion::MultiForSorelQz, Conversion::MultiForSorelQz}));

    ContSrv_vst_kelta_keltb::Work work(manager.get(), "Port_LegacyLoadTest");
    std::string name;
    ASSERT_EQ(work.getContentName(ContType_MultiTemplate, 1, name), ContRes_Success);
    EXPECT_EQ(name, "Brass_2");
    std::string dataPath;
    ASSERT_EQ(work.getDataFilePath(ContType_MultiTemplate, 0, dataPath), ContRes_Success);
    File file(dataPath.c_str(), OpenMode_Read, false);
    Bytes bytes(file.length());
    file.fread(bytes.data(), bytes.size());
    EXPECT_EQ(bytes, first);
    EXPECT_EQ(storage.closeProject(project), ContRes_Success);
}

TEST_F(LegacyLoadTest, WaveformsLoadFromTheCompanionFileIntoKeybanks)
{
    const QzFiles sample = sampleQzFiles("K3291", false);
    writeStored("older.T5", sample.waveforms);
    const std::string path = writeStored("older.T4", sample.project);
    LoadingStorage storage(manager.get(), true);
    unsigned int project = 0;
    ASSERT_EQ(storage.openProject(path.c_str(), project), ContRes_Success);
    ASSERT_EQ(storage.loadContent(project, ContType_Waveform, ContentNumber_All, ContentNumber_All), ContRes_Success);
    EXPECT_EQ(storage.waitForEnd(), std::make_pair(ProgressValue_End, ContRes_Success));

    ContSrv_vst_kelta_keltb::Work work(manager.get(), "Port_LegacyLoadTest");
    std::string name;
    ASSERT_EQ(work.getContentName(ContType_Waveform, 1, name), ContRes_Success);
    EXPECT_EQ(name, "Strings");
    std::string dataPath;
    ASSERT_EQ(work.getDataFilePath(ContType_Waveform, 1, dataPath), ContRes_Success);
    WaveformFile file(dataPath.c_str(), OpenMode_Read);
    const auto waveform = file.makeData<WaveformData>(file.length(), 0, 0);
    ASSERT_TRUE(waveform);
    EXPECT_GE(waveform->getKeybankSum(), 1u);
    WaveformData::Keybank keybank;
    ASSERT_EQ(waveform->getKeybank(keybank, 0), ContRes_Success);
    EXPECT_EQ(keybank.waveId[0], 106u) << "the station's wave id is the image's size";
    EXPECT_EQ(storage.closeProject(project), ContRes_Success);
}

} // namespace
