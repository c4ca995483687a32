/*
 * Saves contents into project files and loads them back through event requests, then compares the
 * model, the data files and the wave memory with what was there before. A request's reply tells
 * only whether the job was accepted; its outcome comes later in a final progress event, so a test
 * waits for that event before it looks at any contents. Loads from a project file use the number
 * that opening the file gave, and their progress events carry the same number. The flags and hooks
 * of the test server steer a job into failure or hold it back, so they are set before that job is
 * requested.
 */
#include "servers/contsrv/server/tests/ServerFixture.h"

#include <filesystem>
#include <fstream>

namespace ServerTest {
namespace {

// The characters without a terminator, just as add() writes them, so the result compares equal to
// what data() reads back.
std::vector<unsigned char> bytesOf(const std::string& text)
{
    return std::vector<unsigned char>(text.begin(), text.end());
}

// Contents of several types saved into an all-data project file.
class ServerLoadSaveTest : public ServerFixture {
protected:
    // The base SetUp has to run first because it creates the server and the client. The multi and
    // chain files are written by putData alone, which makes no model entry; they belong to a song
    // or pattern by sharing its number and name, as in 001-Pattern.pch.
    void SetUp() override
    {
        ServerFixture::SetUp();
        waveformFile = addPianoWithItsWaveform();
        add(ContType_Performance, 1, "Perf", "performance data");
        add(ContType_Arpeggio, 1, "Arp", "arpeggio data");
        songFile = add(ContType_Song, 0, "Song", "song data");
        putData(ContType_SongMulti, "000-Song.smt", {1, 2, 3});
        patternFile = add(ContType_Pattern, 1, "Pattern", "pattern data");
        putData(ContType_PatternChain, "001-Pattern.pch", {4});
        putData(ContType_PatternMulti, "001-Pattern.pmt", {5});
    }

    // Saves with `saveType` and waits for the end; answers the final event.
    TestClient::Event save(const std::string& path, uint32_t saveType)
    {
        Request request;
        request.text(path).u32(saveType);
        MemoryHolder& reply = client->ask(EvtTyp_SaveContent, request);
        // The reply is read in order: first the result, then the request number, which is the
        // first word of this save's progress events.
        EXPECT_EQ(readU32(reply), ContRes_Success);
        return client->finalProgress(EvtTyp_ProgressSave, readU32(reply));
    }

    // Answers the project number, which later list, load, cancel and close requests name.
    uint32_t open(const std::string& path)
    {
        Request request;
        request.text(path);
        MemoryHolder& reply = client->ask(EvtTyp_OpenProject, request);
        EXPECT_EQ(readU32(reply), ContRes_Success);
        return readU32(reply);
    }

    // Answers only whether the load was accepted. When `first` names a single content, `last` is
    // its destination: 17, 1, 2 puts pattern 1 into pattern 2.
    uint32_t load(uint32_t project, uint32_t loadType, uint32_t first, uint32_t last)
    {
        Request request;
        request.u32(project).u32(loadType).u32(first).u32(last);
        return readU32(client->ask(EvtTyp_LoadContent, request));
    }

    // A project closes once: a second close answers ContRes_DoNothing, and a close while its load
    // is still pending answers ContRes_CloseError.
    uint32_t close(uint32_t project)
    {
        Request request;
        request.u32(project);
        return readU32(client->ask(EvtTyp_CloseProject, request));
    }

