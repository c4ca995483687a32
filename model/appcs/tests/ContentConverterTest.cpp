/*
 * Exercises the converter's operations on finished content data: renaming, renumbering user waves
 * and looking for user voices. The helpers write images of the converter's own model nodes, so the
 * block sizes match what it expects, and the results are split with itemsOf or loaded back into
 * the same nodes. Those nodes are shared scratch space: a test sets the values it wants first and
 * builds the data afterwards.
 */
#include "model/appcs/ConversionSupport.h"
#include "model/appcs/tests/ConverterFixture.h"

namespace ConverterTest {

namespace {

using namespace CMA_vst_kelta_keltb;
using Conversion_::writeCount;
using Conversion_::writeImage;

class ContentConverterTest : public ConverterFixture {
protected:
    // Voice content data of the converter's voice model with `elements`
    // copies of its element node.
    std::unique_ptr<Data> voiceData(uint32_t elements)
    {
        auto data = std::make_unique<Data>(OpenMode_Write, 0);
        VoiceParameterModel& voice = converter->voiceModel();
        MultiParameterModel& multi = converter->multiModel();
        writeImage(*data, voice.common);
        writeImage(*data, voice.insertion);
        writeImage(*data, multi.reverb);
        writeImage(*data, multi.chorus);
        writeCount(*data, elements);
        // One node is written repeatedly, so all elements are equal. The items come out as four
        // blocks, the count at index 4, the elements from index 5 and three closing blocks: 8 +
        // `elements` in all.
        for (uint32_t e = 0; e < elements; ++e)
            writeImage(*data, voice.elements[0]);
        writeImage(*data, multi.parts[0].eq);
        writeImage(*data, converter->arpeggioModel().common);
        writeImage(*data, converter->arpeggioModel().parts[0]);
        // The bytes go into a fresh Data, so the caller does not inherit the position that writing
        // left at the end.
        return dataOf(payloadOf(*data));
    }

    // Multi content data whose parts play the given banks.
    std::unique_ptr<Data> multiData(const std::vector<std::pair<uint8_t, uint8_t>>& banks)
    {
        Data data(OpenMode_Write, 0);
        MultiParameterModel& multi = converter->multiModel();
        writeImage(data, multi.common);
        writeImage(data, multi.reverb);
        writeImage(data, multi.chorus);
        writeImage(data, multi.adInsertion);
        writeImage(data, multi.masterEq);
        writeImage(data, multi.masterEffect);
        writeCount(data, static_cast<uint32_t>(banks.size()));
        // parts[0] serves as scratch for every part, so each image must be written before the next
        // bank overwrites it. The count ends up at item 6, behind six blocks.
        for (const auto& [msb, lsb] : banks) {
            Conversion_::put(multi.parts[0].voice, MultiPartVoice::BankSelectMsb, msb);
            Conversion_::put(multi.parts[0].voice, MultiPartVoice::BankSelectLsb, lsb);
            writeImage(data, multi.parts[0]);
        }
        return dataOf(payloadOf(data));
    }

