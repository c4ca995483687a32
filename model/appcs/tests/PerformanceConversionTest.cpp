#include "model/appcs/tests/ConverterFixture.h"

#include <cstring>

namespace ConverterTest {

namespace {

using namespace CMA_vst_kelta_keltb;

constexpr size_t FirstPart = 365;

Bytes qzRecord(size_t parts)
{
    Bytes record(parts == 4 ? 786 : 1482, 0);
    std::memcpy(record.data(), "Split Lead", 10);
    record[12] = 3;
    record[40] = 1; // tempo 150
    record[41] = 22;
    for (size_t i = 0; i < parts; ++i) {
        uint8_t* part = record.data() + FirstPart + 58 * i;
        part[0] = 63;
        part[2] = static_cast<uint8_t>(i);
        part[3] = 9;
        part[31] = 1;
    }
    return record;
}

Bytes vjMulti(uint32_t parts, uint32_t chorusSize = 48)
{
    Bytes out;
    Bytes common(68, 0);
    std::memcpy(common.data(), "VJ Multi", 8);
    common[24] = 5;
    appendBlock(out, common);
    appendBlock(out, Bytes(48, 0));
    appendBlock(out, Bytes(chorusSize, 0));
    appendBlock(out, Bytes(88, 0));
    appendBlock(out, Bytes(20, 64));
    appendBlock(out, Bytes(48, 0));
    appendWord(out, parts);
    for (uint32_t i = 0; i < parts; ++i) {
        Bytes part(68, 0);
        part[1] = 40;
        part[12 + MultiPartParam8::ReceiveChannel] = static_cast<uint8_t>(i);
        appendBlock(out, part);
    }
    Bytes audio(8, 0);
    audio[0] = 1;
    appendBlock(out, audio);
    appendBlock(out, audio);
    appendBlock(out, Bytes(12, 0));
    for (uint32_t i = 0; i < parts; ++i)
        appendBlock(out, Bytes(52, 0));
    return out;
}

class PerformanceConversionTest : public ConverterFixture {
protected:
    std::vector<Item> convert(Entry entry, const Bytes& record, uint32_t expected = ContRes_Success)
    {
        return convertRecord(entry, record, {6}, expected);
    }

    unsigned partValue(const Item& item, uint16_t p)
    {
        load(converter->multiModel().parts[0], item.image);
        return valueOf(converter->multiModel().parts[0].param8, p);
    }

