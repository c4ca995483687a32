/*
 * These tests cover the calls in which a Work depends on the server and its other clients. For
 * MIDI files the request travels from the asking client to the server, on to a sequencer client
 * that the test itself plays, and the sequencer's answer comes back as the asking client's final
 * progress event. The remaining tests set state through the server or the fixture and read it back
 * through the Work, or the reverse, and separate empty contents (ContRes_EmptyContent) from
 * unusable numbers (ContRes_DoNothing).
 */
#include "servers/contsrv/clients/tests/WorkFixture.h"

#include <condition_variable>
#include <mutex>

namespace WorkTest {
namespace {

using WorkServerCallsTest = WorkFixture;

// The work client that plays and records standard MIDI files: it notes each
// request the server hands it as "<event> <port> <request> <file> <a> <b>".
class SmfWork : public Work {
public:
    // The port name makes this the sequencer client: the server hands MIDI files to the client
    // connected as Server::mmsName.
    SmfWork(EventPortManager* manager) : Work(manager, Server::mmsName) {}

    void loadSongFromSmf(uint32_t port, uint32_t request, const char* path, uint32_t song) override
    {
        // A song has no section, so ContentNumber_Void fills the second value and all four
        // requests share one record form.
        note(EvtTyp_LoadSongFromSmf, port, request, path, song, ContentNumber_Void);
    }
    void loadPatternFromSmf(uint32_t port, uint32_t request, const char* path, uint32_t pattern,
                            uint32_t section) override
    {
        note(EvtTyp_LoadPatternFromSmf, port, request, path, pattern, section);
    }
    void saveSongToSmf(uint32_t port, uint32_t request, const char* path, uint32_t song) override
    {
        note(EvtTyp_SaveSongToSmf, port, request, path, song, ContentNumber_Void);
    }
    void savePatternToSmf(uint32_t port, uint32_t request, const char* path, uint32_t pattern,
                          uint32_t section) override
    {
        note(EvtTyp_SavePatternToSmf, port, request, path, pattern, section);
    }

