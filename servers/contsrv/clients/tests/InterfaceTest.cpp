/*
 * Calls the content service interface directly on the fixture's server, checks the returned code
 * and reads the effect back through the same interface or its model. Most calls take a content
 * type plus a slot index or content number, and that pair decides whether a slot, a file name or
 * an error comes back. The later cases build client interfaces: one on the server's manager works
 * on the same model, one on a manager of its own has none. Expected indexes and counts depend on
 * the small tables the fixture sets up, so a change of its sizes shows here.
 */
#include "servers/contsrv/clients/tests/ContentServiceFixture.h"
#include "servers/contsrv/files/File.h"

#include <string>

using namespace ContSrv_vst_kelta_keltb;
using ModelSrv_vst_kelta_keltb::ModelPartId_Void;

namespace {

using InterfaceTest = ContentServiceFixture;

// The temporary name is the data name with the largest number its digits can show: FFFFFF for the
// six hex digits of a voice, 9999 or 999 for the decimal patterns. Types kept in one single file
// get a tmp_ prefix instead.
TEST_F(InterfaceTest, DataFileNamesFollowTheTypePatterns)
{
    struct Case {
        uint32_t type;
        uint32_t number;
        const char* name;
        const char* temporary;
    };
    // SeqChain is given number 9 and still yields "seqchain.sqc", so the number is ignored for
    // names without digits. Voice is the one row in hex; the others print decimal, as 12 becoming
    // "0012" shows.
    const Case cases[] = {
        {ContType_Voice, 0x3F0905, "3F0905-Voice.vce", "FFFFFF-Voice.vce"},
        {ContType_Waveform, 7, "0007-Waveform.wfm", "9999-Waveform.wfm"},
        {ContType_WaveImage, 12, "0012-Waveform.wim", "9999-Waveform.wim"},
        {ContType_MultiTemplate, 5, "005-Template.mlt", "999-Template.mlt"},
        {ContType_PatternChain, 1, "001-Pattern.pch", "999-Pattern.pch"},
        {ContType_SongMulti, 2, "002-Song.smt", "999-Song.smt"},
        {ContType_SeqChain, 9, "seqchain.sqc", "tmp_seqchain.sqc"},
        {ContType_System, 0, "system.sys", "tmp_system.sys"},
    };
    for (const Case& c : cases) {
        std::string name, temporary;
        EXPECT_EQ(server->createDataFilename(c.type, c.number, name), ContRes_Success);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(server->createTemporaryFilename(c.type, temporary), ContRes_Success);
        EXPECT_EQ(temporary, c.temporary);
    }
    // These type values have no data file pattern. The call must answer DoNothing and leave the
    // caller's string alone, hence the preset text; the streamed type tells which value failed.
    for (uint32_t type : {0u, 10u, 13u, 22u, 43u}) {
        std::string untouched = "kept";
        EXPECT_EQ(server->createDataFilename(type, 1, untouched), ContRes_DoNothing) << type;
        EXPECT_EQ(untouched, "kept");
    }
    // Parsing reverses the patterns, with the base chosen by type: hex for voices, decimal for
    // waveforms, so "0042" is 42. A name without digits gives 0, while a type without such files
    // gives -1 even if the name would suit another type. Callers must therefore tell 0 from -1.
    EXPECT_EQ(server->getContentNumberFromFilename(ContType_Voice, "3F0905-Voice.vce"), 0x3F0905);
    EXPECT_EQ(server->getContentNumberFromFilename(ContType_Waveform, "0042-Waveform.wfm"), 42);
    EXPECT_EQ(server->getContentNumberFromFilename(ContType_Pattern, "Pattern.ptn"), 0);
    EXPECT_EQ(server->getContentNumberFromFilename(ContType_PresetWaveform, "0042-Waveform.wfm"), -1);
    EXPECT_STREQ(Interface::getConfigurationName(ContType_InitialMultiTemplate), "inittemplate.cfg");
    EXPECT_STREQ(Interface::getSubDirectoryName(ContType_PatternMulti), "pattern/");
    EXPECT_STREQ(Interface::getDataFileExtension(ContType_System), "");
}

TEST_F(InterfaceTest, EmptyContentNamesDependOnTypeAndDrumRange)
{
    // The three indexes sit on the edges of the drum range: it starts at FirstDrum itself and ends
    // just before FirstMixing, where the name falls back to the voice one. A type with no default
    // name gives an empty string, not null.
    EXPECT_STREQ(server->getEmptyContnetName(ContType_Voice, FirstDrum - 1), "272:Initialized Voice");
    EXPECT_STREQ(server->getEmptyContnetName(ContType_Voice, FirstDrum), "272:Initialized Drum");
    EXPECT_STREQ(server->getEmptyContnetName(ContType_Voice, FirstMixing), "272:Initialized Voice");
    EXPECT_STREQ(server->getEmptyContnetName(ContType_Performance, 0), "112:InitializedPerform");
    EXPECT_STREQ(server->getEmptyContnetName(ContType_Song, 0), "");
}

TEST_F(InterfaceTest, RecordsAreAddedReadAndListed)
{
    // The name is longer than a record can hold, and the file name is left empty for the call to
    // fill in.
    _ContentInfo arpeggio{1, std::string(40, 'a'), "", 0, {"x", "y"}};
    uint32_t result = 0;
    // The return value is the slot index and the status goes to the last argument, so both need
    // checking. The record is also written to: its file name is built from type and number.
    EXPECT_EQ(server->addContentInformation(ContType_Arpeggio, arpeggio, result), 1);
    EXPECT_EQ(result, ContRes_Success);
    EXPECT_EQ(arpeggio.fileName, "001-Arpeggio.arp");

    _ContentInfo read;
    EXPECT_EQ(server->getContentInformation(ContType_Arpeggio, 1, read), ContRes_Success);
    // 40 characters went in and 31 come back; the cut is silent, as the add still reported
    // success.
    EXPECT_EQ(read.name, std::string(31, 'a'));
    EXPECT_EQ(read.relatedFiles, (std::vector<std::string>{"x", "y"}));
    // getFilename appends to the string it is given, so the caller puts the directory there first.
    // A string reused from an earlier call would keep its old content in front.
    std::string path = "/dir/";
    EXPECT_EQ(server->getFilename(ContType_Arpeggio, 1, path), ContRes_Success);
    EXPECT_EQ(path, "/dir/001-Arpeggio.arp");

    struct Case {
        const char* what;
        uint32_t type;
        uint16_t index;
        uint32_t result;
    };
    // EmptyContent means the slot exists but holds nothing; ModelError means there is no such slot
    // to address. With two arpeggio slots, index 0 is the empty one and index 2 the first past the
    // end. Waveform slot 0 counts as not addressable although the waveform table exists.
    const Case cases[] = {
        {"empty slot", ContType_Arpeggio, 0, ContRes_EmptyContent},
        {"beyond the table", ContType_Arpeggio, 2, ContRes_ModelError},
        {"waveform slot 0", ContType_Waveform, 0, ContRes_ModelError},
        {"type without a table", ContType_System, 0, ContRes_ModelError},
    };
    for (const Case& c : cases) {
        _ContentInfo info;
        std::string name;
        // Reading the record, reading the name and setting the name must agree on the code.
        // Setting a name therefore can't turn an empty slot into a used one.
        EXPECT_EQ(server->getContentInformation(c.type, c.index, info), c.result) << c.what;
        EXPECT_EQ(server->getContentName(c.type, c.index, name), c.result) << c.what;
        EXPECT_EQ(server->setContentName(c.type, c.index, "n"), c.result) << c.what;
    }

    std::vector<_ContentInfo> used, all, none;
    // The flag decides whether empty slots are listed too, and the number after it is the slot to
    // start from. One used slot out of two gives sizes 1 and 2, with the empty slot carrying
    // ContentNumber_Void. Starting at 5 in a table of two gives an empty list rather than an
    // error.
    server->getContentInfoList(server->model()->userArpeggios, used, false, 0, ModelPartId_Void);
    server->getContentInfoList(server->model()->userArpeggios, all, true, 0, ModelPartId_Void);
    server->getContentInfoList(server->model()->userArpeggios, none, true, 5, ModelPartId_Void);
    EXPECT_EQ(used.size(), 1u);
    EXPECT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].number, ContentNumber_Void);
    EXPECT_TRUE(none.empty());
}

