/*
 * Compares the messages built for the instrument byte by byte with written-out expectations, and
 * checks how an arpeggio address depends on mode, voice type, part and slot. The builders are
 * called directly, without a host, so a failure here points at the message format and not at the
 * jobs that send it.
 */
#include "console/jobs/InstrumentCommands.h"

#include "console/midi/AddressConstants.h"

#include "model/cma/transmit/SysExIds.h"

#include <gtest/gtest.h>

namespace InstrumentCommandsTest {
namespace {

using namespace ConsoleJobs_vst_kelta_keltb;
using namespace J7REditorMidi_vst_kelta_keltb;

constexpr unsigned char MM = CMA_vst_kelta_keltb::sysExManufacturerId;
constexpr unsigned char ID1 = CMA_vst_kelta_keltb::sysExModelId1;
constexpr unsigned char ID2 = CMA_vst_kelta_keltb::sysExModelId2;

TEST(InstrumentCommandsTest, MessagesCarryTheirKindAddressDeviceAndData)
{
    // Device 0x12 exceeds one nibble on purpose: 0x40 for a parameter change combined with 0x2
    // gives the expected 0x42.
    const std::array<Message, 3> multi = voiceChangeMessages(false, 3, 63, 10, 5, 0x12);
    // Part 3 is passed here too, but voice mode addresses hold 0x00 in its place, because there is
    // only one voice to change.
    const std::array<Message, 3> voice = voiceChangeMessages(true, 3, 63, 10, 5, 1);
    struct Case {
        const char* name;
        Message built;
        Message expected;
    };
    // The third byte joins the kind of message and the device: 0x10 for a store command, 0x40 for
    // an arpeggio change, 0x30 for a request and 0x00 for the bulk.
    const Case cases[] = {
        {"store system", storeCommand(kSystemStoreAdrs, 0), {0xF0, MM, 0x10, ID1, ID2, 0x00, 0x70, 0x00, 0x07, 0xF7}},
        {"store multi", storeCommand(kCurrentMultiStoreAdrs, 3),
         {0xF0, MM, 0x13, ID1, ID2, 0x00, 0x70, 0x00, 0x08, 0xF7}},
        // The device number's low nibble only.
        {"multi bank MSB", multi[0], {0xF0, MM, 0x42, ID1, ID2, 0x00, 0x37, 0x03, 0x01, 63, 0xF7}},
        {"multi bank LSB", multi[1], {0xF0, MM, 0x42, ID1, ID2, 0x00, 0x37, 0x03, 0x02, 10, 0xF7}},
        {"multi program", multi[2], {0xF0, MM, 0x42, ID1, ID2, 0x00, 0x37, 0x03, 0x03, 5, 0xF7}},
        {"voice bank MSB", voice[0], {0xF0, MM, 0x11, ID1, ID2, 0x00, 0x65, 0x00, 0x00, 63, 0xF7}},
        {"voice bank LSB", voice[1], {0xF0, MM, 0x11, ID1, ID2, 0x00, 0x65, 0x00, 0x01, 10, 0xF7}},
        {"voice program", voice[2], {0xF0, MM, 0x11, ID1, ID2, 0x00, 0x65, 0x00, 0x02, 5, 0xF7}},
        {"arpeggio type", arpeggioChangeMessage(arpeggioChangeAddress(false, false, 2, 5), 300, 0),
         {0xF0, MM, 0x40, ID1, ID2, 0x00, 0x38, 0x02, 0x46, 0x02, 0x2C, 0xF7}},
        {"compare request", compareAuditionRequest(0), {0xF0, MM, 0x30, ID1, ID2, 0x00, 0x0A, 0x00, 0x02, 0xF7}},
        {"store to flash", storeToFlash(0),
         {0xF0, MM, 0x00, ID1, ID2, 0x00, 0x04, 0x00, 0x11, 0x00, 0x00, 0x6F, 0xF7}},
        {"store to flash, device 5", storeToFlash(5),
         {0xF0, MM, 0x05, ID1, ID2, 0x00, 0x04, 0x00, 0x11, 0x00, 0x00, 0x6F, 0xF7}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.built, c.expected) << c.name;
}

TEST(InstrumentCommandsTest, ArpeggioAddressFollowsModeVoiceTypeAndSwitch)
{
    struct Case {
        bool voiceMode;
        bool drum;
        int part;
        int slot;
        Address expected;
    };
    // In multi mode the middle byte is the part and the last is 0x3C + 2 * slot. In voice mode the
    // part is ignored and the last byte is 0x4A + 2 * slot, so slot 1 gives 0x4C and slot 5 gives
    // 0x54.
    const Case cases[] = {
        {false, false, 2, 5, {0x38, 0x02, 0x46}},
        {false, true, 15, 0, {0x38, 0x0F, 0x3C}},
        {true, false, 7, 1, {0x40, 0x30, 0x4C}},
        {true, true, 0, 5, {0x46, 0x30, 0x54}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(arpeggioChangeAddress(c.voiceMode, c.drum, c.part, c.slot), c.expected)
            << c.voiceMode << c.drum << c.part << c.slot;
}

} // namespace
} // namespace InstrumentCommandsTest
