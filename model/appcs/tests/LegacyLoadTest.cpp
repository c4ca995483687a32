// Older project files loaded through the content server, as a client asks
// for them, into contents that read back.
#include "model/appcs/ContentConverter.h"
#include "model/appcs/tests/ConverterFixture.h"
#include "model/appcs/tests/LegacyStationFixture.h"
#include "servers/contsrv/clients/Storage.h"
#include "servers/contsrv/clients/Work.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>

namespace {

using namespace LegacyFiles;

// A storage client that waits for the final progress of its load.
class LoadingStorage : public Storage {
public:
    using Storage::Storage;
    // Progress values other than the three end values are dropped, so m_final stays 0 while the
    // load runs. Value and result are set under one lock, so a waiter never sees one without the
    // other.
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
        // The predicate looks at m_final rather than at the notification, so an end reported
        // before the wait begins is still seen. After a timeout the caller gets {0, 0}.
        m_ended.wait_for(lock, std::chrono::seconds(30), [&] { return m_final != 0; });
        return {m_final, m_result};
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_ended;
    uint32_t m_final = 0;
    uint32_t m_result = 0;
};

// A station that reads ".T4A" files (and their ".T5A" waveform files) as
// older all-data files; its storage client loads them.
class LegacyLoadTest : public LegacyStationFixture {
protected:
    // Swaps the station for one that uses the given conversions. The old server is destroyed
    // before the new one is built; assigning alone would construct the second while the first
    // still lived. The client goes before the server, and contents() makes a fresh one on demand.
    void useConverter(std::unique_ptr<ContentConversions> conversions)
    {
        work.reset();
        server.reset();
        server = std::make_unique<StationServer>(manager.get(), StationTest::TestCapacities, base.c_str(),
                                                 base.c_str(), true, 0, std::move(conversions), &runner);
        LegacyExtensions::Spellings spellings;
        spellings[static_cast<size_t>(LegacyFile::QzAll)] = ".T4A";
        server->setLegacyExtensions(LegacyExtensions(spellings));
    }
    void TearDown() override
    {
        // The client has to go while the server still exists, so it is released before the base
        // class tears down.
        work.reset();
        LegacyStationFixture::TearDown();
    }
    void SetUp() override
    {
        LegacyStationFixture::SetUp();
        auto conversions = std::make_unique<CopyingConversions>();
        // The base SetUp left this pointer on the conversions of the server that useConverter is
        // about to destroy, so it is set anew. The server owns the object: the pointer is good
        // only until the next useConverter call.
        copying = conversions.get();
        useConverter(std::move(conversions));
    }
    std::string writeStored(const std::string& name, const Bytes& bytes)
    {
        // The name is appended without a separator, so the directory path has to end in one.
        const std::string path = server->storageDirectoryPath() + name;
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    // Opens the stored file and loads all contents of `loadType`; the final progress.
    std::pair<uint32_t, uint32_t> load(const std::string& path, uint32_t loadType)
    {
        // A new client per load starts with m_final at 0, so the end of an earlier load cannot be
        // taken for this one.
        LoadingStorage storage(manager.get(), true);
        unsigned int project = 0;
        EXPECT_EQ(storage.openProject(path.c_str(), project), ContRes_Success);
        EXPECT_EQ(storage.loadContent(project, loadType, ContentNumber_All, ContentNumber_All), ContRes_Success);
        // loadContent only starts the work, so the project stays open until the final progress has
        // arrived or the wait has timed out.
        const auto end = storage.waitForEnd();
        EXPECT_EQ(storage.closeProject(project), ContRes_Success);
        return end;
    }
    // Asks the server for the content's data file and reads it whole, so a test compares what was
    // really stored rather than what was sent.
    Bytes storedContent(uint32_t type, uint32_t number)
    {
        std::string dataPath;
        EXPECT_EQ(contents().getDataFilePath(type, number, dataPath), ContRes_Success);
        File file(dataPath.c_str(), OpenMode_Read, false);
        Bytes bytes(file.length());
        file.fread(bytes.data(), bytes.size());
        return bytes;
    }

    // A content client, made once the loads are done.
    ContSrv_vst_kelta_keltb::Work& contents()
    {
        if (!work)
            work = std::make_unique<ContSrv_vst_kelta_keltb::Work>(manager.get(), "Port_LegacyLoadTest");
        return *work;
    }

    std::unique_ptr<ContSrv_vst_kelta_keltb::Work> work;
};

TEST_F(LegacyLoadTest, MultisOfAnOlderFileLoadIntoContentsThatReadBack)
{
    const Bytes first = record(40, 0, 0, 0x21);
    const Bytes second = record(40, 0, 0, 0x22);
    const std::string path =
        writeStored("older.T4A", QzFileBuilder().add("MLT", {{"Strings 1", 0, first, 7}, {"Brass/2", 1, second, 8}}).bytes());
    EXPECT_EQ(load(path, ContType_MultiTemplate), std::make_pair(ProgressValue_End, ContRes_Success));
    // One conversion per entry: two multis in the file give two calls.
    EXPECT_EQ(copying->conversions, (std::vector<Conversion>{Conversion::MultiForSorelQz, Conversion::MultiForSorelQz}));
    std::string name;
    ASSERT_EQ(contents().getContentName(ContType_MultiTemplate, 1, name), ContRes_Success);
    // The slash of "Brass/2" comes back as an underscore.
    EXPECT_EQ(name, "Brass_2");
    // The copying conversions pass the record through, so the stored bytes equal the 40 bytes put
    // into the older file.
    EXPECT_EQ(storedContent(ContType_MultiTemplate, 0), first);
}

TEST_F(LegacyLoadTest, WaveformsLoadFromTheCompanionFileIntoKeybanks)
{
    const QzFiles sample = sampleQzFiles("K3291", false);
    // The companion shares the stem "older" with the project file and has to be on disk before the
    // load begins.
    writeStored("older.T5A", sample.waveforms);
    EXPECT_EQ(load(writeStored("older.T4A", sample.project), ContType_Waveform),
              std::make_pair(ProgressValue_End, ContRes_Success));
    std::string name;
    // The sample entry is called "0001Strings" and carries number 0, yet the content is expected
    // at number 1 as "Strings": the leading digits supply the number and are cut from the name.
    ASSERT_EQ(contents().getContentName(ContType_Waveform, 1, name), ContRes_Success);
    EXPECT_EQ(name, "Strings");
    const Bytes stored = storedContent(ContType_Waveform, 1);
    // The object is created with room for the stored size, then its payload is overwritten with
    // the file's bytes before any keybank is read.
    WaveformData waveform(OpenMode_Read, static_cast<uint32_t>(stored.size()));
    std::copy(stored.begin(), stored.end(), waveform.payload());
    EXPECT_GE(waveform.getKeybankSum(), 1u);
    WaveformData::Keybank keybank;
    ASSERT_EQ(waveform.getKeybank(keybank, 0), ContRes_Success);
    EXPECT_EQ(keybank.waveId[0], 106u) << "the station's wave id is the image's size";
}

TEST_F(LegacyLoadTest, AnOlderMultiBecomesContentTheMultiModelReadsBack)
{
    auto converter = std::make_unique<ContentConverter_vst_kelta_keltb>(manager.get(), StationTest::TestCapacities[7]);
    // Taken before the move, because the server owns the converter afterwards. The copying
    // conversions from SetUp are gone once useConverter returns, so copying must not be used in
    // this test.
    ContentConverter_vst_kelta_keltb* multis = converter.get();
    useConverter(std::move(converter));
    Bytes older(1507, 0);
    // The name is exactly ten characters long and so has no terminator within those ten bytes; all
    // other bytes of the record are zero.
    std::copy_n("Lead Multi", 10, older.begin());
    EXPECT_EQ(load(writeStored("older.T4A", QzFileBuilder().add("MLT", {{"Lead Multi", 2, older, 9}}).bytes()),
                   ContType_MultiTemplate),
              std::make_pair(ProgressValue_End, ContRes_Success));
    const Bytes stored = storedContent(ContType_MultiTemplate, 2);
    const auto content = ConverterTest::dataOf(stored);
    const auto items = ConverterTest::itemsOf(*content, {6});
    // Stops the test before items[6] is indexed in a list that is too short.
    ASSERT_GT(items.size(), 7u);
    EXPECT_EQ(items[6].value, 16u) << "sixteen parts";
    // The converter's own model doubles as the reader: the first item's image is loaded into its
    // common node, replacing what the conversion left there.
    auto& common = multis->multiModel().common;
    ConverterTest::load(common, items[0].image);
    EXPECT_EQ(ConverterTest::textOf(common.name), "Lead Multi");
}

} // namespace