TEST_F(InterfaceTest, UnusedNumbersTakeTheFirstFreeSlot)
{
    uint32_t result = 0;
    // ContentNumber_Unused asks the service to choose the number. The first waveform gets 1, not
    // 0, because slot 0 is never handed out; number and file name are written back into the
    // record.
    _ContentInfo waveform{ContentNumber_Unused, "w", "", 0, {}};
    EXPECT_EQ(server->addContentInformation(ContType_Waveform, waveform, result), 1);
    EXPECT_EQ(waveform.number, 1u);
    EXPECT_EQ(waveform.fileName, "0001-Waveform.wfm");

    // The loop counter doubles as the expected slot: remotes do use slot 0, so the two additions
    // land in 0 and 1 and fill the table.
    for (int i = 0; i < 2; ++i) {
        _ContentInfo remote{ContentNumber_Unused, "r", "", 0, {}};
        EXPECT_EQ(server->addContentInformation(ContType_Remote, remote, result), i);
    }
    // With the table full, the slot index returned is ModelPartId_Void and the status is
    // DoNothing. The record's number is overwritten with the void value as well, so the request
    // for an unused number is gone from it and it can't be passed again as it is.
    _ContentInfo full{ContentNumber_Unused, "r", "", 0, {}};
    EXPECT_EQ(server->addContentInformation(ContType_Remote, full, result), ModelPartId_Void);
    EXPECT_EQ(result, ContRes_DoNothing);
    EXPECT_EQ(full.number, ModelPartId_Void);

    // Voices take no automatic number: the same request that works for waveforms is turned down,
    // so the caller has to supply a voice number.
    _ContentInfo voice{ContentNumber_Unused, "v", "", 0, {}};
    EXPECT_EQ(server->addContentInformation(ContType_Voice, voice, result), ModelPartId_Void);
    EXPECT_EQ(result, ContRes_DoNothing);
    // Asking for waveform 0 explicitly is refused too, which keeps slot 0 out of reach on both
    // ways in.
    _ContentInfo dummy{0, "w", "", 0, {}};
    EXPECT_EQ(server->addContentInformation(ContType_Waveform, dummy, result), ModelPartId_Void);
}

