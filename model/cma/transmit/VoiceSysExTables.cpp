#include "model/cma/transmit/VoiceSysExTables.h"

#include "model/cma/transmit/TgCodes.h"
#include "model/cma/transmit/EffectSysExLayouts.h"

namespace CMA_vst_kelta_keltb {

namespace {

namespace C = VoiceCommonParam8;
namespace E = VoiceElementParam8;

constexpr uint8_t NormalCommon = 0x40;
constexpr uint8_t NormalElement = 0x41;
constexpr uint8_t NormalElementFilter = 0x42;
constexpr uint8_t DrumCommon = 0x46;
constexpr uint8_t DrumKey = 0x47;
constexpr uint8_t Audition = 0x07;

// The six controller sets: source at 4n + 1, destination at 4n + 2 in two
// bytes, depth at 4n.
consteval void addControllerSets(SysExAddressTable<C::Sum>& table, uint8_t high, uint8_t mid)
{
    for (uint8_t n = 0; n < 6; ++n) {
        const uint16_t source = C::ControllerSet1Source + 3 * n;
        table[source] = {high, mid, static_cast<uint8_t>(4 * n + 1), 1, true, false};
        table[source + 1] = {high, mid, static_cast<uint8_t>(4 * n + 2), 2, true, false};
        table[source + 2] = {high, mid, static_cast<uint8_t>(4 * n), 1, true, false};
    }
}

consteval SysExAddressTable<C::Sum> normalCommonTable()
{
    auto table = sysExRunTable<C::Sum>({
        {C::VoiceCategoryMain, C::VoiceCategorySub, NormalCommon, 0x00, 0x18},
        {C::KnobFunctionSelect2, C::KnobFunctionSelect1, NormalCommon, 0x00, 0x1E, 1, 1, true},
        {C::Pan, C::FEGDecayTime, NormalCommon, 0x00, 0x1F},
        {C::FEGReleaseTime, C::Resonance, NormalCommon, 0x00, 0x28},
        {C::AssignableKnob1Value, C::AssignableSwitch2Mode, NormalCommon, 0x00, 0x38},
        {C::Volume, C::ChorusSend, NormalCommon, 0x00, 0x3F},
        {C::LFOPhase, C::LFOPlayMode, NormalCommon, 0x06, 0x18},
        {C::UserLFOCycle, C::LFORandomSpeedDepth, NormalCommon, 0x06, 0x29},
    });
    addControllerSets(table, NormalCommon, 0x06);
    for (uint8_t set = 0; set < 3; ++set) {
        table[C::LFOSet1Destination + 2 * set] = {NormalCommon, 0x06, static_cast<uint8_t>(0x24 + 2 * set), 1, true, false};
        table[C::LFOSet1Depth + 2 * set] = {NormalCommon, 0x06, static_cast<uint8_t>(0x23 + 2 * set), 1, true, false};
    }
    return table;
}

consteval SysExAddressTable<C::Sum> drumCommonTable()
{
    auto table = sysExRunTable<C::Sum>({
        {C::VoiceCategoryMain, C::VoiceCategorySub, DrumCommon, 0x00, 0x18},
        {C::KnobFunctionSelect2, C::KnobFunctionSelect1, DrumCommon, 0x00, 0x1E, 1, 1, true},
        {C::Pan, C::Pan, DrumCommon, 0x00, 0x1F},
        {C::AEGAttackTime, C::AEGDecayTime, DrumCommon, 0x00, 0x21},
        {C::CutoffFrequency, C::Resonance, DrumCommon, 0x00, 0x2A},
        {C::AssignableKnob1Value, C::AssignableSwitch2Mode, DrumCommon, 0x00, 0x38},
        {C::Volume, C::Volume, DrumCommon, 0x00, 0x3F},
        {C::PitchBendRangeUpper, C::PitchBendRangeLower, DrumCommon, 0x00, 0x41},
        {C::ReverbSend, C::ChorusSend, DrumCommon, 0x00, 0x43},
        {C::InsEFReverbSendLevel, C::InsEFChorusSendLevel, DrumCommon, 0x00, 0x46},
    });
    addControllerSets(table, DrumCommon, 0x08);
    return table;
}

} // namespace

const SysExAddressTable<20> sysExNormalVoiceNameAddrTable = sysExNameTable<20>(NormalCommon, 0x00, 0x00);
const SysExAddressTable<20> sysExDrumVoiceNameAddrTable = sysExNameTable<20>(DrumCommon, 0x00, 0x00);
const SysExAddressTable<C::Sum> sysExNormalVoiceCommonParam8AddrTable = normalCommonTable();
const SysExAddressTable<C::Sum> sysExDrumVoiceCommonParam8AddrTable = drumCommonTable();

const SysExAddressTable<E::Sum> sysExNormalVoiceElementParam8AddrTable = sysExRunTable<E::Sum>({
    {E::ElementSwitch, E::WaveSelect, NormalElement, 0x00, 0x00},
    {E::ElementGroupNumber, E::ElementGroupNumber, NormalElement, 0x00, 0x04},
    {E::Pan, E::TempoSync, NormalElement, 0x00, 0x05},
    {E::InsertionEffectSwitch, E::InsertionEffectSwitch, NormalElement, 0x00, 0x11},
    {E::ControllerSet1ElementSw, E::ControllerSet6ElementSw, NormalElement, 0x00, 0x12, 1, 2, true},
    {E::LFOSet1ElementSw, E::LFOSet3ElementSw, NormalElement, 0x00, 0x14, 1, 2, true},
    {E::KeyOnDelayTempo, E::HalfDamperSwitch, NormalElement, 0x00, 0x16},
    {E::ElementLevel, E::AEGDecay1Level, NormalElement, 0x00, 0x1A},
    {E::AEGDecay2Level, E::AEGDecay2Level, NormalElement, 0x00, 0x26},
    {E::AEGTimeVelocitySegment, E::AEGTimeKeyFollowCenterNode, NormalElement, 0x00, 0x28},
    {E::AEGTimeKeyFollowAdjustment, E::AEGTimeKeyFollowAdjustment, NormalElement, 0x00, 0x39},
    {E::LevelScalingBreakPoint1, E::LevelScalingBreakPoint4, NormalElement, 0x00, 0x2C},
    {E::LevelScalingOffset1, E::LevelScalingOffset4, NormalElement, 0x00, 0x30, 2, 2},
    {E::LevelKeyFollowSensitivity, E::LevelKeyFollowSensitivity, NormalElement, 0x00, 0x38},
    {E::CoarseTune, E::PEGReleaseTime, NormalElement, 0x00, 0x3A},
    {E::PEGHoldLevel, E::PEGReleaseLevel, NormalElement, 0x00, 0x46, 2, 2},
    {E::PEGDepth, E::PEGTimeKeyFollowCenterKey, NormalElement, 0x00, 0x50},
    {E::FilterType, E::FilterType, NormalElementFilter, 0x00, 0x00},
    {E::FilterCutoffFrequency, E::FilterCutoffFrequency, NormalElementFilter, 0x00, 0x02, 1, 2},
    {E::FilterCutoffVelocitySensitivity, E::FilterResonanceWidthBand, NormalElementFilter, 0x00, 0x04},
    {E::FilterResonanceVelocitySensitivity, E::FilterResonanceVelocitySensitivity, NormalElementFilter, 0x00, 0x06},
    {E::HPFCutoffFrequency, E::FilterGain, NormalElementFilter, 0x00, 0x08, 2, 2},
    {E::FEGHoldTime, E::FEGReleaseTime, NormalElementFilter, 0x00, 0x0E},
    {E::FEGHoldLevel, E::FEGReleaseLevel, NormalElementFilter, 0x00, 0x14, 2, 2},
    {E::FEGDepth, E::FilterCutoffScalingBreakPoint4, NormalElementFilter, 0x00, 0x1E},
    {E::FilterCutoffScalingOffset1, E::FilterCutoffScalingOffset4, NormalElementFilter, 0x00, 0x2A, 2, 2},
    {E::FilterCutoffKeyFollowSensitivity, E::EQQ, NormalElementFilter, 0x00, 0x32},
    {E::EQLowFrequency, E::EQLowFrequency, NormalElementFilter, 0x00, 0x36, 1, 2},
    {E::EQLowGain, E::EQLowGain, NormalElementFilter, 0x00, 0x38},
    {E::EQHighFrequency, E::EQHighFrequency, NormalElementFilter, 0x00, 0x3A, 1, 2},
    {E::EQHighGain, E::EQHighGain, NormalElementFilter, 0x00, 0x3C},
    {E::LFOWave, E::LFOSet3DepthOffset, NormalElementFilter, 0x00, 0x3E},
});

const SysExAddressTable<E::Sum> sysExDrumVoiceElementParam8AddrTable = sysExRunTable<E::Sum>({
    {E::ElementSwitch, E::WaveSelect, DrumKey, 0x00, 0x00},
    {E::RcvNoteOff, E::AlternateGroup, DrumKey, 0x00, 0x04},
    {E::Pan, E::AlternatePanDepth, DrumKey, 0x00, 0x07},
    {E::ElementReverbSendLevel, E::InsertionEffectSwitch, DrumKey, 0x00, 0x0A},
    {E::ElementLevel, E::LevelVelocitySensitivity, DrumKey, 0x00, 0x0E},
    {E::AEGAttackTime, E::AEGDecay2Time, DrumKey, 0x00, 0x11},
    {E::AEGDecay1Level, E::AEGDecay1Level, DrumKey, 0x00, 0x17},
    {E::CoarseTune, E::PitchVelocitySensitivity, DrumKey, 0x00, 0x1A},
    {E::FilterCutoffFrequency, E::FilterCutoffFrequency, DrumKey, 0x00, 0x1E, 1, 2},
    {E::FilterCutoffVelocitySensitivity, E::FilterResonanceWidthBand, DrumKey, 0x00, 0x20},
    {E::HPFCutoffFrequency, E::HPFCutoffFrequency, DrumKey, 0x00, 0x22, 1, 2},
    {E::EQType, E::EQQ, DrumKey, 0x00, 0x24},
    {E::EQLowFrequency, E::EQLowFrequency, DrumKey, 0x00, 0x26, 1, 2},
    {E::EQLowGain, E::EQLowGain, DrumKey, 0x00, 0x28},
    {E::EQHighFrequency, E::EQHighFrequency, DrumKey, 0x00, 0x2A, 1, 2},
    {E::EQHighGain, E::EQHighGain, DrumKey, 0x00, 0x2C},
});

const SysExAddressTable<VoiceElementParam16::Sum> sysExNormalVoiceElementParam16AddrTable =
    sysExTable<VoiceElementParam16::Sum>({{VoiceElementParam16::WaveNumber, NormalElement, 0x00, 0x02, 2}});
const SysExAddressTable<VoiceElementParam16::Sum> sysExDrumVoiceElementParam16AddrTable =
    sysExTable<VoiceElementParam16::Sum>({{VoiceElementParam16::WaveNumber, DrumKey, 0x00, 0x02, 2}});

const SysExAddressTable<VoiceEffectInsertionParam8::Sum> sysExNormalVoiceInsParam8AddrTable =
    sysExTable<VoiceEffectInsertionParam8::Sum>({{VoiceEffectInsertionParam8::InsertionConnectType, NormalCommon, 0x00, 0x4D}});
const SysExAddressTable<VoiceEffectInsertionParam8::Sum> sysExDrumVoiceInsParam8AddrTable =
    sysExTable<VoiceEffectInsertionParam8::Sum>({{VoiceEffectInsertionParam8::InsertionConnectType, DrumCommon, 0x00, 0x45}});
const SysExAddressTable<longInsertionParameterSum> sysExNormalVoiceInsLParam16AddrTable =
    effectParam16Table<longInsertionParameterSum>(NormalCommon, 0x05);
const SysExAddressTable<longInsertionParameterSum> sysExDrumVoiceInsLParam16AddrTable =
    effectParam16Table<longInsertionParameterSum>(DrumCommon, 0x05);
const SysExAddressTable<21> sysExNormalVoiceInsAParam16AddrTable = effectParam16Table(NormalCommon, 0x03);
const SysExAddressTable<21> sysExDrumVoiceInsAParam16AddrTable = effectParam16Table(DrumCommon, 0x03);
const SysExAddressTable<21> sysExNormalVoiceInsBParam16AddrTable = effectParam16Table(NormalCommon, 0x04);
const SysExAddressTable<21> sysExDrumVoiceInsBParam16AddrTable = effectParam16Table(DrumCommon, 0x04);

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
const SysExAddressTable<VoiceAuditionParam16::Sum> sysExNormalVoiceAuditionParam16AddrTable =
    sysExTable<VoiceAuditionParam16::Sum>({{VoiceAuditionParam16::AuditionPhraseNumber, NormalCommon, Audition, 0x00, 2}});
const SysExAddressTable<VoiceAuditionParam16::Sum> sysExDrumVoiceAuditionParam16AddrTable =
    sysExTable<VoiceAuditionParam16::Sum>({{VoiceAuditionParam16::AuditionPhraseNumber, DrumCommon, Audition, 0x00, 2}});

const TgiTable<VoiceCommonParam8::Sum> tgiVoiceCommonParam8Table =
    tgiTableOfRun<VoiceCommonParam8::Sum>(TgCommand_Voice, TG::VC_PARAMETERS);
const TgiTable<VoiceElementParam8::Sum> tgiVoiceElementParam8Table =
    tgiTableOfRun<VoiceElementParam8::Sum>(TgCommand_Voice, TG::VE_PARAMETERS8);
const TgiTable<VoiceElementParam16::Sum> tgiVoiceElementParam16Table =
    tgiTableOfRun<VoiceElementParam16::Sum>(TgCommand_Voice, TG::VE_PARAMETERS16);

} // namespace CMA_vst_kelta_keltb
