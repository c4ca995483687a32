/*
 * Gives names to the row indices of the multi tables and declares those tables, along with the
 * detune name list. Each enumeration starts at 0 and ends in Sum, which sizes the matching array,
 * so enumeration and table have to be changed together. The enumerations are unscoped, so an index
 * converts to the uint16_t that the spec interfaces take. Their namespaces keep repeated names
 * such as Pan, Volume and Sum apart.
 */
#pragma once

#include "model/cma/specs/AudioInputPartParam8.h"
#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

#include <array>
#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The rows of multiCommonParam8Spec, by parameter index.
namespace MultiCommonParam8 {
// Indices are not interchangeable with those of MultiPartParam8, even where the names match: Pan
// is 3 here and 12 there. This list also has no FEG sustain level, which the part list has.
enum Index : uint16_t {
    PerformanceCategory1Main,
    PerformanceCategory1Sub,
    KnobFunctionSelect1,
    Pan,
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
    EQLowFrequency,
    EQLowGain,
    EQMidFrequency,
    EQMidGain,
    EQMidResonance,
    EQHighFrequency,
    EQHighGain,
    Volume,
    PortamentoTime,
    PortamentoSwitch,
    ReverbSend,
    ChorusSend,
    ReservedAssignableKnob1Value,
    ReservedAssignableKnob2Value,
    AssignableSwitch1Mode,
    AssignableSwitch2Mode,
    ReservedRBMode,
    SplitPoint,
    SplitSwitch,
    KnobFunctionSelect2,
    ReservedAssign2ControlNumber,
    ReservedBCControlNumber,
    ReservedFC1ControlNumber,
    ReservedFC2ControlNumber,
    ReservedAFunc1ControlNumber,
    ReservedAFunc2ControlNumber,
    ADInputInsertionConnectType,
    Sum
};
} // namespace MultiCommonParam8

ORV_CMA_EXPORT extern const Param8Spec multiCommonParam8Spec[MultiCommonParam8::Sum];

// The rows of multiPartVoiceSpec, by parameter index.
namespace MultiPartVoice {
enum Index : uint16_t { BankSelectMsb, BankSelectLsb, ProgramNumber, Sum };
} // namespace MultiPartVoice

ORV_CMA_EXPORT extern const Param8Spec multiPartVoiceSpec[MultiPartVoice::Sum];

// The rows of multiPartParam8Spec, by parameter index.
namespace MultiPartParam8 {
// Sum comes to 58. Reordering these entries without moving the rows would still compile, but a
// parameter would then get the name, bounds and initial value of another.
enum Index : uint16_t {
    PartSwitch,
    ReceiveChannel,
    PartMode,
    VelocityLimitLow,
    VelocityLimitHigh,
    NoteLimitLow,
    NoteLimitHigh,
    PitchBendRangeUpper,
    PitchBendRangeLower,
    VelocitySenseDepth,
    VelocitySenseOffset,
    Volume,
    Pan,
    Detune,
    ReverbSend,
    ChorusSend,
    DryLevel,
    NoteShift,
    ParamWithVoice,
    VoiceWithARP,
    PortamentoSwitch,
    PortamentoTime,
    PortamentoMode,
    USBAudioOutputSelect,
    ReceiveControlChange,
    ReceiveBankSelect,
    ReceiveProgramChange,
    ReceiveChAfterTouch,
    ReceivePitchBend,
    ReceiveVolumeExpression,
    ReceivePan,
    ReceiveSustain,
    ReceiveModulationWheel,
    ReceiveFootController1,
    ReceiveFootController2,
    ReceiveFootSwitch,
    ReceiveBreathController,
    ReceiveRibbonController,
    ReceiveAssign1,
    ReceiveAssign2,
    ReceiveAFunction1,
    ReceiveAFunction2,
    VoiceElementPan,
    AEGAttackTime,
    AEGDecayTime,
    AEGSustainLevel,
    AEGReleaseTime,
    FEGAttackTime,
    FEGDecayTime,
    FEGSustainLevel,
    FEGReleaseTime,
    FEGDepth,
    FilterCutoffFrequency,
    FilterResonanceWidth,
    InsertionSwitch,
    SplitHiLo,
    AssignableKnob1Value,
    AssignableKnob2Value,
    Sum
};
} // namespace MultiPartParam8

ORV_CMA_EXPORT extern const Param8Spec multiPartParam8Spec[MultiPartParam8::Sum];

// The rows of multiPartEqParam8Spec, by parameter index.
namespace MultiPartEqParam8 {
enum Index : uint16_t {
    EQLowFrequency,
    EQLowGain,
    EQMidFrequency,
    EQMidGain,
    EQMidQ,
    EQHighFrequency,
    EQHighGain,
    Sum
};
} // namespace MultiPartEqParam8

ORV_CMA_EXPORT extern const Param8Spec multiPartEqParam8Spec[MultiPartEqParam8::Sum];
// The index enumeration of this table comes from AudioInputPartParam8.h. ParamSpecInterface
// reaches its rows through std::data, which accepts a std::array and a built-in array alike.
ORV_CMA_EXPORT extern const std::array<Param8Spec, AudioInputPartParam8::Sum> audioInputPartParam8Spec;

// One shared object serves all users of the list. That matters to sameRecord, which compares name
// lists by address and would treat a second copy with equal texts as different.
ORV_CMA_EXPORT extern const ValueNames DetuneHzStrings; // "-12.8Hz" .. "+0.0Hz" (128) .. "+12.7Hz"

} // namespace CMA_vst_kelta_keltb
