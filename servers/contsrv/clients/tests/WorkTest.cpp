/*
 * These tests check a Work against the content server's model: finding contents by number, naming
 * them, listing them, and receiving the server's events. Most calls turn a content number into a
 * slot or a preset index first, and that call may rewrite the number it is given. Two voice maps
 * speed this up and have to follow each change of the mixing voices. Refused calls are expected to
 * leave their output alone, while empty contents still deliver a default name. The last test runs
 * a Work without any server.
 */
#include "servers/contsrv/clients/tests/WorkFixture.h"

#include "servers/contsrv/clients/ContentEvents.h"
#include "servers/contsrv/clients/ContentRequest.h"

namespace WorkTest {
namespace {

using ModelSrv_vst_kelta_keltb::ModelPartId_Void;
using WorkClientTest = WorkFixture;

TEST_F(WorkClientTest, VoiceMapHoldsPresetsAndUserVoicesAndPresetsWinASharedNumber)
{
    const auto& map = work->voiceIdMap();
    // A preset's entry is the flag combined with its index in the preset table, so Piano gives 0
    // and Organ 2. A user voice's entry is its plain slot, such as 5 for the second drum slot.
    EXPECT_EQ(map.at(PresetVoice), Work::PresetVoiceFlag | 0);
    EXPECT_EQ(map.at(PresetVoice + 1), Work::PresetVoiceFlag | 2);
    EXPECT_EQ(map.at(0x3F0900), 0);
    EXPECT_EQ(map.at(0x3F2801), 5);
    // The preset entry came first; the base's map keeps the user voice.
    EXPECT_EQ(map.at(SharedVoice), Work::PresetVoiceFlag | 1);
    // The second map does not carry the preset: there 0x3F0901 leads to user slot 1.
    EXPECT_EQ(work->voiceNumberMap().at(SharedVoice), 1);
}

TEST_F(WorkClientTest, ContentIdsResolveUserPresetClickAndRelativeNumbers)
{
    PresetContentsTable* table = nullptr;
    uint32_t number = PresetVoice + 1;
    // A preset's index means nothing without its table, so a caller that passes no place for the
    // table gets no id.
    EXPECT_EQ(work->getContentId(ContType_Voice, number, nullptr), ModelPartId_Void);
    EXPECT_EQ(work->getContentId(ContType_Voice, number, &table), 2);
    EXPECT_EQ(table, &work->model()->presetVoices);

    // The pointer is cleared because the preset lookup set it; staying null is what marks the
    // result as a user slot.
    table = nullptr;
    number = 0x3F0902;
    EXPECT_EQ(work->getContentId(ContType_Voice, number, &table), 2);
    EXPECT_EQ(table, nullptr);

    // Preset arpeggios count from one; the number is made zero-based.
    number = 1;
    EXPECT_EQ(work->getContentId(ContType_PresetArpeggio, number, &table), 0);
    // The number is changed in place, which is why it is set again before each further lookup.
    EXPECT_EQ(number, 0u);
    number = 0;
    EXPECT_EQ(work->getContentId(ContType_PresetArpeggio, number, &table), ModelPartId_Void);
    // There are two preset arpeggios, so 1 and 2 are valid, while 0 and 3 lie just outside.
    number = 3;
    EXPECT_EQ(work->getContentId(ContType_PresetArpeggio, number, &table), ModelPartId_Void);

    // No click voice table: an index beyond it names nothing.
    number = 0xFF0003;
    EXPECT_EQ(work->getContentId(ContType_Voice, number, &table), ModelPartId_Void);

    // The sixth sample voice of the current song, relative and absolute.
    add(ContType_Song, 1, "Song", "song");
    // Relative numbers depend on the current song. With song 1 chosen, 0x3F3205 keeps its index 5
    // and becomes 0x3F8105, which was stored in the first sample slot.
    ASSERT_EQ(work->setCurrentMultiNumber(ContType_Song, 1), ContRes_Success);
    add(ContType_Voice, 0x3F8105, "272:Sampled", "voice");
    number = 0x3F3205;
    EXPECT_EQ(work->getContentId(ContType_Voice, number, &table), FirstSample);
    EXPECT_EQ(number, 0x3F8105u);
    number = ContentNumber_Void;
    EXPECT_EQ(work->getContentId(ContType_Master, number, &table), ModelPartId_Void);
}

TEST_F(WorkClientTest, VoiceMapFollowsMixingVoicesButKeepsNormalOnes)
{
    add(ContType_Song, 0, "Song", "song");
    add(ContType_Voice, 0x3F8080, "272:Mixed", "voice");
    EXPECT_EQ(work->voiceIdMap().at(0x3F8080), FirstMixing);
    // Index 0 of song 0 is the voice 0x3F8080 added above, and both maps must lose it.
    EXPECT_EQ(work->removeMixingVoice(ContType_Song, 0, 0), ContRes_Success);
    EXPECT_EQ(work->voiceIdMap().count(0x3F8080), 0u);
    EXPECT_EQ(work->voiceNumberMap().count(0x3F8080), 0u);

    // A normal voice keeps its number even when its slot is emptied, so this call must leave the
    // entry in place.
    work->updateVoiceDecrease(0);
    EXPECT_EQ(work->voiceIdMap().at(0x3F0900), 0);
}

TEST_F(WorkClientTest, EmptiedMixingSlotDropsItsLowestNumberEachTimeAndNoOtherSlotsVoice)
{
    // A slot that took a second number keeps its first in the map too.
    work->updateVoiceIncrease(FirstMixing, 0x3F8085);
    // The smaller number is added second, so removing by age and removing by number would give
    // different results.
    work->updateVoiceIncrease(FirstMixing, 0x3F8081);
    // The neighbour slot holds a number smaller than both. A search for the lowest number that
    // ignored the slot would remove this one.
    work->updateVoiceIncrease(FirstMixing + 1, 0x3F8080);
    // This is a copy, so the later changes to the map do not reach it.
    const auto before = work->voiceIdMap();

    work->updateVoiceDecrease(FirstMixing);
    auto expected = before;
    expected.erase(0x3F8081);
    EXPECT_EQ(work->voiceIdMap(), expected);

    work->updateVoiceDecrease(FirstMixing);
    expected.erase(0x3F8085);
    EXPECT_EQ(work->voiceIdMap(), expected);

    // Nothing of the slot is left: the other slots and the presets stay.
    work->updateVoiceDecrease(FirstMixing);
    // Emptying a slot without entries must change nothing.
    EXPECT_EQ(work->voiceIdMap(), expected);
    EXPECT_EQ(work->voiceIdMap().at(0x3F8080), FirstMixing + 1);
    EXPECT_EQ(work->voiceIdMap().at(PresetVoice), Work::PresetVoiceFlag | 0);
}

void count(uint32_t type, void* data)
{
    // The data pointer given at registration comes back here, so one function can serve several
    // lists.
    static_cast<std::vector<uint32_t>*>(data)->push_back(type);
}

void countTwice(uint32_t type, void* data)
{
    count(type, data);
    count(type, data);
}

// Callbacks are kept as pairs of function and data: the same function with other data, or the same
// data with another function, is a registration of its own.
TEST_F(WorkClientTest, ServerEventsReachCallbacksAndHooks)
{
    std::vector<uint32_t> first, second;
    work->registerCallbackFunction(count, &first);
    work->registerCallbackFunction(count, &second);
    work->registerCallbackFunction(countTwice, &first);
    EXPECT_EQ(work->requestOverWriteConfig(ContType_Master), ContRes_Success);
    // The first list gets one entry from count and two from countTwice, the second list gets one.
    EXPECT_EQ(first, (std::vector<uint32_t>{2, 2, 2}));
    EXPECT_EQ(second, (std::vector<uint32_t>{2}));

    // Removal goes by the data pointer alone, so both functions registered for the first list stop
    // and its size stays at 3.
    work->deregisterCallbackFunction(&first);
    EXPECT_EQ(work->requestOverWriteConfig(ContType_Voice, true), ContRes_Success);
    EXPECT_EQ(first.size(), 3u);
    EXPECT_EQ(second, (std::vector<uint32_t>{2, 4}));
    // Without notification no callback runs.
    EXPECT_EQ(work->requestOverWriteConfig(ContType_Voice, false), ContRes_Success);
    EXPECT_EQ(second.size(), 2u);

    EXPECT_EQ(work->checkCopyVoiceInMultiStore(), ContRes_Success);
    ASSERT_EQ(work->hooks.size(), 1u);
    EXPECT_EQ(work->hooks[0], "copy check");

    MemoryHolder payload(MemoryHolder::PayloadSize_Default);
    payload.write(uint32_t{3});
    // The payload is rewound so that the receiver reads from the beginning and not from behind the
    // word just written.
    payload.rewind();
    // Calling receiveMain directly tests the handling of the event without the server having to
    // send it.
    EXPECT_EQ(work->receiveMain("Port_ContentsService", EvtTyp_PostLoadSystem, &payload, nullptr),
              EvtSrv_vst_kelta_keltb::EvtRes_Success);
    EXPECT_EQ(work->hooks.back(), "system " + work->workDirectory() + "system.sys 3");
    // This event carries no payload and runs no recorded hook, so the count stays at the two from
    // before.
    EXPECT_EQ(work->receiveMain("Port_ContentsService", EvtTyp_RemoveContent, nullptr, nullptr),
              EvtSrv_vst_kelta_keltb::EvtRes_Success);
    EXPECT_EQ(work->hooks.size(), 2u);
}

TEST_F(WorkClientTest, NamesOfPresetUserEmptyAndDummyContents)
{
    std::string name;
    EXPECT_EQ(work->getContentName(ContType_Voice, PresetVoice, name), ContRes_Success);
    EXPECT_EQ(name, "272:Piano");
    // An empty voice still gets a name to show; the result code is what tells it from a stored
    // one.
    EXPECT_EQ(work->getContentName(ContType_Voice, 0x3F5555, name), ContRes_EmptyContent);
    EXPECT_EQ(name, "272:Initialized Voice");
    EXPECT_EQ(work->getContentName(ContType_Master, 1, name), ContRes_EmptyContent);
    EXPECT_EQ(name, "Initialized Master");
    name = "kept";
    // Master 1 is empty but possible, 7 is out of range, and only the former fills in a name.
    EXPECT_EQ(work->getContentName(ContType_Master, 7, name), ContRes_DoNothing);
    EXPECT_EQ(name, "kept");

    EXPECT_EQ(work->renameContent(ContType_Waveform, 0, "256:Silence", true), ContRes_Success);
    EXPECT_EQ(work->getContentName(ContType_Waveform, 0, name), ContRes_Success);
    EXPECT_EQ(name, "256:Silence");

    _ContentInfo info;
    EXPECT_EQ(work->getContentInformation(ContType_Voice, 0x3F3C02, info), ContRes_EmptyContent);
    EXPECT_EQ(info.name, "272:Initialized Voice");
    // No current song was chosen in this test, and the relative 0x3F3C02 resolves to 0x3F8082,
    // mixing voice 2 of song 0. The record is filled in although the voice is empty.
    EXPECT_EQ(info.number, 0x3F8082u);
    EXPECT_EQ(info.fileName, "3F8082-Voice.vce");

    std::string sampled;
    server->getSampleVoiceName(sampled, 12);
    EXPECT_EQ(sampled, "272:Waveform 0012");
}

TEST_F(WorkClientTest, NamingThroughTheModelAndThroughTheServer)
{
    // Naming an empty master is enough to make it exist, with a file name derived from its number.
    EXPECT_EQ(work->setContentName(ContType_Master, 1, "Bright", false), ContRes_Success);
    _ContentInfo info;
    EXPECT_EQ(work->getContentInformation(ContType_Master, 1, info), ContRes_Success);
    EXPECT_EQ(info.name, "Bright");
    EXPECT_EQ(info.fileName, "001-Master.mst");
    EXPECT_EQ(work->setContentName(ContType_Master, 9, "None", false), ContRes_DoNothing);
    // Presets cannot be renamed, even though their numbers resolve.
    EXPECT_EQ(work->setContentName(ContType_Voice, PresetVoice, "Preset", false), ContRes_DoNothing);
    EXPECT_EQ(work->setContentName(ContType_Master, 1, nullptr, false), ContRes_InvalidParameter);

    // A free mixing voice number resolves at once.
    EXPECT_EQ(work->setContentName(ContType_Voice, 0x3F8081, "272:New", false), ContRes_Success);
    uint32_t number = 0x3F8081;
    EXPECT_NE(work->getContentId(ContType_Voice, number, nullptr), ModelPartId_Void);

    client->clearEvents();
    EXPECT_EQ(work->renameContent(ContType_Master, 1, "Dark", true), ContRes_Success);
    EXPECT_EQ(nameOf(ContType_Master, 1), "Dark");
    EXPECT_EQ(work->renameContent(ContType_Master, ContentNumber_Void, "x", true), ContRes_DoNothing);
    EXPECT_EQ(work->renameContent(ContType_System, 0, "x", true), ContRes_DoNothing);
}

TEST_F(WorkClientTest, CategoryPrefixesAreReplaced)
{
    struct Case {
        const char* name;
        uint32_t main1, sub1, main2, sub2;
        const char* expected;
    };
    // A category is main times 16 plus sub: 5 and 2 give 82, 2 and 3 give 35. An unset sub counts
    // as 0, so main 1 gives 16. An unset second main leaves out the second prefix. Prefixes
    // already in the name are dropped, both of them in "272:16:Piano".
    const Case cases[] = {
        {"272:Piano", 5, 2, 0xFFFFFFFF, 0, "82:Piano"},
        {"Piano", 5, 2, 0xFFFFFFFF, 0, "82:Piano"},
        {"272:16:Piano", 1, 0xFFFFFFFF, 2, 3, "16:35:Piano"},
        {"", 0, 0, 0xFFFFFFFF, 0, "0:"},
    };
    for (const Case& c : cases) {
        std::string name = c.name;
        EXPECT_EQ(Work::addCategoryString(name, c.main1, c.sub1, c.main2, c.sub2), ContRes_Success);
        EXPECT_EQ(name, c.expected) << c.name;
    }
}

TEST_F(WorkClientTest, ListsPutPresetsFirstAndKeepWhatTheListHeld)
{
    add(ContType_Waveform, 1, "256:Wave", "wave");
    // The one default element shows that the call appends to the list instead of replacing it.
    std::vector<_ContentInfo> list(1);
    ASSERT_EQ(work->getContentInfoList(ContType_Voice, list), ContRes_Success);
    // The sum is the held element plus three presets, then four normal and two drum voices.
    ASSERT_GE(list.size(), 4u + 4 + 2);
    EXPECT_EQ(list[0].name, "");
    EXPECT_EQ(list[1].name, "272:Piano");
    EXPECT_EQ(list[3].name, "272:Organ");
    EXPECT_EQ(list[4].number, 0x3F0900u);

    std::vector<_ContentInfo> waveforms;
    ASSERT_EQ(work->getContentInfoList(ContType_Waveform, waveforms), ContRes_Success);
    ASSERT_FALSE(waveforms.empty());
    // The dummy waveform 0 is left out of the list.
    for (const _ContentInfo& waveform : waveforms)
        EXPECT_NE(waveform.number, 0u);

    std::vector<_ContentInfo> arpeggios;
    EXPECT_EQ(work->getContentInfoList(ContType_PresetArpeggio, arpeggios), ContRes_Success);
    ASSERT_EQ(arpeggios.size(), 2u);
    EXPECT_EQ(arpeggios[1].name, "Down");
    EXPECT_EQ(work->getContentInfoList(ContType_System, arpeggios), ContRes_DoNothing);
    EXPECT_EQ(work->getContentInfoList(ContType_PresetSongMulti, arpeggios), ContRes_DoNothing);
}

TEST_F(WorkClientTest, ServerAnswersSumsSizesKeybanksAndKeptValues)
{
    add(ContType_Song, 0, "Song", "song");
    add(ContType_Voice, 0x3F8080, "272:Mixed", "voice");
    add(ContType_Voice, 0x3F8000, "272:Sampled", "voice");
    uint64_t used = 0, capacity = 0;
    EXPECT_EQ(work->getMixingVoiceSumSync(used, capacity), ContRes_Success);
    EXPECT_EQ(used, 1u);
    // The mixing voices have the three slots 6 to 8, and one of them is in use.
    EXPECT_EQ(capacity, 3u);
    EXPECT_EQ(work->getSampleVoiceSum(ContType_Song, 0, used, capacity), ContRes_Success);
    EXPECT_EQ(used, 1u);
    // The capacity for sample voices is 128 and not the four sample slots of the model.
    EXPECT_EQ(capacity, 128u);
    EXPECT_EQ(work->getMixingVoiceSum(ContType_Song, ContentNumber_All, used, capacity), ContRes_Success);
    EXPECT_EQ(capacity, 3u);
    uint32_t index = 99;
    EXPECT_EQ(work->getUnusedSampleVoiceNumber(ContType_Song, 0, index), ContRes_Success);
    // Voice 0x3F8000 takes index 0, so 1 is the first free one.
    EXPECT_EQ(index, 1u);

    EXPECT_EQ(work->getContentsSize(ContType_Song, used, capacity), ContRes_Success);
    // The song budget of 1024 fits the file tests, where 1025 KiB is refused.
    EXPECT_EQ(capacity, 1024u);
    EXPECT_GE(used, 1u);

    addWaveform(3, "256:Wave", 100, 1);
    std::vector<_KeybankListElement> keybanks(5);
    EXPECT_EQ(work->getKeybankList(3, keybanks), ContRes_Success);
    // The five elements passed in are replaced by the one keybank of the waveform, unlike the
    // content lists, which are appended to.
    ASSERT_EQ(keybanks.size(), 1u);
    EXPECT_EQ(keybanks[0].sampleLength, 100u);
    EXPECT_EQ(work->getKeybankList(6, keybanks), ContRes_DoNothing);
    EXPECT_EQ(work->getUnusedWaveformNumber(), 1u);
    // All eight waveform slots used: "none" is the same sentinel as ever.
    for (uint32_t number : {1u, 2u, 4u, 5u, 6u, 7u})
        add(ContType_Waveform, number, "256:Full", "wave");
    // Waveform 3 was added earlier and 0 is the dummy, so these six numbers take what was left.
    EXPECT_EQ(work->getUnusedWaveformNumber(), 0xFFFFFFFFu);

    EXPECT_EQ(work->setLastSampleVoice(0x3F8003), ContRes_Success);
    uint32_t last = 0;
    EXPECT_EQ(work->getLastSampleVoice(last), ContRes_Success);
    EXPECT_EQ(last, 0x3F8003u);
    EXPECT_FALSE(work->getLoadSaveFlag());

    // The first number is relative to the current song and is replaced in place by 0x3F8080. The
    // second names no content and adds no file name.
    std::vector<uint32_t> numbers{0x3F3C00, 0x3F9999};
    ASSERT_EQ(work->setCurrentMultiNumber(ContType_Song, 0), ContRes_Success);
    std::vector<std::string> names;
    EXPECT_EQ(work->getRelatedFileNames(ContType_Voice, numbers, names), ContRes_Success);
    EXPECT_EQ(numbers[0], 0x3F8080u);
    EXPECT_EQ(names, (std::vector<std::string>{"3F8080-Voice.vce"}));
}

TEST_F(WorkClientTest, FavouritesOfPresetAndUserVoices)
{
    client->clearEvents();
    EXPECT_EQ(work->setContentFavoriteFlag(ContType_Voice, PresetVoice, true), ContRes_Success);
    _ContentInfo info;
    work->getContentInformation(ContType_Voice, PresetVoice, info);
    EXPECT_EQ(info.favoriteFlag, 1u);
    // The favourite flag of a preset is kept in a file in the work directory.
    EXPECT_TRUE(File::exists((work->workDirectory() + "favorite.fvt").c_str()));

    EXPECT_EQ(work->setContentFavoriteFlag(ContType_Voice, 0x3F0902, true), ContRes_Success);
    work->getContentInformation(ContType_Voice, 0x3F0902, info);
    EXPECT_EQ(info.favoriteFlag, 1u);
    // A user voice's rewrite tells no client.
    for (const auto& event : client->events())
        EXPECT_NE(event.type, EvtTyp_UpdateContents);
    EXPECT_EQ(work->clearContentFavoriteFlag(ContType_Voice, 0x3F0902, false), ContRes_Success);
    add(ContType_MultiTemplate, 1, "Template", "multi");
    // The template exists, so the refusal is due to its type.
    EXPECT_EQ(work->setContentFavoriteFlag(ContType_MultiTemplate, 1, false), ContRes_DoNothing);
}

TEST_F(WorkClientTest, RelatedWaveformsOfAUserVoice)
{
    add(ContType_Waveform, 2, "256:A", "a");
    add(ContType_Waveform, 3, "256:B", "b");
    add(ContType_Voice, 0x3F0902, "272:Two", "voice");
    // There is no waveform 20, so it is skipped and the files of 2 and 3 stay in the given order.
    std::vector<uint32_t> waveforms{2, 20, 3};
    EXPECT_EQ(work->setRelatedWaveformFiles(0x3F0902, waveforms, true), ContRes_Success);
    _ContentInfo info;
    work->getContentInformation(ContType_Voice, 0x3F0902, info);
    EXPECT_EQ(info.relatedFiles, (std::vector<std::string>{"0002-Waveform.wfm", "0003-Waveform.wfm"}));
    EXPECT_EQ(work->setRelatedWaveformFiles(PresetVoice, waveforms, false), ContRes_DoNothing);
}

TEST_F(WorkClientTest, RequestsWithoutAServerReportTheSendFailure)
{
    // Without a manager there is nobody to send to, so the calls have to end with an error or a
    // default value.
    Work lonely(nullptr, "Port_Lonely");
    uint64_t used = 7, capacity = 0;
    EXPECT_NE(lonely.getContentsSize(ContType_Voice, used, capacity), ContRes_Success);
    // The marker 7 shows that a failed request leaves the sums alone.
    EXPECT_EQ(used, 7u);
    std::vector<_ContentInfo> list;
    EXPECT_EQ(lonely.getContentInfoList(ContType_Voice, list), ContRes_ModelError);
    // A failed request and a full set of waveforms give the same sentinel, so callers cannot tell
    // them apart by this value.
    EXPECT_EQ(lonely.getUnusedWaveformNumber(), 0xFFFFFFFFu);
    EXPECT_FALSE(lonely.getLoadSaveFlag());
}

} // namespace
} // namespace WorkTest
