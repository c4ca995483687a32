/*
 * Gives the master's name, common and zone parameters their system-exclusive addresses, as high,
 * mid and low bytes. Parameters that share a byte repeat one address: the first has a plain row
 * and the others use packedRow. Those groups must match the ones the convertValue methods of the
 * master specs pack, or a byte would go out with the wrong contents.
 */
#include "model/cma/transmit/MasterSysExTables.h"

namespace CMA_vst_kelta_keltb {

namespace MstC = MasterCommonParam8;
namespace Z = MasterZoneParam8;

const SysExAddressTable<20> sysExMasterNameAddrTable = sysExNameTable<20>(0x33, 0x00, 0x00);

// Both knob functions sit at 1E, with select 2 in the high nibble: select 1 at 3 and select 2 at 5
// give the byte 53 in hex.
const SysExAddressTable<MasterCommonParam8::Sum> sysExMasterCommonParam8AddrTable =
    sysExTable<MasterCommonParam8::Sum>({
        {MstC::ModeChange, 0x33, 0x00, 0x19},
        {MstC::BankMSBForVoicePerfMode, 0x33, 0x00, 0x1A},
        {MstC::BankLSBForVoicePerfMode, 0x33, 0x00, 0x1B},
        {MstC::ProgramNumber, 0x33, 0x00, 0x1C},
        {MstC::ZoneOnOff, 0x33, 0x00, 0x1D},
        {MstC::KnobFunctionSelect1, 0x33, 0x00, 0x1E},
        packedRow(MstC::KnobFunctionSelect2, 0x33, 0x00, 0x1E),
        {MstC::KnobSliderZoneOnOff, 0x33, 0x00, 0x1F},
    });

// The mid byte 00 is only a base, since the zone's number is supplied when a message is made. Low
// bytes 00, 0B, 0C and 0D carry three, five, seven and seven parameters. Seven one-bit switches
// are the most a MIDI data byte can hold, so 0C and 0D have no room for another.
const SysExAddressTable<MasterZoneParam8::Sum> sysExMasterZoneParam8AddrTable = sysExTable<MasterZoneParam8::Sum>({
    {Z::TransmitChannel, 0x32, 0x00, 0x00},
    packedRow(Z::MidiSwitch, 0x32, 0x00, 0x00),
    packedRow(Z::TGSwitch, 0x32, 0x00, 0x00),
    {Z::TransposeOctave, 0x32, 0x00, 0x01},
    {Z::TransposeSemitone, 0x32, 0x00, 0x02},
    {Z::NoteLimitLow, 0x32, 0x00, 0x03},
    {Z::NoteLimitHigh, 0x32, 0x00, 0x04},
    {Z::MidiVolume, 0x32, 0x00, 0x06},
    {Z::MidiPan, 0x32, 0x00, 0x07},
    {Z::MidiBankMSB, 0x32, 0x00, 0x08},
    {Z::MidiBankLSB, 0x32, 0x00, 0x09},
    {Z::MidiProgramNumber, 0x32, 0x00, 0x0A},
    {Z::TransmitBankSelectForTG, 0x32, 0x00, 0x0B},
    packedRow(Z::TransmitProgramChangeForTG, 0x32, 0x00, 0x0B),
    packedRow(Z::TransmitBankSelectForMidi, 0x32, 0x00, 0x0B),
    packedRow(Z::TransmitProgramChangeForMidi, 0x32, 0x00, 0x0B),
    packedRow(Z::TransmitRB, 0x32, 0x00, 0x0B),
    {Z::TransmitVolumeExpression, 0x32, 0x00, 0x0C},
    packedRow(Z::TransmitPan, 0x32, 0x00, 0x0C),
    packedRow(Z::TransmitSustain, 0x32, 0x00, 0x0C),
    packedRow(Z::TransmitAssignableSwitch1, 0x32, 0x00, 0x0C),
    packedRow(Z::TransmitAssignableSwitch2, 0x32, 0x00, 0x0C),
    packedRow(Z::TransmitAT, 0x32, 0x00, 0x0C),
    packedRow(Z::TransmitPB, 0x32, 0x00, 0x0C),
    {Z::TransmitFC2, 0x32, 0x00, 0x0D},
    packedRow(Z::TransmitFS, 0x32, 0x00, 0x0D),
    packedRow(Z::TransmitFC1, 0x32, 0x00, 0x0D),
    packedRow(Z::TransmitBC, 0x32, 0x00, 0x0D),
    packedRow(Z::TransmitMW, 0x32, 0x00, 0x0D),
    packedRow(Z::TransmitAssignableSlider, 0x32, 0x00, 0x0D),
    packedRow(Z::TransmitAssignableKnob, 0x32, 0x00, 0x0D),
    {Z::ControlSliderControlNumber, 0x32, 0x00, 0x0E},
    {Z::ControlKnobControlNumber, 0x32, 0x00, 0x0F},
});

} // namespace CMA_vst_kelta_keltb