    // The file name the model gave the waveform when it was added, relative to the folder of its
    // type.
    std::string waveformFile;
    std::string songFile;
    std::string patternFile;
};

TEST_F(ServerLoadSaveTest, AllDataSavedAndLoadedBackComeBackWithTheirCompanions)
{
    const std::string path = storage() + "all.V2B";
    const TestClient::Event saved = save(path, 1);
    EXPECT_EQ(saved.words[1], ProgressValue_End);
    EXPECT_EQ(saved.words[2], ContRes_Success);
    ASSERT_TRUE(std::filesystem::exists(path));
    // A finished save leaves no temporary file beside the project.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));

    const uint32_t project = open(path);
    Request list;
    list.u32(project).u32(ContType_Voice);
    MemoryHolder& entries = client->ask(EvtTyp_RequestContentsList, list);
    // An entry starts with the content's number, followed by its encoded name, so the number must
    // be read before the name is decoded.
    EXPECT_EQ(readU32(entries), 0x3F0900u);
    std::string name;
    EvtSrv_vst_kelta_keltb::Convertor::decode(entries, name);
    EXPECT_EQ(name, "Piano");

    // Everything is loaded back over changed contents.
    server->setContentName(ContType_Arpeggio, 1, "Changed");
    // The name is changed in the model and the bytes on disk, so the load has to restore both. The
    // file is called 001-Arpeggio.arp although the content is named "Arp".
    putData(ContType_Arpeggio, "001-Arpeggio.arp", {9});
    server->removeContent(ContType_Pattern, 1, true);
    ASSERT_EQ(load(project, 10, ContentNumber_All, 0), ContRes_Success);
    const TestClient::Event loaded = client->finalProgress(EvtTyp_ProgressLoad, project);
    EXPECT_EQ(loaded.words[1], ProgressValue_End);
    // A load's event has its result in the fourth word, a save's in the third. The third word of a
    // load holds a content number.
    EXPECT_EQ(loaded.words[3], ContRes_Success);
    EXPECT_EQ(nameOf(ContType_Arpeggio, 1), "Arp");
    EXPECT_EQ(data(ContType_Arpeggio, "001-Arpeggio.arp"), bytesOf("arpeggio data"));
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F0900), "Piano");
    // The waveform came back with its image at a new wave id.
    ASSERT_TRUE(has(ContType_Waveform, 1));
    const std::vector<unsigned char> waveform = data(ContType_Waveform, waveformFile);
    // The object is created with the stored size so that its payload has room for the bytes copied
    // in next.
    WaveformData stored(OpenMode_Read, static_cast<uint32_t>(waveform.size()));
    std::memcpy(stored.payload(), waveform.data(), waveform.size());
    WaveformData::Keybank keybank;
    stored.getKeybank(keybank, 0);
    // The 3000 frames of two bytes each make 6000 bytes. The image is looked up by the id in the
    // reloaded keybank, so a stale id would make at() throw.
    EXPECT_EQ(server->waveMemory.at(keybank.waveId[0]), std::vector<unsigned char>(6000, 0x5A));

    // Progress rises in steps and ends once.
    const std::vector<uint32_t> values = client->progressValues(EvtTyp_ProgressLoad, project);
    ASSERT_GE(values.size(), 3u);
    // The last value is the end mark and no measure of progress, so it is left out. With three
    // values only the second is compared with the first, which is why at least three are required.
    for (size_t i = 1; i + 1 < values.size(); ++i)
        EXPECT_GT(values[i], values[i - 1]);
    EXPECT_EQ(std::count(values.begin(), values.end(), ProgressValue_End), 1);
    EXPECT_EQ(close(project), ContRes_Success);
    EXPECT_EQ(close(project), ContRes_DoNothing);
}

TEST_F(ServerLoadSaveTest, SongAndPatternSavesCarryTheirCompanionsAndOnePatternLoadsBack)
{
    const std::string path = storage() + "patterns.V2B";
    EXPECT_EQ(save(path, 4).words[1], ProgressValue_End);
    const uint32_t project = open(path);
    for (uint32_t type : {ContType_Pattern, ContType_PatternChain, ContType_PatternMulti}) {
        Request list;
        list.u32(project).u32(type);
        MemoryHolder& entries = client->ask(EvtTyp_RequestContentsList, list);
        // Each list begins with number 1, so the chain and the multi were saved under the number
        // of their pattern.
        EXPECT_EQ(readU32(entries), 1u) << type;
    }
    // Pattern 1 into pattern 2, with its chain and multi.
    ASSERT_EQ(load(project, 17, 1, 2), ContRes_Success);
    const TestClient::Event loaded = client->finalProgress(EvtTyp_ProgressLoad, project);
    EXPECT_EQ(loaded.words[1], ProgressValue_End);
    // The content number reported is the destination, 2, and not the source.
    EXPECT_EQ(loaded.words[2], 2u);
    EXPECT_EQ(nameOf(ContType_Pattern, 2), "Pattern");
    EXPECT_EQ(data(ContType_Pattern, "002-Pattern.ptn"), bytesOf("pattern data"));
    EXPECT_EQ(data(ContType_PatternChain, "002-Pattern.pch"), std::vector<unsigned char>{4});
    EXPECT_EQ(data(ContType_PatternMulti, "002-Pattern.pmt"), std::vector<unsigned char>{5});
    // A bank of patterns onto one pattern loads nothing.
    EXPECT_EQ(load(project, 3, ContentNumber_Bank1, 1), ContRes_DoNothing);
}

