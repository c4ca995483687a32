/*
 * Converts system records of older instrument lines and checks the blocks written for this one.
 * The three lines of QzLines share one layout at the start and differ in length and in a few
 * offsets, so one test runs over a table of them. The VJ record is instead a chain of blocks, each
 * behind a four-byte size, which vjSystem builds. Results are read by loading a written image into
 * the converter's own model, so each load replaces what the model held before.
 */
#include "model/appcs/tests/ConverterFixture.h"

#include <cstring>

namespace ConverterTest {

namespace {

using namespace CMA_vst_kelta_keltb;

// One older line: its conversion method, the shortest accepted record length and the offsets that
// differ between the lines. In each row the remote offset is the last byte of the record, so a
// record one byte shorter no longer contains it.
struct QzLine {
    const char* name;
    uint32_t (ContentConverter_vst_kelta_keltb::*entry)(Data&, Data&);
    size_t size, masterEq, device, remote;
};

const QzLine QzLines[] = {
    {"Sorel Qz", &ContentConverter_vst_kelta_keltb::convertSystemForSorelQz, 1556, 204, 1222, 1555},
    {"Sorel Hx", &ContentConverter_vst_kelta_keltb::convertSystemForSorelHx, 545, 156, 243, 544},
    {"Q57 Qz", &ContentConverter_vst_kelta_keltb::convertSystemForQ57Qz, 593, 204, 291, 592},
};

// Builds a VJ record in the order the conversion reads it: settings, AD insertion, two audio
// inputs, a skipped block, a block of 68 bytes, eight tunings and the sequencer. The skipped block
// has a variable size because the conversion accepts 144 and 168 bytes but not 160.
Bytes vjSystem(uint32_t skipped = 144)
{
    Bytes setting(348, 0);
    std::memcpy(setting.data() + 32, "/usr/autoload", 13);
    setting[292] = 100;  // Master Volume
    setting[339] = 2;    // DAW selection
    setting[344] = 0x00; // Master Tune 1024
    setting[345] = 0x04;
    Bytes insertion(92, 0);
    insertion[0] = 1;
    Bytes out;
    appendBlock(out, setting);
    appendBlock(out, insertion);
    Bytes audio(8, 0);
    audio[0] = 0;
    audio[1] = 90;
    appendBlock(out, audio);
    appendBlock(out, audio);
    appendBlock(out, Bytes(skipped, 0));
    appendBlock(out, Bytes(68, 0));
    for (int t = 0; t < 8; ++t) {
        Bytes tuning(36, 0);
        // One-letter names from A to H show later whether each tuning landed in its own block.
        tuning[0] = static_cast<uint8_t>('A' + t);
        appendBlock(out, tuning);
    }
    Bytes sequencer(36, 0);
    sequencer[2] = 77;
    appendBlock(out, sequencer);
    return out;
}

class SystemConversionTest : public ConverterFixture {
protected:
    std::vector<Item> convert(Entry entry, const Bytes& record, uint32_t expected = ContRes_Success)
    {
        return convertRecord(entry, record, {}, expected);
    }

    // Loads the item before reading it, so the system model afterwards still holds this item. Some
    // tests go on to read further fields from there.
    unsigned systemValue(const Item& item, uint16_t p)
    {
        load(converter->systemModel().system, item.image);
        return valueOf(converter->systemModel().system.param8, p);
    }