    // The path is held as a string of its own, so the record does not depend on the caller's
    // pointer once the hook has returned.
    struct Request {
        uint32_t event, port, request;
        std::string path;
        uint32_t a, b;
    };
    // The request the server handed over with `event`.
    Request waitFor(uint32_t event)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        // This value comes back if nothing arrives within 30 seconds. Its event and request
        // numbers match no case, so the test fails instead of hanging.
        Request found{0xFFFFFFFF, 0, 0, {}, 0, 0};
        // The condition is tested before the first wait, so a request that was noted before
        // waitFor was called is found as well.
        m_noted.wait_for(lock, std::chrono::seconds(30), [&] {
            for (const Request& request : m_requests)
                if (request.event == event) {
                    // The oldest match wins and records are not removed, so waiting twice for the
                    // same event would return the first request again. The cases below use four
                    // different events.
                    found = request;
                    return true;
                }
            return false;
        });
        return found;
    }

private:
    void note(uint32_t event, uint32_t port, uint32_t request, const char* path, uint32_t a, uint32_t b)
    {
        // The lock lets the hooks run in another thread than the one in waitFor.
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back({event, port, request, path, a, b});
        m_noted.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_noted;
    std::vector<Request> m_requests;
};

TEST_F(WorkServerCallsTest, MidiFileRequestsGoToTheSequencerClientAndItsAnswerEndsTheRequest)
{
    const std::string file = storage() + "take.mid";
    // Asks for a load (event 25) or save (32) of `file` as a MIDI file; the
    // answer and the request number.
    auto ask = [&](bool load, uint32_t type, uint32_t a, uint32_t b) {
        // This Request builds the message to the server; it is not SmfWork::Request, which needs
        // its qualified name here.
        Request request;
        request.text(file).u32(type).u32(a).u32(b);
        // A load request carries one more word than a save.
        if (load)
            request.u32(0);
        MemoryHolder& reply = client->ask(load ? EvtTyp_LoadGenericFormat : EvtTyp_SaveGenericFormat, request);
        // The reply holds the result first and the request number second. The first read has its
        // own statement because the order in which function arguments are evaluated is not fixed.
        const uint32_t result = readU32(reply);
        return std::make_pair(result, readU32(reply));
    };
    // No sequencer client yet: nothing can read the file.
    EXPECT_EQ(ask(true, 8, 2, 0).first, ContRes_DoNothing);

    // The sequencer is created after the first request on purpose, since that request has to find
    // nobody on the port.
    SmfWork sequencer(manager.get());
    struct Case {
        bool load;
        uint32_t type;
        uint32_t event;
        uint32_t a, b;
        uint32_t expectedA, expectedB;
        uint32_t answer;
    };
    // The type numbers swap their meaning between loading and saving: 8 loads a song but saves a
    // pattern, 7 loads a pattern but saves a song. The song rows send 9 as second value and expect
    // ContentNumber_Void, because the server does not pass it on. The answers mix success and
    // failure to cover both kinds of ending.
    const Case cases[] = {
        {true, 8, EvtTyp_LoadSongFromSmf, 2, 9, 2, ContentNumber_Void, ContRes_Success},
        {true, 7, EvtTyp_LoadPatternFromSmf, 3, 4, 3, 4, ContRes_BadFileFormat},
        {false, 7, EvtTyp_SaveSongToSmf, 5, 9, 5, ContentNumber_Void, ContRes_Success},
        {false, 8, EvtTyp_SavePatternToSmf, 6, 1, 6, 1, ContRes_DiskFull},
    };
    for (const Case& c : cases) {
        const auto [sent, number] = ask(c.load, c.type, c.a, c.b);
        ASSERT_EQ(sent, ContRes_Success) << c.event;
        const SmfWork::Request asked = sequencer.waitFor(c.event);
        // The number from the reply is the one the sequencer receives and answers with, which ties
        // the three parties to the same request.
        EXPECT_EQ(asked.request, number) << c.event;
        EXPECT_EQ(asked.path, file) << c.event;
        EXPECT_EQ(asked.a, c.expectedA) << c.event;
        EXPECT_EQ(asked.b, c.expectedB) << c.event;

        // The sequencer's answer is the asking client's final progress.
        if (c.load)
            sequencer.finishSmfLoad(asked.port, asked.request, c.answer);
        else
            sequencer.finishSmfSave(asked.port, asked.request, c.answer);
        const TestClient::Event end =
            client->finalProgress(c.load ? EvtTyp_ProgressLoad : EvtTyp_ProgressSave, asked.request);
        ASSERT_GE(end.words.size(), 3u) << c.event;
        // The sequencer's ContRes_BadFileFormat, for example, must end the load with
        // ProgressValue_ErrorEnd.
        EXPECT_EQ(end.words[1], c.answer == ContRes_Success ? ProgressValue_End : ProgressValue_ErrorEnd) << c.event;
        // The result sits one word later in a load's progress than in a save's.
        EXPECT_EQ(end.words[c.load ? 3 : 2], c.answer) << c.event;
    }
}

TEST_F(WorkServerCallsTest, VersionsAreReadFromTheSharedSettings)
{
    // The client writes the settings and the Work reads them, so the values have to pass through
    // what both share.
    ASSERT_EQ(client->setFirmwareVersion("1.02"), ContRes_Success);
    ASSERT_EQ(client->setKernelVersion("2.6.10"), ContRes_Success);
    ASSERT_EQ(client->setContentsVersion("1.00"), ContRes_Success);
    ASSERT_EQ(client->setIdentifyVersion(3), ContRes_Success);
    std::string firmware, kernel, contents;
    EXPECT_EQ(work->getVersionStrings(firmware, kernel, contents), ContRes_Success);
    EXPECT_EQ(firmware, "1.02");
    EXPECT_EQ(kernel, "2.6.10");
    EXPECT_EQ(contents, "1.00");
    uint8_t value = 0;
    EXPECT_EQ(work->getVersionValue(value), ContRes_Success);
    EXPECT_EQ(value, 3);
}

TEST_F(WorkServerCallsTest, SequencerVoiceNamesAreTheUserVoicesOrTheEmptyName)
{
    add(ContType_Song, 0, "Song", "song");
    add(ContType_Voice, 0x3F8081, "272:Strings", "voice");
    add(ContType_Voice, 0x3F8003, "272:Hit", "voice");
    // The empty name is asked for by slot, not by voice number: slot 6 is the first mixing voice
    // and slot 9 the first sample voice.
    const std::string emptyMixing = work->getEmptyContnetName(ContType_Voice, FirstMixing);
    const std::string emptySample = work->getEmptyContnetName(ContType_Voice, FirstSample);
    struct Case {
        bool mixing;
        uint32_t song;
        uint32_t index;
        uint32_t result;
        std::string name;
    };
    // In song 0 the number 0x3F8081 is mixing voice 1 and 0x3F8003 is sample voice 3, so index 1
    // and index 3 find them and their neighbours do not. Song 1 was not added but is a possible
    // number, so it gives the empty name; song 50 is out of range and leaves the name as it was.
    const Case cases[] = {
        {true, 0, 1, ContRes_Success, "272:Strings"},  {true, 0, 2, ContRes_EmptyContent, emptyMixing},
        {false, 0, 3, ContRes_Success, "272:Hit"},     {false, 0, 4, ContRes_EmptyContent, emptySample},
        {true, 1, 1, ContRes_EmptyContent, emptyMixing}, {false, 1, 3, ContRes_EmptyContent, emptySample},
        {true, 50, 1, ContRes_DoNothing, "kept"},         {false, 50, 3, ContRes_DoNothing, "kept"},
    };
    for (const Case& c : cases) {
        std::string name = "kept";
        const uint32_t result = c.mixing ? work->getMixingVoiceName(ContType_Song, c.song, c.index, name)
                                         : work->getSampleVoiceName(ContType_Song, c.song, c.index, name);
        EXPECT_EQ(result, c.result) << c.mixing << " " << c.song << " " << c.index;
        EXPECT_EQ(name, c.name) << c.mixing << " " << c.song << " " << c.index;
    }
}

TEST_F(WorkServerCallsTest, RelatedFilesAreSetOnExistingContentsAndWrittenToTheIndexOnRequest)
{
    add(ContType_Song, 0, "Song", "song");
    // This reads the related files from one of two places: the server's model in memory, or the
    // index file on disk, opened anew for each call. Comparing them shows whether a change has
    // been written out.
    auto related = [&](bool fromDisk) {
        std::vector<_ContentInfo> records;
        if (fromDisk) {
            Configuration_vst_kelta_keltb index(
                (server->workDirectoryPath() + Interface::getConfigurationName(ContType_Song)).c_str(),
                OpenMode_Read);
            // The pointer stays null unless getContentInfo sets it, in which case the result is an
            // empty list.
            std::vector<_ContentInfo>* list = nullptr;
            index.getContentInfo(list);
            if (list)
                records = *list;
        } else {
            _ContentInfo info;
            server->getContentInformation(ContType_Song, server->getContentId(ContType_Song, 0), info);
            records.push_back(info);
        }
        // Song 0 is the one song this test adds, so the first record is the one wanted.
        return records.empty() ? std::vector<std::string>{} : records.front().relatedFiles;
    };

    // The repeated take.mid is stored once, and the order of first appearance stays.
    std::vector<std::string> files{"take.mid", "take.mid", "loop.wav"};
    EXPECT_EQ(work->setRelatedFiles(ContType_Song, 0, files, false), ContRes_Success);
    EXPECT_EQ(related(false), (std::vector<std::string>{"take.mid", "loop.wav"}));
    // With false as last argument the model changes but the index on disk does not.
    EXPECT_TRUE(related(true).empty());
    EXPECT_EQ(work->setRelatedFiles(ContType_Song, 0, files, true), ContRes_Success);
    EXPECT_EQ(related(true), (std::vector<std::string>{"take.mid", "loop.wav"}));

    // Song 1 is in range but empty, 50 is out of range, and the system type takes no related
    // files.
    EXPECT_EQ(work->setRelatedFiles(ContType_Song, 1, files, true), ContRes_EmptyContent);
    EXPECT_EQ(work->setRelatedFiles(ContType_Song, 50, files, true), ContRes_DoNothing);
    EXPECT_EQ(work->setRelatedFiles(ContType_System, 0, files, true), ContRes_DoNothing);
}

} // namespace
} // namespace WorkTest
