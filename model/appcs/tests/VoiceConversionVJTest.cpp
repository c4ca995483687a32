/*
 * Builds the byte image of a stored voice, converts it, and checks both the sequence of items
 * written and the values inside them. VjVoice holds the blocks separately and bytes() joins them
 * in record order, so a test edits only the bytes it is about before handing the voice to
 * convert(). The resulting items keep that order: with two elements, the count is item 4, the
 * elements are 5 and 6, and the arpeggio blocks are 8 and 9. Values are checked by loading an
 * item's image back into the converter's own models, so the item index and the model node must
 * belong together.
 */
#include "model/appcs/tests/ConverterFixture.h"

namespace ConverterTest {

namespace {

using namespace CMA_vst_kelta_keltb;

// A voice of the previous generation, built from its block layout.
struct VjVoice {
    Bytes common = Bytes(124, 0);
    Bytes insertion = Bytes(168, 0);
    Bytes reverb = Bytes(48, 0);
    Bytes chorus = Bytes(48, 0);
    // bytes() writes the size of this vector as the element count. That is independent of the
    // number in common[50], which is 4 here although only two elements follow.
    std::vector<Bytes> elements = std::vector<Bytes>(2, Bytes(140, 0));
    Bytes eq = Bytes(8, 64);
    Bytes arpeggioCommon = Bytes(12, 0);
    Bytes arpeggioPart = Bytes(52, 0);

    VjVoice()
    {
        // The 12 characters fill common[0] to common[11], and the zero at common[12] ends the
        // text.
        const std::string name = "Bright Piano";
        std::copy(name.begin(), name.end(), common.begin());
        common[28] = 2;
        common[29] = 1;
        common[33] = 70; // Pan
        common[50] = 4;  // Number of Element
        common[63] = 30; // Reverb Send
        reverb[44] = 90;
        chorus[46] = 12;
        for (Bytes& element : elements) {
            element[0] = 1;
            // Two-byte values are stored low byte first: 0x34 + 0x02 × 256 = 564 = 0x234. The
            // tempo and the arpeggio type below use the same order.
            element[136] = 0x34; // wave 0x0234
            element[137] = 0x02;
            element[11] = 20;     // Note Limit Low
            element[50] = 30;     // offset 50: Level Scaling Break Point 1
            element[51] = 20;     // Break Point 2 below Break Point 1
            element[135] = 77;    // LFO Set3 Depth Offset
        }
        arpeggioCommon[6] = 3;
        arpeggioCommon[8] = 0x2C; // tempo 300
        arpeggioCommon[9] = 0x01;
        arpeggioPart[0] = 0x10;   // SF1 type 0x2710
        arpeggioPart[1] = 0x27;
        arpeggioPart[12] = 1;
    }

    Bytes bytes() const
    {
        Bytes out;
        appendBlock(out, common);
        appendBlock(out, insertion);
        appendBlock(out, reverb);
        appendBlock(out, chorus);
        // The count stands between the chorus and the first element, and it is written even when
        // there are no elements.
        appendWord(out, static_cast<uint32_t>(elements.size()));
        for (const Bytes& element : elements)
            appendBlock(out, element);
        appendBlock(out, eq);
        appendBlock(out, arpeggioCommon);
        appendBlock(out, arpeggioPart);
        return out;
    }
};

class VoiceConversionVJTest : public ConverterFixture {
protected:
    // A test of a failing conversion passes the expected result and still gets back the items
    // written before the stop.
    std::vector<Item> convert(const VjVoice& voice, uint32_t expected = ContRes_Success)
    {
        return convertRecord(&ContentConverter_vst_kelta_keltb::convertVoiceForSorelVJ, voice.bytes(), {4}, expected);
    }