TEST_F(ServerLoadSaveTest, AClientMayCloseItsProjectFromWithinTheFinalProgress)
{
    const std::string path = storage() + "all.V2B";
    save(path, 1);
    const uint32_t project = open(path);
    uint32_t closed = 0;
    // The hook runs inside the delivery, before the event is recorded, so finalProgress can return
    // only after the close has been answered and `closed` is set.
    client->onEvent = [&](const TestClient::Event& event) {
        if (event.type == EvtTyp_ProgressLoad && event.words[1] == ProgressValue_End) {
            // The hook needs holders of its own: ask() shares one reply holder, which the test's
            // thread may still be reading for the load request.
            MemoryHolder request(MemoryHolder::PayloadSize_Default), reply(MemoryHolder::PayloadSize_Default);
            request.write(project);
            client->sendServerPort(EvtTyp_CloseProject, &request, &reply, 0);
            reply.rewind();
            closed = readU32(reply);
        }
    };
    ASSERT_EQ(load(project, 19, ContentNumber_All, 0), ContRes_Success);
    client->finalProgress(EvtTyp_ProgressLoad, project);
    // The hook refers to locals of this test, while the client lives on until TearDown.
    client->onEvent = nullptr;
    EXPECT_EQ(closed, ContRes_Success);
}

TEST_F(ServerLoadSaveTest, ASongsVoicesFollowItToItsNewNumber)
{
    add(ContType_Voice, 0x3F8081, "Song voice", "mixing");
    const std::string path = storage() + "songs.V2B";
    EXPECT_EQ(save(path, 5).words[1], ProgressValue_End);
    const uint32_t project = open(path);
    ASSERT_EQ(load(project, 16, 0, 1), ContRes_Success);
    EXPECT_EQ(client->finalProgress(EvtTyp_ProgressLoad, project).words[1], ProgressValue_End);
    EXPECT_EQ(nameOf(ContType_Song, 1), "Song");
    // The middle byte of the voice number moves with the song, from 0x80 for song 0 to 0x81 for
    // song 1, and the low byte 0x81 stays.
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F8181), "Song voice");
    // The load copies, so the voice of song 0 is still there.
    EXPECT_TRUE(has(ContType_Voice, 0x3F8081));
}

TEST_F(ServerLoadSaveTest, APerformancePlayingAUserVoiceIsReportedWithACompleteLoad)
{
    const std::string path = storage() + "all.V2B";
    save(path, 1);
    const uint32_t project = open(path);
    server->performanceUsesUserVoice = true;
    ASSERT_EQ(load(project, 3, 1, 2), ContRes_Success);
    const TestClient::Event ended = client->finalProgress(EvtTyp_ProgressLoad, project);
    EXPECT_EQ(ended.words[1], ProgressValue_End);
    // The result is a notice and not a failure: the progress ends normally and performance 2 is
    // stored.
    EXPECT_EQ(ended.words[3], ContRes_UseUserVoice);
    EXPECT_EQ(nameOf(ContType_Performance, 2), "Perf");
}

TEST_F(ServerLoadSaveTest, SongsBeyondTheSequencerMemoryFailTheLoadAndLeaveNothingBehind)
{
    // Only the file is replaced, with 1,126,400 bytes, and the save takes them from there. The
    // load is still accepted, and the lack of memory shows only in its final event.
    putData(ContType_Song, songFile, std::vector<unsigned char>(1100 * 1024, 's'));
    const std::string path = storage() + "songs.V2B";
    EXPECT_EQ(save(path, 5).words[1], ProgressValue_End);
    const uint32_t project = open(path);
    ASSERT_EQ(load(project, 8, 0, 3), ContRes_Success);
    const TestClient::Event ended = client->finalProgress(EvtTyp_ProgressLoad, project);
    EXPECT_EQ(ended.words[1], ProgressValue_ErrorEnd);
    EXPECT_EQ(ended.words[3], ContRes_SequencerMemoryFull);
    EXPECT_FALSE(has(ContType_Song, 3));
    EXPECT_TRUE(has(ContType_Song, 0));
}

TEST_F(ServerLoadSaveTest, ACancelledLoadLeavesTheContentsAsTheyWere)
{
    const std::string path = storage() + "all.V2B";
    save(path, 1);
    const uint32_t project = open(path);
    server->setContentName(ContType_Arpeggio, 1, "Mine");

    // The host-list job keeps the worker busy, so the load is certain to be still waiting when the
    // close and the cancel arrive. Without the gate it could finish first.
    WorkerGate gate;
    gate.install(*server);
    Request hosts;
    client->tell(EvtTyp_RequestHostList, hosts);
    gate.waitUntilEntered();
    ASSERT_EQ(load(project, 10, ContentNumber_All, 0), ContRes_Success);
    EXPECT_EQ(close(project), ContRes_CloseError);
    Request cancel;
    cancel.u32(project);
    EXPECT_EQ(readU32(client->ask(EvtTyp_CancelLoad, cancel)), ContRes_Success);
    // The gate must open before the wait below, because the worker has to get past the host-list
    // job before it can end the cancelled load.
    gate.open();
    const TestClient::Event ended = client->finalProgress(EvtTyp_ProgressLoad, project);
    EXPECT_EQ(ended.words[1], ProgressValue_CancelEnd);
    EXPECT_EQ(nameOf(ContType_Arpeggio, 1), "Mine");
    EXPECT_TRUE(has(ContType_Song, 0));
    EXPECT_EQ(data(ContType_PatternMulti, "001-Pattern.pmt"), std::vector<unsigned char>{5});
    EXPECT_EQ(close(project), ContRes_Success);
}