    // Must be called before voiceData, which copies the element as it stands at that moment.
    void setElementWave(unsigned select, unsigned number)
    {
        VoiceParameterModel::ElementNode& element = converter->voiceModel().elements[0];
        Conversion_::put(element.param8, VoiceElementParam8::WaveSelect, select);
        Conversion_::put(element.param16, VoiceElementParam16::WaveNumber, number);
    }
};

TEST_F(ContentConverterTest, RenamingAVoiceRewritesOnlyTheCommonBlocksName)
{
    // The name field is 21 bytes, 20 characters and a terminating zero. The first name has 24
    // characters and is cut to 20; the second shows that a short name is closed by a zero straight
    // after its last character.
    const struct {
        const char* name;
        const char* stored;
    } cases[] = {
        {"Twenty-five characters!!", "Twenty-five characte"},
        {"Pad", "Pad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto voice = voiceData(2);
        const Bytes before = payloadOf(*voice);
        ASSERT_EQ(converter->exchangeVoiceName(*voice, c.name), ContRes_Success);
        const auto items = itemsOf(*voice, {4});
        VoiceParameterModel::CommonNode& common = converter->voiceModel().common;
        load(common, items[0].image);
        EXPECT_EQ(textOf(common.name), c.stored);
        const Bytes after = payloadOf(*voice);
        ASSERT_EQ(after.size(), before.size());
        // The first 4 bytes are the size word and the next 21 the name. Everything from byte 25
        // on, including all later blocks, must be identical.
        EXPECT_TRUE(std::equal(after.begin() + 4 + 21, after.end(), before.begin() + 4 + 21));
        EXPECT_EQ(after[4 + std::string(c.stored).size()], 0);
    }
}

TEST_F(ContentConverterTest, RenamingAMultiRewritesItsCommonBlock)
{
    auto multi = multiData({{63, 0}});
    ASSERT_EQ(converter->exchangeMultiName(*multi, "Strings"), ContRes_Success);
    const auto items = itemsOf(*multi, {6});
    load(converter->multiModel().common, items[0].image);
    EXPECT_EQ(textOf(converter->multiModel().common.name), "Strings");
}

TEST_F(ContentConverterTest, RenamingDataWithoutACompleteFirstBlockWritesNothing)
{
    // The size word promises 200 bytes but two follow, which is a read error. The second data
    // below has a complete block, but its 2 bytes are not the size of a common block, which is a
    // format error. Both are detected before anything is written.
    auto cut = dataOf({0, 0, 0, 200, 1, 2});
    EXPECT_EQ(converter->exchangeVoiceName(*cut, "Pad"), ContRes_ReadError);
    EXPECT_EQ(payloadOf(*cut), (Bytes{0, 0, 0, 200, 1, 2}));
    auto wrongSize = dataOf({0, 0, 0, 2, 'A', 'B'});
    EXPECT_EQ(converter->exchangeMultiName(*wrongSize, "Pad"), ContRes_BadFileFormat);
    EXPECT_EQ(payloadOf(*wrongSize), (Bytes{0, 0, 0, 2, 'A', 'B'}));
}

TEST_F(ContentConverterTest, RenumberingReplacesOnlyMappedUserWaves)
{
    // The wave number is a 16-bit parameter, so 0x10003 is stored as its low 16 bits, 3.
    const std::map<uint32_t, uint32_t> numbers = {{5, 9}, {7, 0x10003}};
    const struct {
        const char* what;
        unsigned select;
        unsigned number;
        bool changed;
        unsigned result;
    } cases[] = {
        {"preset wave", 0, 5, false, 5},
        {"user wave not in the map", 1, 6, false, 6},
        {"user wave in the map", 1, 5, true, 9},
        {"mapped to a number beyond 16 bits", 1, 7, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The checks of an earlier case load renumbered elements into this model, so each case
        // starts it afresh.
        converter->voiceModel().initialize(0, true);
        setElementWave(c.select, c.number);
        auto voice = voiceData(3);
        const Bytes before = payloadOf(*voice);
        ASSERT_EQ(converter->exchangeWaveformNumber(*voice, numbers), ContRes_Success);
        // The whole payload is compared here, which also rules out a change outside the elements.
        // Number 5 is in the map, so the preset row shows that the select value counts as well as
        // the number.
        if (!c.changed) {
            EXPECT_EQ(payloadOf(*voice), before);
            continue;
        }
        const auto items = itemsOf(*voice, {4});
        // Four blocks, the count, three elements and three closing blocks.
        ASSERT_EQ(items.size(), 11u);
        for (size_t e = 5; e < 8; ++e) {
            VoiceParameterModel::ElementNode& element = converter->voiceModel().elements[0];
            load(element, items[e].image);
            EXPECT_EQ(valueOf(element.param16, VoiceElementParam16::WaveNumber), c.result);
        }
    }
}

TEST_F(ContentConverterTest, RenumberingStopsAtTheFirstMissingBlock)
{
    auto voice = voiceData(1);
    Bytes cut = payloadOf(*voice);
    const auto items = itemsOf(*voice, {4});
    // The offset of the element count: four size words of 4 bytes, 16 together, plus the four
    // images they announce.
    const size_t countAt = 16 + items[0].image.size() + items[1].image.size() + items[2].image.size() +
                           items[3].image.size();
    // The data now ends exactly where the count should be, so the blocks before it are passed over
    // and reading the count fails.
    cut.resize(countAt);
    EXPECT_EQ(converter->exchangeWaveformNumber(*dataOf(cut), {{1, 2}}), ContRes_ReadError);
    // One byte less cuts into the chorus image. The converter skips this block instead of reading
    // it, so the error is a seek error.
    cut.resize(countAt - 1);
    EXPECT_EQ(converter->exchangeWaveformNumber(*dataOf(cut), {{1, 2}}), ContRes_SeekError);
    // With no data at all, even the first size word can't be read.
    EXPECT_EQ(converter->exchangeWaveformNumber(*dataOf({}), {{1, 2}}), ContRes_ReadError);
}

TEST_F(ContentConverterTest, AMultiPlaysAUserVoiceWhenAPartUsesAUserBank)
{
    // One user bank is enough, even in the last part as in the first row. Under MSB 63 the LSBs 0,
    // 8 and 32 are not user banks, while 9, 11 and 40 are. A part count of zero gives false.
    const struct {
        std::vector<std::pair<uint8_t, uint8_t>> banks;
        bool user;
    } cases[] = {
        {{{63, 0}, {63, 1}, {63, 40}}, true},
        {{{63, 9}}, true},
        {{{63, 11}}, true},
        {{{63, 0}, {63, 8}, {63, 32}, {0, 0}}, false},
        {{}, false},
    };
    for (const auto& c : cases) {
        auto multi = multiData(c.banks);
        EXPECT_EQ(converter->isUserVoiceInPerformance(*multi), c.user);
    }
    // The size word asks for 9 bytes and one follows. The function returns only a bool, so
    // unreadable data is answered with false.
    EXPECT_FALSE(converter->isUserVoiceInPerformance(*dataOf({0, 0, 0, 9, 1})));
}

TEST_F(ContentConverterTest, ConversionsWithoutAnEntryPointDoNothing)
{
    auto source = dataOf({1, 2, 3});
    Data destination(OpenMode_Write, 0);
    EXPECT_EQ(converter->convert(Conversion::None, *source, destination), ContRes_DoNothing);
    EXPECT_EQ(destination.payloadSize(), 0u);
}

} // namespace

} // namespace ConverterTest
