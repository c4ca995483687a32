/*
 * Converts voice records of the Sorel Qz and Q57 Qz lines and checks the resulting items. Helpers
 * build minimal normal and drum records, a test changes single bytes, and convert returns the
 * written items in a fixed order: the common block first, a count in item 4, the elements or drum
 * keys from item 5, and three more blocks at the end. Values are read by loading an image into the
 * converter's models, which are shared, so each load overwrites the previous one. Expected numbers
 * therefore come from what was written, not from what the conversion left in memory.
 */
#include "model/appcs/tests/ConverterFixture.h"

#include <cstring>

namespace ConverterTest {

namespace {

using namespace CMA_vst_kelta_keltb;
using namespace VoiceElementParam8;

// Elements start at the same offset in both lines, but a Q57 element is two bytes longer. Four of
// them make a record of 948 bytes for Sorel Qz and 956 for Q57.
constexpr size_t SorelQzElements = 312;
constexpr size_t SorelQzElementSize = 159;
constexpr size_t Q57QzElementSize = 161;
constexpr size_t DrumKeys = 265;

// A normal voice record of either line with four elements.
Bytes normalVoice(size_t elementSize)
{
    Bytes record(SorelQzElements + 4 * elementSize, 0);
    // The colon, the slash and the trailing spaces are there on purpose: the name is expected back
    // as "Pad__A".
    std::memcpy(record.data(), "Pad:/A    ", 10);
    record[12] = 4;
    record[13] = 3;
    for (size_t e = 0; e < 4; ++e) {
        uint8_t* element = record.data() + SorelQzElements + e * elementSize;
        element[0] = 1;
        element[4] = 3; // preset wave 3
        element[28] = 20;
    }
    return record;
}

// 73 keys of 50 bytes follow the common part, 3915 bytes in total. Each key starts switched on
// with bank 0.
Bytes drumVoice()
{
    Bytes record(DrumKeys + 73 * 50, 0);
    for (size_t k = 0; k < 73; ++k)
        record[DrumKeys + k * 50] = 1;
    return record;
}

class VoiceConversionQzTest : public ConverterFixture {
protected:
    std::vector<Item> convert(Entry entry, const Bytes& record, uint32_t expected = ContRes_Success)
    {
        return convertRecord(entry, record, {4}, expected);
    }

    // Every element or key is loaded into the same node, whatever its index in the voice. The
    // returned reference shows the new content after the next call, so values have to be taken out
    // before another item is loaded.
    VoiceParameterModel::ElementNode& element(const Item& item)
    {
        VoiceParameterModel::ElementNode& node = converter->voiceModel().elements[0];
        // The flag is off only while the image is loaded and is set again before any value is
        // read.
        node.param8.changeCorrectType(false);
        load(node, item.image);
        node.param8.changeCorrectType(true);
        return node;
    }

