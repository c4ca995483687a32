#pragma once

#include "model/cma/specs/AudioInputPartParam8.h"
#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

#include <array>
#include <cstdint>

namespace CMA_vst_kelta_keltb {

// The rows of systemParam8Spec, by parameter index.
namespace SystemParam8 {
enum Index : uint16_t {
    MasterVolume,
    MasterNoteShift,
    ControllerReset,
    MasterTranspose,
    MasterOctaveShift,
    LocalSwitch,
    BasicReceiveChannel,
    KeyboardTransmitChannel,
    StereoLROutputGain,
    AudioConnectionMode,
    DirectMonitorSwitchADInPart,
    DirectMonitorSwitchPart,
    KeyboardVelocityCurve,
    KeyboardFixedVelocity,
    ReceiveTransmitBankSelect,
    ReceiveTransmitProgramChange,
    MidiINOut,
    SliderMode,
    PanelLockSectionAll,
    PanelLockSectionTranspose,
    PanelLockSectionNumber116,
    KnobSelectDisplaySwitch,
    KnobSliderDisplayTime,
    AutoLoadSwitch,
    PowerOnMode,
    BulkInterval,
    BankPartWrapAround,
    ADInputInsertionConnectType,
    ARPMidiOutSwitch,
    ARPMidiOutChannel,
    RBControlNumber,
    FSAssign,
    Assign1ControlNumber,
    Assign2ControlNumber,
    BCControlNumber,
    FC1ControlNumber,
    FC2ControlNumber,
    AssignableSwitch1Assign,
    AssignableSwitch2Assign,
    FootSwitchSustainPedalSelect,
    PerformanceCreatorLayerType,
    PerformanceCreatorLayerVoiceBank,
    PerformanceCreatorLayerVoiceProgram,
    PerformanceCreatorSplitType,
    PerformanceCreatorSplitVoiceBank,
    PerformanceCreatorSplitVoiceProgram,
    PerformanceCreatorSplitHiLo,
    PerformanceCreatorDrumType,
    PerformanceCreatorDrumVoiceBank,
    PerformanceCreatorDrumVoiceProgram,
    BulkReceiveSwitch,
    DeviceNumber,
    PowerOnAutoFactorySet,
    LCDMode,
    KnobCurve,
    Sum
};
} // namespace SystemParam8

ORV_CMA_EXPORT extern const Param8Spec systemParam8Spec[SystemParam8::Sum];

// The rows of systemParam16Spec, by parameter index.
namespace SystemParam16 {
enum Index : uint16_t { MasterTune, Sum };
} // namespace SystemParam16

ORV_CMA_EXPORT extern const Param16Spec systemParam16Spec[SystemParam16::Sum];
ORV_CMA_EXPORT extern const std::array<Param8Spec, AudioInputPartParam8::InsertionSwitch>
    systemAudioInputPartParam8Spec;

// The rows of systemMicroTuningParam8Spec, by parameter index.
namespace SystemMicroTuningParam8 {
enum Index : uint16_t { C, CSharp, D, DSharp, E, F, FSharp, G, GSharp, A, ASharp, B, Sum };
} // namespace SystemMicroTuningParam8

ORV_CMA_EXPORT extern const Param8Spec systemMicroTuningParam8Spec[SystemMicroTuningParam8::Sum];

// The rows of systemSeqParam8Spec, by parameter index.
namespace SystemSeqParam8 {
enum Index : uint16_t {
    ClickSwitch,
    ClickOutputSelect,
    ClickVolume,
    ClickType,
    MidiSync,
    MidiClockOut,
    SequencerControl,
    Sum
};
} // namespace SystemSeqParam8

ORV_CMA_EXPORT extern const Param8Spec systemSeqParam8Spec[SystemSeqParam8::Sum];

// The rows of systemQuickSetupParam8Spec, by parameter index.
namespace SystemQuickSetupParam8 {
enum Index : uint16_t { ConfigNumberAudio, ConfigNumberMidi, Sum };
} // namespace SystemQuickSetupParam8

ORV_CMA_EXPORT extern const Param8Spec systemQuickSetupParam8Spec[SystemQuickSetupParam8::Sum];

// The rows of systemRemoteParam8Spec, by parameter index.
namespace SystemRemoteParam8 {
enum Index : uint16_t { DAWSelect, ProgramChangeMode, KnobDisplayTime, SliderMode, VelocityMeter, Sum };
} // namespace SystemRemoteParam8

ORV_CMA_EXPORT extern const Param8Spec systemRemoteParam8Spec[SystemRemoteParam8::Sum];

} // namespace CMA_vst_kelta_keltb
