/*
 * Checks the server's wave memory calls and the exchange of wave records with the keybanks of a
 * waveform. Wave memory is only simulated: an id is the requested size cut to 32 bits, transfers
 * succeed without moving data, and the free size never shrinks. Reading keybanks yields one record
 * per channel in keybank order, and writing hands records back in that same order.
 */
#include "model/appcs/tests/StationFixture.h"

#include "servers/contsrv/formats/WaveformData.h"

namespace StationTest {

namespace {

// Both ids are set even for a mono keybank; the channel count decides whether the right one is
// used.
WaveformData::Keybank keybankOf(uint8_t channels, uint32_t left, uint32_t right)
{
    WaveformData::Keybank keybank;
    keybank.channels = channels;
    keybank.waveId[0] = left;
    keybank.waveId[1] = right;
    return keybank;
}

} // namespace

using StationWaveMemoryTest = StationFixture;

TEST_F(StationWaveMemoryTest, WaveMemoryNeverFillsAndAnIdIsItsSize)
{
    std::vector<unsigned char> bytes(16, 0xAB);
    // The last size does not fit in 32 bits: 0x140000010 gives the id 0x40000010. It relies on an
    // unsigned long of 64 bits.
    for (unsigned long size : {1000ul, 0x40000000ul, 0x140000010ul}) {
        const uint32_t id = server->getWaveId(size);
        EXPECT_EQ(id, static_cast<uint32_t>(size));
        EXPECT_EQ(server->getWaveAddress(id), id);
        EXPECT_EQ(server->getWaveSize(id), 0u);
        EXPECT_EQ(server->sendWaveImageToMemory(bytes.data(), bytes.size(), id, 0), ContRes_Success);
    }
    // The buffer keeps its 0xAB filling, so a successful read leaves the caller's bytes as they
    // were.
    EXPECT_EQ(server->receiveWaveImageFromMemory(bytes.data(), bytes.size(), 1000, 0), ContRes_Success);
    EXPECT_EQ(bytes, std::vector<unsigned char>(16, 0xAB));
    EXPECT_EQ(server->getDimmSize(), 0x40000000ul);
    EXPECT_EQ(server->getUnusedDimmSize(), 0x40000000ul);
    EXPECT_EQ(server->initializeFenlinkDriver(), ContRes_Success);
}

TEST_F(StationWaveMemoryTest, KeybankWaveInformationListsEachChannel)
{
    WaveformData waveform;
    waveform.addKeybank(keybankOf(2, 100, 200));
    waveform.addKeybank(keybankOf(1, 300, 0));
    // The old record must vanish, since the call replaces the list instead of appending to it.
    std::vector<ProjectFile::_WaveInfo> waves = {{5, 5, 5}};
    ASSERT_EQ(server->getWaveInfoFromKeybank(waveform, waves), ContRes_Success);
    // The stereo keybank gives two records and the mono one a single record. The id is repeated as
    // the address, in line with getWaveAddress.
    const std::vector<ProjectFile::_WaveInfo> expected = {{0, 100, 100}, {0, 200, 200}, {0, 300, 300}};
    EXPECT_EQ(waves, expected);

    WaveformData empty;
    EXPECT_EQ(server->getWaveInfoFromKeybank(empty, waves), ContRes_Success);
    EXPECT_TRUE(waves.empty());
}

TEST_F(StationWaveMemoryTest, WaveInformationFillsTheKeybanksOrIsABadFile)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> channels;
        size_t records;
        uint32_t result;
    };
    // Records may run out between two keybanks but not inside a stereo one, and none may be left
    // over. Channels {1, 2} need 3 records; with 2, the stereo keybank gets only one.
    const Case cases[] = {
        {"mono and stereo, exactly", {1, 2}, 3, ContRes_Success},
        {"no records", {2}, 0, ContRes_Success},
        {"fewer records than keybanks", {1, 1}, 1, ContRes_Success},
        {"three records for one stereo keybank", {2}, 3, ContRes_BadFileFormat},
        {"a stereo keybank without its second record", {1, 2}, 2, ContRes_BadFileFormat},
        {"no keybank", {}, 1, ContRes_BadFileFormat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaveformData waveform;
        for (uint8_t channels : c.channels)
            waveform.addKeybank(keybankOf(channels, 0, 0));
        std::vector<ProjectFile::_WaveInfo> waves;
        for (uint32_t i = 0; i < c.records; ++i)
            waves.push_back({64, 10 + i, 0x8000 + i});
        EXPECT_EQ(server->setWaveInfoToKeybank(waveform, waves), c.result);
        if (c.result != ContRes_Success)
            continue;
        uint32_t next = 0;
        // Stops when the records are used up, because later keybanks received nothing to compare.
        for (uint16_t index = 0; index < waveform.getKeybankSum() && next < c.records; ++index) {
            WaveformData::Keybank keybank;
            ASSERT_EQ(waveform.getKeybank(keybank, index), ContRes_Success);
            for (int channel = 0; channel < keybank.channels; ++channel, ++next) {
                EXPECT_EQ(keybank.waveId[channel], 10 + next);
                EXPECT_EQ(keybank.waveAddress[channel], 0x8000 + next);
            }
        }
    }
}

} // namespace StationTest
