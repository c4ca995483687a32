#pragma once

#include "model/cma/specs/ParamSpecRecords.h"
#include "orv_cma_export.h"

#include <cstdint>

namespace CMA_vst_kelta_keltb::ADD {

// The rows of commonParam8Spec, by parameter index.
namespace CommonParam8 {
enum Index : uint16_t {
    CurrentSelectPart,
    CurrentSelectAudioPart,
    ModeEditCompare,
    PartSoloSwitch,
    ArpeggioEffectFunctionSelect,
    ProgramSelectFlag,
    CompareStateFlag,
    Sum
};
} // namespace CommonParam8

ORV_CMA_EXPORT extern const Param8Spec commonParam8Spec[CommonParam8::Sum];

// The rows of elementParam8Spec, by parameter index.
namespace ElementParam8 {
enum Index : uint16_t { ElementMuteSwitch, Sum };
} // namespace ElementParam8

ORV_CMA_EXPORT extern const Param8Spec elementParam8Spec[ElementParam8::Sum];

// The rows of partParam8Spec, by parameter index.
namespace PartParam8 {
enum Index : uint16_t {
    CurrentSelectElement,
    CurrentSelectKey,
    ModeEditCompare,
    PartMuteSwitch,
    ElementSoloSwitch,
    AssignableSwitch1,
    AssignableSwitch2,
    ProgramChangeBegins,
    ProgramChangeFinish,
    Sum
};
} // namespace PartParam8

ORV_CMA_EXPORT extern const Param8Spec partParam8Spec[PartParam8::Sum];

// The rows of voiceParam8Spec, by parameter index.
namespace VoiceParam8 {
enum Index : uint16_t {
    BankSelectMSB,
    BankSelectLSB,
    ProgramNumber,
    CurrentNumber,
    MidiOutNumber,
    CategorySearchType,
    LastOperatedController,
    Sum
};
} // namespace VoiceParam8

ORV_CMA_EXPORT extern const Param8Spec voiceParam8Spec[VoiceParam8::Sum];

// The rows of perfParam8Spec, by parameter index.
namespace PerfParam8 {
enum Index : uint16_t {
    BankSelectMSB,
    BankSelectLSB,
    ProgramNumber,
    CurrentNumber,
    MidiOutNumber,
    StoreCompareFlag,
    Sum
};
} // namespace PerfParam8

// Holds a sixth record beyond the five of the performance block.
ORV_CMA_EXPORT extern const Param8Spec perfParam8Spec[PerfParam8::Sum];

// The rows of multiParam8Spec, by parameter index.
namespace MultiParam8 {
enum Index : uint16_t {
    ProgramNumber,
    CurrentNumber,
    MidiOutNumber,
    SequencerPlayModeEnableFlag,
    SequencerPlayStop,
    CurrentTransmitChannel,
    Sum
};
} // namespace MultiParam8

ORV_CMA_EXPORT extern const Param8Spec multiParam8Spec[MultiParam8::Sum];

// The rows of demoParam8Spec, by parameter index.
namespace DemoParam8 {
enum Index : uint16_t { ProgramNumber, Sum };
} // namespace DemoParam8

ORV_CMA_EXPORT extern const Param8Spec demoParam8Spec[DemoParam8::Sum];

// The rows of masterParam8Spec, by parameter index.
namespace MasterParam8 {
enum Index : uint16_t {
    ProgramNumber,
    CurrentNumber,
    ModeEdit,
    BackupVoiceBankSelectMSB,
    BackupVoiceBankSelectLSB,
    BackupVoiceProgramNumber,
    BackupPerformanceBankSelectMSB,
    BackupPerformanceBankSelectLSB,
    BackupPerformanceProgramNumber,
    BackupMultiProgramNumber,
    Sum
};
} // namespace MasterParam8

ORV_CMA_EXPORT extern const Param8Spec masterParam8Spec[MasterParam8::Sum];

// The rows of remoteParam8Spec, by parameter index.
namespace RemoteParam8 {
enum Index : uint16_t { ControlTemplateNumber, CurrentTemplateStore, ModeEdit, ReflectFlag, Sum };
} // namespace RemoteParam8

ORV_CMA_EXPORT extern const Param8Spec remoteParam8Spec[RemoteParam8::Sum];

// The rows of utilityParam8Spec, by parameter index.
namespace UtilityParam8 {
enum Index : uint16_t {
    ModeEdit,
    QuickSetupNumber,
    N1394FunctionFlag,
    USBConnectionFlag,
    PowerOnModeTrigger,
    LoadCancelFlag,
    Sum
};
} // namespace UtilityParam8

ORV_CMA_EXPORT extern const Param8Spec utilityParam8Spec[UtilityParam8::Sum];

// The rows of systemParam8Spec, by parameter index.
namespace SystemParam8 {
enum Index : uint16_t {
    MuteSwitchADInputPart,
    MuteSwitchFenlinkInputPart,
    MuteSwitchFenlinkInputMainOutMonitor,
    MuteSwitchFenlinkInputAsgnOutMonitor,
    MuteSwitchDAC,
    MuteSwitchAnalog,
    ActiveFlag,
    PanelLockSwitch,
    ADInputSwitch,
    PerformanceControlSwitch,
    PartMuteSoloSelect,
    ClickBeat,
    AudioVolume,
    AudioPlaySwitch,
    Sum
};
} // namespace SystemParam8

ORV_CMA_EXPORT extern const Param8Spec systemParam8Spec[SystemParam8::Sum];

// The rows of hvmMonitorParam8Spec, by parameter index.
namespace HvmMonitorParam8 {
enum Index : uint16_t {
    Effect,
    Part,
    Block,
    Type,
    Switch,
    Value1,
    Value2,
    OutMeterAdjustmentValue,
    GRMeterAdjustmentValue,
    OutMeterOffsetValueForMasterFx,
    GRMeterOffsetValueForMasterFx,
    Sum
};
} // namespace HvmMonitorParam8

ORV_CMA_EXPORT extern const Param8Spec hvmMonitorParam8Spec[HvmMonitorParam8::Sum];

// The rows of hvmParam8Spec, by parameter index.
namespace HvmParam8 {
enum Index : uint16_t { GraphSel, MeterSel, VcePart, Sum };
} // namespace HvmParam8

ORV_CMA_EXPORT extern const Param8Spec hvmParam8Spec[HvmParam8::Sum];

// The rows of bypassParam8Spec, by parameter index.
namespace BypassParam8 {
enum Index : uint16_t { ReverbEffectOnOff, ChorusEffectOnOff, InsertionEffectOnOff, MasterEQOnOff, Sum };
} // namespace BypassParam8

ORV_CMA_EXPORT extern const Param8Spec bypassParam8Spec[BypassParam8::Sum];

// The rows of dialogResultParam8Spec, by parameter index.
namespace DialogResultParam8 {
enum Index : uint16_t { Execute, Sum };
} // namespace DialogResultParam8

ORV_CMA_EXPORT extern const Param8Spec dialogResultParam8Spec[DialogResultParam8::Sum];

// The rows of tempoParam8Spec, by parameter index.
namespace TempoParam8 {
enum Index : uint16_t { ExternalFlag, Sum };
} // namespace TempoParam8

ORV_CMA_EXPORT extern const Param8Spec tempoParam8Spec[TempoParam8::Sum];

// The rows of tempoParam16Spec, by parameter index.
namespace TempoParam16 {
enum Index : uint16_t { InternalTempo, Sum };
} // namespace TempoParam16

ORV_CMA_EXPORT extern const Param16Spec tempoParam16Spec[TempoParam16::Sum];

// The rows of favoriteParam8Spec, by parameter index.
namespace FavoriteParam8 {
enum Index : uint16_t { BankSelectMsb, BankSelectLsb, ProgramNumber, FavoriteFlag, Sum };
} // namespace FavoriteParam8

ORV_CMA_EXPORT extern const Param8Spec favoriteParam8Spec[FavoriteParam8::Sum];

} // namespace CMA_vst_kelta_keltb::ADD

namespace CMA_vst_kelta_keltb {

ORV_CMA_EXPORT extern const ValueNames LastOperatedControllerStrings;

} // namespace CMA_vst_kelta_keltb
