/*
 * Drives a server through the fixture's client and checks what comes back: result codes, the
 * numbers and lists behind them, and events that arrive later. ask hands over the reply to a
 * request, tell sends one without looking at a reply, and waitFor picks up the event that reports
 * how the work ended. Replies are read front to back, so a read both yields a field and moves on
 * to the next; dropping one shifts every check after it. Requests are built the same way, by
 * appending text and u32 fields in wire order.
 */
#include "servers/contsrv/server/tests/ServerFixture.h"

#include <fstream>
#include <sys/stat.h>

namespace ServerTest {
namespace {

using EvtSrv_vst_kelta_keltb::EvtRes_DoNothing;
using EvtSrv_vst_kelta_keltb::EvtRes_Success;
using ServerProtocolTest = ServerFixture;

TEST_F(ServerProtocolTest, UnknownEventsAreNotServedAndAsyncRequestsStillAnswerByEvent)
{
    MemoryHolder reply(MemoryHolder::PayloadSize_Default);
    Request none;
    for (uint32_t type : {18u, 60u, 61u, 99u, 101u}) {
        // One holder serves all the types in the loop, so it is emptied before each send;
        // otherwise bytes from an earlier reply would count in the size check below.
        reply.clear();
        EXPECT_EQ(client->sendServerPort(type, &static_cast<MemoryHolder&>(none), &reply, 0), EvtRes_DoNothing)
            << type;
        // A type that is not served leaves the reply at its bare header, with no payload.
        EXPECT_EQ(reply.getUsedSize(), MemoryHolder::Header_Size);
    }

    Request check;
    check.text(storage());
    client->tell(EvtTyp_CheckDirectory, check);
    Request remove;
    remove.text(storage() + "missing");
    client->tell(EvtTyp_RemoveDirectory, remove);
    const TestClient::Event finished = client->waitFor(EvtTyp_FinishRemoveDirectory);
    ASSERT_EQ(finished.words.size(), 1u);
    EXPECT_EQ(finished.words[0], ContRes_FileNotFound);
    // The one event is the removal's. The directory check was sent first with tell and has left no
    // event of its own.
    EXPECT_EQ(client->events().size(), 1u);
}

TEST_F(ServerProtocolTest, RegisteredClientsHearOfLoadedDataAndKeepTheirEventsAcrossDisconnects)
{
    RecordingPort cms(manager.get());
    cms.connectTo(Server::cmsName);
    EXPECT_EQ(cms.types(), std::vector<uint32_t>{EvtTyp_PostLoadSystem});
    RecordingPort mms(manager.get());
    mms.connectTo(Server::mmsName);
    // Connecting alone triggers these events, and the port's name decides which: the first port
    // gets one, this one gets two, and the fixture's client gets none.
    EXPECT_EQ(mms.types(), (std::vector<uint32_t>{EvtTyp_PostLoadSongChain, EvtTyp_PostLoadSeqChain}));
    EXPECT_TRUE(client->events().empty());

    // The first client leaves: the events of the others still reach them.
    client.reset();
    MemoryHolder none(MemoryHolder::PayloadSize_Default);
    cms.sendServerPort(EvtTyp_CheckCopyVoiceInMultiStore, &none, nullptr, 0);
    mms.sendServerPort(EvtTyp_CheckCopyVoiceInMultiStore, &none, nullptr, 0);
    EXPECT_EQ(cms.types().back(), EvtTyp_CheckCopyVoiceInMultiStore);
    // Two events came with the connection and one answers this port's own request: 2 + 1 = 3. Were
    // the other port's request answered here as well, the count would be 4.
    EXPECT_EQ(mms.types().size(), 3u);
    cms.disconnect(Interface::PortName, nullptr);
    mms.disconnect(Interface::PortName, nullptr);
}

TEST_F(ServerProtocolTest, ProjectRequestsAnswerWithTheirCodesAndConsumeNumbers)
{
    Request openDirectory;
    openDirectory.text(storage());
    MemoryHolder& opened = client->ask(EvtTyp_OpenProject, openDirectory);
    EXPECT_EQ(readU32(opened), ContRes_IllegalFileName);
    // A refused request still carries a number after its code. It is kept because the next request
    // is checked against it rather than against a fixed value.
    const uint32_t first = readU32(opened);

    Request generic;
    generic.text(storage() + "x.wav").u32(9).u32(0).u32(0).u32(0);
    MemoryHolder& loaded = client->ask(EvtTyp_LoadGenericFormat, generic);
    EXPECT_EQ(readU32(loaded), ContRes_DoNothing);
    // Neither request succeeded, yet the number has moved on by one, so refusals use up numbers
    // too.
    EXPECT_EQ(readU32(loaded), first + 1);

    struct Case {
        const char* what;
        uint32_t type;
        std::function<void(Request&)> payload;
        uint32_t result;
    };
    // Each case pairs a request with the first word of its reply. The two path refusals differ in
    // kind: "/etc" lies elsewhere, while the "../current/x.V2B" path begins with the storage
    // directory and only leaves it through "..", so comparing prefixes would not catch it. A wrong
    // extension inside the storage gives ContRes_IllegalFileName instead.
    const Case cases[] = {
        {"cancel of a number that is not running", EvtTyp_CancelLoad, [](Request& r) { r.u32(77); },
         ContRes_DoNothing},
        {"close of an unknown project", EvtTyp_CloseProject, [](Request& r) { r.u32(77); }, ContRes_DoNothing},
        {"load from an unknown project", EvtTyp_LoadContent, [](Request& r) { r.u32(77).u32(10).u32(0).u32(0); },
         ContRes_DoNothing},
        {"a path outside the storage directory", EvtTyp_CheckDirectory, [](Request& r) { r.text("/etc"); },
         ContRes_PermissionDenied},
        {"a path that climbs out", EvtTyp_OpenProject,
         [this](Request& r) { r.text(storage() + "../current/x.V2B"); }, ContRes_PermissionDenied},
        {"a project of another extension", EvtTyp_SaveContent,
         [this](Request& r) { r.text(storage() + "x.txt").u32(1); }, ContRes_IllegalFileName},
        {"current number of an unknown type", EvtTyp_SetCurrentMultiNumber, [](Request& r) { r.u32(4).u32(1); },
         ContRes_DoNothing},
        {"copy of an unknown type", EvtTyp_CopyContent, [](Request& r) { r.u32(14).u32(0).u32(1); },
         ContRes_DoNothing},
    };
    for (const Case& c : cases) {
        // A fresh request per case keeps one payload from being appended to another.
        Request request;
        c.payload(request);
        EXPECT_EQ(readU32(client->ask(c.type, request)), c.result) << c.what;
    }

    Request list;
    list.u32(77).u32(ContType_Voice);
    MemoryHolder& contents = client->ask(EvtTyp_RequestContentsList, list);
    EXPECT_EQ(readU32(contents), ContentNumber_Void);
    // For an unknown project the list is just its closing ContentNumber_Void, with no result code
    // before it and nothing after it.
    EXPECT_EQ(contents.getRemainingSize(), 0u);
}

TEST_F(ServerProtocolTest, SizesKeybanksAndStateAnswerAsAsked)
{
    Request size;
    size.u32(ContType_System);
    MemoryHolder& none = client->ask(EvtTyp_RequestContentsSize, size);
    EXPECT_EQ(readU32(none), ContRes_DoNothing);
    // The refusal keeps the shape of a full answer, a code and two 64-bit values, so a reader
    // needs no special case for it.
    EXPECT_EQ(readU64(none), 0u);
    EXPECT_EQ(readU64(none), 0u);

    add(ContType_Song, 1, "Song", std::string(3000, 's'));
    Request songs;
    // The size is asked for patterns although a song was added: the two types are counted
    // together, which is why the song shows up in the total of 4 + 1 = 5 KiB.
    songs.u32(ContType_Pattern);
    MemoryHolder& used = client->ask(EvtTyp_RequestContentsSize, songs);
    EXPECT_EQ(readU32(used), ContRes_Success);
    // Songs (3072 + 512 bytes of index file: 4 KiB) and patterns (their
    // index file: 1 KiB).
    EXPECT_EQ(readU64(used), 5u);
    EXPECT_EQ(readU64(used), 1024u);

    Request unknown;
    unknown.u32(5);
    MemoryHolder& keybanks = client->ask(EvtTyp_RequestKeybankList, unknown);
    EXPECT_EQ(readU32(keybanks), ContRes_DoNothing);
    // As with the sizes, both words that follow the code are present and zero when the waveform is
    // unknown.
    EXPECT_EQ(readU32(keybanks), 0u);
    EXPECT_EQ(readU32(keybanks), 0u);

    addWaveform(2, "Pad", 50, 7);
    Request known;
    known.u32(2);
    MemoryHolder& listed = client->ask(EvtTyp_RequestKeybankList, known);
    EXPECT_EQ(readU32(listed), ContRes_Success);
    EXPECT_EQ(readU32(listed), 1u); // one keybank
    // Eight words lie between the keybank count and the sample length: this one, the six in the
    // loop and the sample rate. All must be consumed for the last check to reach the 50 given to
    // addWaveform.
    readU32(listed);
    for (int i = 0; i < 6; ++i)
        readU32(listed);
    readU32(listed);                 // sample rate
    EXPECT_EQ(readU32(listed), 50u); // sample length

    Request last;
    last.u32(0x3F8005);
    client->tell(EvtTyp_SetLastSampleVoice, last);
    Request empty;
    // The setting went out with tell, so this query is what shows that it was stored.
    EXPECT_EQ(readU32(client->ask(EvtTyp_RequestLastSampleVoice, empty)), 0x3F8005u);
    EXPECT_EQ(readU32(client->ask(EvtTyp_RequestLoadSaveFlag, empty)), 0u);
    Request current;
    current.u32(ContType_Song).u32(2);
    EXPECT_EQ(readU32(client->ask(EvtTyp_SetCurrentMultiNumber, current)), ContRes_Success);
    // Asked of the server object directly, not through a request.
    EXPECT_EQ(server->getVoiceContentNumber(0x3F3C01), 0x3F8281u);
}

TEST_F(ServerProtocolTest, DirectoriesAreListedMadeRenamedAndRemovedInsideTheStorage)
{
    std::ofstream(storage() + "Song.v2b") << "x";
    std::ofstream(storage() + "take.WAV") << "x";
    std::ofstream(storage() + "notes.txt") << "x";
    std::ofstream(storage() + "ab") << "x";
    // This directory, "notes.txt" and the two-letter "ab" are there to be left out of the listing;
    // "take.WAV" shows that an upper-case extension is still recognised.
    std::filesystem::create_directory(storage() + "lost+found");

    Request make;
    make.text(storage() + "folder").u32(0755);
    EXPECT_EQ(readU32(client->ask(EvtTyp_MakeDirectory, make)), ContRes_Success);
    EXPECT_EQ(std::filesystem::status(storage() + "folder").permissions(), std::filesystem::perms(0755));
    Request again;
    again.text(storage() + "folder").u32(0755);
    // The code is ContRes_NotEmptyDirectory even though the existing folder has nothing in it.
    EXPECT_EQ(readU32(client->ask(EvtTyp_MakeDirectory, again)), ContRes_NotEmptyDirectory);

    // Reads one file list: each record is a kind, a name and four more words, and a kind of 0 or
    // 0xDEADBEEF stops the loop. The map allows checks that don't depend on directory order, while
    // the vector keeps the names as they were sent.
    const auto listing = [&](const std::string& path) {
        Request request;
        request.text(path);
        MemoryHolder& reply = client->ask(EvtTyp_RequestFileList, request);
        std::map<std::string, uint32_t> kinds;
        std::vector<std::string> order;
        for (uint32_t kind = readU32(reply); kind != 0 && kind != 0xDEADBEEF; kind = readU32(reply)) {
            std::string name;
            EvtSrv_vst_kelta_keltb::Convertor::decode(reply, name);
            // Skipped to reach the next record's kind; without this the loop would take one of
            // these words for a kind.
            for (int i = 0; i < 4; ++i)
                readU32(reply);
            kinds[name] = kind;
            order.push_back(name);
        }
        return std::make_pair(kinds, order);
    };
    // storage() ends in a slash, which is cut off here, so the root is also accepted without it.
    const auto [root, rootOrder] = listing(storage().substr(0, storage().size() - 1));
    // Comparing the whole map also proves absence: no skipped file appears, and no ".." either,
    // unlike in the subfolder below.
    EXPECT_EQ(root, (std::map<std::string, uint32_t>{{"Song.v2b", 1}, {"take.WAV", 9}, {"folder", 12}}));
    const auto [folder, folderOrder] = listing(storage() + "folder");
    EXPECT_EQ(folderOrder, std::vector<std::string>{".."});

    Request rename;
    rename.text(storage() + "folder").text(storage() + "moved");
    EXPECT_EQ(readU32(client->ask(EvtTyp_RenameDirectory, rename)), ContRes_Success);
    Request outside;
    // The source is valid and inside the storage, so the refusal is due to the target alone.
    outside.text(storage() + "moved").text(base + "/escaped");
    EXPECT_EQ(readU32(client->ask(EvtTyp_RenameDirectory, outside)), ContRes_PermissionDenied);

    // On POSIX systems, deleting a file depends on the rights of its directory, not on its own
    // mode. The expected refusal therefore has to come from a check of the file's mode by the
    // server.
    chmod((storage() + "notes.txt").c_str(), 0444);
    Request locked;
    locked.text(storage() + "notes.txt");
    client->tell(EvtTyp_RemoveProject, locked);
    // Removing a project reports through the same event as removing a directory.
    EXPECT_EQ(client->waitFor(EvtTyp_FinishRemoveDirectory).words, std::vector<uint32_t>{ContRes_PermissionDenied});

    Request copy;
    copy.text(storage() + "Song.v2b").text(storage() + "Copy.v2b");
    client->tell(EvtTyp_CopyProject, copy);
    EXPECT_EQ(client->waitFor(EvtTyp_FinishCopyProject).words, std::vector<uint32_t>{ContRes_Success});
    EXPECT_TRUE(std::filesystem::exists(storage() + "Copy.v2b"));
}

TEST_F(ServerProtocolTest, StorageDevicesAreListedAndTheDefaultServerFormatsNothing)
{
    Request none;
    MemoryHolder& list = client->ask(EvtTyp_RequestStorageDeviceList, none);
    std::string name;
    EvtSrv_vst_kelta_keltb::Convertor::decode(list, name);
    EXPECT_EQ(name, "internal");
    EvtSrv_vst_kelta_keltb::Convertor::decode(list, name);
    EXPECT_EQ(name, "");

    Request format;
    format.text("internal").text("LABEL").text("");
    // Success here only means that the request was taken; the outcome, a write-protected disk,
    // follows in the event.
    EXPECT_EQ(readU32(client->ask(EvtTyp_FormatStorageDevice, format)), ContRes_Success);
    EXPECT_EQ(client->waitFor(EvtTyp_FinishStorageDeviceFormat).words,
              std::vector<uint32_t>{ContRes_DiskWriteProtected});

    Request hosts;
    client->tell(EvtTyp_RequestHostList, hosts);
    // An empty list (its end mark) and the hook's code.
    EXPECT_EQ(client->waitFor(EvtTyp_ReceiveHostList).words, (std::vector<uint32_t>{0, ContRes_DoNothing}));

    Request change;
    change.text("connect").text("");
    client->tell(EvtTyp_ChangedStorageDevice, change);
    // The model is read only after this event has come, as tell gives no sign of when the request
    // was handled.
    EXPECT_EQ(client->waitFor(EvtTyp_ChangedStorageDevice).type, EvtTyp_ChangedStorageDevice);
    uint16_t id = 0;
    server->model()->messageId.get(id, false);
    EXPECT_EQ(id, 1);
}

} // namespace
} // namespace ServerTest
