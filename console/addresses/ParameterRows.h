#pragma once

#include "model/cma/specs/AdditionalSpecTables.h"
#include "model/cma/specs/ArpeggioSpecTables.h"
#include "model/cma/specs/AudioInputPartParam8.h"
#include "model/cma/specs/EffectNodeSpecTables.h"
#include "model/cma/specs/MultiSpecTables.h"
#include "model/cma/specs/SystemSpecTables.h"
#include "model/cma/specs/VoiceSpecTables.h"
#include "model/cma/trees/EffectSpecs.h"

#include <array>
#include <cstdint>
#include <iterator>

// The parameters of each block of the memory-API address table: parameter
// number, parameter name and the index of its leaf in the block's node,
// named by the block's index enumeration. The table builder registers them;
// the address catalogue takes its parameter numbers from them.
namespace ConsoleAddresses_vst_kelta_keltb {

using namespace CMA_vst_kelta_keltb;

struct ParamRow {
    short param;
    const char* name;
    uint16_t leaf;
};

// The selection of an effect block (bank MSB, bank LSB, type, category,
// template), then the parameters of its type.
using EffectSelector = InsertionEffectSpec;

constexpr const char* effectParameterNames[] = {
    "kParameter1",  "kParameter2",  "kParameter3",  "kParameter4",  "kParameter5",  "kParameter6",  "kParameter7",
    "kParameter8",  "kParameter9",  "kParameter10", "kParameter11", "kParameter12", "kParameter13", "kParameter14",
    "kParameter15", "kParameter16", "kParameter17", "kParameter18", "kParameter19", "kParameter20", "kParameter21",
    "kParameter22", "kParameter23", "kParameter24", "kParameter25", "kParameter26", "kParameter27", "kParameter28",
    "kParameter29", "kParameter30", "kParameter31", "kParameter32"};

// An effect block of n parameters: 1 kTypeMsb, 2 kTypeLsb, 3 kTypeIndex (the
// type index), 4 kCategoryIndex, 5 kTemplateNumber, then kParameter1 to kParameter<n>.
template <int N> constexpr std::array<ParamRow, EffectSelector::SelectorSum + N> effectRows()
{
    static_assert(N <= static_cast<int>(std::size(effectParameterNames)));
    std::array<ParamRow, EffectSelector::SelectorSum + N> rows{{
        {1, "kTypeMsb", EffectSelector::Msb},
        {2, "kTypeLsb", EffectSelector::Lsb},
        {3, "kTypeIndex", EffectSelector::Type},
        {4, "kCategoryIndex", EffectSelector::Category},
        {5, "kTemplateNumber", EffectSelector::Preset},
    }};
    for (int n = 0; n < N; ++n) {
        uint16_t const leaf = static_cast<uint16_t>(EffectSelector::SelectorSum + n);
        rows[leaf] = {static_cast<short>(leaf + 1), effectParameterNames[n], leaf};
    }
    return rows;
}

// Reverb, chorus, master effect and the insertion blocks.
inline constexpr auto effectBlockParam16Rows = effectRows<16>();
// The voice's insertion effect.
inline constexpr auto voiceInsertionParam16Rows = effectRows<32>();

inline constexpr ParamRow systemParam8Rows[] = {
    {1, "kMasterVolume", SystemParam8::MasterVolume},
    {2, "kMasterNoteShift", SystemParam8::MasterNoteShift},
    {3, "kControllerReset", SystemParam8::ControllerReset},
    {4, "kLocalSwitch", SystemParam8::LocalSwitch},
    {5, "kBasicReceiveChannel", SystemParam8::BasicReceiveChannel},
    {6, "kBasicTransmitChannel", SystemParam8::KeyboardTransmitChannel},
    {7, "kAudioConnectionMode", SystemParam8::AudioConnectionMode},
    {8, "kDirectMonitorSwitchADInPart", SystemParam8::DirectMonitorSwitchADInPart},
    {9, "kDirectMonitorSwitchPart", SystemParam8::DirectMonitorSwitchPart},
    {10, "kReceiveTransmitBankSelect", SystemParam8::ReceiveTransmitBankSelect},
    {11, "kReceiveTransmitProgramChange", SystemParam8::ReceiveTransmitProgramChange},
    {12, "kPowerOnMode", SystemParam8::PowerOnMode},
    {13, "kRbControlNumber", SystemParam8::RBControlNumber},
    {14, "kFsAssign", SystemParam8::FSAssign},
    {15, "kAssign1ControlNumber", SystemParam8::Assign1ControlNumber},
    {16, "kAssign2ControlNumber", SystemParam8::Assign2ControlNumber},
    {17, "kBcControlNumber", SystemParam8::BCControlNumber},
    {18, "kFc1ControlNumber", SystemParam8::FC1ControlNumber},
    {19, "kFc2ControlNumber", SystemParam8::FC2ControlNumber},
    {20, "kAssignableSwitch1Assign", SystemParam8::AssignableSwitch1Assign},
    {21, "kAssignableSwitch2Assign", SystemParam8::AssignableSwitch2Assign},
    {22, "kDeviceNumber", SystemParam8::DeviceNumber},
};

inline constexpr ParamRow systemParam16Rows[] = {
    {1, "kMasterTune", SystemParam16::MasterTune},
};

inline constexpr ParamRow systemSeqParam8Rows[] = {
    {1, "kMidiSync", SystemSeqParam8::MidiSync},
    {2, "kMidiClockOut", SystemSeqParam8::MidiClockOut},
};

inline constexpr ParamRow systemVoicePartParam8Rows[] = {
    {1, "kChangeExecute", ADD::PartParam8::ProgramChangeFinish},
    {2, "kChangeTrigger", ADD::PartParam8::ProgramChangeBegins},
};

inline constexpr ParamRow systemQuickSetupRows[] = {
    {1, "kName", 0},
};

inline constexpr ParamRow systemQuickSetupParam8Rows[] = {
    {0, "kConfigNumberAudio", SystemQuickSetupParam8::ConfigNumberAudio},
    {1, "kConfigNumberMidi", SystemQuickSetupParam8::ConfigNumberMidi},
};

inline constexpr ParamRow assignableSwitchParam8Rows[] = {
    {1, "kSw1", ADD::PartParam8::AssignableSwitch1},
    {2, "kSw2", ADD::PartParam8::AssignableSwitch2},
};

inline constexpr ParamRow partSoloParam8Rows[] = {
    {1, "kCurrentSelectPart", ADD::CommonParam8::CurrentSelectPart},
    {2, "kSoloSwitch", ADD::CommonParam8::PartSoloSwitch},
};

inline constexpr ParamRow partMuteParam8Rows[] = {
    {1, "kMuteSwitch", ADD::PartParam8::PartMuteSwitch},
};

inline constexpr ParamRow multiCommonParam8Rows[] = {
    {3, "kKnobFunctionSelect1", MultiCommonParam8::KnobFunctionSelect1},
    {4, "kKnobFunctionSelect2", MultiCommonParam8::KnobFunctionSelect2},
    {30, "kAnalogInsertionConnectType", MultiCommonParam8::ADInputInsertionConnectType},
};

inline constexpr ParamRow multiReverbParam8Rows[] = {
    {1, "kReturn", EffectReverbParam8::ReverbReturn},
    {2, "kPan", EffectReverbParam8::ReverbPan},
};

inline constexpr ParamRow multiChorusParam8Rows[] = {
    {1, "kReturn", EffectChorusParam8::ChorusReturn},
    {2, "kPan", EffectChorusParam8::ChorusPan},
    {3, "kSendToReverb", EffectChorusParam8::ChorusToReverb},
};

inline constexpr ParamRow multiMasterEqParam8Rows[] = {
    {1, "kEqGain1", MasterEqParam8::EQLowGain},
    {2, "kEqFrequency1", MasterEqParam8::EQLowFrequency},
    {3, "kEqQ1", MasterEqParam8::EQLowQ},
    {4, "kEqShape1", MasterEqParam8::EQLowShape},
    {5, "kEqGain2", MasterEqParam8::EQLowMidGain},
    {6, "kEqFrequency2", MasterEqParam8::EQLowMidFrequency},
    {7, "kEqQ2", MasterEqParam8::EQLowMidQ},
    {8, "kEqShape2", MasterEqParam8::EQLowMidShape},
    {9, "kEqGain3", MasterEqParam8::EQMidGain},
    {10, "kEqFrequency3", MasterEqParam8::EQMidFrequency},
    {11, "kEqQ3", MasterEqParam8::EQMidQ},
    {12, "kEqGain4", MasterEqParam8::EQHighMidGain},
    {13, "kEqFrequency4", MasterEqParam8::EQHighMidFrequency},
    {14, "kEqQ4", MasterEqParam8::EQHighMidQ},
    {15, "kEqGain5", MasterEqParam8::EQHighGain},
    {16, "kEqFrequency5", MasterEqParam8::EQHighFrequency},
    {17, "kEqQ5", MasterEqParam8::EQHighQ},
    {18, "kEqShape5", MasterEqParam8::EQHighShape},
};

inline constexpr ParamRow multiMasterEffectParam8Rows[] = {
    {1, "kOnOff", EffectMasterParam8::MasterEffectOnOff},
};

inline constexpr ParamRow multiPartVoiceRows[] = {
    {1, "kBankSelectMsb", MultiPartVoice::BankSelectMsb},
    {2, "kBankSelectLsb", MultiPartVoice::BankSelectLsb},
    {3, "kProgramNumber", MultiPartVoice::ProgramNumber},
};

inline constexpr ParamRow multiPartEqParam8Rows[] = {
    {1, "kEqLowFrequency", MultiPartEqParam8::EQLowFrequency},
    {2, "kEqLowGain", MultiPartEqParam8::EQLowGain},
    {3, "kEqMidFrequency", MultiPartEqParam8::EQMidFrequency},
    {4, "kEqMidGain", MultiPartEqParam8::EQMidGain},
    {5, "kEqMidResonance", MultiPartEqParam8::EQMidQ},
    {6, "kEqHighFrequency", MultiPartEqParam8::EQHighFrequency},
    {7, "kEqHighGain", MultiPartEqParam8::EQHighGain},
};

inline constexpr ParamRow multiPartParam8Rows[] = {
    {1, "kPartSwitch", MultiPartParam8::PartSwitch},
    {2, "kReceiveChannel", MultiPartParam8::ReceiveChannel},
    {3, "kPartMode", MultiPartParam8::PartMode},
    {4, "kVelocityLimitLow", MultiPartParam8::VelocityLimitLow},
    {5, "kVelocityLimitHigh", MultiPartParam8::VelocityLimitHigh},
    {6, "kNoteLimitLow", MultiPartParam8::NoteLimitLow},
    {7, "kNoteLimitHigh", MultiPartParam8::NoteLimitHigh},
    {8, "kPitchBendRangeUpper", MultiPartParam8::PitchBendRangeUpper},
    {9, "kPitchBendRangeLower", MultiPartParam8::PitchBendRangeLower},
    {10, "kVelocitySenseDepth", MultiPartParam8::VelocitySenseDepth},
    {11, "kVelocitySenseOffset", MultiPartParam8::VelocitySenseOffset},
    {12, "kVolume", MultiPartParam8::Volume},
    {13, "kPan", MultiPartParam8::Pan},
    {14, "kDetune", MultiPartParam8::Detune},
    {15, "kReverbSend", MultiPartParam8::ReverbSend},
    {16, "kChorusSend", MultiPartParam8::ChorusSend},
    {17, "kDryLevel", MultiPartParam8::DryLevel},
    {18, "kNoteShift", MultiPartParam8::NoteShift},
    {19, "kVoiceToArpTypeSwitch", MultiPartParam8::ParamWithVoice},
    {20, "kArpTypeToVoiceSwitch", MultiPartParam8::VoiceWithARP},
    {21, "kPortamentoSwitch", MultiPartParam8::PortamentoSwitch},
    {22, "kPortamentoTime", MultiPartParam8::PortamentoTime},
    {23, "kPortamentoMode", MultiPartParam8::PortamentoMode},
    {24, "kOutputSelect", MultiPartParam8::USBAudioOutputSelect},
    {25, "kReceiveControlChange", MultiPartParam8::ReceiveControlChange},
    {26, "kReceiveBankSelect", MultiPartParam8::ReceiveBankSelect},
    {27, "kReceiveProgramChange", MultiPartParam8::ReceiveProgramChange},
    {28, "kReceiveAt", MultiPartParam8::ReceiveChAfterTouch},
    {29, "kReceivePb", MultiPartParam8::ReceivePitchBend},
    {30, "kReceiveVolumeExpression", MultiPartParam8::ReceiveVolumeExpression},
    {31, "kReceivePan", MultiPartParam8::ReceivePan},
    {32, "kReceiveSustainSostenute", MultiPartParam8::ReceiveSustain},
    {33, "kReceiveMw", MultiPartParam8::ReceiveModulationWheel},
    {34, "kReceiveFc1", MultiPartParam8::ReceiveFootController1},
    {35, "kReceiveFc2", MultiPartParam8::ReceiveFootController2},
    {36, "kReceiveFs", MultiPartParam8::ReceiveFootSwitch},
    {37, "kReceiveBc", MultiPartParam8::ReceiveBreathController},
    {38, "kReceiveRb", MultiPartParam8::ReceiveRibbonController},
    {39, "kReceiveAssignableKnob1", MultiPartParam8::ReceiveAssign1},
    {40, "kReceiveAssignableKnob2", MultiPartParam8::ReceiveAssign2},
    {41, "kReceiveAssignableSwitch1", MultiPartParam8::ReceiveAFunction1},
    {42, "kReceiveAssignableSwitch2", MultiPartParam8::ReceiveAFunction2},
    {43, "kVoicePanOnOff", MultiPartParam8::VoiceElementPan},
    {44, "kAegAttackTime", MultiPartParam8::AEGAttackTime},
    {45, "kAegDecayTime", MultiPartParam8::AEGDecayTime},
    {46, "kAegSustainLevel", MultiPartParam8::AEGSustainLevel},
    {47, "kAegReleaseTime", MultiPartParam8::AEGReleaseTime},
    {48, "kFegAttackTime", MultiPartParam8::FEGAttackTime},
    {49, "kFegDecayTime", MultiPartParam8::FEGDecayTime},
    {50, "kFegSustainLevel", MultiPartParam8::FEGSustainLevel},
    {51, "kFegReleaseTime", MultiPartParam8::FEGReleaseTime},
    {52, "kFegDepth", MultiPartParam8::FEGDepth},
    {53, "kFilterCutoffFrequency", MultiPartParam8::FilterCutoffFrequency},
    {54, "kFilterResonanceWidth", MultiPartParam8::FilterResonanceWidth},
    {55, "kInsertionSwitch", MultiPartParam8::InsertionSwitch},
    {56, "kAssignableKnob1Value", MultiPartParam8::AssignableKnob1Value},
    {57, "kAssignableKnob2Value", MultiPartParam8::AssignableKnob2Value},
};

inline constexpr ParamRow multiAudioInputPartParam8Rows[] = {
    {1, "kMode", AudioInputPartParam8::Mode},
    {2, "kVolume", AudioInputPartParam8::Volume},
    {3, "kPan", AudioInputPartParam8::Pan},
    {4, "kReverbSend", AudioInputPartParam8::ReverbSend},
    {5, "kChorusSend", AudioInputPartParam8::ChorusSend},
    {6, "kDryLevel", AudioInputPartParam8::DryLevel},
    {7, "kOutputSelect", AudioInputPartParam8::USBAudioOutputSelect},
    {8, "kInsertionSwitch", AudioInputPartParam8::InsertionSwitch},
};

inline constexpr ParamRow arpeggioCommonParam8Rows[] = {
    {1, "kSwitch", ArpeggioCommonParam8::Switch},
    {2, "kSynchroQuantizeValue", ArpeggioCommonParam8::SynchroQuantizeValue},
    {3, "kQuantizeStrengthOffset", ArpeggioCommonParam8::QuantizeStrengthOffset},
    {4, "kGateTimeRateOffset", ArpeggioCommonParam8::GateTimeRateOffset},
    {5, "kVelocityRateOffset", ArpeggioCommonParam8::VelocityRateOffset},
    {6, "kSwingOffset", ArpeggioCommonParam8::SwingOffset},
    {7, "kIndex", ArpeggioCommonParam8::Select},
};

inline constexpr ParamRow arpeggioCommonParam16Rows[] = {
    {1, "kTempo", ArpeggioCommonParam16::Tempo},
};

inline constexpr ParamRow arpeggioPartParam8Rows[] = {
    {1, "kSwitch", ArpeggioPartParam8::Switch},
    {2, "kMidiOutSwitch", ArpeggioPartParam8::MidiOutSwitch},
    {3, "kMidiOutChannel", ArpeggioPartParam8::MidiOutChannel},
    {4, "kLoop", ArpeggioPartParam8::Loop},
    {5, "kHold", ArpeggioPartParam8::Hold},
    {6, "kUnitMultiply", ArpeggioPartParam8::UnitMultiply},
    {7, "kNoteLimitLow", ArpeggioPartParam8::NoteLimitLow},
    {8, "kNoteLimitHigh", ArpeggioPartParam8::NoteLimitHigh},
    {9, "kVelocityLimitLow", ArpeggioPartParam8::VelocityLimitLow},
    {10, "kVelocityLimitHigh", ArpeggioPartParam8::VelocityLimitHigh},
    {11, "kKeyMode", ArpeggioPartParam8::KeyMode},
    {12, "kVelocityMode", ArpeggioPartParam8::VelocityMode},
    {13, "kChangeTiming", ArpeggioPartParam8::ChangeTiming},
    {14, "kQuantizeValue", ArpeggioPartParam8::QuantizeValue},
    {15, "kQuantizeStrength", ArpeggioPartParam8::QuantizeStrength},
    {16, "kVelocityRate", ArpeggioPartParam8::VelocityRate},
    {17, "kGateTimeRate", ArpeggioPartParam8::GateTimeRate},
    {18, "kSwing", ArpeggioPartParam8::Swing},
    {19, "kOctaveRange", ArpeggioPartParam8::OctaveRange},
    {20, "kOutputOctaveShift", ArpeggioPartParam8::OutputOctaveShift},
    {21, "kAccentVelocityThreashold", ArpeggioPartParam8::AccentVelocityThreshold},
    {22, "kAccentStartQuantize", ArpeggioPartParam8::AccentStartQuantize},
    {23, "kTriggerMode", ArpeggioPartParam8::TriggerMode},
    {24, "kRandomSfx", ArpeggioPartParam8::RandomSFX},
    {25, "kRandomSfxKeyonControl", ArpeggioPartParam8::RandomSFXKeyOnControl},
    {26, "kRandomSfxVelocityOffset", ArpeggioPartParam8::RandomSFXVelocityOffset},
    {27, "kAssignVelocityRateOffsetSf1", ArpeggioPartParam8::VelocityRateOffsetARP1},
    {28, "kAssignGateTimeRateOffsetSf1", ArpeggioPartParam8::GateTimeRateOffsetARP1},
    {29, "kAssignVelocityRateOffsetSf2", ArpeggioPartParam8::VelocityRateOffsetARP2},
    {30, "kAssignGateTimeRateOffsetSf2", ArpeggioPartParam8::GateTimeRateOffsetARP2},
    {31, "kAssignVelocityRateOffsetSf3", ArpeggioPartParam8::VelocityRateOffsetARP3},
    {32, "kAssignGateTimeRateOffsetSf3", ArpeggioPartParam8::GateTimeRateOffsetARP3},
    {33, "kAssignVelocityRateOffsetSf4", ArpeggioPartParam8::VelocityRateOffsetARP4},
    {34, "kAssignGateTimeRateOffsetSf4", ArpeggioPartParam8::GateTimeRateOffsetARP4},
    {35, "kAssignVelocityRateOffsetSf5", ArpeggioPartParam8::VelocityRateOffsetARP5},
    {36, "kAssignGateTimeRateOffsetSf5", ArpeggioPartParam8::GateTimeRateOffsetARP5},
    {37, "kAssignVelocityRateOffsetSf6", ArpeggioPartParam8::VelocityRateOffsetARP6},
    {38, "kAssignGateTimeRateOffsetSf6", ArpeggioPartParam8::GateTimeRateOffsetARP6},
    {39, "kNoteMute", ArpeggioPartParam8::ARPNoteMute},
    {40, "kFixedSdBd", ArpeggioPartParam8::ARPFixedSDBD},
};

inline constexpr ParamRow arpeggioPartParam16Rows[] = {
    {1, "kAssignTypeSf1", ArpeggioPartParam16::AssignTypeSF1},
    {2, "kAssignTypeSf2", ArpeggioPartParam16::AssignTypeSF2},
    {3, "kAssignTypeSf3", ArpeggioPartParam16::AssignTypeSF3},
    {4, "kAssignTypeSf4", ArpeggioPartParam16::AssignTypeSF4},
    {5, "kAssignTypeSf5", ArpeggioPartParam16::AssignTypeSF5},
    {6, "kAssignTypeSf6", ArpeggioPartParam16::AssignTypeSF6},
};

inline constexpr ParamRow arpeggioCommonFlagParam8Rows[] = {
    {1, "kReflect", ArpeggioCommonFlagParam8::Reflect},
    {2, "kCounter", ArpeggioCommonFlagParam8::Counter},
};

inline constexpr ParamRow arpeggioPartFlagParam8Rows[] = {
    {1, "kNext", ArpeggioPartFlagParam8::Next},
    {2, "kHoldOffMode", ArpeggioPartFlagParam8::HoldOffMode},
};

inline constexpr ParamRow voiceCommonRows[] = {
    {1, "kName", 0},
    {2, "kType", 0},
};

inline constexpr ParamRow voiceCommonParam8Rows[] = {
    {1, "kVoiceCategory1Main", VoiceCommonParam8::VoiceCategoryMain},
    {2, "kVoiceCategory1Sub", VoiceCommonParam8::VoiceCategorySub},
    {3, "kKnobFunctionSelect1", VoiceCommonParam8::KnobFunctionSelect1},
    {4, "kKnobFunctionSelect2", VoiceCommonParam8::KnobFunctionSelect2},
    {5, "kPan", VoiceCommonParam8::Pan},
    {6, "kAegAttackTime", VoiceCommonParam8::AEGAttackTime},
    {7, "kAegDecayTime", VoiceCommonParam8::AEGDecayTime},
    {8, "kAegSustainLevel", VoiceCommonParam8::AEGSustainLevel},
    {9, "kAegReleaseTime", VoiceCommonParam8::AEGReleaseTime},
    {10, "kFegAttackTime", VoiceCommonParam8::FEGAttackTime},
    {11, "kFegDecayTime", VoiceCommonParam8::FEGDecayTime},
    {12, "kFegReleaseTime", VoiceCommonParam8::FEGReleaseTime},
    {13, "kFegDepth", VoiceCommonParam8::FEGDepth},
    {14, "kCutoffFrequency", VoiceCommonParam8::CutoffFrequency},
    {15, "kResonance", VoiceCommonParam8::Resonance},
    {16, "kAssignableKnob1Value", VoiceCommonParam8::AssignableKnob1Value},
    {17, "kAssignableKnob2Value", VoiceCommonParam8::AssignableKnob2Value},
    {20, "kNumberOfElement", VoiceCommonParam8::NumberOfElement},
    {21, "kVolume", VoiceCommonParam8::Volume},
    {22, "kKeyAssignMode", VoiceCommonParam8::SameNoteNumberKeyOnAssign},
    {23, "kMonoPolyMode", VoiceCommonParam8::MonoPolyMode},
    {24, "kMicroTuningScale", VoiceCommonParam8::MicroTuningScale},
    {25, "kMicroTuningRoot", VoiceCommonParam8::MicroTuningRoot},
    {26, "kPitchBendRangeUpper", VoiceCommonParam8::PitchBendRangeUpper},
    {27, "kPitchBendRangeLower", VoiceCommonParam8::PitchBendRangeLower},
    {28, "kPortamentoMode", VoiceCommonParam8::PortamentoMode},
    {29, "kPortamentoSwitch", VoiceCommonParam8::PortamentoSwitch},
    {30, "kPortamentoTime", VoiceCommonParam8::PortamentoTime},
    {31, "kPortamentoTimeMode", VoiceCommonParam8::PortamentoTimeMode},
    {32, "kLegatoSlope", VoiceCommonParam8::LegatoSlope},
    {33, "kReverbSend", VoiceCommonParam8::ReverbSend},
    {34, "kChorusSend", VoiceCommonParam8::ChorusSend},
    {35, "kInsEfReverbSendLevel", VoiceCommonParam8::InsEFReverbSendLevel},
    {36, "kInsEfChorusSendLevel", VoiceCommonParam8::InsEFChorusSendLevel},
    {37, "kControllerSet1Source", VoiceCommonParam8::ControllerSet1Source},
    {38, "kControllerSet1Destination", VoiceCommonParam8::ControllerSet1Destination},
    {39, "kControllerSet1Depth", VoiceCommonParam8::ControllerSet1Depth},
    {40, "kControllerSet2Source", VoiceCommonParam8::ControllerSet2Source},
    {41, "kControllerSet2Destination", VoiceCommonParam8::ControllerSet2Destination},
    {42, "kControllerSet2Depth", VoiceCommonParam8::ControllerSet2Depth},
    {43, "kControllerSet3Source", VoiceCommonParam8::ControllerSet3Source},
    {44, "kControllerSet3Destination", VoiceCommonParam8::ControllerSet3Destination},
    {45, "kControllerSet3Depth", VoiceCommonParam8::ControllerSet3Depth},
    {46, "kControllerSet4Source", VoiceCommonParam8::ControllerSet4Source},
    {47, "kControllerSet4Destination", VoiceCommonParam8::ControllerSet4Destination},
    {48, "kControllerSet4Depth", VoiceCommonParam8::ControllerSet4Depth},
    {49, "kControllerSet5Source", VoiceCommonParam8::ControllerSet5Source},
    {50, "kControllerSet5Destination", VoiceCommonParam8::ControllerSet5Destination},
    {51, "kControllerSet5Depth", VoiceCommonParam8::ControllerSet5Depth},
    {52, "kControllerSet6Source", VoiceCommonParam8::ControllerSet6Source},
    {53, "kControllerSet6Destination", VoiceCommonParam8::ControllerSet6Destination},
    {54, "kControllerSet6Depth", VoiceCommonParam8::ControllerSet6Depth},
    {55, "kLfoPhase", VoiceCommonParam8::LFOPhase},
    {56, "kLfoWave", VoiceCommonParam8::LFOWave},
    {57, "kLfoSpeed", VoiceCommonParam8::LFOSpeed},
    {58, "kLfoTempoSpeed", VoiceCommonParam8::LFOTempoSpeed},
    {59, "kLfoTempoSync", VoiceCommonParam8::LFOTempoSync},
    {60, "kLfoDelayTime", VoiceCommonParam8::LFODelayTime},
    {61, "kLfoFadeInTime", VoiceCommonParam8::LFOFadeInTime},
    {62, "kLfoHoldTime", VoiceCommonParam8::LFOHoldTime},
    {63, "kLfoFadeOutTime", VoiceCommonParam8::LFOFadeOutTime},
    {64, "kLfoKeyOnReset", VoiceCommonParam8::LFOKeyOnReset},
    {65, "kLfoPlayMode", VoiceCommonParam8::LFOPlayMode},
    {66, "kLfoBox1Destination", VoiceCommonParam8::LFOSet1Destination},
    {67, "kLfoBox1Depth", VoiceCommonParam8::LFOSet1Depth},
    {68, "kLfoBox2Destination", VoiceCommonParam8::LFOSet2Destination},
    {69, "kLfoBox2Depth", VoiceCommonParam8::LFOSet2Depth},
    {70, "kLfoBox3Destination", VoiceCommonParam8::LFOSet3Destination},
    {71, "kLfoBox3Depth", VoiceCommonParam8::LFOSet3Depth},
    {72, "kUserWaveTotalStep", VoiceCommonParam8::UserLFOCycle},
    {73, "kUserWaveSlope", VoiceCommonParam8::UserLFOSlope},
    {74, "kUserWaveStepValue1", VoiceCommonParam8::UserLFOStepValue1},
    {75, "kUserWaveStepValue2", VoiceCommonParam8::UserLFOStepValue2},
    {76, "kUserWaveStepValue3", VoiceCommonParam8::UserLFOStepValue3},
    {77, "kUserWaveStepValue4", VoiceCommonParam8::UserLFOStepValue4},
    {78, "kUserWaveStepValue5", VoiceCommonParam8::UserLFOStepValue5},
    {79, "kUserWaveStepValue6", VoiceCommonParam8::UserLFOStepValue6},
    {80, "kUserWaveStepValue7", VoiceCommonParam8::UserLFOStepValue7},
    {81, "kUserWaveStepValue8", VoiceCommonParam8::UserLFOStepValue8},
    {82, "kUserWaveStepValue9", VoiceCommonParam8::UserLFOStepValue9},
    {83, "kUserWaveStepValue10", VoiceCommonParam8::UserLFOStepValue10},
    {84, "kUserWaveStepValue11", VoiceCommonParam8::UserLFOStepValue11},
    {85, "kUserWaveStepValue12", VoiceCommonParam8::UserLFOStepValue12},
    {86, "kUserWaveStepValue13", VoiceCommonParam8::UserLFOStepValue13},
    {87, "kUserWaveStepValue14", VoiceCommonParam8::UserLFOStepValue14},
    {88, "kUserWaveStepValue15", VoiceCommonParam8::UserLFOStepValue15},
    {89, "kUserWaveStepValue16", VoiceCommonParam8::UserLFOStepValue16},
    {90, "kLfoRandomSpeedDepth", VoiceCommonParam8::LFORandomSpeedDepth},
};

inline constexpr ParamRow voiceInsertionParam8Rows[] = {
    {1, "kConnectType", VoiceEffectInsertionParam8::InsertionConnectType},
};

inline constexpr ParamRow voiceElementParam8Rows[] = {
    {1, "kElementAssign", VoiceElementParam8::ElementSwitch},
    {2, "kWaveSelect", VoiceElementParam8::WaveSelect},
    {3, "kElementGroupNumber", VoiceElementParam8::ElementGroupNumber},
    {4, "kReciveNoteOff", VoiceElementParam8::RcvNoteOff},
    {5, "kKeyAssignMode", VoiceElementParam8::KeyAssign},
    {6, "kAlternateGroup", VoiceElementParam8::AlternateGroup},
    {7, "kPan", VoiceElementParam8::Pan},
    {8, "kRandomPanDepth", VoiceElementParam8::RandomPanDepth},
    {9, "kAlternatePanDepth", VoiceElementParam8::AlternatePanDepth},
    {10, "kScalingPanDepth", VoiceElementParam8::ScalingPanDepth},
    {11, "kSaMode", VoiceElementParam8::TesselControl},
    {12, "kNoteLimitLow", VoiceElementParam8::NoteLimitLow},
    {13, "kNoteLimitHigh", VoiceElementParam8::NoteLimitHigh},
    {14, "kVelocityLimitLow", VoiceElementParam8::VelocityLimitLow},
    {15, "kVelocityLimitHigh", VoiceElementParam8::VelocityLimitHigh},
    {16, "kVelocityCrossFade", VoiceElementParam8::VelocityCrossFade},
    {17, "kKeyOnDelay", VoiceElementParam8::KeyOnDelay},
    {18, "kKeyOnDelayTempoSync", VoiceElementParam8::TempoSync},
    {19, "kReverbSendLevel", VoiceElementParam8::ElementReverbSendLevel},
    {20, "kChorusSendLevel", VoiceElementParam8::ElementChorusSendLevel},
    {21, "kInsertionEffectSwitch", VoiceElementParam8::InsertionEffectSwitch},
    {22, "kOutputSelect", VoiceElementParam8::USBAudioOutputSelect},
    {23, "kControlBox1Sw", VoiceElementParam8::ControllerSet1ElementSw},
    {24, "kControlBox2Sw", VoiceElementParam8::ControllerSet2ElementSw},
    {25, "kControlBox3Sw", VoiceElementParam8::ControllerSet3ElementSw},
    {26, "kControlBox4Sw", VoiceElementParam8::ControllerSet4ElementSw},
    {27, "kControlBox5Sw", VoiceElementParam8::ControllerSet5ElementSw},
    {28, "kControlBox6Sw", VoiceElementParam8::ControllerSet6ElementSw},
    {29, "kLfoBox1Sw", VoiceElementParam8::LFOSet1ElementSw},
    {30, "kLfoBox2Sw", VoiceElementParam8::LFOSet2ElementSw},
    {31, "kLfoBox3Sw", VoiceElementParam8::LFOSet3ElementSw},
    {32, "kKeyOnDelayTempo", VoiceElementParam8::KeyOnDelayTempo},
    {33, "kHalfDamperSwitch", VoiceElementParam8::HalfDamperSwitch},
    {34, "kElementLevel", VoiceElementParam8::ElementLevel},
    {35, "kLevelVelocitySnesitivity", VoiceElementParam8::LevelVelocitySensitivity},
    {36, "kLevelVelocityOffset", VoiceElementParam8::LevelVelocityOffset},
    {37, "kLevelSensKeyCurve", VoiceElementParam8::LevelSensKeyCurve},
    {38, "kAegAttackTime", VoiceElementParam8::AEGAttackTime},
    {39, "kAegDecay1Time", VoiceElementParam8::AEGDecay1Time},
    {40, "kAegDecay2Time", VoiceElementParam8::AEGDecay2Time},
    {41, "kAegSustainTime", VoiceElementParam8::AEGSustainTime},
    {42, "kAegReleaseTime", VoiceElementParam8::AEGReleaseTime},
    {43, "kAegInitLevel", VoiceElementParam8::AEGInitLevel},
    {44, "kAegAttackLevel", VoiceElementParam8::AEGAttackLevel},
    {45, "kAegDecay1Level", VoiceElementParam8::AEGDecay1Level},
    {46, "kAegDecay2Level", VoiceElementParam8::AEGDecay2Level},
    {47, "kAegTimeVelocitySegment", VoiceElementParam8::AEGTimeVelocitySegment},
    {48, "kAegTimeVelocitySensitivity", VoiceElementParam8::AEGTimeVelocitySensitivity},
    {49, "kAegTimeKeyFollowSensitivity", VoiceElementParam8::AEGTimeKeyFollowSensitivity},
    {50, "kAegTimeKeyFollowCenterNote", VoiceElementParam8::AEGTimeKeyFollowCenterNode},
    {51, "kAegTimeKeyFollowAdjustment", VoiceElementParam8::AEGTimeKeyFollowAdjustment},
    {52, "kLevelScalingBreakPoint1", VoiceElementParam8::LevelScalingBreakPoint1},
    {53, "kLevelScalingBreakPoint2", VoiceElementParam8::LevelScalingBreakPoint2},
    {54, "kLevelScalingBreakPoint3", VoiceElementParam8::LevelScalingBreakPoint3},
    {55, "kLevelScalingBreakPoint4", VoiceElementParam8::LevelScalingBreakPoint4},
    {56, "kLevelScalingOffset1", VoiceElementParam8::LevelScalingOffset1},
    {57, "kLevelScalingOffset2", VoiceElementParam8::LevelScalingOffset2},
    {58, "kLevelScalingOffset3", VoiceElementParam8::LevelScalingOffset3},
    {59, "kLevelScalingOffset4", VoiceElementParam8::LevelScalingOffset4},
    {60, "kLevelKeyFollowSensitivity", VoiceElementParam8::LevelKeyFollowSensitivity},
    {61, "kCoarseTune", VoiceElementParam8::CoarseTune},
    {62, "kFineTune", VoiceElementParam8::FineTune},
    {63, "kPitchVelocitySensitivity", VoiceElementParam8::PitchVelocitySensitivity},
    {64, "kRandomPitchDepth", VoiceElementParam8::RandomPitchDepth},
    {65, "kPitchKeyFollowSensitivity", VoiceElementParam8::PitchKeyFollowSensitivity},
    {66, "kPitchKeyFollowCenterNote", VoiceElementParam8::PitchKeyFollowCenterKey},
    {67, "kPitchFineScalingSensitivity", VoiceElementParam8::PitchFineScalingSensitivity},
    {68, "kPegHoldTime", VoiceElementParam8::PEGHoldTime},
    {69, "kPegAttackTime", VoiceElementParam8::PEGAttackTime},
    {70, "kPegDecay1Time", VoiceElementParam8::PEGDecay1Time},
    {71, "kPegDecay2Time", VoiceElementParam8::PEGDecay2Time},
    {72, "kPegReleaseTime", VoiceElementParam8::PEGReleaseTime},
    {73, "kPegHoldLevel", VoiceElementParam8::PEGHoldLevel},
    {74, "kPegAttackLevel", VoiceElementParam8::PEGAttackLevel},
    {75, "kPegDecay1Level", VoiceElementParam8::PEGDecay1Level},
    {76, "kPegDecay2Level", VoiceElementParam8::PEGDecay2Level},
    {77, "kPegReleaseLevel", VoiceElementParam8::PEGReleaseLevel},
    {78, "kPegDepth", VoiceElementParam8::PEGDepth},
    {79, "kPegTimeVelocitySegment", VoiceElementParam8::PEGTimeVelocitySegment},
    {80, "kPegTimeVelocitySensitivity", VoiceElementParam8::PEGTimeVelocitySensitivity},
    {81, "kPegLevelVelocitySensitivity", VoiceElementParam8::PEGLevelVelocitySensitivity},
    {82, "kPegLevelSensVelocityCurve", VoiceElementParam8::PEGLevelSensVelocityCurve},
    {83, "kPegTimeKeyFollowSensitivity", VoiceElementParam8::PEGTimeKeyFollowSensitivity},
    {84, "kPegTimeKeyFollowCenterNote", VoiceElementParam8::PEGTimeKeyFollowCenterKey},
    {85, "kFilterType", VoiceElementParam8::FilterType},
    {86, "kFilterCutoffFrequency", VoiceElementParam8::FilterCutoffFrequency},
    {87, "kFilterCutoffVelocitySensitivity", VoiceElementParam8::FilterCutoffVelocitySensitivity},
    {88, "kFilterResonance", VoiceElementParam8::FilterResonanceWidthBand},
    {89, "kFilterResonanceVelocitySensitivity", VoiceElementParam8::FilterResonanceVelocitySensitivity},
    {90, "kHpfCutoffFrequency", VoiceElementParam8::HPFCutoffFrequency},
    {91, "kDistance", VoiceElementParam8::Distance},
    {92, "kFilterGain", VoiceElementParam8::FilterGain},
    {93, "kFegHoldTime", VoiceElementParam8::FEGHoldTime},
    {94, "kFegAttackTime", VoiceElementParam8::FEGAttackTime},
    {95, "kFegDecay1Time", VoiceElementParam8::FEGDecay1Time},
    {96, "kFegDecay2Time", VoiceElementParam8::FEGDecay2Time},
    {97, "kFegReleaseTime", VoiceElementParam8::FEGReleaseTime},
    {98, "kFegHoldLevel", VoiceElementParam8::FEGHoldLevel},
    {99, "kFegAttackLevel", VoiceElementParam8::FEGAttackLevel},
    {100, "kFegDecay1Level", VoiceElementParam8::FEGDecay1Level},
    {101, "kFegDecay2Level", VoiceElementParam8::FEGDecay2Level},
    {102, "kFegReleaseLevel", VoiceElementParam8::FEGReleaseLevel},
    {103, "kFegDepth", VoiceElementParam8::FEGDepth},
    {104, "kFegTimeVelocitySegment", VoiceElementParam8::FEGTimeVelocitySegment},
    {105, "kFegTimeVelocitySensitivity", VoiceElementParam8::FEGTimeVelocitySensitivity},
    {106, "kFegLevelVelocitySensitivity", VoiceElementParam8::FEGLevelVelocitySensitivity},
    {107, "kFegLevelVelocityCurbe", VoiceElementParam8::FEGLevelVelocityCurve},
    {108, "kFegTimeKeyFollowSensitivity", VoiceElementParam8::FEGTimeKeyFollowSensitivity},
    {109, "kFegTimeKeyFollowCenterNote", VoiceElementParam8::FEGTimeKeyFollowCenterKey},
    {110, "kFilterCutoffScalingBreakPoint1", VoiceElementParam8::FilterCutoffScalingBreakPoint1},
    {111, "kFilterCutoffScalingBreakPoint2", VoiceElementParam8::FilterCutoffScalingBreakPoint2},
    {112, "kFilterCutoffScalingBreakPoint3", VoiceElementParam8::FilterCutoffScalingBreakPoint3},
    {113, "kFilterCutoffScalingBreakPoint4", VoiceElementParam8::FilterCutoffScalingBreakPoint4},
    {114, "kFilterCutoffScalingOffset1", VoiceElementParam8::FilterCutoffScalingOffset1},
    {115, "kFilterCutoffScalingOffset2", VoiceElementParam8::FilterCutoffScalingOffset2},
    {116, "kFilterCutoffScalingOffset3", VoiceElementParam8::FilterCutoffScalingOffset3},
    {117, "kFilterCutoffScalingOffset4", VoiceElementParam8::FilterCutoffScalingOffset4},
    {118, "kFilterCutoffKeyFollowSensitivity", VoiceElementParam8::FilterCutoffKeyFollowSensitivity},
    {119, "kHpfCutoffKeyFollowSensitivity", VoiceElementParam8::HPFCutoffKeyFollowSensitivity},
    {120, "kEqType", VoiceElementParam8::EQType},
    {121, "kEqResonance", VoiceElementParam8::EQQ},
    {122, "kEq1Frequency", VoiceElementParam8::EQLowFrequency},
    {123, "kEq1Gain", VoiceElementParam8::EQLowGain},
    {124, "kEq2Frequency", VoiceElementParam8::EQHighFrequency},
    {125, "kEq2Gain", VoiceElementParam8::EQHighGain},
    {126, "kLfoWave", VoiceElementParam8::LFOWave},
    {127, "kLfoKeyOnSync", VoiceElementParam8::LFOKeyOnSync},
    {128, "kLfoKeyOnDelayTime", VoiceElementParam8::LFOKeyOnDelayTime},
    {129, "kLfoSpeed", VoiceElementParam8::LFOSpeed},
    {130, "kLfoAmodDepth", VoiceElementParam8::LFOAModDepth},
    {131, "kLfoPmodDepth", VoiceElementParam8::LFOPModDepth},
    {132, "kLfoFmodDepth", VoiceElementParam8::LFOFModDepth},
    {133, "kLfoFadeInTime", VoiceElementParam8::LFOFadeInTime},
    {134, "kCommonLfoPhaseOffset", VoiceElementParam8::LFOPhaseOffset},
    {135, "kCommonLfoBox1DepthRatio", VoiceElementParam8::LFOSet1DepthOffset},
    {136, "kCommonLfoBox2DepthRatio", VoiceElementParam8::LFOSet2DepthOffset},
    {137, "kCommonLfoBox3DepthRatio", VoiceElementParam8::LFOSet3DepthOffset},
};

inline constexpr ParamRow voiceElementParam16Rows[] = {
    {1, "kWaveNumber", VoiceElementParam16::WaveNumber},
};

} // namespace ConsoleAddresses_vst_kelta_keltb