    // Looks the node up through the converter on each call, so it stays valid after a test
    // replaces the converter.
    VoiceParameterModel::ElementNode& element() { return converter->voiceModel().elements[0]; }
};

TEST_F(VoiceConversionVJTest, AVoiceBecomesTheNineBlocksOfVoiceContentData)
{
    const auto items = convert(VjVoice{});
    // Four blocks, the count, two elements and three closing blocks: 4 + 1 + 2 + 3 = 10 items,
    // nine of them blocks.
    ASSERT_EQ(items.size(), 10u);
    EXPECT_TRUE(items[4].count);
    EXPECT_EQ(items[4].value, 2u);

    VoiceParameterModel& voice = converter->voiceModel();
    load(voice.common, items[0].image);
    EXPECT_EQ(textOf(voice.common.name), "Bright Piano");
    EXPECT_EQ(valueOf(voice.common.param8, VoiceCommonParam8::VoiceCategoryMain), 2u);
    EXPECT_EQ(valueOf(voice.common.param8, VoiceCommonParam8::VoiceCategorySub), 1u);
    EXPECT_EQ(valueOf(voice.common.param8, VoiceCommonParam8::Pan), 70u);
    EXPECT_EQ(valueOf(voice.common.param8, VoiceCommonParam8::NumberOfElement), 4u);
    EXPECT_EQ(valueOf(voice.common.param8, VoiceCommonParam8::ReverbSend), 30u);
    EXPECT_EQ(voice.voiceType(), 0);

    load(converter->multiModel().reverb, items[2].image);
    EXPECT_EQ(valueOf(converter->multiModel().reverb.param8, 0), 90u);
    load(converter->multiModel().chorus, items[3].image);
    EXPECT_EQ(valueOf(converter->multiModel().chorus.param8, 2), 12u);

    // Correction is off during the load because the image holds Break Point 2 = 20 below Break
    // Point 1 = 30, and both are expected back unchanged. It is switched on again before the
    // values are read.
    element().param8.changeCorrectType(false);
    load(element(), items[5].image);
    element().param8.changeCorrectType(true);
    EXPECT_EQ(valueOf(element().param16, VoiceElementParam16::WaveNumber), 0x234u);
    EXPECT_EQ(valueOf(element().param8, VoiceElementParam8::ElementSwitch), 1u);
    EXPECT_EQ(valueOf(element().param8, VoiceElementParam8::WaveSelect), 0u);
    EXPECT_EQ(valueOf(element().param8, VoiceElementParam8::NoteLimitLow), 20u);
    // No byte of the source element holds 64, so this value cannot be a plain copy of one.
    EXPECT_EQ(valueOf(element().param8, VoiceElementParam8::AEGTimeKeyFollowAdjustment), 64u);
    EXPECT_EQ(valueOf(element().param8, VoiceElementParam8::LevelScalingBreakPoint1), 30u);
    EXPECT_EQ(valueOf(element().param8, VoiceElementParam8::LevelScalingBreakPoint2), 20u);
    EXPECT_EQ(valueOf(element().param8, VoiceElementParam8::LFOSet3DepthOffset), 77u);

    ArpeggioParameterModel& arpeggio = converter->arpeggioModel();
    load(arpeggio.common, items[8].image);
    EXPECT_EQ(valueOf(arpeggio.common.param8, ArpeggioCommonParam8::Select), 3u);
    EXPECT_EQ(valueOf(arpeggio.common.param16, ArpeggioCommonParam16::Tempo), 300u);
    load(arpeggio.parts[0], items[9].image);
    EXPECT_EQ(valueOf(arpeggio.parts[0].param8, 36), 128u);
    EXPECT_EQ(valueOf(arpeggio.parts[0].param16, 5), 0u);
}

TEST_F(VoiceConversionVJTest, CategoriesComeFromTheFirstPairBelowSixteen)
{
    // The four bytes replace common[28] to common[31] as two pairs of main and sub category. In
    // {20, 3, 5, 2} the first main value is not below 16, so the second pair gives 5 and 2. {2, 1,
    // 9, 9} stops at the first pair, and {16, 0, 16, 0} has no usable pair and ends as 17 and 0.
    const struct {
        Bytes bytes;
        unsigned main, sub;
    } cases[] = {
        {{16, 0, 16, 0}, 17, 0},
        {{20, 3, 5, 2}, 5, 2},
        {{2, 1, 9, 9}, 2, 1},
    };
    for (const auto& c : cases) {
        VjVoice voice;
        std::copy(c.bytes.begin(), c.bytes.end(), voice.common.begin() + 28);
        const auto items = convert(voice);
        ASSERT_FALSE(items.empty());
        VoiceParameterModel::CommonNode& common = converter->voiceModel().common;
        load(common, items[0].image);
        EXPECT_EQ(valueOf(common.param8, VoiceCommonParam8::VoiceCategoryMain), c.main);
        EXPECT_EQ(valueOf(common.param8, VoiceCommonParam8::VoiceCategorySub), c.sub);
    }
}

TEST_F(VoiceConversionVJTest, AnElementCountAboveEightMakesADrumVoiceWhoseKeysSetOnlyKeyParameters)
{
    VjVoice voice;
    // This byte alone turns the voice into a drum voice. The record still carries two element
    // blocks, so the item count stays 10.
    voice.common[50] = 73;
    voice.common[34] = 99; // parameter 6, not a drum parameter
    for (Bytes& key : voice.elements)
        key[12] = 99;      // Note Limit High, not a drum key parameter
    const auto items = convert(voice);
    ASSERT_EQ(items.size(), 10u);
    VoiceParameterModel& model = converter->voiceModel();
    model.common.type.set(1, false);
    load(model.common, items[0].image);
    EXPECT_EQ(model.voiceType(), 1);
    // The marker 99 must not reach the drum voice, while the wave number checked below still has
    // to come through.
    EXPECT_NE(valueOf(model.common.param8, 6), 99u);
    load(element(), items[5].image);
    EXPECT_NE(valueOf(element().param8, VoiceElementParam8::NoteLimitHigh), 99u);
    EXPECT_EQ(valueOf(element().param16, VoiceElementParam16::WaveNumber), 0x234u);
}

TEST_F(VoiceConversionVJTest, AUserWaveIsKeptOnlyWhenWaveformsCanBeKept)
{
    // Capacities 8 and 2 keep the wave and leave the element on. With 1 or 0 the wave number
    // becomes 1 and the element is switched off.
    const struct {
        uint16_t capacity;
        unsigned wave, on;
    } cases[] = {{8, 0x234, 1}, {2, 0x234, 1}, {1, 1, 0}, {0, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capacity);
        // Destroys the old converter first. Plain assignment would build the new one while the old
        // one still existed on the same manager.
        converter.reset();
        converter = std::make_unique<ContentConverter_vst_kelta_keltb>(manager.get(), c.capacity);
        VjVoice voice;
        // Byte 1 is what marks the wave as a user wave here; it is 0 in the other tests.
        voice.elements[0][1] = 1;
        const auto items = convert(voice);
        load(element(), items[5].image);
        EXPECT_EQ(valueOf(element().param16, VoiceElementParam16::WaveNumber), c.wave);
        EXPECT_EQ(valueOf(element().param8, VoiceElementParam8::ElementSwitch), c.on);
        EXPECT_EQ(valueOf(element().param8, VoiceElementParam8::WaveSelect), 0u);
    }
}

TEST_F(VoiceConversionVJTest, BadBlocksStopTheConversionKeepingWhatWasWritten)
{
    VjVoice shortReverb;
    // 44 bytes instead of 48 stop the conversion at the third block, so the common and insertion
    // items remain.
    shortReverb.reverb.resize(44);
    EXPECT_EQ(convert(shortReverb, ContRes_BadFileFormat).size(), 2u);

    VjVoice none;
    none.elements.clear();
    const auto items = convert(none);
    // A voice without elements is accepted: the ten items less two elements leave 8, with a count
    // item of 0.
    ASSERT_EQ(items.size(), 8u);
    EXPECT_EQ(items[4].value, 0u);

    Bytes cut = VjVoice{}.bytes();
    // The cut falls inside the last block, which is 52 bytes long, so the data runs out while that
    // block is read.
    cut.resize(cut.size() - 10);
    Data destination(OpenMode_Write, 0);
    EXPECT_EQ(converter->convertVoiceForSorelVJ(*dataOf(cut), destination), ContRes_ReadError);

    VjVoice many;
    // 74 elements are refused before the count is written, which leaves just the four blocks ahead
    // of it.
    many.elements.assign(74, Bytes(140, 0));
    EXPECT_EQ(convert(many, ContRes_BadFileFormat).size(), 4u);
}

TEST_F(VoiceConversionVJTest, ADestinationOpenForReadingFailsAtTheElementCount)
{
    auto source = dataOf(VjVoice{}.bytes());
    Data destination(OpenMode_Read, 0);
    EXPECT_EQ(converter->convertVoiceForSorelVJ(*source, destination), ContRes_WriteError);
    EXPECT_EQ(destination.payloadSize(), 0u);
}

} // namespace

} // namespace ConverterTest
