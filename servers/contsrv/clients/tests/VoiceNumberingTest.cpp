#include "servers/contsrv/clients/tests/ContentServiceFixture.h"

#include <map>
#include <memory>

using namespace ContSrv_vst_kelta_keltb;
using ModelSrv_vst_kelta_keltb::ModelPartId_Void;

namespace {

using VoiceNumberingTest = ContentServiceFixture;

TEST_F(VoiceNumberingTest, NumberClassesHaveTheirSlotRanges)
{
    struct Case {
        uint32_t number;
        uint16_t min;
        uint16_t max;
    };
    // normal 0-3, drum 4-5, mixing 6-8, sample 9-12
    const Case cases[] = {
        {0x3F0A05, 0, 3}, {0x3F2810, 4, 5}, {0x3F8081, 6, 8}, {0x3F8001, 9, 12}, {0x123456, 0, 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(server->getUserVoiceIdMin(c.number), c.min) << std::hex << c.number;
        EXPECT_EQ(server->getUserVoiceIdMax(c.number), c.max) << std::hex << c.number;
    }

    // The product's sizes have no sample voices: an empty range.
    auto productManager = makeManager();
    Interface product(productManager.get(), 128, 128, 512, 384, 32, 256, 0, 2049, 256, 0, 0, 30, "/none", true);
    EXPECT_EQ(product.getUserVoiceIdMin(0x3F2810), 384);
    EXPECT_EQ(product.getUserVoiceIdMax(0x3F8081), 671);
    EXPECT_EQ(product.getUserVoiceIdMin(0x3F8001), 672);
    EXPECT_EQ(product.getUserVoiceIdMax(0x3F8001), 671);
    EXPECT_EQ(product.getVoiceUnusedContentId(product.model()->userVoices, 0x3F8001), ModelPartId_Void);
    EXPECT_EQ(product.getMixingVoiceNumber(ContType_Song, 0, 1), 0xFFFFFFFFu);
}

TEST_F(VoiceNumberingTest, TheMapFollowsEveryVoiceSlot)
{
    EXPECT_EQ(server->getContentId(ContType_Voice, 0x3F0902), 2);
    EXPECT_EQ(server->getContentId(ContType_Voice, 0x3F2801), FirstDrum + 1);

    uint32_t result = 0;
    _ContentInfo mixing{0x3F8081, "Mix", "", 0, {}};
    EXPECT_EQ(server->addContentInformation(ContType_Voice, mixing, result), FirstMixing);
    EXPECT_EQ(mixing.fileName, "3F8081-Voice.vce");
    EXPECT_EQ(server->getContentId(ContType_Voice, 0x3F8081), FirstMixing);
    _ContentInfo again{0x3F8081, "Mix again", "", 0, {}};
    EXPECT_EQ(server->addContentInformation(ContType_Voice, again, result), FirstMixing);

    // A new number in the same slot leaves no stale entry behind.
    server->model()->userVoices[FirstMixing].contentNumber.set(0x3F8082, true);
    EXPECT_EQ(server->getContentId(ContType_Voice, 0x3F8081), ModelPartId_Void);
    EXPECT_EQ(server->getContentId(ContType_Voice, 0x3F8082), FirstMixing);

    // Removing a mixing voice empties its slot and its entry.
    server->removeContent(ContType_Voice, FirstMixing, true);
    EXPECT_EQ(server->getContentId(ContType_Voice, 0x3F8082), ModelPartId_Void);
    // Normal voices keep their entries; a known number keeps its slot.
    server->updateVoiceDecrease(1);
    EXPECT_EQ(server->getContentId(ContType_Voice, 0x3F0901), 1);
    server->updateVoiceIncrease(3, 0x3F0901);
    EXPECT_EQ(server->getContentId(ContType_Voice, 0x3F0901), 1);

    // A client keeps its own map through its own updater.
    Interface client(manager.get(), "Port_TestClient");
    client.subscribeVoiceNumbers();
    _ContentInfo sample{0x3F8003, "Sample", "", 0, {}};
    EXPECT_EQ(server->addContentInformation(ContType_Voice, sample, result), FirstSample);
    EXPECT_EQ(client.getContentId(ContType_Voice, 0x3F8003), FirstSample);
}

TEST_F(VoiceNumberingTest, EverySlotChangeKeepsOneNumberPerSlotAndNeverTakesAnotherSlotsNumber)
{
    // Slots 0-12 (mixing 6-8, sample 9-12) over a handful of numbers, in a
    // fixed pseudo-random order, against the rule written out plainly: an
    // increase drops the slot's other numbers, then adds its number unless
    // another slot has it; a decrease of a mixing or sample slot drops its numbers.
    std::map<uint32_t, uint16_t> expected = server->voiceNumberMap();
    uint32_t state = 12345;
    const auto next = [&](uint32_t bound) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % bound;
    };
    for (int step = 0; step < 2000; ++step) {
        const auto slot = static_cast<uint16_t>(next(13));
        if (next(4) == 0) {
            server->updateVoiceDecrease(slot);
            if (slot >= 6)
                std::erase_if(expected, [&](const auto& entry) { return entry.second == slot; });
        } else {
            const uint32_t number = 0x3F8000 + next(8);
            server->updateVoiceIncrease(slot, number);
            std::erase_if(expected,
                          [&](const auto& entry) { return entry.second == slot && entry.first != number; });
            expected.emplace(number, slot);
        }
        ASSERT_EQ(server->voiceNumberMap(), expected) << "step " << step;
    }
}

TEST_F(VoiceNumberingTest, NumbersRelativeToTheCurrentSongResolve)
{
    EXPECT_EQ(server->setCurrentSongNumber(3), ContRes_Success);
    EXPECT_EQ(server->getVoiceContentNumber(0x3F3C05), 0x3F8385u);
    EXPECT_EQ(server->getVoiceContentNumber(0x3F3210), 0x3F8310u);
    EXPECT_EQ(server->getVoiceContentNumber(0x3F0900), 0x3F0900u);
    server->setCurrentPatternNumber(2);
    EXPECT_EQ(server->getVoiceContentNumber(0x3F3C01), 0x3FC281u);
    server->setCurrentPresetSongNumber(1);
    EXPECT_EQ(server->getVoiceContentNumber(0x3F3200), 0x408100u);
    server->setCurrentInitialMultiNumber(0);
    EXPECT_EQ(server->getVoiceContentNumber(0x3F3C00), 0x418080u);
    // Preset multi 130 is bank 1, program 2.
    server->setCurrentPresetMultiNumber(130);
    EXPECT_EQ(server->getVoiceContentNumber(0x3F3C00), 0x428080u + 0x10200u);
}

TEST_F(VoiceNumberingTest, SongAndPatternVoiceNumbersAndLimits)
{
    EXPECT_EQ(server->getMixingVoiceNumber(ContType_Song, 2, 17), 0x3F8281u);
    EXPECT_EQ(server->getMixingVoiceNumber(ContType_MultiTemplate, 2, 1), 0x3F8281u);
    EXPECT_EQ(server->getMixingVoiceNumber(ContType_Pattern, 1, 2), 0x3FC182u);
    EXPECT_EQ(server->getMixingVoiceNumber(ContType_Song, 4, 0), 0xFFFFFFFFu);
    EXPECT_EQ(server->getSampleVoiceNumber(ContType_Song, 1, 0x85), 0x3F8105u);
    EXPECT_EQ(server->getSampleVoiceNumber(ContType_Pattern, 3, 0), 0xFFFFFFFFu);
    EXPECT_EQ(server->getSampleVoiceCapacity(ContType_Song), 128);
    EXPECT_EQ(server->getSampleVoiceCapacity(0), 4);
    EXPECT_EQ(server->getMixingVoiceCapacity(ContType_MultiTemplate), 16);
    EXPECT_EQ(server->getMixingVoiceCapacity(0), 3);

    struct Case {
        Interface::_VoiceType type;
        uint32_t number;
        uint32_t min;
        uint32_t max;
    };
    const Case cases[] = {
        {Interface::VoiceType_UserVoice, ContentNumber_BankDrum, 0x3F2800, 0x3F281F},
        {Interface::VoiceType_UserVoice, ContentNumber_Bank3, 0x3F0B00, 0x3F0B7F},
        {Interface::VoiceType_UserVoice, ContentNumber_All, 0x3F0900, 0x3F281F},
        {Interface::VoiceType_UserVoice, ContentNumber_Unused, ContentNumber_Unused, ContentNumber_Unused},
        {Interface::VoiceType_Song, ContentNumber_All, 0x3F8000, 0x3FBFFF},
        {Interface::VoiceType_Multi, 2, 0x3F8200, 0x3F82FF},
        {Interface::VoiceType_Multi, ContentNumber_All, 0x3F8000, 0x3FFFFF},
        {Interface::VoiceType_Pattern, 1, 0x3FC100, 0x3FC1FF},
        {Interface::VoiceType_Sequencer, 7, 0x3F8000, 0x3FFFFF},
        {Interface::VoiceType_PresetSong, 1, 0x408100, 0x4081FF},
        {Interface::VoiceType_PresetMulti, ContentNumber_All, 0x428000, 0x44FFFF},
        {Interface::VoiceType_InitialMulti, 0, 0x418000, 0x4180FF},
        {static_cast<Interface::_VoiceType>(9), ContentNumber_All, 0x3F0900, 0x3FFFFF},
        {static_cast<Interface::_VoiceType>(9), 5, 5, 5},
    };
    for (const Case& c : cases) {
        uint32_t min = 0, max = 0;
        server->getVoiceContentNumberLimit(c.type, c.number, min, max);
        EXPECT_EQ(min, c.min) << c.type << " " << std::hex << c.number;
        EXPECT_EQ(max, c.max) << c.type << " " << std::hex << c.number;
    }
    uint32_t min = 0, max = 0;
    server->getPerformanceContentNumberLimit(ContentNumber_Bank3, min, max);
    EXPECT_EQ(min, 256u);
    EXPECT_EQ(max, 383u);
    server->getPerformanceContentNumberLimit(17, min, max);
    EXPECT_EQ(min, 17u);
    EXPECT_EQ(max, 17u);
}

class SequencerVoicesTest : public ContentServiceFixture {
protected:
    void add(uint32_t number)
    {
        uint32_t result = 0;
        _ContentInfo voice{number, "v", "", 0, {}};
        ASSERT_NE(server->addContentInformation(ContType_Voice, voice, result), ModelPartId_Void) << std::hex << number;
    }
};

TEST_F(SequencerVoicesTest, SumsCountByOwnerRange)
{
    add(0x3F8081); // song 0 mixing
    add(0x3F8001); // song 0 sample
    add(0x3FC000); // pattern 0 sample
    unsigned long mixing = 9, sample = 9;
    EXPECT_EQ(server->getSequencerVoiceSum(mixing, sample, ContentNumber_Void), ContRes_Success);
    EXPECT_EQ(mixing, 1u);
    EXPECT_EQ(sample, 2u);
    server->getSequencerVoiceSum(mixing, sample, 0x3F8001);
    EXPECT_EQ(sample, 1u);
    server->getSequencerVoiceSum(mixing, sample, ContType_Song, ContentNumber_All);
    EXPECT_EQ(sample, 1u);
    server->getSequencerVoiceSum(mixing, sample, ContType_MultiTemplate, ContentNumber_All);
    EXPECT_EQ(sample, 2u);
    server->getSequencerVoiceSum(mixing, sample, ContType_Pattern, 0);
    EXPECT_EQ(mixing, 0u);
    EXPECT_EQ(sample, 1u);
    EXPECT_EQ(server->getSequencerVoiceSum(mixing, sample, ContType_Voice, 0), ContRes_DoNothing);
}

TEST_F(SequencerVoicesTest, FreeSampleProgramsSkipTheUsedOnes)
{
    add(0x3FC000);
    add(0x3FC001);
    add(0x3FC003);
    std::set<uint32_t> used;
    EXPECT_EQ(server->getSampleVoiceContainer(ContType_Pattern, 0, used), ContRes_Success);
    EXPECT_EQ(used, (std::set<uint32_t>{0, 1, 3}));
    std::vector<uint32_t> wanted(1, 99);
    EXPECT_EQ(server->getUnusedSampleVoiceNumber(ContType_Pattern, 0, wanted), ContRes_Success);
    EXPECT_EQ(wanted, std::vector<uint32_t>{2});
    // Three used and two more wanted pass the server's four sample voices.
    std::vector<uint32_t> tooMany(2);
    EXPECT_EQ(server->getUnusedSampleVoiceNumber(ContType_Pattern, 0, tooMany), ContRes_SampleVoiceFull);
    std::vector<uint32_t> none;
    EXPECT_EQ(server->getUnusedSampleVoiceNumber(ContType_Pattern, 0, none), ContRes_DoNothing);
    std::vector<uint32_t> other(1);
    EXPECT_EQ(server->getUnusedSampleVoiceNumber(ContType_Voice, 0, other), ContRes_DoNothing);
}

TEST_F(SequencerVoicesTest, AClientListsUserVoicesAndTheCurrentSongsVoicesRelatively)
{
    add(0x3F8181); // song 1 mixing part 1
    add(0x3F8081); // song 0 mixing part 1
    add(0x3F8105); // song 1 sample 5
    server->setCurrentSongNumber(1);
    std::vector<_ContentInfo> list;
    EXPECT_EQ(server->getVoiceInfoListForWork(server->model()->userVoices, list), ContRes_Success);
    ASSERT_EQ(list.size(), 6u + 2);
    EXPECT_EQ(list[0].number, 0x3F0900u);
    EXPECT_EQ(list[6].number, 0x3F3C01u);
    EXPECT_EQ(list[7].number, 0x3F3205u);

    std::vector<_ContentInfo> samples;
    server->getSampleVoiceInfoList(server->model()->userVoices, samples);
    ASSERT_EQ(samples.size(), 1u);
    EXPECT_EQ(samples[0].number, 0x3F8105u);
}

} // namespace