TEST_F(ServerLoadSaveTest, AFactoryLoadThatCannotPrepareTheStorageFailsAndChangesNothing)
{
    save(storage() + "all.V2B", 1);
    // The factory file is an all-data save copied one level above the storage folder.
    std::filesystem::copy_file(storage() + "all.V2B", base + "/contents/Factory.V2B");
    server->setContentName(ContType_Arpeggio, 1, "Mine");
    Request factory;
    factory.u32(9);
    MemoryHolder& reply = client->ask(EvtTyp_LoadDemoData, factory);
    ASSERT_EQ(readU32(reply), ContRes_Success);
    // No project was opened by the test, so the number to wait for comes from the reply.
    const uint32_t number = readU32(reply);
    const TestClient::Event ended = client->finalProgress(EvtTyp_ProgressLoad, number);
    EXPECT_EQ(ended.words[1], ProgressValue_ErrorEnd);
    EXPECT_EQ(ended.words[3], ContRes_DiskWriteProtected);
    EXPECT_EQ(nameOf(ContType_Arpeggio, 1), "Mine");
    EXPECT_TRUE(has(ContType_Waveform, 1));
}

TEST_F(ServerLoadSaveTest, AFailedSaveKeepsTheFileThatWasThere)
{
    const std::string path = storage() + "kept.V2B";
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the save starts.
    std::ofstream(path) << "previous";
    // Wave memory cannot be read: the wave images cannot be written.
    server->failReads = true;
    const TestClient::Event saved = save(path, 1);
    EXPECT_EQ(saved.words[1], ProgressValue_ErrorEnd);
    // The error that the test server gives for the failed read reaches the client unchanged.
    EXPECT_EQ(saved.words[2], ContRes_WmdReadError);
    std::ifstream in(path);
    std::string text;
    in >> text;
    EXPECT_EQ(text, "previous");
    // Exactly one entry means that the failed save left no partial file next to the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(storage()), {}), 1);
    Request directory;
    directory.text(storage()).u32(1);
    MemoryHolder& refused = client->ask(EvtTyp_SaveContent, directory);
    // A path that names a directory is refused in the reply itself, so there is no final progress
    // to wait for.
    EXPECT_EQ(readU32(refused), ContRes_IllegalFileName);
}

TEST_F(ServerLoadSaveTest, WaveLoadsAndSavesEndWithAFinalProgressWhateverTheHooksDo)
{
    // A WAV of 4 mono frames in the store.
    const unsigned char wav[] = {'R', 'I', 'F', 'F', 44, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0,
                                 1,   0,   1,   0,   0x44, 0xAC, 0, 0, 0x88, 0x58, 1, 0, 2, 0, 16, 0,
                                 'd', 'a', 't', 'a', 8, 0, 0, 0, 1, 0, 2, 0, 3, 0, 4, 0};
    const std::string wavPath = storage() + "take.wav";
    File::setFile(wavPath.c_str(), wav, sizeof wav);
    // readsWaveImages stays off here, so the test server passes loadWaveImage on to Server's own
    // version.
    Request load;
    load.text(wavPath).u32(12).u32(3).u32(0).u32(0);
    MemoryHolder& reply = client->ask(EvtTyp_LoadGenericFormat, load);
    ASSERT_EQ(readU32(reply), ContRes_Success);
    const uint32_t loadNumber = readU32(reply);
    const TestClient::Event loaded = client->finalProgress(EvtTyp_ProgressLoad, loadNumber);
    EXPECT_EQ(loaded.words[1], ProgressValue_ErrorEnd);
    // The request was accepted, yet its final event is an error end with ContRes_DoNothing; a
    // client learns this only by waiting for the event.
    EXPECT_EQ(loaded.words[3], ContRes_DoNothing);

    Request save;
    save.text(storage() + "out.wav").u32(9).u32(1).u32(0);
    MemoryHolder& saved = client->ask(EvtTyp_SaveGenericFormat, save);
    ASSERT_EQ(readU32(saved), ContRes_Success);
    const uint32_t saveNumber = readU32(saved);
    EXPECT_EQ(client->finalProgress(EvtTyp_ProgressSave, saveNumber).words[1], ProgressValue_ErrorEnd);
    // A save that ends in error leaves no output file.
    EXPECT_FALSE(File::exists((storage() + "out.wav").c_str()));
    File::remove(wavPath.c_str());
}

} // namespace
} // namespace ServerTest
