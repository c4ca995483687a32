/*
 * Drives a content server through removal, reloading, undo, copying and renaming, and compares its
 * tables, data files and wave memory afterwards. A test fills the server with add, addWaveform or
 * putData, then either sends a Request through the client, whose reply starts with the result
 * code, or calls the server directly. addWaveform returns the file name that a voice lists as a
 * related file, so waveforms are added before the voices that play them. The members released,
 * waveMemory and failReads of the test server expose what happens to wave memory.
 */
#include "servers/contsrv/server/tests/ServerFixture.h"

#include "servers/contsrv/formats/Configuration.h"

#include <fstream>
#include <functional>

namespace ServerTest {
namespace {

using ServerContentTest = ServerFixture;

// Reads the wave id out of a waveform file's bytes by copying them into a WaveformData made for
// the same size. Only the first id of key bank 0 is taken, which is enough to tell the waveforms
// of these tests apart.
uint32_t waveIdOf(const std::vector<unsigned char>& bytes)
{
    WaveformData waveform(OpenMode_Read, static_cast<uint32_t>(bytes.size()));
    std::memcpy(waveform.payload(), bytes.data(), bytes.size());
    WaveformData::Keybank keybank;
    waveform.getKeybank(keybank, 0);
    return keybank.waveId[0];
}

TEST_F(ServerContentTest, RemovingTakesCompanionFilesAndWaveMemoryWithTheContent)
{
    const std::string pattern = add(ContType_Pattern, 1, "Pattern", "p");
    putData(ContType_PatternChain, "001-Pattern.pch", {1});
    putData(ContType_PatternMulti, "001-Pattern.pmt", {2});
    const std::string song = add(ContType_Song, 2, "Song", "s");
    putData(ContType_SongMulti, "002-Song.smt", {3});
    const std::string waveform = addWaveform(3, "Wave", 10, 1);
    // Taken before the removal, since the id stands in the data file that goes away with the
    // content.
    const uint32_t waveId = waveIdOf(data(ContType_Waveform, waveform));

    Request patterns;
    patterns.u32(ContType_Pattern).u32(1);
    EXPECT_EQ(readU32(client->ask(EvtTyp_RemoveContent, patterns)), ContRes_Success);
    EXPECT_FALSE(has(ContType_Pattern, 1));
    for (const char* name : {"001-Pattern.ptn", "001-Pattern.pch", "001-Pattern.pmt"})
        EXPECT_FALSE(File::exists(dataPath(ContType_Pattern, name).c_str())) << name;

    Request several;
    // The list of numbers ends at ContentNumber_Void, so one request can carry several.
    several.u32(ContType_Song).u8(1).u32(2).u32(ContentNumber_Void);
    EXPECT_EQ(readU32(client->ask(EvtTyp_RemoveContents, several)), ContRes_Success);
    EXPECT_FALSE(File::exists(dataPath(ContType_Song, "002-Song.smt").c_str()));

    EXPECT_EQ(server->removeContent(ContType_Waveform, 3, true), ContRes_Success);
    // One release, of the id the file held. Without it the wave memory would stay occupied, and a
    // second one could free an id that is in use again.
    EXPECT_EQ(server->released, std::vector<uint32_t>{waveId});
    EXPECT_FALSE(has(ContType_Waveform, 3));

    // A waveform whose data are gone is still removed; an unknown number is no error.
    addWaveform(4, "Lost", 10, 1);
    File::remove(dataPath(ContType_Waveform, "0004-Waveform.wfm").c_str());
    EXPECT_EQ(server->removeContent(ContType_Waveform, 4, true), ContRes_Success);
    EXPECT_FALSE(has(ContType_Waveform, 4));
    EXPECT_EQ(server->removeContent(ContType_Waveform, 40, true), ContRes_Success);
    EXPECT_EQ(server->removeVoiceContent(0x3FC000, 0x3FC0FF, false), ContRes_Success);
}

TEST_F(ServerContentTest, AReloadGivesTheTablesWhatTheIndexFilesHoldEveryTime)
{
    // The index is written straight into the work directory, past the server, so the tables learn
    // of it only through a reload.
    const std::string index = server->workDirectoryPath() + Interface::getConfigurationName(ContType_Pattern);
    const auto writeIndex = [&](std::vector<_ContentInfo> records) {
        Configuration_vst_kelta_keltb(index.c_str(), OpenMode_Write, &records).setContentInfo(nullptr);
    };
    const auto patterns = [&] {
        std::vector<_ContentInfo> list;
        EXPECT_EQ(server->getContentInfoList(ContType_Pattern, list), ContRes_Success);
        return list;
    };
    // The server is asked for its own name for pattern 2, so the expected list does not depend on
    // how names are built.
    std::string madeName;
    server->createDataFilename(ContType_Pattern, 2, madeName);
    ASSERT_FALSE(madeName.empty());
    // A record without a file name is given one; one without a number takes
    // the first free slot.
    const auto records = [](const char* first) {
        return std::vector<_ContentInfo>{{1, first, "001-One.ptn", 0, {}},
                                         {2, "Two", "", 0, {"a.wfm"}},
                                         {ContentNumber_Unused, "Free", "f.ptn", 0, {}}};
    };
    // The list comes back in slot order: numbers 1 and 2 are taken, so the record without a number
    // lands in slot 0 and stands first although it was written last.
    const auto held = [&](const char* first) {
        return std::vector<_ContentInfo>{{0, "Free", "f.ptn", 0, {}},
                                         {1, first, "001-One.ptn", 0, {}},
                                         {2, "Two", madeName, 0, {"a.wfm"}}};
    };
    writeIndex(records("One"));
    // The second pass reloads an unchanged file over tables that already hold its records; it must
    // neither add Free again nor move it to another slot.
    for (int reload = 1; reload <= 2; ++reload) {
        server->reloadAllConfiguration();
        EXPECT_EQ(patterns(), held("One")) << "reload " << reload;
    }
    // Other bytes of the same length.
    writeIndex(records("Uno"));
    // A reload that judged the file by its size alone would keep One here.
    server->reloadAllConfiguration();
    EXPECT_EQ(patterns(), held("Uno"));
}

TEST_F(ServerContentTest, AReloadAfterTheTablesChangedGivesThemTheIndexFileAgain)
{
    const std::string index = server->workDirectoryPath() + Interface::getConfigurationName(ContType_Pattern);
    std::vector<_ContentInfo> records{{1, "One", "001-One.ptn", 0, {}},
                                      {2, "Two", "002-Two.ptn", 0, {"a.wfm"}}};
    Configuration_vst_kelta_keltb(index.c_str(), OpenMode_Write, &records).setContentInfo(nullptr);
    server->reloadAllConfiguration();
    // The model calls below take this id, not the content number. It is used again after each
    // reload, so the test also requires that pattern 2 gets the same id back once it was removed
    // and loaded anew.
    const uint16_t two = server->getContentId(ContType_Pattern, 2);
    ASSERT_NE(two, ModelSrv_vst_kelta_keltb::ModelPartId_Void);
    // Changes of the model alone: the index file stays as it is.
    const struct {
        const char* change;
        // The removal names Interface explicitly, which bypasses any override in a derived server,
        // and passes the id where removeContent on the server takes a number.
        std::function<void()> apply;
    } changes[] = {
        {"a record renamed", [&] { server->setContentName(ContType_Pattern, two, "Renamed"); }},
        {"a record removed", [&] { server->Interface::removeContent(ContType_Pattern, two, true); }},
        {"a record added",
         [&] {
             _ContentInfo three{3, "Three", "003-Three.ptn", 0, {}};
             uint32_t result = 0;
             server->addContentInformation(ContType_Pattern, three, result);
         }},
        {"a related file dropped",
         [&] {
             std::vector<uint16_t> ids;
             UserContentsTable& patterns = *server->userTable(ContType_Pattern);
             // The table is indexed by id, and relatedFiles holds child ids rather than names, so
             // the id that stands for a.wfm is looked up first.
             patterns[two].relatedFiles.getChildIds(ids);
             ASSERT_FALSE(ids.empty());
             patterns[two].relatedFiles.decreaseChild(ids.front());
         }},
    };
    for (const auto& [change, apply] : changes) {
        apply();
        // The index file is the same each time, so a reload that skipped unchanged files would
        // leave the change standing. The cases run on one server, each starting from what the
        // reload before it restored.
        server->reloadAllConfiguration();
        EXPECT_EQ(nameOf(ContType_Pattern, 2), "Two") << change;
        EXPECT_FALSE(has(ContType_Pattern, 3)) << change;
        _ContentInfo held;
        EXPECT_EQ(server->getContentInformation(ContType_Pattern, two, held), ContRes_Success) << change;
        EXPECT_EQ(held.relatedFiles, std::vector<std::string>{"a.wfm"}) << change;
    }
}

TEST_F(ServerContentTest, APatternMovedToUndoComesBackWithItsVoices)
{
    add(ContType_Pattern, 1, "Pattern", "p");
    putData(ContType_PatternChain, "001-Pattern.pch", {1});
    // This voice belongs to pattern 1: the requests below name just the pattern, and the voice has
    // to leave and return with it.
    add(ContType_Voice, 0x3FC181, "Part voice", "v");
    ASSERT_TRUE(has(ContType_Voice, 0x3FC181));

    Request move;
    move.u32(ContType_Pattern).u32(1);
    EXPECT_EQ(readU32(client->ask(EvtTyp_MoveContentToUndo, move)), ContRes_Success);
    EXPECT_FALSE(has(ContType_Pattern, 1));
    EXPECT_FALSE(has(ContType_Voice, 0x3FC181));
    // The companion chain file moves along, into the undo directory of the pattern type and not of
    // its own type.
    EXPECT_TRUE(File::exists((dataPath(ContType_Pattern, "undo/001-Pattern.pch")).c_str()));

    Request undo;
    undo.u32(ContType_Pattern).u32(1);
    EXPECT_EQ(readU32(client->ask(EvtTyp_ExecuteUndoContent, undo)), ContRes_Success);
    EXPECT_EQ(nameOf(ContType_Pattern, 1), "Pattern");
    EXPECT_EQ(nameOf(ContType_Voice, 0x3FC181), "Part voice");
    EXPECT_EQ(data(ContType_PatternChain, "001-Pattern.pch"), std::vector<unsigned char>{1});
    // The wildcard matches .config as well, so an empty list means that the undo index is gone
    // too.
    EXPECT_TRUE(File::list((dataPath(ContType_Pattern, "undo/") + "*").c_str()).empty());

    Request other;
    other.u32(ContType_Arpeggio).u32(1);
    EXPECT_EQ(readU32(client->ask(EvtTyp_MoveContentToUndo, other)), ContRes_DoNothing);
    // The undo above emptied the store, so it is filled again by a direct call; otherwise the
    // destroy request would have nothing to delete.
    server->moveToUndoDirectory(ContType_Pattern, 1);
    Request destroy;
    destroy.u32(ContType_Pattern);
    client->tell(EvtTyp_DestroyUndoContent, destroy);
    EXPECT_TRUE(File::list((dataPath(ContType_Pattern, "undo/") + "*").c_str()).empty());
}

TEST_F(ServerContentTest, ACorruptUndoIndexIsKeptAndEveryStepThroughItRefused)
{
    add(ContType_Pattern, 1, "Pattern", "p");
    putData(ContType_PatternChain, "001-Pattern.pch", {1});
    add(ContType_Voice, 0x3FC181, "Part voice", "v");
    add(ContType_Song, 2, "Song", "s");
    add(ContType_Song, 3, "Other", "o");
    // What an earlier move left, under an index that no longer reads.
    const std::vector<unsigned char> corrupt{'P', 'C', 'h', 'd', 0, 0, 0, 4, 0, 0, 0, 1, 'E', 'n', 't', 'x'};
    // Each type has an undo directory of its own with an index named .config. The file next to it
    // stands for content stored earlier, which would be orphaned if a step replaced the unreadable
    // index with a new one.
    for (uint32_t type : {ContType_Pattern, ContType_Voice, ContType_Song}) {
        putData(type, "undo/.config", corrupt);
        putData(type, "undo/earlier", {7});
    }

    struct Case {
        const char* what;
        std::function<uint32_t()> move;
        // Type and number name the content that the step would remove or replace and that must
        // still be there afterwards. For the song copy from 3 to 2 that is the destination.
        uint32_t type;
        uint32_t number;
    };
    const Case cases[] = {
        {"pattern with its voices", [&] {
             Request move;
             move.u32(ContType_Pattern).u32(1);
             return readU32(client->ask(EvtTyp_MoveContentToUndo, move));
         },
         ContType_Pattern, 1},
        {"song replaced by a copy", [&] { return server->copyContent(ContType_Song, 3, 2, true); }, ContType_Song, 2},
        {"voice range", [&] { return server->removeVoiceContent(0x3FC181, 0x3FC181, true); }, ContType_Voice,
         0x3FC181},
        {"undo of the pattern", [&] {
             Request undo;
             undo.u32(ContType_Pattern).u32(1);
             return readU32(client->ask(EvtTyp_ExecuteUndoContent, undo));
         },
         ContType_Pattern, 1},
    };
    // The steps share one server, so something moved by a step before it was refused could also
    // upset the steps after it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.move(), ContRes_BadFileFormat);
        EXPECT_TRUE(has(c.type, c.number));
    }
    // Still Song and not Other: the copy has to be refused before the destination is overwritten.
    EXPECT_EQ(nameOf(ContType_Song, 2), "Song");
    EXPECT_TRUE(has(ContType_Voice, 0x3FC181));
    EXPECT_EQ(data(ContType_PatternChain, "001-Pattern.pch"), std::vector<unsigned char>{1});
    for (uint32_t type : {ContType_Pattern, ContType_Voice, ContType_Song}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(data(type, "undo/.config"), corrupt);
        // The two entries are .config and earlier, so no step left a file in the store before it
        // failed, and none cleared it.
        EXPECT_EQ(File::list((dataPath(type, "undo/") + "*").c_str()).size(), 2u);
    }
}

TEST_F(ServerContentTest, VoiceCopiesShareOrDuplicateTheirWaveforms)
{
    const std::string three = addWaveform(3, "Three", 8, 3);
    const std::string seven = addWaveform(7, "Seven", 8, 7);
    // The voice number decides what a copy does with its waveforms: the copy of 0x3F0900 refers to
    // the same file as its source, while the copy of 0x3F8002 gets new waveforms with wave memory
    // of their own.
    add(ContType_Voice, 0x3F0900, "Piano", "normal", {three});
    add(ContType_Voice, 0x3F8002, "Sampled", "sample", {three, seven});

    Request normal;
    normal.u32(ContType_Voice).u32(0x3F0900).u32(0x3F0901);
    EXPECT_EQ(readU32(client->ask(EvtTyp_CopyContent, normal)), ContRes_Success);
    _ContentInfo copied;
    server->getContentInformation(ContType_Voice, server->getContentId(ContType_Voice, 0x3F0901), copied);
    EXPECT_EQ(copied.relatedFiles, std::vector<std::string>{three});
    EXPECT_FALSE(has(ContType_Waveform, 1));

    // Waveforms 3 and 7 go to the lowest free numbers 1 and 2.
    Request sample;
    sample.u32(ContType_Voice).u32(0x3F8002).u32(0x3F8005);
    EXPECT_EQ(readU32(client->ask(EvtTyp_CopyContent, sample)), ContRes_Success);
    server->getContentInformation(ContType_Voice, server->getContentId(ContType_Voice, 0x3F8005), copied);
    EXPECT_EQ(copied.relatedFiles, (std::vector<std::string>{"0001-Waveform.wfm", "0002-Waveform.wfm"}));
    // The copy does not keep the name Sampled; its name ends in that of the second duplicate, the
    // same text that voiceNames records.
    EXPECT_EQ(copied.name, "272:Waveform 0002");
    EXPECT_EQ(server->voiceNames, std::vector<std::string>{"Waveform 0002"});
    const uint32_t duplicate = waveIdOf(data(ContType_Waveform, "0002-Waveform.wfm"));
    EXPECT_NE(duplicate, waveIdOf(data(ContType_Waveform, seven)));
    // Waveform 7 was made with length 8 and fill value 7, which gives 16 bytes of 7 in wave
    // memory. The duplicate must hold the same bytes under its different id.
    EXPECT_EQ(server->waveMemory.at(duplicate), std::vector<unsigned char>(16, 7));
}

TEST_F(ServerContentTest, AFailedCopyLeavesTheDestinationAndGivesItsWaveMemoryBack)
{
    addWaveform(3, "Three", 8, 3);
    add(ContType_Arpeggio, 1, "Kept", "kept");
    // Reading the source's wave memory now fails. The single release checked below is the memory
    // already reserved for the duplicate, which would otherwise stay occupied with no content
    // referring to it.
    server->failReads = true;
    Request waveform;
    waveform.u32(ContType_Waveform).u32(3).u32(5);
    EXPECT_EQ(readU32(client->ask(EvtTyp_CopyContent, waveform)), ContRes_WmdReadError);
    EXPECT_FALSE(has(ContType_Waveform, 5));
    EXPECT_EQ(server->released.size(), 1u);

    // No arpeggio 0 exists at this point, so the copy must fail on its source before it touches
    // number 1.
    Request missing;
    missing.u32(ContType_Arpeggio).u32(0).u32(1);
    EXPECT_EQ(readU32(client->ask(EvtTyp_CopyContent, missing)), ContRes_EmptyContent);
    EXPECT_EQ(nameOf(ContType_Arpeggio, 1), "Kept");

    // A copy whose source file is gone keeps what the destination held.
    File::remove(dataPath(ContType_Arpeggio, "001-Arpeggio.arp").c_str());
    // The source keeps its table entry but loses its file, so the copy gets past the check for
    // empty content and fails at the file, with ContRes_FileNotFound instead of
    // ContRes_EmptyContent. The byte k marks the destination's file, so an overwrite or a deletion
    // would show.
    add(ContType_Arpeggio, 0, "Source", "source");
    File::remove(dataPath(ContType_Arpeggio, "000-Arpeggio.arp").c_str());
    putData(ContType_Arpeggio, "001-Arpeggio.arp", {'k'});
    Request gone;
    gone.u32(ContType_Arpeggio).u32(0).u32(1);
    EXPECT_EQ(readU32(client->ask(EvtTyp_CopyContent, gone)), ContRes_FileNotFound);
    EXPECT_EQ(nameOf(ContType_Arpeggio, 1), "Kept");
    EXPECT_EQ(data(ContType_Arpeggio, "001-Arpeggio.arp"), std::vector<unsigned char>{'k'});
}

TEST_F(ServerContentTest, ASongCopyTakesItsVoicesAlongAndKeepsTheReplacedOnesForUndo)
{
    const std::string wave = addWaveform(3, "Wave", 8, 3);
    add(ContType_Song, 0, "Song", "song");
    // Voices belong to a song by their number, with a step of 0x100 from one song to the next.
    // Copying song 0 to song 2 therefore adds 0x200: 0x3F8081 becomes 0x3F8281 and 0x3F8002
    // becomes 0x3F8202.
    add(ContType_Voice, 0x3F8081, "Mix", "mixing");
    add(ContType_Voice, 0x3F8002, "Sample", "sample", {wave});
    add(ContType_Song, 2, "Old song", "old");
    // Song 0 has no voice at the matching number 0x3F8083, so this one shows that the old voices
    // of the destination are cleared out and not merely overwritten where a new one arrives.
    add(ContType_Voice, 0x3F8283, "Old mix", "old mixing");

    Request copy;
    copy.u32(ContType_Song).u32(0).u32(2);
    EXPECT_EQ(readU32(client->ask(EvtTyp_CopyContent, copy)), ContRes_Success);
    EXPECT_EQ(nameOf(ContType_Song, 2), "Song");
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F8281), "Mix");
    EXPECT_FALSE(has(ContType_Voice, 0x3F8283));
    // The sample voice plays a duplicate of its waveform, named after it.
    _ContentInfo sample;
    server->getContentInformation(ContType_Voice, server->getContentId(ContType_Voice, 0x3F8202), sample);
    EXPECT_EQ(sample.relatedFiles, std::vector<std::string>{"0001-Waveform.wfm"});
    EXPECT_TRUE(has(ContType_Waveform, 1));
    EXPECT_TRUE(has(ContType_Voice, 0x3F8002));

    // The song and the voices it replaced wait in the undo store.
    Request undo;
    undo.u32(ContType_Song).u32(2);
    // The copy occupies song 2 by now, so the undo has to put the old song in its place and also
    // refill a voice number that the copy left empty.
    EXPECT_EQ(readU32(client->ask(EvtTyp_ExecuteUndoContent, undo)), ContRes_Success);
    EXPECT_EQ(nameOf(ContType_Song, 2), "Old song");
    EXPECT_EQ(nameOf(ContType_Voice, 0x3F8283), "Old mix");
}