    unsigned audioSwitch(const Item& item)
    {
        load(converter->multiModel().audioInputParts[0], item.image);
        return valueOf(converter->multiModel().audioInputParts[0].param8, 7);
    }

};

constexpr auto Performance = &ContentConverter_vst_kelta_keltb::convertPerformanceForSorelQz;
constexpr auto SorelQzMulti = &ContentConverter_vst_kelta_keltb::convertMultiForSorelQz;
constexpr auto Q57QzMulti = &ContentConverter_vst_kelta_keltb::convertMultiForQ57Qz;
constexpr auto VjMulti = &ContentConverter_vst_kelta_keltb::convertMultiForSorelVJ;

TEST_F(PerformanceConversionTest, RecordsBecomeMultiContentDataWithTheirPartCounts)
{
    const struct {
        const char* what;
        Entry entry;
        size_t parts;
        unsigned channel, tempo, main, sub;
    } cases[] = {
        {"performance", Performance, 4, 2, 150, 5, 1},
        {"Sorel Qz multi", SorelQzMulti, 16, 9, 90, 7, 0},
        {"Q57 Qz multi", Q57QzMulti, 16, 9, 150, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto items = convert(c.entry, qzRecord(c.parts));
        ASSERT_EQ(items.size(), 6 + 1 + c.parts + 2 + 1 + c.parts);
        EXPECT_EQ(items[6].value, c.parts);
        EXPECT_EQ(partValue(items[9], MultiPartParam8::ReceiveChannel), c.channel);
        EXPECT_EQ(partValue(items[9], MultiPartParam8::PartSwitch), 1u);
        load(converter->multiModel().parts[0], items[9].image);
        EXPECT_EQ(valueOf(converter->multiModel().parts[0].voice, MultiPartVoice::ProgramNumber), 2u);
        MultiParameterModel::CommonNode& common = converter->multiModel().common;
        load(common, items[0].image);
        EXPECT_EQ(textOf(common.name), "Split Lead");
        EXPECT_EQ(valueOf(common.param8, MultiCommonParam8::PerformanceCategory1Main), c.main);
        EXPECT_EQ(valueOf(common.param8, MultiCommonParam8::PerformanceCategory1Sub), c.sub);
        ArpeggioParameterModel& arpeggio = converter->arpeggioModel();
        load(arpeggio.common, items[7 + c.parts + 2].image);
        EXPECT_EQ(valueOf(arpeggio.common.param16, ArpeggioCommonParam16::Tempo), c.tempo);
    }
}

TEST_F(PerformanceConversionTest, ReceiveChannelsOfSixteenAndAboveAreOff)
{
    Bytes record = qzRecord(16);
    record[FirstPart + 3] = 16;
    const auto items = convert(SorelQzMulti, record);
    EXPECT_EQ(partValue(items[7], MultiPartParam8::ReceiveChannel), 127u);
}

TEST_F(PerformanceConversionTest, TheInsertionMapSwitchesPartsAndTheFirstAudioInput)
{
    Bytes record = qzRecord(4);
    record[96] = 0x01;
    record[99] = 0x05;
    const auto items = convert(Performance, record);
    const unsigned expected[] = {1, 0, 1, 0};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(partValue(items[7 + i], MultiPartParam8::InsertionSwitch), expected[i]) << i;
    EXPECT_EQ(audioSwitch(items[11]), 1u);
    EXPECT_EQ(audioSwitch(items[12]), 0u);
}

TEST_F(PerformanceConversionTest, ArpeggioPartsFollowTheSelectSearchAndTypeNumbers)
{
    Bytes record = qzRecord(4);
    record[FirstPart + 31] = 3;          // part 0 arpeggio on
    record[20] = 65;                     // current type 8323
    record[21] = 3;
    record[44] = 15;                     // slot 1: 2000
    record[45] = 80;
    auto items = convert(Performance, record);
    ArpeggioParameterModel& arpeggio = converter->arpeggioModel();
    load(arpeggio.common, items[13].image);
    EXPECT_EQ(valueOf(arpeggio.common.param8, ArpeggioCommonParam8::Select), 0u);
    load(arpeggio.parts[0], items[14].image);
    EXPECT_EQ(valueOf(arpeggio.parts[0].param16, 0), 8323u);
    EXPECT_EQ(valueOf(arpeggio.parts[0].param16, 1), 0u);
    EXPECT_EQ(source->payload()[42], 65);

    record[48] = 65; // slot 3 holds the current type
    record[49] = 3;
    record[42] = 0;
    items = convert(Performance, record);
    load(arpeggio.common, items[13].image);
    EXPECT_EQ(valueOf(arpeggio.common.param8, ArpeggioCommonParam8::Select), 3u);
    EXPECT_EQ(source->payload()[42], 0);
}

TEST_F(PerformanceConversionTest, EffectRecordsAreConvertedInPlaceBeforeTheyAreSet)
{
    Bytes record = qzRecord(4);
    record[101] = 1; // older reverb type (1, 0)
    record[102] = 0;
    const auto items = convert(Performance, record);
    EXPECT_EQ(source->payload()[101], 1);
    EXPECT_EQ(source->payload()[102], 2);
    ReverbNode& reverb = converter->multiModel().reverb;
    load(reverb, items[1].image);
    EXPECT_EQ(valueOf(reverb.param16, 0), 1u);
    EXPECT_EQ(valueOf(reverb.param16, 1), 2u);
}

TEST_F(PerformanceConversionTest, MasterEqFrequenciesAreSetWithTheCorrectionRuleOff)
{
    Bytes record = qzRecord(4);
    record[242 + 1] = 4; // low frequency below the peaking band's lowest
    record[242 + 3] = 1; // low shape: peaking
    const auto items = convert(Performance, record);
    EXPECT_EQ(items[4].image[1], 4);
    EXPECT_EQ(items[4].image[3], 1);
    EXPECT_TRUE(converter->multiModel().masterEq.param8.isCorrectType());
}

TEST_F(PerformanceConversionTest, APreviousGenerationMultiTakesItsBlocks)
{
    auto items = convert(VjMulti, vjMulti(3));
    ASSERT_EQ(items.size(), 6u + 1 + 3 + 2 + 1 + 3);
    EXPECT_EQ(partValue(items[9], MultiPartParam8::ReceiveChannel), 2u);
    EXPECT_EQ(partValue(items[9], MultiPartParam8::USBAudioOutputSelect), 1u);
    load(converter->multiModel().audioInputParts[0], items[10].image);
    EXPECT_EQ(valueOf(converter->multiModel().audioInputParts[0].param8, 0), 1u);

    items = convert(VjMulti, vjMulti(0));
    ASSERT_EQ(items.size(), 10u);
    EXPECT_EQ(items[6].value, 0u);
}

TEST_F(PerformanceConversionTest, BrokenMultisStopWhereTheyBreak)
{
    EXPECT_EQ(convert(VjMulti, vjMulti(2, 44), ContRes_BadFileFormat).size(), 2u);
    EXPECT_EQ(convert(VjMulti, vjMulti(17), ContRes_BadFileFormat).size(), 6u);
    Bytes cut = vjMulti(2);
    cut.resize(cut.size() - 1);
    EXPECT_EQ(convert(VjMulti, cut, ContRes_ReadError).size(), 6u + 1 + 2 + 2 + 1 + 1);
    EXPECT_TRUE(convert(Performance, Bytes(785, 0), ContRes_BadFileFormat).empty());
    EXPECT_TRUE(convert(Q57QzMulti, Bytes(1481, 0), ContRes_BadFileFormat).empty());
    Data readOnly(OpenMode_Read, 0);
    EXPECT_EQ(converter->convertPerformanceForSorelVJ(*dataOf(vjMulti(1)), readOnly), ContRes_WriteError);
}

} // namespace

} // namespace ConverterTest
