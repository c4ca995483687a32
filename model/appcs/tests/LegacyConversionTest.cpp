/*
 * Covers two conversions of older data: category and arpeggio numbers looked up by
 * LegacyCategories, and waveform keybank records turned into WaveformData by QzKeybankConverter.
 * The keybank tests go from the inside out, first the tuning arithmetic, then one record, then a
 * whole waveform with its record count. They start from the neutral record of olderRecord() and
 * change only the bytes they are about.
 */
#include "model/appcs/LegacyCategories.h"
#include "model/appcs/QzKeybankConverter.h"

#include "servers/contsrv/files/ContResult.h"
#include "servers/contsrv/files/Data.h"

#include <gtest/gtest.h>

#include <vector>

namespace StationTest {

using namespace ContSrv_vst_kelta_keltb;

namespace {

using Record = std::vector<uint8_t>;

// Older records spread a 32-bit value over eight bytes, one nibble each, highest first: 1000
// (0x3E8) is stored as 0, 0, 0, 0, 0, 3, 14, 8.
void putNibbles(Record& record, size_t at, uint32_t value)
{
    for (size_t k = 0; k < 8; ++k)
        record[at + k] = static_cast<uint8_t>((value >> (4 * (7 - k))) & 0xF);
}

// A mono record at 44100 Hz with centred tuning.
Record olderRecord()
{
    Record record(QzKeybankConverter::RecordSize, 0);
    record[0] = 13;
    record[1] = 60;
    // 1/0 here and 64/64 in bytes 38 and 39 are the centre positions, so the record adds no tuning
    // of its own.
    record[2] = 1;
    record[3] = 0;
    record[33] = 10;
    record[35] = 100;
    record[36] = 0;
    record[37] = 127;
    record[38] = 64;
    record[39] = 64;
    record[58] = 40;
    return record;
}

} // namespace

TEST(LegacyCategoriesTest, CategoriesFollowTheirTables)
{
    using L = LegacyCategories;
    struct Case {
        uint16_t actual;
        uint16_t expected;
    };
    // Numbers outside the known ones still get a category: performance category 200 gives 7/0,
    // just as 16 does.
    const Case cases[] = {
        {L::getVoiceCategory(4, 3), L::category(15, 1)},   {L::getVoiceCategory(16, 1), L::category(17, 0)},
        {L::getVoiceCategory(16, 2), L::category(14, 4)},  {L::getVoiceCategory(0, 0), L::category(17, 0)},
        {L::getVoiceCategory(9, 3), L::category(17, 0)},   {L::getVoiceCategory(1, 4), L::category(17, 0)},
        {L::getVoiceCategory(1, 0), L::category(0, 5)},    {L::getVoiceCategory(13, 0), L::category(12, 4)},
        {L::getPerformanceCategory(16), L::category(7, 0)}, {L::getPerformanceCategory(200), L::category(7, 0)},
        {L::getPerformanceCategory(2), L::category(5, 11)}, {L::getPerformanceCategory(12), L::category(5, 9)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.actual, c.expected);
}

TEST(LegacyCategoriesTest, ArpeggioTypesKeepUserNumbersAndGiveZeroForUnknownPresets)
{
    struct Case {
        uint8_t bytes[2];
        uint16_t expected;
    };
    // From 64 on the first byte selects user numbers, which start at 8192: 65/127 is 8192 + 128 +
    // 127 = 8447. The top bit of that byte is ignored, so 192/5 equals 64/5. Presets that are not
    // known, such as 70/0 and 0/5, give 0.
    const Case cases[] = {{{0, 0}, 6126}, {{13, 122}, 6463}, {{64, 5}, 8197}, {{65, 127}, 8447},
                          {{70, 0}, 0},   {{0, 5}, 0},       {{192, 5}, 8197}};
    for (const Case& c : cases)
        EXPECT_EQ(LegacyCategories::getArpeggioTypeNumber(c.bytes), c.expected) << int(c.bytes[0]) << "/" << int(c.bytes[1]);
}

TEST(QzKeybankConverterTest, TuningTakesTheNearestFixedRate)
{
    struct Case {
        uint8_t coarse, fine;
        uint32_t rate;
        int8_t coarseDelta, fineDelta;
    };
    // Coarse counts semitones and fine 1/128 semitones, both from 64, relative to 44100 Hz. The
    // deltas are what the chosen rate does not cover: 66/70 asks for 2.05 semitones up, 48000 Hz
    // covers 1.47 of them, and the remaining 0.58 is given as 1 - 53/128. The rates end at 4000
    // and 48000 Hz, so at 0/0 a large rest of -22 - 121/128 remains.
    const Case cases[] = {{64, 64, 44100, 0, 0},  {64, 70, 44100, 0, 6},    {66, 70, 48000, 1, -53},
                          {30, 64, 6000, 1, -59}, {0, 0, 4000, -22, -121},  {28, 60, 5513, 0, -4},
                          {28, 63, 5512, 0, 0},   {200, 0, 48000, -121, -123}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.coarse) << "/" << int(c.fine));
        const QzKeybankConverter::Tune tune = QzKeybankConverter::convertTuneToFs(c.coarse, c.fine);
        EXPECT_EQ(tune.sampleRate, c.rate);
        EXPECT_EQ(tune.coarseDelta, c.coarseDelta);
        EXPECT_EQ(tune.fineDelta, c.fineDelta);
    }
}

