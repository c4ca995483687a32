/*
 * Lays out the instrument addresses and tone-generator codes of the voice parameters as constant
 * tables indexed by parameter number. Normal and drum voices have separate address tables of equal
 * size, so a spec can pick one by voice type and use the same index in both, while one set of
 * tone-generator tables serves both types. Most tables are built from rows of consecutive
 * parameters; the common tables are then patched where the address order differs from the
 * parameter order. A parameter that no row or patch covers is given no address here.
 */
#include "model/cma/transmit/VoiceSysExTables.h"

#include "model/cma/transmit/TgCodes.h"
#include "model/cma/transmit/EffectSysExLayouts.h"

namespace CMA_vst_kelta_keltb {

namespace {

namespace VC = VoiceCommonParam8;
namespace VE = VoiceElementParam8;

// The high address byte selects the block. Normal and drum voices use different ones, so equal
// middle and low bytes do not collide.
constexpr uint8_t NormalCommon = 0x40;
// Element rows below give 0 as the middle byte; the element's number takes that place when the
// address is formed.
constexpr uint8_t NormalElement = 0x41;
// An element spans two blocks: filter, EQ and LFO parameters start again at low byte 0 under this
// one.
constexpr uint8_t NormalElementFilter = 0x42;
constexpr uint8_t DrumCommon = 0x46;
// A drum key fits in a single block, with its filter and EQ behind the level and pitch parameters.
constexpr uint8_t DrumKey = 0x47;
// A middle byte, unlike the constants above; it is combined with the common block of either voice
// type.
constexpr uint8_t Audition = 0x07;

// The six controller sets: source at 4n + 1, destination at 4n + 2 in two
// bytes, depth at 4n.
consteval void addControllerSets(SysExAddressTable<VC::Sum>& table, uint8_t high, uint8_t mid)
{
    // The last set, n = 5, has its depth at 0x14, source at 0x15 and destination at 0x16 and 0x17,
    // so the sets fill 0x00 to 0x17.
    for (uint8_t n = 0; n < 6; ++n) {
        // Relies on the parameter list holding source, destination and depth in that order, set
        // after set: set 3, with n = 2, starts 6 places after the first source.
        const uint16_t source = VC::ControllerSet1Source + 3 * n;
        table[source] = {high, mid, static_cast<uint8_t>(4 * n + 1), 1, true, false};
        table[source + 1] = {high, mid, static_cast<uint8_t>(4 * n + 2), 2, true, false};
        // The depth is last in the parameter list but first in the addresses, which is why a plain
        // run cannot describe a set.
        table[source + 2] = {high, mid, static_cast<uint8_t>(4 * n), 1, true, false};
    }
}

consteval SysExAddressTable<VC::Sum> normalCommonTable()
{
    // A row names the first and last parameter, the high and middle byte and the first low byte,
    // then where needed the address step, the width in bytes and whether the parameters share one
    // address. The two knob functions share 0x1E, so Pan follows at 0x1F.
    auto table = sysExRunTable<VC::Sum>({
        {VC::VoiceCategoryMain, VC::VoiceCategorySub, NormalCommon, 0x00, 0x18},
        {VC::KnobFunctionSelect2, VC::KnobFunctionSelect1, NormalCommon, 0x00, 0x1E, 1, 1, true},
        {VC::Pan, VC::FEGDecayTime, NormalCommon, 0x00, 0x1F},
        {VC::FEGReleaseTime, VC::Resonance, NormalCommon, 0x00, 0x28},
        {VC::AssignableKnob1Value, VC::AssignableSwitch2Mode, NormalCommon, 0x00, 0x38},
        {VC::Volume, VC::ChorusSend, NormalCommon, 0x00, 0x3F},
        {VC::LFOPhase, VC::LFOPlayMode, NormalCommon, 0x06, 0x18},
        {VC::UserLFOCycle, VC::LFORandomSpeedDepth, NormalCommon, 0x06, 0x29},
    });
    // The sets end at 0x17 and the LFO row above starts at 0x18 under the same middle byte; moving
    // either one can make them overlap.
    addControllerSets(table, NormalCommon, 0x06);
    // Depths land on 0x23, 0x25 and 0x27 and destinations on 0x24, 0x26 and 0x28, just below the
    // row that starts at 0x29.
    for (uint8_t set = 0; set < 3; ++set) {
        table[VC::LFOSet1Destination + 2 * set] = {NormalCommon, 0x06, static_cast<uint8_t>(0x24 + 2 * set), 1, true, false};
        table[VC::LFOSet1Depth + 2 * set] = {NormalCommon, 0x06, static_cast<uint8_t>(0x23 + 2 * set), 1, true, false};
    }
    return table;
}

consteval SysExAddressTable<VC::Sum> drumCommonTable()
{
    // Drum voices leave gaps where the normal table runs on: Pan stands alone at 0x1F and the
    // attack time follows at 0x21, so what lies between has no drum address. 0x45 is free here
    // because the insertion connection type uses it.
    auto table = sysExRunTable<VC::Sum>({
        {VC::VoiceCategoryMain, VC::VoiceCategorySub, DrumCommon, 0x00, 0x18},
        {VC::KnobFunctionSelect2, VC::KnobFunctionSelect1, DrumCommon, 0x00, 0x1E, 1, 1, true},
        {VC::Pan, VC::Pan, DrumCommon, 0x00, 0x1F},
        {VC::AEGAttackTime, VC::AEGDecayTime, DrumCommon, 0x00, 0x21},
        {VC::CutoffFrequency, VC::Resonance, DrumCommon, 0x00, 0x2A},
        {VC::AssignableKnob1Value, VC::AssignableSwitch2Mode, DrumCommon, 0x00, 0x38},
        {VC::Volume, VC::Volume, DrumCommon, 0x00, 0x3F},
        {VC::PitchBendRangeUpper, VC::PitchBendRangeLower, DrumCommon, 0x00, 0x41},
        {VC::ReverbSend, VC::ChorusSend, DrumCommon, 0x00, 0x43},
        {VC::InsEFReverbSendLevel, VC::InsEFChorusSendLevel, DrumCommon, 0x00, 0x46},
    });
    // The layout of the sets is the same as for normal voices, only under another middle byte; the
    // drum table has no LFO rows.
    addControllerSets(table, DrumCommon, 0x08);
    return table;
}

} // namespace

// One entry for each of the 20 name positions, from low byte 0x00 up to 0x13, which stays clear of
// the category at 0x18.
const SysExAddressTable<20> sysExNormalVoiceNameAddrTable = sysExNameTable<20>(NormalCommon, 0x00, 0x00);
const SysExAddressTable<20> sysExDrumVoiceNameAddrTable = sysExNameTable<20>(DrumCommon, 0x00, 0x00);
// The builder is consteval, so the table is complete at compile time and does not depend on the
// order in which globals are initialised.
const SysExAddressTable<VC::Sum> sysExNormalVoiceCommonParam8AddrTable = normalCommonTable();
const SysExAddressTable<VC::Sum> sysExDrumVoiceCommonParam8AddrTable = drumCommonTable();

// In a row with step 2 and width 2 each parameter takes two bytes: the four level scaling offsets
// sit at 0x30, 0x32, 0x34 and 0x36, and the next row goes on at 0x38. The controller-set row
// shares one two-byte address at 0x12, matching the packed value convertValue returns. Rows follow
// the parameter list, so addresses may step back, as from 0x39 to 0x2C.
const SysExAddressTable<VE::Sum> sysExNormalVoiceElementParam8AddrTable = sysExRunTable<VE::Sum>({
    {VE::ElementSwitch, VE::WaveSelect, NormalElement, 0x00, 0x00},
    {VE::ElementGroupNumber, VE::ElementGroupNumber, NormalElement, 0x00, 0x04},
    {VE::Pan, VE::TempoSync, NormalElement, 0x00, 0x05},
    {VE::InsertionEffectSwitch, VE::InsertionEffectSwitch, NormalElement, 0x00, 0x11},
    {VE::ControllerSet1ElementSw, VE::ControllerSet6ElementSw, NormalElement, 0x00, 0x12, 1, 2, true},
    {VE::LFOSet1ElementSw, VE::LFOSet3ElementSw, NormalElement, 0x00, 0x14, 1, 2, true},
    {VE::KeyOnDelayTempo, VE::HalfDamperSwitch, NormalElement, 0x00, 0x16},
    {VE::ElementLevel, VE::AEGDecay1Level, NormalElement, 0x00, 0x1A},
    {VE::AEGDecay2Level, VE::AEGDecay2Level, NormalElement, 0x00, 0x26},
    {VE::AEGTimeVelocitySegment, VE::AEGTimeKeyFollowCenterNode, NormalElement, 0x00, 0x28},
    {VE::AEGTimeKeyFollowAdjustment, VE::AEGTimeKeyFollowAdjustment, NormalElement, 0x00, 0x39},
    {VE::LevelScalingBreakPoint1, VE::LevelScalingBreakPoint4, NormalElement, 0x00, 0x2C},
    {VE::LevelScalingOffset1, VE::LevelScalingOffset4, NormalElement, 0x00, 0x30, 2, 2},
    {VE::LevelKeyFollowSensitivity, VE::LevelKeyFollowSensitivity, NormalElement, 0x00, 0x38},
    {VE::CoarseTune, VE::PEGReleaseTime, NormalElement, 0x00, 0x3A},
    {VE::PEGHoldLevel, VE::PEGReleaseLevel, NormalElement, 0x00, 0x46, 2, 2},
    {VE::PEGDepth, VE::PEGTimeKeyFollowCenterKey, NormalElement, 0x00, 0x50},
    {VE::FilterType, VE::FilterType, NormalElementFilter, 0x00, 0x00},
    {VE::FilterCutoffFrequency, VE::FilterCutoffFrequency, NormalElementFilter, 0x00, 0x02, 1, 2},
    {VE::FilterCutoffVelocitySensitivity, VE::FilterResonanceWidthBand, NormalElementFilter, 0x00, 0x04},
    {VE::FilterResonanceVelocitySensitivity, VE::FilterResonanceVelocitySensitivity, NormalElementFilter, 0x00, 0x06},
    {VE::HPFCutoffFrequency, VE::FilterGain, NormalElementFilter, 0x00, 0x08, 2, 2},
    {VE::FEGHoldTime, VE::FEGReleaseTime, NormalElementFilter, 0x00, 0x0E},
    {VE::FEGHoldLevel, VE::FEGReleaseLevel, NormalElementFilter, 0x00, 0x14, 2, 2},
    {VE::FEGDepth, VE::FilterCutoffScalingBreakPoint4, NormalElementFilter, 0x00, 0x1E},
    {VE::FilterCutoffScalingOffset1, VE::FilterCutoffScalingOffset4, NormalElementFilter, 0x00, 0x2A, 2, 2},
    {VE::FilterCutoffKeyFollowSensitivity, VE::EQQ, NormalElementFilter, 0x00, 0x32},
    {VE::EQLowFrequency, VE::EQLowFrequency, NormalElementFilter, 0x00, 0x36, 1, 2},
    {VE::EQLowGain, VE::EQLowGain, NormalElementFilter, 0x00, 0x38},
    {VE::EQHighFrequency, VE::EQHighFrequency, NormalElementFilter, 0x00, 0x3A, 1, 2},
    {VE::EQHighGain, VE::EQHighGain, NormalElementFilter, 0x00, 0x3C},
    {VE::LFOWave, VE::LFOSet3DepthOffset, NormalElementFilter, 0x00, 0x3E},
});

// Two-byte rows here hold one parameter each, so their step of 1 has no effect; the cutoff takes
// 0x1E and 0x1F and the next row starts at 0x20. The controller-set and LFO-set switches have no
// row.
const SysExAddressTable<VE::Sum> sysExDrumVoiceElementParam8AddrTable = sysExRunTable<VE::Sum>({
    {VE::ElementSwitch, VE::WaveSelect, DrumKey, 0x00, 0x00},
    {VE::RcvNoteOff, VE::AlternateGroup, DrumKey, 0x00, 0x04},
    {VE::Pan, VE::AlternatePanDepth, DrumKey, 0x00, 0x07},
    {VE::ElementReverbSendLevel, VE::InsertionEffectSwitch, DrumKey, 0x00, 0x0A},
    {VE::ElementLevel, VE::LevelVelocitySensitivity, DrumKey, 0x00, 0x0E},
    {VE::AEGAttackTime, VE::AEGDecay2Time, DrumKey, 0x00, 0x11},
    {VE::AEGDecay1Level, VE::AEGDecay1Level, DrumKey, 0x00, 0x17},
    {VE::CoarseTune, VE::PitchVelocitySensitivity, DrumKey, 0x00, 0x1A},
    {VE::FilterCutoffFrequency, VE::FilterCutoffFrequency, DrumKey, 0x00, 0x1E, 1, 2},
    {VE::FilterCutoffVelocitySensitivity, VE::FilterResonanceWidthBand, DrumKey, 0x00, 0x20},
    {VE::HPFCutoffFrequency, VE::HPFCutoffFrequency, DrumKey, 0x00, 0x22, 1, 2},
    {VE::EQType, VE::EQQ, DrumKey, 0x00, 0x24},
    {VE::EQLowFrequency, VE::EQLowFrequency, DrumKey, 0x00, 0x26, 1, 2},
    {VE::EQLowGain, VE::EQLowGain, DrumKey, 0x00, 0x28},
    {VE::EQHighFrequency, VE::EQHighFrequency, DrumKey, 0x00, 0x2A, 1, 2},
    {VE::EQHighGain, VE::EQHighGain, DrumKey, 0x00, 0x2C},
});

// Fills the two bytes at 0x02 and 0x03 that the 8-bit element table leaves open before its row at
// 0x04.
const SysExAddressTable<VoiceElementParam16::Sum> sysExNormalVoiceElementParam16AddrTable =
    sysExTable<VoiceElementParam16::Sum>({{VoiceElementParam16::WaveNumber, NormalElement, 0x00, 0x02, 2}});
// The same gap exists in the drum key table, so only the high byte differs.
const SysExAddressTable<VoiceElementParam16::Sum> sysExDrumVoiceElementParam16AddrTable =
    sysExTable<VoiceElementParam16::Sum>({{VoiceElementParam16::WaveNumber, DrumKey, 0x00, 0x02, 2}});

// The connection type sits at different low bytes, 0x4D for normal and 0x45 for drum voices, so
// the two tables cannot be derived from each other by swapping the high byte.
const SysExAddressTable<VoiceEffectInsertionParam8::Sum> sysExNormalVoiceInsParam8AddrTable =
    sysExTable<VoiceEffectInsertionParam8::Sum>({{VoiceEffectInsertionParam8::InsertionConnectType, NormalCommon, 0x00, 0x4D}});
const SysExAddressTable<VoiceEffectInsertionParam8::Sum> sysExDrumVoiceInsParam8AddrTable =
    sysExTable<VoiceEffectInsertionParam8::Sum>({{VoiceEffectInsertionParam8::InsertionConnectType, DrumCommon, 0x00, 0x45}});
// The middle byte keeps the three effect layouts apart: 0x05 for the long insertion, 0x03 for
// block A and 0x04 for block B, in both voice types.
const SysExAddressTable<longInsertionParameterSum> sysExNormalVoiceInsLParam16AddrTable =
    effectParam16Table<longInsertionParameterSum>(NormalCommon, 0x05);
const SysExAddressTable<longInsertionParameterSum> sysExDrumVoiceInsLParam16AddrTable =
    effectParam16Table<longInsertionParameterSum>(DrumCommon, 0x05);
const SysExAddressTable<21> sysExNormalVoiceInsAParam16AddrTable = effectParam16Table(NormalCommon, 0x03);
const SysExAddressTable<21> sysExDrumVoiceInsAParam16AddrTable = effectParam16Table(DrumCommon, 0x03);
const SysExAddressTable<21> sysExNormalVoiceInsBParam16AddrTable = effectParam16Table(NormalCommon, 0x04);
const SysExAddressTable<21> sysExDrumVoiceInsBParam16AddrTable = effectParam16Table(DrumCommon, 0x04);

// The two shifts start at 0x02 because the 16-bit phrase number occupies 0x00 and 0x01 of the same
// block.
const SysExAddressTable<VoiceAuditionParam8::Sum> sysExNormalVoiceAuditionParam8AddrTable =
    sysExTable<VoiceAuditionParam8::Sum>({
        {VoiceAuditionParam8::NoteShift, NormalCommon, Audition, 0x02},
        {VoiceAuditionParam8::VelocityShift, NormalCommon, Audition, 0x03},
    });
const SysExAddressTable<VoiceAuditionParam8::Sum> sysExDrumVoiceAuditionParam8AddrTable =
    sysExTable<VoiceAuditionParam8::Sum>({
        {VoiceAuditionParam8::NoteShift, DrumCommon, Audition, 0x02},
        {VoiceAuditionParam8::VelocityShift, DrumCommon, Audition, 0x03},
    });
// Two bytes wide; a wider entry would run into the note shift at 0x02.
const SysExAddressTable<VoiceAuditionParam16::Sum> sysExNormalVoiceAuditionParam16AddrTable =
    sysExTable<VoiceAuditionParam16::Sum>({{VoiceAuditionParam16::AuditionPhraseNumber, NormalCommon, Audition, 0x00, 2}});
const SysExAddressTable<VoiceAuditionParam16::Sum> sysExDrumVoiceAuditionParam16AddrTable =
    sysExTable<VoiceAuditionParam16::Sum>({{VoiceAuditionParam16::AuditionPhraseNumber, DrumCommon, Audition, 0x00, 2}});

// Codes come from a run that starts at the given first parameter, so the order of the parameter
// list has to match that of the tone generator's. A drum voice uses the same codes.
const TgiTable<VoiceCommonParam8::Sum> tgiVoiceCommonParam8Table =
    tgiTableOfRun<VoiceCommonParam8::Sum>(TgCommand_Voice, TG::VC_PARAMETERS);
const TgiTable<VoiceElementParam8::Sum> tgiVoiceElementParam8Table =
    tgiTableOfRun<VoiceElementParam8::Sum>(TgCommand_Voice, TG::VE_PARAMETERS8);
// The 16-bit element parameters have a run of their own, as their indices start again at 0 and
// would clash with the 8-bit ones.
const TgiTable<VoiceElementParam16::Sum> tgiVoiceElementParam16Table =
    tgiTableOfRun<VoiceElementParam16::Sum>(TgCommand_Voice, TG::VE_PARAMETERS16);

} // namespace CMA_vst_kelta_keltb