    std::string tuningName(const Item& item)
    {
        load(converter->systemModel().microTunings[0], item.image);
        return textOf(converter->systemModel().microTunings[0].name);
    }
};

TEST_F(SystemConversionTest, EveryOlderLineWritesNineteenBlocksFromItsOwnOffsets)
{
    for (const QzLine& line : QzLines) {
        SCOPED_TRACE(line.name);
        Bytes record(line.size, 0);
        // The shared settings begin at offset 96. Mode 4 is just past the last valid value and
        // becomes 0; FS Assign 96 is just past 95 and becomes 88.
        record[96 + 31] = 4;  // Power on Mode beyond 3
        record[96 + 49] = 96; // FS Assign beyond 95
        record[96 + 3] = 0x04; // Master Tune 1024
        // Two neighbouring bytes: the first gives the bulk receive switch, the second the device
        // number.
        record[line.device] = 1;
        record[line.device + 1] = 5;
        record[line.remote] = 2;
        record[line.masterEq] = 70;
        const auto items = convert(line.entry, record);
        ASSERT_EQ(items.size(), 19u);
        EXPECT_EQ(systemValue(items[0], SystemParam8::PowerOnMode), 0u);
        EXPECT_EQ(systemValue(items[0], SystemParam8::FSAssign), 88u);
        EXPECT_EQ(systemValue(items[0], SystemParam8::BulkReceiveSwitch), 1u);
        EXPECT_EQ(systemValue(items[0], SystemParam8::DeviceNumber), 5u);
        EXPECT_EQ(systemValue(items[0], SystemParam8::AssignableSwitch1Assign), 86u);
        // Needs no load of its own, as the systemValue calls above left items[0] in the model.
        EXPECT_EQ(valueOf(converter->systemModel().system.param16, SystemParam16::MasterTune), 1024u);
        // These records carry no tuning names, so blocks 6 to 13 get numbered default names.
        for (size_t t = 0; t < 8; ++t)
            EXPECT_EQ(tuningName(items[6 + t]), "Init Tuning " + std::to_string(t + 1));
        load(converter->systemModel().masterEq, items[4].image);
        EXPECT_EQ(valueOf(converter->systemModel().masterEq.param8, 0), 70u);
        load(converter->systemModel().remote, items[18].image);
        // The selection is renumbered on the way: the 2 stored in the record arrives as 1.
        EXPECT_EQ(valueOf(converter->systemModel().remote.param8, SystemRemoteParam8::DAWSelect), 1u);
        EXPECT_TRUE(convert(line.entry, Bytes(line.size - 1, 0), ContRes_BadFileFormat).empty());
    }
}

TEST_F(SystemConversionTest, FsAssignAndPowerOnModeKeepValuesInRange)
{
    Bytes record(1556, 0);
    // The highest values that are kept, 3 and 95, are the neighbours of the 4 and 96 replaced in
    // the test above.
    record[96 + 31] = 3;
    record[96 + 49] = 95;
    const auto items = convert(&ContentConverter_vst_kelta_keltb::convertSystemForSorelQz, record);
    EXPECT_EQ(systemValue(items[0], SystemParam8::PowerOnMode), 3u);
    EXPECT_EQ(systemValue(items[0], SystemParam8::FSAssign), 95u);
}

TEST_F(SystemConversionTest, APreviousGenerationSystemReadsItsBlocks)
{
    // 168 is the other accepted size of the skipped block; the remaining tests use 144.
    const auto items = convert(&ContentConverter_vst_kelta_keltb::convertSystemForSorelVJ, vjSystem(168));
    ASSERT_EQ(items.size(), 19u);
    SystemParameterModel& system = converter->systemModel();
    EXPECT_EQ(systemValue(items[0], SystemParam8::MasterVolume), 100u);
    EXPECT_EQ(systemValue(items[0], SystemParam8::ADInputInsertionConnectType), 1u);
    EXPECT_EQ(textOf(system.system.autoloadPath), "/usr/autoload");
    EXPECT_EQ(valueOf(system.system.param16, SystemParam16::MasterTune), 1024u);
    load(system.audioInputParts[0], items[1].image);
    // The record holds 0 here, so the first value is translated to 2, while the second, 90, is
    // copied.
    EXPECT_EQ(valueOf(system.audioInputParts[0].param8, 0), 2u);
    EXPECT_EQ(valueOf(system.audioInputParts[0].param8, 1), 90u);
    EXPECT_EQ(tuningName(items[13]), "H");
    load(system.sequencer, items[14].image);
    EXPECT_EQ(valueOf(system.sequencer.param8, 2), 77u);
    load(system.remote, items[18].image);
    EXPECT_EQ(valueOf(system.remote.param8, SystemRemoteParam8::DAWSelect), 3u);
}

TEST_F(SystemConversionTest, DawSelectionsOfThePreviousGenerationAreRenumbered)
{
    // Selections 2 and 3 change places, 0 and 1 stay, and the unknown 7 falls back to 0.
    const std::pair<uint8_t, unsigned> cases[] = {{0, 0}, {1, 1}, {2, 3}, {3, 2}, {7, 0}};
    for (const auto& [older, daw] : cases) {
        Bytes record = vjSystem();
        // The 4 skips the size in front of the settings block.
        record[4 + 339] = older;
        const auto items = convert(&ContentConverter_vst_kelta_keltb::convertSystemForSorelVJ, record);
        ASSERT_EQ(items.size(), 19u);
        load(converter->systemModel().remote, items[18].image);
        EXPECT_EQ(valueOf(converter->systemModel().remote.param8, SystemRemoteParam8::DAWSelect), daw);
    }
}

TEST_F(SystemConversionTest, ASkippedBlockOfAnotherSizeStopsAfterTheAdInsertion)
{
    // The wrong size is noticed only on reaching that block, so the four items written before it
    // remain in the output.
    EXPECT_EQ(convert(&ContentConverter_vst_kelta_keltb::convertSystemForSorelVJ, vjSystem(160), ContRes_BadFileFormat)
                  .size(),
              4u);
    Bytes cut = vjSystem();
    // The second block announces 92 bytes but only 50 follow. Nothing is written, although the
    // settings block before it is whole.
    cut.resize(4 + 348 + 4 + 50);
    EXPECT_TRUE(convert(&ContentConverter_vst_kelta_keltb::convertSystemForSorelVJ, cut, ContRes_ReadError).empty());
    Data readOnly(OpenMode_Read, 0);
    EXPECT_EQ(converter->convertSystemForSorelQz(*dataOf(Bytes(1556, 0)), readOnly), ContRes_WriteError);
}

} // namespace

} // namespace ConverterTest
