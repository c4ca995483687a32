/*
 * Feeds hand-made master records of two older layouts to the converter and checks the items it
 * writes: the common part, the zone count, then four zones. Item images are loaded back into the
 * converter's own model nodes, and parameters are read from there, so a later load into the same
 * node replaces the earlier values.
 */
#include "model/appcs/tests/ConverterFixture.h"

#include <cstring>

namespace ConverterTest {

namespace {

using namespace CMA_vst_kelta_keltb;

// 83 bytes are a 19-byte head and four zones of 16 bytes: zone 3 starts at 19 + 48 = 67 and ends
// with the record.
Bytes qzMaster()
{
    Bytes record(83, 0);
    std::memcpy(record.data(), "Stage", 5);
    record[13] = 1;
    record[14] = 63;
    record[15] = 64;
    record[16] = 5;
    record[17] = 1;
    for (size_t z = 0; z < 4; ++z) {
        uint8_t* zone = record.data() + 19 + 16 * z;
        // The low digit differs per zone, so a mixed-up zone order shows: zone 2 holds 0x32 and
        // its parameter 0 reads back as 2.
        zone[0] = static_cast<uint8_t>(0x30 | z);
        zone[5] = 0x04;
        zone[12] = 0x41;
        zone[13] = 0x7F;
        zone[14] = 11;
        zone[15] = 12;
    }
    return record;
}

// Four zones are written whatever zoneCount says; the argument changes only the stored count.
Bytes vjMaster(uint32_t zoneCount = 4)
{
    Bytes common(32, 0);
    std::memcpy(common.data(), "Live Setup", 10);
    common[24] = 3;
    common[28] = 1;
    common[29] = 6;
    Bytes out;
    appendBlock(out, common);
    appendWord(out, zoneCount);
    for (uint8_t z = 0; z < 4; ++z) {
        Bytes zone(36, 0);
        zone[0] = z;
        zone[31] = 20 + z;
        appendBlock(out, zone);
    }
    return out;
}

class MasterConversionTest : public ConverterFixture {
protected:
    std::vector<Item> convert(Entry entry, const Bytes& record, uint32_t expected = ContRes_Success)
    {
        return convertRecord(entry, record, {1}, expected);
    }

    // The returned node belongs to the converter's model, not to the items, so it outlives a
    // temporary item list but changes with the next call.
    MasterParameterModel::CommonNode& common(const std::vector<Item>& items)
    {
        load(converter->masterModel().common, items[0].image);
        return converter->masterModel().common;
    }

    // Whichever zone the item holds, its image goes into zone[0] of the model, so values from two
    // conversions can be compared in turn.
    unsigned zoneValue(const Item& item, uint16_t p)
    {
        MasterParameterModel::ZoneNode& zone = converter->masterModel().zone[0];
        load(zone, item.image);
        return valueOf(zone.param8, p);
    }
};

constexpr auto MasterSorelQz = &ContentConverter_vst_kelta_keltb::convertMasterForSorelQz;
constexpr auto MasterQ57Qz = &ContentConverter_vst_kelta_keltb::convertMasterForQ57Qz;
constexpr auto SorelVJ = &ContentConverter_vst_kelta_keltb::convertMasterForSorelVJ;

TEST_F(MasterConversionTest, AnOlderMasterBecomesItsCommonAndFourZones)
{
    const auto items = convert(MasterSorelQz, qzMaster());
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[1].value, 4u);
    EXPECT_EQ(textOf(common(items).name), "Stage");
    // The two source models differ in two rows: parameter 16, and parameter 32, where the source
    // byte 12 stays 12 for one and becomes 10 for the other.
    const struct {
        uint16_t p;
        unsigned sorel, q57;
    } zoneCases[] = {
        {0, 2, 2}, {1, 1, 1}, {2, 1, 1}, {12, 0, 0}, {16, 1, 0}, {17, 1, 1}, {23, 1, 1},
        {24, 1, 1}, {30, 1, 1}, {31, 11, 11}, {32, 12, 10},
    };
    const auto q57 = convert(MasterQ57Qz, qzMaster());
    for (const auto& c : zoneCases) {
        SCOPED_TRACE(c.p);
        EXPECT_EQ(zoneValue(items[4], c.p), c.sorel);
        EXPECT_EQ(zoneValue(q57[4], c.p), c.q57);
    }
}

TEST_F(MasterConversionTest, ModeAndKnobZoneRules)
{
    const struct {
        uint8_t mode, msb, lsb, zoneSwitch, knob;
        unsigned mode2, msb2, lsb2, knobZone;
    } cases[] = {
        {3, 0, 0, 1, 5, 3, 63, 68, 0}, {2, 1, 2, 1, 6, 3, 63, 68, 1}, {1, 63, 64, 0, 5, 1, 63, 64, 1},
    };
    for (const auto& c : cases) {
        Bytes record = qzMaster();
        record[13] = c.mode;
        record[14] = c.msb;
        record[15] = c.lsb;
        record[17] = c.zoneSwitch;
        record[18] = c.knob;
        MasterParameterModel::CommonNode& node = common(convert(MasterSorelQz, record));
        EXPECT_EQ(valueOf(node.param8, 0), c.mode2);
        EXPECT_EQ(valueOf(node.param8, 1), c.msb2);
        EXPECT_EQ(valueOf(node.param8, 2), c.lsb2);
        EXPECT_EQ(valueOf(node.param8, 7), c.knobZone);
    }
}

TEST_F(MasterConversionTest, APreviousGenerationMasterIgnoresItsZoneCount)
{
    const auto items = convert(SorelVJ, vjMaster(2));
    ASSERT_EQ(items.size(), 6u);
    EXPECT_EQ(items[1].value, 4u);
    MasterParameterModel::CommonNode& node = common(items);
    EXPECT_EQ(textOf(node.name), "Live Setup");
    EXPECT_EQ(valueOf(node.param8, 0), 3u);
    EXPECT_EQ(valueOf(node.param8, 7), 1u);
    // items[5] is the last zone, z = 3, whose byte 31 was set to 20 + 3 = 23.
    EXPECT_EQ(zoneValue(items[5], 31), 23u);
}

TEST_F(MasterConversionTest, BrokenMastersStopWhereTheyBreak)
{
    Bytes vj = vjMaster();
    // 36 bytes end right after the common block (a 4-byte length and 32 bytes), so the zone count
    // is missing; 40 bytes include the count but no zone. Both leave two items behind.
    EXPECT_EQ(convert(SorelVJ, Bytes(vj.begin(), vj.begin() + 36), ContRes_SeekError).size(), 2u);
    EXPECT_EQ(convert(SorelVJ, Bytes(vj.begin(), vj.begin() + 40), ContRes_ReadError).size(), 2u);
    // Lowers the common block's length from 32 to 31, which is refused before any item is written.
    vj[3] = 31;
    EXPECT_TRUE(convert(SorelVJ, vj, ContRes_BadFileFormat).empty());
    // One byte short of the 83-byte record.
    EXPECT_TRUE(convert(MasterSorelQz, Bytes(82, 0), ContRes_BadFileFormat).empty());
    Data readOnly(OpenMode_Read, 0);
    EXPECT_EQ(converter->convertMasterForQ57Qz(*dataOf(qzMaster()), readOnly), ContRes_WriteError);
}

} // namespace

} // namespace ConverterTest
