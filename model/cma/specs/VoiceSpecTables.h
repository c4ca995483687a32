#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

#include <array>
#include <cstdint>

// The voice's tables of value specs in pairs, one for normal and one for drum voices,
// and the tables of tables that the voice type chooses from.
namespace CMA_vst_kelta_keltb {

constexpr uint16_t voiceTypeSum = 2;

// The rows of the normal and drum voice tables below, by parameter index; a row
// one voice type lacks is named after the other's.
namespace VoiceCommonParam8 {
enum Index : uint16_t {
    VoiceCategoryMain,
    VoiceCategorySub,
    ReservedVoiceCategory2Main,
    KnobFunctionSelect2,
    KnobFunctionSelect1,
    Pan,
    NoteShift,
    AEGAttackTime,
    AEGDecayTime,
    AEGSustainLevel,
    AEGReleaseTime,
    FEGAttackTime,
    FEGDecayTime,
    FEGReleaseTime,
    FEGDepth,
    CutoffFrequency,
    Resonance,
    AssignableKnob1Value,
    AssignableKnob2Value,
    AssignableSwitch1Mode,
    AssignableSwitch2Mode,
    ReservedRBMode,
    NumberOfElement,
    Volume,
    SameNoteNumberKeyOnAssign,
    MonoPolyMode,
    MicroTuningScale,
    MicroTuningRoot,
    PitchBendRangeUpper,
    PitchBendRangeLower,
    PortamentoMode,
    PortamentoSwitch,
    PortamentoTime,
    PortamentoTimeMode,
    LegatoSlope,
    ReverbSend,
    ChorusSend,
    InsEFReverbSendLevel,
    InsEFChorusSendLevel,
    ControllerSet1Source,
    ControllerSet1Destination,
    ControllerSet1Depth,
    ControllerSet2Source,
    ControllerSet2Destination,
    ControllerSet2Depth,
    ControllerSet3Source,
    ControllerSet3Destination,
    ControllerSet3Depth,
    ControllerSet4Source,
    ControllerSet4Destination,
    ControllerSet4Depth,
    ControllerSet5Source,
    ControllerSet5Destination,
    ControllerSet5Depth,
    ControllerSet6Source,
    ControllerSet6Destination,
    ControllerSet6Depth,
    LFOPhase,
    LFOWave,
    LFOSpeed,
    LFOTempoSpeed,
    LFOTempoSync,
    LFODelayTime,
    LFOFadeInTime,
    LFOHoldTime,
    LFOFadeOutTime,
    LFOKeyOnReset,
    LFOPlayMode,
    LFOSet1Destination,
    LFOSet1Depth,
    LFOSet2Destination,
    LFOSet2Depth,
    LFOSet3Destination,
    LFOSet3Depth,
    UserLFOCycle,
    UserLFOSlope,
    UserLFOStepValue1,
    UserLFOStepValue2,
    UserLFOStepValue3,
    UserLFOStepValue4,
    UserLFOStepValue5,
    UserLFOStepValue6,
    UserLFOStepValue7,
    UserLFOStepValue8,
    UserLFOStepValue9,
    UserLFOStepValue10,
    UserLFOStepValue11,
    UserLFOStepValue12,
    UserLFOStepValue13,
    UserLFOStepValue14,
    UserLFOStepValue15,
    UserLFOStepValue16,
    LFORandomSpeedDepth,
    Sum
};
} // namespace VoiceCommonParam8

ORV_CMA_EXPORT extern const std::array<Param8Spec, VoiceCommonParam8::Sum> normalVoiceCommonParam8Spec;
ORV_CMA_EXPORT extern const std::array<Param8Spec, VoiceCommonParam8::Sum> drumVoiceCommonParam8Spec;
ORV_CMA_EXPORT extern const Param8Spec* const voiceCommonParam8SpecTable[voiceTypeSum];

// The rows of the normal and drum voice tables below, by parameter index; a row
// one voice type lacks is named after the other's.
namespace VoiceElementParam8 {
enum Index : uint16_t {
    ElementSwitch,
    WaveSelect,
    ElementGroupNumber,
    RcvNoteOff,
    KeyAssign,
    AlternateGroup,
    Pan,
    RandomPanDepth,
    AlternatePanDepth,
    ScalingPanDepth,
    TesselControl,
    NoteLimitLow,
    NoteLimitHigh,
    VelocityLimitLow,
    VelocityLimitHigh,
    VelocityCrossFade,
    KeyOnDelay,
    TempoSync,
    ElementReverbSendLevel,
    ElementChorusSendLevel,
    InsertionEffectSwitch,
    USBAudioOutputSelect,
    ControllerSet1ElementSw,
    ControllerSet2ElementSw,
    ControllerSet3ElementSw,
    ControllerSet4ElementSw,
    ControllerSet5ElementSw,
    ControllerSet6ElementSw,
    LFOSet1ElementSw,
    LFOSet2ElementSw,
    LFOSet3ElementSw,
    KeyOnDelayTempo,
    HalfDamperSwitch,
    ElementLevel,
    LevelVelocitySensitivity,
    LevelVelocityOffset,
    LevelSensKeyCurve,
    AEGAttackTime,
    AEGDecay1Time,
    AEGDecay2Time,
    AEGSustainTime,
    AEGReleaseTime,
    AEGInitLevel,
    AEGAttackLevel,
    AEGDecay1Level,
    AEGDecay2Level,
    AEGTimeVelocitySegment,
    AEGTimeVelocitySensitivity,
    AEGTimeKeyFollowSensitivity,
    AEGTimeKeyFollowCenterNode,
    AEGTimeKeyFollowAdjustment,
    LevelScalingBreakPoint1,
    LevelScalingBreakPoint2,
    LevelScalingBreakPoint3,
    LevelScalingBreakPoint4,
    LevelScalingOffset1,
    LevelScalingOffset2,
    LevelScalingOffset3,
    LevelScalingOffset4,
    LevelKeyFollowSensitivity,
    CoarseTune,
    FineTune,
    PitchVelocitySensitivity,
    RandomPitchDepth,
    PitchKeyFollowSensitivity,
    PitchKeyFollowCenterKey,
    PitchFineScalingSensitivity,
    PEGHoldTime,
    PEGAttackTime,
    PEGDecay1Time,
    PEGDecay2Time,
    PEGReleaseTime,
    PEGHoldLevel,
    PEGAttackLevel,
    PEGDecay1Level,
    PEGDecay2Level,
    PEGReleaseLevel,
    PEGDepth,
    PEGTimeVelocitySegment,
    PEGTimeVelocitySensitivity,
    PEGLevelVelocitySensitivity,
    PEGLevelSensVelocityCurve,
    PEGTimeKeyFollowSensitivity,
    PEGTimeKeyFollowCenterKey,
    FilterType,
    FilterCutoffFrequency,
    FilterCutoffVelocitySensitivity,
    FilterResonanceWidthBand,
    FilterResonanceVelocitySensitivity,
    HPFCutoffFrequency,
    Distance,
    FilterGain,
    FEGHoldTime,
    FEGAttackTime,
    FEGDecay1Time,
    FEGDecay2Time,
    FEGReleaseTime,
    FEGHoldLevel,
    FEGAttackLevel,
    FEGDecay1Level,
    FEGDecay2Level,
    FEGReleaseLevel,
    FEGDepth,
    FEGTimeVelocitySegment,
    FEGTimeVelocitySensitivity,
    FEGLevelVelocitySensitivity,
    FEGLevelVelocityCurve,
    FEGTimeKeyFollowSensitivity,
    FEGTimeKeyFollowCenterKey,
    FilterCutoffScalingBreakPoint1,
    FilterCutoffScalingBreakPoint2,
    FilterCutoffScalingBreakPoint3,
    FilterCutoffScalingBreakPoint4,
    FilterCutoffScalingOffset1,
    FilterCutoffScalingOffset2,
    FilterCutoffScalingOffset3,
    FilterCutoffScalingOffset4,
    FilterCutoffKeyFollowSensitivity,
    HPFCutoffKeyFollowSensitivity,
    EQType,
    EQQ,
    EQLowFrequency,
    EQLowGain,
    EQHighFrequency,
    EQHighGain,
    LFOWave,
    LFOKeyOnSync,
    LFOKeyOnDelayTime,
    LFOSpeed,
    LFOAModDepth,
    LFOPModDepth,
    LFOFModDepth,
    LFOFadeInTime,
    LFOPhaseOffset,
    LFOSet1DepthOffset,
    LFOSet2DepthOffset,
    LFOSet3DepthOffset,
    Sum
};
} // namespace VoiceElementParam8

ORV_CMA_EXPORT extern const std::array<Param8Spec, VoiceElementParam8::Sum> normalVoiceElementParam8Spec;
ORV_CMA_EXPORT extern const std::array<Param8Spec, VoiceElementParam8::Sum> drumVoiceElementParam8Spec;
ORV_CMA_EXPORT extern const Param8Spec* const voiceElementParam8SpecTable[voiceTypeSum];

// The rows of the normal and drum voice tables below, by parameter index; a row
// one voice type lacks is named after the other's.
namespace VoiceElementParam16 {
enum Index : uint16_t { WaveNumber, Sum };
} // namespace VoiceElementParam16

ORV_CMA_EXPORT extern const Param16Spec normalVoiceElementParam16Spec[VoiceElementParam16::Sum];
ORV_CMA_EXPORT extern const Param16Spec drumVoiceElementParam16Spec[VoiceElementParam16::Sum];
ORV_CMA_EXPORT extern const Param16Spec* const voiceElementParam16SpecTable[voiceTypeSum];

// The rows of the normal and drum voice tables below, by parameter index; a row
// one voice type lacks is named after the other's.
namespace VoiceAuditionParam8 {
enum Index : uint16_t { NoteShift, VelocityShift, Sum };
} // namespace VoiceAuditionParam8

ORV_CMA_EXPORT extern const std::array<Param8Spec, VoiceAuditionParam8::Sum> normalVoiceAuditionParam8Spec;
ORV_CMA_EXPORT extern const std::array<Param8Spec, VoiceAuditionParam8::Sum> drumVoiceAuditionParam8Spec;
ORV_CMA_EXPORT extern const Param8Spec* const voiceAuditionParam8SpecTable[voiceTypeSum];

// The rows of the normal and drum voice tables below, by parameter index; a row
// one voice type lacks is named after the other's.
namespace VoiceAuditionParam16 {
enum Index : uint16_t { AuditionPhraseNumber, Sum };
} // namespace VoiceAuditionParam16

ORV_CMA_EXPORT extern const std::array<Param16Spec, VoiceAuditionParam16::Sum> normalVoiceAuditionParam16Spec;
ORV_CMA_EXPORT extern const std::array<Param16Spec, VoiceAuditionParam16::Sum> drumVoiceAuditionParam16Spec;
ORV_CMA_EXPORT extern const Param16Spec* const voiceAuditionParam16SpecTable[voiceTypeSum];

// The rows of the normal and drum voice tables below, by parameter index; a row
// one voice type lacks is named after the other's.
namespace VoiceEffectInsertionParam8 {
enum Index : uint16_t { InsertionConnectType, Sum };
} // namespace VoiceEffectInsertionParam8

ORV_CMA_EXPORT extern const Param8Spec normalEffectInsertionParam8Spec[VoiceEffectInsertionParam8::Sum];
ORV_CMA_EXPORT extern const Param8Spec drumEffectInsertionParam8Spec[VoiceEffectInsertionParam8::Sum];
ORV_CMA_EXPORT extern const Param8Spec* const effectInsertionParam8ParameterSpec[voiceTypeSum];

// Names by position in the value tables of the element filter type and by
// value of the element mode, in full and in the short forms of the
// non-default variant.
ORV_CMA_EXPORT extern const ValueNames FilterTypeStrings;
ORV_CMA_EXPORT extern const ValueNames FilterTypeStringsShort;
ORV_CMA_EXPORT extern const ValueNames RuvModeStrings;
ORV_CMA_EXPORT extern const ValueNames RuvModeStringsShort;

} // namespace CMA_vst_kelta_keltb