TEST_F(ServerContentTest, RenamingAnEmptySlotCreatesTheContent)
{
    Request rename;
    rename.u32(ContType_Song).u32(3).text("New song").u8(1);
    EXPECT_EQ(readU32(client->ask(EvtTyp_RenameContent, rename)), ContRes_Success);
    EXPECT_EQ(nameOf(ContType_Song, 3), "New song");
    // Apart from the reply, the client receives an event that carries just the content type, not
    // the number of the new song.
    EXPECT_TRUE(client->waitFor(EvtTyp_UpdateContents).words == std::vector<uint32_t>{ContType_Song});
    Request beyond;
    // Number 40 lies beyond the song slots, so unlike the empty slot 3 it is not filled, and the
    // result says that nothing was done.
    beyond.u32(ContType_Song).u32(40).text("x").u8(0);
    EXPECT_EQ(readU32(client->ask(EvtTyp_RenameContent, beyond)), ContRes_DoNothing);
}

} // namespace
} // namespace ServerTest

namespace ServerTest {
namespace {

TEST_F(ServerContentTest, EmptyingDirectoriesKeepsDirectoriesAndNeverFollowsLinks)
{
    namespace fs = std::filesystem;
    // Both names end in a slash because file names are appended to them directly. The tree
    // consists of real directories and links on disk, since links could not be checked otherwise.
    const std::string root = base + "/tree/";
    const std::string outside = base + "/outside/";
    fs::create_directories(root + "internal");
    fs::create_directories(root + "sub/deeper");
    fs::create_directories(outside);
    for (const std::string& file : {root + "internal/kept.txt", root + "a.txt", root + "noext", root + "sub/b",
                                    root + "sub/deeper/c.dat", outside + "precious"})
        std::ofstream(file) << "x";
    // The link leads out of the tree to a directory that holds a file; a removal that followed it
    // would delete precious.
    fs::create_directory_symlink(outside, root + "sub/link");

    // A file without an extension counts as temporary: noext goes, while a.txt and c.dat stay.
    // This runs before removeAllStorage, which would leave no such files to tell apart.
    EXPECT_EQ(server->removeTemporaryFile(root, true), ContRes_Success);
    EXPECT_TRUE(fs::exists(root + "a.txt"));
    EXPECT_FALSE(fs::exists(root + "noext"));
    EXPECT_TRUE(fs::exists(root + "sub/deeper/c.dat"));

    EXPECT_EQ(server->removeAllStorage(root), ContRes_Success);
    // The contents of internal are spared. Elsewhere the files and the link itself are deleted,
    // while directories such as sub/deeper stay behind empty.
    EXPECT_TRUE(fs::exists(root + "internal/kept.txt"));
    EXPECT_FALSE(fs::exists(root + "a.txt"));
    EXPECT_TRUE(fs::is_directory(root + "sub/deeper"));
    EXPECT_FALSE(fs::exists(root + "sub/deeper/c.dat"));
    EXPECT_FALSE(fs::is_symlink(root + "sub/link"));
    EXPECT_TRUE(fs::exists(outside + "precious"));
    // A directory that does not exist is reported as a failure, unlike an unknown content number,
    // whose removal succeeds.
    EXPECT_NE(server->removeAllFile(base + "/none/", true), ContRes_Success);
}

} // namespace
} // namespace ServerTest
