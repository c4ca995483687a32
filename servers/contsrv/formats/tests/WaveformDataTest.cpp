/*
 * Exercises the keybank table of WaveformData in memory, then once through a stored file opened
 * for reading. keybank() makes records that can be told apart by their key, and keys() reads the
 * table back as a list of those keys, so order can be checked in one comparison. The file test
 * finishes with its writer before it opens a reader on the same path.
 */
#include "servers/contsrv/formats/WaveformData.h"
#include "servers/contsrv/formats/tests/StoreFixture.h"

#include <gtest/gtest.h>

using namespace ContSrv_vst_kelta_keltb;

namespace {

WaveformData::Keybank keybank(uint8_t key)
{
    WaveformData::Keybank record;
    record.lowKey = key;
    // Derived from the key so that a second, wider field also identifies the record: 'B' is 66 and
    // gives 66000, which would not fit in 16 bits.
    record.sampleLength = key * 1000u;
    return record;
}

std::vector<uint8_t> keys(WaveformData& data)
{
    std::vector<uint8_t> result;
    for (uint16_t i = 0; i < data.getKeybankSum(); ++i) {
        WaveformData::Keybank record;
        EXPECT_EQ(data.getKeybank(record, i), ContRes_Success);
        result.push_back(record.lowKey);
    }
    return result;
}

TEST(WaveformDataTest, NewWaveformIsAnEmptyCommonBlock)
{
    WaveformData data;
    EXPECT_EQ(data.getKeybankSum(), 0);
    EXPECT_EQ(data.getFreeKeybankSum(), 256);
    EXPECT_EQ(data.getPitchOffsetTableNumber(), 0);
    EXPECT_EQ(data.payloadSize(), 4u);
}

TEST(WaveformDataTest, InsertRemoveAndRanges)
{
    WaveformData data;
    for (uint8_t key : {'A', 'B'})
        ASSERT_EQ(data.addKeybank(keybank(key)), ContRes_Success);
    // With two records, index 5 lies past the end and leaves the table as it was.
    EXPECT_EQ(data.insertKeybank(keybank('X'), 5), ContRes_DoNothing);
    EXPECT_EQ(data.insertKeybank(keybank('X'), 0), ContRes_Success);
    EXPECT_EQ(keys(data), (std::vector<uint8_t>{'X', 'A', 'B'}));

    std::vector<WaveformData::Keybank> list;
    // Only two records exist from index 1 on, yet five are delivered: the rest of the list is
    // filled with records whose lowKey is 0.
    EXPECT_EQ(data.getKeybanks(list, 1, 5), ContRes_Success);
    ASSERT_EQ(list.size(), 5u);
    EXPECT_EQ(list[0].lowKey, 'A');
    EXPECT_EQ(list[1].sampleLength, 'B' * 1000u);
    EXPECT_EQ(list[2].lowKey, 0);

    EXPECT_EQ(data.removeKeybank(0), ContRes_Success);
    EXPECT_EQ(keys(data), (std::vector<uint8_t>{'A', 'B'}));
    // The 4 bytes of an empty waveform plus two records of 68 bytes each.
    EXPECT_EQ(data.payloadSize(), 4u + 136u);
    // Index 2 equals the count here: setKeybank() refuses it, while setKeybanks() accepts it and
    // appends.
    EXPECT_EQ(data.setKeybank(keybank('Z'), 2), ContRes_DoNothing);
    EXPECT_EQ(data.setKeybanks(2, {keybank('C'), keybank('D')}), ContRes_Success);
    EXPECT_EQ(keys(data), (std::vector<uint8_t>{'A', 'B', 'C', 'D'}));
    // The arguments are destination, source and count: records 2 and 3 replace records 0 and 1.
    EXPECT_EQ(data.copyKeybanks(0, 2, 2), ContRes_Success);
    EXPECT_EQ(keys(data), (std::vector<uint8_t>{'C', 'D', 'C', 'D'}));
}

TEST(WaveformDataTest, TableIsLimitedTo256Keybanks)
{
    WaveformData data;
    for (int i = 0; i < 256; ++i)
        ASSERT_EQ(data.addKeybank(keybank(1)), ContRes_Success) << i;
    const uint32_t size = data.payloadSize();
    EXPECT_EQ(data.addKeybank(keybank(2)), ContRes_DoNothing);
    EXPECT_EQ(data.insertKeybank(keybank(2), 0), ContRes_DoNothing);
    EXPECT_EQ(data.payloadSize(), size);
    EXPECT_EQ(data.getFreeKeybankSum(), 0);
    EXPECT_EQ(data.incrementKeybankSum(), ContRes_KeybankFull);

    WaveformData overfull;
    // Raises the count alone and adds no records, which is how count and payload come to disagree.
    overfull.setKeybankSum(300);
    EXPECT_EQ(overfull.getFreeKeybankSum(), 0);
    EXPECT_EQ(overfull.addKeybank(keybank(1)), ContRes_DoNothing);
    // The count claims records that are not there: reading them fails cleanly.
    WaveformData::Keybank record;
    EXPECT_NE(overfull.getKeybank(record, 5), ContRes_Success);
    EXPECT_EQ(overfull.removeKeybank(0), ContRes_SeekError);
    EXPECT_EQ(overfull.getKeybankSum(), 300);
}

class WaveformFileTest : public StoreFixture {};

TEST_F(WaveformFileTest, ReadOnlyWaveformFromAFile)
{
    WaveformData written;
    written.setPitchOffsetTableNumber(3);
    written.addKeybank(keybank('K'));
    {
        // The block ends the writer's life before the reader below opens the same path.
        WaveformFile file(path("w").c_str(), OpenMode_Write);
        auto data = std::make_unique<Data>(OpenMode_Write, 0);
        data->write(written.payload(), written.payloadSize());
        ASSERT_EQ(file.closeData(std::move(data)), ContRes_Success);
    }
    WaveformFile file(path("w").c_str(), OpenMode_Read);
    auto data = file.makeData<WaveformData>(file.length(), 0, 0);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->getPitchOffsetTableNumber(), 3);
    EXPECT_EQ(keys(*data), (std::vector<uint8_t>{'K'}));
    // Adding a record needs a larger payload and fails on this read-only data, while changing the
    // count still succeeds.
    EXPECT_EQ(data->addKeybank(keybank('L')), ContRes_WriteError);
    EXPECT_EQ(data->setKeybankSum(0), ContRes_Success);
}

} // namespace
