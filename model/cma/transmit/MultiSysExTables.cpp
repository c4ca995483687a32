/*
 * Maps the multi, performance and voice parameters to their SysEx addresses, one constant table
 * for a block in a given state, indexed by the parameter's own number. Blocks that recur under
 * several high bytes come from small consteval builders that take the bytes that differ, while
 * blocks found in one place are written out as rows. The multi's part table is computed from the
 * performance's, so a change to a performance part row moves the multi's address as well. The
 * definitions are const and get external linkage only from the extern declarations in the header,
 * so a table that is not declared there stays private to this unit.
 */
#include "model/cma/transmit/MultiSysExTables.h"

#include "model/cma/transmit/EffectSysExLayouts.h"

namespace CMA_vst_kelta_keltb {

namespace {

namespace C = MultiCommonParam8;
namespace P = MultiPartParam8;
namespace Eq = MultiPartEqParam8;
namespace A = AudioInputPartParam8;

// First address byte of the blocks. The distance between performance and multi is not constant: 30
// to 36 and 31 to 37 are six apart, but the audio-input part goes from 35 to 39, so one cannot be
// computed from the other by a fixed step.
constexpr uint8_t Perf = 0x30;
constexpr uint8_t PerfPart = 0x31;
constexpr uint8_t PerfAudioPart = 0x35;
constexpr uint8_t Multi = 0x36;
constexpr uint8_t MultiPart = 0x37;
constexpr uint8_t MultiAudioPart = 0x39;
constexpr uint8_t NormalVoice = 0x40;
constexpr uint8_t DrumVoice = 0x46;

// Second address byte of the effect blocks, which lie below a common block's high byte: chorus is
// 30 02 in a performance and 46 02 in a drum voice. The plain common parameters use mid 00, so
// these values must not be 00.
constexpr uint8_t Reverb = 0x01;
constexpr uint8_t Chorus = 0x02;
constexpr uint8_t InsertionA = 0x03;
constexpr uint8_t InsertionB = 0x04;
constexpr uint8_t MasterEq = 0x10;
constexpr uint8_t MasterEffect = 0x11;

// The part EQ: frequencies in two data bytes.
consteval SysExAddressTable<Eq::Sum> partEqTable(uint8_t high, uint8_t firstLow)
{
    const uint8_t offset = firstLow;
    // Low bytes count from firstLow, with a gap at +3. With 31 the low frequency takes 31 and 32,
    // its gain 33, and the high gain ends the block at 3B. The casts are required because the sums
    // are int and braces refuse to narrow them to a byte.
    return sysExTable<Eq::Sum>({
        {Eq::EQLowFrequency, high, 0x00, static_cast<uint8_t>(offset + 0x00), 2},
        {Eq::EQLowGain, high, 0x00, static_cast<uint8_t>(offset + 0x02)},
        {Eq::EQMidFrequency, high, 0x00, static_cast<uint8_t>(offset + 0x04), 2},
        {Eq::EQMidGain, high, 0x00, static_cast<uint8_t>(offset + 0x06)},
        {Eq::EQMidQ, high, 0x00, static_cast<uint8_t>(offset + 0x07)},
        {Eq::EQHighFrequency, high, 0x00, static_cast<uint8_t>(offset + 0x08), 2},
        {Eq::EQHighGain, high, 0x00, static_cast<uint8_t>(offset + 0x0A)},
    });
}

// An audio-input part (mid 40 + its number); its insertion switch is the
// common block's mask of every insertion switch.
consteval SysExAddressTable<A::Sum> audioPartTable(uint8_t high, uint8_t maskHigh, uint8_t maskLow)
{
    // The insertion switch is the one row outside the part's own block: it uses maskHigh and mid
    // 00. Four data bytes leave room for the first audio-input part's bit 19, since a SysEx data
    // byte carries only seven bits.
    return sysExTable<A::Sum>({
        {A::Mode, high, 0x40, 0x00},
        {A::Volume, high, 0x40, 0x01},
        {A::Pan, high, 0x40, 0x02},
        {A::ReverbSend, high, 0x40, 0x03},
        {A::ChorusSend, high, 0x40, 0x04},
        {A::DryLevel, high, 0x40, 0x06},
        {A::InsertionSwitch, maskHigh, 0x00, maskLow, 4},
    });
}

consteval SysExAddressTable<EffectReverbParam8::Sum> reverbParam8Table(uint8_t high)
{
    // Holds just the byte-sized reverb parameters. The two-byte ones share mid 01 but have tables
    // of their own, because the value type is fixed for a whole table.
    return sysExTable<EffectReverbParam8::Sum>({
        {EffectReverbParam8::ReverbReturn, high, Reverb, 0x24},
        {EffectReverbParam8::ReverbPan, high, Reverb, 0x25},
    });
}

consteval SysExAddressTable<EffectChorusParam8::Sum> chorusParam8Table(uint8_t high)
{
    // Return and pan have the same low bytes as in the reverb block, 24 and 25. The send to reverb
    // follows at 26 and has no reverb counterpart.
    return sysExTable<EffectChorusParam8::Sum>({
        {EffectChorusParam8::ChorusReturn, high, Chorus, 0x24},
        {EffectChorusParam8::ChorusPan, high, Chorus, 0x25},
        {EffectChorusParam8::ChorusToReverb, high, Chorus, 0x26},
    });
}

} // namespace

const SysExAddressTable<20> sysExMultiNameAddrTable = sysExNameTable<20>(Multi, 0x00, 0x00);
const SysExAddressTable<20> sysExPerfNameAddrTable = sysExNameTable<20>(Perf, 0x00, 0x00);

// A row gives parameter, high, mid and low byte, then a byte count where the value needs more than
// one. Both knob functions share 1E, so the second is a packed row: packKnobFunctions turns first
// 2 and second 5 into 52. The EQ frequencies take one byte here, unlike a part's, and their gains
// follow directly, as 2E and 2F show.
const SysExAddressTable<C::Sum> sysExPerfCommonParam8AddrTable = sysExTable<C::Sum>({
    {C::PerformanceCategory1Main, Perf, 0x00, 0x18},
    {C::PerformanceCategory1Sub, Perf, 0x00, 0x19},
    {C::KnobFunctionSelect1, Perf, 0x00, 0x1E},
    packedRow(C::KnobFunctionSelect2, Perf, 0x00, 0x1E),
    {C::Pan, Perf, 0x00, 0x1F},
    {C::AEGAttackTime, Perf, 0x00, 0x21},
    {C::AEGDecayTime, Perf, 0x00, 0x22},
    {C::AEGSustainLevel, Perf, 0x00, 0x23},
    {C::AEGReleaseTime, Perf, 0x00, 0x24},
    {C::FEGAttackTime, Perf, 0x00, 0x25},
    {C::FEGDecayTime, Perf, 0x00, 0x26},
    {C::FEGReleaseTime, Perf, 0x00, 0x28},
    {C::FEGDepth, Perf, 0x00, 0x29},
    {C::CutoffFrequency, Perf, 0x00, 0x2A},
    {C::Resonance, Perf, 0x00, 0x2B},
    {C::EQLowFrequency, Perf, 0x00, 0x2E},
    {C::EQLowGain, Perf, 0x00, 0x2F},
    {C::EQMidFrequency, Perf, 0x00, 0x31},
    {C::EQMidGain, Perf, 0x00, 0x32},
    {C::EQMidResonance, Perf, 0x00, 0x33},
    {C::EQHighFrequency, Perf, 0x00, 0x35},
    {C::EQHighGain, Perf, 0x00, 0x36},
    {C::Volume, Perf, 0x00, 0x38},
    {C::PortamentoTime, Perf, 0x00, 0x39},
    {C::PortamentoSwitch, Perf, 0x00, 0x3A},
    {C::ReverbSend, Perf, 0x00, 0x3B},
    {C::ChorusSend, Perf, 0x00, 0x3C},
    {C::AssignableSwitch1Mode, Perf, 0x00, 0x3F},
    {C::AssignableSwitch2Mode, Perf, 0x00, 0x40},
    {C::SplitPoint, Perf, 0x00, 0x42},
    {C::SplitSwitch, Perf, 0x00, 0x43},
    {C::ADInputInsertionConnectType, Perf, 0x00, 0x4C},
});

// A multi has addresses for just these few common parameters; the others have no row. The knob and
// switch rows keep the performance's low bytes, but the connection type is one lower, 4B instead
// of 4C, so low bytes cannot simply be copied from the table above.
const SysExAddressTable<C::Sum> sysExMultiCommonParam8AddrTable = sysExTable<C::Sum>({
    {C::KnobFunctionSelect1, Multi, 0x00, 0x1E},
    packedRow(C::KnobFunctionSelect2, Multi, 0x00, 0x1E),
    {C::AssignableSwitch1Mode, Multi, 0x00, 0x3F},
    {C::AssignableSwitch2Mode, Multi, 0x00, 0x40},
    {C::ADInputInsertionConnectType, Multi, 0x00, 0x4B},
});

// These three bytes fill the gap between the part switch at 00 and the receive channel at 04 in
// the part block. They have their own table because the voice selection is sent by a separate
// updater that can be switched off alone.
const SysExAddressTable<MultiPartVoice::Sum> sysExPerfPartVoiceAddrTable = sysExTable<MultiPartVoice::Sum>({
    {MultiPartVoice::BankSelectMsb, PerfPart, 0x00, 0x01},
    {MultiPartVoice::BankSelectLsb, PerfPart, 0x00, 0x02},
    {MultiPartVoice::ProgramNumber, PerfPart, 0x00, 0x03},
});

// The low bytes equal the performance's, since the multi's part block moves down only from the
// detune on.
const SysExAddressTable<MultiPartVoice::Sum> sysExMultiPartVoiceAddrTable = sysExTable<MultiPartVoice::Sum>({
    {MultiPartVoice::BankSelectMsb, MultiPart, 0x00, 0x01},
    {MultiPartVoice::BankSelectLsb, MultiPart, 0x00, 0x02},
    {MultiPartVoice::ProgramNumber, MultiPart, 0x00, 0x03},
});

// Must be constexpr, because multiPartFromPerformance is consteval and needs a constant argument.
// The receive switches fill three shared bytes: five at 20, six at 21 and seven at 22, the first
// of each group as a plain row and the rest as packed rows with the same address. The insertion
// switch points into the common block at 30 00 4D, as the mask covers all parts.
constexpr SysExAddressTable<P::Sum> performancePartParam8 = sysExTable<P::Sum>({
    {P::PartSwitch, PerfPart, 0x00, 0x00},
    {P::ReceiveChannel, PerfPart, 0x00, 0x04},
    {P::PartMode, PerfPart, 0x00, 0x05},
    {P::VelocityLimitLow, PerfPart, 0x00, 0x06},
    {P::VelocityLimitHigh, PerfPart, 0x00, 0x07},
    {P::NoteLimitLow, PerfPart, 0x00, 0x08},
    {P::NoteLimitHigh, PerfPart, 0x00, 0x09},
    {P::PitchBendRangeUpper, PerfPart, 0x00, 0x0A},
    {P::PitchBendRangeLower, PerfPart, 0x00, 0x0B},
    {P::VelocitySenseDepth, PerfPart, 0x00, 0x0C},
    {P::VelocitySenseOffset, PerfPart, 0x00, 0x0D},
    {P::Volume, PerfPart, 0x00, 0x0E},
    {P::Pan, PerfPart, 0x00, 0x0F},
    {P::Detune, PerfPart, 0x00, 0x11, 2},
    {P::ReverbSend, PerfPart, 0x00, 0x13},
    {P::ChorusSend, PerfPart, 0x00, 0x14},
    {P::DryLevel, PerfPart, 0x00, 0x16},
    {P::NoteShift, PerfPart, 0x00, 0x17},
    {P::ParamWithVoice, PerfPart, 0x00, 0x19},
    {P::VoiceWithARP, PerfPart, 0x00, 0x1A},
    {P::PortamentoSwitch, PerfPart, 0x00, 0x1B},
    {P::PortamentoTime, PerfPart, 0x00, 0x1C},
    {P::PortamentoMode, PerfPart, 0x00, 0x1D},
    {P::SplitHiLo, PerfPart, 0x00, 0x1E},
    {P::USBAudioOutputSelect, PerfPart, 0x00, 0x1F},
    {P::ReceiveControlChange, PerfPart, 0x00, 0x20},
    packedRow(P::ReceiveBankSelect, PerfPart, 0x00, 0x20),
    packedRow(P::ReceiveProgramChange, PerfPart, 0x00, 0x20),
    packedRow(P::ReceiveChAfterTouch, PerfPart, 0x00, 0x20),
    packedRow(P::ReceivePitchBend, PerfPart, 0x00, 0x20),
    {P::ReceiveVolumeExpression, PerfPart, 0x00, 0x21},
    packedRow(P::ReceivePan, PerfPart, 0x00, 0x21),
    packedRow(P::ReceiveSustain, PerfPart, 0x00, 0x21),
    packedRow(P::ReceiveModulationWheel, PerfPart, 0x00, 0x21),
    packedRow(P::ReceiveFootController1, PerfPart, 0x00, 0x21),
    packedRow(P::ReceiveFootController2, PerfPart, 0x00, 0x21),
    {P::ReceiveFootSwitch, PerfPart, 0x00, 0x22},
    packedRow(P::ReceiveBreathController, PerfPart, 0x00, 0x22),
    packedRow(P::ReceiveRibbonController, PerfPart, 0x00, 0x22),
    packedRow(P::ReceiveAssign1, PerfPart, 0x00, 0x22),
    packedRow(P::ReceiveAssign2, PerfPart, 0x00, 0x22),
    packedRow(P::ReceiveAFunction1, PerfPart, 0x00, 0x22),
    packedRow(P::ReceiveAFunction2, PerfPart, 0x00, 0x22),
    {P::VoiceElementPan, PerfPart, 0x00, 0x23},
    {P::AEGAttackTime, PerfPart, 0x00, 0x24},
    {P::AEGDecayTime, PerfPart, 0x00, 0x25},
    {P::AEGSustainLevel, PerfPart, 0x00, 0x26},
    {P::AEGReleaseTime, PerfPart, 0x00, 0x27},
    {P::FEGAttackTime, PerfPart, 0x00, 0x28},
    {P::FEGDecayTime, PerfPart, 0x00, 0x29},
    {P::FEGSustainLevel, PerfPart, 0x00, 0x2A},
    {P::FEGReleaseTime, PerfPart, 0x00, 0x2B},
    {P::FEGDepth, PerfPart, 0x00, 0x2C},
    {P::FilterCutoffFrequency, PerfPart, 0x00, 0x2E},
    {P::FilterResonanceWidth, PerfPart, 0x00, 0x2F},
    {P::InsertionSwitch, Perf, 0x00, 0x4D, 4},
    {P::AssignableKnob1Value, PerfPart, 0x00, 0x3D},
    {P::AssignableKnob2Value, PerfPart, 0x00, 0x3E},
});

const SysExAddressTable<P::Sum> sysExPerfPartParam8AddrTable = performancePartParam8;

// The multi's part block is the performance's without the part switch and
// the split, one low byte lower from the detune on.
consteval SysExAddressTable<P::Sum> multiPartFromPerformance(const SysExAddressTable<P::Sum>& performance)
{
    // Works on a copy, so the performance table keeps its own addresses.
    SysExAddressTable<P::Sum> table = performance;
    // Both entries are cleared before the loop, so that its sent test passes over them and gives
    // them no multi address.
    table[P::PartSwitch] = {};
    table[P::SplitHiLo] = {};
    for (uint16_t index = 0; index < P::Sum; ++index) {
        SysExAddress& entry = table[index];
        if (!entry.sent)
            continue;
        // Rows in the common block must stay there: the insertion switch goes from 30 to 36, the
        // other rows from 31 to 37.
        entry.high = entry.high == Perf ? Multi : MultiPart;
        // The test compares parameter numbers, not low bytes, so it depends on the order in which
        // MultiPartParam8 numbers its members. Volume stays at 0E, while detune goes from 11 to
        // 10. The insertion mask has to end at 4C, the address the multi's audio-input table uses
        // for the same mask.
        if (index >= P::Detune)
            --entry.low;
    }
    return table;
}

const SysExAddressTable<P::Sum> sysExMultiPartParam8AddrTable = multiPartFromPerformance(performancePartParam8);

// The start bytes differ by state, so mid gain, at +6, lands on 37 in a performance, 36 in a multi
// and 32 in either voice. The multi's start is one lower, like the rest of its part block from the
// detune on.
const SysExAddressTable<Eq::Sum> sysExPerfPartEqParam8AddrTable = partEqTable(PerfPart, 0x31);
const SysExAddressTable<Eq::Sum> sysExMultiPartEqParam8AddrTable = partEqTable(MultiPart, 0x30);
const SysExAddressTable<Eq::Sum> sysExNormalVoicePartEqParam8AddrTable = partEqTable(NormalVoice, 0x2C);
const SysExAddressTable<Eq::Sum> sysExDrumVoicePartEqParam8AddrTable = partEqTable(DrumVoice, 0x2C);

// The last two arguments must match the insertion switch address in the part table of the same
// state, because parts and audio inputs send one common mask: 30 00 4D here and 36 00 4C for the
// multi.
const SysExAddressTable<A::Sum> sysExPerfAudioPartParam8AddrTable = audioPartTable(PerfAudioPart, Perf, 0x4D);
const SysExAddressTable<A::Sum> sysExMultiAudioPartParam8AddrTable = audioPartTable(MultiAudioPart, Multi, 0x4C);

const SysExAddressTable<EffectReverbParam8::Sum> sysExPerfReverbParam8AddrTable = reverbParam8Table(Perf);
const SysExAddressTable<EffectReverbParam8::Sum> sysExMultiReverbParam8AddrTable = reverbParam8Table(Multi);
const SysExAddressTable<EffectReverbParam8::Sum> sysExNormalVoiceReverbParam8AddrTable = reverbParam8Table(NormalVoice);
const SysExAddressTable<EffectReverbParam8::Sum> sysExDrumVoiceReverbParam8AddrTable = reverbParam8Table(DrumVoice);
// The 21 entries must agree with the size the updater names for its 16-bit effect interfaces.
const SysExAddressTable<21> sysExPerfReverbParam16AddrTable = effectParam16Table(Perf, Reverb);
const SysExAddressTable<21> sysExMultiReverbParam16AddrTable = effectParam16Table(Multi, Reverb);
const SysExAddressTable<21> sysExNormalVoiceReverbParam16AddrTable = effectParam16Table(NormalVoice, Reverb);
const SysExAddressTable<21> sysExDrumVoiceReverbParam16AddrTable = effectParam16Table(DrumVoice, Reverb);

const SysExAddressTable<EffectChorusParam8::Sum> sysExPerfChorusParam8AddrTable = chorusParam8Table(Perf);
const SysExAddressTable<EffectChorusParam8::Sum> sysExMultiChorusParam8AddrTable = chorusParam8Table(Multi);
const SysExAddressTable<EffectChorusParam8::Sum> sysExNormalVoiceChorusParam8AddrTable = chorusParam8Table(NormalVoice);
const SysExAddressTable<EffectChorusParam8::Sum> sysExDrumVoiceChorusParam8AddrTable = chorusParam8Table(DrumVoice);
const SysExAddressTable<21> sysExPerfChorusParam16AddrTable = effectParam16Table(Perf, Chorus);
const SysExAddressTable<21> sysExMultiChorusParam16AddrTable = effectParam16Table(Multi, Chorus);
const SysExAddressTable<21> sysExNormalVoiceChorusParam16AddrTable = effectParam16Table(NormalVoice, Chorus);
const SysExAddressTable<21> sysExDrumVoiceChorusParam16AddrTable = effectParam16Table(DrumVoice, Chorus);

// Insertions A and B differ only in the mid byte, 03 and 04.
const SysExAddressTable<21> sysExPerfInsAParam16AddrTable = effectParam16Table(Perf, InsertionA);
const SysExAddressTable<21> sysExPerfInsBParam16AddrTable = effectParam16Table(Perf, InsertionB);
const SysExAddressTable<21> sysExMultiInsAParam16AddrTable = effectParam16Table(Multi, InsertionA);
const SysExAddressTable<21> sysExMultiInsBParam16AddrTable = effectParam16Table(Multi, InsertionB);

const SysExAddressTable<MasterEqParam8::Sum> sysExPerfMasterEqParam8AddrTable = masterEqParam8Table(Perf, MasterEq);
const SysExAddressTable<MasterEqParam8::Sum> sysExMultiMasterEqParam8AddrTable = masterEqParam8Table(Multi, MasterEq);
const SysExAddressTable<EffectMasterParam8::Sum> sysExPerfMasterEffectParam8AddrTable =
    masterEffectParam8Table(Perf, MasterEffect);
const SysExAddressTable<EffectMasterParam8::Sum> sysExMultiMasterEffectParam8AddrTable =
    masterEffectParam8Table(Multi, MasterEffect);
// Uses the same mid 11 as the byte-sized master effect table, so both describe one block.
const SysExAddressTable<21> sysExPerfMasterEffectParam16AddrTable = effectParam16Table(Perf, MasterEffect);
const SysExAddressTable<21> sysExMultiMasterEffectParam16AddrTable = effectParam16Table(Multi, MasterEffect);

} // namespace CMA_vst_kelta_keltb