TEST(QzKeybankConverterTest, ARecordFillsEveryKeybankField)
{
    Record record = olderRecord();
    putNibbles(record, 6, 100);
    putNibbles(record, 14, 50);
    putNibbles(record, 22, 0x8C6E1A48);
    putNibbles(record, 40, 1000);
    putNibbles(record, 48, 0xFFFFFFFF);
    record[30] = 1;
    // Bytes 31 and 32 are packed: the 5 sits one bit up, and 0xE0 has 7 in its top three bits.
    // They come out as bytes 16 and 15 of the keybank.
    record[31] = 0x40 | (5 << 1);
    record[32] = 0xE0;
    record[56] = 3;
    record[60] = 1;
    WaveformData::Keybank keybank;
    EXPECT_FALSE(QzKeybankConverter::setDetaToWaveformKeybank(keybank, record.data()));
    // Reading the struct as raw bytes also pins the order of its first twenty bytes, so moving a
    // field there breaks this test.
    const uint8_t* bytes = reinterpret_cast<const uint8_t*>(&keybank);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 20),
              (std::vector<uint8_t>{10, 100, 1, 127, 101, 40, 1, 0, 60, 64, 64, 1, 0, 3, 3, 7, 5, 0, 0, 255}));
    EXPECT_EQ(keybank.sampleRate, 44100u);
    // The positions are built around the 1000 stored at byte 40: 1000 - 100 = 900 here, and 1000 +
    // 50 = 1050 for the loop end. The 0xFFFFFFFF at byte 48 acts as -1 when added, which makes the
    // sample length 999.
    EXPECT_EQ(keybank.reserved3, 900u);
    EXPECT_EQ(keybank.loopStartPoint, 1000u);
    EXPECT_EQ(keybank.loopEndPoint, 1050u);
    EXPECT_EQ(keybank.sampleLength, 999u);
    EXPECT_EQ(keybank.waveAddress[0], 0x8C6E1A48u);
    EXPECT_EQ(keybank.waveAddress[1], 0u);
}

TEST(QzKeybankConverterTest, TuneAndLevelEdges)
{
    struct Case {
        uint8_t attenuation;
        uint8_t fineTune[2];
        uint8_t tune[2];
        uint8_t level, coarse, fine;
    };
    // The level is 127 - 2 * attenuation, so 62 gives 3, but 63 gives 0 and not 1. Fine tune is
    // half of a pair of 7-bit values: 2/126 is 382, half is 191 = 128 + 63, so coarse goes up by
    // one and fine is 63. In the last row half the delta of -64 gives -32, which borrows a coarse
    // step: 128 - 32 = 96.
    const Case cases[] = {
        {63, {1, 0}, {64, 64}, 0, 64, 64},    // centred
        {0, {0, 0}, {64, 64}, 127, 64, 0},    // fine tune at the bottom
        {62, {2, 126}, {64, 64}, 3, 65, 63},  // beyond the top: a coarse step up
        {30, {0, 0}, {64, 0}, 67, 63, 96},    // a fine delta of -64 below zero
    };
    for (const Case& c : cases) {
        Record record = olderRecord();
        record[0] = c.attenuation;
        record[2] = c.fineTune[0];
        record[3] = c.fineTune[1];
        record[38] = c.tune[0];
        record[39] = c.tune[1];
        WaveformData::Keybank keybank;
        QzKeybankConverter::setDetaToWaveformKeybank(keybank, record.data());
        EXPECT_EQ(keybank.level, c.level) << int(c.attenuation);
        EXPECT_EQ(keybank.coarseTune, c.coarse) << int(c.attenuation);
        EXPECT_EQ(keybank.fineTune, c.fine) << int(c.attenuation);
    }
}

TEST(QzKeybankConverterTest, AStereoPairCountsOnceAndATruncatedWaveformIsABadRead)
{
    Record left = olderRecord();
    // Byte 59 joins this record with the one after it into a single stereo keybank, whose second
    // address comes from that record.
    left[59] = 1;
    Record right = olderRecord();
    putNibbles(right, 22, 0x1234);
    Record third = olderRecord();
    third[1] = 72;
    // The two-byte count, high byte first, counts records and not keybanks: three records become
    // two keybanks.
    std::vector<uint8_t> payload = {0, 3};
    for (const Record* r : {&left, &right, &third})
        payload.insert(payload.end(), r->begin(), r->end());

    // Cutting 64 bytes off the end hits only the third record. The result is then a read error,
    // but the finished stereo pair stays in the waveform.
    for (size_t cut : {size_t(0), size_t(64)}) {
        SCOPED_TRACE(cut);
        Data source(OpenMode_Read, static_cast<uint32_t>(payload.size() - cut));
        std::copy(payload.begin(), payload.end() - static_cast<ptrdiff_t>(cut), source.payload());
        WaveformData waveform;
        EXPECT_EQ(QzKeybankConverter::convertWaveformForSorelQz(source, waveform),
                  cut ? ContRes_ReadError : ContRes_Success);
        ASSERT_EQ(waveform.getKeybankSum(), cut ? 1 : 2);
        WaveformData::Keybank keybank;
        waveform.getKeybank(keybank, 0);
        EXPECT_EQ(keybank.channels, 2);
        EXPECT_EQ(keybank.pan, 64);
        EXPECT_EQ(keybank.waveAddress[1], 0x1234u);
        if (!cut) {
            waveform.getKeybank(keybank, 1);
            EXPECT_EQ(keybank.centerKey, 72);
        }
    }
    // One byte is too short even for the two-byte record count.
    Data empty(OpenMode_Read, 1);
    WaveformData waveform;
    EXPECT_EQ(QzKeybankConverter::convertWaveformForSorelQz(empty, waveform), ContRes_ReadError);
}

} // namespace StationTest
