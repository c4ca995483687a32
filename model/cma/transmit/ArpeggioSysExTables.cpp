/*
 * Builds the arpeggio's address tables for the performance, multi, normal voice and drum voice
 * states. A few consteval builders hold the layouts the states have in common, and the definitions
 * at the end call them with each state's high byte, mid byte and low-byte offset. The tables are
 * therefore worked out at compile time and do not depend on the order in which files initialise
 * their globals. A change in a builder reaches every state that calls it.
 */
#include "model/cma/transmit/ArpeggioSysExTables.h"

namespace CMA_vst_kelta_keltb {

namespace {

namespace ArpC = ArpeggioCommonParam8;
namespace ArpP = ArpeggioPartParam8;

// Used as the mid byte of the common blocks and of the voice's arpeggio. The performance's high
// byte is also 0x30, but it is a separate number, passed as a literal below.
constexpr uint8_t ArpeggioCommon = 0x30;
// The voice's arpeggio lies this far above a part's in the low byte.
constexpr uint8_t voiceLowOffset = 0x0E;

// The common settings; the multi's sit one low byte above the performance's.
consteval SysExAddressTable<ArpC::Sum> commonTable(uint8_t high, uint8_t shift)
{
    // With shift 1 the multi's Switch lands at 0x03 + 1 = 0x04 and its SwingOffset at 0x0C. Select
    // ignores the shift and stays at 0x00. A final 2 means two bytes, so QuantizeStrengthOffset at
    // 0x05 is followed by GateTimeRateOffset at 0x07.
    return sysExTable<ArpC::Sum>({
        {ArpC::Switch, high, ArpeggioCommon, static_cast<uint8_t>(0x03 + shift)},
        {ArpC::SynchroQuantizeValue, high, ArpeggioCommon, static_cast<uint8_t>(0x04 + shift)},
        {ArpC::QuantizeStrengthOffset, high, ArpeggioCommon, static_cast<uint8_t>(0x05 + shift), 2},
        {ArpC::GateTimeRateOffset, high, ArpeggioCommon, static_cast<uint8_t>(0x07 + shift), 2},
        {ArpC::VelocityRateOffset, high, ArpeggioCommon, static_cast<uint8_t>(0x09 + shift), 2},
        {ArpC::SwingOffset, high, ArpeggioCommon, static_cast<uint8_t>(0x0B + shift), 2},
        {ArpC::Select, high, ArpeggioCommon, 0x00},
    });
}

// Only Select has a voice address here; the other common settings keep empty entries.
consteval SysExAddressTable<ArpC::Sum> voiceCommonTable(uint8_t high)
{
    return sysExTable<ArpC::Sum>({{ArpC::Select, high, ArpeggioCommon, 0x00}});
}

// A part's arpeggio at high mid (low + offset); the parameters a voice's
// arpeggio lacks are left out with `forVoice`, the fixed SD/BD kept for a
// drum voice only.
consteval SysExAddressTable<ArpP::Sum> partTable(uint8_t high, uint8_t mid, uint8_t offset, bool forVoice, bool drum)
{
    // A run gives addresses to all parameters from its first to its last, counting up from one low
    // byte. A parameter inserted into the enum inside a run therefore moves those after it to
    // other addresses. The runs need not be in address order: the one at 0x1C stands after the one
    // at 0x1E.
    auto table = sysExRunTable<ArpP::Sum>({
        {ArpP::Switch, ArpP::Switch, high, mid, static_cast<uint8_t>(0x00 + offset)},
        {ArpP::Loop, ArpP::QuantizeStrength, high, mid, static_cast<uint8_t>(0x06 + offset)},
        {ArpP::VelocityRate, ArpP::VelocityRate, high, mid, static_cast<uint8_t>(0x12 + offset), 1, 2},
        {ArpP::GateTimeRate, ArpP::GateTimeRate, high, mid, static_cast<uint8_t>(0x14 + offset), 1, 2},
        {ArpP::Swing, ArpP::Swing, high, mid, static_cast<uint8_t>(0x1A + offset), 1, 2},
        {ArpP::OctaveRange, ArpP::OutputOctaveShift, high, mid, static_cast<uint8_t>(0x1E + offset)},
        {ArpP::AccentVelocityThreshold, ArpP::AccentStartQuantize, high, mid, static_cast<uint8_t>(0x1C + offset)},
        {ArpP::TriggerMode, ArpP::RandomSFXVelocityOffset, high, mid, static_cast<uint8_t>(0x20 + offset)},
        {ArpP::VelocityRateOffsetARP1, ArpP::GateTimeRateOffsetARP6, high, mid, static_cast<uint8_t>(0x24 + offset), 2, 2},
    });
    // These three low bytes leave out the offset, which works because the callers that pass
    // forVoice as false also pass offset 0.
    if (!forVoice) {
        table[ArpP::MidiOutSwitch] = {high, mid, 0x01, 1, true, false};
        table[ArpP::MidiOutChannel] = {high, mid, 0x02, 1, true, false};
        table[ArpP::ARPNoteMute] = {high, mid, 0x03, 1, true, false};
    }
    // For a drum voice this gives 0x04 + 0x0E = 0x12; a normal voice keeps an empty entry.
    if (!forVoice || drum)
        table[ArpP::ARPFixedSDBD] = {high, mid, static_cast<uint8_t>(0x04 + offset), 1, true, false};
    return table;
}

consteval SysExAddressTable<ArpeggioPartParam16::Sum> partParam16Table(uint8_t high, uint8_t mid, uint8_t offset)
{
    // The run starts at 0x3C for a part and at 0x3C + 0x0E = 0x4A for a voice. Low bytes are MIDI
    // data bytes, so offset and run together must stay below 0x80.
    return sysExRunTable<ArpeggioPartParam16::Sum>({{ArpeggioPartParam16::AssignTypeSF1,
                                                     ArpeggioPartParam16::AssignTypeSF6, high, mid,
                                                     static_cast<uint8_t>(0x3C + offset), 2, 2}});
}

} // namespace

const SysExAddressTable<ArpC::Sum> sysExPerfArpCommonParam8AddrTable = commonTable(0x30, 0);
const SysExAddressTable<ArpC::Sum> sysExMultiArpCommonParam8AddrTable = commonTable(0x36, 1);
const SysExAddressTable<ArpC::Sum> sysExNormalVoiceArpCommonParam8AddrTable = voiceCommonTable(0x40);
const SysExAddressTable<ArpC::Sum> sysExDrumVoiceArpCommonParam8AddrTable = voiceCommonTable(0x46);

// Tempo takes the two bytes 0x01 and 0x02, just below Switch at 0x03. In the voice tables it
// starts at 0x02 instead.
const SysExAddressTable<ArpeggioCommonParam16::Sum> sysExPerfArpCommonParam16AddrTable =
    sysExTable<ArpeggioCommonParam16::Sum>({{ArpeggioCommonParam16::Tempo, 0x30, ArpeggioCommon, 0x01, 2}});
const SysExAddressTable<ArpeggioCommonParam16::Sum> sysExMultiArpCommonParam16AddrTable =
    sysExTable<ArpeggioCommonParam16::Sum>({{ArpeggioCommonParam16::Tempo, 0x70, 0x00, 0x0B, 2}});
const SysExAddressTable<ArpeggioCommonParam16::Sum> sysExNormalVoiceArpCommonParam16AddrTable =
    sysExTable<ArpeggioCommonParam16::Sum>({{ArpeggioCommonParam16::Tempo, 0x40, ArpeggioCommon, 0x02, 2}});
const SysExAddressTable<ArpeggioCommonParam16::Sum> sysExDrumVoiceArpCommonParam16AddrTable =
    sysExTable<ArpeggioCommonParam16::Sum>({{ArpeggioCommonParam16::Tempo, 0x46, ArpeggioCommon, 0x02, 2}});

const SysExAddressTable<ArpP::Sum> sysExPerfArpPartParam8AddrTable = partTable(0x34, 0x00, 0, false, false);
const SysExAddressTable<ArpP::Sum> sysExMultiArpPartParam8AddrTable = partTable(0x38, 0x00, 0, false, false);
// The voice's common block has the same high and mid bytes, so the offset keeps the two apart:
// Select and Tempo use low bytes up to 0x03, and the arpeggio's own Switch starts at 0x0E.
const SysExAddressTable<ArpP::Sum> sysExNormalVoiceArpPartParam8AddrTable =
    partTable(0x40, ArpeggioCommon, voiceLowOffset, true, false);
const SysExAddressTable<ArpP::Sum> sysExDrumVoiceArpPartParam8AddrTable =
    partTable(0x46, ArpeggioCommon, voiceLowOffset, true, true);

// High, mid and offset have to match the 8-bit part table of the same state, because both describe
// one block.
const SysExAddressTable<ArpeggioPartParam16::Sum> sysExPerfArpPartParam16AddrTable = partParam16Table(0x34, 0x00, 0);
const SysExAddressTable<ArpeggioPartParam16::Sum> sysExMultiArpPartParam16AddrTable = partParam16Table(0x38, 0x00, 0);
const SysExAddressTable<ArpeggioPartParam16::Sum> sysExNormalVoiceArpPartParam16AddrTable =
    partParam16Table(0x40, ArpeggioCommon, voiceLowOffset);
const SysExAddressTable<ArpeggioPartParam16::Sum> sysExDrumVoiceArpPartParam16AddrTable =
    partParam16Table(0x46, ArpeggioCommon, voiceLowOffset);

} // namespace CMA_vst_kelta_keltb