// The last argument of removeContent decides about the favourite flag: false keeps it, true clears
// it. Name and related files are reset in both cases for a performance.
TEST_F(InterfaceTest, RemovingKeepsFixedSlotsAndEmptiesFreeOnes)
{
    uint32_t result = 0;
    _ContentInfo performance{2, "Perf", "", 5, {"a"}};
    server->addContentInformation(ContType_Performance, performance, result);
    // Adding the performance may already have marked the flags as edited, so they are cleared
    // first. The 1 found in them further down then comes from the removal alone.
    server->clearFavoriteEditFlag();
    EXPECT_EQ(server->removeContent(ContType_Performance, 2, false), ContRes_Success);
    _ContentInfo kept;
    // A fixed slot keeps its number: the model's slots start at number 0.
    server->getContentInformation(ContType_Performance, 2, kept);
    EXPECT_EQ(kept.name, "112:InitializedPerform");
    EXPECT_EQ(kept.favoriteFlag, 5u);
    EXPECT_TRUE(kept.relatedFiles.empty());
    uint8_t flags[2] = {};
    server->model()->favoriteEditFlag.getFromServer(flags, ModelSrv_vst_kelta_keltb::ModelPartIndex_All,
                                                     server->model(), false);
    EXPECT_EQ(flags[1], 1);
    // The slot already holds its initial content; removing it again still reaches the favourite
    // flag, which drops from 5 to 0.
    server->removeContent(ContType_Performance, 2, true);
    server->getContentInformation(ContType_Performance, 2, kept);
    EXPECT_EQ(kept.favoriteFlag, 0u);

    // A song slot isn't fixed: after removal it reads as EmptyContent instead of turning into an
    // initialized content.
    _ContentInfo song{1, "Song", "", 0, {}};
    server->addContentInformation(ContType_Song, song, result);
    EXPECT_EQ(server->removeContent(ContType_Song, 1, true), ContRes_Success);
    _ContentInfo gone;
    EXPECT_EQ(server->getContentInformation(ContType_Song, 1, gone), ContRes_EmptyContent);
    // Removal answers DoNothing when there is nothing it can remove. For waveform slot 0 and the
    // type without a table this differs from the read calls, which report ModelError for the same
    // arguments.
    EXPECT_EQ(server->removeContent(ContType_Song, 9, true), ContRes_DoNothing);
    EXPECT_EQ(server->removeContent(ContType_Waveform, 0, true), ContRes_DoNothing);
    EXPECT_EQ(server->removeContent(ContType_System, 0, true), ContRes_DoNothing);
}

