#include "model/cma/transmit/ArpeggioSysExTables.h"

namespace CMA_vst_kelta_keltb {

namespace {

namespace C = ArpeggioCommonParam8;
namespace P = ArpeggioPartParam8;

constexpr uint8_t ArpeggioCommon = 0x30;
// The voice's arpeggio lies this far above a part's in the low byte.
constexpr uint8_t voiceLowOffset = 0x0E;

// The common settings; the multi's sit one low byte above the performance's.
consteval SysExAddressTable<C::Sum> commonTable(uint8_t high, uint8_t shift)
{
    return sysExTable<C::Sum>({
        {C::Switch, high, ArpeggioCommon, static_cast<uint8_t>(0x03 + shift)},
        {C::SynchroQuantizeValue, high, ArpeggioCommon, static_cast<uint8_t>(0x04 + shift)},
        {C::QuantizeStrengthOffset, high, ArpeggioCommon, static_cast<uint8_t>(0x05 + shift), 2},
        {C::GateTimeRateOffset, high, ArpeggioCommon, static_cast<uint8_t>(0x07 + shift), 2},
        {C::VelocityRateOffset, high, ArpeggioCommon, static_cast<uint8_t>(0x09 + shift), 2},
        {C::SwingOffset, high, ArpeggioCommon, static_cast<uint8_t>(0x0B + shift), 2},
        {C::Select, high, ArpeggioCommon, 0x00},
    });
}

consteval SysExAddressTable<C::Sum> voiceCommonTable(uint8_t high)
{
    return sysExTable<C::Sum>({{C::Select, high, ArpeggioCommon, 0x00}});
}

// A part's arpeggio at high mid (low + offset); the parameters a voice's
// arpeggio lacks are left out with `forVoice`, the fixed SD/BD kept for a
// drum voice only.
consteval SysExAddressTable<P::Sum> partTable(uint8_t high, uint8_t mid, uint8_t offset, bool forVoice, bool drum)
{
    auto table = sysExRunTable<P::Sum>({
        {P::Switch, P::Switch, high, mid, static_cast<uint8_t>(0x00 + offset)},
        {P::Loop, P::QuantizeStrength, high, mid, static_cast<uint8_t>(0x06 + offset)},
        {P::VelocityRate, P::VelocityRate, high, mid, static_cast<uint8_t>(0x12 + offset), 1, 2},
        {P::GateTimeRate, P::GateTimeRate, high, mid, static_cast<uint8_t>(0x14 + offset), 1, 2},
        {P::Swing, P::Swing, high, mid, static_cast<uint8_t>(0x1A + offset), 1, 2},
        {P::OctaveRange, P::OutputOctaveShift, high, mid, static_cast<uint8_t>(0x1E + offset)},
        {P::AccentVelocityThreshold, P::AccentStartQuantize, high, mid, static_cast<uint8_t>(0x1C + offset)},
        {P::TriggerMode, P::RandomSFXVelocityOffset, high, mid, static_cast<uint8_t>(0x20 + offset)},
        {P::VelocityRateOffsetARP1, P::GateTimeRateOffsetARP6, high, mid, static_cast<uint8_t>(0x24 + offset), 2, 2},
    });
    if (!forVoice) {
        table[P::MidiOutSwitch] = {high, mid, 0x01, 1, true, false};
        table[P::MidiOutChannel] = {high, mid, 0x02, 1, true, false};
        table[P::ARPNoteMute] = {high, mid, 0x03, 1, true, false};
    }
    if (!forVoice || drum)
        table[P::ARPFixedSDBD] = {high, mid, static_cast<uint8_t>(0x04 + offset), 1, true, false};
    return table;
}

consteval SysExAddressTable<ArpeggioPartParam16::Sum> partParam16Table(uint8_t high, uint8_t mid, uint8_t offset)
{
    return sysExRunTable<ArpeggioPartParam16::Sum>({{ArpeggioPartParam16::AssignTypeSF1,
                                                     ArpeggioPartParam16::AssignTypeSF6, high, mid,
                                                     static_cast<uint8_t>(0x3C + offset), 2, 2}});
}

} // namespace

const SysExAddressTable<C::Sum> sysExPerfArpCommonParam8AddrTable = commonTable(0x30, 0);
const SysExAddressTable<C::Sum> sysExMultiArpCommonParam8AddrTable = commonTable(0x36, 1);
const SysExAddressTable<C::Sum> sysExNormalVoiceArpCommonParam8AddrTable = voiceCommonTable(0x40);
const SysExAddressTable<C::Sum> sysExDrumVoiceArpCommonParam8AddrTable = voiceCommonTable(0x46);

const SysExAddressTable<ArpeggioCommonParam16::Sum> sysExPerfArpCommonParam16AddrTable =
    sysExTable<ArpeggioCommonParam16::Sum>({{ArpeggioCommonParam16::Tempo, 0x30, ArpeggioCommon, 0x01, 2}});
const SysExAddressTable<ArpeggioCommonParam16::Sum> sysExMultiArpCommonParam16AddrTable =
    sysExTable<ArpeggioCommonParam16::Sum>({{ArpeggioCommonParam16::Tempo, 0x70, 0x00, 0x0B, 2}});
const SysExAddressTable<ArpeggioCommonParam16::Sum> sysExNormalVoiceArpCommonParam16AddrTable =
    sysExTable<ArpeggioCommonParam16::Sum>({{ArpeggioCommonParam16::Tempo, 0x40, ArpeggioCommon, 0x02, 2}});
const SysExAddressTable<ArpeggioCommonParam16::Sum> sysExDrumVoiceArpCommonParam16AddrTable =
    sysExTable<ArpeggioCommonParam16::Sum>({{ArpeggioCommonParam16::Tempo, 0x46, ArpeggioCommon, 0x02, 2}});

const SysExAddressTable<P::Sum> sysExPerfArpPartParam8AddrTable = partTable(0x34, 0x00, 0, false, false);
const SysExAddressTable<P::Sum> sysExMultiArpPartParam8AddrTable = partTable(0x38, 0x00, 0, false, false);
const SysExAddressTable<P::Sum> sysExNormalVoiceArpPartParam8AddrTable =
    partTable(0x40, ArpeggioCommon, voiceLowOffset, true, false);
const SysExAddressTable<P::Sum> sysExDrumVoiceArpPartParam8AddrTable =
    partTable(0x46, ArpeggioCommon, voiceLowOffset, true, true);

const SysExAddressTable<ArpeggioPartParam16::Sum> sysExPerfArpPartParam16AddrTable = partParam16Table(0x34, 0x00, 0);
const SysExAddressTable<ArpeggioPartParam16::Sum> sysExMultiArpPartParam16AddrTable = partParam16Table(0x38, 0x00, 0);
const SysExAddressTable<ArpeggioPartParam16::Sum> sysExNormalVoiceArpPartParam16AddrTable =
    partParam16Table(0x40, ArpeggioCommon, voiceLowOffset);
const SysExAddressTable<ArpeggioPartParam16::Sum> sysExDrumVoiceArpPartParam16AddrTable =
    partParam16Table(0x46, ArpeggioCommon, voiceLowOffset);

} // namespace CMA_vst_kelta_keltb
