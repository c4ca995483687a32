#pragma once

#include "console/addresses/AddressCounts.h"
#include "console/addresses/InsideAddresses.h"
#include "console/addresses/ParameterRows.h"

#include <array>
#include <span>
#include <string_view>

// The memory-API addresses that the editor names in code: the first element
// of each block of the address table, the parameters it reads and writes by
// address, and the ranges of elements and channels it tests. A parameter's
// number is taken from the row that the address table registers under the
// same name, so a name that the block's rows lack does not compile. The
// inside values are in InsideAddresses.h, the counts of parts and numbered
// blocks in AddressCounts.h.
namespace ConsoleAddresses_vst_kelta_keltb {

// The number of the parameter that a block's rows register under name.
consteval short parameterNamed(std::span<const ParamRow> rows, std::string_view name)
{
    for (const ParamRow& row : rows) {
        if (name == row.name)
            return row.param;
    }
    throw "the block registers no parameter of this name";
}

namespace Block {

// The selection and the parameters shared by every effect block: reverb,
// chorus, master effect, the insertion blocks and the voice's insertion.
namespace Effect {
inline constexpr short kTypeIndex = parameterNamed(effectBlockParam16Rows, "kTypeIndex");
// Parameter n (from 1) of the effect type.
constexpr short parameter(int n)
{
    return static_cast<short>(parameterNamed(effectBlockParam16Rows, "kParameter1") + n - 1);
}
inline constexpr NumberRange blockParameters{parameter(1), effectBlockParam16Rows.back().param};
inline constexpr NumberRange voiceInsertionParameters{parameter(1), voiceInsertionParam16Rows.back().param};
} // namespace Effect

namespace SystemParam8 {
inline constexpr short element = 1;
inline constexpr short kMasterVolume = parameterNamed(systemParam8Rows, "kMasterVolume");
inline constexpr short kRbControlNumber = parameterNamed(systemParam8Rows, "kRbControlNumber");
inline constexpr short kFsAssign = parameterNamed(systemParam8Rows, "kFsAssign");
inline constexpr short kAssign1ControlNumber = parameterNamed(systemParam8Rows, "kAssign1ControlNumber");
inline constexpr short kAssign2ControlNumber = parameterNamed(systemParam8Rows, "kAssign2ControlNumber");
inline constexpr short kBcControlNumber = parameterNamed(systemParam8Rows, "kBcControlNumber");
inline constexpr short kFc1ControlNumber = parameterNamed(systemParam8Rows, "kFc1ControlNumber");
inline constexpr short kFc2ControlNumber = parameterNamed(systemParam8Rows, "kFc2ControlNumber");
inline constexpr short kAssignableSwitch1Assign =
    parameterNamed(systemParam8Rows, "kAssignableSwitch1Assign");
inline constexpr short kAssignableSwitch2Assign =
    parameterNamed(systemParam8Rows, "kAssignableSwitch2Assign");
inline constexpr short kDeviceNumber = parameterNamed(systemParam8Rows, "kDeviceNumber");
// The controller numbers and assignments, ribbon to assignable switch 2.
inline constexpr NumberRange controllerAssigns{kRbControlNumber, kAssignableSwitch2Assign};
} // namespace SystemParam8

namespace SystemParam16 {
inline constexpr short element = 2;
inline constexpr short kMasterTune = parameterNamed(systemParam16Rows, "kMasterTune");
} // namespace SystemParam16

namespace SystemSeqParam8 {
inline constexpr short element = 3;
} // namespace SystemSeqParam8

namespace SystemVoicePartParam8 {
inline constexpr short element = 4;
inline constexpr short kChangeExecute = parameterNamed(systemVoicePartParam8Rows, "kChangeExecute");
inline constexpr short kChangeTrigger = parameterNamed(systemVoicePartParam8Rows, "kChangeTrigger");
} // namespace SystemVoicePartParam8

namespace SystemQuickSetup {
inline constexpr short element = 5;
} // namespace SystemQuickSetup

namespace SystemQuickSetupParam8 {
inline constexpr short element = 11;
} // namespace SystemQuickSetupParam8

namespace AssignableSwitchParam8 {
inline constexpr short element = 19;
} // namespace AssignableSwitchParam8

namespace PartSoloParam8 {
inline constexpr short element = 20;
inline constexpr short kCurrentSelectPart = parameterNamed(partSoloParam8Rows, "kCurrentSelectPart");
inline constexpr short kSoloSwitch = parameterNamed(partSoloParam8Rows, "kSoloSwitch");
} // namespace PartSoloParam8

namespace PartMuteParam8 {
inline constexpr short element = 21;
inline constexpr short kMuteSwitch = parameterNamed(partMuteParam8Rows, "kMuteSwitch");
} // namespace PartMuteParam8

namespace MultiCommonParam8 {
inline constexpr short element = 25;
inline constexpr short kAnalogInsertionConnectType =
    parameterNamed(multiCommonParam8Rows, "kAnalogInsertionConnectType");
} // namespace MultiCommonParam8

namespace MultiReverbParam8 {
inline constexpr short element = 26;
} // namespace MultiReverbParam8

namespace MultiReverbParam16 {
inline constexpr short element = 27;
} // namespace MultiReverbParam16

namespace MultiChorusParam8 {
inline constexpr short element = 28;
} // namespace MultiChorusParam8

namespace MultiChorusParam16 {
inline constexpr short element = 29;
} // namespace MultiChorusParam16

// Blocks A and B.
namespace MultiInsertionBlockParam16 {
inline constexpr short element = 30;
inline constexpr NumberRange elements{element, element + kInsertionBlocks - 1};
} // namespace MultiInsertionBlockParam16

namespace MultiMasterEqParam8 {
inline constexpr short element = 32;
} // namespace MultiMasterEqParam8

namespace MultiMasterEffectParam8 {
inline constexpr short element = 33;
} // namespace MultiMasterEffectParam8

namespace MultiMasterEffectParam16 {
inline constexpr short element = 34;
} // namespace MultiMasterEffectParam16

namespace MultiPartVoice {
inline constexpr short element = 35;
inline constexpr short kBankSelectMsb = parameterNamed(multiPartVoiceRows, "kBankSelectMsb");
inline constexpr short kBankSelectLsb = parameterNamed(multiPartVoiceRows, "kBankSelectLsb");
inline constexpr short kProgramNumber = parameterNamed(multiPartVoiceRows, "kProgramNumber");
} // namespace MultiPartVoice

namespace MultiPartEqParam8 {
inline constexpr short element = 36;
} // namespace MultiPartEqParam8

namespace MultiPartParam8 {
inline constexpr short element = 37;
inline constexpr short kArpTypeToVoiceSwitch = parameterNamed(multiPartParam8Rows, "kArpTypeToVoiceSwitch");
inline constexpr short kOutputSelect = parameterNamed(multiPartParam8Rows, "kOutputSelect");
inline constexpr short kInsertionSwitch = parameterNamed(multiPartParam8Rows, "kInsertionSwitch");
// The voice-related parameters of a part, in the order of the
// multi-with-voice record.
inline constexpr std::array<short, 18> multiWithVoice = {
    parameterNamed(multiPartParam8Rows, "kPartMode"),
    parameterNamed(multiPartParam8Rows, "kPitchBendRangeUpper"),
    parameterNamed(multiPartParam8Rows, "kPitchBendRangeLower"),
    parameterNamed(multiPartParam8Rows, "kNoteShift"),
    parameterNamed(multiPartParam8Rows, "kPortamentoSwitch"),
    parameterNamed(multiPartParam8Rows, "kPortamentoTime"),
    parameterNamed(multiPartParam8Rows, "kPortamentoMode"),
    parameterNamed(multiPartParam8Rows, "kAegAttackTime"),
    parameterNamed(multiPartParam8Rows, "kAegDecayTime"),
    parameterNamed(multiPartParam8Rows, "kAegSustainLevel"),
    parameterNamed(multiPartParam8Rows, "kAegReleaseTime"),
    parameterNamed(multiPartParam8Rows, "kFegAttackTime"),
    parameterNamed(multiPartParam8Rows, "kFegDecayTime"),
    parameterNamed(multiPartParam8Rows, "kFegSustainLevel"),
    parameterNamed(multiPartParam8Rows, "kFegReleaseTime"),
    parameterNamed(multiPartParam8Rows, "kFegDepth"),
    parameterNamed(multiPartParam8Rows, "kFilterCutoffFrequency"),
    parameterNamed(multiPartParam8Rows, "kFilterResonanceWidth"),
};
} // namespace MultiPartParam8

namespace MultiAudioInputPartParam8 {
inline constexpr short element = 38;
} // namespace MultiAudioInputPartParam8

namespace ArpeggioCommonParam8 {
inline constexpr short element = 41;
inline constexpr short kSynchroQuantizeValue =
    parameterNamed(arpeggioCommonParam8Rows, "kSynchroQuantizeValue");
inline constexpr short kIndex = parameterNamed(arpeggioCommonParam8Rows, "kIndex");
} // namespace ArpeggioCommonParam8

namespace ArpeggioCommonParam16 {
inline constexpr short element = 42;
} // namespace ArpeggioCommonParam16

namespace ArpeggioPartParam8 {
inline constexpr short element = 43;
inline constexpr short kSwitch = parameterNamed(arpeggioPartParam8Rows, "kSwitch");
inline constexpr short kMidiOutSwitch = parameterNamed(arpeggioPartParam8Rows, "kMidiOutSwitch");
inline constexpr short kMidiOutChannel = parameterNamed(arpeggioPartParam8Rows, "kMidiOutChannel");
inline constexpr short kQuantizeValue = parameterNamed(arpeggioPartParam8Rows, "kQuantizeValue");
} // namespace ArpeggioPartParam8

namespace ArpeggioPartParam16 {
inline constexpr short element = 44;
inline constexpr short kAssignTypeSf1 = parameterNamed(arpeggioPartParam16Rows, "kAssignTypeSf1");
inline constexpr short kAssignTypeSf6 = parameterNamed(arpeggioPartParam16Rows, "kAssignTypeSf6");
// The arpeggio types of the switches SF1 to SF6.
inline constexpr NumberRange assignTypes{kAssignTypeSf1, kAssignTypeSf6};
} // namespace ArpeggioPartParam16

namespace ArpeggioCommonFlagParam8 {
inline constexpr short element = 45;
inline constexpr short kReflect = parameterNamed(arpeggioCommonFlagParam8Rows, "kReflect");
} // namespace ArpeggioCommonFlagParam8

namespace ArpeggioPartFlagParam8 {
inline constexpr short element = 46;
} // namespace ArpeggioPartFlagParam8

namespace VoiceCommon {
inline constexpr short element = 48;
inline constexpr short kName = parameterNamed(voiceCommonRows, "kName");
inline constexpr short kType = parameterNamed(voiceCommonRows, "kType");
} // namespace VoiceCommon

namespace VoiceCommonParam8 {
inline constexpr short element = 49;
inline constexpr short kVoiceCategory1Main = parameterNamed(voiceCommonParam8Rows, "kVoiceCategory1Main");
inline constexpr short kVoiceCategory1Sub = parameterNamed(voiceCommonParam8Rows, "kVoiceCategory1Sub");
inline constexpr short controllerSources[] = {
    parameterNamed(voiceCommonParam8Rows, "kControllerSet1Source"),
    parameterNamed(voiceCommonParam8Rows, "kControllerSet2Source"),
    parameterNamed(voiceCommonParam8Rows, "kControllerSet3Source"),
    parameterNamed(voiceCommonParam8Rows, "kControllerSet4Source"),
    parameterNamed(voiceCommonParam8Rows, "kControllerSet5Source"),
    parameterNamed(voiceCommonParam8Rows, "kControllerSet6Source"),
};
inline constexpr short controllerDestinations[] = {
    parameterNamed(voiceCommonParam8Rows, "kControllerSet1Destination"),
    parameterNamed(voiceCommonParam8Rows, "kControllerSet2Destination"),
    parameterNamed(voiceCommonParam8Rows, "kControllerSet3Destination"),
    parameterNamed(voiceCommonParam8Rows, "kControllerSet4Destination"),
    parameterNamed(voiceCommonParam8Rows, "kControllerSet5Destination"),
    parameterNamed(voiceCommonParam8Rows, "kControllerSet6Destination"),
};
inline constexpr short lfoDestinations[] = {
    parameterNamed(voiceCommonParam8Rows, "kLfoBox1Destination"),
    parameterNamed(voiceCommonParam8Rows, "kLfoBox2Destination"),
    parameterNamed(voiceCommonParam8Rows, "kLfoBox3Destination"),
};
inline constexpr short kLfoPhase = parameterNamed(voiceCommonParam8Rows, "kLfoPhase");
} // namespace VoiceCommonParam8

namespace VoiceInsertionParam8 {
inline constexpr short element = 50;
inline constexpr short kConnectType = parameterNamed(voiceInsertionParam8Rows, "kConnectType");
} // namespace VoiceInsertionParam8

namespace VoiceInsertionParam16 {
inline constexpr short element = 51;
} // namespace VoiceInsertionParam16

// Blocks A and B.
namespace VoiceInsertionBlockParam16 {
inline constexpr short element = 52;
inline constexpr NumberRange elements{element, element + kInsertionBlocks - 1};
} // namespace VoiceInsertionBlockParam16

// One block per voice element (drum key).
namespace VoiceElementParam8 {
inline constexpr short element = 54;
inline constexpr NumberRange elements{element, element + kElementBlocks - 1};
inline constexpr short kCommonLfoPhaseOffset =
    parameterNamed(voiceElementParam8Rows, "kCommonLfoPhaseOffset");
} // namespace VoiceElementParam8

namespace VoiceElementParam16 {
inline constexpr short element = 127;
inline constexpr NumberRange elements{element, element + kElementBlocks - 1};
} // namespace VoiceElementParam16

} // namespace Block

// The elements of the user's data: the part switches, solo and mute, the
// multi, the arpeggio and the voices.
inline constexpr NumberRange userElements{Block::AssignableSwitchParam8::element,
                                          Block::VoiceElementParam16::elements.last};
// The multi's and the arpeggio's elements.
inline constexpr NumberRange multiElements{Block::MultiCommonParam8::element,
                                           Block::ArpeggioPartFlagParam8::element};

} // namespace ConsoleAddresses_vst_kelta_keltb