TEST_F(InterfaceTest, RelatedFilesAreReplacedWithOrWithoutRebuilding)
{
    // The reference points straight into the model, which lets the first calls work on a song slot
    // that was never added.
    Content& content = server->model()->userSongs[0];
    // With rebuilding on, duplicates are dropped and the order stays: a, a, b becomes a, b.
    EXPECT_EQ(server->setRelatedFiles(content, {"a", "a", "b"}, true), ContRes_Success);
    std::vector<std::string> files;
    server->getRelatedFiles(content, files);
    EXPECT_EQ(files, (std::vector<std::string>{"a", "b"}));

    // Without rebuilding the list is stored as given, including the three equal names. The shorter
    // list that follows must also push out the surplus entries, so going from four files to one
    // leaves no old name behind.
    EXPECT_EQ(server->setRelatedFiles(content, {"c", "c", "c", "d"}, false), ContRes_Success);
    server->getRelatedFiles(content, files);
    EXPECT_EQ(files, (std::vector<std::string>{"c", "c", "c", "d"}));
    server->setRelatedFiles(content, {"e"}, false);
    server->getRelatedFiles(content, files);
    EXPECT_EQ(files, std::vector<std::string>{"e"});

    // The overload taking type and index checks the slot before it writes. Song 0 still counts as
    // empty although its record was just given related files, so such files alone don't make a
    // slot used.
    EXPECT_EQ(server->setRelatedFiles(ContType_Song, 0, {"x"}, false), ContRes_EmptyContent);
    EXPECT_EQ(server->setRelatedFiles(ContType_Voice, FirstMixing, {"x"}, false), ContRes_Success);
    EXPECT_EQ(server->setRelatedFiles(ContType_Voice, 99, {"x"}, false), ContRes_ModelError);
}

TEST_F(InterfaceTest, FavouritesOnlyForPerformancesAndNormalOrDrumVoices)
{
    uint32_t result = 0;
    // A mixing voice is in place first, so the refusal below concerns the kind of voice and not an
    // empty slot.
    _ContentInfo mixing{0x3F8081, "Mix", "", 0, {}};
    server->addContentInformation(ContType_Voice, mixing, result);
    ASSERT_EQ(result, ContRes_Success);
    // The three codes separate the cases: DoNothing for a used mixing voice, EmptyContent for the
    // unused slot after it, ModelError for an index with no slot at all.
    EXPECT_EQ(server->setContentFavoriteFlag(ContType_Voice, FirstMixing, 1), ContRes_DoNothing);
    EXPECT_EQ(server->setContentFavoriteFlag(ContType_Voice, FirstMixing + 1, 1), ContRes_EmptyContent);
    EXPECT_EQ(server->setContentFavoriteFlag(ContType_Voice, 200, 1), ContRes_ModelError);
    EXPECT_EQ(server->setContentFavoriteFlag(ContType_Performance, 0, 3), ContRes_Success);
}

TEST_F(InterfaceTest, SettingsLeavesCutTheirTexts)
{
    // Texts that are too long are cut and the call still succeeds: 300 characters become 255 and
    // 70 become 63. A caller who needs the full text has to compare lengths itself.
    EXPECT_EQ(server->setWorkDirectory(std::string(300, 'w').c_str()), ContRes_Success);
    std::string text;
    server->getWorkDirectory(text);
    EXPECT_EQ(text.size(), 255u);
    server->setFirmwareVersion(std::string(70, 'f').c_str());
    server->getFirmwareVersion(text);
    EXPECT_EQ(text.size(), 63u);
    uint8_t version = 0;
    server->setIdentifyVersion(9);
    server->getIdentifyVersion(version);
    EXPECT_EQ(version, 9);
}