    unsigned elementValue(const Item& item, uint16_t p) { return valueOf(element(item).param8, p); }
    unsigned waveOf(const Item& item) { return valueOf(element(item).param16, VoiceElementParam16::WaveNumber); }

};

constexpr auto SorelQz = &ContentConverter_vst_kelta_keltb::convertNormalVoiceForSorelQz;
constexpr auto Q57Qz = &ContentConverter_vst_kelta_keltb::convertNormalVoiceForQ57Qz;
constexpr auto Drum = &ContentConverter_vst_kelta_keltb::convertDrumVoiceForSorelQz;

TEST_F(VoiceConversionQzTest, ANormalVoiceWritesEightElementsOfWhichTheLastFourAreOff)
{
    // Sixteen items are five leading ones, eight elements and three closing ones. The record has
    // just four elements, so the other four are filled in and switched off.
    const auto items = convert(SorelQz, normalVoice(SorelQzElementSize));
    ASSERT_EQ(items.size(), 16u);
    EXPECT_EQ(items[4].value, 8u);
    for (size_t e = 0; e < 8; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(elementValue(items[5 + e], ElementSwitch), e < 4 ? 1u : 0u);
        if (e < 4) {
            EXPECT_EQ(elementValue(items[5 + e], ElementGroupNumber), e);
            // Neither 15 nor 64 occurs in the element bytes of the record, so the conversion has
            // to supply them.
            EXPECT_EQ(elementValue(items[5 + e], KeyOnDelayTempo), 15u);
            EXPECT_EQ(elementValue(items[5 + e], AEGTimeKeyFollowAdjustment), 64u);
            // Preset wave 3 of the older line corresponds to wave 26 here.
            EXPECT_EQ(waveOf(items[5 + e]), 26u);
        }
    }
    VoiceParameterModel::CommonNode& common = converter->voiceModel().common;
    load(common, items[0].image);
    EXPECT_EQ(textOf(common.name), "Pad__A");
    EXPECT_EQ(valueOf(common.param8, VoiceCommonParam8::VoiceCategoryMain), 15u);
    EXPECT_EQ(valueOf(common.param8, VoiceCommonParam8::VoiceCategorySub), 1u);
    EXPECT_EQ(valueOf(common.param8, VoiceCommonParam8::NumberOfElement), 8u);
}

TEST_F(VoiceConversionQzTest, TheQ57LineKeepsHalfDamperAndSustainTimeWhereTheSorelLineHasLevels)
{
    // The Q57 element has an extra byte at 29, the half damper switch, and another at 60, the
    // sustain time. Fields between them sit one byte later than in the Sorel element and fields
    // after them two, so the level moves from 29 to 30 and Coarse Tune from 59 to 61. The Sorel
    // line lacks both extras and gets 0 and 127 instead.
    Bytes sorel = normalVoice(SorelQzElementSize);
    Bytes q57 = normalVoice(Q57QzElementSize);
    sorel[SorelQzElements + 29] = 1;
    q57[SorelQzElements + 29] = 1;
    q57[SorelQzElements + 30] = 100;
    q57[SorelQzElements + 60] = 50;
    q57[SorelQzElements + 61] = 70; // Sorel Qz 59: Coarse Tune
    auto items = convert(SorelQz, sorel);
    EXPECT_EQ(elementValue(items[5], HalfDamperSwitch), 0u);
    EXPECT_EQ(elementValue(items[5], ElementLevel), 1u);
    EXPECT_EQ(elementValue(items[5], AEGSustainTime), 127u);
    items = convert(Q57Qz, q57);
    EXPECT_EQ(elementValue(items[5], HalfDamperSwitch), 1u);
    EXPECT_EQ(elementValue(items[5], ElementLevel), 100u);
    EXPECT_EQ(elementValue(items[5], AEGSustainTime), 50u);
    EXPECT_EQ(elementValue(items[5], CoarseTune), 70u);
}

TEST_F(VoiceConversionQzTest, WaveNumbersFollowTheWaveRules)
{
    // A user wave is its stored number plus one, so 10 becomes 11. Preset waves have no constant
    // distance, as 3 becomes 26 and 5 becomes 38. When a preset has no match, the element is set
    // to wave 1 and switched off, so it does not sound with a wrong wave.
    const struct {
        const char* what;
        uint8_t bank, high, low;
        unsigned wave, select, on;
    } cases[] = {
        {"user wave", 1, 0, 10, 11, 1, 1},
        {"known preset wave", 0, 0, 5, 38, 0, 1},
        {"last preset wave", 0, 15, 15, 2763, 0, 1},
        {"beyond the preset waves", 0, 15, 16, 1, 0, 0},
        {"preset wave without a counterpart", 0, 1, 0, 1, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes record = normalVoice(SorelQzElementSize);
        record[SorelQzElements + 1] = c.bank;
        record[SorelQzElements + 3] = c.high;
        record[SorelQzElements + 4] = c.low;
        const auto items = convert(SorelQz, record);
        EXPECT_EQ(waveOf(items[5]), c.wave);
        EXPECT_EQ(elementValue(items[5], WaveSelect), c.select);
        EXPECT_EQ(elementValue(items[5], ElementSwitch), c.on);
    }
}

TEST_F(VoiceConversionQzTest, FegTimesFollowTheHoldTimeRule)
{
    // With a hold time of 0, the attack time becomes 0 if the attack level equals the hold level,
    // and decay 1 becomes 0 if it runs flat at zero. Decay 2 is cleared only when the first four
    // levels are equal and the last differs: the first case keeps 12 although its levels stay at
    // 100. A completely flat envelope or a hold time of 1 leaves all times alone.
    const struct {
        const char* what;
        uint8_t hold;
        unsigned levels[5];
        unsigned attack, decay1, decay2;
    } cases[] = {
        {"hold 0, attack level at hold level", 0, {128, 128, 100, 100, 0}, 0, 11, 12},
        {"hold 1 changes nothing", 1, {128, 128, 100, 100, 0}, 10, 11, 12},
        {"flat envelope changes nothing", 0, {50, 50, 50, 50, 50}, 10, 11, 12},
        {"attack to decay 1 flat at zero", 0, {20, 0, 0, 0, 5}, 10, 0, 12},
        {"all flat after the attack", 0, {60, 60, 60, 60, 0}, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Bytes record = normalVoice(SorelQzElementSize);
        uint8_t* e = record.data() + SorelQzElements;
        e[103] = c.hold;
        e[104] = 10;
        e[105] = 11;
        e[106] = 12;
        for (size_t k = 0; k < 5; ++k) {
            // A level is split into an upper part and the lower seven bits: 128 is stored as 1 and
            // 0, 100 as 0 and 100.
            e[108 + 2 * k] = static_cast<uint8_t>(c.levels[k] >> 7);
            e[109 + 2 * k] = static_cast<uint8_t>(c.levels[k] & 0x7F);
        }
        const auto items = convert(SorelQz, record);
        EXPECT_EQ(elementValue(items[5], FEGAttackTime), c.attack);
        EXPECT_EQ(elementValue(items[5], FEGDecay1Time), c.decay1);
        EXPECT_EQ(elementValue(items[5], FEGDecay2Time), c.decay2);
        EXPECT_EQ(elementValue(items[5], FEGHoldLevel), c.levels[0]);
    }
}

TEST_F(VoiceConversionQzTest, TheArpeggioSelectIsTheSlotHoldingTheCurrentType)
{
    Bytes record = normalVoice(SorelQzElementSize);
    // The two bytes combine as 64 * 128 + 5 = 8197. The slots are pairs of bytes from offset 42,
    // so slot 3 lies at 46 and is selected by the zero-based index 2.
    record[20] = 64; // current type: user arpeggio 8197
    record[21] = 5;
    record[46] = 64; // slot 3
    record[47] = 5;
    auto items = convert(SorelQz, record);
    ArpeggioParameterModel& arpeggio = converter->arpeggioModel();
    load(arpeggio.common, items[14].image);
    EXPECT_EQ(valueOf(arpeggio.common.param8, ArpeggioCommonParam8::Select), 2u);
    load(arpeggio.parts[0], items[15].image);
    EXPECT_EQ(valueOf(arpeggio.parts[0].param16, 2), 8197u);

    // Now no slot holds the current type. The conversion puts it into the first slot and selects
    // that, so the arpeggio is not lost.
    record[46] = 0;
    record[47] = 0;
    items = convert(SorelQz, record);
    load(arpeggio.common, items[14].image);
    EXPECT_EQ(valueOf(arpeggio.common.param8, ArpeggioCommonParam8::Select), 0u);
    load(arpeggio.parts[0], items[15].image);
    EXPECT_EQ(valueOf(arpeggio.parts[0].param16, 0), 8197u);
    // The first slot is also changed in the source data itself, where the test had left a 0.
    EXPECT_EQ(source->payload()[42], 64);
}

TEST_F(VoiceConversionQzTest, ControllerDestinationsAreRenumbered)
{
    const struct {
        uint8_t older;
        unsigned destination;
    } cases[] = {{0, 0}, {1, 65}, {3, 67}, {4, 1}, {35, 32}, {36, 68}, {68, 100}};
    // The numbers are taken from the edges of the shifted ranges: 1 and 3 move up by 64, 4 and 35
    // down by 3, 36 and 68 up by 32.
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.older));
        Bytes record = normalVoice(SorelQzElementSize);
        record[246] = c.older;
        const auto items = convert(SorelQz, record);
        VoiceParameterModel::CommonNode& common = converter->voiceModel().common;
        load(common, items[0].image);
        EXPECT_EQ(valueOf(common.param8, VoiceCommonParam8::ControllerSet1Destination), c.destination);
    }
}

TEST_F(VoiceConversionQzTest, ADrumVoiceWrites73KeysAndSwitchesBankOneKeysOff)
{
    Bytes record = drumVoice();
    // Bank 1 means a user wave in a normal voice, but a drum key with it is switched off and set
    // to preset wave 1.
    record[DrumKeys + 1] = 1;
    // The wave of a key is at offset 7 of its 50 bytes, and it follows the same preset mapping as
    // an element: 5 becomes 38.
    record[DrumKeys + 50 + 7] = 5; // key 2: preset wave 5
    record[DrumKeys + 50 + 46] = 0; // EQ Low Gain 0 becomes 64
    const auto items = convert(Drum, record);
    ASSERT_EQ(items.size(), 5u + 73u + 3u);
    EXPECT_EQ(items[4].value, 73u);
    VoiceParameterModel& voice = converter->voiceModel();
    // The type is set to drum before the image is loaded into the common node.
    voice.common.type.set(1, false);
    load(voice.common, items[0].image);
    EXPECT_EQ(voice.voiceType(), 1);
    EXPECT_EQ(waveOf(items[5]), 1u);
    EXPECT_EQ(elementValue(items[5], ElementSwitch), 0u);
    EXPECT_EQ(elementValue(items[5], WaveSelect), 0u);
    EXPECT_EQ(waveOf(items[6]), 38u);
    EXPECT_EQ(elementValue(items[6], ElementSwitch), 1u);
    EXPECT_EQ(elementValue(items[6], EQLowGain), 64u);
}

TEST_F(VoiceConversionQzTest, AShortRecordIsRefusedBeforeAnythingIsWritten)
{
    // The first and last records are one byte too short. The middle one would be long enough for
    // Sorel Qz but lacks the eight bytes that four Q57 elements need on top.
    const struct {
        Entry entry;
        Bytes record;
    } cases[] = {
        {SorelQz, Bytes(SorelQzElements + 4 * SorelQzElementSize - 1)},
        {Q57Qz, Bytes(SorelQzElements + 4 * SorelQzElementSize)},
        {Drum, Bytes(DrumKeys + 73 * 50 - 1)},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(convert(c.entry, c.record, ContRes_BadFileFormat).empty());
}

TEST_F(VoiceConversionQzTest, ASampleVoicePlaysItsUserWaveOnItsOnlyElement)
{
    Bytes record = {0, 42};
    // The length counts the terminating zero: 13 characters and one more byte make 14. The prefix
    // "USR:" belongs to the stored name but is dropped from the voice name.
    appendWord(record, 14);
    const std::string name = "USR:My Sample";
    record.insert(record.end(), name.begin(), name.end());
    record.push_back(0);
    auto items = convert(&ContentConverter_vst_kelta_keltb::convertSampleVoiceForSorelQz, record);
    ASSERT_EQ(items.size(), 16u);
    VoiceParameterModel::CommonNode& common = converter->voiceModel().common;
    load(common, items[0].image);
    EXPECT_EQ(textOf(common.name), "My Sample");
    // The voice reports one element, yet all eight are written, with the other seven switched off.
    EXPECT_EQ(valueOf(common.param8, VoiceCommonParam8::NumberOfElement), 1u);
    // The wave number is taken as stored, without the added one that a user wave in a normal voice
    // gets.
    EXPECT_EQ(waveOf(items[5]), 42u);
    EXPECT_EQ(elementValue(items[5], WaveSelect), 1u);
    for (size_t e = 6; e < 13; ++e)
        EXPECT_EQ(elementValue(items[e], ElementSwitch), 0u);

    // Without the final zero, only 13 of the 14 announced bytes are there, which counts as a bad
    // format.
    record.pop_back();
    EXPECT_TRUE(convert(&ContentConverter_vst_kelta_keltb::convertSampleVoiceForSorelQz, record,
                        ContRes_BadFileFormat)
                    .empty());
    // This record ends inside the length word, so reading itself fails and the result is a read
    // error instead.
    EXPECT_TRUE(
        convert(&ContentConverter_vst_kelta_keltb::convertSampleVoiceForSorelQz, {0, 1, 0}, ContRes_ReadError)
            .empty());
}

} // namespace

} // namespace ConverterTest
