/*
 * Runs whole saves and loads through a storage client against a live server, and checks the disk,
 * the in-memory files, the model and the wave memory afterwards. A request returns at once with an
 * id or under its project id; the outcome follows as a note the test waits for. To cancel in the
 * middle, a gate set in the server's wave transfer hook holds the worker until the test has sent
 * its cancel. State is compared only after the final note, when the worker is done with the
 * request.
 */
#include "servers/contsrv/clients/Work.h"
#include "servers/contsrv/clients/tests/StorageFixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace StorageTest {
namespace {

// Every data file of the in-memory store below `prefix` with its bytes
// (index files aside: they are compared as the model's records).
std::map<std::string, std::vector<unsigned char>> storedDataFiles(const std::string& prefix)
{
    // Keyed and sorted by path, so two snapshots compare equal whatever order the listing has.
    std::map<std::string, std::vector<unsigned char>> files;
    for (const std::string& path : File::list((prefix + "*").c_str())) {
        if (path.ends_with(".cfg"))
            continue;
        File file(path.c_str(), OpenMode_Read, false);
        std::vector<unsigned char> bytes(file.length());
        file.fread(bytes.data(), bytes.size());
        files[path] = std::move(bytes);
    }
    return files;
}

// Number, name and related files of every user content of every type.
std::vector<std::string> modelRecords(Server& server)
{
    std::vector<std::string> records;
    // Walks the type values as plain numbers, so it covers just the types whose values lie between
    // these two.
    for (uint32_t type = ContType_MultiTemplate; type <= ContType_Remote; ++type) {
        std::vector<_ContentInfo> list;
        server.getContentInfoList(type, list);
        for (const _ContentInfo& record : list) {
            // One line per record, such as "<type> 1 Arp" followed by its related files. Any
            // change of number, name or file order makes the snapshots differ.
            std::string line = std::to_string(type) + " " + std::to_string(record.number) + " " + record.name;
            for (const std::string& related : record.relatedFiles)
                line += " " + related;
            records.push_back(line);
        }
    }
    return records;
}

std::string diskText(const std::string& path)
{
    // A file that can't be opened reads as an empty text, so a lost file fails the comparison
    // instead of stopping the test.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A waveform, a voice playing it and an arpeggio, loaded and saved through
// the storage client; a Work reads the contents model back.
class StorageLoadSaveTest : public StorageClientTest {
protected:
    void SetUp() override
    {
        StorageClientTest::SetUp();
        // Keeps the returned waveform file name, which must later show up as the voice's related
        // file.
        waveformFile = addPianoWithItsWaveform();
        add(ContType_Arpeggio, 1, "Arp", "arpeggio data");
        work = std::make_unique<Work>(manager.get(), "Port_WorkTest");
    }
    void TearDown() override
    {
        // Work was built on the base's manager and goes before the base takes its server and
        // clients down.
        work.reset();
        StorageClientTest::TearDown();
    }

    // Saves every content into `name`; the save's request id.
    unsigned int saveAll(const std::string& name)
    {
        unsigned int requestId = 0;
        EXPECT_EQ(restricted->saveContent(name.c_str(), 1, requestId), ContRes_Success);
        // The save runs on the worker, so success of the call only means it was accepted. Waiting
        // here ensures the project file is complete before a test opens it.
        EXPECT_TRUE(restricted->waitFor("save " + std::to_string(requestId) + " end 1"));
        return requestId;
    }
    unsigned int open(const std::string& name)
    {
        unsigned int project = ProjectId_Void;
        EXPECT_EQ(restricted->openProject(name.c_str(), project), ContRes_Success);
        return project;
    }
    std::string workName(uint32_t type, uint32_t number)
    {
        std::string name;
        EXPECT_EQ(work->getContentName(type, number, name), ContRes_Success);
        return name;
    }
    // Renames the arpeggio and the voice and changes the arpeggio's data.
    void changeContents()
    {
        // A failed ASSERT leaves just this helper and not the calling test, which carries on with
        // its next step.
        ASSERT_EQ(work->setContentName(ContType_Arpeggio, 1, "Mine", true), ContRes_Success);
        ASSERT_EQ(work->setContentName(ContType_Voice, 0x3F0900, "Other", true), ContRes_Success);
        putData(ContType_Arpeggio, "001-Arpeggio.arp", {9});
    }

    std::string waveformFile;
    std::unique_ptr<Work> work;
};

TEST_F(StorageLoadSaveTest, AnAllDataProjectLoadsBackAndTheModelShowsItsContents)
{
    saveAll("all.V2B");
    changeContents();
    // Makes sure the change took effect; otherwise finding "Piano" after the load would prove
    // nothing.
    ASSERT_EQ(workName(ContType_Voice, 0x3F0900), "Other");

    const unsigned int project = open("all.V2B");
    std::vector<_ContentListElement> voices;
    // The list describes the project file and not the model: it still says "Piano" while the model
    // now says "Other".
    ASSERT_EQ(restricted->requestContentsList(project, ContType_Voice, voices), ContRes_Success);
    const auto piano = std::find_if(voices.begin(), voices.end(),
                                    [](const _ContentListElement& voice) { return voice.number == 0x3F0900; });
    // Must stop the test here, as the iterator is dereferenced next.
    ASSERT_NE(piano, voices.end());
    EXPECT_EQ(piano->name, "Piano");
    EXPECT_EQ(piano->dataSize, std::string("piano data").size());

    ASSERT_EQ(restricted->loadContent(project, 10, ContentNumber_All, ContentNumber_All), ContRes_Success);
    // Loads are noted under the project id, not a separate request id.
    EXPECT_TRUE(restricted->waitFor("load " + std::to_string(project) + " end 1"));
    EXPECT_EQ(workName(ContType_Arpeggio, 1), "Arp");
    EXPECT_EQ(workName(ContType_Voice, 0x3F0900), "Piano");
    // The 13 bytes of "arpeggio data" are back in place of the single byte 9, so the load replaced
    // the data file and not just the name in the model.
    EXPECT_EQ(data(ContType_Arpeggio, "001-Arpeggio.arp"), (std::vector<unsigned char>{'a', 'r', 'p', 'e', 'g', 'g',
                                                                                       'i', 'o', ' ', 'd', 'a', 't',
                                                                                       'a'}));
    _ContentInfo voice;
    ASSERT_EQ(work->getContentInformation(ContType_Voice, 0x3F0900, voice), ContRes_Success);
    EXPECT_EQ(voice.relatedFiles, std::vector<std::string>{waveformFile});
    std::vector<_KeybankListElement> keybanks;
    // The sample length shows that the waveform's keybanks came back along with the voice that
    // refers to it.
    ASSERT_EQ(work->getKeybankList(1, keybanks), ContRes_Success);
    ASSERT_EQ(keybanks.size(), 1u);
    EXPECT_EQ(keybanks[0].sampleLength, 3000u);
    EXPECT_EQ(restricted->closeProject(project), ContRes_Success);
}

TEST_F(StorageLoadSaveTest, ASaveCancelledWhileItWritesLeavesNoFileAndKeepsTheOneThatWasThere)
{
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // save starts.
    std::ofstream(root + "/kept.V2B") << "previous";
    struct Case {
        std::string name;
        bool existed;
    };
    for (const Case& c : {Case{"kept.V2B", true}, Case{"new.V2B", false}}) {
        SCOPED_TRACE(c.name);
        // The worker stops in the save's first wave image read.
        WorkerGate gate;
        // The hook refers to the gate of this round, so it has to be cleared before the round ends
        // and the gate is destroyed.
        server->onWaveTransfer = [&] { gate.pass(); };
        unsigned int requestId = 0;
        ASSERT_EQ(restricted->saveContent(c.name.c_str(), 1, requestId), ContRes_Success);
        // Order matters: wait until the worker is inside the save, cancel, then open the gate.
        // Cancelling sooner could hit a save that hasn't begun, and opening sooner could let it
        // finish.
        gate.waitUntilEntered();
        EXPECT_EQ(restricted->cancelSaveContent(requestId), ContRes_Success);
        gate.open();
        EXPECT_TRUE(restricted->waitFor("save " + std::to_string(requestId) + " cancel 1"));
        server->onWaveTransfer = nullptr;
        EXPECT_EQ(std::filesystem::exists(root + "/" + c.name), c.existed);
        // Once the final note is out the request is over, and cancelling it again must not report
        // success.
        EXPECT_NE(restricted->cancelSaveContent(requestId), ContRes_Success);
    }
    EXPECT_EQ(diskText(root + "/kept.V2B"), "previous");
    // The one entry left is kept.V2B, so neither the cancelled new file nor a temporary one
    // remains in the directory.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root), {}), 1);
}

TEST_F(StorageLoadSaveTest, ALoadCancelledWhileItRunsPutsTheContentsBackAsTheyWere)
{
    saveAll("all.V2B");
    changeContents();
    const unsigned int project = open("all.V2B");
    // Taken after the contents were changed and the project opened, so "as they were" means "Mine"
    // and "Other", not the names stored in the project.
    const auto filesBefore = storedDataFiles(server->workDirectoryPath());
    const std::vector<std::string> recordsBefore = modelRecords(*server);
    const auto waveIds = [&] {
        // Collects only the ids, so this comparison finds images added or lost but not changed
        // bytes.
        std::vector<uint32_t> ids;
        for (const auto& [id, image] : server->waveMemory)
            ids.push_back(id);
        return ids;
    };
    const std::vector<uint32_t> idsBefore = waveIds();

    // The worker stops in the load's first wave image write.
    WorkerGate gate;
    server->onWaveTransfer = [&] { gate.pass(); };
    ASSERT_EQ(restricted->loadContent(project, 10, ContentNumber_All, ContentNumber_All), ContRes_Success);
    gate.waitUntilEntered();
    EXPECT_EQ(restricted->cancelLoadContent(project), ContRes_Success);
    // The cancel is accepted but the worker still stands at the gate, so the project is in use and
    // can't be closed. The same call succeeds at the end, after the load has finished cancelling.
    EXPECT_EQ(restricted->closeProject(project), ContRes_CloseError);
    gate.open();
    // The 1 says that the cancel itself went well. The snapshots are compared only after this
    // note, since the contents are put back before it is sent.
    EXPECT_TRUE(restricted->waitFor("load " + std::to_string(project) + " cancel 1"));
    server->onWaveTransfer = nullptr;

    EXPECT_EQ(storedDataFiles(server->workDirectoryPath()), filesBefore);
    EXPECT_EQ(modelRecords(*server), recordsBefore);
    EXPECT_EQ(waveIds(), idsBefore);
    EXPECT_EQ(workName(ContType_Arpeggio, 1), "Mine");
    EXPECT_EQ(workName(ContType_Voice, 0x3F0900), "Other");
    EXPECT_EQ(restricted->closeProject(project), ContRes_Success);
}

TEST_F(StorageLoadSaveTest, FormatRefusalsAndCapacitiesReachTheClient)
{
    // The request is accepted and the refusal arrives later through the hook. A null label, in
    // contrast, is turned down by the call itself.
    ASSERT_EQ(restricted->formatStorageDevice("internal", "LABEL", ""), ContRes_Success);
    EXPECT_TRUE(restricted->waitFor("formatted " + std::to_string(ContRes_DiskWriteProtected)));
    std::vector<std::string> devices;
    ASSERT_EQ(restricted->requestStorageDeviceList(devices), ContRes_Success);
    EXPECT_EQ(devices, std::vector<std::string>{"internal"});
    EXPECT_EQ(restricted->formatStorageDevice("internal", nullptr, ""), ContRes_InvalidParameter);

    // Sizes beyond 32 bits travel whole.
    server->capacity = {{5'000'000'000ul, 1'234ul}};
    // Created after the device list was checked, which expects "internal" alone.
    std::filesystem::create_directory(root + "/usb");
    unsigned long total = 0, second = 0;
    ASSERT_EQ(restricted->getStorageDeviceCapacity("usb", total, second), ContRes_Success);
    // Cut to 32 bits, 5,000,000,000 would arrive as 705,032,704, so this value shows any narrowing
    // on the way.
    EXPECT_EQ(total, 5'000'000'000ul);
    EXPECT_EQ(second, 1'234ul);
    EXPECT_EQ(server->capacityAsked, std::vector<std::string>{storage() + "usb"});
    // The path climbs from usb to the storage root and then above it. It is refused before the
    // server looks up a capacity, so the list of asked paths stays at one, and both outputs are
    // reset to 0 rather than keeping the earlier sizes.
    EXPECT_EQ(restricted->getStorageDeviceCapacity("usb/../..", total, second), ContRes_PermissionDenied);
    EXPECT_EQ(total + second, 0ul);
    EXPECT_EQ(server->capacityAsked.size(), 1u);
}

} // namespace
} // namespace StorageTest