TEST_F(InterfaceTest, MessageIdsAlwaysNotifyOtherSettingsOnlyOnChange)
{
    // The updater's template argument has to match the type of the model field it watches,
    // unsigned short for the message id and unsigned char for the version, hence two structs. The
    // count is held by reference so that it can be read after the updater has been handed over.
    struct Counter : ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned short> {
        explicit Counter(int& count) : count(count) {}
        void update(ModelSrv_vst_kelta_keltb::ModelPart*, const unsigned short&, uint16_t) override { ++count; }
        int& count;
    };
    struct ByteCounter : ModelSrv_vst_kelta_keltb::ModelUpdater<unsigned char> {
        explicit ByteCounter(int& count) : count(count) {}
        void update(ModelSrv_vst_kelta_keltb::ModelPart*, const unsigned char&, uint16_t) override { ++count; }
        int& count;
    };
    int messages = 0;
    int versions = 0;
    // The expected totals leave no room for a notification at subscription itself; only the later
    // sets may count.
    server->model()->messageId.subscribe(new Counter(messages), false, ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
    server->model()->identifyVersion.subscribe(new ByteCounter(versions), false,
                                               ModelSrv_vst_kelta_keltb::ModelPartIndex_All);
    // Sending the same message id twice gives two notifications, so a repeated message isn't lost.
    // The version notifies for the first 4, which is a change, and stays silent for the second.
    server->setMessageId(3);
    server->setMessageId(3);
    server->setIdentifyVersion(4);
    server->setIdentifyVersion(4);
    EXPECT_EQ(messages, 2);
    EXPECT_EQ(versions, 1);
}

TEST_F(InterfaceTest, AClientGetsTheSizesAndSharesTheServersModel)
{
    // The mode is set before the client is constructed, so the client must pick up the current
    // value and not a default.
    server->setBlockSizeMode(1);
    Interface client(manager.get(), "Port_TestClient");
    ASSERT_EQ(client.model(), server->model());
    EXPECT_EQ(client.sizeTable().sampleVoiceCapacity, 4);
    EXPECT_EQ(client.sizeTable().remoteCapacity, 2);
    EXPECT_EQ(client.blockSizeMode(), 1);
    EXPECT_FALSE(client.isServerSide());

    uint32_t result = 0;
    // What the client writes is read through the server without any transfer step in between,
    // because both use the same model object.
    _ContentInfo song{3, "Shared", "", 0, {}};
    client.addContentInformation(ContType_Song, song, result);
    std::string name;
    EXPECT_EQ(server->getContentName(ContType_Song, 3, name), ContRes_Success);
    EXPECT_EQ(name, "Shared");
}

TEST_F(InterfaceTest, AClientWithoutServerHasNoModel)
{
    // A second manager has no server registered, so the client finds no model. Construction still
    // succeeds, and the calls below report ModelError instead of touching a null model.
    auto lonely = makeManager();
    Interface client(lonely.get(), "Port_TestClient");
    EXPECT_EQ(client.model(), nullptr);
    uint32_t result = 0;
    _ContentInfo song{3, "x", "", 0, {}};
    EXPECT_EQ(client.addContentInformation(ContType_Song, song, result), ModelPartId_Void);
    EXPECT_EQ(result, ContRes_ModelError);
    std::string text;
    EXPECT_EQ(client.getWorkDirectory(text), ContRes_ModelError);
    EXPECT_EQ(client.setCurrentSongNumber(1), ContRes_ModelError);
    // Pure conversions of numbers and names need no model and keep working on such a client.
    EXPECT_EQ(client.getVoiceContentNumber(0x3F3C01), 0x3F3C01u);
    std::string name;
    EXPECT_EQ(client.createDataFilename(ContType_Song, 3, name), ContRes_Success);
}

TEST_F(InterfaceTest, PresetCountsComeFromTheIndexFiles)
{
    // "PChd", a word, then the entry count.
    const unsigned char header[] = {'P', 'C', 'h', 'd', 0, 0, 0, 4, 0, 0, 0, 7};
    // The count is the last four bytes, high byte first: 0, 0, 0, 7 is 7. The file has to be
    // stored before the new server is built, as its tables are sized from it.
    File::setFile("/interface-test/contents/voice.cfg", header, sizeof header);
    server.reset();
    auto counted = makeServer("/interface-test");
    EXPECT_EQ(counted->sizeTable().presetVoiceSum, 7);
    // No index file was stored for click voices, and that counts as zero entries, not as a
    // failure.
    EXPECT_EQ(counted->sizeTable().clickVoiceSum, 0);
    EXPECT_EQ(counted->model()->presetVoices.getElementSum(), 7);
    // The file store isn't tied to a server, so the entry is removed here to keep it from later
    // tests.
    File::remove("/interface-test/*");
}

} // namespace
